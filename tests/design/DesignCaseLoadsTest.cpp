// Load tables, levels, surcharge and check positions.
#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

// Marks a blank entry. It is not zero, so an entered 0.0 can be told from a field left empty.
constexpr double NV = 1E-10;

class DesignCaseLoads : public ProgramFixture {
 protected:
};

TEST_F(DesignCaseLoads, EarthPressureKeepsOneColumnForTheSecondCase) {
  DesignCase& b = Session::CurrentCase();
  // Keys 32 and 64 name the same column, so a write through either one replaces what the other
  // reads.
  b.Set荷重土圧(3, 64, 12.5);
  EXPECT_EQ(b.荷重土圧(3, 32), 12.5);
  b.Set荷重土圧(3, 32, 7.0);
  EXPECT_EQ(b.荷重土圧(3, 64), 7.0);
  // The other keys have columns of their own.
  b.Set荷重土圧(3, 1, 1.0);
  b.Set荷重土圧(3, 2, 2.0);
  b.Set荷重土圧(3, 16, 16.0);
  b.Set荷重土圧(3, 272, 272.0);
  EXPECT_EQ(b.荷重土圧(3, 1), 1.0);
  EXPECT_EQ(b.荷重土圧(3, 2), 2.0);
  EXPECT_EQ(b.荷重土圧(3, 16), 16.0);
  EXPECT_EQ(b.荷重土圧(3, 272), 272.0);
  // Read last, to show that the writes under keys 2 and 272 left the shared column at 7.0.
  EXPECT_EQ(b.荷重土圧(3, 64), 7.0);
}

TEST_F(DesignCaseLoads, GroundReactionKeepsEachCaseApart) {
  DesignCase& b = Session::CurrentCase();
  // Unlike the earth pressure, keys 32 and 64 are separate here. The value is read beforehand so
  // that the check does not depend on the default.
  const double before = b.荷重地盤反力(地盤反力項目::前端強度, 64);
  b.Set荷重地盤反力(地盤反力項目::前端強度, 32, 80.0);
  EXPECT_EQ(b.荷重地盤反力(地盤反力項目::前端強度, 32), 80.0);
  EXPECT_EQ(b.荷重地盤反力(地盤反力項目::前端強度, 64), before);
  b.Set荷重地盤反力(地盤反力項目::接地長, 16, 1.5);
  b.Set荷重地盤反力(地盤反力項目::接地長, 272, 4.0);
  EXPECT_EQ(b.荷重地盤反力(地盤反力項目::接地長, 16), 1.5);
  EXPECT_EQ(b.荷重地盤反力(地盤反力項目::接地長, 272), 4.0);
}

TEST_F(DesignCaseLoads, ResidualWaterAndPullBackProfiles) {
  DesignCase& b = Session::CurrentCase();
  b.Set荷重残留水圧(0, 1, 3.0);
  b.Set荷重残留水圧(0, 2, 2.0);
  b.Set荷重残留水圧(1, 128, 9.8);
  b.Set荷重残留水圧(1, 256, 4.9);
  EXPECT_EQ(b.荷重残留水圧(0, 1), 3.0);
  EXPECT_EQ(b.荷重残留水圧(0, 2), 2.0);
  EXPECT_EQ(b.荷重残留水圧(1, 128), 9.8);
  EXPECT_EQ(b.荷重残留水圧(1, 256), 4.9);
  // This entry was not written, so it still reads blank: the writes to its neighbours, index 1 of
  // key 128 and index 0 of keys 1 and 2, did not spill into it.
  EXPECT_EQ(b.荷重残留水圧(0, 128), NV);
  b.Set荷重引波圧(2, 1, -1.0);
  b.Set荷重引波圧(2, 128, 6.0);
  EXPECT_EQ(b.荷重引波圧(2, 1), -1.0);
  EXPECT_EQ(b.荷重引波圧(2, 128), 6.0);
}

