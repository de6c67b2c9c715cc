#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "datafile/FieldSettings.h"
#include "design/DesignCase.h"
#include "program/ProgramState.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "support/Colleague.h"
#include "support/NormalUser.h"
#include "support/ProgramFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;
namespace fs = std::filesystem;

class DataFileSave : public ProgramFixture {
 protected:
  std::vector<std::string> Save(const std::string& name) {
    std::string path = (tempDir / name).string();
    SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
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
  Session::CurrentCase().Set検討パターン(2);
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
    f.set(Session::CurrentCase());
    auto expected = FreshCaseLines();
    for (const auto& [line, text] : f.lines) expected[line - 1] = text;
    EXPECT_EQ(Save("field.VT2"), expected);
  }
}

TEST_F(DataFileSave, SavingClearsTheFlagsSetsThePathAndWritesTheExport) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set業務名称("x");
  TestReportState().WrittenFor(bi);
  CountResults();
  std::string path = (tempDir / "a.VT2").string();
  EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())));
  EXPECT_FALSE(changes.Modified(bi));
  EXPECT_FALSE(TestReportState().IsWrittenFor(bi));
  EXPECT_FALSE(ResultsCount());
  EXPECT_EQ(bi.PathName(), path);
  EXPECT_TRUE(std::filesystem::exists(tempDir / "a.LDW"));
  EXPECT_TRUE(platform->ui.messages.empty());
}

// The export beside a case never has more rights than the case: a case
// its owner keeps to himself (0600) gets an export of 0600, new or in
// place of one everyone could read; a case the group may read gets an
// export the group may read, no more than its own rights where the old
// export had fewer.
TEST_F(DataFileSave, TheExportHasNoMoreRightsThanTheCase) {
  const fs::path path = tempDir / "case.VT2", exported = tempDir / "case.LDW";
  const struct {
    const char* what;
    mode_t caseMode;
    mode_t exportBefore;  // 0: none yet
    mode_t exportAfter;
  } cases[] = {
      {"a private case, no export yet", 0600, 0, 0600},
      {"a private case, an export everyone may read", 0600, 0644, 0600},
      {"a case the group may read and write, an export the group may read", 0660, 0640, 0640},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(exported);
    Save("case.VT2");
    ASSERT_EQ(::chmod(path.c_str(), c.caseMode), 0);
    if (c.exportBefore != 0) {
      ASSERT_EQ(::chmod(exported.c_str(), c.exportBefore), 0);
    } else {
      fs::remove(exported);
    }
    Save("case.VT2");
    struct stat st {};
    ASSERT_EQ(::stat(exported.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.exportAfter);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.caseMode);
  }
}

