#include "ui/sketch/FloodFill.h"

#include <algorithm>
#include <cmath>

namespace {

// A drawn edge runs between its ends rounded to whole pixels (up to 0.71
// pixel off) and its pixels lie within half a pixel of that: no edge pixel
// is farther than 1.21 pixels from the exact edge.
constexpr double kClearance = 1.5;

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  double t = len2 == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

void FloodFillPainter::Flood(float fX, float fY) {
  const std::int32_t x = PixelX(fX);
  const std::int32_t y = PixelY(fY);
  device_->FloodFill(x, y, device_->ForeColor());
}

bool FloodFillPainter::Encloses(const PlanePoint* rPoint, std::int16_t point_N, float fX, float fY) const {
  if (point_N < 3) return false;
  const double sx = PixelX(fX), sy = PixelY(fY);
  bool inside = false;
  for (int i = 0, j = point_N - 1; i < point_N; j = i++) {
    const double ax = PixelPosX(rPoint[j].x), ay = PixelPosY(rPoint[j].y);
    const double bx = PixelPosX(rPoint[i].x), by = PixelPosY(rPoint[i].y);
    if (!(SegmentDistance(sx, sy, ax, ay, bx, by) > kClearance)) return false;
    if ((by > sy) != (ay > sy) && sx < (ax - bx) * (sy - by) / (ay - by) + bx) inside = !inside;
  }
  return inside;
}
