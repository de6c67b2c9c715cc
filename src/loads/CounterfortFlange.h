// The counterfort's section as a T-section, the same for both methods: the
// effective width of the front wall acting as its flange, and the cover to
// the centroid of the layers of bars along its back edge. The
// allowable-stress check (allowable/CounterfortCheck) and the limit-state
// sections (limitstate/CounterfortSections) both take them from here, and
// both keep the terms of the section square to the back edge as
// SquareSection.
#pragma once

#include <cstdint>

class DesignCase;

namespace CounterfortFlange {

// The terms of the effective flange width's rule for two counterforts, as
// the chapters print them (cm); ℓ is the counterfort's height above the
// section (m). Terms a rule does not use are 0, and all are 0 where the
// width is entered or the block has one counterfort.
//   slab on both sides (CounterfortBe 1): Tf + 2 (Sh + L'/8), at most the
//     spacing Bb;
//   slab on one side: Tf/2 + Ba + (Sh + L'/8), at most that start plus half
//     the clear distance Bb − Tf on the inner side.
struct Terms {
  double start = 0;    // Tf; with the slab on one side Tf/2 + Ba
  double haunch = 0;   // Sh
  double span = 0;     // L' = 2 ℓ
  double sum = 0;      // the rule's width: start + 2 (Sh + L'/8), on one side start + Sh + L'/8
  double spacing = 0;  // Bb; with the slab on one side the clear distance Bb − Tf
  double limit = 0;    // on one side only: start + (Bb − Tf)/2
};

// The effective flange width b (cm, to 0.1 by the case's rounding rule)
// and the terms of its rule:
//   an entered width (かぶり item 11) is taken as it stands;
//   one counterfort: the block's width B;
//   two: the smaller of the rule's width and its limit (Terms).
struct Width {
  double b = 0;
  Terms terms;
};
Width EffectiveWidth(const DesignCase& bi, double heightAbove);

// The cover d' (cm) from the back edge to the centroid of the layers that
// hold bars, by the bar counts of layers 2 and 3: layer 1 alone (かぶり
// item 6), layers 1 and 2 (item 7), or all three (item 9).
double CoverToBarCentroid(const DesignCase& bi, double layer2Count, double layer3Count);

// The section square to the back edge under the fishing-port standard
// (cm, the angle in degrees), 0 under the others and where a term is not
// the section's: measured from the centre line of the front wall (the
// installation's counterfort option 1) its length ℓ to the back edge, the
// angle α of the back edge and t'; from the front face of the wall (option
// 0) its length h1, h1·cos α, t' and d1.
struct SquareSection {
  double length = 0;     // ℓ, or h1
  double alpha = 0;      // α (from the centre line)
  double lengthCos = 0;  // h1·cos α (from the front face)
  double tAlong = 0;     // t' = Tz / cos α, the wall's thickness along the section
  double depth = 0;      // d1 = h1·cos α − d' (from the front face)
};

}  // namespace CounterfortFlange
