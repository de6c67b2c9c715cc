#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

constexpr double kNone = Numerics::NoValue;

class DesignCaseProfiles : public ProgramFixture {
 protected:
  // Earth pressure: profile 1 of three layers (six points) for the normal
  // case, profile 2 of two layers (four points) for the second case; the
  // levels of the top points of the lower layers are left blank, as the
  // grid allows. Steps of the pressure at the layer boundaries.
  //   profile 1  level  3.0   1.0 | -   -1.0 | -   -3.0
  //              p      0    10   | 14   20   | 22   30
  //   profile 2  level  3.0   0.0 | -   -3.0
  //              p      0    15   | 18   27
  DesignCase& Profiles() {
    DesignCase& bi = Session::CurrentCase();
    bi.Set荷重土圧数(0, 6);
    const double lv1[] = {3.0, 1.0, kNone, -1.0, kNone, -3.0};
    const double p1[] = {0.0, 10.0, 14.0, 20.0, 22.0, 30.0};
    for (std::int16_t i = 0; i < 6; ++i) {
      bi.Set荷重土圧(i, 1, lv1[i]);
      bi.Set荷重土圧(i, 16, p1[i]);
    }
    const double lv2[] = {3.0, 0.0, kNone, -3.0};
    const double p2[] = {0.0, 15.0, 18.0, 27.0};
    for (std::int16_t i = 0; i < 4; ++i) {
      bi.Set荷重土圧(i, 2, lv2[i]);
      bi.Set荷重土圧(i, 64, p2[i]);
    }
    // Residual water: profile 1 from 2.0 (0) to -2.0 (8), profile 2 from
    // 1.0 (0) to -3.0 (10).
    bi.Set荷重残留水圧(0, 1, 2.0);
    bi.Set荷重残留水圧(1, 1, -2.0);
    bi.Set荷重残留水圧(0, 128, 0.0);
    bi.Set荷重残留水圧(1, 128, 8.0);
    bi.Set荷重残留水圧(0, 2, 1.0);
    bi.Set荷重残留水圧(1, 2, -3.0);
    bi.Set荷重残留水圧(0, 256, 0.0);
    bi.Set荷重残留水圧(1, 256, 10.0);
    // Wave pull-back: 2.0 (0), 0.0 (6), -2.0 (9).
    const double lvw[] = {2.0, 0.0, -2.0};
    const double pw[] = {0.0, 6.0, 9.0};
    for (std::int16_t i = 0; i < 3; ++i) {
      bi.Set荷重引波圧(i, 1, lvw[i]);
      bi.Set荷重引波圧(i, 128, pw[i]);
    }
    // Ground reaction at the toe.
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 16, 50.0);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 70.0);
    bi.Set荷重地盤反力(地盤反力項目::前端強度, 64, 60.0);
    return bi;
  }
};

struct LevelValue {
  double level;
  double value;
};

TEST_F(DesignCaseProfiles, EarthPressureOfTheNormalCase) {
  DesignCase& bi = Profiles();
  const LevelValue rows[] = {
      {3.5, 0.0},    // above the top point
      {3.0, 0.0},    // the top point
      {2.0, 5.0},    // inside layer 1
      {1.0, 14.0},   // a boundary takes the top of the layer below
      {0.0, 17.0},   // inside layer 2
      {-1.0, 22.0},
      {-2.0, 26.0},
      {-3.0, 30.0},  // the bottom point
      {-10.0, 30.0}, // far below: no extrapolation
      {2.00001, 5.0} // 4.99995 rounded to 0.001
  };
  for (const LevelValue& r : rows) EXPECT_DOUBLE_EQ(bi.標高での荷重土圧(r.level, 16), r.value) << r.level;
}

