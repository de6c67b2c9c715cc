// The load page as the engineer works it: the layer counts, the grids and
// their floating cell editors walked with the keyboard and the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <optional>

#include "base/Numerics.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/platform/QtPlatform.h"
#include "support/ValidCase.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/InputPlaces.h"
#include "ui/pages/LoadGrids.h"
#include "ui/pages/PageState.h"
#include "ui/pages/TypedInput.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

const char* const kCountMessage = "荷重数は、２～５箇所です";

class LoadPage : public PagesFixture {
 protected:
  // The page is built as the window starts (otherwise it is built when it
  // is first reached): what it does as it fills and as it is worked holds
  // from the start.
  void SetUp() override {
    PagesFixture::SetUp();
    Pages().loads.BuildNow();
  }
  PageLoads& L() { return *Pages().loads; }
  DesignCase& B() { return Session::CurrentCase(); }
  std::vector<QString> Column(FlexGrid* g, int col) {
    std::vector<QString> v;
    for (int r = 0; r < g->Rows(); ++r) v.push_back(g->TextMatrix(r, col));
    return v;
  }
  std::vector<QString> Row(FlexGrid* g, int row) {
    std::vector<QString> v;
    for (int c = 0; c < g->Cols(); ++c) v.push_back(g->TextMatrix(row, c));
    return v;
  }
  void ClickCell(FlexGrid* g, int row, int col) {
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
    GuiSupport::ProcessEvents();
  }
  // Presses Enter (or Tab) in the editor and returns the grid's current cell.
  std::pair<int, int> Step(TextBox* editor, FlexGrid* g, bool tab = false) {
    if (tab)
      GuiSupport::Key(editor, Qt::Key_Tab, "\t");
    else
      GuiSupport::Key(editor, Qt::Key_Return, "\r");
    GuiSupport::ProcessEvents();
    return {g->Row(), g->Col()};
  }
  // The refusals of the count field so far, each naming the profile and
  // what was typed ("" for nothing).
  void ExpectMessages(const std::vector<std::string>& typed, const std::string& profile = "土 圧 常 時") {
    ASSERT_EQ(platform->ui.messages.size(), typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const auto& m = platform->ui.messages[i];
      const std::string name = "「" + profile + " 荷重数(2～5)」";
      EXPECT_EQ(m.text, (typed[i].empty() ? name + "が未入力です。" : name + "の入力「" + typed[i] + "」は範囲外です。") +
                            "\n" + kCountMessage);
      EXPECT_EQ(m.buttons, Platform::Buttons::OK);
      EXPECT_EQ(m.icon, Platform::Icon::None);
      EXPECT_EQ(m.title, Session::AppTitle);
    }
  }
};

using Cells = std::vector<std::pair<int, int>>;

TEST_F(LoadPage, GridLayouts) {
  ShowPage(2);
  const QStringList tabs = {"土\u3000\u3000圧", " 残留水圧", "引き波波圧", "地盤反力", "負の揚圧力", "動水圧", "前壁摩擦力他"};
  for (int t = 0; t < tabs.size(); ++t) EXPECT_EQ(Pages().sstRoot[2]->TabCaption(t), tabs[t]);

  const std::vector<QString> headings = {"No.", "標高(m)", "強度(kN/m2)"};
  struct Case {
    int count;
    std::vector<QString> labels;
  };
  const Case cases[] = {
      {2, {"No.", "①", "②"}},
      {3, {"No.", "①", "②", "②’", "③"}},
      {5, {"No.", "①", "②", "②’", "③", "③’", "④", "④’", "⑤"}},
  };
  for (const Case& c : cases) {
    Enter(L().txt荷重土圧層数[0], QString::number(c.count));
    FlexGrid* g = L().grd荷重土圧[0];
    EXPECT_EQ(Column(g, 0), c.labels) << c.count;
    EXPECT_EQ(Row(g, 0), headings);
    EXPECT_EQ(g->ColWidth(0), 400);
    EXPECT_EQ(g->ColWidth(2), 1100);
    EXPECT_EQ(g->RowHeight(g->Rows() - 1), 300);
  }
  EXPECT_EQ(Row(L().grd荷重残留水圧[1], 0), headings);
  EXPECT_EQ(Column(L().grd荷重残留水圧[1], 0), (std::vector<QString>{"No.", "①", "②"}));
  EXPECT_EQ(Column(L().grd荷重引波圧, 0), (std::vector<QString>{"No.", "①", "②", "③"}));

  FlexGrid* r = L().grd荷重地盤反力;
  EXPECT_EQ(Column(r, 1), (std::vector<QString>{"", "反力(kN/m2)", "反力(kN/m2)", "作用幅(m)"}));
  const std::pair<int, std::vector<QString>> patterns[] = {
      {0, {"No.", "", "常  時"}}, {1, {"No.", "", "常  時", "地震時"}}, {2, {"No.", "", "常  時", "引波時"}}};
  for (const auto& [pattern, row0] : patterns) {
    Pages().conditions->opt検討パターン->SetIndex(pattern);
    ShowPage(1);
    EXPECT_EQ(Row(r, 0), row0) << pattern;
  }
}

