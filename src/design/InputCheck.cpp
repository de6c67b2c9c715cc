// The input check: whether the case can be calculated.
//
// With messages, each value is first checked by itself (a code within its
// table, a magnitude within reason, a dimension within the block it
// belongs to), then against the others; the two counterfort lengths are
// lengthened to the haunch only once every value has passed, so that no
// value the check refuses is ever copied into another.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "design/InputCheckRules.h"
#include "design/InputFindings.h"
#include "design/GradeNames.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "base/BarTables.h"

namespace {

constexpr double kBlank = Numerics::NoValue;

// The bound of the lengths the check accepts, m: far beyond every block
// that can be cast, lifted and set (a precast block is a few metres in
// every direction). A length past it is a damaged file or a unit slip (a
// metre typed as millimetres, twice over), never a design.
constexpr double kMaxLength = 100.0;

// A precast block is cast, lifted and set in one piece: a compact body.
// None of its height, width along the wall and depth exceeds this many
// times the larger of the other two (a block of 5 m x 4 m x 4 m may be
// 20 m long before it is refused). A dimension typed ten times over, or
// in centimetres, breaks it long before any block does.
constexpr double kMostAspect = 5.0;
// The hook that lifts the block hangs at most this high (m) above the
// wall, whatever the block: a small block may hang from long slings, but a
// sling longer than this lifts no block, and its steepness would
// understate the bar forces.
constexpr double kMostLiftingHeight = 10.0;
// Room (cm) for the bars between the clear covers of a member's two faces.
constexpr double kLeastBarRoom = 2.0;
// The depth L of a block is at most this many times its height (the slab
// behind a wall of 4.5 m reaches 13.5 m back at most); its width, with
// one counterfort, at most this many times the larger of its height and
// depth. A length typed ten times over breaks these bounds on every real
// block; no precast block comes near them.
constexpr double kMostDepthPerHeight = 3.0;
constexpr double kMostWidthPerSize = 3.0;
// No height, width along the wall or depth of a precast L-block exceeds
// this (m): the block is cast, lifted by a crane and set whole. The
// largest real block of the tests stands 10.5 m high on a -7.5 m quay
// (8.0 m wide, 6.0 m deep, 110.5 m3, some 270 t); the report's page
// fields hold every value of a block at this bound.
constexpr double kMostBlockSize = 15.0;
// A front wall is far thinner than the block is high: one at least this
// share of the height is the wall typed wrongly rather than the depth set
// against it.
constexpr double kMostWallPerHeight = 0.5;
// A footing is a slab at the wall's foot, thinner than half the block is
// high as the front wall is (the footings of real blocks, 0.3 to 0.6 m,
// stand a fifth of the height at most).
constexpr double kMostFootingPerHeight = 0.5;
// The inclined front wall leans back at most this run per unit of height
// of its inclined part (1:0.5, some 27 degrees); real walls lean 1:0.1 to
// 1:0.2, and a run typed ten times over makes a slope, not a wall.
constexpr double kMostLean = 0.5;
// The slings that lift the block hang at most this far from the vertical
// (degrees): a flatter sling pulls the bars sideways with many times the
// block's weight.
constexpr double kMostSlingAngle = 60.0;
// No member of a precast block is thinner than this (m): one that is, is
// the thickness typed wrongly rather than the covers set against it.
constexpr double kLeastMemberThickness = 0.1;
// With two counterforts the width is the spacing of their centres and the
// two overhangs to those centres, within this (m), the centimetre of the
// drawings.
constexpr double kWidthTolerance = 0.01;
// A length up to this (m) shows as 0.000 or 0.001 in its field: not
// entered.
constexpr double kLeastLength = 0.001;

bool Blank(double v) { return v == kBlank; }

// A digit in full width, as the result grids title a layer ("１段目").
std::string FullWidthDigit(int d) {
  static const char* const digits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return d >= 0 && d <= 9 ? digits[d] : std::to_string(d);
}

// A bound as the messages give it, without trailing zeros.
std::string Plain(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string Text(double v) {
  // The bounds are whole numbers.
  return std::to_string(static_cast<long long>(v));
}

// A length (m) and a cover (cm) as the messages show them; a value past
// any box's width (a damaged file) in exponent form.
std::string Metres(double v) {
  if (std::fabs(v) < 1E9) return MessageNumber(v, "#0.000");
  std::ostringstream s;
  s << v;
  return s.str();
}
std::string Centimetres(double v) { return MessageNumber(v, "#0.0"); }

// The name of a length the block needs, and what is wrong with v: entered
// as 0 or less, or not entered (blank, or too small to show), said by
// notEntered where given, else by the name.
std::string NeededLengthFault(const std::string& name, double v, const char* notEntered = nullptr) {
  if (v <= 0) return name + "が0以下です！";
  if (!(v > kLeastLength)) return notEntered != nullptr ? std::string(notEntered) : name + "が未入力です！";
  return {};
}

}  // namespace

namespace InputCheck {

CheckRefusal LimitStateInputFault(const DesignCase& bi) {
  if (bi.設計手法() == 0) return {};
  // Every factor the page shows, and the structure factors γi the checks
  // apply, must be entered (an emptied box holds the no-value marker) and
  // within the range of a factor of the design; each is named by its table
  // and its cell.
  for (const FactorCellRef& cell : FactorCells(bi))
    if (CheckRefusal r = FactorFault(cell); !r.message.empty()) return r;
  return {};
}

CheckFindings Check(const DesignCase& bi, const CheckOptions& options) {
  CheckFindings findings;
  // The first refusal ends the check.
  auto refuse = [&](CheckRefusal r, std::int16_t result) -> CheckFindings {
    findings.refusal = std::move(r);
    findings.hard = result < 0;
    return std::move(findings);
  };

  // A point count the tables cannot hold (only a data file brings one) is
  // refused before any point is read.
  for (int profile = 0; profile <= 1; ++profile) {
    const std::int16_t count = bi.StoredFields().荷重土圧数[profile];
    if (count >= 0 && count <= DesignCase::kMostEarthPressurePoints) continue;
    const char* load = profile == 0           ? "土圧荷重（常時）"
                       : bi.検討パターン() == 1 ? "土圧荷重（地震時）"
                       : bi.検討パターン() == 2 ? "土圧荷重（引波時）"
                                             : "土圧荷重（地震時・引波時）";
    return refuse({std::string(load) + "の点数 " + std::to_string(count) + " が異常です。", {"荷重土圧数", profile}},
                  -1);
  }
  // The base slab is checked at two sections (0) or three (1); the slab
  // tables hold no other number of sections.
  if (bi.検討底盤() != 0 && bi.検討底盤() != 1)
    return refuse({"底版検討位置の箇所数の指定 " + std::to_string(bi.検討底盤()) + " が異常です。", {"検討底盤"}}, -1);

  // Earth pressure, each profile read (profile 1, and the second case's,
  // also under the limit-state method with the normal case alone once it
  // carries a load): a blank level is allowed only at an even point from 2
  // on (the top of a lower layer takes the level above); the page shows a
  // level never entered as an empty cell, which would otherwise be
  // calculated as a level of 0. Every intensity is entered.
  for (const ProfileRead& p : ProfilesRead(bi, Reads(bi))) {
    if (!p.earth) continue;
    const char* kase = p.intensityKey == LoadCase::kNormal ? "常時" : p.intensityKey == LoadCase::kSeismic ? "地震時" : "引波時";
    // A profile read holds one layer at least, a top and a bottom point
    // (the page takes no fewer); without them the earth pressure of the
    // case would be left out unseen.
    if (p.points < 2)
      return refuse({std::string("土圧荷重（") + kase + "）の点数 " + std::to_string(p.points) + " が異常です。",
                     {"荷重土圧数", p.levelKey - 1}},
                    -1);
    for (int i = 0; i < p.points; ++i) {
      if (Blank(p.Level(i)) && (i <= 1 || i % 2 == 1))
        return refuse({"土圧荷重（標高）が不正です。", {p.member, i, p.levelKey}}, 0);
      if (Blank(p.Intensity(i)))
        return refuse({std::string("土圧荷重（") + kase + "）が入力不足です。", {p.member, i, p.intensityKey}}, 0);
    }
  }

  // A blank or zero horizontal run of the inclined wall is worth a word; a
  // negative one is refused below.
  if (bi.形状種類() == 2 && !(bi.寸法(寸法項目::前壁水平距離) > kBlank) && bi.寸法(寸法項目::前壁水平距離) >= 0) findings.remarks.push_back("前壁水平距離が異常です。");

  // Hard checks: the first that fails ends the check.
  auto fail = [&](CheckRefusal r) { return refuse(std::move(r), -1); };

  // A code outside its table would give a report half of one case and
  // half of another: none is calculated.
  if (CheckRefusal r = CodeFault(bi); !r.message.empty()) return fail(std::move(r));
  // A value without physical sense is named before the checks that compare
  // it with another value (a slab 1E300 m thick would otherwise be taken
  // for a haunch too thick); then each value against the range of its
  // physics.
  // The places of the bars, once for every check that reads them.
  const std::vector<BarPlace> places = BarPlaces(bi);
  if (CheckRefusal r = MagnitudeFault(bi); !r.message.empty()) return fail(std::move(r));
  const std::vector<BoundedInput> ranged = RangedInputs(bi, places);
  if (CheckRefusal r = RangeFault(ranged, false); !r.message.empty()) return fail(std::move(r));
  // A grade name the report's field would not hold.
  if (CheckRefusal r = GradeNames::Fault(bi); !r.message.empty()) return fail(std::move(r));
  // Every level and magnitude the case reads is entered.
  if (CheckRefusal r = EntryFault(bi, Reads(bi)); !r.message.empty()) return fail(std::move(r));
  // So is every load: a blank one would be calculated as none.
  if (CheckRefusal r = BlankLoadFault(bi, Reads(bi)); !r.message.empty()) return fail(std::move(r));

  if (!(bi.形状標高(形状標高項目::天端高) - bi.形状標高(形状標高項目::ブロック据付高) >= 0.001)) {
    // The crown, unless the installation level was typed wrongly (a base
    // below the datum typed without its minus sign).
    const double crown = At(bi.StoredFields().形状標高, 形状標高項目::天端高), base = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高);
    return fail({"天端高≦ﾌﾞﾛｯｸ据付高です！（天端高 " + Metres(crown) + " m ≦ ﾌﾞﾛｯｸ据付高 " + Metres(base) + " m）",
                 {"形状標高", BaseSlipped(bi) ? 3 : 0}});
  }

