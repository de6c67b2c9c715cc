#include "ui/sketch/TurnedText.h"

#include <string>

#include "base/Format.h"
#include "base/TextChars.h"

namespace {

// The face name as far as it fits 31 bytes of code page 932 (a font
// record holds 32 with the closing NUL): whole characters only.
std::string FittedFaceName(const std::string& name) {
  std::string_view fitted = name;
  // The last character dropped, one at a time.
  while (LenAnsi(fitted) > 31) fitted = TextChars::First(fitted, TextChars::Count(fitted) - 1);
  return std::string(fitted);
}

}  // namespace

void TurnedText::Label(std::string_view sText) {
  const CanvasFont& f = device_->Font();
  font_.lfFaceName = FittedFaceName(f.Name);
  font_.lfHeight = device_->CellHeightPixels(static_cast<float>(f.Size));
  font_.lfItalic = f.Italic ? 1 : 0;
  font_.lfUnderline = f.UnderLine ? 1 : 0;
  font_.lfStrikeOut = f.Strikethrough ? 1 : 0;
  font_.lfWeight = f.Weight;
  font_.lfEscapement = angle_ * 10;
  font_.lfOrientation = angle_ * 10;

  const std::int32_t x = PixelX(static_cast<float>(device_->CurrentX()));
  const std::int32_t y = PixelY(static_cast<float>(device_->CurrentY()));
  device_->TextOut(x, y, font_, sText);
}
