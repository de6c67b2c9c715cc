// The record of the last report run in the print folder: a program
// started later takes the report an earlier one wrote as the report of the
// data file it was written for, exactly while that file and every file of
// the report are as they were; a record damaged, of another folder or
// user, a link, or one whose files have changed since is not used, and
// nothing is said.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "design/Session.h"
#include "program/ProgramState.h"
#include "program/TextExportInputs.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/RunRecord.h"
#include "support/Colleague.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace run_record_test {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Rewrite(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TextFile::FileLook Look(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  TextFile::FileLook look;
  look.dev = st.st_dev;
  look.ino = st.st_ino;
  look.rights = st.st_mode & 0777;
  look.group = st.st_gid;
  look.size = st.st_size;
  look.written = st.st_mtim;
  return look;
}

class RunRecordTest : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    dataFile = tempDir / "岸壁A.VT2";
  }
  // The valid case saved as its data file, its report written and the
  // file kept as the report's case, as the window does after a
  // calculation of a case unchanged since it was saved.
  void CalculateSavedCase() {
    MakeValidCase({0, 0, 1, 1});
    std::string path = dataFile.string();
    ChangeTracking changes;
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path,
                             TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())));
    ASSERT_EQ(Session::CurrentCase().PathName(), dataFile.string());
    const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
    ASSERT_FALSE(failure.has_value()) << failure->Message();
    ReportRun::KeepCaseFile(TestReportState(), Look(dataFile), dataFile.string());
    ASSERT_TRUE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
    ASSERT_NE(ReportRun::LastRunFiles(TestReportState()), nullptr);
    runFiles = *ReportRun::LastRunFiles(TestReportState());
  }
  // The program ended and started again on the same program folder.
  void Restart() {
    ProgramState::ResetProgram();
    TestReportState() = {};
    TestLastRun() = {};
    Session::SetProgramFolder(tempDir);
  }
  fs::path Record() const { return Session::PrintFolder / RunRecord::kName; }

  fs::path dataFile;
  ReportLayout::RunFiles runFiles;
};

std::vector<std::string> Names(const ReportLayout::RunFiles& run) {
  std::vector<std::string> names;
  for (const ReportLayout::RunFile& f : run.files) names.push_back(f.name + (f.there ? "" : " (none)"));
  return names;
}

