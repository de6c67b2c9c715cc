#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/BaseSlab.h"
#include "support/ProgramFixture.h"

namespace {

constexpr double kNone = Numerics::NoValue;
constexpr double kTol = 1e-9;

class DesignCaseSlabLoads : public ProgramFixture {
 protected:
  // Shape type 0: footing 2.0 long, 0.6 thick with a 0.3 haunch; depth 6.0
  // behind it, so the heel is at x = 8.0. Base slab 0.5 thick installed at
  // -4.0 (top at -3.5); crown 3.0 at the front wall, fill 2.0 at the heel;
  // residual water level 0.0. Unit weights by default: concrete 24.0, sea
  // water 10.1 (盤重 13.9), soil 18 / 10 / 20. Surcharge 10 / 5 / 0.
  DesignCase& Block() {
    DesignCase& bi = Session::CurrentCase();
    bi.Set形状種類(0);
    bi.Set寸法(寸法項目::全幅, 4.0);
    bi.Set寸法(寸法項目::全高さ, 6.5);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 6.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::フーチング長, 2.0);
    bi.Set寸法(寸法項目::フーチング厚, 0.6);
    bi.Set寸法(寸法項目::フーチングハンチ, 0.3);
    bi.Set形状標高(形状標高項目::天端高, 3.0);
    bi.Set形状標高(形状標高項目::盛土高, 2.0);
    bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
    bi.Set潮位(潮位項目::RWL, 0.0);
    return bi;
  }
};

TEST_F(DesignCaseSlabLoads, FootingSelfWeightThickensOverTheHaunch) {
  DesignCase& bi = Block();
  EXPECT_NEAR(bi.フーチング自重(0.0), 8.34, kTol);    // 13.9 x 0.6
  EXPECT_NEAR(bi.フーチング自重(1.0), 10.425, kTol);
  EXPECT_NEAR(bi.フーチング自重(2.0), 12.51, kTol);   // 13.9 x 0.9
  EXPECT_EQ(bi.フーチング自重(2.001), 0.0);
  EXPECT_EQ(bi.フーチング自重(-0.1), 0.0);
  bi.Set形状種類(3);
  EXPECT_EQ(bi.フーチング自重(0.0), 0.0);
}

TEST_F(DesignCaseSlabLoads, UpliftFallsFromItsStartToTheHeel) {
  DesignCase& bi = Block();
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 12.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 4.0);
  bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 20.0);
  bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 6.0);
  const struct {
    double x, allowable, limit;
  } rows[] = {{3.9999, 0, 0}, {4.0, 12.0, 0}, {6.0, 6.0, 20.0}, {7.0, 3.0, 10.0},
              {8.0, 0, 0},    {8.1, 0, 0}};
  for (const auto& r : rows) {
    EXPECT_NEAR(bi.揚圧力(r.x), r.allowable, kTol) << r.x;
    EXPECT_NEAR(bi.限界状態揚圧力(r.x), r.limit, kTol) << r.x;
  }
}

TEST_F(DesignCaseSlabLoads, UpliftStartingAtTheHeelIsZero) {
  DesignCase& bi = Block();
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 12.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 8.0);
  bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 12.0);
  bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 8.0);
  EXPECT_EQ(bi.揚圧力(8.0), 0.0);
  EXPECT_EQ(bi.限界状態揚圧力(8.0), 0.0);
}

TEST_F(DesignCaseSlabLoads, GroundReactionTriangleOrTrapezoid) {
  DesignCase& bi = Block();
  // Normal case: far-end value 0, so a triangle ending at 2.0.
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 16, 100.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 16, 0.0);
  bi.Set荷重地盤反力(地盤反力項目::接地長, 16, 2.0);
  // Seismic case: a trapezoid over the whole depth whatever entry 2 holds.
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 120.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 32, 40.0);
  bi.Set荷重地盤反力(地盤反力項目::接地長, 32, 2.0);
  const struct {
    double x, normal, seismic;
  } rows[] = {{0.0, 100.0, 120.0}, {1.0, 50.0, 110.0}, {2.0, 0.0, 100.0},
              {2.5, 0.0, 95.0},    {8.0, 0.0, 40.0},   {8.1, 0.0, 0.0}};
  for (const auto& r : rows) {
    EXPECT_NEAR(bi.地盤反力(r.x, 16), r.normal, kTol) << r.x;
    EXPECT_NEAR(bi.地盤反力(r.x, 32), r.seismic, kTol) << r.x;
  }
  EXPECT_EQ(bi.地盤反力(kNone, 32), 0.0);  // a blank position has no reaction
  EXPECT_EQ(bi.地盤反力(1.0, 128), 0.0);  // no such column: 0, no message
  EXPECT_TRUE(platform->ui.messages.empty());
}

