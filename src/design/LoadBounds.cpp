// The loads against the block's own physics: each intensity the engineer
// enters is held to what the case itself gives at that place (the weight
// of the fill and the surcharge over an earth-pressure point, the head of
// the residual water below R.W.L, the water over the base, the weight the
// ground carries), with bounds wide enough for every real design and
// narrow enough that a decimal point slipped where the physics allows it
// to be seen is refused by name. And the few members bounded by the block
// rather than by a constant (the counterfort's thickness and effective
// width).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design/InputCheckRules.h"
#include "base/Format.h"
#include "base/Numerics.h"

namespace {

constexpr double kBlank = Numerics::NoValue;
bool Blank(double v) { return v == kBlank; }

// Earth pressure against the vertical stress at the deepest point of a
// profile: the horizontal component of the coefficient of a real backfill
// lies from some 0.08 (Ka 0.1 of a well-graded fill at a wall friction
// angle up to 35°) to 1.2 (a seismic coefficient by the apparent seismic
// intensity below the water, near the friction angle). kEarthSlack (kN/m2)
// covers values rounded to the kN at a point of small stress.
// The seismic profile reaches further: below the water the apparent seismic
// coefficient is about twice the design one, and at kh 0.3 the coefficient
// (Ka cos δ) comes to some 1.6, 1/(cos θ cos(δ + θ)) cos δ ≈ 1.83 at most
// for θ 35°, δ 15°.
constexpr double kLeastEarthRatio = 0.08;
constexpr double kMostEarthRatio = 1.2;
constexpr double kMostSeismicEarthRatio = 2.0;
constexpr double kEarthSlack = 1.0;
// Below this vertical stress (kN/m2) there is nothing to compare with.
constexpr double kLeastStress = 5.0;
// The residual water's top lies at R.W.L, within this (m) either way for a
// level rounded to 5 cm (no residual water stands above the water behind
// the wall, and a profile drawn from the crown well above R.W.L loads the
// front wall with water that is not there); its
// pressure at most kMostHeadShare times the head of water
// from R.W.L down to the point (to L.W.L at most, below which the water
// in front balances it), with kWaterSlack (kN/m2) for rounding, and where
// L.W.L lies below R.W.L, the full pressure (the value the profile keeps
// from its lower point down) at least kLeastHeadShare of that head.
constexpr double kTopReach = 0.05;
constexpr double kMostHeadShare = 1.1;
constexpr double kLeastHeadShare = 0.5;
constexpr double kWaterSlack = 0.5;
// The negative uplift is at most the head of water over the base, from
// H.W.L (the crown where no H.W.L is entered) and this much above it for a
// wave (m).
constexpr double kUpliftWave = 1.0;
// The ground reaction's resultant against the vertical load the case
// carries (the block's weight, buoyant below R.W.L, the fill and the
// surcharge over the heel). The reaction an engineer enters comes from the
// block's stability calculation, whose vertical load is this one: on every
// real block the two agree within 0.3 %, in the normal and in the seismic
// case; a cap on the wall, a crane's rail on it and the vertical part of
// the earth pressure, which this load leaves out, add a few tens of per
// cent at most. From 0.55 to 2 times the load keeps every real design
// with room to spare and refuses the slips: a toe typed a tenth of itself,
// both points a tenth or typed in tf/m2 leave 0.1 to 0.4 times the load,
// a toe typed 0 under a reaction that does not grow towards the heel half
// of it at most (exactly half under a uniform one, hence the 0.55); a far
// point typed ten times over (a heel of 17 as 170 under a toe of 122)
// leaves 2.1 times, a toe ten times over some 5 times.
constexpr double kLeastReactionShare = 0.55;
constexpr double kMostReactionFactor = 2.0;
// The surcharge's own range (kN/m2), within which a slip put back must lie.
constexpr double kMostSurchargeValue = 80.0;
// A counterfort of a precast block is some 0.2 to 0.8 m thick.
constexpr double kMostCounterfortThickness = 1.5;

std::string Bound(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
// A point's level as the load page labels it, from its intensity's name
// ("土圧荷重（常時）の強度（③）" gives "土圧荷重（常時）の標高（③）").
std::string LevelNameOf(std::string name) {
  const std::string from = "の強度（", to = "の標高（";
  if (const auto at = name.find(from); at != std::string::npos) name.replace(at, from.size(), to);
  return name;
}
std::string Kn(double v) { return FormatNumber(v, "#0.00"); }
std::string M(double v) { return FormatNumber(v, "#0.000"); }

}  // namespace

namespace InputCheck {

double FillStress(const DesignCase& bi, double z, double surcharge, const CaseReads& reads) {
  // The vertical effective stress at level z in the backfill: the
  // surcharge, and each layer's weight from the fill's top down, wet above
  // R.W.L and buoyant below it (saturated less the water where the case
  // reads the saturated weight).
  const double fill = At(bi.StoredFields().形状標高, 形状標高項目::盛土高), rwl = At(bi.StoredFields().潮位, 潮位項目::RWL), water = At(bi.StoredFields().単重, 単重項目::海水);
  double sigma = surcharge;
  if (!(z < fill)) return sigma;
  double top = fill;
  for (int layer = 0; layer < reads.backfillLayers && top > z; ++layer) {
    const bool last = layer + 1 == reads.backfillLayers;
    const double bottom = last ? z : std::max(z, std::min(top, At(bi.StoredFields().形状標高, 裏込土境界線(layer))));
    const double wet = At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::湿潤));
    const double buoyant =
        std::max(0.0, reads.saturated ? At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::飽和)) - water : At(bi.StoredFields().単重, 土砂単重(layer, 土砂状態::水中)));
    const double dry = std::max(0.0, top - std::max(bottom, rwl));
    const double wetBelow = std::max(0.0, std::min(top, rwl) - bottom);
    sigma += wet * dry + buoyant * wetBelow;
    top = bottom;
  }
  return sigma;
}

