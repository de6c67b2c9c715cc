// The reinforcement page under the limit-state method, driven as the
// engineer drives it: the whole case opened through the file dialog, the
// page entered from the page toolbar, member tabs clicked, bar kinds,
// pitches and counts typed into the boxes and left with Tab.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Guard.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/Twips.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "program/TextExportInputs.h"
#include "datafile/DataFile.h"
#include "support/WindowRun.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

class LimitStatePage : public LimitStatePageFixture {};

// Every tab of the case: two counterforts show all seven tabs, the sloped
// footing enables its tab; the grids show the engine's results and the
// boxes the stored bars.
TEST_F(LimitStatePage, EnteringShowsEveryMember) {
  OpenWholeCase();
  ShowPage(5);
  ASSERT_TRUE(Tabs().isVisible());
  const char* captions[] = {"前 壁(陸側)", "前 壁(海側)", "底 版(上側)", "底 版(下側)", "フーチング", "扶  壁", "抜け出し"};
  for (int t = 0; t < 7; ++t) {
    EXPECT_EQ(Tabs().TabCaption(t).toStdString(), captions[t]);
    EXPECT_TRUE(Tabs().TabVisible(t));
    EXPECT_TRUE(Tabs().TabEnabled(t));
  }
  EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), "") << "the case passes: no refusal to show";
  EXPECT_TRUE(WindowResultsCount());
  EXPECT_TRUE(Page().fra_tab7[0]->isEnabled());
  EXPECT_FALSE(Page().fra_tab7[6]->isEnabled());

  // Pull-out: width 2.0, ten D16 and eight D19 per metre, Nud = As·fyd/γb
  // with fyd 345 and γb 1.1 (SwGb 0: both columns the normal factor).
  const char* As[] = {"19.860", "19.860", "22.920", "22.920"};
  const char* Nud[] = {"622.882", "622.882", "718.855", "718.855"};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(Cell("GAM_nuk", 3, c), "2.000") << c;
    EXPECT_EQ(Cell("GAM_nuk", 5, c), As[c - 1]) << c;
    EXPECT_EQ(Cell("GAM_nuk", 6, c), "1.10") << c;
    EXPECT_EQ(Cell("GAM_nuk", 7, c), Nud[c - 1]) << c;
  }
  const char* boxes[][2] = {
      {"txtFlexLimitState_MaeS(0)", "19"}, {"txtFlexLimitState_MaeS(9)", "22"}, {"txtFlexLimitState_Mae(4)", "150"},
      {"txtFlexLimitState_MaeS2(6)", "16"}, {"txtFlexLimitState_MaeS2(7)", ""}, {"txtFlexLimitState_Mae2(3)", "200"},
      {"txtFlexLimitState_TeiS(4)", "19"}, {"txtFlexLimitState_Tei(5)", "125"}, {"txtFlexLimitState_TeiS2(7)", "16"},
      {"txtFlexLimitState_FucS(2)", "19"}, {"txtFlexLimitState_FucS(3)", ""}, {"txtFlexLimitState_Fuc(1)", "125"},
      {"txtFlexLimitState_FhkS(17)", ""}, {"txtFlexLimitState_FhkS(12)", "25"}, {"txtFlexLimitState_Fhk(4)", "2"},
      {"txtFlexLimitState_Fhk(8)", ""}, {"txtFlexLimitState_NukS(1)", "16"}, {"txtFlexLimitState_Nuk(3)", "250"},
  };
  for (const auto& b : boxes) EXPECT_EQ(BoxText(b[0]), b[1]) << b[0];
  // Every position, section and joint is checked: values in every column.
  for (const char* g : {"GAM_mae", "GAM_mae2", "GAM_tei", "GAM_fhk", "GAM_fuc", "GAS_fuc"})
    for (int c = 1; c < G(g).Cols(); ++c) EXPECT_NE(Cell(g, 2, c), "") << g << c;
  // The front wall has no surface chloride: "---" in black; the 2007
  // rules' concrete stress below it.
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(Cell("GBM_mae", 8, c), "---");
    EXPECT_EQ(Colour("GBM_mae", 8, c), kBlack);
    EXPECT_TRUE(Centred("GBM_mae", 8, c));
    EXPECT_TRUE(Cell("GBM_mae", 9, c) == "OK" || Cell("GBM_mae", 9, c) == "OUT");
  }
  EXPECT_EQ(G("GBM_mae").Rows(), 10);
  ExpectOnlyFiniteNumbers();
  EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
  EXPECT_TRUE(Messages().empty());
}

