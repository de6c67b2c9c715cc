// Limit-state engine: the base slab.
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/GenStore.h"
#include "limitstate/LimitStateResults.h"

namespace Gen_CalB {


// Loads from above on the base slab at check position p (0-8), written by
// CBlockInfo::底盤上載荷重2007 on every call for its position; layer 0-2 is
// soil A, B, C, part 0 the part below and 1 the part above the residual
// water level, case 0 the normal case and 1 the second case.
#define GEN_CALB_LAYERS(X)                                                                           \
  X(double, SoilLoad, [9])               /* [p] sum of the three layer loads, kN/m2 */               \
  X(double, DeadLoad, [9][3])            /* [p][case] slab weight + backfill (+ surcharge), kN/m2 */ \
  X(double, LayerLoad, [9][3])           /* [p][layer] load of the layer, kN/m2 */                   \
  X(double, LayerHeight, [9][3][2])      /* [p][layer][part] height, m */                            \
  X(double, LayerGamma, [9][3][2])       /* [p][layer][part] unit weight used, kN/m3 */
GEN_CALB_LAYERS(GEN_DECLARE)

// The backfill standing on the base slab as up to three soil layers and the
// slab's own weight (Gen_CalB_Layers.cpp). They read the design case afresh
// on every call and change nothing.
// Number of backfill layers: 1, 2 with soil B, 3 with soil B and C.
std::int16_t EarthLayerCount();
// Level of the bottom of layer 1-3; 0 for any other number.
double SoilLayerBottom(std::int16_t layer);
// Height of the layer above waterLevel (part 1); never below 0.
double SoilLayerHeight(double top, double waterLevel, std::int16_t layer, std::int16_t part);
// Pressure of the part above (part 1) or below (any other part) waterLevel
// of the layer whose top is at top: -height * unitWeight, kN/m2; hands back
// the height and unit weight it used.
double SoilLayerLoad(double top, double waterLevel, std::int16_t layer, std::int16_t part,
                     double& height, double& unitWeight);
// Slab weight per area, kN/m2 (positive); hands back the unit weight used.
double BaseSlabWeight(double& unitWeight);

// Design loads and member forces of the base slab (results.baseSlab).
void GenTeiForces(LimitStateResults& results);

// ---------------------------------------------------------------- base-slab checks
// Their results are in results.baseSlab (LimitStateResults.h).

// The checks of the base slab, in the order the engine runs them.
void GenTeiBending(LimitStateResults& results);
void GenTeiService(LimitStateResults& results);
void GenTeiShear(LimitStateResults& results);

// Shows the base-slab results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both faces' ultimate grids with their
// boxes, then both serviceability grids. Only the boxes of position 2 are
// shown or hidden, by the number of check sections.
void GenTeiShowGrid(const LimitStateResults& results);

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalB.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALB_DATA(X)      \
  GEN_CALB_LAYERS(X)

void Reset();

}  // namespace Gen_CalB