TEST_F(DesignCaseSlabLoads, FootingNetLoadSubtractsTheUpliftOnlyForThePullBackKey) {
  DesignCase& bi = Block();
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 16, 100.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 16, 0.0);
  bi.Set荷重地盤反力(地盤反力項目::接地長, 16, 2.0);
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 80.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 64, 40.0);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 16.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
  bi.Set検討パターン(2);
  bi.Set揚圧力考慮(true);
  EXPECT_NEAR(bi.フーチング合成荷重(1.0, 16), 50.0 - 10.425, kTol);
  EXPECT_NEAR(bi.フーチング合成荷重(1.0, 64), 75.0 - 10.425 - 14.0, kTol);
  bi.Set揚圧力考慮(false);
  EXPECT_NEAR(bi.フーチング合成荷重(1.0, 64), 75.0 - 10.425, kTol);
}

TEST_F(DesignCaseSlabLoads, OneBackfillLayerUnderTheAllowableStressMethod) {
  DesignCase& bi = Block();
  // x = 5.0: ground surface 2.5; 2.5 m of soil above the water (18) and
  // 3.5 m below it down to the slab top (submerged 10); slab 0.5 x 13.9.
  SlabLayerLoads layers;
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 16, layers), -10.0 - 6.95 - 45.0 - 35.0, kTol);
  EXPECT_NEAR(layers.LayerHeight[2][0][1], 2.5, kTol);
  EXPECT_NEAR(layers.LayerGamma[2][0][1], 18.0, kTol);
  EXPECT_NEAR(layers.LayerHeight[2][0][0], 3.5, kTol);
  EXPECT_NEAR(layers.LayerGamma[2][0][0], 10.0, kTol);
  EXPECT_NEAR(layers.LayerLoad[2][0], -80.0, kTol);
  EXPECT_NEAR(layers.SoilLoad[2], -80.0, kTol);
  EXPECT_NEAR(layers.DeadLoad[2][0], -96.95, kTol);
  // The second case takes the seismic surcharge into row 1.
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 32, layers), -91.95, kTol);
  EXPECT_NEAR(layers.DeadLoad[2][1], -91.95, kTol);
  EXPECT_NEAR(layers.DeadLoad[2][0], -96.95, kTol);
  // Pull-back pattern: key 64 takes the pull-back surcharge (0).
  bi.Set検討パターン(2);
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 64, layers), -86.95, kTol);
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 16, layers), -96.95, kTol);
}

TEST_F(DesignCaseSlabLoads, LimitStateLeavesTheSurchargeOut) {
  DesignCase& bi = Block();
  SlabLayerLoads layers;
  bi.Set設計手法(1);
  // GnBaseSlab 1 (default): full concrete 24.0 and saturated soil below water.
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 16, layers), -12.0 - 45.0 - 70.0, kTol);
  EXPECT_NEAR(layers.LayerGamma[2][0][0], 20.0, kTol);
  bi.SetGnBaseSlab(0);
  EXPECT_NEAR(bi.底盤上載荷重(2, 5.0, 32, layers), -6.95 - 45.0 - 35.0, kTol);
}

