// Limit-state engine: design material values and the front wall.
#pragma once

#include <cstdint>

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

// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