  // The dimensions, before the covers are set against the thicknesses: a
  // thickness typed wrongly is named itself, not as a cover too large.
  // The counterfort's thickness against its own bound first: typed ten
  // times over it breaks the relations of the width too.
  if (CheckRefusal r = MemberBoundFault(bi); !r.message.empty()) return fail(std::move(r));
  if (CheckRefusal r = DimensionFault(bi, options); !r.message.empty()) return fail(std::move(r));

  // Covers (cm) against member thickness (m).
  if (CheckRefusal r = CoverFault(bi); !r.message.empty()) return fail(std::move(r));

  if (CheckRefusal r = LimitStateInputFault(bi); !r.message.empty()) return fail(std::move(r));
  // Orders and relations of values that passed each by itself.
  if (CheckRefusal r = OrderFault(bi, places); !r.message.empty()) return fail(std::move(r));
  // The loads against the block's own physics.
  if (CheckRefusal r = LoadFault(bi); !r.message.empty()) return fail(std::move(r));

  // The positions against the member they cut, once its height is known
  // sound, and their order.
  if (CheckRefusal r = CheckPositionFault(bi); !r.message.empty()) return fail(std::move(r));
  // The bars last: a case refused only for its bars is sound in every
  // other input, and the reinforcement page, where the bars are chosen,
  // can show it (OnReinforcementPage).
  if (CheckRefusal r = BarFault(places, ranged); !r.message.empty()) return fail(std::move(r));
  return findings;
}

CheckRefusal RelationRefusal(const DesignCase& bi) { return OrderFault(bi, BarPlaces(bi), true); }

bool ReadsDimension(const DesignCase& bi, std::int32_t item) {
  switch (item) {
    // The footing: the shape types with one.
    case 7:
    case 8:
    case 9: return bi.形状種類() == 0 || bi.形状種類() == 1;
    // The inclined front wall's run and vertical part.
    case 10:
    case 11: return bi.形状種類() == 2;
    // The counterfort's top length and back height of the vertical walls.
    // The inclined wall's counterfort has neither, but the limit-state
    // counterfort chapter prints the lengths of the sloping back edge from
    // them and the layer span takes its slope from them, whatever the
    // shape.
    case 14:
    case 15: return bi.形状種類() != 2 || bi.設計手法() != 0;
    // The spacing and the overhang of two counterforts.
    case 16:
    case 17: return bi.NCounterfort() != 0;
    default: return true;
  }
}

HangingBarReads HangingBarsRead(const DesignCase& bi) {
  HangingBarReads r;
  // A height h1 that reads as 0 leaves the hanging bars out of the report.
  r.designed = bi.吊筋(吊筋項目::吊点立上り高) >= 0.001;
  if (!r.designed) return r;
  const bool inclined = bi.形状種類() == 2;
  // The layouts whose counterfort-side bar sits at the height h2.
  const bool byHeight = bi.HangingBarsByHeight();
  r.h2 = inclined || byHeight;
  // Otherwise, or through holes in the counterfort, that bar stands l from
  // the back end; the six-bar layout spaces its inner front-wall bars l
  // apart.
  r.lFromBack = inclined || !byHeight || bi.吊筋状態() == 1;
  r.lSpacing = !inclined && bi.吊筋数() == 2;
  return r;
}

CheckRefusal DimensionFault(const DesignCase& bi, const CheckOptions& options) {
  for (CheckRefusal (*fault)(const DesignCase&) :
       {&EachLengthFault, &ProportionFault, &WallAndSlabFault, &FootingFault, &InclinedFaceFault})
    if (CheckRefusal r = fault(bi); !r.message.empty()) return r;
  if (CheckRefusal r = CounterfortSpacingFault(bi, options); !r.message.empty()) return r;
  for (CheckRefusal (*fault)(const DesignCase&) :
       {&FootingHaunchFault, &CounterfortOutlineFault, &HangingBarDimensionFault})
    if (CheckRefusal r = fault(bi); !r.message.empty()) return r;
  return {};
}

std::string WithinText(const char* name, double v, const char* holderName, double holder, bool below) {
  // Strictly below: the holder's own value is past the bound.
  const double high = below ? std::nextafter(holder, -HUGE_VAL) : holder;
  return std::string(name) + " " + PastBoundText(v, "#0.000", -1E300, high) + " m が" + holderName +
         "に対して大きすぎます！（" + holderName + " = " + Metres(holder) + (below ? " m 未満）" : " m 以下）");
}

std::string LessText(const char* text, const char* name, double v, const char* boundName, double bound) {
  return std::string(text) + "（" + name + " " + Metres(v) + " m ＜ " + boundName + " = " + Metres(bound) + " m）";
}

CheckRefusal EachLengthFault(const DesignCase& bi) {
  // Each length by itself. The lengths the block needs are entered and
  // positive; those that may be 0 (no haunch, no back height, a
  // counterfort at the edge, a wall leaning from its foot) are entered and
  // not negative. A dimension the shape type does not read is not looked
  // at.
  struct Length {
    std::int32_t item;
    bool needed;             // false: 0 is a length
    const char* notEntered;  // the message of a needed length not entered, where it names it otherwise
  };
  const Length lengths[] = {
      {1, true, nullptr},   {0, true, nullptr},  {2, true, nullptr},
      {5, true, nullptr},   {12, true, nullptr}, {4, true, nullptr},
      {7, true, "フーチング長が未入力です！"}, {8, true, "フーチング厚が未入力です！"},
      {16, true, nullptr},  {9, false, nullptr}, {10, false, nullptr},
      {11, false, nullptr}, {13, false, nullptr}, {14, false, nullptr},
      {15, false, nullptr}, {17, false, nullptr},
  };
  for (const Length& d : lengths) {
    if (!ReadsDimension(bi, d.item)) continue;
    const double v = bi.寸法(static_cast<寸法項目>(d.item));
    const std::string name = DimensionName(d.item);
    if (!d.needed) {
      // Blank is no length of 0 either; the inclined wall's run left blank
      // has had its word above (a wall leaning from its foot).
      if (Blank(v) && d.item != ItemIndex(寸法項目::前壁水平距離)) return {name + "が未入力です！", {"寸法", d.item}};
      if (v < 0) return {name + "が0未満です！", {"寸法", d.item}};
    } else if (std::string f = NeededLengthFault(name, v, d.notEntered); !f.empty()) {
      return {std::move(f), {"寸法", d.item}};
    }
  }

  return {};
}

CheckRefusal ProportionFault(const DesignCase& bi) {
  const bool two = bi.NCounterfort() != 0;
  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ), D = bi.寸法(寸法項目::全奥行), L = bi.寸法(寸法項目::奥行長);
  // The block as a whole: a compact body (kMostAspect), no deeper than
  // kMostDepthPerHeight times its height and, with one counterfort, no
  // wider than kMostWidthPerSize times its height or depth (two
  // counterforts tie the width to their spacing: CounterfortWidthFault).
  auto aspect = [](const char* name, double v, const char* others, double larger) -> std::string {
    const double limit = kMostAspect * larger;
    return std::string(name) + " " + PastBoundText(v, "#0.000", 0, limit) + " m が" + others +
           "に対して大きすぎます！（" + Text(kMostAspect) + "×" + others + "の大きい方 = " + Metres(limit) + " m 以下）";
  };
  if (!(H <= kMostAspect * std::max(B, D))) return {aspect("全高さH", H, "全幅B・奥行", std::max(B, D)), {"寸法", ItemIndex(寸法項目::全高さ)}};
  if (!(B <= kMostAspect * std::max(H, D))) return {aspect("全幅B", B, "全高さH・奥行", std::max(H, D)), {"寸法", ItemIndex(寸法項目::全幅)}};
  if (!(L <= kMostAspect * std::max(H, B))) return {aspect("奥行長L", L, "全高さH・全幅B", std::max(H, B)), {"寸法", ItemIndex(寸法項目::奥行長)}};
  // The height, where the crown stands on the block only with it put
  // right, rather than the length set against it.
  const bool heightWrong = HeightSlipped(At(bi.StoredFields().形状標高, 形状標高項目::天端高), At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高), H);
  if (!(L <= kMostDepthPerHeight * H + kInputTolerance))
    return {"奥行長L " + PastBoundText(L, "#0.000", 0, kMostDepthPerHeight * H) + " m が全高さHに対して大きすぎます！（" +
                Text(kMostDepthPerHeight) + "×全高さH = " + Metres(kMostDepthPerHeight * H) + " m 以下）",
            {"寸法", heightWrong ? ItemIndex(寸法項目::全高さ) : ItemIndex(寸法項目::奥行長)}};
  if (!two && !(B <= kMostWidthPerSize * std::max(H, L) + kInputTolerance))
    return {"全幅B " + PastBoundText(B, "#0.000", 0, kMostWidthPerSize * std::max(H, L)) +
                " m が全高さH・奥行長Lに対して大きすぎます！（" + Text(kMostWidthPerSize) + "×全高さH・奥行長Lの大きい方 = " +
                Metres(kMostWidthPerSize * std::max(H, L)) + " m 以下）",
            {"寸法", ItemIndex(寸法項目::全幅)}};
  // The block's size itself, once no slip above has named a dimension.
  const std::pair<double, std::int32_t> sizes[] = {{H, 1}, {B, 0}, {L, 4}};
  for (const auto& [v, item] : sizes)
    if (!(v <= kMostBlockSize + kInputTolerance))
      return {std::string(DimensionName(item)) + " " + PastBoundText(v, "#0.000", 0, kMostBlockSize) +
                  " m が大きすぎます！（プレキャストブロックの寸法は " + Text(kMostBlockSize) + " m 以下）",
              {"寸法", item}};

  return {};
}

