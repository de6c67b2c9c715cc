#include <cmath>
#include <iterator>

#include "allowable/AllowableFixture.h"
#include "allowable/FootingCheck.h"
#include "support/NamedQuantity.h"

#define FT(field, value) QUANTITY(FootingCheckValues, field, value)

namespace {

class AllowableFooting : public AllowableFixture {
 protected:
  // Level footing 2.0 long and 0.6 thick in front of a base 4.0 deep (heel
  // at 6.0); concrete weighs as much as sea water, so the combined load is
  // the ground reaction: normal case 120 - 10 x, second case 180 - 20 x.
  // Bars D22 and D19 at 150 with the cover 8: d' = 8 + 1.11 -> 10.
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set形状種類(1);
    bi.Set寸法(寸法項目::全幅, 4.0);
    bi.Set寸法(寸法項目::全高さ, 5.0);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 4.0);
    bi.Set寸法(寸法項目::前壁厚, 0.4);
    bi.Set寸法(寸法項目::フーチング長, 2.0);
    bi.Set寸法(寸法項目::フーチング厚, 0.6);
    bi.Set寸法(寸法項目::フーチングハンチ, 0.0);
    bi.Set単重(単重項目::鉄筋コンクリート, 10.1);
    bi.Set単重(単重項目::海水, 10.1);
    // R.W.L above the base: the footing stands in the water, weighed buoyant.
    bi.Set潮位(潮位項目::RWL, bi.据付高() + 1.0);
    Reaction(16, 120, 60);
    Reaction(32, 180, 60);
    Reaction(64, 180, 60);
    bi.Setフーチング鉄筋種別(0, 6);
    bi.Setフーチング鉄筋種別(1, 5);
    bi.Setフーチング鉄筋ピッチ(150);
  }
  static void ExpectFooting(const char* what, std::initializer_list<NamedQuantity<FootingCheckValues>> rows) {
    ExpectQuantities(FootingCheck(Block()), rows, what);
  }
};

TEST_F(AllowableFooting, PositionsAlongTheBase) {
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(0), 0.0);
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(1), 2.0);
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(2), 6.0);
}

TEST_F(AllowableFooting, ShearAtTheRootNormalCaseGoverns) {
  // M1 = 4 (240 + 100) / 6, M2 = 4 (360 + 140) / 6, S at the root.
  ExpectFooting("root", {FT(length, 2.0), FT(tipLoad, 120), FT(rootLoad, 100), FT(tipLoadSecond, 180),
                         FT(rootLoadSecond, 140), FT(moment, 226.667), FT(momentSecond, 333.333),
                         FT(momentSecondReduced, 222.222), FT(designMoment, 226.667), FT(shear, 220),
                         FT(shearSecond, 320), FT(shearSecondReduced, 213.333), FT(designShear, 220), FT(b, 100),
                         FT(h, 60), FT(dd, 10), FT(d, 50), FT(As, 22.45), FT(U, 43.33), FT(p, 0.00449), FT(k, 0.30579),
                         FT(j, 0.89807), FT(sigmaS, 224.8), FT(sigmaC, 6.6), FT(tau, 0.49), FT(tauO, 1.13),
                         FT(shearPositionLoad, 0), FT(shearPositionLoadSecond, 0), FT(shearSpan, 0), FT(shearOffset, 0),
                         FT(shearHeight, 60), FT(shearDepth, 50), FT(shearP, 0.00449), FT(shearK, 0.30579),
                         FT(shearJ, 0.89807)});
}

TEST_F(AllowableFooting, ShearHalfTheHeightAwayFromTheRoot) {
  Block().SetFcgSsw(1);
  // e = 0.3, xs = 1.7; qs1 = 100 + 20 / 2 x 0.3 = 103, qs2 = 140 + 40 / 2 x 0.3 = 146.
  ExpectFooting("offset", {FT(shearOffset, 0.3), FT(shearSpan, 1.7), FT(shearPositionLoad, 103),
                           FT(shearPositionLoadSecond, 146), FT(shear, 189.55), FT(shearSecond, 277.1),
                           FT(shearSecondReduced, 184.733), FT(designShear, 189.55), FT(shearHeight, 60),
                           FT(shearDepth, 50), FT(tau, 0.42), FT(tauO, 0.97)});
}

TEST_F(AllowableFooting, SecondCaseGoverns) {
  // Pull-back: alpha 1, so M = M2 and S = S2.
  Block().Set検討パターン(2);
  ExpectFooting("pull-back", {FT(momentSecondReduced, 333.333), FT(designMoment, 333.333), FT(shearSecondReduced, 320),
                              FT(designShear, 320)});
  // Seismic with M1 exactly M2 / 1.5 (second case 210 - 60 x, ending at 6.0):
  // M2 = 4 (420 + 90) / 6 = 340 -> 226.667 = M1; the second case governs
  // the shear too: S2 / 1.5 = 300 / 1.5 = 200 instead of S1 = 220.
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 210);
  bi.Set荷重地盤反力(地盤反力項目::後端強度, 32, -150);
  bi.Set荷重地盤反力(地盤反力項目::接地長, 32, 6.0);
  ExpectFooting("equal", {FT(moment, 226.667), FT(momentSecondReduced, 226.667), FT(designMoment, 226.667),
                          FT(shear, 220), FT(shearSecondReduced, 200), FT(designShear, 200)});
}

