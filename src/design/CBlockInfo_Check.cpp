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
// Covers, cm: no member of a block is 10 m thick.
constexpr double kMaxCover = 1000.0;
// The counterfort's bar spacing and effective width, cm: the length bound.
constexpr double kMaxCounterfortWidth = kMaxLength * 100;
// Bar pitches, mm: the pages take 10 to 1000 mm.
constexpr double kMaxPitch = 10000.0;
// Bars in a counterfort layer: the pages take 1 to 10.
constexpr int kMaxBarCount = 1000;
// Stresses and strengths, N/mm2, and moduli, kN/mm2: the strongest steel
// stays below 2000 N/mm2 and no modulus reaches 1000 kN/mm2.
constexpr double kMaxStress = 10000.0;
// Unit weights, kN/m3: lead weighs some 110 kN/m3.
constexpr double kMaxUnitWeight = 1000.0;
// Load intensities, kN/m2 (traction kN/m): 100 000 kN/m2 is 100 N/mm2,
// beyond the crushing strength of the block's concrete.
constexpr double kMaxLoad = 100000.0;
// Partial safety factors and the other coefficients of the design, which
// stay near 1.
constexpr double kMaxFactor = 100.0;
// The chloride inputs (kg/m3, years, cm2/year): real values stay below a
// few hundred.
constexpr double kMaxChloride = 1000000.0;

// A precast block is cast, lifted and set in one piece: a compact body.
// None of its height, width along the wall and depth exceeds this many
// times the larger of the other two (a block of 5 m x 4 m x 4 m may be
// 20 m long before it is refused). A dimension typed ten times over, or
// in centimetres, breaks it long before any block does.
constexpr double kMostAspect = 5.0;
// The hook that lifts the block hangs above the wall at most this many
// times the block's largest dimension (the slings reach the bars across
// its section and along its width, so a long block needs a high hook): the
// slings would otherwise be several times longer than the block, which no
// lifting of a block uses, and their steepness would understate the bar
// forces.
constexpr double kMostLiftingHeight = 2.0;
// A length up to this (m) shows as 0.000 or 0.001 in its field: not
// entered.
constexpr double kLeastLength = 0.001;

bool Blank(double v) { return v == kBlank; }

std::string Text(double v) {
  // The bounds are whole numbers.
  return std::to_string(static_cast<long long>(v));
}

// The cells of a 3 x 2 factor table that the safety-factor page shows and
// the limit-state engine reads: every limit state of the normal case and
// the ultimate state of the seismic case. The seismic serviceability and
// fatigue cells have no box; a data file may hold anything there.
bool FactorCellShown(int state, int loadCase) { return loadCase == 0 || state == 0; }

// The name of a length the block needs, and what is wrong with v: entered
// as 0 or less, or not entered (blank, or too small to show), said by
// notEntered where given, else by the name.
std::string NeededLengthFault(const std::string& name, double v, const char* notEntered = nullptr) {
  if (v <= 0) return name + "が0以下です！";
  if (!(v > kLeastLength)) return notEntered != nullptr ? std::string(notEntered) : name + "が未入力です！";
  return {};
}

}  // namespace

const char* CBlockInfo::LimitStateInputFault() const {
  if (設計手法_ == 0) return nullptr;
  // Every factor the page shows, and the structure factors γi the checks
  // apply, must be entered (an emptied box holds the no-value marker) and
  // positive; the product of all of them as well.
  double product = 1.0;
  bool entered = true;
  auto take = [&](double v) {
    product *= v;
    if (!(v > kBlank)) entered = false;
  };
  for (const auto* table : FactorTables())
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j)
        if (FactorCellShown(i, j)) take(table[i][j]);
  for (int i = 0; i <= 2; ++i) take(GbB_[i]);
  const bool structure = GiA_[0][0] > kBlank && GiA_[0][1] > kBlank && GiA_[1][0] > kBlank;
  if (!entered || !structure || !(product > 0)) return "安全係数が0の箇所があります！";

  // The chloride check divides by Clim and by the root of Dd·t.
  if (示方Sw_ == 1) {
    if (!(Clim_ > 0)) return "Climが0以下です！";
    if (!(Gcl_ > 0)) return "γclが0以下です！";
    if (!(T__ > 0)) return "設計耐用年数tが0以下です！";
    if (!(Dk_ > 0)) return "Dkが0以下です！";
  }
  return nullptr;
}

