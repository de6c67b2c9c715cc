#include <gtest/gtest.h>

#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"

namespace {

constexpr double kNone = Numerics::NoValue;
constexpr double kStale = 777.0;

class GenBaseSlabForcesTest : public LimitStateFixture {
 protected:
  // Slab-only block with its sections at 0.5, 1.5 and 2.5 m (front wall
  // 1.0 thick, base 2.5 long, sections from the wall's centre line). The
  // slab carries no dead load, there is no surcharge and every load factor
  // is 1, so each test sets the one load it looks at.
  void SetUp() override {
    LimitStateFixture::SetUp();
    SlabOnlyBlock();
    DesignCase& bi = Block();
    bi.Set寸法(寸法項目::奥行長, 2.5);
    bi.Set寸法(寸法項目::前壁厚, 1.0);
    bi.SetBaseSlabSt(0);
    bi.SetGnBaseSlab(0);  // submerged weights: the slab weighs nothing
    for (std::int32_t key : {16, 32, 64}) bi.Set上載荷重(key, 0.0);
    UnitLoadFactors();
  }
  // A constant ground reaction w in the key's case (the design load then).
  static void ConstantReaction(std::int32_t key, double w) { Reaction(key, w, w); }
};

TEST_F(GenBaseSlabForcesTest, BackPressureAndFrictionAtTheSections) {
  DesignCase& bi = Block();
  bi.Set底版背面土圧常時(10.0);
  bi.Set底版前壁摩擦力常時(8.0);
  bi.Set底版背面土圧地震(3.0);
  bi.Set底版前壁摩擦力地震(0.001);
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  const double back[3] = {0, -5, -10}, friction[3] = {8, 4, 0};
  for (int p = 0; p <= 2; ++p) {
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[p].backPressure[0], back[p]) << p;
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[p].friction[0], friction[p]) << p;
  }
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].backPressure[1], -1.5);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].friction[1], 0.001);  // half of 0.001, to 0.001 (half up)

  // Two sections: the heel is position 1; position 2 of the loads, design
  // loads and forces is left as it was.
  bi.Set検討底盤(0);
  LastResults().baseSlab.load[2].ultimate[0] = LastResults().baseSlab.forces[2].ultimate[0][0].Md = LastResults().baseSlab.loadsAt[2].groundReaction[0] = kStale;
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[0].backPressure[0], 0.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].backPressure[0], -10.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[0].friction[0], 8.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].friction[0], 0.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].x, 2.5);
  EXPECT_EQ(LastResults().baseSlab.load[2].ultimate[0], kStale);
  EXPECT_EQ(LastResults().baseSlab.forces[2].ultimate[0][0].Md, kStale);
  EXPECT_EQ(LastResults().baseSlab.loadsAt[2].groundReaction[0], kStale);
}

TEST_F(GenBaseSlabForcesTest, EndOfTheGroundReaction) {
  // Position 3 lies where the reaction ends: point 2 of a triangular
  // reaction, the heel for a trapezoidal one or when point 2 is blank. The
  // back pressure and friction follow the line through the front section
  // (0.5: 0 and 8) and the heel (2.5: −10 and 0), extended beyond it.
  DesignCase& bi = Block();
  bi.Set底版背面土圧常時(10.0);
  bi.Set底版前壁摩擦力常時(8.0);
  const struct {
    double p1, p2, contact;
    std::int16_t sections;
    double x, back, friction, reaction;
  } rows[] = {
      {20, kNone, 3.0, 1, 3.0, -12.5, -2.0, 0.0},
      {20, kNone, 2.0, 1, 2.0, -7.5, 2.0, 0.0},
      {20, kNone, 2.0, 0, 2.0, -7.5, 2.0, 0.0},   // two sections: the same line
      {20, 10, 2.0, 1, 2.5, -10.0, 0.0, 10.0},    // trapezoidal: the heel
      {20, kNone, kNone, 1, 2.5, -10.0, 0.0, 0.0},  // no contact length: the heel
  };
  for (const auto& r : rows) {
    bi.Set検討底盤(r.sections);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 16, r.p1);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, 16, r.p2);
    bi.Set荷重地盤反力(地盤反力項目::接地長, 16, r.contact);
    LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[3].x, r.x) << r.contact;
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[3].backPressure[0], r.back, 1e-12) << r.contact;
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[3].friction[0], r.friction, 1e-12) << r.contact;
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[3].groundReaction[0], r.reaction, 1e-12) << r.contact;
  }
}

