#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include <QApplication>
#include <QLabel>

#include "app/FileCommands.h"
#include "app/MainWindowFixture.h"
#include "app/RecentFiles.h"
#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "program/TextExportInputs.h"
#include "support/Colleague.h"
#include "support/TestLastRun.h"
#include "support/NormalUser.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/InputPages.h"
#include "ui/pages/PageState.h"
#include "base/GccFalseWarnings.h"
#include "support/CaseCheck.h"
#include "support/WindowRun.h"

using Platform::Answer;

class FileCommandsTest : public MainWindowFixture {
 protected:
  const std::string kPrompt = "データは変更されています。保存しますか";
  DesignCase& Bi() { return Session::CurrentCase(); }
  std::string Title() { return Bi().業務名称(); }
  std::string CaptionOf(const std::string& name) { return Session::AppTitle + " - " + name; }
  std::string FirstLine(const std::string& path) {
    auto lines = TextFile::ReadLines(path);
    return lines && !lines->empty() ? (*lines)[0] : "";
  }
  // Her case and its export, both 0600, in the group's project folder
  // proj of shared (both 2770), laid anew.
  void LayProtectedCase(const std::filesystem::path& shared, const std::filesystem::path& proj,
                        const std::filesystem::path& wall, const std::filesystem::path& exported) {
    std::filesystem::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    Colleague::SharedFolder(proj, 02770);
    std::filesystem::rename(WriteCase("wall.VT2", "秘密の壁"), wall);
    std::filesystem::rename(tempDir / "wall.LDW", exported);
    ASSERT_EQ(::chmod(wall.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(exported.c_str(), 0600), 0);
  }
};

TEST_F(FileCommandsTest, SplitPathAtTheLastSlash) {
  struct Case {
    std::string path, folder, name;
  };
  const Case cases[] = {
      {"", (tempDir / "DATA").string(), ""},
      {"x.VT2", "", "x.VT2"},
      {tempDir.string() + "/d/x.VT2", tempDir.string() + "/d/", "x.VT2"},
      {"/x.VT2", "/", "x.VT2"},
      {"C:\\d\\x.VT2", "", "C:\\d\\x.VT2"},
  };
  for (const Case& c : cases) {
    std::string folder, name;
    FileCommands::SplitPath(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

TEST_F(FileCommandsTest, TheCaptionNamesTheDataFileWithoutFolderAndExtension) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {{"/data/ABC.vt2", "ABC"}, {"/x/Y.ZAV", "Y"},  {"Q.VT2.OLD", "Q"},
                        {"P.ZAV.VT2", "P.ZAV"},   {"/a/plain", "plain"}, {"無題", "無題"}};
  for (const Case& c : cases) {
    Pages().SetMainCaption(c.path);
    EXPECT_EQ(Caption(), CaptionOf(c.title)) << c.path;
  }
}

TEST_F(FileCommandsTest, OpenReadsTheFileAsChosenAndShowsPageZero) {
  const std::string path = WriteCase("Mixed Case.Vt2", "岸壁");
  Pages().mnuInput[3]->trigger();
  Choose(path);
  W().mnuOpen->trigger();

  ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
  const auto& r = platform->ui.fileDialogs[0];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.filter, "(*.VT2)Tessaraシステム２|*.VT2|(*.ZAV)Tessaraシステム|*.ZAV|(*.RQ2)Moravel2/2007データ|*.RQ2");
  EXPECT_EQ(r.initialFolder, (tempDir / "DATA").string()) << "no recent file: DATA under the program folder";
  EXPECT_EQ(r.fileName, "");

  EXPECT_EQ(Title(), "岸壁");
  EXPECT_EQ(Bi().PathName(), path) << "never upper-cased";
  EXPECT_EQ(StoredRecent(), std::vector<std::string>{path});
  EXPECT_EQ(Caption(), CaptionOf("Mixed Case"));
  EXPECT_EQ(PageState::CurrentPage, 0);
  EXPECT_TRUE(Pages().sstRoot[0]->isVisible());
  EXPECT_FALSE(W().caseChanges.Modified(Bi()));
  EXPECT_EQ(W().dlgFileName, path);

  // A cancelled Open empties the dialog's name: the next one starts in DATA.
  CancelDialog();
  W().mnuOpen->trigger();
  EXPECT_EQ(platform->ui.fileDialogs[1].initialFolder, tempDir.string() + "/");
  CancelDialog();
  W().mnuOpen->trigger();
  EXPECT_EQ(platform->ui.fileDialogs[2].initialFolder, (tempDir / "DATA").string());
  EXPECT_EQ(Title(), "岸壁");
}

// A file that cannot be opened is named with its cause on a second line,
// whether chosen in the dialog or from the recent list: no such file, a
// folder, a named pipe, a device.
TEST_F(FileCommandsTest, AFailedOpenSaysItsCause) {
  const std::string good = WriteCase("good.VT2", "岸壁");
  Choose(good);
  W().mnuOpen->trigger();
  const std::string folder = (tempDir / "folder.VT2").string();
  std::filesystem::create_directory(folder);
  const std::string pipe = (tempDir / "pipe.VT2").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const struct {
    std::string path;
    std::string cause;
  } cases[] = {
      {(tempDir / "gone.VT2").string(), " がありません。"},
      {folder, " はフォルダーです。"},
      {pipe, " はファイルではなく、パイプまたはデバイスです。"},
      {"/dev/zero", " はファイルではなく、パイプまたはデバイスです。"},
  };
  for (const auto& c : cases) {
    for (bool viaRecent : {false, true}) {
      SCOPED_TRACE(c.path + (viaRecent ? " from the recent list" : ""));
      platform->ui.messages.clear();
      if (viaRecent) {
        StoreRecent({c.path, good});
        RecentFiles::LoadRecentFileMenu(W());
        W().mnuRecentFile[1]->trigger();
      } else {
        Choose(c.path);
        W().mnuOpen->trigger();
      }
      EXPECT_EQ(Messages(), std::vector<std::string>{c.path + " ﾌｧｲﾙを開けません。\n原因: " + c.path + c.cause});
      EXPECT_EQ(Bi().PathName(), good);
    }
  }
}

// A file the user may not read. The superuser reads any file: as the
// superuser the check runs in this test binary run again with the rights
// of "nobody" (OpenOfAFileTheUserMayNotRead below).
TEST_F(FileCommandsTest, AFileTheUserMayNotReadSaysSo) {
  namespace fs = std::filesystem;
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const fs::path folder = tempDir / "normal user";
  fs::create_directories(folder);
  const fs::path locked = folder / "locked.VT2";
  fs::rename(WriteCase("locked.VT2", "岸壁"), locked);
  fs::permissions(locked, fs::perms::none);
  if (user != nullptr) { ASSERT_EQ(::chown(folder.c_str(), user->pw_uid, user->pw_gid), 0); }
  const int code = NormalUser::RunTestAs(user, "FileCommandsTest.OpenOfAFileTheUserMayNotRead", folder,
                                         {"VANTOR_TEST_LOCKED=" + locked.string()});
  EXPECT_NE(code, NormalUser::kTooLong) << "the check as a normal user did not end in time";
  EXPECT_EQ(code, 0) << "the check as a normal user (its output above)";
  fs::remove_all(folder);
}

namespace {

// Run only by AFileTheUserMayNotReadSaysSo, with the user's rights.
class OpenOfAFileTheUserMayNotRead : public FileCommandsTest {
  void TestBody() override {
    const char* locked = std::getenv("VANTOR_TEST_LOCKED");
    ASSERT_TRUE(locked);
    Choose(locked);
    W().mnuOpen->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(locked) + " ﾌｧｲﾙを開けません。\n原因: " + locked +
                                                   " を読み取る権限がありません。"});
  }
};
const bool kOpenOfAFileTheUserMayNotRead = NormalUser::AddChildTest([] {
  ::testing::RegisterTest("FileCommandsTest", "OpenOfAFileTheUserMayNotRead", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> FileCommandsTest* { return new OpenOfAFileTheUserMayNotRead; });
});

}  // namespace

TEST_F(FileCommandsTest, AFileThatCannotBeReadChangesNothing) {
  const std::string good = WriteCase("good.VT2", "岸壁");
  Choose(good);
  W().mnuOpen->trigger();
  ChangeCase("編集中");
  const std::string missing = (tempDir / "gone.VT2").string();
  for (bool viaRecent : {false, true}) {
    platform->ui.messages.clear();
    if (viaRecent) {
      StoreRecent({missing, good});
      RecentFiles::LoadRecentFileMenu(W());
      platform->ui.Answer(Answer::No);
      W().mnuRecentFile[1]->trigger();
    } else {
      platform->ui.Answer(Answer::No);
      Choose(missing);
      W().mnuOpen->trigger();
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{kPrompt, missing + " ﾌｧｲﾙを開けません。\n原因: " + missing +
                                                                 " がありません。"}))
        << viaRecent;
    EXPECT_EQ(Title(), "編集中") << viaRecent;
    EXPECT_EQ(Bi().PathName(), good) << viaRecent;
    EXPECT_EQ(Caption(), CaptionOf("good")) << viaRecent;
    EXPECT_EQ(StoredRecent()[0], viaRecent ? missing : good) << "the list is not changed";
  }
}

// A file that is no data file of a version this program reads, chosen in
// the Open dialog or in the recent list, is named in a message that says
// what it is before anything of the case changes: the case, the caption
// and the list stay.
TEST_F(FileCommandsTest, AFileThatIsNoDataFileIsRefusedBeforeAnythingChanges) {
  const std::string good = WriteCase("good.VT2", "岸壁");
  Choose(good);
  W().mnuOpen->trigger();
  Bi().Set丸めSw(0);
  ChangeCase("編集中");
  auto later = *TextFile::ReadLines(good);
  later[1] = "3120,1,#FALSE#,#FALSE#";
  std::string laterText;
  for (const auto& l : later) laterText += l + "\r\n";
  std::string first40;
  for (size_t i = 0; i < 40; ++i) first40 += (*TextFile::ReadLines(good))[i] + "\r\n";
  const std::string notData = " ﾃﾞｰﾀﾌｧｲﾙではないため開けません。";
  const std::string damaged = " ﾌｧｲﾙが壊れているため開けません。";
  const struct {
    const char* name;
    std::string bytes;
    std::string says;
  } files[] = {
      {"picture.VT2", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff" "a", 33), notData},
      {"memo.VT2", TextFile::ToCp932("打合せメモ\r\n岸壁の件, 3案\r\n"), notData},
      {"empty.VT2", "", notData},
      {"cut.VT2", "\"岸壁\"\r\n3110,1", damaged + "\n原因: 2 行目から後の項目がなく、ファイルが途中で終わっています。"},
      {"forty lines.VT2", TextFile::ToCp932(first40),
       damaged + "\n原因: 41 行目から後の項目がなく、ファイルが途中で終わっています。"},
      {"later.VT2", TextFile::ToCp932(laterText), " 新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで保存されたﾌｧｲﾙのため開けません。"},
      {"memo.ZAV", "memo\r\n", notData},
  };
  for (const auto& f : files) {
    const std::string bad = (tempDir / f.name).string();
    std::ofstream(bad, std::ios::binary) << f.bytes;
    for (bool viaRecent : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (viaRecent ? " from the recent list" : " through Open"));
      const std::vector<std::string> list = viaRecent ? std::vector<std::string>{bad, good} : std::vector<std::string>{good};
      platform->settings.values.clear();
      StoreRecent(list);
      RecentFiles::LoadRecentFileMenu(W());
      const auto menu = RecentMenu();
      platform->ui.messages.clear();
      platform->ui.Answer(Answer::No);
      if (viaRecent) {
        W().mnuRecentFile[1]->trigger();
      } else {
        Choose(bad);
        W().mnuOpen->trigger();
      }
      EXPECT_EQ(Messages(), (std::vector<std::string>{kPrompt, bad + f.says}));
      EXPECT_EQ(Title(), "編集中");
      EXPECT_EQ(Bi().丸めSw(), 0);
      EXPECT_TRUE(W().caseChanges.Modified(Bi()));
      EXPECT_EQ(Bi().PathName(), good);
      EXPECT_EQ(Caption(), CaptionOf("good"));
      EXPECT_EQ(StoredRecent(), list);
      EXPECT_EQ(RecentMenu(), menu);
    }
  }
}

