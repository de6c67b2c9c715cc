#include "allowable/AllowableFixture.h"
#include "allowable/BaseSlabCheck.h"
#include "support/NamedQuantity.h"

#define BS(field, value) QUANTITY(BaseSlabCheckValues, field, value)

namespace {

class AllowableBaseSlab : public AllowableFixture {
 protected:
  // A block without footing, 4.0 deep, base slab 0.5 thick at -5.0; the
  // ground surface lies on the slab and concrete weighs as much as sea
  // water, so the net load is the ground reaction less the surcharge.
  // Sections at 0, 2.0 and 4.0; D16 at 250 on both faces of every entry.
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    SlabOnlyBlock();
    for (std::int16_t e = 0; e <= 2; ++e) {
      bi.Set底盤鉄筋種別(e, 0, 4);
      bi.Set底盤鉄筋ピッチ(e, 250);
      bi.Set底盤鉄筋種別下側(e, 0, 4);
      bi.Set底盤鉄筋ピッチ下側(e, 250);
    }
  }
  // Net load r - s in every case, uniform along the base.
  static void NetLoad(std::int32_t key, double r, double s) {
    Reaction(key, r, r);
    Block().Set上載荷重(key, s);
  }
  static BaseSlabCheckValues Check(std::int16_t no = 1) { return BaseSlabCheck(Block(), no); }
};

TEST_F(AllowableBaseSlab, DesignLoadKeepsTheSignOfTheLarger) {
  const struct Row {
    std::int16_t pattern;
    double q1;  // net load of the second case (key 32, or 64 under pattern 2)
    double q2, w;
  } rows[] = {
      {1, 45, 30, 30},    // |30| >= |-20|
      {1, 15, 10, -20},   // |10| < |-20|
      {1, 30, 20, 20},    // equal magnitudes give the second case
      {2, 45, 45, 45},    // alpha 1
      {0, 45, 30, -20},   // the normal case alone
  };
  for (const Row& r : rows) {
    Block().Set検討パターン(r.pattern);
    NetLoad(16, 10, 30);  // q0 = -20
    NetLoad(32, r.pattern == 2 ? 0 : r.q1, 0);
    NetLoad(64, r.pattern == 2 ? r.q1 : 0, 0);
    EXPECT_NEAR(Check().normalLoad, -20, 1e-9) << r.pattern << " " << r.q1;
    EXPECT_NEAR(Check().secondLoad, r.q1, 1e-9) << r.pattern << " " << r.q1;
    EXPECT_NEAR(Check().secondLoadReduced, r.q2, 1e-9) << r.pattern << " " << r.q1;
    EXPECT_NEAR(Check().designLoad, r.w, 1e-9) << r.pattern << " " << r.q1;
  }
}

TEST_F(AllowableBaseSlab, TwoCounterfortsSwapFacesWithTheLoad) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 6.0);
  bi.Set寸法(寸法項目::張出長, 1.0);
  const struct Row {
    std::int16_t fixed;
    double r, s;
    double m0, m1, s0, s1;
  } rows[] = {
      // fixed beam, Bb 6: 36 x 12 / 24 = 18 and 12 x 36 / 12 = 36
      {1, 12, 0, 18, -36, 36, -36},
      {1, 0, 12, 36, -18, 36, -36},
      // simple beam with overhangs of 1: (36 - 4) x 12 / 8 and 0.5 x 12 x 1
      {0, 12, 0, 48, -6, 36, -36},
      {0, 0, 12, 6, -48, 36, -36},
  };
  for (const Row& r : rows) {
    bi.Set扶壁二枚単純ばりSw(r.fixed);
    NetLoad(16, r.r, r.s);
    EXPECT_NEAR(Check().face[0].M, r.m0, 1e-9) << r.fixed << " " << r.r;
    EXPECT_NEAR(Check().face[1].M, r.m1, 1e-9) << r.fixed << " " << r.r;
    EXPECT_NEAR(Check().face[0].S, r.s0, 1e-9) << r.fixed << " " << r.r;
    EXPECT_NEAR(Check().face[1].S, r.s1, 1e-9) << r.fixed << " " << r.r;
    EXPECT_NEAR(Check().overhang, 1.0, 1e-9);
    EXPECT_NEAR(Check().spacing, 6.0, 1e-9);
    // upper face cover 5, lower face cover 7, whatever the sign
    EXPECT_NEAR(Check().face[0].dd, 6, 1e-9);
    EXPECT_NEAR(Check().face[1].dd, 8, 1e-9);
  }
}

