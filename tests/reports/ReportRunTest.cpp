// The report run of the calculate command: what it clears, which chapters
// it writes in which order, the limit-state engine and the flags, and how
// a failing run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/TextFile.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "printfile/ReportFiles.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "platform/Platform.h"
#include "reports/WholeCases.h"
#include "reports/CounterfortTrace.h"
#include "support/Colleague.h"
#include "limitstate/EngineRun.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

class ReportRunTest : public ReportFixture {
 protected:
  void Plant(const std::string& name) {
    std::filesystem::create_directories(Session::PrintFolder);
    std::ofstream(PrintPath(name)) << "old\r\n";
  }
  // The program as started anew, with no print folder.
  void StartAgain() {
    ProgramState::ResetProgram();
    TestReportState() = {};
    Session::SetProgramFolder(tempDir);
    std::filesystem::remove_all(Session::PrintFolder);
  }
  void RunOk() {
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_FALSE(failure.has_value()) << failure->Message();
  }
};

TEST_F(ReportRunTest, ChaptersInReportOrderForEachMethodAndShape) {
  struct Row {
    std::int16_t method, shape;
    std::vector<std::string> files;
  };
  const Row rows[] = {
      {0, 0, {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT", "PRINT05.PDT", "PRINT06.PDT",
              "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"}},
      {0, 1, {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT", "PRINT05.PDT", "PRINT06.PDT",
              "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"}},
      {0, 2, {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT05.PDT", "PRINT06.PDT", "PRINT07.PDT",
              "PRINT08.PDT", "PRINT09.PDT"}},
      {1, 3, {"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT05G.PDT", "PRINT06G.PDT", "PRINT07.PDT",
              "PRINT08.PDT", "PRINT09.PDT"}},
      {1, 0, {"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT04G.PDT", "PRINT05G.PDT", "PRINT06G.PDT",
              "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"}},
      // Any method code but 0 is the limit-state method.
      {2, 2, {"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT05G.PDT", "PRINT06G.PDT", "PRINT07.PDT",
              "PRINT08.PDT", "PRINT09.PDT"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "method " << r.method << " shape " << r.shape);
    Block().Set設計手法(r.method);
    Block().Set形状種類(r.shape);
    EXPECT_EQ(ReportRun::ChapterFiles(Session::CurrentCase()), r.files);
  }
}

// The files the run leaves are checked here.
// The load figures of the second case are captioned by its name, under
// both methods: 地震時 in the seismic pattern, 引き波時 in the pull-back
// pattern, as their pages title it.
TEST_F(ReportRunTest, SecondCaseLoadFiguresAreCaptionedByTheirCase) {
  const std::map<std::int16_t, std::vector<std::pair<std::string, std::string>>> figures = {
      {0, {{"VT_202B.PZK", "前壁の設計 設計荷重 "}, {"VT_302b.PZK", "底版の設計 設計荷重 "},
           {"VT_402b.PZK", "フーチングの設計 設計荷重 "}, {"VT_502b.PZK", "扶壁の設計 設計荷重 "}}},
      {1, {{"VT_202B.PZK", "前壁の設計 設計荷重 "}, {"LG_302B.PZK", "底版の設計 設計荷重 "},
           {"LG_302D.PZK", "底版の設計 設計荷重２ "}, {"LG_402B.PZK", "フーチングの設計 設計荷重 "},
           {"LG_502B.PZK", "扶壁の設計 設計荷重 "}}},
  };
  for (std::int16_t method : {0, 1}) {
    for (std::int16_t pattern : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " pattern " << pattern);
      Block().FileNew();
      MakeValidCase({0, 0, pattern, method});
      Block().SetK2007Sw(1);
      if (std::filesystem::exists(Session::PrintFolder))
        for (const auto& entry : std::filesystem::directory_iterator(Session::PrintFolder))
          if (entry.path().extension() == ".PZK") std::filesystem::remove(entry.path());
      DisownResults();
      const ReportRun::Outcome o = CalculateAsTheWindow(Session::CurrentCase(), TestLastRun());
      ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      for (const auto& [file, caption] : figures.at(method)) {
        const auto lines = TextFile::ReadLines(Session::PrintFolder / file);
        ASSERT_TRUE(lines.has_value() && !lines->empty()) << file << " was not written";
        EXPECT_EQ(lines->front(), caption + (pattern == 1 ? "地震時" : "引き波時")) << file;
      }
    }
  }
}

