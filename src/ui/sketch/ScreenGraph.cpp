#include "ui/sketch/ScreenGraph.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/Rounding.h"
#include "base/Numerics.h"

namespace {

constexpr std::int32_t kWhite = RGB(255, 255, 255);

std::int16_t DrawStyleOf(std::int32_t vLineType) {
  switch (vLineType) {
    case 1: return SketchCanvas::Dot;
    case 2: return SketchCanvas::Dash;
    case 3: return SketchCanvas::DashDot;
    case 4: return SketchCanvas::DashDotDot;
    default: return SketchCanvas::Solid;
  }
}

float Single(double v) { return static_cast<float>(v); }

}  // namespace

std::int32_t ScreenGraph::LineColour(std::int32_t vLineColor) {
  if (vLineColor < 6) {
    const int c = 50 * vLineColor;
    return RGB(c, c, c);
  }
  return vLineColor;
}

void ScreenGraph::Drawframe(SketchCanvas& rPic, bool flag) {
  if (!flag) return;
  const PlaneRect& r = GraphRect;
  const PlanePoint upperLeft{r.left, r.top}, upperRight{r.right, r.top};
  const PlanePoint lowerRight{r.right, r.bottom}, lowerLeft{r.left, r.bottom};
  LineG(rPic, upperLeft, upperRight, 1, 5);
  LineG(rPic, upperRight, lowerRight, 1, 5);
  LineG(rPic, lowerRight, lowerLeft, 1, 5);
  LineG(rPic, lowerLeft, upperLeft, 1, 5);
}

void ScreenGraph::LineG(SketchCanvas& rPic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType,
                      std::int32_t vLineColor) {
  rPic.SetDrawStyle(DrawStyleOf(vLineType));
  rPic.Line(Single(StartPoint.x), Single(StartPoint.y), Single(EndPoint.x), Single(EndPoint.y),
            LineColour(vLineColor));
}

void ScreenGraph::LineG2(SketchCanvas& rPic, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                       std::int32_t vLineType, std::int32_t vLineColor) {
  LineG(rPic, PlanePoint{double(x1), double(y1)}, PlanePoint{double(x2), double(y2)}, vLineType, vLineColor);
}

void ScreenGraph::LineD(SketchCanvas& rPic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t vLineType,
                      std::int32_t vLineColor) {
  PlanePoint p1, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(EndPoint, p2);
  LineG(rPic, p1, p2, vLineType, vLineColor);
}

void ScreenGraph::LineD2(SketchCanvas& rPic, double x1, double y1, double x2, double y2, std::int32_t vLineType,
                       std::int32_t vLineColor) {
  LineD(rPic, PlanePoint{x1, y1}, PlanePoint{x2, y2}, vLineType, vLineColor);
}

void ScreenGraph::PolylineG(SketchCanvas& rPic, const PlanePoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int32_t vLineColor, std::int32_t vPaintColor) {
  for (int i = 0; i <= point_N - 2; ++i) LineG(rPic, rPoint[i], rPoint[i + 1], vLineType, vLineColor);
  if (!fClose || point_N < 1) return;
  LineG(rPic, rPoint[point_N - 1], rPoint[0], vLineType, vLineColor);
  if (vPaintColor == -1) return;

  PlanePoint seed;
  Numerics::CenterPoint(std::span<const PlanePoint>(rPoint, point_N), point_N, seed);
  rPic.SetFillStyle(SketchCanvas::FillSolid);
  rPic.SetFillColor(vPaintColor);
  // The boundary is the colour the outline was drawn in, grey levels too.
  rPic.SetForeColor(LineColour(vLineColor));
  paint_.Device(rPic);
  if (paint_.Encloses(rPoint, point_N, Single(seed.x), Single(seed.y))) paint_.Flood(Single(seed.x), Single(seed.y));
  rPic.SetFillStyle(SketchCanvas::FillTransparent);
}

void ScreenGraph::PolylineD(SketchCanvas& rPic, const PlanePoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int32_t vLineColor, std::int32_t vPaintColor) {
  std::vector<PlanePoint> points(point_N > 0 ? point_N : 0);
  for (int i = 0; i < point_N; ++i) GraphPoint(rPoint[i], points[i]);
  PolylineG(rPic, points.data(), point_N, fClose, vLineType, vLineColor, vPaintColor);
}

void ScreenGraph::TextG(SketchCanvas& rPic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine) {
  rPic.Font().Size = TxtSize;
  const float W = Single(rPic.TextWidth(vStr));
  const float H = Single(rPic.TextHeight(vStr));

  const double x = vPoint.x, y = vPoint.y;
  PlanePoint q;
  switch (vPosType) {
    case 0: q.xy(x - W / 2, y - H / 2); break;
    case 2: q.xy(x, y - H / 2); break;
    case 3: q.xy(x, y); break;
    case 4: q.xy(x - W / 2, y); break;
    case 5: q.xy(x - W, y); break;
    case 6: q.xy(x - W, y - H / 2); break;
    case 7: q.xy(x - W, y - H); break;
    case 8: q.xy(x - W / 2, y - H); break;
    default: q.xy(x, y - H); break;  // 1 and any other: lower left
  }

  PlanePoint start;
  Numerics::RotatePoint(start, q, vPoint, vRotate);
  rPic.SetCurrentX(Single(start.x));
  rPic.SetCurrentY(Single(start.y));
  rPic.SetForeColor(kWhite);
  if (vRotate != 0) {
    rotator_.Device(rPic);
    rotator_.SetAngle(static_cast<std::int16_t>(RoundHalfEven(vRotate)));
    rotator_.Label(vStr);
  } else {
    rPic.Print(vStr);
  }

  if (UnderLine) {
    PlanePoint from{q.x, q.y + H}, to{q.x + W, q.y + H};
    Numerics::RotatePoint(from, from, vPoint, vRotate);
    Numerics::RotatePoint(to, to, vPoint, vRotate);
    LineG(rPic, from, to, 0, 5);
  }
}

void ScreenGraph::TextD(SketchCanvas& rPic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine, double OffX) {
  PlanePoint p;
  GraphPoint(vPoint, p);
  p.x += OffX;
  TextG(rPic, vStr, p, vPosType, vRotate, TxtSize, UnderLine);
}

void ScreenGraph::CircleD(SketchCanvas& rPic, const PlanePoint& CenterPoint, double Radius, std::int32_t vLineColor) {
  PlanePoint c;
  GraphPoint(CenterPoint, c);
  CircleG(rPic, c, Radius * std::sqrt(std::fabs(ScaleX) * std::fabs(ScaleY)), vLineColor);
}

void ScreenGraph::CircleG(SketchCanvas&, const PlanePoint&, double, std::int32_t) {}

void ScreenGraph::CircularD(SketchCanvas& rPic, const PlanePoint& StartPoint, const PlanePoint& CenterPoint,
                          const PlanePoint& EndPoint, std::int32_t vLineColor) {
  PlanePoint p[3];
  GraphPoint(StartPoint, p[0]);
  GraphPoint(CenterPoint, p[1]);
  GraphPoint(EndPoint, p[2]);
  CircularG(rPic, p[0], p[1], p[2], vLineColor);
}

void ScreenGraph::CircularG(SketchCanvas&, const PlanePoint&, const PlanePoint&, const PlanePoint&, std::int32_t) {}
