#include "figures/members/Figure40.h"

namespace Figure40 {

// Nothing is drawn yet.
void DrawFucMomentShear(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                        double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/,
                        std::int16_t /*LabelSet*/) {}
void DrawFucSectionLegend(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/,
                          const CRect& /*DataRect*/) {}

}  // namespace Figure40
