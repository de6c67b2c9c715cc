// The picture box of the sketches on screen: a bitmap as large as the
// widget, drawn with the scale, style, colour and font state of
// SketchCanvas. Lines are drawn pixel by pixel without smoothing, so every
// line pixel has exactly the line's colour and a flood fill stops at it; a
// line is closed for the four-neighbour fill (its pixels touch at least
// diagonally). Texts are drawn with the widget's fonts, the font's cell as
// high as CellHeightPixels. The bitmap keeps what was drawn until it is
// cleared; a resize keeps the drawing at the upper-left corner and the
// scale as it was set.
//
// On a screen of more than one device pixel to a pixel (150 %, 200 %) every
// drawing is made a second time on a bitmap of the device's pixels, its
// positions, line patterns and font cells multiplied by the ratio, and the
// widget shows that one: lines a device pixel wide and labels as sharp as
// the text beside the sketch. The drawing at one pixel to a pixel stays
// the one the pixel queries (PixelColour, the flood fill's boundary) read.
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

  // The device pixels to a pixel the next drawing is made for (from the
  // next clearing on): 0 (the default) takes the screen's ratio; a test
  // sets one.
  void SetDeviceRatio(double ratio) { fixedRatio_ = ratio; }
  // The ratio of the drawing as it stands (1: no drawing at the device's
  // pixels), and that drawing.
  double DeviceRatio() const { return ratio_; }
  const QImage& DeviceImage() const { return device_; }

  void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
  void Print(std::string_view text) override;
  void FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) override;
  void TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) override;

 protected:
  void ClearPixels(std::int32_t colour) override;
  double TextWidthPixels(std::string_view text, std::int32_t cellHeight) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The pixels of img from (x1, y1) to (x2, y2), pixel positions, in the
  // line style (its runs `scale` times as long); the part outside the
  // surface is cut off first.
  void RasterLine(QImage& img, double x1, double y1, double x2, double y2, std::uint32_t rgb, double scale);
  // The text on img at pixel (x, y) of the surface, everything `scale` times
  // as large.
  void DrawString(QImage& img, double scale, int x, int y, double angle, const std::string& family,
                  std::int32_t cellHeight, std::int32_t weight, bool italic, bool underline, bool strikeOut,
                  std::string_view text);
  void DrawString(int x, int y, double angle, const std::string& family, std::int32_t cellHeight,
                  std::int32_t weight, bool italic, bool underline, bool strikeOut, std::string_view text);
  // Whether the drawing is made at the device's pixels too.
  bool AtDevicePixels() const { return ratio_ > 1; }
  // The device bitmap at the size of the moment's bitmap times the ratio.
  QImage& DeviceBitmap();
  QFont FontFor(const std::string& family, std::int32_t cellHeight, std::int32_t weight, bool italic,
                bool underline, bool strikeOut);

  // The bitmap at the widget's size of the moment (a widget that is not
  // shown gets its new size without a resize event): a new size keeps the
  // drawing at the upper-left corner over the back colour.
  const QImage& Bitmap() const;
  QImage& Bitmap();

  mutable QImage image_;
  QImage device_;
  double ratio_ = 1;
  double fixedRatio_ = 0;
  // Pixel size of the font whose line fits a cell, by family and cell height.
  std::map<std::tuple<std::string, std::int32_t, std::int32_t, bool>, int> fittedSize_;
};
