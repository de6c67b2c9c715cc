// The two value types of the plane: a point and a rectangle. Coordinates
// carry whatever unit the caller works in (m and kN/m2 for load profiles,
// figure units for drawings).
#pragma once

struct PlanePoint {
  double x = 0, y = 0;

  // Copies the other point's coordinates into this one.
  void p(const PlanePoint& other);
  void xy(double atX, double atY);
};

// A rectangle as four edges. The edges are not normalised: nothing keeps
// left below right or top below bottom.
struct PlaneRect {
  double left = 0, top = 0, right = 0, bottom = 0;

  PlaneRect();
  PlaneRect(double L, double t, double r, double B);

  // right - left; negative when the right edge lies left of the left one.
  double Width() const;
  // bottom - top.
  double Height() const;
};
