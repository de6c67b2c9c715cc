// Flood fill of a surface from a seed given in its scale units, with the
// surface's fill colour and fill style, up to pixels of its fore colour.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "ui/sketch/DeviceScale.h"

class FloodFillPainter : public DeviceScale {
 public:
  // Fills from the pixel of (fX, fY). Device must have been set.
  void Flood(float fX, float fY);
  // True when the pixel of the seed (fX, fY) lies inside the polygon of the
  // first point_N points (scale units) and clear of its outline by more
  // than the outline's pixels can stray from the exact edges; a fill from
  // there stays inside the drawn outline. Device must have been set.
  bool Encloses(const PlanePoint* rPoint, std::int16_t point_N, float fX, float fY) const;
};
