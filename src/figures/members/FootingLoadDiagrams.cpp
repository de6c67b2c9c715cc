#include "figures/members/FootingLoadDiagrams.h"

#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "figures/members/MemberFrame.h"
#include "limitstate/Footing.h"
#include "printfile/FigureWriter.h"
#include "base/GccFalseWarnings.h"

namespace FootingLoadDiagrams {

namespace {

constexpr double kNone = Numerics::NoValue;
constexpr const char* kLoadMask = "##0.000 ";

// The load intensity at a position along the footing.
using LoadAt = double (DesignCase::*)(double) const;

// The figure point of the data point (x, y).
PlanePoint At(const FigureWriter& g, double x, double y) {
  PlanePoint p;
  g.GraphPoint(PlanePoint{x, y}, p);
  return p;
}

// The positions of the allowable-stress diagrams: tip, root, land-side end.
void Positions(const DesignCase& bi, double (&x)[3]) {
  for (std::int16_t i = 0; i < 3; ++i) x[i] = bi.compフーチング位置(i);
}

// The trapezoid over the baseline from x0 to x1 with the values v0 and v1.
void Trapezoid(FigureWriter& g, double x0, double v0, double x1, double v1) {
  const PlanePoint poly[4] = {{x0, 0}, {x1, 0}, {x1, v1}, {x0, v0}};
  g.PolylineD(poly, 4, true, 0, 3);
}

// The ground reaction of both methods: the trapezoid over the whole base,
// or, without a land-side value, the triangle over the acting width with
// its dimension; then an arrow across the frame and a label at its top
// edge at each of the three positions. name(i) heads the label of
// position i.
template <typename Name>
void Reaction(const DesignCase& bi, FigureWriter& g, std::int32_t Key, std::int16_t widthOffset, std::int16_t textSize, Name name) {
  double x[3];
  Positions(bi, x);
  const double a = bi.荷重地盤反力(地盤反力項目::接地長, Key);
  const double r1 = bi.荷重地盤反力(地盤反力項目::後端強度, Key);
  if (r1 > kNone) {
    Trapezoid(g, x[0], bi.地盤反力(x[0], Key), x[2], bi.地盤反力(x[2], Key));
  } else {
    const PlanePoint triangle[3] = {{x[0], 0}, {a, 0}, {x[0], bi.地盤反力(x[0], Key)}};
    g.PolylineD(triangle, 3, true, 0, 3);
    g.MeasureW(PlanePoint{x[0], 0}, PlanePoint{a, 0}, widthOffset, FormatFixed(a, "#0.000"), 4, kNone, 70);
  }
  const PlaneRect& frame = g.GraphRect;
  for (int i = 0; i < 3; ++i) {
    const PlanePoint p = At(g, x[i], 0);
    g.LineYaG(PlanePoint{p.x, frame.bottom}, PlanePoint{p.x, frame.top}, 0);
    g.TextG(name(i) + FormatFixed(bi.地盤反力(x[i], Key), kLoadMask), PlanePoint{p.x, frame.top}, 7, 90.0, textSize,
            true);
  }
}

// The negative uplift of both methods, drawn by its magnitude from its
// start distance (u0 the intensity, u1 the distance) to the land-side
// end, with an arrow from the frame's top edge to the diagram and a label
// at the top edge at the tip and at the root. label(i, U) is the text of
// position i with the uplift U there.
template <typename Label>
void Uplift(const DesignCase& bi, FigureWriter& g, double u0, double u1, LoadAt uplift, Label label) {
  double x[3];
  Positions(bi, x);
  const PlanePoint triangle[3] = {{u1, 0}, {x[2], 0}, {u1, std::fabs(u0)}};
  g.PolylineD(triangle, 3, true, 0, 3);
  const PlaneRect& frame = g.GraphRect;
  for (int i = 0; i < 2; ++i) {
    const double U = (bi.*uplift)(x[i]);
    const PlanePoint p = At(g, x[i], 0);
    g.LineYaG(PlanePoint{p.x, frame.top}, At(g, x[i], std::fabs(U)), 0);
    g.TextG(label(i, U), PlanePoint{p.x, frame.top}, 7, 90.0, 70, true);
  }
}

// The data window slid so that the baseline lies at half the frame
// height, or lower when the root's self weight w1 needs more room; the
// window keeps its height.
void Slide(PlaneRect& DataRect, double w1) {
  const double h = DataRect.top / 2;
  const double v = h > w1 ? h : w1;
  const double s = DataRect.top - v;
  DataRect.top = DataRect.top - s;
  DataRect.bottom = DataRect.bottom - s;
}

// The self weight of both methods: the trapezoid from the tip to the root
// standing above the baseline, a 100-unit arrow down onto the baseline and
// a label above it at each end. value(i) is the drawn height, text(i) the
// label.
template <typename Value, typename Text>
void SelfWeight(FigureWriter& g, const double (&x)[2], Value value, std::int16_t textSize, Text text) {
  Trapezoid(g, x[0], value(0), x[1], value(1));
  for (int i = 0; i < 2; ++i) {
    const PlanePoint p = At(g, x[i], 0);
    g.LineYaG(PlanePoint{p.x, p.y - 100}, p, 0);
    g.TextG(text(i), p, 1, 90.0, textSize, true);
  }
}

using FigureLabels::Number;

}  // namespace

// ------------------------------------------------------------ allowable stress

void DrawFootingReaction(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                     const PlaneRect& DataRect, std::int32_t Key) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  Reaction(bi, g, Key, 50, 70, [](int i) { return "P" + Number(i + 1) + "="; });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawFootingSelfWeight(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                       PlaneRect& DataRect, std::int32_t /*Key*/) {
  double x[3];
  Positions(bi, x);
  Slide(DataRect, bi.フーチング自重(x[1]));
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const double ends[2] = {x[0], x[1]};
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  SelfWeight(
      g, ends, [&](int i) { return bi.フーチング自重(ends[i]); }, 70,
      [&](int i) { return "q" + Number(i + 1) + "=" + FormatFixed(bi.フーチング自重(ends[i]), kLoadMask); });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawFootingUplift(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                   const PlaneRect& DataRect, std::int32_t /*Key*/) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  Uplift(bi, g, bi.荷重揚圧力(揚圧力項目::揚圧力強度), bi.荷重揚圧力(揚圧力項目::フーチングからの距離), &DesignCase::揚圧力,
         [](int i, double U) { return "Y" + Number(i + 1) + "=" + FormatFixed(U, kLoadMask); });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawFootingCombinedLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                         const PlaneRect& DataRect, std::int32_t Key) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  double x[3];
  Positions(bi, x);
  Trapezoid(g, x[0], bi.フーチング合成荷重(x[0], Key), x[1], bi.フーチング合成荷重(x[1], Key));
  const PlaneRect& frame = g.GraphRect;
  for (int i = 0; i < 2; ++i) {
    const double c = bi.フーチング合成荷重(x[i], Key);
    const PlanePoint p = At(g, x[i], 0);
    // A load upwards rises from the frame's bottom edge to the footing, a
    // load downwards comes from the top edge; the label runs along it.
    const bool up = c > 0;
    g.LineYaG(PlanePoint{p.x, up ? frame.bottom : frame.top}, p, 0);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    g.TextG("P" + Number(i + 4) + "=" + FormatFixed(c, kLoadMask), p, up ? 7 : 1, 90.0, 70, true);
    GCC_STRING_COPY_FALSE_WARNING_END
  }
}

