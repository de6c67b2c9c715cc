// How a surface's scale units map onto its pixels, measured once when the
// surface is bound: the base of the flood fill and the turned text, which
// take positions in scale units and work in pixels underneath.
#pragma once

#include <cstdint>

#include "ui/sketch/SketchCanvas.h"

class DeviceScale {
 public:
  // Binds the surface and measures its scale: its pixel size is read in the
  // pixel mode, then the surface gets back the scale it had.
  void Device(SketchCanvas& objDevice);

 protected:
  // Pixel column (row) of a position in scale units: the offset from the
  // scale's left (top) edge times the pixels per unit, both in single
  // precision, rounded to the nearest whole pixel, a half to the even one.
  std::int32_t PixelX(float v) const;
  std::int32_t PixelY(float v) const;
  // The same without rounding.
  double PixelPosX(double v) const { return (static_cast<float>(v) - scaleLeft_) * pixelsPerUnitX_; }
  double PixelPosY(double v) const { return (static_cast<float>(v) - scaleTop_) * pixelsPerUnitY_; }

  SketchCanvas* device_ = nullptr;
  float scaleLeft_ = 0;
  float scaleTop_ = 0;
  float pixelsPerUnitX_ = 0;
  float pixelsPerUnitY_ = 0;
};
