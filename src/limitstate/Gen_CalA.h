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

// Back to the state of a freshly started program.
void Reset();

}  // namespace Gen_CalA
