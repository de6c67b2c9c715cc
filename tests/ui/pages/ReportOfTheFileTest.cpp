// A case file whose loads carry more places than the load grids show (a
// file of another origin): the case is what the pages show from the moment
// the file opens, whichever pages were built or looked at, for this case or
// an earlier one. One file gives one report, whose formulas add up from
// their printed terms; the save question and the print command's warning
// are the same whether or not a page was looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/PrintCommand.h"
#include "app/ReportPreview.h"
#include "base/Numerics.h"
#include "reports/ReportRun.h"
#include "reports/RunRecord.h"
#include "base/Cp932.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

namespace fs = std::filesystem;

// Moves a value of the case off the grids' three places by 0.00049, the
// levels of a profile alternately up and down (so that a layer's thickness
// changes too); a blank stays blank, a zero level stays put.
double Off(double v, int i = 0) {
  if (v == Numerics::NoValue) return v;
  return v + (i % 2 == 0 || v == 0 ? 0.00049 : -0.00049);
}

// The loads of the case, each moved off its cell's places.
void AddPlaces(DesignCase& b) {
  for (int p = 0; p < 2; ++p) {
    const int level = p == 0 ? LoadCase::kLevel1 : LoadCase::kLevel2;
    const int intensity = p == 0 ? LoadCase::kNormal : LoadCase::kPullBack;
    for (int i = 0; i < b.荷重土圧数(p); ++i) {
      b.Set荷重土圧(i, level, Off(b.荷重土圧(i, level), i));
      b.Set荷重土圧(i, intensity, Off(b.荷重土圧(i, intensity)));
    }
  }
  for (int i = 0; i < 2; ++i)
    for (int key : {LoadCase::kLevel1, LoadCase::kLevel2}) b.Set荷重残留水圧(i, key, Off(b.荷重残留水圧(i, key), i));
  for (int i = 0; i < 2; ++i)
    for (int key : {LoadCase::kIntensity1, LoadCase::kIntensity2}) b.Set荷重残留水圧(i, key, Off(b.荷重残留水圧(i, key)));
  // The reactions up, the contact width ③ down (within the slab).
  for (int i = 0; i < 3; ++i)
    for (int key : {LoadCase::kNormal, LoadCase::kSeismic})
      b.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, Off(b.荷重地盤反力(static_cast<地盤反力項目>(i), key), i == 2 ? 1 : 0));
  b.SetDsHH(Off(b.DsHH()));
  b.SetDsKh(Off(b.DsKh()));
  b.Set底版前壁摩擦力常時(Off(b.底版前壁摩擦力常時()));
  b.Set底版背面土圧地震(Off(b.底版背面土圧地震()));
}

// The report's files in the print folder (its chapters, their pages and
// figures), by name; the record of the run, which names the files by
// their place on the disk, is no part of it.
std::map<std::string, std::string> PrintFiles() {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(Session::PrintFolder)) {
    if (!e.is_regular_file() || e.path().filename() == RunRecord::kName) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

// The names of the files that differ between two reports (or are in one
// of them alone).
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a)
    if (auto it = b.find(name); it == b.end() || it->second != bytes) names.push_back(name);
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names.push_back(name);
  return names;
}

template <class Fixture>
class ReportOfTheFile : public Fixture {
 protected:
  void BuildCase() override {
    Fixture::BuildCase();
    DesignCase& b = Session::CurrentCase();
    // The seismic ground reaction a triangle over the contact width ③
    // (110 kN/m2 at the toe over the slab's 4 m: the 220 kN/m of the
    // allowable-stress block), so that the width's places reach the
    // reaction at every section.
    if (b.設計手法() == 0) {
      b.Set荷重地盤反力(地盤反力項目::前端強度, LoadCase::kSeismic, 110.0);
      b.Set荷重地盤反力(地盤反力項目::後端強度, LoadCase::kSeismic, Numerics::NoValue);
      b.Set荷重地盤反力(地盤反力項目::接地長, LoadCase::kSeismic, 4.0);
    }
    AddPlaces(b);
  }

  InputPages& P() { return this->Pages(); }