// ------------------------------------------------------------ limit state

void DrawFootingLoadDLimitState(const LimitStateResults& results, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint,
                       double FrameWidth, double FrameHeight, PlaneRect& DataRect, std::int32_t /*Key*/) {
  // The tip and the root, i 0 and 1.
  const FootingEnd* const ends[2] = {&results.footing.tip, &results.footing.root};
  const double x[2] = {ends[0]->x, ends[1]->x};
  Slide(DataRect, -results.footing.root.selfWeight);
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  SelfWeight(
      g, x, [&ends](int i) { return -ends[i]->selfWeight; }, 60,
      [&ends](int i) { return "D" + Number(i + 1) + " " + FormatFixed(ends[i]->selfWeight, kLoadMask); });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawFootingReactionLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                      const PlaneRect& DataRect, std::int32_t Key) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // The tip and the root are named in the normal and the seismic case; the
  // land-side end and the wave pull-back case show the value alone.
  Reaction(bi, g, Key, 30, 60, [Key](int i) -> std::string {
    if (i > 1) return "";
    if (Key == LoadCase::kNormal) return "Do" + Number(i + 1) + " ";
    if (Key == LoadCase::kSeismic) return "R'" + Number(i + 1) + " ";
    return "";
  });
}

void DrawFootingUpliftLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                    const PlaneRect& DataRect, std::int32_t /*Key*/) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // The label shows the load with the sign the design load adds it with,
  // downwards negative like the self weight.
  Uplift(bi, g, bi.限界状態荷重揚圧力(揚圧力項目::揚圧力強度), bi.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), &DesignCase::限界状態揚圧力,
         [](int i, double U) { return "Pu" + Number(i + 1) + "=" + FormatFixed(0.0 - U, kLoadMask); });
}

void DrawFootingDesignLoadLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                            const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                            const PlaneRect& DataRect, std::int32_t /*Key*/, std::int16_t CaseIndex,
                            std::int16_t Mode) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  // The tip, the root and the shear check section, i 0 to 2.
  const FootingPoint* const points[3] = {&results.footing.tip, &results.footing.root, &results.footing.shearSection};
  const auto V = [&](int j) {
    return Mode == 0 ? points[j]->load.ultimate[CaseIndex] : points[j]->load.service;
  };
  Trapezoid(g, points[0]->x, V(0), points[1]->x, V(1));
  // The shear check section h/2 short of the root gets its own arrow.
  const int last = bi.FcgSsw() == 0 ? 1 : 2;
  const std::string name = Mode == 0 ? "Pd" : "Ps";
  for (int i = 0; i <= last; ++i) {
    const double v = V(i);
    const double x = points[i]->x;
    const PlanePoint p = At(g, x, 0);
    g.LineYaG(At(g, x, v), p, 1);
    const std::int32_t anchor = v > 0 ? (i == 1 ? 5 : 7) : (i == 1 ? 3 : 1);
    g.TextG(name + Number(i + 1) + FormatFixed(v, "###0.000 "), p, anchor, 90.0, 60, false);
  }
}

}  // namespace FootingLoadDiagrams