TEST_F(ReportRunTest, ClearsEveryPrintDescriptionFileFirstAndWritesTheReport) {
  struct Row {
    CaseShape shape;
    std::set<std::string> pdt;
  };
  const Row rows[] = {
      {{0, 0, 1, 0},
       {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT", "PRINT05.PDT", "PRINT06.PDT", "PRINT07.PDT",
        "PRINT08.PDT", "PRINT09.PDT"}},
      {{3, 1, 2, 1},
       {"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT05G.PDT", "PRINT06G.PDT", "PRINT07.PDT", "PRINT08.PDT",
        "PRINT09.PDT"}},
      {{2, 0, 0, 0},
       {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT05.PDT", "PRINT06.PDT", "PRINT07.PDT", "PRINT09.PDT"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "shape " << r.shape.shape);
    StartAgain();
    MakeValidCase(r.shape);
    for (const char* old : {"PRINT04.PDT", "print02g.pdt", "PRINT08.PDT", "notes.Pdt"}) Plant(old);
    Plant("VT_101.PFM");  // a page template of the viewer stays
    RunOk();
    EXPECT_EQ(PdtFiles(), r.pdt);
    EXPECT_TRUE(std::filesystem::exists(PrintPath("VT_101.PFM")));
    EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
  }
}

// The installation's files in the print folder (the viewer, page
// templates, the fixed figure files the page commands name) and figure
// files the run does not write stay as they are; a figure file the run
// writes again is a new file, the previous one is not rewritten in place.
TEST_F(ReportRunTest, InstalledAndUnwrittenFilesStayAndWrittenFilesAreMadeAnew) {
  MakeValidCase({0, 0, 1, 0});
  const std::vector<std::string> kept = {"LG_230A.PZK", "LG_230C.PZK", "CW_DKG17.PZK", "RCF_HGK32.PZK",
                                         "RCF_HGK53.PZK", "VT_101.PFM",  "2行.pfm",      "Orvex.exe",
                                         // a limit-state figure of an earlier report
                                         "LG_302A.PZK"};
  for (const std::string& name : kept) Plant(name);
  Plant("VT_108.PZK");
  std::filesystem::create_hard_link(PrintPath("VT_108.PZK"), tempDir / "previous");
  RunOk();
  for (const std::string& name : kept) EXPECT_EQ(Bytes(name), "old\r\n") << name;
  EXPECT_EQ(Lines("VT_108.PZK").front(), "一般形状図");
  EXPECT_EQ(TextFile::ReadAll(tempDir / "previous"), "old\r\n");
}

// An existing print file meets one rule, whoever writes: the general
// drawing "VT_108.PZK" written by a whole report run, and written alone as
// its figure procedure opens it outside a run. A link is replaced and its
// target, in the folder or outside it, stays; a read-only file is
// replaced; a file of the name in another letter case goes, but only once
// the new file is made: where a folder holds the name, the write fails and
// the other file stays.
TEST_F(ReportRunTest, AnExistingPrintFileMeetsOneRuleInAndOutsideARun) {
  namespace fs = std::filesystem;
  const fs::path outside = tempDir / "outside" / "VT_108.PZK";
  struct Case {
    const char* kind;
    std::function<void(const fs::path& folder)> plant;
    bool written;
    // The names of the print folder equal to "VT_108.PZK" in any letter
    // case afterwards.
    std::set<std::string> names;
  };
  const auto old = [](const fs::path& p) { std::ofstream(p) << "old\r\n"; };
  const auto readOnly = [&](const fs::path& p) {
    old(p);
    fs::permissions(p, fs::perms(0444));
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, true, {"VT_108.PZK"}},
      {"a link into another folder", [&](const fs::path& f) { fs::create_symlink(outside, f / "VT_108.PZK"); },
       true, {"VT_108.PZK"}},
      {"a link to an installed file of the folder",
       [&](const fs::path& f) { fs::create_symlink("LG_230A.PZK", f / "VT_108.PZK"); }, true, {"VT_108.PZK"}},
      {"a read-only file", [&](const fs::path& f) { readOnly(f / "VT_108.PZK"); }, true, {"VT_108.PZK"}},
      {"a file in another letter case", [&](const fs::path& f) { old(f / "vt_108.pzk"); }, true, {"VT_108.PZK"}},
      {"a read-only file in another letter case", [&](const fs::path& f) { readOnly(f / "Vt_108.Pzk"); }, true,
       {"VT_108.PZK"}},
      {"a link into another folder in another letter case",
       [&](const fs::path& f) { fs::create_symlink(outside, f / "vt_108.PZK"); }, true, {"VT_108.PZK"}},
      {"a folder in another letter case", [&](const fs::path& f) { fs::create_directory(f / "vt_108.pzk"); }, true,
       {"VT_108.PZK", "vt_108.pzk"}},
      {"a link to a folder in another letter case",
       [&](const fs::path& f) { fs::create_directory_symlink(outside.parent_path(), f / "vt_108.pzk"); }, true,
       {"VT_108.PZK"}},
      {"a folder of the name and a file in another letter case",
       [&](const fs::path& f) {
         fs::create_directory(f / "VT_108.PZK");
         old(f / "vt_108.pzk");
       },
       false, {"VT_108.PZK", "vt_108.pzk"}},
  };
  for (const bool inRun : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.kind << (inRun ? ", in a report run" : ", written alone"));
      StartAgain();
      fs::remove_all(outside.parent_path());
      fs::create_directories(Session::PrintFolder);
      fs::create_directories(outside.parent_path());
      std::ofstream(outside) << "outside";
      Plant("LG_230A.PZK");
      c.plant(Session::PrintFolder);
      MakeValidCase({0, 0, 1, 0});
      bool written = true;
      if (inRun) {
        const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
        written = !failure.has_value();
        if (failure) {
          EXPECT_EQ(failure->step, "第1章 設計条件");
          EXPECT_EQ(failure->file, "VT_108.PZK");
        }
      } else {
        try {
          ReportFiles::OpenFigureFile("VT_108.PZK", "一般形状図", 40, 58).Close();
        } catch (const TextFile::Error& e) {
          written = false;
          EXPECT_EQ(e.path, PrintPath("VT_108.PZK"));
        }
      }
      EXPECT_EQ(written, c.written);
      std::set<std::string> names;
      for (const auto& entry : fs::directory_iterator(Session::PrintFolder)) {
        const std::string name = entry.path().filename().string();
        if (TextFile::EqualsNoCase(name, "VT_108.PZK")) names.insert(name);
      }
      EXPECT_EQ(names, c.names);
      if (c.written) {
        EXPECT_FALSE(fs::is_symlink(PrintPath("VT_108.PZK")));
        EXPECT_EQ(Lines("VT_108.PZK").front(), "一般形状図");
      }
      for (const std::string& name : names)
        if (name != "VT_108.PZK" && fs::is_regular_file(PrintPath(name))) {
          EXPECT_EQ(Bytes(name), "old\r\n") << name;
        }
      EXPECT_EQ(TextFile::ReadAll(outside), "outside");
      EXPECT_EQ(Bytes("LG_230A.PZK"), "old\r\n");
    }
  }
}

