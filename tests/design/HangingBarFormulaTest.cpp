// The formulas of the hanging-bar design: the worked examples of the
// required diameter and the embedment length (Fyk2 235, τa 80, σsa 140,
// γb 1.1, γf = γi = 1.0; t = 2 weeks, strength 24, φ 22 mm, 20.00 kN),
// under both rounding rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/CalcError.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/HangingBarDesign.h"

namespace {

using namespace HangingBarDesign;

// The formulas take the rounding rule as an argument and read no case:
// the tests need no program around them.
class HangingBarFormulaTest : public testing::Test {
 protected:
  // Runs the checks once under each rounding rule, handed to the formulas.
  void UnderBothRules(const std::function<void(std::int16_t)>& checks) {
    for (std::int16_t rule : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "丸めSw " << rule);
      checks(rule);
    }
  }
};

const double kFvyd = 235 / std::sqrt(3.0);  // 135.68

TEST_F(HangingBarFormulaTest, RequiredDiameterAndTheAdoptedTableDiameter) {
  struct Row {
    const char* what;
    double d;          // cm
    double expected;   // cm
    std::int16_t bar;  // mm
  };
  UnderBothRules([](std::int16_t rule) {
    const Row rows[] = {
        {"A: T 20.00, τa", RequiredDiameter(rule, 20.00, 80), 1.03, 11},
        {"B: T 20.00, fvyd", RequiredDiameterLS(rule, 20.00, kFvyd, 1.1, "fvyd", true), 1.02, 11},
        {"D: Tw 20.00, τa", RequiredDiameter(rule, 20.00, 80), 1.03, 11},
        {"D: Tw 20.00, σsa", RequiredDiameter(rule, 20.00, 140), 0.78, 8},
        {"D: Tc 15.00, τa", RequiredDiameter(rule, 15.00, 80), 0.89, 9},
        {"D: Tc 15.00, σsa", RequiredDiameter(rule, 15.00, 140), 0.67, 7},
        {"E: T 20.00, fyd", RequiredDiameterLS(rule, 20.00, 235, 1.1, "fyd"), 0.77, 8},
    };
    for (const Row& r : rows) {
      EXPECT_NEAR(r.d, r.expected, 1e-9) << r.what;
      EXPECT_EQ(AdoptedDiameter(r.d), r.bar) << r.what;
    }
  });
}

TEST_F(HangingBarFormulaTest, ATableDiameterEqualToTheTenfoldIsPassedOver) {
  struct Row {
    double d;
    std::int16_t bar;
  };
  const Row rows[] = {{1.90, 20}, {1.89, 19}, {0.59, 6}, {0.60, 7}, {0.0, 6},
                      {7.99, 80}, {7.50, 80}, {7.49, 75},
                      // Nothing is enough: no bar, never the diameter of an earlier run.
                      {8.00, 0}, {12.34, 0}};
  for (const Row& r : rows) EXPECT_EQ(AdoptedDiameter(r.d), r.bar) << r.d;
}

TEST_F(HangingBarFormulaTest, CapacityCheckByTheTable) {
  struct Row {
    const char* what;
    double p, f;
    CapacityCheck expected;
  };
  UnderBothRules([](std::int16_t rule) {
    const Row rows[] = {
        // The 10 mm bar gives 19.36 kN, too little.
        {"C, shear yield", 20.00, kFvyd, {20.00, 11, 23.43, 0.85}},
        {"C, tensile yield", 20.00, 235, {20.00, 8, 21.47, 0.93}},
        // The 6 mm bar gives exactly 12.07 kN: equality accepts it.
        {"equal capacity", 12.07, 235, {12.07, 6, 12.07, 1.00}},
        {"just above", 12.08, 235, {12.08, 7, 16.44, 0.73}},
        // Beyond the 80 mm bar (2146.62 kN): no bar, the ratio against it.
        {"too large", 3000.00, 235, {3000.00, 0, 2146.62, 1.40}},
    };
    for (const Row& r : rows) {
      const CapacityCheck c = CheckCapacity(rule, r.p, r.f, 1.0, 1.0, 1.1);
      EXPECT_NEAR(c.pd, r.expected.pd, 1e-9) << r.what;
      EXPECT_EQ(c.d, r.expected.d) << r.what;
      EXPECT_NEAR(c.t1d, r.expected.t1d, 1e-9) << r.what;
      EXPECT_NEAR(c.ratio, r.expected.ratio, 1e-9) << r.what;
    }
  });
  // γf and γi enter the design load and the demand.
  const CapacityCheck c = CheckCapacity(0, 20.00, 235, 1.2, 1.1, 1.1);
  EXPECT_NEAR(c.pd, 24.00, 1e-9);
  EXPECT_EQ(c.d, 9);  // 26.4 kN needs 9 mm (27.17 kN)
  EXPECT_NEAR(c.ratio, 0.97, 1e-9);
}

