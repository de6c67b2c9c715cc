#include "figures/members/BaseSlabLoadDiagrams.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "figures/members/MemberFrame.h"
#include "limitstate/LimitStateResults.h"
#include "printfile/FigureWriter.h"
#include "base/GccFalseWarnings.h"

namespace {

using FigureLabels::Number;

// Value masks of the labels; the trailing blank belongs to the field.
constexpr std::string_view kLoadMask = "##0.000 ";
constexpr std::string_view kWideLoadMask = "###0.000 ";
// Widths along the base, trimmed by the dimension lines.
constexpr std::string_view kWidthMask = "#0.000";

// Loads closer than this to one another count as equal; widths below it as
// no width.
constexpr double kTiny = 0.00001;
// The room a reader leaves at the end of a text, in its size.
constexpr double kReadersRoom = 0.15;

// The base-slab check positions comp底盤位置(0) to (3): the toe, the first
// section, the middle section and the heel.
struct Sections {
  double x[4] = {};
  std::int16_t count = 2;  // sections drawn after the toe: 2 or 3

  explicit Sections(const DesignCase& bi) {
    for (std::int16_t k = 0; k <= 3; ++k) x[k] = bi.comp底盤位置(k);
    count = bi.検討底盤() == 0 ? 2 : 3;
  }
  // The position of the i-th section (1 to count); with two sections the
  // second one is the heel.
  std::int16_t Index(std::int16_t i) const { return count == 2 && i == 2 ? 3 : i; }
};

// The engine's position of the heel end: 1 with two check sections, 2 with
// three.
std::int16_t HeelPosition(const DesignCase& bi) { return bi.検討底盤() == 0 ? 1 : 2; }

// A reaction is triangular when its heel-end intensity is not entered.
bool Triangular(const DesignCase& bi, std::int32_t Key) {
  return bi.荷重地盤反力(地盤反力項目::後端強度, Key) <= Numerics::NoValue;
}

std::string Field(double v, std::string_view mask) { return FormatFixed(v, mask); }

PlanePoint Mapped(const FigureWriter& g, double x, double y) {
  PlanePoint p;
  g.GraphPoint(PlanePoint{x, y}, p);
  return p;
}

// A vertical value label, read upward, underlined along its arrow; where a
// label next to it is in the way, on the other side of its arrow (the
// underline then on the arrow's side no more, so none).
void Label(FigureWriter& g, const std::string& text, const PlanePoint& at, std::int32_t posType,
           std::int16_t size) {
  const std::int32_t mirrored = posType == 7 ? 5 : posType == 1 ? 3 : posType;
  if (mirrored == posType || g.TextClears(text, at, posType, 90.0, size) ||
      !g.TextClears(text, at, mirrored, 90.0, size))
    g.TextG(text, at, posType, 90.0, size, true);
  else
    g.TextG(text, at, mirrored, 90.0, size, false);
}

// Where a load that runs straight from q1 to qb over the length L crosses
// the axis, measured from its start; 0 when the two loads are equal or the
// length is 0 (no room for a change of sign).
double CrossingWidth(double q1, double qb, double L) {
  const double d = q1 - qb;
  return std::fabs(d) >= kTiny && L != 0 ? q1 / (d / L) : 0;
}

bool CrossesInside(double w0, double L) { return w0 > kTiny && w0 < L; }

// The dimension chain along the axis from x1: the width w0 up to the change
// of sign, the rest up to the end xb of the reaction and, after a
// triangular reaction, the rest of the base up to the heel x3, the middle
// text of three below its line.
void WidthChain(FigureWriter& g, double x1, double w0, double xb, double x3, bool triangular,
                std::int16_t offset) {
  constexpr std::int16_t kSize = 60;
  const double w1 = xb - x1 - w0;
  const double a = x1 + w0;
  const double b = a + w1;
  g.MeasureW(PlanePoint{x1, 0}, PlanePoint{a, 0}, offset, Field(w0, kWidthMask), 4, Numerics::NoValue, kSize);
  g.MeasureW(PlanePoint{a, 0}, PlanePoint{b, 0}, offset, Field(w1, kWidthMask), triangular ? 8 : 4,
             Numerics::NoValue, kSize);
  if (triangular) {
    const double w2 = x3 - xb;
    g.MeasureW(PlanePoint{b, 0}, PlanePoint{b + w2, 0}, offset, Field(w2, kWidthMask), 4, Numerics::NoValue,
               kSize);
  }
}

// One dimension over the whole length from x to xb, when the load keeps its
// sign.
void SingleWidth(FigureWriter& g, double x, double xb, std::int16_t offset) {
  g.MeasureW(PlanePoint{x, 0}, PlanePoint{xb, 0}, offset, Field(xb - x, kWidthMask), 4, Numerics::NoValue, 60);
}

// Where the label of a load v stands at its axis point: along its arrow,
// ending at the arrow's head on the axis (lower right, 7) for an upward
// load, from the axis up along the arrow from the frame's top (lower left,
// 1) otherwise. An upward load's arrow rises through the widths' chain,
// chainDepth figure units under the axis: where the label's letters (and
// the room a reader leaves at their end) would reach the chain's line, the
// label stands beyond the arrow's head instead, from the axis upwards.
std::int32_t AxisLabelAnchor(const std::string& text, double v, std::int16_t size, double chainDepth) {
  if (!(v > 0)) return 1;
  const std::size_t last = text.find_last_not_of(' ');
  const double ink = last == std::string::npos ? 0 : LenAnsi(std::string_view(text).substr(0, last + 1)) * size / 2.0;
  return ink + kReadersRoom * size < chainDepth ? 7 : 1;
}

// The arrow onto the axis point at of a load v, from the frame's bottom
// edge for an upward load and from its top edge otherwise, and its label
// (AxisLabelAnchor).
void AxisArrow(FigureWriter& g, const PlanePoint& at, double v, const std::string& text, std::int16_t size,
               double chainDepth) {
  const PlanePoint from{at.x, v > 0 ? g.GraphRect.bottom : g.GraphRect.top};
  g.LineYaG(from, at, 0);
  Label(g, text, at, AxisLabelAnchor(text, v, size, chainDepth), size);
}

// The place AxisArrow's label takes, reserved before the widths are drawn.
void ReserveAxisLabel(FigureWriter& g, const PlanePoint& at, double v, const std::string& text, std::int16_t size,
                      double chainDepth) {
  g.ReserveText(text, at, AxisLabelAnchor(text, v, size, chainDepth), 90.0, size);
}

// The ground reaction of both methods; label(i, r) gives the text of the
// i-th label.
template <typename LabelText>
void DrawReaction(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                  double FrameHeight, const PlaneRect& DataRect, std::int32_t Key, std::int16_t size,
                  LabelText label) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const Sections s(bi);
  const double* x = s.x;
  const double b = bi.荷重地盤反力(地盤反力項目::接地長, Key);
  auto r = [&](double at) { return bi.地盤反力(at, Key); };

