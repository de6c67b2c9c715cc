// The input check: whether the case can be calculated.
#include <string>

#include "design/CBlockInfo.h"
#include "base/Math01.h"

namespace {

constexpr double kBlank = Math01::NoValue;

// The page's 2 to 5 change points make at most 8 earth-pressure points; a
// count of 9 would send the layer reads past the last record.
constexpr std::int16_t kMaxEarthPoints = 8;

bool Blank(double v) { return v == kBlank; }

}  // namespace

const char* CBlockInfo::LimitStateInputFault() const {
  if (設計手法_ == 0) return nullptr;
  // Every factor of the tables, and the structure factors γi the checks
  // apply, must be entered (an emptied box holds the no-value marker) and
  // positive; the product of all of them as well.
  const double (*tables[])[2] = {GmC_, GmS_, GfD_, GfS_, GfJ_, GfH_, GfW_, GfF_,
                                 GfDv_, GfDf_, GfPu_, GfK_, GfDs_, GbA_, GbC_};
  double product = 1.0;
  bool entered = true;
  auto take = [&](double v) {
    product *= v;
    if (!(v > kBlank)) entered = false;
  };
  for (const auto* table : tables)
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j) take(table[i][j]);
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
    if (count >= 0 && count <= kMaxEarthPoints) continue;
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
  // Profile 2, the second case of the pattern.
  for (std::int16_t i = 0; i < 荷重土圧数(1); ++i) {
    if (検討パターン_ == 1 && Blank(荷重土圧(i, 32))) {
      ShowCheckMessage("土圧荷重（地震時）が入力不足です。", DispFlag);
      return 0;
    }
    if (検討パターン_ == 2 && Blank(荷重土圧(i, 64))) {
      ShowCheckMessage("土圧荷重（引波時）が入力不足です。", DispFlag);
      return 0;
    }
  }

  // Entered check positions first; not a change of the case.
  double kept[4];
  int n = 0;
  for (int i = 0; i <= 3; ++i)
    if (!Blank(検討前壁_[i])) kept[n++] = 検討前壁_[i];
  for (int i = 0; i <= 3; ++i) 検討前壁_[i] = i < n ? kept[i] : kBlank;
  if (!(検討扶壁_[0] > kBlank) && 検討扶壁_[1] > kBlank) {
    検討扶壁_[0] = 検討扶壁_[1];
    検討扶壁_[1] = kBlank;
  }
  // The counterfort forces are summed from the top down, through section ⑥
  // before section ⑤; equal heights are one level.
  if (検討扶壁_[0] > kBlank && 検討扶壁_[1] > kBlank && 検討扶壁_[1] < 検討扶壁_[0]) {
    ShowCheckMessage("扶壁検討位置⑥は⑤より高くしてください！", DispFlag);
    return -1;
  }

  if (形状種類_ == 2 && !(寸法(10) > kBlank)) ShowCheckMessage("前壁水平距離が異常です。", DispFlag);

  // Counterfort lengths shorter than the haunch are lengthened to it.
  if (DispFlag && (形状種類_ == 0 || 形状種類_ == 1)) {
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

  // Under the limit-state method the factors and chloride inputs the
  // engine divides and multiplies by must be entered in both modes: the
  // reinforcement page runs the engine on what the silent check lets
  // through.
  const char* limitStateFault = LimitStateInputFault();
  if (!DispFlag) {
    if (limitStateFault != nullptr) return -1;
    有効_ = true;
    return 0;
  }

  // Hard checks: the first that fails ends the check.
  auto fail = [&](const char* text) -> std::int16_t {
    ShowCheckMessage(text, DispFlag);
    return -1;
  };
  const bool footing = 形状種類_ == 0 || 形状種類_ == 1;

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

  if (limitStateFault != nullptr) return fail(limitStateFault);

  const double B = 寸法(0), H = 寸法(1), Tt = 寸法(2), L = 寸法(4), Tz = 寸法(5);
  const double Tf = 寸法(12), Sh = 寸法(13);
  if (!(H > 0.001)) return fail("全高さHが未入力です！");
  if (!(B > 0.001)) return fail("全幅Bが未入力です！");
  if (!(Tt > 0.001)) return fail("底版厚Ttが未入力です！");
  if (!(Tz > 0.001)) return fail("前壁厚Tzが未入力です！");
  if (!(Tf > 0.001)) return fail("扶壁厚Tfが未入力です！");
  if (!(L > 0.001)) return fail("奥行長Lが未入力です！");

  if (!(H - Tt > Sh && L - Tz > Sh)) return fail("ハンチ厚Shが大きすぎます！");

  if (footing) {
    const double La = 寸法(7), Ha = 寸法(8), Sa = 寸法(9);
    if (!(La > 0.001)) return fail("フーチング長が未入力です！");
    if (!(Ha > 0.001)) return fail("フーチング厚が未入力です！");
    if (!(Sa < La)) return fail("フーチングハンチが大きすぎます！");
    if (!(Sa < Ha)) return fail("フーチング厚が大きすぎます！");
  }

  if (NFhk_ >= 1) {
    const double Bb = 寸法(16), Ba = 寸法(17);
    if (!(Bb > 0.001)) return fail("扶壁間長Bbが未入力です！");
    if (!(B + 0.001 - Tf > Bb)) return fail("扶壁間長Bbが大きすぎます！");
    if (!((B - Tf) / 2 > Ba)) return fail("張出長Baが大きすぎます！");
  }

  有効_ = true;
  return 0;
}
