// Report chapter 1: the design conditions and the general drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "program/TextExportInputs.h"
#include "design/Session.h"
#include "reports/ConditionsChapter.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"
#include "support/WindowRun.h"

namespace {

class ConditionsChapterTest : public ReportFixture {
 protected:
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    ConditionsChapter::PrintDesignConditions(run, Session::CurrentCase());
    return Lines("PRINT01.PDT");
  }
};

// The lines that start with prefix, in file order.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

TEST_F(ConditionsChapterTest, SectionNumbersFollowTheTractionForce) {
  struct Row {
    double traction;
    std::vector<std::string> sections;
    bool tractionSection;
  };
  const Row rows[] = {
      {0.0, {"00  1-5", "00  1-6"}, false},
      {-3.0, {"00  1-5", "00  1-6"}, false},
      {Numerics::NoValue, {"00  1-5", "00  1-6"}, false},
      {0.0001, {"00  1-6", "00  1-7"}, true},
      {25.0, {"00  1-6", "00  1-7"}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.traction);
    // The input check refuses a negative traction; the chapter still
    // takes one for none.
    Block().Setけん引力(0.0);
    MakeValidCase();
    Block().Setけん引力(r.traction);
    Block().Setけん引位置(-1.25);
    const auto lines = Write();
    EXPECT_EQ(Starting(lines, "00  1-"), r.sections);
    EXPECT_EQ(HasLine(lines, "$M1 けん引力"), r.tractionSection);
    if (r.tractionSection) {
      const auto after = LinesAfter(lines, "$0  VT_109.PFM");
      ASSERT_GE(after.size(), 2u);
      // "###0.000" and the level mask "+##0.000".
      EXPECT_EQ(after[0].substr(0, 4), "01  ");
      EXPECT_EQ(after[1], "02    -1.250");
    }
  }
}

TEST_F(ConditionsChapterTest, SurchargeBySecondCase) {
  struct Row {
    std::int16_t pattern;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {0, {"$0  VT_104a.PFM", "01    10.000", "$M1 材料の特性値"}},
      {1, {"$0  VT_104b.PFM", "01    10.000", "02     5.500", "003 地震時", "$M1 材料の特性値"}},
      {2, {"$0  VT_104b.PFM", "01    10.000", "02     7.250", "003 引き波時", "$M1 材料の特性値"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pattern);
    MakeValidCase({0, 0, r.pattern, 1});
    Block().Set上載荷重(16, 10.0);
    Block().Set上載荷重(32, 5.5);
    Block().Set上載荷重(64, 7.25);
    const auto after = LinesAfter(Write(), "$M1 上載荷重");
    ASSERT_GE(after.size(), r.lines.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + r.lines.size()), r.lines);
  }
}

TEST_F(ConditionsChapterTest, LevelsWithTheirSign) {
  struct Row {
    double level;
    const char* line;
  };
  const Row rows[] = {{3.5, "01    +3.500"}, {-2.0, "01    -2.000"}, {0.0, "01     0.000"}, {123.25, "01  +123.250"}};
  for (const Row& r : rows) {
    MakeValidCase();
    Block().Set形状標高(形状標高項目::天端高, r.level);
    const auto after = LinesAfter(Write(), "$0  VT_101.PFM");
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], r.line);
  }
}

TEST_F(ConditionsChapterTest, AllowableStressSectionAndCovers) {
  MakeValidCase({0, 0, 1, 0});
  const double allowable[7] = {24.0, 9.0, 0.39, 1.6, 180.0, 140.0, 80.0};
  for (int i = 0; i < 7; ++i) Block().Set許容応力度(static_cast<許容応力度項目>(i), allowable[i]);
  Block().Set鉄筋Type(鉄筋種類項目::主鉄筋, "SD345");
  Block().Set鉄筋Type(鉄筋種類項目::吊鉄筋, "SR235");
  const double covers[12] = {7, 9, 6, 8, 10, 11, 12, 13, 5, 14, 0, 0};
  for (int i = 0; i < 12; ++i) Block().Setかぶり(static_cast<かぶり項目>(i), covers[i]);
  const auto lines = Write();
  EXPECT_FALSE(HasLine(lines, "$M1 材料の特性値"));
  EXPECT_FALSE(HasLine(lines, "$M1 安全係数"));
  const std::vector<std::string> expected = {
      "$1  VT_105.PFM", "00  1-5",     "01      24.0", "02       9.0", "03      0.39",
      "04      1.60",   "05     180.0", "06     140.0", "07      80.0", "008 SD345",
      "009 SR235",      "$M1 主鉄筋純被り", "$0  VT_106a.PFM", "00  1-6", "01     7",
      "02     9",       "03     5",     "04     8",     "05     6",     "06    11",
      "07    10",       "$M1 形状図"};
  const auto after = LinesAfter(lines, "$M1 許容応力度");
  ASSERT_GE(after.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + expected.size()), expected);

  // Without a footing: five covers, the counterfort's third, its clear
  // cover かぶり(8) = 5 as with a footing (not the 12 of its first layer's
  // centroid), under both methods.
  Block().Set形状種類(3);
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    Block().Set設計手法(method);
    const auto noFooting = LinesAfter(Write(), "$0  VT_106b.PFM");
    const std::vector<std::string> five = {"00  1-6", "01     7", "02     9", "03     5", "04     8", "05     6"};
    ASSERT_GE(noFooting.size(), five.size());
    EXPECT_EQ(std::vector<std::string>(noFooting.begin(), noFooting.begin() + five.size()), five);
  }
}

