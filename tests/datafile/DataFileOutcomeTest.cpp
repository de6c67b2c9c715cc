/*
 * Runs one case through a save, three reads and a failing save in sequence, where the first save
 * supplies both the file to read back and the path that later failures must leave in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "datafile/DataFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

// The file commands stop when a data file could not be read or written:
// the outcome of a read and a write, with the case as it was on failure.
class DataFileOutcome : public ProgramFixture {};

TEST_F(DataFileOutcome, ReadAndWriteTellWhetherTheyHappened) {
  DesignCase& c = Session::CurrentCase();
  c.Set業務名称("元");
  std::string saved = (tempDir / "case").string();
  // The save writes the final name back into its argument: case goes in, case.VT2 comes out, and
  // the reads below open that.
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, saved, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  EXPECT_EQ(saved, (tempDir / "case.VT2").string()) << "the name written";
  EXPECT_FALSE(changes.Modified(c));

  std::filesystem::create_directories(tempDir / "folder.VT2");
  struct Case {
    std::string path;
    bool read;
  };
  const Case reads[] = {{saved, true}, {(tempDir / "missing.VT2").string(), false}, {(tempDir / "folder.VT2").string(), false}};
  for (const Case& r : reads) {
    platform->ui.messages.clear();
    // Set before each read to tell the outcomes apart: a good read restores 元 from the file, a
    // failed one leaves 途中.
    c.Set業務名称("途中");
    EXPECT_EQ(LoadDataFile(WindowFileDialogue(), c, changes, r.path), r.read) << r.path;
    EXPECT_EQ(c.業務名称(), r.read ? "元" : "途中") << r.path;
    EXPECT_EQ(c.PathName(), saved) << r.path;
    EXPECT_EQ(platform->ui.messages.size(), r.read ? 0u : 1u) << r.path;
  }

  c.Set業務名称("新");
  std::string nowhere = (tempDir / "no such folder" / "x.VT2").string();
  EXPECT_FALSE(SaveDataFile(WindowFileDialogue(), c, changes, nowhere, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  // The case stays tied to its last good file and still counts as changed, so the edit is not
  // taken for saved.
  EXPECT_EQ(c.PathName(), saved);
  EXPECT_TRUE(changes.Modified(c));
  EXPECT_EQ(platform->ui.Texts().back(),
            nowhere + " ﾌｧｲﾙに保存できません。\n原因: " + nowhere + " を置くフォルダーがありません。");
}
