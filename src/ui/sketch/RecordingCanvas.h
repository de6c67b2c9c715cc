// A surface for the tests: it draws nothing and logs every primitive in
// scale units, in the order drawn. Text metrics are fixed so that placements
// can be worked out by hand: a font's cell is CellHeightPixels high and
// every code page 932 byte of a text half a cell wide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/sketch/SketchCanvas.h"

struct CanvasRecord {
  enum class Kind { Clear, Line, Text, Fill };
  Kind kind = Kind::Line;
  // Line: the two ends; Text: the upper-left point of the text; Fill: the
  // seed; in the scale units of the moment.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Turned text and fill: the pixel given.
  std::int32_t px = 0, py = 0;
  // Line: colour and line style. Text: the fore colour. Fill: the fill
  // colour, with the boundary colour and the fill style. Clear: the back
  // colour.
  std::int32_t colour = 0;
  std::int16_t style = 0;
  std::int32_t boundary = 0;
  // Text: the text, its font size (points; 0 for a turned text), cell
  // height in pixels, angle in degrees, whether it was drawn turned
  // (TextOut) and the size of its box in scale units.
  std::string text;
  double size = 0;
  std::int32_t cellHeight = 0;
  double angle = 0;
  bool turned = false;
  double width = 0, height = 0;
  LogFont font;
};

class RecordingCanvas : public SketchCanvas {
 public:
  explicit RecordingCanvas(std::int32_t pixelWidth = 900, std::int32_t pixelHeight = 500)
      : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

  std::int32_t PixelWidth() const override { return pixelWidth_; }
  std::int32_t PixelHeight() const override { return pixelHeight_; }

  void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
  void Print(std::string_view text) override;
  void FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) override;
  void TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) override;

  std::vector<CanvasRecord> records;
  // The records of one kind, in order.
  std::vector<CanvasRecord> Of(CanvasRecord::Kind kind) const;
  std::vector<CanvasRecord> Lines() const { return Of(CanvasRecord::Kind::Line); }
  std::vector<CanvasRecord> Texts() const { return Of(CanvasRecord::Kind::Text); }
  std::vector<CanvasRecord> Fills() const { return Of(CanvasRecord::Kind::Fill); }

 protected:
  void ClearPixels(std::int32_t colour) override;
  double TextWidthPixels(std::string_view text, std::int32_t cellHeight) override;

 private:
  std::int32_t pixelWidth_;
  std::int32_t pixelHeight_;
};