// The grids stand where the window places them: the ultimate grids and the
// pull-out grid at 240 twips from the left, the footing's shear grids at
// 6000; each serviceability grid under its ultimate grid and the boxes over
// their cells follow. Every grid is whole in the page at the start-up size.
TEST_F(LimitStatePage, TheGridsStandAtTheirPlaces) {
  OpenWholeCase();
  ShowPage(5);
  const char* const ultimate[] = {"GAM_mae", "GAM_mae2", "GAM_tei", "GAM_tei2", "GAM_fuc", "GAM_fhk", "GAM_nuk"};
  for (const char* g : ultimate) EXPECT_DOUBLE_EQ(G(g).Left(), 240) << g;
  for (const char* g : {"GBM_mae", "GBM_mae2", "GBM_tei", "GBM_tei2", "GBM_fuc", "GBM_fhk"})
    EXPECT_DOUBLE_EQ(G(g).Left(), 240) << g;
  EXPECT_DOUBLE_EQ(G("GAS_fuc").Left(), 6000);
  EXPECT_DOUBLE_EQ(G("GBS_fuc").Left(), 6000);
  // The first kind box over column 1 of each ultimate grid (to the pixel).
  const std::pair<const char*, const char*> boxes[] = {
      {"GAM_mae", "txtFlexLimitState_MaeS(0)"}, {"GAM_tei", "txtFlexLimitState_TeiS(0)"}, {"GAM_fuc", "txtFlexLimitState_FucS(0)"},
      {"GAM_fhk", "txtFlexLimitState_FhkS(0)"}, {"GAM_nuk", "txtFlexLimitState_NukS(0)"}};
  for (const auto& [grid, box] : boxes) {
    FlexGrid& g = G(grid);
    g.SetCol(1);
    EXPECT_NEAR(Twips::Left(Box(box)), 240 + g.CellLeft() + 5, Twips::PerPixelX()) << box;
  }
  for (int t = 0; t < Tabs().Tabs(); ++t) {
    ShowTab(t);
    QWidget* page = Tabs().currentWidget();
    for (FlexGrid* g : page->findChildren<FlexGrid*>())
      EXPECT_LE(g->mapTo(page, QPoint(g->width(), 0)).x(), page->width()) << g->objectName().toStdString();
  }
}

}  // namespace

namespace {

class LimitStateEditors : public LimitStatePageFixture {
 protected:
  void SetUp() override {
    LimitStatePageFixture::SetUp();
    OpenWholeCase();
    ShowPage(5);
    ASSERT_TRUE(Tabs().isVisible());
    W().caseChanges.TakeReference(B());
    W().report.WrittenFor(B());
  }
  // A mark in a value cell of each grid that a re-run of its member
  // rewrites.
  void Mark() {
    for (const char* g : {"GAM_mae", "GAM_fhk", "GAM_nuk", "GAM_fuc"}) G(g).SetTextMatrix(2, 1, "mark");
  }
  bool Rerun(const char* grid) { return Cell(grid, 2, 1) != "mark"; }
  void ExpectChanged(bool changed) {
    EXPECT_EQ(W().caseChanges.Modified(B()), changed);
    EXPECT_EQ(W().report.IsWrittenFor(B()), !changed);
    EXPECT_TRUE(WindowResultsCount());
  }
};

// The worked example: layer 2 of section Ａ in the seismic column.
TEST_F(LimitStateEditors, CounterfortKindStoredInBothTwinsAndRechecked) {
  ShowTab(5);
  const std::string area = Cell("GAM_fhk", 4, 1);
  Mark();
  Enter("txtFlexLimitState_FhkS(10)", "22");
  EXPECT_EQ(Session::CurrentCase().CounterfortBarKind[1][0], 6);
  EXPECT_EQ(BoxText("txtFlexLimitState_FhkS(1)"), "22");
  EXPECT_EQ(BoxText("txtFlexLimitState_FhkS(10)"), "22");
  EXPECT_TRUE(Rerun("GAM_fhk"));
  EXPECT_FALSE(Rerun("GAM_mae"));
  EXPECT_NE(Cell("GAM_fhk", 4, 1), area) << "D22 instead of D25 in layer 2";
  ExpectChanged(true);

  // The stored kind typed again changes nothing.
  W().caseChanges.TakeReference(B());
  W().report.WrittenFor(B());
  Mark();
  Enter("txtFlexLimitState_FhkS(1)", "22");
  EXPECT_FALSE(Rerun("GAM_fhk"));
  ExpectChanged(false);
}

// A case read with the data file its report was written for is that
// report's. A bar choice changed on the page keeps the case's revision and
// the engine's results, yet the report is no longer the case's, neither
// as written for it nor as read with it (the print command and the save
// go by this); the stored pitch typed again changes nothing.
TEST_F(LimitStateEditors, ABarChoiceChangedMakesTheReportReadWithTheCaseNotItsOwn) {
  W().report.writtenRevision = 0;
  W().report.caseRevision = B().Revision();  // as an open of that data file leaves it
  ASSERT_TRUE(W().report.IsTheCases(B()));
  ShowTab(0);
  const double pitch = Session::CurrentCase().FrontWallBarPitch[1][0];
  Enter("txtFlexLimitState_Mae(1)", BoxText("txtFlexLimitState_Mae(1)").c_str());
  EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[1][0], pitch);
  EXPECT_TRUE(W().report.IsTheCases(B())) << "the stored pitch typed again";