TEST_F(AllowableBaseSlab, LongOverhangKeepsTheWrongSign) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 10.0);
  bi.Set寸法(寸法項目::張出長, 6.0);
  NetLoad(16, 10, 0);
  EXPECT_NEAR(Check().face[0].M, -55.0, 1e-9);   // (100 - 144) x 10 / 8
  EXPECT_NEAR(Check().face[1].M, -180.0, 1e-9);  // -0.5 x 10 x 36
}

TEST_F(AllowableBaseSlab, OneCounterfortCoverFollowsTheTensionFace) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  // B/2 = 2: M0 = 4 x 0.5 x w, S0 = 2 w. Upward load: the lower face is in
  // tension and the upper-face bars lie at cover 7 (d' 8, d 42).
  NetLoad(16, 12, 0);
  ExpectQuantities(Check(), {BS(designLoad, 12), BS(face[0].M, 24), BS(face[0].S, 24), BS(face[0].dd, 8),
                             BS(face[0].d, 42), BS(face[0].As, 7.94), BS(face[0].U, 20), BS(face[0].p, 0.00189),
                             BS(face[0].k, 0.21145), BS(face[0].j, 0.92952), BS(face[0].sigmaS, 77.4),
                             BS(face[0].sigmaC, 1.4), BS(face[0].tau, 0.06), BS(face[0].tauO, 0.31), BS(overhang, 0),
                             BS(spacing, 0), BS(face[1].M, 0), BS(face[1].S, 0), BS(face[1].dd, 6), BS(face[1].d, 44),
                             BS(face[1].sigmaS, 0), BS(face[1].sigmaC, 0), BS(face[1].tau, 0), BS(face[1].tauO, 0)},
                   "up");
  // Downward load: cover 5 (d' 6, d 44); stresses are magnitudes.
  NetLoad(16, 0, 12);
  ExpectQuantities(Check(), {BS(designLoad, -12), BS(face[0].M, -24), BS(face[0].S, -24), BS(face[0].dd, 6),
                             BS(face[0].d, 44), BS(face[0].p, 0.0018), BS(face[0].k, 0.20694), BS(face[0].j, 0.93102),
                             BS(face[0].sigmaS, 73.8), BS(face[0].sigmaC, 1.3), BS(face[0].tau, 0.06),
                             BS(face[0].tauO, 0.29), BS(face[1].dd, 6)},
                   "down");
}

TEST_F(AllowableBaseSlab, TwoSectionsReadTheHeelBarsFromEntryOne) {
  DesignCase& bi = Block();
  bi.Set底盤鉄筋種別(2, 0, 6);
  bi.Set底盤鉄筋ピッチ(2, 200);  // D22 at 200: 19.35
  bi.Set検討底盤(1);
  EXPECT_NEAR(Check(3).face[0].As, 19.35, 1e-9);
  bi.Set検討底盤(0);
  EXPECT_NEAR(Check(3).face[0].As, 7.94, 1e-9);
}

TEST_F(AllowableBaseSlab, BadSectionStops) {
  UseThreadsafeDeathTests();
  // Section 0 reaches the bar entries with -1.
  EXPECT_DEATH(Check(0), "番号が異常です");
  EXPECT_DEATH(Check(4), "項目名が異常");
}

}  // namespace