std::int16_t CBlockInfo::DataCheck(bool DispFlag) {
  有効_ = false;

  // A point count the tables cannot hold (only a data file brings one) is
  // refused before any point is read.
  for (int profile = 0; profile <= 1; ++profile) {
    const std::int16_t count = 荷重土圧数_[profile];
    if (count >= 0 && count <= kMostEarthPressurePoints) continue;
    const char* load = profile == 0           ? "土圧荷重（常時）"
                       : 検討パターン_ == 1 ? "土圧荷重（地震時）"
                       : 検討パターン_ == 2 ? "土圧荷重（引波時）"
                                             : "土圧荷重（地震時・引波時）";
    ShowCheckMessage(std::string(load) + "の点数 " + std::to_string(count) + " が異常です。", DispFlag);
    return -1;
  }
  // The base slab is checked at two sections (0) or three (1); the slab
  // tables hold no other number of sections.
  if (検討底盤_ != 0 && 検討底盤_ != 1) {
    ShowCheckMessage("底版検討位置の箇所数の指定 " + std::to_string(検討底盤_) + " が異常です。", DispFlag);
    return -1;
  }

  // Earth pressure, profile 1: a blank level is allowed only at an even
  // point from 2 on (the top of a lower layer takes the level above).
  for (std::int16_t i = 0; i < 荷重土圧数(0); ++i) {
    if (Blank(荷重土圧(i, 1)) && (i <= 1 || i % 2 == 1)) {
      ShowCheckMessage("土圧荷重（標高）が不正です。", DispFlag);
      return 0;
    }
    if (Blank(荷重土圧(i, 16))) {
      ShowCheckMessage("土圧荷重（常時）が入力不足です。", DispFlag);
      return 0;
    }
  }
  // Profile 2, the second case of the pattern. Its levels follow the rule
  // of profile 1: the page shows a level never entered as an empty cell,
  // which would otherwise be calculated as a level of 0.
  for (std::int16_t i = 0; i < 荷重土圧数(1); ++i) {
    if ((検討パターン_ == 1 || 検討パターン_ == 2) && Blank(荷重土圧(i, 2)) && (i <= 1 || i % 2 == 1)) {
      ShowCheckMessage("土圧荷重（標高）が不正です。", DispFlag);
      return 0;
    }
    if (検討パターン_ == 1 && Blank(荷重土圧(i, 32))) {
      ShowCheckMessage("土圧荷重（地震時）が入力不足です。", DispFlag);
      return 0;
    }
    if (検討パターン_ == 2 && Blank(荷重土圧(i, 64))) {
      ShowCheckMessage("土圧荷重（引波時）が入力不足です。", DispFlag);
      return 0;
    }
  }

  // The counterfort forces are summed from the top down, through section ⑥
  // before section ⑤; equal heights are one level. The check with messages
  // names a section above the counterfort's top as such first (below).
  const bool sectionsOutOfOrder = 検討扶壁_[0] > kBlank && 検討扶壁_[1] > kBlank && 検討扶壁_[1] < 検討扶壁_[0];
  const char* const outOfOrder = "扶壁検討位置⑥は⑤より高くしてください！";
  if (!DispFlag && sectionsOutOfOrder) return -1;

  // A blank or zero horizontal run of the inclined wall is worth a word; a
  // negative one is refused below.
  if (形状種類_ == 2 && !(寸法(10) > kBlank) && 寸法(10) >= 0) ShowCheckMessage("前壁水平距離が異常です。", DispFlag);

  // Under the limit-state method the factors and chloride inputs the
  // engine divides and multiplies by must be entered in both modes: the
  // reinforcement page runs the engine on what the silent check lets
  // through.
  const char* limitStateFault = LimitStateInputFault();
  if (!DispFlag) {
    if (limitStateFault != nullptr) return -1;
    MoveUpFrontWallPositions();
    有効_ = true;
    return 0;
  }

  // Hard checks: the first that fails ends the check.
  auto fail = [&](const std::string& text) -> std::int16_t {
    ShowCheckMessage(text, DispFlag);
    return -1;
  };
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;

  // A code outside its table would give a report half of one case and
  // half of another: none is calculated.
  if (const std::string code = CodeFault(); !code.empty()) return fail(code);
  // A value without physical sense is named before the checks that compare
  // it with another value (a slab 1E300 m thick would otherwise be taken
  // for a haunch too thick).
  if (const std::string magnitude = MagnitudeFault(); !magnitude.empty()) return fail(magnitude);

  if (!(形状標高(0) - 形状標高(3) >= 0.001)) return fail("天端高≦ブロック付根高です！");

  if (設計手法_ == 0) {
    if (!(許容応力度_[4] > 0)) return fail("σsaが0以下です！");
    if (!(許容応力度_[6] > 0)) return fail("τaが0以下です！");
  } else {
    if (!(Fck_ > 0)) return fail("f'ckが0以下です！");
    if (!(Ec_ > 0)) return fail("Ecが0以下です！");
    if (!(Es_ > 0)) return fail("Esが0以下です！");
    if (!(Fyk1_ > 0)) return fail("Fykが0以下です！");
  }

  // The dimensions, before the covers are set against the thicknesses: a
  // thickness typed wrongly is named itself, not as a cover too large.
  if (const std::string dimension = DimensionFault(); !dimension.empty()) return fail(dimension);

  // Covers (cm) against member thickness (m).
  auto coverFits = [](double cover, double thickness) { return cover + 1 < thickness * 100; };
  if (!coverFits(かぶり_[0], 寸法(5))) return fail("前壁外かぶりが前壁厚に対して大きすぎます！");
  if (!coverFits(かぶり_[1], 寸法(5))) return fail("前壁内かぶりが前壁厚に対して大きすぎます！");
  if (!coverFits(かぶり_[2], 寸法(2))) return fail("底版上かぶりが底版厚に対して大きすぎます！");
  if (!coverFits(かぶり_[3], 寸法(2))) return fail("底版下かぶりが底版厚に対して大きすぎます！");
  if (footing) {
    if (!coverFits(かぶり_[4], 寸法(8))) return fail("フーチング上かぶりがフーチング厚に対して大きすぎます！");
    if (!coverFits(かぶり_[5], 寸法(8))) return fail("フーチング下かぶりがフーチング厚に対して大きすぎます！");
  }
  if (!(かぶり_[6] < 100)) return fail("扶壁(有効かぶり)１段目が大きすぎます！");
  if (!(かぶり_[7] < 100)) return fail("扶壁(有効かぶり)２段目が大きすぎます！");
  if (!(かぶり_[9] < 100)) return fail("扶壁(有効かぶり)３段目が大きすぎます！");
  if (!(かぶり_[8] < 100)) return fail("扶壁(純かぶり)が大きすぎます！");
  if (const std::string bars = SectionBarsFault(); !bars.empty()) return fail(bars);

  if (limitStateFault != nullptr) return fail(limitStateFault);

  // The positions against the member they cut, once its height is known
  // sound; then their order.
  if (const std::string position = CheckPositionFault(); !position.empty()) return fail(position);
  if (sectionsOutOfOrder) return fail(outOfOrder);

  // Counterfort lengths shorter than the haunch are lengthened to it: the
  // haunch has passed every check by now, and so has each length.
  if (footing) {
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

  MoveUpFrontWallPositions();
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

std::string CBlockInfo::DimensionFault() {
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
    const char* name;
    bool needed;             // false: 0 is a length
    const char* notEntered;  // the message of a needed length not entered, where it names it otherwise
  };
  const Length lengths[] = {
      {1, "全高さH", true, nullptr},
      {0, "全幅B", true, nullptr},
      {2, "底版厚Tt", true, nullptr},
      {5, "前壁厚Tz", true, nullptr},
      {12, "扶壁厚Tf", true, nullptr},
      {4, "奥行長L", true, nullptr},
      {7, "フーチング長La", true, "フーチング長が未入力です！"},
      {8, "フーチング厚Ha", true, "フーチング厚が未入力です！"},
      {16, "扶壁間長Bb", true, nullptr},
      {9, "フーチングハンチSa", false, nullptr},
      {10, "前壁水平距離Lz", false, nullptr},
      {11, "前壁鉛直部高Ha", false, nullptr},
      {13, "ハンチ厚Sh", false, nullptr},
      {14, "扶壁頂長さLf", false, nullptr},
      {15, "扶壁背面高さHf", false, nullptr},
      {17, "張出長Ba", false, nullptr},
  };
  for (const Length& d : lengths) {
    if (!ReadsDimension(d.item)) continue;
    const double v = 寸法(d.item);
    if (!d.needed) {
      if (v < 0) return std::string(d.name) + "が0未満です！";
    } else if (const std::string f = NeededLengthFault(d.name, v, d.notEntered); !f.empty()) {
      return f;
    }
  }

  // The block as a whole: a compact body (kMostAspect).
  if (!(H <= kMostAspect * std::max(B, D))) return "全高さHが全幅B・奥行に対して大きすぎます！";
  if (!(B <= kMostAspect * std::max(H, D))) return "全幅Bが全高さH・奥行に対して大きすぎます！";
  if (!(L <= kMostAspect * std::max(H, B))) return "奥行長Lが全高さH・全幅Bに対して大きすぎます！";

  // The members within the block. The base slab lies under the wall, which
  // rises above it; the front wall stands on the base slab and leaves the
  // slab behind it for the counterfort.
  if (!(Tt < H)) return "底版厚Ttが全高さHに対して大きすぎます！";
  if (!(Tz < L)) return "前壁厚Tzが奥行長Lに対して大きすぎます！";
  // The haunch fills the corners of the wall, the slab and the
  // counterfort: below the top and before the back end (and on both sides
  // of a counterfort, below).
  if (!(H - Tt > Sh && L - Tz > Sh)) return "ハンチ厚Shが大きすぎます！";
  if (footing) {
    // The footing reaches out in front of the wall no farther than the
    // base slab reaches behind it, and stays below the wall's top.
    if (!(La <= L)) return "フーチング長Laが奥行長Lに対して大きすぎます！";
    if (!(Ha < H)) return "フーチング厚Haが全高さHに対して大きすぎます！";
  }
  if (inclined) {
    // The inclined face leans back over the base, from the top of its
    // vertical part to the top of the block.
    if (!(Lz < L)) return "前壁水平距離Lzが奥行長Lに対して大きすぎます！";
    if (!(Hv < H)) return "前壁鉛直部高Haが全高さHに対して大きすぎます！";
  }
  // One counterfort stands within the block's width; two stand apart, their
  // spacing and overhangs within the width.
  if (!two) {
    if (!(Tf < B)) return "扶壁厚Tfが全幅Bに対して大きすぎます！";
  } else {
    if (!(Tf < Bb)) return "扶壁厚Tfが扶壁間長Bbに対して大きすぎます！";
    if (!(B + 0.001 - Tf > Bb)) return "扶壁間長Bbが大きすぎます！";
    if (!((B - Tf) / 2 > Ba)) return "張出長Baが大きすぎます！";
  }
  // The haunches on both sides of a counterfort lie within the width;
  // between two counterforts, within their clear distance.
  if (!two && !(2 * Sh <= B - Tf)) return "ハンチ厚Shが全幅B－扶壁厚Tfに対して大きすぎます！";
  if (two && !(2 * Sh <= Bb - Tf)) return "ハンチ厚Shが扶壁間長Bb－扶壁厚Tfに対して大きすぎます！";
  if (footing) {
    if (!(Sa < La)) return "フーチングハンチが大きすぎます！";
    if (!(Sa < Ha)) return "フーチング厚が大きすぎます！";
  }
  if (ReadsDimension(14)) {
    // The counterfort's top runs from the back of the wall to the end of
    // the base slab at most; its back edge ends on the slab at most as high
    // as the wall's top (a rectangular counterfort).
    if (!(Lf <= L - Tz)) return "扶壁頂長さLfが奥行長L－前壁厚Tzに対して大きすぎます！";
    if (!(Hf <= H - Tt)) return "扶壁背面高さHfが全高さH－底版厚Ttに対して大きすぎます！";
  }

  // The hanging bars, when they are designed and as far as their layout
  // reads them. h1 of 0 leaves them out; a negative one is a slip.
  if (吊筋_[2] < 0) return "吊鉄筋の寸法ｈ１が0未満です！";
  const HangingBarReads hang = HangingBarsRead();
  if (!hang.designed) return {};
  if (!(吊筋_[2] <= kMostLiftingHeight * std::max({H, D, B})))
    return "吊鉄筋の寸法ｈ１が全高さH・奥行・全幅Bに対して大きすぎます！";
  // The front-wall bars stand b apart within the width.
  if (const std::string f = NeededLengthFault("吊鉄筋の寸法ｂ", 吊筋_[1]); !f.empty()) return f;
  if (!(吊筋_[1] < B)) return "吊鉄筋の寸法ｂが全幅Bに対して大きすぎます！";
  if (hang.lFromBack || hang.lSpacing) {
    if (const std::string f = NeededLengthFault("吊鉄筋の寸法l", 吊筋_[0]); !f.empty()) return f;
  }
  // Measured from the back end, l places the bar behind the front wall.
  if (hang.lFromBack && inclined && !(吊筋_[0] < L)) return "吊鉄筋の寸法lが奥行長Lに対して大きすぎます！";
  if (hang.lFromBack && !inclined && !(吊筋_[0] < L - Tz))
    return "吊鉄筋の寸法lが奥行長L－前壁厚Tzに対して大きすぎます！";
  if (hang.lSpacing && !(吊筋_[0] < B)) return "吊鉄筋の寸法lが全幅Bに対して大きすぎます！";
  // The counterfort-side bar sits in the block, below its top.
  if (hang.h2) {
    if (const std::string f = NeededLengthFault("吊鉄筋の寸法ｈ２", 吊筋_[3]); !f.empty()) return f;
    if (!(吊筋_[3] < H)) return "吊鉄筋の寸法ｈ２が全高さHに対して大きすぎます！";
  }
  return {};
}

std::vector<CBlockInfo::BarPlace> CBlockInfo::BarPlaces() const {
  std::vector<BarPlace> places;
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  auto pitch = [&](std::string name, std::vector<std::int16_t> kinds, double value) {
    places.push_back({std::move(name), std::move(kinds), value, false});
  };
  auto count = [&](std::string name, std::int16_t kind, double value) {
    places.push_back({std::move(name), {kind}, value, true});
  };
  const auto layer = [](int i, int j) {
    return "（" + std::to_string(i + 1) + "箇所目" + std::to_string(j + 1) + "段目）";
  };
  if (設計手法_ == 0) {
    for (int i = 0; i <= 3; ++i) {
      pitch("前壁内側" + MaruNum(static_cast<std::int16_t>(i + 1)), {前壁鉄筋種別_[i][0], 前壁鉄筋種別_[i][1]},
            前壁鉄筋ピッチ_[i]);
      pitch("前壁外側" + MaruNum(static_cast<std::int16_t>(i + 1)), {前壁鉄筋種別海側_[i][0], 前壁鉄筋種別海側_[i][1]},
            前壁鉄筋ピッチ海側_[i]);
    }
    for (int i = 0; i <= 2; ++i) {
      pitch("底版上側" + MaruNum(static_cast<std::int16_t>(i + 1)), {底盤鉄筋種別_[i][0], 底盤鉄筋種別_[i][1]},
            底盤鉄筋ピッチ_[i]);
      pitch("底版下側" + MaruNum(static_cast<std::int16_t>(i + 1)), {底盤鉄筋種別下側_[i][0], 底盤鉄筋種別下側_[i][1]},
            底盤鉄筋ピッチ下側_[i]);
    }
    if (footing) pitch("フーチング下側", {フーチング鉄筋種別_[0], フーチング鉄筋種別_[1]}, フーチング鉄筋ピッチ_);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j) count("扶壁斜め筋" + layer(i, j), 扶壁鉄筋種別_[i][j], 扶壁鉄筋本数_[i][j]);
    for (int i = 0; i <= 1; ++i)
      pitch(i == 0 ? "扶壁水平筋" : "扶壁鉛直筋", {抜出鉄筋種別_[i][0], 抜出鉄筋種別_[i][1]}, 抜出鉄筋ピッチ_[i]);
  } else {
    // The limit-state method's own bar choices.
    const std::string ls = "限界状態設計法の";
    for (int i = 0; i <= 3; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(ls + (side == 0 ? "前壁陸側" : "前壁海側") + MaruNum(static_cast<std::int16_t>(i + 1)),
              {Gen_CalA::RebarKind1[i][side], Gen_CalA::RebarKind2[i][side]}, Gen_CalA::RebarPitch[i][side]);
    for (int i = 0; i <= 2; ++i)
      for (int side = 0; side <= 1; ++side)
        pitch(ls + (side == 0 ? "底版上側" : "底版下側") + MaruNum(static_cast<std::int16_t>(i + 1)),
              {Gen_CalB::RebarKind1[i][side], Gen_CalB::RebarKind2[i][side]}, Gen_CalB::RebarPitch[i][side]);
    if (footing) pitch(ls + "フーチング", {Gen_CalC::RebarKind1, Gen_CalC::RebarKind2}, Gen_CalC::RebarPitch);
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 2; ++j)
        count(ls + "扶壁" + layer(i, j), Gen_CalD::FhkRebarKind[j][i], Gen_CalD::FhkRebarCount[j][i]);
    for (int i = 0; i <= 1; ++i)
      pitch(ls + (i == 0 ? "扶壁水平筋" : "扶壁鉛直筋"), {Gen_CalD::NukRebarKind[i]}, Gen_CalD::NukRebarPitch[i]);
  }
  return places;
}

