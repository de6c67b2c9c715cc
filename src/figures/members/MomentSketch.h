// The parts that the moment and shear sketches of the front wall and of the
// base slab share: the load arrows and the width dimensions, in the sketch
// square of 1000 by 1000 units.
#pragma once

class FigureWriter;

class DesignCase;

namespace MomentSketch {

// Ten arrows at x 50 to 950, from y1 to y2.
void LoadArrows(FigureWriter& g, double y1, double y2);
// The dimensions below the reference line at y of one counterfort in the
// middle: the total width B 200 below, then the right and the left half
// 100 below.
void OneCounterfortWidths(const DesignCase& bi, FigureWriter& g, double y);
// Two counterforts at x 250 and 750: the total width 200 below, then the
// overhang "a=", the span "L=" and the overhang "a=" 100 below.
void TwoCounterfortWidths(const DesignCase& bi, FigureWriter& g, double y);

}  // namespace MomentSketch
