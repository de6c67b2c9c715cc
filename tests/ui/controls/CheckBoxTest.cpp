/*
 * Takes a check box through a table of changes, set by code or clicked, and compares the value and
 * the number of Click signals after each.
 */
#include <gtest/gtest.h>

#include "ui/controls/CheckBox.h"

TEST(CheckBox, ValuesZeroOneTwoAndClickOnEveryChange) {
  struct Case {
    int start;
    bool byClick;  // the engineer clicks; otherwise code sets value
    int value;
    int expected;
    int expectedClicks;
  };
  // Setting 1 over 1 gives no Click; a click on 2 leads to 1, not 0. Clicked rows ignore value.
  const Case cases[] = {
      {0, false, 1, 1, 1}, {1, false, 1, 1, 0}, {1, false, 2, 2, 1}, {2, false, 0, 0, 1},
      {0, true, 0, 1, 1},  {1, true, 0, 0, 1},  {2, true, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CheckBox b("残留水圧考慮");
    b.SetValue(c.start);
    // Counting starts after the start value is set, so that change is not counted.
    int clicks = 0;
    QObject::connect(&b, &CheckBox::Click, [&] { ++clicks; });
    if (c.byClick)
      b.click();
    else
      b.SetValue(c.value);
    EXPECT_EQ(b.Value(), c.expected) << c.start << " " << c.byClick << " " << c.value;
    EXPECT_EQ(clicks, c.expectedClicks) << c.start << " " << c.byClick << " " << c.value;
  }
}