// The verdict after "γi・Pd / T1d ＝ ratio ≦ 1.0" and "γi・Pd / Prd ＝
// ratio ≦ 1.0" follows the ratio as printed under either rounding rule: a
// reader who sees 1.00 sees OK, one who sees 1.01 sees NG.
TEST_F(HangingBarFormulaTest, TheRatioVerdictFollowsThePrintedRatio) {
  const struct {
    double raw;
    const char* printed[2];  // by rule 0, 1
  } rows[] = {
      {0.994, {"0.99", "0.99"}}, {0.9999, {"1.00", "1.00"}}, {1.0, {"1.00", "1.00"}},
      {1.004, {"1.00", "1.00"}}, {1.005, {"1.01", "1.00"}}, {1.006, {"1.01", "1.01"}},
      {1.4, {"1.40", "1.40"}},
  };
  for (const auto& r : rows)
    for (std::int16_t rule : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.raw << " rule " << rule);
      const double ratio = RoundResult(r.raw, 0.01, rule);
      const std::string printed = FormatFixed(ratio, "#0.00");
      EXPECT_EQ(printed, std::string(" ") + r.printed[rule]);
      EXPECT_STREQ(RatioVerdict(ratio), printed <= std::string(" 1.00") ? "OK" : "NG");
    }
  // From the checks themselves: a 6 mm bar's 12.07 kN just taken, and the
  // largest bar short.
  EXPECT_STREQ(RatioVerdict(CheckCapacity(0, 12.07, 235, 1.0, 1.0, 1.1).ratio), "OK");
  EXPECT_STREQ(RatioVerdict(CheckCapacity(0, 3000.00, 235, 1.0, 1.0, 1.1).ratio), "NG");
}

TEST_F(HangingBarFormulaTest, EmbedmentLengthWorkedExamples) {
  UnderBothRules([](std::int16_t rule) {
    const AllowableBond front = FrontWallBond(rule, 2, 24);
    EXPECT_NEAR(front.fct, 18.4, 1e-9);
    EXPECT_NEAR(front.toa, 0.61, 1e-9);
    const double l732 = RequiredLength(rule, 20.00, 22, front.toa, 1.5);
    EXPECT_NEAR(l732, 10.5, 1e-9);
    EXPECT_EQ(AdoptLength(l732, 5), 15);

    const AllowableBond counterfort = CounterfortBond(rule, 2, 24);
    EXPECT_NEAR(counterfort.g, 0.769, 1e-12);
    EXPECT_NEAR(counterfort.toa, 0.92, 1e-9);
    const double l732a = RequiredLength(rule, 20.00, 22, counterfort.toa, 1);
    EXPECT_NEAR(l732a, 10.5, 1e-9);
    EXPECT_EQ(AdoptLength(l732a, 5), 15);

    const DesignBond design = LimitStateBond(rule, 2, 24, 1.3);
    EXPECT_NEAR(design.fct, 18.4, 1e-9);
    EXPECT_NEAR(design.fbod, 0.60, 1e-9);
    const double lg732 = RequiredLength(rule, 20.00, 22, design.fbod, 1.1);
    EXPECT_NEAR(lg732, 14.6, 1e-9);
    EXPECT_EQ(AdoptLength(lg732, 5), 15);

    const EmbedmentCheck e = CheckEmbedment(rule, 20.00, 22, design.fbod, 1.1, 1.0, 1.0, 1.1);
    EXPECT_NEAR(e.pd, 20.00, 1e-9);
    EXPECT_EQ(e.length, 161);
    EXPECT_EQ(e.adopted, 200);
    EXPECT_NEAR(e.prd, 24.87, 1e-9);
    EXPECT_NEAR(e.ratio, 0.80, 1e-9);

    // Four weeks reach the full strength.
    EXPECT_NEAR(AgeFactor(4), 4 / 3.99988, 1e-12);
    EXPECT_NEAR(LimitStateBond(rule, 4, 24, 1.3).fct, 24.0, 1e-9);
    EXPECT_EQ(AgeFactor(0), 0);
  });
}