// The name keeps what the engineer typed, blanks and all: the data file's
// extension is added unless the name ends in it (before any blanks that
// end it), and the export takes the data file's
// name with its own extension, so no two names share an export. A name of
// the previous edition's files or of the sibling program's takes the data
// file's extension in their place; neither file is touched.
TEST_F(DataFileSave, TheNameWrittenForEachKindOfName) {
  struct Case {
    const char* given;
    const char* written;
    const char* exported;
  } cases[] = {
      {"CASE01.ZAV", "CASE01.VT2", "CASE01.LDW"},  // a legacy file is saved beside itself
      {"case01.zav", "case01.VT2", "case01.LDW"},  // in any letter case
      {"A.RQ2", "A.VT2", "A.LDW"},                 // never the sibling program's file
      {"b.rq2", "b.VT2", "b.LDW"},
      {"plain", "plain.VT2", "plain.LDW"},         // no extension
      {"export.LDW", "export.LDW.VT2", "export.LDW.LDW"},  // never the export's own name
      {"b.vt2", "b.vt2", "b.ldw"},                 // the export in the case's letter case
      {"c.dat", "c.dat.VT2", "c.dat.LDW"},
      {"護岸H=2.5", "護岸H=2.5.VT2", "護岸H=2.5.LDW"},
      {"護岸H=2.8", "護岸H=2.8.VT2", "護岸H=2.8.LDW"},
      {"Ver1.2", "Ver1.2.VT2", "Ver1.2.LDW"},
      {"ケースB.", "ケースB..VT2", "ケースB..LDW"},
      {"ケースB", "ケースB.VT2", "ケースB.LDW"},
      // Blanks that end a name stay, after the extension read before them.
      {"case.VT2 ", "case.VT2 ", "case.LDW "},
      {"case.vt2  ", "case.vt2  ", "case.ldw  "},
      {"q1.RQ2 ", "q1.VT2 ", "q1.LDW "},
      {"plain ", "plain .VT2", "plain .LDW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    ProgramState::ResetProgram();
    const auto given = tempDir / c.given;
    WriteLines(given, {"legacy"});
    std::string path = given.string();
    SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
    const std::string written = (tempDir / c.written).string();
    EXPECT_EQ(path, written);
    EXPECT_EQ(DataFilePathForSave(given.string()), written);
    EXPECT_EQ(Session::CurrentCase().PathName(), written);
    EXPECT_EQ(ReadLinesOf(written).size(), 166u);
    EXPECT_EQ(ReadLinesOf(tempDir / c.exported).at(0), "1") << "the export";
    if (given.string() != written) {
      EXPECT_EQ(ReadLinesOf(given), std::vector<std::string>{"legacy"});
    }
    // Three files at most: the one given, the data file and its export.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(tempDir)) files += e.is_regular_file();
    EXPECT_EQ(files, given.string() != written ? 3 : 2);
    std::filesystem::remove_all(tempDir);
    std::filesystem::create_directories(tempDir);
  }
}

TEST_F(DataFileSave, AFailedSaveKeepsTheOldFileAndThePathAndSaysWhichFile) {
  DesignCase& bi = Session::CurrentCase();
  const std::string old = (tempDir / "old.VT2").string();
  std::string path = old;
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  const std::string before = ReadBytes(old);

  // A value that is no number cannot be written: the save stops part-way.
  bi.Set業務名称("changed");
  bi.Set寸法(寸法項目::全幅, std::numeric_limits<double>::quiet_NaN());
  const std::string target = (tempDir / "old.VT2").string();
  path = target;
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(ReadBytes(old), before);
  EXPECT_EQ(bi.PathName(), old);
  EXPECT_EQ(path, target);
  EXPECT_TRUE(changes.Modified(bi));
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text,
            old + " ﾌｧｲﾙに保存できません。\n原因: 書き込む数値が計算できません（非数または無限大）。");
  EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
  // Nothing but the data file and its export in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(tempDir)) files += e.is_regular_file();
  EXPECT_EQ(files, 2);

  // A folder that does not exist.
  bi.Set寸法(寸法項目::全幅, 2.0);
  platform->ui.messages.clear();
  const std::string missing = (tempDir / "no such folder" / "x.VT2").string();
  path = missing;
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(bi.PathName(), old);
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text,
            missing + " ﾌｧｲﾙに保存できません。\n原因: " + missing + " を置くフォルダーがありません。");
}

TEST_F(DataFileSave, ACodeOfStandardTheVersionLineCannotCarryIsNotSaved) {
  // The reader opens design standards 0 and 1 only; the standard is saved
  // as the last digit of the version code and reopens as it was.
  for (std::int16_t standard : {0, 1}) {
    SCOPED_TRACE(standard);
    ProgramState::ResetProgram();
    Session::CurrentCase().Set設計基準仕様(standard);
    const std::string out = (tempDir / "out.VT2").string();
    std::string path = out;
    SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
    EXPECT_TRUE(platform->ui.messages.empty());
    EXPECT_EQ(ReadLinesOf(out).at(1), std::to_string(3110 + standard) + ",1,#FALSE#,#FALSE#");
    ProgramState::ResetProgram();
    LoadDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, out);
    EXPECT_EQ(Session::CurrentCase().設計基準仕様(), standard);
  }

  // Any other code only code can set; none of them is written, since the
  // file would not reopen.
  for (std::int16_t code : {-32768, -1, 2, 9, 10, 29657, 29658, 32767}) {
    SCOPED_TRACE(code);
    ProgramState::ResetProgram();
    platform->ui.messages.clear();
    DesignCase& bi = Session::CurrentCase();
    bi.SetPathName((tempDir / "in.VT2").string());
    bi.Set設計基準仕様(code);
    const std::string out = (tempDir / "big.VT2").string();
    std::string path = out;
    SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].text,
              out + " ﾌｧｲﾙに保存できません。\n原因: ファイルの項目に書けない範囲の値があります。");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "big.LDW"));
    EXPECT_EQ(bi.PathName(), (tempDir / "in.VT2").string());
  }
}

