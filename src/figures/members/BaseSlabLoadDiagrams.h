// The load diagrams of the base slab, drawn under the cross-section of the
// block at its horizontal scale (x in m from the sea-side end of the base,
// y a load intensity in kN/m2).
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
struct SlabLayerLoads;

namespace BaseSlabLoadDiagrams {

// Ground reaction of load-case key Key (16, 32 or 64), allowable stress.
void DrawBaseSlabReaction(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                     double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Downward load on the slab ("q"), allowable stress. Moves DataRect (its
// top and bottom).
void DrawBaseSlabSurcharge(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, PlaneRect& DataRect, std::int32_t Key);

// Uplift under the slab ("Y"), allowable stress.
void DrawBaseSlabUplift(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                   double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Net load on the slab ("P"), allowable stress.
void DrawBaseSlabCombinedLoad(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                         double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Dead load D, limit state. Moves DataRect (its top and bottom).
void DrawBaseSlabLoadDLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                        const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight, PlaneRect& DataRect,
                        const SlabLayerLoads& slabLayers);

// Ground reaction, limit state.
void DrawBaseSlabReactionLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                      double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Surcharge on the slab of case CaseIndex (0 to 2), limit state (GnBaseSlab 0).
// Moves DataRect (its top and bottom).
void DrawBaseSlabLoadTableLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                            const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight, PlaneRect& DataRect,
                            std::int16_t CaseIndex);

// Hydrostatic pressure under the slab, limit state (GnBaseSlab not 0);
// CaseIndex is not read.
void DrawBaseSlabLoadListLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                           const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                           const PlaneRect& DataRect, std::int16_t CaseIndex);

// Load Dv of the earth pressure behind the slab, limit state. Moves
// DataRect (its top and bottom).
void DrawBaseSlabBackPressureLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                               const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                               PlaneRect& DataRect, std::int32_t Key, std::int16_t CaseIndex);

// Friction load Df between slab and front wall, limit state.
void DrawBaseSlabFrictionLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                           const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                           const PlaneRect& DataRect, std::int32_t Key, std::int16_t CaseIndex);

// Uplift "Pu", limit state.
void DrawBaseSlabUpliftLimitState(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& OffsetPoint, double FrameWidth,
                    double FrameHeight, const PlaneRect& DataRect, std::int32_t Key);

// Design loads of the slab, LimitState 0 ultimate (Pd), 1 serviceability
// (Ps), limit state.
void DrawBaseSlabDesignLoadLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& Out,
                             const PlanePoint& OffsetPoint, double FrameWidth, double FrameHeight,
                             const PlaneRect& DataRect, std::int32_t Key, std::int16_t CaseIndex,
                             std::int16_t LimitState);

}  // namespace BaseSlabLoadDiagrams
