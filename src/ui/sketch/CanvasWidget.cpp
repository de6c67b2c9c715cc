#include "ui/sketch/CanvasWidget.h"

#include "ui/controls/BuiltInPictures.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::uint32_t ToRgb(std::int32_t colour) {
  return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Runs of drawn and skipped pixels of each line style, starting drawn.
std::vector<int> StylePattern(std::int16_t style) {
  switch (style) {
    case SketchCanvas::Dash: return {18, 6};
    case SketchCanvas::Dot: return {3, 3};
    case SketchCanvas::DashDot: return {9, 6, 3, 6};
    case SketchCanvas::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Cuts the segment to the box [lo, hiX] x [lo, hiY] (Liang-Barsky); false
// when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // An end inside the box stays exactly as given.
  const double ox = x1, oy = y1;
  if (t0 > 0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  if (t1 < 1) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  return true;
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {}

std::int32_t CanvasWidget::PixelColour(int x, int y) const {
  const QImage& img = Bitmap();
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  const QRgb p = img.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

bool CanvasWidget::LoadPicture(const QString& path) {
  ClearPixels(BackColor());
  const QImage picture = ReadPicture(path);
  if (picture.isNull()) return false;
  QPainter painter(&Bitmap());
  painter.drawImage(0, 0, picture);
  if (AtDevicePixels()) {
    QPainter device(&DeviceBitmap());
    device.setRenderHint(QPainter::SmoothPixmapTransform, true);
    device.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) * ratio_), picture);
  }
  return true;
}

void CanvasWidget::ClearPixels(std::int32_t colour) {
  Bitmap().fill(ToRgb(colour));
  // A new drawing is made for the screen the widget is on now.
  ratio_ = fixedRatio_ > 0 ? fixedRatio_ : devicePixelRatioF();
  if (AtDevicePixels())
    DeviceBitmap().fill(ToRgb(colour));
  else
    device_ = QImage();
  update();
}

QImage& CanvasWidget::DeviceBitmap() {
  const QImage& logical = Bitmap();
  const QSize size(static_cast<int>(std::ceil(logical.width() * ratio_)),
                   static_cast<int>(std::ceil(logical.height() * ratio_)));
  if (size != device_.size()) {
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(ToRgb(BackColor()));
    QPainter painter(&grown);
    painter.drawImage(0, 0, device_);
    painter.end();
    device_ = grown;
  }
  return device_;
}

void CanvasWidget::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
  const double px1 = PixelPosX(x1), py1 = PixelPosY(y1), px2 = PixelPosX(x2), py2 = PixelPosY(y2);
  RasterLine(Bitmap(), px1, py1, px2, py2, ToRgb(colour), 1);
  // The same line through the device's pixels: a position at the centre
  // of a pixel goes to the centre of the device pixels that make it up.
  if (AtDevicePixels()) {
    const auto at = [this](double p) { return p * ratio_ + (ratio_ - 1) / 2; };
    RasterLine(DeviceBitmap(), at(px1), at(py1), at(px2), at(py2), ToRgb(colour), ratio_);
  }
  update();
}