// The governing case the chapter names is the check's own: the normal case
// unless the reduced second-case moment reaches M1, and always without a
// second case.
TEST_F(AllowableFooting, GoverningCaseByName) {
  const struct {
    const char* name;
    std::int16_t pattern;
    double secondToeReaction;  // keys 32 and 64; 60 at the heel, 6.0 away
    bool normalGoverns;
    double designMoment, designShear;
  } cases[] = {
      // M1 = 226.667 against M2 / 1.5 = 4 (2 x 180 + 140) / 6 / 1.5 = 222.222
      {"seismic, normal case larger", 1, 180, true, 226.667, 220},
      // the same loads undivided under pull-back: M2 = 333.333, S2 = 320
      {"pull-back", 2, 180, false, 333.333, 320},
      // root load 210 - 150 / 6 x 2 = 160: M2 = 4 (420 + 160) / 6 = 386.667,
      // / 1.5 = 257.778; S2 = (210 + 160) / 2 x 2 = 370, / 1.5 = 246.667
      {"seismic, second case larger", 1, 210, false, 257.778, 246.667},
      // no second case: the reduced moment of the pull-back loads (also
      // divided by 1.5, 386.667 / 1.5) does not govern
      {"normal case only", 0, 210, true, 226.667, 220},
  };
  for (const auto& c : cases) {
    DesignCase& bi = Block();
    bi.Set検討パターン(c.pattern);
    for (std::int32_t key : {32, 64}) bi.Set荷重地盤反力(地盤反力項目::前端強度, key, c.secondToeReaction);
    const FootingCheckValues v = FootingCheck(bi);
    EXPECT_EQ(v.normalGoverns, c.normalGoverns) << c.name;
    EXPECT_NEAR(v.designMoment, c.designMoment, 1e-9) << c.name;
    EXPECT_NEAR(v.designShear, c.designShear, 1e-9) << c.name;
  }
}

TEST_F(AllowableFooting, NoBarsLeaveOnlyTheShearStress) {
  DesignCase& bi = Block();
  bi.Setフーチング鉄筋種別(0, 0);
  bi.Setフーチング鉄筋種別(1, 0);
  // d' = 8 + 1 = 9, ds = 51: tau = 220000 / (1000 x 1 x 510) = 0.43
  ExpectFooting("no bars", {FT(dd, 9), FT(As, 0), FT(U, 0), FT(p, 0), FT(k, 0), FT(j, 1), FT(sigmaS, 0), FT(sigmaC, 0),
                            FT(tauO, 0), FT(tau, 0.43)});
  // one kind alone counts for both places: D19 at 250
  bi.Setフーチング鉄筋種別(1, 5);
  bi.Setフーチング鉄筋ピッチ(250);
  ExpectFooting("D19", {FT(dd, 9), FT(As, 11.46), FT(U, 24.0)});
}

TEST_F(AllowableFooting, UpliftingSelfWeightGivesMagnitudes) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.Set単重(単重項目::鉄筋コンクリート, 24.0);  // 13.9 x 0.6 = 8.34 down, no reaction
  for (std::int32_t key : {16, 32, 64}) {
    for (std::int16_t i = 0; i <= 1; ++i) bi.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, 1e-10);
  }
  ExpectFooting("down", {FT(tipLoad, -8.34), FT(rootLoad, -8.34), FT(designMoment, -16.68), FT(designShear, -16.68),
                         FT(sigmaS, 16.5), FT(sigmaC, 0.5), FT(tau, 0.04), FT(tauO, 0.09)});
}

// Every quantity of the footing check.
constexpr double FootingCheckValues::*kQuantities[] = {
    &FootingCheckValues::length, &FootingCheckValues::tipLoad, &FootingCheckValues::tipLoadSecond,
    &FootingCheckValues::rootLoad, &FootingCheckValues::rootLoadSecond, &FootingCheckValues::moment,
    &FootingCheckValues::momentSecond, &FootingCheckValues::momentSecondReduced, &FootingCheckValues::designMoment,
    &FootingCheckValues::shear, &FootingCheckValues::shearSecond, &FootingCheckValues::shearSecondReduced,
    &FootingCheckValues::designShear, &FootingCheckValues::b, &FootingCheckValues::h, &FootingCheckValues::dd,
    &FootingCheckValues::d, &FootingCheckValues::As, &FootingCheckValues::p, &FootingCheckValues::k,
    &FootingCheckValues::j, &FootingCheckValues::sigmaS, &FootingCheckValues::sigmaC, &FootingCheckValues::tau,
    &FootingCheckValues::U, &FootingCheckValues::tauO, &FootingCheckValues::shearPositionLoad,
    &FootingCheckValues::shearPositionLoadSecond, &FootingCheckValues::shearSpan, &FootingCheckValues::shearOffset,
    &FootingCheckValues::shearHeight, &FootingCheckValues::shearDepth, &FootingCheckValues::shearP,
    &FootingCheckValues::shearK, &FootingCheckValues::shearJ,
};

TEST_F(AllowableFooting, NoFootingGivesFiniteValues) {
  DesignCase& bi = Block();
  bi.SetFcgSsw(1);
  for (std::int16_t shape : {2, 3}) {
    bi.Set形状種類(shape);
    if (shape == 2) {
      bi.Set寸法(寸法項目::前壁水平距離, 1.0);
      bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
    }
    const FootingCheckValues v = FootingCheck(bi);
    for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
      EXPECT_TRUE(std::isfinite(v.*kQuantities[i])) << shape << " quantity " << i;
    }
  }
}

TEST_F(AllowableFooting, BadPositionStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Block().compフーチング位置(3), "項目名が異常");
}

}  // namespace