  Enter("txtFlexLimitState_Mae(1)", pitch == 125 ? "150" : "125");
  ASSERT_NE(Session::CurrentCase().FrontWallBarPitch[1][0], pitch);
  EXPECT_FALSE(W().report.IsTheCases(B()));
  EXPECT_FALSE(W().report.IsWrittenFor(B()));
  EXPECT_TRUE(WindowResultsCount());
}

// A kind is its bar number, also with the letter of its name or blanks
// around it; the stored kind typed so changes nothing, and both twins show
// it. A text that names no kind changes nothing either and goes; an empty
// box is no bar.
TEST_F(LimitStateEditors, AKindTextIsItsBarNumberAndNoOtherTextStoresNoBar) {
  ASSERT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 5);
  Mark();
  for (const char* text : {"D19", " 19", "d19", "D20", "abc"}) {
    Enter("txtFlexLimitState_MaeS(0)", text);
    EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 5) << text;
    EXPECT_EQ(BoxText("txtFlexLimitState_MaeS(0)"), "19") << text;
    EXPECT_EQ(BoxText("txtFlexLimitState_MaeS(8)"), "19") << text;
  }
  EXPECT_FALSE(Rerun("GAM_mae"));
  ExpectChanged(false);
  Enter("txtFlexLimitState_MaeS(8)", "");
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 0);
  EXPECT_EQ(BoxText("txtFlexLimitState_MaeS(0)"), "");
  EXPECT_TRUE(Rerun("GAM_mae"));
  ExpectChanged(true);
}

