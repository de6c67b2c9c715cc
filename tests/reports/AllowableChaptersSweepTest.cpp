// Chapters 2 to 6 of the allowable stress method over the switches that
// choose their pages, and the report of a case written after another one.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "program/ProgramState.h"
#include "reports/ChapterTestSupport.h"
#include "reports/FrontWallChapter.h"
#include "reports/BaseSlabChapter.h"
#include "reports/FootingChapter.h"
#include "reports/CounterfortChapter.h"
#include "reports/PullOutChapter.h"
#include "printfile/ReportFiles.h"

namespace {

// The allowable-stress chapters in the order of the report run.
void WriteChapters() {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  if (Session::CurrentCase().形状種類() < 2) FootingChapter::PrintFooting(run, Session::CurrentCase());
  CounterfortChapter::PrintCounterfort(run, Session::CurrentCase());
  PullOutChapter::PrintPullOut(run, Session::CurrentCase());
}

using ChapterTest::PrintFiles;

class AllowableChaptersSweep : public WholeCaseFixture {
 protected:
  // The whole case with three counterfort sections and their bars.
  static void BuildCase() {
    BuildWholeCase();
    DesignCase& bi = Block();
    bi.Set寸法(寸法項目::前壁水平距離, 0.5);
    bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
    bi.Set検討扶壁(0, 1.0);
    bi.Set検討扶壁(1, 2.0);
    for (std::int16_t i = 0; i <= 2; ++i) {
      bi.Set扶壁鉄筋種別(i, 0, 7);
      bi.Set扶壁鉄筋本数(i, 0, 4);
      bi.Set扶壁鉄筋種別(i, 1, 6);
      bi.Set扶壁鉄筋本数(i, 1, static_cast<std::int16_t>(i));
    }
    bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20.0);
    bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1.0);
    Reaction(64, 180, 40);
  }
};

TEST_F(AllowableChaptersSweep, EverySwitchWritesFiniteChapters) {
  BuildCase();
  DesignCase& bi = Block();
  int runs = 0;
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern = 0; pattern <= 2; ++pattern)
        for (std::int16_t ds = 0; ds <= 1; ++ds)
          for (std::int16_t fourth = 0; fourth <= 1; ++fourth)
            for (std::int16_t standard = 0; standard <= 1; ++standard)
              for (std::int16_t option = 0; option <= 1; ++option) {
                bi.Set形状種類(shape);
                bi.SetNCounterfort(nfhk);
                bi.Set検討パターン(pattern);
                bi.SetDsSw(ds);
                bi.Set揚圧力考慮(ds == 1);
                bi.Set残留水圧考慮(fourth == 1);
                bi.SetFcgSsw(option);
                bi.SetCounterfortBe(option);
                bi.Set検討底盤(standard);
                bi.Set設計基準仕様(standard);
                Session::CurrentCase().Installation().fourthAllowRow = fourth;
                Session::CurrentCase().Installation().counterfortOption = option;
                const std::string label = "shape " + std::to_string(shape) + " nfhk " + std::to_string(nfhk) +
                                          " pattern " + std::to_string(pattern) + " ds " + std::to_string(ds) +
                                          " fourth " + std::to_string(fourth) + " standard " +
                                          std::to_string(standard) + " option " + std::to_string(option);
                ASSERT_NO_THROW(WriteChapters()) << label;
                ++runs;
                for (const char* chapter : {"PRINT02.PDT", "PRINT03.PDT", "PRINT05.PDT", "PRINT06.PDT"})
                  ASSERT_TRUE(std::filesystem::exists(Session::PrintFolder / chapter)) << label << chapter;
                ChapterTest::ExpectFiniteText(label);
                if (HasFatalFailure()) return;
                std::filesystem::remove_all(Session::PrintFolder);
              }
  EXPECT_EQ(runs, 384);
}

// A case written right after another case's report gives the same files
// as in a freshly started program: nothing of the first case (stored
// counterfort forces, base-slab rows, a longer face list) reaches the
// second.
TEST_F(AllowableChaptersSweep, ACaseAfterAnotherEqualsAFreshProgram) {
  auto SecondCase = [] {
    BuildCase();
    Block().Set検討パターン(1);
    Block().Set検討扶壁(1, Numerics::NoValue);
    Block().Set検討底盤(0);
  };
  // First case: pull-back with residual water and uplift, four earth
  // layers in the second case.
  BuildCase();
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  bi.Set揚圧力考慮(true);
  bi.Set荷重土圧数(1, 8);
  const double levels[8] = {0.5, 0.0, 0.0, -1.0, -1.0, -2.0, -2.0, -3.0};
  const double values[8] = {0.0, 6.0, 7.0, 12.0, 13.0, 30.0, 31.0, 60.0};
  for (std::int16_t i = 0; i < 8; ++i) {
    bi.Set荷重土圧(i, 2, levels[i]);
    bi.Set荷重土圧(i, 64, values[i]);
  }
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