  // The case file the fixture wrote, under another name: a case opened
  // before it.
  std::string Earlier() {
    const fs::path earlier = this->tempDir / "earlier.VT2";
    fs::copy_file(this->wholeCase, earlier, fs::copy_options::overwrite_existing);
    return earlier.string();
  }

  // A fresh program, its window shown.
  void Restart() {
    this->window.reset();
    this->StartWindow();
    GuiSupport::ShowActive(this->W());
  }

  // Opens the file; a case in the window that differs from its file is
  // not saved.
  void Open(const std::string& path) {
    if (this->W().caseChanges.Modified(Session::CurrentCase())) this->platform->ui.Answer(Platform::Answer::No);
    this->Choose(path);
    this->W().mnuOpen->trigger();
    GuiSupport::ProcessEvents();
    ASSERT_EQ(Session::CurrentCase().PathName(), path);
  }

  // F5 on the page shown: the report of the case, and its files.
  std::map<std::string, std::string> Calculate() {
    this->platform->ui.AnswerEveryHangingBar();
    this->platform->ui.messages.clear();
    this->W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
    EXPECT_EQ(this->Messages(), std::vector<std::string>{"計算終了"});
    return PrintFiles();
  }

  // The print command given, the preview closed once it is laid out:
  // whether the report was said not to be the case's.
  bool PrintSaysNotCurrent() {
    this->platform->ui.messages.clear();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
      if (!preview || !preview->Finished()) return;
      poll.stop();
      preview->reject();
    });
    poll.start();
    this->W().mnuPrint->trigger();
    poll.stop();
    const auto m = this->Messages();
    return std::find(m.begin(), m.end(), PrintCommand::kNotCurrent) != m.end();
  }

  // The pages built on first use, each as the engineer shows it (the
  // page toolbar, a click on the tab), every tab of the loads page walked.
  struct Page {
    const char* name;
    std::function<void()> show;
  };
  std::vector<Page> PagesBuiltLater(bool limitState) {
    std::vector<Page> pages = {
        {"設計条件②", [this] { this->ShowPage(0, 1); }},
        {"荷重",
         [this] {
           for (int tab = 0; tab < 7; ++tab) this->ShowPage(2, tab);
         }},
        {"鉄筋設計", [this] { this->ShowPage(5); }},
        {"模式図", [this] { this->ShowPage(6); }},
    };
    // Tab 3 of the design conditions is open under the limit-state method
    // alone.
    if (limitState) pages.insert(pages.begin() + 1, {"設計条件③", [this] { this->ShowPage(0, 2); }});
    return pages;
  }

  // The table of the pages built on first use × whether the page was
  // shown before 計算, not at all, or for an earlier case of the same
  // program run: each gives the report, file for file, byte for byte, of
  // the file opened in a fresh program and calculated at once.
  void ExpectOneReportWhateverWasShown(bool limitState) {
    const std::string earlier = Earlier();
    Open(this->wholeCase);
    const auto report = Calculate();
    ASSERT_TRUE(report.contains("PRINT02.PDT") || report.contains("PRINT02G.PDT"));
    enum class When { BeforeCalculating, ForAnEarlierCase };
    for (const Page& page : PagesBuiltLater(limitState)) {
      for (When when : {When::BeforeCalculating, When::ForAnEarlierCase}) {
        SCOPED_TRACE(std::string(page.name) + (when == When::BeforeCalculating ? ", shown before 計算" : ", shown for an earlier case"));
        Restart();
        if (when == When::ForAnEarlierCase) {
          Open(earlier);
          page.show();
        }
        Open(this->wholeCase);
        if (when == When::BeforeCalculating) page.show();
        EXPECT_EQ(Differing(report, Calculate()), std::vector<std::string>{});
      }
    }
    fs::remove(earlier);
  }
};

using AllowableReport = ReportOfTheFile<ReinforcementPageFixture>;
using LimitStateReport = ReportOfTheFile<LimitStatePageFixture>;

TEST_F(AllowableReport, IsTheSameWhateverPagesWereShownBefore) { ExpectOneReportWhateverWasShown(false); }
TEST_F(LimitStateReport, IsTheSameWhateverPagesWereShownBefore) { ExpectOneReportWhateverWasShown(true); }