TEST_F(DataFileSave, TheLargestNumbersReopenAsWritten) {
  const double max = std::numeric_limits<double>::max();
  DesignCase& bi = Session::CurrentCase();
  bi.Set寸法(寸法項目::全幅, max);
  bi.Set寸法(寸法項目::全高さ, -max);
  bi.Set寸法(寸法項目::奥行長, 1.79769313486231E+308);  // the largest 15-digit number itself
  std::string path = (tempDir / "max.VT2").string();
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(ReadLinesOf(path).at(15),
            "1.79769313486231E+308,-1.79769313486231E+308,1.79769313486231E+308");
  ProgramState::ResetProgram();
  DesignCase& back = Session::CurrentCase();
  LoadDataFile(WindowFileDialogue(), back, changes, path);
  EXPECT_EQ(back.寸法(寸法項目::全幅), 1.79769313486231E+308);
  EXPECT_EQ(back.寸法(寸法項目::全高さ), -1.79769313486231E+308);
  EXPECT_EQ(back.寸法(寸法項目::奥行長), 1.79769313486231E+308);
  const std::string first = ReadBytes(path);
  SaveDataFile(WindowFileDialogue(), back, changes, path, TextExportValuesOf(back, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(DataFileSave, TextsWithCommasQuotesAndJapaneseComeBackWhole) {
  const std::string texts[] = {"岸壁, \"A\" 案", "\"", ",", "Ⅱ－①"};
  for (const auto& t : texts) {
    SCOPED_TRACE(t);
    DesignCase& bi = Session::CurrentCase();
    bi.Set業務名称(t);
    bi.Set鉄筋Type(鉄筋種類項目::吊鉄筋, t + "x");
    bi.SetSTnm(鉄筋種類項目::主鉄筋, "y" + t);
    bi.Set検討パターン(2);
    std::string path = (tempDir / "t.VT2").string();
    SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
    ProgramState::ResetProgram();
    DesignCase& back = Session::CurrentCase();
    LoadDataFile(WindowFileDialogue(), back, changes, path);
    EXPECT_EQ(back.業務名称(), t);
    EXPECT_EQ(back.鉄筋Type(鉄筋種類項目::吊鉄筋), t + "x");
    EXPECT_EQ(back.STnm(鉄筋種類項目::主鉄筋), "y" + t);
    EXPECT_EQ(back.鉄筋Type(鉄筋種類項目::主鉄筋), "SD345");  // the item after the text is intact
    EXPECT_EQ(back.検討パターン(), 2);
  }
}

// Texts as long as an input box holds (32767 characters), of the
// characters written longest (a quote, written twice), are saved and come
// back whole. A text so long that the file would be larger than any data
// file the reader takes (one carried in from a file) is not written: such
// a file would not open again. The old file stays.
TEST_F(DataFileSave, OnlyAFileThatOpensAgainIsWritten) {
  DesignCase& bi = Session::CurrentCase();
  const std::string quotes(DataFileLayout::kLongestText, '"');
  bi.Set業務名称(quotes);
  bi.Set鉄筋Type(鉄筋種類項目::主鉄筋, quotes);
  bi.SetSTnm(鉄筋種類項目::吊鉄筋, quotes);
  const std::string out = (tempDir / "long.VT2").string();
  std::string path = out;
  EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())));
  const std::string saved = ReadBytes(out);
  ProgramState::ResetProgram();
  DesignCase& back = Session::CurrentCase();
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), back, changes, out));
  EXPECT_EQ(back.業務名称(), quotes);
  EXPECT_EQ(back.鉄筋Type(鉄筋種類項目::主鉄筋), quotes);
  EXPECT_EQ(back.STnm(鉄筋種類項目::吊鉄筋), quotes);
  EXPECT_TRUE(platform->ui.messages.empty());

  back.Set業務名称(std::string(DataFileLayout::kMaxFileBytes, 'a'));
  path = out;
  EXPECT_FALSE(SaveDataFile(WindowFileDialogue(), back, changes, path, TextExportValuesOf(back, TestLastRun().results.get(), TestHangingBars())));
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{out + " ﾌｧｲﾙに保存できません。\n原因: ファイルの項目に書けない範囲の値があります。"});
  EXPECT_EQ(ReadBytes(out), saved);
  EXPECT_TRUE(changes.Modified(back));
}

