// Chapters 2 to 6 of the limit-state method over the switches that choose
// their pages, and the chapters of a case written right after another
// case's.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "limitstate/RunEngine.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "program/ProgramState.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/FootingChapterLimitState.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapterLimitState.h"
#include "reports/ChapterTestSupport.h"
#include "reports/ReportFixture.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"

namespace {

// The engine and the limit-state chapters in the order of the report run.
void WriteChapters() {
  RunEngine();
  ReportFiles::Run run;
  FrontWallChapterLimitState::PrintFrontWallLimitState(run, Session::CurrentCase(), LastResults());
  BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
  if (Session::CurrentCase().形状種類() < 2) FootingChapterLimitState::PrintFootingLimitState(run, Session::CurrentCase(), LastResults());
  CounterfortChapterLimitState::PrintCounterfortLimitState(run, Session::CurrentCase(), LastResults());
  PullOutChapterLimitState::PrintPullOutLimitState(run, Session::CurrentCase(), LastResults());
}

using ChapterTest::PrintFiles;

class LimitStateChaptersSweep : public ReportFixture {
 protected:
  // The report fixture's case under the limit-state method with bars in
  // every member, chloride concentrations, uplift and a traction force.
  void BuildCase(CaseShape c) {
    c.method = 1;
    MakeValidCase(c);
    DesignCase& bi = Block();
    for (int p = 0; p <= 3; ++p)
      for (int s = 0; s <= 1; ++s) {
        Session::CurrentCase().FrontWallBarKind1[p][s] = 5;
        Session::CurrentCase().FrontWallBarKind2[p][s] = static_cast<std::int16_t>(s == 0 ? 6 : 0);
        Session::CurrentCase().FrontWallBarPitch[p][s] = 150;
        Session::CurrentCase().BaseSlabBarKind1[p][s] = 6;
        Session::CurrentCase().BaseSlabBarKind2[p][s] = 4;
        Session::CurrentCase().BaseSlabBarPitch[p][s] = 125;
      }
    Session::CurrentCase().FootingBarKind1 = 5;
    Session::CurrentCase().FootingBarPitch = 125;
    for (int k = 0; k <= 2; ++k) {
      Session::CurrentCase().CounterfortBarKind[0][k] = 7;
      Session::CurrentCase().CounterfortBarCount[0][k] = 4;
      Session::CurrentCase().CounterfortBarKind[1][k] = 6;
      Session::CurrentCase().CounterfortBarCount[1][k] = static_cast<std::int16_t>(k);
    }
    for (int j = 0; j <= 1; ++j) {
      Session::CurrentCase().JointBarKind[j] = 5;
      Session::CurrentCase().JointBarPitch[j] = 200;
    }
    for (int i = 0; i < 6; ++i) bi.SetC0(static_cast<C0項目>(i), 1.0 + i);
    bi.Set限界状態揚圧力考慮(true);
    bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 6.0);
    bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
    bi.Setけん引力(10.0);
    bi.Setけん引位置(0.5);
  }
};

TEST_F(LimitStateChaptersSweep, EverySwitchWritesFiniteChapters) {
  BuildCase({0, 0, 1});
  DesignCase& bi = Block();
  // Crack-width formula and check sections together: (示方Sw, K2007Sw) and
  // the heights of Ｂ and Ｃ.
  const struct {
    std::int16_t chloride, k2007;
    double b, c;
  } formulas[] = {{0, 0, Numerics::NoValue, Numerics::NoValue}, {1, 0, 1.5, Numerics::NoValue}, {0, 1, 1.0, 3.0}};
  int runs = 0;
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern = 0; pattern <= 2; ++pattern)
        for (std::int16_t ds = 0; ds <= 1; ++ds)
          for (std::int16_t option = 0; option <= 1; ++option)
            for (const auto& formula : formulas) {
              const std::int16_t standard = static_cast<std::int16_t>(ds ^ option);
              bi.Set形状種類(shape);
              bi.SetNCounterfort(nfhk);
              bi.Set検討パターン(pattern);
              bi.SetDsSw(ds);
              bi.SetFcgSsw(option);
              bi.SetSdGsw(option);
              bi.SetCounterfortBe(option);
              bi.SetSwGb(option);
              bi.SetGnBaseSlab(ds);
              bi.Set検討底盤(option);
              bi.Set設計基準仕様(standard);
              Session::CurrentCase().Installation().counterfortOption = option;
              bi.Set示方Sw(formula.chloride);
              bi.SetK2007Sw(formula.k2007);
              bi.Set検討扶壁(0, formula.b);
              bi.Set検討扶壁(1, formula.c);
              const std::string label = testing::PrintToString(
                  std::vector<int>{shape, nfhk, pattern, ds, option, formula.chloride, formula.k2007});
              ASSERT_NO_THROW(WriteChapters()) << label;
              ++runs;
              for (const char* chapter : {"PRINT02G.PDT", "PRINT03G.PDT", "PRINT05G.PDT", "PRINT06G.PDT"})
                ASSERT_TRUE(std::filesystem::exists(Session::PrintFolder / chapter)) << label << chapter;
              ASSERT_EQ(std::filesystem::exists(Session::PrintFolder / "PRINT04G.PDT"), shape < 2) << label;
              ChapterTest::ExpectFiniteText(label);
              if (HasFatalFailure()) return;
              std::filesystem::remove_all(Session::PrintFolder);
            }
  EXPECT_EQ(runs, 288);
}

// A case written right after another case's chapters gives the same files
// as in a freshly started program: the older crack-width formula after the
// newer one, the root shear section after h/2, the normal case alone after
// the seismic case, fewer counterfort sections and base-slab sections.
TEST_F(LimitStateChaptersSweep, ACaseAfterAnotherEqualsAFreshProgram) {
  auto SecondCase = [this] {
    BuildCase({0, 1, 0});
    DesignCase& bi = Block();
    bi.Set示方Sw(0);
    bi.SetK2007Sw(0);
    bi.SetFcgSsw(0);
    bi.Set検討底盤(0);
    bi.Set検討扶壁(0, Numerics::NoValue);
    bi.Set検討扶壁(1, Numerics::NoValue);
  };
  BuildCase({0, 1, 1});
  DesignCase& bi = Block();
  bi.Set示方Sw(1);
  bi.SetK2007Sw(1);
  bi.SetFcgSsw(1);
  bi.SetDsSw(1);
  bi.Set検討底盤(1);
  bi.Set検討扶壁(0, 1.0);
  bi.Set検討扶壁(1, 3.0);
  bi.Set検討前壁(2, 3.0);
  WriteChapters();
  std::filesystem::remove_all(Session::PrintFolder);
  bi.FileNew();
  SecondCase();
  WriteChapters();
  const std::map<std::string, std::string> after = PrintFiles();

  ProgramState::ResetProgram();
  Session::SetProgramFolder(tempDir / "fresh");
  Session::CurrentCase().Installation().barSizeLimit = 5;
  SecondCase();
  WriteChapters();
  ChapterTest::ExpectSameFiles(after, PrintFiles());
}

}  // namespace
