#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datafile/DataFileTestSupport.h"
#include "datafile/FieldSettings.h"
#include "design/CBlockInfo.h"
#include "program/ProgramState.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "support/ProgramFixture.h"

namespace {

using namespace datafile_test;

class DataFileSave : public ProgramFixture {
 protected:
  std::vector<std::string> Save(const std::string& name) {
    std::string path = (tempDir / name).string();
    Typedef::BlockInfo().FileSave(path);
    return ReadLinesOf(path);
  }
};

TEST_F(DataFileSave, AFreshCaseGivesTheLinesOfTheFormatInCodePage932WithCrLf) {
  const auto expected = FreshCaseLines();
  ASSERT_EQ(expected.size(), 166u);
  EXPECT_EQ(Save("fresh.VT2"), expected);

  const std::string bytes = ReadBytes(tempDir / "fresh.VT2");
  // "無題業務名称" in code page 932 starts with 0x96 0xB3 ("無").
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes.substr(0, 3), "\"\x96\xB3");
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++lf;
      if (i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
  EXPECT_EQ(lf, 166u);
  EXPECT_EQ(crlf, 166u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(DataFileSave, ThePullBackPatternAddsTwoLinesAfterLine56) {
  Typedef::BlockInfo().Set検討パターン(2);
  auto expected = FreshCaseLines();
  expected[1] = "3110,2,#FALSE#,#FALSE#";
  expected.insert(expected.begin() + 56, {"\"\"", "0"});
  const auto lines = Save("pullback.VT2");
  ASSERT_EQ(lines.size(), 168u);
  EXPECT_EQ(lines, expected);
}

TEST_F(DataFileSave, EachStoredInputGoesToItsLineAndPlace) {
  for (const auto& f : FieldSettings()) {
    SCOPED_TRACE(f.what);
    ProgramState::ResetProgram();
    f.set(Typedef::BlockInfo());
    auto expected = FreshCaseLines();
    for (const auto& [line, text] : f.lines) expected[line - 1] = text;
    EXPECT_EQ(Save("field.VT2"), expected);
  }
}

TEST_F(DataFileSave, SavingClearsTheFlagsSetsThePathAndWritesTheExport) {
  CBlockInfo& bi = Typedef::BlockInfo();
  bi.Set業務名称("x");
  bi.SetPrintFileFlag();
  Gen_CalA::ResultsValid = -1;
  std::string path = (tempDir / "a.VT2").string();
  EXPECT_FALSE(bi.FileSave(path));
  EXPECT_FALSE(bi.ModifyFlag());
  EXPECT_FALSE(bi.PrintFileFlag());
  EXPECT_EQ(Gen_CalA::ResultsValid, 0);
  EXPECT_EQ(bi.PathName(), path);
  EXPECT_TRUE(std::filesystem::exists(tempDir / "a.LDW"));
  EXPECT_TRUE(platform->ui.messages.empty());
}

TEST_F(DataFileSave, TheNameWrittenForEachKindOfName) {
  struct Case {
    const char* given;
    const char* written;
  } cases[] = {
      {"CASE01.ZAV", "CASE01.VT2"},  // a legacy file is saved beside itself
      {"case01.zav", "case01.VT2"},  // in any letter case
      {"plain", "plain.VT2"},        // no extension
      {"export.LDW", "export.LDW.VT2"},  // never the export's own name
      {"b.vt2", "b.vt2"},
      {"c.dat", "c.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    ProgramState::ResetProgram();
    const auto legacy = tempDir / c.given;
    WriteLines(legacy, {"legacy"});
    std::string path = legacy.string();
    Typedef::BlockInfo().FileSave(path);
    const std::string written = (tempDir / c.written).string();
    EXPECT_EQ(path, written);
    EXPECT_EQ(Typedef::BlockInfo().PathName(), written);
    EXPECT_EQ(ReadLinesOf(written).size(), 166u);
    if (legacy.string() != written) {
      EXPECT_EQ(ReadLinesOf(legacy), std::vector<std::string>{"legacy"});
    }
    std::filesystem::remove_all(tempDir);
    std::filesystem::create_directories(tempDir);
  }
}

TEST_F(DataFileSave, AFailedSaveKeepsTheOldFileAndThePathAndSaysWhichFile) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::string old = (tempDir / "old.VT2").string();
  std::string path = old;
  bi.FileSave(path);
  const std::string before = ReadBytes(old);

  // A value that is no number cannot be written: the save stops part-way.
  bi.Set業務名称("changed");
  bi.Set寸法(0, std::numeric_limits<double>::quiet_NaN());
  const std::string target = (tempDir / "old.VT2").string();
  path = target;
  bi.FileSave(path);
  EXPECT_EQ(ReadBytes(old), before);
  EXPECT_EQ(bi.PathName(), old);
  EXPECT_EQ(path, target);
  EXPECT_TRUE(bi.ModifyFlag());
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text, old + " ﾌｧｲﾙに保存できません。");
  EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
  // Nothing but the data file and its export in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(tempDir)) files += e.is_regular_file();
  EXPECT_EQ(files, 2);

  // A folder that does not exist.
  platform->ui.messages.clear();
  const std::string missing = (tempDir / "no such folder" / "x.VT2").string();
  path = missing;
  bi.FileSave(path);
  EXPECT_EQ(bi.PathName(), old);
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text, missing + " ﾌｧｲﾙに保存できません。");
}

TEST_F(DataFileSave, ACodeOfStandardTheVersionLineCannotCarryIsNotSaved) {
  // The reader opens design standards 0 and 1 only; the standard is saved
  // as the last digit of the version code and reopens as it was.
  for (std::int16_t standard : {0, 1}) {
    SCOPED_TRACE(standard);
    ProgramState::ResetProgram();
    Typedef::BlockInfo().Set設計基準仕様(standard);
    const std::string out = (tempDir / "out.VT2").string();
    std::string path = out;
    Typedef::BlockInfo().FileSave(path);
    EXPECT_TRUE(platform->ui.messages.empty());
    EXPECT_EQ(ReadLinesOf(out).at(1), std::to_string(3110 + standard) + ",1,#FALSE#,#FALSE#");
    ProgramState::ResetProgram();
    Typedef::BlockInfo().FileLoad(out);
    EXPECT_EQ(Typedef::BlockInfo().設計基準仕様(), standard);
  }

  // Any other code only code can set; none of them is written, since the
  // file would not reopen.
  for (std::int16_t code : {-32768, -1, 2, 9, 10, 29657, 29658, 32767}) {
    SCOPED_TRACE(code);
    ProgramState::ResetProgram();
    platform->ui.messages.clear();
    CBlockInfo& bi = Typedef::BlockInfo();
    bi.SetPathName((tempDir / "in.VT2").string());
    bi.Set設計基準仕様(code);
    const std::string out = (tempDir / "big.VT2").string();
    std::string path = out;
    bi.FileSave(path);
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].text, out + " ﾌｧｲﾙに保存できません。");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "big.LDW"));
    EXPECT_EQ(bi.PathName(), (tempDir / "in.VT2").string());
  }
}

