#include "allowable/Figure51.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "allowable/CFaceList.h"
#include "design/CBlockInfo.h"
#include "base/CSerial.h"
#include "base/Format.h"
#include "base/Math01.h"
#include "design/Typedef.h"
#include "printfile/CPrnGraph.h"
#include "printfile/DynamicWaterCurve.h"

namespace {

// Load types of the faces.
constexpr std::int16_t kEarth = 0;
constexpr std::int16_t kResidual = 1;
constexpr std::int16_t kTraction = 2;
constexpr std::int16_t kPullBack = 3;

// The level of a section that does not exist: above every level, whatever
// the datum of the case's levels (a fixed level such as 999 m would lie
// below a block set on a datum 1000 m lower).
constexpr double kNoSection = std::numeric_limits<double>::infinity();

constexpr std::int16_t kTextSize = 70;

std::string Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

std::string VarText(double value, std::string_view mask) { return FormatVar(value, mask).Text(); }

// The drawing and numbering side of the face builder: every face that the
// figure numbers is added through Number, so that the circled numbers and
// the faces always agree.
class FaceFigure {
 public:
  FaceFigure(CPrnGraph& g, CFaceList& list) : g_(g), list_(list) {}

  // Draws the next number at the centre of the face's corners, then adds
  // the face.
  void Number(std::span<const CPoint> corners, std::int16_t cc, double pp1, double hh1, double hh2,
              std::int16_t Tp) {
    ++number_;
    if (g_.GetFileNo() != CPrnGraph::ComputeOnly) {
      CPoint centre;
      Math01::CenterPoint(corners, static_cast<std::int16_t>(corners.size()), centre);
      g_.MaruNumD(number_, centre, g_.FontSize());
    }
    list_.faceAdd(cc, pp1, hh1, hh2, Tp);
  }

  std::int16_t LastNumber() const { return number_; }

 private:
  CPrnGraph& g_;
  CFaceList& list_;
  std::int16_t number_ = 0;
};

}  // namespace

namespace Figure51 {

std::int16_t BuildFhkLoadFaces(std::int16_t FileNo, CFaceList& FaceList, const CPoint& OffsetPoint,
                               double FrameWidth, double FrameHeight, const CRect& DataRect,
                               std::int32_t LoadNo) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int32_t key = bi.Target荷重(LoadNo);
  const std::int16_t pattern = bi.検討パターン();
  const double base = bi.据付高();
  const double slabTop = base + bi.寸法(2);

  // Section levels (A) lowest to (C) highest. A section whose height is
  // not entered does not exist, also (B) under an entered (C) before the
  // calculation moves (C) down into its place.
  const std::int16_t sections = bi.検討扶壁数();
  const bool hasB = bi.CounterfortSectionChecked(1);
  const double Ha = bi.FGaiSw() != 0 ? base : slabTop;
  const double Hb = hasB ? slabTop + bi.検討扶壁(0) : kNoSection;
  const double Hc = sections == 3 ? slabTop + bi.検討扶壁(1) : kNoSection;
  const double sectionLevel[3] = {Ha, Hb, Hc};
  const double bb = bi.NFhk() == 0 ? bi.寸法(0) : bi.寸法(0) / 2;

  // Which profiles the case uses.
  const bool secondResidual = LoadNo == 1 && (pattern == 1 || (pattern == 2 && bi.残留水圧考慮()));
  const std::int32_t residualItem = secondResidual ? 2 : 1;
  const std::int32_t residualKey = secondResidual ? 64 : 16;
  const bool residualFaces = !(pattern == 2 && !bi.残留水圧考慮() && LoadNo != 0);
  const bool pullBack = pattern == 2 && LoadNo == 1;
  const auto layers = static_cast<std::int16_t>(std::lrint(bi.土圧荷重層数(LoadNo == 1 ? 1 : 0)));

  // The change levels of the profiles, from the highest down.
  CSerial levels;
  levels.Clear();
  levels.DatAdd(bi.土圧標高(0, key));
  for (std::int16_t i = 0; i < layers; ++i) levels.DatAdd(bi.土圧標高(i + 1, key));
  levels.DatAdd(base);
  levels.DatAdd(bi.荷重残留水圧(1, residualItem));
  if (pullBack) {
    levels.DatAdd(bi.荷重引波圧(0, 1));
    levels.DatAdd(bi.荷重引波圧(1, 1));
  }
  levels.DatAdd(Ha);
  if (hasB) levels.DatAdd(Hb);
  if (sections == 3) levels.DatAdd(Hc);
  levels.DatSort(true);
  // The other kinks of the profiles in use: where the residual water
  // pressure begins and the last pull-back point. Each becomes a level of
  // its own when it lies inside the series, so that every face follows its
  // profile instead of spreading the kink over a whole interval.
  {
    double kinks[2];
    int kinkCount = 0;
    if (residualFaces) kinks[kinkCount++] = bi.荷重残留水圧(0, residualItem);
    if (pullBack) kinks[kinkCount++] = bi.荷重引波圧(2, 1);
    const auto n = static_cast<std::int16_t>(levels.Count());
    if (n >= 2) {
      const double highest = levels.Data(0);
      const double lowest = levels.Data(static_cast<std::int16_t>(n - 1));
      bool added = false;
      for (int k = 0; k < kinkCount; ++k) {
        if (kinks[k] < highest && kinks[k] > lowest) {
          levels.DatAdd(kinks[k]);
          added = true;
        }
      }
      if (added) levels.DatSort(true);
    }
  }
  const auto levelCount = static_cast<std::int16_t>(levels.Count());