std::string CBlockInfo::CodeFault() const {
  // Switches and codes, in the order of the pages; the value range each
  // table defines.
  struct Code {
    const char* name;
    std::int16_t value, low, high;
  };
  const Code codes[] = {
      {"設計基準", 設計基準仕様_, 0, 1},
      {"検討パターン", 検討パターン_, 0, 2},
      {"地震時動水圧", DsSw_, 0, 1},
      {"設計法", 設計手法_, 0, 1},
      {"2007年基準の採用", K2007Sw_, 0, 1},
      {"丸めの方法", 丸めSw_, 0, 1},
      {"T1dに使用する降伏強度", 吊筋降伏強度Sw_, 0, 1},
      {"扶壁二枚時の固定ばりの使用", 扶壁二枚単純ばりSw_, 0, 1},
      {"終局限界/地震時のγb", SwGb_, 0, 1},
      {"底版設計荷重", GnTei_, 0, 1},
      {"塩化物イオンの検討", 示方Sw_, 0, 1},
      {"形状の種類", 形状種類_, 0, 3},
      {"扶壁数", NFhk_, 0, 1},
      {"底版検討開始位置", TeiSt_, 0, 1},
      {"ﾌｰﾁﾝｸﾞせん断力の照査位置", FcgSsw_, 0, 1},
      {"扶壁かぶり、二段配筋間隔の換算", FhkDsw_, 0, 1},
      {"扶壁検討時外力", FGaiSw_, 0, 1},
      {"扶壁有効幅(扶壁2枚時)", FhkBe_, 0, 1},
      {"吊鉄筋数", 吊筋数_, 0, 2},
      {"吊鉄筋の状態", 吊筋状態_, 0, 1},
      {"吊鉄筋の計算側", 吊筋Dptn_, 0, 1},
      {"埋込長計算のfbodのγc", 吊筋Gc_, 0, 2},
  };
  for (const Code& c : codes)
    if (c.value < c.low || c.value > c.high)
      return std::string(c.name) + "の指定 " + std::to_string(c.value) + " が異常です。";

  // Bar kinds index the bar table (0 to 12); a negative kind is no bar.
  // Each method reads its own bar choices only, and only its own page
  // shows them: the other method's are not looked at.
  for (const BarPlace& place : BarPlaces())
    for (std::int16_t k : place.kinds)
      if (k > Typedef1::kLastRebarKind) return place.name + "の鉄筋種別 " + std::to_string(k) + " が異常です。";
  return {};
}

