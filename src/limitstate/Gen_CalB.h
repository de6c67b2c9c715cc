// Limit-state engine: the base slab.
#pragma once

#include <cstdint>
#include <string>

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

// ---------------------------------------------------------------- base-slab checks
// [position 0-8][case 0-4][face 0-2] of the check sections (0 and 1 with
// two sections, 0-2 with three); every other entry keeps what it held.
// With one counterfort face 0 alone, its tension face following the sign
// of Md.
// Ultimate bending (GenTeiBending), both cases.
extern double SecB[9][5][3];       // width b = 100 cm
extern double SecH[9][5][3];       // thickness h, cm
extern double SecDc[9][5][3];      // distance d' of the bar centre, whole cm
extern double SecD[9][5][3];       // effective depth d, cm
extern double As[9][5][3];         // steel area, cm2 per metre
extern double PRatio[9][5][3];     // steel ratio
extern double Mud[9][5][3];        // design bending capacity, kN·m
extern double BendAux[9][5][3];    // γi·|Md|
extern double BendRatio[9][5][3];  // γi·|Md|/Mud
extern std::string BendJudge[9][5][3];
// Shear (GenTeiShear): [position 0-4][case 0-2][face 0-2][state 0-2],
// state 0 ultimate (cases 0 and 1), 1 serviceability (case 0, against
// 0.7·Vcd).
extern double BetaD[5][3][3][3];
extern double BetaP[5][3][3][3];
extern double BetaN[5][3][3][3];
extern double Fvcd[5][3][3][3];
extern double Vcd[5][3][3][3];
extern double ShearAux[5][3][3][3];
extern double ShearRatio[5][3][3][3];
extern std::string ShearJudge[5][3][3][3];
// Serviceability (GenTeiService), case 0 only; cover, coefficient and C0
// of the exposure face, the face whose bars the moment puts in tension.
extern double CrackK1[9][5][3];          // 1.0
extern double CrackK2[9][5][3];          // 2007 rules only
extern double CrackK3[9][5][3];          // 2007 rules only
extern std::int16_t BarLayers[9][5][3];  // 1 (2007 rules only)
extern double Cover[9][5][3];            // cm
extern double CrackPitch[9][5][3];       // mm
extern double SrvBarDia[9][5][3];        // mm
extern double K[9][5][3];
extern double J[9][5][3];
extern double SigmaSe[9][5][3];          // N/mm2
extern double EpsCsd[9][5][3];           // 0
extern double CrackW[9][5][3];           // cm
extern double CrackCoef[9][5][3];
extern double CrackWlim[9][5][3];        // cm
extern std::string CrackJudge[9][5][3];
// Chloride check (示方Sw 1).
extern std::string ChlorideJudge[9][5][3];
extern double ChlorideRatio[9][5][3];    // γi·Cd/Clim
extern double ChlorideCd[9][5][3];       // kg/m3
extern double Dd[9][5][3];               // cm2/year
extern double WL[9][5][3];
extern double ChlorideC0[9][5][3];       // kg/m3
// Concrete stress (K2007Sw 1).
extern std::string SigmaCJudge[9][5][3];
extern double SigmaCFlag[9][5][3];       // 0 "OK", 2 "OUT"
extern double SigmaC[9][5][3];           // N/mm2
extern double SigmaCFactored[9][5][3];   // γi·σc
extern double SigmaCLimit[9][5][3];      // 0.4·f'ck

// The checks of the base slab, in the order the engine runs them.
void GenTeiBending();
void GenTeiService();
void GenTeiShear();

// Shows the base-slab results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both faces' ultimate grids with their
// boxes, then both serviceability grids. Only the boxes of position 2 are
// shown or hidden, by the number of check sections.
void GenTeiShowGrid();

void Reset();

}  // namespace Gen_CalB
