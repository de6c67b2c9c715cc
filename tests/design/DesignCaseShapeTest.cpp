// The dimensions of the block: stored lengths, the items computed from them
// and the outline of the inclined front wall.
#include <gtest/gtest.h>

#include <cmath>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

using enum 傾斜前壁外形項目;

class DesignCaseShape : public ProgramFixture {
 protected:
};

TEST_F(DesignCaseShape, OverallDepthAddsTheFootingOnlyWhereThereIsOne) {
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(0);
  b.Set寸法(寸法項目::奥行長, 3.5);
  b.Set寸法(寸法項目::フーチング長, 1.5);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::全奥行), 5.0);

  b.Set形状種類(2);
  changes.TakeReference(b);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::全奥行), 3.5);
  EXPECT_EQ(b.寸法(寸法項目::フーチング長), 0.0);
  EXPECT_FALSE(changes.Modified(b));
  // A read leaves what is stored: the footing that comes back reads the
  // length typed for it (the input page stores none for a shape without a
  // footing, and a data file read keeps none: see the data file's tests).
  b.Set形状種類(0);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::フーチング長), 1.5);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::全奥行), 5.0);
}

TEST_F(DesignCaseShape, FootingLengthsAreStoredForEveryShapeButReadZeroWithoutFooting) {
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(2);
  changes.TakeReference(b);
  b.Set寸法(寸法項目::フーチング長, 1.5);
  b.Set寸法(寸法項目::フーチング厚, 0.6);
  b.Set寸法(寸法項目::フーチングハンチ, 0.2);
  EXPECT_TRUE(changes.Modified(b));
  changes.TakeReference(b);
  const std::uint64_t revision = b.Revision();
  // Every read through the case, const or not, reads none and writes
  // nothing.
  EXPECT_EQ(b.寸法(寸法項目::フーチング長), 0.0);
  EXPECT_EQ(b.寸法(寸法項目::フーチング厚), 0.0);
  EXPECT_EQ(b.寸法(寸法項目::フーチングハンチ), 0.0);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::全奥行), b.寸法(寸法項目::奥行長));
  b.傾斜前壁外形(前面水平傾斜角);
  b.形状標高(形状標高項目::ブロック天端高);
  b.吊筋(吊筋項目::前壁側位置);
  EXPECT_FALSE(changes.Modified(b));
  EXPECT_EQ(b.Revision(), revision);
  const double* stored = b.StoredFields().寸法;
  EXPECT_EQ(stored[ItemIndex(寸法項目::フーチング長)], 1.5);
  EXPECT_EQ(stored[ItemIndex(寸法項目::フーチング厚)], 0.6);
  EXPECT_EQ(stored[ItemIndex(寸法項目::フーチングハンチ)], 0.2);
  b.Set形状種類(1);
  EXPECT_EQ(b.寸法(寸法項目::フーチング長), 1.5);
  EXPECT_EQ(b.寸法(寸法項目::フーチング厚), 0.6);
  EXPECT_EQ(b.寸法(寸法項目::フーチングハンチ), 0.2);
}

// A vertical front wall with a footing: La 1.0, L 3.0, Tz 0.5, Lf 1.5,
// H 5.0, Tt 0.6, Hf 0.4, so the back edge runs 1.0 over a rise of 4.0.
void VerticalWall(DesignCase& b) {
  b.Set形状種類(0);
  b.Set寸法(寸法項目::フーチング長, 1.0);
  b.Set寸法(寸法項目::奥行長, 3.0);
  b.Set寸法(寸法項目::前壁厚, 0.5);
  b.Set寸法(寸法項目::扶壁頂長さ, 1.5);
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set寸法(寸法項目::底版厚, 0.6);
  b.Set寸法(寸法項目::扶壁背面高さ, 0.4);
  b.Set寸法(寸法項目::ハンチ厚, 0.3);
}

TEST_F(DesignCaseShape, ComputedItemsOfAVerticalWall) {
  DesignCase& b = Session::CurrentCase();
  VerticalWall(b);
  EXPECT_NEAR(b.寸法(寸法項目::扶壁背面傾斜), std::atan(0.25), 1e-12);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::前壁中心), 1.25);           // 0.5 / 2 + 1.0
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::底版半スパン), (4.0 - 1.25) / 2);  // from the wall centre to the heel
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::扶壁天端高), 5.0);
  EXPECT_EQ(b.寸法(寸法項目::扶壁直角前壁厚), 0.5);  // port standard: the thickness itself
  b.SetBaseSlabSt(1);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::底版半スパン), 1.5);
}