// Every backfill weight a calculation of the case takes is listed, and
// only those, in layer order. A fill of one layer stands with its wet and
// submerged weights (keys 03, 04) on the first page, after the concrete; a
// fill of more layers follows the concrete and the water, one page VT_103L
// for each weight, layer by layer from Ａ on: Ａ wet, Ａ below the water, Ｂ
// wet, Ｂ below the water … (keys 03 and 04 not written). Where the
// limit-state method weighs the fill in full (自重、静水圧に分けて計算) no
// submerged weight is used: the pages list each layer's wet and saturated
// weights, layer by layer from Ａ on, also for one layer. A layer not in
// use is not listed (Ｃ without Ｂ counts as one layer). Weights
// "####0.00".
TEST_F(ConditionsChapterTest, UnitWeightsOfEveryLayerInUse) {
  auto page = [](const char* layerState, const char* symbol, const char* weight) {
    return std::vector<std::string>{"$0  VT_103L.PFM", std::string("001 裏込土（") + layerState,
                                    std::string("002 ") + symbol, std::string("01  ") + weight};
  };
  using Lines_ = std::vector<std::string>;
  const Lines_ aWet = page("Ａ層）  湿潤", "γt", "   18.00"), aSub = page("Ａ層）  水中", "γ'", "   10.00"),
               aSat = page("Ａ層）  飽和", "γsat", "   20.00"), bWet = page("Ｂ層）  湿潤", "γt", "   18.50"),
               bSub = page("Ｂ層）  水中", "γ'", "    9.50"), bSat = page("Ｂ層）  飽和", "γsat", "   19.50"),
               cWet = page("Ｃ層）  湿潤", "γt", "   17.00"), cSub = page("Ｃ層）  水中", "γ'", "    8.00"),
               cSat = page("Ｃ層）  飽和", "γsat", "   18.25");
  auto join = [](std::initializer_list<Lines_> parts) {
    Lines_ all;
    for (const Lines_& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct Row {
    const char* what;
    std::int16_t method, full;
    bool b, c;
    Lines_ pages;
  } rows[] = {
      {"one layer", 0, 0, false, false, {}},
      {"Ｃ without Ｂ is one layer", 0, 0, false, true, {}},
      {"two layers", 0, 0, true, false, join({aWet, aSub, bWet, bSub})},
      {"three layers", 0, 0, true, true, join({aWet, aSub, bWet, bSub, cWet, cSub})},
      {"three layers, limit states, buoyancy", 1, 0, true, true, join({aWet, aSub, bWet, bSub, cWet, cSub})},
      {"three layers, limit states, weights in full", 1, 1, true, true, join({aWet, aSat, bWet, bSat, cWet, cSat})},
      {"one layer, limit states, weights in full", 1, 1, false, false, join({aWet, aSat})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Block().FileNew();
    MakeValidCase({0, 0, 1, r.method});
    const double weights[12] = {23.0, 24.5, 10.1, 18.0, 10.0, 20.0, 18.5, 9.5, 19.5, 17.0, 8.0, 18.25};
    for (int i = 0; i < 12; ++i) Block().Set単重(static_cast<単重項目>(i), weights[i]);
    Block().SetGnBaseSlab(r.full);
    Block().Set土圧B層(r.b);
    Block().Set土圧C層(r.c);
    const auto lines = Write();
    // A fill of one layer weighing its submerged weight stands on the
    // first page; every other fill follows the concrete and the water,
    // layer by layer.
    const bool layerByLayer = r.full || r.b;
    Lines_ expected = layerByLayer ? Lines_{"01     24.50", "02     23.00", "05     10.10", "06     14.40", "07     12.90"}
                                   : Lines_{"01     24.50", "02     23.00", "03     18.00", "04     10.00",
                                            "05     10.10", "06     14.40", "07     12.90"};
    expected.insert(expected.end(), r.pages.begin(), r.pages.end());
    expected.push_back("$M1 上載荷重");
    const auto after = LinesAfter(lines, "$0  VT_103.PFM");
    ASSERT_GE(after.size(), expected.size());
    EXPECT_EQ(Lines_(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  }
}

// A grade name is printed without the blanks around it, as typed on the
// page or read from a file ("SD345 " is "SD345"), under both methods.
TEST_F(ConditionsChapterTest, GradeNamesWithoutTheirBlanks) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    MakeValidCase({0, 0, 1, method});
    Block().Set鉄筋Type(鉄筋種類項目::主鉄筋, "SD345 ");
    Block().Set鉄筋Type(鉄筋種類項目::吊鉄筋, " SR235");
    Block().SetSTnm(鉄筋種類項目::主鉄筋, "\tSD390\u3000");
    Block().SetSTnm(鉄筋種類項目::吊鉄筋, "  ＳＳ４００ ");
    EXPECT_EQ(Block().鉄筋Type(鉄筋種類項目::主鉄筋), "SD345");
    EXPECT_EQ(Block().鉄筋Type(鉄筋種類項目::吊鉄筋), "SR235");
    EXPECT_EQ(Block().STnm(鉄筋種類項目::主鉄筋), "SD390");
    EXPECT_EQ(Block().STnm(鉄筋種類項目::吊鉄筋), "ＳＳ４００");
    const auto lines = Write();
    if (method == 0) {
      EXPECT_TRUE(HasLine(lines, "008 SD345"));
      EXPECT_TRUE(HasLine(lines, "009 SR235"));
    } else {
      EXPECT_TRUE(HasLine(lines, "06  SD390"));
      EXPECT_TRUE(HasLine(lines, "07  SS400"));
    }
  }
}

// A data file that holds its grades as an input method typed them
// (ｓｄ３４５) gives the very report of one holding SD345, every file of
// the print folder byte for byte, under both methods; the case keeps the
// names as the file holds them and saves the file back as it was.
TEST_F(ConditionsChapterTest, AGradeOfAFileIsReadAsItsCode) {
  const auto bytesOf = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string path = (tempDir / "grades.VT2").string();
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    // The report of the case saved with grades, opened again and calculated.
    const auto reportOf = [&](const char* main, const char* hanging) {
      MakeValidCase({0, 0, 1, method});
      Block().Set鉄筋Type(鉄筋種類項目::主鉄筋, main);
      Block().Set鉄筋Type(鉄筋種類項目::吊鉄筋, hanging);
      Block().SetSTnm(鉄筋種類項目::主鉄筋, main);
      Block().SetSTnm(鉄筋種類項目::吊鉄筋, hanging);
      ChangeTracking changes;
      std::string saved = path;
      EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), Block(), changes, saved, TextExportValuesOf(Block(), nullptr, {})));
      const std::string file = bytesOf(path);
      Block().FileNew();
      EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), Block(), changes, path));
      EXPECT_EQ(Block().鉄筋Type(鉄筋種類項目::主鉄筋), main);
      EXPECT_EQ(Block().STnm(鉄筋種類項目::吊鉄筋), hanging);
      DisownResults();
      TestReportState().writtenRevision = 0;
      const ReportRun::Outcome o = ReportRun::Calculate(Block(), TestLastRun(), TestReportState());
      EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      std::map<std::string, std::string> report;
      for (const std::string& name : AllFiles()) report[name] = Bytes(name);
      saved = path;
      EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), Block(), changes, saved, TextExportValuesOf(Block(), nullptr, {})));
      EXPECT_EQ(bytesOf(path), file) << "saved back";
      std::filesystem::remove(TextExportPath(path));
      std::filesystem::remove(path);
      return report;
    };
    const auto codes = reportOf("SD345", "SS400");
    const auto typed = reportOf("ｓｄ３４５", "ｓｓ４００");
    ASSERT_FALSE(codes.empty());
    std::vector<std::string> differing;
    for (const auto& [name, bytes] : codes)
      if (!typed.contains(name) || typed.at(name) != bytes) differing.push_back(name);
    EXPECT_TRUE(differing.empty()) << ::testing::PrintToString(differing);
    EXPECT_EQ(typed.size(), codes.size());
  }
}

