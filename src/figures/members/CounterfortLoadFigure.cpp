#include "figures/members/CounterfortLoadFigure.h"

#include <span>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/GccFalseWarnings.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "figures/members/MemberFrame.h"
#include "printfile/FigureWriter.h"
#include "printfile/DynamicWaterCurve.h"

namespace {

using CounterfortLoads::FacePair;

constexpr std::int16_t kTextSize = 70;

using FigureLabels::Trim;

std::string VarText(double value, std::string_view mask) { return FormatVar(value, mask).Text(); }

// The intensity at a level of one diagram (figure points: at its inner
// end, then at its outer corner). It stays on its own side of the level,
// under it for the top of an interval, on it for the bottom, so that it
// never reads as the neighbouring interval's: at the inner end or at the
// outer corner where no text is in the way there, else a step or more past
// the corner, where no line runs through it either, on a leader from the
// corner.
void IntensityText(FigureWriter& g, const std::string& text, const PlanePoint& inner, const PlanePoint& outer,
                   bool under) {
  const double step = kTextSize;
  const std::int32_t posType = under ? 3 : 1;
  g.KeepLinesOutOfLetters(false);
  for (const PlanePoint& at : {inner, outer})
    if (g.TextClears(text, at, posType, 0, kTextSize)) {
      g.TextG(text, at, posType, 0, kTextSize, false);
      return;
    }
  const double off = under ? step / 2 : -step / 2;
  std::vector<FigureWriter::TextPlace> places;
  for (int k = 1; k <= 4; ++k) places.push_back({PlanePoint{outer.x + k * step, outer.y + off}, posType});
  g.KeepLinesOutOfLetters(true);
  const std::size_t taken = g.TextClearG(text, places, 0, kTextSize, false);
  g.KeepLinesOutOfLetters(false);
  // The leader ends just before the letters begin, at the middle of the
  // text's near end.
  const std::size_t lead = text.find_first_not_of(' ');
  const double x = places[taken].at.x + (lead == std::string::npos ? 0 : lead) * step / 2 - 0.1 * step;
  const double y = places[taken].at.y + (under ? step / 2 : -step / 2);
  g.LineG(outer, PlanePoint{x, y}, 0, 1);
}

}  // namespace

