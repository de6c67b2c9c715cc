// What every stand-alone member figure shares: its own drawing object
// bound to the caller's open figure file, framed, with the caller's data
// window (both axes scaled independently) and no frame lines.
#pragma once

#include <cstdint>

#include "base/CPoint.h"
#include "printfile/CPrnGraph.h"

namespace MemberFigure {

inline void SetUp(CPrnGraph& g, std::int16_t FileNo, const CPoint& OffsetPoint, double FrameWidth,
                  double FrameHeight, const CRect& DataRect) {
  g.SetFileNo(FileNo);
  g.SetFrame(OffsetPoint, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.rihght, DataRect.bottom);
  g.Drawframe(false);
}

}  // namespace MemberFigure
