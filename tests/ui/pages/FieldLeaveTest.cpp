// A field rewrites its text in its display form when the engineer leaves
// it; nothing is stored until the next page switch.
#include <gtest/gtest.h>

#include <QApplication>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/CheckBox.h"
#include "ui/pages/PagesFixture.h"

namespace {

class FieldLeave : public PagesFixture {
 protected:
  struct Case {
    const char* field;
    int page, tab;
    const char* typed;
    const char* shown;
  };
  void Walk(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      ShowPage(c.page, c.tab);
      Enter(c.field, c.typed);
      EXPECT_EQ(Text(c.field).toStdString(), c.shown) << c.field << " <- '" << c.typed << "'";
    }
  }
};

TEST_F(FieldLeave, UnderTheLimitStateMethod) {
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  ClickOption("opt_dsu", 1);
  const std::vector<Case> cases = {
      // factors and material values: the mask's decimals, no width
      {"txtGmC(0)", 0, 2, "1.3", "1.30"},
      {"txtGmC(3)", 0, 2, ".95", "0.95"},
      {"txtGfD(1)", 0, 2, "1.240", "1.24"},
      {"txtGiA(0)", 0, 2, "2", "2.00"},
      {"txtGbB(1)", 0, 2, "", ""},
      {"txtGfDs(0)", 0, 2, "１．２", "1.20"},
      {"txtTokusei(0)", 0, 1, "24", "24.0"},
      // a steel grade: its code, in half width and upper case, no blanks
      {"txtTokusei(2)", 0, 1, " ｓｄ３９０ ", "SD390"},
      // crack-width coefficients: seven characters
      {"txtWlim(0)", 0, 1, "0.005", " 0.0050"},
      {"txtWlim(1)", 0, 1, "", "       "},
      // the limit-state negative uplift below the tab sets
      {"txt限界状態荷重揚圧力強度", 0, 0, "12.5", "  12.500"},
      {"txt限界状態荷重揚圧力距離", 0, 0, "", "        "},
      {"txtGfPu(0)", 0, 0, "1.1", "1.10"},
      // dynamic water: three decimals, no width
      {"txt_dsu(2)", 2, 5, ".2", "0.200"},
      {"txt_dsu(0)", 2, 5, "-1", "-1.000"},
      // hanging-bar factors: in the width of their masks
      {"txt吊筋γi", 4, 0, "", "     "},
      {"txt吊筋Gb", 4, 0, "1.1", " 1.10"},
      {"txt吊筋k", 4, 0, "", "     "},
      {"txt吊筋t", 4, 0, "3", " 3"},
  };
  Walk(cases);
}

TEST_F(FieldLeave, LevelsWeightsCoversAndDimensions) {
  // Three backfill layers: both boundaries take input.
  ShowPage(0, 0);
  Click(Find<CheckBox>("ChkDB"));
  Click(Find<CheckBox>("ChkDC"));
  const std::vector<Case> cases = {
      {"txt形状標高(0)", 0, 0, "5", "  +5.000"},
      {"txt形状標高(1)", 0, 0, "-1.25", "  -1.250"},
      {"txt形状標高(2)", 0, 0, "0", "   0.000"},
      {"txt形状標高(3)", 0, 0, "", "        "},
      {"txt潮位HWL", 0, 0, "１．５", "  +1.500"},
      {"txt潮位LWL", 0, 0, "－１２", " -12.000"},
      {"txtけん引位置", 0, 1, "3.2", "  +3.200"},
      {"txtけん引力", 0, 1, "3.2", "   3.200"},
      {"txtかぶり前壁外", 0, 1, "7.0", "   7"},
      {"Txt扶壁(0)", 0, 1, "12.5", "   12.50"},
      {"Txt扶壁(1)", 0, 1, "85", "    85.0"},
      {"txt許容コンクリせん断", 0, 1, "1", "    1.00"},
      {"txt鉄筋(0)", 0, 1, " sd345 ", "SD345"},
      {"txt単重土砂(4)", 0, 1, "9.5", "    9.50"},
      {"txt寸法全巾", 1, 0, "2", "   2.000"},
      {"txt検討前壁(0)", 3, 0, "1.2", "   1.200"},
      {"txt吊筋h1", 4, 0, "0", "   0.000"},
      // a number wider than its mask is shown whole
      {"txt寸法全高さ", 1, 0, "12345", "12345.000"},
      {"txt形状標高(4)", 0, 0, "-1000", "-1000.000"},
      {"txt検討扶壁(1)", 3, 0, "-0.0010", "  -0.001"},
  };
  Walk(cases);
}