TEST_F(GenBaseSlabForcesTest, SpanModels) {
  // L = 3 between the counterforts, overhang 0.5; one counterfort: B/2 = 2.
  const struct {
    std::int16_t nfhk, fixedEnds;
    double w, md0, md1, vd0, vd1;
  } rows[] = {
      {1, 1, 12, 4.5, -9, 18, -18},
      {1, 1, -12, 9, -4.5, 18, -18},
      {1, 0, 12, 12, -1.5, 18, -18},
      {1, 0, -12, 1.5, -12, 18, -18},
      {1, 1, 0, 0, 0, 0, 0},
      {0, 0, -12, -24, kStale, -24, kStale},
      {0, 0, 12, 24, kStale, 24, kStale},
  };
  DesignCase& bi = Block();
  bi.Set寸法(寸法項目::扶壁間長, 3.0);
  bi.Set寸法(寸法項目::張出長, 0.5);
  for (const auto& r : rows) {
    bi.SetNCounterfort(r.nfhk);
    bi.Set扶壁二枚単純ばりSw(r.fixedEnds);
    // An upward load from the ground reaction, a downward one from the
    // surcharge.
    for (std::int32_t key : {16, 32}) {
      ConstantReaction(key, r.w > 0 ? r.w : kNone);
      bi.Set上載荷重(key, r.w > 0 ? 0.0 : -r.w);
    }
    for (int p = 0; p <= 3; ++p)
      for (int c = 0; c <= 1; ++c) LastResults().baseSlab.forces[p].ultimate[c][1].Md = LastResults().baseSlab.forces[p].ultimate[c][1].Vd = kStale;
    LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
    for (int p = 0; p <= 2; ++p) {
      for (int c = 0; c <= 1; ++c) {
        EXPECT_DOUBLE_EQ(LastResults().baseSlab.load[p].ultimate[c], r.w);
        EXPECT_NEAR(LastResults().baseSlab.forces[p].ultimate[c][0].Md, r.md0, 1e-12) << r.w << " " << p;
        EXPECT_NEAR(LastResults().baseSlab.forces[p].ultimate[c][1].Md, r.md1, 1e-12) << r.w << " " << p;
        EXPECT_NEAR(LastResults().baseSlab.forces[p].ultimate[c][0].Vd, r.vd0, 1e-12) << r.w << " " << p;
        EXPECT_NEAR(LastResults().baseSlab.forces[p].ultimate[c][1].Vd, r.vd1, 1e-12) << r.w << " " << p;
      }
      EXPECT_NEAR(LastResults().baseSlab.forces[p].service[0].Md, r.md0, 1e-12);
      EXPECT_NEAR(LastResults().baseSlab.forces[p].service[0].Vd, r.vd0, 1e-12);
    }
  }
}