// The load from above worked by hand (slab, one backfill layer wet above
// the residual water and submerged or saturated below it, the surcharge
// under the allowable stress method) at the front wall (x = 2.0), mid-span
// (5.0) and the heel (8.0), for three sets of levels: a sloping ground
// above the water, a level ground exactly at 0 with the water 0.5 below
// it, and a ground 1 mm below the water. Each is taken at its own datum
// and 10 m lower and higher: the loads depend on level differences only,
// and a ground at or below 0 carries its soil above the water as any other.
TEST_F(DesignCaseSlabLoads, HandWorkedLoadsAreTheSameUnderAnyDatum) {
  const struct {
    const char* name;
    double crown, fill, rwl;
    // Allowable key 16, key 32; limit state GnBaseSlab 0 (16 and 32 alike);
    // GnBaseSlab 1; each at x = 2.0, 5.0, 8.0.
    double allow16[3], allow32[3], buoyant[3], full[3];
  } rows[] = {
      // 1.0 -> 1.5 m of ground, R.W.L 0.3, slab top -3.5: at x = 2.0,
      // 0.7 x 18 + 3.8 x 10 + 0.5 x 13.9 + 10 = 67.55.
      {"sloping ground", 1.0, 1.5, 0.3,
       {-67.55, -72.05, -76.55}, {-62.55, -67.05, -71.55}, {-57.55, -62.05, -66.55}, {-100.6, -105.1, -109.6}},
      // 0.5 x 18 + 3.0 x 10 + 6.95 + 10 = 55.95.
      {"ground at 0", 0.0, 0.0, -0.5,
       {-55.95, -55.95, -55.95}, {-50.95, -50.95, -50.95}, {-45.95, -45.95, -45.95}, {-81.0, -81.0, -81.0}},
      // Nothing above the water: 3.799 x 10 + 6.95 + 10 = 54.94.
      {"ground just below R.W.L", 0.299, 0.299, 0.3,
       {-54.94, -54.94, -54.94}, {-49.94, -49.94, -49.94}, {-44.94, -44.94, -44.94}, {-87.98, -87.98, -87.98}},
  };
  const double xs[3] = {2.0, 5.0, 8.0};
  for (const auto& row : rows) {
    for (double shift : {0.0, -10.0, 10.0}) {
      SCOPED_TRACE(testing::Message() << row.name << ", shift " << shift);
      DesignCase& bi = Block();
  SlabLayerLoads layers;
      bi.Set検討パターン(1);
      bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
      bi.Set単重(単重項目::海水, 10.1);
      bi.Set単重(単重項目::A層湿潤, 18.0);
      bi.Set単重(単重項目::A層水中, 10.0);
      bi.Set単重(単重項目::A層飽和, 20.0);
      bi.Set上載荷重(16, 10.0);
      bi.Set上載荷重(32, 5.0);
      bi.Set形状標高(形状標高項目::天端高, row.crown + shift);
      bi.Set形状標高(形状標高項目::盛土高, row.fill + shift);
      bi.Set形状標高(形状標高項目::ブロック据付高, -4.0 + shift);
      bi.Set潮位(潮位項目::RWL, row.rwl + shift);
      for (int k = 0; k < 3; ++k) {
        bi.Set設計手法(0);
        EXPECT_NEAR(bi.底盤上載荷重(1, xs[k], 16, layers), row.allow16[k], kTol) << "x " << xs[k];
        EXPECT_NEAR(bi.底盤上載荷重(1, xs[k], 32, layers), row.allow32[k], kTol) << "x " << xs[k];
        bi.Set設計手法(1);
        bi.SetGnBaseSlab(0);
        EXPECT_NEAR(bi.底盤上載荷重(1, xs[k], 16, layers), row.buoyant[k], kTol) << "x " << xs[k];
        EXPECT_NEAR(bi.底盤上載荷重(1, xs[k], 32, layers), row.buoyant[k], kTol) << "x " << xs[k];
        bi.SetGnBaseSlab(1);
        EXPECT_NEAR(bi.底盤上載荷重(1, xs[k], 16, layers), row.full[k], kTol) << "x " << xs[k];
      }
    }
  }
}

TEST_F(DesignCaseSlabLoads, ThreeBackfillLayersAndBackToOne) {
  DesignCase& bi = Block();
  SlabLayerLoads layers;
  bi.Set土圧B層(true);
  bi.Set土圧C層(true);
  bi.Set形状標高(形状標高項目::裏込土境界線1, 1.0);
  bi.Set形状標高(形状標高項目::裏込土境界線2, -2.0);
  const double soilB[] = {17.0, 9.0, 19.0};
  const double soilC[] = {16.0, 8.0, 18.0};
  for (int k = 0; k < 3; ++k) {
    bi.Set単重(static_cast<単重項目>(6 + k), soilB[k]);
    bi.Set単重(static_cast<単重項目>(9 + k), soilC[k]);
  }
  // Top 2.5 at x = 5.0. A: 2.5 to 1.0, all above water. B: 1.0 to -2.0,
  // 1.0 above and 2.0 below. C: -2.0 to -3.5, all below.
  EXPECT_NEAR(bi.底盤上載荷重(1, 5.0, 16, layers), -10.0 - 6.95 - 27.0 - 35.0 - 12.0, kTol);
  const struct {
    int layer, part;
    double height, gamma;
  } rows[] = {{0, 1, 1.5, 18.0}, {0, 0, 0.0, 10.0}, {1, 1, 1.0, 17.0},
              {1, 0, 2.0, 9.0},  {2, 1, 0.0, 16.0}, {2, 0, 1.5, 8.0}};
  for (const auto& r : rows) {
    EXPECT_NEAR(layers.LayerHeight[1][r.layer][r.part], r.height, kTol) << r.layer << r.part;
    EXPECT_NEAR(layers.LayerGamma[1][r.layer][r.part], r.gamma, kTol) << r.layer << r.part;
  }
  EXPECT_NEAR(layers.LayerLoad[1][0], -27.0, kTol);
  EXPECT_NEAR(layers.LayerLoad[1][1], -35.0, kTol);
  EXPECT_NEAR(layers.LayerLoad[1][2], -12.0, kTol);
  EXPECT_NEAR(layers.SoilLoad[1], -74.0, kTol);

  // Without soil B the one layer reaches the slab top; B and C read 0.
  bi.Set土圧B層(false);
  EXPECT_NEAR(bi.底盤上載荷重(1, 5.0, 16, layers), -96.95, kTol);
  for (int layer = 1; layer <= 2; ++layer) {
    EXPECT_EQ(layers.LayerLoad[1][layer], 0.0);
    for (int part = 0; part <= 1; ++part) {
      EXPECT_EQ(layers.LayerHeight[1][layer][part], 0.0);
      EXPECT_EQ(layers.LayerGamma[1][layer][part], 0.0);
    }
  }
}

