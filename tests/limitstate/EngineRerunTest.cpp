// A second run, and a run after a different case, leave exactly the values
// a freshly started program computes, in every entry the case selects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Numerics.h"
#include "limitstate/EngineEntries.h"
#include "limitstate/LimitStateFixture.h"
#include "program/ProgramState.h"
#include "limitstate/WholeCase.h"
#include "support/CaseCheck.h"

namespace {

using EngineEntries::Entries;
using EngineEntries::Selected;

// Three rather different cases on the whole case's block.
const std::function<void()> kCases[] = {
    [] { WholeCase::Set(1); },
    [] {
      // The whole case is set first and then altered; in the other order Set could write over the
      // changes.
      WholeCase::Set(2);
      DesignCase& b = Session::CurrentCase();
      b.SetNCounterfort(0);
      b.Set検討底盤(0);
      b.Set示方Sw(0);
      b.SetK2007Sw(1);
      b.Set検討前壁(2, Numerics::NoValue);
      b.Set検討前壁(3, Numerics::NoValue);
      b.SetGnBaseSlab(0);
      Session::CurrentCase().FrontWallBarKind2[0][0] = 0;
      Session::CurrentCase().BaseSlabBarPitch[1][0] = 250;
    },
    [] {
      WholeCase::Set(0);
      DesignCase& b = Session::CurrentCase();
      b.Set扶壁二枚単純ばりSw(1);
      b.SetBaseSlabSt(1);
      b.SetSwGb(1);
      b.Set示方Sw(0);
      b.SetK2007Sw(0);
      b.Set土圧B層(true);
      b.Set形状標高(形状標高項目::裏込土境界線1, -0.5);
      b.Set限界状態揚圧力考慮(false);
      Session::CurrentCase().BaseSlabBarKind1[0][1] = 12;
    },
};

class EngineRerun : public LimitStateFixture {
 protected:
  // Relies on the caller to have reset the program or discarded the case before a new case is set.
  // A failed data check is reported with the case's number, but the run still goes ahead.
  static Entries RunCase(int k) {
    kCases[k]();
    EXPECT_EQ(DataCheck(Block()), 0) << k;
    WholeCase::Run();
    return Selected();
  }
};

TEST_F(EngineRerun, SecondRunAndRunAfterAnotherCaseMatchAFreshProgram) {
  const int n = static_cast<int>(std::size(kCases));
  for (int a = 0; a < n; ++a) {
    for (int other = 0; other < n; ++other) {
      // Three cases give six ordered pairs; a case after itself is already covered by the second
      // run below.
      if (other == a) continue;
      SCOPED_TRACE("case " + std::to_string(a) + " after case " + std::to_string(other));
      ProgramState::ResetProgram();
      Session::CurrentCase().Installation().barSizeLimit = 5;
      const Entries fresh = RunCase(a);
      // Guards the comparisons: two nearly empty sets would be equal and prove nothing.
      ASSERT_GT(fresh.size(), 300u);

      // Runs again on the same case without setting it anew, so a value that adds up from run to
      // run would show.
      WholeCase::Run();
      EXPECT_EQ(Selected(), fresh) << "second run";

      Session::DiscardCurrentCase();
      RunCase(other);
      // Discarded again so that case a starts from no input of the other case.
      Session::DiscardCurrentCase();
      EXPECT_EQ(RunCase(a), fresh) << "after another case";
    }
  }
}

}  // namespace
