// The footing sketches: the moment and shear figure and the section legend.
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

namespace Figure40 {

// The moment and shear sketch of the footing; LabelSet 0 labels the load
// points p4 to p6 (allowable stress), any other value p1 to p3.
void DrawFucMomentShear(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const CRect& DataRect, std::int16_t LabelSet);

// The legend of the footing stress calculation (d, d' and the bars).
void DrawFucSectionLegend(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, const CRect& DataRect);

}  // namespace Figure40
