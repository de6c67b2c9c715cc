// Limit-state engine: the counterforts and the pull-out of the joint bars.
#pragma once

#include <cstdint>

namespace Gen_CalD {

// The engineer's bar choices for the counterforts: [bar layer 0-2 for
// layers 1-3][counterfort section 0-8].
extern std::int16_t FhkRebarKind[3][9];
extern std::int16_t FhkRebarCount[3][9];

// The joint bars: [joint 0-2] (0 front wall/counterfort, 1 base slab/counterfort).
extern std::int16_t NukRebarKind[3];
extern double NukRebarPitch[3];

void Reset();

}  // namespace Gen_CalD
