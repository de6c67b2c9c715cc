#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/CalcError.h"
#include "limitstate/EngineError.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/TestLastRun.h"

namespace {

using EngineStoreTest = ProgramFixture;

TEST_F(EngineStoreTest, FiniteValuesPass) {
  CountResults();
  EXPECT_EQ(EngineStore::Finite(Session::CurrentCase(), -1.5, EngineSteps::Step::BaseSlabForces, {3, 1}), -1.5);
  EXPECT_EQ(EngineStore::Finite(Session::CurrentCase(), 0.0, EngineSteps::Step::BaseSlabForces, {3, 1}), 0.0);
  EXPECT_TRUE(ResultsCount());
}

// A value that is not finite stops the step with a calculation error whose
// message the engineer reads: the member, the section and the check of the
// entry, and the inputs to look at. The step stays in the error for the
// program; neither it nor the array is named.
TEST_F(EngineStoreTest, ANumberThatIsNotFiniteIsNamedInTheEngineersWords) {
  DesignCase& bi = Session::CurrentCase();
  bi.SetNCounterfort(1);
  bi.Set検討底盤(0);
  const double inf = std::numeric_limits<double>::infinity();
  const std::string notFinite = "の計算結果が有限の数値になりません（無限大）。";
  const std::string slabBars = "部材厚、かぶり、鉄筋、鉄筋ピッチ、f'ck、";
  struct Row {
    EngineSteps::Step step;
    std::function<double()> store;
    std::string message;
  };
  const Row rows[] = {
      {EngineSteps::Step::Material, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::Material, {1}); },
       "設計材料値" + notFinite + "f'ck、fyk、Ec、Es、材料係数を確認してください。"},
      {EngineSteps::Step::BaseSlabForces, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::BaseSlabForces, {3, 1}); },
       "底版 断面力" + notFinite + "寸法、単位体積重量、荷重、荷重係数を確認してください。"},
      {EngineSteps::Step::FrontWallBending, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::FrontWallBending, {3, 1, 0}); },
       "前壁 検討位置4 陸側 終局限界状態（曲げ）" + notFinite + slabBars +
           "fyk、材料係数、部材係数γb、構造物係数γiを確認してください。"},
      // A cover or Wlim of 0 leaves the chloride check no allowable crack
      // width to divide by.
      {EngineSteps::Step::FrontWallService, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::FrontWallService, EngineSteps::ServiceCheck::Chloride, {0, 0, 1}); },
       "前壁 検討位置1 海側 塩化物イオン濃度" + notFinite +
           "かぶり、許容ひび割れ幅Wlimの係数、C0、Dk、D0、γcl、Clim、設計耐用年数tを確認してください。"},
      {EngineSteps::Step::FrontWallService, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::FrontWallService, EngineSteps::ServiceCheck::Crack, {1, 0, 0}); },
       "前壁 検討位置2 陸側 使用限界状態（ひび割れ幅）" + notFinite +
           "かぶり、鉄筋、鉄筋ピッチ、f'ck、Ec、Es、許容ひび割れ幅Wlimの係数を確認してください。"},
      // Of two base-slab sections the second is the heel, ③.
      {EngineSteps::Step::BaseSlabShear,
       [&] { return EngineStore::Finite(Session::CurrentCase(), std::nan(""), EngineSteps::Step::BaseSlabShear, {1, 0, 1, 1}); },
       "底版 断面③ 下側 使用限界状態（せん断）の計算結果が有限の数値になりません（非数）。" + slabBars +
           "材料係数、部材係数γb、構造物係数γiを確認してください。"},
      {EngineSteps::Step::BaseSlabService, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::BaseSlabService, EngineSteps::ServiceCheck::ConcreteStress, {0, 0, 0}); },
       "底版 断面① 上側 使用限界状態（コンクリートの圧縮応力度）" + notFinite + slabBars +
           "Ec、Esを確認してください。"},
      {EngineSteps::Step::FootingShear, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::FootingShear, {0, 0}); },
       "フーチング せん断照査断面 終局限界状態（せん断）" + notFinite + slabBars +
           "材料係数、部材係数γb、構造物係数γiを確認してください。"},
      {EngineSteps::Step::CounterfortService, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::CounterfortService, EngineSteps::ServiceCheck::Crack, {2, 0}); },
       "扶壁 C断面 使用限界状態（ひび割れ幅）" + notFinite +
           "扶壁(純かぶり)、鉄筋、本数、扶壁の有効幅、扶壁の中心間隔Cφ、f'ck、Ec、Es、許容ひび割れ幅Wlimの係数を確認してください。"},
      {EngineSteps::Step::PullOutCheck, [&] { return EngineStore::Finite(Session::CurrentCase(), inf, EngineSteps::Step::PullOutCheck, {1, 0}); },
       "抜け出しの検討 底版/扶壁" + notFinite +
           "抜出鉄筋の鉄筋、鉄筋ピッチ、fyk、材料係数、部材係数γb、構造物係数γiを確認してください。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    CountResults();
    try {
      r.store();
      ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
      EXPECT_EQ(e.FailedStep(), r.step);
      EXPECT_EQ(e.FileName(), "");
      EXPECT_EQ(std::string(e.what()), r.message);
      EXPECT_EQ(std::string(e.what()).find("Gen"), std::string::npos);
    }
    }
}

