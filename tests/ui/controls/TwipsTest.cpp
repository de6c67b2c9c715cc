#include <gtest/gtest.h>

#include <QWidget>

#include "ui/controls/Twips.h"

// The offscreen screen has the 96 dots per inch that the form sizes assume.
TEST(Twips, FifteenTwipsPerPixelAndWholePixels) {
  ASSERT_DOUBLE_EQ(Twips::PerPixelX(), 15.0);
  ASSERT_DOUBLE_EQ(Twips::PerPixelY(), 15.0);
  struct Case {
    double twips;
    int pixels;
    double readBack;  // what the widget then reports, in twips
  };
  const Case cases[] = {{1440, 96, 1440}, {300, 20, 300}, {180, 12, 180},
                        {1100, 73, 1095}, {7, 0, 0},      {8, 1, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(Twips::ToPixelsX(c.twips), c.pixels) << c.twips;
    QWidget parent;
    QWidget w(&parent);
    Twips::Move(&w, c.twips, c.twips, c.twips, c.twips);
    EXPECT_EQ(w.x(), c.pixels) << c.twips;
    EXPECT_DOUBLE_EQ(Twips::Left(&w), c.readBack) << c.twips;
    EXPECT_DOUBLE_EQ(Twips::Top(&w), c.readBack) << c.twips;
    EXPECT_DOUBLE_EQ(Twips::Width(&w), c.readBack) << c.twips;
    EXPECT_DOUBLE_EQ(Twips::Height(&w), c.readBack) << c.twips;
  }
}
