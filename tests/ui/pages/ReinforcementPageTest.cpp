// The reinforcement page under the allowable stress method, driven as the
// engineer drives it: the whole case opened through the file dialog, the
// page entered from the page toolbar, member tabs clicked, bar boxes typed
// into and left with Tab.
#include <gtest/gtest.h>

#include <QLabel>

#include "allowable/CounterfortFixture.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/ReinforcementPageFixture.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "support/CaseCheck.h"
#include "support/WindowRun.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class ReinforcementPage : public ReinforcementPageFixture {
 protected:
  std::string Hint() { return Pages().stbMain->PanelText(1).toStdString(); }
  int MessageCount(const std::string& text) {
    int n = 0;
    for (const std::string& m : Messages()) n += m == text;
    return n;
  }
};

// The result grids are built when the page is first shown, for the design
// method it shows; the bar boxes, inputs, hold the case's bars before, and
// the copy back into the case keeps them.
TEST_F(ReinforcementPage, TheGridsComeWithTheFirstShowingTheBarsBefore) {
  OpenWholeCase();
  for (FlexGrid* g : Rebar().grd鉄筋計算) EXPECT_EQ(g, nullptr);
  EXPECT_EQ(Pages().rebarLimitState->GAM_frontWall, nullptr);
  EXPECT_EQ(Text("txt前壁鉄筋種別(0)").toStdString(), "22");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)").toStdString(), "200");
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(1)").toStdString(), FormatFixed(NumberOrText(150), "     ####  "));
  FormToData(Pages());
  EXPECT_EQ(B().前壁鉄筋種別(0, 0), 6);
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 200);
  EXPECT_EQ(B().抜出鉄筋ピッチ(1), 150);
  ShowPage(5);
  for (FlexGrid* g : Rebar().grd鉄筋計算) EXPECT_NE(g, nullptr);
  EXPECT_EQ(Pages().rebarLimitState->GAM_frontWall, nullptr) << "the limit-state grids wait for their method";
  EXPECT_EQ(Cell(0, 2, 1), "-12.569");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)").toStdString(), "200");
}

// Every tab shows the checks of the whole case in the masks of its rows
// (two counterforts: plain masks in the front-wall and base-slab grids).
TEST_F(ReinforcementPage, TheWholeCaseOnEveryTab) {
  OpenWholeCase();
  ShowPage(5);
  TabSet* tabs = Pages().sstRoot[5];
  const char* captions[] = {"前壁の設計", "底版の設計", "フーチングの設計", "扶壁の設計", "抜け出しの検討"};
  for (int t = 0; t < 5; ++t) EXPECT_EQ(tabs->TabCaption(t).toStdString(), captions[t]);
  EXPECT_EQ(tabs->Tab(), 0);
  EXPECT_EQ(Hint(), "") << "the case passes: no refusal to show";
  EXPECT_TRUE(tabs->TabEnabled(2));
  EXPECT_EQ(Cell(0, 2, 1), "-12.569");
  EXPECT_EQ(Cell(0, 3, 1), "-58.919");
  EXPECT_EQ(Cell(0, 11, 1), "16.84");
  EXPECT_EQ(Cell(0, 16, 1), "19.2 OK");
  EXPECT_EQ(Cell(0, 2, 5), "31.620");
  EXPECT_EQ(Cell(0, 16, 5), "102.0 OK");
  EXPECT_EQ(Cell(0, 16, 6), "49.0 OK");
  EXPECT_EQ(Cell(0, 16, 9), "196.0");
  EXPECT_EQ(Cell(0, 2, 3), "");
  EXPECT_EQ(Colour(0, 16, 5), kBlue);
  EXPECT_TRUE(Rebar().fra7000[0]->isEnabled());
  EXPECT_FALSE(Rebar().fra7000[1]->isEnabled());

  ShowPage(5, 1);
  EXPECT_EQ(Hint(), "");
  EXPECT_TRUE(Rebar().fra7000[1]->isEnabled());
  EXPECT_FALSE(Rebar().fra7000[0]->isEnabled());
  EXPECT_EQ(Cell(1, 2, 1), "49.145");
  EXPECT_EQ(Cell(1, 16, 1), "100.4 OK");
  EXPECT_EQ(Cell(1, 2, 4), "-19.536");
  EXPECT_EQ(Cell(1, 16, 6), "33.2 OK");

  ShowPage(5, 2);
  EXPECT_EQ(Cell(2, 1, 1), "     66.895  ");
  EXPECT_EQ(Cell(2, 4, 1), "         70  (  63 )");
  EXPECT_EQ(Cell(2, 12, 1), "    0.00374  (0.00424)");
  EXPECT_EQ(Cell(2, 15, 1), "      54.8 OK");
  EXPECT_EQ(Grid(2).ColWidth(1), 2300);
  EXPECT_FALSE(Rebar().lblFchS->isHidden());

  ShowPage(5, 4);
  EXPECT_EQ(Cell(4, 1, 2), "     39.279  ");
  // The block 4.6 wide (its width to the counterforts' centres): each
  // counterfort carries 2.3 m of it, not 2.5, so the joint bars' stresses
  // are 0.92 of the 5.0 m block's 61.8 and 44.5.
  EXPECT_EQ(Cell(4, 11, 2), "      56.9 OK");
  EXPECT_EQ(Cell(4, 11, 3), "      40.9 OK");
  EXPECT_EQ(Colour(4, 11, 3), kBlue);
  EXPECT_FALSE(Box("txt抜出鉄筋ピッチ(1)")->isHidden());
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(0)").toStdString(), "      250  ");
  EXPECT_EQ(Messages().size(), 0u);
}

