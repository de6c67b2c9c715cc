// Pull-out load and check of the joint bars.
#include <gtest/gtest.h>

#include "base/Math01.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalD.h"
#include "limitstate/LimitStateFixture.h"

using namespace Gen_CalD;

class GenNukTest : public LimitStateFixture {};

// The front-wall load is the largest at an entered check position, the
// base-slab load the most negative at the slab's check sections; positions
// no run of this case wrote (stale 99 and -99) do not count.
TEST_F(GenNukTest, LoadsFromThePositionsOfTheCase) {
  CBlockInfo& bi = Block();
  FrontSections(1.0, 2.0, Math01::NoValue, Math01::NoValue);
  const double mae[4] = {30.0, 45.0, 99.0, 99.0};
  const double tei[3] = {-5.0, 3.0, -99.0};
  for (int c = 0; c <= 1; ++c) {
    for (int p = 0; p < 4; ++p) LastResults().frontWall.MaeLoad[0][p][c] = mae[p] - 10 * c;
    for (int p = 0; p < 3; ++p) LastResults().baseSlab.PdUlt[p][c] = tei[p] - c;
  }
  struct Case {
    std::int16_t slabCode;
    double front[2], slab[2];
  };
  const Case cases[] = {{0, {45.0, 35.0}, {5.0, 6.0}}, {1, {45.0, 35.0}, {99.0, 100.0}}, {5, {45.0, 35.0}, {99.0, 100.0}}};
  for (const Case& c : cases) {
    bi.Set検討底盤(c.slabCode);
    GenNukLoad(LastResults());
    for (int lc = 0; lc <= 1; ++lc) {
      EXPECT_EQ(LastResults().counterforts.NukP[0][lc], c.front[lc]) << c.slabCode;
      EXPECT_EQ(LastResults().counterforts.NukP[1][lc], c.slab[lc]) << c.slabCode;
    }
  }
  // Loads that pull nothing: front-wall loads not above 0, slab loads not
  // below 0.
  for (int c = 0; c <= 1; ++c) {
    for (int p = 0; p < 4; ++p) LastResults().frontWall.MaeLoad[0][p][c] = -1.0;
    for (int p = 0; p < 3; ++p) LastResults().baseSlab.PdUlt[p][c] = 2.0;
  }
  GenNukLoad(LastResults());
  EXPECT_EQ(LastResults().counterforts.NukP[0][0], 0.0);
  EXPECT_EQ(LastResults().counterforts.NukP[1][1], 0.0);
}

// A section entered at the top of the base slab (height 0) is entered:
// its load, the largest of the wall, governs the joint.
TEST_F(GenNukTest, SectionAtTheSlabTopCounts) {
  FrontSections(0.0, 2.0, Math01::NoValue, Math01::NoValue);
  const double mae[4] = {60.0, 45.0, 99.0, 99.0};
  for (int c = 0; c <= 1; ++c)
    for (int p = 0; p < 4; ++p) LastResults().frontWall.MaeLoad[0][p][c] = mae[p] - 10 * c;
  GenNukLoad(LastResults());
  EXPECT_EQ(LastResults().counterforts.NukP[0][0], 60.0);
  EXPECT_EQ(LastResults().counterforts.NukP[0][1], 50.0);
}

// Bars per metre: twice 1000/pitch to the nearest whole number, halves to
// even; every pitch from 0.0001 mm on has its count.
TEST_F(GenNukTest, BarCounts) {
  struct Case {
    double pitch;
    std::int32_t count;
  };
  const Case cases[] = {{125, 16}, {400, 4}, {300, 6}, {0.05, 40000}, {0.0001, 20000000},
                        {0.00009, 0}, {0, 0}, {-125, 0}};
  Typedef::BlockInfo().JointBarKind[0] = 5;
  Gen_CalA::GenMaterial(Typedef::BlockInfo(), LastResults());
  for (const Case& c : cases) {
    Typedef::BlockInfo().JointBarPitch[0] = c.pitch;
    GenNukCheck(LastResults());
    EXPECT_EQ(LastResults().counterforts.NukBarCount[0], c.count) << c.pitch;
    if (c.count == 0) {
      EXPECT_EQ(LastResults().counterforts.NukAs[0][0], 0.0);
      EXPECT_EQ(LastResults().counterforts.NukJudge[0][0], "   ");
    }
  }
  // D19 (19.1 mm) at 0.05 mm: 40000 x π x 1.91²/4.
  Typedef::BlockInfo().JointBarPitch[0] = 0.05;
  GenNukCheck(LastResults());
  EXPECT_DOUBLE_EQ(LastResults().counterforts.NukAs[0][0], 114608.44);
}

// Nud = As fyd / 10 / γb with As 45.84 cm2 (16 D19 per metre), fyd 400 and
// γb 4.584: 400 kN/m; the ratio γi·p·B/Nud is rounded up to 0.001.
TEST_F(GenNukTest, RatiosAndJudgements) {
  CBlockInfo& bi = Block();
  bi.Set寸法(0, 4.0);
  bi.SetGbA(0, 0, 4.584);
  bi.SetGbA(0, 1, 9.168);
  bi.SetGiA(0, 0, 1.0);
  bi.SetGiA(0, 1, 1.0);
  LastResults().materials.Fyd[0] = 400;
  LastResults().materials.Fyd[1] = 400;
  Typedef::BlockInfo().JointBarKind[1] = 5;
  Typedef::BlockInfo().JointBarPitch[1] = 125;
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
    bi.SetNFhk(c.nfhk);
    bi.SetSwGb(c.swGb);
    LastResults().counterforts.NukP[1][0] = c.p;
    LastResults().counterforts.NukP[1][1] = c.p;
    GenNukCheck(LastResults());
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukB[1][0], c.B);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukTd[1][0], c.p * c.B);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukAs[1][1], c.As);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukGb[1][0], c.Nud0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukGb[1][1], c.Nud1);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukNud[1][0], c.ratio0);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.NukNud[1][1], c.ratio1);
    EXPECT_EQ(LastResults().counterforts.NukJudge[1][0], c.judge0);
    EXPECT_EQ(LastResults().counterforts.NukJudge[1][1], c.judge1);
  }
  // A blank bar kind carries nothing.
  Typedef::BlockInfo().JointBarKind[1] = 0;
  GenNukCheck(LastResults());
  EXPECT_EQ(LastResults().counterforts.NukGb[1][0], 0.0);
  EXPECT_EQ(LastResults().counterforts.NukJudge[1][0], "   ");
}
