// What each page's controls store in the design case at a page switch, and
// what they show of it afterwards.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"

namespace {

class Transfer : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }
};

TEST_F(Transfer, FieldsGoToTheirKeys) {
  ShowPage(0, 0);
  Enter("txt形状標高(1)", "-3");
  Enter("txt形状標高(2)", "4.5");
  ShowPage(0, 1);
  Enter("txt単重無筋コンクリ", "23");
  Enter("txt単重鉄筋コンクリ", "24.5");
  Enter("txt単重土砂(4)", "9");
  Enter("txtかぶり扶壁(2)", "6");
  Enter("txt上載荷重(0)", "12");
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  ShowPage(0, 2);
  Enter("txtGfDs(0)", "1.4");
  Enter("txtGfDs(1)", "1.2");
  Enter("txtGmC(3)", "1.5");
  ShowPage(2, 6);
  Enter("txt底版背面土圧常時", "-5");
  Enter("txt底版前壁摩擦力常時", "-5");
  const double gfDs00 = B().GfDs(限界状態項目::終局, 荷重ケース項目::常時);
  ShowPage(1);

  EXPECT_EQ(B().形状標高(形状標高項目::ブロック据付高), -3.0);
  EXPECT_EQ(B().形状標高(形状標高項目::盛土高), 4.5);
  EXPECT_EQ(B().単重(単重項目::無筋コンクリート), 23.0);
  EXPECT_EQ(B().単重(単重項目::鉄筋コンクリート), 24.5);
  EXPECT_EQ(B().単重(単重項目::B層水中), 9.0);
  EXPECT_EQ(B().かぶり(かぶり項目::扶壁純かぶり), 6.0);
  EXPECT_EQ(B().上載荷重(16), 12.0);
  EXPECT_EQ(B().GfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時), 1.4);
  EXPECT_EQ(B().GfDs(限界状態項目::使用, 荷重ケース項目::常時), 1.2);
  EXPECT_EQ(B().GfDs(限界状態項目::終局, 荷重ケース項目::常時), gfDs00) << "no box writes the ultimate normal dynamic-water factor";
  EXPECT_EQ(B().GmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時), 1.5);
  // The back earth pressure is stored as a magnitude, the friction keeps its sign.
  EXPECT_EQ(B().底版背面土圧常時(), 5.0);
  EXPECT_EQ(B().底版前壁摩擦力常時(), -5.0);
  EXPECT_EQ(Text("txt底版背面土圧常時"), "   5.000");
  EXPECT_EQ(Text("txt底版前壁摩擦力常時"), "  -5.000");
}

TEST_F(Transfer, BlankNumbersAreTheNoValueMarkerAndComeBackBlank) {
  ShowPage(0, 1);
  Enter("txtけん引力", "");
  Enter("txtけん引位置", "１２");
  ShowPage(4);
  Enter("txt吊筋h2", "");
  Enter("txt吊筋t", "");
  ShowPage(1);
  EXPECT_EQ(B().けん引力(), Numerics::NoValue);
  EXPECT_EQ(B().けん引位置(), 12.0);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置高), Numerics::NoValue);
  EXPECT_EQ(B().吊筋t(), 0);
  EXPECT_EQ(Text("txtけん引力"), "        ");
  EXPECT_EQ(Text("txtけん引位置"), " +12.000");
  EXPECT_EQ(Text("txt吊筋h2"), "        ");
  EXPECT_EQ(Text("txt吊筋t"), " 0");
}

TEST_F(Transfer, AValueBeyondItsMaskIsStoredAsShownAndMarksTheCaseChanged) {
  B().SetFck(24.06);
  B().Set形状標高(形状標高項目::天端高, 1.23456);
  DataToForm(Pages());
  W().caseChanges.TakeReference(B());
  EXPECT_EQ(Text("txtTokusei(0)"), "24.1");
  EXPECT_EQ(Text("txt形状標高(0)"), "  +1.235");
  ShowPage(1);
  EXPECT_EQ(B().Fck(), 24.1);
  EXPECT_EQ(B().形状標高(形状標高項目::天端高), 1.235);
  EXPECT_TRUE(W().caseChanges.Modified(B()));
  // Unchanged controls change nothing at the next switch.
  W().caseChanges.TakeReference(B());
  ShowPage(3);
  EXPECT_FALSE(W().caseChanges.Modified(B()));
}