// After a restart the data file the report was written for, unchanged,
// finds it its own, and the print command gets exactly the run's files;
// the record is a file of the user's alone, and a run's record is no
// file the report could be taken from (the report stays in place).
TEST_F(RunRecordTest, ARestartedProgramFindsTheReportOfTheDataFileItWasWrittenFor) {
  CalculateSavedCase();
  struct stat st {};
  ASSERT_EQ(::lstat(Record().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_TRUE(ReportRun::ReportInPlace(TestReportState()));

  Restart();
  EXPECT_TRUE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
  const ReportLayout::RunFiles* run = ReportRun::LastRunFiles(TestReportState());
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->chapters, runFiles.chapters);
  EXPECT_EQ(Names(*run), Names(runFiles));
  EXPECT_TRUE(run->files == runFiles.files);
  // The limit-state chapters of a case with a footing, in report order.
  EXPECT_EQ(run->chapters, (std::vector<std::string>{"PRINT01.PDT", "PRINT02G.PDT", "PRINT03G.PDT", "PRINT04G.PDT",
                                                     "PRINT05G.PDT", "PRINT06G.PDT", "PRINT07.PDT", "PRINT08.PDT",
                                                     "PRINT09.PDT"}));
  EXPECT_TRUE(ReportRun::ChangesSinceRun(TestReportState()).empty());

  // A second restart finds it again: reading the record changes nothing.
  Restart();
  EXPECT_TRUE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
}

// What keeps a restarted program from taking the report as the data
// file's: the file or the report changed since, the record damaged,
// another user's or a link, of another print folder, or another data
// file asked about. Where the record is not used at all, the print folder
// is read as the command-line tool reads one: no run's files, nothing to
// say.
TEST_F(RunRecordTest, ARecordIsUsedOnlyWhileEverythingItTellsOfIsAsItWas) {
  const fs::path other = tempDir / "岸壁B.VT2";
  struct Case {
    const char* what;
    std::function<void()> change;
    bool recordUsed;
    fs::path asked;  // empty: the report's data file
  };
  const auto editRecord = [this](const std::function<void(std::string&)>& edit) {
    std::string text = FileBytes(Record());
    edit(text);
    Rewrite(Record(), text);
  };
  const Case cases[] = {
      {"the data file written again (the same bytes)",
       [this] { Rewrite(dataFile, FileBytes(dataFile)); }, true, {}},
      {"another data file asked about",
       [&] { fs::copy_file(dataFile, other); }, true, other},
      {"a chapter file written again (the same bytes)",
       [] {
         const fs::path chapter = Session::PrintFolder / "PRINT01.PDT";
         Rewrite(chapter, FileBytes(chapter));
       },
       false, {}},
      {"a figure file removed",
       [] {
         for (const fs::path& p : TextFile::FindNoCase(Session::PrintFolder, "*.pzk")) {
           fs::remove(p);
           break;
         }
       },
       false, {}},
      {"a print description file added",
       [] { Rewrite(Session::PrintFolder / "print04g.pdt", "x\r\n"); }, false, {}},
      {"the record cut short",
       [&] { editRecord([](std::string& s) { s.resize(s.size() / 2); }); }, false, {}},
      {"the record without its end",
       [&] { editRecord([](std::string& s) { s.resize(s.rfind("end\r\n")); }); }, false, {}},
      {"the record empty", [&] { editRecord([](std::string& s) { s.clear(); }); }, false, {}},
      {"the record not text", [&] { editRecord([](std::string& s) { s.assign(200, '\0'); }); },
       false, {}},
      {"the record a link to a copy of itself",
       [this] {
         const fs::path copy = tempDir / "record-copy";
         fs::copy_file(Record(), copy);
         fs::remove(Record());
         fs::create_symlink(copy, Record());
       },
       false, {}},
      {"the record of another print folder",
       [this] {
         std::optional<RunRecord::Record> r = RunRecord::Parse(FileBytes(Record()));
         ASSERT_TRUE(r.has_value());
         r->folder = tempDir / "elsewhere";
         Rewrite(Record(), RunRecord::Text(*r));
       },
       false, {}},
      {"the record naming the data file as another size",
       [this] {
         std::optional<RunRecord::Record> r = RunRecord::Parse(FileBytes(Record()));
         ASSERT_TRUE(r.has_value() && r->caseFile.has_value());
         r->caseFile->size += 1;
         Rewrite(Record(), RunRecord::Text(*r));
       },
       true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState::ResetProgram();
    TestReportState() = {};
    Session::SetProgramFolder(tempDir);
    fs::remove_all(Session::PrintFolder);
    fs::remove(dataFile);
    fs::remove(other);
    fs::remove(tempDir / "record-copy");
    platform->ui.messages.clear();
    CalculateSavedCase();
    c.change();
    Restart();
    const fs::path asked = c.asked.empty() ? dataFile : c.asked;
    EXPECT_FALSE(ReportRun::IsReportOf(TestReportState(), Look(asked), asked.string()));
    EXPECT_EQ(ReportRun::LastRunFiles(TestReportState()) != nullptr, c.recordUsed);
    if (!c.recordUsed) {
      EXPECT_TRUE(ReportRun::ChangesSinceRun(TestReportState()).empty());
    }
    EXPECT_TRUE(platform->ui.messages.empty());
  }
}

// The record follows the last report: a run that stops removes the one
// of the report it replaced, so a restarted program finds no report; the
// next whole run writes it again.
TEST_F(RunRecordTest, ARunThatStopsLeavesNoRecord) {
  CalculateSavedCase();
  ASSERT_TRUE(fs::exists(Record()));
  TestReportState().writtenRevision = 0;
  platform->ui.CancelHangingBar();
  const auto failure = AskAndWriteReport(Session::CurrentCase(), TestLastRun(), TestHangingBars());
  ASSERT_TRUE(failure.has_value() && failure->cancelled);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Record())));
  Restart();
  EXPECT_EQ(ReportRun::LastRunFiles(TestReportState()), nullptr);
  EXPECT_FALSE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
}

// No file of a run is flushed to disk, the record neither (a crash loses
// at most the record, and the next program finds no report current): the
// run and the record of the data file kept afterwards ask for no flush,
// and leave the whole record under its name, nothing beside it.
namespace {
int flushes = 0;
int CountFlush(int) {
  ++flushes;
  return 0;
}
}  // namespace
TEST_F(RunRecordTest, TheRunAndItsRecordFlushNothing) {
  MakeValidCase({0, 0, 1, 1});
  std::string path = dataFile.string();
  ChangeTracking changes;
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path,
                           TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())));
  struct Restore {
    ~Restore() { TextFile::SetSyncFunction(nullptr); }
  } restore;
  flushes = 0;
  TextFile::SetSyncFunction(CountFlush);
  const auto failure = ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars());
  ASSERT_FALSE(failure.has_value()) << failure->Message();
  ReportRun::KeepCaseFile(TestReportState(), Look(dataFile), dataFile.string());
  EXPECT_EQ(flushes, 0);
  const auto record = RunRecord::Parse(FileBytes(Record()));
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->caseFile.has_value());
  std::vector<std::string> besides;
  for (const auto& entry : fs::directory_iterator(Session::PrintFolder))
    if (entry.path().filename().string().starts_with("REPORTRUN") && entry.path() != Record())
      besides.push_back(entry.path().filename().string());
  EXPECT_TRUE(besides.empty()) << besides.front();
  Restart();
  EXPECT_TRUE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
}

