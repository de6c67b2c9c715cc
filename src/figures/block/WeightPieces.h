// The weight pieces of the block on its cross-section: the dotted lines
// that divide the section into the pieces of the weight and
// centre-of-gravity table of the hanging-bar chapter, and the circled row
// number of each piece of that table at its label point. A piece that the
// table leaves out (no volume) gets no number, and the numbers run on
// without a gap, as the table's rows do.
//
// Both draw through the caller's FigureWriter, already framed and scaled, in
// the section's data coordinates (m: x from the toe, y up from the
// underside).
#pragma once

#include "printfile/FigureWriter.h"

class DesignCase;

namespace WeightPieces {

// Shape types 0, 1 and 3: six dividing lines and the pieces 1 to 11.
void DrawCgPartsSection(const DesignCase& bi, FigureWriter& graph);
// Shape type 2: six or eight dividing lines, eleven dimension lines of the
// slanting and stepped lengths, and the pieces 1 to 14.
void DrawCgPartsInclined(const DesignCase& bi, FigureWriter& graph);

}  // namespace WeightPieces