TEST_F(FileCommandsTest, TheSiblingFileIsImportedByItsExtensionInAnyLetterCase) {
  std::filesystem::create_directories(tempDir / "old.RQ2");
  struct Case {
    std::string chosen;
    bool imported;
  };
  const Case cases[] = {{WriteSibling("A.RQ2"), true},
                        {WriteSibling("b.rq2"), true},
                        {WriteCase("old.RQ2/c.VT2", "データ"), false}};
  for (const Case& c : cases) {
    platform->settings.values.clear();
    Choose(c.chosen);
    // An imported case reads as changed once page 0 shows it: its blank
    // loads come back from the load grids as 0.
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    W().mnuOpen->trigger();
    const std::filesystem::path chosen(c.chosen);
    if (c.imported) {
      const std::string vt2 = (chosen.parent_path() / (chosen.stem().string() + ".VT2")).string();
      EXPECT_EQ(Bi().PathName(), vt2) << c.chosen;
      EXPECT_EQ(Title(), "\"岸壁 A\"") << c.chosen;
      EXPECT_EQ(Caption(), CaptionOf(chosen.stem().string())) << c.chosen;
      EXPECT_TRUE(StoredRecent().empty()) << "an import never enters the list";
      EXPECT_EQ(W().dlgFileName, c.chosen) << "the dialog keeps the sibling file's name";
    } else {
      EXPECT_EQ(Bi().PathName(), c.chosen) << "a folder named .RQ2 is no sibling file";
      EXPECT_EQ(Title(), "データ");
      EXPECT_EQ(StoredRecent(), std::vector<std::string>{c.chosen});
    }
  }
}

// An item of a data file that cannot be read is named when the file is
// opened, with the value it takes; the engineer chooses. No: the case, the
// caption and the recent list stay. Yes: the case opens with that value and
// counts as changed, so leaving it asks to save.
TEST_F(FileCommandsTest, AnItemThatCannotBeReadIsNamedAndTheEngineerChooses) {
  const std::string good = WriteCase("good.VT2", "岸壁");
  Choose(good);
  W().mnuOpen->trigger();
  const std::string odd = WriteCase("odd.VT2", "護岸");
  auto lines = datafile_test::ReadLinesOf(odd);
  lines[15 - 1] = "abc";  // 形状種類
  datafile_test::WriteLines(odd, lines);
  const std::string question = odd +
                               " には読めない項目があります。開くと、次の値になります。\n15 行目 1 番目の項目「abc」→ 3\n"
                               "このまま開きますか。";
  platform->ui.messages.clear();
  Choose(odd);
  platform->ui.Answer(Answer::No);
  W().mnuOpen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{question});
  EXPECT_EQ(Title(), "岸壁");
  EXPECT_EQ(Bi().PathName(), good);
  EXPECT_EQ(Caption(), CaptionOf("good"));
  EXPECT_EQ(StoredRecent(), std::vector<std::string>{good});

  platform->ui.messages.clear();
  Choose(odd);
  platform->ui.Answer(Answer::Yes);
  W().mnuOpen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{question});
  EXPECT_EQ(Title(), "護岸");
  EXPECT_EQ(Bi().形状種類(), 3);
  EXPECT_EQ(Caption(), CaptionOf("odd"));
  EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuNew->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(Title(), "護岸");
}

// A case opened with an item its file could not give is not that file:
// the save question after it gives キャンセル to an Enter typed ahead, and
// Save asks before it replaces the file (Enter keeps it), saying what is
// lost; once saved, the case is its file's again.
TEST_F(FileCommandsTest, AFileOpenedWithAnUnreadableItemIsNeverReplacedUnasked) {
  const std::string odd = WriteCase("odd.VT2", "護岸");
  auto lines = datafile_test::ReadLinesOf(odd);
  lines[15 - 1] = "abc";  // 形状種類
  datafile_test::WriteLines(odd, lines);
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string original = bytes(odd);
  Choose(odd);
  platform->ui.Answer(Answer::Yes);
  W().mnuOpen->trigger();
  ASSERT_EQ(Title(), "護岸");

  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuNew->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(platform->ui.messages[0].enterGives, Answer::Cancel);
  EXPECT_EQ(Title(), "護岸");

  const std::string replace =
      "[odd] は読めない項目があったまま開いたデータファイルです。\n上書きすると、読めなかった項目は元に戻せません。"
      "上書きしますか？\n（「いいえ」で名前を付けて保存します）";
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuUpdate->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{replace});
  EXPECT_EQ(platform->ui.messages[0].enterGives, Answer::Cancel);
  EXPECT_EQ(bytes(odd), original) << "nothing written";

  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Yes);
  W().mnuUpdate->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{replace});
  EXPECT_NE(bytes(odd), original);
  EXPECT_FALSE(W().caseChanges.Modified(Bi()));
  // The case is its file's now: a change asks the plain question.
  ChangeCase();
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuNew->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(platform->ui.messages[0].enterGives, std::nullopt);
}

// A file opened and left untouched is not changed by the pages: a level
// a data file stores for a primed earth-pressure point (which the load
// page has no cell for) is kept as read, and leaving asks nothing. A value
// the pages give back rounded to its box (a level typed in another program
// to 0.00001 m) makes the case differ from its file, but the engineer did
// not change it: the save question gives キャンセル to Enter. A change the
// engineer types makes はい the answer of Enter again.
TEST_F(FileCommandsTest, AnUntouchedFileIsNeverSavedByEnter) {
  auto write = [this](const std::string& name, double crown) {
    DesignCase c;
    c.Set業務名称("護岸");
    for (int i = 0; i < 2; ++i)
      for (int key : {1, 128, 2, 256}) c.Set荷重残留水圧(i, key, 0);
    for (int i = 0; i < 3; ++i)
      for (int key : {16, 32}) c.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, 0);
    // Three points in both profiles, ②’ at the level of ② (as an older
    // edition stored it) and at one of its own.
    c.Set土圧荷重変化点数(0, 3);
    c.Set土圧荷重変化点数(1, 3);
    c.Set荷重土圧(1, 1, -1.0), c.Set荷重土圧(2, 1, -1.0), c.Set荷重土圧(3, 1, -3.0);
    c.Set荷重土圧(1, 2, -1.5), c.Set荷重土圧(2, 2, 7.25), c.Set荷重土圧(3, 2, -3.0);
    c.Set形状標高(形状標高項目::天端高, crown);
    std::string path = (tempDir / name).string();
    ChangeTracking changes;
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    return path;
  };
  const std::string untouched = write("untouched.VT2", 3.5);
  Choose(untouched);
  W().mnuOpen->trigger();
  ASSERT_EQ(Title(), "護岸");
  EXPECT_EQ(Bi().荷重土圧(2, 1), -1.0);
  EXPECT_EQ(Bi().荷重土圧(2, 2), 7.25);
  // Page by page, and the load page's grids walked.
  for (int page = 0; page < InputPages::kPages; ++page) {
    Pages().tlbItem->Button(page + 1)->trigger();
    QApplication::processEvents();
  }
  platform->ui.messages.clear();
  W().mnuNew->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_NE(Title(), "護岸");

  const std::string rounded = write("rounded.VT2", 3.50001);
  Choose(rounded);
  W().mnuOpen->trigger();
  ASSERT_EQ(Title(), "護岸");
  Pages().tlbItem->Button(3)->trigger();
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuNew->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(platform->ui.messages[0].enterGives, Answer::Cancel);
  EXPECT_EQ(Title(), "護岸");

  ChangeCase();
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Cancel);
  W().mnuNew->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(platform->ui.messages[0].enterGives, std::nullopt);
}

TEST_F(FileCommandsTest, AFailedImportIsReportedAndChangesNothing) {
  const std::string good = WriteCase("good.VT2", "岸壁");
  Choose(good);
  W().mnuOpen->trigger();
  // A sibling file has no head of its own to tell it by; the import reads
  // every item it needs strictly, so a file of another kind fails at its
  // first number, and a design standard the program does not know is
  // refused.
  const std::string broken = (tempDir / "broken.RQ2").string();
  std::ofstream(broken) << "\"title\"\r\nnot a number\r\n";
  const std::string picture = (tempDir / "picture.RQ2").string();
  std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const std::string empty = (tempDir / "empty.RQ2").string();
  std::ofstream{empty};
  const std::string standard3 = WriteSibling("standard3.RQ2");
  {
    auto lines = datafile_test::ReadLinesOf(standard3);
    lines[1] = "3";
    datafile_test::WriteLines(standard3, lines);
  }
  const std::string missing = (tempDir / "missing.RQ2").string();
  // The system's reason where the file could not be read, and what is
  // wrong where in the file where its content is refused.
  const std::pair<std::string, std::string> files[] = {
      {broken, "2 行目 1 番目の項目「not a number」は整数として読めません。"},
      {missing, missing + " がありません。"},
      {picture, "2 行目 1 番目の項目「?」は整数として読めません。"},
      {empty, "2 行目から後の項目がなく、ファイルが途中で終わっています。"},
      {standard3, "2 行目 1 番目の項目: 設計基準の番号 3 は、1 か 2 でなければなりません。"},
  };
  for (const auto& [path, cause] : files) {
    SCOPED_TRACE(path);
    platform->ui.messages.clear();
    Choose(path);
    W().mnuOpen->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{path + " ﾌｧｲﾙを開けません。\n原因: " + cause});
    EXPECT_EQ(Title(), "岸壁");
    EXPECT_EQ(Bi().PathName(), good);
    EXPECT_EQ(Caption(), CaptionOf("good"));
    EXPECT_EQ(StoredRecent(), std::vector<std::string>{good});
  }
}

TEST_F(FileCommandsTest, SaveAsProposesTheDataFileNameOfASiblingFile) {
  struct Case {
    std::string sibling;
    std::string proposed;
  };
  const Case cases[] = {{"A.RQ2", "A.VT2"}, {"b.rq2", "b.VT2"}};
  for (const Case& c : cases) {
    Choose(WriteSibling(c.sibling));
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);  // the import before
    W().mnuOpen->trigger();
    CancelDialog();
    W().mnuCreateNewFile->trigger();
    const auto& r = platform->ui.fileDialogs.back();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.fileName, c.proposed);
    EXPECT_EQ(r.initialFolder, tempDir.string() + "/");
    EXPECT_EQ(r.filter, "Tessaraシステム２ (*.VT2)|*.VT2");
    EXPECT_EQ(W().dlgFileName, c.proposed) << "a cancelled Save As leaves the bare name";
  }
}

