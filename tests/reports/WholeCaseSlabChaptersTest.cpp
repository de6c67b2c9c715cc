// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapters 2 and 3 of the limit-state report (chapter 2
// also of the cases with a sloped and a level footing, shape types 0 and
// 1), line by line, under 常時＋地震時 and 常時＋引き波時. The values are
// worked out by hand from the loads of the case (reports/MemberCheckLines.h),
// as the engine's whole-case test works them out; the values of the
// chloride check that the engine forms with its own error function are
// compared within its tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "design/Session.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/WholeCaseChapterFixture.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"
#include "support/CaseCheck.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

// The second-case pattern; the front wall also of the cases with a sloped
// and a level footing (shape types 0 and 1), whose front wall is the same.
class WholeCaseSlabChapters : public WholeCaseChapterFixture<WholeCase::Set> {};

class WholeCaseFrontWalls : public WholeCaseFixtureBase<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    const int shape = std::get<1>(GetParam());
    Calculate(shape == 0 ? WholeCaseFooting::Set : shape == 1 ? WholeCaseLevelFooting::Set : WholeCase::Set,
              std::get<0>(GetParam()));
  }
};

TEST_P(WholeCaseFrontWalls, FrontWallChapterTest) {
  ReportFiles::Run run;
  FrontWallChapterLimitState::PrintFrontWallLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT02G.PDT"), FrontWallChapterTest(std::get<0>(GetParam()) == 1, 0.0));
}

TEST_P(WholeCaseSlabChapters, BaseSlabChapterTest) {
  ReportFiles::Run run;
  BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapterTest(SlabLoads::NoFooting(Seismic(), false)));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));

// The pull-back case's design loads add up on the page: the whole case
// under 常時＋引き波時 with the residual water added to the pull-back
// (残留水圧考慮) and a pull-back pressure entered, 0 at the crown (1.0),
// 10.0 at -1.0 and 16.0 at -4.0. At the positions -3.0, -2.0, -1.0 and 0.0
// (4, 3, 2, 1 m below the crown) the earth pressure is 6 per metre of
// depth, the residual water 1 per metre, and the pull-back pressure by
// hand 10 + 6·(−3 + 1)/(−3) = 14, 10 + 6·(−2 + 1)/(−3) = 12, 10 and
// 10·(0 − 1)/(−2) = 5; factors 1.0: Pd = 24 + 4 + 14 = 42, 18 + 3 + 12 = 33,
// 12 + 2 + 10 = 24, 6 + 1 + 5 = 12.
class WholeCaseOwnChanges : public LimitStateFixture {};

TEST_F(WholeCaseOwnChanges, PullBackDesignLoadsOfTheFrontWallAddUp) {
  WholeCase::Set(2);
  DesignCase& bi = Block();
  bi.Set残留水圧考慮(true);
  const double level[3] = {1.0, -1.0, -4.0}, pressure[3] = {0.0, 10.0, 16.0};
  for (std::int16_t i = 0; i < 3; ++i) {
    bi.Set荷重引波圧(i, 1, level[i]);
    bi.Set荷重引波圧(i, 128, pressure[i]);
  }
  ASSERT_EQ(DataCheck(bi), 0);
  RunEngine();
  ReportFiles::Run run;
  FrontWallChapterLimitState::PrintFrontWallLimitState(run, Session::CurrentCase(), LastResults());
  const std::vector<std::string> second =
      ChapterTest::Between(ChapterTest::Between(ChapterTest::Lines("PRINT02G.PDT"), "$1  VT_202.PFM      VT_202B.PZK", "$M1 設計断面力"),
              "$0  LG_205A.PFM");
  ChapterTest::ExpectLines(second, {"$0  LG_205A.PFM", "00  終局限界状態",
                                    "$0  LG_206B.PFM", "01  P①", "02  1.00", "03  1.00", "04   24.000", "05    4.000",
                                    "06   42.000", "09   14.000",
                                    "$0  LG_206B.PFM", "01  P②", "02  1.00", "03  1.00", "04   18.000", "05    3.000",
                                    "06   33.000", "09   12.000",
                                    "$0  LG_206B.PFM", "01  P③", "02  1.00", "03  1.00", "04   12.000", "05    2.000",
                                    "06   24.000", "09   10.000",
                                    "$0  LG_206B.PFM", "01  P④", "02  1.00", "03  1.00", "04    6.000", "05    1.000",
                                    "06   12.000", "09    5.000"});
}
INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFrontWalls,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(3, 0, 1)));

// The older standard (K2007Sw 0) prints the loads of its second page on the
// first: the negative uplift (normal case), the back earth pressure and the
// front-wall friction with their factors enter every design load as under
// the newer one, and the terms on the page add up to the printed Pd. The
// whole cases without footing (3.0 m deep, uplift 6·(3.0 − x)/2 from x 1.0)
// and with a sloped footing (4.0 m, 6·(4.0 − x)/3), under both patterns;
// the loads by hand in MemberCheckLines.h (SlabLoads).
class OlderStandardSlabLoads : public WholeCaseFixtureBase<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    Calculate(std::get<1>(GetParam()) == 0 ? WholeCaseFooting::Set : WholeCase::Set, std::get<0>(GetParam()));
  }
};