// A module reset leaves every entry as a value-initialized one: numbers of
// every kind 0 (a negative zero too), texts and series empty.
TEST_F(EngineStoreTest, ClearGivesValueInitializedEntriesOfEveryKind) {
  double d[2][3];
  std::int16_t k[4];
  bool b[2];
  std::string s[2];
  std::vector<double> v[2];
  for (auto& row : d)
    for (double& x : row) x = -0.0;
  d[1][2] = 7.5;
  for (auto& x : k) x = -3;
  b[0] = b[1] = true;
  s[0] = "NG";
  s[1] = std::string(100, 'x');  // beyond the text's own room
  v[1] = {1.0, 2.0};

  EngineStore::Clear(d);
  EngineStore::Clear(k);
  EngineStore::Clear(b);
  EngineStore::Clear(s);
  EngineStore::Clear(v);

  for (const auto& row : d)
    for (double x : row) {
      EXPECT_EQ(x, 0.0);
      EXPECT_FALSE(std::signbit(x));
    }
  for (auto x : k) EXPECT_EQ(x, 0);
  EXPECT_FALSE(b[0] || b[1]);
  EXPECT_EQ(s[0], "");
  EXPECT_EQ(s[1], "");
  EXPECT_TRUE(v[0].empty() && v[1].empty());
}

// New results, as every engine run starts from, hold nothing of the last
// run's in any member, whatever the kind: single numbers, arrays of
// numbers, of texts and of series.
TEST_F(EngineStoreTest, NewResultsHoldNothingOfTheLastRun) {
  LastResults().materials.ModRatio = 8.0;
  LastResults().frontWall.sections[3][1].service.concreteJudge = "OUT";
  LastResults().baseSlab.sections[2][1].service.limit = 9.6;
  LastResults().footing.tip.x = 1.0;
  LastResults().footing.rootService.limit = 9.6;
  LastResults().counterforts.CounterfortCoef[6][2][2] = {1.0, 2.0};
  LastResults().counterforts.pullOut[1].cases[1].judge = "OK";

  TestLastRun().results = std::make_unique<LimitStateResults>();

  EXPECT_EQ(LastResults().materials.ModRatio, 0.0);
  EXPECT_EQ(LastResults().frontWall.sections[3][1].service.concreteJudge, "");
  EXPECT_EQ(LastResults().baseSlab.sections[2][1].service.limit, 0.0);
  EXPECT_EQ(LastResults().footing.tip.x, 0.0);
  EXPECT_EQ(LastResults().footing.rootService.limit, 0.0);
  EXPECT_TRUE(LastResults().counterforts.CounterfortCoef[6][2][2].empty());
  EXPECT_EQ(LastResults().counterforts.pullOut[1].cases[1].judge, "");
}

}  // namespace
