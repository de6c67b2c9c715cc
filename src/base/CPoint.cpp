/*
 * Plain point and rectangle values; Width and Height subtract opposite edges, so swapped edges
 * give a negative size.
 */
#include "base/CPoint.h"

void CPoint::p(const CPoint& other) {
  x = other.x;
  y = other.y;
}

void CPoint::xy(double vData1, double vData2) {
  x = vData1;
  y = vData2;
}

CRect::CRect() = default;

CRect::CRect(double L, double t, double r, double B) : left(L), top(t), rihght(r), bottom(B) {}

double CRect::Width() const { return rihght - left; }

double CRect::Height() const { return bottom - top; }
