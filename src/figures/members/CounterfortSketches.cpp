#include "figures/members/CounterfortSketches.h"

#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/MemberFrame.h"
#include "printfile/FigureWriter.h"

namespace CounterfortSketches {

namespace {

constexpr double kNone = Numerics::NoValue;

// The slab cut across two counterfort webs: the slab between y 800 and 900
// ending at x 1500, the left web broken off at x 100 (its right face only),
// the right web from x 1000 to 1100, both down to y 150, with 50 by 50
// haunches.
void Outline(FigureWriter& g) {
  const PlanePoint outline[13] = {{100, 150},  {200, 150},  {200, 750},  {250, 800},  {950, 800},
                              {1000, 750}, {1000, 150}, {1100, 150}, {1100, 750}, {1150, 800},
                              {1500, 800}, {1500, 900}, {100, 900}};
  g.PolylineD(outline, 13, false, 0, 3);
}

// A width in cm after its prefix.
std::string Centimetres(const char* prefix, double metres) { return prefix + FormatNumber(metres * 100, "##0.0"); }

// One dimension of the chain under the webs, label below its line.
double Chain(FigureWriter& g, PlanePoint from, PlanePoint to, std::int16_t offset, const std::string& label,
             double posY = kNone) {
  return g.MeasureW(from, to, offset, label, 8, posY, 70);
}

}  // namespace

void DrawCounterfortFlangeWidthB1(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                          const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  Outline(g);
  Chain(g, {1000, 140}, {1500, 790}, -80, Centimetres("b1=", bi.寸法(寸法項目::扶壁厚) / 2 + bi.寸法(寸法項目::張出長)));
  const double line = Chain(g, {950, 790}, {1000, 140}, -80, "bs");
  Chain(g, {700, 790}, {950, 790}, -80, "L'/8", line);
  Chain(g, {200, 140}, {1000, 140}, -200, Centimetres("L\"=", bi.寸法(寸法項目::扶壁間長) - bi.寸法(寸法項目::扶壁厚)));
}

void DrawCounterfortFlangeWidthBw(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                          const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  Outline(g);
  Chain(g, {1000, 140}, {1100, 140}, -80, "bw");
  double line = Chain(g, {950, 790}, {1000, 140}, -80, "bs");
  line = Chain(g, {1100, 140}, {1150, 790}, -80, "bs");
  Chain(g, {700, 790}, {950, 790}, -80, "L'/8", line);
  Chain(g, {1150, 790}, {1400, 790}, -80, "L'/8", line);
  Chain(g, {150, 140}, {1050, 140}, -200, Centimetres("L\"=", bi.寸法(寸法項目::扶壁間長)));
}

// A T-section: the flange from x 100 to 900 between y 800 and 900, the web
// from x 450 to 550 down to y 200, two layers of two bars near its end.
void DrawCounterfortSectionLegend(ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                          const PlaneRect& DataRect) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const PlanePoint outline[8] = {{100, 900}, {100, 800}, {450, 800}, {450, 200},
                             {550, 200}, {550, 800}, {900, 800}, {900, 900}};
  g.PolylineD(outline, 8, true, 0, 3);
  g.MeasureH({100, 900}, {100, 800}, -150, "t", 2, kNone, 70);
  for (const PlanePoint bar : {PlanePoint{475, 220}, PlanePoint{525, 220}, PlanePoint{475, 260}, PlanePoint{525, 260}})
    g.CircleD(bar, 6, 1);
  // d and d' on one line right of the flange, h on a second line further out.
  const double line = g.MeasureH({900, 900}, {550, 240}, 150, "d", 6, kNone, 70);
  g.MeasureH({550, 240}, {550, 200}, 150, "d'", 6, line, 70);
  g.MeasureH({900, 900}, {550, 200}, 250, "h", 6, kNone, 70);
  g.MeasureW({100, 900}, {900, 900}, 150, "b", 4, kNone, 70);
  g.MeasureW({450, 200}, {550, 200}, -150, "bw", 8, kNone, 70);
}

}  // namespace CounterfortSketches
