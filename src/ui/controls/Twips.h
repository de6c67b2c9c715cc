// Lengths in twips (1/1440 inch), as the form design gives them, mapped to
// pixels by the screen's logical resolution: 15 twips per pixel at 96 dots
// per inch.
#pragma once

class QWidget;

namespace Twips {

double PerPixelX();
double PerPixelY();
int ToPixelsX(double twips);
int ToPixelsY(double twips);

// A widget's position in its parent and its size, in twips; set values are
// rounded to whole pixels and read back from them, as the control reports
// them.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void SetLeft(QWidget* w, double twips);
void SetTop(QWidget* w, double twips);
void SetWidth(QWidget* w, double twips);
void SetHeight(QWidget* w, double twips);
void Move(QWidget* w, double left, double top, double width, double height);

}  // namespace Twips
