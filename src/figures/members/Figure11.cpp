#include "figures/members/Figure11.h"

namespace Figure11 {

// Nothing is drawn yet.
void DrawMaeLoad(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                 double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*LoadCase*/) {}

}  // namespace Figure11
