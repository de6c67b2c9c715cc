/*
 * Draws two schematic figures from fixed coordinates, so the outlines never follow the real
 * proportions of the wall. The moment and shear sketch takes its shape from the counterfort
 * setting of the design case and leaves load arrows and width dimensions to MomentSketch; the
 * section legend reads no design data. Each procedure makes its own FigureWriter and passes it
 * through MemberFrame::SetUp before the first drawing call, since that binds the output and the
 * data window.
 */
#include "figures/members/FrontWallSketches.h"

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/MemberFrame.h"
#include "figures/members/MomentSketch.h"
#include "printfile/FigureWriter.h"

namespace FrontWallSketches {

void DrawFrontWallMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // Zero stands for one counterfort in the middle, not for none; any other value draws two.
  if (bi.NCounterfort() == 0) {
    // The wall is left open from x 450 to 550 at y 900, where the counterfort outline below joins
    // it.
    const PlanePoint wall[6] = {{450, 900}, {0, 900}, {0, 1000}, {1000, 1000}, {1000, 900}, {550, 900}};
    const PlanePoint slab[4] = {{0, 900}, {0, 200}, {1000, 200}, {1000, 900}};
    const PlanePoint counterfort[4] = {{450, 900}, {450, 200}, {550, 200}, {550, 900}};
    g.PolylineD(wall, 6, false, 0, 3);
    g.PolylineD(slab, 4, false, 0, 3);
    g.PolylineD(counterfort, 4, false, 0, 3);
    // The arrows run between this line and the wall edge at 900, 20 units clear of both: 520 to
    // 880.
    g.LineD(PlanePoint{0, 500}, PlanePoint{1000, 500}, 0, 1);
    MomentSketch::LoadArrows(g, 520, 880);
    MomentSketch::OneCounterfortWidths(bi, g, 200);
  } else {
    const PlanePoint wall[12] = {{0, 900},   {0, 1000},  {1000, 1000}, {1000, 900}, {800, 900}, {800, 400},
                             {700, 400}, {700, 900}, {300, 900},   {300, 400},  {200, 400}, {200, 900}};
    const PlanePoint slab[4] = {{0, 900}, {0, 400}, {1000, 400}, {1000, 900}};
    g.PolylineD(wall, 12, true, 0, 3);
    g.PolylineD(slab, 4, false, 0, 3);
    g.LineD(PlanePoint{0, 700}, PlanePoint{1000, 700}, 0, 1);
    MomentSketch::LoadArrows(g, 720, 880);
    MomentSketch::TwoCounterfortWidths(bi, g, 400);
  }
}

void DrawFrontWallSectionLegend(ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  g.LineD(PlanePoint{200, 200}, PlanePoint{200, 1000}, 0, 3);
  g.LineD(PlanePoint{600, 200}, PlanePoint{600, 1000}, 0, 3);
  g.TextD("外", PlanePoint{100, 700}, 0, 0, 100, false, 0);
  g.TextD("側", PlanePoint{100, 500}, 0, 0, 100, false, 0);
  g.TextD("内", PlanePoint{700, 700}, 0, 0, 100, false, 0);
  g.TextD("側", PlanePoint{700, 500}, 0, 0, 100, false, 0);
  for (int y = 300; y <= 900; y += 100) g.CircleD(PlanePoint{500, double(y)}, 10, 1);
  g.MeasureW(PlanePoint{200, 200}, PlanePoint{500, 200}, -100, "ｄ", 4, Numerics::NoValue, 70);
  g.MeasureW(PlanePoint{500, 200}, PlanePoint{600, 200}, -100, "ｄ'", 4, Numerics::NoValue, 70);
  g.MeasureW(PlanePoint{200, 200}, PlanePoint{600, 200}, -200, "ｈ", 4, Numerics::NoValue, 70);
  g.MeasureH(PlanePoint{600, 200}, PlanePoint{600, 1000}, 400, "", 2, Numerics::NoValue, 70);
  // The symbol sits beside the height dimension: x 600 + 400 = 1000, and y 600 is midway between
  // 200 and 1000.
  g.TextD("ｂ", PlanePoint{1000, 600}, 2, 0, 70, false, 0);
}

}  // namespace FrontWallSketches