TEST_F(FileCommandsTest, SaveWritesTheNamedCaseAndSaveAsAsksBeforeReplacingAFile) {
  const std::string existing = WriteCase("exists.VT2", "古い");
  ChangeCase("新しい");
  struct Case {
    const char* name;
    bool viaSaveAs;  // otherwise the first save of the unnamed case
    std::vector<Answer> answers;
    bool written;
  };
  const Case cases[] = {{"yes", true, {Answer::Yes}, true},
                        {"cancel", true, {Answer::Cancel}, false},
                        {"no, then cancel", true, {Answer::No}, false},
                        {"unnamed, yes", false, {Answer::Yes}, true},
                        {"unnamed, cancel", false, {Answer::Cancel}, false}};
  for (const Case& c : cases) {
    WriteCase("exists.VT2", "古い");
    // A new case, with no file to compare with: every change counts.
    Bi().FileNew();
    W().caseChanges.DropReference(Bi());
    ChangeCase("新しい");
    platform->ui.messages.clear();
    platform->ui.fileDialogs.clear();
    for (Answer a : c.answers) platform->ui.Answer(a);
    Choose(existing);
    if (c.answers.back() == Answer::No) CancelDialog();
    if (c.viaSaveAs)
      W().mnuCreateNewFile->trigger();
    else
      W().mnuUpdate->trigger();
    ASSERT_FALSE(platform->ui.messages.empty()) << c.name;
    const auto& q = platform->ui.messages[0];
    EXPECT_EQ(q.text, "既存の [exists] に上書きしますか？") << c.name;
    EXPECT_EQ(q.title, "CHECK");
    EXPECT_EQ(q.icon, Platform::Icon::Exclamation);
    EXPECT_EQ(q.buttons, Platform::Buttons::YesNoCancel);
    EXPECT_EQ(FirstLine(existing), c.written ? "\"新しい\"" : "\"古い\"") << c.name;
    EXPECT_EQ(Bi().PathName(), c.written ? existing : "無題") << c.name;
    EXPECT_EQ(W().caseChanges.Modified(Bi()), !c.written) << c.name;
    if (c.answers.back() == Answer::No) {
      ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
      EXPECT_EQ(platform->ui.fileDialogs[1].fileName, "exists") << "asked again without the extension";
    }
  }
  // A named case is saved under its name without a dialog or a question.
  platform->ui.Answer(Answer::No);
  Choose(existing);
  W().mnuOpen->trigger();
  ChangeCase("三度目");
  platform->ui.fileDialogs.clear();
  platform->ui.messages.clear();
  W().tlbMain->Button(3)->trigger();
  EXPECT_TRUE(platform->ui.fileDialogs.empty());
  EXPECT_TRUE(platform->ui.messages.empty());
  EXPECT_EQ(FirstLine(existing), "\"三度目\"");
  EXPECT_EQ(Caption(), CaptionOf("exists"));
}

// A save into a folder where others may take the case's name (a group's
// folder without the sticky bit: any member may rename her file over it)
// names the folder, once a session for each folder; a group's folder with
// the sticky bit, or the engineer's own, says nothing.
TEST_F(FileCommandsTest, ASaveIntoAFolderOthersMayTakeNamesInIsNamedOnce) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* folder;
    mode_t mode;
    bool named;
  };
  const Case cases[] = {{"group", 02770, true}, {"sticky", 03770, false}, {"own", 0700, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::filesystem::path folder = tempDir / c.folder, path = folder / "quay.VT2";
    Colleague::SharedFolder(folder, c.mode);
    ChangeCase("岸壁");
    platform->ui.messages.clear();
    Choose(path.string());
    W().mnuCreateNewFile->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::vector<std::string> named = {
        "保存先のフォルダー「" + folder.string() +
        "」は他のユーザーも書き込めるフォルダーで、スティッキービットが設定されていないため、保存した quay.VT2 "
        "を他のユーザーが置き換えたり削除したりできます。"};
    EXPECT_EQ(Messages(), c.named ? named : std::vector<std::string>{});
    if (c.named) {
      EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
    }
    // 上書き保存 into the same folder: said once already.
    ChangeCase("岸壁2");
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(FileCommandsTest, ALegacyCaseIsSavedAsADataFile) {
  const std::string vt2 = WriteCase("old.VT2", "旧版");
  const std::string zav = (tempDir / "old.zav").string();
  std::filesystem::rename(vt2, zav);
  Choose(zav);
  W().mnuOpen->trigger();
  ASSERT_EQ(Bi().PathName(), zav);
  // Save As first takes the data file's name; it stays when cancelled.
  CancelDialog();
  W().mnuCreateNewFile->trigger();
  EXPECT_EQ(Bi().PathName(), vt2);
  W().mnuUpdate->trigger();
  EXPECT_TRUE(std::filesystem::exists(vt2));
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{vt2, zav}));
}

TEST_F(FileCommandsTest, NewGivesAFreshUntitledCaseOnPageZero) {
  Choose(WriteCase("a.VT2", "岸壁"));
  W().mnuOpen->trigger();
  Pages().mnuInput[4]->trigger();
  W().tlbMain->Button(1)->trigger();
  EXPECT_EQ(Title(), DesignCase().業務名称());
  EXPECT_EQ(Bi().PathName(), "無題");
  EXPECT_EQ(Caption(), CaptionOf("無題"));
  EXPECT_EQ(PageState::CurrentPage, 0);
  // The switch to page 0 stores the blank loads of the new case as the 0
  // the load grids show; the new case as the pages show it is the one
  // later changes are measured against, so it reads as unchanged.
  EXPECT_FALSE(W().caseChanges.Modified(Bi()));
}

// The question before a case is left: New, Open, a recent file, Exit and
// closing the window all ask it when the case has changed, and stop when
// the engineer cancels or the save after Yes does not happen.
TEST_F(FileCommandsTest, TheSaveQuestionStopsTheCommandUnlessTheCaseWasSaved) {
  const std::string other = WriteCase("other.VT2", "他");
  enum Command { New, Open, Recent, Exit, Close };
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    bool dialogCancelled;  // Yes on the unnamed case, then Cancel in the dialog
    bool goesOn;
  };
  const Case cases[] = {{"cancel", {Answer::Cancel}, false, false},
                        {"yes, dialog cancelled", {Answer::Yes}, true, false},
                        {"no", {Answer::No}, false, true}};
  int run = 0;
  for (Command cmd : {New, Open, Recent, Exit, Close}) {
    for (const Case& c : cases) {
      StoreRecent({other});
      window.reset();
      StartWindow();
      W().mnuNew->trigger();
      const std::string edited = "編集中" + std::to_string(++run);
      ChangeCase(edited);
      platform->ui.messages.clear();
      if (cmd == Exit) {
        // Exit says first that the changed case is incomplete (a new case
        // has no seismic intensities); the engineer ends all the same.
        DataCheck(Bi());
        ASSERT_FALSE(CheckPasses(Bi()));
        platform->ui.Answer(Answer::Yes);
      }
      for (Answer a : c.answers) platform->ui.Answer(a);
      if (c.dialogCancelled) CancelDialog();
      switch (cmd) {
        case New: W().mnuNew->trigger(); break;
        case Open:
          if (c.goesOn) Choose(other);
          W().mnuOpen->trigger();
          break;
        case Recent: W().mnuRecentFile[1]->trigger(); break;
        case Exit: W().mnuEnd->trigger(); break;
        case Close: W().close(); break;
      }
      const std::string what = std::to_string(cmd) + " " + c.name;
      ASSERT_FALSE(Messages().empty()) << what;
      EXPECT_EQ(Messages().back(), kPrompt) << what;
      EXPECT_EQ(platform->ui.messages.back().buttons, Platform::Buttons::YesNoCancel);
      EXPECT_EQ(platform->ui.messages.back().icon, Platform::Icon::None);
      EXPECT_EQ(platform->ui.messages.back().title, Session::AppTitle);
      const bool leaves = cmd == Exit || cmd == Close;
      if (leaves) {
        EXPECT_EQ(W().isVisible(), !c.goesOn) << what;
      } else if (c.goesOn) {
        EXPECT_NE(Title(), edited) << what;
      } else {
        EXPECT_EQ(Title(), edited) << what;
        EXPECT_EQ(Bi().PathName(), "無題") << what;
        EXPECT_TRUE(W().caseChanges.Modified(Bi())) << what;
      }
    }
  }
}

TEST_F(FileCommandsTest, YesSavesFirstAndTheRecentFileChosenIsTheOneOpened) {
  // The case open is entry 2; saving it moves it to the top, and the file
  // chosen (entry 1 when clicked) must still be the one opened.
  const std::string a = WriteCase("a.VT2", "A");
  const std::string b = WriteCase("b.VT2", "B");
  StoreRecent({a, b});
  window.reset();
  StartWindow();
  W().mnuRecentFile[2]->trigger();
  ASSERT_EQ(Title(), "B");
  ASSERT_EQ(StoredRecent(), (std::vector<std::string>{b, a}));
  ChangeCase("B2");
  platform->ui.Answer(Answer::Yes);
  W().mnuRecentFile[2]->trigger();  // a
  EXPECT_EQ(FirstLine(b), "\"B2\"");
  EXPECT_EQ(Title(), "A");
  EXPECT_EQ(Bi().PathName(), a);
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{a, b}));
}

// The Open and Save As dialogs start in "DATA" beside the program while the
// user may create files there; otherwise (the folder missing, a file in its
// place, a folder the user may not write: see the installed program's
// test) in the user's own folder, which the dialog finds.
TEST_F(FileCommandsTest, TheDialogsStartInDataWhileTheUserMayCreateFilesThere) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void()> make;
    std::string first;
  } cases[] = {
      {"the folder beside the program", [] {}, (tempDir / "DATA").string()},
      {"no folder", [this] { fs::remove_all(tempDir / "DATA"); }, ""},
      {"a file in its place", [this] { std::ofstream(tempDir / "DATA") << "x"; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    platform->ui.fileDialogs.clear();
    CancelDialog();
    W().mnuOpen->trigger();
    CancelDialog();
    W().mnuCreateNewFile->trigger();
    ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform->ui.fileDialogs[0].initialFolder, c.first) << "Open";
    EXPECT_EQ(platform->ui.fileDialogs[1].initialFolder, c.first) << "Save As";
    EXPECT_FALSE(fs::exists(tempDir / "DATA") && fs::is_directory(tempDir / "DATA") &&
                 !fs::is_empty(tempDir / "DATA"))
        << "the test of the folder leaves nothing in it";
  }
}

// A case name keeps what the engineer typed: the data file's extension is
// added unless the name ends in it (any letter case), and the export takes
// the data file's name with its own extension, so no two cases share one.
TEST_F(FileCommandsTest, SaveAsKeepsTheNameAsTypedAndGivesEachCaseItsOwnExport) {
  namespace fs = std::filesystem;
  const struct {
    const char* typed;
    const char* file;
    const char* exported;
    const char* caption;
  } cases[] = {
      {"護岸H=2.5", "護岸H=2.5.VT2", "護岸H=2.5.LDW", "護岸H=2.5"},
      {"護岸H=2.8", "護岸H=2.8.VT2", "護岸H=2.8.LDW", "護岸H=2.8"},
      {"Ver1.2", "Ver1.2.VT2", "Ver1.2.LDW", "Ver1.2"},
      {"ケースB.", "ケースB..VT2", "ケースB..LDW", "ケースB."},
      {"x.vt2", "x.vt2", "x.ldw", "x"},
      {"y.RQ2", "y.VT2", "y.LDW", "y"},
      // Two cases whose names differ only in the extension's letter case.
      {"護岸.VT2", "護岸.VT2", "護岸.LDW", "護岸"},
      {"護岸.vt2", "護岸.vt2", "護岸.ldw", "護岸"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ChangeCase(c.typed);
    Choose((tempDir / "DATA" / c.typed).string());
    W().mnuCreateNewFile->trigger();
    const std::string file = (tempDir / "DATA" / c.file).string();
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    EXPECT_EQ(FirstLine(file), "\"" + std::string(c.typed) + "\"");
    GCC_STRING_COPY_FALSE_WARNING_END
    EXPECT_EQ((*TextFile::ReadLines(tempDir / "DATA" / c.exported)).at(0), "1");
    EXPECT_EQ(Bi().PathName(), file);
    EXPECT_EQ(StoredRecent().at(0), file);
    EXPECT_EQ(Caption(), CaptionOf(c.caption));
    EXPECT_FALSE(W().caseChanges.Modified(Bi()));
  }
  // Every case in a file of its own and an export of its own; nothing asked.
  EXPECT_EQ(std::distance(fs::directory_iterator(tempDir / "DATA"), {}), 16);
  EXPECT_EQ(FirstLine((tempDir / "DATA" / "護岸.VT2").string()), "\"護岸.VT2\"");
  EXPECT_TRUE(Messages().empty());
  // The name typed again is the same case: the question names it.
  platform->ui.Answer(Answer::Cancel);
  Choose((tempDir / "DATA" / "護岸H=2.5").string());
  W().mnuCreateNewFile->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"既存の [護岸H=2.5] に上書きしますか？"});
}

