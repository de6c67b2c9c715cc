// The reinforcement page and the input check, under both methods: the
// commands follow the bars as they are filled and emptied, the status bar
// and the closed commands' tooltips say what is missing, a refusal of a
// bar by the calculate command shows its tab with the cursor in its box,
// and a pitch or count box refuses exactly what the check refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Counterfort.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/ReinforcementPageFixture.h"
#include "support/CaseCheck.h"

namespace {

// What the window offers while a case is refused or passes.
struct BarCommandState {
  bool calculate, print, schematic, reinforcement;
  std::string status, calculateTip, printTip;
  bool operator==(const BarCommandState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const BarCommandState& s) {
  return o << s.calculate << s.print << s.schematic << s.reinforcement << " [" << s.status << "] [" << s.calculateTip
           << "] [" << s.printTip << "]";
}

// Closed by refusal (計算 stays open, to answer with the refusal, and so
// does the reinforcement page: a bar is missing), or all open for "".
BarCommandState ExpectedCommands(const std::string& refusal) {
  if (refusal.empty()) return {true, true, true, true, "", "計算", "帳票印刷"};
  return {true, false, false, true, refusal, "計算\n" + refusal, "帳票印刷\n" + refusal};
}

template <class Fixture>
class BarCommands : public Fixture {
 protected:
  BarCommandState State() {
    MainWindow& w = this->W();
    InputPages& p = this->Pages();
    QAction* cal = w.tlbMain->Button(w.tlbMain->IndexOf("Cal"));
    QAction* print = w.tlbMain->Button(w.tlbMain->IndexOf("Print"));
    // The menu items and page buttons of each command agree.
    EXPECT_EQ(w.mnuCal->menuAction()->isEnabled(), cal->isEnabled());
    EXPECT_EQ(w.mnuPrint->isEnabled(), print->isEnabled());
    EXPECT_EQ(p.mnuInput[6]->isEnabled(), p.tlbItem->ButtonEnabled(7));
    EXPECT_EQ(p.mnuInput[5]->isEnabled(), p.tlbItem->ButtonEnabled(6));
    return {cal->isEnabled(),
            print->isEnabled(),
            p.tlbItem->ButtonEnabled(7),
            p.tlbItem->ButtonEnabled(6),
            p.stbMain->PanelText(1).toStdString(),
            cal->toolTip().toStdString(),
            print->toolTip().toStdString()};
  }
  // Boxes typed into and left with Tab in turn, each followed by the state
  // of the window.
  struct Step {
    const char* box;
    const char* typed;
    std::string refusal;  // of the case after the box is left; "" passes
  };
  void Walk(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      this->Enter(s.box, s.typed);
      EXPECT_EQ(State(), ExpectedCommands(s.refusal)) << s.box << " " << s.typed;
    }
    // Nothing was said in a message, and the page stayed.
    EXPECT_TRUE(this->Messages().empty());
    EXPECT_EQ(PageState::CurrentPage, 5);
  }
};

using AllowableBarCommands = BarCommands<ReinforcementPageFixture>;
using LimitStateBarCommands = BarCommands<LimitStatePageFixture>;

// A case whose only faults are bars: emptied, the commands close at once
// with the refusal in the status bar and the tooltips; filled, they open
// with the last box left, without a page switch.
TEST_F(AllowableBarCommands, TheCommandsFollowTheBarsAsTheyAreEmptiedAndFilled) {
  OpenWholeCase();
  ShowPage(5, 1);
  EXPECT_EQ(State(), ExpectedCommands(""));
  Walk({
      // Section ② holds one D16 at 250.
      {"txt底盤鉄筋ピッチ(1)", "", "底版の設計 上側 断面②の鉄筋ピッチが未入力です！"},
      {"txt底盤鉄筋種別(2)", "", "底版の設計 上側 断面②の鉄筋種別①が未入力です！"},
      {"txt底盤鉄筋種別(3)", "", "底版の設計 上側 断面②の鉄筋種別①が未入力です！"},
      {"txt底盤鉄筋種別(3)", "16", "底版の設計 上側 断面②の鉄筋ピッチが未入力です！"},
      {"txt底盤鉄筋ピッチ(1)", "250", ""},
  });
  ShowPage(5, 3);
  Walk({
      {"txt扶壁鉄筋本数(0)", "", "扶壁の設計 断面Ａ １段目の本数が未入力です！"},
      {"txt扶壁鉄筋本数(0)", "3", ""},
  });
}

TEST_F(LimitStateBarCommands, TheCommandsFollowTheBarsAsTheyAreEmptiedAndFilled) {
  OpenWholeCase();
  ShowPage(5);
  ShowTab(2);
  EXPECT_EQ(State(), ExpectedCommands(""));
  const std::string held = BoxText("txtFlexLimitState_Tei(0)");
  Walk({
      {"txtFlexLimitState_Tei(0)", "", "底版(上側) 断面①の鉄筋ピッチが未入力です！"},
      {"txtFlexLimitState_Tei(3)", held.c_str(), ""},
  });
  ShowTab(5);
  const std::string count = BoxText("txtFlexLimitState_Fhk(9)");
  Walk({
      {"txtFlexLimitState_Fhk(9)", "", "扶壁 断面Ａ １段目の本数が未入力です！"},
      {"txtFlexLimitState_Fhk(0)", count.c_str(), ""},
  });
}

// A refusal of another page closes the reinforcement page too, and the
// tooltips say it on every page.
TEST_F(AllowableBarCommands, AClosedCommandSaysWhyOnEveryPage) {
  OpenWholeCase();
  const double weight = B().単重(単重項目::無筋コンクリート);
  B().Set単重(単重項目::無筋コンクリート, 0);
  DataToForm(Pages());
  const std::string refusal = RefusalOf(B()).message;
  ASSERT_EQ(refusal.rfind("無筋コンクリートの単位体積重量", 0), 0u) << refusal;
  BarCommandState closed = ExpectedCommands(refusal);
  closed.reinforcement = false;
  for (int page : {0, 1, 4}) {
    ShowPage(page);
    EXPECT_EQ(State(), closed) << page;
  }
  ShowPage(0, 1);
  Enter("txt単重無筋コンクリ", QString::number(weight));
  EXPECT_EQ(State(), ExpectedCommands(""));
}

// The calculate command refusing a bar, a pitch or a count shows the tab
// that holds its box, whatever tab is in front, and puts the cursor in the
// box with its text selected.
struct BarShownCase {
  const char* what;
  std::function<void()> spoil, mend;
  int fromTab;
  std::string message;
  int tab;
  const char* box;
};

template <class Fixture>
class BarShown : public Fixture {
 protected:
  void ExpectShown(const std::vector<BarShownCase>& cases, TabSet& tabs) {
    this->OpenWholeCase();
    for (const BarShownCase& c : cases) {
      SCOPED_TRACE(c.what);
      this->platform->ui.messages.clear();
      c.spoil();
      DataToForm(this->Pages());
      this->ShowPage(5);
      tabs.SetTab(c.fromTab);
      GuiSupport::ProcessEvents();
      this->W().mnuCalRun->trigger();
      GuiSupport::ProcessEvents();
      EXPECT_EQ(this->Messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(PageState::CurrentPage, 5);
      EXPECT_TRUE(tabs.isVisible());
      EXPECT_EQ(tabs.Tab(), c.tab);
      TextBox* box = this->Box(c.box);
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(box->selectedText(), box->text());
      c.mend();
      DataToForm(this->Pages());
    }
  }
};

using AllowableBarShown = BarShown<ReinforcementPageFixture>;
using LimitStateBarShown = BarShown<LimitStatePageFixture>;

TEST_F(AllowableBarShown, ARefusedBarShowsItsTabAndBox) {
  // Set by the whole case as it is opened.
  std::int16_t kind1 = 0, kind2 = 0;
  ExpectShown(
      {
          {"the kinds of a base-slab section",
           [&] {
             kind1 = B().底盤鉄筋種別(0, 0);
             kind2 = B().底盤鉄筋種別(0, 1);
             B().Set底盤鉄筋種別(0, 0, 0);
             B().Set底盤鉄筋種別(0, 1, 0);
           },
           [&] {
             B().Set底盤鉄筋種別(0, 0, kind1);
             B().Set底盤鉄筋種別(0, 1, kind2);
           },
           0, "底版の設計 上側 断面①の鉄筋種別①が未入力です！", 1, "txt底盤鉄筋種別(0)"},
          {"a counterfort count", [] { B().Set扶壁鉄筋本数(0, 0, 0); }, [] { B().Set扶壁鉄筋本数(0, 0, 3); }, 0,
           "扶壁の設計 断面Ａ １段目の本数が未入力です！", 3, "txt扶壁鉄筋本数(0)"},
          {"a pull-out pitch out of range", [] { B().Set抜出鉄筋ピッチ(1, 20); }, [] { B().Set抜出鉄筋ピッチ(1, 150); }, 1,
           "抜け出しの検討 底盤と扶壁の鉄筋ピッチ 20 mm は範囲外です（50～300）。", 4, "txt抜出鉄筋ピッチ(1)"},
          {"a sea-side pitch", [] { B().Set前壁鉄筋ピッチ海側(0, 0); }, [] { B().Set前壁鉄筋ピッチ海側(0, 250); }, 3,
           "前壁の設計 海側 断面①の鉄筋ピッチが未入力です！", 0, "txt前壁鉄筋ピッチ(4)"},
      },
      *Pages().sstRoot[5]);
}

TEST_F(LimitStateBarShown, ARefusedBarShowsItsTabAndBox) {
  // Set by the whole case as it is opened.
  std::int16_t kind1 = 0, kind2 = 0, count = 0;
  double pitch = 0, pullOut = 0;
  const auto keep = [&] {
    kind1 = Session::CurrentCase().BaseSlabBarKind1[0][0];
    kind2 = Session::CurrentCase().BaseSlabBarKind2[0][0];
    count = Session::CurrentCase().CounterfortBarCount[0][0];
    pitch = Session::CurrentCase().FrontWallBarPitch[0][1];
    pullOut = Session::CurrentCase().JointBarPitch[1];
  };
  ExpectShown(
      {
          {"the kinds of a base-slab section",
           [&] {
             keep();
             Session::CurrentCase().BaseSlabBarKind1[0][0] = 0;
             Session::CurrentCase().BaseSlabBarKind2[0][0] = 0;
           },
           [&] {
             Session::CurrentCase().BaseSlabBarKind1[0][0] = kind1;
             Session::CurrentCase().BaseSlabBarKind2[0][0] = kind2;
           },
           0, "底版(上側) 断面①の鉄筋種別①が未入力です！", 2, "txtFlexLimitState_TeiS(0)"},
          {"a counterfort count", [] { Session::CurrentCase().CounterfortBarCount[0][0] = 0; },
           [&] { Session::CurrentCase().CounterfortBarCount[0][0] = count; }, 0, "扶壁 断面Ａ １段目の本数が未入力です！", 5,
           "txtFlexLimitState_Fhk(0)"},
          {"a sea-side pitch", [] { Session::CurrentCase().FrontWallBarPitch[0][1] = 0; }, [&] { Session::CurrentCase().FrontWallBarPitch[0][1] = pitch; }, 6,
           "前壁(海側) 断面①の鉄筋ピッチが未入力です！", 1, "txtFlexLimitState_Mae2(0)"},
          {"a pull-out pitch out of range", [] { Session::CurrentCase().JointBarPitch[1] = 20; },
           [&] { Session::CurrentCase().JointBarPitch[1] = pullOut; }, 0,
           "抜け出し 底版/扶壁の鉄筋ピッチ 20 mm は範囲外です（50～300）。", 6, "txtFlexLimitState_Nuk(2)"},
      },
      *Pages().sstRoot[7]);
}

// After a pitch the box refuses (the message shown once, the box holding
// what it held), a click on another member tab is none: the tab shown
// stays, under either method, whether the click came from the window
// system or was sent; the pitch mended, the same click shows the tab.
template <class Fixture>
class RefusedPitch : public Fixture {
 protected:
  void ExpectTabKept(TabSet& tabs, int tab, const char* box, int otherTab) {
    this->OpenWholeCase();
    this->ShowPage(5, -1);
    tabs.SetTab(tab);
    GuiSupport::ProcessEvents();
    TextBox* b = this->Box(box);
    const QString held = b->text();
    QTabBar* bar = tabs.tabBar();
    const QPoint other = bar->tabRect(otherTab).center();
    using Click = std::function<void()>;
    const std::pair<const char*, Click> clicks[] = {
        {"window system", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, other); }},
        {"sent", [&] { GuiSupport::Click(bar, other); }},
    };
    for (const auto& [how, click] : clicks) {
      SCOPED_TRACE(how);
      this->TypeInto(b, "5");
      this->platform->ui.messages.clear();
      click();
      GuiSupport::ProcessEvents();
      EXPECT_EQ(this->Messages().size(), 1u);
      EXPECT_EQ(tabs.Tab(), tab);
      EXPECT_TRUE(b->hasFocus());
      EXPECT_EQ(b->text(), held);
    }
    this->platform->ui.messages.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, other);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(tabs.Tab(), otherTab);
    EXPECT_TRUE(this->Messages().empty());
  }
};

