// Pull-out load and check of the joint bars.
#include <gtest/gtest.h>

#include "base/Numerics.h"
#include "limitstate/DesignMaterial.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Counterfort.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"

using namespace LimitStateCounterfort;

class GenPullOutTest : public LimitStateFixture {};

// The front-wall load is the largest at an entered check position, the
// base-slab load the most negative at the slab's check sections; positions
// no run of this case wrote (stale 99 and -99) do not count.
TEST_F(GenPullOutTest, LoadsFromThePositionsOfTheCase) {
  DesignCase& bi = Block();
  FrontSections(1.0, 2.0, Numerics::NoValue, Numerics::NoValue);
  const double frontWall[4] = {30.0, 45.0, 99.0, 99.0};
  const double baseSlab[3] = {-5.0, 3.0, -99.0};
  for (int c = 0; c <= 1; ++c) {
    for (int p = 0; p < 4; ++p) LastResults().frontWall.load[p].ultimate[c] = frontWall[p] - 10 * c;
    for (int p = 0; p < 3; ++p) LastResults().baseSlab.load[p].ultimate[c] = baseSlab[p] - c;
  }
  struct Case {
    std::int16_t slabCode;
    double front[2], slab[2];
  };
  const Case cases[] = {{0, {45.0, 35.0}, {5.0, 6.0}}, {1, {45.0, 35.0}, {99.0, 100.0}}, {5, {45.0, 35.0}, {99.0, 100.0}}};
  for (const Case& c : cases) {
    bi.Set検討底盤(c.slabCode);
    GenPullOutLoad(Session::CurrentCase(), LastResults());
    for (int lc = 0; lc <= 1; ++lc) {
      EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[lc].p, c.front[lc]) << c.slabCode;
      EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[lc].p, c.slab[lc]) << c.slabCode;
    }
  }
  // Loads that pull nothing: front-wall loads not above 0, slab loads not
  // below 0.
  for (int c = 0; c <= 1; ++c) {
    for (int p = 0; p < 4; ++p) LastResults().frontWall.load[p].ultimate[c] = -1.0;
    for (int p = 0; p < 3; ++p) LastResults().baseSlab.load[p].ultimate[c] = 2.0;
  }
  GenPullOutLoad(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[0].p, 0.0);
  EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[1].p, 0.0);
}

// A section entered at the top of the base slab (height 0) is entered:
// its load, the largest of the wall, governs the joint.
TEST_F(GenPullOutTest, SectionAtTheSlabTopCounts) {
  FrontSections(0.0, 2.0, Numerics::NoValue, Numerics::NoValue);
  const double frontWall[4] = {60.0, 45.0, 99.0, 99.0};
  for (int c = 0; c <= 1; ++c)
    for (int p = 0; p < 4; ++p) LastResults().frontWall.load[p].ultimate[c] = frontWall[p] - 10 * c;
  GenPullOutLoad(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[0].p, 60.0);
  EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[1].p, 50.0);
}

// Bars per metre: twice 1000/pitch to the nearest whole number, halves to
// even; every pitch from 0.0001 mm on has its count.
TEST_F(GenPullOutTest, BarCounts) {
  struct Case {
    double pitch;
    std::int32_t count;
  };
  const Case cases[] = {{125, 16}, {400, 4}, {300, 6}, {0.05, 40000}, {0.0001, 20000000},
                        {0.00009, 0}, {0, 0}, {-125, 0}};
  Session::CurrentCase().JointBarKind[0] = 5;
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  for (const Case& c : cases) {
    Session::CurrentCase().JointBarPitch[0] = c.pitch;
    GenPullOutCheck(Session::CurrentCase(), LastResults());
    EXPECT_EQ(LastResults().counterforts.pullOut[0].barCount, c.count) << c.pitch;
    if (c.count == 0) {
      EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[0].As, 0.0);
      EXPECT_EQ(LastResults().counterforts.pullOut[0].cases[0].judge, "   ");
    }
  }
  // D19 (19.1 mm) at 0.05 mm: 40000 x π x 1.91²/4.
  Session::CurrentCase().JointBarPitch[0] = 0.05;
  GenPullOutCheck(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[0].cases[0].As, 114608.44);
}

// Nud = As fyd / 10 / γb with As 45.84 cm2 (16 D19 per metre), fyd 400 and
// γb 4.584: 400 kN/m; the ratio γi·p·B/Nud is rounded up to 0.001.
TEST_F(GenPullOutTest, RatiosAndJudgements) {
  DesignCase& bi = Block();
  bi.Set寸法(寸法項目::全幅, 4.0);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 4.584);
  bi.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 9.168);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.0);
  bi.SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  LastResults().materials.Fyd[0] = 400;
  LastResults().materials.Fyd[1] = 400;
  Session::CurrentCase().JointBarKind[1] = 5;
  Session::CurrentCase().JointBarPitch[1] = 125;
  struct Case {
    const char* name;
    std::int16_t nfhk, swGb;
    double p;
    double B, As, Nud0, Nud1, ratio0, ratio1;
    const char *judge0, *judge1;
  };
  const Case cases[] = {
      {"exactly 1", 0, 0, 100.0, 4.0, 45.84, 400, 400, 1.0, 1.0, "OK", "OK"},
      {"a little above 1", 0, 0, 100.01, 4.0, 45.84, 400, 400, 1.001, 1.001, "OUT", "OUT"},
      {"seismic member factor", 0, 1, 100.0, 4.0, 45.84, 400, 200, 1.0, 2.0, "OK", "OUT"},
      {"two counterforts", 1, 0, 100.0, 2.0, 45.84, 400, 400, 0.5, 0.5, "OK", "OK"},
      {"no load", 0, 0, 0.0, 4.0, 45.84, 400, 400, 0.0, 0.0, "   ", "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bi.SetNCounterfort(c.nfhk);
    bi.SetSwGb(c.swGb);
    LastResults().counterforts.pullOut[1].cases[0].p = c.p;
    LastResults().counterforts.pullOut[1].cases[1].p = c.p;
    GenPullOutCheck(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[0].B, c.B);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[0].Td, c.p * c.B);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[1].As, c.As);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[0].Nud, c.Nud0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[1].Nud, c.Nud1);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[0].ratio, c.ratio0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.pullOut[1].cases[1].ratio, c.ratio1);
    EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[0].judge, c.judge0);
    EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[1].judge, c.judge1);
  }
  // A blank bar kind carries nothing.
  Session::CurrentCase().JointBarKind[1] = 0;
  GenPullOutCheck(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[0].Nud, 0.0);
  EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[0].judge, "   ");
}
