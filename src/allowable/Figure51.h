// The counterfort load faces of one load case and the counterfort load
// figure of the counterfort chapter, built in one pass: the levels at which
// the load profiles change cut the back of the block into intervals, and
// each interval gives triangles and rectangles of earth pressure, residual
// water pressure and wave pull-back pressure, from the top down, with the
// traction force as one concentrated face among them. The dynamic water
// pressure is drawn but never made a face; the users add it themselves.
#pragma once

#include <cstdint>

#include "base/CPoint.h"

class CFaceList;

namespace Figure51 {

// Clears FaceList and fills it with the load faces of case LoadNo (0 the
// normal case, 1 the second case) for one counterfort, drawing the load
// figure into the open figure file FileNo (CPrnGraph::ComputeOnly, -99:
// nothing is drawn; the faces are the same). OffsetPoint, FrameWidth and
// FrameHeight place the figure (figure units); DataRect is its data window
// (x the load intensity in kN/m2, y the level above the installation level
// in m). Returns the number of area faces (triangles and rectangles).
std::int16_t BuildFhkLoadFaces(std::int16_t FileNo, CFaceList& FaceList, const CPoint& OffsetPoint,
                               double FrameWidth, double FrameHeight, const CRect& DataRect,
                               std::int32_t LoadNo);

}  // namespace Figure51
