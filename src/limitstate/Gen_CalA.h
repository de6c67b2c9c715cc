// Limit-state engine: design material values and the front wall.
#pragma once

#include <cstdint>
#include <string>

namespace Gen_CalA {

// True (-1) while the result arrays of the engine match the design case.
extern std::int16_t ResultsValid;

// The engineer's bar choices for the front wall: [check position 0-8][face 0-2]
// (face 0 land side, 1 sea side). Kinds index the deformed-bar table.
extern std::int16_t RebarKind1[9][3];
extern std::int16_t RebarKind2[9][3];
extern double RebarPitch[9][3];

// ---------------------------------------------------------------- design material values
// Filled by GenMaterial, not rounded. Case 0 the normal case, 1 the second
// case (seismic or wave pull-back, from the second column of the factors).
extern double Fcd[2];         // f'cd of the ultimate state, N/mm2
extern double Fyd[2];         // fyd of the ultimate state, N/mm2
extern double ModRatio;       // n = Es / Ec
extern double FcdShear;       // f'cd of the serviceability state, N/mm2
extern double FydShear;       // fyd of the serviceability state, N/mm2
extern double FykHang;        // yield strength of the hanging bars, N/mm2
extern double FykHangShear;   // its shear yield strength, fyk / √3, N/mm2

// Design strengths and modular ratio from the materials and material
// factors of the case.
void GenMaterial();

// ---------------------------------------------------------------- front-wall loads and forces
// Filled by GenMaeForces for the check positions 0-3 whose height is
// entered; every other entry keeps what it held. Case 0 is the normal case,
// 1 the second case; face 0 the land side, 1 the sea side (two
// counterforts only). Loads in kN/m2, moments in kN·m and shears in kN per
// metre of wall height, rounded to 0.001.
// [column][position]: 0 earth pressure of key 272, 1 and 2 earth pressure
// of the normal and the second case, 3 and 4 residual water pressure of
// profiles 1 and 2, 5 dynamic water pressure Pdw, 6 its depth yy (m).
extern double MaeLevelLoads[7][9];
// [table][position][case]: 0 ultimate and 1 serviceability design load on
// the wall (for the inclined front wall times the cosine of its slope), 2
// and 3 the same before that factor.
extern double MaeLoad[4][9][5];
// [position][case][face], signed: with one counterfort face 0 holds the
// cantilever values; with two face 0 the moment at the counterforts and
// a negative shear, face 1 the mid-span moment and a positive shear.
extern double MdUlt[9][5][3];
extern double VdUlt[9][5][3];
extern double MdSrv[9][5][3];  // case 0 only
extern double VdSrv[9][5][3];  // case 0 only

// Design loads and member forces of the front wall.
void GenMaeForces();

// ---------------------------------------------------------------- front-wall checks
// [position 0-8][case 0-4][face 0-2] of the entered check positions 0-3;
// every other entry keeps what it held. With one counterfort face 0 alone
// is checked.
// Ultimate bending (GenMaeBending), both cases; the section values are the
// same in both.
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
// Shear (GenMaeShear): [position 0-4][case 0-2][face 0-2][state 0-2],
// state 0 ultimate (cases 0 and 1), 1 serviceability (case 0, against
// 0.7·Vcd).
extern double BetaD[5][3][3][3];
extern double BetaP[5][3][3][3];
extern double BetaN[5][3][3][3];
extern double Fvcd[5][3][3][3];
extern double Vcd[5][3][3][3];         // the full Vcd in both states
extern double ShearAux[5][3][3][3];    // γi·|Vd|
extern double ShearRatio[5][3][3][3];
extern std::string ShearJudge[5][3][3][3];
// Serviceability (GenMaeService), case 0 only.
extern double SrvAux1[9][5][3];        // crack coefficient k1, 1.0
extern double CrackCover[9][5][3];     // cover c, cm
extern double CrackPitch[9][5][3];     // bar spacing cs, mm
extern double SrvBarDia[9][5][3];      // bar diameter φ, mm
extern double K[9][5][3];
extern double J[9][5][3];
extern double SigmaSe[9][5][3];        // σse, N/mm2
extern double CrackEcsd[9][5][3];      // ε'csd, 0
extern double CrackK2[9][5][3];        // 2007 rules only
extern std::int16_t SrvFlag[9][5][3];  // tension bar layers, 1 (2007 rules only)
extern double CrackK3[9][5][3];        // 2007 rules only
extern double CrackW[9][5][3];         // crack width w, cm
extern double CrackCoef[9][5][3];      // coefficient of the allowable width
extern double CrackWlim[9][5][3];      // allowable crack width, cm
extern std::string CrackJudge[9][5][3];
// Chloride check (示方Sw 1).
extern double WL[9][5][3];
extern double Dd[9][5][3];             // cm2/year
extern double Cd2[9][5][3];            // Cd at the bars, kg/m3
extern double Cd[9][5][3];             // γi·Cd/Clim
extern std::string ShearSrvJudge[9][5][3];
// Concrete stress (K2007Sw 1).
extern double SigmaC[9][5][3];         // σc, N/mm2
extern double SigmaCRatio[9][5][3];    // γi·σc
extern double SigmaCLimit[9][5][3];    // 0.4·f'ck
extern double SigmaCJudgeVal[9][5][3]; // 0 "OK", 2 "OUT"
extern std::string IonJudge[9][5][3];

// The checks of the front wall, in the order the engine runs them.
void GenMaeBending();
void GenMaeService();
void GenMaeShear();

// Shows the front-wall results and bar choices in the result grids of the
// reinforcement page (GenGrid.h): both sides' ultimate grids with their
// boxes, then both serviceability grids.
void GenMaeShowGrid();

// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
