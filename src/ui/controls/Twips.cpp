/*
 * Converts lengths between twips and whole pixels and applies them to widget geometry. The
 * resolution is asked of the primary screen at each call and nothing is kept. A setter for one
 * coordinate passes the widget's current pixel value for the other, which is therefore not rounded
 * again.
 */
#include "ui/controls/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {
namespace {
// The primary screen's logical dots per inch; 96 without a screen.
double Dpi(bool x) {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 96.0;
  const double dpi = x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  // Zero or less would spoil the division in PerPixelX and PerPixelY.
  return dpi > 0 ? dpi : 96.0;
}
}  // namespace

double PerPixelX() { return 1440.0 / Dpi(true); }
double PerPixelY() { return 1440.0 / Dpi(false); }
// At 96 dots per inch 100 twips are 6.67 pixels, set as 7 and read back as 105.
int ToPixelsX(double twips) { return static_cast<int>(std::lround(twips / PerPixelX())); }
int ToPixelsY(double twips) { return static_cast<int>(std::lround(twips / PerPixelY())); }

double Left(const QWidget* w) { return w->x() * PerPixelX(); }
double Top(const QWidget* w) { return w->y() * PerPixelY(); }
double Width(const QWidget* w) { return w->width() * PerPixelX(); }
double Height(const QWidget* w) { return w->height() * PerPixelY(); }
void SetLeft(QWidget* w, double twips) { w->move(ToPixelsX(twips), w->y()); }
void SetTop(QWidget* w, double twips) { w->move(w->x(), ToPixelsY(twips)); }
void SetWidth(QWidget* w, double twips) { w->resize(ToPixelsX(twips), w->height()); }
void SetHeight(QWidget* w, double twips) { w->resize(w->width(), ToPixelsY(twips)); }
void Move(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(ToPixelsX(left), ToPixelsY(top), ToPixelsX(width), ToPixelsY(height));
}

}  // namespace Twips
