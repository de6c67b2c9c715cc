// The counterfort overlays of the cross-section of the block: the bar
// layers along the counterfort's sloping back edge with, for each
// counterfort check section, its inclined section with the angle, length
// and effective depth (DrawCounterfortSection), its height (DrawCounterfortHeights) or its
// effective height and depth measured from the sea face of the front wall
// (DrawCounterfortDepths).
//
// Each draws with the section view's own drawing object, in its data
// coordinates (m, x from the toe landwards, y up from the underside, one
// scale for both axes), and leaves its output file, frame, data window and
// scale as it found them. The check values come from the allowable-stress
// check or, under the limit-state method, from the engine's arrays of the
// normal case (results, which the limit-state method must pass); none is
// computed here. They sit in figures/ itself, below
// both figures/block (whose section view draws them) and figures/members.
#pragma once

class DesignCase;
class FigureWriter;
struct LimitStateResults;

namespace CounterfortOverlays {

void DrawCounterfortSection(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph);
void DrawCounterfortHeights(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph);
void DrawCounterfortDepths(const DesignCase& bi, const LimitStateResults* results, FigureWriter& Graph);

}  // namespace CounterfortOverlays
