/*
 * Draws two schematic base-slab figures in fixed sketch coordinates, so only labels and layout
 * depend on the design case. Each procedure first has MemberFrame::SetUp tie a local FigureWriter
 * to the open file and map the data window, and only then draws. Both branch on NCounterfort(),
 * where 0 stands for the one-counterfort layout and any other value gets the two-counterfort one.
 */
#include "figures/members/BaseSlabSketches.h"

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/MemberFrame.h"
#include "figures/members/MomentSketch.h"
#include "printfile/FigureWriter.h"

namespace {

// One strip of the section legend, shifted ox to the right: bars at the
// lower face (lowerTension) or at the upper face, the heading above it.
void LegendSketch(FigureWriter& g, double ox, bool lowerTension, const char* heading) {
  g.TextD(heading, PlanePoint{ox + 100, 900}, 1, 0, 100, false, 0);
  g.LineD(PlanePoint{ox + 100, 300}, PlanePoint{ox + 600, 300}, 0, 3);
  g.LineD(PlanePoint{ox + 100, 700}, PlanePoint{ox + 600, 700}, 0, 3);
  g.TextD("上　側", PlanePoint{ox + 350, 720}, 8, 0, 100, false, 0);
  g.TextD("下　側", PlanePoint{ox + 350, 280}, 4, 0, 100, false, 0);
  // The bars lie 100 inside the tension face: 400 above the lower face at 300, or 600 below the
  // upper face at 700.
  const double yb = lowerTension ? 400 : 600;
  for (int x = 150; x <= 550; x += 100) g.CircleD(PlanePoint{ox + x, yb}, 10, 1);

  // Upper face to the bars, the bars to the lower face, the whole thickness.
  const double edge = ox + 600;
  // The dimension gets an empty text; its name is written separately at mid-height, at nameX from
  // the strip's origin.
  auto height = [&](double y1, double y2, std::int16_t offset, const char* name, double nameX) {
    g.MeasureH(PlanePoint{edge, y1}, PlanePoint{edge, y2}, offset, "", 6, Numerics::NoValue, 70);
    g.TextD(name, PlanePoint{ox + nameX, (y1 + y2) / 2}, 2, 0, 70, false, 0);
  };
  // d runs from the face opposite the bars, d' from the face next to them. With lowerTension, 700
  // to 400 gives d = 300 and 400 to 300 gives d' = 100; otherwise the two names swap.
  height(700, yb, 150, lowerTension ? "d" : "d'", 680);
  height(yb, 300, 150, lowerTension ? "d'" : "d", 680);
  height(700, 300, 250, "ｈ", 730);
  g.MeasureW(PlanePoint{ox + 100, 300}, PlanePoint{ox + 600, 300}, -250, "ｂ", 8, Numerics::NoValue, 70);
}

constexpr const char* kPositive = "曲げモーメントＭ＞０の場合";
constexpr const char* kNegative = "曲げモーメントＭ＜０の場合";

}  // namespace

namespace BaseSlabSketches {

void DrawBaseSlabMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  if (bi.NCounterfort() == 0) {
    const PlanePoint slab[4] = {{0, 200}, {1000, 200}, {1000, 1000}, {0, 1000}};
    const PlanePoint right[3] = {{1000, 300}, {550, 300}, {550, 1000}};
    const PlanePoint left[3] = {{450, 1000}, {450, 300}, {0, 300}};
    // Left open: the slab outline's right edge already closes the load area at x = 1000.
    const PlanePoint load[3] = {{0, 300}, {0, 600}, {1000, 600}};
    g.PolylineD(slab, 4, true, 0, 3);
    g.PolylineD(right, 3, false, 0, 3);
    g.PolylineD(left, 3, false, 0, 3);
    g.PolylineD(load, 3, false, 0, 1);
    MomentSketch::LoadArrows(g, 580, 320);
    MomentSketch::OneCounterfortWidths(bi, g, 200);
  } else {
    const PlanePoint wall[12] = {{0, 300},   {1000, 300}, {1000, 400}, {800, 400}, {800, 900}, {700, 900},
                             {700, 400}, {300, 400},  {300, 900},  {200, 900}, {200, 400}, {0, 400}};
    // Left open at the bottom, since closing it would draw a line at 400 across the feet of both
    // counterforts.
    const PlanePoint slab[4] = {{0, 400}, {0, 900}, {1000, 900}, {1000, 400}};
    g.PolylineD(wall, 12, true, 0, 3);
    g.PolylineD(slab, 4, false, 0, 3);
    g.LineD(PlanePoint{0, 600}, PlanePoint{1000, 600}, 0, 1);
    MomentSketch::LoadArrows(g, 580, 420);
    MomentSketch::TwoCounterfortWidths(bi, g, 300);
  }
}

void DrawBaseSlabSectionLegend(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // One counterfort puts the lower face in tension on the left (M > 0),
  // two put the upper face in tension there.
  const bool one = bi.NCounterfort() == 0;
  const double lowerOffset = one ? 0 : 1000;
  const double upperOffset = one ? 1000 : 0;
  // The heading follows the strip's position, not its tension face: the strip at offset 0 is
  // headed M > 0. With two counterforts lowerOffset is 1000, so the lower-tension strip stands on
  // the right under M < 0.
  LegendSketch(g, lowerOffset, true, lowerOffset == 0 ? kPositive : kNegative);
  LegendSketch(g, upperOffset, false, upperOffset == 0 ? kPositive : kNegative);
}

}  // namespace BaseSlabSketches
