// Limit-state engine: the base slab.
#pragma once

#include <cstdint>
#include <string>

#include "limitstate/GenStore.h"

namespace Gen_CalB {

// ---------------------------------------------------------------- base-slab loads and forces
// Filled by GenTeiForces. Positions: 0-2 the check sections (with two
// sections 0 the first and 1 the heel, 2 untouched), 3 the end of the
// ground reaction. Case 0 the normal case, 1 the second case. Loads in
// kN/m2, positive upward; moments in kN·m and shears in kN per metre of
// strip. With two counterforts face 0 holds, positive, the moment that puts
// the upper face in tension and face 1, negative, the one that puts the
// lower face in tension; with one counterfort face 0 alone, signed.
#define GEN_CALB_FORCES(X)                                                                                     \
  X(double, PosX, [9])                   /* [p] m from the toe (position 3: the normal case's) */              \
  X(double, SlabWeight, [9])             /* [p] −slab weight */                                                \
  X(double, WaterPres, [9][3])           /* [p][0] hydrostatic pressure under the slab, [p][1] its head (m) */ \
  X(double, Surcharge, [9][3])           /* [p][case] −surcharge */                                            \
  X(double, BackPres, [9][3])            /* [p][case] back earth pressure "Dv" */                              \
  X(double, Friction, [9][3])            /* [p][case] front-wall friction "Df" */                              \
  X(double, Uplift, [9][3])              /* [p][case] −negative uplift (case 1 always 0) */                    \
  X(double, GroundReact, [9][3])         /* [p][case] ground reaction */                                       \
  X(double, PdUlt, [9][5])               /* [p][case] ultimate design load "Pd" */                             \
  X(double, PdSrv, [9][5])               /* [p][case 0] serviceability design load "Ps" */                     \
  X(double, MdUlt, [9][5][3])            /* [p][case][face] */                                                 \
  X(double, VdUlt, [9][5][3])                                                                                  \
  X(double, MdSrv, [9][5][3])            /* case 0 only */                                                     \
  X(double, VdSrv, [9][5][3])            /* case 0 only */
GEN_CALB_FORCES(GEN_DECLARE)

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

// Design loads and member forces of the base slab.
void GenTeiForces();

// ---------------------------------------------------------------- base-slab checks
// [position 0-8][case 0-4][face 0-2] of the check sections (0 and 1 with
// two sections, 0-2 with three); every other entry keeps what it held.
// With one counterfort face 0 alone, its tension face following the sign
// of Md.
// Ultimate bending (GenTeiBending), both cases.
#define GEN_CALB_BENDING(X) GEN_SECTION_BENDING(X)
GEN_CALB_BENDING(GEN_DECLARE)
// Shear (GenTeiShear).
#define GEN_CALB_SHEAR(X) GEN_SECTION_SHEAR(X)
GEN_CALB_SHEAR(GEN_DECLARE)
// Serviceability (GenTeiService), case 0 only; cover, coefficient and C0
// of the exposure face, the face whose bars the moment puts in tension.
#define GEN_CALB_SERVICE(X)                                        \
  X(double, CrackK1, [9][5][3])          /* 1.0 */                 \
  X(double, CrackK2, [9][5][3])          /* 2007 rules only */     \
  X(double, CrackK3, [9][5][3])          /* 2007 rules only */     \
  X(std::int16_t, BarLayers, [9][5][3])  /* 1 (2007 rules only) */ \
  X(double, Cover, [9][5][3])            /* cm */                  \
  X(double, CrackPitch, [9][5][3])       /* mm */                  \
  X(double, SrvBarDia, [9][5][3])        /* mm */                  \
  X(double, K, [9][5][3])                                          \
  X(double, J, [9][5][3])                                          \
  X(double, SigmaSe, [9][5][3])          /* N/mm2 */               \
  X(double, EpsCsd, [9][5][3])           /* 0 */                   \
  X(double, CrackW, [9][5][3])           /* cm */                  \
  X(double, CrackCoef, [9][5][3])                                  \
  X(double, CrackWlim, [9][5][3])        /* cm */                  \
  X(std::string, CrackJudge, [9][5][3])
GEN_CALB_SERVICE(GEN_DECLARE)
// Chloride check (示方Sw 1).
#define GEN_CALB_CHLORIDE(X)                              \
  X(std::string, ChlorideJudge, [9][5][3])                \
  X(double, ChlorideRatio, [9][5][3])    /* γi·Cd/Clim */ \
  X(double, ChlorideCd, [9][5][3])       /* kg/m3 */      \
  X(double, Dd, [9][5][3])               /* cm2/year */   \
  X(double, WL, [9][5][3])                                \
  X(double, ChlorideC0, [9][5][3])       /* kg/m3 */
GEN_CALB_CHLORIDE(GEN_DECLARE)
// Concrete stress (K2007Sw 1).
#define GEN_CALB_CONCRETE_STRESS(X)                            \
  X(std::string, SigmaCJudge, [9][5][3])                       \
  X(double, SigmaCFlag, [9][5][3])       /* 0 "OK", 2 "OUT" */ \
  X(double, SigmaC, [9][5][3])           /* N/mm2 */           \
  X(double, SigmaCFactored, [9][5][3])   /* γi·σc */           \
  X(double, SigmaCLimit, [9][5][3])      /* 0.4·f'ck */
GEN_CALB_CONCRETE_STRESS(GEN_DECLARE)

// The checks of the base slab, in the order the engine runs them.
void GenTeiBending();
void GenTeiService();
void GenTeiShear();

// Shows the base-slab results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both faces' ultimate grids with their
// boxes, then both serviceability grids. Only the boxes of position 2 are
// shown or hidden, by the number of check sections.
void GenTeiShowGrid();

// Every value of the module above, in order, for the two uses besides its
// declaration: Gen_CalB.cpp defines each one value-initialised (0, the
// empty text) and Reset gives each that value again.
#define GEN_CALB_DATA(X)      \
  GEN_CALB_FORCES(X)          \
  GEN_CALB_LAYERS(X)          \
  GEN_CALB_BENDING(X)         \
  GEN_CALB_SHEAR(X)           \
  GEN_CALB_SERVICE(X)         \
  GEN_CALB_CHLORIDE(X)        \
  GEN_CALB_CONCRETE_STRESS(X)

void Reset();

}  // namespace Gen_CalB