namespace CounterfortLoadFigure {

void DrawCounterfortLoads(const DesignCase& bi, ReportFiles::OutputFile& Out, const CounterfortLoads::CaseFaces& faces, const PlanePoint& OffsetPoint,
                  double FrameWidth, double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadNo) {
  const std::int32_t key = faces.key;
  const std::int16_t pattern = bi.検討パターン();
  const double base = bi.据付高();
  const CounterfortLoads::SectionLevels& sections = faces.sections;
  const std::vector<double>& levels = faces.levels;
  const bool hasTraction = LoadNo == 0 && bi.けん引力() > Numerics::NoValue;
  const double tractionLevel = bi.けん引位置();
  const double residualTop = bi.荷重残留水圧(0, LoadCase::kLevel1);  // the dimension chains start here

  // ---- frame, overall height, section marks, dimensions
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const std::int16_t fs = g.FontSize();
  const std::string fmtLength = bi.fmt寸法();
  const std::string fmtLevel = bi.fmt標高();
  const std::string fmtLoad = bi.fmt荷重();
  auto Wall = [&](double level) { return PlanePoint{0, level - base}; };
  auto Dimension = [&](double upper, double lower, std::int16_t len1, const std::string& text) {
    g.MeasureH(Wall(upper), Wall(lower), len1, text, 2, Numerics::NoValue, kTextSize);
  };

  g.MeasureH(PlanePoint{0, DataRect.top}, PlanePoint{0, DataRect.bottom}, -600,
             FormatFixed(DataRect.top - DataRect.bottom, fmtLength), 2, Numerics::NoValue, kTextSize);

  const char* const marks[3] = {"(Ａ)", "(Ｂ)", "(Ｃ)"};
  for (CounterfortLoads::Section s : {CounterfortLoads::kSectionA, CounterfortLoads::kSectionB, CounterfortLoads::kSectionC}) {
    if (!sections.entered[s]) continue;
    PlanePoint P;
    g.GraphPoint(Wall(sections.level[s]), P);
    g.TextG(marks[s], PlanePoint{P.x - 700, P.y}, 6, 0, fs, false);
  }

  for (std::int16_t i = 0; i < faces.layers; ++i) {
    const double upper = bi.土圧標高(i, key);
    const double lower = bi.土圧標高(i + 1, key);
    Dimension(upper, lower, -500, FormatFixed(upper - lower, fmtLength));
  }

  for (const CounterfortLoads::Interval& v : faces.intervals) {
    const double T = v.top;
    const double B = v.bottom;
    if (T > residualTop) continue;
    if (hasTraction && T >= tractionLevel && tractionLevel > B) {
      Dimension(T, tractionLevel, -400, VarText((T - base) - (tractionLevel - base), "#0.000"));
      Dimension(tractionLevel, B, -400, VarText((tractionLevel - base) - (B - base), "#0.000"));
    } else {
      Dimension(T, B, -400, VarText((T - base) - (B - base), "#0.000"));
    }
  }

  if (hasTraction) {
    if (tractionLevel > residualTop) {
      Dimension(tractionLevel, residualTop, -400, VarText((tractionLevel - base) - (residualTop - base), "#0.000"));
    }
    PlanePoint P;
    g.GraphPoint(Wall(tractionLevel), P);
    g.LineYaG(P, PlanePoint{P.x - 300, P.y}, 1);
    g.TextG("P=" + Trim(VarText(bi.けん引力(), fmtLoad)), P, 1, 0, fs, false);
  }

  // A level's text stands on its line, or hangs under it where the level
  // above took that place.
  for (double L : levels) {
    PlanePoint P;
    g.GraphPoint(Wall(L), P);
    const PlanePoint at{P.x - 380, P.y};
    const FigureWriter::TextPlace places[] = {{at, 1}, {at, 3}};
    g.TextClearG(FormatFixed(L, fmtLevel), places, 0, fs, true);
  }

  // ---- the diagrams, interval by interval from the top, each face
  // numbered in the order the faces were added. The numbers are set once
  // every intensity stands, each at the centre of its face's corners or,
  // where a text or a line is in the way, nearer one of the corners, or
  // beside a face too small for it.
  // The dynamic water pressures of the seismic case, written last, take
  // their places before the intensities.
  const bool dynamicWater = pattern == 1 && LoadNo == 1 && bi.DsSw() == 1;
  const double dynamicBase = dynamicWater ? bi.標高での荷重土圧(base, key) + bi.標高での荷重残留水圧(base, LoadCase::kNormal) : 0;
  auto DynamicWaterText = [&](double z, PlanePoint& at) {
    double yy = 0, pdw = 0;
    bi.動水圧強度(z, yy, pdw);
    g.GraphPoint(PlanePoint{dynamicBase, z - base}, at);
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    return std::pair<std::string, double>{" " + VarText(pdw, "#0.000"), pdw};
    GCC_STRING_COPY_FALSE_WARNING_END
  };
  if (dynamicWater)
    for (CounterfortLoads::Section s : {CounterfortLoads::kSectionA, CounterfortLoads::kSectionB, CounterfortLoads::kSectionC}) {
      if (!sections.entered[s]) continue;
      PlanePoint at;
      const std::string text = DynamicWaterText(sections.level[s], at).first;
      g.ReserveText(text, at, 1, 0, kTextSize);
    }
  struct FaceNumber {
    std::int16_t number;
    std::vector<PlanePoint> corners;
  };
  std::vector<FaceNumber> faceNumbers;
  std::int16_t number = 0;
  auto Number = [&](std::span<const PlanePoint> corners) {
    ++number;
    faceNumbers.push_back({number, std::vector<PlanePoint>(corners.begin(), corners.end())});
  };
  const bool residualUnderPullBack = bi.残留水圧考慮();
  for (std::size_t i = 0; i < faces.intervals.size(); ++i) {
    const CounterfortLoads::Interval& v = faces.intervals[i];
    const double T = v.top;
    const double B = v.bottom;
    const double Tp = T - base;  // levels of the figure
    const double Bp = B - base;

    // Earth pressure.
    {
      const double pT = v.earthTop;
      const double pB = v.earthBottom;
      const PlanePoint outline[4] = {{pT, Tp}, {pB, Bp}, {0, Bp}, {0, Tp}};
      g.PolylineD(outline, 4, true, 0, 1);
      // At the wall, under the top and on the bottom; where an interval is
      // too short for both (or a text is in the way), at the outer corner
      // instead, and past it on a leader from the corner.
      PlanePoint wallTop, wallBottom, outerTop, outerBottom;
      g.GraphPoint(PlanePoint{0, Tp}, wallTop);
      g.GraphPoint(PlanePoint{0, Bp}, wallBottom);
      g.GraphPoint(PlanePoint{pT, Tp}, outerTop);
      g.GraphPoint(PlanePoint{pB, Bp}, outerBottom);
      GCC_STRING_COPY_FALSE_WARNING_BEGIN
      IntensityText(g, " " + Trim(FormatFixed(pT, fmtLoad)), wallTop, outerTop, true);
      if (v.earthJump || i + 1 == faces.intervals.size())
        IntensityText(g, " " + Trim(FormatFixed(pB, fmtLoad)), wallBottom, outerBottom, false);
      GCC_STRING_COPY_FALSE_WARNING_END
      if (v.earthFaces == FacePair::kTwoTriangles) {
        g.LineD(PlanePoint{pT, Tp}, PlanePoint{0, Bp}, 3, 1);
        const PlanePoint upper[3] = {{pT, Tp}, {0, Bp}, {0, Tp}};
        Number(upper);
        const PlanePoint lower[3] = {{pT, Tp}, {pB, Bp}, {0, Bp}};
        Number(lower);
      }
    }

    // Residual water pressure, drawn on top of the earth pressure.
    if (v.residual) {
      const double wT = v.residualTop;
      const double wB = v.residualBottom;
      const double eT = v.earthTop;
      const double eB = v.earthAtBottom;
      const PlanePoint outline[4] = {{eT, Tp}, {eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
      g.PolylineD(outline, 4, false, 0, 1);
      PlanePoint inner, outer;
      g.GraphPoint(PlanePoint{eB, Bp}, inner);
      g.GraphPoint(PlanePoint{eB + wB, Bp}, outer);
      IntensityText(g, FormatFixed(wB, fmtLoad), inner, outer, false);
      if (v.residualFaces == FacePair::kTwoTriangles) {
        g.LineD(PlanePoint{eB, Bp}, PlanePoint{eT + wT, Tp}, 3, 1);
        const PlanePoint upper[3] = {{eT, Tp}, {eT + wT, Tp}, {eB, Bp}};
        Number(upper);
      }
      if (v.residualFaces == FacePair::kTwoTriangles || v.residualFaces == FacePair::kBottomTriangle) {
        const PlanePoint lower[3] = {{eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
        Number(lower);
      } else if (v.residualFaces == FacePair::kRectangle) {
        Number(outline);
      }
    }

    // Wave pull-back pressure, drawn on top of both.
    if (v.pullBack) {
      const double qT = v.pullBackTop;
      const double qB = v.pullBackBottom;
      auto Residual = [&](double z) { return residualUnderPullBack ? bi.標高での荷重残留水圧(z, LoadCase::kPullBack) : 0.0; };
      const double bT = Residual(T) + bi.標高での荷重土圧(T, key);
      const double bB = Residual(B) + bi.標高での荷重土圧(B + 0.0001, key);
      const PlanePoint outline[4] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}, {bT, Tp}};
      g.PolylineD(outline, 4, true, 0, 1);
      PlanePoint inner, outer;
      g.GraphPoint(PlanePoint{bB, Bp}, inner);
      g.GraphPoint(PlanePoint{bB + qB, Bp}, outer);
      IntensityText(g, FormatFixed(qB, fmtLoad), inner, outer, false);
      if (v.pullBackFaces == FacePair::kTwoTriangles) {
        g.LineD(PlanePoint{bT + qT, Tp}, PlanePoint{bB, Bp}, 3, 1);
        const PlanePoint upper[3] = {{bT + qT, Tp}, {bB, Bp}, {bT, Tp}};
        Number(upper);
      }
      if (v.pullBackFaces == FacePair::kTwoTriangles || v.pullBackFaces == FacePair::kBottomTriangle) {
        const PlanePoint lower[3] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}};
        Number(lower);
      } else if (v.pullBackFaces == FacePair::kRectangle) {
        Number(outline);
      }
    }
  }

  g.KeepLinesOutOfLetters(true);
  for (const FaceNumber& f : faceNumbers) {
    PlanePoint centre;
    Numerics::CenterPoint(f.corners, static_cast<std::int16_t>(f.corners.size()), centre);
    if (f.number > 20) {
      g.MaruNumD(f.number, centre, g.FontSize());
      continue;
    }
    PlanePoint c;
    g.GraphPoint(centre, c);
    std::vector<FigureWriter::TextPlace> places{{c, 0}};
    for (const double share : {0.35, 0.6})
      for (const PlanePoint& corner : f.corners) {
        PlanePoint k;
        g.GraphPoint(corner, k);
        places.push_back({PlanePoint{c.x + share * (k.x - c.x), c.y + share * (k.y - c.y)}, 0});
      }
    // A face too small for its number: beside it, to the right.
    for (const double k : {1.2, 2.4, 3.6, 4.8, 6.0}) places.push_back({PlanePoint{c.x + k * g.FontSize(), c.y}, 0});
    g.TextClearG(MaruNum(f.number), places, 0, g.FontSize(), false);
  }

  // ---- dynamic water pressure of the seismic case, at each section
  if (dynamicWater) {
    const double x0 = dynamicBase;
    DrawDynamicWaterCurve(g, bi, x0, base);
    for (CounterfortLoads::Section s : {CounterfortLoads::kSectionA, CounterfortLoads::kSectionB, CounterfortLoads::kSectionC}) {
      if (!sections.entered[s]) continue;
      const double z = sections.level[s];
      PlanePoint P;
      const auto [text, pdw] = DynamicWaterText(z, P);
      g.TextG(text, P, 1, 0, kTextSize, true);
      g.LineYaD(PlanePoint{x0 + pdw, z - base}, PlanePoint{x0, z - base}, 1);
    }
  }
}

}  // namespace CounterfortLoadFigure
