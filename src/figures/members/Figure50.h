// The counterfort sketches: the T-section legend and the effective flange
// width figures.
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

namespace Figure50 {

// Flange width of two counterforts with a slab on one side ("b1=").
void DrawFhkFlangeWidthB1(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect);

// Flange width with a slab on both sides ("bw").
void DrawFhkFlangeWidthBw(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect);

// The legend of the counterfort T-section (t, d, d', h, b, bw).
void DrawFhkSectionLegend(PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect);

}  // namespace Figure50
