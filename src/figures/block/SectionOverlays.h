// Overlays that annotate the cross-section of the block beside or above it:
// elevations as short level lines with their texts, the residual water
// level with its mark, and the surcharge band on the ground surface. They
// draw through the caller's FigureWriter, already framed and scaled, in its
// data coordinates (m: x from the toe, y up from the underside of the
// block), and change neither the graph's frame nor the design case.
//
// A level line stands in a slot beside an edge of the section: edgeX is
// the data x of the edge, side 9 puts the slot left of it (any other value
// right of it), and clearance is the room in figure units that the caller's
// dimension lines already take beside that edge. The slot begins 50 units
// beyond the clearance and is 4 text sizes long (the width of an
// eight-character elevation text).
#pragma once

#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "printfile/FigureWriter.h"

class DesignCase;

namespace SectionOverlays {

// A level's text stands on its line, or, where a text written before is in
// the way (a level close by), hangs under it, or stands a text height higher
// or lower (FigureWriter::TextClearG).
//
// The residual water level (R.W.L.): a line 5.5 text sizes long, the level
// followed by "RWL" underlined on it (not underlined where it must move
// off it: the line is at the level), and the water-level mark half a text
// size beyond its outer end. The mark is written only when the graph
// writes (not for the compute-only output).
void DrawResidualWaterLevel(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance);
// The elevations of the underside and of the top of the block.
void DrawLevelMarks(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance);
// The elevations of the four check positions of the front wall, entered or
// not (a blank position stands on the top of the base slab).
void DrawLevelText(const DesignCase& bi, FigureWriter& graph, double edgeX, std::int32_t side, std::int16_t clearance);
// A ground elevation (the crown, the fill) at the data point, 50 figure
// units left of it ending there (leftOfPoint) or right of it starting
// there: standing on its line, underlined, or, where a text written
// before is in the way (R.W.L or the block's top at the same height),
// hanging under it, or a text height higher or lower on a leader at its
// near end. Wherever the text stands, its line is at the level it marks:
// moved off it, the line runs from the text's outer end on to the point.
void DrawGroundLevelText(FigureWriter& graph, const std::string& text, const PlanePoint& at, bool leftOfPoint);
// The surcharge on the ground line p1 (left) to p2: a band 100 figure units
// high and arrows 70 long every 50 figure units, from 25 inside its left
// end up to 25 inside its right end.
void DrawSurcharge(FigureWriter& graph, const PlanePoint& p1, const PlanePoint& p2);

// The lifting angles at the hook above the centre of gravity: a line on the
// vertical through the hook from 10 % to 80 % of the way down to the crest
// (crestY), arrows from the vertical to the slings to the front and rear
// lifting points at 0.7 hookHeight from the hook, and the labels "θ1",
// "θ2" (hanging from the arrows' common end, 25 figure units to the left and
// to the right of it, so that they do not run together), "θ3" and, with
// rearLabel, "θ4".
void DrawLiftingAngles(FigureWriter& graph, const PlanePoint& hook, const PlanePoint& front, const PlanePoint& rear,
                       double crestY, double hookHeight, bool rearLabel);

}  // namespace SectionOverlays