TEST_F(DesignCaseLoads, EarthPressurePointsAreCountedPerProfile) {
  DesignCase& b = Session::CurrentCase();
  b.Set荷重土圧数(0, 4);
  b.Set荷重土圧数(1, 6);
  b.Set荷重土圧(5, 64, 3.0);
  EXPECT_EQ(b.荷重土圧(5, 32), 3.0);
  EXPECT_EQ(b.荷重土圧(5, 2), 0.0);
  EXPECT_EQ(b.荷重土圧(4, 1), 0.0);  // one past the last point is accepted
  // Raising the count to 8 makes index 8 usable for writing too, by the same rule of one past the
  // last point.
  b.Set荷重土圧数(0, 8);
  b.Set荷重土圧(8, 16, 1.0);
  EXPECT_EQ(b.荷重土圧(8, 16), 1.0);
}

TEST_F(DesignCaseLoads, UpliftAndSingleValues) {
  DesignCase& b = Session::CurrentCase();
  // The two uplift pairs get four different values, so storage shared between them would show up
  // in the reads.
  b.Set荷重揚圧力(揚圧力項目::揚圧力強度, 12.0);
  b.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.5);
  b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 13.0);
  b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.75);
  EXPECT_EQ(b.荷重揚圧力(揚圧力項目::揚圧力強度), 12.0);
  EXPECT_EQ(b.荷重揚圧力(揚圧力項目::フーチングからの距離), 0.5);
  EXPECT_EQ(b.限界状態荷重揚圧力(揚圧力項目::揚圧力強度), 13.0);
  EXPECT_EQ(b.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), 0.75);
}

TEST_F(DesignCaseLoads, TopOfTheBlockIsComputed) {
  DesignCase& b = Session::CurrentCase();
  b.Set寸法(寸法項目::全高さ, 6.5);
  b.Set形状標高(形状標高項目::ブロック据付高, -4.0);
  // The base level plus the overall height: -4.0 + 6.5 = 2.5.
  EXPECT_DOUBLE_EQ(b.形状標高(形状標高項目::ブロック天端高), 2.5);
  b.Set形状標高(形状標高項目::天端高, 3.0);
  b.Set形状標高(形状標高項目::盛土高, 2.0);
  b.Set形状標高(形状標高項目::裏込土境界線1, -1.0);
  b.Set形状標高(形状標高項目::裏込土境界線2, -2.0);
  EXPECT_EQ(b.形状標高(形状標高項目::天端高), 3.0);
  EXPECT_EQ(b.形状標高(形状標高項目::盛土高), 2.0);
  EXPECT_EQ(b.形状標高(形状標高項目::裏込土境界線1), -1.0);
  EXPECT_EQ(b.形状標高(形状標高項目::裏込土境界線2), -2.0);
  b.Set上載荷重(32, 7.5);
  EXPECT_EQ(b.上載荷重(32), 7.5);
  // Key 16 still has its initial 10.0, as the write above went to key 32 alone.
  EXPECT_EQ(b.上載荷重(16), 10.0);
}

TEST_F(DesignCaseLoads, CheckPositionCounts) {
  DesignCase& b = Session::CurrentCase();
  // The front wall counts each entry that is not blank, gaps and negative heights included. The
  // counterfort count follows the last position above zero: 2.0 in the second slot gives 3 even
  // with 0.0 before it, 2.0 in the first gives 2, and none gives 1.
  struct Case {
    double front[4];
    int frontCount;
    double cf[2];
    int cfCount;
  } cases[] = {
      {{1.2, NV, 0.0, NV}, 2, {0.0, 2.0}, 3},   // a height of 0 counts on the wall, not on the counterfort
      {{NV, NV, NV, NV}, 0, {2.0, NV}, 2},
      {{1.0, 2.0, 3.0, -1.0}, 4, {-1.0, 0.0}, 1},
  };
  for (const Case& c : cases) {
    // All slots are rewritten for each row, because the rows share one case and old entries would
    // otherwise be counted.
    for (int i = 0; i < 4; ++i) b.Set検討前壁(i, c.front[i]);
    b.Set検討扶壁(0, c.cf[0]);
    b.Set検討扶壁(1, c.cf[1]);
    EXPECT_EQ(b.検討前壁数(), c.frontCount) << c.front[0];
    EXPECT_EQ(b.検討扶壁数(), c.cfCount) << c.cf[0] << "," << c.cf[1];
  }
}

}  // namespace
