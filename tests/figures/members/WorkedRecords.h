// Records of base-slab load diagrams worked out by hand, shared by the tests
// of the single diagrams and of the pages that carry them. The base slab is
// 6.0 m long, drawn 600 wide from x 600 (100 figure units per metre), with
// its check sections at 2.0, 4.0 and 6.0.
#pragma once

#include "figures/members/MemberFigureFixture.h"

namespace Worked {

// Ground reaction 140 at the toe to 70 at the heel, origin (600, 2200),
// frame 700 high over 140 kN/m2.
inline Lines ReactionTrapezoid() {
  return {
      "L 0600 2200 1200 2200 0 03", "L 1200 2200 1200 2550 0 03", "L 1140 2585 0600 2900 0 03",
      "L 0600 2900 0600 2200 0 03",
      "Y 0600 2900 0600 2200 30 20 0", "K 0600 2585 070 070 090 1", "P1=140.000 ", "L 0600 2585 0600 2200 0 01",
      "Y 0800 2900 0800 2200 30 20 0", "K 0800 2585 070 070 090 1", "P2=116.667 ", "L 0800 2585 0800 2200 0 01",
      "Y 1000 2900 1000 2200 30 20 0", "K 1000 2585 070 070 090 1", "P3= 93.333 ", "L 1000 2585 1000 2200 0 01",
      "Y 1200 2900 1200 2200 30 20 0", "K 1200 2585 070 070 090 1", "P4= 70.000 ", "L 1200 2585 1200 2200 0 01",
  };
}

// The outline and the two widths of a triangular reaction of 140 at the
// toe over the acting width 4.05, origin (600, 2200), frame 700 high over
// 140 kN/m2.
inline Lines ReactionTriangleOutline() {
  return {
      "L 0600 2200 1005 2200 0 03", "L 1005 2200 0800 2554 0 03", "L 0782 2585 0600 2900 0 03", "L 0600 2900 0600 2200 0 03",
      "L 0600 2180 0600 2130 0 01", "L 1005 2180 1005 2130 0 01", "Y 0600 2150 1005 2150 30 20 2",
      "K 0715 2150 070 070 000 1", "4.050",
      "L 1005 2180 1005 2130 0 01", "L 1200 2180 1200 2130 0 01", "Y 1005 2150 1200 2150 30 20 2",
      "K 1015 2150 070 070 000 1", "1.950",
  };
}

// Loads -60, -80 and -100 on the slab, origin (600, 3200), frame 700 high
// over 140 kN/m2: the window moved to 100 over -40.
inline Lines SurchargeThree() {
  return {
      "L 0800 3700 1200 3700 0 03", "L 1200 3700 1200 3200 0 03", "L 1200 3200 0800 3400 0 03",
      "L 0800 3400 0800 3700 0 03",
      "Y 0800 3600 0800 3700 30 20 0", "K 0800 3700 070 070 090 1", "q1= 60.000 ", "L 0800 3700 0800 3315 0 01",
      "Y 1000 3600 1000 3700 30 20 0", "K 1000 3700 070 070 090 1", "q2= 80.000 ", "L 1000 3700 1000 3315 0 01",
      "Y 1200 3600 1200 3700 30 20 0", "K 1200 3700 070 070 090 1", "q3=100.000 ", "L 1200 3700 1200 3315 0 01",
  };
}

// Limit-state dead loads -30 and -40 at two sections, origin (600, 2000),
// frame 500 high over 100 kN/m2: the window moved to 50 over -50.
inline Lines DeadLoad() {
  return {
      "L 0800 2250 1200 2250 0 03", "L 1200 2250 1200 2050 0 03", "L 1140 2058 0800 2100 0 03",
      "L 0800 2100 0800 2250 0 03",
      "Y 0800 2150 0800 2250 30 20 0", "K 0800 2250 060 060 090 1", "D1  -30.000 ", "L 0800 2250 0800 1890 0 01",
      "Y 1200 2150 1200 2250 30 20 0", "K 1200 2250 060 060 090 1", "D2  -40.000 ", "L 1200 2250 1200 1890 0 01",
  };
}

// Back pressure 30 (engine values 0, -15, -30), origin (600, 200), frame
// 700 high over 100 kN/m2: base line at 550, the peak at the heel at 340.
inline Lines BackPressure() {
  return {
      "L 0800 0550 1200 0550 0 03", "L 1200 0550 1200 0340 0 03", "L 1140 0372 1000 0445 0 03", "L 0940 0477 0800 0550 0 03",
      "Y 0800 0450 0800 0550 30 20 0", "K 0800 0550 060 060 090 1", "Dv1=  0.000 ", "L 0800 0550 0800 0190 0 01",
      "Y 1000 0450 1000 0550 30 20 0", "K 1000 0550 060 060 090 1", "Dv2=-15.000 ", "L 1000 0550 1000 0190 0 01",
      "Y 1200 0450 1200 0550 30 20 0", "K 1200 0550 060 060 090 1", "Dv3=-30.000 ", "L 1200 0550 1200 0190 0 01",
  };
}

// Friction 40 (engine values 40, 20, 0), origin (600, 1000), frame 700
// high over 100 kN/m2: base line on the top edge, the peak at 1280.
inline Lines Friction() {
  return {
      "L 0800 1000 1200 1000 0 03", "L 1200 1000 1000 1140 0 03", "L 0940 1182 0800 1280 0 03", "L 0800 1280 0800 1000 0 03",
      "Y 0800 1100 0800 1000 30 20 0", "K 0800 1360 060 060 090 1", "Df1= 40.000 ", "L 0800 1360 0800 1000 0 01",
      "Y 1000 1100 1000 1000 30 20 0", "K 1000 1360 060 060 090 1", "Df2= 20.000 ", "L 1000 1360 1000 1000 0 01",
      "Y 1200 1100 1200 1000 30 20 0", "K 1200 1360 060 060 090 1", "Df3=  0.000 ", "L 1200 1360 1200 1000 0 01",
  };
}

}  // namespace Worked
