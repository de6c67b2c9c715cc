// The allowable-stress check of the front wall's horizontal sections
// (FrontWallCheck.cpp).
#pragma once

#include <cstdint>

#include "allowable/RectSectionStress.h"

class DesignCase;

// The check of one front-wall section: the pressures at its level (kN/m2,
// horizontal), the loads of both cases square to the wall, the design load
// and the faces (face 0 the land side, 1 the sea side).
struct FrontWallCheckValues : SlabSectionCheck {
  double level = 0;                 // m
  double earthPressure = 0;         // normal case
  double earthPressureSeismic = 0;  // seismic case
  double residualWater = 0;         // normal case
  double normalLoad = 0;            // qN, the normal case's load
  double secondLoad = 0;            // qE, the second case's (with the dynamic water or pull-back pressure)
  double normalLoadSquare = 0;      // wN, qN square to the wall (the inclined wall of shape type 2)
  double secondLoadSquare = 0;      // wE, qE square to the wall
  // The dynamic water pressure at the level: its depth below the still
  // water level (m) and its intensity (kN/m2), whether the case takes it
  // into account or not.
  double dynamicWaterDepth = 0;
  double dynamicWaterPressure = 0;
};

// The check of front-wall section no (0 to 3) of the case; a section left
// blank holds the no-value marker in every quantity.
FrontWallCheckValues FrontWallCheck(const DesignCase& bi, std::int16_t no);
// The level of section no (its level above) alone, for a section in use.
double FrontWallSectionLevel(const DesignCase& bi, std::int16_t no);