TEST_F(LoadPage, CountFieldRefusesAnythingButTwoToFive) {
  ShowPage(2, 0);
  TextBox* count = L().txt荷重土圧層数[0];
  Enter(count, "4");
  ASSERT_EQ(L().grd荷重土圧[0]->Rows(), 7);
  // A count typed is judged when the box is left: refused quoting exactly
  // what was typed, the box takes back the count it held, with its grid,
  // and keeps the cursor; no second refusal follows.
  std::vector<std::string> typed;
  for (const char* t : {"6", "0.0", "39", "1", "99999999999", ""}) {
    SCOPED_TRACE(t);
    TypeInto(count, t);
    EXPECT_TRUE(platform->ui.messages.size() == typed.size()) << "nothing said while typing";
    GuiSupport::Key(count, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    typed.push_back(t);
    ExpectMessages(typed);
    EXPECT_EQ(count->text(), "4");
    EXPECT_EQ(L().grd荷重土圧[0]->Rows(), 7);
    EXPECT_TRUE(count->hasFocus());
    EXPECT_EQ(count->selectedText(), "4");
  }
  // Enter does not leave an emptied field.
  TypeInto(count, "");
  PressEnter(count);
  EXPECT_TRUE(count->hasFocus());
  ExpectMessages(typed);
  // A count the pages are given (a data file's) is refused at once.
  count->setText("99999999999");
  typed.push_back("99999999999");
  ExpectMessages(typed);
  EXPECT_EQ(count->text(), "");
  // 3 lays the grid out once it is taken: leaving lays it out, rewrites
  // the count and puts the editor on the first cell.
  GuiSupport::Type(count, "3");
  EXPECT_EQ(L().grd荷重土圧[0]->Rows(), 7);
  L().grd荷重土圧[0]->SetRow(4);
  GuiSupport::Key(count, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_FALSE(count->hasFocus());
  EXPECT_EQ(count->text(), "3");
  EXPECT_EQ(L().grd荷重土圧[0]->Rows(), 5);
  EXPECT_EQ(L().grd荷重土圧[0]->Row(), 1);
  ExpectMessages(typed);

  // The second profile is named by its case: 地震時, or 引波時 under the
  // pull-back pattern.
  for (const auto& [pattern, profile] : {std::pair{1, "土 圧 地震時"}, std::pair{2, "土 圧 引き波時"}}) {
    Pages().conditions->opt検討パターン->SetIndex(pattern);
    ShowPage(1);
    ShowPage(2, 0);
    platform->ui.messages.clear();
    const QString held = L().txt荷重土圧層数[1]->text();
    TypeInto(L().txt荷重土圧層数[1], "6");
    GuiSupport::Key(L().txt荷重土圧層数[1], Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    ExpectMessages({"6"}, profile);
    EXPECT_EQ(L().txt荷重土圧層数[1]->text(), held);
    // A refused count keeps the page: a valid one lets the next pattern's
    // page be shown.
    TypeInto(L().txt荷重土圧層数[1], "3");
  }
}

// A count's grid changes only when the count is taken: while it is typed
// (each key of "5.5", of which "5" alone would be a count) and when it is
// refused, however the box is left (Tab, Enter, a click into the grid),
// the grid keeps its rows and what they show.
TEST_F(LoadPage, ARefusedCountNeverChangesTheGrid) {
  ShowPage(2, 0);
  TextBox* count = L().txt荷重土圧層数[0];
  FlexGrid* g = L().grd荷重土圧[0];
  Enter(count, "4");
  ASSERT_EQ(g->Rows(), 7);
  ClickCell(g, 6, 2);
  Enter(L().txt荷重土圧cell[0], "12.5");
  auto cells = [&] {
    std::vector<std::vector<QString>> all;
    for (int c = 0; c < g->Cols(); ++c) all.push_back(Column(g, c));
    return all;
  };
  const auto before = cells();
  ASSERT_EQ(g->TextMatrix(6, 2), "12.500");
  const PictureBox* sketch = L().pic荷重[0];
  const QImage sketchBefore = sketch->Picture();

  enum Leave { kTab, kEnter, kClickGrid };
  const struct {
    const char* typed;
    Leave leave;
  } rows[] = {{"5.5", kTab}, {"3.5", kEnter}, {"2.5", kClickGrid}, {"6", kTab}, {"39", kClickGrid}, {"5.0001", kEnter}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.typed) + " left by " + std::to_string(r.leave));
    platform->ui.messages.clear();
    count->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    count->selectAll();
    for (const QChar ch : QString(r.typed)) {
      GuiSupport::Type(count, QString(ch));
      EXPECT_EQ(cells(), before) << "after typing " << count->text().toStdString();
    }
    if (r.leave == kTab)
      GuiSupport::Key(count, Qt::Key_Tab, "\t");
    else if (r.leave == kEnter)
      GuiSupport::Key(count, Qt::Key_Return, "\r");
    else
      ClickCell(g, 2, 2);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_TRUE(count->hasFocus());
    EXPECT_EQ(count->text(), "4");
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(sketch->Picture(), sketchBefore);
  }

  // A count taken lays the grid out when the box is left, not before.
  platform->ui.messages.clear();
  TypeInto(count, "5");
  EXPECT_EQ(g->Rows(), 7);
  GuiSupport::Key(count, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(platform->ui.messages.empty());
  EXPECT_EQ(g->Rows(), 9);
  EXPECT_EQ(g->TextMatrix(6, 2), "12.500");
  ShowPage(1);
  EXPECT_EQ(B().荷重土圧数(0), 8);
}

TEST_F(LoadPage, EnterWalksTheEarthPressureGridPastThePrimedLevels) {
  ShowPage(2, 0);
  Enter(L().txt荷重土圧層数[0], "3");
  TextBox* e = L().txt荷重土圧cell[0];
  FlexGrid* g = L().grd荷重土圧[0];
  e->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  Cells walk;
  for (int i = 0; i < 7; ++i) walk.push_back(Step(e, g));
  EXPECT_EQ(walk, (Cells{{1, 2}, {2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}, {1, 1}}));
  // Past the last cell the focus goes on to the next control; the editor
  // left on the first cell shows no cursor's frame.
  EXPECT_FALSE(e->hasFocus());
  EXPECT_FALSE(e->hasFrame());
  // Tab in this editor simply moves the focus.
  e->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  Step(e, g, true);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 1);
  EXPECT_FALSE(e->hasFocus());
}

// Enter (and Tab in the residual-water and ground-reaction grids) walks the
// cells and, past the last, leaves the grid for the next control as it
// does from the earth-pressure grid: the editor waits on the first cell,
// without the frame of a cursor.
TEST_F(LoadPage, ResidualWaterPullBackAndGroundReactionWalks) {
  struct Case {
    int pattern;
    int kind;  // 0 residual water, 1 pull-back, 2 ground reaction
    bool tab;
    Cells walk;
  };
  const Case cases[] = {
      {1, 0, false, {{1, 2}, {2, 1}, {2, 2}, {1, 1}}},
      {2, 0, false, {{1, 2}, {2, 1}, {2, 2}, {1, 1}}},
      {2, 0, true, {{1, 2}, {2, 1}, {2, 2}, {1, 1}}},
      {2, 1, false, {{1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {1, 1}}},
      {1, 2, false, {{2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 2}}},
      {0, 2, false, {{2, 2}, {3, 2}, {1, 2}}},
      {0, 2, true, {{2, 2}, {3, 2}, {1, 2}}},
      {1, 0, true, {{1, 2}, {2, 1}, {2, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << "/" << c.kind << (c.tab ? " Tab" : " Enter"));
    ShowPage(0, 0);
    ClickOption("opt検討パターン", c.pattern);
    ShowPage(2, c.kind == 0 ? 1 : c.kind == 1 ? 2 : 3);
    TextBox* e = c.kind == 0 ? L().txt荷重残留水圧cell[0] : c.kind == 1 ? L().txt荷重引波圧cell : L().txt荷重地盤反力cell;
    FlexGrid* g = c.kind == 0 ? L().grd荷重残留水圧[0] : c.kind == 1 ? L().grd荷重引波圧 : L().grd荷重地盤反力;
    e->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    EXPECT_TRUE(e->hasFrame());
    Cells walk;
    for (std::size_t i = 0; i < c.walk.size(); ++i) walk.push_back(Step(e, g, c.tab));
    EXPECT_EQ(walk, c.walk);
    EXPECT_FALSE(e->hasFocus());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), e);
    EXPECT_FALSE(e->hasFrame());
  }
}

TEST_F(LoadPage, TheEditorWritesItsCellAndFollowsTheMouse) {
  ShowPage(2, 0);
  TextBox* e = L().txt荷重土圧cell[0];
  FlexGrid* g = L().grd荷重土圧[0];
  ClickCell(g, 2, 2);
  EXPECT_TRUE(e->hasFocus());
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(e->selectedText(), e->text());
  GuiSupport::Type(e, "1.5");
  EXPECT_EQ(g->TextMatrix(2, 2), "1.500");
  // A long number reaches the cell whole.
  e->selectAll();
  GuiSupport::Type(e, "12345.678");
  EXPECT_EQ(g->TextMatrix(2, 2), "12345.678");
  Step(e, g);
  EXPECT_EQ(g->TextMatrix(2, 2), "12345.678");
  // The level cell of a primed row is passed over to its intensity.
  ClickCell(g, 3, 1);
  EXPECT_EQ(g->Row(), 3);
  EXPECT_EQ(g->Col(), 2);
  // A heading never takes the editor.
  ClickCell(g, 0, 0);
  EXPECT_GE(g->Row(), 1);
  EXPECT_GE(g->Col(), 1);

  // The residual-water editor writes the fixed-width text, Enter the grid form.
  ShowPage(2, 1);
  TextBox* r = L().txt荷重残留水圧cell[0];
  FlexGrid* rg = L().grd荷重残留水圧[0];
  ClickCell(rg, 1, 2);
  GuiSupport::Type(r, "2");
  EXPECT_EQ(rg->TextMatrix(1, 2), "   2.000");
  Step(r, rg);
  EXPECT_EQ(rg->TextMatrix(1, 2), "2.000");
}

// The mouse as the window system delivers it: whether a cell click puts
// the editor over the cell or the editor itself is clicked into, typing
// replaces the cell's whole value.
TEST_F(LoadPage, TypingAfterAClickReplacesTheCellsValue) {
  ShowPage(2, 0);
  Enter(L().txt荷重土圧層数[0], "2");
  TextBox* e = L().txt荷重土圧cell[0];
  FlexGrid* g = L().grd荷重土圧[0];
  g->SetTextMatrix(2, 2, "5.000");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 2)).center());
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(e->hasFocus());
  EXPECT_EQ(e->selectedText(), "5.000");
  GuiSupport::Type(e, "0.4");
  EXPECT_EQ(g->TextMatrix(2, 2), "0.400");

  // Out of the editor and back in with a click on its text (leaving the
  // count puts the editor on the first cell).
  L().txt荷重土圧層数[0]->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  ASSERT_FALSE(e->hasFocus());
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, e->height() / 2));
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(e->hasFocus());
  EXPECT_EQ(e->selectedText(), e->text());
  GuiSupport::Type(e, "0.7");
  EXPECT_EQ(e->text(), "0.7");
  EXPECT_EQ(g->TextMatrix(g->Row(), g->Col()), "0.700");
  EXPECT_EQ(g->TextMatrix(2, 2), "0.400");
}

