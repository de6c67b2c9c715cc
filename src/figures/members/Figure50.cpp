#include "figures/members/Figure50.h"

namespace Figure50 {

// Nothing is drawn yet.
void DrawFhkFlangeWidthB1(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}
void DrawFhkFlangeWidthBw(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}
void DrawFhkSectionLegend(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}

}  // namespace Figure50
