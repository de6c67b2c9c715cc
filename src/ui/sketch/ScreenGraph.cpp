/*
 * Draws lines, filled polygons and anchored texts on the canvas passed to each call. Operations
 * ending in D map their points and hand over to their G counterparts, and every straight line ends
 * in LineG. Fills go through paint_ and turned texts through rotator_, each given the canvas just
 * before use. Draw style, fore colour and font size stay on the canvas as last set, so each
 * operation sets what it needs itself.
 */
#include "ui/sketch/ScreenGraph.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/Rounding.h"
#include "base/Numerics.h"

namespace {

constexpr std::int32_t kWhite = RGB(255, 255, 255);

std::int16_t DrawStyleOf(std::int32_t lineType) {
  switch (lineType) {
    case 1: return SketchCanvas::Dot;
    case 2: return SketchCanvas::Dash;
    case 3: return SketchCanvas::DashDot;
    case 4: return SketchCanvas::DashDotDot;
    default: return SketchCanvas::Solid;
  }
}

float Single(double v) { return static_cast<float>(v); }

}  // namespace

std::int32_t ScreenGraph::LineColour(std::int32_t lineColour) {
  // The values 0 to 5 cannot serve as true colours: 3 gives the grey (150, 150, 150), 5 a light
  // grey of 250.
  if (lineColour < 6) {
    const int c = 50 * lineColour;
    return RGB(c, c, c);
  }
  return lineColour;
}

void ScreenGraph::Drawframe(SketchCanvas& pic, bool flag) {
  if (!flag) return;
  const PlaneRect& r = GraphRect;
  const PlanePoint upperLeft{r.left, r.top}, upperRight{r.right, r.top};
  const PlanePoint lowerRight{r.right, r.bottom}, lowerLeft{r.left, r.bottom};
  LineG(pic, upperLeft, upperRight, 1, 5);
  LineG(pic, upperRight, lowerRight, 1, 5);
  LineG(pic, lowerRight, lowerLeft, 1, 5);
  LineG(pic, lowerLeft, upperLeft, 1, 5);
}

void ScreenGraph::LineG(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t lineType,
                      std::int32_t lineColour) {
  // The canvas keeps its draw style between calls, so it is set for every line; otherwise a solid
  // line after a dotted one would come out dotted.
  pic.SetDrawStyle(DrawStyleOf(lineType));
  pic.Line(Single(StartPoint.x), Single(StartPoint.y), Single(EndPoint.x), Single(EndPoint.y),
            LineColour(lineColour));
}

void ScreenGraph::LineG2(SketchCanvas& pic, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                       std::int32_t lineType, std::int32_t lineColour) {
  LineG(pic, PlanePoint{double(x1), double(y1)}, PlanePoint{double(x2), double(y2)}, lineType, lineColour);
}

void ScreenGraph::LineD(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& EndPoint, std::int32_t lineType,
                      std::int32_t lineColour) {
  PlanePoint p1, p2;
  GraphPoint(StartPoint, p1);
  GraphPoint(EndPoint, p2);
  LineG(pic, p1, p2, lineType, lineColour);
}

void ScreenGraph::LineD2(SketchCanvas& pic, double x1, double y1, double x2, double y2, std::int32_t lineType,
                       std::int32_t lineColour) {
  LineD(pic, PlanePoint{x1, y1}, PlanePoint{x2, y2}, lineType, lineColour);
}

void ScreenGraph::PolylineG(SketchCanvas& pic, const PlanePoint* corners, std::int16_t cornerCount, bool closed,
                          std::int32_t lineType, std::int32_t lineColour, std::int32_t paintColour) {
  for (int i = 0; i <= cornerCount - 2; ++i) LineG(pic, corners[i], corners[i + 1], lineType, lineColour);
  // The count is tested before the closing line, as with no corners the index cornerCount - 1
  // would lie before the array. Four corners give three lines above and the fourth below.
  if (!closed || cornerCount < 1) return;
  LineG(pic, corners[cornerCount - 1], corners[0], lineType, lineColour);
  if (paintColour == -1) return;

  // The fill comes after the whole outline, because the outline's colour is what stops the flood.
  // An outline to be filled should be solid, since gaps would let the flood through. The corners
  // (0, 0), (6, 0) and (0, 3) give the seed (2, 1).
  PlanePoint seed;
  Numerics::CenterPoint(std::span<const PlanePoint>(corners, cornerCount), cornerCount, seed);
  pic.SetFillStyle(SketchCanvas::FillSolid);
  pic.SetFillColor(paintColour);
  // The boundary is the colour the outline was drawn in, grey levels too.
  pic.SetForeColor(LineColour(lineColour));
  paint_.Device(pic);
  // In a bent shape such as an L the mean of the corners can fall outside the outline, so the seed
  // is tested before the flood starts.
  if (paint_.Encloses(corners, cornerCount, Single(seed.x), Single(seed.y))) paint_.Flood(Single(seed.x), Single(seed.y));
  // The fill style would otherwise stay solid on the canvas for whatever is drawn next.
  pic.SetFillStyle(SketchCanvas::FillTransparent);
}