CheckRefusal WallAndSlabFault(const DesignCase& bi) {
  const bool two = bi.NCounterfort() != 0;
  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::奥行長), Tz = bi.寸法(寸法項目::前壁厚);
  const double Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚), Bb = bi.寸法(寸法項目::扶壁間長);
  const bool heightWrong = HeightSlipped(At(bi.StoredFields().形状標高, 形状標高項目::天端高), At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高), H);
  // The members within the block. The base slab lies under the wall, which
  // rises above it; the front wall stands on the base slab and leaves the
  // slab behind it for the counterfort.
  if (!(Tt < H)) return {WithinText("底版厚Tt", Tt, "全高さH", H, true), {"寸法", heightWrong ? ItemIndex(寸法項目::全高さ) : ItemIndex(寸法項目::底版厚)}};
  // The base slab is a slab, as the front wall and the footing are.
  if (!(Tt < kMostWallPerHeight * H))
    return {"底版厚Tt " + PastBoundText(Tt, "#0.000", 0, std::nextafter(kMostWallPerHeight * H, -HUGE_VAL)) +
                " m が全高さHに対して大きすぎます！（全高さH×" + Plain(kMostWallPerHeight) + " = " +
                Metres(kMostWallPerHeight * H) + " m 未満）",
            {"寸法", heightWrong ? ItemIndex(寸法項目::全高さ) : ItemIndex(寸法項目::底版厚)}};
  if (!(Tz < L)) {
    // A wall of a real thickness: the depth is the one typed wrongly, and
    // named.
    if (Tz < kMostWallPerHeight * H)
      return {"奥行長L " + PastBoundText(L, "#0.000", std::nextafter(Tz, HUGE_VAL), 1E300) +
                  " m が前壁厚Tzに対して小さすぎます！（前壁厚Tz = " + Metres(Tz) + " m を超える値）",
              {"寸法", ItemIndex(寸法項目::奥行長)}};
    return {WithinText("前壁厚Tz", Tz, "奥行長L", L, true), {"寸法", ItemIndex(寸法項目::前壁厚)}};
  }
  // A front wall far thinner than the block is high (real walls a fifth
  // of the height at most); a height typed a tenth is named itself.
  if (!(Tz < kMostWallPerHeight * H))
    return {"前壁厚Tz " + PastBoundText(Tz, "#0.000", 0, std::nextafter(kMostWallPerHeight * H, -HUGE_VAL)) +
                " m が全高さHに対して大きすぎます！（全高さH×" + Plain(kMostWallPerHeight) + " = " +
                Metres(kMostWallPerHeight * H) + " m 未満）",
            {"寸法", heightWrong ? ItemIndex(寸法項目::全高さ) : ItemIndex(寸法項目::前壁厚)}};
  // The haunch fills the corners of the wall, the slab and the
  // counterfort: below the top and before the back end (and on both sides
  // of a counterfort, below).
  if (!(H - Tt > Sh)) return {LessText("ハンチ厚Shが大きすぎます！", "ハンチ厚Sh", Sh, "全高さH－底版厚Tt", H - Tt), {"寸法", ItemIndex(寸法項目::ハンチ厚)}};
  if (!(L - Tz > Sh)) {
    // A haunch that fits the wall's height and the counterforts' spacing,
    // in a block whose depth ten times over would hold it: the depth typed
    // a tenth of itself.
    const double room = two ? Bb - Tf : B - Tf;
    const double deeper = 10 * L;
    if (2 * Sh <= room && deeper - Tz > Sh && deeper <= kMostDepthPerHeight * H + kInputTolerance)
      return {"奥行長L " + PastBoundText(L, "#0.000", std::nextafter(Tz + Sh, HUGE_VAL), 1E300) +
                  " m が前壁厚Tz・ハンチ厚Shに対して小さすぎます！（前壁厚Tz＋ハンチ厚Sh = " + Metres(Tz + Sh) +
                  " m を超える値）",
              {"寸法", ItemIndex(寸法項目::奥行長)}};
    return {LessText("ハンチ厚Shが大きすぎます！", "ハンチ厚Sh", Sh, "奥行長L－前壁厚Tz", L - Tz), {"寸法", ItemIndex(寸法項目::ハンチ厚)}};
  }
  return {};
}

CheckRefusal FootingFault(const DesignCase& bi) {
  const bool footing = bi.形状種類() == 0 || bi.形状種類() == 1;
  const double H = bi.寸法(寸法項目::全高さ), L = bi.寸法(寸法項目::奥行長);
  const double La = bi.寸法(寸法項目::フーチング長), Ha = bi.寸法(寸法項目::フーチング厚);
  const bool heightWrong = HeightSlipped(At(bi.StoredFields().形状標高, 形状標高項目::天端高), At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高), H);
  if (footing) {
    // The footing reaches out in front of the wall no farther than the
    // base slab reaches behind it, and stays below the wall's top.
    if (!(La <= L)) return {WithinText("フーチング長La", La, "奥行長L", L, false), {"寸法", ItemIndex(寸法項目::フーチング長)}};
    if (!(Ha < H)) return {WithinText("フーチング厚Ha", Ha, "全高さH", H, true), {"寸法", ItemIndex(寸法項目::フーチング厚)}};
    if (!(Ha < kMostFootingPerHeight * H))
      return {"フーチング厚Ha " + PastBoundText(Ha, "#0.000", 0, std::nextafter(kMostFootingPerHeight * H, -HUGE_VAL)) +
                  " m が全高さHに対して大きすぎます！（全高さH×" + Plain(kMostFootingPerHeight) + " = " +
                  Metres(kMostFootingPerHeight * H) + " m 未満）",
              {"寸法", heightWrong ? ItemIndex(寸法項目::全高さ) : ItemIndex(寸法項目::フーチング厚)}};
  }
  return {};
}