// The counterfort tab fills its grid with the section forces of the case:
// a block whose section forces were integrated by hand, with a traction
// force on section Ｂ.
TEST_F(ReinforcementPage, TheCounterfortTabComputesItsForcesFirst) {
  CounterfortFixture::BuildCounterfortBlock();
  CounterfortFixture::Apply({0, 0, false, 0, 0, 1.5, Numerics::NoValue, 20.0, -1.5});
  DataToForm(Pages());
  ShowPage(5, 0);
  ShowPage(5, 3);
  EXPECT_EQ(Cell(3, 1, 1), "    401.325  ");
  EXPECT_EQ(Cell(3, 2, 1), "    372.250  ");
  EXPECT_EQ(Cell(3, 1, 2), "     28.125  ");
  EXPECT_EQ(Cell(3, 2, 2), "    156.250  ");
  EXPECT_EQ(Cell(3, 1, 3), "");
  EXPECT_TRUE(Box("txt扶壁鉄筋種別(6)")->isHidden());
  EXPECT_FALSE(Box("txt扶壁鉄筋本数(5)")->isHidden());
  for (const char* note : {"※入力時の注意事項", "・断面Ａは１～３段に対応", "・断面Ｂは１～２段に対応",
                           "・断面Ｃは１段のみに対応"}) {
    bool found = false;
    for (QLabel* l : Rebar().fra7000[3]->findChildren<QLabel*>()) found = found || l->text() == note;
    EXPECT_TRUE(found) << note;
  }
}

// The shape page's options lay the grids out again at once.
TEST_F(ReinforcementPage, ShapeAndCountOptionsLayTheGridsOut) {
  OpenWholeCase();
  ShowPage(1);
  ClickOption("opt扶壁数", 0);
  // The grids are laid out for the options when the page shows them.
  ShowPage(5);
  EXPECT_EQ(Grid(0).Cols(), 6);
  EXPECT_EQ(Grid(0).Rows(), 18);
  EXPECT_EQ(Grid(1).Cols(), 5);
  EXPECT_TRUE(Box("txt前壁鉄筋種別(8)")->isHidden());
  EXPECT_TRUE(Box("txt前壁鉄筋ピッチ(4)")->isHidden());
  EXPECT_EQ(Cell(0, 15, 5), "     196.0  ");
  EXPECT_EQ(Cell(0, 10, 1), "      16.84  ");
  ShowPage(1);
  ClickOption("opt扶壁数", 1);
  ClickOption("opt形状種類", 1);
  ShowPage(5);
  EXPECT_EQ(Grid(0).Cols(), 10);
  EXPECT_EQ(Grid(0).FixedRows(), 2);
  EXPECT_EQ(Grid(2).ColWidth(1), 1500);
  EXPECT_TRUE(Rebar().lblFchS->isHidden());
  EXPECT_EQ(Cell(0, 2, 1), "-12.569") << "the new layout filled as the page shows it";
  ShowPage(5, 2);
  EXPECT_EQ(Cell(2, 4, 1), "         50  ") << "a level footing: its thickness alone";
  ShowPage(1);
  ClickOption("opt形状種類", 2);
  Enter("txt寸法前壁鉛直部高", "0.000");  // a wall leaning from its foot
  ShowPage(5);
  EXPECT_FALSE(Pages().sstRoot[5]->TabEnabled(2));
}