// A save that fails names the file and the cause in Japanese, in the words
// of the report files' messages, and keeps the old file byte for byte: the
// case stays open, under its name, and changed.
class DataFileSaveFailure : public ProgramFixture {
 protected:
  // The case as the engineer has it open: saved as path, then changed.
  std::string OpenChangedCase(const fs::path& path) {
    DesignCase& c = Session::CurrentCase();
    c.Set業務名称("署名済み");
    std::string saved = path.string();
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, saved, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    c.Set業務名称("変更後");
    return ReadBytes(path);
  }
  static std::string Message(const fs::path& path, const std::string& cause) {
    return path.string() + " ﾌｧｲﾙに保存できません。\n原因: " + cause;
  }
};

// The superuser is no exception: a case without its owner's write
// permission is kept, whoever saves. So is its export, beside a data file
// that is written.
TEST_F(DataFileSaveFailure, AWriteProtectedCaseIsNotReplaced) {
  DesignCase& c = Session::CurrentCase();
  const fs::path path = tempDir / "signed.VT2";
  const std::string before = OpenChangedCase(path);
  fs::permissions(path, fs::perms(0444));
  std::string target = path.string();
  EXPECT_FALSE(SaveDataFile(WindowFileDialogue(), c, changes, target, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{Message(path, path.string() + " は読み取り専用のファイルのため、上書きできません。")});
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
  EXPECT_TRUE(changes.Modified(c));
  EXPECT_EQ(c.PathName(), path.string());

  // The export alone protected: the data file is saved, the export named,
  // and the message says that the data file was saved.
  fs::permissions(path, fs::perms(0644));
  const fs::path exported = tempDir / "signed.LDW";
  const std::string exportBefore = ReadBytes(exported);
  fs::permissions(exported, fs::perms(0444));
  platform->ui.messages.clear();
  EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, target, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{Message(exported, exported.string() +
                                                           " は読み取り専用のファイルのため、上書きできません。") +
                                     "\nデータファイル " + path.string() + " は保存しました。"});
  EXPECT_NE(ReadBytes(path), before);
  EXPECT_EQ(ReadBytes(exported), exportBefore);
  EXPECT_FALSE(changes.Modified(c));
}

