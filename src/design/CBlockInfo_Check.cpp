// The input check: whether the case can be calculated.
//
// With messages, each value is first checked by itself (a code within its
// table, a magnitude within reason, a dimension within the block it
// belongs to), then against the others; the two counterfort lengths are
// lengthened to the haunch only once every value has passed, so that no
// value the check refuses is ever copied into another.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/CBlockInfo.h"
#include "base/Format.h"
#include "base/Math01.h"
#include "base/Typedef1.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"

namespace {

constexpr double kBlank = Math01::NoValue;

// Bounds of the magnitudes the check accepts. Each lies far beyond every
// block that can be cast, lifted and set: a value past it is a damaged file
// or a unit slip (a metre typed as millimetres, twice over), never a design.
// Lengths, m: a precast block is a few metres in every direction.
constexpr double kMaxLength = 100.0;
// Load intensities, kN/m2, of the loads without a range of their own:
// 100 000 kN/m2 is 100 N/mm2, beyond the crushing strength of the block's
// concrete.
constexpr double kMaxLoad = 100000.0;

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
// Sums of inputs typed to 0.1 cm or 0.001 m compared with a bound.
constexpr double kTolerance = 1E-9;
// A length up to this (m) shows as 0.000 or 0.001 in its field: not
// entered.
constexpr double kLeastLength = 0.001;

bool Blank(double v) { return v == kBlank; }

std::string Text(double v) {
  // The bounds are whole numbers.
  return std::to_string(static_cast<long long>(v));
}

// A length (m) and a cover (cm) as the messages show them.
std::string Metres(double v) { return FormatNumber(v, "#0.000"); }
std::string Centimetres(double v) { return FormatNumber(v, "#0.0"); }

// The name of a length the block needs, and what is wrong with v: entered
// as 0 or less, or not entered (blank, or too small to show), said by
// notEntered where given, else by the name.
std::string NeededLengthFault(const std::string& name, double v, const char* notEntered = nullptr) {
  if (v <= 0) return name + "が0以下です！";
  if (!(v > kLeastLength)) return notEntered != nullptr ? std::string(notEntered) : name + "が未入力です！";
  return {};
}

}  // namespace

CheckRefusal CBlockInfo::LimitStateInputFault() const {
  if (設計手法_ == 0) return {};
  // Every factor the page shows, and the structure factors γi the checks
  // apply, must be entered (an emptied box holds the no-value marker) and
  // within the range of a factor of the design; each is named by its table
  // and its cell.
  for (const FactorCellRef& cell : FactorCells())
    if (CheckRefusal r = FactorFault(cell); !r.message.empty()) return r;
  return {};
}

