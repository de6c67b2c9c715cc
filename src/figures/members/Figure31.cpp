#include "figures/members/Figure31.h"

namespace Figure31 {

// Nothing is drawn yet.
void DrawTeiReaction(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                     double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawTeiSurcharge(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                      double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawTeiUplift(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                   double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawTeiCombinedLoad(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                         double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/,
                         std::int32_t /*Key*/) {}
void DrawTeiLoadDG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                   double /*FrameHeight*/, CRect& /*DataRect*/) {}
void DrawTeiReactionG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                      double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawTeiLoadTableG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                       double /*FrameWidth*/, double /*FrameHeight*/, CRect& /*DataRect*/,
                       std::int16_t /*CaseIndex*/) {}
void DrawTeiLoadListG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                      double /*FrameHeight*/, const CRect& /*DataRect*/,
                      std::int16_t /*CaseIndex*/) {}
void DrawTeiBackPressureG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                          double /*FrameWidth*/, double /*FrameHeight*/, CRect& /*DataRect*/,
                          std::int32_t /*Key*/, std::int16_t /*CaseIndex*/) {}
void DrawTeiFrictionG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                      double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/,
                      std::int16_t /*CaseIndex*/) {}
void DrawTeiUpliftG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/, double /*FrameWidth*/,
                    double /*FrameHeight*/, const CRect& /*DataRect*/, std::int32_t /*Key*/) {}
void DrawTeiDesignLoadG(std::int16_t /*FileNo*/, const CPoint& /*OffsetPoint*/,
                        double /*FrameWidth*/, double /*FrameHeight*/, const CRect& /*DataRect*/,
                        std::int32_t /*Key*/, std::int16_t /*CaseIndex*/,
                        std::int16_t /*LimitState*/) {}

}  // namespace Figure31
