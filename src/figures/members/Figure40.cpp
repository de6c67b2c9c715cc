/*
 * Draws the footing's moment and shear sketch and its section legend in fixed coordinates, so only
 * the choice of outline and labels depends on the block. In both, bi.形状種類() equal to 0 gives a
 * sloped top and any other value a level one. Points derived from that choice, such as the root
 * corner and the top of the depth dimensions, carry it on to the dimension lines and their labels.
 */
#include "figures/members/Figure40.h"

#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/members/MemberFrame.h"
#include "printfile/CPrnGraph.h"

namespace Figure40 {

namespace {

constexpr double kNone = Math01::NoValue;

}  // namespace

// The sketch lives in a fixed space: x from the free end (0) to the wall
// face (1000), y up; the footing bottom at 500, the load trapezoid below
// it and the dimension lines below that.
void DrawFucMomentShear(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth, double FrameHeight,
                        const CRect& DataRect, std::int16_t LabelSet) {
  CPrnGraph g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const bool sloped = bi.形状種類() == 0;

  const CPoint footing[4] = {{0, sloped ? 700.0 : 800.0}, {1000, sloped ? 850.0 : 800.0}, {1000, 500}, {0, 500}};
  g.PolylineD(footing, 4, true, 0, 5);
  const CPoint load[4] = {{0, 500}, {1000, 500}, {1000, 300}, {0, 200}};
  g.PolylineD(load, 4, true, 0, 1);
  // Ten arrows at x 50 to 950 rise to y 480, just short of the footing bottom at 500.
  for (int x = 50; x <= 950; x += 100) {
    CPoint start{double(x), 0};
    Math01::LinePoint(CPoint{0, 220}, CPoint{1000, 320}, start);
    g.LineYaD(start, CPoint{double(x), 480}, 1);
  }
  g.MeasureW(CPoint{0, 200}, CPoint{1000, 300}, -200, "", 4, kNone, 70);
  g.TextD("Ｌ", CPoint{500, 0}, 4, 0, 100, false, 0);

  // Only this setting adds the section h/2 from the root, drawn at x 800, with its load label and
  // the footing depth h.
  if (bi.FcgSsw() == 1) {
    // The point (800, 280) lies on the load's lower edge, 200 + 0.1 * 800. The returned position
    // goes to the next call so that L' and h/2 share one dimension line.
    const double base = g.MeasureW(CPoint{0, 200}, CPoint{800, 280}, -120, "", 4, kNone, 70);
    g.TextD("Ｌ'", CPoint{400, 100}, 8, 0, 100, false, 0);
    g.MeasureW(CPoint{800, 280}, CPoint{1000, 300}, -120, "", 4, base, 70);
    g.TextD("h/2", CPoint{900, 100}, 8, 0, 100, false, 0);
    g.TextD(LabelSet == 0 ? "ｐ6 " : "ｐ3 ", CPoint{800, 450}, 3, 0, 100, false, 0);
    g.LineYaD(CPoint{800, 300}, CPoint{800, 480}, 1);
    // The corner already holds the chosen height, 850 or 800, so h and its label at mid-height
    // (675 or 650) follow the shape.
    const CPoint root = footing[1];
    g.MeasureH(root, CPoint{1000, 500}, 50, "", 2, kNone, 70);
    g.TextD("h", CPoint{1100, (root.y + 500) / 2}, 2, 0, 100, false, 0);
  }
  g.TextD(LabelSet == 0 ? "ｐ4 " : "ｐ1 ", CPoint{0, 450}, 5, 0, 100, false, 0);
  g.TextD(LabelSet == 0 ? " ｐ5" : " ｐ2", CPoint{1000, 450}, 3, 0, 100, false, 0);
}

// A cut through the footing at the front wall: free end at x 400, the
// wall's faces at 900 and 1100, the bottom at y 100 and the bar at 150.
void DrawFucSectionLegend(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth, double FrameHeight,
                          const CRect& DataRect) {
  CPrnGraph g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const bool sloped = bi.形状種類() == 0;

  if (sloped) {
    const CPoint outer[5] = {{900, 800}, {900, 400}, {400, 300}, {400, 100}, {1700, 100}};
    g.PolylineD(outer, 5, false, 0, 3);
  } else {
    // The level footing has a haunch from (900, 400) to (800, 300), which the sloped outline
    // lacks.
    const CPoint outer[6] = {{900, 800}, {900, 400}, {800, 300}, {400, 300}, {400, 100}, {1700, 100}};
    g.PolylineD(outer, 6, false, 0, 3);
  }
  const CPoint inner[4] = {{1100, 800}, {1100, 400}, {1200, 300}, {1700, 300}};
  g.PolylineD(inner, 4, false, 0, 3);
  g.LineD(CPoint{450, 150}, CPoint{1200, 150}, 0, 5);

  // Depths start at the wall face when sloped (y 400), otherwise at the level top (y 300); the d
  // label then falls at 275 or 225.
  const CPoint top = sloped ? CPoint{900, 400} : CPoint{400, 300};
  g.MeasureH(top, CPoint{400, 150}, -150, "", 6, kNone, 70);
  g.TextD("ｄ ", CPoint{260, (top.y + 150) / 2}, 2, 0, 70, false, 0);
  g.MeasureH(CPoint{400, 150}, CPoint{400, 100}, -150, "", 6, kNone, 70);
  g.TextD("ｄ'", CPoint{260, 125}, 2, 0, 70, false, 0);
  // The larger offset keeps the total h outside the d and d' dimensions.
  g.MeasureH(top, CPoint{400, 100}, -250, "", 2, kNone, 70);
  g.TextD("ｈ", CPoint{160, (top.y + 100) / 2}, 2, 0, 70, false, 0);
}

}  // namespace Figure40