// A pitch is a whole number of 50 to 300 mm: any other number is refused
// naming the box and the range, and the box keeps the pitch it held; a
// text that is no number is refused as in every number box. An empty box
// is no pitch, which the check asks for. The grid shows the checks with
// what was stored, which is what the box shows.
TEST_F(ReinforcementPage, PitchBoxes) {
  OpenWholeCase();
  ShowPage(5);
  const std::string name = "「前壁の設計 陸 側 断面② 鉄筋ピッチ (mm)」の入力";
  const std::string range = "\n50～300mmの整数を入力してください。";
  struct Case {
    const char* typed;
    std::string message;  // empty: taken
    std::int16_t stored;
    const char* shown;
  };
  const Case cases[] = {
      {"50", "", 50, "50"},
      {"300", "", 300, "300"},
      {"49", name + "「49」は範囲外です。" + range, 300, "300"},
      {"301", name + "「301」は範囲外です。" + range, 300, "300"},
      {"-150", name + "「-150」は範囲外です。" + range, 300, "300"},
      {"5", name + "「5」は範囲外です。" + range, 300, "300"},
      // Full-width digits are read as typed, and refused as such.
      {"３０１", name + "「301」は範囲外です。" + range, 300, "300"},
      {"１００．５", name + "「100.5」は整数ではありません。" + range, 300, "300"},
      {"100.5", name + "「100.5」は整数ではありません。" + range, 300, "300"},
      {"150.4", name + "「150.4」は整数ではありません。" + range, 300, "300"},
      {"abc", name + "「abc」は数値ではありません。\n数値を入力してください。", 300, "300"},
      {"150.0", "", 150, "150"},
      {"１２０", "", 120, "120"},
      {"", "", 0, ""},
      {"250", "", 250, "250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform->ui.messages.clear();
    Enter("txt前壁鉄筋ピッチ(1)", c.typed);
    EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(Box("txt前壁鉄筋ピッチ(1)")->hasFocus(), !c.message.empty());
    EXPECT_EQ(B().前壁鉄筋ピッチ(1), c.stored);
    EXPECT_EQ(Text("txt前壁鉄筋ピッチ(1)").toStdString(), c.shown);
  }
  // Back at 250: the whole case's position ② again.
  EXPECT_EQ(Cell(0, 11, 2), "11.46");
  EXPECT_EQ(Cell(0, 16, 2), "13.3 OK");
  // Emptied: no bars (j is 1), and the check asks for the pitch. τ does
  // not depend on the bars and is judged against τa as with them: S 28.796
  // over b 100 and d 44.0 with j 1, 28.796e3 / (1000 x 1 x 440) = 0.07,
  // within τa.
  Enter("txt前壁鉄筋ピッチ(1)", "");
  EXPECT_EQ(Cell(0, 11, 2), "0.00");
  EXPECT_EQ(Colour(0, 16, 2), kRed);
  EXPECT_EQ(Cell(0, 18, 2), "0.07 OK");
  EXPECT_EQ(Colour(0, 18, 2), kBlue);
  EXPECT_EQ(Hint(), "前壁の設計 陸側 断面②の鉄筋ピッチが未入力です！");
  // Leaving the empty box again is no refusal; a page switch shows it empty.
  Enter("txt前壁鉄筋ピッチ(1)", "");
  ShowPage(1);
  ShowPage(5);
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(1)").toStdString(), "");
  EXPECT_TRUE(Messages().empty());
}

// A pull-out pitch and a counterfort count: a fraction is refused, never
// rounded, so the box, the case and the grid keep one value through a page
// switch; the pull-out pitch stands in its fixed width.
TEST_F(ReinforcementPage, AFractionIsRefusedAndTheShownValueIsTheStoredOne) {
  OpenWholeCase();
  ShowPage(5, 3);
  // The counterfort grid's column of section Ａ, every row.
  auto column = [&] {
    std::string all;
    for (int r = 0; r < Grid(3).Rows(); ++r) all += Cell(3, r, 1) + "|";
    return all;
  };
  const std::string three = column();
  Enter("txt扶壁鉄筋本数(0)", "2.5");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("「2.5」は整数ではありません。\n1～10本の整数を入力してください。"), std::string::npos)
      << Messages()[0];
  EXPECT_EQ(Text("txt扶壁鉄筋本数(0)").toStdString(), "3");
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 3);
  EXPECT_EQ(column(), three);
  Enter("txt扶壁鉄筋本数(0)", "5");
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 5);
  const std::string five = column();
  EXPECT_NE(five, three);
  ShowPage(1);
  ShowPage(5, 3);
  EXPECT_EQ(Text("txt扶壁鉄筋本数(0)").toStdString(), "5");
  EXPECT_EQ(column(), five);

  ShowPage(5, 4);
  platform->ui.messages.clear();
  Enter("txt抜出鉄筋ピッチ(0)", "200.5");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(0)").toStdString(), "      250  ");
  EXPECT_EQ(B().抜出鉄筋ピッチ(0), 250);
  Enter("txt抜出鉄筋ピッチ(0)", "200");
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(0)").toStdString(), "      200  ");
  EXPECT_EQ(B().抜出鉄筋ピッチ(0), 200);
  Enter("txt抜出鉄筋ピッチ(0)", "");
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(0)").toStdString(), "           ");
  ShowPage(1);
  ShowPage(5, 4);
  EXPECT_EQ(Text("txt抜出鉄筋ピッチ(0)").toStdString(), "           ");
  EXPECT_EQ(B().抜出鉄筋ピッチ(0), 0);
}

