// The allowable-stress check of the base slab's sections
// (BaseSlabCheck.cpp).
#pragma once

#include <cstdint>

#include "allowable/RectSectionStress.h"

class DesignCase;

// The check of one base-slab section: the net upward loads at its position
// (kN/m2, positive upwards) and the faces (face 0 the upper, 1 the lower),
// stresses without their sign.
struct BaseSlabCheckValues : SlabSectionCheck {
  double normalLoad = 0;           // q0, normal case
  double secondLoad = 0;           // q1, second case
  double secondLoadReduced = 0;    // q1 divided by the allowable increase
};

// The check of base-slab section no (1 to 3) of the case.
BaseSlabCheckValues BaseSlabCheck(const DesignCase& bi, std::int16_t no);
