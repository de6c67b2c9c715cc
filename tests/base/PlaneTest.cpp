/*
 * Checks that points start at the origin and copy by value, and that rectangles keep their edges
 * as given.
 */
#include <gtest/gtest.h>

#include "base/Plane.h"

namespace {

TEST(PlanePoint, StartsAtOriginAndCopies) {
  PlanePoint a;
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 0);
  a.xy(1.5, -2);
  PlanePoint b;
  b.p(a);
  EXPECT_EQ(b.x, 1.5);
  EXPECT_EQ(b.y, -2);
  a.xy(3, 4);
  EXPECT_EQ(b.x, 1.5);  // a copy, not a reference
}

TEST(PlanePointRect, EdgesAreNotNormalised) {
  PlaneRect empty;
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Height(), 0);
  // Width is right minus left, 4 - 10 = -6.
  PlaneRect r(10, 0, 4, 5);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right, 4);
  EXPECT_EQ(r.Width(), -6);
  EXPECT_EQ(r.Height(), 5);
}

}  // namespace
