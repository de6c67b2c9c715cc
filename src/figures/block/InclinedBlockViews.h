// The three views of the block with an inclined front wall (shape type 2),
// which the dispatchers of BlockViews call with their arguments unchanged.
// The block has one counterfort, at the middle of its width.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Plane.h"
#include "figures/block/BlockViews.h"
#include "printfile/ReportFiles.h"

class DesignCase;
struct SlabLayerLoads;

namespace InclinedBlockViews {

// The inclination of the inclined part of the front face from the
// vertical, atan(Lz / (H - Ha)) in radians; 0 for a front face without an
// inclined part (H = Ha).
double FrontFaceTilt(const DesignCase& bi);

// The cross-section; flags 0x0002 the main dimensions, 0x1000 the residual
// water level, 0x0004 and 0x0008 the elevations, 0x0100 the base-slab
// overlay, 0x0400 the weight pieces, 0x0800 the hanging bars (to the
// centre of gravity given, as for BlockViews::DrawSectionView). Returns the
// drawn width of the block's depth in figure units and the scale.
BlockViews::SectionDrawn DrawSectionViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out,
                                                 const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                                                 const PlaneRect& DataRect, std::int32_t AdjustType,
                                                 std::int32_t DrawFlags, const SlabLayerLoads* slabLayers,
                                                 std::optional<double> centreOfGravity = std::nullopt);
// The front view; flag 0x0002 the centre line and the dimension lines;
// scale as for BlockViews::DrawFrontView.
void DrawFrontViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                           double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale);
// The plan view; flag 0x0002 the centre line and the dimension lines,
// 0x0800 the hanging bars (to the centre of gravity given).
void DrawPlanViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                          double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale,
                          std::optional<double> centreOfGravity = std::nullopt);

}  // namespace InclinedBlockViews