TEST_F(ConditionsChapterTest, MaterialsAndSafetyFactorsUnderTheLimitStateMethod) {
  MakeValidCase({0, 0, 1, 1});
  Block().SetFck(30);
  Block().SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  Block().SetGmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.25);
  Block().SetGmC(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  Block().SetGiA(限界状態項目::使用, 荷重ケース項目::常時, 1.15);
  auto lines = Write();
  const auto materials = LinesAfter(lines, "$1  LG_105.PFM");
  ASSERT_GE(materials.size(), 2u);
  EXPECT_EQ(materials[0], "00  1-5");
  EXPECT_EQ(materials[1], "01  30.0");
  const auto factors = LinesAfter(lines, "$0  LG_109a.pfm");
  ASSERT_GE(factors.size(), 3u);
  EXPECT_EQ(factors[0], "00  1.30");
  EXPECT_EQ(factors[1], "01  1.25");
  EXPECT_EQ(factors[2], "02  1.00");
  const auto structure = LinesAfter(lines, "$0  LG_109d.pfm");
  ASSERT_GE(structure.size(), 5u);
  EXPECT_EQ(structure[2], "30  1.15");
  EXPECT_EQ(structure[3], "99  （地震時）");
  EXPECT_EQ(structure[4], "$M1 形状図");
  // Keys 20 and 22 of the load factors are never written.
  const auto loads = LinesAfter(lines, "$0  LG_109b.pfm");
  EXPECT_EQ(Starting(std::vector<std::string>(loads.begin(), loads.begin() + 24), "20  ").size(), 0u);
  EXPECT_EQ(Starting(std::vector<std::string>(loads.begin(), loads.begin() + 24), "22  ").size(), 0u);

  // A method code other than 0 and 1: the materials, but no safety factors.
  Block().Set設計手法(2);
  lines = Write();
  EXPECT_TRUE(HasLine(lines, "$M1 材料の特性値"));
  EXPECT_FALSE(HasLine(lines, "$M1 安全係数"));
}