// A layer's count is a whole number of 1 to 10 bars, whatever its kind: a
// count outside is refused naming the box, which keeps its count and the
// focus; an empty box is no count, which the check asks for.
TEST_F(ReinforcementPage, CountBoxes) {
  OpenWholeCase();
  ShowPage(5, 3);
  Enter("txt扶壁鉄筋種別(0)", "19");
  for (const char* typed : {"0", "11", "-1"}) {
    platform->ui.messages.clear();
    Enter("txt扶壁鉄筋本数(0)", typed);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("「扶壁の設計 断 面 Ａ 鉄筋 １段目 本数」の入力「") + typed +
                                                    "」は範囲外です。\n1～10本の整数を入力してください。"});
    EXPECT_EQ(Text("txt扶壁鉄筋本数(0)").toStdString(), "3") << typed;
    EXPECT_TRUE(Box("txt扶壁鉄筋本数(0)")->hasFocus()) << typed;
    EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 3) << typed;
  }
  platform->ui.messages.clear();
  for (const char* typed : {"1", "10"}) {
    Enter("txt扶壁鉄筋本数(0)", typed);
    EXPECT_EQ(Text("txt扶壁鉄筋本数(0)").toStdString(), typed);
    EXPECT_EQ(B().扶壁鉄筋本数(0, 0), std::atoi(typed));
  }
  // A D6 layer is held to the same range.
  Enter("txt扶壁鉄筋種別(1)", "6");
  Enter("txt扶壁鉄筋本数(1)", "0");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Box("txt扶壁鉄筋本数(1)")->hasFocus());
  platform->ui.messages.clear();
  Enter("txt扶壁鉄筋本数(0)", "");
  Enter("txt扶壁鉄筋本数(0)", "");
  EXPECT_EQ(Text("txt扶壁鉄筋本数(0)").toStdString(), "");
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Hint(), "扶壁の設計 断面Ａ １段目の本数が未入力です！");
}

// One counterfort: a land-side pitch changes the land side only, and the
// hidden sea-side boxes keep their values. A changed value marks the case
// changed; leaving a box unchanged does not.
TEST_F(ReinforcementPage, StoringMarksOnlyWhatChanged) {
  OpenWholeCase();
  ShowPage(1);
  ClickOption("opt扶壁数", 0);
  ShowPage(5);
  W().caseChanges.TakeReference(B());
  Enter("txt前壁鉄筋ピッチ(0)", "200");
  EXPECT_FALSE(W().caseChanges.Modified(B())) << "left unchanged";
  Enter("txt前壁鉄筋ピッチ(0)", "180");
  EXPECT_TRUE(W().caseChanges.Modified(B()));
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 180);
  EXPECT_EQ(B().前壁鉄筋ピッチ海側(0), 250);
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(4)").toStdString(), "250");
  // D22 + D19 at 180: (3.871 + 2.865) / 2 x 1000 / 180 = 18.71 cm2.
  EXPECT_EQ(Cell(0, 10, 1), "      18.71  ");
}