void ScreenGraph::PolylineD(SketchCanvas& pic, const PlanePoint* corners, std::int16_t cornerCount, bool closed,
                          std::int32_t lineType, std::int32_t lineColour, std::int32_t paintColour) {
  // A negative count becomes an empty list here, as it would turn into a huge size otherwise;
  // PolylineG then draws nothing.
  std::vector<PlanePoint> points(cornerCount > 0 ? cornerCount : 0);
  for (int i = 0; i < cornerCount; ++i) GraphPoint(corners[i], points[i]);
  PolylineG(pic, points.data(), cornerCount, closed, lineType, lineColour, paintColour);
}

void ScreenGraph::TextG(SketchCanvas& pic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine) {
  // The size must be set before measuring, since the offsets below depend on the width and height
  // in this font.
  pic.Font().Size = TxtSize;
  const float W = Single(pic.TextWidth(vStr));
  const float H = Single(pic.TextHeight(vStr));

  const double x = vPoint.x, y = vPoint.y;
  PlanePoint q;
  // q is the upper-left corner of the box before turning. A text 40 wide and 12 high with position
  // 8 at (100, 50) gives (80, 38).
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
  // The corner turns about the anchor and the text is then drawn turned from that corner, so the
  // anchor keeps its place on the box.
  Numerics::RotatePoint(start, q, vPoint, vRotate);
  pic.SetCurrentX(Single(start.x));
  pic.SetCurrentY(Single(start.y));
  pic.SetForeColor(kWhite);
  // The test is on the angle before rounding: 0.4 goes through rotator_ with an angle of 0. The
  // start point above uses the unrounded angle.
  if (vRotate != 0) {
    rotator_.Device(pic);
    rotator_.SetAngle(static_cast<std::int16_t>(RoundHalfEven(vRotate)));
    rotator_.Label(vStr);
  } else {
    pic.Print(vStr);
  }

  if (UnderLine) {
    // The underline is laid along the box before turning, then both ends turn about the same
    // anchor, which keeps it under a turned text.
    PlanePoint from{q.x, q.y + H}, to{q.x + W, q.y + H};
    Numerics::RotatePoint(from, from, vPoint, vRotate);
    Numerics::RotatePoint(to, to, vPoint, vRotate);
    LineG(pic, from, to, 0, 5);
  }
}

void ScreenGraph::TextD(SketchCanvas& pic, std::string_view vStr, const PlanePoint& vPoint, std::int32_t vPosType,
                      double vRotate, std::int16_t TxtSize, bool UnderLine, double OffX) {
  PlanePoint p;
  GraphPoint(vPoint, p);
  // The offset is added after mapping, so it does not change with the data scale.
  p.x += OffX;
  TextG(pic, vStr, p, vPosType, vRotate, TxtSize, UnderLine);
}

void ScreenGraph::CircleD(SketchCanvas& pic, const PlanePoint& CenterPoint, double Radius, std::int32_t lineColour) {
  PlanePoint c;
  GraphPoint(CenterPoint, c);
  // Absolute values are taken because a scale may be negative where data y grows upwards. Scales
  // of 20 and -5 give a factor of 10, so a radius of 3 becomes 30.
  CircleG(pic, c, Radius * std::sqrt(std::fabs(ScaleX) * std::fabs(ScaleY)), lineColour);
}

void ScreenGraph::CircleG(SketchCanvas&, const PlanePoint&, double, std::int32_t) {}

void ScreenGraph::CircularD(SketchCanvas& pic, const PlanePoint& StartPoint, const PlanePoint& CenterPoint,
                          const PlanePoint& EndPoint, std::int32_t lineColour) {
  PlanePoint p[3];
  GraphPoint(StartPoint, p[0]);
  GraphPoint(CenterPoint, p[1]);
  GraphPoint(EndPoint, p[2]);
  CircularG(pic, p[0], p[1], p[2], lineColour);
}

void ScreenGraph::CircularG(SketchCanvas&, const PlanePoint&, const PlanePoint&, const PlanePoint&, std::int32_t) {}