// The value lines of a page of a chapter file ("$0  VT_204.PFM" and its
// keyed lines up to the next page command), page by page.
std::vector<std::map<std::string, std::string>> PagesOf(const std::string& bytes, const std::string& page) {
  std::vector<std::map<std::string, std::string>> pages;
  std::istringstream in(TextFile::FromCp932(bytes));
  bool inPage = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("$")) {
      inPage = line.starts_with("$0  " + page);
      if (inPage) pages.emplace_back();
      continue;
    }
    if (inPage && line.size() > 4) pages.back()[line.substr(0, 3)] = line.substr(4);
  }
  return pages;
}

double Number(const std::string& text) { return std::stod(text); }

// The formulas of the front wall's earth pressure and of the base slab's
// ground reaction, recomputed from what the report prints: each earth
// pressure ＰE = (bottom − top) / thickness × depth + top, and each
// reaction Ｐ1 to Ｐ4 from the reaction inputs as the load grid shows them
// (the seismic triangle's 110.000 over 4.000 m; the normal 150.000 →
// 50.000 over the slab's 4 m) at the sections' positions, to the printed
// third place. The file holds these inputs to five places (the earth
// pressure's levels moved apart, the seismic contact width shortened): a
// report that took them from the file, not as the grid shows them, prints
// pressures and reactions that its printed terms do not give.
TEST_F(AllowableReport, EveryPrintedFormulaAddsUpFromItsPrintedTerms) {
  Open(wholeCase);
  const auto report = Calculate();
  const auto pressures = PagesOf(report.at("PRINT02.PDT"), "VT_204.PFM");
  ASSERT_FALSE(pressures.empty());
  for (const auto& v : pressures) {
    SCOPED_TRACE(v.at("001"));
    const double pe = (Number(v.at("003")) - Number(v.at("004"))) / Number(v.at("002")) * Number(v.at("005")) + Number(v.at("006"));
    EXPECT_NEAR(Number(v.at("007")), pe, 0.0005 + 1e-9);
  }
  const DesignCase& b = B();
  const auto slab = PagesOf(report.at("PRINT03.PDT"), "VT_3023a.PFM");
  ASSERT_EQ(slab.size(), 2u);
  struct Reaction {
    double toe, heel, length;
  };
  const Reaction reactions[2] = {{150.0, 50.0, 4.0}, {110.0, 0.0, 4.0}};
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(slab[static_cast<std::size_t>(c)].at("001"));
    const Reaction& r = reactions[c];
    for (int k = 0; k <= 3; ++k) {
      const double x = b.comp底盤位置(static_cast<std::int16_t>(k));
      const double p = r.toe + (r.heel - r.toe) * x / r.length;
      char key[4];
      std::snprintf(key, sizeof key, "%03d", 2 + k);
      EXPECT_NEAR(Number(slab[static_cast<std::size_t>(c)].at(key)), p, 0.0005 + 1e-9) << "Ｐ" << k + 1 << " at " << x;
    }
    // The combined load: the reaction less |q| at each section.
    const auto& v = slab[static_cast<std::size_t>(c)];
    EXPECT_NEAR(Number(v.at("026")), Number(v.at("003")) - Number(v.at("021")), 1e-9);
    EXPECT_NEAR(Number(v.at("027")), Number(v.at("004")) - Number(v.at("023")), 1e-9);
    EXPECT_NEAR(Number(v.at("028")), Number(v.at("005")) - Number(v.at("025")), 1e-9);
  }
}