// Leaving a base-slab pitch box refills the base-slab grid with the new
// pitch: D16 (15.9 mm) at 125 in section ②, π x 0.795² x 8 = 15.88 cm2.
TEST_F(ReinforcementPage, ABaseSlabPitchRefillsItsGrid) {
  OpenWholeCase();
  ShowPage(5, 1);
  EXPECT_EQ(Cell(1, 11, 2), "7.94");
  Enter("txt底盤鉄筋ピッチ(1)", "125");
  EXPECT_EQ(Cell(1, 11, 2), "15.88");
  EXPECT_EQ(B().底盤鉄筋ピッチ(1), 125);
}

// The bar kinds as an engineer may spell them, the status bar listing them
// by name: each is the kind of its number, on every tab, and the box shows
// the number once left.
TEST_F(ReinforcementPage, AKindTypedWithItsLetterIsThatKind) {
  OpenWholeCase();
  struct Case {
    int tab;
    const char* box;
    const char* typed;
    std::int16_t (*stored)();
    std::int16_t kind;
    const char* shown;
  };
  const Case cases[] = {
      {0, "txt前壁鉄筋種別(1)", "D16", [] { return B().前壁鉄筋種別(0, 1); }, 4, "16"},
      {0, "txt前壁鉄筋種別(2)", "d13", [] { return B().前壁鉄筋種別(1, 0); }, 3, "13"},
      {1, "txt底盤鉄筋種別(0)", "Ｄ２２", [] { return B().底盤鉄筋種別(0, 0); }, 6, "22"},
      {2, "txtフーチング鉄筋種別(0)", "D 25", [] { return B().フーチング鉄筋種別(0); }, 7, "25"},
      // D6: the count box that takes the focus next asks for no count.
      {3, "txt扶壁鉄筋種別(0)", "ｄ６", [] { return B().扶壁鉄筋種別(0, 0); }, 1, "6"},
      {4, "txt抜出鉄筋種別(1)", "D10", [] { return B().抜出鉄筋種別(0, 1); }, 2, "  10"},
  };
  for (const Case& c : cases) {
    ShowPage(5, c.tab);
    Enter(c.box, c.typed);
    EXPECT_EQ(c.stored(), c.kind) << c.box;
    EXPECT_EQ(Text(c.box).toStdString(), c.shown) << c.box;
  }
  EXPECT_EQ(Messages().size(), 0u);
}

// A bar chosen without its pitch: the silent check refuses the case as the
// calculate command would, so printing and the schematic page stay closed
// (計算 stays open, to say why); the
// reinforcement page, where the pitch is typed, stays open, and with the
// pitch the case passes.
TEST_F(ReinforcementPage, ABarWithoutItsPitchKeepsOnlyThisPageOpen) {
  OpenWholeCase();
  QAction* calculate = W().tlbMain->Button(W().tlbMain->IndexOf("Cal"));
  QAction* print = W().tlbMain->Button(W().tlbMain->IndexOf("Print"));
  ASSERT_TRUE(print->isEnabled());
  B().Set前壁鉄筋ピッチ(0, 0);
  DataToForm(Pages());
  EXPECT_FALSE(print->isEnabled());
  EXPECT_TRUE(calculate->isEnabled());
  EXPECT_FALSE(Pages().mnuInput[6]->isEnabled());
  EXPECT_TRUE(Pages().mnuInput[5]->isEnabled());
  EXPECT_EQ(RefusalOf(B()).message, "前壁の設計 陸側 断面①の鉄筋ピッチが未入力です！");
  ShowPage(5, 0);
  ASSERT_TRUE(Pages().sstRoot[5]->isVisible());
  Enter("txt前壁鉄筋ピッチ(0)", "250");
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 250);
  ShowPage(1);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(Pages().mnuInput[6]->isEnabled());
  EXPECT_TRUE(Messages().empty());
}

