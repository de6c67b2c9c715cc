/*
 * Draws the moment and shear sketch and the section legend of one member from fixed coordinates,
 * so the pictures are schematic and do not scale with the block. Both procedures set up their own
 * writer through MemberFrame before drawing anything. The first picks its layout by bi.NFhk() and
 * leaves the load arrows and width dimensions to MomentSketch; the second reads nothing from the
 * block.
 */
#include "figures/members/Figure10.h"

#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/members/MemberFrame.h"
#include "figures/members/MomentSketch.h"
#include "printfile/CPrnGraph.h"

namespace Figure10 {

void DrawMaeMomentShear(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const CRect& DataRect) {
  CPrnGraph g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // Zero selects the layout with one web in the middle; any other value draws two webs.
  if (bi.NFhk() == 0) {
    // Left open between x 450 and 550, so that no line crosses the joint where the web drawn below
    // meets the wall.
    const CPoint wall[6] = {{450, 900}, {0, 900}, {0, 1000}, {1000, 1000}, {1000, 900}, {550, 900}};
    const CPoint slab[4] = {{0, 900}, {0, 200}, {1000, 200}, {1000, 900}};
    const CPoint counterfort[4] = {{450, 900}, {450, 200}, {550, 200}, {550, 900}};
    g.PolylineD(wall, 6, false, 0, 3);
    g.PolylineD(slab, 4, false, 0, 3);
    g.PolylineD(counterfort, 4, false, 0, 3);
    g.LineD(CPoint{0, 500}, CPoint{1000, 500}, 0, 1);
    // The arrows span 520 to 880, 20 units clear of the line at 500 and of the wall face at 900.
    MomentSketch::LoadArrows(g, 520, 880);
    MomentSketch::OneCounterfortWidths(bi, g, 200);
  } else {
    // One closed outline takes in the wall and both webs, x 200 to 300 and 700 to 800.
    const CPoint wall[12] = {{0, 900},   {0, 1000},  {1000, 1000}, {1000, 900}, {800, 900}, {800, 400},
                             {700, 400}, {700, 900}, {300, 900},   {300, 400},  {200, 400}, {200, 900}};
    const CPoint slab[4] = {{0, 900}, {0, 400}, {1000, 400}, {1000, 900}};
    g.PolylineD(wall, 12, true, 0, 3);
    g.PolylineD(slab, 4, false, 0, 3);
    g.LineD(CPoint{0, 700}, CPoint{1000, 700}, 0, 1);
    MomentSketch::LoadArrows(g, 720, 880);
    MomentSketch::TwoCounterfortWidths(bi, g, 400);
  }
}

void DrawMaeSectionLegend(PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect) {
  CPrnGraph g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  g.LineD(CPoint{200, 200}, CPoint{200, 1000}, 0, 3);
  g.LineD(CPoint{600, 200}, CPoint{600, 1000}, 0, 3);
  g.TextD("外", CPoint{100, 700}, 0, 0, 100, false, 0);
  g.TextD("側", CPoint{100, 500}, 0, 0, 100, false, 0);
  g.TextD("内", CPoint{700, 700}, 0, 0, 100, false, 0);
  g.TextD("側", CPoint{700, 500}, 0, 0, 100, false, 0);
  // Seven bars, y 300 to 900, on the line x 500 where d ends and d' begins.
  for (int y = 300; y <= 900; y += 100) g.CircleD(CPoint{500, double(y)}, 10, 1);
  g.MeasureW(CPoint{200, 200}, CPoint{500, 200}, -100, "ｄ", 4, Math01::NoValue, 70);
  g.MeasureW(CPoint{500, 200}, CPoint{600, 200}, -100, "ｄ'", 4, Math01::NoValue, 70);
  g.MeasureW(CPoint{200, 200}, CPoint{600, 200}, -200, "ｈ", 4, Math01::NoValue, 70);
  // Measured without a label; the letter is placed separately at y 600, the middle of 200 to 1000.
  g.MeasureH(CPoint{600, 200}, CPoint{600, 1000}, 400, "", 2, Math01::NoValue, 70);
  g.TextD("ｂ", CPoint{1000, 600}, 2, 0, 70, false, 0);
}

}  // namespace Figure10
