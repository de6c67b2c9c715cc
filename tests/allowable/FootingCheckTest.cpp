#include <cmath>

#include "allowable/AllowableFixture.h"
#include "allowable/FootingCheck.h"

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
    bi.Set寸法(0, 4.0);
    bi.Set寸法(1, 5.0);
    bi.Set寸法(2, 0.5);
    bi.Set寸法(4, 4.0);
    bi.Set寸法(5, 0.4);
    bi.Set寸法(7, 2.0);
    bi.Set寸法(8, 0.6);
    bi.Set寸法(9, 0.0);
    bi.Set単重(1, 10.1);
    bi.Set単重(2, 10.1);
    // R.W.L above the base: the footing stands in the water, weighed buoyant.
    bi.Set潮位(2, bi.据付高() + 1.0);
    Reaction(16, 120, 60);
    Reaction(32, 180, 60);
    Reaction(64, 180, 60);
    bi.Setフーチング鉄筋種別(0, 6);
    bi.Setフーチング鉄筋種別(1, 5);
    bi.Setフーチング鉄筋ピッチ(150);
  }
  static double Item(std::int32_t item) { return FootingCheckItem(Block(), item); }
  struct Expect {
    std::int32_t item;
    double value;
  };
  static void ExpectItems(const char* what, std::initializer_list<Expect> rows) {
    for (const Expect& r : rows) EXPECT_NEAR(Item(r.item), r.value, 1e-9) << what << " item " << r.item;
  }
};

TEST_F(AllowableFooting, PositionsAlongTheBase) {
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(0), 0.0);
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(1), 2.0);
  EXPECT_DOUBLE_EQ(Block().compフーチング位置(2), 6.0);
}

TEST_F(AllowableFooting, ShearAtTheRootNormalCaseGoverns) {
  // M1 = 4 (240 + 100) / 6, M2 = 4 (360 + 140) / 6, S at the root.
  ExpectItems("root", {{0, 2.0}, {1, 120}, {3, 100}, {2, 180}, {4, 140},
                       {5, 226.667}, {6, 333.333}, {7, 222.222}, {8, 226.667},
                       {9, 220}, {10, 320}, {11, 213.333}, {12, 220},
                       {13, 100}, {14, 60}, {15, 10}, {16, 50}, {17, 22.45}, {24, 43.33},
                       {18, 0.00449}, {19, 0.30579}, {20, 0.89807},
                       {21, 224.8}, {22, 6.6}, {23, 0.49}, {25, 1.13},
                       {26, 0}, {27, 0}, {28, 0}, {29, 0},
                       {30, 60}, {31, 50}, {32, 0.00449}, {33, 0.30579}, {34, 0.89807}});
}

TEST_F(AllowableFooting, ShearHalfTheHeightAwayFromTheRoot) {
  Block().SetFcgSsw(1);
  // e = 0.3, xs = 1.7; qs1 = 100 + 20 / 2 x 0.3 = 103, qs2 = 140 + 40 / 2 x 0.3 = 146.
  ExpectItems("offset", {{29, 0.3}, {28, 1.7}, {26, 103}, {27, 146},
                         {9, 189.55}, {10, 277.1}, {11, 184.733}, {12, 189.55},
                         {30, 60}, {31, 50}, {23, 0.42}, {25, 0.97}});
}

TEST_F(AllowableFooting, SecondCaseGoverns) {
  // Pull-back: alpha 1, so M = M2 and S = S2.
  Block().Set検討パターン(2);
  ExpectItems("pull-back", {{7, 333.333}, {8, 333.333}, {11, 320}, {12, 320}});
  // Seismic with M1 exactly M2 / 1.5 (second case 210 - 60 x, ending at 6.0):
  // M2 = 4 (420 + 90) / 6 = 340 -> 226.667 = M1; the second case governs
  // the shear too: S2 / 1.5 = 300 / 1.5 = 200 instead of S1 = 220.
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.Set荷重地盤反力(0, 32, 210);
  bi.Set荷重地盤反力(1, 32, -150);
  bi.Set荷重地盤反力(2, 32, 6.0);
  ExpectItems("equal", {{5, 226.667}, {7, 226.667}, {8, 226.667}, {9, 220}, {11, 200}, {12, 200}});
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
    for (std::int32_t key : {32, 64}) bi.Set荷重地盤反力(0, key, c.secondToeReaction);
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
  ExpectItems("no bars", {{15, 9}, {17, 0}, {24, 0}, {18, 0}, {19, 0}, {20, 1},
                          {21, 0}, {22, 0}, {25, 0}, {23, 0.43}});
  // one kind alone counts for both places: D19 at 250
  bi.Setフーチング鉄筋種別(1, 5);
  bi.Setフーチング鉄筋ピッチ(250);
  ExpectItems("D19", {{15, 9}, {17, 11.46}, {24, 24.0}});
}

TEST_F(AllowableFooting, UpliftingSelfWeightGivesMagnitudes) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  bi.Set単重(1, 24.0);  // 13.9 x 0.6 = 8.34 down, no reaction
  for (std::int32_t key : {16, 32, 64}) {
    for (std::int16_t i = 0; i <= 1; ++i) bi.Set荷重地盤反力(i, key, 1e-10);
  }
  ExpectItems("down", {{1, -8.34}, {3, -8.34}, {8, -16.68}, {12, -16.68},
                       {21, 16.5}, {22, 0.5}, {23, 0.04}, {25, 0.09}});
}

TEST_F(AllowableFooting, NoFootingGivesFiniteValues) {
  DesignCase& bi = Block();
  bi.SetFcgSsw(1);
  for (std::int16_t shape : {2, 3}) {
    bi.Set形状種類(shape);
    if (shape == 2) {
      bi.Set寸法(10, 1.0);
      bi.Set寸法(11, 2.0);
    }
    for (std::int32_t item = 0; item <= 34; ++item) {
      EXPECT_TRUE(std::isfinite(Item(item))) << shape << " item " << item;
    }
  }
}

TEST_F(AllowableFooting, BadItemOrPositionStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Item(35), "検討前壁番号が異常です");
  EXPECT_DEATH(Item(-1), "検討前壁番号が異常です");
  EXPECT_DEATH(Block().compフーチング位置(3), "項目名が異常");
}

}  // namespace
