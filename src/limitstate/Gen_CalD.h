// Limit-state engine: the counterforts and the pull-out of the joint bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Gen_CalD {

// The engineer's bar choices for the counterforts: [bar layer 0-2 for
// layers 1-3][counterfort section 0-8]. A count is kept as the data file
// held it, a fraction too, for the input check to refuse (as a pitch is).
extern std::int16_t FhkRebarKind[3][9];
extern double FhkRebarCount[3][9];

// The joint bars: [joint 0-2] (0 front wall/counterfort, 1 base slab/counterfort).
extern std::int16_t NukRebarKind[3];
extern double NukRebarPitch[3];

// ---- counterfort section forces (GenFhkForces)
// Index s the limit state (0 ultimate, 1 serviceability), c the case (0
// normal, 1 the second case), k the section (0 Ａ, 1 Ｂ, 2 Ｃ), r the row of
// a load face. Computed for (s, c) = (0, 0), (0, 1) and (1, 0).

// Columns of the load table, one per face row of (s, c).
enum FhkCoefColumn : int {
  kCoefP = 0,    // intensity, kN/m2 (kN for the concentrated traction face)
  kCoefH = 1,    // height, m (1.0 for the concentrated face)
  kCoefKei = 2,  // shape factor 係数: 1.0 rectangle or concentrated, 0.5 triangle
  kCoefGf = 3,   // load factor γf of the face for (s, c)
  kCoefS = 4,    // factored shear, kN
  kCoefY = 5,    // lever arm above the section next below, m
  kCoefM = 6,    // factored moment, kN·m
};
// [column][s][c], rows 0 to FhkRowCount(s, c) - 1.
extern std::vector<double> FhkCoef[7][3][3];
// Load type of each row: 0 earth pressure, 1 residual water, 2 traction,
// 3 wave pull-back pressure. [s][c], rows as FhkCoef.
extern std::vector<std::int16_t> FhkTp[3][3];
extern std::int16_t FhkRowCount[3][3];

// [s][c][k]: design shear (kN) and moment (kN·m) of a section, the dynamic
// water pressure included.
extern double FhkS[3][3][4];
extern double FhkM[3][3][4];
// Sections Ｂ and Ｃ: shear and moment without dynamic water, the height of
// their resultant above the section (m) and above the next lower section,
// and the shear and its moment carried to the next lower section.
extern double FhkS0[3][3][4];
extern double FhkM0[3][3][4];
extern double FhkArm[3][3][4];
extern double FhkArmDown[3][3][4];
extern double FhkSDown[3][3][4];
extern double FhkMDown[3][3][4];
// Sections Ｂ and Ｃ: the row after which the last run recorded the
// section, -1 when it was recorded before the first row, kSecNotReached
// when the last run did not record it (the section is not entered).
constexpr std::int16_t kSecNotReached = -2;
extern std::int16_t FhkSecRow[3][3][4];
// [k]: the dynamic water pressure of the ultimate seismic combination:
// resultant per metre Pdw (kN/m), width of one counterfort (m), load
// factor, force Hdw (kN), its height above the section (m), moment Mdw.
extern double FhkPdw[4];
extern double FhkDwBb[4];
extern double FhkDwGf[4];
extern double FhkHdw[4];
extern double FhkDwGy[4];
extern double FhkMdw[4];

// The counterfort section forces of the three combinations, from the load
// faces of the allowable-stress forces with the load factors of each
// combination, and the coefficient trace "FUHEKI_K.CSV" in the print folder.
// A trace that cannot be written is reported once; the forces stay.
void GenFhkForces();

// ---- counterfort check sections as T-sections (GenFhkBending and the two
// section builders), index k the section (0 Ａ, 1 Ｂ, 2 Ｃ; 0 to 検討扶壁数 - 1
// used), c the case (0 normal, 1 the second case). Lengths in cm.
// Geometry items [k][c][item]: 0 to 3 the inclined section of the
// fishing-port standard, 4 the effective flange width b.
extern double FhkSecGeom[9][5][5];
extern double FhkWidthAux[9][5][11];  // the terms of the flange-width rule
extern double FhkH[9][5];             // section height h
extern double FhkDc[9][5];            // d', tension edge to the bar centroid
extern double FhkD[9][5];             // effective depth d
extern double FhkDc0[9][5];           // d' before its conversion by 1/cos θ
extern double FhkT[9][5];             // flange thickness t
extern double FhkBw[9][5];            // web width bw
extern double FhkAsBar[9][5];         // area of the bars of the three layers, cm2
extern double FhkAs[9][5];            // steel area counted in the section, cm2
extern double FhkPRatio[9][5];        // As/(b·d)
extern double FhkX[9][5];             // depth of the stress block's neutral axis
extern double FhkY[9][5];             // depth of the compression resultant (T-section)
extern double FhkMud[9][5];           // bending capacity, kN·m
extern double FhkGiMd[9][5];          // γi·|Md|, kN·m
extern double FhkBendRatio[9][5];     // γi·|Md|/Mud
extern std::string FhkBendJudge[9][5];  // "OK", "OUT" or three blanks