TEST_F(LoadPage, AnInvalidCountKeepsTheStoredPointsAndLaysNothingOut) {
  // Two layers (three change points) with their points.
  const double level[] = {4, 2, 2, 0}, value[] = {0, 10, 12, 20};
  B().Set荷重土圧数(0, 4);
  for (int i = 0; i < 4; ++i) {
    B().Set荷重土圧(i, 1, level[i]);
    B().Set荷重土圧(i, 16, value[i]);
  }
  DataToForm(Pages());
  ShowPage(2, 0);
  TypeInto(L().txt荷重土圧層数[0], "1");
  // A click into the grid does nothing while the count is not one.
  FlexGrid* g = L().grd荷重土圧[0];
  ClickCell(g, 2, 2);
  EXPECT_FALSE(L().txt荷重土圧cell[0]->hasFocus());
  EXPECT_EQ(g->Rows(), 5);
  // Left, the count refuses what was typed and takes back the one it held.
  GuiSupport::Key(L().txt荷重土圧層数[0], Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  ExpectMessages({"1"});
  EXPECT_EQ(L().txt荷重土圧層数[0]->text(), "3");
  EXPECT_EQ(g->Rows(), 5);
  // Saved from the toolbar and opened again: the count and points are there.
  const std::string path = (tempDir / "count.VT2").string();
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  DesignCase read;
  ChangeTracking changes;
  LoadDataFile(WindowFileDialogue(), read, changes, path);
  EXPECT_EQ(read.荷重土圧数(0), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(read.荷重土圧(i, 16), value[i]) << i;
    // The level a primed row holds (it has no cell) is kept as the case
    // held it.
    EXPECT_EQ(read.荷重土圧(i, 1), level[i]) << i;
  }
}

TEST_F(LoadPage, AStoredCountOutsideTheRangeIsRefusedWhileThePageFillsAndKept) {
  // The second profile of a data file without points.
  B().Set荷重土圧数(1, 0);
  DataToForm(Pages());
  // The page sets the count of change points, 1.
  ExpectMessages({"1"}, "土 圧 地震時");
  EXPECT_EQ(L().txt荷重土圧層数[1]->text(), "");
  platform->ui.messages.clear();
  ShowPage(3);
  EXPECT_EQ(B().荷重土圧数(1), 0);
  EXPECT_EQ(B().土圧荷重変化点数(1), 1);
  ExpectMessages({"1"}, "土 圧 地震時");  // the copy back refuses it again
}

// A grid whose count field is empty takes no editor focus from a click, but
// its editor goes with the clicked cell: what is then typed into it lands
// in the cell it shows.
TEST_F(LoadPage, AClickOnAGridWithoutItsCountMovesTheEditorWithTheCell) {
  ValidCase(B());
  B().Set検討パターン(1);
  DataToForm(Pages());
  B().Set荷重土圧数(1, 0);
  DataToForm(Pages());
  ASSERT_EQ(L().txt荷重土圧層数[1]->text(), "");
  ShowPage(2, 0);
  FlexGrid* g = L().grd荷重土圧[1];
  TextBox* e = L().txt荷重土圧cell[1];
  ASSERT_EQ(g->TextMatrix(1, 1), "5.000");
  ASSERT_EQ(g->TextMatrix(4, 2), "25.000");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(4, 2)).center());
  GuiSupport::ProcessEvents();
  EXPECT_FALSE(e->hasFocus());
  EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(4, 2));
  EXPECT_EQ(e->text(), "25.000");
  QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(e->hasFocus());
  GuiSupport::Type(e, "7");
  EXPECT_EQ(g->TextMatrix(4, 2), "7.000");
  EXPECT_EQ(g->TextMatrix(1, 1), "5.000");
}

