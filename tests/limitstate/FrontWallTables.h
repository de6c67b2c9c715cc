// The front wall's level loads and design loads as the tables of worked
// values list them: the level loads in their seven columns, the design
// loads by table and case.
#pragma once

#include <array>

#include "limitstate/LimitStateResults.h"

namespace FrontWallTables {

// Columns: 0 earth pressure of key 272, 1 and 2 earth pressure of the
// normal and the second case, 3 and 4 residual water pressure, 5 the
// dynamic water pressure, 6 its depth.
inline std::array<double, 7> LevelColumns(const FrontWallLevelLoads& l) {
  return {l.fourthCaseEarth, l.earth[0], l.earth[1], l.residualWater[0], l.residualWater[1], l.dynamicWater, l.dynamicDepth};
}

// Table 0 the ultimate and 1 the serviceability load on the wall, 2 and 3
// the same before the slope factor; case c (the serviceability tables
// have the normal case alone).
inline double Load(const FrontWallResults& fw, int table, int position, int c) {
  const DesignLoads& l = table < 2 ? fw.load[position] : fw.loadBeforeSlope[position];
  return table % 2 == 0 ? l.ultimate[c] : l.service;
}

}  // namespace FrontWallTables
