// The loads page, the reinforcement pages of both methods and the
// schematic page are built when they are first reached, not with the
// window: a case opened and saved without them shown keeps what its file
// holds for them, a page shown later shows what the file holds and what
// page 0 chose meanwhile, the input check's cursor reaches a box or cell of
// a page never shown, and an untouched case stays unchanged whichever
// pages were shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>

#include "base/Numerics.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PageState.h"
#include "ui/pages/TypedInput.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

template <class Fixture>
class PagesOnFirstUse : public Fixture {
 protected:
  InputPages& P() { return this->Pages(); }
  bool NoPageBuiltLater() {
    return !P().loads.Built() && !P().rebar.Built() && !P().rebarLimitState.Built() && !P().schematic.Built();
  }
};

using AllowablePagesOnFirstUse = PagesOnFirstUse<ReinforcementPageFixture>;
using LimitStatePagesOnFirstUse = PagesOnFirstUse<LimitStatePageFixture>;

TEST_F(AllowablePagesOnFirstUse, TheWindowStartsWithoutThem) {
  EXPECT_TRUE(NoPageBuiltLater());
  // Their controls do not exist yet; the tab sets that will hold them do.
  EXPECT_EQ(W().findChild<QWidget*>("txt前壁鉄筋ピッチ(0)"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("txt_dsu(1)"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("grd荷重土圧(0)"), nullptr);
  EXPECT_NE(P().sstRoot[5], nullptr);
  EXPECT_NE(P().sstRoot[2], nullptr);
}

// A new case is refused for its first blank load: the status bar names
// its cell while the loads page is never built, in the words the cell's
// editor has there once the page is shown.
TEST_F(AllowablePagesOnFirstUse, ANewCaseNamesItsBlankLoadCellWithoutTheLoadsPage) {
  W().mnuNew->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  // A new case holds no seismic earth-pressure intensity.
  const std::string cell = "土 圧 地震時 強度(kN/m2) ①";
  EXPECT_EQ(P().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「" + cell + "」");
  ShowPage(2, 0);
  ASSERT_TRUE(P().loads.Built());
  PageState::Edit荷重土圧Cell(P(), 1, 1, 2);
  EXPECT_EQ(TypedInput::BoxName(P().loads->txt荷重土圧cell[1]).toStdString(), cell);
  EXPECT_EQ(P().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「" + cell + "」");
}

// The file's loads go through open and save untouched while the loads
// page was never built (page 0's switches, the panel below the pages and
// the other pages transferred), and the page shows them when it is first
// shown. The dynamic water pressure's boxes, on that page, are stored
// from there.
TEST_F(AllowablePagesOnFirstUse, LoadsOfAPageNeverShownAreSavedAsReadAndShownLater) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  ShowPage(1);
  ShowPage(3);
  ShowPage(4);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // The whole case's normal earth pressure: 0 kN/m2 at +0.5 m, 35 kN/m2
  // at -3.0 m; its dynamic water pressure's height 10 m.
  ShowPage(2, 0);
  EXPECT_TRUE(P().loads.Built());
  FlexGrid* g = P().loads->grd荷重土圧[0];
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->TextMatrix(1, 1), "0.500");
  EXPECT_EQ(g->TextMatrix(1, 2), "0.000");
  EXPECT_EQ(g->TextMatrix(2, 1), "-3.000");
  EXPECT_EQ(g->TextMatrix(2, 2), "35.000");
  ShowPage(2, 5);
  TextBox* height = Box("txt_dsu(1)");
  EXPECT_TRUE(height->isVisible());
  EXPECT_EQ(height->text().trimmed(), "10.000");
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
  // A box of the page built late is followed as the others.
  Enter(height, "12");
  EXPECT_EQ(B().DsHH(), 12.0);
  EXPECT_TRUE(OpenAsksToSave(true));
  Enter(height, "10");
  EXPECT_FALSE(OpenAsksToSave(false));
}

// The check pattern chosen on page 0 before the loads page was ever shown
// lays that page out when it is first shown: under 常時＋引き波時 the
// second earth-pressure grid is the pull-back one, its tab is open, the
// ground reaction's second column is headed 引波時, and the dynamic
// water pressure (a seismic load) is closed.
TEST_F(AllowablePagesOnFirstUse, APatternChosenOnPageZeroShowsWhenTheLoadsPageIsFirstShown) {
  OpenWholeCase();
  ClickOption("opt検討パターン", 2);
  ASSERT_FALSE(P().loads.Built());
  ShowPage(2, 0);
  EXPECT_TRUE(Find<QWidget>("fra引波考慮(1)")->isVisible());
  TabSet* tabs = P().sstRoot[2];
  EXPECT_TRUE(tabs->isTabEnabled(2));
  EXPECT_FALSE(tabs->isTabEnabled(5));
  EXPECT_EQ(P().loads->grd荷重地盤反力->TextMatrix(0, 3), "引波時");
  // The case as calculated reads the same pattern.
  EXPECT_EQ(B().検討パターン(), 2);
}

// The calculate command, given on page 0 with a load missing, sends the
// cursor to its cell on the loads page, never shown before: the page is
// built with the loads the case holds, the missing one blank.
TEST_F(AllowablePagesOnFirstUse, TheCheckSendsTheCursorToACellOfTheLoadsPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().Set荷重土圧(1, 16, Numerics::NoValue);
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"土圧荷重（常時）が入力不足です。\n「土 圧 常 時 強度(kN/m2) ②」"});
  EXPECT_EQ(PageState::CurrentPage, 2);
  FlexGrid* g = P().loads->grd荷重土圧[0];
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(2, 2));
  EXPECT_TRUE(P().loads->txt荷重土圧cell[0]->hasFocus());
  EXPECT_EQ(g->TextMatrix(2, 2), "");
  EXPECT_EQ(g->TextMatrix(2, 1), "-3.000");
  EXPECT_FALSE(P().rebar.Built());
}