TEST_F(GenBaseSlabForcesTest, DesignLoadTerms) {
  // Each load with its own factor: D (slab 0.5 at 24 − 10.1), surcharge,
  // reaction, water (with GnBaseSlab 1), friction, back pressure, uplift.
  DesignCase& bi = Block();
  bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
  bi.Set潮位(潮位項目::RWL, -2.0);  // residual water 3.0 above the underside
  bi.Set上載荷重(16, 10.0);
  bi.Set上載荷重(32, 20.0);
  ConstantReaction(16, 50.0);
  ConstantReaction(32, 60.0);
  bi.Set底版前壁摩擦力常時(8.0);
  bi.Set底版前壁摩擦力地震(6.0);
  bi.Set限界状態揚圧力考慮(true);
  bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 4.0);
  bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);  // 4 at the toe falling to 0 at the heel 2.5
  bi.SetGfJ(限界状態項目::終局, 荷重ケース項目::常時, 0.9);
  bi.SetGfW(限界状態項目::終局, 荷重ケース項目::常時, 0.8);
  bi.SetGfH(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGfF(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGfDf(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.SetGfPu(限界状態項目::終局, 荷重ケース項目::常時, 1.5);
  bi.SetGfW(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 2.0);
  bi.SetGfW(限界状態項目::使用, 荷重ケース項目::常時, 0.5);
  for (std::int16_t gnBaseSlab : {0, 1}) {
    bi.SetGnBaseSlab(gnBaseSlab);
    LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
    // Front section x = 0.5: uplift 4·2/2.5 = 3.2.
    const double slab = gnBaseSlab ? -0.5 * 24.0 : -0.5 * 13.9;
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].slabWeight, slab, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.SlabLayers.DeadLoad[0][0], slab, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].waterHead, 3.0, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].waterPressure, 30.3, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].uplift, -3.2, 1e-12);
    const double water = gnBaseSlab ? 1.2 * 30.3 : 0;
    EXPECT_NEAR(LastResults().baseSlab.load[0].ultimate[0], 0.9 * slab - 8 + 55 + water + 10.4 - 4.8, 1e-9) << gnBaseSlab;
    EXPECT_NEAR(LastResults().baseSlab.load[0].ultimate[1], slab - 40 + 60 + (gnBaseSlab ? 30.3 : 0) + 6, 1e-9) << gnBaseSlab;
    EXPECT_NEAR(LastResults().baseSlab.load[0].service, slab - 5 + 50 + (gnBaseSlab ? 30.3 : 0) + 8 - 3.2, 1e-9) << gnBaseSlab;
  }
}

TEST_F(GenBaseSlabForcesTest, PullBackCaseReadsItsOwnReactionAndSurcharge) {
  // Seismic values stand in the key-32 column; the pull-back values are
  // those the engineer entered under key 64.
  DesignCase& bi = Block();
  ConstantReaction(16, 30.0);
  ConstantReaction(32, 90.0);
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 40.0);  // triangular, ending at 2.0
  bi.Set荷重地盤反力(地盤反力項目::接地長, 64, 2.0);
  bi.Set上載荷重(32, 25.0);
  bi.Set上載荷重(64, 5.0);
  bi.Set検討パターン(2);
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].groundReaction[1], 40.0 * 1.5 / 2.0, 1e-12);
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[2].groundReaction[1], 0.0, 1e-12);
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].surcharge[1], -5.0, 1e-12);
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[3].x, 2.5, 1e-12);  // the normal case's end
  EXPECT_NEAR(LastResults().baseSlab.load[0].ultimate[1], 30.0 - 5.0, 1e-12);

  bi.Set検討パターン(1);
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].groundReaction[1], 90.0, 1e-12);
  EXPECT_NEAR(LastResults().baseSlab.loadsAt[0].surcharge[1], -25.0, 1e-12);
}

TEST_F(GenBaseSlabForcesTest, AnySectionCodeButZeroIsThreeSections) {
  DesignCase& bi = Block();
  bi.Set底版背面土圧常時(10.0);
  bi.Set検討底盤(5);
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  const double x[4] = {0.5, 1.5, 2.5, 2.5};
  for (int p = 0; p <= 3; ++p) EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[p].x, x[p]) << p;
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[1].backPressure[0], -5.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[2].backPressure[0], -10.0);
  EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[3].backPressure[0], -10.0);
}

TEST_F(GenBaseSlabForcesTest, InclinedWallHasNoSurchargeOverTheFrontSection) {
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 1.0);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  bi.Set上載荷重(16, 10.0);
  bi.Set上載荷重(32, 20.0);
  LimitStateBaseSlab::GenBaseSlabForces(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().baseSlab.loadsAt[0].surcharge[0], 0.0);
  EXPECT_EQ(LastResults().baseSlab.loadsAt[0].surcharge[1], 0.0);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(LastResults().baseSlab.loadsAt[p].surcharge[0], -10.0) << p;
    EXPECT_EQ(LastResults().baseSlab.loadsAt[p].surcharge[1], -20.0) << p;
  }
}

}  // namespace
