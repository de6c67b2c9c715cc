// The dimensions of the block: stored lengths, the items computed from them
// and the outline of the inclined front wall.
#include <gtest/gtest.h>

#include <cmath>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "support/ProgramFixture.h"

namespace {

class CBlockInfoShape : public ProgramFixture {
 protected:
};

TEST_F(CBlockInfoShape, OverallDepthAddsTheFootingOnlyWhereThereIsOne) {
  CBlockInfo& b = Typedef::BlockInfo();
  b.Set形状種類(0);
  b.Set寸法(4, 3.5);
  b.Set寸法(7, 1.5);
  EXPECT_DOUBLE_EQ(b.寸法(3), 5.0);

  b.Set形状種類(2);
  b.SetModifyFlag(false);
  EXPECT_DOUBLE_EQ(b.寸法(3), 3.5);
  EXPECT_EQ(b.寸法(7), 0.0);
  EXPECT_FALSE(b.ModifyFlag());
  // The cleared length stays 0 when the footing comes back.
  b.Set形状種類(0);
  EXPECT_EQ(b.寸法(7), 0.0);
  EXPECT_DOUBLE_EQ(b.寸法(3), 3.5);
}

TEST_F(CBlockInfoShape, FootingLengthsAreStoredForEveryShapeButReadZeroWithoutFooting) {
  CBlockInfo& b = Typedef::BlockInfo();
  b.Set形状種類(2);
  b.SetModifyFlag(false);
  b.Set寸法(7, 1.5);
  b.Set寸法(8, 0.6);
  b.Set寸法(9, 0.2);
  EXPECT_TRUE(b.ModifyFlag());
  b.SetModifyFlag(false);
  b.寸法(1);  // any read
  b.Set形状種類(1);
  EXPECT_EQ(b.寸法(7), 0.0);
  EXPECT_EQ(b.寸法(8), 0.0);
  EXPECT_EQ(b.寸法(9), 0.0);
}

// A vertical front wall with a footing: La 1.0, L 3.0, Tz 0.5, Lf 1.5,
// H 5.0, Tt 0.6, Hf 0.4, so the back edge runs 1.0 over a rise of 4.0.
void VerticalWall(CBlockInfo& b) {
  b.Set形状種類(0);
  b.Set寸法(7, 1.0);
  b.Set寸法(4, 3.0);
  b.Set寸法(5, 0.5);
  b.Set寸法(14, 1.5);
  b.Set寸法(1, 5.0);
  b.Set寸法(2, 0.6);
  b.Set寸法(15, 0.4);
  b.Set寸法(13, 0.3);
}

TEST_F(CBlockInfoShape, ComputedItemsOfAVerticalWall) {
  CBlockInfo& b = Typedef::BlockInfo();
  VerticalWall(b);
  EXPECT_NEAR(b.寸法(21), std::atan(0.25), 1e-12);
  EXPECT_DOUBLE_EQ(b.寸法(18), 1.25);           // 0.5 / 2 + 1.0
  EXPECT_DOUBLE_EQ(b.寸法(19), (4.0 - 1.25) / 2);  // from the wall centre to the heel
  EXPECT_DOUBLE_EQ(b.寸法(20), 5.0);
  EXPECT_EQ(b.寸法(6), 0.5);  // port standard: the thickness itself
  b.SetTeiSt(1);
  EXPECT_DOUBLE_EQ(b.寸法(19), 1.5);
}

TEST_F(CBlockInfoShape, FishingPortThicknessIsMeasuredAcrossTheSlopedEdge) {
  CBlockInfo& b = Typedef::BlockInfo();
  VerticalWall(b);
  b.Set設計基準仕様(1);
  // Rise 1.0 and a run of tan 0.3 give an edge slope of 0.3 rad:
  // 0.5 / cos 0.3 = 0.52338 -> 0.523.
  b.Set寸法(15, 5.0 - 0.6 - 1.0);
  b.Set寸法(4, 0.5 + 1.5 + std::tan(0.3));
  EXPECT_NEAR(b.寸法(21), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(b.寸法(6), 0.523);
  // Not for the inclined wall.
  b.Set形状種類(2);
  EXPECT_EQ(b.寸法(6), 0.5);
}

TEST_F(CBlockInfoShape, EdgeSlopeIsOneWithoutARise) {
  CBlockInfo& b = Typedef::BlockInfo();
  VerticalWall(b);
  b.Set寸法(15, 4.4);  // H = Tt + Hf
  EXPECT_EQ(b.寸法(21), 1.0);
  b.Set寸法(15, 6.0);
  EXPECT_EQ(b.寸法(21), 1.0);
}

// The inclined wall of the worked example: H 5, Ha 2, Lz 1, Tz 0.5, Sh 0.3.
void InclinedWall(CBlockInfo& b) {
  b.Set形状種類(2);
  b.Set寸法(1, 5.0);
  b.Set寸法(11, 2.0);
  b.Set寸法(10, 1.0);
  b.Set寸法(5, 0.5);
  b.Set寸法(13, 0.3);
  b.Set寸法(2, 0.6);
  b.Set寸法(4, 4.0);
  b.Set寸法(0, 2.0);
  b.Set寸法(12, 0.4);
}

TEST_F(CBlockInfoShape, OutlineOfTheInclinedWall) {
  CBlockInfo& b = Typedef::BlockInfo();
  InclinedWall(b);
  const double r10 = std::sqrt(10.0);  // sin θ = 3/√10, cos θ = 1/√10
  EXPECT_NEAR(b.寸法2(0), 1.2490458, 1e-7);
  EXPECT_NEAR(b.寸法2(1), std::atan(1.0 / 3), 1e-9);
  EXPECT_NEAR(b.寸法2(2), 0.5270463, 1e-7);
  EXPECT_NEAR(b.寸法2(3), 1.5 / r10, 1e-9);
  EXPECT_NEAR(b.寸法2(17), 0.1666667, 1e-7);
  EXPECT_NEAR(b.寸法2(18), 0.8, 1e-12);
  EXPECT_NEAR(b.寸法2(19), 2.0 - 0.4 - 0.6, 1e-12);
  EXPECT_NEAR(b.寸法2(29), 5.0 - 0.8 / r10, 1e-9);
  // Pa two thirds up the face; Pb the wall thickness square to it.
  EXPECT_NEAR(b.寸法2(30), 0.6666667, 1e-7);
  EXPECT_NEAR(b.寸法2(33), 4.0, 1e-9);
  EXPECT_NEAR(b.寸法2(31), 2.0 / 3 + 1.5 / r10, 1e-9);
  EXPECT_NEAR(b.寸法2(34), 4.0 - 0.5 / r10, 1e-9);
  EXPECT_NEAR(b.寸法2(32), 2.0 / 3 + 2.4 / r10, 1e-9);
  EXPECT_NEAR(b.寸法2(35), 4.0 - 0.8 / r10, 1e-9);
  // Items of 寸法 that follow the inclination.
  EXPECT_NEAR(b.寸法(18), 0.5270463 / 2, 1e-7);
  EXPECT_NEAR(b.寸法(19), (4.0 - 0.5270463 / 2) / 2, 1e-7);
  EXPECT_NEAR(b.寸法(20), 5.0 - 0.8 / r10, 1e-9);  // sin φ = 1/√10
  EXPECT_DOUBLE_EQ(b.寸法(3), 4.0);
}

TEST_F(CBlockInfoShape, DegenerateInclinedWalls) {
  CBlockInfo& b = Typedef::BlockInfo();
  InclinedWall(b);
  b.Set寸法(10, 0.0);
  EXPECT_EQ(b.寸法(18), 0.0);  // although 寸法2(2) would give half the thickness
  EXPECT_NEAR(b.寸法2(2), 0.25 * 2, 1e-9);

  // A face that does not rise: θ = 0 and the outline is all 0, whatever the key.
  b.Set寸法(10, 1.0);
  b.Set寸法(11, 5.0);
  for (int item : {0, 2, 14, 17, 35, 99}) EXPECT_EQ(b.寸法2(item), 0.0) << item;
  EXPECT_EQ(b.寸法(20), 5.0);
  EXPECT_TRUE(std::isfinite(b.寸法(18)));
}

}  // namespace
