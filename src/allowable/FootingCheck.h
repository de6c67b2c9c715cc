// The allowable-stress check of the footing (FootingCheck.cpp).
#pragma once

#include <cstdint>

class DesignCase;

// The quantity item (0 to 34) of the allowable-stress check of the
// footing's root section of the case: loads, moments and shears of both
// cases, section, bars and stresses, and the terms of the shear check
// position.
double FootingCheckItem(const DesignCase& bi, std::int32_t item);