TEST_F(LoadPage, NoCountOrEditorTextBreaksThePage) {
  const char* const texts[] = {"", "-", ".", "+", "1e999", "-1e999", "&H7FFF", "&HFFFFFFFFFF", "abc", "2.5e",
                               "３", "１２", "99999999999999999999", "-0", "1,5", " 4 "};
  ShowPage(2, 0);
  for (const char* t : texts) {
    for (int i = 0; i < 2; ++i) {
      L().txt荷重土圧層数[i]->setText(t);
      ClickCell(L().grd荷重土圧[i], 1, 2);
      TypeInto(L().txt荷重土圧cell[i], t);
      PressEnter(L().txt荷重土圧cell[i]);
      L().txt荷重土圧層数[i]->setText("3");
    }
    ShowPage(2, 3);
    ClickCell(L().grd荷重地盤反力, 2, 2);
    TypeInto(L().txt荷重地盤反力cell, t);
    Step(L().txt荷重地盤反力cell, L().grd荷重地盤反力, true);
    ShowPage(1);
    ShowPage(2, 0);
  }
  // Each refused count and each cell text that is no number showed its
  // message, nothing else went wrong (the fixture checks that no handler
  // failed).
  for (const auto& m : platform->ui.messages)
    EXPECT_TRUE(m.text.ends_with(kCountMessage) || m.text.find("は数値ではありません。") != std::string::npos ||
                m.text.find("は大きすぎて数値として扱えません。") != std::string::npos)
        << m.text;
  EXPECT_EQ(L().grd荷重土圧[0]->Rows(), 5);
}

