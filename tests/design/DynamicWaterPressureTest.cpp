/*
 * Checks the dynamic water pressure of a design case at one level, and the resultant force, acting
 * width, lever arm and moment above it, against hand-worked numbers. Each test takes the session's
 * current case with the same base inputs, changes at most one or two of them, and reads the
 * results back through reference arguments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

// Expected values carry three decimals, so this tolerance passes only results already rounded that
// way.
constexpr double kTol = 1e-9;

class DesignCaseDynamicWater : public ProgramFixture {
 protected:
  // kh 0.1, γw 10.1 (default sea water), H 10, check water level 2.0,
  // block 3.0 wide.
  DesignCase& Case() {
    DesignCase& bi = Session::CurrentCase();
    bi.SetDsKh(0.1);
    bi.SetDsHH(10.0);
    bi.SetDsLv(2.0);
    bi.Set寸法(寸法項目::全幅, 3.0);
    return bi;
  }
};

struct Resultant {
  // No expected result is -1, so an output the call leaves unwritten fails even where 0 is
  // expected.
  double Pdw = -1, Hdw = -1, bb = -1, Gy = -1, Mdw = -1;
};

Resultant ResultantAt(DesignCase& bi, double level, double gf = 1.0) {
  Resultant r;
  bi.動水圧合力(level, r.Pdw, r.Hdw, r.bb, r.Gy, r.Mdw, gf);
  return r;
}

TEST_F(DesignCaseDynamicWater, WorkedExampleFourMetresDown) {
  DesignCase& bi = Case();
  double yy = -1, pdw = -1;
  bi.動水圧強度(-2.0, yy, pdw);
  EXPECT_NEAR(yy, 4.0, kTol);
  EXPECT_NEAR(pdw, 5.589, kTol);  // 7/8 · 0.1 · 10.1 · √40

  Resultant r = ResultantAt(bi, -2.0);
  EXPECT_NEAR(r.Pdw, 14.905, kTol);  // 7/12 · 0.1 · 10.1 · √10 · 8
  EXPECT_NEAR(r.bb, 3.0, kTol);
  EXPECT_NEAR(r.Hdw, 44.715, kTol);
  // Two fifths of the 4.0 depth.
  EXPECT_NEAR(r.Gy, 1.6, kTol);
  EXPECT_NEAR(r.Mdw, 71.544, kTol);
  // The default factor is 1.0.
  double p = 0, h = 0, b = 0, g = 0, m = 0;
  bi.動水圧合力(-2.0, p, h, b, g, m);
  EXPECT_NEAR(h, 44.715, kTol);
}

TEST_F(DesignCaseDynamicWater, TwoCounterfortsAndALoadFactor) {
  DesignCase& bi = Case();
  bi.SetNCounterfort(1);
  Resultant r = ResultantAt(bi, -2.0);
  EXPECT_NEAR(r.bb, 1.5, kTol);
  EXPECT_NEAR(r.Hdw, 22.358, kTol);  // 22.3575 rounded
  // The moment takes the rounded force: the unrounded 22.3575 would give 35.772.
  EXPECT_NEAR(r.Mdw, 35.773, kTol);  // 22.358 x 1.6
  bi.SetNCounterfort(0);
  // The factor enters the force, and through it the moment, but not Pdw.
  r = ResultantAt(bi, -2.0, 1.1);
  EXPECT_NEAR(r.Pdw, 14.905, kTol);
  EXPECT_NEAR(r.Gy, 1.6, kTol);
  EXPECT_NEAR(r.Hdw, 49.187, kTol);  // 14.905 x 3.0 x 1.1 = 49.1865
  EXPECT_NEAR(r.Mdw, 78.699, kTol);  // 49.187 x 1.6
}

TEST_F(DesignCaseDynamicWater, NoDepthGivesZeros) {
  DesignCase& bi = Case();
  // At the water level, above it, and 0.00005 below it, which still counts as no depth.
  for (double level : {2.0, 3.0, 1.99995}) {
    double yy = -1, pdw = -1;
    bi.動水圧強度(level, yy, pdw);
    EXPECT_EQ(yy, 0.0) << level;
    EXPECT_EQ(pdw, 0.0) << level;
    Resultant r = ResultantAt(bi, level);
    EXPECT_EQ(r.Pdw, 0.0);
    EXPECT_EQ(r.Hdw, 0.0);
    EXPECT_EQ(r.bb, 0.0);
    EXPECT_EQ(r.Gy, 0.0);
    EXPECT_EQ(r.Mdw, 0.0);
  }
  double yy = -1, pdw = -1;
  // A depth of 0.0002 is already enough to count.
  bi.動水圧強度(1.9998, yy, pdw);
  EXPECT_NEAR(yy, 0.0002, 1e-12);
  EXPECT_NEAR(pdw, 0.04, kTol);  // 0.88375 · √0.002 = 0.0395
}

TEST_F(DesignCaseDynamicWater, NegativeWaterDepthGivesNoPressure) {
  DesignCase& bi = Case();
  // H · y is -20 here, which has no real root; the arm and width depend only on level and block,
  // so they keep their values.
  bi.SetDsHH(-5.0);
  double yy = -1, pdw = -1;
  bi.動水圧強度(-2.0, yy, pdw);
  EXPECT_NEAR(yy, 4.0, kTol);
  EXPECT_EQ(pdw, 0.0);
  Resultant r = ResultantAt(bi, -2.0);
  EXPECT_EQ(r.Pdw, 0.0);
  EXPECT_EQ(r.Hdw, 0.0);
  EXPECT_EQ(r.Mdw, 0.0);
  EXPECT_NEAR(r.Gy, 1.6, kTol);
  EXPECT_NEAR(r.bb, 3.0, kTol);
}

}  // namespace