// A case its owner may not write (a checked, signed case) is not replaced
// by Save nor by Save As onto it, also by the superuser: the save stops
// with the cause, and the case stays open, under its name, and changed.
TEST_F(FileCommandsTest, AWriteProtectedCaseIsNotReplaced) {
  namespace fs = std::filesystem;
  const std::string path = WriteCase("signed.VT2", "署名済み");
  Choose(path);
  W().mnuOpen->trigger();
  fs::permissions(path, fs::perms(0444));
  const std::string before = datafile_test::ReadBytes(path);
  const std::string refused =
      path + " ﾌｧｲﾙに保存できません。\n原因: " + path + " は読み取り専用のファイルのため、上書きできません。";
  ChangeCase("変更後");
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();  // Ctrl+S
  EXPECT_EQ(Messages(), std::vector<std::string>{refused});
  // Save As onto it, answering Yes to the question.
  platform->ui.Answer(Answer::Yes);
  Choose(path);
  W().mnuCreateNewFile->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{refused, "既存の [signed] に上書きしますか？", refused}));
  EXPECT_EQ(datafile_test::ReadBytes(path), before);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
  EXPECT_EQ(Title(), "変更後");
  EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  EXPECT_EQ(Bi().PathName(), path);
  EXPECT_EQ(Caption(), CaptionOf("signed"));
}

// In a group's case folder any member may put a symbolic link under any
// name. A save follows none of another user's: the export replaces the
// link, the data file (swapped for a link after it was opened) and Save As
// onto a link to a file not there yet are refused with the cause, and
// nothing is written through the link. The superuser gives the links to
// another user to stand for the colleague.
TEST_F(FileCommandsTest, ASaveNeverFollowsAColleaguesLink) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a link to another user";
  namespace fs = std::filesystem;
  const auto home = tempDir / "home";
  fs::create_directory(home);
  const auto profile = home / ".profile", bashrc = home / ".bashrc", login = home / ".bash_login";
  for (const auto& f : {profile, bashrc}) std::ofstream(f, std::ios::binary) << "# mine\n";
  auto colleaguesLink = [](const fs::path& to, const fs::path& link) {
    fs::remove(link);
    fs::create_symlink(to, link);
    ASSERT_EQ(::lchown(link.c_str(), 65534, static_cast<gid_t>(-1)), 0);
  };
  auto refused = [](const fs::path& p) {
    return p.string() + " ﾌｧｲﾙに保存できません。\n原因: " + p.string() +
           " は他のユーザーのシンボリックリンクのため、書き込めません。";
  };
  auto mineUnchanged = [&] {
    EXPECT_EQ(datafile_test::ReadBytes(profile.string()), "# mine\n");
    EXPECT_EQ(datafile_test::ReadBytes(bashrc.string()), "# mine\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(login)));
  };

  // The export: the case is saved and its export takes the link's place.
  const std::string shared2 = WriteCase("共有2.VT2", "共有");
  const auto export2 = tempDir / "共有2.LDW";
  colleaguesLink(profile, export2);
  Choose(shared2);
  W().mnuOpen->trigger();
  ChangeCase("保存1");
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(FirstLine(shared2), "\"保存1\"");
  EXPECT_EQ(fs::symlink_status(export2).type(), fs::file_type::regular);
  EXPECT_EQ(FirstLine(export2.string()), "1");
  mineUnchanged();

  // The data file, swapped for a link after the case was opened.
  const std::string shared = WriteCase("共有.VT2", "$(touch ~/x)");
  fs::remove(tempDir / "共有.LDW");
  Choose(shared);
  W().mnuOpen->trigger();
  colleaguesLink(bashrc, shared);
  ChangeCase("保存2");
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{refused(shared)});
  EXPECT_TRUE(fs::is_symlink(shared));
  EXPECT_FALSE(fs::exists(fs::symlink_status(tempDir / "共有.LDW"))) << "no export of a case not saved";
  EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  EXPECT_EQ(Bi().PathName(), shared);
  mineUnchanged();

  // Save As onto a link to a name not there yet: the name is taken, so the
  // overwrite question comes first; Yes is refused all the same.
  const auto dangling = tempDir / "dang2.VT2";
  colleaguesLink(login, dangling);
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Yes);
  Choose((tempDir / "dang2").string());
  W().mnuCreateNewFile->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"既存の [dang2] に上書きしますか？", refused(dangling)}));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_FALSE(fs::exists(fs::symlink_status(tempDir / "dang2.LDW")));
  EXPECT_EQ(Bi().PathName(), shared);
  mineUnchanged();
  fs::remove_all(home);
}

// An imported case (a sibling program's file, a file of the previous
// edition) was never kept under the data file's name: its first save asks
// before it replaces a case of that name, which someone else may have
// saved beside it. No goes to the save dialog, Cancel saves nothing. Once
// saved, the case is kept in that file and saved without a question.
TEST_F(FileCommandsTest, AnImportAsksBeforeItReplacesACaseOfItsName) {
  namespace fs = std::filesystem;
  const std::string vt2 = (tempDir / "取込.VT2").string();
  const struct {
    const char* what;
    bool legacy;      // a ".ZAV" file, otherwise a ".RQ2" file
    bool caseThere;   // a colleague's "取込.VT2" beside it
    std::vector<Answer> answers;
    bool replaced;
  } cases[] = {
      {"sibling, no case of its name", false, false, {}, true},
      {"sibling, yes", false, true, {Answer::Yes}, true},
      {"sibling, cancel", false, true, {Answer::Cancel}, false},
      {"sibling, no, then the dialog cancelled", false, true, {Answer::No}, false},
      {"legacy, no case of its name", true, false, {}, true},
      {"legacy, yes", true, true, {Answer::Yes}, true},
      {"legacy, cancel", true, true, {Answer::Cancel}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"取込.VT2", "取込.LDW", "取込.ZAV", "取込.RQ2"}) fs::remove(tempDir / name);
    std::string opened;
    if (c.legacy) {
      opened = (tempDir / "取込.ZAV").string();
      fs::rename(WriteCase("取込.VT2", "旧版"), opened);
      fs::remove(tempDir / "取込.LDW");
    } else {
      opened = WriteSibling("取込.RQ2");
    }
    if (c.caseThere) WriteCase("取込.VT2", "同僚");
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);  // the case before
    Choose(opened);
    W().mnuOpen->trigger();
    ChangeCase("取り込んだ");
    platform->ui.messages.clear();
    platform->ui.fileDialogs.clear();
    for (Answer a : c.answers) platform->ui.Answer(a);
    const bool dialog = !c.answers.empty() && c.answers.back() == Answer::No;
    if (dialog) CancelDialog();
    W().mnuUpdate->trigger();
    if (c.caseThere) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"既存の [取込] に上書きしますか？"});
    } else {
      EXPECT_TRUE(Messages().empty());
    }
    EXPECT_EQ(FirstLine(vt2), c.replaced ? "\"取り込んだ\"" : "\"同僚\"");
    EXPECT_EQ(W().caseChanges.Modified(Bi()), !c.replaced);
    if (dialog) {
      ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
      EXPECT_TRUE(platform->ui.fileDialogs[0].save);
      EXPECT_EQ(platform->ui.fileDialogs[0].fileName, "取込");
      EXPECT_EQ(platform->ui.fileDialogs[0].initialFolder, tempDir.string() + "/");
    } else {
      EXPECT_TRUE(platform->ui.fileDialogs.empty());
    }
    if (!c.replaced) continue;
    // The case is now kept in that file: the next save asks nothing.
    ChangeCase("二度目");
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FirstLine(vt2), "\"二度目\"");
  }
}

// The file's name heads every report, written in the data file's code page:
// a name with characters that code page cannot hold is named with them at
// the save dialog, nothing is written, and the dialog asks again with the
// name for the engineer to change. Characters the code page holds (①, －)
// are taken.
TEST_F(FileCommandsTest, ANameTheReportsCannotPrintIsNamedAndAskedAgain) {
  namespace fs = std::filesystem;
  const fs::path data = tempDir / "DATA";
  for (bool saveAs : {true, false}) {
    SCOPED_TRACE(saveAs ? "名前を付けて保存" : "上書き保存 of an untitled case");
    W().mnuNew->trigger();
    platform->ui.messages.clear();
    platform->ui.fileDialogs.clear();
    ChangeCase("岸壁");
    Choose((data / "岸壁😀𠮷A").string());
    Choose((data / (saveAs ? "岸壁①－A" : "岸壁B")).string());
    if (saveAs)
      W().mnuCreateNewFile->trigger();
    else
      W().mnuUpdate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイル名「岸壁😀𠮷A」の「😀𠮷」は帳票に印字できません。\n"
                                                   "別の文字で名前を付けてください。"});
    ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform->ui.fileDialogs[1].fileName, "岸壁😀𠮷A");
    EXPECT_EQ(platform->ui.fileDialogs[1].initialFolder, data.string() + "/");
    EXPECT_FALSE(fs::exists(data / "岸壁😀𠮷A.VT2"));
    const std::string file = (data / (saveAs ? "岸壁①－A.VT2" : "岸壁B.VT2")).string();
    EXPECT_EQ(Bi().PathName(), file);
    EXPECT_EQ(FirstLine(file), "\"岸壁\"");
    EXPECT_EQ(Caption(), CaptionOf(saveAs ? "岸壁①－A" : "岸壁B"));
  }
}

// The case's folder, renamed since the case was opened and another folder
// put in its place (here by the engineer herself, in a file manager): Save
// writes into neither. It says that the folder is no longer the one the
// case came from; the case stays open and changed, and Save As may place
// it anew.
TEST_F(FileCommandsTest, ASaveAfterTheCasesFolderWasReplacedWritesNothing) {
  namespace fs = std::filesystem;
  const fs::path proj = tempDir / "proj", moved = tempDir / "proj.moved";
  fs::create_directories(proj);
  const fs::path wall = proj / "wall.VT2";
  fs::rename(WriteCase("wall.VT2", "壁"), wall);
  fs::rename(tempDir / "wall.LDW", proj / "wall.LDW");
  Choose(wall.string());
  W().mnuOpen->trigger();
  ChangeCase("保存");
  fs::rename(proj, moved);
  fs::create_directories(proj);
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{wall.string() + " ﾌｧｲﾙに保存できません。\n原因: " + proj.string() +
                                                 " は、開いた後で移動されたか、別のフォルダーに置き換えられています。"});
  EXPECT_TRUE(fs::is_empty(proj));
  EXPECT_EQ(FirstLine((moved / "wall.VT2").string()), "\"壁\"");
  EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  // Save As takes the folder the engineer chooses.
  Choose(wall.string());
  W().mnuCreateNewFile->trigger();
  EXPECT_EQ(FirstLine(wall.string()), "\"保存\"");
  EXPECT_FALSE(W().caseChanges.Modified(Bi()));
}