// An earth-pressure cell emptied in a grid stays empty through every copy
// of the pages: the calculate command, open all the while, names what is
// missing each time and puts the cursor in the cell, which the status bar
// names by its row and column; the case is calculated once the cell holds
// a value again.
TEST_F(LoadPage, AnEmptiedEarthPressureCellIsRefusedUntilItHoldsAValue) {
  ValidCase(B());
  DataToForm(Pages());
  platform->ui.AnswerEveryHangingBar();
  QAction* calculate = W().tlbMain->Button(W().tlbMain->IndexOf("Cal"));
  struct Case {
    int grid, row, col;
    const char* value;
    const char* message;
    const char* cell;
  };
  const Case cases[] = {
      {0, 2, 2, "10", "土圧荷重（常時）が入力不足です。", "土 圧 常 時 強度(kN/m2) ②"},
      {1, 4, 2, "25", "土圧荷重（地震時）が入力不足です。", "土 圧 地震時 強度(kN/m2) ③"},
      {0, 1, 1, "5", "土圧荷重（標高）が不正です。", "土 圧 常 時 標高(m) ①"},
      {1, 2, 1, "3", "土圧荷重（標高）が不正です。", "土 圧 地震時 標高(m) ②"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    FlexGrid* g = L().grd荷重土圧[c.grid];
    TextBox* editor = L().txt荷重土圧cell[c.grid];
    ShowPage(2, 0);
    ClickCell(g, c.row, c.col);
    ASSERT_TRUE(editor->hasFocus());
    GuiSupport::Key(editor, Qt::Key_Delete);
    EXPECT_EQ(g->TextMatrix(c.row, c.col), "");
    for (int run = 0; run < 2; ++run) {
      platform->ui.messages.clear();
      W().mnuCalRun->trigger();
      // The check's words, then the cell on a line of its own.
      EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.message) + "\n「" + c.cell + "」"}) << run;
      EXPECT_EQ(PageState::CurrentPage, 2);
      EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(c.row, c.col)) << run;
      EXPECT_TRUE(editor->hasFocus()) << run;
      EXPECT_TRUE(calculate->isEnabled());
      EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), std::string(c.message) + "「" + c.cell + "」") << run;
      ShowPage(2, 0);
      EXPECT_EQ(g->TextMatrix(c.row, c.col), "") << run;
    }
    ClickCell(g, c.row, c.col);
    GuiSupport::Type(editor, c.value);
    PressEnter(editor);
    ShowPage(0);
    ASSERT_TRUE(calculate->isEnabled());
    platform->ui.messages.clear();
    calculate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  }
}

// A cell left for another of its grid (by an arrow or Enter) is checked as
// a box left is: the status bar names the next blank cell, not the one
// just filled.
TEST_F(LoadPage, ACellLeftWithinItsGridIsChecked) {
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    B().FileNew();
    ValidCase(B());
    for (int i = 0; i < 4; ++i) B().Set荷重土圧(i, 32, Numerics::NoValue);
    DataToForm(Pages());
    ShowPage(2, 0);
    const std::string refusal = "土圧荷重（地震時）が入力不足です。";
    ASSERT_EQ(Pages().stbMain->PanelText(1).toStdString(), refusal + "「土 圧 地震時 強度(kN/m2) ①」");
    ClickCell(L().grd荷重土圧[1], 1, 2);
    TextBox* editor = L().txt荷重土圧cell[1];
    GuiSupport::Type(editor, "5");
    GuiSupport::Key(editor, key, key == Qt::Key_Return ? "\r" : "");
    GuiSupport::ProcessEvents();
    ASSERT_TRUE(editor->hasFocus());
    EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), refusal + "「土 圧 地震時 強度(kN/m2) ②」");
    EXPECT_EQ(B().荷重土圧(0, 32), 5.0);
  }
}

// The second case's grids are named by the pattern chosen last, also
// while the load page, shown last under another pattern, is hidden: the
// pull-back pattern clicked on the design conditions' page, 計算 names the
// blank cell of the pull-back earth pressure as 引き波時, as its first line
// does.
TEST_F(LoadPage, ABlankCellOfTheSecondCaseIsNamedByThePatternChosenLast) {
  B().FileNew();
  ValidCase(B());
  for (int i = 0; i < 4; ++i) B().Set荷重土圧(i, 32, Numerics::NoValue);
  DataToForm(Pages());
  ShowPage(2, 0);
  ASSERT_EQ(Pages().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「土 圧 地震時 強度(kN/m2) ①」");
  ShowPage(0, 0);
  ClickOption("opt検討パターン", 2);
  const std::string message = "土圧荷重（引波時）が入力不足です。";
  const std::string cell = "土 圧 引き波時 強度(kN/m2) ①";
  EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), message + "「" + cell + "」");
  platform->ui.messages.clear();
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{message + "\n「" + cell + "」"});
  EXPECT_TRUE(L().txt荷重土圧cell[1]->hasFocus());
}