std::int16_t CBlockInfo::DataCheck(bool DispFlag) {
  有効_ = false;
  refusal_ = {};
  // The first refusal ends the check, with messages or silently: both
  // modes refuse the same cases with the same first refusal.
  auto refuse = [&](CheckRefusal r, std::int16_t result) -> std::int16_t {
    ShowCheckMessage(r.message, DispFlag);
    refusal_ = std::move(r);
    return result;
  };

  // A point count the tables cannot hold (only a data file brings one) is
  // refused before any point is read.
  for (int profile = 0; profile <= 1; ++profile) {
    const std::int16_t count = 荷重土圧数_[profile];
    if (count >= 0 && count <= kMostEarthPressurePoints) continue;
    const char* load = profile == 0           ? "土圧荷重（常時）"
                       : 検討パターン_ == 1 ? "土圧荷重（地震時）"
                       : 検討パターン_ == 2 ? "土圧荷重（引波時）"
                                             : "土圧荷重（地震時・引波時）";
    return refuse({std::string(load) + "の点数 " + std::to_string(count) + " が異常です。", {"荷重土圧数", profile}},
                  -1);
  }
  // The base slab is checked at two sections (0) or three (1); the slab
  // tables hold no other number of sections.
  if (検討底盤_ != 0 && 検討底盤_ != 1)
    return refuse({"底版検討位置の箇所数の指定 " + std::to_string(検討底盤_) + " が異常です。", {"検討底盤"}}, -1);

  // Earth pressure, profile 1: a blank level is allowed only at an even
  // point from 2 on (the top of a lower layer takes the level above).
  for (std::int16_t i = 0; i < 荷重土圧数(0); ++i) {
    if (Blank(荷重土圧(i, 1)) && (i <= 1 || i % 2 == 1))
      return refuse({"土圧荷重（標高）が不正です。", {"荷重土圧", i, 1}}, 0);
    if (Blank(荷重土圧(i, 16))) return refuse({"土圧荷重（常時）が入力不足です。", {"荷重土圧", i, 16}}, 0);
  }
  // Profile 2, the second case of the pattern, and under the limit-state
  // method with the normal case alone the profile of the seismic column it
  // prints, once that profile carries a load. Its levels follow the rule
  // of profile 1: the page shows a level never entered as an empty cell,
  // which would otherwise be calculated as a level of 0.
  const bool secondEarth = Reads().secondEarth;
  for (std::int16_t i = 0; secondEarth && i < 荷重土圧数(1); ++i) {
    if (Blank(荷重土圧(i, 2)) && (i <= 1 || i % 2 == 1))
      return refuse({"土圧荷重（標高）が不正です。", {"荷重土圧", i, 2}}, 0);
    if (検討パターン_ != 2 && Blank(荷重土圧(i, 32)))
      return refuse({"土圧荷重（地震時）が入力不足です。", {"荷重土圧", i, 32}}, 0);
    if (検討パターン_ == 2 && Blank(荷重土圧(i, 64)))
      return refuse({"土圧荷重（引波時）が入力不足です。", {"荷重土圧", i, 64}}, 0);
  }

  // A blank or zero horizontal run of the inclined wall is worth a word; a
  // negative one is refused below.
  if (形状種類_ == 2 && !(寸法(10) > kBlank) && 寸法(10) >= 0) ShowCheckMessage("前壁水平距離が異常です。", DispFlag);

  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  // Hard checks: the first that fails ends the check.
  auto fail = [&](CheckRefusal r) { return refuse(std::move(r), -1); };

  // A code outside its table would give a report half of one case and
  // half of another: none is calculated.
  if (CheckRefusal r = CodeFault(); !r.message.empty()) return fail(std::move(r));
  // A value without physical sense is named before the checks that compare
  // it with another value (a slab 1E300 m thick would otherwise be taken
  // for a haunch too thick); then each value against the range of its
  // physics.
  // The places of the bars, once for every check that reads them.
  const std::vector<BarPlace> places = BarPlaces();
  if (CheckRefusal r = MagnitudeFault(); !r.message.empty()) return fail(std::move(r));
  const std::vector<RangedInput> ranged = RangedInputs(places);
  if (CheckRefusal r = RangeFault(ranged, false); !r.message.empty()) return fail(std::move(r));

  if (!(形状標高(0) - 形状標高(3) >= 0.001)) return fail({"天端高≦ブロック付根高です！", {"形状標高", 0}});

  // The dimensions, before the covers are set against the thicknesses: a
  // thickness typed wrongly is named itself, not as a cover too large.
  if (CheckRefusal r = DimensionFault(); !r.message.empty()) return fail(std::move(r));

  // Covers (cm) against member thickness (m).
  if (CheckRefusal r = CoverFault(); !r.message.empty()) return fail(std::move(r));

  if (CheckRefusal r = LimitStateInputFault(); !r.message.empty()) return fail(std::move(r));
  // Orders and relations of values that passed each by itself.
  if (CheckRefusal r = OrderFault(places); !r.message.empty()) return fail(std::move(r));

  // The positions against the member they cut, once its height is known
  // sound, and their order.
  if (CheckRefusal r = CheckPositionFault(); !r.message.empty()) return fail(std::move(r));
  // The bars last: a case refused only for its bars is sound in every
  // other input, and the reinforcement page, where the bars are chosen,
  // can show it (OnReinforcementPage).
  if (CheckRefusal r = BarFault(places, ranged); !r.message.empty()) return fail(std::move(r));

  // Counterfort lengths shorter than the haunch are lengthened to it: the
  // haunch has passed every check by now, and so has each length.
  if (DispFlag && footing) {
    if (寸法(14) < 寸法(13)) {
      ShowCheckMessage("扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します", DispFlag);
      Set寸法(14, 寸法(13));
    }
    if (寸法(15) > 0.00001 && 寸法(15) < 寸法(13)) {
      ShowCheckMessage("扶壁背面高さは0.0またはハンチ厚より高くなければなりません\n高さをハンチ厚に調整します",
                       DispFlag);
      Set寸法(15, 寸法(13));
    }
  }
  有効_ = true;
  return 0;
}

bool CBlockInfo::ReadsDimension(std::int32_t item) const {
  switch (item) {
    // The footing: the shape types with one.
    case 7:
    case 8:
    case 9: return 形状種類_ == 0 || 形状種類_ == 1;
    // The inclined front wall's run and vertical part.
    case 10:
    case 11: return 形状種類_ == 2;
    // The counterfort's top length and back height of the vertical walls.
    // The inclined wall's counterfort has neither, but the limit-state
    // counterfort chapter prints the lengths of the sloping back edge from
    // them and the layer span takes its slope from them, whatever the
    // shape.
    case 14:
    case 15: return 形状種類_ != 2 || 設計手法_ != 0;
    // The spacing and the overhang of two counterforts.
    case 16:
    case 17: return NFhk_ != 0;
    default: return true;
  }
}