  if (!Triangular(bi, Key)) {
    const PlanePoint P[4] = {{x[0], 0}, {x[3], 0}, {x[3], r(x[3])}, {x[0], r(x[0])}};
    g.PolylineD(P, 4, true, 0, 3);
  } else {
    const PlanePoint P[3] = {{x[0], 0}, {b, 0}, {x[0], r(x[0])}};
    g.PolylineD(P, 3, true, 0, 3);
    g.MeasureW(PlanePoint{x[0], 0}, PlanePoint{b, 0}, 50, Field(b, kWidthMask), 4, Numerics::NoValue, 70);
    g.MeasureW(PlanePoint{b, 0}, PlanePoint{x[3], 0}, 50, Field(x[3] - b, kWidthMask), 4,
               Numerics::NoValue, 70);
  }

  for (std::int16_t i = 0; i <= s.count; ++i) {
    const double xk = x[s.Index(i)];
    const PlanePoint P1 = Mapped(g, xk, 0);
    const PlanePoint P2{P1.x, g.GraphRect.top};
    const PlanePoint P3{P1.x, g.GraphRect.bottom};
    g.LineYaG(P3, P2, 0);
    Label(g, label(i, r(xk)), P2, 7, size);
  }
}

// The uplift of both methods from the intensity q and the start a; u(x) the
// uplift at x, label(i, u) the text of the i-th label.
template <typename Uplift, typename LabelText>
void DrawUpliftTriangle(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect, double q, double a, Uplift u,
                        LabelText label) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const Sections s(bi);
  const PlanePoint P[3] = {{a, 0}, {s.x[3], 0}, {a, std::fabs(q)}};
  g.PolylineD(P, 3, true, 0, 3);
  for (std::int16_t i = 1; i <= s.count; ++i) {
    const double xk = s.x[s.Index(i)];
    const double v = u(xk);
    const PlanePoint P1 = Mapped(g, xk, 0);
    const PlanePoint P5 = Mapped(g, xk, std::fabs(v));
    const PlanePoint P2{P1.x, g.GraphRect.top};
    g.LineYaG(P2, P5, 0);
    Label(g, label(i, v), P2, 7, 70);
  }
}

