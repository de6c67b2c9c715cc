// The allowable-stress check of the base slab's sections
// (BaseSlabCheck.cpp).
#pragma once

#include <cstdint>

#include "allowable/RectSectionStress.h"

class DesignCase;

// Every item of base-slab section no (1 to 3) of the case at once, item
// codes as the front wall's; stresses are magnitudes.
SectionCheckValues BaseSlabCheck(const DesignCase& bi, std::int16_t no);
// The one quantity of that check that item selects (1 to 4, 10 to 42).
double BaseSlabCheckItem(const DesignCase& bi, std::int16_t no, std::int32_t item);
