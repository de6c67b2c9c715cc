// Limit-state engine: the footing.
#pragma once

#include <cstdint>

namespace Gen_CalC {

// The engineer's bar choice for the footing.
extern std::int16_t RebarKind1;
extern std::int16_t RebarKind2;
extern double RebarPitch;

void Reset();

}  // namespace Gen_CalC
