// The footing sketches: the moment and shear figure and the section legend.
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

namespace FootingSketches {

// The moment and shear sketch of the footing; LabelSet 0 labels the load
// points p4 to p6 (allowable stress), any other value p1 to p3.
void DrawFootingMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect, std::int16_t LabelSet);

// The legend of the footing stress calculation (d, d' and the bars).
void DrawFootingSectionLegend(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

}  // namespace FootingSketches
