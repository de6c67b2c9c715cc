// The load panels of the load sketch: the tide levels against the block,
// the earth-pressure, residual-water and wave pull-back diagrams beside it
// and the ground reaction and uplift under it. Heights are drawn above the
// block base, intensities in kN/m2; diagrams are filled polygons (earth
// pressure and ground reaction red, water cyan) with white labels.
//
// Each panel but the tide levels takes its frame (origin, width and
// height, picture units), its data rectangle and the tab index (0 the
// normal case, 1 the second case) and draws with a graph of its own at
// independent x and y scales.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "ui/sketch/ScreenGraph.h"
#include "ui/sketch/SketchCanvas.h"

class DesignCase;

namespace LoadSketchPanels {

// H.W.L, R.W.L and L.W.L as underlined labels that end at x = 0 of the
// prepared graph, on their levels.
void DrawSketchTideLevels(const DesignCase& bi, SketchCanvas& pic, ScreenGraph& graph);
// One filled trapezoid per earth-pressure layer of the tab's case, both
// ends labelled at the wall line.
void DrawSketchEarthPressure(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                             double height, const PlaneRect& rect, std::int32_t tabIndex);
// The residual water pressure down to the block base, each segment's lower
// value labelled; nothing on the pull-back tab without residual water.
void DrawSketchResidualWater(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                             double height, const PlaneRect& rect, std::int32_t tabIndex);
// The wave pull-back pressure, on the pull-back tab only.
void DrawSketchPullBack(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                        const PlaneRect& rect, std::int32_t tabIndex);
// The ground reaction along the base: a trapezoid with both end values, or
// a triangle over the contact length with the toe value and that length.
void DrawSketchGroundReaction(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                              double height, const PlaneRect& rect, std::int32_t tabIndex);
// The uplift triangle from its start to the heel, with its value and the
// distance of its start from the toe.
void DrawSketchUplift(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                      const PlaneRect& rect, std::int32_t tabIndex);

}  // namespace LoadSketchPanels