// A record that another user owns is not read, whatever it says.
TEST_F(RunRecordTest, AnotherUsersRecordIsNotUsed) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  CalculateSavedCase();
  Colleague::Give(Record());
  Restart();
  EXPECT_EQ(ReportRun::LastRunFiles(TestReportState()), nullptr);
  EXPECT_FALSE(ReportRun::IsReportOf(TestReportState(), Look(dataFile), dataFile.string()));
}

// The record's text: what a run writes reads back the same, and a text
// that is not whole, or names a file outside the folder, is no record.
TEST(RunRecordText, ReadsBackWhatItWritesAndTakesNothingElse) {
  RunRecord::Record r;
  r.folder = "/home/技師/.local/share/Vantor2/print/m1";
  r.caseName = "/data/岸壁\n改.VT2";
  TextFile::FileLook look;
  look.dev = 2049;
  look.ino = 123456789012ULL;
  look.size = 4321;
  look.written = {1765000000, 999999999};
  r.caseFile = look;
  r.run.chapters = {"PRINT01.PDT", "PRINT07.PDT"};
  ReportLayout::RunFile a;
  a.name = "PRINT01.PDT";
  a.there = true;
  a.device = 2049;
  a.inode = 7;
  a.owner = 1000;
  a.size = 10;
  a.written = {1765000001, 5};
  ReportLayout::RunFile b;
  b.name = "PRINT07.PDT";
  r.run.files = {a, b};

  const std::string text = RunRecord::Text(r);
  const auto back = RunRecord::Parse(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->folder, r.folder);
  EXPECT_EQ(back->caseName, r.caseName);
  ASSERT_TRUE(back->caseFile.has_value());
  EXPECT_EQ(back->caseFile->ino, look.ino);
  EXPECT_EQ(back->caseFile->written.tv_nsec, 999999999);
  EXPECT_EQ(back->run.chapters, r.run.chapters);
  ASSERT_EQ(back->run.files.size(), 2u);
  EXPECT_TRUE(back->run.files[0] == a);
  EXPECT_EQ(back->run.files[0].owner, 1000u);
  EXPECT_TRUE(back->run.files[1] == b);
  // The record without a data file yet.
  RunRecord::Record none = r;
  none.caseFile.reset();
  ASSERT_TRUE(RunRecord::Parse(RunRecord::Text(none)).has_value());
  EXPECT_FALSE(RunRecord::Parse(RunRecord::Text(none))->caseFile.has_value());

  const auto hex = [](const std::string& s) {
    std::string h;
    for (unsigned char c : s) {
      static const char* d = "0123456789abcdef";
      h += d[c >> 4];
      h += d[c & 15];
    }
    return h;
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  const std::string damaged[] = {
      text.substr(0, text.size() - 1),                                   // the last line end missing
      replaced("Vantor2 report run 1", "Vantor2 report run 2"),          // another version
      replaced("999999999", "1000000000"),                               // nanoseconds out of range
      replaced(" 4321 ", " -4321 "),                                     // a negative size
      replaced(" 4321 ", " 4321x "),                                     // not a number
      replaced(" 4321 ", "  4321 "),                                     // a field more
      replaced("123456789012", "123456789012345678901234567890"),        // beyond 64 bits
      replaced(hex("PRINT07.PDT") + " 0", hex("../PRINT07.PDT") + " 0"),  // a name outside the folder
      replaced(hex("PRINT07.PDT") + " 0", hex("..") + " 0"),
      replaced(hex("PRINT07.PDT") + " 0", "5" + hex("PRINT07.PDT") + " 0"),  // odd hex digits
      replaced(hex("PRINT07.PDT") + " 0", "00" + hex("PRINT07.PDT") + " 0"),  // a NUL in a name
      replaced(hex("PRINT07.PDT") + " 0", hex("PRINT07.PDT") + " 2"),        // there neither 0 nor 1
      replaced("chapter " + hex("PRINT07.PDT"), "chapter " + hex("PRINT09.PDT")),  // a chapter not written
      replaced("end\r\n", "end\r\nend\r\n"),                             // a line more
      replaced("casefile ", "casefile  "),
      std::string(),
  };
  for (std::size_t i = 0; i < std::size(damaged); ++i)
    EXPECT_FALSE(RunRecord::Parse(damaged[i]).has_value()) << i << ":\n" << damaged[i];
}

}  // namespace run_record_test