TEST_F(ReportRunTest, SwitchingTheMethodLeavesOnlyTheOtherMethodsFiles) {
  MakeValidCase({0, 0, 1, 0});
  RunOk();
  // What an allowable-stress report of chapters 2 to 6 leaves behind.
  for (const char* old : {"PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT", "PRINT05.PDT", "PRINT06.PDT"}) Plant(old);
  Block().Set設計手法(1);
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
  RunOk();
  EXPECT_EQ(PdtFiles(),
            (std::set<std::string>{"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT04G.PDT", "PRINT05G.PDT",
                                   "PRINT06G.PDT", "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"}));
}

// The engine runs under the limit-state method when there are no results
// that count as the case's; a run replaces the results kept beside the
// case, counted as its, which the chapters then read.
TEST_F(ReportRunTest, EngineRunsOnlyUnderTheLimitStateMethodWhenItsResultsAreStale) {
  enum class Kept { None, Counted, Stale };  // the results beside the case before the run
  struct Row {
    std::int16_t method;
    Kept kept;
    bool countAfter;
    bool ran;
  };
  const Row rows[] = {{0, Kept::None, false, false},
                      {0, Kept::Counted, true, false},
                      {1, Kept::None, true, true},
                      {1, Kept::Stale, true, true},
                      {1, Kept::Counted, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "method " << r.method << " kept " << static_cast<int>(r.kept));
    MakeValidCase({0, 0, 1, r.method});
    TestLastRun() = {};
    const LimitStateResults* before = nullptr;
    if (r.kept != Kept::None) {
      // The results of a run of the case (the reinforcement page's, say).
      TestLastRun().Keep(EngineRun::RunAll(Session::CurrentCase()).results, Session::CurrentCase());
      before = TestLastRun().results.get();
      if (r.kept == Kept::Stale) Block().NewRevision();  // the case changed since
    }
    TestReportState().writtenRevision = 0;
    RunOk();
    EXPECT_EQ(ResultsCount(), r.countAfter);
    EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
    if (r.ran) {
      ASSERT_NE(TestLastRun().results, nullptr);
      EXPECT_NE(TestLastRun().results.get(), before);
      // A run of the case: its materials are there.
      EXPECT_GT(TestLastRun().results->materials.Fcd[0], 0.0);
    } else {
      EXPECT_EQ(TestLastRun().results.get(), before);
    }
  }
}

TEST_F(ReportRunTest, AStoredInputChangeMakesTheReportStale) {
  MakeValidCase();
  RunOk();
  ASSERT_TRUE(TestReportState().IsWrittenFor(Block()));
  Block().Set寸法(寸法項目::全幅, 4.5);
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
}

// A report is current only while every file its run wrote is: a figure
// file removed, or one written again by another program of the user's, as
// much as a chapter file. The next calculation then writes the report
// again.
TEST_F(ReportRunTest, AReportIsCurrentOnlyWhileEveryFigureItWroteIs) {
  MakeValidCase();
  RunOk();
  std::vector<std::filesystem::path> figures;
  for (const auto& p : TextFile::FindNoCase(Session::PrintFolder, "*.pzk")) figures.push_back(p);
  ASSERT_GE(figures.size(), 2u);
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));

  // Every figure removed.
  for (const auto& p : figures) std::filesystem::remove(p);
  EXPECT_FALSE(ReportRun::ReportInPlace(TestReportState()));
  RunOk();
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
  for (const auto& p : figures) EXPECT_TRUE(std::filesystem::exists(p)) << p;

  // One figure written again in its place, the chapters untouched.
  const std::filesystem::path one = figures.back();
  std::filesystem::remove(one);
  std::ofstream(one) << "a figure of another report\r\n";
  EXPECT_FALSE(ReportRun::ReportInPlace(TestReportState()));
  RunOk();
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
  EXPECT_NE(Bytes(one.filename().string()), "a figure of another report\r\n");
}