using AllowableRefusedPitch = RefusedPitch<ReinforcementPageFixture>;
using LimitStateRefusedPitch = RefusedPitch<LimitStatePageFixture>;

TEST_F(AllowableRefusedPitch, KeepsItsMemberTab) { ExpectTabKept(*Pages().sstRoot[5], 0, "txt前壁鉄筋ピッチ(0)", 1); }

TEST_F(LimitStateRefusedPitch, KeepsItsMemberTab) { ExpectTabKept(*Pages().sstRoot[7], 0, "txtFlexLimitState_Mae(0)", 2); }

// A pitch box and a count box refuse exactly the values the input check
// refuses for their place, both reading one table of ranges: 50 to 300 mm
// and 1 to 10 bars.
class BoxAndCheck : public ReinforcementPageFixture {
 protected:
  // Whether the box refuses v typed into it.
  bool BoxRefuses(const char* box, int v) {
    platform->ui.messages.clear();
    Enter(box, QString::number(v));
    const bool refused = !Messages().empty();
    // Left with the text it held again.
    if (refused) {
      GuiSupport::Key(Box(box), Qt::Key_Tab, "\t");
      GuiSupport::ProcessEvents();
    }
    return refused;
  }
  // Whether the check refuses v stored at the place, for that place.
  bool CheckRefuses(const std::function<void(int)>& store, const char* member, int v) {
    store(v);
    DataCheck(B());
    return !CheckPasses(B()) && RefusalOf(B()).input.member == member;
  }
};