void CanvasWidget::RasterLine(QImage& img, double x1, double y1, double x2, double y2, std::uint32_t rgb,
                              double scale) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const int w = img.width(), h = img.height();
  // A margin of two pixels keeps the pixels at the edges as the whole line
  // would have chosen them.
  if (!ClipSegment(x1, y1, x2, y2, -2, w + 1, h + 1)) return;
  int x = PixelIndex(x1), y = PixelIndex(y1);
  const int xe = PixelIndex(x2), ye = PixelIndex(y2);
  const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
  const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
  std::vector<int> pattern = StylePattern(DrawStyle());
  for (int& run : pattern) run = std::max(1, static_cast<int>(std::lround(run * scale)));
  std::size_t run = 0;
  int left = pattern.empty() ? 0 : pattern[0];
  int err = dx + dy;
  for (;;) {
    const bool drawn = pattern.empty() || run % 2 == 0;
    if (drawn && x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(img.scanLine(y))[x] = rgb;
    if (!pattern.empty() && --left == 0) {
      run = (run + 1) % pattern.size();
      left = pattern[run];
    }
    if (x == xe && y == ye) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

namespace {

// Span fill of img over the four neighbours from (x, y) up to pixels of the
// boundary colour; a pixel is taken once, so a fill colour already present
// inside the boundary does not stop the fill.
void FillFrom(QImage& img, int x, int y, QRgb boundary, QRgb fill) {
  const int w = img.width(), h = img.height();
  auto row = [&](int yy) { return reinterpret_cast<QRgb*>(img.scanLine(yy)); };
  if (row(y)[x] == boundary) return;

  // Span fill over the four neighbours; a pixel is taken once, so a fill
  // colour already present inside the boundary does not stop the fill.
  std::vector<std::uint8_t> taken(static_cast<std::size_t>(w) * h, 0);
  auto open = [&](int xx, int yy) {
    return !taken[static_cast<std::size_t>(yy) * w + xx] && row(yy)[xx] != boundary;
  };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int xl = sx, xr = sx;
    while (xl > 0 && open(xl - 1, sy)) --xl;
    while (xr < w - 1 && open(xr + 1, sy)) ++xr;
    QRgb* line = row(sy);
    for (int xx = xl; xx <= xr; ++xx) {
      taken[static_cast<std::size_t>(sy) * w + xx] = 1;
      line[xx] = fill;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      for (int xx = xl; xx <= xr; ++xx) {
        if (open(xx, ny) && (xx == xl || !open(xx - 1, ny))) seeds.emplace_back(xx, ny);
      }
    }
  }
}

}  // namespace

void CanvasWidget::FloodFill(std::int32_t x, std::int32_t y, std::int32_t boundaryColour) {
  QImage& img = Bitmap();
  if (FillStyle() != FillSolid || x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
  const QRgb boundary = ToRgb(boundaryColour);
  if (reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] == boundary) return;
  const QRgb fill = ToRgb(FillColor());
  FillFrom(img, x, y, boundary, fill);
  if (AtDevicePixels()) {
    // The seed among the device pixels of the pixel: one the finer
    // outline does not cross.
    QImage& device = DeviceBitmap();
    const int x0 = static_cast<int>(x * ratio_), y0 = static_cast<int>(y * ratio_);
    const int span = static_cast<int>(std::ceil(ratio_));
    for (int k = 0; k < span * span; ++k) {
      const int dx = x0 + k % span, dy = y0 + k / span;
      if (dx >= device.width() || dy >= device.height()) continue;
      if (reinterpret_cast<const QRgb*>(device.constScanLine(dy))[dx] == boundary) continue;
      FillFrom(device, dx, dy, boundary, fill);
      break;
    }
  }
  update();
}

QFont CanvasWidget::FontFor(const std::string& family, std::int32_t cellHeight, std::int32_t weight,
                            bool italic, bool underline, bool strikeOut) {
  QFont f = family.empty() ? QWidget::font() : QFont(QString::fromStdString(family));
  // Weight 0 asks for the normal weight.
  f.setWeight(static_cast<QFont::Weight>(weight <= 0 ? 400 : std::clamp(weight, 1, 1000)));
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStrikeOut(strikeOut);
  const int cell = std::max(1, cellHeight);
  auto key = std::make_tuple(f.family().toStdString(), cell, weight, italic);
  auto it = fittedSize_.find(key);
  if (it == fittedSize_.end()) {
    // The largest pixel size whose line (ascent and descent) fits the cell.
    int size = cell;
    for (; size > 1; --size) {
      f.setPixelSize(size);
      if (QFontMetrics(f).height() <= cell) break;
    }
    it = fittedSize_.emplace(key, size).first;
  }
  f.setPixelSize(it->second);
  return f;
}

void CanvasWidget::DrawString(int x, int y, double angle, const std::string& family, std::int32_t cellHeight,
                              std::int32_t weight, bool italic, bool underline, bool strikeOut,
                              std::string_view text) {
  DrawString(Bitmap(), 1, x, y, angle, family, cellHeight, weight, italic, underline, strikeOut, text);
  if (AtDevicePixels())
    DrawString(DeviceBitmap(), ratio_, x, y, angle, family, cellHeight, weight, italic, underline, strikeOut, text);
  update();
}

void CanvasWidget::DrawString(QImage& img, double scale, int x, int y, double angle, const std::string& family,
                              std::int32_t cellHeight, std::int32_t weight, bool italic, bool underline,
                              bool strikeOut, std::string_view text) {
  const QFont f = FontFor(family, static_cast<std::int32_t>(std::lround(cellHeight * scale)), weight, italic,
                          underline, strikeOut);
  QPainter painter(&img);
  painter.setFont(f);
  painter.setPen(QColor(ToRgb(ForeColor())));
  painter.translate(x * scale, y * scale);
  painter.rotate(-angle);
  painter.drawText(QPointF(0, QFontMetrics(f).ascent()), QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void CanvasWidget::Print(std::string_view text) {
  const CanvasFont& cf = Font();
  DrawString(PixelIndex(PixelPosX(CurrentX())), PixelIndex(PixelPosY(CurrentY())), 0, cf.Name,
             CellHeightPixels(cf.Size), cf.Weight, cf.Italic, cf.UnderLine, cf.Strikethrough, text);
}

void CanvasWidget::TextOut(std::int32_t x, std::int32_t y, const LogFont& font, std::string_view text) {
  DrawString(x, y, font.lfEscapement / 10.0, font.lfFaceName, font.lfHeight, font.lfWeight, font.lfItalic != 0,
             font.lfUnderline != 0, font.lfStrikeOut != 0, text);
}

double CanvasWidget::TextWidthPixels(std::string_view text, std::int32_t cellHeight) {
  const CanvasFont& cf = Font();
  const QFont f = FontFor(cf.Name, cellHeight, cf.Weight, cf.Italic, cf.UnderLine, cf.Strikethrough);
  return QFontMetrics(f).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The drawing at the device's pixels where it was made for the device
  // painted on (the screen, or an image a test renders into).
  if (AtDevicePixels() && qFuzzyCompare(painter.paintEngine()->paintDevice()->devicePixelRatioF(), ratio_)) {
    QImage device = DeviceBitmap();
    device.setDevicePixelRatio(ratio_);
    painter.drawImage(QPointF(0, 0), device);
    return;
  }
  painter.drawImage(0, 0, Bitmap());
}

const QImage& CanvasWidget::Bitmap() const {
  const QSize size(std::max(1, width()), std::max(1, height()));
  if (size != image_.size()) {
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(ToRgb(BackColor()));
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = grown;
  }
  return image_;
}

QImage& CanvasWidget::Bitmap() {
  static_cast<const CanvasWidget*>(this)->Bitmap();
  return image_;
}
