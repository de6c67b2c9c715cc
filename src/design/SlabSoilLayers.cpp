// The backfill on the base slab as up to three horizontal soil layers
// (A on top, then B, then C) and the slab's own weight per area.
#include "design/SlabSoilLayers.h"

#include <algorithm>

#include "design/DesignCase.h"
#include "base/Format.h"

namespace SlabSoilLayers {

bool FullSelfWeights(const DesignCase& bi) { return bi.設計手法() != 0 && bi.GnBaseSlab() != 0; }

std::int16_t EarthLayerCount(const DesignCase& bi) {
  std::int16_t n = 1;
  if (bi.土圧B層()) {
    n = 2;
    // Soil C counts only together with soil B; with C alone the backfill stays one layer.
    if (bi.土圧C層()) n = 3;
  }
  return n;
}

double SoilLayerBottom(const DesignCase& bi, std::int16_t layer) {
  const std::int16_t n = EarthLayerCount(bi);
  if (layer == n || layer == 3) return bi.形状標高(形状標高項目::ブロック据付高) + bi.寸法(寸法項目::底版厚);
  if (layer == 1) return bi.形状標高(形状標高項目::裏込土境界線1);
  if (layer == 2) return bi.形状標高(形状標高項目::裏込土境界線2);
  return 0;
}

double SoilLayerHeight(const DesignCase& bi, double top, double waterLevel, std::int16_t layer, std::int16_t part) {
  double h = 0;
  if (part == 1 && top >= waterLevel) {
    const double b = SoilLayerBottom(bi, layer);
    // With the top at 5.0 and water at 2.0, a bottom at 3.0 gives 2.0, and a bottom at 1.0 stops
    // at the water and gives 3.0.
    h = b > waterLevel ? top - b : top - waterLevel;
  }
  // Clears rounding remainders as well as the negative height of a layer whose bottom lies above
  // its top.
  if (h < 0.0001) h = 0;
  return h;
}

double SoilLayerLoad(const DesignCase& bi, double top, double waterLevel, std::int16_t layer,
                     std::int16_t part, double& height, double& unitWeight) {
  using enum 単重項目;
  単重項目 wetItem = C層湿潤, submergedItem = C層水中, saturatedItem = C層飽和;
  if (layer == 1) wetItem = A層湿潤, submergedItem = A層水中, saturatedItem = A層飽和;
  else if (layer == 2) wetItem = B層湿潤, submergedItem = B層水中, saturatedItem = B層飽和;
  const double wet = bi.単重(wetItem);
  const double submerged = bi.単重(submergedItem);
  const double saturated = bi.単重(saturatedItem);

  if (part == 1) {
    height = SoilLayerHeight(bi, top, waterLevel, layer, 1);
    unitWeight = wet;
  } else {
    const double b = SoilLayerBottom(bi, layer);
    // The submerged part complements part 1: for a layer from 5.0 down to 1.0, water at 2.0 gives
    // 1.0, water at 6.0 the whole 4.0, and water at or below 1.0 nothing.
    if (b >= waterLevel) height = 0;
    else if (waterLevel > top) height = top - b;
    else height = waterLevel - b;
    unitWeight = FullSelfWeights(bi) ? saturated : submerged;
  }
  return -height * unitWeight;
}

bool SlabAboveWater(const DesignCase& bi) { return bi.据付高() >= bi.潮位(潮位項目::RWL); }

bool SlabWeighedFull(const DesignCase& bi) { return FullSelfWeights(bi) || SlabAboveWater(bi); }

double SlabUnitWeight(const DesignCase& bi) { return SlabWeighedFull(bi) ? bi.単重(単重項目::鉄筋コンクリート) : ValText(bi.盤重()); }

double FootingUnitWeight(const DesignCase& bi) { return SlabAboveWater(bi) ? bi.単重(単重項目::鉄筋コンクリート) : ValText(bi.盤重()); }

const char* ConcreteName(bool full) { return full ? "鉄筋コンクリート" : "鉄筋コンクリート（水中）"; }

double BaseSlabWeight(const DesignCase& bi, double& unitWeight) {
  unitWeight = SlabUnitWeight(bi);
  return bi.寸法(寸法項目::底版厚) * unitWeight;
}

double SubmergedFillHeight(const DesignCase& bi) {
  const double slabTop = bi.据付高() + bi.寸法(寸法項目::底版厚);
  // Held at 0 or more because std::clamp below needs an upper bound not less than its lower one.
  const double fill = std::max(0.0, bi.形状標高(形状標高項目::盛土高) - slabTop);
  return std::clamp(bi.高さ(水位差項目::底版上水深), 0.0, fill);
}

double WetFillHeight(const DesignCase& bi, double groundLevel) {
  const double slabTop = bi.据付高() + bi.寸法(寸法項目::底版厚);
  // Ground at 5.0 and R.W.L at 2.0 give 3.0 over a slab top at 1.0, but 2.0 over one at 3.0.
  return std::max(0.0, groundLevel - std::max(bi.潮位(潮位項目::RWL), slabTop));
}

double WaterHeadUnderSlab(const DesignCase& bi) { return std::max(0.0, bi.高さ(水位差項目::底版上水深) + bi.寸法(寸法項目::底版厚)); }

}  // namespace SlabSoilLayers