  const bool hasTraction = LoadNo == 0 && bi.けん引力() > Math01::NoValue;
  const double tractionLevel = bi.けん引位置();
  const double residualTop = bi.荷重残留水圧(0, 1);  // the dimension chains start here

  // ---- the figure: frame, overall height, section marks, dimensions
  CPrnGraph g;
  g.SetFileNo(FileNo);
  g.SetFrame(OffsetPoint, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.rihght, DataRect.bottom);
  g.Drawframe(false);
  const std::int16_t fs = g.FontSize();
  const std::string fmtLength = bi.fmt寸法();
  const std::string fmtLevel = bi.fmt標高();
  const std::string fmtLoad = bi.fmt荷重();
  auto Wall = [&](double level) { return CPoint{0, level - base}; };
  // A computation that only builds the faces (nothing is drawn) skips the
  // texts and dimensions: they change no face.
  const bool draw = FileNo != CPrnGraph::ComputeOnly;
  if (draw) {
    auto Dimension = [&](double upper, double lower, std::int16_t len1, const std::string& text) {
      g.MeasureH(Wall(upper), Wall(lower), len1, text, 2, Math01::NoValue, kTextSize);
    };

    g.MeasureH(CPoint{0, DataRect.top}, CPoint{0, DataRect.bottom}, -600,
               FormatFixed(DataRect.top - DataRect.bottom, fmtLength), 2, Math01::NoValue, kTextSize);

    const char* const marks[3] = {"(Ａ)", "(Ｂ)", "(Ｃ)"};
    for (std::int16_t s = 0; s < sections; ++s) {
      if (sectionLevel[s] == kNoSection) continue;
      CPoint P;
      g.GraphPoint(Wall(sectionLevel[s]), P);
      g.TextG(marks[s], CPoint{P.x - 700, P.y}, 6, 0, fs, false);
    }

    for (std::int16_t i = 0; i < layers; ++i) {
      const double upper = bi.土圧標高(i, key);
      const double lower = bi.土圧標高(i + 1, key);
      Dimension(upper, lower, -500, FormatFixed(upper - lower, fmtLength));
    }

    for (std::int16_t i = 0; i + 1 < levelCount; ++i) {
      const double T = levels.Data(i);
      const double B = levels.Data(static_cast<std::int16_t>(i + 1));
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
        Dimension(tractionLevel, residualTop, -400,
                  VarText((tractionLevel - base) - (residualTop - base), "#0.000"));
      }
      CPoint P;
      g.GraphPoint(Wall(tractionLevel), P);
      g.LineYaG(P, CPoint{P.x - 300, P.y}, 1);
      g.TextG("P=" + Trim(VarText(bi.けん引力(), fmtLoad)), P, 1, 0, fs, false);
    }

