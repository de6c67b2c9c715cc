/*
 * Lays out dimensioned drawings in page pixels and turns the result into a 256-grey bitmap. Model
 * points in metres pass through the scale and origin that View sets, while line widths, arrows,
 * offsets and text stay in page pixels whatever the view. The dimension, leader and level routines
 * are built from the pixel line, arrow and text primitives. View comes before anything in metres
 * and may be set again for a second part of the picture. Finish comes last, since it ends the
 * painter that all drawing uses.
 */
#include "Draft.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kArrow = 6.0;     // arrow length, pixels
constexpr double kArrowHalf = 2.2; // half its width
constexpr double kGap = 2.0;       // extension lines start this far from the drawing
constexpr double kOver = 3.0;      // and run this far past the dimension line
constexpr int kDimText = 12;
// Read by the constructor, so a change affects later drawings and not one already begun.
int g_deviceScale = 1;
}  // namespace

void Draft::SetDeviceScale(int scale) { g_deviceScale = std::max(1, scale); }
int Draft::DeviceScale() { return g_deviceScale; }

QString Draft::DeviceScaleName(const QString& name, int scale) {
  const qsizetype dot = name.lastIndexOf(u'.');
  const QString suffix = QStringLiteral("@%1x").arg(scale);
  return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

Draft::Draft(int width, int height)
    : image_(width * g_deviceScale, height * g_deviceScale, QImage::Format_RGB32) {
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&image_);
  // The drawing is laid out in the page's pixels; the lines and glyphs are
  // rasterised at the device's.
  if (g_deviceScale != 1) painter_->scale(g_deviceScale, g_deviceScale);
  painter_->setRenderHint(QPainter::Antialiasing, true);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// Members are destroyed in reverse order of declaration, so painter_ goes before the image_ it
// paints on; keep that order in the class.
Draft::~Draft() = default;

QFont Draft::LabelFont(int pixelSize, bool bold) {
  QFont f;
  f.setFamilies({QStringLiteral("Noto Sans CJK JP")});
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// The smaller ratio wins so the whole model fits, and the slack is split evenly. A 4 x 3 model in
// 100 x 90 pixels gets min(25, 30) = 25 and fills 100 x 75, leaving 7.5 pixels above and below.
// The model needs a width and height above zero, as both are divisors.
void Draft::View(const QRectF& model, const QRectF& pixels) {
  scale_ = std::min(pixels.width() / model.width(), pixels.height() / model.height());
  const double w = model.width() * scale_, h = model.height() * scale_;
  const double left = pixels.left() + (pixels.width() - w) / 2;
  const double bottom = pixels.top() + (pixels.height() + h) / 2;
  // QRectF's top is its smallest y, which is the lowest level here because y runs up, so
  // model.top() lands on the bottom pixel row.
  origin_ = QPointF(left - model.left() * scale_, bottom + model.top() * scale_);
}

QPointF Draft::Px(double x, double y) const { return QPointF(origin_.x() + x * scale_, origin_.y() - y * scale_); }

void Draft::Polygon(const std::vector<QPointF>& pts, int fillGrey, double width, Qt::PenStyle style) {
  QPolygonF poly;
  for (const QPointF& p : pts) poly << Px(p);
  painter_->setPen(QPen(Qt::black, width, style, Qt::SquareCap, Qt::MiterJoin));
  painter_->setBrush(fillGrey < 0 ? QBrush(Qt::NoBrush) : QBrush(QColor(fillGrey, fillGrey, fillGrey)));
  painter_->drawPolygon(poly);
  // The painter keeps its brush between calls; clearing it keeps later outlines, including those
  // drawn through Painter(), from being filled.
  painter_->setBrush(Qt::NoBrush);
}

void Draft::Line(const QPointF& a, const QPointF& b, double width, Qt::PenStyle style, int grey) {
  LinePx(Px(a), Px(b), width, style, grey);
}

void Draft::LinePx(const QPointF& a, const QPointF& b, double width, Qt::PenStyle style, int grey) {
  // Flat caps end the stroke exactly at its end points, so gaps and overruns keep their set
  // lengths.
  painter_->setPen(QPen(QColor(grey, grey, grey), width, style, Qt::FlatCap));
  painter_->drawLine(a, b);
}

// Only the direction of from counts, as the head has a fixed size. With tip (10, 0) and from (0,
// 0) the base is at (4, 0) and its corners at (4, 2.2) and (4, -2.2). Coinciding points give no
// direction and draw nothing.
void Draft::ArrowPx(const QPointF& tip, const QPointF& from) {
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  if (len < 1e-9) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  const QPointF base = tip - kArrow * u;
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(Qt::black);
  painter_->drawPolygon(QPolygonF{tip, base + kArrowHalf * n, base - kArrowHalf * n});
  painter_->setBrush(Qt::NoBrush);
}

void Draft::Dot(const QPointF& m, double radiusPx) {
  painter_->setPen(QPen(Qt::black, 1.0));
  painter_->setBrush(Qt::black);
  painter_->drawEllipse(Px(m), radiusPx, radiusPx);
  painter_->setBrush(Qt::NoBrush);
}

// Moves the box's upper-left corner according to the anchor: for a 30 x 16 text at (100, 50),
// anchor 6 gives (70, 42). Numbers outside 0 to 7 are treated as 8.
QRectF Draft::TextRect(const QPointF& px, const QString& text, int anchor, int pixelSize, bool bold) const {
  const QFontMetricsF fm(LabelFont(pixelSize, bold));
  const double w = fm.horizontalAdvance(text), h = fm.height();
  double x = px.x(), y = px.y();
  switch (anchor) {
    case 0: x -= w / 2; y -= h / 2; break;
    case 1: y -= h; break;
    case 2: y -= h / 2; break;
    case 3: break;
    case 4: x -= w / 2; break;
    case 5: x -= w; break;
    case 6: x -= w; y -= h / 2; break;
    case 7: x -= w; y -= h; break;
    default: x -= w / 2; y -= h; break;
  }
  return QRectF(x, y, w, h);
}

QRectF Draft::Text(const QPointF& px, const QString& text, int anchor, int pixelSize, bool bold) {
  const QRectF r = TextRect(px, text, anchor, pixelSize, bold);
  painter_->setFont(LabelFont(pixelSize, bold));
  painter_->setPen(Qt::black);
  painter_->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  // Recorded here and not in TextRect, so measuring a label does not list it.
  labels_.push_back(text);
  return r;
}

void Draft::DimH(double x1, double x2, double at, double offsetPx, const QString& label, double fromY1,
                 double fromY2) {
  // NaN means no start was given, so the extension line begins at the measured line itself.
  const double y1 = std::isnan(fromY1) ? at : fromY1, y2 = std::isnan(fromY2) ? at : fromY2;
  const QPointF a = Px(x1, at) + QPointF(0, offsetPx), b = Px(x2, at) + QPointF(0, offsetPx);
  // Gap and overrun both follow the offset's sign, which keeps extension lines running away from
  // the drawing.
  const double dir = offsetPx < 0 ? -1 : 1;
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const QPointF from = Px(x, y);
    LinePx(QPointF(from.x(), from.y() + dir * kGap), QPointF(from.x(), a.y() + dir * kOver), 0.7);
  }
  LinePx(a, b, 0.8);
  const QRectF r = TextRect(QPointF((a.x() + b.x()) / 2, a.y()), label, 8, kDimText);
  // The label needs room for two arrows and 2 pixels more: one 20 wide fits inside only when the
  // span exceeds 34 pixels.
  if (r.width() + 2 * kArrow + 2 < std::abs(b.x() - a.x())) {
    ArrowPx(a, b);
    ArrowPx(b, a);
    Text(QPointF((a.x() + b.x()) / 2, a.y() + 1), label, 8, kDimText);
  } else {
    // Too short for the label inside: arrows from outside, label past the
    // right end.
    const QPointF l(std::min(a.x(), b.x()), a.y()), rgt(std::max(a.x(), b.x()), a.y());
    LinePx(l - QPointF(kArrow + 4, 0), rgt + QPointF(kArrow + 4, 0), 0.8);
    // The tips still touch the ends of the span, but the heads lie outside it and point inward
    // along the lengthened line.
    ArrowPx(l, l - QPointF(kArrow + 4, 0));
    ArrowPx(rgt, rgt + QPointF(kArrow + 4, 0));
    Text(rgt + QPointF(kArrow + 6, 1), label, 1, kDimText);
  }
}

void Draft::DimV(double y1, double y2, double at, double offsetPx, const QString& label, double fromX1,
                 double fromX2) {
  const double x1 = std::isnan(fromX1) ? at : fromX1, x2 = std::isnan(fromX2) ? at : fromX2;
  const QPointF a = Px(at, y1) + QPointF(offsetPx, 0), b = Px(at, y2) + QPointF(offsetPx, 0);
  const double dir = offsetPx < 0 ? -1 : 1;
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const QPointF from = Px(x, y);
    LinePx(QPointF(from.x() + dir * kGap, from.y()), QPointF(a.x() + dir * kOver, from.y()), 0.7);
  }
  LinePx(a, b, 0.8);
  const QRectF r = TextRect(a, label, 0, kDimText);
  const QPointF mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
  // The label stands beside the line, away from the drawing.
  const int anchor = offsetPx < 0 ? 6 : 2;
  const QPointF beside = mid + QPointF(offsetPx < 0 ? -2 : 2, 0);
  // The text stays horizontal, so its height decides here: a 16-pixel label needs a span over 24.
  // The label's place is the same either way; only the arrows move outside.
  if (r.height() + 2 * kArrow - 4 < std::abs(b.y() - a.y())) {
    ArrowPx(a, b);
    ArrowPx(b, a);
    Text(beside, label, anchor, kDimText);
  } else {
    const QPointF top(a.x(), std::min(a.y(), b.y())), bot(a.x(), std::max(a.y(), b.y()));
    LinePx(top - QPointF(0, kArrow + 4), bot + QPointF(0, kArrow + 4), 0.8);
    ArrowPx(top, top - QPointF(0, kArrow + 4));
    ArrowPx(bot, bot + QPointF(0, kArrow + 4));
    Text(beside, label, anchor, kDimText);
  }
}