TEST_F(HangingBarFormulaTest, AdoptedLengthIsTheNextMultipleOfTheStep) {
  struct Row {
    double length, step, adopted;
  };
  const Row rows[] = {{15.0, 5, 15}, {15.1, 5, 20}, {0, 5, 0},     {10.5, 5, 15},
                      {300, 50, 300}, {301, 50, 350}, {161, 50, 200}};
  for (const Row& r : rows) EXPECT_EQ(AdoptLength(r.length, r.step), r.adopted) << r.length;
}

// A loaded bar without diameter, bond strength or factor has no length; an
// unloaded one has the length 0.
TEST_F(HangingBarFormulaTest, ZeroDivisorsAreCalculationErrorsNamingTheQuantity) {
  struct Row {
    std::function<void()> run;
    const char* named;
  };
  const Row rows[] = {
      {[] { RequiredLength(0, 20, 0, 0.61, 1.5); }, "φ"},
      {[] { RequiredLength(0, 20, 22, 0, 1.5, "許容付着応力度 τoa"); }, "τoa"},
      {[] { RequiredLength(0, 20, 22, 0.6, 0, "設計付着強度 fbod", "α"); }, "α"},
      {[] { CheckEmbedment(0, 20, 0, 0.6, 1.1, 1, 1, 1.1); }, "φ"},
      {[] { CheckEmbedment(0, 20, 22, 0, 1.1, 1, 1, 1.1); }, "fbod"},
      {[] { CheckEmbedment(0, 20, 22, 0.6, 1.1, 1, 1, 0); }, "γb"},
      // γi 0 asks for no length at all, so the resistance is 0 too.
      {[] { CheckEmbedment(0, 20, 22, 0.6, 1.1, 1, 0, 1.1); }, "Prd"},
      {[] { RequiredDiameter(0, 20, 0, "σsa"); }, "σsa"},
      {[] { RequiredDiameterLS(0, 20, 0, 1.1, "fyd"); }, "fyd"},
      {[] { RequiredDiameterLS(0, 20, 235, 0); }, "γb"},
      {[] { RequiredDiameter(0, -20, 80); }, "根号"},
      {[] { CheckCapacity(0, 20, 0, 1, 1, 1.1, "fvyd"); }, "T1d"},
      {[] { LimitStateBond(0, 2, 24, 0); }, "γc"},
      {[] { AgeFactor(-1); }, "材齢"},
      // Beyond some 3600 weeks the age factor has no meaning.
      {[] { AgeFactor(4000); }, "材齢"},
  };
  for (const Row& r : rows) {
    try {
      r.run();
      ADD_FAILURE() << "no error for " << r.named;
    } catch (const CalcError& e) {
      // A rule names its quantity; the chapter that prints it adds its file.
      EXPECT_EQ(e.FileName(), "");
      EXPECT_EQ(e.what(), e.Cause());
      EXPECT_NE(e.Cause().find(r.named), std::string::npos) << e.Cause();
    }
  }
  EXPECT_EQ(RequiredLength(0, 0, 0, 0.61, 1.5), 0);
  const EmbedmentCheck unloaded = CheckEmbedment(0, 0, 0, 0.6, 1.1, 1, 1, 1.1);
  EXPECT_EQ(unloaded.length, 0);
  EXPECT_EQ(unloaded.prd, 0);
  EXPECT_EQ(unloaded.ratio, 0);
}

}  // namespace
