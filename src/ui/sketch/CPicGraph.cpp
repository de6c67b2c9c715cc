/*
 * Draws lines, polylines and text on a SketchCanvas. The methods with D in their suffix pass their
 * points through GraphPoint and hand over to the G method of the same shape, which takes canvas
 * coordinates as they are. Straight lines all end in LineG, which sets style and colour anew for
 * each one. Filling goes through paint_ and turned text through rotator_, and both are given the
 * canvas by Device before use. Canvas settings such as font size and fore colour stay as last set.
 */
#include "ui/sketch/CPicGraph.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/Marume.h"
#include "base/Math01.h"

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

// Values below 6 are grey steps of 50, so 3 gives RGB(150, 150, 150) and 5 a near white; from 6 up
// the value is the colour itself.
std::int32_t CPicGraph::LineColour(std::int32_t vLineColor) {
  if (vLineColor < 6) {
    const int c = 50 * vLineColor;
    return RGB(c, c, c);
  }
  return vLineColor;
}

void CPicGraph::Drawframe(SketchCanvas& rPic, bool flag) {
  if (!flag) return;
  const CRect& r = GraphRect;
  // The corners go to LineG unconverted, so GraphRect must already be in canvas coordinates.
  const CPoint upperLeft{r.left, r.top}, upperRight{r.rihght, r.top};
  const CPoint lowerRight{r.rihght, r.bottom}, lowerLeft{r.left, r.bottom};
  LineG(rPic, upperLeft, upperRight, 1, 5);
  LineG(rPic, upperRight, lowerRight, 1, 5);
  LineG(rPic, lowerRight, lowerLeft, 1, 5);
  LineG(rPic, lowerLeft, upperLeft, 1, 5);
}

void CPicGraph::LineG(SketchCanvas& rPic, const CPoint& StartPoint, const CPoint& EndPoint, std::int32_t vLineType,
                      std::int32_t vLineColor) {
  rPic.SetDrawStyle(DrawStyleOf(vLineType));
  rPic.Line(Single(StartPoint.x), Single(StartPoint.y), Single(EndPoint.x), Single(EndPoint.y),
            LineColour(vLineColor));
}

void CPicGraph::LineG2(SketchCanvas& rPic, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                       std::int32_t vLineType, std::int32_t vLineColor) {
  LineG(rPic, CPoint{double(x1), double(y1)}, CPoint{double(x2), double(y2)}, vLineType, vLineColor);
}

void CPicGraph::LineD(SketchCanvas& rPic, const CPoint& StartPoint, const CPoint& EndPoint, std::int32_t vLineType,
                      std::int32_t vLineColor) {
  CPoint p1, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(EndPoint, p2);
  LineG(rPic, p1, p2, vLineType, vLineColor);
}

void CPicGraph::LineD2(SketchCanvas& rPic, double x1, double y1, double x2, double y2, std::int32_t vLineType,
                       std::int32_t vLineColor) {
  LineD(rPic, CPoint{x1, y1}, CPoint{x2, y2}, vLineType, vLineColor);
}

void CPicGraph::PolylineG(SketchCanvas& rPic, const CPoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int32_t vLineColor, std::int32_t vPaintColor) {
  // N points give N - 1 segments here, and none for fewer than two points; the closing side is
  // added below. The outline has to be complete before the fill, which needs it as its boundary.
  for (int i = 0; i <= point_N - 2; ++i) LineG(rPic, rPoint[i], rPoint[i + 1], vLineType, vLineColor);
  if (!fClose || point_N < 1) return;
  LineG(rPic, rPoint[point_N - 1], rPoint[0], vLineType, vLineColor);
  if (vPaintColor == -1) return;

  CPoint seed;
  Math01::CenterPoint(std::span<const CPoint>(rPoint, point_N), point_N, seed);
  rPic.SetFillStyle(SketchCanvas::FillSolid);
  rPic.SetFillColor(vPaintColor);
  // The boundary is the colour the outline was drawn in, grey levels too.
  rPic.SetForeColor(LineColour(vLineColor));
  paint_.Device(rPic);
  // The centre of a hollow outline can lie outside it, and a flood started there would colour the
  // surroundings, so the fill is left out in that case.
  if (paint_.Encloses(rPoint, point_N, Single(seed.x), Single(seed.y))) paint_.Flood(Single(seed.x), Single(seed.y));
  // Set back so that shapes drawn later on the same canvas are not filled.
  rPic.SetFillStyle(SketchCanvas::FillTransparent);
}

