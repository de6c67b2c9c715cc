#include <gtest/gtest.h>

#include <cmath>

#include "base/Numerics.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"
#include "limitstate/FrontWallTables.h"

namespace {

constexpr double kNone = Numerics::NoValue;
constexpr double kStale = 777.0;

class GenFrontWallForcesTest : public LimitStateFixture {
 protected:
  // Slab-only block (B 4.0, slab top at -4.5), earth pressure 10 in both
  // cases and no water, load factors 1: the design load w is 10 at every
  // level.
  void SetUp() override {
    LimitStateFixture::SetUp();
    SlabOnlyBlock();
    UnitLoadFactors();
    ConstantEarthPressure(10.0, 10.0);
  }
  static void MarkStale() {
    for (int p = 0; p <= 3; ++p)
      for (int c = 0; c <= 1; ++c)
        for (int f = 0; f <= 1; ++f) LastResults().frontWall.forces[p].ultimate[c][f].Md = LastResults().frontWall.forces[p].ultimate[c][f].Vd = kStale;
  }
};

TEST_F(GenFrontWallForcesTest, SpanModels) {
  const struct {
    std::int16_t nfhk, fixedEnds;
    double Bb, a, w;
    double md0, md1, vd0, vd1;
  } rows[] = {
      {0, 0, 0, 0, 10, 20.0, kStale, 20.0, kStale},       // cantilever of B/2 = 2
      {1, 0, 4.0, 1.0, 10, -5.0, 15.0, -20.0, 20.0},      // simple beam with overhangs
      {1, 1, 4.0, 1.0, 10, -13.333, 6.667, -20.0, 20.0},  // fixed ends
      {1, 0, 2.0, 1.5, 10, -11.25, 0.0, -10.0, 10.0},     // span moment −6.25 not the larger
      // A load towards the sea: the negative span moment governs at the
      // counterforts when it is the larger in magnitude.
      {1, 1, 4.0, 1.0, -10, -6.667, 0.0, 20.0, -20.0},   // 13.333 replaced by −6.667
      {1, 0, 4.0, 1.0, -10, -15.0, 0.0, 20.0, -20.0},    // 5 replaced by −15
  };
  for (const auto& r : rows) {
    Block().SetNCounterfort(r.nfhk);
    Block().Set扶壁二枚単純ばりSw(r.fixedEnds);
    Block().Set寸法(寸法項目::扶壁間長, r.Bb);
    Block().Set寸法(寸法項目::張出長, r.a);
    ConstantEarthPressure(r.w, r.w);
    FrontSections(1.0, kNone, kNone, kNone);
    MarkStale();
    LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
    for (int c = 0; c <= 1; ++c) {
      EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[c][0].Md, r.md0, 1e-9) << r.Bb << " " << r.a << " case " << c;
      EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[c][1].Md, r.md1, 1e-9) << r.Bb << " " << r.a << " case " << c;
      EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[c][0].Vd, r.vd0, 1e-9) << r.Bb << " " << r.a << " case " << c;
      EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[c][1].Vd, r.vd1, 1e-9) << r.Bb << " " << r.a << " case " << c;
    }
    EXPECT_NEAR(LastResults().frontWall.forces[0].service[0].Md, r.md0 == kStale ? kStale : r.md0, 1e-9);
  }
}

TEST_F(GenFrontWallForcesTest, BlankSectionsKeepTheirEntries) {
  FrontSections(1.0, kNone, 2.0, kNone);
  MarkStale();
  LastResults().frontWall.load[1].ultimate[0] = kStale;
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[0][0].Md, 20.0, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.forces[2].ultimate[0][0].Md, 20.0, 1e-9);
  EXPECT_EQ(LastResults().frontWall.forces[1].ultimate[0][0].Md, kStale);
  EXPECT_EQ(LastResults().frontWall.forces[3].ultimate[1][0].Md, kStale);
  EXPECT_EQ(LastResults().frontWall.load[1].ultimate[0], kStale);
}

TEST_F(GenFrontWallForcesTest, LevelLoadsAndDesignLoads) {
  // Section 1.0 above the slab top at -4.5: level -3.5. Residual water 4
  // and 6, dynamic water from level 0.0 with depth H 9.0 and kh 0.1.
  DesignCase& bi = Block();
  ConstantEarthPressure(10.0, 15.0);
  ConstantResidualWater(4.0, 6.0);
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  bi.SetDsLv(0.0);
  bi.SetDsHH(9.0);
  bi.SetDsKh(0.1);
  bi.SetGfD(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGfS(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  bi.SetGfDs(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.5);
  bi.SetGfD(限界状態項目::使用, 荷重ケース項目::常時, 0.9);
  FrontSections(1.0, kNone, kNone, kNone);
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  // Pdw = 7/8 · 0.1 · 10.1 · √(9 · 3.5), to 0.001.
  const double pdw = std::round(7.0 / 8 * 0.1 * 10.1 * std::sqrt(9 * 3.5) * 1000) / 1000;
  const double level[7] = {0, 10, 15, 4, 6, pdw, 3.5};
  const std::array<double, 7> got = FrontWallTables::LevelColumns(LastResults().frontWall.levelLoads[0]);
  for (int k = 0; k <= 6; ++k) EXPECT_NEAR(got[k], level[k], 1e-9) << k;
  EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[0], 11 + 4, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[1], std::round((15 + 7.2 + 1.5 * pdw) * 1000) / 1000, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.load[0].service, 9 + 4, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.loadBeforeSlope[0].ultimate[1], LastResults().frontWall.load[0].ultimate[1], 0);
  EXPECT_NEAR(LastResults().frontWall.loadBeforeSlope[0].service, LastResults().frontWall.load[0].service, 0);
}

TEST_F(GenFrontWallForcesTest, DynamicWaterOnlyInTheSeismicCase) {
  // DsSw left on from a seismic case adds nothing under the pull-back
  // pattern (nor under the normal case alone).
  DesignCase& bi = Block();
  bi.SetDsSw(1);
  bi.SetDsLv(0.0);
  bi.SetDsHH(9.0);
  FrontSections(1.0, kNone, kNone, kNone);
  for (std::int16_t pattern : {0, 2}) {
    bi.Set検討パターン(pattern);
    LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
    EXPECT_GT(LastResults().frontWall.levelLoads[0].dynamicWater, 1.0);
    EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[1], 10.0, 1e-9) << pattern;
    EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[1][0].Md, 20.0, 1e-9) << pattern;
  }
  bi.Set検討パターン(1);
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[1], 10.0 + LastResults().frontWall.levelLoads[0].dynamicWater, 1e-9);
}

