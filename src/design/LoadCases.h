// The keys by which the case's load tables are addressed and the loads
// derived from them are asked for.
#pragma once

#include <cstdint>

namespace LoadCase {

// A key names one column of a load point (DesignCase's load tables): the
// level of a profile or an intensity, most of them the intensity of one
// load case. The loads computed on read (pressures at a level, ground
// reaction, the net loads on the slab and the footing) take the key of the
// case they are wanted for. The values are those the data file and the
// input places store, so they must not change. A plain enum: the tables
// and the loads take the key as the 32-bit integer it is stored as.
enum Key : std::int32_t {
  kLevel1 = 1,        // levels of profile 1, the normal case's
  kLevel2 = 2,        // levels of profile 2, the second case's
  kNormal = 16,       // 常時
  kSeismic = 32,      // 地震時
  kPullBack = 64,     // 引き波時
  kIntensity1 = 128,  // intensity of profile 1 of a table without per-case columns (residual water, wave pull-back)
  kIntensity2 = 256,  // intensity of profile 2 of such a table (residual water)
  kFourth = 272,      // a fourth intensity column of earth pressure and ground reaction that no input fills
};

}  // namespace LoadCase
