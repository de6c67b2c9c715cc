// The counterfort's section as a T-section, the same for both methods: the
// effective width of the front wall acting as its flange, and the cover to
// the centroid of the layers of bars along its back edge. The
// allowable-stress check (allowable/CounterfortCheck) and the limit-state
// sections (limitstate/CounterfortSections) both take them from here.
#pragma once

#include <cstdint>

class DesignCase;

namespace CounterfortFlange {

// The effective flange width b (cm, to 0.1 by the case's rounding rule)
// and the terms of its rule, as the chapters print them:
//   an entered width (かぶり item 11) is taken as it stands;
//   one counterfort: the block's width B;
//   two, slab on both sides (CounterfortBe 1): Tf + 2 (Sh + L'/8), at
//     most the spacing Bb; terms 0 Tf, 1 Sh, 2 L' = 2 ℓ, 3 the sum, 4 Bb;
//   two, slab on one side: Tf/2 + Ba + (Sh + L'/8), at most that start
//     plus half the clear distance Bb − Tf on the inner side; terms 0
//     Tf/2 + Ba, 1 Sh, 2 L' = 2 ℓ, 3 the sum, 4 Bb − Tf, 5 the limit.
// ℓ is the counterfort's height above the section (m). Terms a rule does
// not use are 0.
struct Width {
  double b = 0;
  double terms[6] = {0, 0, 0, 0, 0, 0};
};
Width EffectiveWidth(const DesignCase& bi, double heightAbove);

// The cover d' (cm) from the back edge to the centroid of the layers that
// hold bars, by the bar counts of layers 2 and 3: layer 1 alone (かぶり
// item 6), layers 1 and 2 (item 7), or all three (item 9).
double CoverToBarCentroid(const DesignCase& bi, double layer2Count, double layer3Count);

}  // namespace CounterfortFlange
