// Text turned by a whole number of degrees, drawn at the surface's current
// position in a font built from the surface's own font.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/sketch/DeviceScale.h"
#include "ui/sketch/SketchCanvas.h"

class TurnedText : public DeviceScale {
 public:
  // Degrees counter-clockwise; 0 until set.
  void SetAngle(std::int16_t nAngle) { angle_ = nAngle; }
  std::int16_t Angle() const { return angle_; }

  // Draws the text with its upper-left point at the current position,
  // turned by Angle about that point, in the surface's fore colour. The
  // font has the surface font's face, attributes and size (its cell height
  // in pixels from the size in points). The current position stays.
  // Device must have been set.
  void Label(std::string_view sText);

  // The font record of the last label.
  const LogFont& Font() const { return font_; }

 private:
  LogFont font_;
  std::int16_t angle_ = 0;
};
