// The front-wall member figures: the moment and shear sketch and the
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

namespace FrontWallSketches {

// The bending-moment and shear sketch of the front wall over the
// counterfort spans, labelled "a=" and "L=".
void DrawFrontWallMomentShear(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const PlaneRect& DataRect);

// The legend of the front-wall stress calculation: a rectangular section
// with its bars and the symbols b, h, d and d'.
void DrawFrontWallSectionLegend(ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const PlaneRect& DataRect);

}  // namespace FrontWallSketches