namespace {

// The rows of LoadRanges as they are gathered, with what every load's
// bounds read: the case, what its calculation reads, the sea water's
// weight, the tides, the block's base, height and crown (or top).
struct LoadRows {
  explicit LoadRows(const DesignCase& c) : bi(c), reads(Reads(c)) {
    water = At(bi.StoredFields().単重, 単重項目::海水);
    rwl = At(bi.StoredFields().潮位, 潮位項目::RWL);
    lwl = At(bi.StoredFields().潮位, 潮位項目::LWL);
    hwl = At(bi.StoredFields().潮位, 潮位項目::HWL);
    base = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高);
    H = bi.寸法(寸法項目::全高さ);
    crownOrTop = std::max(At(bi.StoredFields().形状標高, 形状標高項目::天端高), bi.形状標高(形状標高項目::ブロック天端高));
  }
  void Add(std::string name, double low, double high, double value, CheckInput input, std::string lowText,
           std::string highText, const char* unit = "kN/m2", std::string mask = "#0.000") {
    rows.push_back({std::move(name), unit, low, high, std::move(mask), value, std::move(input), std::move(lowText),
                    std::move(highText)});
  }
  const DesignCase& bi;
  const CaseReads reads;
  double water = 0, rwl = 0, lwl = 0, hwl = 0, base = 0, H = 0, crownOrTop = 0;
  std::vector<BoundedInput> rows;
};

void RwlOnTheBlock(LoadRows& l) {
  const double rwl = l.rwl, H = l.H, crownOrTop = l.crownOrTop;
  // R.W.L, the water behind the wall, stands on the block: not above its
  // crown, and not farther below its base than the block is high (lower
  // it acts on nothing, and a level typed ten times over lies there),
  // unless the tides stand lower than that (a block above the tide).
  const WaterFloor floor = LowestWaterLevel(l.bi);
  if (!Blank(rwl) && H > 0)
    l.Add("R.W.L", floor.level, crownOrTop, rwl, {"潮位", ItemIndex(潮位項目::RWL)}, floor.name, "天端高", "m");
}

// An earth-pressure profile: its top at the fill, each point against the
// vertical stress at its level.
void EarthProfileBounds(LoadRows& l, const ProfileRead& p) {
  const DesignCase& bi = l.bi;
  const CaseReads& reads = l.reads;
  const double fillLevel = At(bi.StoredFields().形状標高, 形状標高項目::盛土高), crown = At(bi.StoredFields().形状標高, 形状標高項目::天端高);
  const int column = p.intensityKey == LoadCase::kNormal ? 0 : p.intensityKey == LoadCase::kSeismic ? 1 : 2;
  const double q = bi.StoredFields().上載荷重[column];
  // The profile's top at the fill's level: the earth pressure starts at
  // the ground behind the wall (a fill heaped above the crown may be
  // drawn from the crown up). The fill is the other side of the
  // relation, named where the top agrees with the crown or with the
  // other profile's top.
  const double top = p.Level(0);
  if (!Blank(top) && !Blank(fillLevel)) {
    const double low = (fillLevel > crown ? crown : fillLevel) - kTopReach;
    const double high = fillLevel + kTopReach;
    l.Add(LevelNameOf(p.name + "の強度（" + p.Label(0) + "）"), low, high, top,
        {p.member, 0, p.levelKey}, fillLevel > crown ? "天端高－" + Bound(kTopReach) + "m" : "盛土高－" + Bound(kTopReach) + "m",
        "盛土高＋" + Bound(kTopReach) + "m", "m");
    l.Add("盛土高", top - kTopReach, top + kTopReach, fillLevel, {"形状標高", ItemIndex(形状標高項目::盛土高)}, "", "", "m");
    l.rows.back().mirror = true;
  }
  // Every point against the vertical stress at its own level (a blank
  // level takes the level above): at most the largest coefficient of
  // a real backfill; at least the least one where the stress is large
  // enough to compare, below the top (the top may be typed 0 where the
  // surcharge is taken from below the crown).
  // The pull-back profile is held at its deepest point only: the
  // pull-back case takes no surcharge, and a profile drawn as the
  // seismic one, with its pressure at the top, is calculated.
  double level = kBlank;
  for (int i = 0; i < p.points; ++i) {
    if (!Blank(p.Level(i))) level = p.Level(i);
    if (Blank(level) || Blank(p.Intensity(i))) continue;
    if (column == 2 && i != p.points - 1) continue;
    const double sigma = FillStress(bi, level, q, reads);
    const std::string s = "鉛直応力σv " + Kn(sigma) + " kN/m2";
    const double most = column == 1 ? kMostSeismicEarthRatio : kMostEarthRatio;
    double low = 0;
    std::string lowText;
    if (i > 0 && sigma >= kLeastStress) {
      low = kLeastEarthRatio * sigma;
      lowText = s + "×" + Bound(kLeastEarthRatio);
    }
    l.Add(p.name + "の強度（" + p.Label(i) + "）", low, most * sigma + kEarthSlack, p.Intensity(i),
        {p.member, i, p.intensityKey}, lowText, s + "×" + Bound(most) + "＋" + Bound(kEarthSlack));
  }
}

