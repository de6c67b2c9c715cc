// Limit-state engine: the base slab.
#pragma once

#include <cstdint>

namespace Gen_CalB {

// The engineer's bar choices for the base slab: [check position 0-8][face 0-2]
// (face 0 upper face, 1 lower face).
extern std::int16_t RebarKind1[9][3];
extern std::int16_t RebarKind2[9][3];
extern double RebarPitch[9][3];

void Reset();

}  // namespace Gen_CalB
