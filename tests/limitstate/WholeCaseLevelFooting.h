// The whole case with a footing (WholeCaseFooting.h) on a level footing
// (shape type 1): the same loads, bars and counterfort sections; the footing
// 1.0 m long and 0.6 m thick over its whole length. The haunch of 0.2 stays
// entered: on a level footing it is the fillet at the wall foot, which the
// footing's own weight and sections do not take.
#pragma once

#include <cstdint>

#include "limitstate/WholeCaseFooting.h"

namespace WholeCaseLevelFooting {

inline void Set(std::int16_t pattern) {
  WholeCaseFooting::Set(pattern);
  Session::CurrentCase().Set形状種類(1);
}

}  // namespace WholeCaseLevelFooting