void PullBackBounds(LoadRows& l, const ProfileRead& p) {
  const double water = l.water, H = l.H;
  // The pull-back pressure: the water drawn down in front of the wall,
  // at most a head of the block's height.
  for (int i = 0; i < p.points; ++i)
    l.Add(p.name + "の強度（" + p.Label(i) + "）", 0, water * H, p.Intensity(i), {p.member, i, p.intensityKey}, "",
        "海水の単位体積重量×全高さH");
}

void ResidualWaterBounds(LoadRows& l, const ProfileRead& p) {
  const CaseReads& reads = l.reads;
  const double water = l.water, rwl = l.rwl, lwl = l.lwl;
  // The residual water: its top at R.W.L; its pressure the head below
  // R.W.L, down to L.W.L where the water in front balances the rest (not
  // in the pull-back case, whose water in front is drawn below L.W.L).
  const bool inPullBack = p.intensityKey == LoadCase::kIntensity2 && reads.pullBack;
  const bool front = !Blank(lwl) && lwl < rwl && !inPullBack;
  const double top = p.Level(0);
  if (!Blank(top)) {
    l.Add(p.name + "の標高（" + p.Label(0) + "）", rwl - kTopReach, rwl + kTopReach, top, {p.member, 0, p.levelKey},
        "R.W.L－" + Bound(kTopReach) + "m", "R.W.L＋" + Bound(kTopReach) + "m", "m");
    // The other side of the relation, for R.W.L.
    l.Add("R.W.L", top - kTopReach, top + kTopReach, rwl, {"潮位", ItemIndex(潮位項目::RWL)}, "", "", "m");
    l.rows.back().mirror = true;
  }
  for (int i = 0; i < p.points; ++i) {
    const double z = p.Level(i);
    if (Blank(z)) continue;
    const double head = std::max(0.0, rwl - (front ? std::max(z, lwl) : z));
    const std::string headText =
        front && lwl > z ? "海水の単位体積重量×(R.W.L－L.W.L)" : "海水の単位体積重量×(R.W.L－標高)";
    const bool full = front && i + 1 == p.points;
    l.Add(p.name + "の強度（" + p.Label(i) + "）", full ? kLeastHeadShare * water * head - kWaterSlack : 0,
        kMostHeadShare * water * head + kWaterSlack, p.Intensity(i), {p.member, i, p.intensityKey},
        headText + "×" + Bound(kLeastHeadShare) + "－" + Bound(kWaterSlack),
        headText + "×" + Bound(kMostHeadShare) + "＋" + Bound(kWaterSlack));
  }
}

void SeismicSurcharge(LoadRows& l) {
  const DesignCase& bi = l.bi;
  const CaseReads& reads = l.reads;
  // The seismic surcharge: half of the normal one or the whole of it,
  // never more (the seismic case takes the same apron with fewer loads on
  // it).
  if (reads.loadCases[0] && reads.loadCases[1] && !Blank(bi.StoredFields().上載荷重[0]) && !Blank(bi.StoredFields().上載荷重[1]))
    l.Add("上載荷重（地震時）", 0, bi.StoredFields().上載荷重[0], bi.StoredFields().上載荷重[1], {"上載荷重", LoadCase::kSeismic}, "", "上載荷重（常時）");
}