// A new case holds no second-case intensities: its second grid shows them
// empty, and under the seismic and the pull-back pattern the calculate
// command names them until they are typed in; the normal case alone needs
// none.
TEST_F(LoadPage, ANewCaseWithoutSecondCaseIntensitiesIsRefused) {
  W().mnuNew->trigger();
  GuiSupport::ProcessEvents();
  std::array<double, 4> second{};
  for (int i = 0; i < 4; ++i) second[i] = B().荷重土圧(i, 64);
  // Everything else of a case that calculates.
  ValidCase(B());
  for (int i = 0; i < 4; ++i) B().Set荷重土圧(i, 64, second[i]);
  platform->ui.AnswerEveryHangingBar();
  struct Case {
    std::int16_t pattern;
    const char* message;
  };
  const Case cases[] = {{1, "土圧荷重（地震時）が入力不足です。\n「土 圧 地震時 強度(kN/m2) ①」"},
                        {2, "土圧荷重（引波時）が入力不足です。\n「土 圧 引き波時 強度(kN/m2) ①」"},
                        {0, "計算終了"}};
  for (const Case& c : cases) {
    B().Set検討パターン(c.pattern);
    DataToForm(Pages());
    ShowPage(2, 0);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(L().grd荷重土圧[1]->TextMatrix(r, 2), "") << r;
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.pattern;
  }
  // The seismic intensities typed in.
  B().Set検討パターン(1);
  DataToForm(Pages());
  ShowPage(2, 0);
  FlexGrid* g = L().grd荷重土圧[1];
  TextBox* editor = L().txt荷重土圧cell[1];
  const char* const values[] = {"0", "15", "15", "25"};
  for (int r = 1; r <= 4; ++r) {
    ClickCell(g, r, 2);
    GuiSupport::Type(editor, values[r - 1]);
    PressEnter(editor);
  }
  EXPECT_EQ(g->TextMatrix(4, 2), "25.000");
  ShowPage(0);
  platform->ui.messages.clear();
  W().tlbMain->Button(W().tlbMain->IndexOf("Cal"))->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  EXPECT_EQ(B().荷重土圧(3, 32), 25);
}

// A case with an empty earth-pressure cell and values in points beyond the
// count, opened, taken through every input page and saved again, is the
// same file.
TEST_F(LoadPage, ACaseWithAnEmptyCellIsSavedAsItWasOpened) {
  std::string path = (tempDir / "empty.VT2").string();
  {
    // A case as the pages store it (the levels of the primed rows blank,
    // every residual-water and ground-reaction value of its pattern entered)
    // with two empty cells.
    DesignCase c;
    ValidCase(c);
    c.Set荷重土圧(2, 1, Numerics::NoValue);
    c.Set荷重土圧(2, 2, Numerics::NoValue);
    for (int i = 0; i < 2; ++i)
      for (int key : {1, 128, 2, 256}) c.Set荷重残留水圧(i, key, 1.0 - i);
    for (int i = 0; i < 3; ++i)
      for (int key : {16, 32}) c.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, 100.0 + i);
    c.Set荷重土圧(1, 16, Numerics::NoValue);
    c.Set荷重土圧(2, 32, Numerics::NoValue);
    c.Set荷重土圧数(0, 8);
    c.Set荷重土圧(6, 16, 7.5);
    c.Set荷重土圧数(0, 4);
    ChangeTracking changes;
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  }
  const std::string before = datafile_test::ReadBytes(path);
  Choose(path);
  W().mnuOpen->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(B().PathName(), path);
  EXPECT_EQ(L().grd荷重土圧[0]->TextMatrix(2, 2), "");
  EXPECT_EQ(L().grd荷重土圧[1]->TextMatrix(3, 2), "");
  for (int page : {2, 0, 1, 3, 4, 2}) ShowPage(page);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(datafile_test::ReadBytes(path), before);
  EXPECT_EQ(B().荷重土圧(1, 16), Numerics::NoValue);
}

}  // namespace

// A value refused in a grid cell, however the engineer tried to leave it:
// the message boxes are the program's own (shown modally, answered with
// OK) and the mouse and keys come as the window system delivers them, so
// that Qt gives the focus on a press and a button let go while a message
// is up reaches no window behind it.
namespace {

class LoadGridRefusal : public LoadPage {
 protected:
  void SetUp() override {
    LoadPage::SetUp();
    fakes = Platform::Current();
    QtPlatform::Install();
    Platform::Services s = fakes;
    s.ui = Platform::Current().ui;
    Platform::Install(s);
    QtPlatform::SetDialogParent(&W());
    answerer = new QTimer;
    answerer->setInterval(5);
    QObject::connect(answerer, &QTimer::timeout, answerer, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      shown.push_back(box->text());
      if (release) {
        // The button is let go while the message is up.
        QTest::mouseRelease(release->first, Qt::LeftButton, {}, release->second);
        release.reset();
      }
      box->button(QMessageBox::Ok)->click();
    });
    answerer->start();
  }
  void TearDown() override {
    delete answerer;
    QtPlatform::SetDialogParent(nullptr);
    Platform::Install(fakes);
    LoadPage::TearDown();
  }