TEST_F(DesignCaseShape, FishingPortThicknessIsMeasuredAcrossTheSlopedEdge) {
  DesignCase& b = Session::CurrentCase();
  VerticalWall(b);
  b.Set設計基準仕様(1);
  // Rise 1.0 and a run of tan 0.3 give an edge slope of 0.3 rad:
  // 0.5 / cos 0.3 = 0.52338 -> 0.523.
  b.Set寸法(寸法項目::扶壁背面高さ, 5.0 - 0.6 - 1.0);
  b.Set寸法(寸法項目::奥行長, 0.5 + 1.5 + std::tan(0.3));
  EXPECT_NEAR(b.寸法(寸法項目::扶壁背面傾斜), 0.3, 1e-12);
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::扶壁直角前壁厚), 0.523);
  // Not for the inclined wall.
  b.Set形状種類(2);
  EXPECT_EQ(b.寸法(寸法項目::扶壁直角前壁厚), 0.5);
}

TEST_F(DesignCaseShape, EdgeSlopeIsOneWithoutARise) {
  DesignCase& b = Session::CurrentCase();
  VerticalWall(b);
  b.Set寸法(寸法項目::扶壁背面高さ, 4.4);  // H = Tt + Hf
  EXPECT_EQ(b.寸法(寸法項目::扶壁背面傾斜), 1.0);
  b.Set寸法(寸法項目::扶壁背面高さ, 6.0);
  EXPECT_EQ(b.寸法(寸法項目::扶壁背面傾斜), 1.0);
}

// The inclined wall of the worked example: H 5, Ha 2, Lz 1, Tz 0.5, Sh 0.3.
void InclinedWall(DesignCase& b) {
  b.Set形状種類(2);
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  b.Set寸法(寸法項目::前壁水平距離, 1.0);
  b.Set寸法(寸法項目::前壁厚, 0.5);
  b.Set寸法(寸法項目::ハンチ厚, 0.3);
  b.Set寸法(寸法項目::底版厚, 0.6);
  b.Set寸法(寸法項目::奥行長, 4.0);
  b.Set寸法(寸法項目::全幅, 2.0);
  b.Set寸法(寸法項目::扶壁厚, 0.4);
}

TEST_F(DesignCaseShape, OutlineOfTheInclinedWall) {
  DesignCase& b = Session::CurrentCase();
  InclinedWall(b);
  const double r10 = std::sqrt(10.0);  // sin θ = 3/√10, cos θ = 1/√10
  EXPECT_NEAR(b.傾斜前壁外形(前面水平傾斜角), 1.2490458, 1e-7);
  EXPECT_NEAR(b.傾斜前壁外形(前壁傾斜角), std::atan(1.0 / 3), 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(前壁水平厚), 0.5270463, 1e-7);
  EXPECT_NEAR(b.傾斜前壁外形(前壁天端水平長), 1.5 / r10, 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(前面上部斜長), 0.1666667, 1e-7);
  EXPECT_NEAR(b.傾斜前壁外形(前壁片側幅), 0.8, 1e-12);
  EXPECT_NEAR(b.傾斜前壁外形(前壁ハンチ幅), 2.0 - 0.4 - 0.6, 1e-12);
  EXPECT_NEAR(b.傾斜前壁外形(扶壁天端高), 5.0 - 0.8 / r10, 1e-9);
  // Pa two thirds up the face; Pb the wall thickness square to it.
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線前面x), 0.6666667, 1e-7);
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線前面y), 4.0, 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線背面x), 2.0 / 3 + 1.5 / r10, 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線背面y), 4.0 - 0.5 / r10, 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線ハンチx), 2.0 / 3 + 2.4 / r10, 1e-9);
  EXPECT_NEAR(b.傾斜前壁外形(厚さ寸法線ハンチy), 4.0 - 0.8 / r10, 1e-9);
  // Items of 寸法 that follow the inclination.
  EXPECT_NEAR(b.寸法(寸法項目::前壁中心), 0.5270463 / 2, 1e-7);
  EXPECT_NEAR(b.寸法(寸法項目::底版半スパン), (4.0 - 0.5270463 / 2) / 2, 1e-7);
  EXPECT_NEAR(b.寸法(寸法項目::扶壁天端高), 5.0 - 0.8 / r10, 1e-9);  // sin φ = 1/√10
  EXPECT_DOUBLE_EQ(b.寸法(寸法項目::全奥行), 4.0);
}

