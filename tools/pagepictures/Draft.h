// Technical drawing on a bitmap: black lines on white, dimension lines with
// arrows, level marks and labels in the program's CJK font. A view maps
// metres (x to the right, y up) onto a rectangle of pixels at one scale for
// both axes.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class Draft {
 public:
  // A drawing of width x height pixels of the page, on a bitmap of
  // DeviceScale() device pixels to each of them.
  Draft(int width, int height);
  // The device pixels to a pixel of the page (1, or 2 for the bitmaps a
  // screen at 150 % and more shows); every drawing made from then on.
  static void SetDeviceScale(int scale);
  static int DeviceScale();
  // The file name of a picture drawn at a device scale: "@2x" before the
  // extension ("keijyo_1.bmp", 2: "keijyo_1@2x.bmp").
  static QString DeviceScaleName(const QString& name, int scale);
  ~Draft();

  // Fits the model rectangle (metres) into the pixel rectangle, centred.
  void View(const QRectF& model, const QRectF& pixels);
  QPointF Px(double x, double y) const;
  QPointF Px(const QPointF& m) const { return Px(m.x(), m.y()); }
  double Scale() const { return scale_; }

  // Outlines in model units; grey 255 is white, -1 no fill.
  void Polygon(const std::vector<QPointF>& pts, int fillGrey, double width = 1.6,
               Qt::PenStyle style = Qt::SolidLine);
  void Line(const QPointF& a, const QPointF& b, double width = 1.0, Qt::PenStyle style = Qt::SolidLine,
            int grey = 0);
  // Lines and shapes in pixels.
  void LinePx(const QPointF& a, const QPointF& b, double width = 1.0, Qt::PenStyle style = Qt::SolidLine,
              int grey = 0);
  void ArrowPx(const QPointF& tip, const QPointF& from);
  void Dot(const QPointF& m, double radiusPx);

  // A dimension between two model points measured along x (DimH) or y
  // (DimV); the dimension line stands offsetPx pixels from the model line
  // y = at (DimH, negative is above) or x = at (DimV, negative is left), with
  // extension lines from the points. The label sits beside the line, or
  // past its end when the span is too short for it.
  void DimH(double x1, double x2, double at, double offsetPx, const QString& label, double fromY1 = NAN,
            double fromY2 = NAN);
  void DimV(double y1, double y2, double at, double offsetPx, const QString& label, double fromX1 = NAN,
            double fromX2 = NAN);
  // A label with a leader line to a model point.
  void Leader(const QPointF& m, const QPointF& labelPx, const QString& label);
  // A level mark: a line from x1 to x2 at y, a ▽ at markX and the label
  // beside it (to the right of the mark when right, else to the left).
  void Level(double y, double x1, double x2, double markX, const QString& label, bool right,
             Qt::PenStyle style = Qt::DashLine);

  // Text at a pixel point; anchor as the screen sketches number them:
  // 0 centre, 1 lower-left, 2 middle-left, 3 upper-left, 4 middle-top,
  // 5 upper-right, 6 middle-right, 7 lower-right, 8 middle-bottom.
  QRectF Text(const QPointF& px, const QString& text, int anchor, int pixelSize = 12, bool bold = false);
  QRectF TextRect(const QPointF& px, const QString& text, int anchor, int pixelSize = 12,
                  bool bold = false) const;

  QPainter& Painter() { return *painter_; }
  // Ends the drawing: the picture in 256 greys.
  QImage Finish();

  // The labels drawn so far, for the glyph check.
  const std::vector<QString>& Labels() const { return labels_; }
  static QFont LabelFont(int pixelSize, bool bold = false);

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  QPointF origin_;  // pixel of the model point (0, 0)
  double scale_ = 1;
  std::vector<QString> labels_;
};
