#include "figures/members/CounterfortLoadFigure.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/GccFalseWarnings.h"
#include "base/Numerics.h"
#include "base/Rounding.h"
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

// The places of an intensity past the outer corner of its diagram, on a
// leader from the corner: a step (a text size) or more to the right, half
// a step off its level on its own side; where the texts there leave none
// free, further to the right or a text line or two further off the level,
// still on its own side.
std::vector<FigureWriter::TextPlace> PlacesPastTheCorner(const PlanePoint& outer, bool under, bool further) {
  const double step = kTextSize;
  const std::int32_t posType = under ? 3 : 1;
  const double off = under ? step / 2 : -step / 2;
  std::vector<FigureWriter::TextPlace> places;
  if (!further) {
    for (int k = 1; k <= 4; ++k) places.push_back({PlanePoint{outer.x + k * step, outer.y + off}, posType});
    return places;
  }
  for (int k = 5; k <= 8; ++k) places.push_back({PlanePoint{outer.x + k * step, outer.y + off}, posType});
  for (const double lines : {1.0, 2.0})
    for (int k = 1; k <= 8; ++k)
      places.push_back({PlanePoint{outer.x + k * step, outer.y + off + (under ? lines : -lines) * step}, posType});
  return places;
}

// The intensity at a level of one diagram (figure points: at its inner
// end, then at its outer corner). It stays on its own side of the level,
// under it for the top of an interval, on it for the bottom, so that it
// never reads as the neighbouring interval's: at the inner end or at the
// outer corner where no text is in the way there, else a step or more past
// the corner, where no line runs through it either, on a leader from the
// corner; where the texts of the other diagrams at that level leave none
// of those places free, further out (PlacesPastTheCorner).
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
  std::vector<FigureWriter::TextPlace> places = PlacesPastTheCorner(outer, under, false);
  bool anyFree = false;
  for (const FigureWriter::TextPlace& p : places) anyFree = anyFree || g.TextClears(text, p.at, p.posType, 0, kTextSize);
  if (!anyFree) places = PlacesPastTheCorner(outer, under, true);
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

// Whether any of the places keeps the text clear of the texts written
// before (lines not looked at).
bool AnyPlaceFree(FigureWriter& g, std::string_view text, std::span<const FigureWriter::TextPlace> places,
                  std::int16_t size) {
  const bool keep = g.KeepsLinesOutOfLetters();
  g.KeepLinesOutOfLetters(false);
  bool free = false;
  for (const FigureWriter::TextPlace& p : places) free = free || g.TextClears(text, p.at, p.posType, 0, size);
  g.KeepLinesOutOfLetters(keep);
  return free;
}

// What every part of the figure reads: the case, the writer drawing into
// the figure, the faces of the load case and the masks of its texts.
struct Figure {
  const DesignCase& bi;
  FigureWriter& g;
  const CounterfortLoads::CaseFaces& faces;
  std::int32_t loadNo;
  double base;  // the installation level, the figure's level 0
  std::string fmtLength, fmtLevel, fmtLoad;

  // The point of the wall line at a level.
  PlanePoint Wall(double level) const { return PlanePoint{0, level - base}; }
  // A height dimension on the wall line, len1 left of it.
  void Dimension(double upper, double lower, std::int16_t len1, const std::string& text) const {
    g.MeasureH(Wall(upper), Wall(lower), len1, text, 2, Numerics::NoValue, kTextSize);
  }
  bool HasTraction() const { return loadNo == 0 && bi.けん引力() > Numerics::NoValue; }
  // The dynamic water pressure of the seismic case is drawn at the sections.
  bool DynamicWater() const { return bi.検討パターン() == 1 && loadNo == 1 && bi.DsSw() == 1; }
};

constexpr CounterfortLoads::Section kSections[] = {CounterfortLoads::kSectionA, CounterfortLoads::kSectionB,
                                                   CounterfortLoads::kSectionC};

// The section marks, 700 left of the wall line at their levels; a mark
// whose place a mark of a section close by took, a text line or two higher
// or lower.
void SectionMarks(const Figure& f) {
  const char* const marks[3] = {"(Ａ)", "(Ｂ)", "(Ｃ)"};
  const std::int16_t fs = f.g.FontSize();
  for (CounterfortLoads::Section s : kSections) {
    if (!f.faces.sections.entered[s]) continue;
    PlanePoint P;
    f.g.GraphPoint(f.Wall(f.faces.sections.level[s]), P);
    const double x = P.x - 700;
    const FigureWriter::TextPlace places[] = {
        {PlanePoint{x, P.y}, 6},      {PlanePoint{x, P.y - fs}, 6},     {PlanePoint{x, P.y + fs}, 6},
        {PlanePoint{x, P.y - 2 * fs}, 6}, {PlanePoint{x, P.y + 2 * fs}, 6}};
    f.g.TextClearG(marks[s], places, 0, fs, false);
  }
}

