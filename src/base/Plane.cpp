/*
 * Coordinates and edges are stored as given, with no check or reordering: left 5 and right 2 give
 * Width -3.
 */
#include "base/Plane.h"

void PlanePoint::p(const PlanePoint& other) {
  x = other.x;
  y = other.y;
}

void PlanePoint::xy(double atX, double atY) {
  x = atX;
  y = atY;
}

PlaneRect::PlaneRect() = default;

PlaneRect::PlaneRect(double L, double t, double r, double B) : left(L), top(t), right(r), bottom(B) {}

double PlaneRect::Width() const { return right - left; }

double PlaneRect::Height() const { return bottom - top; }
