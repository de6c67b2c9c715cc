// The pull-out check of the joint bars (PullOutCheck.cpp).
#pragma once

#include <cstdint>

class DesignCase;

// The pull-out check of one joint: the slab's design load taken as a
// tension per metre of joint and the bars that carry it.
struct PullOutCheckValues {
  double load = 0;        // p, the largest design load of the slab (kN/m2)
  double width = 0;       // the width of slab one counterfort holds (m)
  double tension = 0;     // T = p x width (kN per metre)
  double sigmaSa = 0;     // σsa (N/mm2)
  double AsRequired = 0;  // T / σsa (cm2)
  double rows = 2;        // the bars stand in two rows
  double barCount = 0;    // bars per metre, both rows
  double As = 0;          // their area (cm2)
  double sigmaS = 0;      // T / As (N/mm2)
};

// The pull-out check of joint no (0 front wall / counterfort, 1 base slab
// / counterfort) of the case.
PullOutCheckValues PullOutCheck(const DesignCase& bi, std::int16_t no);