// Each cause a save meets where the program is used: a folder the user may
// not write, a name too long, a full disk, a read-only file system (the
// last two on a file system of their own, where mounting is allowed). The
// save runs in a child process with a normal user's rights (as the
// superuser: "nobody"), after the child has made what the case needs.
TEST_F(DataFileSaveFailure, EachCauseIsNamedAndTheOldFileKept) {
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  struct Case {
    const char* what;
    bool ownFileSystem;
    // Makes the folder, which holds the old case, fail the save.
    std::function<bool(const fs::path& folder)> spoil;
    const char* name;  // the name saved to
    std::string (*cause)(const std::string& target);
  };
  const Case cases[] = {
      {"a read-only folder", false, [](const fs::path& f) { return ::chmod(f.c_str(), 0555) == 0; }, "case.VT2",
       [](const std::string& t) { return t + " を作成・変更する権限がありません。"; }},
      {"a name too long", false, [](const fs::path&) { return true; }, nullptr,
       [](const std::string& t) { return t + " は名前が長すぎます。"; }},
      {"a full disk", true,
       [](const fs::path& f) {
         // Filled up to the last byte it takes.
         std::FILE* filler = std::fopen((f / "filler").c_str(), "wb");
         if (filler == nullptr) return false;
         static const char block[4096] = {};
         while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
         }
         while (std::fputc(0, filler) != EOF && std::fflush(filler) == 0) {
         }
         std::fclose(filler);
         return true;
       },
       "case.VT2",
       [](const std::string& t) { return "ディスクの空き容量が足りないため、" + t + " を書き込めません。"; }},
      {"a read-only file system", true,
       [](const fs::path& f) { return ::mount(nullptr, f.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; },
       "case.VT2",
       [](const std::string& t) { return t + " は読み取り専用のファイルシステムにあるため、変更できません。"; }},
  };
  const std::string tooLong = std::string(300, 'x') + ".VT2";
  std::string notChecked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = tempDir / c.what;
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    const int code = NormalUser::RunInChild([&]() -> int {
      if (c.ownFileSystem && !(NormalUser::OwnMounts() && NormalUser::MountMemory(folder, 64 * 1024)))
        return NormalUser::kNotPossibleHere;
      const std::string before = OpenChangedCase(folder / "case.VT2");
      fs::permissions(folder / "case.VT2", fs::perms(0666));
      if (!c.spoil(folder) || !NormalUser::BecomeIfGiven(user)) return 2;
      const fs::path target = folder / (c.name ? std::string(c.name) : tooLong);
      std::string path = target.string();
      platform->ui.messages.clear();
      DesignCase& bi = Session::CurrentCase();
      NormalUser::ChildChecks check;
      check(!SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())), "saved");
      const std::string expected = Message(target, c.cause(target.string()));
      const auto shown = platform->ui.Texts();
      check(shown == std::vector<std::string>{expected},
            "message: " + (shown.empty() ? std::string("none") : shown[0]) + "\nexpected: " + expected);
      check(ReadBytes(folder / "case.VT2") == before, "the old file changed");
      check(changes.Modified(bi) && bi.PathName() == (folder / "case.VT2").string(),
            "the case is no longer the changed case under its name");
      // Nothing but the old case, its export and the filler.
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        check(name == "case.VT2" || name == "case.LDW" || name == "filler", "left behind: " + name);
      }
      return check.ExitCode();
    });
    if (code == NormalUser::kNotPossibleHere) {
      notChecked += std::string(notChecked.empty() ? "" : ", ") + c.what;
      continue;
    }
    EXPECT_EQ(code, 0);
  }
  if (!notChecked.empty()) GTEST_SKIP() << "no file system of its own can be mounted here: not checked: " << notChecked;
}

// The rights of the user who saves decide, as they would for writing into
// the file: a colleague's case this user may not write is kept, although
// the folder would let the new file be renamed over it; one this user may
// write is saved. Only the superuser can make a case of another user.
TEST_F(DataFileSaveFailure, AnotherUsersCaseIsReplacedOnlyWhereTheUserMayWriteIt) {
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user) || user == nullptr)
    GTEST_SKIP() << "needs the superuser and a user without rights to save as";
  for (const bool mayWrite : {false, true}) {
    SCOPED_TRACE(mayWrite ? "a case the user may write" : "a case the user may only read");
    // A folder anyone may write, as a shared project folder.
    const fs::path folder = tempDir / (mayWrite ? "writable" : "read only");
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    const fs::path path = folder / "colleague.VT2";
    const int code = NormalUser::RunInChild([&]() -> int {
      const std::string before = OpenChangedCase(path);
      const fs::perms mode = mayWrite ? fs::perms(0666) : fs::perms(0644);
      fs::permissions(path, mode);
      fs::permissions(folder / "colleague.LDW", mode);
      if (!NormalUser::Become(*user)) return 2;
      platform->ui.messages.clear();
      std::string target = path.string();
      DesignCase& bi = Session::CurrentCase();
      NormalUser::ChildChecks check;
      check(SaveDataFile(WindowFileDialogue(), bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())) == mayWrite, mayWrite ? "not saved" : "saved");
      const auto shown = platform->ui.Texts();
      const std::vector<std::string> expected =
          mayWrite ? std::vector<std::string>{}
                   : std::vector<std::string>{Message(
                         path, path.string() + " は他のユーザーのファイルで、書き込む権限がないため、上書きできません。")};
      check(shown == expected, "message: " + (shown.empty() ? std::string("none") : shown[0]));
      check((ReadBytes(path) == before) != mayWrite, mayWrite ? "the case was not written" : "the case changed");
      check(changes.Modified(bi) != mayWrite, "the change flag");
      check(fs::status(path).permissions() == mode, "the mode changed");
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        check(name == "colleague.VT2" || name == "colleague.LDW", "left behind: " + name);
      }
      return check.ExitCode();
    });
    EXPECT_EQ(code, 0);
  }
}

