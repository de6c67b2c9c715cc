// Limit-state engine: the design material values every member's checks
// read; the results are in LimitStateResults.h (results.materials).
#pragma once

#include "design/DesignCase.h"
#include "limitstate/LimitStateResults.h"

namespace LimitStateMaterial {

// Design strengths and modular ratio from the materials and material
// factors of the case (results.materials).
void GenMaterial(const DesignCase& designCase, LimitStateResults& results);

}  // namespace LimitStateMaterial
