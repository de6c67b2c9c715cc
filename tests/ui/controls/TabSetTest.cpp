#include <gtest/gtest.h>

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
