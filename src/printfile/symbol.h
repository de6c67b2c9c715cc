// Small fixed drawings written straight into an open figure file, in
// figure coordinates: the radical signs and brackets that complete the
// formulas a page template prints as text, and the water-level mark.
// BasePoint is the lower left corner of the enclosed term (its y the base
// line, SymbolHeight the height of the term above it, SymbolWidth its
// width), or for the water mark the point on the water level.
//
// Every point is computed before the first record is written; a point that
// is not finite throws CalcError and leaves the file unchanged.
#pragma once

#include <cstdint>

#include "base/CPoint.h"

namespace symbol {

// Four line records ending " 0 3": tick, foot, long stroke and bar.
void DrawRootSign(std::int16_t FileNo, const CPoint& BasePoint, double SymbolWidth, double SymbolHeight);
// The same, narrower: the hook reaches 50 units left, the stroke begins 5
// units left of the base point.
void DrawRootSignSmall(std::int16_t FileNo, const CPoint& BasePoint, double SymbolWidth, double SymbolHeight);
// A pair of tall brackets: two arc records ending " 3", each running
// counterclockwise on the page, centres 300 units inside the brackets.
void DrawArcSymbol(std::int16_t FileNo, const CPoint& BasePoint, double SymbolWidth, double SymbolHeight);
// An inverted triangle on the water level and five level lines below it:
// eight line records ending " 0 1"; MarkSize multiplies every offset.
void DrawWaterMark(std::int16_t FileNo, const CPoint& BasePoint, double MarkSize);

}  // namespace symbol