std::string CBlockInfo::MagnitudeFault() {
  std::string fault;
  auto bound = [&](const std::string& name, double v, double limit, const char* unit) {
    if (fault.empty() && !(std::fabs(v) <= limit))
      fault = name + "の絶対値が" + Text(limit) + unit + "を超えています！";
  };

  // Which values the case reads: the second case of the pattern, the
  // method, the options of the loads.
  const bool allowable = 設計手法_ == 0;
  const bool second = 検討パターン_ == 1 || 検討パターン_ == 2;
  const bool seismic = 検討パターン_ == 1;
  const bool pullBack = 検討パターン_ == 2;
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;
  // The second residual-water profile: the seismic case, and the pull-back
  // case where the engineer adds the residual water to it.
  const bool secondResidual = seismic || (pullBack && 残留水圧考慮_);
  // The dynamic water pressure acts in the seismic case alone.
  const bool dynamicWater = DsSw_ == 1 && seismic;
  const HangingBarReads hang = HangingBarsRead();

  // Dimensions, m, those of the shape type.
  struct Dimension {
    int item;
    const char* name;
  };
  const Dimension dimensions[] = {
      {0, "全幅B"},          {1, "全高さH"},        {2, "底版厚Tt"},       {4, "奥行長L"},
      {5, "前壁厚Tz"},       {7, "フーチング長La"}, {8, "フーチング厚Ha"}, {9, "フーチングハンチSa"},
      {10, "前壁水平距離Lz"}, {11, "前壁鉛直部高Ha"}, {12, "扶壁厚Tf"},      {13, "ハンチ厚Sh"},
      {14, "扶壁頂長さLf"},  {15, "扶壁背面高さHf"}, {16, "扶壁間長Bb"},    {17, "張出長Ba"},
  };
  for (const Dimension& d : dimensions)
    if (ReadsDimension(d.item)) bound(d.name, 寸法(d.item), kMaxLength, "m");
  // The hanging bars as far as their layout reads them.
  bound("吊鉄筋の寸法ｈ１", 吊筋_[2], kMaxLength, "m");
  if (hang.designed) bound("吊鉄筋の寸法ｂ", 吊筋_[1], kMaxLength, "m");
  if (hang.lFromBack || hang.lSpacing) bound("吊鉄筋の寸法l", 吊筋_[0], kMaxLength, "m");
  if (hang.h2) bound("吊鉄筋の寸法ｈ２", 吊筋_[3], kMaxLength, "m");
  // The negative uplift: of the allowable stress method in the pull-back
  // case where the engineer takes it, of the limit-state method where the
  // engineer takes it (each method reads its own only).
  const bool uplift = allowable && pullBack && 揚圧力考慮_;
  const bool upliftG = !allowable && 揚圧力考慮G_;
  if (uplift) bound("負の揚圧力のﾌｰﾁﾝｸﾞからの距離", 荷重揚圧力_[1], kMaxLength, "m");
  if (upliftG) bound("負の揚圧力(限界)のﾌｰﾁﾝｸﾞからの距離", 荷重揚圧力G_[1], kMaxLength, "m");
  if (dynamicWater) bound("動水圧の水深H", DsHH_, kMaxLength, "m");

  // Covers, cm: the footing's with a footing; the bar spacing Cφ is the
  // limit-state method's.
  const char* const covers[12] = {"前壁外かぶり",          "前壁内かぶり",          "底版上かぶり",
                                  "底版下かぶり",          "フーチング上かぶり",    "フーチング下かぶり",
                                  "扶壁(有効かぶり)１段目", "扶壁(有効かぶり)２段目", "扶壁(純かぶり)",
                                  "扶壁(有効かぶり)３段目", "扶壁の中心間隔Cφ",      "扶壁の有効幅"};
  for (int i = 0; i <= 11; ++i) {
    if ((i == 4 || i == 5) && !footing) continue;
    if (i == 10 && allowable) continue;
    bound(covers[i], かぶり_[i], i < 10 ? kMaxCover : kMaxCounterfortWidth, "cm");
  }

  // Materials: the allowable stresses of the one method, the material
  // values of the other (each method reads, prints and shows its own only).
  if (allowable) {
    const char* const stresses[7] = {"σck", "σca", "τa(コンクリート)", "τoa", "σsa(主鉄筋)", "σsa(吊鉄筋)",
                                      "τa(吊鉄筋)"};
    for (int i = 0; i <= 6; ++i) bound(std::string("許容応力度") + stresses[i], 許容応力度_[i], kMaxStress, "N/mm2");
  } else {
    bound("f'ck", Fck_, kMaxStress, "N/mm2");
    bound("Ec", Ec_, kMaxStress, "kN/mm2");
    bound("fyk(主鉄筋)", Fyk1_, kMaxStress, "N/mm2");
    bound("Es", Es_, kMaxStress, "kN/mm2");
    bound("fyk(吊鉄筋)", Fyk2_, kMaxStress, "N/mm2");
  }
  // Unit weights: the backfill layers B and C where the backfill has them.
  const char* const weights[12] = {"無筋コンクリート", "鉄筋コンクリート", "海水",
                                   "裏込め土Ａ層(湿潤)", "裏込め土Ａ層(水中)", "裏込め土Ａ層(飽和)",
                                   "裏込め土Ｂ層(湿潤)", "裏込め土Ｂ層(水中)", "裏込め土Ｂ層(飽和)",
                                   "裏込め土Ｃ層(湿潤)", "裏込め土Ｃ層(水中)", "裏込め土Ｃ層(飽和)"};
  const int lastWeight = !土圧B層_ ? 5 : !土圧C層_ ? 8 : 11;
  for (int i = 0; i <= lastWeight; ++i)
    bound(std::string("単位体積重量（") + weights[i] + "）", 単重_[i], kMaxUnitWeight, "kN/m3");

  // Loads of the cases in use.
  const char* const cases[3] = {"常時", "地震時", "引波時"};
  const bool caseInUse[3] = {true, seismic, pullBack};
  for (int k = 0; k <= 2; ++k)
    if (caseInUse[k]) bound(std::string("上載荷重（") + cases[k] + "）", 上載荷重_[k], kMaxLoad, "kN/m2");
  for (int i = 0; i < 荷重土圧数_[0]; ++i) bound("土圧荷重（常時）", 荷重土圧_[i][2], kMaxLoad, "kN/m2");
  for (int i = 0; second && i < 荷重土圧数_[1]; ++i)
    bound(seismic ? "土圧荷重（地震時）" : "土圧荷重（引波時）", 荷重土圧_[i][4], kMaxLoad, "kN/m2");
  for (int i = 0; i <= 1; ++i) {
    bound("残留水圧", 荷重残留水圧_[i][5], kMaxLoad, "kN/m2");
    if (secondResidual) bound("残留水圧", 荷重残留水圧_[i][6], kMaxLoad, "kN/m2");
  }
  for (int i = 0; pullBack && i <= 2; ++i) bound("引波圧", 荷重引波圧_[i][5], kMaxLoad, "kN/m2");
  // The ground reaction of each case in use (columns 2, 3, 4 of the normal,
  // seismic and pull-back case): its two ends, and its contact width where
  // the far end is left blank (a triangular reaction).
  for (int k = 0; k <= 2; ++k) {
    if (!caseInUse[k]) continue;
    const int column = 2 + k;
    bound("地盤反力", 荷重地盤反力_[0][column], kMaxLoad, "kN/m2");
    bound("地盤反力", 荷重地盤反力_[1][column], kMaxLoad, "kN/m2");
    if (荷重地盤反力_[1][column] <= kBlank) bound("地盤反力の作用幅", 荷重地盤反力_[2][column], kMaxLength, "m");
  }
  if (uplift) bound("負の揚圧力強度", 荷重揚圧力_[0], kMaxLoad, "kN/m2");
  if (upliftG) bound("負の揚圧力(限界)強度", 荷重揚圧力G_[0], kMaxLoad, "kN/m2");
  // The loads on the base slab of the limit-state method.
  if (!allowable) {
    bound("底版前壁摩擦力（常時）", 底版前壁摩擦力常時_, kMaxLoad, "kN/m2");
    bound("底版背面土圧（常時）", 底版背面土圧常時_, kMaxLoad, "kN/m2");
    if (second) {
      bound("底版前壁摩擦力（地震時）", 底版前壁摩擦力地震_, kMaxLoad, "kN/m2");
      bound("底版背面土圧（地震時）", 底版背面土圧地震_, kMaxLoad, "kN/m2");
    }
  }
  bound("けん引力", けん引力_, kMaxLoad, "kN/m");

  // Factors and coefficients; those of the limit-state method under it,
  // those of the hanging bars where they are designed.
  if (hang.designed) bound("不均等係数k", 吊筋k_, kMaxFactor, "");
  if (dynamicWater) bound("動水圧の設計震度", DsKh_, kMaxFactor, "");
  if (!allowable) {
    if (hang.designed) {
      bound("鉄筋径計算γb", 吊筋Gb_, kMaxFactor, "");
      bound("埋込長計算α", 吊筋Alf_, kMaxFactor, "");
      bound("吊鉄筋の構造物係数γi", 吊筋γi_, kMaxFactor, "");
      bound("Pdに使用する荷重係数", 吊筋γf_, kMaxFactor, "");
    }
    bound("許容ひび割れ幅Wlimの係数", Wlim_[0], kMaxFactor, "");
    bound("許容ひび割れ幅Wlimの係数", Wlim_[1], kMaxFactor, "");
    for (const auto* table : FactorTables())
      for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 1; ++j)
          if (FactorCellShown(i, j)) bound("安全係数", table[i][j], kMaxFactor, "");
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j)
        if (FactorCellShown(i, j)) bound("安全係数", GiA_[i][j], kMaxFactor, "");
    for (int i = 0; i <= 2; ++i) bound("安全係数", GbB_[i], kMaxFactor, "");
  }
  if (!allowable && 示方Sw_ == 1) {
    bound("Clim", Clim_, kMaxChloride, "kg/m3");
    bound("γcl", Gcl_, kMaxFactor, "");
    // The surface chloride of each face; the footing's (item 4) with a
    // footing.
    for (int i = 0; i <= 5; ++i)
      if (i != 4 || footing) bound("C0", C0_[i], kMaxChloride, "kg/m3");
    bound("設計耐用年数t", T__, kMaxChloride, "年");
    bound("Dk", Dk_, kMaxChloride, "cm2/年");
    bound("D0", D0_, kMaxChloride, "cm2/年");
  }

  // Bars, those of the method in use (BarPlaces).
  for (const BarPlace& place : BarPlaces()) {
    if (place.count) bound(place.name + "の本数", place.amount, kMaxBarCount, "本");
    else bound(place.name + "の鉄筋ピッチ", place.amount, kMaxPitch, "mm");
  }
  if (!fault.empty()) return fault;

  // Levels: free in themselves (any datum), but each within reach of the
  // block's installation level. A blank level is not entered; a level no
  // calculation of the case reads is not looked at, nor the fourth tide,
  // which no field shows.
  const double base = 形状標高_[3];
  auto level = [&](const std::string& name, double v) {
    if (fault.empty() && v != kBlank && !(std::fabs(v - base) <= kMaxLevelSpan))
      fault = name + "とブロック据付高の差が" + Text(kMaxLevelSpan) + "mを超えています！";
  };
  level("天端高", 形状標高_[0]);
  level("盛土高", 形状標高_[1]);
  if (土圧B層_) level("裏込土境界線１", 形状標高_[4]);
  if (土圧B層_ && 土圧C層_) level("裏込土境界線２", 形状標高_[5]);
  const char* const tides[3] = {"H.W.L", "L.W.L", "R.W.L"};
  for (int i = 0; i <= 2; ++i) level(tides[i], 潮位_[i]);
  for (int i = 0; i < 荷重土圧数_[0]; ++i) level("土圧荷重（標高）", 荷重土圧_[i][0]);
  for (int i = 0; second && i < 荷重土圧数_[1]; ++i) level("土圧荷重（標高）", 荷重土圧_[i][1]);
  for (int i = 0; i <= 1; ++i) {
    level("残留水圧（標高）", 荷重残留水圧_[i][0]);
    if (secondResidual) level("残留水圧（標高）", 荷重残留水圧_[i][1]);
  }
  for (int i = 0; pullBack && i <= 2; ++i) level("引波圧（標高）", 荷重引波圧_[i][0]);
  // The traction acts at its level only where it is entered.
  if (けん引力_ > kBlank) level("けん引力の作用位置", けん引位置_);
  if (dynamicWater) level("動水圧の潮位DsLv", DsLv_);
  return fault;
}