// A pitch is a whole number of 50 to 300 mm, a count one of 1 to 10 bars,
// the pull-out pitch included: a fraction or a number outside is refused
// naming the box and the range, and nothing is stored or re-run; an empty
// box is no pitch or count. Both twins show what is stored.
TEST_F(LimitStateEditors, PitchesAndCounts) {
  struct Case {
    int tab;
    const char* box;
    const char* typed;
    const char* twin;
    const char* refusal;  // the end of the message; nullptr: taken
    const char* after;    // both twins
    double (*stored)();
  };
  const Case cases[] = {
      {0, "txtFlexLimitState_Mae(1)", "125.4", "txtFlexLimitState_Mae(5)", "「125.4」は整数ではありません。\n50～300mmの整数を入力してください。",
       nullptr, [] { return Session::CurrentCase().FrontWallBarPitch[1][0]; }},
      {0, "txtFlexLimitState_Mae(1)", "125", "txtFlexLimitState_Mae(5)", nullptr, "125", [] { return Session::CurrentCase().FrontWallBarPitch[1][0]; }},
      {0, "txtFlexLimitState_Mae(5)", "301", "txtFlexLimitState_Mae(1)", "「301」は範囲外です。\n50～300mmの整数を入力してください。",
       "125", [] { return Session::CurrentCase().FrontWallBarPitch[1][0]; }},
      {6, "txtFlexLimitState_Nuk(0)", "125.6", "txtFlexLimitState_Nuk(1)", "「125.6」は整数ではありません。\n50～300mmの整数を入力してください。",
       nullptr, [] { return Session::CurrentCase().JointBarPitch[0]; }},
      {6, "txtFlexLimitState_Nuk(0)", "126", "txtFlexLimitState_Nuk(1)", nullptr, "126", [] { return Session::CurrentCase().JointBarPitch[0]; }},
      {6, "txtFlexLimitState_Nuk(3)", "20", "txtFlexLimitState_Nuk(2)", "「20」は範囲外です。\n50～300mmの整数を入力してください。",
       nullptr, [] { return Session::CurrentCase().JointBarPitch[1]; }},
      {5, "txtFlexLimitState_Fhk(3)", "2.5", "txtFlexLimitState_Fhk(12)", "「2.5」は整数ではありません。\n1～10本の整数を入力してください。",
       nullptr, [] { return double(Session::CurrentCase().CounterfortBarCount[0][1]); }},
      {5, "txtFlexLimitState_Fhk(3)", "0", "txtFlexLimitState_Fhk(12)", "「0」は範囲外です。\n1～10本の整数を入力してください。", nullptr,
       [] { return double(Session::CurrentCase().CounterfortBarCount[0][1]); }},
      {5, "txtFlexLimitState_Fhk(3)", "11", "txtFlexLimitState_Fhk(12)", "「11」は範囲外です。\n1～10本の整数を入力してください。", nullptr,
       [] { return double(Session::CurrentCase().CounterfortBarCount[0][1]); }},
      {5, "txtFlexLimitState_Fhk(3)", "１１", "txtFlexLimitState_Fhk(12)", "「11」は範囲外です。\n1～10本の整数を入力してください。", nullptr,
       [] { return double(Session::CurrentCase().CounterfortBarCount[0][1]); }},
      {5, "txtFlexLimitState_Fhk(3)", "", "txtFlexLimitState_Fhk(12)", nullptr, "", [] { return double(Session::CurrentCase().CounterfortBarCount[0][1]); }},
      // A text that is no number is refused: the pitch held stays.
      {4, "txtFlexLimitState_Fuc(1)", "abc", "txtFlexLimitState_Fuc(0)", "「abc」は数値ではありません。\n数値を入力してください。", "125",
       [] { return Session::CurrentCase().FootingBarPitch; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    ShowTab(c.tab);
    const double before = c.stored();
    const std::string held = BoxText(c.box);
    platform->ui.messages.clear();
    Mark();
    Enter(c.box, c.typed);
    if (c.refusal) {
      ASSERT_EQ(Messages().size(), 1u);
      const std::string m = Messages()[0];
      // The box named first, then what was typed.
      EXPECT_EQ(m.rfind("「", 0), 0u) << m;
      EXPECT_NE(m.find(std::string("」の入力") + c.refusal), std::string::npos) << m;
      EXPECT_EQ(c.stored(), before);
      EXPECT_EQ(BoxText(c.box), held);
      EXPECT_TRUE(Box(c.box)->hasFocus());
      EXPECT_FALSE(Rerun(c.tab == 0 ? "GAM_mae" : c.tab == 5 ? "GAM_fhk" : c.tab == 6 ? "GAM_nuk" : "GAM_fuc"));
      if (c.after) { EXPECT_EQ(BoxText(c.twin), c.after); }
      // Back to the text held, which leaves as it is.
      GuiSupport::Key(Box(c.box), Qt::Key_Tab, "\t");
      GuiSupport::ProcessEvents();
    } else {
      EXPECT_TRUE(Messages().empty());
      EXPECT_EQ(BoxText(c.box), c.after);
      EXPECT_EQ(BoxText(c.twin), c.after);
      EXPECT_EQ(c.stored(), *c.after ? std::atof(c.after) : 0.0);
    }
  }
  ExpectChanged(true);

  // A pitch typed as stored changes nothing and runs nothing.
  W().caseChanges.TakeReference(B());
  ShowTab(0);
  Mark();
  Enter("txtFlexLimitState_Mae(4)", "150");
  EXPECT_EQ(BoxText("txtFlexLimitState_Mae(0)"), "150");
  EXPECT_FALSE(Rerun("GAM_mae"));
  EXPECT_FALSE(W().caseChanges.Modified(B()));
}

// A count past any layer's bars (and past the count field's 16-bit range)
// is refused by its range: nothing is stored or re-run and both boxes show
// the stored count again.
TEST_F(LimitStateEditors, ACountOutsideTheFieldsRangeIsRefused) {
  ShowTab(5);
  for (const char* typed : {"40000", "-32769", "32767"}) {
    Mark();
    platform->ui.messages.clear();
    Enter("txtFlexLimitState_Fhk(0)", typed);
    EXPECT_EQ(Messages().size(), 1u) << typed;
    EXPECT_EQ(Session::CurrentCase().CounterfortBarCount[0][0], 4) << typed;
    EXPECT_EQ(BoxText("txtFlexLimitState_Fhk(0)"), "4") << typed;
    EXPECT_EQ(BoxText("txtFlexLimitState_Fhk(9)"), "4") << typed;
    EXPECT_FALSE(Rerun("GAM_fhk")) << typed;
    ExpectChanged(false);
  }
  Enter("txtFlexLimitState_Fhk(0)", "10");
  EXPECT_EQ(Session::CurrentCase().CounterfortBarCount[0][0], 10);
  ExpectChanged(true);
}

// A check that meets a number it cannot use: a message naming the member,
// the program goes on, no such number in a cell.
TEST_F(LimitStateEditors, ACalculationErrorNamesTheMember) {
  W().lastRun.results->frontWall.forces[1].ultimate[0][0].Md = std::numeric_limits<double>::quiet_NaN();
  Enter("txtFlexLimitState_Mae(0)", "175");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("前壁の計算ができません。", 0), 0u) << Messages()[0];
  EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[0][0], 175);
  EXPECT_EQ(Guard::Caught(), 0);
  ExpectOnlyFiniteNumbers();
  // The stored results no longer count as the case's.
  EXPECT_FALSE(WindowResultsCount());
  EXPECT_TRUE(W().caseChanges.Modified(B()));
  EXPECT_TRUE(G("GAM_mae").Redraw());
}

}  // namespace

