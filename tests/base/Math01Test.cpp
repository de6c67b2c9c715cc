/*
 * Checks the plane geometry, sorting and error function of Math01 against values worked by hand or
 * pinned to the exact double. Many tests build points with P, pass in an output object and then
 * compare its coordinates. EXPECT_EQ stands where the exact bits matter, EXPECT_DOUBLE_EQ allows
 * four units in the last place, and EXPECT_NEAR absorbs the residue of the rounded PI.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <vector>

#include "base/CPoint.h"
#include "base/Math01.h"

namespace {

CPoint P(double x, double y) {
  CPoint p;
  p.xy(x, y);
  return p;
}

TEST(Math01Constants, ProgramValues) {
  Math01::MathInit();
  EXPECT_EQ(Math01::PI, 3.1415926536);
  EXPECT_EQ(Math01::NoValue, 1E-10);
}

TEST(Math01RotatePoint, CounterClockwiseOnAPageWithYDown) {
  CPoint r;
  Math01::RotatePoint(r, P(1, 0), P(0, 0), 90);
  // The program's PI is about 1E-11 too large, which leaves residues.
  EXPECT_DOUBLE_EQ(r.x, -5.1036340118618875e-12);
  // With y running down the page, a quarter turn counter-clockwise takes (1, 0) up to y = -1.
  EXPECT_DOUBLE_EQ(r.y, -1);
  Math01::RotatePoint(r, P(1, 0), P(0, 0), 180);
  EXPECT_DOUBLE_EQ(r.x, -1);
  // PI * 180 / 180 is one step above PI, whose sine is -1.0207268023723775E-11.
  EXPECT_DOUBLE_EQ(r.y, 1.0207268023723775e-11);

  // About another centre, into the centre object itself.
  CPoint c = P(10, 20);
  // The offset (2, 0) turns to two up, hence (10, 18). The centre is also the output, so its
  // coordinates must be read before they are overwritten.
  Math01::RotatePoint(c, P(12, 20), c, 90);
  EXPECT_NEAR(c.x, 10, 1e-9);
  EXPECT_NEAR(c.y, 18, 1e-9);
  // Into the point itself.
  CPoint p = P(10, 25);
  // A negative angle turns clockwise: five below the centre becomes five to its left, (5, 20).
  Math01::RotatePoint(p, p, P(10, 20), -90);
  EXPECT_NEAR(p.x, 5, 1e-9);
  EXPECT_NEAR(p.y, 20, 1e-9);
}

// Angles taken in turn, each again after others, give exactly the turn of
// their own cosine and sine.
TEST(Math01RotatePoint, EachAngleInTurnGivesItsOwnTurn) {
  // Repeats and returns to earlier angles would expose a cosine or sine carried over from another
  // call; 0 and -0.0 compare equal but differ in bits.
  const double angles[] = {90, 45, 90, 0, -0.0, 90, 30, 30, 45, 0, 90};
  for (const double angle : angles) {
    CPoint r;
    Math01::RotatePoint(r, P(3, 7), P(1, 2), angle);
    const double a = Math01::PI * angle / 180;
    // The offset from (1, 2) to (3, 7) is (2, 5) on the page; y is negated for the turn and
    // negated back below.
    const double dx = 2, dyUp = -5;
    // Exact equality also fixes the order of the operations, since regrouping them could change
    // the last bit.
    EXPECT_EQ(r.x, dx * std::cos(a) - dyUp * std::sin(a) + 1) << angle;
    EXPECT_EQ(r.y, -(dx * std::sin(a) + dyUp * std::cos(a)) + 2) << angle;
  }
}

TEST(Math01CenterPoint, MeanOfTheFirstNPoints) {
  const std::vector<CPoint> pts = {P(0, 0), P(4, 0), P(4, 2), P(100, 100)};
  CPoint c;
  // The count of 3 leaves out (100, 100), so x is (0 + 4 + 4) / 3.
  Math01::CenterPoint(pts, 3, c);
  EXPECT_DOUBLE_EQ(c.x, 8.0 / 3);
  EXPECT_DOUBLE_EQ(c.y, 2.0 / 3);
  CPoint arr[2] = {P(1, 1), P(3, 5)};
  Math01::CenterPoint(arr, 2, c);
  EXPECT_DOUBLE_EQ(c.x, 2);
  EXPECT_DOUBLE_EQ(c.y, 3);
}

TEST(Math01CenterPoint, NoPointsOrTooManyIsAProgrammingError) {
  const std::vector<CPoint> pts = {P(1, 1)};
  CPoint c = P(7, 7);
  EXPECT_THROW(Math01::CenterPoint(pts, 0, c), std::invalid_argument);
  EXPECT_THROW(Math01::CenterPoint(pts, 2, c), std::out_of_range);
  // Both throws must come before the output is written.
  EXPECT_EQ(c.x, 7);
}

TEST(Math01PointDistance, Pythagoras) {
  EXPECT_DOUBLE_EQ(Math01::PointDistance(P(1, 1), P(4, 5)), 5);
  EXPECT_EQ(Math01::PointDistance(P(2, 2), P(2, 2)), 0);
}

TEST(Math01LinePoint, CompletesTheMissingCoordinate) {
  struct Case {
    CPoint p1, p2, pt;
    double ex, ey;
  };
  // NoValue in pt.x asks for x from y; otherwise y is worked out from x. Where the divisor would
  // be zero it becomes 1: for x = 3 on the vertical line, 10 / 1 * (3 - 2) + 0 = 10.
  const Case cases[] = {
      {P(0, 0), P(10, 20), P(5, 0), 5, 10},              // y from x
      {P(0, 0), P(10, 20), P(15, 0), 15, 30},            // extrapolated
      {P(0, 0), P(10, 20), P(Math01::NoValue, 5), 2.5, 5},  // x from y
      {P(2, 0), P(2, 10), P(2, 0), 2, 0},                // vertical line: divides by 1
      {P(2, 0), P(2, 10), P(3, 0), 3, 10},
      {P(0, 5), P(10, 5), P(Math01::NoValue, 5), 0, 5},  // horizontal line, x sought
  };
  for (const Case& c : cases) {
    CPoint pt = c.pt;
    Math01::LinePoint(c.p1, c.p2, pt);
    EXPECT_DOUBLE_EQ(pt.x, c.ex);
    EXPECT_DOUBLE_EQ(pt.y, c.ey);
  }
}

TEST(Math01OnLine, ValueOnTheLineOrZeroWithoutAnX) {
  // The slope is -10 / 2 = -5, so 2.5 past the first point gives -12.5.
  EXPECT_DOUBLE_EQ(Math01::OnLine(0.5, 0, 2.5, -10, 3.0), -12.5);  // extended beyond
  EXPECT_DOUBLE_EQ(Math01::OnLine(0.5, 8, 2.5, 0, 2.0), 2.0);
  EXPECT_DOUBLE_EQ(Math01::OnLine(1, 4, 1, 9, 5), 24.0);            // vertical: divides by 1
  // Taken as an ordinary x, NoValue would give about 10; it is treated as no x at all.
  EXPECT_EQ(Math01::OnLine(0.5, 8, 2.5, 0, Math01::NoValue), 0.0);
}

TEST(Math01PointByRatio, PercentOfTheWay) {
  CPoint r;
  Math01::PointByRatio(P(2, 4), P(6, 12), 50, r);
  EXPECT_DOUBLE_EQ(r.x, 4);
  EXPECT_DOUBLE_EQ(r.y, 8);
  // A negative percentage goes backwards from the first point: 2 - 0.5 * 4 = 0.
  Math01::PointByRatio(P(2, 4), P(6, 12), -50, r);
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.y, 0);
  Math01::PointByRatio(P(2, 4), P(6, 12), 100, r);
  EXPECT_DOUBLE_EQ(r.x, 6);
  EXPECT_DOUBLE_EQ(r.y, 12);
}

TEST(Math01PointByLength, AlongTheDirectionOfP2) {
  CPoint r;
  // The direction (3, 4) has length 5, so a length of 10 doubles it.
  Math01::PointByLength(P(0, 0), P(3, 4), 10, r);
  EXPECT_DOUBLE_EQ(r.x, 6);
  EXPECT_DOUBLE_EQ(r.y, 8);
  Math01::PointByLength(P(1, 1), P(4, 5), -5, r);
  EXPECT_DOUBLE_EQ(r.x, -2);
  EXPECT_DOUBLE_EQ(r.y, -3);
  // Coinciding points have no direction; the first point comes back whatever the length.
  Math01::PointByLength(P(2, 3), P(2, 3), 7, r);
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 3);
}

TEST(Math01SortUnique, SortsAndDropsEqualNeighbours) {
  double v[8] = {3, 1, 2, 3, 2, 2, 9, 9};
  std::int16_t n = 6;  // the two 9s lie beyond n
  // n is both input and output: six values go in, three distinct ones remain. The last argument
  // selects the order, 0 rising and -1 falling.
  Math01::SortUnique(v, n, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[6], 9);

  double w[5] = {1, 5, 5, 5, -2};
  n = 5;
  Math01::SortUnique(w, n, -1);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(w[0], 5);
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[2], -2);

  double one[1] = {4};
  n = 1;
  Math01::SortUnique(one, n, 0);
  EXPECT_EQ(n, 1);
  // A count larger than the array is refused.
  n = 2;
  EXPECT_THROW(Math01::SortUnique(one, n, 0), std::out_of_range);
}

TEST(Math01ErrorFunction, SimpsonWithAThousandIntervals) {
  EXPECT_EQ(Math01::ErrorFunction(0), 0);
  EXPECT_EQ(Math01::ErrorFunction(1), 0.8427007929497238);
  EXPECT_EQ(Math01::ErrorFunction(0.5), 0.5204998778130482);
  EXPECT_EQ(Math01::ErrorFunction(10), 0.9999999999999999);
  // A negative argument gives 0, not the odd reflection of the mathematical function.
  EXPECT_EQ(Math01::ErrorFunction(-1), 0);
  EXPECT_LE(Math01::ErrorFunction(30), 1);
}

// The function rises with its argument, and an argument asked for again,
// after many others, gives its own value, never one kept for another
// argument.
TEST(Math01ErrorFunction, EveryArgumentGetsItsOwnValue) {
  std::vector<double> first;
  for (int i = 0; i < 300; ++i) first.push_back(Math01::ErrorFunction(0.01 * i));
  for (int i = 1; i < 300; ++i) EXPECT_LT(first[i - 1], first[i]) << i;
  // Going backwards with 1 asked for in between makes each lookup follow a different argument.
  for (int i = 299; i >= 0; --i) {
    EXPECT_EQ(Math01::ErrorFunction(0.01 * i), first[i]) << i;
    EXPECT_EQ(Math01::ErrorFunction(1), 0.8427007929497238) << i;
  }
  EXPECT_EQ(Math01::ErrorFunction(-0.0), 0);
  EXPECT_EQ(Math01::ErrorFunction(0.5), 0.5204998778130482);
}

}  // namespace