// Moves the data window up or down, keeping its height, so that its top is
// the larger of half its top and the largest downward load.
void RaiseTop(PlaneRect& DataRect, double largestDownward) {
  const double half = DataRect.top / 2;
  const double m = half > largestDownward ? half : largestDownward;
  const double d = DataRect.top - m;
  DataRect.top -= d;
  DataRect.bottom -= d;
}

// The limit-state loads V(p) at the engine's positions p = 0 to the heel,
// drawn upward from a base line as -V; the window is first raised to the
// largest downward load. With a prefix the labels read "D1 " and so on.
template <typename Load>
void DrawDownwardLoad(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                      const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight, PlaneRect& DataRect, Load V,
                      bool numbered) {
  FigureWriter g;
  g.SetOutput(Out);
  const std::int16_t heel = HeelPosition(bi);
  double X[5] = {};
  for (std::int16_t p = 0; p <= heel; ++p) X[p] = results.baseSlab.loadsAt[p].x;

  double largest = 0;
  for (std::int16_t p = 0; p <= heel; ++p)
    if (-V(p) > largest) largest = -V(p);
  RaiseTop(DataRect, largest);
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);

  const PlanePoint P[4] = {{X[0], 0}, {X[heel], 0}, {X[heel], -V(heel)}, {X[0], -V(0)}};
  g.PolylineD(P, 4, true, 0, 3);
  for (std::int16_t p = 0; p <= heel; ++p) {
    const PlanePoint Q = Mapped(g, X[p], 0);
    g.LineYaG(PlanePoint{Q.x, Q.y - 100}, Q, 0);
    std::string text = Field(V(p), kWideLoadMask);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    if (numbered) text = "D" + Number(p + 1) + " " + text;
    GCC_STRING_COPY_FALSE_WARNING_END
    Label(g, text, Q, 1, 60);
  }
}

// The triangle of an entered intensity along the checked part of the slab,
// from the start of the check to the heel, its peak at the heel or at the
// start, and an arrow 100 long onto the base line at each section, from
// below or from above, labelled with the engine's value there.
template <typename Value>
void DrawCheckTriangle(FigureWriter& g, const DesignCase& bi, double intensity, bool peakAtHeel,
                       bool fromBelow, const char* prefix, Value value) {
  const Sections s(bi);
  const double x4 = bi.BaseSlabSt() != 0 ? bi.寸法(寸法項目::フーチング長) : bi.寸法(寸法項目::前壁中心);
  const double peakX = peakAtHeel ? s.x[3] : x4;
  const PlanePoint P[3] = {{x4, 0}, {s.x[3], 0}, {peakX, intensity}};
  g.PolylineD(P, 3, true, 0, 3);
  for (std::int16_t i = 1; i <= s.count; ++i) {
    const PlanePoint P2 = Mapped(g, s.x[s.Index(i)], 0);
    const PlanePoint P3{P2.x, fromBelow ? P2.y + 100 : P2.y - 100};
    g.LineYaG(P3, P2, 0);
    Label(g, prefix + Number(i) + "=" + Field(value(static_cast<std::int16_t>(i - 1)), kLoadMask), P2,
          fromBelow ? 7 : 1, 60);
  }
}

}  // namespace

namespace BaseSlabLoadDiagrams {

void DrawBaseSlabReaction(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                     double FrameHeight, const PlaneRect& DataRect, std::int32_t Key) {
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  DrawReaction(bi, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect, Key, 70,
               [](std::int16_t i, double r) { return "P" + Number(i + 1) + "=" + Field(r, kLoadMask); });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawBaseSlabReactionLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const PlaneRect& DataRect, std::int32_t Key) {
  DrawReaction(bi, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect, Key, 60,
               [Key](std::int16_t i, double r) {
                 std::string prefix;
                 if (i >= 1 && Key == LoadCase::kNormal) prefix = "Do" + Number(i) + " ";
                 if (i >= 1 && Key == LoadCase::kSeismic) prefix = "R'" + Number(i) + " ";
                 return prefix + Field(r, kLoadMask);
               });
}

void DrawBaseSlabUplift(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, const PlaneRect& DataRect, std::int32_t /*Key*/) {
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  DrawUpliftTriangle(bi, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect, bi.荷重揚圧力(揚圧力項目::揚圧力強度),
                     bi.荷重揚圧力(揚圧力項目::フーチングからの距離), [&bi](double x) { return bi.揚圧力(x); },
                     [](std::int16_t i, double u) { return "Y" + Number(i) + "=" + Field(u, kLoadMask); });
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawBaseSlabUpliftLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                    double FrameHeight, const PlaneRect& DataRect, std::int32_t /*Key*/) {
  DrawUpliftTriangle(bi, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect, bi.限界状態荷重揚圧力(揚圧力項目::揚圧力強度),
                     bi.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), [&bi](double x) { return bi.限界状態揚圧力(x); },
                     [](std::int16_t i, double u) { return "Pu" + Number(i) + "=" + Field(-u, kLoadMask); });
}