CheckRefusal InclinedFaceFault(const DesignCase& bi) {
  const bool inclined = bi.形状種類() == 2;
  const double H = bi.寸法(寸法項目::全高さ), L = bi.寸法(寸法項目::奥行長);
  const double Lz = bi.寸法(寸法項目::前壁水平距離), Hv = bi.寸法(寸法項目::前壁鉛直部高);
  if (inclined) {
    // The inclined face leans back over the base, from the top of its
    // vertical part to the top of the block.
    if (!(Lz < L)) return {WithinText("前壁水平距離Lz", Lz, "奥行長L", L, true), {"寸法", ItemIndex(寸法項目::前壁水平距離)}};
    if (!(Hv < H)) return {WithinText("前壁鉛直部高Ha", Hv, "全高さH", H, true), {"寸法", ItemIndex(寸法項目::前壁鉛直部高)}};
    const double mostRun = kMostLean * (H - Hv);
    if (!(Lz <= mostRun + kInputTolerance))
      return {"前壁水平距離Lz " + PastBoundText(Lz, "#0.000", 0, mostRun) +
                  " m が前壁の傾斜部の高さに対して大きすぎます！（(全高さH－前壁鉛直部高Ha)×" + Plain(kMostLean) + " = " +
                  Metres(mostRun) + " m 以下）",
              {"寸法", ItemIndex(寸法項目::前壁水平距離)}};
  }
  return {};
}

CheckRefusal CounterfortSpacingFault(const DesignCase& bi, const CheckOptions& options) {
  const bool two = bi.NCounterfort() != 0;
  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ);
  const double Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚), Bb = bi.寸法(寸法項目::扶壁間長), Ba = bi.寸法(寸法項目::張出長);
  // One counterfort stands within the block's width; two stand apart, their
  // spacing and overhangs within the width and in step with it.
  if (!two) {
    // A counterfort as thick as half the block is high is the thickness
    // typed wrongly, else the width.
    if (!(Tf < B))
      return {WithinText("扶壁厚Tf", Tf, "全幅B", B, true), {"寸法", Tf < kMostWallPerHeight * H ? ItemIndex(寸法項目::全幅) : ItemIndex(寸法項目::扶壁厚)}};
  } else {
    if (CheckRefusal r = CounterfortWidthFault(bi, options); !r.message.empty()) return r;
    if (!(Tf < Bb)) return {WithinText("扶壁厚Tf", Tf, "扶壁間長Bb", Bb, true), {"寸法", ItemIndex(寸法項目::扶壁厚)}};
    if (!(B + 0.001 - Tf > Bb))
      return {LessText("扶壁間長Bbが大きすぎます！", "扶壁間長Bb", Bb, "全幅B－扶壁厚Tf", B - Tf), {"寸法", ItemIndex(寸法項目::扶壁間長)}};
    if (!((B - Tf) / 2 > Ba))
      return {LessText("張出長Baが大きすぎます！", "張出長Ba", Ba, "(全幅B－扶壁厚Tf)／2", (B - Tf) / 2), {"寸法", ItemIndex(寸法項目::張出長)}};
  }
  // The haunches on both sides of a counterfort lie within the width;
  // between two counterforts, within their clear distance.
  if (!two && !(2 * Sh <= B - Tf))
    return {WithinText("ハンチ厚Sh", Sh, "(全幅B－扶壁厚Tf)／2", (B - Tf) / 2, false), {"寸法", ItemIndex(寸法項目::ハンチ厚)}};
  if (two && !(2 * Sh <= Bb - Tf))
    return {WithinText("ハンチ厚Sh", Sh, "(扶壁間長Bb－扶壁厚Tf)／2", (Bb - Tf) / 2, false), {"寸法", ItemIndex(寸法項目::ハンチ厚)}};
  return {};
}

CheckRefusal FootingHaunchFault(const DesignCase& bi) {
  const bool footing = bi.形状種類() == 0 || bi.形状種類() == 1;
  const double La = bi.寸法(寸法項目::フーチング長), Ha = bi.寸法(寸法項目::フーチング厚), Sa = bi.寸法(寸法項目::フーチングハンチ);
  if (footing) {
    // The haunch that fits the thickness is no haunch typed too large: the
    // length is the one typed wrongly. A thickness that cannot hold its
    // covers is the thickness typed wrongly.
    if (!(Sa < La))
      return {LessText("フーチングハンチが大きすぎます！", "フーチングハンチSa", Sa, "フーチング長La", La),
              {"寸法", Sa < Ha ? ItemIndex(寸法項目::フーチング長) : ItemIndex(寸法項目::フーチングハンチ)}};
    const bool thin = Ha * 100 < At(bi.StoredFields().かぶり, かぶり項目::フーチング上) + At(bi.StoredFields().かぶり, かぶり項目::フーチング下) + kLeastBarRoom;
    if (!(Sa < Ha))
      return {LessText("フーチング厚が大きすぎます！", "フーチングハンチSa", Sa, "フーチング厚Ha", Ha), {"寸法", thin ? ItemIndex(寸法項目::フーチング厚) : ItemIndex(寸法項目::フーチングハンチ)}};
  }
  return {};
}

CheckRefusal CounterfortOutlineFault(const DesignCase& bi) {
  const double H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::奥行長), Tz = bi.寸法(寸法項目::前壁厚);
  const double Lf = bi.寸法(寸法項目::扶壁頂長さ), Hf = bi.寸法(寸法項目::扶壁背面高さ);
  if (ReadsDimension(bi, 14)) {
    // The counterfort's top runs from the back of the wall to the end of
    // the base slab at most; its back edge ends on the slab at most as high
    // as the wall's top (a rectangular counterfort).
    if (!(Lf <= L - Tz)) return {WithinText("扶壁頂長さLf", Lf, "奥行長L－前壁厚Tz", L - Tz, false), {"寸法", ItemIndex(寸法項目::扶壁頂長さ)}};
    if (!(Hf <= H - Tt)) return {WithinText("扶壁背面高さHf", Hf, "全高さH－底版厚Tt", H - Tt, false), {"寸法", ItemIndex(寸法項目::扶壁背面高さ)}};
  }

  return {};
}