TEST_F(GenFrontWallForcesTest, PullBackCaseTakesThePullBackPressure) {
  // Earth pressure 10 / 15, residual water 4 / 6, pull-back pressure 5,
  // γS of the second case 1.2. The pull-back case carries the pull-back
  // pressure (factor 1, as on the counterforts) and the second residual
  // water only when it is added to the pull-back; the seismic case never
  // takes the pull-back pressure. The level loads stay as they are.
  DesignCase& bi = Block();
  ConstantEarthPressure(10.0, 15.0);
  ConstantResidualWater(4.0, 6.0);
  ConstantPullBack(5.0);
  bi.SetGfS(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.2);
  FrontSections(1.0, kNone, kNone, kNone);
  const struct {
    std::int16_t pattern;
    bool residual;
    double w;
  } rows[] = {{2, false, 15 + 5}, {2, true, 15 + 7.2 + 5}, {1, false, 15 + 7.2}, {1, true, 15 + 7.2}};
  for (const auto& r : rows) {
    bi.Set検討パターン(r.pattern);
    bi.Set残留水圧考慮(r.residual);
    LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
    EXPECT_NEAR(LastResults().frontWall.levelLoads[0].residualWater[1], 6.0, 1e-9) << r.pattern << r.residual;
    EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[1], r.w, 1e-9) << r.pattern << r.residual;
    EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[0], 14.0, 1e-9) << r.pattern << r.residual;
    EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[1][0].Md, 2 * r.w, 1e-9) << r.pattern << r.residual;
  }
}

TEST_F(GenFrontWallForcesTest, InclinedWallTakesTheCosine) {
  // Inclined front wall: horizontal 1.0 over a sloped height of 5.0 − 2.0.
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 1.0);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  FrontSections(1.0, kNone, kNone, kNone);
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  const double cosine = std::cos(std::atan(1.0 / 3.0));  // the slope from the vertical
  EXPECT_NEAR(LastResults().frontWall.loadBeforeSlope[0].ultimate[0], 10.0, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.loadBeforeSlope[0].service, 10.0, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.load[0].ultimate[0], std::round(10 * cosine * 1000) / 1000, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.load[0].service, std::round(10 * cosine * 1000) / 1000, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.forces[0].ultimate[0][0].Md, 2 * LastResults().frontWall.load[0].ultimate[0], 1e-9);
}

TEST_F(GenFrontWallForcesTest, ProfilesOfSixAndFourPoints) {
  // Profile 1 of three layers, profile 2 of two; the fourth column reads 0.
  DesignCase& bi = Block();
  bi.Set荷重土圧数(0, 6);
  bi.Set荷重土圧数(1, 4);
  const double lv1[] = {0.0, -1.0, kNone, -2.0, kNone, -6.0};
  for (std::int16_t i = 0; i < 6; ++i) {
    bi.Set荷重土圧(i, 1, lv1[i]);
    bi.Set荷重土圧(i, 16, 5.0 * i);
  }
  const double lv2[] = {0.0, -2.0, kNone, -6.0};
  for (std::int16_t i = 0; i < 4; ++i) {
    bi.Set荷重土圧(i, 2, lv2[i]);
    bi.Set荷重土圧(i, 64, 4.0 * i);
  }
  FrontSections(0.5, 1.5, 2.5, 3.5);  // levels -4.0, -3.0, -2.0, -1.0
  LimitStateFrontWall::GenFrontWallForces(Session::CurrentCase(), LastResults());
  // Profile 1 at -4.0: layer 3 from 20 at -2.0 to 25 at -6.0: 22.5;
  // profile 2 at -4.0: layer 2 from 8 at -2.0 to 12 at -6.0: 10.
  EXPECT_NEAR(LastResults().frontWall.levelLoads[0].earth[0], 22.5, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.levelLoads[0].earth[1], 10.0, 1e-9);
  // At -2.0, on a boundary: the top of the layer below (20 and 8).
  EXPECT_NEAR(LastResults().frontWall.levelLoads[2].earth[0], 20.0, 1e-9);
  EXPECT_NEAR(LastResults().frontWall.levelLoads[2].earth[1], 8.0, 1e-9);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(LastResults().frontWall.levelLoads[i].fourthCaseEarth, 0.0) << i;
}

}  // namespace