// A folder a group shares with the sticky bit (3770, the superuser's): the
// engineer (a user of the group, not the superuser, who may rename over
// anything) saves over the colleague's case, which the group may write,
// and saves her own case beside his link under its export's name. Only he
// may replace his file or link there: the save of his case is refused
// before anything is written, saying the name is another user's and why;
// her case is saved, and the message of its export says so.
TEST_F(DataFileSaveFailure, ANameAnotherUserHoldsInAStickyFolderIsSaidToBeHis) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  passwd engineer{};
  engineer.pw_uid = 4242;
  engineer.pw_gid = Colleague::kGroup;
  if (!NormalUser::CanBecome(engineer, tempDir)) GTEST_SKIP() << "the engineer cannot reach the test folder";
  const fs::path shared = tempDir / "sticky";
  Colleague::SharedFolder(shared, 03770);
  const fs::path his = shared / "his.VT2", mine = shared / "mine.VT2", link = shared / "mine.LDW";
  const std::string hisBefore = OpenChangedCase(his);
  fs::remove(shared / "his.LDW");
  ASSERT_EQ(::chmod(his.c_str(), 0664), 0);
  Colleague::Give(his);
  Colleague::Link(his, link);
  const std::string sticky =
      " は他のユーザーのものです。このフォルダーはスティッキービットが設定されているため、"
      "その名前のファイルを置き換えられるのは所有者だけです。";
  const int code = NormalUser::RunInChild([&]() -> int {
    if (!NormalUser::Become(engineer)) return 2;
    NormalUser::ChildChecks check;
    DesignCase& bi = Session::CurrentCase();
    platform->ui.messages.clear();
    std::string target = his.string();
    check(!SaveDataFile(WindowFileDialogue(), bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())), "his case saved");
    std::vector<std::string> shown = platform->ui.Texts();
    check(shown == std::vector<std::string>{Message(his, his.string() + sticky)},
          "message: " + (shown.empty() ? std::string("none") : shown[0]));
    SaveRefusal refusal;
    check(!SaveDataFile(WindowFileDialogue(), bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()), nullptr, nullptr, nullptr, &refusal), "his case saved");
    check(refusal.code == TextFile::OthersNameInStickyFolder(), "reason: " + refusal.code.message());
    check(ReadBytes(his) == hisBefore, "his case changed");
    for (const auto& e : fs::directory_iterator(shared))
      check(e.path() == his || e.path() == link, "left behind: " + e.path().string());
    platform->ui.messages.clear();
    target = mine.string();
    check(SaveDataFile(WindowFileDialogue(), bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())), "her case not saved");
    shown = platform->ui.Texts();
    check(shown == std::vector<std::string>{Message(link, link.string() + sticky) + "\nデータファイル " +
                                            mine.string() + " は保存しました。"},
          "message: " + (shown.empty() ? std::string("none") : shown[0]));
    check(fs::is_symlink(link) && fs::read_symlink(link) == his, "his link replaced");
    return check.ExitCode();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(his), hisBefore);
}

namespace {
// The colleague of a group's folder without the sticky bit, who renames
// her file over the save's temporary the moment it is named: over the
// temporary of the writer number takenAt (0: the data file, 1: its
// export) of the save.
int writersSeen = 0;
int takenAt = -1;
fs::path sharedFolder;
void TakeOneTemporary(int, const char* temp) {
  if (writersSeen++ != takenAt) return;
  { std::ofstream(sharedFolder / "hers") << "COLLEAGUE"; }
  Colleague::Give(sharedFolder / "hers");
  fs::rename(sharedFolder / "hers", sharedFolder / temp);
}
}  // namespace