namespace {

// Entering the page twice without a change runs the force stage once; any
// input changed in between runs it again. A member force changed behind
// the page's back shows which ran.
TEST_F(LimitStatePage, TheForceStageRunsOnlyForAChangedCase) {
  OpenWholeCase();
  ShowPage(5);
  const std::string md = Cell("GAM_mae", 2, 1);
  ASSERT_NE(md, "");
  W().lastRun.results->frontWall.forces[0].ultimate[0][0].Md = 9999;
  ShowPage(0);
  ShowPage(5);
  EXPECT_EQ(Cell("GAM_mae", 2, 1), "9999.000") << "checks and grids only";
  EXPECT_TRUE(WindowResultsCount());
  ShowPage(0);
  ChangeCase();
  EXPECT_FALSE(WindowResultsCount());
  ShowPage(5);
  EXPECT_EQ(Cell("GAM_mae", 2, 1), md) << "the force stage again";
  EXPECT_TRUE(WindowResultsCount());
}

// Taking away the tab the page showed (one counterfort hides the sea side
// and the lower face, a shape without footing disables its tab) shows the
// first tab left, and the frames follow it.
TEST_F(LimitStatePage, ATabTakenAwayGivesWayToTheFirstTabLeft) {
  OpenWholeCase();
  struct Case {
    int tab;
    const char* group;
    int option;
  };
  const Case cases[] = {{3, "opt扶壁数", 0}, {4, "opt形状種類", 3}};
  for (const Case& c : cases) {
    ShowPage(5);
    ShowTab(c.tab);
    ASSERT_EQ(Tabs().Tab(), c.tab);
    ShowPage(1);
    ClickOption(c.group, c.option);
    ShowPage(5);
    ASSERT_TRUE(Tabs().isVisible()) << c.group;
    EXPECT_EQ(Tabs().Tab(), 0) << c.group;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Page().fra_tab7[k]->isEnabled(), k == 0) << c.group << k;
  }
  EXPECT_FALSE(Tabs().TabVisible(1));
  EXPECT_FALSE(Tabs().TabVisible(3));
  EXPECT_FALSE(Tabs().TabEnabled(4));
  EXPECT_EQ(Tabs().TabCaption(0).toStdString(), "前  壁");
  EXPECT_EQ(Tabs().TabCaption(2).toStdString(), "底  版");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
}

