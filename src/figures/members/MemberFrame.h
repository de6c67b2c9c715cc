// What the member figures share: the frame every figure sets up before it
// draws (the text rules of their labels are FigureLabels').
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/CPoint.h"
#include "printfile/PrnSub90.h"

class CPrnGraph;

namespace MemberFrame {

// Binds g to the figure file Out and sets its frame (OffsetPoint the
// top-left corner, figure units) and data window; no frame lines.
void SetUp(CPrnGraph& g, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
           double FrameHeight, const CRect& DataRect);

}  // namespace MemberFrame
