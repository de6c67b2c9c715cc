// The shapes and counterfort counts a data file holds against what the
// shape page can show: the inclined front wall takes one counterfort, so a
// file of it with two (by hand, or from another program or a tool) is
// refused when it is read, naming the count's line and why, and the input
// check and the core's calculation refuse such a case in the same words.
// Every other shape opens with one counterfort or two as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "design/Session.h"
#include "program/ProgramState.h"
#include "program/TextExportInputs.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;

const char* const kNotShown = "扶壁数 2枚 は前壁傾斜では選べません！（前壁傾斜の扶壁は1枚）";

class DataFileShapes : public ReportFixture {
 protected:
  // The lines of the file of a case that passes the check in shape, with
  // one counterfort, and its count on line 105 (its first item) set to
  // nfhk by hand: every other value is the same for either count.
  std::vector<std::string> FileOf(std::int16_t shape, std::int16_t nfhk) {
    ProgramState::ResetProgram();
    MakeValidCase({shape, 0, 1, 0});
    std::string path = (tempDir / "valid.VT2").string();
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), Block(), changes, path,
                             TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars())));
    std::vector<std::string> lines = ReadLinesOf(path);
    std::filesystem::remove(path);
    std::filesystem::remove(TextExportPath(path));
    EXPECT_EQ(lines.at(15 - 1), std::to_string(shape));
    EXPECT_TRUE(lines.at(105 - 1).starts_with("0,")) << lines.at(105 - 1);
    lines.at(105 - 1).replace(0, 1, std::to_string(nfhk));
    return lines;
  }
  static std::string Bytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return TextFile::ToCp932(text);
  }
  // A case open before the file is read, to be left as it was.
  void OpenOther() {
    ProgramState::ResetProgram();
    Block().Set業務名称("open case");
    Block().SetPathName("/work/open.VT2");
    Block().Set形状種類(1);
    Block().SetNCounterfort(1);
  }
};

TEST_F(DataFileShapes, TheInclinedWallWithTwoCounterfortsIsRefusedAtOpenByTheCheckAndThroughTheCore) {
  const char* const shapes[] = {"前壁垂直･ﾌｰﾁﾝｸﾞ台形", "前壁垂直・ﾌｰﾁﾝｸﾞ水平", "前壁傾斜", "前壁垂直･ﾌｰﾁﾝｸﾞなし"};
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk) {
      SCOPED_TRACE(std::string(shapes[shape]) + (nfhk ? ", two counterforts" : ", one counterfort"));
      const bool refused = shape == 2 && nfhk == 1;
      const std::vector<std::string> lines = FileOf(shape, nfhk);

      // The core's read: refused before anything is asked, the case as it
      // was; else read as the file holds it, without a word.
      OpenOther();
      int asked = 0;
      const DataFileLayout::TakeUnread take = [&asked](const std::vector<DataFileLayout::UnreadItem>&) {
        ++asked;
        return true;
      };
      DataFileLayout::LoadNotes notes;
      const DataFileLayout::LoadResult result =
          DataFileLayout::LoadBytes(Block(), changes, "case.VT2", Bytes(lines), take, &notes);
      EXPECT_EQ(asked, 0);
      if (refused) {
        EXPECT_EQ(result, DataFileLayout::LoadResult::NotShown);
        EXPECT_EQ(notes.cause, std::string("105 行目: ") + kNotShown);
        EXPECT_EQ(Block().業務名称(), "open case");
        EXPECT_EQ(Block().PathName(), "/work/open.VT2");
        EXPECT_EQ(Block().形状種類(), 1);
      } else {
        EXPECT_EQ(result, DataFileLayout::LoadResult::Read) << notes.cause;
        EXPECT_TRUE(notes.outOfRange.empty()) << notes.outOfRange.front();
        EXPECT_EQ(Block().PathName(), "case.VT2");
        EXPECT_EQ(Block().形状種類(), shape);
        EXPECT_EQ(Block().NCounterfort(), nfhk);
      }

      // The open of the file as the window's file commands make it.
      OpenOther();
      const auto path = tempDir / "傾斜壁.VT2";
      WriteBytes(path, Bytes(lines));
      platform->ui.messages.clear();
      EXPECT_EQ(LoadDataFile(WindowFileDialogue(), Block(), changes, path.string()), !refused);
      if (refused) {
        ASSERT_EQ(platform->ui.Texts(),
                  std::vector<std::string>{path.string() + " ﾌｧｲﾙを開けません。\n原因: 105 行目: " + kNotShown});
        EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
        EXPECT_EQ(Block().業務名称(), "open case");
        EXPECT_EQ(Block().PathName(), "/work/open.VT2");
        EXPECT_EQ(Block().NCounterfort(), 1);
        EXPECT_EQ(Block().形状種類(), 1);
      } else {
        EXPECT_TRUE(platform->ui.messages.empty()) << platform->ui.Texts().front();
        EXPECT_EQ(Block().PathName(), path.string());
        EXPECT_EQ(Block().NCounterfort(), nfhk);
      }
      std::filesystem::remove(path);

      // A program calling the core builds the case itself: the input check
      // refuses it, naming the count, and the calculation does not run.
      ProgramState::ResetProgram();
      MakeValidCase({shape, 0, 1, 0});
      Block().SetNCounterfort(nfhk);
      const CheckFindings findings = InputCheck::Check(Block());
      EXPECT_EQ(findings.refusal.message, refused ? kNotShown : "");
      if (refused) {
        EXPECT_TRUE(findings.hard);
        EXPECT_EQ(findings.refusal.input.member, "NFhk");
      }
      platform->ui.messages.clear();
      const ReportRun::Outcome checked = ReportRun::Check(Block());
      EXPECT_EQ(checked.step, refused ? ReportRun::Outcome::Step::Refused : ReportRun::Outcome::Step::Checked);
      EXPECT_EQ(std::count(checked.messages.begin(), checked.messages.end(), kNotShown), refused ? 1 : 0);
      EXPECT_EQ(Block().NCounterfort(), nfhk) << "never changed to one";
    }
}

}  // namespace
