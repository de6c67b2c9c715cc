#include "figures/members/MemberFrame.h"

#include "printfile/CPrnGraph.h"

namespace MemberFrame {

void SetUp(CPrnGraph& g, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
           double FrameHeight, const CRect& DataRect) {
  g.SetOutput(Out);
  g.SetFrame(OffsetPoint, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.rihght, DataRect.bottom);
  g.Drawframe(false);
}

}  // namespace MemberFrame
