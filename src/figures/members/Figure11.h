// The front-wall load diagram.
//
// Each procedure draws into the open figure file FileNo through a CPrnGraph
// of its own: the frame at OffsetPoint (its top-left corner) of FrameWidth
// by FrameHeight figure units, DataRect the data window mapped onto it. It
// neither opens nor closes the file.
#pragma once

#include <cstdint>

#include "base/CPoint.h"

namespace Figure11 {

// The design-load diagram of the front wall for case 0 (normal) or 1 (the
// second case): x the pressure, y the level above the installation level.
void DrawMaeLoad(std::int16_t FileNo, const CPoint& OffsetPoint, double FrameWidth,
                 double FrameHeight, const CRect& DataRect, std::int32_t LoadCase);

}  // namespace Figure11