// The case "proj/wall.VT2" open from a folder a group shares (2770): the
// colleague renames the project folder and puts in its place a link to the
// engineer's own case folder, or a folder of his own. 上書き保存 writes
// nothing through the link nor into his folder: the engineer's other case
// of that name stays, the shared case is as it was, and the message names
// the colleague's link or the folder.
TEST_F(FileCommandsTest, AColleaguesSwapOfTheCasesFolderReceivesNothing) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", proj = shared / "proj", moved = shared / "proj.moved";
  const fs::path cases = tempDir / "home" / "cases";
  const fs::path wall = proj / "wall.VT2";
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link to the engineer's folder" : "a folder of the colleague's");
    fs::remove_all(shared);
    fs::remove_all(cases);
    fs::create_directories(cases);
    fs::rename(WriteCase("wall.VT2", "私の別の壁"), cases / "wall.VT2");
    fs::remove(tempDir / "wall.LDW");
    Colleague::SharedFolder(shared, 02770);
    Colleague::SharedFolder(proj, 02770);
    fs::rename(WriteCase("wall.VT2", "共有の壁"), wall);
    fs::rename(tempDir / "wall.LDW", proj / "wall.LDW");
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(wall.string());
    W().mnuOpen->trigger();
    ChangeCase("保存");
    ASSERT_TRUE(Colleague::Rename(proj, moved));
    ASSERT_TRUE(link ? Colleague::MakeLink(cases, proj) : Colleague::MakeFolder(proj));
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    const std::string cause = link ? proj.string() + " は他のユーザーのシンボリックリンクのため、書き込めません。"
                                   : proj.string() + " は、開いた後で移動されたか、別のフォルダーに置き換えられています。";
    EXPECT_EQ(Messages(), std::vector<std::string>{wall.string() + " ﾌｧｲﾙに保存できません。\n原因: " + cause});
    EXPECT_EQ(std::distance(fs::directory_iterator(cases), {}), 1);
    EXPECT_EQ(FirstLine((cases / "wall.VT2").string()), "\"私の別の壁\"");
    EXPECT_EQ(FirstLine((moved / "wall.VT2").string()), "\"共有の壁\"");
    if (!link) {
      EXPECT_TRUE(fs::is_empty(proj));
    }
    EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  }
}

// A case protected with 0600 in a folder a group shares (2770) and open:
// the colleague, who may rename there, takes its file away, or puts a file
// of his own that everyone may read and write in its place. 上書き保存 gives
// the case and its export no more rights than the file the case was read
// from, so the colleague reads neither; a change of the engineer's own to
// that file's rights (the same file) is kept. A case kept to a group of
// hers that he is not in (0640) keeps that group, not that of the file he
// put in its place.
TEST_F(FileCommandsTest, AProtectedCaseStaysProtectedWhateverTheColleaguePutsInItsPlace) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", proj = shared / "proj";
  const fs::path wall = proj / "wall.VT2", exported = proj / "wall.LDW";
  const struct {
    const char* what;
    int change;  // 0: the file taken away, 1: the colleague's file in its place, 2: the engineer's chmod 640,
                 // 3: as 1, her case kept to a group of hers (0640)
    mode_t saved;
  } cases[] = {
      {"the file taken away", 0, 0600},
      {"a file of the colleague's, 0666, in its place", 1, 0600},
      {"the engineer's own chmod 640", 2, 0640},
      {"a file of the colleague's, 0666, in place of her case kept to a group of hers", 3, 0640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(LayProtectedCase(shared, proj, wall, exported));
    if (c.change == 3) {
      ASSERT_EQ(::chown(wall.c_str(), ::geteuid(), ::getegid()), 0);
      ASSERT_EQ(::chmod(wall.c_str(), 0640), 0);
    }
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(wall.string());
    W().mnuOpen->trigger();
    ChangeCase("保存");
    if (c.change == 2) {
      ASSERT_EQ(::chmod(wall.c_str(), 0640), 0);
    } else {
      ASSERT_TRUE(Colleague::Rename(wall, proj / "taken.VT2"));
      if (c.change == 1) {
        { std::ofstream(wall) << "the colleague's"; }
        Colleague::Give(wall);
        ASSERT_EQ(::chmod(wall.c_str(), 0666), 0);
      }
    }
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(MessagesBesideTheGroupFolderWarning().empty());
    EXPECT_EQ(FirstLine(wall.string()), "\"保存\"");
    struct stat st {};
    ASSERT_EQ(::lstat(wall.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.saved);
    ASSERT_EQ(::lstat(exported.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (c.change != 2) {
      EXPECT_FALSE(Colleague::CanRead(wall));
      EXPECT_FALSE(Colleague::CanRead(exported));
    }
    // A second save keeps what the first gave.
    ChangeCase("再保存");
    W().mnuUpdate->trigger();
    ASSERT_EQ(::lstat(wall.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.saved);
  }
}

// A name with a line feed, a tab or another control character would break
// the header line of every report: Save As names it (each such character
// shown as "?"), writes nothing, and asks again.
TEST_F(FileCommandsTest, SaveAsRefusesANameWithAControlCharacter) {
  namespace fs = std::filesystem;
  const fs::path data = tempDir / "DATA";
  ChangeCase("岸壁");
  for (const std::string name : {"NL\nX", "TAB\tX", "CR\rX"}) {
    SCOPED_TRACE(name);
    platform->ui.messages.clear();
    Choose((data / name).string());
    CancelDialog();
    W().mnuCreateNewFile->trigger();
    std::string shown = name;
    shown[shown.find_first_of("\n\t\r")] = '?';
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイル名「" + shown +
                                                   "」には改行やタブなどの制御文字があるため、帳票に印字できません。\n"
                                                   "別の名前を付けてください。"});
    EXPECT_TRUE(fs::is_empty(data));
  }
}

// A colleague's case named with a line feed opens; its name is shown with
// a "?" in its place, in the caption and in the recent list, never as a
// break of the line.
TEST_F(FileCommandsTest, ACaseNamedWithALineFeedIsShownWithAQuestionMark) {
  const std::string path = WriteCase("NL\nX.VT2", "同僚");
  Choose(path);
  W().mnuOpen->trigger();
  EXPECT_EQ(Title(), "同僚");
  EXPECT_EQ(Caption(), CaptionOf("NL?X"));
  EXPECT_EQ(RecentMenu(), std::vector<std::string>{"&1 " + (tempDir / "NL?X.VT2").string()});
  EXPECT_EQ(StoredRecent(), std::vector<std::string>{path}) << "the path itself is kept";

  // A file so named that is no data file, or a damaged one, is named the
  // same way in the message that refuses it.
  namespace fs = std::filesystem;
  const fs::path notACase = tempDir / "NL\nY.VT2";
  std::ofstream(notACase, std::ios::binary) << "a letter\r\n";
  const std::string damaged = WriteCase("NL\nZ.VT2", "壊れた");
  fs::resize_file(damaged, fs::file_size(damaged) - 5);
  const std::pair<std::string, std::string> refused[] = {
      {notACase.string(), " ﾃﾞｰﾀﾌｧｲﾙではないため開けません。"},
      {damaged, " ﾌｧｲﾙが壊れているため開けません。"},
  };
  for (const auto& [file, refusal] : refused) {
    platform->ui.messages.clear();
    Choose(file);
    W().mnuOpen->trigger();
    std::string shown = file;
    shown[shown.find('\n')] = '?';
    // The refusal's first line names the file; a cause may follow.
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].substr(0, said[0].find('\n')), shown + refusal);
  }
  EXPECT_EQ(Title(), "同僚");
}

namespace {
// What the colleague does at a step of the window's reading of a case
// (MainWindow::AtReadStep), for as long as the object lives.
struct ColleagueAtTheRead {
  ColleagueAtTheRead(MainWindow& w, std::function<void(TextFile::ReadStep)> act) : window(w) {
    window.AtReadStep = std::move(act);
  }
  ~ColleagueAtTheRead() { window.AtReadStep = nullptr; }
  ColleagueAtTheRead(const ColleagueAtTheRead&) = delete;
  ColleagueAtTheRead& operator=(const ColleagueAtTheRead&) = delete;
  MainWindow& window;
};
}  // namespace

// The engineer opens her protected case (0600) in a folder the group
// shares (2770), as the colleague acts at a step of the open: he renames
// his file, which all may read and write (0666), over her case once it is
// read; or he moves the project folder away once it is walked and puts a
// folder of his own, with a case of his under her case's name, in its
// place. 上書き保存 then gives her case no more rights than the file she
// read (he reads neither the case nor its export), or writes nothing into
// his folder and says that the folder is no longer hers.
TEST_F(FileCommandsTest, ARaceAgainstTheOpenNeitherWidensHerRightsNorMovesHerSave) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", proj = shared / "proj", moved = shared / "proj.moved";
  const fs::path wall = proj / "wall.VT2", exported = proj / "wall.LDW";
  auto his = [](const fs::path& file) {
    return Colleague::Run({"sh", "-c", "umask 0; echo his > '" + file.string() + "'"}) == 0;
  };
  for (const bool folderSwapped : {false, true}) {
    SCOPED_TRACE(folderSwapped ? "the folder swapped between the walk and the read" : "his file renamed over hers");
    ASSERT_NO_FATAL_FAILURE(LayProtectedCase(shared, proj, wall, exported));
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    {
      ColleagueAtTheRead race(W(), [&](TextFile::ReadStep step) {
        if (step != (folderSwapped ? TextFile::ReadStep::Walked : TextFile::ReadStep::Read)) return;
        if (folderSwapped) {
          ASSERT_TRUE(Colleague::Rename(proj, moved));
          ASSERT_TRUE(Colleague::MakeFolder(proj));
          ASSERT_TRUE(his(wall));
        } else {
          ASSERT_TRUE(his(proj / "his.VT2"));
          ASSERT_TRUE(Colleague::Rename(proj / "his.VT2", wall));
        }
      });
      Choose(wall.string());
      W().mnuOpen->trigger();
    }
    EXPECT_EQ(Title(), "秘密の壁");
    ChangeCase("保存");
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    struct stat st {};
    if (folderSwapped) {
      EXPECT_EQ(Messages(), std::vector<std::string>{wall.string() + " ﾌｧｲﾙに保存できません。\n原因: " +
                                                     proj.string() +
                                                     " は、開いた後で移動されたか、別のフォルダーに置き換えられています。"});
      EXPECT_EQ(datafile_test::ReadBytes(wall.string()), "his\n");
      EXPECT_EQ(std::distance(fs::directory_iterator(proj), {}), 1);
      EXPECT_EQ(FirstLine((moved / "wall.VT2").string()), "\"秘密の壁\"");
      EXPECT_TRUE(W().caseChanges.Modified(Bi()));
    } else {
      EXPECT_TRUE(MessagesBesideTheGroupFolderWarning().empty());
      EXPECT_EQ(FirstLine(wall.string()), "\"保存\"");
      ASSERT_EQ(::lstat(wall.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      ASSERT_EQ(::lstat(exported.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      EXPECT_FALSE(Colleague::CanRead(wall));
      EXPECT_FALSE(Colleague::CanRead(exported));
    }
  }
}

// The colleague swaps the engineer's project folder for a folder of his
// own the moment she imports a sibling program's file from it (once the
// folder is walked, or once the file is read): her first 上書き保存 writes
// nothing into his folder, nor her case's export.
TEST_F(FileCommandsTest, AFolderSwappedDuringAnImportReceivesNoSave) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", proj = shared / "proj", moved = shared / "proj.moved";
  for (const TextFile::ReadStep at : {TextFile::ReadStep::Walked, TextFile::ReadStep::Read}) {
    SCOPED_TRACE(at == TextFile::ReadStep::Walked ? "once the folder is walked" : "once the file is read");
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    Colleague::SharedFolder(proj, 02770);
    fs::rename(WriteSibling("取込.RQ2"), proj / "取込.RQ2");
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    {
      ColleagueAtTheRead race(W(), [&](TextFile::ReadStep step) {
        if (step != at) return;
        ASSERT_TRUE(Colleague::Rename(proj, moved));
        ASSERT_TRUE(Colleague::MakeFolder(proj));
      });
      Choose((proj / "取込.RQ2").string());
      W().mnuOpen->trigger();
    }
    ASSERT_EQ(Bi().PathName(), (proj / "取込.VT2").string());
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{(proj / "取込.VT2").string() + " ﾌｧｲﾙに保存できません。\n原因: " +
                                                   proj.string() +
                                                   " は、開いた後で移動されたか、別のフォルダーに置き換えられています。"});
    EXPECT_TRUE(fs::is_empty(proj));
    EXPECT_FALSE(fs::exists(moved / "取込.VT2"));
  }
}

// A case of the colleague's, and a case reached through his link, open
// with a word in the status bar that says whose it is; the word goes with
// the case. A save through his link is refused and names it.
TEST_F(FileCommandsTest, ACaseOfAnotherUserIsSaidToBeHisAtTheOpen) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", cases = tempDir / "cases";
  Colleague::SharedFolder(shared, 02770);
  fs::create_directories(cases);
  const fs::path hisCase = shared / "his.VT2";
  fs::rename(WriteCase("his.VT2", "彼の壁"), hisCase);
  fs::remove(tempDir / "his.LDW");
  Colleague::Give(hisCase);
  fs::rename(WriteCase("mine.VT2", "私の壁"), cases / "mine.VT2");
  fs::remove(tempDir / "mine.LDW");
  Colleague::Link(cases, shared / "proj");
  auto note = [this]() -> std::string {
    const auto* label = W().findChild<QLabel*>("lblCaseOwner");
    return label ? label->text().toStdString() : std::string();
  };
  const passwd* colleague = ::getpwuid(Colleague::kUid);
  ASSERT_TRUE(colleague);

  Choose(hisCase.string());
  W().mnuOpen->trigger();
  EXPECT_EQ(Title(), "彼の壁");
  EXPECT_EQ(note(), "このデータファイルは他のユーザー（" + std::string(colleague->pw_name) + "）のものです。");

  const fs::path throughLink = shared / "proj" / "mine.VT2";
  Choose(throughLink.string());
  W().mnuOpen->trigger();
  EXPECT_EQ(Title(), "私の壁");
  EXPECT_EQ(note(), (shared / "proj").string() + " は他のユーザーのシンボリックリンクです。");
  ChangeCase("保存");
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{throughLink.string() + " ﾌｧｲﾙに保存できません。\n原因: " +
                                                 (shared / "proj").string() +
                                                 " は他のユーザーのシンボリックリンクのため、書き込めません。"});
  EXPECT_EQ(FirstLine((cases / "mine.VT2").string()), "\"私の壁\"");

  platform->ui.Answer(Answer::No);
  W().mnuNew->trigger();
  EXPECT_EQ(note(), "");
}