void UpliftBounds(LoadRows& l) {
  const DesignCase& bi = l.bi;
  const CaseReads& reads = l.reads;
  const double water = l.water, hwl = l.hwl, base = l.base, crownOrTop = l.crownOrTop;
  // The negative uplift: at most the head of water over the base.
  const double surface = (Blank(hwl) ? crownOrTop : hwl) + kUpliftWave;
  const std::string surfaceText = std::string(Blank(hwl) ? "天端高" : "H.W.L") + "＋" + Bound(kUpliftWave) + "m";
  const double upliftHigh = water * std::max(0.0, surface - base);
  if (reads.allowable && reads.pullBack && bi.揚圧力考慮())
    l.Add("負の揚圧力強度", 0, upliftHigh, At(bi.StoredFields().荷重揚圧力, 揚圧力項目::揚圧力強度), {"荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)}, "",
        "海水の単位体積重量×(" + surfaceText + "－ﾌﾞﾛｯｸ据付高)");
  if (!reads.allowable && bi.限界状態揚圧力考慮())
    l.Add("負の揚圧力(限界)強度", 0, upliftHigh, At(bi.StoredFields().限界状態荷重揚圧力, 揚圧力項目::揚圧力強度), {"限界状態荷重揚圧力", ItemIndex(揚圧力項目::揚圧力強度)}, "",
        "海水の単位体積重量×(" + surfaceText + "－ﾌﾞﾛｯｸ据付高)");
}

void GroundReactionBounds(LoadRows& l) {
  const DesignCase& bi = l.bi;
  const CaseReads& reads = l.reads;
  const double water = l.water, rwl = l.rwl, base = l.base, H = l.H;
  // The ground reaction's resultant against the vertical loads, per metre
  // of the block's width.
  const double B = bi.寸法(寸法項目::全幅), depth = bi.寸法(寸法項目::全奥行), heel = bi.寸法(寸法項目::奥行長) - bi.寸法(寸法項目::前壁厚);
  const double slabTop = base + bi.寸法(寸法項目::底版厚);
  if (B > 0 && depth > 0 && H > 0) {
    const double volume = bi.SumOfParts().volume;
    const double submerged = std::clamp((rwl - base) / H, 0.0, 1.0);
    for (const CaseRead& c : CasesRead(reads)) {
      const double p1 = bi.StoredFields().荷重地盤反力[0][2 + c.column], p2 = bi.StoredFields().荷重地盤反力[1][2 + c.column];
      const double width = bi.StoredFields().荷重地盤反力[2][2 + c.column];
      if (Blank(p1)) continue;
      const bool triangle = p2 <= kBlank;
      const double run = triangle ? width : depth;
      if (Blank(run) || !(run > 0)) continue;
      const double block = (At(bi.StoredFields().単重, 単重項目::鉄筋コンクリート) - water * submerged) * volume / B;
      const double fill = std::max(0.0, FillStress(bi, slabTop, bi.StoredFields().上載荷重[c.column], reads)) * std::max(0.0, heel);
      const double weight = block + fill;
      const double rLow = kLeastReactionShare * weight, rHigh = kMostReactionFactor * weight;
      const std::string w = "鉛直荷重 " + FormatNumber(weight, "#0.0") + " kN/m";
      const std::string name = std::string("地盤反力（") + c.name + "）の反力（";
      const std::string least = "合力≧" + w + "×" + Bound(kLeastReactionShare) + "となる値";
      const std::string most = "合力≦" + w + "×" + Bound(kMostReactionFactor) + "となる値";
      const double resultant = triangle ? p1 * width / 2 : (p1 + p2) / 2 * depth;
      const std::string note = "合力 " + FormatNumber(resultant, "#0.0") + " kN/m";
      // Each point's bounds with the other as it stands: the resultant is
      // (① + ②) / 2 × 奥行, or ① × 作用幅 / 2 for a triangle.
      const double other = triangle ? 0 : p2;
      l.Add(name + bi.PointLabel(0) + "）", 2 * rLow / run - other, 2 * rHigh / run - other, p1, {"荷重地盤反力", 0, c.key},
          least, most);
      l.rows.back().note = note;
      if (!triangle)
        l.Add(name + bi.PointLabel(1) + "）", 2 * rLow / run - p1, 2 * rHigh / run - p1, p2, {"荷重地盤反力", 1, c.key},
            least, most);
      else if (p1 > 0)
        l.Add(std::string("地盤反力（") + c.name + "）の作用幅（" + bi.PointLabel(2) + "）", 2 * rLow / p1, 2 * rHigh / p1,
            width, {"荷重地盤反力", 2, c.key}, least, most, "m");
      l.rows.back().note = note;
    }
  }
}

void DynamicWaterLevelBound(LoadRows& l) {
  const DesignCase& bi = l.bi;
  const CaseReads& reads = l.reads;
  const double hwl = l.hwl, crownOrTop = l.crownOrTop;
  // The dynamic water's level, where no H.W.L holds it, at most the crown
  // (or the block's top).
  if (reads.dynamicWater && Blank(hwl))
    l.Add("動水圧検討潮位", -1E300, crownOrTop, bi.DsLv(), {"DsLv"}, "", "天端高", "m");
}

}  // namespace

std::vector<BoundedInput> LoadRanges(const DesignCase& bi) {
  LoadRows l(bi);
  RwlOnTheBlock(l);
  for (const ProfileRead& p : ProfilesRead(bi, l.reads)) {
    if (p.earth) {
      EarthProfileBounds(l, p);
      continue;
    }
    bool carries = false;
    for (int i = 0; i < p.points; ++i) carries = carries || (!Blank(p.Intensity(i)) && p.Intensity(i) != 0);
    if (!carries || Blank(l.rwl)) continue;
    if (p.member == std::string("荷重引波圧"))
      PullBackBounds(l, p);
    else
      ResidualWaterBounds(l, p);
  }
  SeismicSurcharge(l);
  UpliftBounds(l);
  GroundReactionBounds(l);
  DynamicWaterLevelBound(l);
  return std::move(l.rows);
}

