// The block outline of the load sketch: the cross-section of the block
// seen through a counterfort, with the land face of the front wall, the
// top of the base slab, the footing and the haunch lines, in light greys.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "ui/sketch/SketchCanvas.h"

class DesignCase;

namespace LoadSketchOutline {

// Draws the outline in the frame at origin (picture units) over the data
// rectangle (m: x from the toe, y up from the block base), one scale for x
// and y fitted by vAdjustType, and returns the drawn width of the block
// (寸法(全奥行) at that scale, picture units). The shape type chooses the
// drawing: the inclined front wall (type 2) or the vertical one.
double DrawSketchOutline(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                         const PlaneRect& rect, std::int32_t vAdjustType);
double DrawSketchOutlineVertical(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                                 double height, const PlaneRect& rect, std::int32_t vAdjustType);
double DrawSketchOutlineInclined(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                                 double height, const PlaneRect& rect, std::int32_t vAdjustType);

}  // namespace LoadSketchOutline
