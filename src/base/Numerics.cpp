#include "base/Numerics.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Numerics {

void MathInit() {}

Turn TurnOf(double angle) {
  const double a = PI * angle / 180;
  // No turn (most texts of a figure): the cosine and sine of +0 are 1 and
  // 0 exactly, and the same sums are formed with them.
  if (a == 0 && !std::signbit(a)) return Turn{1.0, 0.0};
  // The turned texts of a figure mostly share one angle (90 degrees for the
  // heights): the cosine and sine of the last one are kept, by the exact
  // bits of the angle.
  thread_local std::uint64_t lastBits = 0;
  thread_local double lastCos = 1.0, lastSin = 0.0;
  const auto bits = std::bit_cast<std::uint64_t>(a);
  if (bits != lastBits) {
    lastBits = bits;
    lastCos = std::cos(a);
    lastSin = std::sin(a);
  }
  return Turn{lastCos, lastSin};
}

void RotatePoint(PlanePoint& result, const PlanePoint& point, const PlanePoint& centre, double angle) {
  RotatePoint(result, point, centre, TurnOf(angle));
}

void CenterPoint(std::span<const PlanePoint> points, std::int16_t n, PlanePoint& result) {
  if (n < 1) throw std::invalid_argument("CenterPoint needs at least one point");
  if (static_cast<std::size_t>(n) > points.size())
    throw std::out_of_range("CenterPoint: more points asked for than given");
  double sx = 0, sy = 0;
  for (std::int16_t i = 0; i < n; ++i) {
    sx = sx + points[i].x;
    sy = sy + points[i].y;
  }
  result.x = sx / static_cast<double>(n);
  result.y = sy / static_cast<double>(n);
}

double PointDistance(const PlanePoint& p1, const PlanePoint& p2) {
  const double dx = p1.x - p2.x;
  const double dy = p1.y - p2.y;
  return std::sqrt(dx * dx + dy * dy);
}

void LinePoint(const PlanePoint& p1, const PlanePoint& p2, PlanePoint& pt) {
  if (pt.x == NoValue) {
    double d = p2.y - p1.y;
    if (d == 0) d = 1;
    pt.x = (p2.x - p1.x) * (pt.y - p1.y) / d + p1.x;
  } else {
    double d = p2.x - p1.x;
    if (d == 0) d = 1;
    pt.y = (p2.y - p1.y) * (pt.x - p1.x) / d + p1.y;
  }
}

double OnLine(double x1, double y1, double x2, double y2, double x) {
  PlanePoint p1, p2, pt;
  p1.xy(x1, y1);
  p2.xy(x2, y2);
  pt.x = x;
  LinePoint(p1, p2, pt);
  return pt.y;
}

void PointByRatio(const PlanePoint& p1, const PlanePoint& p2, double ratio, PlanePoint& result) {
  result.x = (p2.x - p1.x) * ratio / 100 + p1.x;
  result.y = (p2.y - p1.y) * ratio / 100 + p1.y;
}

void PointByLength(const PlanePoint& p1, const PlanePoint& p2, double length, PlanePoint& result) {
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  const double L = PointDistance(p1, p2);
  if (L == 0) {
    result.x = p1.x;
    result.y = p1.y;
    return;
  }
  result.x = dx * length / L + p1.x;
  result.y = dy * length / L + p1.y;
}

void SortUnique(std::span<double> values, std::int16_t& n, std::int16_t descending) {
  if (n > 0 && static_cast<std::size_t>(n) > values.size())
    throw std::out_of_range("SortUnique: more values than the array holds");
  // Exchange sort; equal values are never exchanged.
  for (int i = 0; i <= n - 2; ++i) {
    for (int j = i + 1; j <= n - 1; ++j) {
      const bool swap = descending == 0 ? values[i] > values[j] : values[i] < values[j];
      if (swap) std::swap(values[i], values[j]);
    }
  }
  // Equal neighbours, from the end towards the start.
  for (int i = n - 2; i >= 0; --i) {
    if (values[i] == values[i + 1]) {
      for (int k = i + 1; k <= n - 2; ++k) values[k] = values[k + 1];
      --n;
    }
  }
}

namespace {

// Simpson's rule over 0 to x with 1000 intervals.
double SimpsonErrorFunction(double x) {
  const double h = x / 1000;
  double t = 0;
  double s = 0;
  // Each pair of intervals starts where the previous one ended: its first
  // ordinate is the previous one's last, at the same t.
  double f0 = std::exp(-(t * t));
  for (int i = 0; i < 500; ++i) {
    t = t + h;
    const double f1 = std::exp(-(t * t));
    t = t + h;
    const double f2 = std::exp(-(t * t));
    s = s + ((f0 + 4 * f1) + f2) * h / 3;
    f0 = f2;
  }
  // The circle constant here is the fifteen-digit literal, not the
  // eleven-digit PI.
  double e = s * 2 / std::sqrt(3.14159265358979);
  if (e > 1) e = 1;
  if (e < 0) e = 0;
  return e;
}

}  // namespace

double ErrorFunction(double x) {
  // The value is Simpson's rule's for every argument. The rule takes a
  // thousand exponentials, and the chloride checks ask for the same few
  // arguments again and again, in a run and in the next run after a change
  // that leaves the covers and the chloride inputs as they were (measured:
  // 4 % of a limit-state report): the last results are kept by the exact
  // bits of their argument, and an argument finds only its own.
  struct Entry {
    std::uint64_t bits = 0;
    double value = 0;
    bool used = false;
  };
  constexpr std::size_t kEntries = 64;
  thread_local Entry table[kEntries];
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  Entry& entry = table[(bits ^ bits >> 17 ^ bits >> 31 ^ bits >> 47) % kEntries];
  if (!entry.used || entry.bits != bits) entry = {bits, SimpsonErrorFunction(x), true};
  return entry.value;
}

}  // namespace Numerics