// A kind the bar table has no bar for (a data file brings one): the box
// shows no bar and the case keeps the kind through Enter, page switches, a
// save and the calculate command, whose check names the box's place each
// time. A bar chosen in the box replaces it, and so does 0, no bar.
TEST_F(ReinforcementPage, AKindTheBoxCannotShowStaysUntilABarIsChosen) {
  SetFileItem(45, 0, "13");
  SetFileItem(45, 1, "13");
  OpenWholeCase();
  ShowPage(5);
  TextBox* box = Box("txt前壁鉄筋種別(0)");
  EXPECT_EQ(box->text(), "");
  box->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  PressEnter(box);
  ASSERT_EQ(QApplication::focusWidget(), Box("txt前壁鉄筋種別(1)"));
  EXPECT_EQ(B().前壁鉄筋種別(0, 0), 13);
  EXPECT_EQ(B().前壁鉄筋種別(0, 1), 13);
  EXPECT_EQ(box->text(), "");
  Choose(wholeCase);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  DesignCase read;
  ChangeTracking changes;
  LoadDataFile(WindowFileDialogue(), read, changes, wholeCase);
  EXPECT_EQ(read.前壁鉄筋種別(0, 0), 13);
  for (int run = 0; run < 2; ++run) {
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"前壁の設計 陸側 断面①の鉄筋種別 13 が異常です。"}) << run;
    EXPECT_EQ(B().前壁鉄筋種別(0, 0), 13) << run;
  }
  ShowPage(5);
  Enter(box, "22");
  EXPECT_EQ(B().前壁鉄筋種別(0, 0), 6);
  Enter("txt前壁鉄筋種別(1)", "0");
  EXPECT_EQ(B().前壁鉄筋種別(0, 1), 0);
  EXPECT_EQ(Text("txt前壁鉄筋種別(1)"), "");
  platform->ui.messages.clear();
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
}

// A pitch or count with a fraction in a data file (a file of another
// origin) is never rounded unseen: the file opens as it is, its box shows
// the value stored, which the refusal quotes (not the whole number the
// calculation would round it to), leaving the box untouched, page switches
// and a save keep the fraction, and the calculate command refuses it,
// naming its bar, with the cursor in its box, until a whole number is
// typed there.
TEST_F(ReinforcementPage, APitchOrCountWithAFractionIsRefusedNotRounded) {
  SetFileItem(45, 2, "200.4");
  SetFileItem(53, 2, "2.5");
  SetFileItem(55, 2, "250.5");
  OpenWholeCase();
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 200);
  const std::pair<int, const char*> shown[] = {{0, "txt前壁鉄筋ピッチ(0)"}, {3, "txt扶壁鉄筋本数(0)"}, {4, "txt抜出鉄筋ピッチ(0)"}};
  const char* stored[] = {"200.4", "2.5", "250.5"};
  auto expectShown = [&](const char* when) {
    for (std::size_t k = 0; k < std::size(shown); ++k) {
      ShowPage(5, shown[k].first);
      EXPECT_EQ(Text(shown[k].second).toStdString(), stored[k]) << when;
    }
  };
  expectShown("opened");
  // Each box entered and left with Tab, nothing typed.
  for (const auto& [tab, box] : shown) {
    ShowPage(5, tab);
    Box(box)->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    GuiSupport::Key(Box(box), Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
  }
  EXPECT_TRUE(Messages().empty());
  expectShown("left");
  ShowPage(1);
  expectShown("after a page switch");
  ShowPage(0);
  // What the page switches left in the case, as a save writes it.
  Choose(wholeCase);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  const auto saved = TextFile::ReadLines(wholeCase).value();
  EXPECT_EQ(saved.at(45 - 1).substr(saved.at(45 - 1).rfind(',')), ",200.4");
  EXPECT_EQ(saved.at(53 - 1).substr(saved.at(53 - 1).find(",2.5,")), ",2.5,0");
  EXPECT_EQ(saved.at(55 - 1).substr(saved.at(55 - 1).rfind(',')), ",250.5");

  const struct {
    const char* message;
    int tab;
    const char* box;
    const char* whole;
  } refusals[] = {
      {"前壁の設計 陸側 断面①の鉄筋ピッチ 200.4 mm は整数ではありません（50～300）。", 0, "txt前壁鉄筋ピッチ(0)", "200"},
      {"扶壁の設計 断面Ａ １段目の本数 2.5 本 は整数ではありません（1～10）。", 3, "txt扶壁鉄筋本数(0)", "3"},
      {"抜け出しの検討 前壁と扶壁の鉄筋ピッチ 250.5 mm は整数ではありません（50～300）。", 4, "txt抜出鉄筋ピッチ(0)", "250"},
  };
  for (const auto& r : refusals) {
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{r.message});
    EXPECT_EQ(PageState::CurrentPage, 5);
    EXPECT_EQ(Pages().sstRoot[5]->Tab(), r.tab);
    EXPECT_EQ(QApplication::focusWidget(), Box(r.box));
    Enter(r.box, r.whole);
  }
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 200);
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 3);
  platform->ui.messages.clear();
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
}