TEST_F(ReportRunTest, AFailingChapterNamesItselfItsFileAndTheCause) {
  MakeValidCase();
  // A folder where the general drawing should go: it cannot be created,
  // also not for a test running as root.
  std::filesystem::create_directories(PrintPath("VT_108.PZK"));
  const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, "第1章 設計条件");
  EXPECT_EQ(failure->file, "VT_108.PZK");
  EXPECT_FALSE(failure->cause.empty());
  const std::string message = failure->Message();
  for (const std::string& part : {failure->step, failure->file, failure->cause})
    EXPECT_NE(message.find(part), std::string::npos) << message;
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
  EXPECT_FALSE(changes.Modified(Block()));
  EXPECT_DOUBLE_EQ(Block().寸法(寸法項目::全幅), 4.0);
  // What was written before the failure stays; nothing after it is written.
  EXPECT_EQ(PdtFiles(), (std::set<std::string>{"PRINT01.PDT"}));

  std::filesystem::remove(PrintPath("VT_108.PZK"));
  RunOk();
  EXPECT_EQ(PdtFiles(), (std::set<std::string>{"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT",
                                               "PRINT05.PDT", "PRINT06.PDT", "PRINT07.PDT", "PRINT08.PDT",
                                               "PRINT09.PDT"}));
  EXPECT_EQ(Lines("PRINT01.PDT").back(), "$E");
  EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
}

// Chapters are written side by side: where two fail, the run stops at the
// first of them in the report's order, whichever failed first, and the
// folder holds what a run one chapter after the other leaves (nothing of
// the chapters after it). A folder stands where each file would go.
TEST_F(ReportRunTest, OfTwoFailingChaptersTheFirstInOrderStopsTheRun) {
  struct Row {
    std::vector<std::string> inTheWay;
    const char* step;
    const char* file;
    std::set<std::string> pdt;  // the chapter files left
  };
  const Row rows[] = {
      {{"VT_108.PZK", "PRINT05.PDT"}, "第1章 設計条件", "VT_108.PZK", {"PRINT01.PDT"}},
      {{"PRINT09.PDT", "PRINT05.PDT"}, "第5章 扶壁の設計", "PRINT05.PDT",
       {"PRINT01.PDT", "PRINT02.PDT", "PRINT03.PDT", "PRINT04.PDT"}},
      {{"PRINT08.PDT", "PRINT03.PDT"}, "第3章 底版の設計", "PRINT03.PDT", {"PRINT01.PDT", "PRINT02.PDT"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    std::filesystem::remove_all(Session::PrintFolder);
    MakeValidCase();
    for (const std::string& name : r.inTheWay) std::filesystem::create_directories(PrintPath(name));
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, r.step);
    EXPECT_EQ(failure->file, r.file);
    EXPECT_EQ(PdtFiles(), r.pdt);
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    // Chapter 7 came after the failure: no bars designed for the case (they
    // would go into the text export at the next save).
    EXPECT_EQ(TestHangingBars().diameter, (std::array<double, 2>{0, 0}));
  }
  std::filesystem::remove_all(Session::PrintFolder);
  RunOk();
  EXPECT_NE(TestHangingBars().diameter, (std::array<double, 2>{0, 0}));
  EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
}

TEST_F(ReportRunTest, ANumberThatCannotBeWrittenEndsTheRunInItsChapter) {
  MakeValidCase();
  // A width no moment or volume can be computed with: the front-wall
  // chapter is the first to meet it (no hanging bar either).
  Block().Set寸法(寸法項目::全幅, 1e308);
  Block().Set吊筋(吊筋項目::吊点立上り高, 0);
  const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, "第2章 前壁の設計");
  EXPECT_EQ(failure->file, "PRINT02.PDT");
  EXPECT_NE(failure->cause.find("無限大"), std::string::npos);
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
  EXPECT_EQ(PdtFiles(), (std::set<std::string>{"PRINT01.PDT", "PRINT02.PDT"}));
}

