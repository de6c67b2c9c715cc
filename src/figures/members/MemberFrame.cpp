/*
 * Prepares a FigureWriter for one member figure, binding the output before the frame and data
 * window, so that later drawing calls land in the caller's frame.
 */
#include "figures/members/MemberFrame.h"

#include "printfile/FigureWriter.h"

namespace MemberFrame {

void SetUp(FigureWriter& g, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
           double FrameHeight, const PlaneRect& DataRect) {
  g.SetOutput(Out);
  g.CutLinesAtLetters(true);
  g.SetFrame(OffsetPoint, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.right, DataRect.bottom);
  g.Drawframe(false);
}

}  // namespace MemberFrame