// In a folder a group shares with the sticky bit (3770), the engineer (a
// user of the group; the superuser may replace anything) opens the
// colleague's case, which the group may write, and saves it. Only he may
// replace his file there: the message says so and offers 名前を付けて保存.
// Declined, a later save, or the question before New, goes to the save
// dialog at once, without the same refusal again; accepted, the case is
// saved under the name she gives. As the superuser the check runs in this
// test binary run again as a user of the colleague's group
// (SaveOfHisCaseInAStickyFolder below).
TEST_F(FileCommandsTest, ASaveTheStickyBitRefusesOffersSaveAsOnce) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  passwd engineer{};
  engineer.pw_uid = 4242;
  engineer.pw_gid = Colleague::kGroup;
  if (!NormalUser::CanBecome(engineer, tempDir)) GTEST_SKIP() << "the engineer cannot reach the test folder";
  const fs::path folder = tempDir / "engineer", shared = tempDir / "sticky";
  fs::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), engineer.pw_uid, engineer.pw_gid), 0);
  Colleague::SharedFolder(shared, 03770);
  const fs::path hisCase = shared / "his.VT2";
  fs::rename(WriteCase("his.VT2", "彼の壁"), hisCase);
  fs::rename(tempDir / "his.LDW", shared / "his.LDW");
  for (const auto& f : {hisCase, shared / "his.LDW"}) {
    ASSERT_EQ(::chmod(f.c_str(), 0664), 0);
    Colleague::Give(f);
  }
  const std::string before = datafile_test::ReadBytes(hisCase.string());
  const int code = NormalUser::RunTestAs(&engineer, "FileCommandsTest.SaveOfHisCaseInAStickyFolder", folder,
                                         {"VANTOR_TEST_STICKY=" + shared.string()});
  EXPECT_NE(code, NormalUser::kTooLong) << "the check as the engineer did not end in time";
  EXPECT_EQ(code, 0) << "the check as the engineer (its output above)";
  EXPECT_EQ(datafile_test::ReadBytes(hisCase.string()), before);
  fs::remove_all(folder);
}

namespace {

// Run only by ASaveTheStickyBitRefusesOffersSaveAsOnce, as the engineer.
class SaveOfHisCaseInAStickyFolder : public FileCommandsTest {
  void TestBody() override {
    namespace fs = std::filesystem;
    const char* sticky = std::getenv("VANTOR_TEST_STICKY");
    ASSERT_TRUE(sticky);
    const fs::path shared = sticky, hisCase = shared / "his.VT2", mine = shared / "mine.VT2";
    const std::string refused = hisCase.string() + " ﾌｧｲﾙに保存できません。\n原因: " + hisCase.string() +
                                " は他のユーザーのものです。このフォルダーはスティッキービットが設定されているため、"
                                "その名前のファイルを置き換えられるのは所有者だけです。\n名前を付けて保存しますか？";
    Choose(hisCase.string());
    W().mnuOpen->trigger();
    ASSERT_EQ(Title(), "彼の壁");
    ChangeCase("私の変更");
    // Declined: the case stays changed.
    platform->ui.messages.clear();
    platform->ui.Answer(Answer::No);
    W().mnuUpdate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{refused});
    EXPECT_TRUE(W().caseChanges.Modified(Bi()));
    // Later: the save dialog at once, proposing the case's name in its
    // folder; cancelled, nothing more is said.
    for (const bool beforeNew : {false, true}) {
      SCOPED_TRACE(beforeNew ? "the question before New" : "上書き保存");
      platform->ui.messages.clear();
      platform->ui.fileDialogs.clear();
      CancelDialog();
      if (beforeNew) {
        platform->ui.Answer(Answer::Yes);
        W().mnuNew->trigger();
        EXPECT_EQ(Messages(), std::vector<std::string>{"データは変更されています。保存しますか"});
      } else {
        W().mnuUpdate->trigger();
        EXPECT_TRUE(Messages().empty());
      }
      ASSERT_EQ(platform->ui.fileDialogs.size(), 1u);
      EXPECT_TRUE(platform->ui.fileDialogs[0].save);
      EXPECT_EQ(platform->ui.fileDialogs[0].fileName, "his");
      EXPECT_EQ(platform->ui.fileDialogs[0].initialFolder, shared.string() + "/");
      EXPECT_EQ(Bi().PathName(), hisCase.string());
      EXPECT_TRUE(W().caseChanges.Modified(Bi()));
    }
    // Opened again and saved, Yes to the offer: saved under her name.
    platform->ui.Answer(Answer::No);
    Choose(hisCase.string());
    W().mnuOpen->trigger();
    ChangeCase("私の壁");
    platform->ui.messages.clear();
    platform->ui.Answer(Answer::Yes);
    Choose(mine.string());
    W().mnuUpdate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{refused});
    EXPECT_EQ(Bi().PathName(), mine.string());
    EXPECT_FALSE(W().caseChanges.Modified(Bi()));
    EXPECT_EQ(FirstLine(mine.string()), "\"私の壁\"");
    EXPECT_EQ(FirstLine(hisCase.string()), "\"彼の壁\"");
  }
};
const bool kSaveOfHisCaseInAStickyFolder = NormalUser::AddChildTest([] {
  ::testing::RegisterTest("FileCommandsTest", "SaveOfHisCaseInAStickyFolder", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> FileCommandsTest* { return new SaveOfHisCaseInAStickyFolder; });
});

}  // namespace

// Her own sibling program's file and file of the previous edition, each
// kept to her (0600) or to a group (0640: the colleague's, or one of hers
// he is not in) in the group's folder (2770, whose group a new file there
// takes): 上書き保存 writes the case under its data file's name, a file
// nobody had, and it and its export take no more rights than the file
// read (the mask 022 would give 0644), its group with them, so the
// colleague reads neither where she did not let him read the file.
TEST_F(FileCommandsTest, AnImportOrALegacyCaseKeepsTheRightsOfTheFileRead) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared";
  const struct {
    const char* what;
    const char* file;
    mode_t rights;
    bool hisGroup = false;  // else a group of hers he is not in
  } cases[] = {
      {"a sibling file, 0600", "q1.RQ2", 0600},
      {"a sibling file, 0640, his group", "q1.RQ2", 0640, true},
      {"a sibling file, 0640, a group of hers", "q1.RQ2", 0640},
      {"a legacy file, 0600", "z1.ZAV", 0600},
      {"a legacy file, 0640, his group", "z1.ZAV", 0640, true},
      {"a legacy file, 0640, a group of hers", "z1.ZAV", 0640},
  };
  const mode_t outer = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    const fs::path read = shared / c.file;
    if (TextFile::HasExtension(read, ".ZAV")) {
      fs::rename(WriteCase("z1.VT2", "旧版"), read);
      fs::remove(tempDir / "z1.LDW");
    } else {
      fs::rename(WriteSibling(c.file), read);
    }
    ASSERT_EQ(::chown(read.c_str(), ::geteuid(), c.hisGroup ? Colleague::kGroup : ::getegid()), 0);
    ASSERT_EQ(::chmod(read.c_str(), c.rights), 0);
    ASSERT_EQ(Colleague::CanRead(read), c.hisGroup && (c.rights & 040) != 0);
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(read.string());
    W().mnuOpen->trigger();
    ChangeCase("私の壁");
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(MessagesBesideTheGroupFolderWarning().empty());
    const fs::path saved = fs::path(read).replace_extension(".VT2"), exported = fs::path(read).replace_extension(".LDW");
    EXPECT_EQ(FirstLine(saved.string()), "\"私の壁\"");
    for (const fs::path& f : {saved, exported}) {
      struct stat st {};
      ASSERT_EQ(::lstat(f.c_str(), &st), 0) << f;
      EXPECT_EQ(st.st_mode & 07777, c.rights) << f;
      EXPECT_EQ(Colleague::CanRead(f), c.hisGroup && (c.rights & 040) != 0) << f;
    }
    // Kept in that file now: a second save keeps its rights.
    ChangeCase("再保存");
    W().mnuUpdate->trigger();
    EXPECT_EQ(fs::status(saved).permissions(), fs::perms(c.rights));
  }
  ::umask(outer);
  fs::remove_all(shared);
}