// The corner and haunch points of the inclined wall, worked out by hand
// with sin θ = 3/√10, cos θ = 1/√10, tan θ = 3 and tan ψ = 1/3, on both
// sides of the rule "Tt + Sh < Ha" (the haunch below or above the foot of
// the inclined face). ψ comes from the program's eleven-digit π, which
// leaves residues of about 2E-11 in the terms with tan ψ.
TEST_F(DesignCaseShape, CornersOfTheInclinedWall) {
  DesignCase& b = Session::CurrentCase();
  const double r = std::sqrt(10.0);
  struct Item {
    傾斜前壁外形項目 item;
    double expected;
  };

  // Ha 2 > Tt + Sh = 0.9: the haunch lies on the vertical part.
  InclinedWall(b);
  const Item low[] = {
      {扶壁天端長, 4.0 - (1.0 + 1.4 / r)},                      // D - [26]
      {前壁背面水平長, (1.0 + 1.4 / r) - (1.0 + 1.5 / r - 4.4 / 3 + 0.5 / (3 * r))},  // D - [6] - [24]
      {扶壁高, 5.0 - 0.8 / r - 0.6},                        // H - [12] - Tt
      {前面下部斜長, r - 0.5 / 3},                                // S - Tz / t
      {前面下部斜長ハンチ控除, r - 0.5 / 3 - 0.3 * r / 3 - 0.1 / 3},        // S - Tz/t - Sh/s - Sh/t/3
      {底版ハンチ直線長, 4.0 - 0.8 - 0.1},                            // D - (Tz + Sh) - Sh / t
      {背面ハンチ斜長, 0.1},
      {前面上端x, 1.0},
      {前壁背面上端x, 1.0 + 1.5 / r},
      {ハンチ背面上端x, 1.0 + 2.4 / r},
      {前壁背面下端x, 1.0 + 1.5 / r - (4.4 - 0.5 / r) / 3},        // [22] - ([28] - Tt) tan ψ
      {ハンチ背面下端x, 0.8},                                        // Tz + Sh
      {扶壁天端前端x, 1.0 + 1.4 / r},                              // [23] - Sh / s (Sh / s = 1 / √10)
      {底版ハンチ上端x, 0.5 * r / 3},                                // Tz / s
      {前壁背面上端y, 5.0 - 0.5 / r},
  };
  for (const Item& c : low) EXPECT_NEAR(b.傾斜前壁外形(c.item), c.expected, 1e-10) << "Ha 2, item " << ItemIndex(c.item);

  // Ha 0.8 <= 0.9 with the same slope (4.2 over 1.4): the haunch reaches
  // the inclined face.
  b.Set寸法(寸法項目::前壁鉛直部高, 0.8);
  b.Set寸法(寸法項目::前壁水平距離, 1.4);
  const Item high[] = {
      {ハンチ背面下端x, 1.4 + 2.4 / r - (4.4 - 0.8 / r) / 3},  // [23] - ([29] - Tt) tan ψ
      {底版ハンチ上端x, 1.4 + 1.5 / r - (4.1 - 0.5 / r) / 3},  // [22] - ([28] - Sh - Tt) tan ψ
      {底版ハンチ直線長, 4.0 - (1.4 + 2.4 / r - (4.4 - 0.8 / r) / 3) - 0.1},
  };
  for (const Item& c : high) EXPECT_NEAR(b.傾斜前壁外形(c.item), c.expected, 1e-10) << "Ha 0.8, item " << ItemIndex(c.item);
}

TEST_F(DesignCaseShape, DegenerateInclinedWalls) {
  DesignCase& b = Session::CurrentCase();
  InclinedWall(b);
  b.Set寸法(寸法項目::前壁水平距離, 0.0);
  EXPECT_EQ(b.寸法(寸法項目::前壁中心), 0.0);  // although 前壁水平厚 would give half the thickness
  EXPECT_NEAR(b.傾斜前壁外形(前壁水平厚), 0.25 * 2, 1e-9);

  // A face that does not rise: θ = 0 and the outline is all 0, whatever the key.
  b.Set寸法(寸法項目::前壁水平距離, 1.0);
  b.Set寸法(寸法項目::前壁鉛直部高, 5.0);
  for (int item : {0, 2, 14, 17, 35, 99})
    EXPECT_EQ(b.傾斜前壁外形(static_cast<傾斜前壁外形項目>(item)), 0.0) << item;
  EXPECT_EQ(b.寸法(寸法項目::扶壁天端高), 5.0);
  EXPECT_TRUE(std::isfinite(b.寸法(寸法項目::前壁中心)));
}

}  // namespace