CBlockInfo::HangingBarReads CBlockInfo::HangingBarsRead() {
  HangingBarReads r;
  // A height h1 that reads as 0 leaves the hanging bars out of the report.
  r.designed = 吊筋(2) >= 0.001;
  if (!r.designed) return r;
  const bool inclined = 形状種類_ == 2;
  // The layouts whose counterfort-side bar sits at the height h2.
  const bool byHeight = HangingBarsByHeight();
  r.h2 = inclined || byHeight;
  // Otherwise, or through holes in the counterfort, that bar stands l from
  // the back end; the six-bar layout spaces its inner front-wall bars l
  // apart.
  r.lFromBack = inclined || !byHeight || 吊筋状態_ == 1;
  r.lSpacing = !inclined && 吊筋数_ == 2;
  return r;
}

CheckRefusal CBlockInfo::DimensionFault() {
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  const bool inclined = 形状種類_ == 2;
  const bool two = NFhk_ != 0;
  const double B = 寸法(0), H = 寸法(1), Tt = 寸法(2), D = 寸法(3), L = 寸法(4), Tz = 寸法(5);
  const double La = 寸法(7), Ha = 寸法(8), Sa = 寸法(9), Lz = 寸法(10), Hv = 寸法(11);
  const double Tf = 寸法(12), Sh = 寸法(13), Lf = 寸法(14), Hf = 寸法(15), Bb = 寸法(16), Ba = 寸法(17);

  // Each length by itself. The lengths the block needs are entered and
  // positive; those that may be 0 (no haunch, no back height, a
  // counterfort at the edge, a wall leaning from its foot) are not
  // negative. A dimension the shape type does not read is not looked at.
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
    if (!ReadsDimension(d.item)) continue;
    const double v = 寸法(d.item);
    const std::string name = DimensionName(d.item);
    if (!d.needed) {
      if (v < 0) return {name + "が0未満です！", {"寸法", d.item}};
    } else if (std::string f = NeededLengthFault(name, v, d.notEntered); !f.empty()) {
      return {std::move(f), {"寸法", d.item}};
    }
  }

  // The block as a whole: a compact body (kMostAspect).
  auto aspect = [](const char* name, double v, const char* others, double larger) -> std::string {
    const double limit = kMostAspect * larger;
    return std::string(name) + " " + PastBoundText(v, "#0.000", 0, limit) + " m が" + others +
           "に対して大きすぎます！（" + Text(kMostAspect) + "×" + others + "の大きい方 = " + Metres(limit) + " m 以下）";
  };
  if (!(H <= kMostAspect * std::max(B, D))) return {aspect("全高さH", H, "全幅B・奥行", std::max(B, D)), {"寸法", 1}};
  if (!(B <= kMostAspect * std::max(H, D))) return {aspect("全幅B", B, "全高さH・奥行", std::max(H, D)), {"寸法", 0}};
  if (!(L <= kMostAspect * std::max(H, B))) return {aspect("奥行長L", L, "全高さH・全幅B", std::max(H, B)), {"寸法", 4}};

  // The members within the block. The base slab lies under the wall, which
  // rises above it; the front wall stands on the base slab and leaves the
  // slab behind it for the counterfort.
  if (!(Tt < H)) return {"底版厚Ttが全高さHに対して大きすぎます！", {"寸法", 2}};
  if (!(Tz < L)) return {"前壁厚Tzが奥行長Lに対して大きすぎます！", {"寸法", 5}};
  // The haunch fills the corners of the wall, the slab and the
  // counterfort: below the top and before the back end (and on both sides
  // of a counterfort, below).
  if (!(H - Tt > Sh && L - Tz > Sh)) return {"ハンチ厚Shが大きすぎます！", {"寸法", 13}};
  if (footing) {
    // The footing reaches out in front of the wall no farther than the
    // base slab reaches behind it, and stays below the wall's top.
    if (!(La <= L)) return {"フーチング長Laが奥行長Lに対して大きすぎます！", {"寸法", 7}};
    if (!(Ha < H)) return {"フーチング厚Haが全高さHに対して大きすぎます！", {"寸法", 8}};
  }
  if (inclined) {
    // The inclined face leans back over the base, from the top of its
    // vertical part to the top of the block.
    if (!(Lz < L)) return {"前壁水平距離Lzが奥行長Lに対して大きすぎます！", {"寸法", 10}};
    if (!(Hv < H)) return {"前壁鉛直部高Haが全高さHに対して大きすぎます！", {"寸法", 11}};
  }
  // One counterfort stands within the block's width; two stand apart, their
  // spacing and overhangs within the width.
  if (!two) {
    if (!(Tf < B)) return {"扶壁厚Tfが全幅Bに対して大きすぎます！", {"寸法", 12}};
  } else {
    if (!(Tf < Bb)) return {"扶壁厚Tfが扶壁間長Bbに対して大きすぎます！", {"寸法", 12}};
    if (!(B + 0.001 - Tf > Bb)) return {"扶壁間長Bbが大きすぎます！", {"寸法", 16}};
    if (!((B - Tf) / 2 > Ba)) return {"張出長Baが大きすぎます！", {"寸法", 17}};
  }
  // The haunches on both sides of a counterfort lie within the width;
  // between two counterforts, within their clear distance.
  if (!two && !(2 * Sh <= B - Tf)) return {"ハンチ厚Shが全幅B－扶壁厚Tfに対して大きすぎます！", {"寸法", 13}};
  if (two && !(2 * Sh <= Bb - Tf)) return {"ハンチ厚Shが扶壁間長Bb－扶壁厚Tfに対して大きすぎます！", {"寸法", 13}};
  if (footing) {
    if (!(Sa < La)) return {"フーチングハンチが大きすぎます！", {"寸法", 9}};
    if (!(Sa < Ha)) return {"フーチング厚が大きすぎます！", {"寸法", 9}};
  }
  if (ReadsDimension(14)) {
    // The counterfort's top runs from the back of the wall to the end of
    // the base slab at most; its back edge ends on the slab at most as high
    // as the wall's top (a rectangular counterfort).
    if (!(Lf <= L - Tz)) return {"扶壁頂長さLfが奥行長L－前壁厚Tzに対して大きすぎます！", {"寸法", 14}};
    if (!(Hf <= H - Tt)) return {"扶壁背面高さHfが全高さH－底版厚Ttに対して大きすぎます！", {"寸法", 15}};
  }

  // The hanging bars, when they are designed and as far as their layout
  // reads them. h1 of 0 leaves them out; a negative one is a slip.
  if (吊筋_[2] < 0) return {"吊鉄筋の寸法ｈ１が0未満です！", {"吊筋", 2}};
  const HangingBarReads hang = HangingBarsRead();
  if (!hang.designed) return {};
  if (!(吊筋_[2] <= kMostLiftingHeight))
    return {"吊鉄筋の寸法ｈ１ " + PastBoundText(吊筋_[2], "#0.000", 0, kMostLiftingHeight) + " m が大きすぎます！（" +
                Text(kMostLiftingHeight) + " m 以下）",
            {"吊筋", 2}};
  // The front-wall bars stand b apart within the width.
  if (std::string f = NeededLengthFault("吊鉄筋の寸法ｂ", 吊筋_[1]); !f.empty()) return {std::move(f), {"吊筋", 1}};
  if (!(吊筋_[1] < B)) return {"吊鉄筋の寸法ｂが全幅Bに対して大きすぎます！", {"吊筋", 1}};
  if (hang.lFromBack || hang.lSpacing) {
    if (std::string f = NeededLengthFault("吊鉄筋の寸法l", 吊筋_[0]); !f.empty()) return {std::move(f), {"吊筋", 0}};
  }
  // Measured from the back end, l places the bar behind the front wall.
  if (hang.lFromBack && inclined && !(吊筋_[0] < L)) return {"吊鉄筋の寸法lが奥行長Lに対して大きすぎます！", {"吊筋", 0}};
  if (hang.lFromBack && !inclined && !(吊筋_[0] < L - Tz))
    return {"吊鉄筋の寸法lが奥行長L－前壁厚Tzに対して大きすぎます！", {"吊筋", 0}};
  if (hang.lSpacing && !(吊筋_[0] < B)) return {"吊鉄筋の寸法lが全幅Bに対して大きすぎます！", {"吊筋", 0}};
  // The counterfort-side bar sits in the block, below its top.
  if (hang.h2) {
    if (std::string f = NeededLengthFault("吊鉄筋の寸法ｈ２", 吊筋_[3]); !f.empty()) return {std::move(f), {"吊筋", 3}};
    if (!(吊筋_[3] < H)) return {"吊鉄筋の寸法ｈ２が全高さHに対して大きすぎます！", {"吊筋", 3}};
  }
  return {};
}