// The second profile on each design pattern: the key of the second case
// reads the one shared column along the levels of profile 2.
class DesignCaseProfilesByPattern : public DesignCaseProfiles,
                                    public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(DesignCaseProfilesByPattern, SecondCaseProfiles) {
  DesignCase& bi = Profiles();
  bi.Set検討パターン(GetParam());
  const std::int32_t key = bi.Target荷重(1);
  const LevelValue earth[] = {{3.1, 0.0}, {1.5, 7.5}, {0.0, 18.0}, {-1.5, 22.5}, {-3.0, 27.0},
                              {-5.0, 27.0}};
  for (const LevelValue& r : earth) {
    EXPECT_DOUBLE_EQ(bi.標高での荷重土圧(r.level, key), r.value) << r.level;
    EXPECT_DOUBLE_EQ(bi.標高での荷重土圧(r.level, 32), bi.標高での荷重土圧(r.level, 64)) << r.level;
  }
  // Residual water: key 16 profile 1, the second case profile 2.
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(0.0), 4.0);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(-1.0, key), 5.0);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(-9.0, key), 10.0);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(1.5, key), 0.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max(key), 27.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max(16), 30.0);

  const double toe[] = {50.0, 70.0, 60.0};  // pattern 0: the normal case alone
  EXPECT_DOUBLE_EQ(bi.荷重地盤max(), toe[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Patterns, DesignCaseProfilesByPattern, ::testing::Values(0, 1, 2));

TEST_F(DesignCaseProfiles, FourthColumnIsZeroAlongTheNormalProfile) {
  // Profile 1 has six points, profile 2 four: the fourth column is read
  // against the points of profile 1 and must not reach past profile 2.
  DesignCase& bi = Profiles();
  for (double level : {4.0, 3.0, 1.0, -0.5, -1.0, -2.9, -3.0, -8.0}) {
    EXPECT_DOUBLE_EQ(bi.標高での荷重土圧(level, 272), 0.0) << level;
  }
}

TEST_F(DesignCaseProfiles, AProfileWithoutPointsCarriesNoEarthPressure) {
  // A data file may hold a point count of 0; the pressure is 0 at every
  // level instead of reading a point before the first.
  DesignCase& bi = Profiles();
  bi.Set荷重土圧数(0, 0);
  bi.Set荷重土圧数(1, 0);
  for (double level : {4.0, 3.0, 0.0, -3.0, -8.0}) {
    for (std::int32_t key : {16, 32, 64, 272}) {
      EXPECT_DOUBLE_EQ(bi.標高での荷重土圧(level, key), 0.0) << level << " key " << key;
    }
  }
}

TEST_F(DesignCaseProfiles, UnknownEarthPressureKeyStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Profiles().標高での荷重土圧(0.0, 128), "荷重項目が異常です");
}

TEST_F(DesignCaseProfiles, ResidualWaterBelowATenThousandthIsZero) {
  DesignCase& bi = Profiles();
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(2.5), 0.0);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(2.0), 0.0);
  bi.Set荷重残留水圧(0, 128, -1.0);
  bi.Set荷重残留水圧(1, 128, 0.0);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(0.0), 0.0);  // -0.5
  bi.Set荷重残留水圧(0, 128, 0.0);
  bi.Set荷重残留水圧(1, 128, 0.0001);
  EXPECT_DOUBLE_EQ(bi.標高での荷重残留水圧(0.0), 0.0);  // 0.00005
}

TEST_F(DesignCaseProfiles, WavePullBackPressure) {
  DesignCase& bi = Profiles();
  const LevelValue rows[] = {{3.0, 0.0}, {2.0, 0.0}, {1.0, 3.0}, {0.0, 6.0},
                             {-1.0, 7.5}, {-2.0, 9.0}, {-3.0, 9.0}};
  for (const LevelValue& r : rows) EXPECT_DOUBLE_EQ(bi.標高での荷重引波圧(r.level), r.value) << r.level;
}

TEST_F(DesignCaseProfiles, LargestValues) {
  DesignCase& bi = Profiles();
  EXPECT_DOUBLE_EQ(bi.荷重残留水圧Max(), 8.0);
  EXPECT_DOUBLE_EQ(bi.荷重引波圧Max(), 6.0);
  // Sketch scale: earth pressure against twice the residual water (16)
  // and, for the pull-back key only, twice the pull-back pressure (12).
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(16), 30.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(32), 27.0);
  bi.Set荷重引波圧(1, 128, 20.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(64), 40.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(16), 30.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(32), 27.0);
  bi.Set荷重残留水圧(1, 128, 20.0);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max模式図(16), 40.0);

  for (std::int16_t i = 0; i < 6; ++i) bi.Set荷重土圧(i, 16, -1.0 - i);
  EXPECT_DOUBLE_EQ(bi.荷重土圧Max(16), 0.0);

  // The second case wins only when strictly larger.
  bi.Set検討パターン(1);
  bi.Set荷重地盤反力(地盤反力項目::前端強度, 32, 40.0);
  EXPECT_DOUBLE_EQ(bi.荷重地盤max(), 50.0);
}

}  // namespace