  // Nothing here gives the window its activation back when a message box
  // closes (as on a bare X display, which has no window manager to do it):
  // the program must.
  void Settle() { GuiSupport::ProcessEvents(); }
  // A click of the left button at pos of w.
  void PersonClick(QWidget* w, QPoint pos) {
    QWindow* window = W().windowHandle();
    const QPoint at = w->mapTo(&W(), pos);
    release = std::make_pair(window, at);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    if (release) QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    release.reset();
    Settle();
  }
  void PersonClickCell(FlexGrid* g, int row, int col) {
    PersonClick(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
  }
  void PersonClickButton(Toolbar* bar, int index) {
    QWidget* b = bar->widgetForAction(bar->Button(index));
    PersonClick(b, b->rect().center());
  }
  // A key to whatever has the focus.
  void PersonKey(Qt::Key key) {
    QTest::keyClick(W().windowHandle(), key);
    Settle();
  }
  void PersonType(const char* text) {
    for (; *text; ++text) QTest::keyClick(W().windowHandle(), *text);
    GuiSupport::ProcessEvents();
  }

  // The 常時 grid of the earth pressure with ② 強度 14.000 and ③ 強度
  // 25.000 (the 地震時 grid's ③ 25.000 too), on the load page's first tab.
  void ShowTwoStrengths() {
    ValidCase(B());
    B().Set検討パターン(1);
    B().Set荷重土圧(1, 16, 14.0);
    B().Set荷重土圧(3, 16, 25.0);
    DataToForm(Pages());
    ShowPage(2, 0);
  }

  Platform::Services fakes;
  QTimer* answerer = nullptr;
  std::optional<std::pair<QWindow*, QPoint>> release;
  std::vector<QString> shown;
};

// 常時 ② 強度 14.000 and ③ 強度 25.000; "abc" typed over ②; the cell left
// by each way there is, the refusal answered; then Enter, or 15 typed and
// Enter. ② alone ever changes, ③ and the other grid's cell never.
TEST_F(LoadGridRefusal, TheEditorAndItsCellStayOneAfterARefusal) {
  const QString message =
      QStringLiteral("「土 圧 常 時 強度(kN/m2) ②」の入力「abc」は数値ではありません。\n数値を入力してください。");
  enum Route { kClickSameGrid, kTab, kEnter, kClickOtherGrid, kPageButton, kCommandButton };
  const char* const names[] = {"click ③", "Tab", "Enter", "click 地震時", "page button", "計算 button"};
  for (Route route : {kClickSameGrid, kTab, kEnter, kClickOtherGrid, kPageButton, kCommandButton}) {
    for (const char* after : {"", "15"}) {
      SCOPED_TRACE(std::string(names[route]) + " then '" + after + "' Enter");
      ShowTwoStrengths();
      FlexGrid* g = L().grd荷重土圧[0];
      FlexGrid* other = L().grd荷重土圧[1];
      TextBox* e = L().txt荷重土圧cell[0];
      ASSERT_EQ(g->TextMatrix(2, 2), "14.000");
      ASSERT_EQ(g->TextMatrix(4, 2), "25.000");
      PersonClickCell(g, 2, 2);
      ASSERT_EQ(QApplication::focusWidget(), e);
      ASSERT_EQ(e->selectedText(), "14.000");
      PersonType("abc");
      shown.clear();
      switch (route) {
        case kClickSameGrid: PersonClickCell(g, 4, 2); break;
        case kTab: PersonKey(Qt::Key_Tab); break;
        case kEnter: PersonKey(Qt::Key_Return); break;
        case kClickOtherGrid: PersonClickCell(other, 4, 2); break;
        case kPageButton: PersonClickButton(Pages().tlbItem, 4); break;
        case kCommandButton: PersonClickButton(W().tlbMain, W().tlbMain->IndexOf("Cal")); break;
      }
      EXPECT_EQ(shown, std::vector<QString>{message});
      // The editor stands over ② with its old value selected, and writes
      // there.
      EXPECT_EQ(QApplication::focusWidget(), e);
      EXPECT_EQ(PageState::CurrentPage, 2);
      EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(2, 2));
      const QRect cell = g->visualRect(g->model()->index(2, 2));
      EXPECT_TRUE(cell.contains(g->viewport()->mapFrom(e->parentWidget(), e->geometry().center())));
      EXPECT_EQ(e->text(), "14.000");
      EXPECT_EQ(e->selectedText(), "14.000");
      EXPECT_EQ(std::make_pair(other->Row(), other->Col()), std::make_pair(1, 1));
      EXPECT_EQ(g->TextMatrix(2, 2), "14.000");
      EXPECT_EQ(g->TextMatrix(4, 2), "25.000");

      if (*after) PersonType(after);
      EXPECT_EQ(g->TextMatrix(2, 2), *after ? "15.000" : "14.000");
      EXPECT_EQ(g->TextMatrix(4, 2), "25.000");
      PersonKey(Qt::Key_Return);
      EXPECT_EQ(g->TextMatrix(2, 2), *after ? "15.000" : "14.000");
      EXPECT_EQ(g->TextMatrix(4, 2), "25.000");
      EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(3, 2));
      EXPECT_EQ(other->TextMatrix(4, 2), "25.000");
      // Nothing was refused again.
      EXPECT_EQ(shown.size(), 1u);
      ShowPage(3);
      EXPECT_EQ(B().荷重土圧(1, 16), *after ? 15.0 : 14.0);
      EXPECT_EQ(B().荷重土圧(3, 16), 25.0);
      EXPECT_EQ(B().荷重土圧(3, 32), 25.0);
    }
  }
}