namespace {

// A load bound that LoadFault finds broken: the rows, the one broken (k)
// and whether its value lies above the bound (else below). Each of the
// functions below names the input typed wrongly where its rule finds it,
// in the order LoadFault asks them; none: the row's own input.
struct BrokenBound {
  const DesignCase& bi;
  const std::vector<BoundedInput>& rows;
  std::size_t k;
  bool high;
};

CheckRefusal FillAgainstEarthTop(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const std::vector<BoundedInput>& rows = x.rows;
  const std::size_t k = x.k;
  const BoundedInput& b = rows[k];
  const CheckInput& input = b.input;
  // The earth pressure's top against the fill: the fill is the one typed
  // wrongly where the top agrees with the crown or with the other
  // profile's top (each drawn from the ground the fill once gave).
  if (k + 1 < rows.size() && rows[k + 1].mirror && rows[k + 1].input.member == "形状標高") {
    const double top = b.value, fill = At(bi.StoredFields().形状標高, 形状標高項目::盛土高);
    bool fillWrong = std::fabs(top - At(bi.StoredFields().形状標高, 形状標高項目::天端高)) <= kTopReach;
    for (const ProfileRead& p : ProfilesRead(bi, Reads(bi)))
      if (p.earth && p.levelKey != b.input.index2 && !Blank(p.Level(0)) && std::fabs(p.Level(0) - top) <= kTopReach)
        fillWrong = true;
    if (fillWrong)
      return {"盛土高 " + M(fill) + " m が土圧荷重の上端の標高と合いません！（" + b.name + " " + M(top) + " m±" +
                  Bound(kTopReach) + "m = " + M(top - kTopReach) + "～" + M(top + kTopReach) + " m）",
              rows[k + 1].input};
    return {b.name + " " + PastBoundText(b.value, b.mask, b.low, b.high) + " m が盛土高と合いません！（" +
                (fill > At(bi.StoredFields().形状標高, 形状標高項目::天端高) ? "天端高 " + M(At(bi.StoredFields().形状標高, 形状標高項目::天端高)) + " m～盛土高 " + M(fill) + " m±" + Bound(kTopReach) + "m"
                                    : "盛土高 " + M(fill) + " m±" + Bound(kTopReach) + "m") +
                " = " + M(b.low) + "～" + M(b.high) + " m）",
            input};
  }
  return {};
}

CheckRefusal SeismicSurchargeAboveNormal(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const BoundedInput& b = x.rows[x.k];
  // The seismic surcharge above the normal one: the normal one where it
  // alone, put back from a slip, fits (a tenth of itself, in tf/m2) and
  // the seismic one does not.
  if (b.input.member == "上載荷重" && b.input.index1 == LoadCase::kSeismic && b.highText == "上載荷重（常時）") {
    const double normal = bi.StoredFields().上載荷重[0], seismic = bi.StoredFields().上載荷重[1];
    auto fitsTimes = [](double v, double f, double low, double high) {
      return v * f >= low - kInputTolerance && v * f <= high + kInputTolerance;
    };
    const bool normalMends = fitsTimes(normal, 10, seismic, kMostSurchargeValue);
    const bool seismicMends = fitsTimes(seismic, 0.1, 0, normal);
    // Where either would do, the normal one unless the earth pressure at
    // the normal profile's top bears it out.
    const double normalTop = bi.StoredFields().荷重土圧数[0] > 0 ? bi.StoredFields().荷重土圧[0][2] : kBlank;
    const bool normalBorneOut = !Blank(normalTop) && normalTop > 0 && normal > 0 &&
                                normalTop <= kMostEarthRatio * normal + kEarthSlack &&
                                normalTop >= kLeastEarthRatio * normal;
    if (normalMends && (!seismicMends || !normalBorneOut))
      return {"上載荷重（常時） " + FormatNumber(normal, "#0.000") + " kN/m2 が小さすぎます！（上載荷重（地震時） = " +
                  FormatNumber(seismic, "#0.00") + " kN/m2 以上）",
              {"上載荷重", LoadCase::kNormal}};
  }
  return {};
}

CheckRefusal ResidualTopAgainstRwl(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const std::vector<BoundedInput>& rows = x.rows;
  const std::size_t k = x.k;
  const BoundedInput& b = rows[k];
  CheckInput input = b.input;
  // The residual water's top against R.W.L: R.W.L is the one typed
  // wrongly where another residual-water profile's top agrees with this
  // one (both drawn from the level R.W.L once held).
  if (k + 1 < rows.size() && rows[k + 1].mirror) {
    const double top = b.value;
    for (int profile = 0; profile <= 1; ++profile) {
      const double other = bi.StoredFields().荷重残留水圧[0][profile];
      if (profile == b.input.index2 - 1 || Blank(other)) continue;
      if (std::fabs(other - top) <= kTopReach) input = rows[k + 1].input;
    }
    if (input.member == "潮位")
      return {"R.W.L " + M(At(bi.StoredFields().潮位, 潮位項目::RWL)) + " m が残留水圧の上端の標高と合いません！（" + b.name + " " + M(top) +
                  " m±" + Bound(kTopReach) + "m = " + M(top - kTopReach) + "～" + M(top + kTopReach) + " m）",
              input};
    return {b.name + " " + PastBoundText(b.value, b.mask, b.low, b.high) + " m がR.W.Lと合いません！（R.W.L " +
                M(At(bi.StoredFields().潮位, 潮位項目::RWL)) + " m±" + Bound(kTopReach) + "m = " + M(b.low) + "～" + M(b.high) + " m）",
            input};
  }
  return {};
}

CheckRefusal TriangleWidth(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const std::vector<BoundedInput>& rows = x.rows;
  const std::size_t k = x.k;
  const BoundedInput& b = rows[k];
  const bool high = x.high;
  // A ground reaction out of step with the weight: the far point where
  // it alone, put back from a slip, makes the resultant fit; where
  // either will, the larger of the two for a resultant too large (the
  // one typed ten times over), the smaller for one too small.
  if (b.input.member == "荷重地盤反力" && b.input.index1 == 0 && k + 1 < rows.size() &&
      rows[k + 1].input.member == "荷重地盤反力" && rows[k + 1].input.index1 == 2 &&
      rows[k + 1].input.index2 == b.input.index2) {
    // A triangle: its width where it alone, put back from a slip, fits.
    const int column = b.input.index2 == LoadCase::kNormal ? 2 : b.input.index2 == LoadCase::kSeismic ? 3 : 4;
    if (SlipMends(bi, [column](DesignCase& c) -> double& { return c.StoredFields().荷重地盤反力[2][column]; }, 0, bi.寸法(寸法項目::全奥行)))
      return {rows[k + 1].name + " " + M(rows[k + 1].value) + " m が小さすぎるか大きすぎます！（" +
                  (high ? b.highText : b.lowText) + "：作用幅 " + M(rows[k + 1].low) + "～" + M(rows[k + 1].high) +
                  " m）",
              rows[k + 1].input};
  }
  return {};
}

CheckRefusal FarReaction(const BrokenBound& x) {
  const std::vector<BoundedInput>& rows = x.rows;
  const std::size_t k = x.k;
  const BoundedInput& b = rows[k];
  const bool high = x.high;
  const std::string unit = std::string(" ") + b.unit;
  if (b.input.member == "荷重地盤反力" && b.input.index1 == 0 && k + 1 < rows.size() &&
      rows[k + 1].input.member == "荷重地盤反力" && rows[k + 1].input.index1 == 1 &&
      rows[k + 1].input.index2 == b.input.index2) {
    auto mends = [](const BoundedInput& r) {
      for (double f : {0.1, 10.0, -1.0})
        if (r.value * f >= r.low - kInputTolerance && r.value * f <= r.high + kInputTolerance) return true;
      return false;
    };
    const BoundedInput& far0 = rows[k + 1];
    // A toe typed 0 under a far point that carries a pressure is the toe
    // left out, not the far point slipped.
    const bool toeLeftOut = b.value == 0 && far0.value > 0;
    const bool farWrong = !toeLeftOut && mends(far0) &&
                          (!mends(b) || (high ? far0.value > b.value : far0.value < b.value));
    if (farWrong) {
      const BoundedInput& far = rows[k + 1];
      const bool farHigh = far.value > far.high;
      return {far.name + " " + PastBoundText(far.value, far.mask, far.low, far.high) + unit + " が" +
                  (farHigh ? "大きすぎます！（" : "小さすぎます！（") + (farHigh ? far.highText : far.lowText) +
                  " = " + FormatNumber(farHigh ? far.high : far.low, "#0.00") + unit + (farHigh ? " 以下" : " 以上") +
                  (far.note.empty() ? "" : "：" + far.note) + "）",
              far.input};
    }
  }
  return {};
}

// The refusal of an intensity that names another input, name of value v,
// as typed wrongly.
CheckRefusal OtherNamed(const BrokenBound& x, const std::string& name, double v, CheckInput in) {
  const BoundedInput& b = x.rows[x.k];
  const bool high = x.high;
  return {name + " " + M(v) + " m が" + b.name + "と合いません！（" + b.name + " " + FormatNumber(b.value, "#0.00") +
              " kN/m2：" + (high ? b.highText : b.lowText) + " = " + FormatNumber(high ? b.high : b.low, "#0.00") +
              " kN/m2 " + (high ? "以下）" : "以上）"),
          std::move(in)};
}

CheckRefusal SlippedLevelOrSurcharge(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const BoundedInput& b = x.rows[x.k];
  const bool high = x.high;
  // An intensity refused for a level typed wrongly: the level named
  // where it alone, with its sign back or its decimal point moved, puts
  // every bound right (the point's own level, the fill's level over an
  // earth pressure, L.W.L under a residual water).
  const bool residual = b.input.member == "荷重残留水圧", earth = b.input.member == "荷重土圧";
  if ((residual || earth) && b.input.index2 != LoadCase::kLevel1 && b.input.index2 != LoadCase::kLevel2) {
    const int point = b.input.index1;
    const int column = b.input.index2 == LoadCase::kNormal || b.input.index2 == LoadCase::kIntensity1 ? 0 : 1;
    const double level = residual ? bi.StoredFields().荷重残留水圧[point][column] : bi.StoredFields().荷重土圧[point][column];
    auto levelOf = [&](DesignCase& c) -> double& {
      return residual ? c.StoredFields().荷重残留水圧[point][column] : c.StoredFields().荷重土圧[point][column];
    };
    // Whether v, once put back from a slip, lies at one of the levels it
    // is drawn from (and does not now): the other profile's level of the
    // point, the slab's top, the block's base, the earth pressure's top.
    const double slabTop = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高) + bi.寸法(寸法項目::底版厚);
    auto putBackAt = [](double v, std::initializer_list<double> refs) {
      auto at = [&](double w) {
        for (double r : refs)
          if (!Blank(r) && std::fabs(w - r) <= kTopReach) return true;
        return false;
      };
      if (at(v)) return false;
      for (double f : {-1.0, 10.0, 0.1})
        if (at(v * f)) return true;
      return false;
    };
    const double otherLevel = residual ? bi.StoredFields().荷重残留水圧[point][1 - column] : bi.StoredFields().荷重土圧[point][1 - column];
    const double above = point > 0 ? (residual ? bi.StoredFields().荷重残留水圧[point - 1][column] : bi.StoredFields().荷重土圧[point - 1][column])
                                   : At(bi.StoredFields().形状標高, 形状標高項目::天端高) + bi.寸法(寸法項目::全高さ);
    if (putBackAt(level, {otherLevel, slabTop, At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高)}) &&
        SlipMends(bi, levelOf, At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高) - bi.寸法(寸法項目::全高さ), Blank(above) ? At(bi.StoredFields().形状標高, 形状標高項目::天端高) + bi.寸法(寸法項目::全高さ) : above))
      return OtherNamed(x, LevelNameOf(b.name), level, {b.input.member, point, column + 1});
    // The surcharge over the profile, typed a tenth of itself or in
    // tf/m2, where it alone put back fits every bound.
    if (earth) {
      const int surchargeColumn = b.input.index2 == LoadCase::kNormal ? 0 : b.input.index2 == LoadCase::kSeismic ? 1 : 2;
      const double q = bi.StoredFields().上載荷重[surchargeColumn];
      if (!Blank(q) && q > 0 &&
          SlipMends(bi, [surchargeColumn](DesignCase& c) -> double& { return c.StoredFields().上載荷重[surchargeColumn]; }, 0,
                    kMostSurchargeValue))
        return {std::string("上載荷重（") + (surchargeColumn == 0 ? "常時" : surchargeColumn == 1 ? "地震時" : "引き波時") +
                    "） " + FormatNumber(q, "#0.000") + " kN/m2 が" + b.name + "と合いません！（" + b.name + " " +
                    FormatNumber(b.value, "#0.00") + " kN/m2：" + (high ? b.highText : b.lowText) + " = " +
                    FormatNumber(high ? b.high : b.low, "#0.00") + " kN/m2 " + (high ? "以下）" : "以上）"),
                {"上載荷重", kLoadCaseKeys[surchargeColumn]}};
    }
    // The fill's level against the earth pressure's top.
    if (earth && putBackAt(At(bi.StoredFields().形状標高, 形状標高項目::盛土高), {bi.StoredFields().荷重土圧[0][column], At(bi.StoredFields().形状標高, 形状標高項目::天端高)}) &&
        SlipMends(bi, [](DesignCase& c) -> double& { return At(c.StoredFields().形状標高, 形状標高項目::盛土高); }, slabTop, At(bi.StoredFields().形状標高, 形状標高項目::天端高) + bi.寸法(寸法項目::全高さ)))
      return OtherNamed(x, "盛土高", At(bi.StoredFields().形状標高, 形状標高項目::盛土高), {"形状標高", ItemIndex(形状標高項目::盛土高)});
  }
  return {};
}