TEST_F(FieldLeave, TheNextPageSwitchStoresTheTextAndShowsTheValue) {
  ShowPage(0, 0);
  Click(Find<CheckBox>("ChkDB"));
  Click(Find<CheckBox>("ChkDC"));
  Enter("txt潮位HWL", "－０．５");
  Enter("txt潮位LWL", "１２");
  Enter("txt形状標高(4)", "-1000");
  ShowPage(1);
  Enter("txt寸法全巾", "12345");
  Box("txt前壁鉄筋ピッチ(0)")->setText("300");
  ShowPage(3);
  DesignCase& b = Session::CurrentCase();
  EXPECT_EQ(b.潮位(潮位項目::HWL), -0.5);
  EXPECT_EQ(b.潮位(潮位項目::LWL), 12.0);
  EXPECT_EQ(b.形状標高(形状標高項目::裏込土境界線2), -1000.0);
  EXPECT_EQ(b.寸法(寸法項目::全幅), 12345.0);
  EXPECT_EQ(b.前壁鉄筋ピッチ(0), 300);
  EXPECT_EQ(Text("txt潮位HWL"), "  -0.500");
  EXPECT_EQ(Text("txt潮位LWL"), " +12.000");
  EXPECT_EQ(Text("txt形状標高(4)"), "-1000.000");
  EXPECT_EQ(Text("txt寸法全巾"), "12345.000");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)"), "300");
}

// The text a box shows once left is the text the next page switch shows
// for the value it stores, leading blanks and all: the crack-width
// coefficients in seven characters, the hanging-bar factors in five.
TEST_F(FieldLeave, ALeftBoxShowsWhatThePageSwitchShows) {
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  const std::vector<Case> cases = {
      {"txtWlim(0)", 0, 1, "0.0035", " 0.0035"}, {"txtWlim(1)", 0, 1, "0.01", " 0.0100"},
      {"txtWlim(0)", 0, 1, "", "       "},       {"txt吊筋Gb", 4, 0, "1.3", " 1.30"},
      {"txt吊筋Alf", 4, 0, "0.9", " 0.90"},     {"txt吊筋γi", 4, 0, "1.15", " 1.15"},
      {"txt吊筋γf", 4, 0, "2", " 2.00"},         {"txt吊筋γf", 4, 0, "", "     "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " <- '" << c.typed << "'");
    ShowPage(c.page, c.tab);
    Enter(c.field, c.typed);
    EXPECT_EQ(Text(c.field).toStdString(), c.shown);
    ShowPage(c.page == 4 ? 3 : 4);
    ShowPage(c.page, c.tab);
    EXPECT_EQ(Text(c.field).toStdString(), c.shown);
  }
}

TEST_F(FieldLeave, EnterMovesOnWithoutReachingTheText) {
  ShowPage(0, 0);
  TypeInto(Box("txt形状標高(0)"), "5");
  PressEnter(Box("txt形状標高(0)"));
  EXPECT_EQ(Text("txt形状標高(0)"), "  +5.000");
  EXPECT_TRUE(Box("txt形状標高(1)")->hasFocus());
  // Enter on a pattern option moves on and leaves the choice.
  auto* b = Find<QAbstractButton>("opt検討パターン(2)");
  b->setFocus();
  const bool before = b->isChecked();
  PressEnter(b);
  EXPECT_EQ(b->isChecked(), before);
  EXPECT_FALSE(b->hasFocus());
}

TEST_F(FieldLeave, EnterFollowsThePageOrder) {
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  struct Case {
    int page, tab;
    std::vector<const char*> order;
  };
  const Case cases[] = {
      {0, 2, {"txtGmC(0)", "txtGmC(3)", "txtGmC(1)", "txtGmS(0)"}},  // the fatigue box is hidden
      {0, 2, {"txtGfW(1)", "txtGfK(0)", "txtGfK(1)", "txtGfDs(0)", "txtGfDs(1)", "txtGfF(0)"}},
      // Down the middle column of frames before the right one.
      {0, 1, {"txtかぶりフーチング下", "txtかぶり扶壁(2)", "txtかぶり扶壁(0)", "txtかぶり扶壁(1)", "txtかぶり扶壁(3)",
              "Txt扶壁(0)", "Txt扶壁(1)", "txtWlim(0)"}},
      {1, 0, {"txt寸法扶壁頂長", "txt寸法扶壁背高", "txt寸法フーチング長"}},
      {3, 0, {"txt検討前壁(2)", "txt検討前壁(3)"}},
      {3, 0, {"txt検討扶壁(0)", "txt検討扶壁(1)"}},
      // The panel below the pages: its check box, the boxes under it, then
      // the factors beside them.
      {0, 0, {"txt限界状態荷重揚圧力強度", "txt限界状態荷重揚圧力距離", "txtGfPu(0)", "txtGfPu(1)"}},
  };
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  Enter("txt寸法フーチング長", "1");  // a footing, so that its fields stay open
  for (const Case& c : cases) {
    ShowPage(c.page, c.tab);
    QWidget* w = Find<QWidget>(c.order[0]);
    w->setFocus(Qt::TabFocusReason);
    GuiSupport::ProcessEvents();
    for (std::size_t k = 1; k < c.order.size(); ++k) {
      PressEnter(QApplication::focusWidget());
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.order[k]) << c.order[k - 1];
    }
  }
}

}  // namespace