// A bar change keeps the engine's results: the calculate command writes
// the report without running the engine again.
TEST_F(LimitStatePage, TheReportAfterABarChangeTakesTheResultsOnScreen) {
  OpenWholeCase();
  ShowPage(5);
  Enter("txtFlexLimitState_MaeS(1)", "25");
  ASSERT_EQ(Session::CurrentCase().FrontWallBarKind2[0][0], 7);
  ASSERT_TRUE(WindowResultsCount());
  ASSERT_FALSE(W().report.IsWrittenFor(B()));
  // A force the engine would compute afresh.
  W().lastRun.results->counterforts.pullOut[0].cases[0].p = 12.5;
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(W().report.IsWrittenFor(B())) << (Messages().empty() ? "" : Messages().back());
  EXPECT_EQ(W().lastRun.results->counterforts.pullOut[0].cases[0].p, 12.5);
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind2[0][0], 7);
}

// Opening a case shows its bar choices in every box, hidden tabs and
// positions included, as the grid steps would.
TEST_F(LimitStatePage, OpeningACaseShowsItsBarChoices) {
  Session::CurrentCase().FrontWallBarPitch[3][1] = 225;
  Session::CurrentCase().CounterfortBarCount[2][2] = 3;
  Session::CurrentCase().CounterfortBarCount[1][0] = 2.5;
  Session::CurrentCase().JointBarPitch[1] = 175.5;
  std::string other = (tempDir / "other.VT2").string();
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), B(), W().caseChanges, other, TextExportValuesOf(B(), W().lastRun.results.get(), W().hangingBars)));
  // The window's case: the bars of a new case, and a question to answer.
  WholeCaseFooting::Set(1);
  B().SetEdited(true);
  platform->ui.Answer(Platform::Answer::No);
  Choose(other);
  W().mnuOpen->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(B().PathName(), other);
  // A fraction (refused by the calculate command) shows as stored, as the
  // refusal quotes it, not as the whole number the calculation rounds it to.
  const char* boxes[][2] = {{"txtFlexLimitState_Mae2(3)", "225"}, {"txtFlexLimitState_Mae2(7)", "225"}, {"txtFlexLimitState_Fhk(8)", "3"},
                            {"txtFlexLimitState_Fhk(17)", "3"},   {"txtFlexLimitState_Fhk(1)", "2.5"},  {"txtFlexLimitState_Fhk(10)", "2.5"},
                            {"txtFlexLimitState_Nuk(2)", "175.5"}, {"txtFlexLimitState_Nuk(3)", "175.5"}};
  for (const auto& b : boxes) EXPECT_EQ(BoxText(b[0]), b[1]) << b[0];
  // Entered, left with Tab and shown again: still the value stored, and
  // no word said.
  platform->ui.messages.clear();
  ShowPage(5);
  for (const auto& [tab, box] : {std::pair{5, "txtFlexLimitState_Fhk(1)"}, std::pair{6, "txtFlexLimitState_Nuk(2)"}}) {
    ShowTab(tab);
    Box(box)->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    GuiSupport::Key(Box(box), Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
  }
  ShowPage(1);
  ShowPage(5);
  for (const auto& b : boxes) EXPECT_EQ(BoxText(b[0]), b[1]) << b[0] << " after a page switch";
  EXPECT_EQ(Session::CurrentCase().CounterfortBarCount[1][0], 2.5);
  EXPECT_EQ(Session::CurrentCase().JointBarPitch[1], 175.5);
  EXPECT_TRUE(Messages().empty());
}

// The option file's shear rows (line 5) with the chloride check and the
// 2007 rules in every combination, switched on the design-conditions page
// and seen on entering the reinforcement page: each judgement in the row
// its layout titled.
class LimitStateSwitches : public LimitStatePageFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  LimitStateSwitches() { optionLines = {"0", "0", "0", "19", GetParam()}; }
};

