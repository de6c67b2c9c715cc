#include "figures/members/Figure30.h"

namespace Figure30 {

// Nothing is drawn yet.
void DrawTeiMomentShear(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                        double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/) {}
void DrawTeiSectionLegend(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}

}  // namespace Figure30
