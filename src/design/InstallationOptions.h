// The installation's options, read from the option file "OPTION.DAT" at
// start-up (datafile/OptionFile.h) into the case, which carries them to
// every calculation and report of it. Not saved with the case and no
// change of it; a new case keeps them.
#pragma once

#include <cstdint>

#include "base/BarTables.h"

struct InstallationOptions {
  static constexpr std::int16_t kDefaultBarSizeLimit = 5;

  // 1: the counterfort check variant that also uses 寸法 扶壁背面傾斜.
  std::int16_t counterfortOption = 0;
  // Not 0: the hanging-bar load variant.
  std::int16_t hangingBarOption = 0;
  // 1: a fourth allowable-stress row (the bond stress).
  std::int16_t fourthAllowRow = 0;
  // The bar-kind index against which a section's bar kind is compared for
  // the distance to the bar centre; 5, D19, in an installation without an
  // option file.
  std::int16_t barSizeLimit = kDefaultBarSizeLimit;
};
static_assert(BarTables::RebarName[InstallationOptions::kDefaultBarSizeLimit] == "D19");