// After a refusal answered with OK, a second text that is no number, left
// by a click into another cell, is refused as the first was: the window
// has its activation back, so the click asks the editor before it lands.
TEST_F(LoadGridRefusal, ASecondWrongTextAfterARefusalIsRefusedToo) {
  struct Case {
    const char* name;
    bool otherGrid;
  };
  for (const Case& c : {Case{"click ③", false}, Case{"click 地震時", true}}) {
    SCOPED_TRACE(c.name);
    ShowTwoStrengths();
    FlexGrid* g = L().grd荷重土圧[0];
    FlexGrid* other = L().grd荷重土圧[1];
    FlexGrid* target = c.otherGrid ? other : g;
    TextBox* e = L().txt荷重土圧cell[0];
    PersonClickCell(g, 2, 2);
    ASSERT_EQ(QApplication::focusWidget(), e);
    shown.clear();
    PersonType("abc");
    PersonClickCell(target, 4, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), &W());
    EXPECT_EQ(QApplication::focusWidget(), e);
    PersonType("xyz");
    PersonClickCell(target, 4, 2);
    EXPECT_EQ(shown, (std::vector<QString>{
                         QStringLiteral("「土 圧 常 時 強度(kN/m2) ②」の入力「abc」は数値ではありません。\n数値を入力してください。"),
                         QStringLiteral("「土 圧 常 時 強度(kN/m2) ②」の入力「xyz」は数値ではありません。\n数値を入力してください。")}));
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(other->Row(), other->Col()), std::make_pair(1, 1));
    EXPECT_EQ(e->text(), "14.000");
    EXPECT_EQ(g->TextMatrix(2, 2), "14.000");
    EXPECT_EQ(g->TextMatrix(4, 2), "25.000");
    EXPECT_EQ(other->TextMatrix(4, 2), "25.000");
    ShowPage(3);
    EXPECT_EQ(B().荷重土圧(1, 16), 14.0);
    EXPECT_EQ(B().荷重土圧(3, 16), 25.0);
  }
}

// Every cell of every load grid is named by the status bar and the check's
// refusal as its editor is named standing there (the tab, the caption above
// the grid, the column's heading and the row's titles, read from the page),
// under each pattern; a cell the grid has not (a point past the layer
// count, the second case's reaction under 常時のみ) is named not at all. The
// refusal's input reaches the cell by its point and load-case key.
TEST_F(LoadPage, EveryLoadCellIsNamedAsItsEditorIsNamedThere) {
  namespace LC = LoadCase;
  for (std::int16_t pattern : {0, 1, 2}) {
    SCOPED_TRACE(pattern);
    B().FileNew();
    ValidCase(B());
    B().Set検討パターン(pattern);
    // Three change points in the normal case, two in the second: five
    // and three rows of points.
    B().Set土圧荷重変化点数(0, 3);
    B().Set土圧荷重変化点数(1, 2);
    DataToForm(Pages());
    ShowPage(2, 0);
    const int second = pattern == 2 ? LC::kPullBack : LC::kSeismic;
    struct GridInputs {
      const char* member;
      const char* grid;
      const char* editor;
      int keys[2];  // of the first two columns that are not fixed
    };
    const GridInputs grids[] = {
        {"荷重土圧", "grd荷重土圧(0)", "txt荷重土圧cell(0)", {LC::kLevel1, LC::kNormal}},
        {"荷重土圧", "grd荷重土圧(1)", "txt荷重土圧cell(1)", {LC::kLevel2, second}},
        {"荷重残留水圧", "grd荷重残留水圧(0)", "txt荷重残留水圧cell(0)", {LC::kLevel1, LC::kIntensity1}},
        {"荷重残留水圧", "grd荷重残留水圧(1)", "txt荷重残留水圧cell(1)", {LC::kLevel2, LC::kIntensity2}},
        {"荷重引波圧", "grd荷重引波圧", "txt荷重引波圧cell", {LC::kLevel1, LC::kIntensity1}},
        {"荷重地盤反力", "grd荷重地盤反力", "txt荷重地盤反力cell", {LC::kNormal, second}},
    };
    for (const GridInputs& gi : grids) {
      SCOPED_TRACE(gi.grid);
      auto* g = W().findChild<FlexGrid*>(gi.grid);
      auto* editor = W().findChild<TextBox*>(gi.editor);
      ASSERT_TRUE(g && editor);
      const bool earth = std::string(gi.member) == "荷重土圧";
      int named = 0;
      for (int k = 0; k < 2; ++k) {
        const int col = g->FixedCols() + k;
        for (int row = 1; row <= g->Rows(); ++row) {
          SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
          const CheckInput input{gi.member, row - 1, gi.keys[k]};
          const std::string name = InputPlaces::CellName(Pages(), input).toStdString();
          // The level of a primed point is typed in the row above's cell.
          const bool primedLevel = earth && k == 0 && row >= 3 && row % 2 == 1;
          if (row == g->Rows() || col >= g->Cols()) {
            if (!primedLevel) {
              EXPECT_EQ(name, "");
            }
            continue;
          }
          g->SetRow(primedLevel ? row - 1 : row);
          g->SetCol(col);
          LoadGrids::GridEditBoxMove(g, editor);
          EXPECT_EQ(name, TypedInput::BoxName(editor).toStdString());
          ++named;
        }
      }
      EXPECT_GT(named, 0);
    }
  }
  // Spelled out: the primed point's level is the row above's, the second
  // reaction column named by the pattern's case.
  B().Set検討パターン(2);
  DataToForm(Pages());
  EXPECT_EQ(InputPlaces::CellName(Pages(), {"荷重土圧", 2, LC::kLevel1}).toStdString(), "土 圧 常 時 標高(m) ②");
  EXPECT_EQ(InputPlaces::CellName(Pages(), {"荷重土圧", 1, LC::kPullBack}).toStdString(), "土 圧 引き波時 強度(kN/m2) ②");
  EXPECT_EQ(InputPlaces::CellName(Pages(), {"荷重地盤反力", 2, LC::kPullBack}).toStdString(), "地盤反力 引波時 ③ 作用幅(m)");
}

}  // namespace
