// The allowable-stress check of the footing (CBlockInfo_Footing.cpp).
#pragma once

#include <cstdint>

class CBlockInfo;

// The quantity item (0 to 34) of the allowable-stress check of the
// footing's root section of the case: loads, moments and shears of both
// cases, section, bars and stresses, and the terms of the shear check
// position.
double FootingCheckItem(const CBlockInfo& bi, std::int32_t item);
