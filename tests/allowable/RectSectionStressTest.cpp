#include <gtest/gtest.h>

#include <cmath>

#include "allowable/RectSectionStress.h"

namespace {

// The bar-size limit of an installation without an option file.
constexpr std::int16_t kD19 = 5;

// The formulas take the bar-size limit and the rounding rule as arguments
// and read no case.
class AllowableRectSection : public testing::Test {};

// Bars, areas and bar-centre distances of one face; hand-worked values with
// the nominal diameters D16 15.9, D19 19.1, D22 22.2 mm.
TEST_F(AllowableRectSection, BarsOfOneFace) {
  const struct Row {
    const char* what;
    std::int16_t k1, k2;
    double pitch, cover;
    double dd, As, U;
  } rows[] = {
      // 2 x (1.91/2)^2 x pi x 500/250 = 11.46; perimeter 6 cm x 2 x 2 = 24
      {"D19 alone at 250", 5, 0, 250, 7, 8, 11.46, 24.00},
      // the threshold kind itself takes cover + 1
      {"D19 and D19", 5, 5, 250, 7, 8, 11.46, 24.00},
      // D22 above D19: 7 + 1.11 rounded up to 9
      {"D22 with D19", 6, 5, 250, 7, 9, 13.47, 26.00},
      {"D19 with D22", 5, 6, 250, 7, 9, 13.47, 26.00},
      {"D22 alone, cover 8", 6, 0, 150, 8, 10, 25.81, 46.67},
      {"D16 at 250", 4, 0, 250, 7, 8, 7.94, 20.00},
      {"no pitch", 5, 0, 0, 7, 8, 0.0, 0.0},
      {"no bars", 0, 0, 200, 5, 6, 0.0, 0.0},
  };
  for (const Row& r : rows) {
    const RectSection s = RectSectionStress(0, 0, 50, r.k1, r.k2, r.pitch, r.cover, 0, kD19);
    EXPECT_DOUBLE_EQ(s.b, 100) << r.what;
    EXPECT_DOUBLE_EQ(s.dd, r.dd) << r.what;
    EXPECT_DOUBLE_EQ(s.d, 50 - r.dd) << r.what;
    EXPECT_NEAR(s.As, r.As, 1e-9) << r.what;
    EXPECT_NEAR(s.U, r.U, 1e-9) << r.what;
  }
}

TEST_F(AllowableRectSection, AbovePreviousThresholdFollowsTheOptionFile) {
  // With D22 as the threshold, D22 takes cover + 1 as well.
  EXPECT_DOUBLE_EQ(RectSectionStress(0, 0, 50, 6, 0, 250, 7, 0, 6).dd, 8);
  EXPECT_DOUBLE_EQ(RectSectionStress(0, 0, 50, 7, 0, 250, 7, 0, 6).dd, 9);  // 7 + 1.27 -> 9
}

TEST_F(AllowableRectSection, StressesOfALoadedFace) {
  // D19 at 250, cover 7, h 50: d 42, As 11.46, p 0.00273, k 0.24815,
  // j 0.91728; M 40 kN·m, S 60 kN.
  const RectSection s = RectSectionStress(40, 60, 50, 5, 0, 250, 7, 0, kD19);
  EXPECT_NEAR(s.p, 0.00273, 1e-12);
  EXPECT_NEAR(s.k, 0.24815, 1e-12);
  EXPECT_NEAR(s.j, 0.91728, 1e-12);
  EXPECT_NEAR(s.sigmaS, 90.6, 1e-9);
  EXPECT_NEAR(s.sigmaC, 2.0, 1e-9);
  EXPECT_NEAR(s.tau, 0.16, 1e-9);
  EXPECT_NEAR(s.tauO, 0.65, 1e-9);
  // Moments and shears of either sign give the same stresses.
  const RectSection n = RectSectionStress(-40, -60, 50, 5, 0, 250, 7, 0, kD19);
  EXPECT_DOUBLE_EQ(n.sigmaS, s.sigmaS);
  EXPECT_DOUBLE_EQ(n.sigmaC, s.sigmaC);
  EXPECT_DOUBLE_EQ(n.tau, s.tau);
  EXPECT_DOUBLE_EQ(n.tauO, s.tauO);
}

TEST_F(AllowableRectSection, NoBarsLeaveOnlyTheShearStress) {
  // d = 50 - 6 = 44; tau = 50000 / (1000 x 1 x 440) = 0.114 -> 0.11
  const RectSection s = RectSectionStress(30, 50, 50, 0, 0, 200, 5, 0, kD19);
  EXPECT_EQ(s.As, 0);
  EXPECT_EQ(s.U, 0);
  EXPECT_EQ(s.p, 0);
  EXPECT_EQ(s.k, 0);
  EXPECT_EQ(s.j, 1);
  EXPECT_EQ(s.sigmaS, 0);
  EXPECT_EQ(s.sigmaC, 0);
  EXPECT_EQ(s.tauO, 0);
  EXPECT_NEAR(s.tau, 0.11, 1e-12);
}

TEST_F(AllowableRectSection, BarsBeyondTheThicknessGiveFiniteValues) {
  // Cover 48.9 cm in a 50 cm slab (the input check lets it pass) with D38:
  // d' = 48.9 + 1.905 rounded up = 51, so d = -1 and n p lies between -2
  // and 0, where the neutral-axis formula has no real root.
  const RectSection s = RectSectionStress(10, 10, 50, 11, 0, 1000, 48.9, 0, kD19);
  EXPECT_DOUBLE_EQ(s.d, -1);
  const double all[] = {s.p, s.k, s.j, s.sigmaS, s.sigmaC, s.tau, s.tauO};
  for (double v : all) EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_EQ(s.k, 0);
  EXPECT_EQ(s.j, 1);
  // A section that ends exactly at the bar centres has no depth to divide by.
  const RectSection z = RectSectionStress(10, 10, 50, 6, 0, 250, 48, 0, kD19);  // 48 + 1.11 -> 50
  EXPECT_DOUBLE_EQ(z.d, 0);
  EXPECT_EQ(z.p, 0);
  EXPECT_EQ(z.sigmaS, 0);
  EXPECT_EQ(z.sigmaC, 0);
  EXPECT_EQ(z.tau, 0);
  EXPECT_EQ(z.tauO, 0);
}

}  // namespace