TEST_F(Transfer, FatigueAndOtherBoxlessFactorsPassThrough) {
  B().SetGfD(限界状態項目::疲労, 荷重ケース項目::常時, 1.234);   // fatigue, hidden box: two decimals
  B().SetGfK(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.7);     // no box
  B().SetGmS(限界状態項目::使用, 荷重ケース項目::地震時引き波時, 1.9);     // no box
  B().SetGbB(限界状態項目::疲労, 1.05);
  DataToForm(Pages());
  ShowPage(1);
  EXPECT_EQ(B().GfD(限界状態項目::疲労, 荷重ケース項目::常時), 1.23);
  EXPECT_EQ(B().GfK(限界状態項目::終局, 荷重ケース項目::地震時引き波時), 1.7);
  EXPECT_EQ(B().GmS(限界状態項目::使用, 荷重ケース項目::地震時引き波時), 1.9);
  EXPECT_EQ(B().GbB(限界状態項目::疲労), 1.05);
  EXPECT_TRUE(Box("txtGfD(2)")->isHidden());
}

TEST_F(Transfer, SwitchesAndOptionsByTheirIndex) {
  B().SetK2007Sw(5);
  B().Set丸めSw(2);  // outside its group
  B().Set土圧B層(true);
  DataToForm(Pages());
  EXPECT_EQ(Find<CheckBox>("ChkK2007")->Value(), 1);
  EXPECT_FALSE(Find<QAbstractButton>("Opt丸め(0)")->isChecked());
  EXPECT_FALSE(Find<QAbstractButton>("Opt丸め(1)")->isChecked());
  Find<CheckBox>("ChkDB")->SetValue(2);  // greyed reads as not ticked
  ShowPage(1);
  // A check box stores what it shows; a code that no option shows stays
  // for the input check, until the engineer chooses.
  EXPECT_EQ(B().K2007Sw(), 1);
  EXPECT_EQ(B().丸めSw(), 2);
  EXPECT_FALSE(B().土圧B層());
  Find<CheckBox>("ChkK2007")->SetValue(0);
  Pages().conditions->Opt丸め->SetIndex(1);
  FormToData(Pages());
  EXPECT_EQ(B().K2007Sw(), 0);
  EXPECT_EQ(B().丸めSw(), 1);
  EXPECT_EQ(Find<CheckBox>("ChkDB")->Value(), 0);
}