// The heights of the earth-pressure layers, 500 left of the wall line.
void LayerDimensions(const Figure& f) {
  for (std::int16_t i = 0; i < f.faces.layers; ++i) {
    const double upper = f.bi.土圧標高(i, f.faces.key);
    const double lower = f.bi.土圧標高(i + 1, f.faces.key);
    f.Dimension(upper, lower, -500, FormatFixed(upper - lower, f.fmtLength));
  }
}

// The heights of the intervals from the residual water level down, 400
// left of the wall line, the interval the traction acts in split at its
// level, and the traction's height above that level where it acts higher.
// Below a block that stands above the water the chain starts at the base.
void IntervalDimensions(const Figure& f) {
  const double base = f.base;
  const bool hasTraction = f.HasTraction();
  const double tractionLevel = f.bi.けん引位置();
  // the chains start here
  const double residualTop = std::max(f.bi.荷重残留水圧(0, LoadCase::kLevel1), base);
  for (const CounterfortLoads::Interval& v : f.faces.intervals) {
    const double T = v.top;
    const double B = v.bottom;
    if (T > residualTop) continue;
    if (hasTraction && T >= tractionLevel && tractionLevel > B) {
      f.Dimension(T, tractionLevel, -400, VarText((T - base) - (tractionLevel - base), "#0.000"));
      f.Dimension(tractionLevel, B, -400, VarText((tractionLevel - base) - (B - base), "#0.000"));
    } else {
      f.Dimension(T, B, -400, VarText((T - base) - (B - base), "#0.000"));
    }
  }
  if (hasTraction && tractionLevel > residualTop)
    f.Dimension(tractionLevel, residualTop, -400, VarText((tractionLevel - base) - (residualTop - base), "#0.000"));
}

// The traction force: an arrow 300 long to the wall line at its level and
// its value.
void TractionArrow(const Figure& f) {
  if (!f.HasTraction()) return;
  PlanePoint P;
  f.g.GraphPoint(f.Wall(f.bi.けん引位置()), P);
  f.g.LineYaG(P, PlanePoint{P.x - 300, P.y}, 1);
  f.g.TextG("P=" + Trim(VarText(f.bi.けん引力(), f.fmtLoad)), P, 1, 0, f.g.FontSize(), false);
}

// The change levels, 380 left of the wall line. A level's text stands on
// its line, or hangs under it where the level above took that place; where
// the texts of levels close by take both, it stands a text line or two
// higher or hangs a line or two lower, in the column of the levels' texts
// in their order (no leader: the figure of a level written wider, on a
// datum far from 0, keeps the records of the figure on a datum at 0). The
// line stays at the level it marks, and where the text does not stand on
// it, it runs on to the wall line, so that some of it shows beside a text
// of a level close by that it passes.
void LevelMarks(const Figure& f) {
  const std::int16_t fs = f.g.FontSize();
  for (double L : f.faces.levels) {
    PlanePoint P;
    f.g.GraphPoint(f.Wall(L), P);
    const PlanePoint at{P.x - 380, P.y};
    const std::string text = FormatFixed(L, f.fmtLevel);
    std::vector<FigureWriter::TextPlace> places{{at, 1}, {at, 3}};
    if (!AnyPlaceFree(f.g, text, places, fs))
      for (const double lines : {1.0, 2.0}) {
        places.push_back({PlanePoint{at.x, at.y - lines * fs}, 1});
        places.push_back({PlanePoint{at.x, at.y + lines * fs}, 3});
      }
    const std::size_t taken = f.g.TextClearG(text, places, 0, fs, false);
    const double w = static_cast<double>(LenAnsi(text)) * fs / 2.0;
    f.g.LineG(at, PlanePoint{taken == 0 ? at.x + w : P.x, P.y}, 0, 1);
  }
}

// The dynamic water pressure at a section's level: its text and the point
// it stands at, on the base line, and its intensity.
std::pair<std::string, double> DynamicWaterText(const Figure& f, double dynamicBase, double z, PlanePoint& at) {
  double yy = 0, pdw = 0;
  f.bi.動水圧強度(z, yy, pdw);
  f.g.GraphPoint(PlanePoint{dynamicBase, z - f.base}, at);
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  return {" " + VarText(pdw, "#0.000"), pdw};
  GCC_STRING_COPY_FALSE_WARNING_END
}

