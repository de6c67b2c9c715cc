// The allowable-stress check of the front wall's horizontal sections
// (FrontWallCheck.cpp).
#pragma once

#include <cstdint>

#include "allowable/RectSectionStress.h"

class DesignCase;

// Every item of front-wall section no (0 to 3) of the case at once,
// indexed by the item code: level, loads, design load, moments, shears,
// reinforcement and stresses of the land side and the sea side (codes that
// name no quantity hold 0; a section left blank holds the no-value marker
// throughout).
SectionCheckValues FrontWallCheck(const DesignCase& bi, std::int16_t no);
// The one quantity of that check that item selects; a section left blank
// returns the no-value marker for every item.
double FrontWallCheckItem(const DesignCase& bi, std::int16_t no, std::int32_t item);
// The level of section no (item 0 above) alone, for a section in use.
double FrontWallSectionLevel(const DesignCase& bi, std::int16_t no);
