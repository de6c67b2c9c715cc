// The picture box of the sketches on screen: a bitmap as large as the
// widget, drawn with the scale, style, colour and font state of
// SketchCanvas. Lines are drawn pixel by pixel without smoothing, so every
// line pixel has exactly the line's colour and a flood fill stops at it; a
// line is closed for the four-neighbour fill (its pixels touch at least
// diagonally). Texts are drawn with the widget's fonts, the font's cell as
// high as CellHeightPixels. The bitmap keeps what was drawn until it is
// cleared; a resize keeps the drawing at the upper-left corner and the
// scale as it was set.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "ui/sketch/SketchCanvas.h"

class CanvasWidget : public QWidget, public SketchCanvas {
  Q_OBJECT
 public:
  // A black surface.
  explicit CanvasWidget(QWidget* parent = nullptr);

  std::int32_t PixelWidth() const override { return Bitmap().width(); }
  std::int32_t PixelHeight() const override { return Bitmap().height(); }
  // The drawing as it stands.
  const QImage& Image() const { return Bitmap(); }
  // The colour value of a pixel (0 outside the surface).
  std::int32_t PixelColour(int x, int y) const;

  // Replaces the drawing by the picture of an image file, at the upper-left
  // corner over the back colour. A file that cannot be read leaves the
  // surface in the back colour; the result says whether it was read.
  bool LoadPicture(const QString& path);
  // An empty picture: the surface in the back colour.
  void ClearPicture() { ClearPixels(BackColor()); }

  void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
  void Print(std::string_view text) override;
  void FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) override;
  void TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) override;

 protected:
  void ClearPixels(std::int32_t colour) override;
  double TextWidthPixels(std::string_view text, std::int32_t cellHeight) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The pixels from (x1, y1) to (x2, y2), pixel positions, in the line
  // style; the part outside the surface is cut off first.
  void RasterLine(double x1, double y1, double x2, double y2, std::uint32_t rgb);
  void DrawString(int x, int y, double angle, const std::string& family, std::int32_t cellHeight,
                  std::int32_t weight, bool italic, bool underline, bool strikeOut, std::string_view text);
  QFont FontFor(const std::string& family, std::int32_t cellHeight, std::int32_t weight, bool italic,
                bool underline, bool strikeOut);

  // The bitmap at the widget's size of the moment (a widget that is not
  // shown gets its new size without a resize event): a new size keeps the
  // drawing at the upper-left corner over the back colour.
  const QImage& Bitmap() const;
  QImage& Bitmap();

  mutable QImage image_;
  // Pixel size of the font whose line fits a cell, by family and cell height.
  std::map<std::tuple<std::string, std::int32_t, std::int32_t, bool>, int> fittedSize_;
};