TEST_F(DesignCaseSlabLoads, InclinedFrontWall) {
  DesignCase& bi = Block();
  SlabLayerLoads layers;
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 0.5);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  // The wall stands over position 0: the slab alone, neither backfill nor
  // surcharge, in both cases.
  EXPECT_NEAR(bi.底盤上載荷重(0, 0.5, 16, layers), -6.95, kTol);
  EXPECT_NEAR(bi.底盤上載荷重(0, 0.5, 32, layers), -6.95, kTol);
  EXPECT_EQ(layers.LayerLoad[0][0], 0.0);
  // Elsewhere the backfill stands up to the fill level 2.0: 2.0 x 18 and
  // 3.5 x 10; the middle of three sections takes half of it.
  EXPECT_NEAR(bi.底盤上載荷重(1, 3.0, 16, layers), (-6.95 + -87.95) / 2, kTol);
  bi.Set検討底盤(0);
  EXPECT_NEAR(bi.底盤上載荷重(1, 3.0, 16, layers), -87.95, kTol);
  // A section code that only a foreign data file can hold counts as three
  // sections here too.
  bi.Set検討底盤(8);
  EXPECT_NEAR(bi.底盤上載荷重(1, 3.0, 16, layers), (-6.95 + -87.95) / 2, kTol);
}

TEST_F(DesignCaseSlabLoads, PositionThreeLiesOnTheLineOfTheEndSections) {
  DesignCase& bi = Block();
  SlabLayerLoads layers;
  bi.SetBaseSlabSt(1);  // sections at 2.0 and 8.0
  // At 2.0: 3.0 x 18 + 3.5 x 10 -> -105.95; at 8.0: 2.0 x 18 -> -87.95.
  EXPECT_NEAR(bi.底盤上載荷重(3, 6.5, 16, layers), -92.45, kTol);
  EXPECT_NEAR(layers.DeadLoad[3][0], -92.45, kTol);
  EXPECT_NEAR(layers.DeadLoad[0][0], -105.95, kTol);
  EXPECT_NEAR(layers.DeadLoad[2][0], -87.95, kTol);
  EXPECT_NEAR(layers.LayerHeight[3][0][1], 2.25, kTol);  // rows of 3 at 6.5
  // Beyond the heel the line is extended; two sections use position 1.
  layers.DeadLoad[2][0] = 0;
  bi.Set検討底盤(0);
  EXPECT_NEAR(bi.底盤上載荷重(3, 9.0, 16, layers), -84.95, kTol);
  EXPECT_NEAR(layers.DeadLoad[1][0], -87.95, kTol);
  EXPECT_EQ(layers.DeadLoad[2][0], 0.0);
  // A blank end of the ground reaction gives 0.
  EXPECT_EQ(bi.底盤上載荷重(3, kNone, 16, layers), 0.0);
  // A section code that only a foreign data file can hold counts as three
  // sections: the heel is position 2, not a row past the table.
  bi.Set検討底盤(8);
  EXPECT_NEAR(bi.底盤上載荷重(3, 6.5, 16, layers), -92.45, kTol);
  EXPECT_NEAR(layers.DeadLoad[2][0], -87.95, kTol);
}

TEST_F(DesignCaseSlabLoads, BaseSlabNetLoad) {
  DesignCase& bi = Block();
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 16, 120.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 16, 80.0);
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 100.0);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 64, 60.0);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 16.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
  bi.Set検討パターン(2);
  bi.Set揚圧力考慮(true);
  // Ground reaction at 5.0: 95 and 75; the load from above -96.95 and
  // -86.95; the uplift 16 x 3 / 8 = 6 for the pull-back key only.
  EXPECT_NEAR(bi.底盤合成荷重(2, 5.0, 16), 95.0 - 96.95, kTol);
  EXPECT_NEAR(bi.底盤合成荷重(2, 5.0, 64), 75.0 - 86.95 - 6.0, kTol);
}

}  // namespace