// The x of the dynamic water pressure's base line: the earth and the
// residual water pressures at the installation level.
double DynamicBase(const Figure& f) {
  return f.DynamicWater()
             ? f.bi.標高での荷重土圧(f.base, f.faces.key) + f.bi.標高での荷重残留水圧(f.base, LoadCase::kNormal)
             : 0;
}

// The dynamic water pressures, written last, take their places before the
// intensities, where no text of a section close by took them.
void ReserveDynamicWater(const Figure& f, double dynamicBase) {
  if (!f.DynamicWater()) return;
  for (CounterfortLoads::Section s : kSections) {
    if (!f.faces.sections.entered[s]) continue;
    PlanePoint at;
    const std::string text = DynamicWaterText(f, dynamicBase, f.faces.sections.level[s], at).first;
    const FigureWriter::TextPlace on[] = {{at, 1}};
    if (AnyPlaceFree(f.g, text, on, kTextSize)) f.g.ReserveText(text, at, 1, 0, kTextSize);
  }
}

// The faces of the diagrams by their corners (data points), numbered in
// the order the faces were added.
struct FaceNumbers {
  struct Face {
    std::int16_t number;
    std::vector<PlanePoint> corners;
  };
  std::vector<Face> faces;
  void Add(std::span<const PlanePoint> corners) {
    faces.push_back({static_cast<std::int16_t>(faces.size() + 1), std::vector<PlanePoint>(corners.begin(), corners.end())});
  }
};

// The earth pressure of an interval: at the wall, under the top and on the
// bottom; where an interval is too short for both (or a text is in the
// way), at the outer corner instead, and past it on a leader from the
// corner.
void EarthDiagram(const Figure& f, const CounterfortLoads::Interval& v, bool last, FaceNumbers& numbers) {
  const double Tp = v.top - f.base;
  const double Bp = v.bottom - f.base;
  const double pT = v.earthTop;
  const double pB = v.earthBottom;
  const PlanePoint outline[4] = {{pT, Tp}, {pB, Bp}, {0, Bp}, {0, Tp}};
  f.g.PolylineD(outline, 4, true, 0, 1);
  PlanePoint wallTop, wallBottom, outerTop, outerBottom;
  f.g.GraphPoint(PlanePoint{0, Tp}, wallTop);
  f.g.GraphPoint(PlanePoint{0, Bp}, wallBottom);
  f.g.GraphPoint(PlanePoint{pT, Tp}, outerTop);
  f.g.GraphPoint(PlanePoint{pB, Bp}, outerBottom);
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  IntensityText(f.g, " " + Trim(FormatFixed(pT, f.fmtLoad)), wallTop, outerTop, true);
  if (v.earthJump || last) IntensityText(f.g, " " + Trim(FormatFixed(pB, f.fmtLoad)), wallBottom, outerBottom, false);
  GCC_STRING_COPY_FALSE_WARNING_END
  if (v.earthFaces == FacePair::kTwoTriangles) {
    f.g.LineD(PlanePoint{pT, Tp}, PlanePoint{0, Bp}, 3, 1);
    const PlanePoint upper[3] = {{pT, Tp}, {0, Bp}, {0, Tp}};
    numbers.Add(upper);
    const PlanePoint lower[3] = {{pT, Tp}, {pB, Bp}, {0, Bp}};
    numbers.Add(lower);
  }
}