void CPicGraph::PolylineD(SketchCanvas& rPic, const CPoint* rPoint, std::int16_t point_N, bool fClose,
                          std::int32_t vLineType, std::int32_t vLineColor, std::int32_t vPaintColor) {
  // A count of zero or less gives an empty vector, and PolylineG then reads no point.
  std::vector<CPoint> points(point_N > 0 ? point_N : 0);
  for (int i = 0; i < point_N; ++i) GraphPoint(rPoint[i], points[i]);
  PolylineG(rPic, points.data(), point_N, fClose, vLineType, vLineColor, vPaintColor);
}

void CPicGraph::TextG(SketchCanvas& rPic, std::string_view vStr, const CPoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine) {
  // The size must be set before measuring, since W and H depend on it.
  rPic.Font().Size = TxtSize;
  const float W = Single(rPic.TextWidth(vStr));
  const float H = Single(rPic.TextHeight(vStr));

  const double x = vPoint.x, y = vPoint.y;
  CPoint q;
  // q becomes the upper left corner of the unturned text. For a text 40 wide and 10 high at (100,
  // 50), type 0 gives (80, 45), type 5 gives (60, 50) and type 1 gives (100, 40).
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

  CPoint start;
  // The corner is turned about vPoint, so the text keeps its place relative to that point at any
  // angle.
  Math01::RotatePoint(start, q, vPoint, vRotate);
  rPic.SetCurrentX(Single(start.x));
  rPic.SetCurrentY(Single(start.y));
  rPic.SetForeColor(kWhite);
  if (vRotate != 0) {
    rotator_.Device(rPic);
    // The rotator takes a whole angle; halves go to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4.
    rotator_.SetAngle(static_cast<std::int16_t>(RoundHalfEven(vRotate)));
    rotator_.Label(vStr);
  } else {
    rPic.Print(vStr);
  }

  if (UnderLine) {
    // The underline is laid along the lower edge of the unturned text and then turned about the
    // same point, so it follows the label.
    CPoint from{q.x, q.y + H}, to{q.x + W, q.y + H};
    Math01::RotatePoint(from, from, vPoint, vRotate);
    Math01::RotatePoint(to, to, vPoint, vRotate);
    LineG(rPic, from, to, 0, 5);
  }
}

void CPicGraph::TextD(SketchCanvas& rPic, std::string_view vStr, const CPoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine, double OffX) {
  CPoint p;
  GraphPoint(vPoint, p);
  // Added after the conversion, so OffX is in canvas units and does not change with the scale.
  p.x += OffX;
  TextG(rPic, vStr, p, vPosType, vRotate, TxtSize, UnderLine);
}

void CPicGraph::CircleD(SketchCanvas& rPic, const CPoint& CenterPoint, double Radius, std::int32_t vLineColor) {
  CPoint c;
  GraphPoint(CenterPoint, c);
  // The radius is multiplied by the geometric mean of both scales, without their signs: scales 2
  // and -8 give a factor of 4.
  CircleG(rPic, c, Radius * std::sqrt(std::fabs(ScaleX) * std::fabs(ScaleY)), vLineColor);
}

void CPicGraph::CircleG(SketchCanvas&, const CPoint&, double, std::int32_t) {}

void CPicGraph::CircularD(SketchCanvas& rPic, const CPoint& StartPoint, const CPoint& CenterPoint,
                          const CPoint& EndPoint, std::int32_t vLineColor) {
  CPoint p[3];
  GraphPoint(StartPoint, p[0]);
  GraphPoint(CenterPoint, p[1]);
  GraphPoint(EndPoint, p[2]);
  CircularG(rPic, p[0], p[1], p[2], vLineColor);
}

void CPicGraph::CircularG(SketchCanvas&, const CPoint&, const CPoint&, const CPoint&, std::int32_t) {}