TEST_P(LimitStateSwitches, OptionalRowsWhereTheirTitlesAre) {
  const bool shear = std::string(GetParam()) != "0";
  OpenWholeCase();
  // The grids take the shear rows from the first time they are shown.
  ShowPage(5);
  EXPECT_EQ(G("GAM_mae").Rows(), shear ? 13 : 10);
  EXPECT_EQ(G("GAM_fhk").Rows(), shear ? 12 : 13);
  for (int chloride = 0; chloride <= 1; ++chloride) {
    for (int concrete = 0; concrete <= 1; ++concrete) {
      SCOPED_TRACE(std::to_string(chloride) + std::to_string(concrete));
      ShowPage(0);
      ClickOption("O2002", chloride);
      auto* k2007 = Find<CheckBox>("ChkK2007");
      if (k2007->Value() != concrete) Click(k2007);
      ShowPage(5);
      ASSERT_EQ(B().示方Sw(), chloride);
      ASSERT_EQ(B().K2007Sw(), concrete);
      const int first = shear ? 11 : 8;
      for (const char* grid : {"GBM_mae", "GBM_mae2", "GBM_tei", "GBM_fhk"}) {
        SCOPED_TRACE(grid);
        FlexGrid& g = G(grid);
        ASSERT_EQ(g.Rows(), first + chloride + concrete);
        if (shear) {
          EXPECT_EQ(g.TextMatrix(10, 0).toStdString(), " 判定          Ｖd＜Ｖcd･0.7");
          EXPECT_TRUE(Cell(grid, 10, 1) == "OK" || Cell(grid, 10, 1) == "OUT") << Cell(grid, 10, 1);
          EXPECT_NE(Cell(grid, 8, 1), "");
        }
        if (chloride) {
          EXPECT_EQ(g.TextMatrix(first, 0).toStdString().rfind(" 判定(イオン)", 0), 0u);
          const std::string j = Cell(grid, first, 1);
          EXPECT_TRUE(j == "OK" || j == "OUT" || j == "---") << j;
          EXPECT_TRUE(Centred(grid, first, 1));
        }
        if (concrete) {
          const int row = first + chloride;
          EXPECT_EQ(g.TextMatrix(row, 0).toStdString().rfind(" 判定(σc)", 0), 0u);
          const std::string j = Cell(grid, row, 1);
          EXPECT_TRUE(j == "OK" || j == "OUT") << j;
          EXPECT_TRUE(Centred(grid, row, 1));
          EXPECT_EQ(Colour(grid, row, 1), j == "OK" ? kBlue : kRed);
        }
      }
      EXPECT_EQ(G("GAM_mae").Rows(), shear ? 13 : 10);
      if (shear) {
        EXPECT_NE(Cell("GAM_mae", 10, 1), "");
        EXPECT_NE(Cell("GAM_fhk", 9, 1), "");
      }
      // The footing's bending grids take no shear rows.
      EXPECT_EQ(G("GBM_fuc").Rows(), 8 + chloride + concrete);
      if (chloride) {
        const std::string j = Cell("GBM_fuc", 8, 1);
        EXPECT_TRUE(j == "OK" || j == "OUT") << j;
        EXPECT_TRUE(Centred("GBM_fuc", 8, 1));
      }
      if (concrete) {
        const std::string j = Cell("GBM_fuc", 8 + chloride, 1);
        EXPECT_TRUE(j == "OK" || j == "OUT") << j;
      }
      // The counterfort's surface chloride 9.0 gives judgements.
      if (chloride) {
        EXPECT_NE(Cell("GBM_fhk", first, 1), "---");
      }
    }
  }
  ExpectOnlyFiniteNumbers();
  EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(ShearRowSwitch, LimitStateSwitches, ::testing::Values("0", "1", "2"));

}  // namespace

