// Small fixed drawings written straight into an open figure file, in
// figure coordinates: the radical signs and brackets that complete the
// formulas a page template prints as text, and the water-level mark.
// BasePoint is the lower left corner of the enclosed term (its y the base
// line, SymbolHeight the height of the term above it, SymbolWidth its
// width), or for the water mark the point on the water level. The
// records have the layouts of FigureWriter's, the coordinates figure fields
// "0000", the type and width single digits.
//
// Every point is computed before the first record is written; a point that
// is not finite throws CalcError and leaves the file unchanged.
#pragma once

#include <cstdint>

#include "base/Plane.h"
#include "printfile/ReportFiles.h"

namespace FigureSymbols {

// A radical sign over the term: four line records ending " 0 3" (type 0,
// width 3), tick, foot, long stroke and bar, through points 70, 50, 30 and
// 0 units left of the base point at the heights H/3 - H/20, H/3, 0 and H
// above the base line (H = SymbolHeight), and on to the term's right end
// at the height H.
void DrawRootSign(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight);
// The same, narrower: the points 50, 35, 20 and 5 units left of the base
// point.
void DrawRootSignSmall(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight);
// A pair of tall brackets on the term's left and right edges, reaching 20
// units above and below it: two arc records ending " 3" (width 3), each
// running counterclockwise on the page, their centres 300 units inside the
// brackets at half the height.
void DrawArcSymbol(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight);
// The water-level mark: an inverted triangle standing on its point on the
// water level, and five level lines, the first on the level and each
// shorter one 10 units further down: eight line records ending " 0 1"
// (type 0, width 1); MarkSize multiplies every offset.
void DrawWaterMark(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double MarkSize);

}  // namespace FigureSymbols
