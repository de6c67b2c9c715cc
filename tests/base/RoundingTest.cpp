#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <stdexcept>
#include <vector>

#include "design/DesignCase.h"
#include "base/Rounding.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class MarumeRoundToUnit : public ProgramFixture {};

struct RoundCase {
  std::int16_t rule;  // 丸めSw of the case
  double value;
  double unit;
  std::int16_t mode;
  double expected;
};

TEST_F(MarumeRoundToUnit, CasesOfEveryMode) {
  const RoundCase cases[] = {
      // Mode 0 with the JIS rule A (half to even).
      {1, 2.5, 1, 0, 2},
      {1, 3.5, 1, 0, 4},
      {1, -2.5, 1, 0, -2},
      {1, 2.50005, 1, 0, 2},  // inside the band of an exact half
      {1, 2.6, 1, 0, 3},
      {1, 2.4995, 1, 0, 2},
      {1, 1.0005, 0.001, 0, 1.0},    // 1000.4999999999999 units: a half, to even
      {1, 1.0015, 0.001, 0, 1.002},  // 1001.5 units: a half, to even
      {1, 0.15, 0.1, 0, 0.2},        // 1.4999999999999998 units: a half of an odd count
      {1, 0, 0.001, 0, 0},
      // Mode 0 with rule B (half up, 0.499 and more counting as a half).
      {0, 2.5, 1, 0, 3},
      {0, 2.4995, 1, 0, 3},
      {0, 2.4985, 1, 0, 2},
      {0, 0.1234, 0.001, 0, 0.123},
      {0, -2.5, 1, 0, -3},
      // Mode 2, up, with a thousandth of a unit of tolerance.
      {0, 12.0005, 0.001, 2, 12.001},
      {0, 12.0000004, 0.001, 2, 12.0},
      {0, 0, 0.001, 2, 0},
      {0, -0.0004, 0.001, 2, -0.001},
      // Mode 1, down.
      {0, 2.9995, 1, 1, 3},
      {0, 2.998, 1, 1, 2},
      {0, -2.7, 1, 1, -2},
      // Mode 3: tenths digit when on a tenth, else half up.
      {0, 3.5, 1, 3, 4},
      {0, 2.45, 1, 3, 2},
      {0, 2.56, 1, 3, 3},
      // Mode 4: the tenths digit only.
      {0, 2.56, 1, 4, 2},
      {0, 2.55, 1, 4, 2},
      {0, 3.55, 1, 4, 4},
      {0, 2.6, 1, 4, 3},
      // Mode 9 returns the value, any unknown mode 0.
      {0, 2.3456, 1, 9, 2.3456},
      {0, 2.3456, 0, 9, 2.3456},
      {0, 2.3456, 1, 5, 0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_DOUBLE_EQ(RoundToUnit(c.value, c.unit, c.mode, c.rule), c.expected)
        << "rule " << c.rule << " value " << c.value << " unit " << c.unit << " mode " << c.mode;
    // The modes but 0 follow no case's rule: the form without one gives the same.
    if (c.mode != 0) {
      EXPECT_DOUBLE_EQ(RoundToUnit(c.value, c.unit, c.mode), c.expected)
          << "value " << c.value << " unit " << c.unit << " mode " << c.mode;
    }
  }
}

TEST_F(MarumeRoundToUnit, ModeZeroRoundsByTheRuleItIsGivenWhateverTheSessionsCase) {
  // 12.5 thousandths: half up 0.013, half to even 0.012. The session's case
  // holds the other rule each time; only the rule passed counts.
  struct {
    std::int16_t sessionRule, rule;
    double expected;
  } const cases[] = {{1, 0, 0.013}, {0, 1, 0.012}, {1, 1, 0.012}, {0, 0, 0.013}};
  for (const auto& c : cases) {
    Session::CurrentCase().Set丸めSw(c.sessionRule);
    EXPECT_DOUBLE_EQ(RoundResult(0.0125, 0.001, c.rule), c.expected) << c.rule;
    EXPECT_DOUBLE_EQ(RoundToUnit(0.0125, 0.001, 0, c.rule), c.expected) << c.rule;
  }
  // Mode 0 without a rule is a fault of the caller, never a silent rule.
  EXPECT_THROW(RoundToUnit(0.0125, 0.001, 0), std::invalid_argument);
}

// Rule A nudges a count by one unit in its sixteenth significant digit,
// found from the natural logarithms' quotient with its rounding (which
// puts 1000 below 10^3). The nudge decides the counts of 10^11 and more
// whose fraction lies just below a half: those next to every power of ten,
// on both sides, and counts of every magnitude between. Counts inside the
// band of an exact half (two of the offsets) go to the even count.
TEST_F(MarumeRoundToUnit, RuleANudgesByTheLogarithmsDigitNextToEveryPowerOfTen) {
  const auto byLogarithm = [](double x) {
    const double m = std::fabs(x);
    const double f = m - std::trunc(m);
    // Inside the band of an exact half, the even count, no nudge.
    const double whole = std::trunc(m);
    const double n = f > 0.4999 && f < 0.5001
                         ? (std::fmod(whole, 2) == 0 ? whole : whole + 1)
                         : std::trunc(m + 0.5 + 1 / std::pow(10.0, 15 - std::floor(std::log(m) / std::log(10.0))));
    return x < 0 ? -n : n;
  };
  std::vector<double> counts;
  for (int k = -9; k <= 17; ++k) {
    const double p = std::pow(10.0, k);
    for (double d : {-0.4996, -0.49996, -0.4, 0.0, 0.3, 0.49904, 0.49991})
      for (double x : {p + d, p * (1 + 1e-10) + d, p * (1 - 1e-10) + d, std::nextafter(p, 0.0), std::nextafter(p, 1e300)})
        if (x > 0) counts.push_back(x);
  }
  for (double x = 1.37e-8; x < 1e17; x *= 1.731) counts.push_back(x);
  for (const double x : counts)
    for (const double v : {x, -x}) ASSERT_EQ(RoundToUnit(v, 1, 0, 1), byLogarithm(v)) << std::setprecision(17) << v;
}

TEST_F(MarumeRoundToUnit, AUnitOfZeroLeavesTheValue) {
  for (std::int16_t rule : {0, 1})
    for (std::int16_t mode : {0, 1, 2, 3, 4}) EXPECT_EQ(RoundToUnit(1.25, 0, mode, rule), 1.25) << mode << " " << rule;
}

TEST(MarumeFloorMod, QuotientTowardsMinusInfinity) {
  EXPECT_DOUBLE_EQ(FloorMod(7, 2), 1);
  EXPECT_DOUBLE_EQ(FloorMod(-7, 2), 1);
  EXPECT_DOUBLE_EQ(FloorMod(7.5, -2), -0.5);
  EXPECT_DOUBLE_EQ(FloorMod(35, 10), 5);
  EXPECT_DOUBLE_EQ(FloorMod(400000, 3), 1);  // quotient beyond 16 bits
  EXPECT_DOUBLE_EQ(FloorMod(3.5, 0), 3.5);
}

TEST(MarumeLog10OrZero, QuotientOfNaturalLogarithms) {
  EXPECT_EQ(Log10OrZero(0), 0);
  EXPECT_EQ(Log10OrZero(1), 0);
  // ln(1000) / ln(10) is one step below 3 in binary.
  EXPECT_EQ(Log10OrZero(1000), 2.9999999999999996);
  EXPECT_DOUBLE_EQ(Log10OrZero(0.01), -2);
  EXPECT_THROW(Log10OrZero(-1), std::domain_error);
}

}  // namespace

namespace {

TEST(MarumeRoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v, r;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3},
               {0.5, 0}, {-0.5, 0},  {1.5, 2},   {150.0 / 250 * 20, 12}, {3110 / 10.0, 311}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
}

}  // namespace
