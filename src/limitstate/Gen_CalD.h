// Limit-state engine: the counterforts and the pull-out of the joint bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Gen_CalD {

// The engineer's bar choices for the counterforts: [bar layer 0-2 for
// layers 1-3][counterfort section 0-8].
extern std::int16_t FhkRebarKind[3][9];
extern std::int16_t FhkRebarCount[3][9];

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

void Reset();

}  // namespace Gen_CalD
