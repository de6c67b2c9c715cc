#include "figures/block/Figure01.h"

namespace Figure01 {

double DrawScale = 0;

// Nothing is drawn yet.
double DrawSectionView(std::int16_t /*FileNo*/, const CPoint& /*Origin*/, double /*FrameWidth*/,
                       double /*FrameHeight*/, const CRect& /*DataRect*/,
                       std::int32_t /*AdjustType*/, std::int32_t /*DrawFlags*/) {
  return 0;
}

void DrawFrontView(std::int16_t /*FileNo*/, const CPoint& /*Origin*/, double /*FrameWidth*/,
                   double /*FrameHeight*/, std::int32_t /*AdjustType*/,
                   std::int32_t /*DrawFlags*/) {}

void DrawPlanView(std::int16_t /*FileNo*/, const CPoint& /*Origin*/, double /*FrameWidth*/,
                  double /*FrameHeight*/, std::int32_t /*AdjustType*/,
                  std::int32_t /*DrawFlags*/) {}

void Reset() { DrawScale = 0; }

}  // namespace Figure01
