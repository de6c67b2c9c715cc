// Program-wide constants, small plane-geometry procedures, and the sorting
// and error function the calculations share.
#pragma once

#include <cstdint>
#include <span>

#include "base/Plane.h"

namespace Numerics {

// The circle constant as the program has always used it (eleven digits).
inline constexpr double PI = 3.1415926536;
// A number field that was not entered holds exactly this value.
inline constexpr double NoValue = 1E-10;

// Start-up entry of the module. The two constants above are fixed at
// compile time, so there is nothing left to set; the call is kept so that
// start-up reads as it always did.
void MathInit();

// Writes into result the point rotated about centre by angle degrees,
// counter-clockwise as seen on a page whose y axis points down. result may
// be the same object as point or centre.
void RotatePoint(PlanePoint& result, const PlanePoint& point, const PlanePoint& centre, double angle);

// The cosine and sine of a turn by angle degrees as RotatePoint takes them,
// worked out once for turning several points by the same angle.
struct Turn {
  double cosA = 1, sinA = 0;
};
Turn TurnOf(double angle);
// RotatePoint by a turn worked out before: the same point, bit for bit.
inline void RotatePoint(PlanePoint& result, const PlanePoint& point, const PlanePoint& centre, const Turn& turn) {
  const double dx = point.x - centre.x;
  const double dyUp = -(point.y - centre.y);
  const double rx = dx * turn.cosA - dyUp * turn.sinA;
  const double ryUp = dx * turn.sinA + dyUp * turn.cosA;
  // result may be centre: x is written first, and centre.y is read after
  // it, which that write does not change.
  result.x = rx + centre.x;
  result.y = -ryUp + centre.y;
}

// Writes into result the mean of points[0] to points[n - 1]. n must lie
// between 1 and the number of points (std::invalid_argument /
// std::out_of_range otherwise).
void CenterPoint(std::span<const PlanePoint> points, std::int16_t n, PlanePoint& result);

// Distance of the two points.
double PointDistance(const PlanePoint& p1, const PlanePoint& p2);

// Completes pt on the straight line through p1 and p2 (extrapolating
// outside the segment). pt.x equal to NoValue asks for x from pt.y; any
// other pt.x asks for y from pt.x. A line parallel to the given axis
// divides by 1 instead of 0.
void LinePoint(const PlanePoint& p1, const PlanePoint& p2, PlanePoint& pt);

// The y at x of the straight line through (x1, y1) and (x2, y2), by
// LinePoint; an x equal to NoValue asks for no y and gives 0.
double OnLine(double x1, double y1, double x2, double y2, double x);

// The point at ratio percent of the way from p1 to p2 (0 gives p1, 100 p2).
void PointByRatio(const PlanePoint& p1, const PlanePoint& p2, double ratio, PlanePoint& result);

// The point at the given length from p1 towards p2; p1 itself when the two
// points coincide.
void PointByLength(const PlanePoint& p1, const PlanePoint& p2, double length, PlanePoint& result);

// Sorts values[0] to values[n - 1] (ascending when descending is 0,
// descending otherwise) and removes equal neighbours, lowering n. The
// positions from the new n to the old n - 1 keep stale copies. n must not
// exceed the size of values (std::out_of_range).
void SortUnique(std::span<double> values, std::int16_t& n, std::int16_t descending);

// The Gauss error function erf(x) by Simpson's rule with 1000 intervals,
// clamped to 0 to 1 (a negative x gives 0).
double ErrorFunction(double x);

}  // namespace Numerics