// Each kind of stop, the cause in the words of the step that stopped: the
// engine, a chapter, a figure file and the print folder.
TEST_F(ReportRunTest, EveryKindOfStopShowsItsStepFileAndCause) {
  struct Row {
    const char* kind;
    std::int16_t method;
    std::function<void()> spoil;
    const char* step;
    const char* file;
    std::vector<std::string> cause;  // fragments, in order
    bool afterCheck = false;  // spoil the case once the input check has passed it
  };
  const Row rows[] = {
      // A base slab 25 cm thick with its lower cover 23.5 cm keeps no
      // effective depth once the cover to the bar centre is rounded up.
      // The input check leaves no room for it (both covers and 2 cm for
      // the bars within the thickness), so the case is changed after the
      // check: the engine's own stop still names its step and cause.
      {"engine", 1,
       [this] {
         Block().Set寸法(寸法項目::底版厚, 0.25);
         Block().Setかぶり(かぶり項目::底版下, 23.5);
       },
       "限界状態設計法の計算", "",
       {"底版 断面", " 終局限界状態（曲げ）: 有効高 d = ", " cm が0以下です（部材厚 25 cm", "かぶり、鉄筋を確認してください。"},
       true},
      // The dialog hands back a diameter no plain bar has (a bar that
      // fits asked for; 0 where none fits is the chapter's NG, not a stop).
      {"chapter", 0, [this] { platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{250, 0}); },
       "第7章 吊り鉄筋の設計", "PRINT07.PDT", {"吊筋径設定の「採用値」 250 mm は鉄筋径の範囲外です（6～80 mm）。"}},
      {"figure", 1, [this] { std::filesystem::create_directories(PrintPath("VT_108.PZK")); }, "第1章 設計条件",
       "VT_108.PZK",
       {(tempDir / "print" / "VT_108.PZK").string() + " と同じ名前のフォルダーがあるため、ファイルを書き込めません。"}},
      {"print folder, its dummy file", 1,
       [this] { std::filesystem::create_directories(PrintPath("dummy.pdt")); }, "印刷ファイルの削除",
       "dummy.pdt",
       {(tempDir / "print" / "dummy.pdt").string() + " と同じ名前のフォルダーがあるため、ファイルを書き込めません。"}},
      {"print folder itself", 0,
       [] {
         std::filesystem::remove_all(Session::PrintFolder);
         std::ofstream(Session::PrintFolder) << "a file in the folder's place";
       },
       "印刷フォルダーの確認", "",
       {(tempDir / "print").string() + " の途中に、フォルダーではなくファイルがあります。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    StartAgain();
    MakeValidCase({0, 0, 1, r.method});
    DisownResults();
    if (!r.afterCheck) r.spoil();
    ASSERT_EQ(DataCheckShown(Block()), 0);
    ASSERT_TRUE(CheckPasses(Block()));
    if (r.afterCheck) r.spoil();
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, r.step);
    EXPECT_EQ(failure->file, r.file);
    std::size_t at = 0;
    for (const std::string& fragment : r.cause) {
      at = failure->cause.find(fragment, at);
      EXPECT_NE(at, std::string::npos) << fragment << " in " << failure->cause;
    }
    EXPECT_EQ(failure->cause.find("非数"), std::string::npos) << failure->cause;
    // No step or array of the program is named.
    EXPECT_EQ(failure->cause.find("Gen"), std::string::npos) << failure->cause;
    const std::string message = failure->Message();
    EXPECT_NE(message.find(r.step), std::string::npos) << message;
    EXPECT_NE(message.find(failure->cause), std::string::npos) << message;
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    std::filesystem::remove_all(Session::PrintFolder);
  }
}

// Under the limit-state method the engine works out the case while the
// print folder is cleared; the run still stops as one step after the
// other would: a clearing that fails is the run's failure, whatever the
// engine met, and no results of that run count as the case's.
TEST_F(ReportRunTest, AClearingThatFailsStopsTheRunBeforeTheEngine) {
  for (const bool engineFails : {false, true}) {
    SCOPED_TRACE(engineFails ? "the engine fails too" : "the engine completes");
    StartAgain();
    MakeValidCase({0, 0, 1, 1});
    DisownResults();
    // No hanging bar: nothing is asked before the run, so the engine first
    // runs within it.
    Block().Set吊筋(吊筋項目::吊点立上り高, 0);
    ASSERT_TRUE(CheckPasses(Block()));
    // The engine's stop of the table above: no effective depth is left.
    if (engineFails) {
      Block().Set寸法(寸法項目::底版厚, 0.25);
      Block().Setかぶり(かぶり項目::底版下, 23.5);
    }
    std::filesystem::create_directories(PrintPath("dummy.pdt"));
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, "印刷ファイルの削除");
    EXPECT_EQ(failure->file, "dummy.pdt");
    EXPECT_EQ(TestLastRun().Of(Block()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PrintPath(CounterfortTrace::kFileName)));
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));

    // Once the folder takes files again, the next run names the engine's
    // stop, or completes and keeps its results.
    std::filesystem::remove(PrintPath("dummy.pdt"));
    const auto again = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    EXPECT_EQ(again.has_value(), engineFails);
    if (again) {
      EXPECT_EQ(again->step, "限界状態設計法の計算");
    }
    EXPECT_EQ(TestLastRun().Of(Block()) != nullptr, !engineFails);
    std::filesystem::remove_all(Session::PrintFolder);
  }
}

