/*
 * Selects members of an option group from code and by button clicks, and checks that its index,
 * selection flag, Click signal and buttons' checked states agree. Each table case gets a fresh
 * group of three.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "ui/controls/OptionGroup.h"

TEST(OptionGroup, ClickOnEveryChangeOfSelectionAndNeverForTheSelectedMember) {
  struct Case {
    const char* name;
    int start;       // -1: nothing selected
    bool byClick;    // the engineer clicks; otherwise code selects
    int target;
    // Also 0 when nothing is selected: from member 1, selecting 5 gives index 0, no selection and
    // no click.
    int expectedIndex;
    bool expectedSelection;
    std::vector<int> expectedClicks;
  };
  const Case cases[] = {
      {"code selects another", 0, false, 2, 2, true, {2}},
      {"code selects the selected one", 1, false, 1, 1, true, {}},
      {"engineer clicks another", 0, true, 1, 1, true, {1}},
      {"engineer clicks the selected one", 1, true, 1, 1, true, {}},
      {"code selects outside the group", 1, false, 5, 0, false, {}},
      {"code selects -1", 2, false, -1, 0, false, {}},
      {"first selection from none", -1, false, 0, 0, true, {0}},
  };
  for (const Case& c : cases) {
    QWidget parent;
    OptionGroup g;
    for (const char* caption : {"常時のみ", "常時＋地震時", "常時＋引き波時"}) g.Add(caption, &parent);
    // Precedes the connection, so a click raised by the starting selection is not recorded.
    g.SetIndex(c.start);
    std::vector<int> clicks;
    QObject::connect(&g, &OptionGroup::Click, [&](int i) { clicks.push_back(i); });
    if (c.byClick)
      g.Button(c.target)->click();
    else
      g.SetIndex(c.target);
    EXPECT_EQ(g.Index(), c.expectedIndex) << c.name;
    EXPECT_EQ(g.HasSelection(), c.expectedSelection) << c.name;
    EXPECT_EQ(clicks, c.expectedClicks) << c.name;
    int checked = 0;
    for (int i = 0; i < g.Count(); ++i) {
      checked += g.Button(i)->isChecked();
      // Without a selection the expected index 0 must not match button 0, hence both conditions.
      EXPECT_EQ(g.Button(i)->isChecked(), c.expectedSelection && i == c.expectedIndex) << c.name << i;
    }
    EXPECT_LE(checked, 1) << c.name;
  }
}

TEST(OptionGroup, AnEmptyGroupReadsZero) {
  QWidget parent;
  OptionGroup g;
  g.Add("a", &parent);
  g.Add("b", &parent);
  // Adding members selects none of them; only this flag tells that from index 0 selected.
  EXPECT_FALSE(g.HasSelection());
  EXPECT_EQ(g.Index(), 0);
}