TEST_F(DataFileSave, TheLargestNumbersReopenAsWritten) {
  const double max = std::numeric_limits<double>::max();
  CBlockInfo& bi = Typedef::BlockInfo();
  bi.Set寸法(0, max);
  bi.Set寸法(1, -max);
  bi.Set寸法(4, 1.79769313486231E+308);  // the largest 15-digit number itself
  std::string path = (tempDir / "max.VT2").string();
  bi.FileSave(path);
  EXPECT_EQ(ReadLinesOf(path).at(15),
            "1.79769313486231E+308,-1.79769313486231E+308,1.79769313486231E+308");
  ProgramState::ResetProgram();
  CBlockInfo& back = Typedef::BlockInfo();
  back.FileLoad(path);
  EXPECT_EQ(back.寸法(0), 1.79769313486231E+308);
  EXPECT_EQ(back.寸法(1), -1.79769313486231E+308);
  EXPECT_EQ(back.寸法(4), 1.79769313486231E+308);
  const std::string first = ReadBytes(path);
  back.FileSave(path);
  EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(DataFileSave, TextsWithCommasQuotesAndJapaneseComeBackWhole) {
  const std::string texts[] = {"岸壁, \"A\" 案", "\"", ",", "Ⅱ－①"};
  for (const auto& t : texts) {
    SCOPED_TRACE(t);
    CBlockInfo& bi = Typedef::BlockInfo();
    bi.Set業務名称(t);
    bi.Set鉄筋Type(1, t + "x");
    bi.SetSTnm(0, "y" + t);
    bi.Set検討パターン(2);
    std::string path = (tempDir / "t.VT2").string();
    bi.FileSave(path);
    ProgramState::ResetProgram();
    CBlockInfo& back = Typedef::BlockInfo();
    back.FileLoad(path);
    EXPECT_EQ(back.業務名称(), t);
    EXPECT_EQ(back.鉄筋Type(1), t + "x");
    EXPECT_EQ(back.STnm(0), "y" + t);
    EXPECT_EQ(back.鉄筋Type(0), "SD345");  // the item after the text is intact
    EXPECT_EQ(back.検討パターン(), 2);
  }
}

}  // namespace