CheckRefusal SlippedTide(const BrokenBound& x) {
  const DesignCase& bi = x.bi;
  const BoundedInput& b = x.rows[x.k];
  const bool high = x.high;
  const bool residual = b.input.member == "荷重残留水圧";
  if (residual && !Blank(At(bi.StoredFields().潮位, 潮位項目::LWL)) && !RwlSlipped(bi) &&
      SlipMends(bi, [](DesignCase& c) -> double& { return At(c.StoredFields().潮位, 潮位項目::LWL); }, -1E300, 1E300))
    return OtherNamed(x, "L.W.L", At(bi.StoredFields().潮位, 潮位項目::LWL), {"潮位", ItemIndex(潮位項目::LWL)});
  // A residual-water pressure out of step with R.W.L: R.W.L where it
  // alone, with its sign back or its decimal point moved, puts every
  // load bound right.
  if (residual && RwlSlipped(bi))
    return {"R.W.L " + M(At(bi.StoredFields().潮位, 潮位項目::RWL)) + " m が残留水圧と合いません！（" + b.name + " " + FormatNumber(b.value, "#0.00") +
                " kN/m2：" + (high ? b.highText : b.lowText) + " = " + FormatNumber(high ? b.high : b.low, "#0.00") +
                " kN/m2 " + (high ? "以下）" : "以上）"),
            {"潮位", ItemIndex(潮位項目::RWL)}};
  return {};
}