namespace {

// The bar kinds as an engineer may spell them: each is the kind of its
// number, in both twins.
TEST_F(LimitStateEditors, AKindTypedWithItsLetterIsThatKind) {
  struct Case {
    int tab;
    const char* box;
    const char* twin;
    const char* typed;
    std::int16_t* stored;
    std::int16_t kind;
    const char* shown;
  };
  const Case cases[] = {
      {0, "txtFlexLimitState_MaeS(1)", "txtFlexLimitState_MaeS(9)", "D16", &Session::CurrentCase().FrontWallBarKind2[0][0], 4, "16"},
      {4, "txtFlexLimitState_FucS(2)", "txtFlexLimitState_FucS(0)", "Ｄ２２", &Session::CurrentCase().FootingBarKind1, 6, "22"},
      {5, "txtFlexLimitState_FhkS(0)", "txtFlexLimitState_FhkS(9)", "d13", &Session::CurrentCase().CounterfortBarKind[0][0], 3, "13"},
      {6, "txtFlexLimitState_NukS(2)", "txtFlexLimitState_NukS(3)", "ｄ２９", &Session::CurrentCase().JointBarKind[1], 8, "29"},
  };
  for (const Case& c : cases) {
    ShowTab(c.tab);
    Enter(c.box, c.typed);
    EXPECT_EQ(*c.stored, c.kind) << c.box;
    EXPECT_EQ(BoxText(c.box), c.shown) << c.box;
    EXPECT_EQ(BoxText(c.twin), c.shown) << c.box;
  }
  ExpectChanged(true);
  EXPECT_TRUE(Messages().empty());
}

// A kind the bar table has no bar for (a data file brings one): both twins
// show no bar and the case keeps the kind through Enter and the calculate
// command, whose check names its place each time. A bar chosen in either
// twin replaces it.
TEST_F(LimitStatePage, AKindTheBoxCannotShowStaysUntilABarIsChosen) {
  SetFileItem(94, 0, "13");
  OpenWholeCase();
  ShowPage(5);
  ASSERT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 13);
  TextBox* box = Box("txtFlexLimitState_MaeS(0)");
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(BoxText("txtFlexLimitState_MaeS(8)"), "");
  box->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  PressEnter(box);
  ASSERT_EQ(QApplication::focusWidget(), Box("txtFlexLimitState_MaeS(1)"));
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 13);
  for (int run = 0; run < 2; ++run) {
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"前壁(陸側) 断面①の鉄筋種別 13 が異常です。"}) << run;
    EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 13) << run;
  }
  ShowPage(5);
  Enter("txtFlexLimitState_MaeS(8)", "19");
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 5);
  EXPECT_EQ(BoxText("txtFlexLimitState_MaeS(0)"), "19");
  platform->ui.messages.clear();
  platform->ui.AnswerEveryHangingBar();
  W().mnuCalRun->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
}

// Enter walks the boxes column by column, down each column: kinds and
// pitch on the slab tabs, kind and count layer by layer on the counterfort
// tab, kind and pitch on the pull-out tab.
TEST_F(LimitStateEditors, EnterWalksTheBoxesColumnByColumn) {
  struct Walk {
    int tab;
    std::vector<const char*> boxes;
  };
  const Walk walks[] = {
      {0, {"txtFlexLimitState_MaeS(0)", "txtFlexLimitState_MaeS(1)", "txtFlexLimitState_Mae(0)", "txtFlexLimitState_MaeS(2)"}},
      {5, {"txtFlexLimitState_FhkS(0)", "txtFlexLimitState_Fhk(0)", "txtFlexLimitState_FhkS(1)", "txtFlexLimitState_Fhk(1)", "txtFlexLimitState_FhkS(2)"}},
      {6, {"txtFlexLimitState_NukS(1)", "txtFlexLimitState_Nuk(1)", "txtFlexLimitState_NukS(2)"}},
  };
  for (const Walk& w : walks) {
    ShowTab(w.tab);
    Box(w.boxes[0])->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    for (std::size_t k = 1; k < w.boxes.size(); ++k) {
      PressEnter(QApplication::focusWidget());
      ASSERT_EQ(QApplication::focusWidget(), Box(w.boxes[k])) << w.boxes[k];
      EXPECT_EQ(Box(w.boxes[k])->selectedText(), Box(w.boxes[k])->text()) << "the whole text selected";
    }
  }
  ExpectChanged(false);
}

}  // namespace

namespace {

// A check that fails while the page is entered: its member named in a
// message, the other members still checked and shown.
TEST_F(LimitStatePage, ACheckFailingOnEntryNamesItsMemberAndTheOthersGoOn) {
  OpenWholeCase();
  ShowPage(5);
  ShowPage(0);
  W().lastRun.results->counterforts.forces[0][0][0].M = std::numeric_limits<double>::infinity();
  W().lastRun.results->counterforts.pullOut[1].cases[1].p = 50;
  ShowPage(5);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("扶壁の計算ができません。", 0), 0u) << Messages()[0];
  EXPECT_EQ(Cell("GAM_nuk", 2, 4), "50.000") << "the pull-out checked after the counterfort";
  ExpectOnlyFiniteNumbers();
  EXPECT_EQ(Guard::Caught(), 0);
  EXPECT_TRUE(Tabs().isVisible());
}

}  // namespace
