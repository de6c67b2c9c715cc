#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "base/Plane.h"
#include "base/Numerics.h"

namespace {

PlanePoint P(double x, double y) {
  PlanePoint p;
  p.xy(x, y);
  return p;
}

TEST(NumericsConstants, ProgramValues) {
  Numerics::MathInit();
  EXPECT_EQ(Numerics::PI, 3.1415926536);
  EXPECT_EQ(Numerics::NoValue, 1E-10);
}

TEST(NumericsRotatePoint, CounterClockwiseOnAPageWithYDown) {
  PlanePoint r;
  Numerics::RotatePoint(r, P(1, 0), P(0, 0), 90);
  // The program's PI is about 1E-11 too large, which leaves residues.
  EXPECT_DOUBLE_EQ(r.x, -5.1036340118618875e-12);
  EXPECT_DOUBLE_EQ(r.y, -1);
  Numerics::RotatePoint(r, P(1, 0), P(0, 0), 180);
  EXPECT_DOUBLE_EQ(r.x, -1);
  // PI * 180 / 180 is one step above PI, whose sine is -1.0207268023723775E-11.
  EXPECT_DOUBLE_EQ(r.y, 1.0207268023723775e-11);

  // About another centre, into the centre object itself.
  PlanePoint c = P(10, 20);
  Numerics::RotatePoint(c, P(12, 20), c, 90);
  EXPECT_NEAR(c.x, 10, 1e-9);
  EXPECT_NEAR(c.y, 18, 1e-9);
  // Into the point itself.
  PlanePoint p = P(10, 25);
  Numerics::RotatePoint(p, p, P(10, 20), -90);
  EXPECT_NEAR(p.x, 5, 1e-9);
  EXPECT_NEAR(p.y, 20, 1e-9);
}

// Angles taken in turn, each again after others, give exactly the turn of
// their own cosine and sine.
TEST(NumericsRotatePoint, EachAngleInTurnGivesItsOwnTurn) {
  const double angles[] = {90, 45, 90, 0, -0.0, 90, 30, 30, 45, 0, 90};
  for (const double angle : angles) {
    PlanePoint r;
    Numerics::RotatePoint(r, P(3, 7), P(1, 2), angle);
    const double a = Numerics::PI * angle / 180;
    const double dx = 2, dyUp = -5;
    EXPECT_EQ(r.x, dx * std::cos(a) - dyUp * std::sin(a) + 1) << angle;
    EXPECT_EQ(r.y, -(dx * std::sin(a) + dyUp * std::cos(a)) + 2) << angle;
  }
}

// A turn worked out once turns every point as RotatePoint by its angle
// does, bit for bit, whatever angles were worked out between (the turns are
// all taken first, then used), into the point itself too.
TEST(NumericsRotatePoint, ATurnWorkedOutOnceTurnsAsItsAngle) {
  const double angles[] = {90, 45, 90, 0, -0.0, 30, -90, 180, 1e-320};
  std::vector<Numerics::Turn> turns;
  for (const double angle : angles) turns.push_back(Numerics::TurnOf(angle));
  for (std::size_t i = 0; i < std::size(angles); ++i) {
    for (const PlanePoint& point : {P(3, 7), P(-2.5, 0), P(1, 2)}) {
      PlanePoint byAngle, byTurn = point;
      Numerics::RotatePoint(byAngle, point, P(1, 2), angles[i]);
      Numerics::RotatePoint(byTurn, byTurn, P(1, 2), turns[i]);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(byTurn.x), std::bit_cast<std::uint64_t>(byAngle.x)) << angles[i];
      EXPECT_EQ(std::bit_cast<std::uint64_t>(byTurn.y), std::bit_cast<std::uint64_t>(byAngle.y)) << angles[i];
    }
  }
}

TEST(NumericsCenterPoint, MeanOfTheFirstNPoints) {
  const std::vector<PlanePoint> pts = {P(0, 0), P(4, 0), P(4, 2), P(100, 100)};
  PlanePoint c;
  Numerics::CenterPoint(pts, 3, c);
  EXPECT_DOUBLE_EQ(c.x, 8.0 / 3);
  EXPECT_DOUBLE_EQ(c.y, 2.0 / 3);
  PlanePoint arr[2] = {P(1, 1), P(3, 5)};
  Numerics::CenterPoint(arr, 2, c);
  EXPECT_DOUBLE_EQ(c.x, 2);
  EXPECT_DOUBLE_EQ(c.y, 3);
}

TEST(NumericsCenterPoint, NoPointsOrTooManyIsAProgrammingError) {
  const std::vector<PlanePoint> pts = {P(1, 1)};
  PlanePoint c = P(7, 7);
  EXPECT_THROW(Numerics::CenterPoint(pts, 0, c), std::invalid_argument);
  EXPECT_THROW(Numerics::CenterPoint(pts, 2, c), std::out_of_range);
  EXPECT_EQ(c.x, 7);
}

TEST(NumericsPointDistance, Pythagoras) {
  EXPECT_DOUBLE_EQ(Numerics::PointDistance(P(1, 1), P(4, 5)), 5);
  EXPECT_EQ(Numerics::PointDistance(P(2, 2), P(2, 2)), 0);
}

