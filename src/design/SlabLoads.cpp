// Vertical loads on the base slab and the footing at a horizontal position:
// self weight, backfill, surcharge, ground reaction and uplift, and the net
// loads the member checks work with. Loads from above are negative, the
// ground reaction, the uplift and the net loads positive upward.
#include <cmath>

#include "design/DesignCase.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "design/SlabSoilLayers.h"
#include "platform/Platform.h"

namespace {

// Uplift intensity p beginning at distance d from the toe and falling
// linearly to 0 at the heel L.
double UpliftAt(double PosX, double p, double d, double L) {
  if (PosX < d || PosX > L) return 0;
  // An uplift that starts at the heel has no extent.
  if (L == d) return 0;
  return p * (L - PosX) / (L - d);
}

}  // namespace

double DesignCase::フーチング自重(double PosX) const {
  const double gamma = SlabSoilLayers::FootingUnitWeight(*this);
  double w = 0;
  if (0 <= PosX && PosX <= 寸法(寸法項目::フーチング長)) {
    w = Numerics::OnLine(0, gamma * 寸法(寸法項目::フーチング厚), 寸法(寸法項目::フーチング長), gamma * (寸法(寸法項目::フーチング厚) + 寸法(寸法項目::フーチングハンチ)), PosX);
  }
  return RoundResult(w, 0.001, 丸めSw_);
}

double DesignCase::揚圧力(double PosX) const {
  return RoundResult(UpliftAt(PosX, 荷重揚圧力(揚圧力項目::揚圧力強度), 荷重揚圧力(揚圧力項目::フーチングからの距離), 寸法(寸法項目::全奥行)), 0.001, 丸めSw_);
}

double DesignCase::限界状態揚圧力(double PosX) const {
  return RoundResult(UpliftAt(PosX, 限界状態荷重揚圧力(揚圧力項目::揚圧力強度), 限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), 寸法(寸法項目::全奥行)), 0.001, 丸めSw_);
}

double DesignCase::地盤反力(double PosX, std::int32_t item) const {
  if (item != LoadCase::kNormal && item != LoadCase::kSeismic && item != LoadCase::kPullBack && item != LoadCase::kFourth) return 0;
  const double q1 = 荷重地盤反力(地盤反力項目::前端強度, item);
  const double q2 = 荷重地盤反力(地盤反力項目::後端強度, item);
  // A far-end value left blank makes the reaction triangular, ending at
  // the contact length of entry 2.
  const double xe = q2 <= Numerics::NoValue ? 荷重地盤反力(地盤反力項目::接地長, item) : 寸法(寸法項目::全奥行);
  double q = 0;
  if (PosX <= xe) q = Numerics::OnLine(0, q1, xe, q2, PosX);
  return RoundResult(q, 0.001, 丸めSw_);
}

double DesignCase::フーチング合成荷重(double PosX, std::int32_t item) const {
  double q = 地盤反力(PosX, item) - フーチング自重(PosX);
  if (検討パターン() == 2 && 揚圧力考慮() && item == LoadCase::kPullBack) q -= 揚圧力(PosX);
  return RoundResult(q, 0.001, 丸めSw_);
}