std::string CBlockInfo::CheckPositionFault() {
  // Check positions are heights above the top of the base slab. The front
  // wall rises from there (0) to its top; a counterfort section lies at
  // most at the counterfort's top (0 and below leave a counterfort section
  // blank). Behind a vertical wall the counterfort's top is the wall's;
  // behind the inclined wall, whose top is cut square to its face, the
  // counterfort's top runs level from the haunch line's upper end, lower
  // than the crest.
  const double top = 寸法(1) - 寸法(2);
  for (int i = 0; i <= 3; ++i)
    if (検討前壁_[i] != kBlank && !(検討前壁_[i] >= 0 && 検討前壁_[i] <= top))
      return "前壁検討位置" + MaruNum(static_cast<std::int16_t>(i + 1)) +
             "の高さｈが前壁の範囲（0～全高さH－底版厚Tt）を外れています！";
  const bool inclined = 形状種類_ == 2;
  const double counterfortTop = inclined ? 寸法2(29) - 寸法(2) : top;
  for (int i = 0; i <= 1; ++i)
    if (検討扶壁_[i] > kBlank && !(検討扶壁_[i] <= counterfortTop))
      return "扶壁検討位置" + MaruNum(static_cast<std::int16_t>(5 + i)) + "の高さｈｆが扶壁の天端" +
             (inclined ? "" : "（全高さH－底版厚Tt）") + "を超えています！";
  return {};
}
