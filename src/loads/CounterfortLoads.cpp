#include "loads/CounterfortLoads.h"

#include <cmath>
#include <cstdint>

#include "base/LevelSeries.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"

namespace CounterfortLoads {

SectionLevels Sections(const DesignCase& designCase) {
  const DesignCase& bi = designCase;
  const double base = bi.据付高();
  const double tt = bi.寸法(寸法項目::底版厚);
  const double slabTop = base + tt;
  const double hf0 = bi.検討扶壁(0);
  const double hf1 = bi.検討扶壁(1);
  const bool toUnderside = bi.FGaiSw() != 0;
  // From Ｂ (or from Ｃ straight to Ａ) a resultant also crosses the base
  // slab when the loads are taken down to its underside.
  const double slabDrop = toUnderside ? tt : 0.0;

  SectionLevels s;
  s.entered[kSectionB] = hf0 > Numerics::NoValue;
  s.entered[kSectionC] = hf1 > Numerics::NoValue;
  s.level[kSectionA] = toUnderside ? base : slabTop;
  if (s.entered[kSectionB]) s.level[kSectionB] = slabTop + hf0;
  if (s.entered[kSectionC]) s.level[kSectionC] = slabTop + hf1;
  s.drop[kSectionB] = hf0 + slabDrop;
  s.drop[kSectionC] = s.entered[kSectionB] ? hf1 - hf0 : hf1 + slabDrop;
  return s;
}

namespace {

// The faces of one pressure in an interval with the intensities top and
// bottom at its ends (bottom above 0.001 where there are any).
FacePair PairOf(double top, double bottom) {
  if (top == bottom) return FacePair::kRectangle;
  return top > 0.001 ? FacePair::kTwoTriangles : FacePair::kBottomTriangle;
}

// Adds the faces of pair for the interval from T down to B, the
// intensities top and bottom at its ends; returns the number added.
std::int16_t AddPair(LoadFaceList& list, FacePair pair, double top, double bottom, double T, double B,
                     std::int16_t type) {
  switch (pair) {
    case FacePair::kNone:
      return 0;
    case FacePair::kRectangle:
      list.faceAdd(LoadFaceList::kRectangle, bottom, B, T, type);
      return 1;
    case FacePair::kTwoTriangles:
      list.faceAdd(LoadFaceList::kTriangle, top, T, B, type);
      list.faceAdd(LoadFaceList::kTriangle, bottom, B, T, type);
      return 2;
    case FacePair::kBottomTriangle:
      list.faceAdd(LoadFaceList::kTriangle, bottom, B, T, type);
      return 1;
  }
  return 0;
}

// The profiles a case's faces follow besides the earth pressure: the
// residual water pressure's (of the table's item and load key of the
// case), unless the pull-back case leaves it out, and the wave pull-back
// pressure's in the pull-back case.
struct Profiles {
  std::int32_t residualItem = 1;
  std::int32_t residualKey = LoadCase::kNormal;
  bool residualFaces = true;
  bool pullBack = false;
};

Profiles ProfilesOf(const DesignCase& bi, std::int32_t loadNo) {
  const std::int16_t pattern = bi.検討パターン();
  const bool secondResidual = loadNo == 1 && (pattern == 1 || (pattern == 2 && bi.残留水圧考慮()));
  Profiles p;
  p.residualItem = secondResidual ? 2 : 1;
  p.residualKey = secondResidual ? LoadCase::kPullBack : LoadCase::kNormal;
  p.residualFaces = !(pattern == 2 && !bi.残留水圧考慮() && loadNo != 0);
  p.pullBack = pattern == 2 && loadNo == 1;
  return p;
}

// The change levels of the profiles of c's case, from the highest down:
// the earth pressure's points, the block's base, where the residual water
// pressure ends, the pull-back's first two points and the sections
// entered. The other kinks of the profiles in use (where the residual
// water pressure begins and the last pull-back point) each become a level
// of their own when they lie inside the series, so that every face follows
// its profile instead of spreading the kink over a whole interval. The
// series ends at the block's base: a profile that runs on below it (the
// tide below a block that stands above it) loads nothing there.
std::vector<double> ChangeLevels(const DesignCase& bi, const CaseFaces& c, const Profiles& use) {
  LevelSeries levels;
  levels.Clear();
  const double base = bi.据付高();
  auto add = [&](double z) {
    if (z >= base) levels.DatAdd(z);
  };
  add(bi.土圧標高(0, c.key));
  for (std::int16_t i = 0; i < c.layers; ++i) add(bi.土圧標高(i + 1, c.key));
  levels.DatAdd(base);
  add(bi.荷重残留水圧(1, use.residualItem));
  if (use.pullBack) {
    add(bi.荷重引波圧(0, LoadCase::kLevel1));
    add(bi.荷重引波圧(1, LoadCase::kLevel1));
  }
  add(c.sections.level[kSectionA]);
  if (c.sections.entered[kSectionB]) add(c.sections.level[kSectionB]);
  if (c.sections.entered[kSectionC]) add(c.sections.level[kSectionC]);
  levels.DatSort(true);

  double kinks[2];
  int kinkCount = 0;
  if (use.residualFaces) kinks[kinkCount++] = bi.荷重残留水圧(0, use.residualItem);
  if (use.pullBack) kinks[kinkCount++] = bi.荷重引波圧(2, LoadCase::kLevel1);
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
  const auto levelCount = static_cast<std::int16_t>(levels.Count());
  std::vector<double> all;
  all.reserve(static_cast<std::size_t>(levelCount));
  for (std::int16_t i = 0; i < levelCount; ++i) all.push_back(levels.Data(i));
  return all;
}

// The intensities of the interval v (its top and bottom set) and the faces
// they give, added to list and counted in c. Each pressure's value at the
// bottom is its profile's at B, or the value just above B where the
// profile steps there (a jump of less than 0.001001 is none).
void AddIntervalFaces(const DesignCase& bi, const Profiles& use, LoadFaceList& list, CaseFaces& c, Interval& v) {
  const double T = v.top;
  const double B = v.bottom;

  // Earth pressure.
  v.earthTop = bi.標高での荷重土圧(T, c.key);
  v.earthAtBottom = bi.標高での荷重土圧(B, c.key);
  v.earthBottom = bi.標高での荷重土圧(B + 0.00000001, c.key);
  v.earthJump = !(std::fabs(v.earthBottom - v.earthAtBottom) <= 0.001001);
  if (!v.earthJump) v.earthBottom = v.earthAtBottom;
  if (v.loads) v.earthFaces = FacePair::kTwoTriangles;
  c.areaFaces += AddPair(list, v.earthFaces, v.earthTop, v.earthBottom, T, B, kEarth);

  // Residual water pressure.
  if (use.residualFaces) {
    v.residualTop = bi.標高での荷重残留水圧(T, use.residualKey);
    v.residualBottom = bi.標高での荷重残留水圧(B, use.residualKey);
    v.residual = v.residualBottom > 0.001;
    if (v.residual && v.loads) v.residualFaces = PairOf(v.residualTop, v.residualBottom);
    c.areaFaces += AddPair(list, v.residualFaces, v.residualTop, v.residualBottom, T, B, kResidual);
  }

  // Wave pull-back pressure.
  if (use.pullBack && B < bi.荷重引波圧(0, LoadCase::kLevel1)) {
    v.pullBack = true;
    v.pullBackTop = bi.標高での荷重引波圧(T);
    // Every point of the profile is a level of the series: the value at
    // the bottom is the profile's at B, the same value the interval below
    // starts with (taken 0.0001 m above B it would read 5.049 where the
    // next interval reads 5.050, and 15.149 at the last point entered as
    // 15.150). Where two points share the level B (a step, which the input
    // allows) the profile at B is the value below the step: the interval
    // ends with the value just above it, as the earth pressure does.
    const double atBottom = bi.標高での荷重引波圧(B);
    const double aboveBottom = bi.標高での荷重引波圧(B + 0.00000001);
    v.pullBackBottom = std::fabs(aboveBottom - atBottom) <= 0.001001 ? atBottom : aboveBottom;
    if (v.loads) v.pullBackFaces = PairOf(v.pullBackTop, v.pullBackBottom);
    c.areaFaces += AddPair(list, v.pullBackFaces, v.pullBackTop, v.pullBackBottom, T, B, kPullBack);
  }
}

// Whether the traction force acting at tractionLevel comes before the
// faces of the interval whose top is T: the highest section at or under
// its point of action lies at or above T.
bool TractionBefore(const SectionLevels& sections, double T, double tractionLevel) {
  for (Section s : {kSectionC, kSectionB, kSectionA})
    if (T <= sections.level[s] + 0.00001 && tractionLevel >= sections.level[s]) return true;
  return false;
}

}  // namespace

CaseFaces BuildFaces(const DesignCase& bi, LoadFaceList& list, std::int32_t loadNo) {
  CaseFaces c;
  c.key = bi.Target荷重(loadNo);
  c.sections = Sections(bi);
  c.bb = bi.NCounterfort() == 0 ? bi.寸法(寸法項目::全幅) : bi.寸法(寸法項目::全幅) / 2;
  const Profiles use = ProfilesOf(bi, loadNo);
  c.layers = static_cast<std::int16_t>(bi.土圧荷重変化点数(loadNo == 1 ? 1 : 0) - 1);
  c.levels = ChangeLevels(bi, c, use);

  // The faces, interval by interval from the top. The traction force comes
  // after every face above the highest section at or under its point of
  // action.
  const double Ha = c.sections.level[kSectionA];
  list.Clear(c.bb, Ha, c.sections.level[kSectionB], c.sections.level[kSectionC], bi.丸めSw());
  const double tractionLevel = bi.けん引位置();
  bool tractionPending = loadNo == 0 && bi.けん引力() > Numerics::NoValue;
  auto AddTraction = [&]() {
    list.faceAdd(LoadFaceList::kConcentrated, bi.けん引力(), tractionLevel, tractionLevel - 1, kTraction);
    tractionPending = false;
  };
  if (c.levels.size() >= 2) c.intervals.reserve(c.levels.size() - 1);
  for (std::size_t i = 0; i + 1 < c.levels.size(); ++i) {
    Interval v;
    v.top = c.levels[i];
    v.bottom = c.levels[i + 1];
    v.loads = v.top - 0.000001 > Ha;
    if (tractionPending && TractionBefore(c.sections, v.top, tractionLevel)) AddTraction();
    AddIntervalFaces(bi, use, list, c, v);
    c.intervals.push_back(v);
  }
  // A traction force whose nearest section below is the lowest level of
  // the series (loads taken down to the underside of the base slab) meets
  // no interval under that level: it comes last, after every face above
  // the section. One acting at or below Ａ is no load of the counterfort
  // and the list refuses it.
  if (tractionPending) AddTraction();
  return c;
}

LoadFaceList::LoadFactors FaceLoadFactors(const DesignCase& bi, 限界状態項目 state, 荷重ケース項目 kase) {
  LoadFaceList::LoadFactors f;
  f.earth = bi.GfD(state, kase);
  f.residual = bi.GfS(state, kase);
  f.traction = bi.GfK(state, kase);
  return f;
}

}  // namespace CounterfortLoads