// The bound itself, with the row's own input.
CheckRefusal BoundRefusal(const BrokenBound& x) {
  const BoundedInput& b = x.rows[x.k];
  const bool high = x.high;
  const std::string unit = std::string(" ") + b.unit;
  const CheckInput& input = b.input;
  const double limit = high ? b.high : b.low;
  const std::string mask = b.unit == std::string("m") ? "#0.000" : "#0.00";
  return {b.name + " " + PastBoundText(b.value, b.mask, b.low, b.high) + unit + " が" +
              (high ? "大きすぎます！（" : "小さすぎます！（") + (high ? b.highText : b.lowText) + " = " +
              FormatNumber(limit, mask) + unit + (high ? " 以下" : " 以上") + (b.note.empty() ? "" : "：" + b.note) + "）",
          input};
}

}  // namespace

CheckRefusal LoadFault(const DesignCase& bi) {
  const std::vector<BoundedInput> rows = LoadRanges(bi);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const BoundedInput& b = rows[k];
    if (b.mirror) continue;
    const bool high = b.value > b.high + kInputTolerance;
    const bool low = b.value < b.low - kInputTolerance;
    if (!high && !low) continue;
    // The input typed wrongly, in this order: the fill or the earth
    // pressure's top, the normal surcharge under the seismic one, R.W.L or
    // the residual water's top, a triangle's width, the far point of a
    // ground reaction, a level or surcharge slipped under an intensity, a
    // tide slipped under a residual water; else the row's own input.
    const BrokenBound broken{bi, rows, k, high};
    using Rule = CheckRefusal (*)(const BrokenBound&);
    for (Rule rule : {&FillAgainstEarthTop, &SeismicSurchargeAboveNormal, &ResidualTopAgainstRwl, &TriangleWidth,
                      &FarReaction, &SlippedLevelOrSurcharge, &SlippedTide})
      if (CheckRefusal r = rule(broken); !r.message.empty()) return r;
    return BoundRefusal(broken);
  }
  return {};
}

