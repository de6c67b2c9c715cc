#include <string>

#include "allowable/AllowableFixture.h"

namespace {

class AllowableGravity : public AllowableFixture {
 protected:
  static std::string Text(std::int16_t no, std::int32_t item) {
    return Block().comp重心(no, item).Text();
  }
  static double Num(std::int16_t no, std::int32_t item) {
    return Block().comp重心(no, item).Number();
  }
  // A block without footing: B 5.0, H 3.0, Tt 0.5, depth 3.0, Tz 0.5,
  // Tf 0.4, Sh 0.3, counterfort top 0.6, back height 0.5.
  static DesignCase& Vertical() {
    DesignCase& bi = Block();
    bi.Set形状種類(3);
    bi.Set寸法(寸法項目::全幅, 5.0);
    bi.Set寸法(寸法項目::全高さ, 3.0);
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set寸法(寸法項目::奥行長, 3.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::扶壁厚, 0.4);
    bi.Set寸法(寸法項目::ハンチ厚, 0.3);
    bi.Set寸法(寸法項目::扶壁頂長さ, 0.6);
    bi.Set寸法(寸法項目::扶壁背面高さ, 0.5);
    return bi;
  }
};

TEST_F(AllowableGravity, HaunchPiecesByCounterfortLayout) {
  DesignCase& bi = Vertical();
  // One counterfort: two haunch pieces, two corners, haunch along the
  // width 5.0 - (0.6 + 0.4) = 4.0.
  EXPECT_EQ(Text(6, 0), "1/2x0.30$U2$Zx2.50x2");
  EXPECT_NEAR(Num(6, 1), 0.225, 1e-12);
  EXPECT_EQ(Text(3, 0), "0.60x0.40x2.50");
  EXPECT_EQ(Text(9, 0), "1/3x0.30$U3$Zx2");
  EXPECT_EQ(Text(8, 0), "1/2x0.30$U2$Zx4.000");
  // Two counterforts at the sides (B - Bb - Tf = 0): haunches on their
  // inner side only, width 5.0 - 2 x (0.4 + 0.3) = 3.6.
  bi.SetNCounterfort(1);
  bi.Set寸法(寸法項目::扶壁間長, 4.6);
  bi.Set寸法(寸法項目::張出長, 0.2);
  EXPECT_EQ(Text(6, 0), "1/2x0.30$U2$Zx2.50x2");
  EXPECT_EQ(Text(7, 0), "1/2x0.30$U2$Zx2.20x2");
  EXPECT_EQ(Text(9, 0), "1/3x0.30$U3$Zx2");
  EXPECT_EQ(Text(8, 0), "1/2x0.30$U2$Zx3.600");
  EXPECT_NEAR(Num(8, 1), 0.162, 1e-12);  // 0.5 x 0.09 x 3.6
  EXPECT_EQ(Text(3, 0), "0.60x0.40x2.50x2");
  // Two counterforts standing inside: four pieces and four corners.
  bi.Set寸法(寸法項目::扶壁間長, 3.0);
  EXPECT_EQ(Text(6, 0), "1/2x0.30$U2$Zx2.50x4");
  EXPECT_EQ(Text(9, 0), "1/3x0.30$U3$Zx4");
  EXPECT_EQ(Text(8, 0), "1/2x0.30$U2$Zx3.000");
  EXPECT_EQ(Text(4, 0), "1/2x2.00x1.90x0.40x2");
  EXPECT_EQ(Text(5, 0), "0.50x0.40x1.90x2");
}

TEST_F(AllowableGravity, WedgeHaunchUnderASlopingCounterfort) {
  DesignCase& bi = Vertical();
  bi.Set形状種類(0);
  bi.Set寸法(寸法項目::全高さ, 4.0);
  bi.Set寸法(寸法項目::前壁厚, 0.4);
  bi.Set寸法(寸法項目::フーチング長, 1.0);
  bi.Set寸法(寸法項目::フーチング厚, 0.5);
  bi.Set寸法(寸法項目::フーチングハンチ, 0.2);
  // The counterfort's back, 0.1 high at the heel under the haunch of 0.3,
  // shortens the haunch's upper edge by (4.0 - 1.0 - 0.4 - 0.9) /
  // (4.0 - 0.5 - 0.1) x (0.3 - 0.1) = 1.7 / 3.4 x 0.2 = 0.1.
  bi.Set寸法(寸法項目::扶壁頂長さ, 0.9);
  bi.Set寸法(寸法項目::扶壁背面高さ, 0.1);
  ASSERT_TRUE(bi.OffsetXOn());
  // a = 3.0 - 0.4 - 0.3 = 2.3, a' = 2.2; V = 0.09 / 6 x 6.8 x 2 = 0.204;
  // e = (4.5^2 + 2 x 2.3^2) / (4 x 6.8) = 30.83 / 27.2 = 1.133456;
  // X = 1.7 + e = 2.833; V X = 0.578.
  EXPECT_EQ(Text(7, 0), "1/6x0.30$U2$Zx(2x2.30+2.200)x2");
  EXPECT_NEAR(Num(7, 1), 0.204, 1e-12);
  EXPECT_EQ(Text(7, 2), "1.70+1.133");
  EXPECT_NEAR(Num(7, 3), 2.833, 1e-12);
  EXPECT_NEAR(Num(7, 4), 0.578, 1e-12);
  // A degenerate wedge (2a + a' = 0: a = 3.0 - 0.5 - 0.5 = 2, a' = -4, the
  // offset (4.0 - 1.0 - 0.5 - 0.5) / (0.75 - 0.5 - 0.125) x (0.5 - 0.125)
  // = 6, every number exact in binary) has no volume and its centroid
  // offset counts as 0.
  bi.Set寸法(寸法項目::全高さ, 0.75);
  bi.Set寸法(寸法項目::前壁厚, 0.5);
  bi.Set寸法(寸法項目::ハンチ厚, 0.5);
  bi.Set寸法(寸法項目::扶壁頂長さ, 0.5);
  bi.Set寸法(寸法項目::扶壁背面高さ, 0.125);
  ASSERT_EQ(bi.OffsetX(), 6.0);
  EXPECT_NEAR(Num(7, 1), 0.0, 1e-12);
  EXPECT_NEAR(Num(7, 3), 2.0, 1e-12);
}

TEST_F(AllowableGravity, FootingPartsByShapeType) {
  DesignCase& bi = Vertical();
  // Level footing with the haunch at its root: X = 0.7 + 2/3 x 0.3 = 0.9.
  bi.Set形状種類(1);
  bi.Set寸法(寸法項目::フーチング長, 1.0);
  bi.Set寸法(寸法項目::フーチング厚, 0.5);
  bi.Set寸法(寸法項目::フーチングハンチ, 0.3);
  EXPECT_EQ(Text(11, 0), "1/2x0.30x0.30x5.00");
  EXPECT_NEAR(Num(11, 1), 0.225, 1e-12);
  EXPECT_EQ(Text(11, 2), "0.70+0.30x2/3");
  EXPECT_NEAR(Num(11, 3), 0.9, 1e-12);
  EXPECT_EQ(Text(10, 0), "1.00x0.50x5.00");
  EXPECT_EQ(Text(10, 2), "1/2x1.00");
  // No footing: both parts empty.
  bi.Set形状種類(3);
  for (std::int16_t no : {10, 11, 12, 13, 14}) {
    EXPECT_EQ(Text(no, 0), "") << no;
    EXPECT_EQ(Text(no, 2), "") << no;
    EXPECT_EQ(Num(no, 1), 0) << no;
    EXPECT_EQ(Num(no, 3), 0) << no;
    EXPECT_EQ(Num(no, 4), 0) << no;
  }
}

TEST_F(AllowableGravity, InclinedFrontWallParts) {
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::全幅, 4.0);
  bi.Set寸法(寸法項目::全高さ, 5.0);
  bi.Set寸法(寸法項目::底版厚, 0.5);
  bi.Set寸法(寸法項目::奥行長, 4.0);
  bi.Set寸法(寸法項目::前壁厚, 0.5);
  bi.Set寸法(寸法項目::前壁水平距離, 1.0);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  bi.Set寸法(寸法項目::扶壁厚, 0.4);
  bi.Set寸法(寸法項目::ハンチ厚, 0.3);
  // Face at atan 3 from the horizontal: Q3 = 0.474342, Q4 = 0.052705,
  // Q5 = 0.316228, Q6 = 2.557281, Q7 = 1.415673, Q13 = 4.247018,
  // Q14 = 2.995611, Q16 = 3.1, Q17 = 0.166667, Q19 = 3.0, Q20 = 0.1,
  // Q22 = 1.474342, Q23 = 1.758947, Q24 = 0.027046, Q25 = Tz + Sh = 0.8
  // (Tt + Sh below Hv), Q26 = 1.442719; Tz / cos(theta1) = 0.527046.
  const struct {
    std::int16_t no;
    const char* text;
    double v, x, vx;
  } rows[] = {
      {1, "0.500x2.996x4.000", 5.991, 0.737, 4.415},
      {2, "1/2x0.500x0.167x4.000", 0.167, 1.141, 0.191},
      {3, "4.000x0.500x4.000", 8.0, 2.0, 16.0},
      {4, "1/2x0.300x0.100x0.400", 0.006, 1.559, 0.009},
      {5, "1/2x1.416x4.247x0.400", 1.202, 0.971, 1.167},
      {6, "2.557x4.247x0.400", 4.344, 2.721, 11.82},
      {7, "1/2x0.316x0.300x4.247x2", 0.403, 0.84, 0.339},
      {8, "1/3x0.300x0.300x0.100x2", 0.006, 1.534, 0.009},
      {9, "1/2x3.100x0.300^2 x2", 0.279, 2.45, 0.684},
      {10, "1/3x0.100x0.300^2 x2", 0.006, 0.863, 0.005},
      {11, "1/2x0.316x3.000x0.300", 0.142, 0.166, 0.024},
      {12, "1/3x0.316x0.300^2 x2", 0.019, 0.262, 0.005},
      {13, "1/2x0.027x1.500x4.000", 0.081, 0.009, 0.001},
      {14, "1/2x0.527x1.500x4.000", 1.581, 0.185, 0.292},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Text(r.no, 0), r.text) << r.no;
    EXPECT_NEAR(Num(r.no, 1), r.v, 1e-12) << r.no;
    EXPECT_NEAR(Num(r.no, 3), r.x, 1e-12) << r.no;
    EXPECT_NEAR(Num(r.no, 4), r.vx, 1e-12) << r.no;
  }
  // The distance of each centroid written out of the lengths above, so
  // that its terms give the distance (to the rounding of the terms): ψ the
  // face's angle from the vertical, tan ψ = 1/3, sin ψ = 0.316228, cos ψ =
  // 0.948683.
  const struct {
    std::int16_t no;
    const char* text;  // and what its terms give
  } positions[] = {
      {1, "(1.000+0.474)/2"},      // (Lh + Q3) / 2 = 0.737
      {2, "1.000+1/3x0.422"},      // Lh + (Q3 - Q4) / 3 = 1.141
      {3, "1/2x4.000"},            // 2.000
      {4, "(3.518+1.158)/3"},      // (2·Q23 + Q22 - Q5) / 3 = 1.559
      {5, "(2x1.443+0.027)/3"},    // (2·Q26 + Q24) / 3 = 0.971
      {6, "(1.443+4.000)/2"},      // (Q26 + L) / 2 = 2.721
      {7, "0.735+1/3x0.316"},      // (Q24 + Q13 / 2 · tan ψ) + Q5 / 3 = 0.840
      {8, "1.759-0.213-0.012"},    // Q23 - 3/4·Sh·cos ψ - 3/8·Q20·sin ψ = 1.534
      {9, "0.900+1/2x3.100"},      // Q25 + Q20 + Q16 / 2 = 2.450
      {10, "0.800+5/8x0.100"},     // Q25 + 5/8·Q20 = 0.863
      {11, "0.027+1/3x0.416"},     // Q24 + (Q20 + Q5) / 3 = 0.166
      {12, "0.065+5/8x0.316"},     // Q24 + 3/8·Sh·tan ψ + 5/8·Q5 = 0.262
      {13, "1/3x0.027"},           // 0.009
      {14, "(0.527+0.027)/3"},     // 0.185
  };
  for (const auto& p : positions) EXPECT_EQ(Text(p.no, 2), p.text) << p.no;
  // The table prints the text in the 18 columns left of the rule before
  // the distance (a 19th would run under the rule): with lengths of one
  // digit before the point, every text keeps to them.
  for (std::int16_t no = 1; no <= 14; ++no) EXPECT_LE(Text(no, 2).size(), 18u) << no << ": " << Text(no, 2);
  // A vertical part no higher than the slab: parts 13 and 14 vanish.
  bi.Set寸法(寸法項目::前壁鉛直部高, 0.5);
  EXPECT_EQ(Text(13, 0), "");
  EXPECT_EQ(Num(14, 1), 0);
  EXPECT_EQ(Text(15, 0), "");
}

TEST_F(AllowableGravity, BadItemStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Vertical().comp重心(1, 5), "重心番号が異常です");
  EXPECT_DEATH(Vertical().comp重心(99, -1), "重心番号が異常です");
}

}  // namespace
