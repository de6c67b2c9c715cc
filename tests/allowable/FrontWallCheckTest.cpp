#include <cmath>

#include "allowable/AllowableFixture.h"
#include "allowable/FrontWallCheck.h"
#include "base/Numerics.h"
#include "support/NamedQuantity.h"

#define FW(field, value) QUANTITY(FrontWallCheckValues, field, value)

namespace {

class AllowableFrontWall : public AllowableFixture {
 protected:
  // A block without footing, installed at -5.0 with a base slab 0.5 thick;
  // section 0 lies 1.0 above the slab, at level -3.5. Front wall 0.4 thick:
  // land side D19 at 250 (cover 5), sea side D16 at 250 (cover 7).
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set形状種類(3);
    bi.Set寸法(寸法項目::全幅, 4.0);
    bi.Set寸法(寸法項目::全高さ, 5.0);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 3.0);
    bi.Set寸法(寸法項目::前壁厚, 0.4);
    bi.Set形状標高(形状標高項目::ブロック据付高, -5.0);
    bi.Set検討前壁(0, 1.0);
    bi.Set前壁鉄筋種別(0, 0, 5);
    bi.Set前壁鉄筋ピッチ(0, 250);
    bi.Set前壁鉄筋種別海側(0, 0, 4);
    bi.Set前壁鉄筋ピッチ海側(0, 250);
  }
  static FrontWallCheckValues Check() { return FrontWallCheck(Block(), 0); }
};

TEST_F(AllowableFrontWall, LevelOfTheSection) {
  EXPECT_DOUBLE_EQ(Check().level, -3.5);
  EXPECT_DOUBLE_EQ(Check().halfWidth, 2.0);
}

// Loads at level -3.5: earth pressure 10 (normal) and q2nd (second case),
// residual water 2 (profile 1) and 6 (profile 2), pull-back 4, dynamic
// water 7/8 x 0.1 x 10.1 x sqrt(10 x 3.5) = 5.228.
TEST_F(AllowableFrontWall, DesignLoadByPattern) {
  DesignCase& bi = Block();
  ConstantResidualWater(2, 6);
  ConstantPullBack(4);
  bi.SetDsLv(0.0);
  bi.SetDsHH(10.0);
  bi.SetDsKh(0.1);
  const struct Row {
    std::int16_t pattern, dsSw;
    bool residual;
    double q2nd;
    double qN, qE, w;
  } rows[] = {
      // normal case only: the second case is still computed, w = wN
      {0, 0, false, 30, 12, 36, 12},
      {0, 1, false, 30, 12, 41.228, 12},
      // seismic: qE / 1.5 against qN
      {1, 0, false, 30, 12, 36, 24},
      {1, 1, false, 30, 12, 41.228, 27.485},
      {1, 0, false, 3, 12, 9, 12},
      // pull-back: alpha 1, pull-back pressure, residual water on request
      {2, 0, false, 30, 12, 34, 34},
      {2, 0, true, 30, 12, 40, 40},
      {2, 1, false, 30, 12, 34, 34},
  };
  for (const Row& r : rows) {
    ConstantEarthPressure(10, r.q2nd);
    bi.Set検討パターン(r.pattern);
    bi.SetDsSw(r.dsSw);
    bi.Set残留水圧考慮(r.residual);
    const std::string what = std::to_string(r.pattern) + "/" + std::to_string(r.dsSw) + "/" +
                             std::to_string(r.residual) + "/" + std::to_string(r.q2nd);
    EXPECT_NEAR(Check().earthPressure, 10, 1e-9) << what;
    EXPECT_NEAR(Check().earthPressureSeismic, r.q2nd, 1e-9) << what;
    EXPECT_NEAR(Check().residualWater, 2, 1e-9) << what;
    EXPECT_NEAR(Check().normalLoad, r.qN, 1e-9) << what;
    EXPECT_NEAR(Check().normalLoadSquare, r.qN, 1e-9) << what;
    EXPECT_NEAR(Check().secondLoad, r.qE, 1e-9) << what;
    EXPECT_NEAR(Check().secondLoadSquare, r.qE, 1e-9) << what;
    EXPECT_NEAR(Check().designLoad, r.w, 1e-9) << what;
    EXPECT_NEAR(Check().dynamicWaterDepth, 3.5, 1e-9) << what;
    EXPECT_NEAR(Check().dynamicWaterPressure, 5.228, 1e-9) << what;
  }
}

