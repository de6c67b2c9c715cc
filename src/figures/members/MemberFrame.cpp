#include "figures/members/MemberFrame.h"

#include "base/Format.h"
#include "printfile/CPrnGraph.h"

namespace MemberFrame {

void SetUp(CPrnGraph& g, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
           double FrameHeight, const CRect& DataRect) {
  g.SetOutput(Out);
  g.SetFrame(OffsetPoint, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.rihght, DataRect.bottom);
  g.Drawframe(false);
}

std::string Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

std::string Number(int n) { return FormatNumber(n, "0"); }

}  // namespace MemberFrame