bool LoadBoundsHold(const DesignCase& bi) {
  for (const BoundedInput& b : LoadRanges(bi))
    if (!b.mirror && (b.value > b.high + kInputTolerance || b.value < b.low - kInputTolerance)) return false;
  // The tides' own order holds too.
  if (!Blank(At(bi.StoredFields().潮位, 潮位項目::LWL)) && !Blank(At(bi.StoredFields().潮位, 潮位項目::RWL)) && At(bi.StoredFields().潮位, 潮位項目::RWL) < At(bi.StoredFields().潮位, 潮位項目::LWL)) return false;
  if (!Blank(At(bi.StoredFields().潮位, 潮位項目::HWL)) && !Blank(At(bi.StoredFields().潮位, 潮位項目::RWL)) && At(bi.StoredFields().潮位, 潮位項目::RWL) > At(bi.StoredFields().潮位, 潮位項目::HWL) + 1 + kInputTolerance) return false;
  if (!Blank(At(bi.StoredFields().潮位, 潮位項目::HWL)) && !Blank(At(bi.StoredFields().潮位, 潮位項目::LWL)) && At(bi.StoredFields().潮位, 潮位項目::LWL) > At(bi.StoredFields().潮位, 潮位項目::HWL)) return false;
  return true;
}

bool SlipMends(const DesignCase& bi, const std::function<double&(DesignCase&)>& field, double low, double high) {
  // A trial on a copy: its input takes each mended value in turn; this
  // case is not touched.
  DesignCase trial = bi;
  double& input = field(trial);
  const double v = input;
  if (Blank(v)) return false;
  bool mended = false;
  for (double f : {-1.0, 10.0, 0.1}) {
    input = v * f;
    if (input >= low - kInputTolerance && input <= high + kInputTolerance && LoadBoundsHold(trial)) mended = true;
  }
  return mended;
}

bool RwlSlipped(const DesignCase& bi) {
  const double rwl = At(bi.StoredFields().潮位, 潮位項目::RWL);
  if (Blank(rwl)) return false;
  // R.W.L where a residual water's top lies is as typed; and so is it
  // where a residual-water profile that carries a pressure keeps every
  // bound with it.
  for (int profile = 0; profile <= 1; ++profile) {
    const double top = bi.StoredFields().荷重残留水圧[0][profile];
    if (!Blank(top) && std::fabs(top - rwl) <= kTopReach) return false;
  }
  const std::vector<BoundedInput> rows = LoadRanges(bi);
  for (int column = 0; column <= 1; ++column) {
    bool read = false, fits = true;
    for (const BoundedInput& b : rows) {
      if (b.input.member != "荷重残留水圧" || b.input.index2 != (column == 0 ? LoadCase::kIntensity1 : LoadCase::kIntensity2)) continue;
      read = true;
      if (b.value > b.high + kInputTolerance || b.value < b.low - kInputTolerance) fits = false;
    }
    if (read && fits) return false;
  }
  return SlipMends(bi, [](DesignCase& c) -> double& { return At(c.StoredFields().潮位, 潮位項目::RWL); }, LowestWaterLevel(bi).level,
                   std::max(At(bi.StoredFields().形状標高, 形状標高項目::天端高), bi.形状標高(形状標高項目::ブロック天端高)));
}

WaterFloor LowestWaterLevel(const DesignCase& bi) {
  const double reach = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高) - bi.寸法(寸法項目::全高さ);
  const double lwl = At(bi.StoredFields().潮位, 潮位項目::LWL);
  if (!Blank(lwl) && lwl < reach) return {lwl, "L.W.L"};
  return {reach, "ﾌﾞﾛｯｸ据付高－全高さH"};
}

CheckRefusal MemberBoundFault(const DesignCase& bi) {
  // The counterfort's thickness, one or two of them: a thickness typed ten
  // times over may still lie within a wide block.
  const double Tf = bi.寸法(寸法項目::扶壁厚);
  if (Tf > kMostCounterfortThickness + kInputTolerance)
    return {"扶壁厚Tf " + PastBoundText(Tf, "#0.000", 0, kMostCounterfortThickness) + " m が大きすぎます！（" +
                Bound(kMostCounterfortThickness) + " m 以下）",
            {"寸法", ItemIndex(寸法項目::扶壁厚)}};
  // The counterfort's effective width, where entered (cm): within the
  // block's width with one counterfort; with two, within the spacing where
  // the slab acts on both sides, and within the overhang and half the
  // spacing (the flange from the block's end to mid-span) where it acts on
  // one side.
  const double b = At(bi.StoredFields().かぶり, かぶり項目::扶壁有効幅);
  if (b != 0 && !Blank(b)) {
    const bool two = bi.NCounterfort() != 0;
    const bool bothSides = bi.CounterfortBe() == 1;
    const double most = 100 * (!two ? bi.寸法(寸法項目::全幅) : bothSides ? bi.寸法(寸法項目::扶壁間長) : bi.寸法(寸法項目::張出長) + bi.寸法(寸法項目::扶壁間長) / 2);
    const std::string what = !two ? "全幅B" : bothSides ? "扶壁間長Bb" : "張出長Ba＋扶壁間長Bb／2";
    if (b > most + kInputTolerance)
      return {"扶壁の有効幅 " + PastBoundText(b, "#####0.0", 0, most) + " cm が" + what + "に対して大きすぎます！（" +
                  what + " = " + FormatNumber(most, "#0.0") + " cm 以下）",
              {"かぶり", ItemIndex(かぶり項目::扶壁有効幅)}};
  }
  return {};
}

}  // namespace InputCheck