std::vector<CBlockInfo::BarPlace> CBlockInfo::BarPlaces() const {
  std::vector<BarPlace> places;
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  // With one counterfort the front wall's sea side has no moment and the
  // base slab's one bar set serves whichever face is in tension: only two
  // counterforts check the sea side and the lower face.
  const bool two = NFhk_ != 0;
  // The base slab's two (the front one and the heel) or three sections.
  const int slabSections = 検討底盤_ == 1 ? 3 : 2;
  // A front-wall section is checked where its position is entered, a
  // counterfort section at the foot and where its height is entered, each
  // as typed (the positions move up with their bars only after the check).
  auto frontWallChecked = [&](int i) { return 検討前壁_[i] != kBlank; };
  auto counterfortChecked = [&](int i) { return CounterfortSectionChecked(static_cast<std::int16_t>(i)); };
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
  const auto layer = [](int i, int j) {
    return "（" + std::to_string(i + 1) + "箇所目" + std::to_string(j + 1) + "段目）";
  };
  const auto maru = [](int n) { return MaruNum(static_cast<std::int16_t>(n)); };
  if (設計手法_ == 0) {
    for (int i = 0; i <= 3; ++i) {
      pitch("前壁内側" + maru(i + 1),
            {{前壁鉄筋種別_[i][0], {"前壁鉄筋種別", i, 0}}, {前壁鉄筋種別_[i][1], {"前壁鉄筋種別", i, 1}}},
            前壁鉄筋ピッチ_[i], {"前壁鉄筋ピッチ", i}, frontWallChecked(i));
      pitch("前壁外側" + maru(i + 1),
            {{前壁鉄筋種別海側_[i][0], {"前壁鉄筋種別海側", i, 0}}, {前壁鉄筋種別海側_[i][1], {"前壁鉄筋種別海側", i, 1}}},
            前壁鉄筋ピッチ海側_[i], {"前壁鉄筋ピッチ海側", i}, two && frontWallChecked(i));
    }
    for (int i = 0; i <= 2; ++i) {
      pitch("底版上側" + maru(i + 1),
            {{底盤鉄筋種別_[i][0], {"底盤鉄筋種別", i, 0}}, {底盤鉄筋種別_[i][1], {"底盤鉄筋種別", i, 1}}},
            底盤鉄筋ピッチ_[i], {"底盤鉄筋ピッチ", i}, i < slabSections);
      pitch("底版下側" + maru(i + 1),
            {{底盤鉄筋種別下側_[i][0], {"底盤鉄筋種別下側", i, 0}}, {底盤鉄筋種別下側_[i][1], {"底盤鉄筋種別下側", i, 1}}},
            底盤鉄筋ピッチ下側_[i], {"底盤鉄筋ピッチ下側", i}, two && i < slabSections);
    }
    if (footing)
      pitch("フーチング下側",
            {{フーチング鉄筋種別_[0], {"フーチング鉄筋種別", 0}}, {フーチング鉄筋種別_[1], {"フーチング鉄筋種別", 1}}},
            フーチング鉄筋ピッチ_, {"フーチング鉄筋ピッチ"}, true);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        count("扶壁斜め筋" + layer(i, j), {{扶壁鉄筋種別_[i][j], {"扶壁鉄筋種別", i, j}}}, 扶壁鉄筋本数_[i][j],
              {"扶壁鉄筋本数", i, j}, counterfortChecked(i) && layerInUse(j, 扶壁鉄筋種別_[i][j], 扶壁鉄筋本数_[i][j]))
            // The second and third layers without a kind take the bar of
            // the first.
            .kindNeeded = j == 0;
    for (int i = 0; i <= 1; ++i)
      pitch(i == 0 ? "扶壁水平筋" : "扶壁鉛直筋",
            {{抜出鉄筋種別_[i][0], {"抜出鉄筋種別", i, 0}}, {抜出鉄筋種別_[i][1], {"抜出鉄筋種別", i, 1}}},
            抜出鉄筋ピッチ_[i], {"抜出鉄筋ピッチ", i}, true)
          .firstKindOnly = true;
  } else {
    // The limit-state method's own bar choices.
    const std::string ls = "限界状態設計法の";
    for (int i = 0; i <= 3; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(ls + (side == 0 ? "前壁陸側" : "前壁海側") + maru(i + 1),
              {{Gen_CalA::RebarKind1[i][side], {"Gen_CalA::RebarKind1", i, side}},
               {Gen_CalA::RebarKind2[i][side], {"Gen_CalA::RebarKind2", i, side}}},
              Gen_CalA::RebarPitch[i][side], {"Gen_CalA::RebarPitch", i, side},
              (side == 0 || two) && frontWallChecked(i));
    for (int i = 0; i <= 2; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(ls + (side == 0 ? "底版上側" : "底版下側") + maru(i + 1),
              {{Gen_CalB::RebarKind1[i][side], {"Gen_CalB::RebarKind1", i, side}},
               {Gen_CalB::RebarKind2[i][side], {"Gen_CalB::RebarKind2", i, side}}},
              Gen_CalB::RebarPitch[i][side], {"Gen_CalB::RebarPitch", i, side}, (side == 0 || two) && i < slabSections);
    if (footing)
      pitch(ls + "フーチング",
            {{Gen_CalC::RebarKind1, {"Gen_CalC::RebarKind1"}}, {Gen_CalC::RebarKind2, {"Gen_CalC::RebarKind2"}}},
            Gen_CalC::RebarPitch, {"Gen_CalC::RebarPitch"}, true);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        // Every layer in use counts the area of its own bar.
        count(ls + "扶壁" + layer(i, j), {{Gen_CalD::FhkRebarKind[j][i], {"Gen_CalD::FhkRebarKind", j, i}}},
              Gen_CalD::FhkRebarCount[j][i], {"Gen_CalD::FhkRebarCount", j, i},
              counterfortChecked(i) && layerInUse(j, Gen_CalD::FhkRebarKind[j][i], Gen_CalD::FhkRebarCount[j][i]));
    for (int i = 0; i <= 1; ++i)
      pitch(ls + (i == 0 ? "扶壁水平筋" : "扶壁鉛直筋"), {{Gen_CalD::NukRebarKind[i], {"Gen_CalD::NukRebarKind", i}}},
            Gen_CalD::NukRebarPitch[i], {"Gen_CalD::NukRebarPitch", i}, true);
  }
  return places;
}

CheckRefusal CBlockInfo::CodeFault() const {
  // Switches and codes, in the order of the pages; the value range each
  // table defines. A code the case never reads is taken as 0 (the dynamic
  // water pressure outside the seismic pattern, the limit-state codes
  // under the allowable stress method).
  struct Code {
    const char* name;
    std::int16_t value, low, high;
    const char* member;
  };
  const Code codes[] = {
      {"設計基準", 設計基準仕様_, 0, 1, "設計基準仕様"},
      {"検討パターン", 検討パターン_, 0, 2, "検討パターン"},
      {"地震時動水圧", 検討パターン_ == 1 ? DsSw_ : std::int16_t{0}, 0, 1, "DsSw"},
      {"設計法", 設計手法_, 0, 1, "設計手法"},
      {"2007年基準の採用", K2007Sw_, 0, 1, "K2007Sw"},
      {"丸めの方法", 丸めSw_, 0, 1, "丸めSw"},
      {"T1dに使用する降伏強度", 吊筋降伏強度Sw_, 0, 1, "吊筋降伏強度Sw"},
      {"扶壁二枚時の固定ばりの使用", 扶壁二枚単純ばりSw_, 0, 1, "扶壁二枚単純ばりSw"},
      {"終局限界/地震時のγb", 設計手法_ != 0 ? SwGb_ : std::int16_t{0}, 0, 1, "SwGb"},
      {"底版設計荷重", GnTei_, 0, 1, "GnTei"},
      {"塩化物イオンの検討", 示方Sw_, 0, 1, "示方Sw"},
      {"形状の種類", 形状種類_, 0, 3, "形状種類"},
      {"扶壁数", NFhk_, 0, 1, "NFhk"},
      {"底版検討開始位置", TeiSt_, 0, 1, "TeiSt"},
      {"ﾌｰﾁﾝｸﾞせん断力の照査位置", FcgSsw_, 0, 1, "FcgSsw"},
      {"扶壁かぶり、二段配筋間隔の換算", FhkDsw_, 0, 1, "FhkDsw"},
      {"扶壁検討時外力", FGaiSw_, 0, 1, "FGaiSw"},
      {"扶壁有効幅(扶壁2枚時)", FhkBe_, 0, 1, "FhkBe"},
      {"吊鉄筋数", 吊筋数_, 0, 2, "吊筋数"},
      {"吊鉄筋の状態", 吊筋状態_, 0, 1, "吊筋状態"},
      {"吊鉄筋の計算側", 吊筋Dptn_, 0, 1, "吊筋Dptn"},
      {"埋込長計算のfbodのγc", 設計手法_ != 0 ? 吊筋Gc_ : std::int16_t{0}, 0, 2, "吊筋Gc"},
  };
  for (const Code& c : codes)
    if (c.value < c.low || c.value > c.high)
      return {std::string(c.name) + "の指定 " + std::to_string(c.value) + " が異常です。", {c.member}};
  return {};
}

CheckRefusal CBlockInfo::BarFault(const std::vector<BarPlace>& places, const std::vector<RangedInput>& ranged) {
  // Bar kinds index the bar table (0 to 12); a negative kind is no bar.
  // Each method reads its own bar choices only, and only its own page
  // shows them: the other method's are not looked at.
  for (const BarPlace& place : places)
    for (const auto& [k, input] : place.kinds)
      if (k > Typedef1::kLastRebarKind) return {place.name + "の鉄筋種別 " + std::to_string(k) + " が異常です。", input};
  // A checked section without its bars is named as such before a pitch or
  // count is ranged: a pitch of 0 was never entered.
  if (CheckRefusal r = SectionBarsFault(places); !r.message.empty()) return r;
  // The pitch or count of a place with a bar.
  return RangeFault(ranged, true);
}

bool CBlockInfo::OnReinforcementPage(const CheckInput& input) {
  static const char* const members[] = {
      "前壁鉄筋種別",   "前壁鉄筋種別海側", "前壁鉄筋ピッチ",     "前壁鉄筋ピッチ海側", "底盤鉄筋種別",
      "底盤鉄筋種別下側", "底盤鉄筋ピッチ",   "底盤鉄筋ピッチ下側", "フーチング鉄筋種別", "フーチング鉄筋ピッチ",
      "扶壁鉄筋種別",   "扶壁鉄筋本数",     "抜出鉄筋種別",       "抜出鉄筋ピッチ",
  };
  for (const char* m : members)
    if (input.member == m) return true;
  // The limit-state method's bar tables.
  return input.member.rfind("Gen_Cal", 0) == 0;
}

CheckRefusal CBlockInfo::MagnitudeFault() {
  CheckRefusal fault;
  auto bound = [&](const std::string& name, double v, double limit, const char* unit, CheckInput input) {
    if (fault.message.empty() && !(std::fabs(v) <= limit))
      fault = {name + "の絶対値が" + Text(limit) + unit + "を超えています！", std::move(input)};
  };

  // Which values the case reads. The values with a range of their own are
  // ranged by RangeFault.
  const CaseReads reads = Reads();
  const bool allowable = reads.allowable;
  const bool pullBack = reads.pullBack, secondResidual = reads.secondResidual, dynamicWater = reads.dynamicWater;
  const HangingBarReads hang = HangingBarsRead();

  // Dimensions, m, those of the shape type.
  for (std::int32_t item : {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
    if (ReadsDimension(item)) bound(DimensionName(item), 寸法(item), kMaxLength, "m", {"寸法", item});
  // The hanging bars as far as their layout reads them.
  bound("吊鉄筋の寸法ｈ１", 吊筋_[2], kMaxLength, "m", {"吊筋", 2});
  if (hang.designed) bound("吊鉄筋の寸法ｂ", 吊筋_[1], kMaxLength, "m", {"吊筋", 1});
  if (hang.lFromBack || hang.lSpacing) bound("吊鉄筋の寸法l", 吊筋_[0], kMaxLength, "m", {"吊筋", 0});
  if (hang.h2) bound("吊鉄筋の寸法ｈ２", 吊筋_[3], kMaxLength, "m", {"吊筋", 3});
  // The ground reaction's contact width where the far end is left blank (a
  // triangular reaction), in each case in use.
  // The limit-state method reads the seismic column with the normal case
  // alone too.
  for (int k = 0; k <= 2; ++k)
    if (reads.loadCases[k] && 荷重地盤反力_[1][2 + k] <= kBlank)
      bound(std::string("地盤反力（") + kReactionCaseNames[k] + "）の作用幅", 荷重地盤反力_[2][2 + k], kMaxLength,
            "m", {"荷重地盤反力", 2, kLoadCaseKeys[k]});
  // The loads on the base slab of the limit-state method, whose ultimate
  // seismic column is worked out in every pattern.
  if (!allowable) {
    bound("底版前壁摩擦力（常時）", 底版前壁摩擦力常時_, kMaxLoad, "kN/m2", {"底版前壁摩擦力常時"});
    bound("底版背面土圧（常時）", 底版背面土圧常時_, kMaxLoad, "kN/m2", {"底版背面土圧常時"});
    bound("底版前壁摩擦力（地震時）", 底版前壁摩擦力地震_, kMaxLoad, "kN/m2", {"底版前壁摩擦力地震"});
    bound("底版背面土圧（地震時）", 底版背面土圧地震_, kMaxLoad, "kN/m2", {"底版背面土圧地震"});
  }
  if (!fault.message.empty()) return fault;

  // Levels: free in themselves (any datum), but each within reach of the
  // block's installation level. A blank level is not entered; a level no
  // calculation of the case reads is not looked at, nor the fourth tide,
  // which no field shows.
  const double base = 形状標高_[3];
  auto level = [&](const std::string& name, double v, CheckInput input) {
    if (fault.message.empty() && v != kBlank && !(std::fabs(v - base) <= kMaxLevelSpan))
      fault = {name + "とブロック据付高の差が" + Text(kMaxLevelSpan) + "mを超えています！", std::move(input)};
  };
  level("天端高", 形状標高_[0], {"形状標高", 0});
  level("盛土高", 形状標高_[1], {"形状標高", 1});
  if (土圧B層_) level("裏込土境界線１", 形状標高_[4], {"形状標高", 4});
  if (土圧B層_ && 土圧C層_) level("裏込土境界線２", 形状標高_[5], {"形状標高", 5});
  const char* const tides[3] = {"H.W.L", "L.W.L", "R.W.L"};
  for (int i = 0; i <= 2; ++i) level(tides[i], 潮位_[i], {"潮位", i});
  // A point of a profile by its case and the row the load page gives it.
  const std::string secondCase = SecondCaseName();
  auto earth = [](const std::string& load, int i) { return load + "の標高（" + EarthPointLabel(i) + "）"; };
  auto point = [](const std::string& load, int i) { return load + "の標高（" + PointLabel(i) + "）"; };
  for (int i = 0; i < 荷重土圧数_[0]; ++i) level(earth("土圧荷重（常時）", i), 荷重土圧_[i][0], {"荷重土圧", i, 1});
  for (int i = 0; reads.secondEarth && i < 荷重土圧数_[1]; ++i)
    level(earth("土圧荷重（" + secondCase + "）", i), 荷重土圧_[i][1], {"荷重土圧", i, 2});
  for (int i = 0; i <= 1; ++i) {
    level(point("残留水圧（常時）", i), 荷重残留水圧_[i][0], {"荷重残留水圧", i, 1});
    if (secondResidual) level(point("残留水圧（" + secondCase + "）", i), 荷重残留水圧_[i][1], {"荷重残留水圧", i, 2});
  }
  for (int i = 0; pullBack && i <= 2; ++i) level(point("引き波波圧", i), 荷重引波圧_[i][0], {"荷重引波圧", i, 1});
  // The traction acts at its level only where it is entered.
  if (けん引力_ > kBlank) level("けん引力の作用位置", けん引位置_, {"けん引位置"});
  if (dynamicWater) level("動水圧検討潮位", DsLv_, {"DsLv"});
  return fault;
}

CheckRefusal CBlockInfo::CheckPositionFault() {
  // Check positions are heights above the top of the base slab. The front
  // wall rises from there (0) to its top; a counterfort section lies from
  // there to at most the counterfort's top (0 is the foot, section Ａ,
  // checked in any case: it adds no section). Behind a vertical wall the counterfort's top is the wall's;
  // behind the inclined wall, whose top is cut square to its face, the
  // counterfort's top runs level from the haunch line's upper end, lower
  // than the crest. The positions are still where they were typed (blank
  // boxes between them), so each is named by its box.
  const double top = 寸法(1) - 寸法(2);
  for (int i = 0; i <= 3; ++i)
    if (検討前壁_[i] != kBlank && !(検討前壁_[i] >= 0 && 検討前壁_[i] <= top))
      return {"前壁検討位置" + MaruNum(static_cast<std::int16_t>(i + 1)) +
                  "の高さｈが前壁の範囲（0～全高さH－底版厚Tt）を外れています！",
              {"検討前壁", i}};
  const bool inclined = 形状種類_ == 2;
  const double counterfortTop = inclined ? 寸法2(29) - 寸法(2) : top;
  // A height below the slab's top is no height above it (an elevation
  // typed for the height, say).
  for (int i = 0; i <= 1; ++i)
    if (検討扶壁_[i] != kBlank && 検討扶壁_[i] < 0)
      return {"扶壁検討位置" + MaruNum(static_cast<std::int16_t>(5 + i)) + "の高さｈｆ " + Metres(検討扶壁_[i]) +
                  " m が0未満です！（ｈｆは底版上面からの高さ：0以上）",
              {"検討扶壁", i}};
  for (int i = 0; i <= 1; ++i)
    if (検討扶壁_[i] > kBlank && !(検討扶壁_[i] <= counterfortTop))
      return {"扶壁検討位置" + MaruNum(static_cast<std::int16_t>(5 + i)) + "の高さｈｆが扶壁の天端" +
                  (inclined ? "（底版上面から " + Metres(counterfortTop) + " m）" : "（全高さH－底版厚Tt）") +
                  "を超えています！",
              {"検討扶壁", i}};
  // The counterfort forces are summed from the top down, through section ⑥
  // before section ⑤; equal heights are one level.
  if (検討扶壁_[0] > kBlank && 検討扶壁_[1] > kBlank && 検討扶壁_[1] < 検討扶壁_[0])
    return {"扶壁検討位置⑥は⑤より高くしてください！", {"検討扶壁", 1}};
  return {};
}

CheckRefusal CBlockInfo::CoverFault() const {
  // Both faces' clear covers (cm) of a member and room for its bars lie
  // within its thickness (m): a cover typed too large, or in millimetres,
  // would put the bars of one face beyond those of the other. The larger
  // cover is named.
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  const struct {
    int first, second, thickness;
    const char* member;
  } pairs[] = {
      {0, 1, 5, "前壁厚"},
      {2, 3, 2, "底版厚"},
      {4, 5, 8, "フーチング厚"},
  };
  for (const auto& p : pairs) {
    if (p.first >= 4 && !footing) continue;
    const double a = かぶり_[p.first], b = かぶり_[p.second];
    const double room = 寸法_[p.thickness] * 100;
    if (a + b + kLeastBarRoom <= room + kTolerance) continue;
    const int named = b > a ? p.second : p.first;
    return {std::string(kCoverNames[named]) + "が" + p.member + "に対して大きすぎます！（" + kCoverNames[p.first] +
                " " + Centimetres(a) + " cm＋" + kCoverNames[p.second] + " " + Centimetres(b) + " cm＋" + Text(kLeastBarRoom) +
                "cm ≦ " + DimensionName(p.thickness) + " = " + Centimetres(room) + " cm）",
            {"かぶり", named}};
  }
  // The counterfort's clear cover on both its faces.
  const double clear = かぶり_[8], room = 寸法_[12] * 100;
  if (!(2 * clear + kLeastBarRoom <= room + kTolerance))
    return {std::string(kCoverNames[8]) + "が扶壁厚に対して大きすぎます！（" + kCoverNames[8] + " " +
                Centimetres(clear) + " cm×2＋" +
                Text(kLeastBarRoom) + "cm ≦ " + DimensionName(12) + " = " + Centimetres(room) + " cm）",
            {"かぶり", 8}};
  return {};
}