// The hanging-bar dialog cancelled stops the run where it was asked, with
// no fault to tell: chapter 7 and those after it are not written, the
// report is not current and the calculate command ends cancelled.
TEST_F(ReportRunTest, TheHangingBarDialogCancelledStopsTheRun) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    StartAgain();
    MakeValidCase({0, 0, 1, method});
    platform->ui.CancelHangingBar();
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(failure->step, "第7章 吊り鉄筋の設計");
    EXPECT_EQ(failure->cause, "");
    EXPECT_EQ(platform->ui.hangingBarDialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT01.PDT")));
    EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT08.PDT")));
    EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT09.PDT")));
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    EXPECT_EQ(TestHangingBars().diameter, (std::array<double, 2>{0, 0}));

    platform->ui.CancelHangingBar();
    const ReportRun::Outcome o = CalculateAsTheWindow(Session::CurrentCase(), TestLastRun());
    EXPECT_EQ(o.step, ReportRun::Outcome::Step::Cancelled);
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    platform->ui.hangingBarDialogs.clear();
    std::filesystem::remove_all(Session::PrintFolder);
  }
}

TEST_F(ReportRunTest, EveryShapeCounterfortPatternAndMethodWritesFiniteFiles) {
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern = 0; pattern <= 2; ++pattern)
        for (std::int16_t method = 0; method <= 1; ++method) {
          SCOPED_TRACE(testing::Message() << shape << nfhk << pattern << method);
          ProgramState::ResetProgram();
          TestReportState() = {};
          Session::SetProgramFolder(tempDir);
          MakeValidCase({shape, nfhk, pattern, method});
          RunOk();
          std::vector<std::string> expected = {"PRINT01.PDT", "VT_108.PZK", "PRINT09.PDT", "VT_901.PFM",
                                               "VT_901_2.PFM", "VT_902.PFM", "VT_903.PFM", "VT_904.PFM"};
          if (shape != 2)
            for (const char* name : {"PRINT08.PDT", "VT_803B1.PZK", "VT_803B2.PZK", "VT_803B3.PZK",
                                     "VT_803B4.PZK"})
              expected.push_back(name);
          if (shape == 1) expected.push_back("VT_803B5.PZK");
          for (const std::string& name : expected) {
            const auto lines = Lines(name);
            EXPECT_FALSE(lines.empty()) << name;
            for (const std::string& line : lines) EXPECT_FALSE(HasNonFinite(line)) << name << ": " << line;
            // Every text of these files exists in code page 932.
            EXPECT_EQ(Bytes(name).find('?'), std::string::npos) << name;
          }
        }
}

// Nothing of one case's report leaks into the next: the report written
// right after another case's is the report a fresh program writes.
TEST_F(ReportRunTest, AReportDoesNotDependOnTheCaseBeforeIt) {
  auto snapshot = [this] {
    std::map<std::string, std::string> files;
    for (const std::string& name : AllFiles()) files[name] = Bytes(name);
    return files;
  };
  // The case before has no counterfort back face, so the haunch offset
  // applies to it and not to the second case.
  MakeValidCase({1, 1, 2, 1});
  Block().Set寸法(寸法項目::扶壁背面高さ, 0.0);
  ASSERT_EQ(DataCheckShown(Block()), 0);
  RunOk();
  ASSERT_TRUE(Block().OffsetXOn());
  std::filesystem::remove_all(Session::PrintFolder);
  Block().FileNew();
  MakeValidCase({0, 0, 1, 0});
  RunOk();
  const auto afterOther = snapshot();

  StartAgain();
  MakeValidCase({0, 0, 1, 0});
  RunOk();
  EXPECT_EQ(snapshot(), afterOther);
}

// The clock that does what a colleague does at the moment the run first
// reads it, once: as it stamps its first chapter, the print folder opened.
class ClockWithColleague : public Platform::Clock {
 public:
  Platform::LocalTime Now() override {
    if (colleague) std::exchange(colleague, nullptr)();
    return {2026, 12, 12, 9, 5, 7};
  }
  std::function<void()> colleague;
};

// A program folder the group may write (2775): while the run writes its
// chapters, the colleague renames "print" and puts a
// link to the engineer's case folder in its place, or a folder of his
// own. The report goes whole into the folder the run opened (now renamed),
// the folder put in its place receives nothing, and the run says that the
// print folder was moved instead of marking the report current.
TEST_F(ReportRunTest, APrintFolderSwappedWhileTheRunWritesReceivesNothing) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path program = tempDir / "program", print = program / "print", moved = program / "print.moved";
  const fs::path cases = tempDir / "home" / "cases";
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link to the engineer's cases" : "a folder of the colleague's");
    fs::remove_all(program);
    fs::remove_all(cases);
    fs::create_directories(cases);
    std::ofstream(cases / "wall.VT2") << "the engineer's case";
    Colleague::SharedFolder(program, 02775);
    Session::SetProgramFolder(program);
    ASSERT_EQ(Session::PrintFolder, print);
    MakeValidCase();
    bool swapped = false;
    ClockWithColleague clock;
    clock.colleague = [&] {
      swapped = Colleague::Rename(print, moved) && (link ? Colleague::MakeLink(cases, print) : Colleague::MakeFolder(print));
    };
    const Platform::Services kept = Platform::Current();
    Platform::Services withColleague = kept;
    withColleague.clock = &clock;
    Platform::Install(withColleague);
    const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
    Platform::Install(kept);
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, "印刷フォルダーの確認");
    EXPECT_EQ(failure->file, "");
    EXPECT_EQ(failure->cause, print.string() + " は、開いた後で移動されたか、別のフォルダーに置き換えられています。");
    EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
    for (const char* file : {"PRINT01.PDT", "PRINT06.PDT", "PRINT07.PDT", "PRINT08.PDT", "PRINT09.PDT"})
      EXPECT_TRUE(fs::exists(moved / file)) << file;
    EXPECT_EQ(std::distance(fs::directory_iterator(cases), {}), 1);
    if (!link) {
      EXPECT_TRUE(fs::is_empty(print));
    }
  }
}