double DesignCase::底盤上載荷重(std::int16_t NP, double PosX, std::int32_t item, SlabLayerLoads& SlabLayers) const {
  if (NP < 0 || NP > 8) Platform::Stop("番号が異常です");
  const int c = item > LoadCase::kNormal ? 1 : 0;

  for (int layer = 0; layer <= 2; ++layer) {
    SlabLayers.LayerLoad[NP][layer] = 0;
    for (int part = 0; part <= 1; ++part) {
      SlabLayers.LayerHeight[NP][layer][part] = 0;
      SlabLayers.LayerGamma[NP][layer][part] = 0;
    }
  }

  double slabGamma = 0;
  const double s = -SlabSoilLayers::BaseSlabWeight(*this, slabGamma);

  // The surcharge enters here under the allowable stress method only; the
  // limit-state engine takes it as a load of its own. An inclined front
  // wall stands over the first check position: neither backfill nor the
  // surcharge on its surface rests on the slab there (the chapter prints
  // that load as the slab's weight alone, and the middle section as the
  // mean of the two).
  double q = 0;
  if (設計手法() == 0 && !(形状種類() == 2 && NP == 0)) {
    if (検討パターン() == 2) q = item == LoadCase::kPullBack ? -上載荷重(LoadCase::kPullBack) : -上載荷重(LoadCase::kNormal);
    else q = item == LoadCase::kSeismic ? -上載荷重(LoadCase::kSeismic) : -上載荷重(LoadCase::kNormal);
  }

  const std::int16_t layers = SlabSoilLayers::EarthLayerCount(*this);
  for (std::int16_t i = 0; i < layers; ++i) {
    // The top layer begins at the ground surface, which the inclined wall
    // takes level at the fill; a position beyond the ground over the slab
    // (the end of a short ground reaction, on the footing) has none of it.
    // Levels are free: a surface at or below 0 is ground as any other.
    double top = 0;
    bool ground = true;
    if (i == 0) {
      if (形状種類() == 2) {
        top = 形状標高(形状標高項目::盛土高);
      } else {
        ground = 地表面上(PosX);
        top = 地表面高さ(PosX);
      }
    } else if (i == 1) {
      top = 形状標高(形状標高項目::裏込土境界線1);
    } else {
      top = 形状標高(形状標高項目::裏込土境界線2);
    }

    // No backfill over the inclined wall's first check position.
    if (形状種類() == 2 && NP == 0) continue;
    if (!ground) continue;

    double h1 = 0, w1 = 0, h0 = 0, w0 = 0;
    const double above =
        SlabSoilLayers::SoilLayerLoad(*this, top, 潮位(潮位項目::RWL), static_cast<std::int16_t>(i + 1), 1, h1, w1);
    const double below =
        SlabSoilLayers::SoilLayerLoad(*this, top, 潮位(潮位項目::RWL), static_cast<std::int16_t>(i + 1), 0, h0, w0);
    SlabLayers.LayerHeight[NP][i][1] = h1;
    SlabLayers.LayerGamma[NP][i][1] = w1;
    SlabLayers.LayerHeight[NP][i][0] = h0;
    SlabLayers.LayerGamma[NP][i][0] = w0;
    SlabLayers.LayerLoad[NP][i] = above + below;
  }

  SlabLayers.SoilLoad[NP] =
      SlabLayers.LayerLoad[NP][0] + SlabLayers.LayerLoad[NP][1] + SlabLayers.LayerLoad[NP][2];
  SlabLayers.DeadLoad[NP][c] = q + s + SlabLayers.SoilLoad[NP];

  // Inclined front wall, middle of three sections: half the backfill. Any
  // section code other than 0 counts as three sections, as at position 3.
  if (形状種類() == 2 && NP == 1 && 検討底盤() != 0) {
    SlabLayers.DeadLoad[1][c] = (s + SlabLayers.DeadLoad[1][c]) / 2;
  }

  // Position 3 lies on the line through the first and the last section.
  if (NP == 3) {
    const double x0 = comp底盤位置(1);
    const double x1 = comp底盤位置(3);
    const double v0 = 底盤上載荷重(0, x0, item, SlabLayers);
    // The heel's own position: 1 with two check sections, 2 with three (a
    // code other than 0 from a foreign file counts as three).
    const std::int16_t heel = 検討底盤() == 0 ? 1 : 2;
    const double v1 = 底盤上載荷重(heel, x1, item, SlabLayers);
    SlabLayers.DeadLoad[3][c] = Numerics::OnLine(x0, v0, x1, v1, PosX);
  }

  SlabLayers.DeadLoad[NP][c] = RoundResult(SlabLayers.DeadLoad[NP][c], 0.001, 丸めSw_);
  return SlabLayers.DeadLoad[NP][c];
}

double DesignCase::底盤上載荷重(std::int16_t NP, double PosX, std::int32_t item) const {
  SlabLayerLoads layers;
  return 底盤上載荷重(NP, PosX, item, layers);
}

double DesignCase::底盤合成荷重(std::int16_t NP, double PosX, std::int32_t item, SlabLayerLoads& layers) const {
  double q = 地盤反力(PosX, item) - std::fabs(底盤上載荷重(NP, PosX, item, layers));
  if (検討パターン() == 2 && 揚圧力考慮() && item == LoadCase::kPullBack) q -= 揚圧力(PosX);
  return RoundResult(q, 0.001, 丸めSw_);
}

double DesignCase::底盤合成荷重(std::int16_t NP, double PosX, std::int32_t item) const {
  SlabLayerLoads layers;
  return 底盤合成荷重(NP, PosX, item, layers);
}