// The safety factors' second ultimate column holds the factors of the
// second case: its head names that case, 「（引き波時）」 under the pull-back
// pattern, 「（地震時）」 otherwise, on each of the four tables (key 99,
// after the table's factors).
TEST_F(ConditionsChapterTest, SafetyFactorTablesNameTheSecondCase) {
  const struct {
    std::int16_t pattern;
    const char* name;
  } cases[] = {{0, "99  （地震時）"}, {1, "99  （地震時）"}, {2, "99  （引き波時）"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    MakeValidCase({0, 0, c.pattern, 1});
    const auto lines = Write();
    for (const char* page : {"$0  LG_109a.pfm", "$0  LG_109b.pfm", "$0  LG_109c.pfm", "$0  LG_109d.pfm"}) {
      SCOPED_TRACE(page);
      const auto after = LinesAfter(lines, page);
      std::vector<std::string> table;
      for (const std::string& l : after) {
        if (l.rfind("$", 0) == 0) break;
        table.push_back(l);
      }
      EXPECT_EQ(Starting(table, "99  "), std::vector<std::string>{c.name});
    }
  }
}

TEST_F(ConditionsChapterTest, EndMarkGeneralDrawingAndStampLine) {
  MakeValidCase();
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()).has_value());
  const auto lines = Lines("PRINT01.PDT");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "設計条件");
  EXPECT_EQ(lines[1], "  26  12  12  09  05  07        無題");
  const std::vector<std::string> tail = {"$M1 形状図", "$1  1行.pfm", "$0                  VT_108.PZK", "$E"};
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), tail);
  for (const std::string& name : AllFiles()) {
    if (name != "PRINT01.PDT") {
      EXPECT_FALSE(HasLine(Lines(name), "$E")) << name;
    }
  }
  const auto drawing = Lines("VT_108.PZK");
  ASSERT_GE(drawing.size(), 2u);
  EXPECT_EQ(drawing[0], "一般形状図");
  EXPECT_EQ(drawing[1], "40 58");

  // A saved case carries its data file's name.
  Block().SetPathName("/home/engineer/DATA/岸壁A.VT2");
  EXPECT_EQ(Write()[1], "  26  12  12  09  05  07        岸壁A");
}

}  // namespace
