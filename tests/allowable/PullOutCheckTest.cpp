#include <cmath>

#include "allowable/AllowableFixture.h"
#include "allowable/PullOutCheck.h"
#include "support/NamedQuantity.h"

#define PO(field, value) QUANTITY(PullOutCheckValues, field, value)

namespace {

class AllowablePullOut : public AllowableFixture {
 protected:
  // A block without footing (B 4.0, depth 4.0) whose front wall is loaded
  // by 10 kN/m2 at section 0 (level -3.5) and whose base slab carries no
  // dead load (ground on the slab, concrete as heavy as sea water); base
  // sections at 0, 2.0 and 4.0.
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    SlabOnlyBlock();
    bi.Set検討パターン(0);
    bi.Set検討前壁(0, 1.0);
    ConstantEarthPressure(10, 0);
    Reaction(16, 5, 5);
    bi.Set上載荷重(16, 0);
  }
  static PullOutCheckValues Check(std::int16_t no) { return PullOutCheck(Block(), no); }
};

TEST_F(AllowablePullOut, BarsPerMetreInTwoRows) {
  const struct {
    std::int16_t pitch, count;
  } rows[] = {{150, 13}, {160, 12}, {300, 7}, {250, 8}, {0, 0}};
  for (const auto& r : rows) {
    for (std::int16_t joint : {0, 1}) {
      Block().Set抜出鉄筋ピッチ(joint, r.pitch);
      EXPECT_EQ(Check(joint).barCount, r.count) << r.pitch;
      EXPECT_EQ(Check(joint).rows, 2);
    }
  }
}

TEST_F(AllowablePullOut, FrontWallJoint) {
  DesignCase& bi = Block();
  bi.Set抜出鉄筋種別(0, 0, 4);  // D16
  bi.Set抜出鉄筋種別(0, 1, 7);  // the second kind does not count
  bi.Set抜出鉄筋ピッチ(0, 250);
  // p = 10, B = 4.0: T = 40, As' = 40 / 196 x 10 = 2.04;
  // As = (15.9 / 20)^2 x pi x 8 = 15.88, sigma_s = 40 / 15.88 x 10 = 25.2
  const PullOutCheckValues v = PullOutCheck(bi, 0);
  const struct {
    const char* name;
    double value, expected;
  } named[] = {{"p", v.load, 10},          {"width", v.width, 4.0}, {"T", v.tension, 40},
               {"σsa", v.sigmaSa, 196},    {"As'", v.AsRequired, 2.04}, {"rows", v.rows, 2},
               {"bars", v.barCount, 8},    {"As", v.As, 15.88},    {"σs", v.sigmaS, 25.2}};
  for (const auto& r : named) EXPECT_NEAR(r.value, r.expected, 1e-9) << r.name;
  // Two counterforts halve the width and the force.
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 2.0);
  bi.Set寸法(寸法項目::張出長, 0.5);
  EXPECT_NEAR(Check(0).width, 2.0, 1e-9);
  EXPECT_NEAR(Check(0).tension, 20, 1e-9);
  // Without bars nothing carries the force.
  bi.Set抜出鉄筋種別(0, 0, 0);
  EXPECT_EQ(Check(0).As, 0);
  EXPECT_EQ(Check(0).sigmaS, 0);
}

TEST_F(AllowablePullOut, InclinedFrontWallLoadIsTakenAlongTheWall) {
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 1.0);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  // w = 9.487 at the section, divided by cos(atan(1/3)) = 3 / sqrt(10).
  EXPECT_NEAR(Check(0).load, 9.487 * std::sqrt(10.0) / 3.0, 1e-9);
}

TEST_F(AllowablePullOut, BaseSlabJointTakesTheMostNegativeSection) {
  DesignCase& bi = Block();
  // Pull-back pattern with uplift 40 from x = 1.5, falling to 0 at the heel:
  // the second case reads 10 - 0, 10 - 32, 10 - 0 at the three sections
  // and governs against the normal case's 5.
  bi.Set検討パターン(2);
  bi.Set揚圧力考慮(true);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 40);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.5);
  Reaction(64, 10, 10);
  bi.Set上載荷重(64, 0);
  bi.Set抜出鉄筋種別(1, 0, 3);
  bi.Set抜出鉄筋ピッチ(1, 150);
  bi.Set検討底盤(1);
  // p = 22, B = 4: T = 88, As' = 88 / 196 x 10 = 4.49;
  // D13 x 13: (12.7 / 20)^2 x pi x 13 = 16.47, sigma_s = 88 / 16.47 x 10 = 53.4
  ExpectQuantities(Check(1), {PO(load, 22), PO(width, 4.0), PO(tension, 88), PO(AsRequired, 4.49), PO(barCount, 13),
                              PO(As, 16.47), PO(sigmaS, 53.4)},
                   "joint 1");
  // With two sections the middle one is not checked and nothing pulls.
  bi.Set検討底盤(0);
  EXPECT_EQ(Check(1).load, 0);
  EXPECT_EQ(Check(1).tension, 0);
  EXPECT_EQ(Check(1).sigmaS, 0);
}

TEST_F(AllowablePullOut, ZeroAllowableStressGivesNoRequiredArea) {
  // The input check refuses it only under the allowable stress method.
  Block().Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 0);
  EXPECT_EQ(Check(0).AsRequired, 0);
}

TEST_F(AllowablePullOut, BadJointStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Check(2), "番号が異常です");
}

}  // namespace
