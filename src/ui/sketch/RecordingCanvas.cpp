/*
 * Carries out the canvas primitives by appending a record to one list, so the order of the calls
 * can be read back. Style, colours, font size and position are copied at the time of the call, and
 * later changes leave earlier records as they were.
 */
#include "ui/sketch/RecordingCanvas.h"

#include "base/Format.h"

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
  CanvasRecord r;
  r.kind = CanvasRecord::Kind::Line;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.colour = colour;
  r.style = DrawStyle();
  records.push_back(r);
}

void RecordingCanvas::Print(std::string_view text) {
  CanvasRecord r;
  r.kind = CanvasRecord::Kind::Text;
  // The text goes to the current position, so that has to be set before the call.
  r.x1 = CurrentX();
  r.y1 = CurrentY();
  r.colour = ForeColor();
  r.text = std::string(text);
  r.size = Font().Size;
  r.cellHeight = CellHeightPixels(Font().Size);
  r.width = TextWidth(text);
  r.height = TextHeight(text);
  records.push_back(r);
}

void RecordingCanvas::FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) {
  CanvasRecord r;
  r.kind = CanvasRecord::Kind::Fill;
  r.px = x;
  r.py = y;
  r.x1 = ScalePosX(x);
  r.y1 = ScalePosY(y);
  r.colour = FillColor();
  r.style = FillStyle();
  r.boundary = boundaryColour;
  records.push_back(r);
}

void RecordingCanvas::TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) {
  CanvasRecord r;
  r.kind = CanvasRecord::Kind::Text;
  r.px = x;
  r.py = y;
  r.x1 = ScalePosX(x);
  r.y1 = ScalePosY(y);
  r.colour = ForeColor();
  r.text = std::string(text);
  r.cellHeight = font.lfHeight;
  // The escapement counts tenths of a degree: 900 gives 90.
  r.angle = font.lfEscapement / 10.0;
  r.turned = true;
  // Subtracting the position of pixel 0 removes the scale's origin and leaves a pure length.
  r.width = ScalePosX(TextWidthPixels(text, font.lfHeight)) - ScalePosX(0);
  r.height = ScalePosY(font.lfHeight) - ScalePosY(0);
  r.font = font;
  records.push_back(r);
}

std::vector<CanvasRecord> RecordingCanvas::Of(CanvasRecord::Kind kind) const {
  std::vector<CanvasRecord> out;
  for (const auto& r : records)
    if (r.kind == kind) out.push_back(r);
  return out;
}

void RecordingCanvas::ClearPixels(std::int32_t colour) {
  // A clear is logged like any other call; earlier records stay.
  CanvasRecord r;
  r.kind = CanvasRecord::Kind::Clear;
  r.colour = colour;
  records.push_back(r);
}

double RecordingCanvas::TextWidthPixels(std::string_view text, std::int32_t cellHeight) {
  // Five bytes in a cell 12 high measure 30 pixels. Dividing by 2.0 keeps half pixels.
  return LenAnsi(text) * cellHeight / 2.0;
}