// The save question of an untouched file, asked by Ctrl+O: none for a
// file the pages show exactly as written, whatever page was shown; for a
// file whose loads the grids show otherwise than it holds them, asked with
// キャンセル for Enter from the moment the file is opened, the same
// whatever page was shown, for this case or before.
TEST_F(AllowableReport, TheSaveQuestionOfAnUntouchedFileIsTheSameWhateverPageWasShown) {
  // The file as the pages show it: the whole case saved from the window.
  Open(wholeCase);
  const std::string exact = (tempDir / "exact.VT2").string();
  Choose(exact);
  W().mnuCreateNewFile->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(B().PathName(), exact);
  struct Row {
    const char* file;
    std::string path;
    bool asks;
  };
  const Row rows[] = {{"as shown", exact, false}, {"more places", wholeCase, true}};
  std::vector<Page> pages = PagesBuiltLater(false);
  pages.insert(pages.begin(), {"none", [] {}});
  for (const Row& row : rows) {
    for (const Page& page : pages) {
      SCOPED_TRACE(std::string(row.file) + ", " + page.name);
      Open(row.path);
      page.show();
      platform->ui.messages.clear();
      if (row.asks)
        platform->ui.Answer(Platform::Answer::Cancel);
      else
        CancelDialog();
      W().mnuOpen->trigger();
      GuiSupport::ProcessEvents();
      if (row.asks) {
        ASSERT_EQ(Messages(), std::vector<std::string>{"データは変更されています。保存しますか"});
        EXPECT_EQ(platform->ui.messages[0].enterGives, Platform::Answer::Cancel);
      } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{});
      }
    }
  }
  fs::remove(exact);
  fs::remove(fs::path(exact).replace_extension(".LDW"));
}

// Calculated, the report is the case's: a page shown afterwards (each in
// turn) changes nothing the print command, 計算 or the save question
// reads. The print command warns of nothing, 計算 finds the report current
// and writes nothing, and the save question keeps キャンセル for Enter.
TEST_F(AllowableReport, APageShownAfterTheCalculationLeavesTheReportTheCases) {
  Open(wholeCase);
  const auto report = Calculate();
  EXPECT_FALSE(PrintSaysNotCurrent());
  const auto written = fs::last_write_time(Session::PrintFolder / "PRINT03.PDT");
  for (const Page& page : PagesBuiltLater(false)) {
    SCOPED_TRACE(page.name);
    page.show();
    EXPECT_FALSE(PrintSaysNotCurrent());
    EXPECT_TRUE(W().report.IsWrittenFor(B()));
    EXPECT_EQ(Differing(report, Calculate()), std::vector<std::string>{});
    EXPECT_EQ(fs::last_write_time(Session::PrintFolder / "PRINT03.PDT"), written);
  }
  platform->ui.messages.clear();
  platform->ui.Answer(Platform::Answer::Cancel);
  W().mnuNew->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{"データは変更されています。保存しますか"});
  EXPECT_EQ(platform->ui.messages[0].enterGives, Platform::Answer::Cancel);
}

