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

// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
