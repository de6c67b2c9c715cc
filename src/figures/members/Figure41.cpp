#include "figures/members/Figure41.h"

namespace Figure41 {

// Nothing is drawn yet.
void DrawFucReaction(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                     double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawFucSelfWeight(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                       double /*FrameWidth*/, double /*FrameHeight*/, CRect& /*DataRect*/,
                       std::int32_t /*Key*/) {}
void DrawFucUplift(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                   double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawFucCombinedLoad(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                         double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/,
                         std::int32_t /*Key*/) {}
void DrawFucLoadDG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                   double /*FrameHeight*/, CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawFucReactionG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                      double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawFucUpliftG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                    double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawFucDesignLoadG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                        double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/,
                        std::int32_t /*Key*/, std::int16_t /*CaseIndex*/, std::int16_t /*Mode*/) {}

}  // namespace Figure41
