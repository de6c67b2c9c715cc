// A whole case typed into every page, saved, replaced by a new case and
// opened again: every control shows what it showed before the save.
#include <gtest/gtest.h>

#include <QMap>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"

namespace {

// Types a value into a spread of boxes, options, check boxes and grid cells on every page, then
// takes the text of the controls as a map from control name to shown text. The case goes to a file
// through the main toolbar, New puts a fresh case on the pages, and Open reads the file back. A
// second map is then compared with the first key by key, and a few entries are also held against
// fixed texts. The order matters: each page is shown before its controls are used, and the first
// map is taken before the save.
class WholeCase : public PagesFixture {
 protected:
  // Asks the session at each call, so a check after New or Open looks at the case current at that
  // moment.
  DesignCase& B() { return Session::CurrentCase(); }
  PageLoads& L() { return *Pages().loads; }

  void Fill(const std::vector<std::pair<const char*, const char*>>& fields) {
    for (const auto& [name, text] : fields) Enter(name, text);
  }
  // Clicks the cell, types over it and presses Enter.
  void Cell(FlexGrid* g, TextBox* editor, int row, int col, const char* text) {
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the grid itself. Row and column are model indexes counted from 0.
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
    // Lets the events that follow the click run before the text goes to the separate editor box.
    GuiSupport::ProcessEvents();
    GuiSupport::Type(editor, text);
    PressEnter(editor);
  }
};

TEST_F(WholeCase, SavedOpenedAndShownAgain) {
  // The limit-state inputs first, under that method.
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  ClickOption("opt_dsu", 1);
  Click(Find<CheckBox>("ChkK2007"));
  ShowPage(0, 1);
  Fill({{"txtTokusei(0)", "30"}, {"txtTokusei(1)", "28"}, {"txtTokusei(2)", "SD390"}, {"txtTokusei(3)", "390"},
        {"txtTokusei(4)", "200"}, {"txtTokusei(5)", "SR235"}, {"txtTokusei(6)", "235"},
        {"txtWlim(0)", "0.0045"}, {"txtWlim(1)", "0.004"}});
  ClickOption("Opt_吊筋降伏強度", 1);
  ShowPage(0, 2);
  Fill({{"txtGmC(0)", "1.25"}, {"txtGmC(3)", "1.35"}, {"txtGmS(1)", "1.05"}, {"txtGfD(0)", "1.15"},
        {"txtGfK(0)", "1.3"}, {"txtGfDs(0)", "1.45"}, {"txtGbB(1)", "1.2"}, {"txtGiA(3)", "1.1"}});
  ClickOption("opt_Gb", 1);
  ClickOption("opt_GnTei", 1);
  ClickOption("O2002", 1);
  ShowPage(2, 5);
  Fill({{"txt_dsu(0)", "1.5"}, {"txt_dsu(1)", "12"}, {"txt_dsu(2)", "0.15"}});
  ShowPage(2, 6);
  Fill({{"txt底版前壁摩擦力常時", "3"}, {"txt底版前壁摩擦力地震", "-4"}, {"txt底版背面土圧常時", "6"},
        {"txt底版背面土圧地震", "7"}});
  Click(Find<CheckBox>("chk限界状態負の揚圧考慮"));
  Fill({{"txt限界状態荷重揚圧力強度", "8"}, {"txt限界状態荷重揚圧力距離", "1.2"}, {"txtGfPu(0)", "1.2"}, {"txtGfPu(1)", "1"}});
  Click(Find<CheckBox>("chk扶壁二枚単純ばりSw"));

  // Then the allowable stress method with the pull-back pattern.
  ShowPage(0, 0);
  // The case is saved under this method, yet the limit-state entries made above must survive: "30"
  // in txtTokusei(0) is expected back as "30.0", and "1.45" in txtGfDs(0) as it was typed.
  ClickOption("opt設計手法", 0);
  ClickOption("opt検討パターン", 2);
  Click(Find<CheckBox>("chk残留水圧考慮"));
  Click(Find<CheckBox>("chk負の揚圧考慮"));
  ClickOption("opt設計基準", 1);
  ClickOption("Opt丸め", 1);
  Click(Find<CheckBox>("ChkDB"));
  Fill({{"txt業務名称", "テスト 岸壁"}, {"txt形状標高(0)", "5.5"}, {"txt形状標高(1)", "-2"},
        {"txt形状標高(2)", "4.5"}, {"txt形状標高(3)", "1"}, {"txt形状標高(4)", ""}, {"txt潮位HWL", "1.8"},
        {"txt潮位LWL", "0"}, {"txt潮位RWL", "0.6"}});
  ShowPage(0, 1);
  Fill({{"txt許容コンクリ設計強度", "27"}, {"txt許容コンクリ曲げ", "10"}, {"txt許容コンクリせん断", "0.45"},
        {"txt許容コンクリ付着", "1.8"}, {"txt鉄筋(0)", "SD345 "}, {"txt許容鉄筋1引張", "180"},
        {"txt許容鉄筋2引張", "137"}, {"txt許容鉄筋2せん断", "78"}, {"txt上載荷重(0)", "15"},
        {"txt上載荷重(2)", "7.5"}, {"txtかぶり前壁外", "8"}, {"txtかぶり底盤下", "9"},
        {"txtかぶり扶壁(2)", "6"}, {"txtかぶり扶壁(3)", "18"}, {"txt単重鉄筋コンクリ", "24.5"},
        {"txt単重海水", "10.3"}, {"txt単重土砂(4)", "9.5"}, {"txtけん引力", "35"}, {"txtけん引位置", "2.5"},
        {"Txt扶壁(0)", "12.5"}, {"Txt扶壁(1)", "85"}});

  ShowPage(1);
  ClickOption("opt形状種類", 1);
  ClickOption("opt扶壁数", 1);
  Fill({{"txt寸法全高さ", "6"}, {"txt寸法全巾", "4.5"}, {"txt寸法底盤厚", "0.8"}, {"txt寸法扶壁厚", "0.5"},
        {"txt寸法底版奥行", "4"}, {"txt寸法前壁厚", "0.6"}, {"txt寸法ハンチ厚", "0.3"}, {"txt寸法扶壁頂長", "0.5"},
        {"txt寸法扶壁背高", "0.4"}, {"txt寸法フーチング長", "1.5"}, {"txt寸法フーチング厚", "0.7"},
        {"txt寸法フーチングハンチ", "0.2"}, {"txtFhkL", "3"}, {"txtFhkA", "0.75"}});

  ShowPage(2, 0);
  Enter(L().txt荷重土圧層数[0], "3");
  Enter(L().txt荷重土圧層数[1], "2");
  // The nullptr cell is never typed into; after reopening, row 3, column 1 must still be empty.
  const char* earth[4][2] = {{"5.5", "0"}, {"2", "15"}, {nullptr, "18"}, {"-2", "30"}};
  // The array counts from 0 and the typed cells from 1: i = 1, c = 1 puts "15" into row 2, column
  // 2, read back below as [2,2] with "15.000".
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 2; ++c)
      if (earth[i][c]) Cell(L().grd荷重土圧[0], L().txt荷重土圧cell[0], i + 1, c + 1, earth[i][c]);
  Cell(L().grd荷重土圧[1], L().txt荷重土圧cell[1], 2, 2, "44");
  ShowPage(2, 1);
  Cell(L().grd荷重残留水圧[0], L().txt荷重残留水圧cell[0], 1, 1, "0.6");
  Cell(L().grd荷重残留水圧[1], L().txt荷重残留水圧cell[1], 2, 2, "9");
  ShowPage(2, 2);
  Cell(L().grd荷重引波圧, L().txt荷重引波圧cell, 3, 2, "11.5");
  ShowPage(2, 3);
  Cell(L().grd荷重地盤反力, L().txt荷重地盤反力cell, 1, 3, "120");
  Cell(L().grd荷重地盤反力, L().txt荷重地盤反力cell, 3, 2, "2.4");
  ShowPage(2, 4);
  Fill({{"txt荷重揚圧力強度", "4"}, {"txt荷重揚圧力距離", "0.5"}});

