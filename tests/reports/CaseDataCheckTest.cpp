// Values a data file can hold and the input pages cannot produce: the input
// check refuses them in both of its modes, before the calculation or a page
// reads the case with them, so that no case's data ends the program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "datafile/DataFile.h"
#include "datafile/DataFileTestSupport.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"

namespace {

using datafile_test::ReadLinesOf;
using datafile_test::WriteLines;

class CaseDataCheck : public ReportFixture {
 protected:
  // The valid case of the shape, saved; then item `item` of line `line` of
  // its data file (numbered from 1) replaced by value, and the file read.
  void OpenWith(const CaseShape& shape, int line, std::size_t item, const std::string& value) {
    ProgramState::ResetProgram();
    Typedef::SetProgramFolder(tempDir);
    MakeValidCase(shape);
    std::string path = (tempDir / "case.VT2").string();
    ASSERT_TRUE(SaveDataFile(Block(), path));
    auto lines = ReadLinesOf(path);
    ASSERT_GE(lines.size(), static_cast<std::size_t>(line));
    std::vector<std::string> items;
    std::stringstream s(lines[line - 1]);
    for (std::string i; std::getline(s, i, ',');) items.push_back(i);
    ASSERT_LT(item, items.size());
    items[item] = value;
    std::string edited;
    for (std::size_t i = 0; i < items.size(); ++i) edited += (i ? "," : "") + items[i];
    lines[line - 1] = edited;
    WriteLines(path, lines);
    ASSERT_TRUE(LoadDataFile(Block(), path));
    platform->ui.messages.clear();
  }
};

TEST_F(CaseDataCheck, AValueOutsideTheTablesIsRefusedInBothModes) {
  struct Row {
    const char* what;
    std::int16_t pattern;
    int line;
    std::size_t item;
    const char* value;
    const char* message;
  };
  // Line 21 holds the two earth-pressure point counts, line 41 the number
  // of base-slab sections (0 two, 1 three).
  const Row rows[] = {
      {"nine points, profile 1", 1, 21, 0, "9", "土圧荷重（常時）の点数 9 が異常です。"},
      {"nine points, seismic profile", 1, 21, 1, "9", "土圧荷重（地震時）の点数 9 が異常です。"},
      {"nine points, pull-back profile", 2, 21, 1, "9", "土圧荷重（引波時）の点数 9 が異常です。"},
      {"nine points, profile 2 of the normal case only", 0, 21, 1, "9",
       "土圧荷重（地震時・引波時）の点数 9 が異常です。"},
      {"base-slab sections 2", 1, 41, 0, "2", "底版検討位置の箇所数の指定 2 が異常です。"},
      {"base-slab sections 9", 1, 41, 0, "9", "底版検討位置の箇所数の指定 9 が異常です。"},
      {"base-slab sections -1", 1, 41, 0, "-1", "底版検討位置の箇所数の指定 -1 が異常です。"},
      {"base-slab sections 32767", 1, 41, 0, "32767", "底版検討位置の箇所数の指定 32767 が異常です。"},
  };
  for (const Row& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      OpenWith({0, 0, r.pattern, method}, r.line, r.item, r.value);
      EXPECT_EQ(Block().DataCheck(false), -1);
      EXPECT_FALSE(Block().有効());
      EXPECT_TRUE(platform->ui.Texts().empty());
      EXPECT_EQ(Block().DataCheck(true), -1);
      EXPECT_FALSE(Block().有効());
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    }
  }
}

// The largest values the tables hold are read and calculated.
TEST_F(CaseDataCheck, EightPointsAndBothSectionCountsAreCalculated) {
  struct Row {
    const char* what;
    int line;
    std::size_t item;
    const char* value;
    int profile;  // whose points 4 to 7 are entered, -1 none
  };
  const Row rows[] = {
      {"eight points, profile 1", 21, 0, "8", 0},
      {"eight points, profile 2", 21, 1, "8", 1},
      {"two base-slab sections", 41, 0, "0", -1},
      {"three base-slab sections", 41, 0, "1", -1},
  };
  for (const Row& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      OpenWith({0, 0, 1, method}, r.line, r.item, r.value);
      // A third and a fourth layer below the two of the valid case.
      const double level[4] = {0.0, -1.0, -1.0, -2.0};
      const std::int32_t levelKey = r.profile == 0 ? 1 : 2, intensityKey = r.profile == 0 ? 16 : 32;
      for (std::int16_t i = 4; r.profile >= 0 && i < 8; ++i) {
        Block().Set荷重土圧(i, levelKey, level[i - 4]);
        Block().Set荷重土圧(i, intensityKey, 30.0);
      }
      ASSERT_EQ(Block().DataCheck(true), 0);
      ASSERT_TRUE(Block().有効());
      EXPECT_TRUE(platform->ui.Texts().empty());
      Gen_CalA::ResultsValid = 0;
      const auto failure = ReportRun::WriteReport();
      EXPECT_FALSE(failure.has_value()) << failure->Message();
    }
  }
}

}  // namespace