// The colleague's links in the group's folder lead to her private files
// (0600 in her folder 0700): handover.RQ2 to her sibling file, old-wall.ZAV
// to her file of the previous edition. Opened through them, the case says
// it came through his link; her first 上書き保存 asks before it writes
// beside his link, naming the link and her file: Cancel writes nothing, No
// goes to the save dialog, Yes saves, no wider than her file.
TEST_F(FileCommandsTest, ACaseReadThroughHisLinkIsNotSavedBesideItWithoutAQuestion) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", mine = tempDir / "private";
  const struct {
    const char* what;
    const char* link;
    const char* target;
    Answer answer;
  } cases[] = {
      {"sibling, cancel", "handover.RQ2", "secret.RQ2", Answer::Cancel},
      {"sibling, no", "handover.RQ2", "secret.RQ2", Answer::No},
      {"sibling, yes", "handover.RQ2", "secret.RQ2", Answer::Yes},
      {"legacy, cancel", "old-wall.ZAV", "secret.ZAV", Answer::Cancel},
      {"legacy, yes", "old-wall.ZAV", "secret.ZAV", Answer::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared);
    fs::remove_all(mine);
    Colleague::SharedFolder(shared, 02770);
    fs::create_directories(mine);
    ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
    const fs::path target = mine / c.target, link = shared / c.link;
    if (TextFile::HasExtension(target, ".ZAV")) {
      fs::rename(WriteCase("secret.VT2", "旧版"), target);
      fs::remove(tempDir / "secret.LDW");
    } else {
      fs::rename(WriteSibling(c.target), target);
    }
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    Colleague::Link(target, link);
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(link.string());
    W().mnuOpen->trigger();
    const auto* label = W().findChild<QLabel*>("lblCaseOwner");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text().toStdString(), link.string() + " は他のユーザーのシンボリックリンクです。");
    ChangeCase("私の壁");
    platform->ui.messages.clear();
    platform->ui.fileDialogs.clear();
    platform->ui.Answer(c.answer);
    if (c.answer == Answer::No) CancelDialog();
    W().mnuUpdate->trigger();
    const fs::path saved = fs::path(link).replace_extension(".VT2");
    EXPECT_EQ(MessagesBesideTheGroupFolderWarning(), std::vector<std::string>{link.string() +
                                                   " は他のユーザーのシンボリックリンクです。開いたファイルはそのリンク先の " +
                                                   target.string() + " です。\n" + saved.string() + " に保存しますか？"});
    EXPECT_EQ(platform->ui.fileDialogs.size(), c.answer == Answer::No ? 1u : 0u);
    if (c.answer != Answer::Yes) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(saved)));
      EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(link).replace_extension(".LDW"))));
      EXPECT_TRUE(W().caseChanges.Modified(Bi()));
      continue;
    }
    EXPECT_EQ(FirstLine(saved.string()), "\"私の壁\"");
    EXPECT_EQ(fs::status(saved).permissions(), fs::perms(0600));
    EXPECT_FALSE(Colleague::CanRead(saved));
    EXPECT_FALSE(Colleague::CanRead(fs::path(link).replace_extension(".LDW")));
    EXPECT_FALSE(W().findChild<QLabel*>("lblCaseOwner")) << "the case is hers now";
    // Saved by her, the case is kept in that file: asked no more.
    ChangeCase("再保存");
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(Messages().empty());
  }
  fs::remove_all(shared);
  fs::remove_all(mine);
}

// An import says whose the file read is, as an open does: the colleague's
// sibling file, and his file renamed over hers while she imports it (once
// the folder is walked): the word names him, for the file she read.
TEST_F(FileCommandsTest, AnImportSaysWhoseTheFileReadIs) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const passwd* colleague = ::getpwuid(Colleague::kUid);
  ASSERT_TRUE(colleague);
  const std::string his = "このデータファイルは他のユーザー（" + std::string(colleague->pw_name) + "）のものです。";
  const fs::path shared = tempDir / "shared";
  auto note = [this]() -> std::string {
    const auto* label = W().findChild<QLabel*>("lblCaseOwner");
    return label ? label->text().toStdString() : std::string();
  };
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "his file renamed over hers during the import" : "his file");
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    const fs::path file = shared / "m6.RQ2";
    fs::rename(WriteSibling("m6.RQ2"), file);
    if (!swapped) Colleague::Give(file);
    const fs::path hisFile = shared / "his.RQ2";
    if (swapped) {
      fs::copy_file(file, hisFile);
      Colleague::Give(hisFile);
    }
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    {
      ColleagueAtTheRead race(W(), [&](TextFile::ReadStep step) {
        if (swapped && step == TextFile::ReadStep::Walked) { ASSERT_TRUE(Colleague::Rename(hisFile, file)); }
      });
      Choose(file.string());
      W().mnuOpen->trigger();
    }
    EXPECT_EQ(Bi().PathName(), (shared / "m6.VT2").string());
    EXPECT_EQ(note(), his);
  }
  // Her own file says nothing.
  fs::remove_all(shared);
  Colleague::SharedFolder(shared, 02770);
  fs::rename(WriteSibling("m6.RQ2"), shared / "m6.RQ2");
  if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
  Choose((shared / "m6.RQ2").string());
  W().mnuOpen->trigger();
  EXPECT_EQ(note(), "");
  fs::remove_all(shared);
}

// Her case of the Windows era, named in code page 932 bytes (typed as
// 護岸), 0600; the colleague saves his own case, 0666, as 護岸.VT2 in UTF-8
// beside it. Her 上書き保存 asks before it replaces his file, which nobody
// opened: Cancel leaves it; Yes replaces it with her case, no wider than
// the file she read. With no file of that name, the case is saved without
// a question, as hers.
TEST_F(FileCommandsTest, ACaseOfAWindowsEraNameAsksBeforeReplacingAFileNobodyOpened) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared";
  const std::string legacyName = TextFile::Cp932NameOf("護岸.VT2");
  ASSERT_FALSE(legacyName.empty());
  const fs::path legacy = shared / legacyName, utf8 = shared / "護岸.VT2";
  const struct {
    const char* what;
    bool hisThere;
    Answer answer;
    const char* expected;  // the first line of 護岸.VT2 afterwards
  } cases[] = {
      {"his case there, cancel", true, Answer::Cancel, "\"彼の壁\""},
      {"his case there, yes", true, Answer::Yes, "\"私の変更\""},
      {"no case there", false, Answer::Yes, "\"私の変更\""},
  };
  const mode_t outer = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    fs::rename(WriteCase("legacy.VT2", "私の壁"), legacy);
    fs::remove(tempDir / "legacy.LDW");
    ASSERT_EQ(::chmod(legacy.c_str(), 0600), 0);
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(utf8.string());
    W().mnuOpen->trigger();
    ASSERT_EQ(Title(), "私の壁");
    if (c.hisThere) {
      fs::rename(WriteCase("his.VT2", "彼の壁"), utf8);
      fs::remove(tempDir / "his.LDW");
      Colleague::Give(utf8);
      ASSERT_EQ(::chmod(utf8.c_str(), 0666), 0);
    }
    ChangeCase("私の変更");
    platform->ui.messages.clear();
    if (c.hisThere) platform->ui.Answer(c.answer);
    W().mnuUpdate->trigger();
    EXPECT_EQ(MessagesBesideTheGroupFolderWarning(), c.hisThere ? std::vector<std::string>{"既存の [護岸] に上書きしますか？"}
                                     : std::vector<std::string>{});
    EXPECT_EQ(FirstLine(utf8.string()), c.expected);
    EXPECT_EQ(FirstLine(legacy.string()), "\"私の壁\"") << "the file of the Windows era stays";
    if (c.answer == Answer::Yes) {
      EXPECT_EQ(fs::status(utf8).permissions(), fs::perms(0600));
      EXPECT_FALSE(Colleague::CanRead(utf8));
    }
  }
  ::umask(outer);
  fs::remove_all(shared);
}

// A long word on whose the case is (a link deep in a long path) never
// widens the window: the status bar shows it in the room it has, and its
// tip holds it whole.
TEST_F(FileCommandsTest, TheOwnerWordNeverWidensTheWindow) {
  W().resize(700, 500);
  QApplication::processEvents();
  const int width = W().width();
  const std::string note = std::string(300, 'x') + " は他のユーザーのシンボリックリンクです。";
  W().ShowCaseOwner(note);
  QApplication::processEvents();
  EXPECT_EQ(W().width(), width);
  const auto* label = W().findChild<QLabel*>("lblCaseOwner");
  ASSERT_TRUE(label);
  EXPECT_LE(label->width(), width);
  EXPECT_EQ(label->toolTip().toStdString(), note);
  W().ShowCaseOwner({});
}

// An installation folder the group may write, without the sticky bit
// (2775): the colleague moves DATA aside and makes his own, 0777, in its
// place. The dialogs start in DATA only when it is the installer's folder
// that nobody else may write, in a program folder where nobody else may
// rename it (one only its owner writes, or one with the sticky bit);
// otherwise in the user's own folder (the dialog's own choice: no first
// folder given), so her new case never lands in his folder. In a program
// folder the group may write without the sticky bit, the installer's DATA
// itself is not used: he may put his own in its place at any time, also
// while her dialog shows it.
TEST_F(FileCommandsTest, TheDialogsStartInDataOnlyWhenTheInstallerAloneMayWriteIt) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path program = tempDir / "install", data = program / "DATA";
  const auto installers = [&] {
    fs::create_directory(data);
    fs::permissions(data, fs::perms(0755));
  };
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string first;
    mode_t programFolder = 02775;
  } cases[] = {
      {"the installer's, 0755, in a program folder the group may write", installers, ""},
      {"the installer's, 0755, in a program folder with the sticky bit", installers, data.string(), 03775},
      {"the installer's, 0755, in a program folder only its owner writes", installers, data.string(), 0755},
      {"his own in its place, 0777",
       [&] {
         ASSERT_TRUE(Colleague::MakeFolder(data));
         ASSERT_EQ(::chmod(data.c_str(), 0777), 0);
       },
       ""},
      {"the installer's, the group may write",
       [&] {
         fs::create_directory(data);
         ASSERT_EQ(::chmod(data.c_str(), 02775), 0);
       },
       ""},
      {"his link to a folder of the installer's",
       [&] {
         fs::create_directory(program / "other");
         fs::permissions(program / "other", fs::perms(0755));
         Colleague::Link(program / "other", data);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(program);
    Colleague::SharedFolder(program, c.programFolder);
    c.plant();
    Session::SetProgramFolder(program);
    W().dlgFileName.clear();
    platform->ui.fileDialogs.clear();
    CancelDialog();
    W().mnuOpen->trigger();
    CancelDialog();
    W().mnuCreateNewFile->trigger();
    ASSERT_EQ(platform->ui.fileDialogs.size(), 2u);
    EXPECT_EQ(platform->ui.fileDialogs[0].initialFolder, c.first) << "Open";
    EXPECT_EQ(platform->ui.fileDialogs[1].initialFolder, c.first) << "Save As";
  }
  Session::SetProgramFolder(tempDir);
  fs::remove_all(program);
}

// Her own sibling file and file of the previous edition, 0600 in the
// group's folder (2770), saved under a name she chooses: with 名前を付けて保存,
// and from 上書き保存 when she declines his link's question (the save dialog
// then opens beside his link). The case was never kept in a file of its
// own: the file chosen gets no more rights than the file read (the mask
// 022 would give 0644), its export neither, so the colleague reads
// neither.
TEST_F(FileCommandsTest, AnImportOrALegacyCaseSavedUnderAChosenNameKeepsTheRightsOfTheFileRead) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", mine = tempDir / "private";
  const struct {
    const char* what;
    const char* file;
    bool throughHisLink;  // else Save As
  } cases[] = {
      {"a sibling file, Save As", "q1.RQ2", false},
      {"a legacy file, Save As", "z1.ZAV", false},
      {"a sibling file through his link, No to the question", "q1.RQ2", true},
      {"a legacy file through his link, No to the question", "z1.ZAV", true},
  };
  const mode_t outer = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(shared);
    fs::remove_all(mine);
    Colleague::SharedFolder(shared, 02770);
    fs::create_directories(mine);
    ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
    const fs::path read = (c.throughHisLink ? mine : shared) / c.file;
    if (TextFile::HasExtension(read, ".ZAV")) {
      fs::rename(WriteCase("z1.VT2", "旧版"), read);
      fs::remove(tempDir / "z1.LDW");
    } else {
      fs::rename(WriteSibling(c.file), read);
    }
    ASSERT_EQ(::chmod(read.c_str(), 0600), 0);
    fs::path opened = read;
    if (c.throughHisLink) {
      opened = shared / (std::string("handover") + fs::path(c.file).extension().string());
      Colleague::Link(read, opened);
    }
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose(opened.string());
    W().mnuOpen->trigger();
    ChangeCase("私の壁");
    platform->ui.messages.clear();
    const fs::path chosen = shared / "mine.VT2";
    Choose(chosen.string());
    if (c.throughHisLink) {
      platform->ui.Answer(Answer::No);
      W().mnuUpdate->trigger();
    } else {
      W().mnuCreateNewFile->trigger();
    }
    ASSERT_EQ(FirstLine(chosen.string()), "\"私の壁\"");
    for (const fs::path& f : {chosen, fs::path(chosen).replace_extension(".LDW")}) {
      struct stat st {};
      ASSERT_EQ(::lstat(f.c_str(), &st), 0) << f;
      EXPECT_EQ(st.st_mode & 07777, 0600u) << f;
      EXPECT_FALSE(Colleague::CanRead(f)) << f;
    }
  }
  ::umask(outer);
  fs::remove_all(shared);
  fs::remove_all(mine);
}

