// The counterfort sketches: the T-section legend and the effective flange
// width figures.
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

namespace CounterfortSketches {

// Flange width of two counterforts with a slab on one side ("b1=").
void DrawCounterfortFlangeWidthB1(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

// Flange width with a slab on both sides ("bw").
void DrawCounterfortFlangeWidthBw(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

// The legend of the counterfort T-section (t, d, d', h, b, bw).
void DrawCounterfortSectionLegend(ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

}  // namespace CounterfortSketches