CheckRefusal HangingBarDimensionFault(const DesignCase& bi) {
  const bool inclined = bi.形状種類() == 2;
  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ), L = bi.寸法(寸法項目::奥行長), Tz = bi.寸法(寸法項目::前壁厚);
  // The hanging bars, when they are designed and as far as their layout
  // reads them. h1 of 0 leaves them out; a negative one is a slip.
  if (At(bi.StoredFields().吊筋, 吊筋項目::吊点立上り高) < 0) return {"吊鉄筋の寸法ｈ１が0未満です！", {"吊筋", ItemIndex(吊筋項目::吊点立上り高)}};
  const HangingBarReads hang = HangingBarsRead(bi);
  if (!hang.designed) return {};
  if (!(At(bi.StoredFields().吊筋, 吊筋項目::吊点立上り高) <= kMostLiftingHeight))
    return {"吊鉄筋の寸法ｈ１ " + PastBoundText(At(bi.StoredFields().吊筋, 吊筋項目::吊点立上り高), "#0.000", 0, kMostLiftingHeight) + " m が大きすぎます！（" +
                Text(kMostLiftingHeight) + " m 以下）",
            {"吊筋", ItemIndex(吊筋項目::吊点立上り高)}};
  // The front-wall bars stand b apart within the width.
  if (std::string f = NeededLengthFault("吊鉄筋の寸法ｂ", At(bi.StoredFields().吊筋, 吊筋項目::吊筋間隔大)); !f.empty()) return {std::move(f), {"吊筋", ItemIndex(吊筋項目::吊筋間隔大)}};
  if (!(At(bi.StoredFields().吊筋, 吊筋項目::吊筋間隔大) < B)) return {WithinText("吊鉄筋の寸法ｂ", At(bi.StoredFields().吊筋, 吊筋項目::吊筋間隔大), "全幅B", B, true), {"吊筋", ItemIndex(吊筋項目::吊筋間隔大)}};
  const std::string l = HangingBarLName(bi);
  if (hang.lFromBack || hang.lSpacing) {
    if (std::string f = NeededLengthFault(l, At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅)); !f.empty()) return {std::move(f), {"吊筋", ItemIndex(吊筋項目::扶壁側設置幅)}};
  }
  // Measured from the back end, l places the bar behind the front wall.
  if (hang.lFromBack && inclined && !(At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅) < L))
    return {WithinText(l.c_str(), At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅), "奥行長L", L, true), {"吊筋", ItemIndex(吊筋項目::扶壁側設置幅)}};
  if (hang.lFromBack && !inclined && !(At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅) < L - Tz))
    return {WithinText(l.c_str(), At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅), "奥行長L－前壁厚Tz", L - Tz, true), {"吊筋", ItemIndex(吊筋項目::扶壁側設置幅)}};
  if (hang.lSpacing && !(At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅) < B)) return {WithinText(l.c_str(), At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅), "全幅B", B, true), {"吊筋", ItemIndex(吊筋項目::扶壁側設置幅)}};
  // The counterfort-side bar sits in the block, below its top.
  if (hang.h2) {
    if (std::string f = NeededLengthFault("吊鉄筋の寸法ｈ２", At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置高)); !f.empty()) return {std::move(f), {"吊筋", ItemIndex(吊筋項目::扶壁側設置高)}};
    if (!(At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置高) < H)) return {WithinText("吊鉄筋の寸法ｈ２", At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置高), "全高さH", H, true), {"吊筋", ItemIndex(吊筋項目::扶壁側設置高)}};
  }
  // The slings hang within kMostSlingAngle of the vertical: the hook at
  // least as high as the steepest of them needs (said to the millimetre
  // above, so that the height said calculates).
  if (const DesignCase::SlingReach reach = bi.SlingAngles(kMostSlingAngle); reach.angle > kMostSlingAngle + 1E-6)
    return {"吊鉄筋の寸法ｈ１ " + PastBoundText(At(bi.StoredFields().吊筋, 吊筋項目::吊点立上り高), "#0.000", reach.leastH1, 1E300) +
                " m が小さすぎます！（吊りワイヤーの鉛直からの角度 " + MessageNumber(reach.angle, "#0.0") + "°：" +
                Plain(kMostSlingAngle) + "°以下となるｈ１ = " + Metres(std::ceil(reach.leastH1 * 1000 - 1E-6) / 1000) +
                " m 以上）",
            {"吊筋", ItemIndex(吊筋項目::吊点立上り高)}};
  return {};
}

void CheckOptions::NoteDimensionTyped(std::int32_t item) {
  using enum 寸法項目;
  const 寸法項目 typed = static_cast<寸法項目>(item);
  if (typed == 全幅 || typed == 扶壁厚 || typed == 扶壁間長 || typed == 張出長) widthInputTyped = item;
}

CheckRefusal CounterfortWidthFault(const DesignCase& bi, const CheckOptions& options) {
  // Two counterforts Bb apart (centre to centre), each Tf thick, their
  // centres Ba from the block's ends: the width is Bb + 2 Ba. Every member
  // reads Ba so: the front wall and the slabs span Bb between the
  // counterforts' centres and overhang Ba beyond them, the counterfort's
  // effective width reaches Tf / 2 + Ba from its web to the block's end,
  // the figures put the centres at Ba and Ba + Bb.
  const double B = bi.寸法(寸法項目::全幅), Tf = bi.寸法(寸法項目::扶壁厚), Bb = bi.寸法(寸法項目::扶壁間長), Ba = bi.寸法(寸法項目::張出長);
  const double tolerance = kWidthTolerance + kInputTolerance;
  const std::string centreLine = "張出長Baはブロックの端から扶壁の中心線までの長さです";
  if (std::fabs(B - (Bb + 2 * Ba)) > tolerance) {
    // An overhang measured to the counterfort's outer face would leave
    // every member Tf / 2 short of its overhang: named with the value Ba
    // takes.
    if (std::fabs(B - (Bb + Tf + 2 * Ba)) <= tolerance)
      return {"張出長Ba " + Metres(Ba) + " m が扶壁の外面までの長さになっています！" + centreLine + "（(全幅B－扶壁間長Bb)／2 = " +
                  Metres((B - Bb) / 2) + " m）",
              {"寸法", ItemIndex(寸法項目::張出長)}};
    // A width that does not add up: the box typed into last (not the
    // thickness, which takes no part in the width and cannot mend it);
    // where none was typed (a case opened), an overhang that would put the
    // counterfort outside the block, or the spacing or the overhang that
    // is the others' value typed ten times over, a tenth of it or with its
    // sign dropped; else the width.
    auto slip = [](double typed, double fits) {
      if (!(std::fabs(fits) > kLeastLength)) return false;
      for (double f : {10.0, 0.1, 100.0, 0.01, -1.0})
        if (std::fabs(typed - f * fits) <= kWidthTolerance * std::fabs(f)) return true;
      return false;
    };
    using enum 寸法項目;
    寸法項目 named = static_cast<寸法項目>(options.widthInputTyped);
    if (named != 全幅 && named != 扶壁間長 && named != 張出長 && !slip(B, Bb + 2 * Ba)) {
      if (!(Ba >= Tf / 2 - kInputTolerance))
        named = 張出長;
      else if (slip(Bb, B - 2 * Ba))
        named = 扶壁間長;
      else if (slip(Ba, (B - Bb) / 2))
        named = 張出長;
    }
    switch (named) {
      case 扶壁間長:
        return {"扶壁間長Bb " + Metres(Bb) + " m が全幅B・張出長Baと合いません！（全幅B－2×張出長Ba = " +
                    Metres(B - 2 * Ba) + " m）",
                {"寸法", ItemIndex(寸法項目::扶壁間長)}};
      case 張出長:
        return {"張出長Ba " + Metres(Ba) + " m が全幅B・扶壁間長Bbと合いません！" + centreLine + "（(全幅B－扶壁間長Bb)／2 = " +
                    Metres((B - Bb) / 2) + " m）",
                {"寸法", ItemIndex(寸法項目::張出長)}};
      default:
        return {"全幅B " + Metres(B) + " m が扶壁間長Bb・張出長Baと合いません！（扶壁間長Bb " + Metres(Bb) +
                    " m＋2×張出長Ba " + Metres(Ba) + " m = " + Metres(Bb + 2 * Ba) + " m）",
                {"寸法", ItemIndex(寸法項目::全幅)}};
    }
  }
  // The counterforts stand within the block: each centre at least half a
  // thickness from the end (a thickness as wide as the spacing is the
  // thickness typed wrongly: named by the spacing's check).
  if (!(Ba >= Tf / 2 - kInputTolerance) && Tf < Bb)
    return {"張出長Ba " + PastBoundText(Ba, "#0.000", Tf / 2, 1E300) + " m では扶壁がブロックの外に出ます！" + centreLine +
                "（扶壁厚Tf／2 = " + Metres(Tf / 2) + " m 以上）",
            {"寸法", ItemIndex(寸法項目::張出長)}};
  return {};
}

std::string HangingBarLName(const DesignCase& bi) {
  // The six-bar layout of two counterforts spaces its inner front-wall
  // bars by the box the page labels b1.
  const bool b1 = bi.形状種類() != 2 && bi.NCounterfort() != 0 && bi.吊筋数() == 2;
  return b1 ? "吊鉄筋の寸法b1" : "吊鉄筋の寸法l";
}