TEST_F(Transfer, TheShapeTypeAsChosenTheFootingOfTheOthersAndTheHaunchOffset) {
  struct Case {
    int shape;
    const char* la;
    const char* ha;
    int storedShape;
  };
  const Case cases[] = {
      {0, "", "", 0},         // the chosen footing shape stays, not yet entered
      {1, "0.001", "", 1},
      {2, "1.5", "0.7", 2},   // the inclined wall has no footing
  };
  for (const Case& c : cases) {
    ShowPage(1);
    ClickOption("opt形状種類", c.shape);
    Box("txt寸法フーチング長")->setText(c.la);
    Box("txt寸法フーチング厚")->setText(c.ha);
    Box("txt寸法フーチングハンチ")->setText("");
    ShowPage(3);
    EXPECT_EQ(B().形状種類(), c.storedShape) << c.shape;
    if (c.storedShape >= 2) {
      EXPECT_EQ(B().寸法(寸法項目::フーチング長), 0.0);
      EXPECT_EQ(B().寸法(寸法項目::フーチング厚), 0.0);
      ShowPage(1);
      EXPECT_TRUE(Find<QAbstractButton>(QString("opt形状種類(%1)").arg(c.storedShape))->isChecked());
      // The field keeps the footing typed, for the shapes with one.
      EXPECT_EQ(Text("txt寸法フーチング長"), c.la);
      EXPECT_FALSE(Box("txt寸法フーチング長")->isEnabled());
    }
  }

  // L 3.0 behind a 1.0 footing, Tz 0.4, Lf 0.6, H 4.0, Tt 0.5, Hf 0, Sh 0.3:
  // a = 2.0, b = 3.5, c = 0.3, OffsetX = 2.0 / 3.5 * 0.3.
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  const std::pair<const char*, const char*> dims[] = {
      {"txt寸法底版奥行", "3.0"}, {"txt寸法フーチング長", "1.0"}, {"txt寸法前壁厚", "0.4"},
      {"txt寸法扶壁頂長", "0.6"}, {"txt寸法全高さ", "4.0"},      {"txt寸法底盤厚", "0.5"},
      {"txt寸法扶壁背高", "0"},   {"txt寸法ハンチ厚", "0.3"}};
  for (const auto& [name, text] : dims) Enter(name, text);
  ShowPage(3);
  EXPECT_NEAR(B().OffsetX(), 0.171429, 1e-6);
  EXPECT_TRUE(B().OffsetXOn());
  // No height for the slope (H - Tt - Hf = 0) with Sh above Hf: no offset,
  // and the switch completes.
  ShowPage(1);
  Enter("txt寸法全高さ", "0.5");
  ShowPage(3);
  EXPECT_EQ(B().OffsetX(), 0.0);
  EXPECT_FALSE(B().OffsetXOn());
  EXPECT_EQ(PageState::CurrentPage, 3);
}

TEST_F(Transfer, LoadGridsAndTheirSecondCase) {
  PageLoads& l = *Pages().loads;
  ShowPage(2, 3);
  // The third column of the ground reaction goes to the case of its heading.
  FlexGrid* r = l.grd荷重地盤反力;
  ASSERT_EQ(r->TextMatrix(0, 3), "地震時");
  r->SetTextMatrix(1, 3, "7");
  r->SetTextMatrix(2, 3, "");  // blank: the case's ② is blank (a triangle)
  // The pattern changed on page 0 reaches the grid only at the next copy
  // into the pages; until then the column keeps its case.
  Pages().conditions->opt検討パターン->SetIndex(2);
  FormToData(Pages());
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::前端強度, 32), 7.0);
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::後端強度, 32), Numerics::NoValue);
  EXPECT_EQ(B().検討パターン(), 2);
  DataToForm(Pages());
  EXPECT_EQ(r->TextMatrix(0, 3), "引波時");
  EXPECT_EQ(r->TextMatrix(1, 3), "") << "the pull-back reaction, never entered, shows blank";
  // Under 常時のみ the grid has three columns and the stored cases stay.
  B().Set荷重地盤反力(地盤反力項目::前端強度, 64, 8);
  DataToForm(Pages());
  Pages().conditions->opt検討パターン->SetIndex(0);
  FormToData(Pages());
  DataToForm(Pages());
  EXPECT_EQ(r->Cols(), 3);
  FormToData(Pages());
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::前端強度, 32), 7.0);
  EXPECT_EQ(B().荷重地盤反力(地盤反力項目::前端強度, 64), 8.0);

  // The earth pressure keeps one second-case intensity for either case.
  B().Set荷重土圧(1, 64, 13);
  DataToForm(Pages());
  EXPECT_EQ(l.grd荷重土圧[1]->TextMatrix(2, 2), "13.000");
  // A value stored blank shows blank in a grid and is stored blank next:
  // the input check asks for it.
  B().Set荷重残留水圧(0, 128, Numerics::NoValue);
  DataToForm(Pages());
  EXPECT_EQ(l.grd荷重残留水圧[0]->TextMatrix(1, 2), "");
  FormToData(Pages());
  EXPECT_EQ(B().荷重残留水圧(0, 128), Numerics::NoValue);
}

}  // namespace