// The limit-state reinforcement page, shown for a case without forces of
// its own, runs the force stage, which writes the counterfort trace into
// the print folder again. The report there stays its case's: opened in a
// fresh program, the case's own report is printed with no warning and no
// refusal before and after the page was shown, and 計算 writes the same
// report.
TEST_F(LimitStateReport, ShowingTheReinforcementPageLeavesTheReportInThePrintFolderTheCases) {
  // The file as the pages show it, calculated as it was read.
  Open(wholeCase);
  const std::string exact = (tempDir / "exact.VT2").string();
  Choose(exact);
  W().mnuCreateNewFile->trigger();
  GuiSupport::ProcessEvents();
  Open(exact);
  const auto report = Calculate();
  ASSERT_TRUE(report.contains("FUHEKI_K.CSV"));
  Restart();
  Open(exact);
  ASSERT_TRUE(W().report.IsTheCases(B()));
  for (const char* when : {"before the page was shown", "after"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(ReportRun::ChangesSinceRun(W().report), std::vector<std::string>{});
    EXPECT_FALSE(PrintSaysNotCurrent());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(W().report.IsTheCases(B()));
    ShowPage(5);
  }
  EXPECT_EQ(Differing(report, Calculate()), std::vector<std::string>{});
  fs::remove(exact);
  fs::remove(fs::path(exact).replace_extension(".LDW"));
}

// A counterfort whose top length Lf (0.200) is shorter than its haunch
// (0.300): 計算 lengthens it to the haunch and says so; the schematic page
// sketches the block as 計算 will take it but leaves the case as its file
// holds it. Shown before 計算, the page says nothing, the shape page keeps
// 0.200, Ctrl+O asks nothing of the untouched file, and 計算 then makes
// the report, message for message and byte for byte, of the file
// calculated at once.
class ShortCounterfortTop : public AllowableReport {
 protected:
  void BuildCase() override {
    ReinforcementPageFixture::BuildCase();
    Session::CurrentCase().Set寸法(寸法項目::扶壁頂長さ, 0.2);
  }
};

TEST_F(ShortCounterfortTop, IsLengthenedBy計算AloneNotByTheSchematicPage) {
  const std::vector<std::string> lengthened = {"扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します", "計算終了"};
  // The file as the pages show it: the case saved from the window.
  Open(wholeCase);
  const std::string exact = (tempDir / "exact.VT2").string();
  Choose(exact);
  W().mnuCreateNewFile->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(B().PathName(), exact);
  std::map<std::string, std::string> report;
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "schematic shown before 計算" : "calculated at once");
    Restart();
    Open(exact);
    const QString box = Text("txt寸法扶壁頂長");
    if (shown) {
      platform->ui.messages.clear();
      ShowPage(6);
      ASSERT_EQ(PageState::CurrentPage, 6);
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      EXPECT_EQ(B().寸法(寸法項目::扶壁頂長さ), 0.2);
      EXPECT_EQ(Text("txt寸法扶壁頂長"), box);
      EXPECT_FALSE(W().caseChanges.Modified(B()));
      // Ctrl+O of the untouched file asks nothing before its dialog.
      platform->ui.messages.clear();
      CancelDialog();
      W().mnuOpen->trigger();
      GuiSupport::ProcessEvents();
      EXPECT_EQ(Messages(), std::vector<std::string>{});
    }
    platform->ui.AnswerEveryHangingBar();
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
    EXPECT_EQ(Messages(), lengthened);
    EXPECT_EQ(B().寸法(寸法項目::扶壁頂長さ), 0.3);
    if (shown)
      EXPECT_EQ(Differing(report, PrintFiles()), std::vector<std::string>{});
    else
      report = PrintFiles();
  }
  fs::remove(exact);
  fs::remove(fs::path(exact).replace_extension(".LDW"));
}

// A value no box shows as the file holds it goes the same way whether or
// not its page was ever built: a load with more places is taken as its
// cell shows it (the earth pressure's 35.00049 kN/m2 as 35.000) and saved
// so, a pitch with a fraction is kept as held (200.4) and saved so, and
// 計算 refuses the pitch naming its bar, with the cursor in its box.
TEST_F(AllowableReport, AValueNoBoxShowsAsHeldGoesTheSameWayWhetherItsPageWasBuiltOrNot) {
  SetFileItem(45, 2, "200.4");
  std::vector<std::string> saved;
  for (bool built : {false, true}) {
    SCOPED_TRACE(built ? "pages built" : "pages never built");
    Restart();
    Open(wholeCase);
    if (built) {
      ShowPage(2);
      ShowPage(5);
      ShowPage(0);
    }
    EXPECT_EQ(P().loads.Built(), built);
    EXPECT_EQ(P().rebar.Built(), built);
    EXPECT_EQ(B().荷重土圧(1, LoadCase::kNormal), 35.0);
    EXPECT_EQ(B().前壁鉄筋ピッチAsStored(0), 200.4);
    const std::string copy = (tempDir / (built ? "built.VT2" : "unbuilt.VT2")).string();
    Choose(copy);
    W().mnuCreateNewFile->trigger();
    GuiSupport::ProcessEvents();
    saved.push_back(FileBytes(copy));
    platform->ui.messages.clear();
    W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{"前壁の設計 陸側 断面①の鉄筋ピッチ 200.4 mm は整数ではありません（50～300）。"});
    EXPECT_EQ(PageState::CurrentPage, 5);
    EXPECT_EQ(QApplication::focusWidget(), Box("txt前壁鉄筋ピッチ(0)"));
    EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)").toStdString(), "200.4");
    fs::remove(copy);
    fs::remove(fs::path(copy).replace_extension(".LDW"));
  }
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0], saved[1]);
  const std::string text = TextFile::FromCp932(saved[0]);
  EXPECT_NE(text.find(",200.4\r\n"), std::string::npos);
  EXPECT_EQ(text.find("35.00049"), std::string::npos);
}

}  // namespace
