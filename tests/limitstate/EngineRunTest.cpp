// The engine as a whole: the calculate command's order and the
// reinforcement page's force stage followed by the checks give the same
// arrays; a second run and a run after another case give what a fresh
// program gives; a sweep over shapes, patterns, counterforts, sections and
// switches stores only finite values or ends in a calculation error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "base/CalcError.h"
#include "limitstate/EngineError.h"
#include "base/Numerics.h"
#include "limitstate/EngineEntriesSecondHalf.h"
#include "limitstate/RunEngine.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseFooting.h"
#include "program/ProgramState.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace {

using EngineEntries::Entries;

constexpr double kNone = Numerics::NoValue;

Entries All() {
  Entries e = EngineEntries::Selected();
  e.merge(EngineEntries::SecondHalf());
  return e;
}

// The reinforcement page: the force stage, then every member's checks.
void PageOrder() {
  RunEngineForceStage();
  LimitStateFrontWall::GenFrontWallBending(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallService(Session::CurrentCase(), LastResults());
  LimitStateFrontWall::GenFrontWallShear(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabBending(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabService(Session::CurrentCase(), LastResults());
  LimitStateBaseSlab::GenBaseSlabShear(Session::CurrentCase(), LastResults());
  const std::int16_t shape = Session::CurrentCase().形状種類();
  if (shape == 0 || shape == 1) {
    LimitStateFooting::GenFootingBending(Session::CurrentCase(), LastResults());
    LimitStateFooting::GenFootingService(Session::CurrentCase(), LastResults());
    LimitStateFooting::GenFootingShear(Session::CurrentCase(), LastResults());
  }
  LimitStateCounterfort::GenCounterfortBending(Session::CurrentCase(), LastResults());
  LimitStateCounterfort::GenCounterfortService(Session::CurrentCase(), LastResults());
  LimitStateCounterfort::GenCounterfortShear(Session::CurrentCase(), LastResults());
  LimitStateCounterfort::GenPullOutCheck(Session::CurrentCase(), LastResults());
}

class EngineRunTest : public LimitStateFixture {};

TEST_F(EngineRunTest, BothOrdersGiveTheSameArrays) {
  for (std::int16_t pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    ProgramState::ResetProgram();
    Session::CurrentCase().Installation().barSizeLimit = 5;
    WholeCaseFooting::Set(pattern);
    ASSERT_EQ(DataCheck(Block()), 0);
    RunEngine();
    EXPECT_TRUE(ResultsCount());
    // The engine writes no file: the trace's lines are in its results.
    EXPECT_FALSE(LastResults().counterforts.CounterfortTrace.empty());
    EXPECT_FALSE(std::filesystem::exists(Session::PrintFolder / "FUHEKI_K.CSV"));
    const Entries calculate = All();
    ASSERT_GT(calculate.size(), 800u);

    ProgramState::ResetProgram();
    Session::CurrentCase().Installation().barSizeLimit = 5;
    WholeCaseFooting::Set(pattern);
    PageOrder();
    EXPECT_TRUE(ResultsCount());
    EXPECT_EQ(All(), calculate);
  }
}

// The footing runs for the shape types that have one: without a footing
// its entries are those of fresh results, whatever an earlier run left; a
// failing step leaves the results invalid and the engineer's bars as they
// were.
TEST_F(EngineRunTest, FootingOnlyWithAFootingAndAFailureLeavesTheResultsInvalid) {
  WholeCaseFooting::Set(1);
  Block().Set形状種類(3);
  LastResults().footing.forces.ultimate[0].Md = 999;
  RunEngine();
  EXPECT_EQ(LastResults().footing.forces.ultimate[0].Md, 0.0);
  LastResults().footing.forces.ultimate[0].Md = 999;
  RunEngineForceStage();
  EXPECT_EQ(LastResults().footing.forces.ultimate[0].Md, 0.0);

  Block().Set形状種類(0);
  Block().Setかぶり(かぶり項目::フーチング下, 79.5);  // no effective depth left in the root's 80 cm
  CountResults();
  EXPECT_THROW(RunEngine(), CalcError);
  EXPECT_FALSE(ResultsCount());
  EXPECT_EQ(Session::CurrentCase().FootingBarKind1, 5);
  EXPECT_EQ(Session::CurrentCase().CounterfortBarCount[0][2], 4);
}

// A run that fails hands back its error, which names the step, with what
// the steps before the failure computed: the front wall and base slab
// before the footing's root, and no counterfort trace, whose step comes
// after; both runs alike.
TEST_F(EngineRunTest, AFailedRunReturnsItsErrorAndTheResultsBeforeIt) {
  WholeCaseFooting::Set(1);
  Block().Set形状種類(0);
  Block().Setかぶり(かぶり項目::フーチング下, 79.5);  // no effective depth left in the root's 80 cm
  for (bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "RunAll" : "RunForceStage");
    const EngineRun::Run run = whole ? EngineRun::RunAll(Block()) : EngineRun::RunForceStage(Block());
    ASSERT_NE(run.results, nullptr);
    if (!whole) {
      // The force stage checks nothing: it completes.
      EXPECT_EQ(run.failure, nullptr);
      EXPECT_FALSE(run.results->counterforts.CounterfortTrace.empty());
      continue;
    }
    ASSERT_NE(run.failure, nullptr);
    try {
      std::rethrow_exception(run.failure);
    } catch (const EngineError& e) {
      // The step travels with the error as a value.
      EXPECT_EQ(e.FailedStep(), EngineSteps::Step::FootingBending);
      EXPECT_EQ(EngineRun::MemberOf(e.FailedStep()), EngineRun::Member::Footing);
      EXPECT_NE(std::string(e.what()).find("フーチング"), std::string::npos) << e.what();
    }
    EXPECT_NE(run.results->frontWall.sections[0][0].bending[0].Mud, 0.0);
    EXPECT_NE(run.results->baseSlab.forces[0].ultimate[0][0].Md, 0.0);
    EXPECT_TRUE(run.results->counterforts.CounterfortTrace.empty());
    EXPECT_EQ(run.results->counterforts.forces[0][0][0].S, 0.0);
  }
}

// Cases that differ in the second half's members and switches.
const std::function<void()> kCases[] = {
    [] { WholeCaseFooting::Set(1); },
    [] {
      WholeCaseFooting::Set(2);
      DesignCase& b = Session::CurrentCase();
      b.Set形状種類(1);
      b.SetFcgSsw(0);
      b.SetNCounterfort(0);
      b.Set検討扶壁(1, kNone);
      b.SetCounterfortDsw(1);
      b.SetFGaiSw(1);
      b.Set示方Sw(0);
      Session::CurrentCase().CounterfortBarKind[2][0] = 5;
      Session::CurrentCase().CounterfortBarCount[2][0] = 3;
      Session::CurrentCase().JointBarPitch[0] = 300;
    },
    [] {
      WholeCaseFooting::Set(0);
      DesignCase& b = Session::CurrentCase();
      b.Set設計基準仕様(1);
      b.Set検討扶壁(0, kNone);
      b.Set検討扶壁(1, kNone);
      b.SetCounterfortBe(1);
      b.SetK2007Sw(0);
      b.SetSwGb(1);
      b.Setけん引力(30.0);
      b.Setけん引位置(-1.0);
      Session::CurrentCase().FootingBarKind2 = 7;
    },
};

TEST_F(EngineRunTest, SecondRunAndRunAfterAnotherCaseMatchAFreshProgram) {
  const int n = static_cast<int>(std::size(kCases));
  auto RunCase = [&](int k) {
    kCases[k]();
    EXPECT_EQ(DataCheck(Block()), 0) << k;
    RunEngine();
    return All();
  };
  for (int a = 0; a < n; ++a) {
    for (int other = 0; other < n; ++other) {
      if (other == a) continue;
      SCOPED_TRACE("case " + std::to_string(a) + " after case " + std::to_string(other));
      ProgramState::ResetProgram();
      Session::CurrentCase().Installation().barSizeLimit = 5;
      const Entries fresh = RunCase(a);
      RunEngine();
      EXPECT_EQ(All(), fresh) << "second run";
      Session::DiscardCurrentCase();
      RunCase(other);
      Session::DiscardCurrentCase();
      EXPECT_EQ(RunCase(a), fresh) << "after another case";
    }
  }
}

TEST_F(EngineRunTest, SweepStoresFiniteValuesOrEndsInACalculationError) {
  const double sections[3][2] = {{1.5, 3.0}, {2.0, kNone}, {kNone, kNone}};
  int runs = 0;
  for (std::int16_t shape = 0; shape <= 3; ++shape) {
    for (std::int16_t pattern = 0; pattern <= 2; ++pattern) {
      for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk) {
        for (const auto& cf : sections) {
          // Eight on/off switches in eight combinations that hold every
          // pair of values of every two of the first three, and their
          // exclusive or's.
          for (int abc = 0; abc < 8; ++abc) {
            const int a = abc & 1, bb = (abc >> 1) & 1, c = (abc >> 2) & 1;
            const int bits = a | bb << 1 | c << 2 | (a ^ bb) << 3 | (a ^ c) << 4 | (bb ^ c) << 5 |
                             (a ^ bb ^ c) << 6 | (1 - a) << 7;
            Session::DiscardCurrentCase();
            WholeCaseFooting::Set(pattern);
            // The normal reaction of the block's own weight.
            WholeCaseFooting::SetRealReaction();
            DesignCase& b = Block();
            b.Set形状種類(shape);
            if (shape == 1) b.Set寸法(寸法項目::フーチングハンチ, 0.0);
            if (shape == 2) {
              b.Set寸法(寸法項目::前壁水平距離, 1.0);
              b.Set寸法(寸法項目::前壁鉛直部高, 2.0);
            }
            b.SetNCounterfort(nfhk);
            b.Set検討扶壁(0, cf[0]);
            b.Set検討扶壁(1, cf[1]);
            b.SetFGaiSw(bits & 1);
            b.SetFcgSsw((bits >> 1) & 1);
            b.SetCounterfortBe((bits >> 2) & 1);
            b.SetCounterfortDsw((bits >> 3) & 1);
            b.Set設計基準仕様((bits >> 4) & 1);
            Session::CurrentCase().Installation().counterfortOption = (bits >> 5) & 1;
            b.Set示方Sw((bits >> 6) & 1);
            b.SetK2007Sw((bits >> 7) & 1);
            const std::string trace = "shape " + std::to_string(shape) + " pattern " + std::to_string(pattern) +
                                      " nfhk " + std::to_string(nfhk) + " sections " + std::to_string(cf[0]) +
                                      " bits " + std::to_string(bits);
            ASSERT_TRUE(CheckPassesButForTheInclinedWallsCount(b)) << trace;
            ++runs;
            try {
              RunEngine();
            } catch (const EngineError&) {
              // Only a step's own error may stop the run: any other
              // escapes and fails the test.
              EXPECT_FALSE(ResultsCount()) << trace;
              continue;
            }
            for (const auto& [key, text] : All()) {
              if (text.front() == '\'') continue;
              ASSERT_TRUE(std::isfinite(std::strtod(text.c_str(), nullptr))) << trace << " " << key;
            }
          }
        }
      }
    }
  }
  Session::CurrentCase().Installation().counterfortOption = 0;
  EXPECT_EQ(runs, 4 * 3 * 2 * 3 * 8);
}

}  // namespace
