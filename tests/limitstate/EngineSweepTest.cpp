// The engine's first half over shape types, patterns, counterfort counts,
// base-slab section counts, front-wall sections and the switches: every
// value it stores is finite, or the run ends in a calculation error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/CalcError.h"
#include "base/Numerics.h"
#include "limitstate/EngineEntries.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace {

constexpr double kNone = Numerics::NoValue;

using EngineSweep = LimitStateFixture;

// Sets the block to shape type t on the whole case's dimensions; a block
// with a footing takes the normal and pull-back reactions of its own
// weight, as the worked example with a footing has them.
void Shape(DesignCase& b, std::int16_t t) {
  b.Set形状種類(t);
  if (t == 0 || t == 1) {
    b.Set寸法(寸法項目::フーチング長, 1.0);
    b.Set寸法(寸法項目::フーチング厚, 0.6);
    b.Set寸法(寸法項目::フーチングハンチ, t == 0 ? 0.2 : 0.0);
    WholeCaseFooting::SetRealReaction();
    b.Set荷重地盤反力(地盤反力項目::前端強度, 64, 120.0);
    b.Set荷重地盤反力(地盤反力項目::後端強度, 64, 40.0);
  }
  if (t == 2) {
    b.Set寸法(寸法項目::前壁水平距離, 1.0);
    b.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  }
}

TEST_F(EngineSweep, FiniteValuesOrACalculationError) {
  const double sections[3][4] = {{0.5, 1.5, 2.5, 3.5}, {1.0, 3.0, kNone, kNone}, {kNone, kNone, kNone, kNone}};
  int runs = 0, errors = 0;
  for (std::int16_t shape = 0; shape <= 3; ++shape) {
    for (std::int16_t pattern = 0; pattern <= 2; ++pattern) {
      for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk) {
        for (std::int16_t three = 0; three <= 1; ++three) {
          for (const auto& front : sections) {
            // The six on/off switches in eight combinations that hold every
            // pair of values of every two switches: a, b, c, a^b, a^c, b^c.
            for (int abc = 0; abc < 8; ++abc) {
              const int a = abc & 1, bb = (abc >> 1) & 1, c = (abc >> 2) & 1;
              const int bits = a | bb << 1 | c << 2 | (a ^ bb) << 3 | (a ^ c) << 4 | (bb ^ c) << 5;
              Session::DiscardCurrentCase();
              WholeCase::Set(pattern);
              DesignCase& b = Block();
              Shape(b, shape);
              b.SetNCounterfort(nfhk);
              b.Set検討底盤(three);
              for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, front[i]);
              b.Set示方Sw(bits & 1);
              b.SetK2007Sw((bits >> 1) & 1);
              b.SetGnBaseSlab((bits >> 2) & 1);
              b.SetBaseSlabSt((bits >> 3) & 1);
              b.SetSwGb((bits >> 4) & 1);
              b.Set扶壁二枚単純ばりSw((bits >> 5) & 1);
              const std::string trace = "shape " + std::to_string(shape) + " pattern " + std::to_string(pattern) +
                                        " nfhk " + std::to_string(nfhk) + " three " + std::to_string(three) +
                                        " front " + std::to_string(front[0]) + " bits " + std::to_string(bits);
              ASSERT_TRUE(CheckPassesButForTheInclinedWallsCount(b)) << trace;
              ++runs;
              try {
                WholeCase::Run();
              } catch (const CalcError& e) {
                ++errors;
                ADD_FAILURE() << trace << ": " << e.what();
                continue;
              }
              for (const auto& [key, text] : EngineEntries::Selected()) {
                if (text.front() == '\'') continue;
                ASSERT_TRUE(std::isfinite(std::strtod(text.c_str(), nullptr))) << trace << " " << key;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(runs, 4 * 3 * 2 * 2 * 3 * 8);
  EXPECT_EQ(errors, 0);
}

TEST_F(EngineSweep, ProfilesOfDifferentLengthsRunToTheEnd) {
  // Profile 1 of three layers (six points), profile 2 of two (four) or
  // without points (a data file can hold that): the fourth column reads 0,
  // a profile without points 0.
  for (std::int16_t pattern = 0; pattern <= 2; ++pattern) {
    for (std::int16_t count2 : {4, 0}) {
      SCOPED_TRACE("pattern " + std::to_string(pattern) + " points " + std::to_string(count2));
      Session::DiscardCurrentCase();
      WholeCase::Set(pattern);
      DesignCase& b = Block();
      b.Set荷重土圧数(0, 6);
      const double lv1[] = {1.0, 0.0, kNone, -2.0, kNone, -4.0};
      for (std::int16_t i = 0; i < 6; ++i) {
        b.Set荷重土圧(i, 1, lv1[i]);
        b.Set荷重土圧(i, 16, 4.0 * i);
      }
      b.Set荷重土圧数(1, count2);
      const double lv2[] = {1.0, -1.0, kNone, -4.0};
      for (std::int16_t i = 0; i < count2; ++i) {
        b.Set荷重土圧(i, 2, lv2[i]);
        b.Set荷重土圧(i, 64, 5.0 * i);
      }
      // A second case whose profile holds no point is refused (the input
      // check names its count); the engine runs to the end all the same.
      const bool secondRead = pattern != 0;
      ASSERT_EQ(DataCheck(b), secondRead && count2 == 0 ? -1 : 0) << RefusalOf(b).message;
      ASSERT_NO_THROW(WholeCase::Run());
      // Section 0 at −3.0: profile 1 from 16 at −2.0 to 20 at −4.0 gives 18;
      // profile 2 from 10 at −1.0 to 15 at −4.0 gives 13.333.
      EXPECT_NEAR(LastResults().frontWall.levelLoads[0].earth[0], 18.0, 1e-9);
      EXPECT_NEAR(LastResults().frontWall.levelLoads[0].earth[1], count2 == 0 ? 0.0 : 13.333, 1e-9);
      for (int i = 0; i <= 3; ++i) EXPECT_EQ(LastResults().frontWall.levelLoads[i].fourthCaseEarth, 0.0) << i;
    }
  }
}

}  // namespace
