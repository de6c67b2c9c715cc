// Limit-state engine: the base slab.
#pragma once

#include <cstdint>

namespace Gen_CalB {

// The engineer's bar choices for the base slab: [check position 0-8][face 0-2]
// (face 0 upper face, 1 lower face).
extern std::int16_t RebarKind1[9][3];
extern std::int16_t RebarKind2[9][3];
extern double RebarPitch[9][3];

// ---------------------------------------------------------------- base-slab loads and forces
// Filled by GenTeiForces. Positions: 0-2 the check sections (with two
// sections 0 the first and 1 the heel, 2 untouched), 3 the end of the
// ground reaction. Case 0 the normal case, 1 the second case. Loads in
// kN/m2, positive upward; moments in kN·m and shears in kN per metre of
// strip. With two counterforts face 0 holds, positive, the moment that puts
// the upper face in tension and face 1, negative, the one that puts the
// lower face in tension; with one counterfort face 0 alone, signed.
extern double PosX[9];                  // [p] m from the toe (position 3: the normal case's)
extern double SlabWeight[9];            // [p] −slab weight
extern double WaterPres[9][3];          // [p][0] hydrostatic pressure under the slab, [p][1] its head (m)
extern double Surcharge[9][3];          // [p][case] −surcharge
extern double BackPres[9][3];           // [p][case] back earth pressure "Dv"
extern double Friction[9][3];           // [p][case] front-wall friction "Df"
extern double Uplift[9][3];             // [p][case] −negative uplift (case 1 always 0)
extern double GroundReact[9][3];        // [p][case] ground reaction
extern double PdUlt[9][5];              // [p][case] ultimate design load "Pd"
extern double PdSrv[9][5];              // [p][case 0] serviceability design load "Ps"
extern double MdUlt[9][5][3];           // [p][case][face]
extern double VdUlt[9][5][3];
extern double MdSrv[9][5][3];           // case 0 only
extern double VdSrv[9][5][3];           // case 0 only

// Loads from above on the base slab at check position p (0-8), written by
// CBlockInfo::底盤上載荷重2007 on every call for its position; layer 0-2 is
// soil A, B, C, part 0 the part below and 1 the part above the residual
// water level, case 0 the normal case and 1 the second case.
extern double SoilLoad[9];              // [p] sum of the three layer loads, kN/m2
extern double DeadLoad[9][3];           // [p][case] slab weight + backfill (+ surcharge), kN/m2
extern double LayerLoad[9][3];          // [p][layer] load of the layer, kN/m2
extern double LayerHeight[9][3][2];     // [p][layer][part] height, m
extern double LayerGamma[9][3][2];      // [p][layer][part] unit weight used, kN/m3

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

// Design loads and member forces of the base slab.
void GenTeiForces();

void Reset();

}  // namespace Gen_CalB
