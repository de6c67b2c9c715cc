// The load diagrams of the footing, drawn under the cross-section of the
// block at its horizontal scale.
//
// Each procedure draws into the open figure file Out through a CPrnGraph
// of its own: the frame at OffsetPoint (its top-left corner) of FrameWidth
// by FrameHeight figure units, DataRect the data window mapped onto it. It
// neither opens nor closes the file.
#pragma once

#include <cstdint>

#include "base/CPoint.h"
#include "printfile/PrnSub90.h"

class CBlockInfo;

namespace Figure41 {

// Ground reaction of load-case key Key, allowable stress.
void DrawFucReaction(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                     double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Self weight of the footing ("q"), allowable stress. Slides DataRect
// before use and leaves it slid.
void DrawFucSelfWeight(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                       double FrameHeight, CRect& DataRect, std::int32_t Key);

// Negative uplift ("Y"), allowable stress.
void DrawFucUplift(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Combined load on the footing ("P"), allowable stress.
void DrawFucCombinedLoad(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                         double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Load D of the footing, limit state. Slides DataRect before use and
// leaves it slid.
void DrawFucLoadDG(PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, CRect& DataRect, std::int32_t Key);

// Ground reaction ("Do", "R'"), limit state.
void DrawFucReactionG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Uplift "Pu", limit state.
void DrawFucUpliftG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                    double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Design load of case CaseIndex, Mode 0 ultimate ("Pd"), 1 serviceability
// ("Ps"), limit state.
void DrawFucDesignLoadG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const CRect& DataRect, std::int32_t Key,
                        std::int16_t CaseIndex, std::int16_t Mode);

}  // namespace Figure41