// The text grows away from the point, so the leader does not cross it; a label straight above or
// below counts as right.
void Draft::Leader(const QPointF& m, const QPointF& labelPx, const QString& label) {
  const QPointF p = Px(m);
  LinePx(labelPx, p, 0.7);
  ArrowPx(p, labelPx);
  const bool left = labelPx.x() < p.x();
  Text(labelPx + QPointF(left ? -1 : 1, 0), label, left ? 6 : 2, kDimText);
}

void Draft::Level(double y, double x1, double x2, double markX, const QString& label, bool right,
                  Qt::PenStyle style) {
  const QPointF a = Px(x1, y), b = Px(x2, y), m = Px(markX, y);
  LinePx(a, b, 0.9, style);
  // The ▽ stands on the line.
  painter_->setPen(QPen(Qt::black, 0.9));
  painter_->setBrush(Qt::white);
  painter_->drawPolygon(QPolygonF{m, m + QPointF(-4, -7), m + QPointF(4, -7)});
  painter_->setBrush(Qt::NoBrush);
  Text(m + QPointF(right ? 6 : -6, -1), label, right ? 1 : 7, 12);
}

QImage Draft::Finish() {
  // The painter must end before the bitmap is converted. It is null from here on, so nothing more
  // can be drawn, though Labels() stays readable.
  painter_.reset();
  QList<QRgb> greys;
  // Entry g is grey g, so each pixel's index is also its brightness; threshold dithering takes the
  // nearest entry without adding a pattern.
  for (int g = 0; g < 256; ++g) greys.push_back(qRgb(g, g, g));
  QImage out = image_.convertToFormat(QImage::Format_Indexed8, greys, Qt::ThresholdDither);
  // The conversion leaves the padding at the end of each row unset, and the
  // bitmap writer copies whole rows: cleared, the same drawing always makes
  // the same file.
  for (int y = 0; y < out.height(); ++y) {
    uchar* row = out.scanLine(y);
    // Rows are padded to a multiple of four bytes: a width of 297 takes 300, and the last 3 are
    // cleared.
    std::fill(row + out.width(), row + out.bytesPerLine(), uchar{0});
  }
  return out;
}