TEST_P(OlderStandardSlabLoads, EveryLoadOfPdPrintedOnTheFirstPage) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  const bool footing = std::get<1>(GetParam()) == 0;
  Block().SetK2007Sw(0);
  ReportFiles::Run run;
  BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
  const std::vector<std::string> lines =
      ChapterTest::Between(ChapterTest::Lines("PRINT03G.PDT"), "$0  LG_3043A.PFM    LG_302A.PZK", "$M1 設計断面力");
  const SlabLoads L = footing ? SlabLoads::Footing(seismic) : SlabLoads::NoFooting(seismic, false);
  Expect(lines, BaseSlabDesignLoadLines(L, false));
  // The sum of the printed terms of each page and position: γJ·D + γH·R +
  // γW·Q + γF·water + γPu·U + γDv·back + γDf·friction = Pd (ultimate).
  for (const char* first : {"$0  LG_3043A.PFM    LG_302A.PZK", "$0  LG_3043B.PFM    LG_302B.PZK"}) {
    std::map<int, double> v;
    for (const std::string& l : ChapterTest::Between(lines, first, first[11] == 'A' ? "$0  LG_3043B.PFM    LG_302B.PZK" : ""))
      // The value lines from key 21 on (below: the breakdown of D).
      if (l.size() > 4 && l[0] >= '2' && l[0] <= '9' && l[1] >= '0' && l[1] <= '9' && l[2] == ' ' && l.substr(0, 2) != "20")
        v[std::stoi(l.substr(0, 2))] = std::stod(l.substr(l[4] == '(' ? 5 : 4));
    for (int p = 0; p <= 2; ++p) {
      SCOPED_TRACE(testing::Message() << first << " position " << p);
      const double sum = v[21] * v[24 + 4 * p] + v[22] * v[25 + 4 * p] + v[23] * v[26 + 4 * p] + v[63] * v[62] +
                         v[75] * v[65 + p] + v[83] * v[80 + p] + v[93] * v[90 + p];
      EXPECT_NEAR(sum, v[27 + 4 * p], 0.0015);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, OlderStandardSlabLoads,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(3, 0)));

// A block above R.W.L (the whole case with R.W.L at -5.0, 1.0 below its
// base at -4.0, and no residual water): the slab is dry and weighs 0.5 x 24.0 = 12.0 whether the
// self-weights are taken in full (GnBaseSlab 1) or buoyant (0, where a slab
// in the water weighs 13.9); the 4.5 m of backfill above the slab stand
// above the water at 18: D = -(12.0 + 4.5 x 18) = -93.000 at every section.
// No water stands under the slab: the head is 0, not R.W.L - base = -1.0.
TEST_F(WholeCaseOwnChanges, ASlabAboveTheWaterWeighsDry) {
  for (std::int16_t gn : {1, 0}) {
    SCOPED_TRACE(gn);
    WholeCase::Set(1);
    DesignCase& bi = Block();
    // No residual water behind a wall above the water, L.W.L below R.W.L.
    bi.Set潮位(潮位項目::LWL, -5.5);
    bi.Set潮位(潮位項目::RWL, -5.0);
    for (std::int16_t i = 0; i < 2; ++i) {
      bi.Set荷重残留水圧(i, 128, 0.0);
      bi.Set荷重残留水圧(i, 256, 0.0);
    }
    bi.SetGnBaseSlab(gn);
    ASSERT_EQ(DataCheck(bi), 0);
    RunEngine();
    ReportFiles::Run run;
    BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
    const std::vector<std::string> lines = ChapterTest::Lines("PRINT03G.PDT");
    // The first page's breakdown of D, up to the ground reaction (the
    // design loads' list stands on the second page).
    std::vector<std::string> pass0 = ChapterTest::Between(lines, "001 a) 常  時", "$0  LG_3023AD.PFM    LG_302C.PZK");
    pass0.erase(std::find_if(pass0.begin(), pass0.end(), [](const std::string& l) { return l.starts_with("50  "); }),
                pass0.end());
    // -(0.50 x 24.00 + 4.500 x 18.00) = -93.000
    ChapterTest::ExpectLines(pass0, {"001 a) 常  時", "050 W=  10.000", "02  D1 = -(0.50x24.00 + 4.500x18.00)",
                                     "03     = -93.000", "05  D2 = -(0.50x24.00 + 4.500x18.00)", "06     = -93.000",
                                     "08  D3 = -(0.50x24.00 + 4.500x18.00)", "09     = -93.000"});
    if (gn == 1) {
      EXPECT_TRUE(ChapterTest::Contains(lines, "61  0.000"));
      EXPECT_TRUE(ChapterTest::Contains(lines, "62  0.000"));
    }
  }
}

}  // namespace
