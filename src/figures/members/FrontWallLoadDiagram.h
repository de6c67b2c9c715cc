// The front-wall load diagram.
//
// Each procedure draws into the open figure file Out through a FigureWriter
// of its own: the frame at OffsetPoint (its top-left corner) of FrameWidth
// by FrameHeight figure units, DataRect the data window mapped onto it. It
// neither opens nor closes the file.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "printfile/ReportFiles.h"

class DesignCase;

namespace FrontWallLoadDiagram {

// The right edge (kN/m2) of the data window of the front-wall load diagram,
// the same for both cases: the earth pressure of the case examined, the
// residual water of every profile the figures draw, and the pull-back or
// dynamic water pressure of the second case.
double LoadReach(const DesignCase& bi);

// The design-load diagram of the front wall for case 0 (normal) or 1 (the
// second case): x the pressure, y the level above the installation level.
// The window's right edge is taken no nearer than LoadReach, so that the
// loads drawn stay inside the frame; its other edges are used as given.
void DrawFrontWallLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                 double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadCase);

}  // namespace FrontWallLoadDiagram