// The residual water pressure of an interval, drawn on top of the earth
// pressure, with its intensity at the bottom.
void ResidualDiagram(const Figure& f, const CounterfortLoads::Interval& v, FaceNumbers& numbers) {
  if (!v.residual) return;
  const double Tp = v.top - f.base;
  const double Bp = v.bottom - f.base;
  const double wT = v.residualTop;
  const double wB = v.residualBottom;
  const double eT = v.earthTop;
  const double eB = v.earthAtBottom;
  const PlanePoint outline[4] = {{eT, Tp}, {eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
  f.g.PolylineD(outline, 4, false, 0, 1);
  PlanePoint inner, outer;
  f.g.GraphPoint(PlanePoint{eB, Bp}, inner);
  f.g.GraphPoint(PlanePoint{eB + wB, Bp}, outer);
  IntensityText(f.g, FormatFixed(wB, f.fmtLoad), inner, outer, false);
  if (v.residualFaces == FacePair::kTwoTriangles) {
    f.g.LineD(PlanePoint{eB, Bp}, PlanePoint{eT + wT, Tp}, 3, 1);
    const PlanePoint upper[3] = {{eT, Tp}, {eT + wT, Tp}, {eB, Bp}};
    numbers.Add(upper);
  }
  if (v.residualFaces == FacePair::kTwoTriangles || v.residualFaces == FacePair::kBottomTriangle) {
    const PlanePoint lower[3] = {{eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
    numbers.Add(lower);
  } else if (v.residualFaces == FacePair::kRectangle) {
    numbers.Add(outline);
  }
}

// The wave pull-back pressure of an interval, drawn on top of the earth
// pressure and, where the case takes it with the pull-back, the residual
// water pressure, with its intensity at the bottom.
void PullBackDiagram(const Figure& f, const CounterfortLoads::Interval& v, FaceNumbers& numbers) {
  if (!v.pullBack) return;
  const double T = v.top;
  const double B = v.bottom;
  const double Tp = T - f.base;
  const double Bp = B - f.base;
  const double qT = v.pullBackTop;
  const double qB = v.pullBackBottom;
  const bool residualUnderPullBack = f.bi.残留水圧考慮();
  auto Residual = [&](double z) {
    return residualUnderPullBack ? f.bi.標高での荷重残留水圧(z, LoadCase::kPullBack) : 0.0;
  };
  const double bT = Residual(T) + f.bi.標高での荷重土圧(T, f.faces.key);
  const double bB = Residual(B) + f.bi.標高での荷重土圧(B + 0.0001, f.faces.key);
  const PlanePoint outline[4] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}, {bT, Tp}};
  f.g.PolylineD(outline, 4, true, 0, 1);
  PlanePoint inner, outer;
  f.g.GraphPoint(PlanePoint{bB, Bp}, inner);
  f.g.GraphPoint(PlanePoint{bB + qB, Bp}, outer);
  IntensityText(f.g, FormatFixed(qB, f.fmtLoad), inner, outer, false);
  if (v.pullBackFaces == FacePair::kTwoTriangles) {
    f.g.LineD(PlanePoint{bT + qT, Tp}, PlanePoint{bB, Bp}, 3, 1);
    const PlanePoint upper[3] = {{bT + qT, Tp}, {bB, Bp}, {bT, Tp}};
    numbers.Add(upper);
  }
  if (v.pullBackFaces == FacePair::kTwoTriangles || v.pullBackFaces == FacePair::kBottomTriangle) {
    const PlanePoint lower[3] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}};
    numbers.Add(lower);
  } else if (v.pullBackFaces == FacePair::kRectangle) {
    numbers.Add(outline);
  }
}

// The circled face numbers, set once every intensity stands, each at the
// centre of its face's corners or, where a text or a line is in the way,
// nearer one of the corners, or beside a face too small for it. Where the
// texts about a thin face take all those places, the number stands
// further to the right, or a text line or two higher or lower, on a
// leader from the face's centre. A number above 20, two digits in a
// circle, stands at the centre where no text is in the way there, else
// at those places too.
void FaceNumberTexts(const Figure& f, const FaceNumbers& numbers) {
  FigureWriter& g = f.g;
  const std::int16_t fs = g.FontSize();
  g.KeepLinesOutOfLetters(true);
  for (const FaceNumbers::Face& face : numbers.faces) {
    PlanePoint centre;
    Numerics::CenterPoint(face.corners, static_cast<std::int16_t>(face.corners.size()), centre);
    PlanePoint c;
    g.GraphPoint(centre, c);
    const bool circled = face.number <= 20;
    const std::string text = circled ? MaruNum(face.number) : FormatVar(face.number, "00").Text();
    const auto size = circled ? fs : static_cast<std::int16_t>(RoundHalfEven(fs / 1.3));
    const FigureWriter::TextPlace atCentre[] = {{c, 0}};
    if (!circled && AnyPlaceFree(g, text, atCentre, size)) {
      g.MaruNumD(face.number, centre, fs);
      continue;
    }
    // Room for every place at once: beside the corners, then the rows out.
    std::vector<FigureWriter::TextPlace> places;
    places.reserve(1 + 2 * face.corners.size() + 5 + 5 + 4 * 6);
    places.push_back({c, 0});
    for (const double share : {0.35, 0.6})
      for (const PlanePoint& corner : face.corners) {
        PlanePoint k;
        g.GraphPoint(corner, k);
        places.push_back({PlanePoint{c.x + share * (k.x - c.x), c.y + share * (k.y - c.y)}, 0});
      }
    // A face too small for its number: beside it, to the right.
    for (const double k : {1.2, 2.4, 3.6, 4.8, 6.0}) places.push_back({PlanePoint{c.x + k * fs, c.y}, 0});
    const std::size_t near = places.size();
    if (!AnyPlaceFree(g, text, places, size)) {
      for (const double k : {7.2, 8.4, 9.6, 10.8, 12.0}) places.push_back({PlanePoint{c.x + k * fs, c.y}, 0});
      for (const double lines : {-1.0, 1.0, -2.0, 2.0})
        for (const double k : {0.0, 1.2, 2.4, 3.6, 4.8, 6.0})
          places.push_back({PlanePoint{c.x + k * fs, c.y + lines * fs}, 0});
    }
    const std::size_t taken = g.TextClearG(text, places, 0, size, false);
    const PlanePoint& at = places[taken].at;
    if (!circled) g.CircleG(at, fs / 2.0, 1);
    if (taken >= near) {
      // The leader from the face's centre ends at the number's circle.
      const double dx = at.x - c.x, dy = at.y - c.y, length = std::hypot(dx, dy);
      const double stop = length - fs / 2.0;
      if (stop > 0) g.LineG(c, PlanePoint{c.x + dx * stop / length, c.y + dy * stop / length}, 0, 1);
    }
  }
}

