// The increase of the allowable stresses granted to the second load case.
#pragma once

#include <cstdint>

// The allowable stresses of the seismic case are those of the normal case
// raised by half; the wave pull-back case (検討パターン 2) gets no increase.
// The allowable-stress checks keep one set of allowable stresses, those of
// the normal case, and set the second case against it by dividing its load
// or force by this factor before the two cases are compared. A case without
// a second case (検討パターン 0) answers 1.5 as well: the footing works its
// second-case quantities out in every pattern, and none of them governs.
constexpr double AllowableIncrease(std::int16_t pattern) { return pattern == 2 ? 1.0 : 1.5; }
