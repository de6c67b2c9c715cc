#include <gtest/gtest.h>

#include <cmath>

#include "base/Numerics.h"
#include "limitstate/SectionFormulas.h"

using namespace SectionFormulas;

namespace {

constexpr double kPi = 3.1415926536;

// Area of n bars of diameter phi mm, cm2, worked out here from the circle.
double Bars(double n, double phi) { return n * kPi * (phi / 10) * (phi / 10) / 4; }

TEST(SectionFormulas, SteelAreaPerMetre) {
  const struct {
    double phi1, phi2, pitch, area;
  } rows[] = {
      {15.9, 0, 125, Bars(8, 15.9)},                     // 15.88 cm2
      {15.9, 19.1, 125, Bars(4, 15.9) + Bars(4, 19.1)},  // alternate bars
      {0, 19.1, 125, Bars(8, 19.1)},                     // only bar ② given
      {0, 0.000005, 250, 0},                              // a second diameter too small for a bar
      {0, 0, 125, 0},
      {19.1, 22.2, 0, 0},                                // no pitch
      {19.1, 22.2, 0.0000009, 0},
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(BarAreaPitch(r.phi1, r.phi2, r.pitch), r.area, 1e-9) << r.phi1 << " " << r.phi2;
  }
  EXPECT_NEAR(BarAreaPitch(15.9, 0, 125), 15.88, 0.005);
  EXPECT_EQ(BarArea(10, 10, 10, 0, -1, 0), 0.0);
  EXPECT_NEAR(BarArea(10, 20, 30, 1, 2, 3), kPi / 4 * (1 + 8 + 27), 1e-12);
}

TEST(SectionFormulas, SteelRatioGuards) {
  EXPECT_DOUBLE_EQ(SteelRatio(15.88, 100, 42), 15.88 / 100 / 42);
  EXPECT_EQ(SteelRatio(15.88, 0, 42), 0.0);
  EXPECT_EQ(SteelRatio(15.88, 100, 0), 0.0);
  EXPECT_EQ(SteelRatio(15.88, 100, -5e-11), 0.0);
}

TEST(SectionFormulas, BendingCapacity) {
  // As 15.88 cm2, fyd 345, f'cd 24/1.3, d 42 cm, γb 1.1, worked by hand:
  // p = 0.003781; Mud = 0.001588·345000·0.42·(1 − p·345/(1.7·18.4615))/1.1.
  const double fcd = 24 / 1.3, p = 15.88 / 100 / 42;
  const double expected = 0.001588 * 345000 * 0.42 * (1 - p * 345 / (1.7 * fcd)) / 1.1;
  EXPECT_NEAR(CalcMud(15.88, 345, fcd, p, 42, 1.1), expected, 1e-9);
  EXPECT_NEAR(CalcMud(15.88, 345, fcd, p, 42, 1.1), 200.49, 0.01);
  EXPECT_EQ(CalcMud(0, 345, fcd, 0, 42, 1.1), 0.0);
  // T-section: the capacity about the compression resultant.
  EXPECT_NEAR(CalcMudT(10, 300, 80, 5, 1.1), 0.001 * 300000 * 0.75 / 1.1, 1e-9);
  EXPECT_NEAR(CalcNud(10, 300, 1.5), 200.0, 1e-12);
}

TEST(SectionFormulas, StressBlockDepths) {
  // 10 cm2 · 300 N/mm2 over 0.85·20·0.8·100 = 1360: x = 2.2059 cm.
  EXPECT_NEAR(BlockDepth(10, 300, 20, 100), 3000.0 / 1360, 1e-12);
  EXPECT_EQ(BlockDepth(10, 300, 20, 0), 0.0);
  // Flange 100 wide, 10 thick, web 40: the overhang carries (100 − 40)·10.
  EXPECT_NEAR(BlockDepthT(50, 300, 20, 100, 40, 10), 15000.0 / 544 - 600.0 / 32, 1e-12);
  EXPECT_EQ(BlockDepthT(50, 300, 20, 100, 0, 10), 0.0);
  // x = 20: flange 1000 cm2 at 5, web 40·(16 − 10) = 240 cm2 at 13 below
  // the top; resultant at (5000 + 3120)/1240 below the compression face.
  EXPECT_NEAR(LeverArmT(20, 100, 40, 10), 8120.0 / 1240, 1e-12);
  EXPECT_EQ(LeverArmT(20, 100, 0.00009, 10), 0.0);
}

TEST(SectionFormulas, CrackedSectionRatios) {
  // n·p = 0.03: k = √(0.0009 + 0.06) − 0.03.
  EXPECT_NEAR(CalcK(8, 0.00375), std::sqrt(0.0609) - 0.03, 1e-15);
  EXPECT_EQ(CalcK(8, 0), 0.0);
  EXPECT_NEAR(CalcJ(0.3), 0.9, 1e-15);
  EXPECT_EQ(CalcJ(0), 1.0);
  // t/d = 0.25: k = (0.03 + 0.03125)/(0.03 + 0.25); j from that k.
  const double kt = CalcKT(8, 0.00375, 10, 40);
  EXPECT_NEAR(kt, 0.06125 / 0.28, 1e-15);
  EXPECT_NEAR(CalcJT(kt, 10, 40), 1 - 0.25 / 3 * (3 * kt - 0.5) / (2 * kt - 0.25), 1e-15);
}

TEST(SectionFormulas, Stresses) {
  // 50 kN·m on 15.88 cm2 at j 0.9, d 42: 50e6/1588/0.9/420.
  EXPECT_NEAR(CalcSigmaS(50, 15.88, 0.9, 42), 50e6 / 1588 / 0.9 / 420, 1e-9);
  EXPECT_NEAR(CalcSigmaS(-50, 15.88, 0.9, 42), -50e6 / 1588 / 0.9 / 420, 1e-9);
  EXPECT_EQ(CalcSigmaS(50, 0, 0.9, 42), 0.0);
  EXPECT_EQ(CalcSigmaS(50, -1, 0.9, 42), 0.0);
  EXPECT_EQ(CalcSigmaS(50, 0.000009, 0.9, 42), 0.0);
  EXPECT_NEAR(CalcSigmaC(-50, 0.2, 0.9, 100, 42), 100e6 / (0.2 * 0.9 * 1000 * 420 * 420), 1e-12);
  EXPECT_EQ(CalcSigmaC(50, 0, 1, 100, 42), 0.0);  // no steel
}

TEST(SectionFormulas, CrackWidths) {
  // Cover 5 cm, spacing 125 mm, D19, σse 150 N/mm2, Es 200 kN/mm2:
  // (20 + 0.7·(12.5 − 1.91))·0.00075.
  const double terms = (20 + 0.7 * (12.5 - 1.91)) * 0.00075;
  EXPECT_NEAR(CalcCrackW(1.0, 5, 125, 19.1, 150, 200, 0), terms, 1e-15);
  EXPECT_NEAR(CalcCrackW2007(1.0, 5, 125, 19.1, 150, 200, 0, 1.041, 1.0), 1.1 * 1.041 * terms, 1e-15);
  EXPECT_EQ(CalcCrackW(1.0, 5, 125, 19.1, 0, 200, 0), 0.0);
  EXPECT_NEAR(CalcCrackW(1.0, 5, 125, 19.1, 0, 200, 0.0001), (20 + 0.7 * 10.59) * 0.0001, 1e-15);
  EXPECT_NEAR(CalcWL(150, 200000, 0), 0.00225, 1e-15);
}

TEST(SectionFormulas, Chloride) {
  // γc 1.0, Dk 0.1, w/wa 0.5, w/l 0.00225, D0 200.
  EXPECT_NEAR(CalcDd(1.0, 0.1, 0.00225, 0.1, 0.2, 200), 0.1 + 0.25 * 0.00225 * 200, 1e-15);
  // No cover: the whole surface concentration.
  EXPECT_NEAR(CalcCd(1.3, 9.0, 0, 0.5, 30), 11.7, 1e-12);
  // 50 mm of cover, Dd·T = 1: erf(0.1·50/2) = erf(2.5) = 0.999593.
  EXPECT_NEAR(CalcCd(1.3, 9.0, 50, 0.1, 10), 11.7 * (1 - std::erf(2.5)), 1e-6);
}

TEST(SectionFormulas, ShearFactors) {
  const struct {
    double d, betaD;
  } depth[] = {{25, std::sqrt(2.0)}, {20, std::pow(5.0, 0.25)}, {19, 1.5}, {10, 1.5}, {-1, 0}};
  for (const auto& r : depth) EXPECT_NEAR(CalcBetaD(r.d), r.betaD, 1e-12) << r.d;
  EXPECT_NEAR(CalcBetaD(25), 1.414, 0.0005);
  EXPECT_NEAR(CalcBetaD(20), 1.495, 0.0005);

  EXPECT_NEAR(CalcBetaP(0.05), 1.5, 1e-15);  // 5^(1/3) capped
  EXPECT_NEAR(CalcBetaP(0.04), 1.5, 1e-15);  // 1.587 capped
  EXPECT_NEAR(CalcBetaP(0.001), std::cbrt(0.1), 1e-12);
  EXPECT_EQ(CalcBetaP(0), 0.0);

  EXPECT_EQ(CalcBetaN(0, 1, 0), 1.0);
  EXPECT_EQ(CalcBetaN(10, 10, 5), 1.5);
  EXPECT_EQ(CalcBetaN(10, 1, 5), 2.0);        // capped at 2
  EXPECT_EQ(CalcBetaN(0, 10, 2.5), 1.5);      // 1 + 2·M0/Md
  EXPECT_EQ(CalcBetaN(-10, 10, -10), 0.0);    // at least 0

  EXPECT_NEAR(CalcFvcd(27), 0.6, 1e-12);
  EXPECT_NEAR(CalcFvcd(64), 0.8, 1e-12);  // no upper bound
  EXPECT_NEAR(CalcFvcd(24 / 1.3), 0.529, 0.0005);

  // βd 1.414, βp 0.5, βn 1, fvcd 0.529 on 100 × 42 cm, γb 1.3.
  EXPECT_NEAR(CalcVcd(1.414, 0.5, 1, 0.529, 100, 42, 1.3), 1.414 * 0.5 * 0.529 / 1000 * 1000 * 420 / 1.3,
              1e-9);
}

TEST(SectionFormulas, OutsideTheDomainGivesNoNumberInsteadOfAGuess) {
  // The callers test what they store; the library invents nothing.
  EXPECT_FALSE(std::isfinite(CalcSigmaS(50, 15.88, 0.9, 0)));
  EXPECT_TRUE(std::isnan(CalcK(8, -0.1)));
  EXPECT_TRUE(std::isnan(CalcCd(1.3, 9.0, 50, 0.1, 0)));  // no service life: erf of an infinite argument
  EXPECT_FALSE(std::isfinite(CalcMud(1, 345, 24, 0.01, 40, 0)));
}

}  // namespace