// The dynamic water pressure of the seismic case: its curve and, at each
// section, its intensity with an arrow back to the base line. The
// intensity stands on its level, underlined; where a text (that of a
// section close by) is in the way, it hangs under the level, or stands a
// text line higher or hangs a line lower on a leader from the level.
void DynamicWaterPressure(const Figure& f, double dynamicBase) {
  if (!f.DynamicWater()) return;
  DrawDynamicWaterCurve(f.g, f.bi, dynamicBase, f.base);
  const std::int16_t fs = kTextSize;
  for (CounterfortLoads::Section s : kSections) {
    if (!f.faces.sections.entered[s]) continue;
    const double z = f.faces.sections.level[s];
    PlanePoint P;
    const auto [text, pdw] = DynamicWaterText(f, dynamicBase, z, P);
    const FigureWriter::TextPlace on[] = {{P, 1}};
    if (AnyPlaceFree(f.g, text, on, fs)) {
      f.g.TextG(text, P, 1, 0, fs, true);
    } else {
      std::vector<FigureWriter::TextPlace> places{{P, 3}};
      if (!AnyPlaceFree(f.g, text, places, fs)) {
        places.push_back({PlanePoint{P.x, P.y - fs}, 1});
        places.push_back({PlanePoint{P.x, P.y + fs}, 3});
      }
      const std::size_t taken = f.g.TextClearG(text, places, 0, fs, false);
      if (taken > 0) f.g.LineG(PlanePoint{P.x + fs / 2.0, places[taken].at.y}, PlanePoint{P.x + fs / 2.0, P.y}, 0, 1);
    }
    f.g.LineYaD(PlanePoint{dynamicBase + pdw, z - f.base}, PlanePoint{dynamicBase, z - f.base}, 1);
  }
}

}  // namespace

namespace CounterfortLoadFigure {

void DrawCounterfortLoads(const DesignCase& bi, ReportFiles::OutputFile& Out, const CounterfortLoads::CaseFaces& faces, const PlanePoint& OffsetPoint,
                  double FrameWidth, double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadNo) {
  FigureWriter g;
  MemberFrame::SetUp(g, Out, OffsetPoint, FrameWidth, FrameHeight, DataRect);
  const Figure f{bi, g, faces, LoadNo, bi.据付高(), bi.fmt寸法(), bi.fmt標高(), bi.fmt荷重()};

  // ---- overall height, section marks, dimensions, traction, levels
  g.MeasureH(PlanePoint{0, DataRect.top}, PlanePoint{0, DataRect.bottom}, -600,
             FormatFixed(DataRect.top - DataRect.bottom, f.fmtLength), 2, Numerics::NoValue, kTextSize);
  SectionMarks(f);
  LayerDimensions(f);
  IntervalDimensions(f);
  TractionArrow(f);
  LevelMarks(f);

  // ---- the diagrams, interval by interval from the top, each face
  // numbered in the order the faces were added
  const double dynamicBase = DynamicBase(f);
  ReserveDynamicWater(f, dynamicBase);
  FaceNumbers numbers;
  for (std::size_t i = 0; i < faces.intervals.size(); ++i) {
    const CounterfortLoads::Interval& v = faces.intervals[i];
    EarthDiagram(f, v, i + 1 == faces.intervals.size(), numbers);
    ResidualDiagram(f, v, numbers);
    PullBackDiagram(f, v, numbers);
  }
  FaceNumberTexts(f, numbers);

  // ---- dynamic water pressure of the seismic case, at each section
  DynamicWaterPressure(f, dynamicBase);
}

}  // namespace CounterfortLoadFigure
