// The counterfort load figure of chapter 5: the pressure diagrams of one
// load case stacked against the wall line, cut into the same intervals and
// triangles as the load faces (loads/CounterfortLoads), with the circled face
// numbers, the intensities at the interval ends, the change levels, chains
// of height dimensions, the section marks, the traction force as an arrow
// with its value and, in the seismic case, the dynamic water pressure.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "loads/CounterfortLoads.h"
#include "printfile/ReportFiles.h"

class DesignCase;

namespace CounterfortLoadFigure {

// Draws the load figure of case LoadNo (0 the normal case, 1 the second
// case), whose faces CounterfortLoads::BuildFaces built as faces, into the open
// figure file Out. OffsetPoint, FrameWidth and FrameHeight place the
// figure (figure units); DataRect is its data window (x the load intensity
// in kN/m2, y the level above the installation level in m). It neither
// opens nor closes the file.
void DrawCounterfortLoads(const DesignCase& bi, ReportFiles::OutputFile& Out, const CounterfortLoads::CaseFaces& faces, const PlanePoint& OffsetPoint,
                  double FrameWidth, double FrameHeight, const PlaneRect& DataRect, std::int32_t LoadNo);

}  // namespace CounterfortLoadFigure