// ---- serviceability, normal case (GenFhkService): [k][0]
extern double FhkCrackK1[9][5];       // 1.0
extern double FhkCrackCover[9][5];    // cover c, cm
extern double FhkCrackSpacing[9][5];  // bar centre spacing cs, mm
extern double FhkSrvBarDia[9][5];     // diameter of the layer-1 bars, mm
extern double FhkK[9][5];             // neutral-axis ratio k used
extern double FhkKT[9][5];            // k of the T-section formula
extern double FhkNeutralX[9][5];      // x = k·d used, cm
extern double FhkNeutralXT[9][5];     // x of the T-section formula, cm
extern double FhkJ[9][5];             // lever-arm ratio j
extern double FhkLayerSpan[9][5];     // outermost to innermost bar layer, cm
extern double FhkSigmaS[9][5];        // steel stress at the bar centroid, N/mm2
extern double FhkSigmaSe[9][5];       // steel stress at the outermost layer, N/mm2
extern double FhkShrinkStrain[9][5];  // ε'csd, 0
extern double FhkCrackK2[9][5];       // k2 (2007 formula)
extern std::int16_t FhkLayerCount[9][5];  // bar layers n for k3 (2007 formula)
extern double FhkCrackK3[9][5];       // k3 (2007 formula)
extern double FhkCrackW[9][5];        // crack width w, cm
extern double FhkCrackCoef[9][5];     // allowable crack width per cm of cover
extern double FhkCrackWlim[9][5];     // allowable crack width wa, cm
extern std::string FhkCrackJudge[9][5];
extern double FhkWL[9][5];            // w/l (chloride check)
extern double FhkDd[9][5];            // design diffusion coefficient, cm2/year
extern double FhkCd[9][5];            // chloride concentration at the bars, kg/m3
extern double FhkIonRatio[9][5];      // γi·Cd/Clim
extern std::string FhkIonJudge[9][5];
extern double FhkSigmaC[9][5];        // concrete stress σc, N/mm2 (2007 rules)
extern double FhkGiSigmaC[9][5];      // γi·σc
extern double FhkSigmaCLimit[9][5];   // 0.4·f'ck
extern double FhkSigmaCJudgeVal[9][5];  // 0 with "OK", 2 with "OUT"
extern std::string FhkSigmaCJudge[9][5];

// ---- shear (GenFhkShear): [k][c][s], s the limit state; written for
// (c, s) = (0, 0), (0, 1), (1, 0). The web carries the shear: bw and the
// web's steel ratio As/(bw·d).
extern double FhkShearP[5][3][3];     // steel ratio of the web pw
extern double FhkBetaD[5][3][3];
extern double FhkBetaP[5][3][3];
extern double FhkBetaN[5][3][3];
extern double FhkFvcd[5][3][3];       // N/mm2
extern double FhkVcd[5][3][3];        // shear capacity, kN (in full also for s 1)
extern double FhkGiVd[5][3][3];       // γi·|Vd|, kN
extern double FhkShearRatio[5][3][3]; // against Vcd (s 0) or 0.7·Vcd (s 1)
extern std::string FhkShearJudge[5][3][3];

// The effective flange width b of section k (cm, to 0.1) with the terms of
// its rule in aux (items 0 to 5; those the rule does not compute keep what
// aux held).
void GenFhkFlangeWidth(std::int16_t k, double& b, double (&aux)[11]);
// Height h, d' (dc), effective depth d of section k, and by the variant of
// the section: dc0 (d' before the 1/cos θ conversion) and the inclined
// section's g0 to g3. Outputs the variant does not compute are left as
// passed.
void GenFhkSectionDepth(std::int16_t k, double& h, double& dc, double& d, double& dc0, double& g0,
                        double& g1, double& g2, double& g3);

// The checks of every counterfort section, in this order.
void GenFhkBending();
void GenFhkService();
void GenFhkShear();

// Shows the counterfort results and bar choices in the counterfort grids of
// the reinforcement page (GenGrid.h); a section not entered
// (CBlockInfo::CounterfortSectionChecked) has empty columns and hidden
// boxes.
void GenFhkShowGrid();

// ---- pull-out of the joint bars (GenNukLoad, GenNukCheck)
// Index i the joint (0 front wall/counterfort, 1 base slab/counterfort),
// c the case (0 normal, 1 the second case).
extern double NukP[3][3];                 // load intensity p, kN/m2
extern double NukB[3][3];                 // acting width B, m
extern double NukTd[3][3];                // pull-out force Td = p·B, kN/m
extern std::int32_t NukBarCount[3];       // joint bars per metre
extern double NukAs[3][3];                // their steel area, cm2 per metre
extern double NukGb[3][3];                // tensile capacity Nud, kN/m
extern double NukGiTd[3][3];              // γi·Td, kN/m
extern double NukNud[3][3];               // γi·Td/Nud
extern std::string NukJudge[3][3];        // "OK", "OUT" or three blanks

// The pull-out loads from the design loads of the front wall (the largest
// at an entered check position) and of the base slab (the most negative at
// its check sections).
void GenNukLoad();
// The pull-out check of both joints with the engineer's joint bars.
void GenNukCheck();

// Shows the pull-out results of both joints and their bar choices in the
// pull-out grid of the reinforcement page (GenGrid.h).
void GenNukShowGrid();

void Reset();

}  // namespace Gen_CalD
