// The base slab's loads from above, layer by layer: the backfill standing on
// the slab as up to three horizontal soil layers (A on top, then B, then C)
// and the slab's own weight per area.
#pragma once

#include <cstdint>

// Loads from above on the base slab at check position p (0-8), a record
// its owner keeps: DesignCase::底盤上載荷重 fills the entry of the
// position it works out in the record it is given. The engine's base-slab
// forces keep theirs in the run's results; the base-slab chapters print and
// draw from their own. Layer 0-2 is soil A, B, C; part 0 the part below and
// 1 the part above the residual water level; case 0 the normal case and 1
// the second case.
struct SlabLayerLoads {
  // [p] sum of the three layer loads, kN/m2.
  double SoilLoad[9] = {};
  // [p][case] slab weight + backfill (+ surcharge), kN/m2.
  double DeadLoad[9][3] = {};
  // [p][layer] load of the layer, kN/m2.
  double LayerLoad[9][3] = {};
  // [p][layer][part] height, m.
  double LayerHeight[9][3][2] = {};
  // [p][layer][part] unit weight used, kN/m3.
  double LayerGamma[9][3][2] = {};
};

class DesignCase;

// The layers and the slab's weight of a case. They read the case afresh on
// every call and change nothing.
namespace SlabSoilLayers {

// Self-weights in full (saturated soil below the water, the full concrete
// weight) apply only under the limit-state method with the design-load
// option "自重、静水圧に分けて計算"; otherwise buoyancy is taken through the
// submerged weights.
bool FullSelfWeights(const DesignCase& designCase);
// Number of backfill layers: 1, 2 with soil B, 3 with soil B and C.
std::int16_t EarthLayerCount(const DesignCase& designCase);
// Level of the bottom of layer 1-3; 0 for any other number.
double SoilLayerBottom(const DesignCase& designCase, std::int16_t layer);
// Height of the layer above waterLevel (part 1); never below 0.
double SoilLayerHeight(const DesignCase& designCase, double top, double waterLevel, std::int16_t layer, std::int16_t part);
// Pressure of the part above (part 1) or below (any other part) waterLevel
// of the layer whose top is at top: -height * unitWeight, kN/m2; hands back
// the height and unit weight it used.
double SoilLayerLoad(const DesignCase& designCase, double top, double waterLevel, std::int16_t layer,
                     std::int16_t part, double& height, double& unitWeight);
// Whether the base slab stands wholly above the residual water level (a
// block installed at or above R.W.L): it is then weighed dry.
bool SlabAboveWater(const DesignCase& designCase);
// Whether the slab is weighed with the concrete's full weight: where the
// self-weights are taken in full or the slab is dry.
bool SlabWeighedFull(const DesignCase& designCase);
// The slab's unit weight, kN/m3: the full concrete weight where
// SlabWeighedFull, the buoyant weight otherwise.
double SlabUnitWeight(const DesignCase& designCase);
// The footing's unit weight, kN/m3: the full concrete weight where the
// block stands at or above R.W.L (the footing is then dry), the buoyant
// weight otherwise, under either method.
double FootingUnitWeight(const DesignCase& designCase);
// The name of the concrete as the slab's or the footing's unit weight takes
// it, for the load pages: "鉄筋コンクリート（水中）" for the buoyant weight,
// "鉄筋コンクリート" for the full one.
const char* ConcreteName(bool full);
// Slab weight per area, kN/m2 (positive); hands back the unit weight used.
double BaseSlabWeight(const DesignCase& designCase, double& unitWeight);
// The height of the backfill below R.W.L above the slab, clipped to the
// backfill (never negative, never above the fill), m.
double SubmergedFillHeight(const DesignCase& designCase);
// The height of the backfill above R.W.L at a ground level over the slab:
// from the ground down to R.W.L or to the slab top, whichever is higher;
// never negative, m.
double WetFillHeight(const DesignCase& designCase, double groundLevel);
// The water head at the slab's underside, R.W.L less the base level, m;
// 0 for a slab above the water.
double WaterHeadUnderSlab(const DesignCase& designCase);

}  // namespace SlabSoilLayers