TEST_F(AllowableFrontWall, InclinedWallTakesTheNormalComponent) {
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  bi.Set検討パターン(0);
  ConstantEarthPressure(10, 0);
  // Face inclined atan(1/3) from the vertical: 10 x 3/sqrt(10) = 9.487.
  bi.Set寸法(寸法項目::前壁水平距離, 1.0);
  EXPECT_NEAR(Check().normalLoad, 10, 1e-9);
  EXPECT_NEAR(Check().normalLoadSquare, 9.487, 1e-9);
  EXPECT_NEAR(Check().designLoad, 9.487, 1e-9);
  // No horizontal run: the inclination reads 0 and the load stays whole.
  bi.Set寸法(寸法項目::前壁水平距離, 0.0);
  EXPECT_NEAR(Check().designLoad, 10, 1e-9);
}

TEST_F(AllowableFrontWall, OneCounterfortCantilevers) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  ConstantEarthPressure(10, 0);
  // B/2 = 2: M0 = 2^2 x 0.5 x 10 = 20, S0 = 20; h 40, d 34 (land side).
  ExpectQuantities(Check(), {
      FW(face[0].M, 20), FW(face[0].S, 20), FW(face[0].b, 100), FW(face[0].h, 40), FW(face[0].dd, 6),
      FW(face[0].d, 34), FW(face[0].As, 11.46), FW(face[0].U, 24), FW(face[0].p, 0.00337), FW(face[0].k, 0.27141),
      FW(face[0].j, 0.90953), FW(face[0].sigmaS, 56.4), FW(face[0].sigmaC, 1.4), FW(face[0].tau, 0.06),
      FW(face[0].tauO, 0.27), FW(overhang, 0), FW(spacing, 0),
      // sea side: no forces, bars still described
      FW(face[1].M, 0), FW(face[1].S, 0), FW(face[1].b, 100), FW(face[1].h, 40), FW(face[1].dd, 8), FW(face[1].d, 32),
      FW(face[1].As, 7.94), FW(face[1].U, 20), FW(face[1].p, 0.00248), FW(face[1].k, 0.23809), FW(face[1].j, 0.92064),
      FW(face[1].sigmaS, 0), FW(face[1].sigmaC, 0), FW(face[1].tau, 0), FW(face[1].tauO, 0),
  }, "section 0");
}

TEST_F(AllowableFrontWall, TwoCounterfortsAsFixedBeam) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Set扶壁二枚単純ばりSw(1);
  bi.Set寸法(寸法項目::扶壁間長, 6.0);
  bi.Set寸法(寸法項目::張出長, 1.0);
  bi.Set検討パターン(0);
  ConstantEarthPressure(12, 0);
  // w = 12, Bb = 6: span 36 x 12 / 24, supports -12 x 36 / 12.
  EXPECT_NEAR(Check().face[1].M, 18.0, 1e-9);
  EXPECT_NEAR(Check().face[0].M, -36.0, 1e-9);
  EXPECT_NEAR(Check().face[1].S, 36.0, 1e-9);
  EXPECT_NEAR(Check().face[0].S, -36.0, 1e-9);
  EXPECT_NEAR(Check().overhang, 1.0, 1e-9);
  EXPECT_NEAR(Check().spacing, 6.0, 1e-9);
}

TEST_F(AllowableFrontWall, LongOverhangsMoveTheSpanMomentToTheLandSide) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 10.0);
  bi.Set寸法(寸法項目::張出長, 6.0);
  bi.Set検討パターン(0);
  ConstantEarthPressure(10, 0);
  // Span (100 - 144) x 10 / 8 = -55 and overhang -0.5 x 10 x 36 = -180:
  // the land side keeps the smaller, the sea side carries nothing.
  EXPECT_NEAR(Check().face[0].M, -180.0, 1e-9);
  EXPECT_NEAR(Check().face[1].M, 0.0, 1e-9);
  EXPECT_NEAR(Check().face[1].S, 50.0, 1e-9);
  EXPECT_NEAR(Check().face[0].S, -50.0, 1e-9);
  EXPECT_EQ(Check().face[1].sigmaS, 0);
  EXPECT_GT(Check().face[1].tau, 0);  // the shear of the sea side is still checked
  // A span moment that stays positive is left where it is.
  bi.Set寸法(寸法項目::張出長, 2.0);
  EXPECT_NEAR(Check().face[1].M, (100 - 16) * 10 / 8.0, 1e-9);
  EXPECT_NEAR(Check().face[0].M, -20.0, 1e-9);
}

TEST_F(AllowableFrontWall, BlankSectionAnswersTheMarker) {
  const FrontWallCheckValues v = FrontWallCheck(Block(), 1);
  for (double q : {v.level, v.halfWidth, v.designLoad, v.normalLoad, v.face[0].M, v.face[0].sigmaS, v.face[1].tauO,
                   v.dynamicWaterPressure}) {
    EXPECT_EQ(q, Numerics::NoValue);
  }
}

TEST_F(AllowableFrontWall, BadSectionStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(FrontWallCheck(Block(), 4), "検討前壁番号が異常です\n");
  EXPECT_DEATH(FrontWallCheck(Block(), -1), "検討前壁番号が異常です\n");
}

}  // namespace
