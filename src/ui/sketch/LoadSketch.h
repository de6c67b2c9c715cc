// The load sketch of the schematic page: the block outline with the tide
// levels, the earth-pressure, residual-water and wave pull-back diagrams
// beside it and the ground reaction and uplift under it, for one case.
#pragma once

#include <cstdint>

#include "ui/sketch/SketchCanvas.h"

class DesignCase;

namespace LoadSketch {

// Clears the picture box, scales it to 1800 by 1000 units and draws the
// sketch of bi's normal case (tab index 0) or of its second case (1). The
// pressure scale is that of the second case whenever one is examined, so
// both tabs draw the wall-side diagrams at one scale.
void DrawGeneralSketch(const DesignCase& bi, SketchCanvas& pic, std::int32_t tabIndex);

}  // namespace LoadSketch
