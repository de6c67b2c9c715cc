// The base-slab member figures: the moment and shear sketch and the
// section legend of the stress calculation.
//
// Each procedure draws into the open figure file Out through a CPrnGraph
// of its own: the frame at OffsetPoint (its top-left corner) of FrameWidth
// by FrameHeight figure units, DataRect the data window mapped onto it. It
// neither opens nor closes the file.
#pragma once

#include <cstdint>

#include "base/CPoint.h"
#include "printfile/PrnSub90.h"

class CBlockInfo;

namespace Figure30 {

// The bending-moment and shear sketch of the base slab, labelled "a=" and
// "L=".
void DrawTeiMomentShear(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const CRect& DataRect);

// The legend of the base-slab stress calculation, for a positive and a
// negative bending moment.
void DrawTeiSectionLegend(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect);

}  // namespace Figure30