void DrawBaseSlabSurcharge(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, PlaneRect& DataRect, std::int32_t Key) {
  FigureWriter g;
  g.SetOutput(Out);
  const Sections s(bi);
  const double* x = s.x;
  auto q = [&](std::int16_t N, double at) { return std::fabs(bi.底盤上載荷重(N, at, Key)); };

  const double qH = q(HeelPosition(bi), x[3]);
  RaiseTop(DataRect, qH);
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);

  const double qF = q(0, x[1]);
  const PlanePoint P[4] = {{x[1], 0}, {x[3], 0}, {x[3], qH}, {x[1], qF}};
  g.PolylineD(P, 4, true, 0, 3);
  for (std::int16_t i = 1; i <= s.count; ++i) {
    const double xj = x[s.Index(i)];
    const PlanePoint P2 = Mapped(g, xj, 0);
    g.LineYaG(PlanePoint{P2.x, P2.y - 100}, P2, 0);
    const double v = q(static_cast<std::int16_t>(i - 1), xj);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    Label(g, "q" + Number(i) + "=" + Field(v, kLoadMask), P2, 1, 70);
    GCC_STRING_COPY_FALSE_WARNING_END
  }
}

void DrawBaseSlabCombinedLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                         double FrameHeight, const PlaneRect& DataRect, std::int32_t Key) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const Sections s(bi);
  const double x1 = s.x[1], x3 = s.x[3];
  const bool triangular = Triangular(bi, Key);
  // A trapezoidal reaction runs over the whole base: it ends at the heel.
  const double xb = triangular ? bi.荷重地盤反力(地盤反力項目::接地長, Key) : x3;
  auto c = [&](std::int16_t m, double at) { return bi.底盤合成荷重(m, at, Key); };

  const double c1 = c(0, x1);
  const double cb = c(3, xb);
  const double c3 = c(HeelPosition(bi), x3);
  const PlanePoint P[5] = {{x1, 0}, {x3, 0}, {x3, c3}, {xb, cb}, {x1, c1}};
  g.PolylineD(P, 5, true, 0, 3);
  // The widths keep clear of the labels along the arrows, written after
  // them.
  const int first = s.count == 2 ? 4 : 5;
  std::vector<std::pair<PlanePoint, double>> arrows;
  std::vector<std::string> labels;
  for (std::int16_t i = 1; i <= s.count; ++i) {
    const double xk = s.x[s.Index(i)];
    const double v = c(static_cast<std::int16_t>(i - 1), xk);
    arrows.emplace_back(Mapped(g, xk, 0), v);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    labels.push_back("P" + Number(i + first - 1) + "=" + Field(v, kWideLoadMask));
    GCC_STRING_COPY_FALSE_WARNING_END
  }
  const double w0 = CrossingWidth(c1, cb, xb - x1);
  const bool crosses = CrossesInside(w0, xb - x1);
  const std::int16_t chain = crosses ? -400 : -300;
  for (std::size_t i = 0; i < arrows.size(); ++i)
    ReserveAxisLabel(g, arrows[i].first, arrows[i].second, labels[i], 60, -chain);
  if (crosses) WidthChain(g, x1, w0, xb, x3, triangular, chain);
  else SingleWidth(g, x1, xb, chain);
  for (std::size_t i = 0; i < arrows.size(); ++i)
    AxisArrow(g, arrows[i].first, arrows[i].second, labels[i], 60, -chain);
}

void DrawBaseSlabDesignLoadLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                             const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                             const PlaneRect& DataRect, std::int32_t Key, std::int16_t CaseIndex,
                             std::int16_t LimitState) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const double x1 = bi.comp底盤位置(1), x3 = bi.comp底盤位置(3);
  const std::int16_t n = HeelPosition(bi);
  auto q = [&](std::int16_t p) {
    return LimitState == 0 ? results.baseSlab.load[p].ultimate[CaseIndex] : results.baseSlab.load[p].service;
  };
  double X[4];
  for (std::int16_t p = 0; p <= 3; ++p) X[p] = results.baseSlab.loadsAt[p].x;
  const bool triangular = Triangular(bi, Key);
  // The end of the reaction: the acting width of a triangular reaction, the
  // heel for a trapezoidal one, with the design load the engine stored there.
  const double xb = triangular ? bi.荷重地盤反力(地盤反力項目::接地長, Key) : X[n];
  const double qb = triangular ? q(3) : q(n);

  const PlanePoint P[5] = {{X[0], 0}, {X[n], 0}, {X[n], q(n)}, {xb, qb}, {X[0], q(0)}};
  g.PolylineD(P, 5, true, 0, 3);
  // The engine's first position X(0) is the first section x1, where the
  // chain starts.
  // The widths keep clear of the labels along the arrows, written after
  // them.
  const char* prefix = LimitState == 0 ? "Pd" : "Ps";
  constexpr std::int16_t kChain = -300;
  for (std::int16_t p = 0; p <= n; ++p)
    ReserveAxisLabel(g, Mapped(g, X[p], 0), q(p), prefix + Number(p + 1) + Field(q(p), kWideLoadMask), 50, -kChain);
  const double w0 = CrossingWidth(q(0), qb, xb - X[0]);
  if (CrossesInside(w0, xb - X[0])) WidthChain(g, x1, w0, xb, x3, triangular, kChain);
  else SingleWidth(g, X[0], xb, kChain);
  for (std::int16_t p = 0; p <= n; ++p) {
    const double v = q(p);
    AxisArrow(g, Mapped(g, X[p], 0), v, prefix + Number(p + 1) + Field(v, kWideLoadMask), 50, -kChain);
  }
}

void DrawBaseSlabLoadDLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                        const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight, PlaneRect& DataRect,
                        const SlabLayerLoads& slabLayers) {
  DrawDownwardLoad(
      bi, results, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect,
      [&slabLayers](std::int16_t p) { return slabLayers.DeadLoad[p][0]; }, true);
}

void DrawBaseSlabLoadTableLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                            const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight, PlaneRect& DataRect,
                            std::int16_t CaseIndex) {
  DrawDownwardLoad(
      bi, results, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect,
      [&results, CaseIndex](std::int16_t p) { return results.baseSlab.loadsAt[p].surcharge[CaseIndex]; }, false);
}

void DrawBaseSlabLoadListLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                           const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                           const PlaneRect& DataRect, std::int16_t /*CaseIndex*/) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const std::int16_t heel = HeelPosition(bi);
  double X[4];
  for (std::int16_t p = 0; p <= 3; ++p) X[p] = results.baseSlab.loadsAt[p].x;
  auto V = [&results](std::int16_t p) { return results.baseSlab.loadsAt[p].waterPressure; };

  const PlanePoint P[4] = {{X[0], 0}, {X[heel], 0}, {X[heel], V(heel)}, {X[0], V(0)}};
  g.PolylineD(P, 4, true, 0, 3);
  for (std::int16_t p = 0; p <= heel; ++p) {
    const PlanePoint Q = Mapped(g, X[p], 0);
    const PlanePoint top{Q.x, g.GraphRect.top};
    g.LineYaG(PlanePoint{Q.x, g.GraphRect.bottom}, top, 0);
    Label(g, Field(V(p), kWideLoadMask), top, 7, 60);
  }
}

void DrawBaseSlabFrictionLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                           const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                           const PlaneRect& DataRect, std::int32_t /*Key*/, std::int16_t CaseIndex) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const double F = CaseIndex == 0 ? bi.底版前壁摩擦力常時() : bi.底版前壁摩擦力地震();
  DrawCheckTriangle(g, bi, F, false, true, "Df", [&](std::int16_t p) { return results.baseSlab.loadsAt[p].friction[CaseIndex]; });
}

void DrawBaseSlabBackPressureLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                               const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                               PlaneRect& DataRect, std::int32_t /*Key*/, std::int16_t CaseIndex) {
  FigureWriter g;
  g.SetOutput(Out);
  double largest = 0;
  for (std::int16_t j = 0; j <= HeelPosition(bi); ++j)
    if (-results.baseSlab.loadsAt[j].backPressure[CaseIndex] > largest) largest = -results.baseSlab.loadsAt[j].backPressure[CaseIndex];
  RaiseTop(DataRect, largest);
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const double B = CaseIndex == 0 ? bi.底版背面土圧常時() : bi.底版背面土圧地震();
  DrawCheckTriangle(g, bi, B, true, false, "Dv", [&](std::int16_t p) { return results.baseSlab.loadsAt[p].backPressure[CaseIndex]; });
}

}  // namespace BaseSlabLoadDiagrams
