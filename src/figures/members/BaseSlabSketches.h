// The base-slab member figures: the moment and shear sketch and the
// section legend of the stress calculation.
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

namespace BaseSlabSketches {

// The bending-moment and shear sketch of the base slab, labelled "a=" and
// "L=".
void DrawBaseSlabMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect);

// The legend of the base-slab stress calculation, for a positive and a
// negative bending moment.
void DrawBaseSlabSectionLegend(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

}  // namespace BaseSlabSketches
