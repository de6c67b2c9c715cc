#include "figures/members/FootingSketches.h"

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/MemberFrame.h"
#include "printfile/FigureWriter.h"

namespace FootingSketches {

namespace {

constexpr double kNone = Numerics::NoValue;
// How far the shear section's label stands below the heads of the load's
// arrows (figure units): more than an arrowhead's 60.
constexpr double kBelowHeads = 70;

}  // namespace

// The sketch lives in a fixed space: x from the free end (0) to the wall
// face (1000), y up; the footing bottom at 500, the load trapezoid below
// it and the dimension lines below that.
void DrawFootingMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                        const PlaneRect& DataRect, std::int16_t LabelSet) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const bool sloped = bi.形状種類() == 0;

  const PlanePoint footing[4] = {{0, sloped ? 700.0 : 800.0}, {1000, sloped ? 850.0 : 800.0}, {1000, 500}, {0, 500}};
  g.PolylineD(footing, 4, true, 0, 5);
  const PlanePoint load[4] = {{0, 500}, {1000, 500}, {1000, 300}, {0, 200}};
  g.PolylineD(load, 4, true, 0, 1);
  for (int x = 50; x <= 950; x += 100) {
    PlanePoint start{double(x), 0};
    Numerics::LinePoint(PlanePoint{0, 220}, PlanePoint{1000, 320}, start);
    g.LineYaD(start, PlanePoint{double(x), 480}, 1);
  }
  g.MeasureW(PlanePoint{0, 200}, PlanePoint{1000, 300}, -200, "", 4, kNone, 70);
  g.TextD("Ｌ", PlanePoint{500, 0}, 4, 0, 100, false, 0);

  if (bi.FcgSsw() == 1) {
    const double base = g.MeasureW(PlanePoint{0, 200}, PlanePoint{800, 280}, -120, "", 4, kNone, 70);
    g.TextD("Ｌ'", PlanePoint{400, 100}, 8, 0, 100, false, 0);
    g.MeasureW(PlanePoint{800, 280}, PlanePoint{1000, 300}, -120, "", 4, base, 70);
    g.TextD("h/2", PlanePoint{900, 100}, 8, 0, 100, false, 0);
    // Beside its arrow, as far below the heads of the load's arrows as an
    // arrowhead and a little more is long, so that the arrows it stands
    // among leave off at its letters and keep their heads.
    PlanePoint head;
    g.GraphPoint(PlanePoint{800, 480}, head);
    g.TextG(LabelSet == 0 ? "ｐ6 " : "ｐ3 ", PlanePoint{head.x, head.y + kBelowHeads}, 3, 0, 100, false);
    g.LineYaD(PlanePoint{800, 300}, PlanePoint{800, 480}, 1);
    const PlanePoint root = footing[1];
    g.MeasureH(root, PlanePoint{1000, 500}, 50, "", 2, kNone, 70);
    g.TextD("h", PlanePoint{1100, (root.y + 500) / 2}, 2, 0, 100, false, 0);
  }
  g.TextD(LabelSet == 0 ? "ｐ4 " : "ｐ1 ", PlanePoint{0, 450}, 5, 0, 100, false, 0);
  g.TextD(LabelSet == 0 ? " ｐ5" : " ｐ2", PlanePoint{1000, 450}, 3, 0, 100, false, 0);
}

// A cut through the footing at the front wall: free end at x 400, the
// wall's faces at 900 and 1100, the bottom at y 100 and the bar at 150.
void DrawFootingSectionLegend(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                          const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const bool sloped = bi.形状種類() == 0;

  if (sloped) {
    const PlanePoint outer[5] = {{900, 800}, {900, 400}, {400, 300}, {400, 100}, {1700, 100}};
    g.PolylineD(outer, 5, false, 0, 3);
  } else {
    const PlanePoint outer[6] = {{900, 800}, {900, 400}, {800, 300}, {400, 300}, {400, 100}, {1700, 100}};
    g.PolylineD(outer, 6, false, 0, 3);
  }
  const PlanePoint inner[4] = {{1100, 800}, {1100, 400}, {1200, 300}, {1700, 300}};
  g.PolylineD(inner, 4, false, 0, 3);
  g.LineD(PlanePoint{450, 150}, PlanePoint{1200, 150}, 0, 5);

  const PlanePoint top = sloped ? PlanePoint{900, 400} : PlanePoint{400, 300};
  g.MeasureH(top, PlanePoint{400, 150}, -150, "", 6, kNone, 70);
  g.TextD("ｄ ", PlanePoint{260, (top.y + 150) / 2}, 2, 0, 70, false, 0);
  g.MeasureH(PlanePoint{400, 150}, PlanePoint{400, 100}, -150, "", 6, kNone, 70);
  g.TextD("ｄ'", PlanePoint{260, 125}, 2, 0, 70, false, 0);
  g.MeasureH(top, PlanePoint{400, 100}, -250, "", 2, kNone, 70);
  g.TextD("ｈ", PlanePoint{160, (top.y + 100) / 2}, 2, 0, 70, false, 0);
}

}  // namespace FootingSketches
