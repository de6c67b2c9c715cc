/*
 * Turns positions in scale units into whole pixels with an origin and factors that Device measures
 * once; a scale set on the surface afterwards takes effect here only when Device is called again.
 */
#include "ui/sketch/DeviceScale.h"

void DeviceScale::Device(SketchCanvas& objDevice) {
  device_ = &objDevice;
  // The scale has to be read before the switch to pixels below, which replaces these values.
  const std::int16_t mode = objDevice.ScaleMode();
  scaleLeft_ = static_cast<float>(objDevice.ScaleLeft());
  scaleTop_ = static_cast<float>(objDevice.ScaleTop());
  const float right = static_cast<float>(objDevice.ScaleWidth()) + scaleLeft_;
  const float bottom = static_cast<float>(objDevice.ScaleHeight()) + scaleTop_;

  objDevice.SetScaleMode(SketchCanvas::Pixels);
  const float pixelWidth = static_cast<float>(objDevice.ScaleWidth());
  const float pixelHeight = static_cast<float>(objDevice.ScaleHeight());

  if (mode != SketchCanvas::UserScale)
    objDevice.SetScaleMode(mode);
  else
    objDevice.Scale(scaleLeft_, scaleTop_, right, bottom);

  // With 900 pixels for 1800 units the factor is 0.5; if the left edge is 100, position 500 falls
  // on column 200.
  pixelsPerUnitX_ = pixelWidth / (right - scaleLeft_);
  pixelsPerUnitY_ = pixelHeight / (bottom - scaleTop_);
}

std::int32_t DeviceScale::PixelX(float v) const {
  const float p = (v - scaleLeft_) * pixelsPerUnitX_;
  return PixelIndex(p);
}

std::int32_t DeviceScale::PixelY(float v) const {
  const float p = (v - scaleTop_) * pixelsPerUnitY_;
  return PixelIndex(p);
}
