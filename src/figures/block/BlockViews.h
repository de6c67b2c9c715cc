// The views of the block: cross-section, front view and plan view, each
// dispatched by the shape type (the inclined front wall has views of its
// own, InclinedBlockViews), and the views of the shape types with a vertical front
// wall. A view draws into the open figure file Out within the frame at
// Origin (its top-left corner, figure units) of FrameWidth by FrameHeight,
// fitted by FigureWriter::GraphFrameAdjust with AdjustType; DrawFlags selects
// the overlays. No view opens or closes the file.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Plane.h"
#include "printfile/ReportFiles.h"

class DesignCase;
struct LimitStateResults;
struct SlabLayerLoads;

namespace BlockViews {

// What a cross-section drew: the drawn width, in figure units, of the
// block's depth (寸法 全奥行), and the scale (figure units per metre) it
// was fitted at. The front and plan views of the same figure are drawn at
// that scale: it is passed to them, with the value 8 in their adjust type.
struct SectionDrawn {
  double depthWidth = 0;
  double scale = 0;
};

// The cross-section over DataRect (m: x from the toe, y from the underside
// of the block), fitted by itself (an adjust type without the value 8).
// slabLayers: the base slab's loads from above as the chapter worked them
// out, whose heel entry dimensions the backfill layers under flag 0x0100
// (none: no layer dimensions). results: the engine's results the
// counterfort check sections (0x2000 and above) read under the limit-state
// method (none under the allowable-stress method). centreOfGravity: the
// block's centre of gravity (m from the toe) that the slings of the
// hanging bars (0x0800) meet above, as the hanging-bar design found it;
// the flag without it is a programming error (std::bad_optional_access).
SectionDrawn DrawSectionView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                             double FrameHeight, const PlaneRect& DataRect, std::int32_t AdjustType,
                             std::int32_t DrawFlags, const SlabLayerLoads* slabLayers = nullptr,
                             const LimitStateResults* results = nullptr,
                             std::optional<double> centreOfGravity = std::nullopt);
// The front view; its data window is (0, H, B, 0). With the value 8 in
// AdjustType it is drawn at scale (the scale of the figure's cross-section;
// 0 fits it by itself), without it fitted by itself.
void DrawFrontView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                   double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale);
// The plan view; its data window is (0, B, depth, 0); scale as for the
// front view, centreOfGravity as for the cross-section.
void DrawPlanView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                  double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale,
                  std::optional<double> centreOfGravity = std::nullopt);

// The views of the shape types 0, 1 and 3, which the dispatchers call.
// Section flags: 0x0002 main and detail dimensions; 0x2000, 0x4000 and
// 0x8000 (or any higher bit) the main dimensions with the counterfort
// check sections; 0x0004 the elevations of the underside and the top;
// 0x0008 those of the front-wall check positions; 0x0100 the base-slab
// overlay; 0x0200 the footing dimensions; 0x0400 the numbered weight
// pieces; 0x0800 the hanging bars with their lifting angles; 0x1000 the
// residual water level. Front and plan flags: 0x0002 the centre line and
// the dimension lines; plan only: 0x2000 the counterfort dimensions,
// 0x0800 the hanging-bar positions.
SectionDrawn DrawSectionViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin,
                                     double FrameWidth, double FrameHeight, const PlaneRect& DataRect,
                                     std::int32_t AdjustType, std::int32_t DrawFlags, const SlabLayerLoads* slabLayers,
                                     const LimitStateResults* results, std::optional<double> centreOfGravity);
void DrawFrontViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                           double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale);
void DrawPlanViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
                          double FrameHeight, std::int32_t AdjustType, std::int32_t DrawFlags, double scale,
                          std::optional<double> centreOfGravity);

}  // namespace BlockViews
