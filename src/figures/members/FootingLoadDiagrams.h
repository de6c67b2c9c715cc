// The load diagrams of the footing, drawn under the cross-section of the
// block at its horizontal scale.
//
// Each procedure draws into the open figure file Out through a FigureWriter
// of its own: the frame at OffsetPoint (its top-left corner) of FrameWidth
// by FrameHeight figure units, DataRect the data window mapped onto it. It
// neither opens nor closes the file.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "printfile/ReportFiles.h"

class DesignCase;
struct LimitStateResults;

namespace FootingLoadDiagrams {

// Ground reaction of load-case key Key, allowable stress.
void DrawFootingReaction(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                     double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Self weight of the footing ("q"), allowable stress. Slides DataRect
// before use and leaves it slid.
void DrawFootingSelfWeight(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                       double FrameHeight, PlaneRect& DataRect, std::int32_t Key);

// Negative uplift ("Y"), allowable stress.
void DrawFootingUplift(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Combined load on the footing ("P"), allowable stress.
void DrawFootingCombinedLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                         double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Load D of the footing, limit state. Slides DataRect before use and
// leaves it slid.
void DrawFootingLoadDLimitState(const LimitStateResults& results, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint,
                       double FrameWidth, double FrameHeight, PlaneRect& DataRect, std::int32_t Key);

// Ground reaction ("Do", "R'"), limit state.
void DrawFootingReactionLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Uplift "Pu", limit state.
void DrawFootingUpliftLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                    double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Design load of case CaseIndex, Mode 0 ultimate ("Pd"), 1 serviceability
// ("Ps"), limit state.
void DrawFootingDesignLoadLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                            const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                            const PlaneRect& DataRect, std::int32_t Key, std::int16_t CaseIndex, std::int16_t Mode);

}  // namespace FootingLoadDiagrams
