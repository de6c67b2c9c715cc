#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <functional>

#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/GuiSupport.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageConditions.h"
#include "support/ValidCase.h"
#include "support/CaseCheck.h"


class InputPagesTest : public MainWindowFixture {
 protected:
  int VisibleTabSet() {
    int shown = -1, count = 0;
    for (int i = 0; i < InputPages::kTabSets; ++i)
      if (Pages().sstRoot[i]->isVisible()) {
        shown = i;
        ++count;
        EXPECT_TRUE(Pages().sstRoot[i]->isEnabled());
      }
    EXPECT_EQ(count, 1);
    return shown;
  }
};

TEST_F(InputPagesTest, EachPageShowsItsTabSetOnItsFirstTab) {
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  struct Case {
    int page;
    int method;  // 0 allowable stress, 1 limit state
    int tabSet;
  };
  const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 5},
                        {6, 0, 6}, {5, 1, 7}, {0, 1, 0}};
  for (const Case& c : cases) {
    // The design-method option of page 0 chooses the tab set of page 5.
    Pages().conditions->opt設計手法->SetIndex(c.method);
    Pages().sstRoot[c.page]->SetTab(Pages().sstRoot[c.page]->Tabs() - 1);
    Pages().tlbItem->Button(c.page + 1)->trigger();
    EXPECT_EQ(VisibleTabSet(), c.tabSet) << c.page;
    EXPECT_EQ(Pages().sstRoot[c.page]->Tab(), 0) << c.page;
    EXPECT_EQ(PageState::CurrentPage, c.page);
    EXPECT_TRUE(Pages().tlbItem->Pressed(c.page + 1));
  }
}

TEST_F(InputPagesTest, ThePageShownAgainKeepsItsTabAndIsNotRefreshed) {
  // A case that passes the check: the status bar names no refusal.
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  Pages().mnuInput[2]->trigger();
  Pages().sstRoot[2]->SetTab(3);
  Pages().stbMain->SetPanelText(1, "hint");
  Pages().mnuInput[2]->trigger();
  EXPECT_EQ(Pages().sstRoot[2]->Tab(), 3);
  EXPECT_EQ(Pages().stbMain->PanelText(1), "hint");
  EXPECT_TRUE(Pages().tlbItem->Pressed(3));

  // Another page, and a tab change, refresh: the hint goes, also on the
  // reinforcement page.
  Pages().mnuInput[1]->trigger();
  EXPECT_EQ(Pages().stbMain->PanelText(1), "");
  Pages().stbMain->SetPanelText(1, "hint");
  Pages().sstRoot[2]->SetTab(1);
  EXPECT_EQ(Pages().stbMain->PanelText(1), "");
  Pages().stbMain->SetPanelText(1, "hint");
  Pages().sstRoot[7]->SetTab(2);
  EXPECT_EQ(Pages().stbMain->PanelText(1), "");
}

TEST_F(InputPagesTest, CommandsFollowTheSilentCheckAndThePageStays) {
  auto states = [&] {
    std::vector<bool> s{W().tlbMain->ButtonEnabled(6),     Pages().tlbItem->ButtonEnabled(6),
                        Pages().tlbItem->ButtonEnabled(7), Pages().mnuInput[5]->isEnabled(),
                        Pages().mnuInput[6]->isEnabled(),  W().mnuPrint->isEnabled()};
    // 計算 stays open whatever the case: it answers a refused case itself.
    EXPECT_TRUE(W().tlbMain->ButtonEnabled(5));
    EXPECT_TRUE(W().mnuCal->menuAction()->isEnabled());
    return s;
  };
  // The other commands and pages are never disabled.
  auto others = [&] {
    bool on = true;
    for (int i : {1, 2, 3, 8}) on = on && W().tlbMain->ButtonEnabled(i);
    for (int i = 1; i <= 5; ++i) on = on && Pages().tlbItem->ButtonEnabled(i);
    for (int p = 0; p < 5; ++p) on = on && Pages().mnuInput[p]->isEnabled();
    return on;
  };
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  DataToForm(Pages());  // as the pages show it: the switch copies them back
  Pages().mnuInput[6]->trigger();
  ASSERT_EQ(PageState::CurrentPage, 6);
  EXPECT_EQ(states(), std::vector<bool>(6, true));

  // A normal-case intensity missing: invalid.
  c.Set荷重土圧(2, 16, 1e-10);
  Pages().UpdateCommandState();
  EXPECT_EQ(states(), std::vector<bool>(6, false));
  EXPECT_TRUE(others());
  EXPECT_EQ(PageState::CurrentPage, 6);
  EXPECT_EQ(VisibleTabSet(), 6);

  ValidCase(c);
  DataToForm(Pages());
  EXPECT_EQ(states(), std::vector<bool>(6, true));
}