// A counterfort layer of a kind the bar table has not asks for no count:
// Enter through its boxes shows no message and changes nothing; the input
// check names the kind.
TEST_F(ReinforcementPage, ALayerOfAKindTheTableHasNotAsksForNoCount) {
  SetFileItem(53, 0, "13");
  SetFileItem(53, 2, "0");
  OpenWholeCase();
  ShowPage(5, 3);
  Box("txt扶壁鉄筋種別(0)")->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  PressEnter(QApplication::focusWidget());
  ASSERT_EQ(QApplication::focusWidget(), Box("txt扶壁鉄筋本数(0)"));
  PressEnter(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget(), Box("txt扶壁鉄筋種別(1)"));
  EXPECT_EQ(Messages().size(), 0u);
  EXPECT_EQ(B().扶壁鉄筋種別(0, 0), 13);
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 0);
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"扶壁の設計 断面Ａ １段目の鉄筋種別 13 が異常です。"});
}

// Enter walks the boxes of every tab column by column, down each column:
// kind ①, kind ② and pitch; kind and count layer by layer on the
// counterfort tab. So a pitch typed after two kinds lands in its own box.
TEST_F(ReinforcementPage, EnterWalksTheBoxesColumnByColumn) {
  OpenWholeCase();
  struct Walk {
    int tab;
    std::vector<const char*> boxes;
  };
  const Walk walks[] = {
      {0, {"txt前壁鉄筋種別(0)", "txt前壁鉄筋種別(1)", "txt前壁鉄筋ピッチ(0)", "txt前壁鉄筋種別(2)"}},
      {1, {"txt底盤鉄筋種別(0)", "txt底盤鉄筋種別(1)", "txt底盤鉄筋ピッチ(0)", "txt底盤鉄筋種別(2)"}},
      {2, {"txtフーチング鉄筋種別(0)", "txtフーチング鉄筋種別(1)", "txtフーチング鉄筋ピッチ(0)"}},
      {3, {"txt扶壁鉄筋種別(0)", "txt扶壁鉄筋本数(0)", "txt扶壁鉄筋種別(1)", "txt扶壁鉄筋本数(1)", "txt扶壁鉄筋種別(2)"}},
      {4, {"txt抜出鉄筋種別(0)", "txt抜出鉄筋種別(1)", "txt抜出鉄筋ピッチ(0)", "txt抜出鉄筋種別(2)"}},
  };
  for (const Walk& w : walks) {
    ShowPage(5, w.tab);
    Box(w.boxes[0])->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    for (std::size_t k = 1; k < w.boxes.size(); ++k) {
      PressEnter(QApplication::focusWidget());
      ASSERT_EQ(QApplication::focusWidget(), Box(w.boxes[k])) << w.boxes[k];
    }
  }
  // "16 ↵ ↵ 250" on the front-wall tab.
  ShowPage(5, 0);
  TypeInto(Box("txt前壁鉄筋種別(0)"), "16");
  PressEnter(QApplication::focusWidget());
  PressEnter(QApplication::focusWidget());
  GuiSupport::Type(QApplication::focusWidget(), "250");
  PressEnter(QApplication::focusWidget());
  EXPECT_EQ(B().前壁鉄筋種別(0, 0), 4);
  EXPECT_EQ(B().前壁鉄筋種別(0, 1), 5);
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 250);
  EXPECT_EQ(B().前壁鉄筋種別(1, 0), 5);
  EXPECT_EQ(Messages().size(), 0u);
}

}  // namespace
