// The whole case without footing (WholeCase.h, shape type 3) completed with
// the inputs of the engine's second half that the case with a footing
// (WholeCaseFooting.h) takes: counterfort sections Ｂ and Ｃ 1.5 and 3.0 m
// above the base slab, the counterforts' surface chloride 9.0, their bars
// (four D25 in layer 1 and two in layer 2) and the joint bars (D16 at 200
// into the front wall, D19 at 250 into the base slab). The block keeps its
// own ground reactions, the pull-back one 120 falling to 100 over the 3.0 m
// deep block.
#pragma once

#include <cstdint>

#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"

namespace WholeCaseNoFooting {

inline void Set(std::int16_t pattern) {
  WholeCase::Set(pattern);
  WholeCaseFooting::SetCounterforts();
}

}  // namespace WholeCaseNoFooting