TEST_F(InputPagesTest, EnterToTabMovesTheFocusOnAndSwallowsEnterOnly) {
  auto* first = new TextBox(Pages().sstRoot[0]->Page(0));
  auto* second = new TextBox(Pages().sstRoot[0]->Page(0));
  first->show();
  second->show();
  first->setFocus(Qt::OtherFocusReason);
  GuiSupport::ProcessEvents();
  for (int key : {97, 9, 13}) {
    int k = key;
    PageState::EnterToTab(k);
    EXPECT_EQ(k, key == 13 ? 0 : key);
    EXPECT_EQ(second->hasFocus(), key == 13) << key;
  }
}

// The status bar on the way through the reinforcement page is as on every
// other page: a refresh shows the check's refusal, or nothing, whatever
// stood there before; the bar kinds the kind boxes take are their tooltip,
// under both methods.
TEST_F(InputPagesTest, TheRefusalStandsOnTheReinforcementPageTooAndTheBarsInTheKindBoxes) {
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  c.Set底盤鉄筋ピッチ(0, 0);
  DataToForm(Pages());
  const QString refusal = QString::fromStdString(RefusalOf(c).message);
  ASSERT_EQ(refusal, "底版の設計 断面①の鉄筋ピッチが未入力です！");
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"page 5 entered", [&] { Pages().mnuInput[5]->trigger(); }},
      {"a tab of page 5", [&] { Pages().sstRoot[5]->SetTab(1); }},
      {"page 1", [&] { Pages().mnuInput[1]->trigger(); }},
      {"page 5 under the limit-state method", [&] {
         Pages().conditions->opt設計手法->SetIndex(1);
         Pages().mnuInput[5]->trigger();
       }},
      {"a tab of the limit-state page", [&] { Pages().sstRoot[7]->SetTab(2); }},
  };
  for (const Step& s : steps) {
    Pages().stbMain->SetPanelText(1, "hint");
    s.act();
    // Under the limit-state method the allowable-stress bars are not read:
    // the case passes.
    EXPECT_EQ(Pages().stbMain->PanelText(1), Pages().conditions->opt設計手法->Value(0) ? refusal : "") << s.what;
  }
  const QString bars = "鉄筋　種別　[D6、D10、D13、D16、D19、D22、D25、D29、D32、D35、D38、D41]";
  for (const char* box : {"txt前壁鉄筋種別(0)", "txt扶壁鉄筋種別(8)", "txt抜出鉄筋種別(3)", "txtFlexLimitState_MaeS(0)",
                          "txtFlexLimitState_FhkS(17)", "txtFlexLimitState_NukS(3)"})
    EXPECT_EQ(W().findChild<TextBox*>(box)->toolTip(), bars) << box;
  for (const char* box : {"txt前壁鉄筋ピッチ(0)", "txt扶壁鉄筋本数(0)", "txtFlexLimitState_Mae(0)"})
    EXPECT_EQ(W().findChild<TextBox*>(box)->toolTip(), "") << box;
}
