#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

constexpr double kNone = Numerics::NoValue;

class DesignCaseLevels : public ProgramFixture {
 protected:
  // A block with a footing: toe at x = 0, front face of the front wall at
  // x = 2.0, heel at x = 8.0; installed at -4.0, 6.5 high (top at 2.5),
  // base slab 0.5 thick (top at -3.5).
  DesignCase& Block() {
    DesignCase& bi = Session::CurrentCase();
    bi.Set形状種類(0);
    bi.Set寸法(寸法項目::全高さ, 6.5);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 6.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::フーチング長, 2.0);
    bi.Set形状標高(形状標高項目::天端高, 3.0);
    bi.Set形状標高(形状標高項目::盛土高, 2.0);
    bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
    bi.Set潮位(潮位項目::RWL, 1.0);
    return bi;
  }
};

TEST_F(DesignCaseLevels, TargetKeyFollowsThePattern) {
  DesignCase& bi = Session::CurrentCase();
  struct Row {
    std::int16_t pattern;
    std::int32_t second;
  } rows[] = {{0, 64}, {1, 32}, {2, 64}};
  for (const Row& r : rows) {
    bi.Set検討パターン(r.pattern);
    EXPECT_EQ(bi.Target荷重(0), 16) << r.pattern;
    EXPECT_EQ(bi.Target荷重(1), r.second) << r.pattern;
    EXPECT_EQ(bi.Target荷重(7), r.second) << r.pattern;
  }
}

TEST_F(DesignCaseLevels, HeightsAgainstTheResidualWaterLevel) {
  DesignCase& bi = Block();
  EXPECT_DOUBLE_EQ(bi.据付高(), -4.0);
  EXPECT_DOUBLE_EQ(bi.高さ(水位差項目::天端), 2.0);   // crown 3.0 above R.W.L 1.0
  EXPECT_DOUBLE_EQ(bi.高さ(水位差項目::盛土), 1.0);   // fill 2.0
  EXPECT_DOUBLE_EQ(bi.高さ(水位差項目::底版上水深), 4.5);   // 1.0 - (-4.0) - 0.5
}

TEST_F(DesignCaseLevels, HeightWithAnUnknownItemStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Block().高さ(static_cast<水位差項目>(3)), "項目名が異常");
}

TEST_F(DesignCaseLevels, GroundSurfaceRunsFromTheFrontWallToTheHeel) {
  DesignCase& bi = Block();
  bi.Set形状標高(形状標高項目::天端高, 3.0004);
  bi.Set形状標高(形状標高項目::盛土高, 2.0006);
  EXPECT_DOUBLE_EQ(bi.地表面高さ(2.0), 3.0);    // rounded to 0.001
  EXPECT_DOUBLE_EQ(bi.地表面高さ(8.0), 2.001);
  bi.Set形状標高(形状標高項目::天端高, 3.0);
  bi.Set形状標高(形状標高項目::盛土高, 2.0);
  EXPECT_DOUBLE_EQ(bi.地表面高さ(5.0), 2.5);
  EXPECT_DOUBLE_EQ(bi.地表面高さ(1.999), 0.0);  // over the footing
  EXPECT_DOUBLE_EQ(bi.地表面高さ(8.001), 0.0);  // behind the heel
}

TEST_F(DesignCaseLevels, ChangePointsAndLayersOfTheEarthPressureProfiles) {
  DesignCase& bi = Session::CurrentCase();
  EXPECT_EQ(bi.土圧荷重変化点数(0), 3);  // four points, two layers
  EXPECT_DOUBLE_EQ(bi.土圧荷重層数(0), 2.0);
  EXPECT_FALSE(changes.Modified(bi));
  bi.Set土圧荷重変化点数(1, 4);
  EXPECT_EQ(bi.荷重土圧数(1), 6);
  EXPECT_TRUE(changes.Modified(bi));
  EXPECT_EQ(bi.土圧荷重変化点数(1), 4);
  EXPECT_DOUBLE_EQ(bi.土圧荷重層数(1), 3.0);
  EXPECT_EQ(bi.荷重土圧数(0), 4);
}

TEST_F(DesignCaseLevels, BoundaryLevelsAreTheTopPointAndTheLayerBottoms) {
  DesignCase& bi = Session::CurrentCase();
  const double lv1[] = {3.0, 1.0, kNone, -1.0};
  const double lv2[] = {2.0, -0.5, kNone, -2.5};
  for (std::int16_t i = 0; i < 4; ++i) {
    bi.Set荷重土圧(i, 1, lv1[i]);
    bi.Set荷重土圧(i, 2, lv2[i]);
  }
  EXPECT_DOUBLE_EQ(bi.土圧標高(0), 3.0);
  EXPECT_DOUBLE_EQ(bi.土圧標高(1), 1.0);
  EXPECT_DOUBLE_EQ(bi.土圧標高(2), -1.0);  // point 3; the blank point 2 is skipped
  EXPECT_DOUBLE_EQ(bi.土圧標高(2, 32), -2.5);
  EXPECT_DOUBLE_EQ(bi.土圧標高(1, 64), -0.5);
}

TEST_F(DesignCaseLevels, ExtremeLevelsCoverBlockCheckLevelsAndBoundaries) {
  DesignCase& bi = Block();
  // Profile 1: six points reaching above the block top and below the base.
  bi.Set荷重土圧数(0, 6);
  const double lv1[] = {3.0, 0.0, kNone, -2.0, kNone, -4.5};
  for (std::int16_t i = 0; i < 6; ++i) bi.Set荷重土圧(i, 1, lv1[i]);
  // Profile 2: four points inside the block.
  const double lv2[] = {2.0, -1.0, kNone, -3.0};
  for (std::int16_t i = 0; i < 4; ++i) bi.Set荷重土圧(i, 2, lv2[i]);

  EXPECT_DOUBLE_EQ(bi.標高Max(), 3.0);
  EXPECT_DOUBLE_EQ(bi.標高Min(), -4.5);
  // Blank front-wall check heights sit a hair above the slab top and change
  // nothing; profile 2 stays inside the block.
  EXPECT_DOUBLE_EQ(bi.標高Max(32), 2.5);
  EXPECT_DOUBLE_EQ(bi.標高Min(64), -4.0);
  // An entered check height above the block top counts.
  bi.Set検討前壁(0, 7.0);
  EXPECT_DOUBLE_EQ(bi.標高Max(32), 3.5);  // -4.0 + 0.5 + 7.0
}

}  // namespace