std::vector<BarPlace> BarPlaces(const DesignCase& bi) {
  std::vector<BarPlace> places;
  const bool footing = bi.形状種類() == 0 || bi.形状種類() == 1;
  // With one counterfort the front wall's sea side has no moment and the
  // base slab's one bar set serves whichever face is in tension: only two
  // counterforts check the sea side and the lower face.
  const bool two = bi.NCounterfort() != 0;
  // The base slab's two (the front one and the heel) or three sections.
  const int slabSections = bi.検討底盤() == 1 ? 3 : 2;
  // A front-wall section is checked where its position is entered, a
  // counterfort section at the foot and where its height is entered, each
  // as typed (the positions move up with their bars only after the check).
  auto frontWallChecked = [&](int i) { return bi.StoredFields().検討前壁[i] != kBlank; };
  auto counterfortChecked = [&](int i) { return bi.CounterfortSectionChecked(static_cast<std::int16_t>(i)); };
  // A further counterfort layer is in use when it holds bars or names
  // their kind; the first always.
  auto layerInUse = [](int j, std::int16_t kind, double count) { return j == 0 || kind >= 1 || count != 0; };
  using Kinds = std::vector<std::pair<std::int16_t, CheckInput>>;
  auto pitch = [&](std::string name, Kinds kinds, double value, CheckInput input, bool checked) -> BarPlace& {
    places.push_back({std::move(name), std::move(kinds), value, std::move(input), false, checked});
    return places.back();
  };
  auto count = [&](std::string name, Kinds kinds, double value, CheckInput input, bool checked) -> BarPlace& {
    places.push_back({std::move(name), std::move(kinds), value, std::move(input), true, checked});
    return places.back();
  };
  // A place as the reinforcement page of the method shows it: the tab,
  // the face where the tab shows two, the section's column and the layer.
  const auto maru = [](int n) { return MaruNum(static_cast<std::int16_t>(n)); };
  static const char* const letters[3] = {"Ａ", "Ｂ", "Ｃ"};
  const auto section = [&](int i) { return " 断面" + maru(i + 1); };
  const auto layer = [](int i, int j) {
    return std::string(" 断面") + letters[i] + " " + FullWidthDigit(j + 1) + "段目";
  };
  if (bi.設計手法() == 0) {
    // The front wall and the base slab show their faces side by side with
    // two counterforts only.
    const auto face = [&](const char* tab, const char* name) {
      return std::string(tab) + (two ? std::string(" ") + name : std::string());
    };
    for (int i = 0; i <= 3; ++i) {
      pitch(face("前壁の設計", "陸側") + section(i),
            {{bi.StoredFields().前壁鉄筋種別[i][0], {"前壁鉄筋種別", i, 0}}, {bi.StoredFields().前壁鉄筋種別[i][1], {"前壁鉄筋種別", i, 1}}},
            bi.StoredFields().前壁鉄筋ピッチ[i], {"前壁鉄筋ピッチ", i}, frontWallChecked(i));
      pitch("前壁の設計 海側" + section(i),
            {{bi.StoredFields().前壁鉄筋種別海側[i][0], {"前壁鉄筋種別海側", i, 0}}, {bi.StoredFields().前壁鉄筋種別海側[i][1], {"前壁鉄筋種別海側", i, 1}}},
            bi.StoredFields().前壁鉄筋ピッチ海側[i], {"前壁鉄筋ピッチ海側", i}, two && frontWallChecked(i));
    }
    for (int i = 0; i <= 2; ++i) {
      pitch(face("底版の設計", "上側") + section(i),
            {{bi.StoredFields().底盤鉄筋種別[i][0], {"底盤鉄筋種別", i, 0}}, {bi.StoredFields().底盤鉄筋種別[i][1], {"底盤鉄筋種別", i, 1}}},
            bi.StoredFields().底盤鉄筋ピッチ[i], {"底盤鉄筋ピッチ", i}, i < slabSections);
      pitch("底版の設計 下側" + section(i),
            {{bi.StoredFields().底盤鉄筋種別下側[i][0], {"底盤鉄筋種別下側", i, 0}}, {bi.StoredFields().底盤鉄筋種別下側[i][1], {"底盤鉄筋種別下側", i, 1}}},
            bi.StoredFields().底盤鉄筋ピッチ下側[i], {"底盤鉄筋ピッチ下側", i}, two && i < slabSections);
    }
    if (footing)
      pitch("フーチングの設計",
            {{bi.StoredFields().フーチング鉄筋種別[0], {"フーチング鉄筋種別", 0}}, {bi.StoredFields().フーチング鉄筋種別[1], {"フーチング鉄筋種別", 1}}},
            bi.フーチング鉄筋ピッチAsStored(), {"フーチング鉄筋ピッチ"}, true);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        count("扶壁の設計" + layer(i, j), {{bi.StoredFields().扶壁鉄筋種別[i][j], {"扶壁鉄筋種別", i, j}}}, bi.StoredFields().扶壁鉄筋本数[i][j],
              {"扶壁鉄筋本数", i, j}, counterfortChecked(i) && layerInUse(j, bi.StoredFields().扶壁鉄筋種別[i][j], bi.StoredFields().扶壁鉄筋本数[i][j]))
            // The second and third layers without a kind take the bar of
            // the first.
            .kindNeeded = j == 0;
    for (int i = 0; i <= 1; ++i)
      pitch(i == 0 ? "抜け出しの検討 前壁と扶壁" : "抜け出しの検討 底盤と扶壁",
            {{bi.StoredFields().抜出鉄筋種別[i][0], {"抜出鉄筋種別", i, 0}}, {bi.StoredFields().抜出鉄筋種別[i][1], {"抜出鉄筋種別", i, 1}}},
            bi.StoredFields().抜出鉄筋ピッチ[i], {"抜出鉄筋ピッチ", i}, true)
          .firstKindOnly = true;
  } else {
    // The limit-state method's own bar choices, on the tabs of its page;
    // with one counterfort the front wall and the base slab have one tab
    // each.
    const auto tab = [&](const char* member, int side) {
      static const char* const faces[2][2] = {{"(陸側)", "(海側)"}, {"(上側)", "(下側)"}};
      const bool wall = std::string(member) == "前壁";
      return std::string(member) + (two || side == 1 ? faces[wall ? 0 : 1][side] : "");
    };
    for (int i = 0; i <= 3; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(tab("前壁", side) + section(i),
              {{bi.FrontWallBarKind1[i][side], {"FrontWallBarKind1", i, side}},
               {bi.FrontWallBarKind2[i][side], {"FrontWallBarKind2", i, side}}},
              bi.FrontWallBarPitch[i][side], {"FrontWallBarPitch", i, side},
              (side == 0 || two) && frontWallChecked(i));
    for (int i = 0; i <= 2; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(tab("底版", side) + section(i),
              {{bi.BaseSlabBarKind1[i][side], {"BaseSlabBarKind1", i, side}},
               {bi.BaseSlabBarKind2[i][side], {"BaseSlabBarKind2", i, side}}},
              bi.BaseSlabBarPitch[i][side], {"BaseSlabBarPitch", i, side}, (side == 0 || two) && i < slabSections);
    if (footing)
      pitch("フーチング",
            {{bi.FootingBarKind1, {"FootingBarKind1"}}, {bi.FootingBarKind2, {"FootingBarKind2"}}},
            bi.FootingBarPitch, {"FootingBarPitch"}, true);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        // Every layer in use counts the area of its own bar.
        count("扶壁" + layer(i, j), {{bi.CounterfortBarKind[j][i], {"CounterfortBarKind", j, i}}},
              bi.CounterfortBarCount[j][i], {"CounterfortBarCount", j, i},
              counterfortChecked(i) && layerInUse(j, bi.CounterfortBarKind[j][i], bi.CounterfortBarCount[j][i]));
    for (int i = 0; i <= 1; ++i)
      pitch(i == 0 ? "抜け出し 前壁/扶壁" : "抜け出し 底版/扶壁", {{bi.JointBarKind[i], {"JointBarKind", i}}},
            bi.JointBarPitch[i], {"JointBarPitch", i}, true);
  }
  return places;
}

std::vector<BoundedInput> CodeRanges(const DesignCase& bi) {
  // Switches and codes, in the order of the pages; the value range each
  // table defines. Only the codes the case reads (the dynamic water
  // pressure in the seismic pattern, the limit-state codes under that
  // method, among them the standard of 2007, and the yield strength of T1d
  // with its capacity check; the span's options with two counterforts).
  const bool limitState = bi.設計手法() != 0, two = bi.NCounterfort() != 0;
  struct Code {
    bool read;
    const char* name;
    std::int16_t value, low, high;
    const char* member;
  };
  const Code codes[] = {
      {true, "設計基準", bi.設計基準仕様(), 0, 1, "設計基準仕様"},
      {true, "検討パターン", bi.検討パターン(), 0, 2, "検討パターン"},
      {bi.検討パターン() == 1, "地震時動水圧", bi.DsSw(), 0, 1, "DsSw"},
      {true, "設計法", bi.設計手法(), 0, 1, "設計手法"},
      {limitState, "2007年基準の採用", bi.K2007Sw(), 0, 1, "K2007Sw"},
      {true, "丸めの方法", bi.丸めSw(), 0, 1, "丸めSw"},
      {limitState && bi.K2007Sw() != 0, "T1dに使用する降伏強度", bi.吊筋降伏強度Sw(), 0, 1, "吊筋降伏強度Sw"},
      {two, "扶壁二枚時の固定ばりの使用", bi.扶壁二枚単純ばりSw(), 0, 1, "扶壁二枚単純ばりSw"},
      {limitState, "終局限界/地震時のγb", bi.SwGb(), 0, 1, "SwGb"},
      {limitState, "底版設計荷重", bi.GnBaseSlab(), 0, 1, "GnTei"},
      {limitState, "塩化物イオンの検討", bi.示方Sw(), 0, 1, "示方Sw"},
      {true, "形状の種類", bi.形状種類(), 0, 3, "形状種類"},
      {true, "扶壁数", bi.NCounterfort(), 0, 1, "NFhk"},
      {true, "底版検討開始位置", bi.BaseSlabSt(), 0, 1, "TeiSt"},
      {true, "ﾌｰﾁﾝｸﾞせん断力の照査位置", bi.FcgSsw(), 0, 1, "FcgSsw"},
      {true, "扶壁かぶり、二段配筋間隔の換算", bi.CounterfortDsw(), 0, 1, "FhkDsw"},
      {true, "扶壁検討時外力", bi.FGaiSw(), 0, 1, "FGaiSw"},
      {two, "扶壁有効幅(扶壁2枚時)", bi.CounterfortBe(), 0, 1, "FhkBe"},
      {true, "吊鉄筋数", bi.吊筋数(), 0, 2, "吊筋数"},
      {true, "吊鉄筋の状態", bi.吊筋状態(), 0, 1, "吊筋状態"},
      {true, "吊鉄筋の計算側", bi.吊筋Dptn(), 0, 1, "吊筋Dptn"},
      {limitState, "埋込長計算のfbodのγc", bi.吊筋Gc(), 0, 2, "吊筋Gc"},
  };
  std::vector<BoundedInput> rows;
  for (const Code& c : codes)
    if (c.read) rows.push_back({c.name, "", double(c.low), double(c.high), "0", double(c.value), {c.member}});
  return rows;
}

CheckRefusal CodeFault(const DesignCase& bi) {
  for (const BoundedInput& c : CodeRanges(bi))
    if (c.value < c.low || c.value > c.high)
      return {c.name + "の指定 " + std::to_string(static_cast<int>(c.value)) + " が異常です。", c.input};
  return ShapeCounterfortFault(bi);
}

CheckRefusal ShapeCounterfortFault(const DesignCase& bi) {
  // The inclined front wall stands on one counterfort at mid-width: the
  // shape page offers it no second one, and its drawing and its weights
  // know of none. Two would design the front wall on two supports under
  // a block weighed with one.
  if (bi.形状種類() == 2 && bi.NCounterfort() == 1)
    return {"扶壁数 2枚 は前壁傾斜では選べません！（前壁傾斜の扶壁は1枚）", {"NFhk"}};
  return {};
}

CheckRefusal BarFault(const std::vector<BarPlace>& places, const std::vector<BoundedInput>& ranged) {
  // Bar kinds index the bar table (0 to 12); a negative kind is no bar.
  // Each method reads its own bar choices only, and only its own page
  // shows them: the other method's are not looked at.
  for (const BarPlace& place : places)
    for (const auto& [k, input] : place.kinds)
      if (k > BarTables::kLastRebarKind) return {place.name + "の鉄筋種別 " + std::to_string(k) + " が異常です。", input};
  // A checked section without its bars is named as such before a pitch or
  // count is ranged: a pitch of 0 was never entered.
  if (CheckRefusal r = SectionBarsFault(places); !r.message.empty()) return r;
  // The pitch or count of a place with a bar.
  return RangeFault(ranged, true);
}

bool OnReinforcementPage(const CheckInput& input) {
  static const char* const members[] = {
      "前壁鉄筋種別",   "前壁鉄筋種別海側", "前壁鉄筋ピッチ",     "前壁鉄筋ピッチ海側", "底盤鉄筋種別",
      "底盤鉄筋種別下側", "底盤鉄筋ピッチ",   "底盤鉄筋ピッチ下側", "フーチング鉄筋種別", "フーチング鉄筋ピッチ",
      "扶壁鉄筋種別",   "扶壁鉄筋本数",     "抜出鉄筋種別",       "抜出鉄筋ピッチ",
      // The limit-state method's bar tables.
      "FrontWallBarKind1", "FrontWallBarKind2", "FrontWallBarPitch", "BaseSlabBarKind1", "BaseSlabBarKind2",
      "BaseSlabBarPitch", "FootingBarKind1", "FootingBarKind2", "FootingBarPitch", "CounterfortBarKind",
      "CounterfortBarCount", "JointBarKind", "JointBarPitch",
  };
  for (const char* m : members)
    if (input.member == m) return true;
  return false;
}

CheckRefusal MagnitudeFault(const DesignCase& bi) {
  CheckRefusal fault;
  auto bound = [&](const std::string& name, double v, double limit, const char* unit, CheckInput input) {
    if (fault.message.empty() && !(std::fabs(v) <= limit))
      fault = {name + " " + (std::fabs(v) < 1E9 ? PastBoundText(v, "#0.000", -limit, limit) : Metres(v)) + " " + unit +
                   " の絶対値が" + Text(limit) + unit + "を超えています！",
               std::move(input)};
  };

  // Which values the case reads. The values with a range of their own are
  // ranged by RangeFault.
  const CaseReads reads = Reads(bi);
  const HangingBarReads hang = HangingBarsRead(bi);

  // Dimensions, m, those of the shape type.
  for (std::int32_t item : {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
    if (ReadsDimension(bi, item)) bound(DimensionName(item), bi.寸法(static_cast<寸法項目>(item)), kMaxLength, "m", {"寸法", item});
  // The hanging bars as far as their layout reads them.
  bound("吊鉄筋の寸法ｈ１", At(bi.StoredFields().吊筋, 吊筋項目::吊点立上り高), kMaxLength, "m", {"吊筋", ItemIndex(吊筋項目::吊点立上り高)});
  if (hang.designed) bound("吊鉄筋の寸法ｂ", At(bi.StoredFields().吊筋, 吊筋項目::吊筋間隔大), kMaxLength, "m", {"吊筋", ItemIndex(吊筋項目::吊筋間隔大)});
  if (hang.lFromBack || hang.lSpacing) bound(HangingBarLName(bi), At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置幅), kMaxLength, "m", {"吊筋", ItemIndex(吊筋項目::扶壁側設置幅)});
  if (hang.h2) bound("吊鉄筋の寸法ｈ２", At(bi.StoredFields().吊筋, 吊筋項目::扶壁側設置高), kMaxLength, "m", {"吊筋", ItemIndex(吊筋項目::扶壁側設置高)});
  // The ground reaction's contact width where the far end is left blank (a
  // triangular reaction), in each case in use.
  for (const CaseRead& c : CasesRead(reads))
    if (bi.StoredFields().荷重地盤反力[1][2 + c.column] <= kBlank)
      bound(std::string("地盤反力（") + c.name + "）の作用幅（" + bi.PointLabel(2) + "）", bi.StoredFields().荷重地盤反力[2][2 + c.column],
            kMaxLength, "m", {"荷重地盤反力", 2, c.key});
  if (!fault.message.empty()) return fault;

  // Levels: free in themselves (any datum), but each within reach of the
  // block's installation level. A blank level is not entered; a level no
  // calculation of the case reads is not looked at, nor the fourth tide,
  // which no field shows.
  const double base = At(bi.StoredFields().形状標高, 形状標高項目::ブロック据付高);
  // The installation level itself far from the crown and the fill, which
  // lie together: the base was typed wrongly.
  const double crown = At(bi.StoredFields().形状標高, 形状標高項目::天端高), fill = At(bi.StoredFields().形状標高, 形状標高項目::盛土高);
  if (!(std::fabs(crown - base) <= DesignCase::kMaxLevelSpan) && std::fabs(crown - fill) <= DesignCase::kMaxLevelSpan)
    return {"ﾌﾞﾛｯｸ据付高 " + Metres(base) + " m と天端高 " + Metres(crown) + " m の差が" + Text(DesignCase::kMaxLevelSpan) +
                "mを超えています！",
            {"形状標高", ItemIndex(形状標高項目::ブロック据付高)}};
  auto level = [&](const std::string& name, double v, CheckInput input) {
    if (fault.message.empty() && v != kBlank && !(std::fabs(v - base) <= DesignCase::kMaxLevelSpan))
      fault = {name + " " + Metres(v) + " m とﾌﾞﾛｯｸ据付高 " + Metres(base) + " m の差が" + Text(DesignCase::kMaxLevelSpan) +
                   "mを超えています！",
               std::move(input)};
  };
  level("天端高", At(bi.StoredFields().形状標高, 形状標高項目::天端高), {"形状標高", ItemIndex(形状標高項目::天端高)});
  level("盛土高", At(bi.StoredFields().形状標高, 形状標高項目::盛土高), {"形状標高", ItemIndex(形状標高項目::盛土高)});
  if (reads.backfillLayers >= 2) level("裏込土境界線１", At(bi.StoredFields().形状標高, 形状標高項目::裏込土境界線1), {"形状標高", ItemIndex(形状標高項目::裏込土境界線1)});
  if (reads.backfillLayers >= 3) level("裏込土境界線２", At(bi.StoredFields().形状標高, 形状標高項目::裏込土境界線2), {"形状標高", ItemIndex(形状標高項目::裏込土境界線2)});
  const char* const tides[3] = {"H.W.L", "L.W.L", "R.W.L"};
  for (int i = 0; i <= 2; ++i) level(tides[i], bi.StoredFields().潮位[i], {"潮位", i});
  // Every point of the profiles read, by its case and the row the load
  // page gives it.
  for (const ProfileRead& p : ProfilesRead(bi, reads))
    for (int i = 0; i < p.points; ++i)
      level(p.name + "の標高（" + p.Label(i) + "）", p.Level(i), {p.member, i, p.levelKey});
  // The traction acts at its level only where it is entered.
  if (bi.けん引力() > kBlank) level("けん引力の作用位置", bi.けん引位置(), {"けん引位置"});
  if (reads.dynamicWater) level("動水圧検討潮位", bi.DsLv(), {"DsLv"});
  return fault;
}

CheckRefusal CheckPositionFault(const DesignCase& bi) {
  // Check positions are heights above the top of the base slab. The front
  // wall rises from there (0) to its top; a counterfort section lies from
  // there to at most the counterfort's top (0 is the foot, section Ａ,
  // checked in any case: it adds no section). Behind a vertical wall the counterfort's top is the wall's;
  // behind the inclined wall, whose top is cut square to its face, the
  // counterfort's top runs level from the haunch line's upper end, lower
  // than the crest. The positions are still where they were typed (blank
  // boxes between them), so each is named by its box.
  const double top = bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::底版厚);
  for (int i = 0; i <= 3; ++i)
    if (bi.StoredFields().検討前壁[i] != kBlank && !(bi.StoredFields().検討前壁[i] >= 0 && bi.StoredFields().検討前壁[i] <= top))
      return {"前壁検討位置" + MaruNum(static_cast<std::int16_t>(i + 1)) + "の高さｈ " +
                  PastBoundText(bi.StoredFields().検討前壁[i], "#0.000", 0, top) +
                  " m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～" + Metres(top) + " m）を外れています！",
              {"検討前壁", i}};
  const bool inclined = bi.形状種類() == 2;
  const double counterfortTop = inclined ? bi.傾斜前壁外形(傾斜前壁外形項目::扶壁天端高) - bi.寸法(寸法項目::底版厚) : top;
  // A height below the slab's top is no height above it (an elevation
  // typed for the height, say).
  for (int i = 0; i <= 1; ++i)
    if (bi.StoredFields().検討扶壁[i] != kBlank && bi.StoredFields().検討扶壁[i] < 0)
      return {"扶壁検討位置" + MaruNum(static_cast<std::int16_t>(5 + i)) + "の高さｈｆ " + Metres(bi.StoredFields().検討扶壁[i]) +
                  " m が0未満です！（ｈｆは底版上面からの高さ：0以上）",
              {"検討扶壁", i}};
  for (int i = 0; i <= 1; ++i)
    if (bi.StoredFields().検討扶壁[i] > kBlank && !(bi.StoredFields().検討扶壁[i] <= counterfortTop))
      return {"扶壁検討位置" + MaruNum(static_cast<std::int16_t>(5 + i)) + "の高さｈｆ " +
                  PastBoundText(bi.StoredFields().検討扶壁[i], "#0.000", 0, counterfortTop) + " m が扶壁の天端" +
                  (inclined ? "（底版上面から " + Metres(counterfortTop) + " m）"
                            : "（全高さH－底版厚Tt = " + Metres(counterfortTop) + " m）") +
                  "を超えています！",
              {"検討扶壁", i}};
  // The counterfort forces are summed from the top down, through section ⑥
  // before section ⑤; equal heights are one level.
  if (bi.StoredFields().検討扶壁[0] > kBlank && bi.StoredFields().検討扶壁[1] > kBlank && bi.StoredFields().検討扶壁[1] < bi.StoredFields().検討扶壁[0])
    return {"扶壁検討位置⑥は⑤より高くしてください！（⑥の高さｈｆ " + PastBoundText(bi.StoredFields().検討扶壁[1], "#0.000", bi.StoredFields().検討扶壁[0], 1E300) +
                " m ＜ ⑤の高さｈｆ " + Metres(bi.StoredFields().検討扶壁[0]) + " m）",
            {"検討扶壁", 1}};
  return {};
}

CheckRefusal CoverFault(const DesignCase& bi) {
  // Both faces' clear covers (cm) of a member and room for its bars lie
  // within its thickness (m): a cover typed too large, or in millimetres,
  // would put the bars of one face beyond those of the other. The larger
  // cover is named.
  const bool footing = bi.形状種類() == 0 || bi.形状種類() == 1;
  const struct {
    かぶり項目 first, second;
    寸法項目 thickness;
    const char* member;
  } pairs[] = {
      {かぶり項目::前壁外, かぶり項目::前壁内, 寸法項目::前壁厚, "前壁厚"},
      {かぶり項目::底版上, かぶり項目::底版下, 寸法項目::底版厚, "底版厚"},
      {かぶり項目::フーチング上, かぶり項目::フーチング下, 寸法項目::フーチング厚, "フーチング厚"},
  };
  for (const auto& p : pairs) {
    if (p.first == かぶり項目::フーチング上 && !footing) continue;
    const double a = At(bi.StoredFields().かぶり, p.first), b = At(bi.StoredFields().かぶり, p.second);
    const double room = At(bi.StoredFields().寸法, p.thickness) * 100;
    if (a + b + kLeastBarRoom <= room + kInputTolerance) continue;
    // A thickness no member has (a tenth of itself) is the one typed
    // wrongly; else the larger cover.
    const かぶり項目 named = b > a ? p.second : p.first;
    const bool thin = At(bi.StoredFields().寸法, p.thickness) < kLeastMemberThickness;
    return {std::string(kCoverNames[ItemIndex(named)]) + "が" + p.member + "に対して大きすぎます！（" + kCoverNames[ItemIndex(p.first)] +
                " " + Centimetres(a) + " cm＋" + kCoverNames[ItemIndex(p.second)] + " " + Centimetres(b) + " cm＋" + Text(kLeastBarRoom) +
                "cm ≦ " + DimensionName(ItemIndex(p.thickness)) + " = " + Centimetres(room) + " cm）",
            thin ? CheckInput{"寸法", ItemIndex(p.thickness)} : CheckInput{"かぶり", ItemIndex(named)}};
  }
  // The counterfort's clear cover on both its faces.
  const double clear = At(bi.StoredFields().かぶり, かぶり項目::扶壁純かぶり), room = At(bi.StoredFields().寸法, 寸法項目::扶壁厚) * 100;
  if (!(2 * clear + kLeastBarRoom <= room + kInputTolerance))
    return {std::string(kCoverNames[ItemIndex(かぶり項目::扶壁純かぶり)]) + "が扶壁厚に対して大きすぎます！（" + kCoverNames[ItemIndex(かぶり項目::扶壁純かぶり)] + " " +
                Centimetres(clear) + " cm×2＋" +
                Text(kLeastBarRoom) + "cm ≦ " + DimensionName(ItemIndex(寸法項目::扶壁厚)) + " = " + Centimetres(room) + " cm）",
            At(bi.StoredFields().寸法, 寸法項目::扶壁厚) < kLeastMemberThickness ? CheckInput{"寸法", ItemIndex(寸法項目::扶壁厚)} : CheckInput{"かぶり", ItemIndex(かぶり項目::扶壁純かぶり)}};
  return {};
}

}  // namespace InputCheck
