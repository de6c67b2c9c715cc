#include "figures/members/Figure10.h"

namespace Figure10 {

// Nothing is drawn yet.
void DrawMaeMomentShear(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                        double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/) {}
void DrawMaeSectionLegend(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}

}  // namespace Figure10