// The run writes into the print folder it was handed, as the calculate
// command took it from the session before the run: the session's choice
// moving elsewhere while the run writes (here, as it stamps its first
// chapter) takes nothing away from it. Every chapter goes into the folder
// handed over, the new one receives nothing, and the record of the
// report names the folder written, which is then no longer the print
// folder the print command looks in.
TEST_F(ReportRunTest, ARunWritesIntoThePrintFolderItWasHandedWhateverTheSessionChoosesMeanwhile) {
  namespace fs = std::filesystem;
  const fs::path handed = Session::PrintFolder, elsewhere = tempDir / "elsewhere";
  fs::create_directories(elsewhere);
  MakeValidCase({0, 0, 1, 1});
  const Session::PrintFolderChoice folder = Session::ChosenPrintFolder();
  ASSERT_EQ(folder.path, handed);
  ClockWithColleague clock;
  clock.colleague = [&] {
    Session::PrintFolder = elsewhere;
    Session::PrintFolderWhy = Session::PrintFolderReason::ProgramFolderNotWritable;
  };
  const Platform::Services kept = Platform::Current();
  Platform::Services withChange = kept;
  withChange.clock = &clock;
  Platform::Install(withChange);
  const auto failure = ReportRun::WriteReport(folder, Block(), TestLastRun(), TestReportState(), TestHangingBars());
  Platform::Install(kept);
  ASSERT_FALSE(failure.has_value()) << failure->Message();
  ASSERT_EQ(Session::PrintFolder, elsewhere);
  for (const std::string& file : ReportRun::ChapterFiles(Block())) {
    if (file != "PRINT07.PDT") {
      EXPECT_TRUE(fs::exists(handed / file)) << file;
    }
  }
  EXPECT_TRUE(fs::is_empty(elsewhere));
  ASSERT_TRUE(TestReportState().last.has_value());
  EXPECT_EQ(TestReportState().last->folder, handed);
  TextFile::WalkFailure walk;
  const std::optional<RunRecord::Record> recorded = RunRecord::Read(TextFile::OpenFolder(handed, walk));
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->folder, handed);
  EXPECT_EQ(ReportRun::LastRunFiles(TestReportState()), nullptr);
  Session::PrintFolder = handed;
  ASSERT_NE(ReportRun::LastRunFiles(TestReportState()), nullptr);
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));
}

// The core holds data and asks nothing: the input check, the calculate
// command and the report run hand back what the engineer is to be told
// and take what the engineer chose, with the platform's user interface
// replaced by one that fails the test when anything asks through it.

// Every question or message fails the test that reached it; the busy
// pointer and the event pump are no questions.
class NoQuestions : public Platform::UserInterface {
 public:
  Platform::Answer MessageBox(const std::string& text, Platform::Buttons, Platform::Icon, const std::string&) override {
    ADD_FAILURE() << "message box reached from the core: " << text;
    return Platform::Answer::OK;
  }
  Platform::Answer Question(const std::string& text, Platform::Buttons, Platform::Icon, const std::string&,
                            Platform::Answer) override {
    ADD_FAILURE() << "question reached from the core: " << text;
    return Platform::Answer::No;
  }
  std::optional<Platform::FileDialogResult> FileDialog(const Platform::FileDialogRequest& request) override {
    ADD_FAILURE() << "file dialog reached from the core: " << request.title;
    return std::nullopt;
  }
  std::optional<Platform::HangingBarDiameters> HangingBarDialog(const Platform::HangingBarRequest&) override {
    ADD_FAILURE() << "hanging-bar dialog reached from the core";
    return std::nullopt;
  }
  void PushBusy() override {}
  void PopBusy() override {}
  void PumpEvents() override {}
};

class CoreAsksNothing : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    kept_ = Platform::Current();
    Platform::Services s = kept_;
    s.ui = &noQuestions_;
    Platform::Install(s);
  }
  void TearDown() override {
    Platform::Install(kept_);
    ReportFixture::TearDown();
  }
  ReportRun::Outcome Calculate() {
    DisownResults();
    TestReportState().writtenRevision = 0;
    return ReportRun::Calculate(Block(), TestLastRun(), TestReportState());
  }

 private:
  NoQuestions noQuestions_;
  Platform::Services kept_;
};