  ShowPage(3);
  Fill({{"txt検討前壁(0)", "0.5"}, {"txt検討前壁(1)", "2"}, {"txt検討扶壁(0)", "1.5"}});
  ClickOption("opt検討底盤", 0);
  ClickOption("optTeiSt", 1);
  ClickOption("optFcgSsw", 1);
  ClickOption("opt_FGaiSw", 1);
  ClickOption("optFhkBeSW", 0);

  ShowPage(4);
  ClickOption("opt吊筋数", 1);
  ClickOption("opt吊筋Dptn", 1);
  Fill({{"txt吊筋h1", "0.8"}, {"txt吊筋b", "0.4"}, {"txt吊筋l", "1.1"}, {"txt吊筋k", "1.3"}, {"txt吊筋t", "4"}});

  // These texts are set directly, without key presses or Enter.
  for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
           {"txt前壁鉄筋種別(0)", "22"}, {"txt前壁鉄筋ピッチ(0)", "150"}, {"txt前壁鉄筋種別(9)", "16"},
           {"txt前壁鉄筋ピッチ(5)", "300"}, {"txt底盤鉄筋種別(1)", "19"}, {"txt扶壁鉄筋本数(4)", "5"},
           {"txt抜出鉄筋ピッチ(0)", "250"}})
    Box(box)->setText(text);

  // The same page is brought to the front before both maps are taken, so they are read under like
  // conditions.
  ShowPage(3);
  const QMap<QString, QString> before = Shown();
  // Stops the test if the map lacks the typed width; an empty map would let the comparison loop
  // below pass without comparing anything.
  ASSERT_EQ(before["txt寸法全巾"], "   4.500");

  const std::string path = (tempDir / "whole.VT2").string();
  // The file is chosen before the button is triggered, so that the answer is ready when the
  // command asks for it.
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  W().tlbMain->Button(W().tlbMain->IndexOf("New"))->trigger();
  GuiSupport::ProcessEvents();
  // Shows that New really cleared the typed name; otherwise leftovers on the pages could pass for
  // values read from the file.
  EXPECT_EQ(Text("txt業務名称").toStdString(), DesignCase().業務名称());
  // The answer is queued only if the new case counts as modified, so that none is left over for a
  // later question.
  if (W().caseChanges.Modified(B())) platform->ui.Answer(Platform::Answer::No);
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Open"))->trigger();
  ShowPage(3);
  EXPECT_FALSE(W().caseChanges.Modified(B())) << "a case saved from the pages reopens unchanged";

  const QMap<QString, QString> after = Shown();
  for (auto it = before.begin(); it != before.end(); ++it)
    EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
  // value() gives an empty text for a missing key, so a vanished control that had shown nothing
  // would pass the loop; the sizes catch that, and controls that were added.
  EXPECT_EQ(after.size(), before.size());
  // What was typed is there, in its display form (a grade name without the
  // blank typed after it).
  const std::pair<const char*, const char*> typed[] = {
      {"txtTokusei(0)", "30.0"},        {"txtGfDs(0)", "1.45"},          {"txt_dsu(2)", "0.150"},
      {"txt底版前壁摩擦力地震", "  -4.000"}, {"chk扶壁二枚単純ばりSw", "1"},  {"opt形状種類(1)", "x"},
      {"grd荷重土圧(0)[2,2]", "15.000"}, {"grd荷重土圧(0)[3,1]", ""},     {"grd荷重地盤反力[1,3]", "120.000"},
      {"txt吊筋t", " 4"},               {"txt前壁鉄筋ピッチ(5)", "300"},   {"txt鉄筋(0)", "SD345"},
      {"txt形状標高(4)", "        "},   {"txtWlim(0)", " 0.0045"},
  };
  for (const auto& [name, text] : typed) EXPECT_EQ(after.value(name).toStdString(), text) << name;
}

}  // namespace
