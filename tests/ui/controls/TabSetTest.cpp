#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/controls/TabSet.h"

TEST(TabSet, CaptionEnabledAndVisibleByTab) {
  TabSet t({"前 壁(陸側)", "前 壁(海側)", "底 版(上側)"});
  ASSERT_EQ(t.Tabs(), 3);
  t.SetTabCaption(0, "前  壁");
  t.SetTabVisible(1, false);
  t.SetTabEnabled(2, false);
  EXPECT_EQ(t.TabCaption(0), "前  壁");
  EXPECT_EQ(t.TabCaption(1), "前 壁(海側)");
  EXPECT_FALSE(t.TabVisible(1));
  EXPECT_TRUE(t.TabVisible(2));
  EXPECT_FALSE(t.TabEnabled(2));
  EXPECT_TRUE(t.TabEnabled(0));
  EXPECT_NE(t.Page(0), t.Page(2));
  EXPECT_THROW(t.Page(3), std::out_of_range);
  EXPECT_THROW(t.SetTab(-1), std::out_of_range);
}

TEST(TabSet, ClickWithThePreviousTabOnceForEachChange) {
  TabSet t({"a", "b", "c"});
  std::vector<std::pair<int, int>> clicks;  // (tab now, previous tab)
  QObject::connect(&t, &TabSet::Click, [&](int previous) {
    clicks.emplace_back(t.Tab(), previous);
    // A handler that changes the tab itself is not entered again.
    if (t.Tab() == 2) t.SetTab(0);
  });
  t.SetTab(1);
  t.SetTab(1);
  t.SetTab(2);
  t.SetTab(1);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {1, 0}}));
  EXPECT_EQ(t.Tab(), 1);
}

// Setting a state twice changes nothing more than setting it once: a tab
// (and its page) disabled, hidden, disabled again, enabled and shown again
// ends enabled and visible; a page disabled by other means is enabled with
// its tab; disabling the selected tab selects another one once.
TEST(TabSet, StatesSetAgainEndAsSetOnce) {
  TabSet t({"a", "b", "c", "d"});
  std::vector<std::pair<int, int>> clicks;
  QObject::connect(&t, &TabSet::Click, [&](int previous) { clicks.emplace_back(t.Tab(), previous); });
  struct Step {
    const char* what;
    std::function<void()> act;
    int tab;  // the tab checked afterwards
    bool enabled, visible;
  };
  const Step steps[] = {
      {"disabled", [&] { t.SetTabEnabled(2, false); }, 2, false, true},
      {"disabled again", [&] { t.SetTabEnabled(2, false); }, 2, false, true},
      {"hidden while disabled", [&] { t.SetTabVisible(2, false); }, 2, false, false},
      {"enabled while hidden", [&] { t.SetTabEnabled(2, true); }, 2, true, false},
      {"enabled again", [&] { t.SetTabEnabled(2, true); }, 2, true, false},
      {"shown", [&] { t.SetTabVisible(2, true); }, 2, true, true},
      {"page disabled by other means, tab enabled", [&] {
         t.Page(3)->setEnabled(false);
         t.SetTabEnabled(3, true);
       },
       3, true, true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(t.TabEnabled(s.tab), s.enabled) << s.what;
    EXPECT_EQ(t.Page(s.tab)->isEnabled(), s.enabled) << s.what;
    EXPECT_EQ(t.TabVisible(s.tab), s.visible) << s.what;
  }
  EXPECT_TRUE(clicks.empty());

  t.SetTab(1);
  t.SetTabEnabled(1, false);
  t.SetTabEnabled(1, false);
  EXPECT_EQ(t.Tab(), 2);
  t.SetTabEnabled(1, true);
  EXPECT_EQ(t.Tab(), 2);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));

  t.SetTabCaption(0, "a");
  EXPECT_EQ(t.TabCaption(0), "a");
  t.SetTabCaption(0, "前  壁");
  EXPECT_EQ(t.TabCaption(0), "前  壁");
  t.SetTabCaption(0, "a");
  EXPECT_EQ(t.TabCaption(0), "a");
}