const char* const kTopLengthened = "扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します";
const char* const kBackHeightLengthened = "扶壁背面高さは0.0またはハンチ厚より高くなければなりません\n高さをハンチ厚に調整します";

// Every whole case under both methods, and the fixture's case of every
// shape with its hanging bars: checked, calculated and written without a
// word, the bars the design proposes adopted.
TEST_F(CoreAsksNothing, EveryWholeCaseIsCheckedCalculatedAndWrittenWithoutAQuestion) {
  for (const WholeCases::Row& row : WholeCases::kRows)
    for (std::int16_t method : {0, 1}) {
      WholeCases::Set(row, 1, method);
      const ReportRun::Outcome o = Calculate();
      EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      EXPECT_TRUE(o.messages.empty()) << o.messages.front();
    }
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << shape << " " << method);
      Block().FileNew();
      MakeValidCase({shape, 0, 1, method});
      // Chapter 7 needs the engineer's diameters: none were given, so the
      // run takes the proposal, the one the dialog preselects.
      const ReportRun::Prepared asked = ReportRun::Prepare(Block(), TestLastRun());
      ASSERT_TRUE(asked.hangingBarQuestion.has_value());
      const ReportRun::Outcome o = Calculate();
      ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      EXPECT_TRUE(o.messages.empty()) << o.messages.front();
      EXPECT_EQ(o.hangingBars.diameter[0], asked.hangingBarQuestion->adoptedFrontWall);
    }
}

// The counterfort lengthened to the haunch, and a refusal: the messages
// come back in the order the window shows them, the case adjusted as
// before.
TEST_F(CoreAsksNothing, TheCheckHandsBackItsAdjustmentsAndItsRefusal) {
  MakeValidCase({0, 0, 1, 0});
  const double haunch = Block().寸法(寸法項目::ハンチ厚);
  ASSERT_GT(haunch, 0.1);
  Block().Set寸法(寸法項目::扶壁頂長さ, haunch - 0.05);
  Block().Set寸法(寸法項目::扶壁背面高さ, haunch - 0.05);
  ReportRun::Outcome o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written);
  EXPECT_EQ(o.messages, (std::vector<std::string>{kTopLengthened, kBackHeightLengthened}));
  EXPECT_DOUBLE_EQ(Block().寸法(寸法項目::扶壁頂長さ), haunch);
  EXPECT_DOUBLE_EQ(Block().寸法(寸法項目::扶壁背面高さ), haunch);

  // Refused: the refusal's text is the last message, and nothing is
  // written.
  Block().Set形状標高(形状標高項目::天端高, Block().形状標高(形状標高項目::ブロック据付高) - 1.0);
  o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Refused);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_FALSE(o.messages.back().empty());
  EXPECT_EQ(o.messages.back(), InputFindings::RefusalText(RefusalOf(Block()), {}));
}

// The diameters chosen before the run are those chapter 7 adopts; a
// dialog cancelled before the run stops it at chapter 7, no fault to tell.
TEST_F(CoreAsksNothing, TheRunTakesTheDiametersChosenBeforeIt) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    Block().FileNew();
    MakeValidCase({0, 0, 1, method});
    DisownResults();
    ReportRun::Prepared chosen = ReportRun::Prepare(Block(), TestLastRun());
    ASSERT_TRUE(chosen.hangingBarQuestion.has_value());
    chosen.adoptedHangingBars = Platform::HangingBarDiameters{32, 32};
    HangingBarResult bars;
    auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Block(), TestLastRun(), TestReportState(), bars, std::move(chosen));
    ASSERT_FALSE(failure.has_value()) << failure->Message();
    EXPECT_EQ(bars.diameter[0], 32);

    DisownResults();
    ReportRun::Prepared cancelled = ReportRun::Prepare(Block(), TestLastRun());
    cancelled.cancelled = true;
    failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Block(), TestLastRun(), TestReportState(), bars, std::move(cancelled));
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(failure->step, "第7章 吊り鉄筋の設計");
    EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT01.PDT")));
    EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT08.PDT")));
  }
}

// The counterfort trace that cannot be written (a folder in the way of its
// file) is told as a notice the window shows; the run goes on.
TEST_F(CoreAsksNothing, AnUnwritableTraceIsANoticeOfTheRun) {
  MakeValidCase({0, 0, 1, 1});
  std::filesystem::create_directories(Session::PrintFolder / CounterfortTrace::kFileName / "in the way");
  const ReportRun::Outcome o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
  ASSERT_EQ(o.notices.size(), 1u);
  EXPECT_NE(o.notices[0].find("FUHEKI_K.CSV ﾌｧｲﾙに書き込めません。\n原因: "), std::string::npos) << o.notices[0];
  std::filesystem::remove_all(Session::PrintFolder / CounterfortTrace::kFileName);
}

}  // namespace