TEST(NumericsLinePoint, CompletesTheMissingCoordinate) {
  struct Case {
    PlanePoint p1, p2, pt;
    double ex, ey;
  };
  const Case cases[] = {
      {P(0, 0), P(10, 20), P(5, 0), 5, 10},              // y from x
      {P(0, 0), P(10, 20), P(15, 0), 15, 30},            // extrapolated
      {P(0, 0), P(10, 20), P(Numerics::NoValue, 5), 2.5, 5},  // x from y
      {P(2, 0), P(2, 10), P(2, 0), 2, 0},                // vertical line: divides by 1
      {P(2, 0), P(2, 10), P(3, 0), 3, 10},
      {P(0, 5), P(10, 5), P(Numerics::NoValue, 5), 0, 5},  // horizontal line, x sought
  };
  for (const Case& c : cases) {
    PlanePoint pt = c.pt;
    Numerics::LinePoint(c.p1, c.p2, pt);
    EXPECT_DOUBLE_EQ(pt.x, c.ex);
    EXPECT_DOUBLE_EQ(pt.y, c.ey);
  }
}

TEST(NumericsOnLine, ValueOnTheLineOrZeroWithoutAnX) {
  EXPECT_DOUBLE_EQ(Numerics::OnLine(0.5, 0, 2.5, -10, 3.0), -12.5);  // extended beyond
  EXPECT_DOUBLE_EQ(Numerics::OnLine(0.5, 8, 2.5, 0, 2.0), 2.0);
  EXPECT_DOUBLE_EQ(Numerics::OnLine(1, 4, 1, 9, 5), 24.0);            // vertical: divides by 1
  EXPECT_EQ(Numerics::OnLine(0.5, 8, 2.5, 0, Numerics::NoValue), 0.0);
}

TEST(NumericsPointByRatio, PercentOfTheWay) {
  PlanePoint r;
  Numerics::PointByRatio(P(2, 4), P(6, 12), 50, r);
  EXPECT_DOUBLE_EQ(r.x, 4);
  EXPECT_DOUBLE_EQ(r.y, 8);
  Numerics::PointByRatio(P(2, 4), P(6, 12), -50, r);
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.y, 0);
  Numerics::PointByRatio(P(2, 4), P(6, 12), 100, r);
  EXPECT_DOUBLE_EQ(r.x, 6);
  EXPECT_DOUBLE_EQ(r.y, 12);
}

TEST(NumericsPointByLength, AlongTheDirectionOfP2) {
  PlanePoint r;
  Numerics::PointByLength(P(0, 0), P(3, 4), 10, r);
  EXPECT_DOUBLE_EQ(r.x, 6);
  EXPECT_DOUBLE_EQ(r.y, 8);
  Numerics::PointByLength(P(1, 1), P(4, 5), -5, r);
  EXPECT_DOUBLE_EQ(r.x, -2);
  EXPECT_DOUBLE_EQ(r.y, -3);
  Numerics::PointByLength(P(2, 3), P(2, 3), 7, r);
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 3);
}

TEST(NumericsSortUnique, SortsAndDropsEqualNeighbours) {
  double v[8] = {3, 1, 2, 3, 2, 2, 9, 9};
  std::int16_t n = 6;  // the two 9s lie beyond n
  Numerics::SortUnique(v, n, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[6], 9);

  double w[5] = {1, 5, 5, 5, -2};
  n = 5;
  Numerics::SortUnique(w, n, -1);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(w[0], 5);
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[2], -2);

  double one[1] = {4};
  n = 1;
  Numerics::SortUnique(one, n, 0);
  EXPECT_EQ(n, 1);
  n = 2;
  EXPECT_THROW(Numerics::SortUnique(one, n, 0), std::out_of_range);
}

TEST(NumericsErrorFunction, SimpsonWithAThousandIntervals) {
  EXPECT_EQ(Numerics::ErrorFunction(0), 0);
  EXPECT_EQ(Numerics::ErrorFunction(1), 0.8427007929497238);
  EXPECT_EQ(Numerics::ErrorFunction(0.5), 0.5204998778130482);
  EXPECT_EQ(Numerics::ErrorFunction(10), 0.9999999999999999);
  EXPECT_EQ(Numerics::ErrorFunction(-1), 0);
  EXPECT_LE(Numerics::ErrorFunction(30), 1);
}

// The function rises with its argument, and an argument asked for again,
// after many others, gives its own value, never one kept for another
// argument.
TEST(NumericsErrorFunction, EveryArgumentGetsItsOwnValue) {
  std::vector<double> first;
  for (int i = 0; i < 300; ++i) first.push_back(Numerics::ErrorFunction(0.01 * i));
  for (int i = 1; i < 300; ++i) EXPECT_LT(first[i - 1], first[i]) << i;
  for (int i = 299; i >= 0; --i) {
    EXPECT_EQ(Numerics::ErrorFunction(0.01 * i), first[i]) << i;
    EXPECT_EQ(Numerics::ErrorFunction(1), 0.8427007929497238) << i;
  }
  EXPECT_EQ(Numerics::ErrorFunction(-0.0), 0);
  EXPECT_EQ(Numerics::ErrorFunction(0.5), 0.5204998778130482);
}

}  // namespace
