/*
 * Maps scale units onto the pixel size that the derived class reports. The scale getters return
 * the stored user values under UserScale and otherwise compute from the mode and the current pixel
 * size. Conversions and text measures go through these getters, so they need no mode checks of
 * their own.
 */
#include "ui/sketch/SketchCanvas.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Rounding.h"

namespace {

constexpr double kTwipsPerPixel = 15;

void RequireExtent(double v) {
  if (v == 0 || !std::isfinite(v)) throw std::invalid_argument("a scale needs a finite width and height");
}

}  // namespace

std::int32_t PixelIndex(double position) {
  // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(position)) return std::numeric_limits<std::int32_t>::min();
  const double r = RoundHalfEven(position);
  if (r <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (r >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

void SketchCanvas::Cls() {
  ClearPixels(backColor_);
  currentX_ = 0;
  currentY_ = 0;
}

void SketchCanvas::SetScaleMode(std::int16_t mode) {
  switch (mode) {
    case UserScale:
      // The user scale starts from the values of the moment.
      userLeft_ = ScaleLeft();
      userTop_ = ScaleTop();
      userWidth_ = ScaleWidth();
      userHeight_ = ScaleHeight();
      break;
    case Twips:
    case Pixels:
      break;
    default:
      throw std::invalid_argument("unsupported scale mode");
  }
  // Assigned last because the getters above still read the old mode: 100 pixels under Twips are
  // stored as a user width of 1500.
  scaleMode_ = mode;
}

double SketchCanvas::ScaleLeft() const { return scaleMode_ == UserScale ? userLeft_ : 0; }
double SketchCanvas::ScaleTop() const { return scaleMode_ == UserScale ? userTop_ : 0; }

double SketchCanvas::ScaleWidth() const {
  if (scaleMode_ == UserScale) return userWidth_;
  return PixelWidth() * (scaleMode_ == Twips ? kTwipsPerPixel : 1);
}

double SketchCanvas::ScaleHeight() const {
  if (scaleMode_ == UserScale) return userHeight_;
  return PixelHeight() * (scaleMode_ == Twips ? kTwipsPerPixel : 1);
}

void SketchCanvas::SetScaleWidth(double v) {
  // Checked first so that a rejected value leaves the scale untouched; the mode switch then
  // freezes the other three values.
  RequireExtent(v);
  SetScaleMode(UserScale);
  userWidth_ = v;
}

void SketchCanvas::SetScaleHeight(double v) {
  RequireExtent(v);
  SetScaleMode(UserScale);
  userHeight_ = v;
}

void SketchCanvas::Scale(double x1, double y1, double x2, double y2) {
  RequireExtent(x2 - x1);
  RequireExtent(y2 - y1);
  // Set directly, since all four values are replaced. A negative height turns the axis upward:
  // after Scale(0, 10, 10, 0) on 200 pixels, y 10 maps to 0 and y 0 to 200.
  scaleMode_ = UserScale;
  userLeft_ = x1;
  userTop_ = y1;
  userWidth_ = x2 - x1;
  userHeight_ = y2 - y1;
}

double SketchCanvas::PixelPosX(double x) const { return (x - ScaleLeft()) * PixelWidth() / ScaleWidth(); }
double SketchCanvas::PixelPosY(double y) const { return (y - ScaleTop()) * PixelHeight() / ScaleHeight(); }

double SketchCanvas::ScalePosX(double px) const {
  return PixelWidth() == 0 ? ScaleLeft() : px * ScaleWidth() / PixelWidth() + ScaleLeft();
}

double SketchCanvas::ScalePosY(double py) const {
  return PixelHeight() == 0 ? ScaleTop() : py * ScaleHeight() / PixelHeight() + ScaleTop();
}

std::int32_t SketchCanvas::CellHeightPixels(double size) const {
  // Rounds first, then truncates: 10 points give 960 / 72 = 13.
  return static_cast<std::int32_t>(RoundHalfEven(LogPixelsY() * size)) / 72;
}

double SketchCanvas::TextWidth(std::string_view text) {
  const double px = TextWidthPixels(text, CellHeightPixels(font_.Size));
  return PixelWidth() == 0 ? 0 : px * ScaleWidth() / PixelWidth();
}

double SketchCanvas::TextHeight(std::string_view) const {
  const double px = CellHeightPixels(font_.Size);
  return PixelHeight() == 0 ? 0 : px * ScaleHeight() / PixelHeight();
}