// The file's bars go through open and save untouched while their page was
// never built, and the page shows them when it is first shown.
TEST_F(AllowablePagesOnFirstUse, BarsOfAPageNeverShownAreSavedAsReadAndShownLater) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  // The engineer works on page 1 and back on page 0, and saves (Ctrl+S).
  ShowPage(1);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // The whole case's first front-wall section: 200 mm land side, 250 mm
  // sea side.
  ShowPage(5, 0);
  EXPECT_TRUE(P().rebar.Built());
  EXPECT_FALSE(P().rebarLimitState.Built());
  TextBox* landPitch = Box("txt前壁鉄筋ピッチ(0)");
  ASSERT_NE(landPitch, nullptr);
  EXPECT_TRUE(landPitch->isVisible());
  EXPECT_EQ(landPitch->text().trimmed(), "200");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(4)").trimmed(), "250");
  // A box of the page built late is followed as the others: a pitch typed
  // makes the case changed, typed back unchanged.
  Enter("txt前壁鉄筋ピッチ(0)", "125");
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 125);
  EXPECT_TRUE(OpenAsksToSave(true));
  Enter("txt前壁鉄筋ピッチ(0)", "200");
  EXPECT_FALSE(OpenAsksToSave(false));
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
}

TEST_F(LimitStatePagesOnFirstUse, BarsOfAPageNeverShownAreSavedAsRead) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  ShowPage(2);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(P().loads.Built());
  EXPECT_FALSE(P().rebar.Built() || P().rebarLimitState.Built() || P().schematic.Built());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // Shown under the limit-state method, page 5 is that method's page.
  ShowPage(5);
  EXPECT_TRUE(P().rebarLimitState.Built());
  EXPECT_FALSE(P().rebar.Built());
  EXPECT_TRUE(P().sstRoot[7]->isVisible());
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
}

// A case opened and left untouched is not changed by a page built when it
// is first shown: no save question, whichever pages were shown.
TEST_F(AllowablePagesOnFirstUse, AnUntouchedCaseStaysUnchangedWhenItsPagesAreFirstShown) {
  OpenWholeCase();
  EXPECT_FALSE(OpenAsksToSave(false));
  for (int page : {5, 6, 2, 3, 5, 2, 0}) {
    SCOPED_TRACE(page);
    ShowPage(page);
    EXPECT_EQ(PageState::CurrentPage, page);
    EXPECT_FALSE(OpenAsksToSave(false));
  }
  EXPECT_TRUE(P().loads.Built());
  EXPECT_TRUE(P().rebar.Built());
  EXPECT_TRUE(P().schematic.Built());
}

// The calculate command, given on page 0 with a bar missing, sends the
// cursor to its box on the reinforcement page, never shown before: the
// page is built, shown with the bars the case holds, and the box takes
// what is typed.
TEST_F(AllowablePagesOnFirstUse, TheCheckSendsTheCursorToABoxOfAPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().Set前壁鉄筋ピッチ海側(0, 0);
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"前壁の設計 海側 断面①の鉄筋ピッチが未入力です！"});
  EXPECT_EQ(PageState::CurrentPage, 5);
  EXPECT_TRUE(P().sstRoot[5]->isVisible());
  EXPECT_EQ(P().sstRoot[5]->Tab(), 0);
  TextBox* box = Box("txt前壁鉄筋ピッチ(4)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().trimmed(), "");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)").trimmed(), "200");
  // The engineer types the missing pitch and leaves the box: the case
  // takes it and passes.
  Enter(box, "250");
  EXPECT_EQ(B().前壁鉄筋ピッチ海側(0), 250);
  EXPECT_TRUE(P().tlbItem->ButtonEnabled(7));
}

// The same under the limit-state method: its own reinforcement page is
// built, shown on the member's tab with the cursor in the box.
TEST_F(LimitStatePagesOnFirstUse, TheCheckSendsTheCursorToABoxOfAPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().FrontWallBarPitch[0][1] = 0;
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"前壁(海側) 断面①の鉄筋ピッチが未入力です！"});
  EXPECT_EQ(PageState::CurrentPage, 5);
  EXPECT_TRUE(P().rebarLimitState.Built());
  EXPECT_FALSE(P().rebar.Built());
  EXPECT_TRUE(P().sstRoot[7]->isVisible());
  EXPECT_EQ(P().sstRoot[7]->Tab(), 1);
  TextBox* box = Box("txtFlexLimitState_Mae2(0)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(box->isVisible());
}

}  // namespace