    for (std::int16_t i = 0; i < levelCount; ++i) {
      const double L = levels.Data(i);
      CPoint P;
      g.GraphPoint(Wall(L), P);
      g.TextG(FormatFixed(L, fmtLevel), CPoint{P.x - 380, P.y}, 1, 0, fs, true);
    }
  }

  // ---- the faces, interval by interval from the top, with their diagrams
  FaceList.Clear(bb, Ha, Hb, Hc);
  FaceFigure faces(g, FaceList);
  bool tractionPending = hasTraction;
  auto AddTraction = [&]() {
    FaceList.faceAdd(CFaceList::kConcentrated, bi.けん引力(), tractionLevel, tractionLevel - 1,
                     kTraction);
    tractionPending = false;
  };

  for (std::int16_t i = 0; i + 1 < levelCount; ++i) {
    const double T = levels.Data(i);
    const double B = levels.Data(static_cast<std::int16_t>(i + 1));
    const double Tp = T - base;  // levels of the figure
    const double Bp = B - base;
    const bool loads = T - 0.000001 > Ha;

    // The traction force comes after every face above the highest section
    // at or under its point of action.
    if (tractionPending) {
      for (int s = 2; s >= 0; --s) {
        if (T <= sectionLevel[s] + 0.00001 && tractionLevel >= sectionLevel[s]) {
          AddTraction();
          break;
        }
      }
    }

    // Earth pressure; a jump at the bottom of less than 0.001001 is none.
    const double pT = bi.荷重土圧2(T, key);
    const double pAt = bi.荷重土圧2(B, key);
    double pB = bi.荷重土圧2(B + 0.00000001, key);
    const bool jump = !(std::fabs(pB - pAt) <= 0.001001);
    if (!jump) pB = pAt;
    {
      const CPoint outline[4] = {{pT, Tp}, {pB, Bp}, {0, Bp}, {0, Tp}};
      g.PolylineD(outline, 4, true, 0, 1);
      if (draw) {
        g.TextD(" " + Trim(FormatFixed(pT, fmtLoad)), CPoint{0, Tp}, 3, 0, kTextSize, false, 0);
        if (jump || i + 2 == levelCount)
          g.TextD(" " + Trim(FormatFixed(pB, fmtLoad)), CPoint{0, Bp}, 1, 0, kTextSize, false, 0);
      }
      if (loads) {
        g.LineD(CPoint{pT, Tp}, CPoint{0, Bp}, 3, 1);
        const CPoint upper[3] = {{pT, Tp}, {0, Bp}, {0, Tp}};
        faces.Number(upper, CFaceList::kTriangle, pT, T, B, kEarth);
        const CPoint lower[3] = {{pT, Tp}, {pB, Bp}, {0, Bp}};
        faces.Number(lower, CFaceList::kTriangle, pB, B, T, kEarth);
      }
    }

    // Residual water pressure, drawn on top of the earth pressure.
    if (residualFaces) {
      const double wT = bi.荷重残留水圧2(T, residualKey);
      const double wB = bi.荷重残留水圧2(B, residualKey);
      if (wB > 0.001) {
        const double eT = bi.荷重土圧2(T, key);
        const double eB = pAt;
        const CPoint outline[4] = {{eT, Tp}, {eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
        g.PolylineD(outline, 4, false, 0, 1);
        if (draw) g.TextD(FormatFixed(wB, fmtLoad), CPoint{eB, Bp}, 1, 0, kTextSize, false, 0);
        if (loads) {
          if (wT != wB) {
            if (wT > 0.001) {
              g.LineD(CPoint{eB, Bp}, CPoint{eT + wT, Tp}, 3, 1);
              const CPoint upper[3] = {{eT, Tp}, {eT + wT, Tp}, {eB, Bp}};
              faces.Number(upper, CFaceList::kTriangle, wT, T, B, kResidual);
            }
            const CPoint lower[3] = {{eT + wT, Tp}, {eB + wB, Bp}, {eB, Bp}};
            faces.Number(lower, CFaceList::kTriangle, wB, B, T, kResidual);
          } else {
            faces.Number(outline, CFaceList::kRectangle, wB, B, T, kResidual);
          }
        }
      }
    }

    // Wave pull-back pressure, drawn on top of both.
    if (pullBack && B < bi.荷重引波圧(0, 1)) {
      const double qT = bi.荷重引波圧2(T);
      const double qB = bi.荷重引波圧2(B + 0.0001);
      auto Residual = [&](double z) { return bi.残留水圧考慮() ? bi.荷重残留水圧2(z, 64) : 0.0; };
      const double bT = Residual(T) + bi.荷重土圧2(T, key);
      const double bB = Residual(B) + bi.荷重土圧2(B + 0.0001, key);
      const CPoint outline[4] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}, {bT, Tp}};
      g.PolylineD(outline, 4, true, 0, 1);
      if (draw) g.TextD(FormatFixed(qB, fmtLoad), CPoint{bB, Bp}, 1, 0, kTextSize, false, 0);
      if (loads) {
        if (qT != qB) {
          if (qT > 0.001) {
            g.LineD(CPoint{bT + qT, Tp}, CPoint{bB, Bp}, 3, 1);
            const CPoint upper[3] = {{bT + qT, Tp}, {bB, Bp}, {bT, Tp}};
            faces.Number(upper, CFaceList::kTriangle, qT, T, B, kPullBack);
          }
          const CPoint lower[3] = {{bT + qT, Tp}, {bB + qB, Bp}, {bB, Bp}};
          faces.Number(lower, CFaceList::kTriangle, qB, B, T, kPullBack);
        } else {
          faces.Number(outline, CFaceList::kRectangle, qB, B, T, kPullBack);
        }
      }
    }
  }
  // A traction force whose nearest section below is the lowest level of
  // the series (loads taken down to the underside of the base slab) meets
  // no interval under that level: it comes last, after every face above
  // the section. One acting at or below (A) is no load of the counterfort
  // and the list refuses it.
  if (tractionPending) AddTraction();

  // ---- dynamic water pressure of the seismic case
  // It is drawn only: the computations that build the faces alone skip it.
  if (pattern == 1 && LoadNo == 1 && bi.DsSw() == 1 && FileNo != CPrnGraph::ComputeOnly) {
    const double x0 = bi.荷重土圧2(base, key) + bi.荷重残留水圧2(base, 16);
    DrawDynamicWaterCurve(g, bi, x0, base);
    double yy = 0, pdw = 0;
    for (std::int16_t s = 0; s < sections; ++s) {
      const double z = sectionLevel[s];
      bi.DousuiK(z, yy, pdw);
      CPoint P;
      g.GraphPoint(CPoint{x0, z - base}, P);
      g.TextG(" " + VarText(pdw, "#0.000"), P, 1, 0, kTextSize, true);
      g.LineYaD(CPoint{x0 + pdw, z - base}, CPoint{x0, z - base}, 1);
    }
  }

  return faces.LastNumber();
}

}  // namespace Figure51