// In a group's folder without the sticky bit, a colleague's file renamed
// over the temporary of the case or of its export between its naming and
// the rename: the name then holds her file, and the save says so, naming
// her, never as saved (the case stays changed when its own file was
// taken; the export's message says the case was saved).
TEST_F(DataFileSaveFailure, AFileRenamedOverTheTemporaryIsNoSave) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  sharedFolder = tempDir / "group";
  Colleague::SharedFolder(sharedFolder, 02770);
  const fs::path path = sharedFolder / "quay.VT2", exported = sharedFolder / "quay.LDW";
  const auto replaced = [](const fs::path& file) {
    return file.string() + " は、保存の途中で他のユーザーのファイルに置き換えられました（nobody のファイルです）。"
                           "保存した内容はこの名前にありません。";
  };
  struct Case {
    int takenAt;
    bool saved;
    std::string message;
  };
  const Case cases[] = {
      {0, false, Message(path, replaced(path))},
      {1, true, Message(exported, replaced(exported)) + "\nデータファイル " + path.string() + " は保存しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takenAt);
    DesignCase& bi = Session::CurrentCase();
    OpenChangedCase(path);
    platform->ui.messages.clear();
    writersSeen = 0;
    takenAt = c.takenAt;
    FileDialogue colleagueAtTheRename = WindowFileDialogue();
    colleagueAtTheRename.beforeRename = TakeOneTemporary;
    std::string target = path.string();
    EXPECT_EQ(SaveDataFile(colleagueAtTheRename, bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())),
              c.saved);
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(ReadBytes(c.takenAt == 0 ? path : exported), "COLLEAGUE");
    EXPECT_EQ(changes.Modified(bi), !c.saved);
    fs::remove(path);
    fs::remove(exported);
  }
}

// A folder of the colleague's under the name the engineer saves her case
// under, in the group's folder with the sticky bit (3770) and without it
// (2770): the save says a folder has that name, in both alike, before
// anything is written. The engineer is a user of the group (the superuser
// may rename over anything).
TEST_F(DataFileSaveFailure, AFolderOfHisUnderTheNameIsSaidToBeAFolder) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  passwd engineer{};
  engineer.pw_uid = 4242;
  engineer.pw_gid = Colleague::kGroup;
  if (!NormalUser::CanBecome(engineer, tempDir)) GTEST_SKIP() << "the engineer cannot reach the test folder";
  for (const mode_t mode : {mode_t{03770}, mode_t{02770}}) {
    SCOPED_TRACE(mode == 03770 ? "sticky" : "not sticky");
    const fs::path shared = tempDir / "shared", name = shared / "new.VT2";
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, mode);
    ASSERT_TRUE(Colleague::MakeFolder(name));
    const int code = NormalUser::RunInChild([&]() -> int {
      if (!NormalUser::Become(engineer)) return 2;
      NormalUser::ChildChecks check;
      DesignCase& bi = Session::CurrentCase();
      platform->ui.messages.clear();
      std::string target = name.string();
      check(!SaveDataFile(WindowFileDialogue(), bi, changes, target, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars())), "saved");
      const std::vector<std::string> shown = platform->ui.Texts();
      check(shown == std::vector<std::string>{Message(
                         name, name.string() + " と同じ名前のフォルダーがあるため、ファイルを書き込めません。")},
            "message: " + (shown.empty() ? std::string("none") : shown[0]));
      for (const auto& e : fs::directory_iterator(shared))
        check(e.path() == name, "left behind: " + e.path().string());
      return check.ExitCode();
    });
    EXPECT_EQ(code, 0);
  }
  fs::remove_all(tempDir / "shared");
}

// A folder the user may write and enter but not list (a drop folder) takes
// the save of a case and of its export: the writer names the files in it
// without reading the folder.
TEST_F(DataFileSaveFailure, AFolderThatCannotBeListedTakesTheSave) {
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const fs::path folder = tempDir / "drop";
  fs::create_directories(folder);
  const fs::path path = folder / "case.VT2";
  const int code = NormalUser::RunInChild([&]() -> int {
    const std::string before = OpenChangedCase(path);
    fs::permissions(path, fs::perms(0666));
    fs::permissions(folder / "case.LDW", fs::perms(0666));
    fs::permissions(folder, fs::perms(0333));
    if (!NormalUser::BecomeIfGiven(user)) return 2;
    platform->ui.messages.clear();
    std::string target = path.string();
    NormalUser::ChildChecks check;
    check(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, target, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())), "not saved");
    check(platform->ui.Texts().empty(), "a message");
    check(ReadBytes(path) != before, "the case was not written");
    return check.ExitCode();
  });
  fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(code, 0);
}

}  // namespace