TEST_F(BoxAndCheck, TheyRefuseTheSamePitchesAndCounts) {
  OpenWholeCase();
  const int values[] = {-150, -1, 0, 1, 5, 9, 10, 11, 20, 49, 50, 51, 299, 300, 301, 1000, 2000, 32767};
  struct Place {
    int tab;
    const char* box;
    const char* member;
    std::function<void(int)> store;
    std::vector<int> taken;  // worked out from the ranges
  };
  const Place places[] = {
      {0, "txt前壁鉄筋ピッチ(0)", "前壁鉄筋ピッチ", [](int v) { B().Set前壁鉄筋ピッチ(0, static_cast<std::int16_t>(v)); },
       {50, 51, 299, 300}},
      {4, "txt抜出鉄筋ピッチ(1)", "抜出鉄筋ピッチ", [](int v) { B().Set抜出鉄筋ピッチ(1, static_cast<std::int16_t>(v)); },
       {50, 51, 299, 300}},
      {3, "txt扶壁鉄筋本数(0)", "扶壁鉄筋本数", [](int v) { B().Set扶壁鉄筋本数(0, 0, static_cast<std::int16_t>(v)); },
       {1, 5, 9, 10}},
  };
  for (const Place& p : places) {
    ShowPage(5, p.tab);
    const QString held = Text(p.box);
    std::vector<int> byBox, byCheck;
    for (int v : values) {
      if (!BoxRefuses(p.box, v)) byBox.push_back(v);
      if (!CheckRefuses(p.store, p.member, v)) byCheck.push_back(v);
    }
    // The whole case again for the next place.
    Enter(p.box, held);
    ASSERT_TRUE(DataCheck(B()) == 0 && CheckPasses(B())) << RefusalOf(B()).message;
    EXPECT_EQ(byBox, p.taken) << p.box;
    EXPECT_EQ(byCheck, p.taken) << p.member;
  }
}

}  // namespace