// His link in place of a folder on the case's path: the group's folder
// proj is his link to her private folder (0700), where her sibling file
// and her file of the previous edition are (0600). The first 上書き保存
// asks, naming his link and the file it led to, by the folder it is really
// in (not by the path through his link, which names no file of hers).
TEST_F(FileCommandsTest, HisLinkInPlaceOfTheCasesFolderIsNamedWithTheFileItLedTo) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", mine = tempDir / "private", proj = shared / "proj";
  for (const char* file : {"secret.RQ2", "secret.ZAV"}) {
    SCOPED_TRACE(file);
    fs::remove_all(shared);
    fs::remove_all(mine);
    Colleague::SharedFolder(shared, 02770);
    fs::create_directories(mine);
    ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
    const fs::path target = mine / file;
    if (TextFile::HasExtension(target, ".ZAV")) {
      fs::rename(WriteCase("secret.VT2", "旧版"), target);
      fs::remove(tempDir / "secret.LDW");
    } else {
      fs::rename(WriteSibling(file), target);
    }
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    Colleague::Link(mine, proj);
    if (W().caseChanges.Modified(Bi())) platform->ui.Answer(Answer::No);
    Choose((proj / file).string());
    W().mnuOpen->trigger();
    ChangeCase("私の壁");
    platform->ui.messages.clear();
    platform->ui.Answer(Answer::Cancel);
    W().mnuUpdate->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{proj.string() +
                                                   " は他のユーザーのシンボリックリンクです。開いたファイルはそのリンク先の " +
                                                   target.string() + " です。\n" + (proj / "secret.VT2").string() +
                                                   " に保存しますか？"});
    EXPECT_FALSE(fs::exists(mine / "secret.VT2"));
  }
  fs::remove_all(shared);
  fs::remove_all(mine);
}

// A file of a shape without a footing that still holds footing lengths
// (an older edition kept those typed before the shape was changed) saves
// as the same case with them 0: byte for byte the file of that case with
// none, opened and saved the same way. Either shape without a footing.
TEST_F(FileCommandsTest, FootingLengthsOfAShapeWithoutFootingAreSavedAsZero) {
  auto write = [this](const std::string& name, std::int16_t shape) {
    DesignCase c;
    c.Set業務名称("護岸");
    for (int i = 0; i < 2; ++i)
      for (int key : {1, 128, 2, 256}) c.Set荷重残留水圧(i, key, 0);
    for (int i = 0; i < 3; ++i)
      for (int key : {16, 32}) c.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, 0);
    for (int p = 0; p < 2; ++p)
      for (int i = 2; i < c.荷重土圧数(p); i += 2) c.Set荷重土圧(i, p + 1, 1e-10);
    c.Set形状種類(shape);
    std::string path = (tempDir / name).string();
    ChangeTracking changes;
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path,
                             TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    return path;
  };
  auto openAndSave = [this](const std::string& path) {
    Choose(path);
    W().mnuOpen->trigger();
    EXPECT_EQ(Bi().PathName(), path);
    platform->ui.messages.clear();
    W().mnuUpdate->trigger();
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    return datafile_test::ReadBytes(path);
  };
  for (std::int16_t shape : {2, 3}) {
    SCOPED_TRACE("shape type " + std::to_string(shape));
    const std::string clean = write("clean.VT2", shape);
    // The same file with La, Ha and Sa (line 19) kept.
    std::string bytes = datafile_test::ReadBytes(clean);
    std::size_t at = 0;
    for (int line = 1; line < 19; ++line) at = bytes.find("\r\n", at) + 2;
    ASSERT_EQ(bytes.compare(at, 7, "0,0,0\r\n"), 0);
    bytes.replace(at, 5, "1.5,0.6,0.2");
    const std::string stale = (tempDir / "stale.VT2").string();
    datafile_test::WriteBytes(stale, bytes);
    ASSERT_NE(datafile_test::ReadBytes(stale), datafile_test::ReadBytes(clean)) << "the stale file holds its footing lengths";
    const std::string fromStale = openAndSave(stale);
    EXPECT_EQ(fromStale, openAndSave(clean));
    DesignCase reread;
    ChangeTracking changes;
    ASSERT_EQ(DataFileLayout::LoadBytes(reread, changes, stale, fromStale, {}), DataFileLayout::LoadResult::Read);
    for (int k : {7, 8, 9}) EXPECT_EQ(reread.StoredFields().寸法[k], 0.0) << k;
  }
}

// A data file of the inclined front wall with two counterforts, which the
// shape page cannot show (it would show one, greyed, and save one), is
// refused by the open with the count's line and why; the case open before
// stays, with its caption and the recent list. With one counterfort the
// same file opens without a word.
TEST_F(FileCommandsTest, AnInclinedWallWithTwoCounterfortsIsRefusedAndTheOpenCaseStays) {
  const std::string before = WriteCase("before.VT2", "開いていた壁");
  Choose(before);
  W().mnuOpen->trigger();
  ASSERT_EQ(Title(), "開いていた壁");
  ChangeCase("開いていた壁（変更）");
  const std::vector<std::string> recent = StoredRecent();

  std::vector<std::string> lines = datafile_test::ReadLinesOf(WriteCase("inclined.VT2", "傾斜壁"));
  lines.at(15 - 1) = "2";
  ASSERT_TRUE(lines.at(105 - 1).starts_with("0,"));
  lines.at(105 - 1).replace(0, 1, "1");
  const std::string inclined = (tempDir / "inclined.VT2").string();
  datafile_test::WriteLines(inclined, lines);
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::No);  // the changes of the open case are not saved
  Choose(inclined);
  W().mnuOpen->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kPrompt, inclined + " ﾌｧｲﾙを開けません。\n原因: 105 行目: "
                                                                      "扶壁数 2枚 は前壁傾斜では選べません！（前壁傾斜の扶壁は1枚）"}));
  EXPECT_EQ(Title(), "開いていた壁（変更）");
  EXPECT_EQ(Bi().PathName(), before);
  EXPECT_EQ(Caption(), CaptionOf("before"));
  EXPECT_EQ(StoredRecent(), recent);
  EXPECT_TRUE(W().caseChanges.Modified(Bi()));
  EXPECT_NE(Bi().形状種類(), 2);

  lines.at(105 - 1).replace(0, 1, "0");
  datafile_test::WriteLines(inclined, lines);
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::No);
  Choose(inclined);
  W().mnuOpen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{kPrompt});
  EXPECT_EQ(Title(), "傾斜壁");
  EXPECT_EQ(Bi().形状種類(), 2);
  EXPECT_EQ(Bi().NCounterfort(), 0);
  EXPECT_FALSE(W().caseChanges.Modified(Bi()));
}

// A name that ends in a blank ("case.VT2 ", which a copy from a Windows
// share or a mistyped name can leave) is its own file beside "case.VT2":
// the open, the save, Save As, the import and the recent list each take
// the file chosen, never the one without the blank.
TEST_F(FileCommandsTest, ANameEndingInABlankIsTheFileChosenInEveryCommand) {
  namespace fs = std::filesystem;
  const std::string plain = WriteCase("case.VT2", "空白なし");
  const std::string blank = WriteCase("case.VT2 ", "空白あり");
  ASSERT_EQ(blank, (tempDir / "case.VT2 ").string());
  ASSERT_TRUE(fs::exists(tempDir / "case.LDW "));
  const std::string plainBytes = datafile_test::ReadBytes(plain);
  const std::string plainExport = datafile_test::ReadBytes(tempDir / "case.LDW");

  // Open.
  Choose(blank);
  W().mnuOpen->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Title(), "空白あり");
  EXPECT_EQ(Bi().PathName(), blank);
  EXPECT_EQ(StoredRecent(), std::vector<std::string>{blank});

  // 上書き保存 writes it and its own export, asking nothing.
  ChangeCase("空白あり（変更）");
  W().mnuUpdate->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(FirstLine(blank), "\"空白あり（変更）\"");
  EXPECT_EQ(datafile_test::ReadBytes(plain), plainBytes);
  EXPECT_EQ(datafile_test::ReadBytes(tempDir / "case.LDW"), plainExport);
  EXPECT_FALSE(fs::exists(tempDir / "case.VT2 .VT2"));

  // Save As under another name ending in a blank.
  const std::string copy = (tempDir / "copy.VT2 ").string();
  Choose(copy);
  W().mnuCreateNewFile->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Bi().PathName(), copy);
  EXPECT_EQ(FirstLine(copy), "\"空白あり（変更）\"");
  EXPECT_TRUE(fs::exists(tempDir / "copy.LDW "));
  EXPECT_FALSE(fs::exists(tempDir / "copy.VT2"));
  EXPECT_FALSE(fs::exists(tempDir / "copy.VT2 .VT2"));

  // The recent list keeps each name as it was chosen, and its entries open
  // those files.
  Choose(plain);
  W().mnuOpen->trigger();
  EXPECT_EQ(Title(), "空白なし");
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{plain, copy, blank}));
  W().mnuRecentFile[3]->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Bi().PathName(), blank);
  EXPECT_EQ(Title(), "空白あり（変更）");
  EXPECT_EQ(StoredRecent(), (std::vector<std::string>{blank, plain, copy}));

  // The import of a sibling program's file "q.RQ2 " beside "q.RQ2": the
  // one chosen, kept as "q.VT2 " and saved there.
  const std::string sibling = WriteSibling("q.RQ2");
  std::string bytes = datafile_test::ReadBytes(sibling);
  bytes.replace(0, bytes.find("\r\n"), TextFile::ToCp932("\"岸壁 B\""));
  datafile_test::WriteBytes(sibling + " ", bytes);
  Choose(sibling + " ");
  W().mnuOpen->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Title(), "\"岸壁 B\"");
  EXPECT_EQ(Bi().PathName(), (tempDir / "q.VT2 ").string());
  W().mnuUpdate->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(FirstLine(tempDir / "q.VT2 "), "\"\"\"岸壁 B\"\"\"");
  EXPECT_FALSE(fs::exists(tempDir / "q.VT2"));
}
