// The load diagrams of the base slab, drawn under the cross-section of the
// block at its horizontal scale (x in m from the sea-side end of the base,
// y a load intensity in kN/m2).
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

namespace Figure31 {

// Ground reaction of load-case key Key (16, 32 or 64), allowable stress.
void DrawTeiReaction(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                     double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Downward load on the slab ("q"), allowable stress. Moves DataRect (its
// top and bottom).
void DrawTeiSurcharge(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, CRect& DataRect, std::int32_t Key);

// Uplift under the slab ("Y"), allowable stress.
void DrawTeiUplift(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Net load on the slab ("P"), allowable stress.
void DrawTeiCombinedLoad(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                         double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Dead load D, limit state. Moves DataRect (its top and bottom).
void DrawTeiLoadDG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, CRect& DataRect);

// Ground reaction, limit state.
void DrawTeiReactionG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Surcharge on the slab of case CaseIndex (0 to 2), limit state (GnTei 0).
// Moves DataRect (its top and bottom).
void DrawTeiLoadTableG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                       double FrameHeight, CRect& DataRect, std::int16_t CaseIndex);

// Hydrostatic pressure under the slab, limit state (GnTei not 0);
// CaseIndex is not read.
void DrawTeiLoadListG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const CRect& DataRect, std::int16_t CaseIndex);

// Load Dv of the earth pressure behind the slab, limit state. Moves
// DataRect (its top and bottom).
void DrawTeiBackPressureG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                          double FrameHeight, CRect& DataRect, std::int32_t Key,
                          std::int16_t CaseIndex);

// Friction load Df between slab and front wall, limit state.
void DrawTeiFrictionG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const CRect& DataRect, std::int32_t Key,
                      std::int16_t CaseIndex);

// Uplift "Pu", limit state.
void DrawTeiUpliftG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                    double FrameHeight, const CRect& DataRect, std::int32_t Key);

// Design loads of the slab, LimitState 0 ultimate (Pd), 1 serviceability
// (Ps), limit state.
void DrawTeiDesignLoadG(CBlockInfo& bi, PrnSub90::OutputFile& Out, const CPoint& OffsetPoint, double FrameWidth,
                        double FrameHeight, const CRect& DataRect, std::int32_t Key,
                        std::int16_t CaseIndex, std::int16_t LimitState);

}  // namespace Figure31
