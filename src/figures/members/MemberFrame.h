// What the member figures share: the frame every figure sets up before it
// draws (the text rules of their labels are FigureLabels').
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Plane.h"
#include "printfile/ReportFiles.h"

class FigureWriter;

namespace MemberFrame {

// Binds g to the figure file Out and sets its frame (OffsetPoint the
// top-left corner, figure units) and data window; no frame lines. Every
// line and arrow g draws leaves off at the letters of the texts written
// before it (FigureWriter::CutLinesAtLetters); no text moves for them.
void SetUp(FigureWriter& g, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
           double FrameHeight, const PlaneRect& DataRect);

}  // namespace MemberFrame
