#include "base/Format.h"
#include "printfile/ReportFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "base/CalcError.h"
#include "support/ProgramFixture.h"

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

std::set<std::string> FolderNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::vector<std::string> PrintLines(const std::string& name) {
  auto lines = TextFile::ReadLines(Session::PrintFolder / name);
  return lines ? *lines : std::vector<std::string>{};
}

}  // namespace

// ---------------------------------------------------------------- print folder

class ReportFilesClearPrintFiles : public ProgramFixture {};

TEST_F(ReportFilesClearPrintFiles, DeletesPrintDescriptionFilesOfAnyCaseOnly) {
  for (const char* name : {"PRINT03.PDT", "print05g.pdt", "Print01.Pdt", "VT_202a.pzk", "VT_101.PFM", "2行.pfm",
                           "FUHEKI_K.CSV", "PRINT01.PDT.bak"})
    Touch(Session::PrintFolder / name);
  // A link counts as the file it leads to: one to a regular file goes (its
  // file stays), one that leads nowhere stays, and so does a folder.
  Touch(tempDir / "outside.pdt");
  fs::create_symlink(tempDir / "outside.pdt", Session::PrintFolder / "LINKED.PDT");
  fs::create_symlink(tempDir / "missing.pdt", Session::PrintFolder / "DANGLING.PDT");
  fs::create_directory(Session::PrintFolder / "SUB.PDT");

  ReportFiles::ClearPrintFiles();

  EXPECT_EQ(FolderNames(Session::PrintFolder),
            (std::set<std::string>{"VT_202a.pzk", "VT_101.PFM", "2行.pfm", "FUHEKI_K.CSV", "PRINT01.PDT.bak",
                                   "DANGLING.PDT", "SUB.PDT"}));
  EXPECT_TRUE(fs::exists(tempDir / "outside.pdt"));
}

TEST_F(ReportFilesClearPrintFiles, SucceedsOnAFolderWithoutPrintFilesAndCreatesAMissingFolder) {
  Touch(Session::PrintFolder / "VT_108.PZK");
  ReportFiles::ClearPrintFiles();
  EXPECT_EQ(FolderNames(Session::PrintFolder), (std::set<std::string>{"VT_108.PZK"}));  // dummy.pdt gone too

  fs::remove_all(Session::PrintFolder);
  ReportFiles::ClearPrintFiles();
  EXPECT_TRUE(fs::is_directory(Session::PrintFolder));
  EXPECT_TRUE(fs::is_empty(Session::PrintFolder));
}

// ---------------------------------------------------------------- stamp line and data title

class ReportFilesStampLine : public ProgramFixture {};

TEST_F(ReportFilesStampLine, DateTimeFieldsPaddedTo32ThenTheDataTitle) {
  struct Case {
    Platform::LocalTime time;
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {{2024, 5, 13, 9, 7, 5}, "D:\\work\\岸壁A.VT2", "  24  05  13  09  07  05        岸壁A"},
      {{2024, 5, 13, 9, 7, 5}, "", "  24  05  13  09  07  05        "},
      {{2031, 12, 1, 0, 0, 59}, "/home/eng/DATA/擁壁.vt2", "  31  12  01  00  00  59        擁壁"},
      {{2000, 1, 31, 13, 30, 0}, "A.ZAV", "  00  01  31  13  30  00        A"},
  };
  for (const auto& c : cases) {
    platform->clock.time = c.time;
    Session::CurrentCase().SetPathName(c.path);
    EXPECT_EQ(ReportFiles::GetStampLine(Session::CurrentCase()), c.expected) << c.path;
  }
}

TEST_F(ReportFilesStampLine, UnsavedCaseGivesExactly32CharactersOrItsOwnTitle) {
  Session::CurrentCase().SetPathName("");
  EXPECT_EQ(ReportFiles::GetStampLine(Session::CurrentCase()).size(), 32u);
  // The fake clock: 2026-12-12 09:05:07.
  Session::CurrentCase().SetPathName("無題");
  EXPECT_EQ(ReportFiles::GetStampLine(Session::CurrentCase()), "  26  12  12  09  05  07        無題");
}

// Every chapter of one report run carries one time, whatever time passes
// while it runs (the engineer answering the hanging-bar dialog for a
// minute); the next run takes its own, and a stamp line written outside a
// run meanwhile the time of now.
TEST_F(ReportFilesStampLine, OneRunStampsEveryChapterWithOneTime) {
  Session::CurrentCase().SetPathName("擁壁.VT2");
  platform->clock.time = {2026, 12, 12, 9, 5, 59};
  {
    ReportFiles::Run run;
    EXPECT_EQ(ReportFiles::GetStampLine(run, Session::CurrentCase()), "  26  12  12  09  05  59        擁壁");
    platform->clock.time = {2026, 12, 12, 9, 6, 30};
    EXPECT_EQ(ReportFiles::GetStampLine(run, Session::CurrentCase()), "  26  12  12  09  05  59        擁壁");
    EXPECT_EQ(ReportFiles::GetStampLine(Session::CurrentCase()), "  26  12  12  09  06  30        擁壁");
  }
  ReportFiles::Run next;
  EXPECT_EQ(ReportFiles::GetStampLine(next, Session::CurrentCase()), "  26  12  12  09  06  30        擁壁");
}

TEST(ReportFilesDataTitle, FoldersAndFirstExtensionRemoved) {
  struct Case {
    const char* path;
    const char* title;
  };
  const Case cases[] = {
      {"C:\\設計\\擁壁.vt2", "擁壁"},   {"A.ZAV", "A"},
      {"C:\\DATA\\ABC.vt2", "ABC"},      {"D:\\X\\Y.ZAV", "Y"},
      {"Q.VT2.OLD", "Q"},                {"P.ZAV.VT2", "P.ZAV"},
      {"plain", "plain"},                {"", ""},
      {"/home/u/data/Case.Vt2", "Case"}, {"/home/u/data.vt2/岸壁b.zav", "岸壁b"},
      {"C:\\DATA\\", ""},                {"無題", "無題"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportFiles::DataTitleOf(c.path), c.title) << c.path;
}

// A file named with a line feed, a carriage return, a tab or another
// control character (a colleague's file in a shared folder) never breaks
// the stamp line, the header line of every report file; nor is a
// character the report's code page cannot hold lost. Each is printed as its
// code between two "/", which no file name holds: no two names print
// alike (a "?" of the name stays a "?"), and the rest of the name stays,
// Japanese and all.
TEST_F(ReportFilesStampLine, ACharacterTheReportCannotPrintIsPrintedAsItsCode) {
  struct Case {
    std::string path;
    std::string title;
  };
  const Case cases[] = {
      {"/cases/NL\nX.VT2", "NL/U+000A/X"},
      {"/cases/NL?X.VT2", "NL?X"},
      {"/cases/CR\rLF\n.VT2", "CR/U+000D/LF/U+000A/"},
      {"/cases/岸壁\tA.VT2", "岸壁/U+0009/A"},
      {std::string("/cases/NUL") + '\x01' + "\x7f.vt2", "NUL/U+0001//U+007F/"},
      {"/cases/next\xC2\x85line.VT2", "next/U+0085/line"},  // U+0085, a control of the upper half
      {"/cases/\xC2\xA0護岸.VT2", "/U+00A0/護岸"},           // a no-break space, not in the code page
      {"/cases/𠮷野.VT2", "/U+20BB7/野"},
      {"/cases/😀野.VT2", "/U+1F600/野"},
      {"/cases/\x8F\x8F" "a.VT2", "/x8F//x8F/a"},  // bytes that are no UTF-8
      {"/cases/岸壁①－A.VT2", "岸壁①－A"},
  };
  for (const auto& c : cases) {
    Session::CurrentCase().SetPathName(c.path);
    EXPECT_EQ(ReportFiles::GetStampLine(Session::CurrentCase()), "  26  12  12  09  05  07        " + c.title) << c.path;
  }
  // The caption shows the name as the window can: a control character as
  // "?", the rest as it is.
  EXPECT_EQ(ReportFiles::DataTitleOf("/cases/𠮷野\n.VT2"), "𠮷野?");
}

// ---------------------------------------------------------------- value lines

class ReportFilesValueLines : public ProgramFixture {};

TEST_F(ReportFilesValueLines, KeyFieldThenFixedWidthValueOrText) {
  {
    auto file = ReportFiles::OpenOutput("PRINT01.PDT");
    ReportFiles::PrintValueLine(file, 7, "#0.000", 1.5);
    ReportFiles::PrintValueLine(file, 7, "#0.000", Numerics::NoValue);
    ReportFiles::PrintValueLine(file, 1, "##0.00", 3.5);
    ReportFiles::PrintValueLine(file, 12, "##0.0", 123456.0);  // wider than the mask: whole
    ReportFiles::PrintTextLine(file, 8, "地震時");
    ReportFiles::PrintTextLine(file, 1, "   (kN/m$U2$Z)");
    ReportFiles::PrintTextLine(file, 10, "");
    ReportFiles::PrintValueLine(file, 0, "0", 1);
    ReportFiles::PrintValueLine(file, 99, "#0", -1);
    ReportFiles::PrintTextLine(file, 0, "ａ）常時");
    file.Close();
  }
  EXPECT_EQ(PrintLines("PRINT01.PDT"), (std::vector<std::string>{
                                           "07   1.500",
                                           "07        ",
                                           "01    3.50",
                                           "12  123456.0",
                                           "008 地震時",
                                           "001    (kN/m$U2$Z)",
                                           "010 ",
                                           "00  1",
                                           "99  -1",
                                           "000 ａ）常時",
                                       }));
  // Code page 932 with CR LF after every line, the last one included.
  std::ifstream in(Session::PrintFolder / "PRINT01.PDT", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("008 \x92\x6e\x90\x6b\x8e\x9e\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("010 \r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(ReportFilesValueLines, NonFiniteValueIsACalcErrorNamingTheFile) {
  auto file = ReportFiles::OpenOutput("PRINT02G.PDT");
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    try {
      ReportFiles::PrintValueLine(file, 1, "##0.00", bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const CalcError& e) {
      EXPECT_EQ(e.FileName(), "PRINT02G.PDT");
      EXPECT_NE(std::string(e.what()).find("PRINT02G.PDT"), std::string::npos);
    }
  }
  file.Close();
  EXPECT_TRUE(PrintLines("PRINT02G.PDT").empty());
}

// ---------------------------------------------------------------- figure files and file numbers

class ReportFilesFiles : public ProgramFixture {};

TEST_F(ReportFilesFiles, FigureFileStartsWithCaptionAndSizeLine) {
  struct Case {
    std::int16_t width, height;
    const char* sizeLine;
  };
  const Case cases[] = {{40, 58, "40 58"}, {5, 8, "05 08"}, {120, 8, "120 08"}, {45, 100, "45 100"}};
  for (const auto& c : cases) {
    auto file = ReportFiles::OpenFigureFile("VT_108.PZK", "一般形状図", c.width, c.height);
    file.Close();
    EXPECT_EQ(PrintLines("VT_108.PZK"), (std::vector<std::string>{"一般形状図", c.sizeLine}));
  }
}

// A print folder removed since the program started is made again by the
// next file; a file where the folder should be fails the file with its
// cause.
TEST_F(ReportFilesFiles, AMissingPrintFolderIsMadeAgain) {
  fs::remove_all(Session::PrintFolder);
  ReportFiles::OpenFigureFile("VT_108.PZK", "c", 1, 2).Close();
  EXPECT_EQ(PrintLines("VT_108.PZK"), (std::vector<std::string>{"c", "01 02"}));
  fs::remove_all(Session::PrintFolder);
  Touch(Session::PrintFolder);
  try {
    ReportFiles::OpenOutput("VT_108.PZK");
    ADD_FAILURE() << "a file in place of the print folder";
  } catch (const TextFile::Error& e) {
    EXPECT_EQ(e.path, Session::PrintFolder / "VT_108.PZK");
    EXPECT_EQ(e.code, std::errc::not_a_directory);
  }
  fs::remove(Session::PrintFolder);
}

TEST_F(ReportFilesFiles, ReplacesAFileWhoseNameDiffersOnlyInCase) {
  Touch(Session::PrintFolder / "vt_202a.pzk");
  ReportFiles::OpenFigureFile("VT_202A.PZK", "c", 1, 2).Close();
  EXPECT_EQ(FolderNames(Session::PrintFolder), (std::set<std::string>{"VT_202A.PZK"}));
}

// The names the writers add and remove on the way are seen by the next
// writer, and a file is replaced by a new file rather than rewritten in
// place: a second name of the previous file keeps the previous text.
TEST_F(ReportFilesFiles, NamesWrittenOnTheWayAreSeenAndFilesAreMadeAnew) {
  const fs::path folder = Session::PrintFolder;
  for (const char* name : {"vt_202a.pzk", "Print03.pdt", "VT_101.PFM", "LG_230A.PZK"}) Touch(folder / name);
  { std::ofstream(folder / "VT_108.PZK") << "previous report"; }
  fs::create_hard_link(folder / "VT_108.PZK", tempDir / "kept");
  ReportFiles::ClearPrintFiles();
  ReportFiles::OpenFigureFile("VT_202A.PZK", "c", 1, 2).Close();
  ReportFiles::OpenFigureFile("VT_108.PZK", "一般形状図", 40, 58).Close();
  // Written twice under two letter cases: one file.
  ReportFiles::OpenFigureFile("VT_720.PZK", "c", 1, 2).Close();
  ReportFiles::OpenFigureFile("VT_720.pzk", "c", 3, 4).Close();
  ReportFiles::OpenOutput("PRINT05.PDT").Close();
  EXPECT_EQ(FolderNames(folder), (std::set<std::string>{"VT_202A.PZK", "VT_101.PFM", "LG_230A.PZK", "VT_108.PZK",
                                                        "VT_720.pzk", "PRINT05.PDT"}));
  EXPECT_EQ(PrintLines("VT_720.pzk"), (std::vector<std::string>{"c", "03 04"}));
  ReportFiles::ClearPrintFiles();
  EXPECT_FALSE(fs::exists(folder / "PRINT05.PDT"));
  EXPECT_EQ(PrintLines("VT_108.PZK"), (std::vector<std::string>{"一般形状図", "40 58"}));
  EXPECT_EQ(TextFile::ReadAll(tempDir / "kept"), "previous report");
}

// In a report run the names the clearing found tell which files are there
// already; each is still replaced by a new file as outside a run: a
// second name of the old file keeps the old text, a link's target stays,
// a read-only file goes. A file or a link that appears after the clearing
// (under a name the run takes for free), and a name that went, are met as
// they are. The previous report's own files
// are made anew as well, also one written twice in the run (here while the
// first writer is still open): a viewer that holds a file of the previous
// report open keeps reading its text, and a file whose bits were changed
// has a new file's bits again.
TEST_F(ReportFilesFiles, InAReportRunTheFilesFoundAreReplacedByNewFiles) {
  const fs::path folder = Session::PrintFolder;
  const auto inode = [&folder](const char* name) {
    struct stat st {};
    return ::stat((folder / name).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  for (const char* name : {"VT_602a.PZK", "VT_702a.PZK", "VT_802a.PZK"}) {
    const ReportFiles::OutputFile previous = ReportFiles::OpenFigureFile(name, "the previous report's longer caption", 1, 2);
  }
  fs::permissions(folder / "VT_702a.PZK", fs::perms(0600));
  const auto ownInode = inode("VT_602a.PZK"), changedInode = inode("VT_702a.PZK"), twiceInode = inode("VT_802a.PZK");
  // Viewers of the previous report's files (which keeps their inodes from
  // being given to the new files).
  std::ifstream viewers[] = {std::ifstream(folder / "VT_602a.PZK", std::ios::binary),
                             std::ifstream(folder / "VT_702a.PZK", std::ios::binary),
                             std::ifstream(folder / "VT_802a.PZK", std::ios::binary)};
  { std::ofstream(folder / "VT_108.PZK") << "previous report"; }
  fs::create_hard_link(folder / "VT_108.PZK", tempDir / "kept");
  { std::ofstream(tempDir / "outside.txt") << "outside"; }
  fs::create_symlink(tempDir / "outside.txt", folder / "VT_202A.PZK");
  Touch(folder / "VT_302a.PZK");
  fs::permissions(folder / "VT_302a.PZK", fs::perms(0444));
  Touch(folder / "VT_402a.PZK");
  {
    ReportFiles::Run run;
    ReportFiles::ClearPrintFiles(run);
    Touch(folder / "VT_502a.PZK");
    fs::create_symlink(tempDir / "outside.txt", folder / "VT_902a.PZK");
    fs::remove(folder / "VT_402a.PZK");
    for (const char* name : {"VT_108.PZK", "VT_202A.PZK", "VT_302a.PZK", "VT_402a.PZK", "VT_502a.PZK",
                             "VT_602a.PZK", "VT_702a.PZK", "VT_902a.PZK"})
      ReportFiles::OpenFigureFile(run, name, "c", 1, 2).Close();
    ReportFiles::OutputFile first =
        ReportFiles::OpenFigureFile(run, "VT_802a.PZK", "the first writer's longer caption", 1, 2);
    ReportFiles::OpenFigureFile(run, "VT_802a.PZK", "c", 1, 2).Close();
    first.Close();
  }
  const std::set<std::string> names{"VT_108.PZK",  "VT_202A.PZK", "VT_302a.PZK", "VT_402a.PZK", "VT_502a.PZK",
                                    "VT_602a.PZK", "VT_702a.PZK", "VT_802a.PZK", "VT_902a.PZK"};
  EXPECT_EQ(FolderNames(folder), names);
  for (const std::string& name : names) {
    EXPECT_FALSE(fs::is_symlink(folder / name)) << name;
    EXPECT_EQ(PrintLines(name), (std::vector<std::string>{"c", "01 02"})) << name;
    EXPECT_EQ(fs::status(folder / name).permissions(), fs::status(folder / "VT_502a.PZK").permissions()) << name;
  }
  EXPECT_NE(inode("VT_602a.PZK"), ownInode);
  for (std::ifstream& viewer : viewers) {
    const std::string held((std::istreambuf_iterator<char>(viewer)), std::istreambuf_iterator<char>());
    EXPECT_EQ(held, "the previous report's longer caption\r\n01 02\r\n");
  }
  EXPECT_NE(inode("VT_702a.PZK"), changedInode);
  EXPECT_NE(inode("VT_802a.PZK"), twiceInode);
  EXPECT_EQ(TextFile::ReadAll(tempDir / "kept"), "previous report");
  EXPECT_EQ(TextFile::ReadAll(tempDir / "outside.txt"), "outside");
  fs::remove(tempDir / "kept");
  fs::remove(tempDir / "outside.txt");
}

// A report run removes the files of another letter case once, when it
// ends (however it ends), and leaves the folder as the files removed one by
// one would: the name made last in any letter case stays. The run's
// files are those it made, each once under the name made last.
TEST_F(ReportFilesFiles, UnderACleanupTheFilesOfAnotherLetterCaseGoWhenItEnds) {
  const fs::path folder = Session::PrintFolder;
  const std::set<std::string> before = {"vt_202a.pzk", "Vt_720.PZK", "VT_101.PFM"};
  const std::set<std::string> after = {"VT_202A.PZK", "VT_720.pzk", "VT_101.PFM"};
  // The three figure files, each opened by open(name, caption, width, height).
  const auto write = [](const auto& open) {
    open("VT_202A.PZK", "c", 1, 2).Close();
    open("VT_720.PZK", "c", 1, 2).Close();
    open("VT_720.pzk", "c", 3, 4).Close();
  };
  for (const bool throws : {false, true}) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    for (const std::string& name : before) Touch(folder / name);
    try {
      ReportFiles::Run run;
      EXPECT_FALSE(run.Folder().IsOpen()) << throws;
      write([&run](auto... head) { return ReportFiles::OpenFigureFile(run, head...); });
      EXPECT_TRUE(run.Folder().IsOpen()) << throws;
      EXPECT_EQ(run.Made(), (std::vector<std::string>{"VT_202A.PZK", "VT_720.pzk"})) << throws;
      EXPECT_TRUE(fs::exists(folder / "vt_202a.pzk")) << throws;
      EXPECT_TRUE(fs::exists(folder / "Vt_720.PZK")) << throws;
      if (throws) throw std::runtime_error("a chapter failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(FolderNames(folder), after) << throws;
    EXPECT_EQ(PrintLines("VT_720.pzk"), (std::vector<std::string>{"c", "03 04"}));
  }
  // Outside a run each file removes the others at once.
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  for (const std::string& name : before) Touch(folder / name);
  write([](auto... head) { return ReportFiles::OpenFigureFile(head...); });
  EXPECT_EQ(FolderNames(folder), after);
}

// A run writes every file into the print folder it opened, also once the
// folder was renamed and another put at its path, and at its end tells
// that the print folder's path no longer leads there; a run that opened no
// folder has nothing to tell.
TEST_F(ReportFilesFiles, ARunKeepsTheFolderItOpenedAndTellsWhenItWasReplaced) {
  const fs::path folder = Session::PrintFolder;
  const fs::path moved = tempDir / "print.moved";
  {
    ReportFiles::Run none;
    EXPECT_NO_THROW(none.ConfirmFolder());
  }
  ReportFiles::Run run;
  ReportFiles::OpenFigureFile(run, "VT_108.PZK", "c", 1, 2).Close();
  EXPECT_NO_THROW(run.ConfirmFolder());
  fs::rename(folder, moved);
  fs::create_directory(folder);
  ReportFiles::OpenFigureFile(run, "VT_202A.PZK", "c", 1, 2).Close();
  EXPECT_TRUE(fs::exists(moved / "VT_202A.PZK"));
  EXPECT_TRUE(fs::is_empty(folder));
  try {
    run.ConfirmFolder();
    ADD_FAILURE() << "the replaced print folder was not told";
  } catch (const TextFile::Error& e) {
    EXPECT_EQ(e.code, TextFile::FolderReplaced());
    EXPECT_EQ(e.path, folder);
  }
}

// The dummy file of the clearing is made as every print file is: a link of
// its name is replaced, its target outside the folder stays as it was.
TEST_F(ReportFilesClearPrintFiles, ALinkNamedLikeTheDummyFileIsNotWrittenThrough) {
  { std::ofstream(tempDir / "outside.txt") << "kept"; }
  fs::create_symlink(tempDir / "outside.txt", Session::PrintFolder / "dummy.pdt");
  ReportFiles::ClearPrintFiles();
  EXPECT_EQ(TextFile::ReadAll(tempDir / "outside.txt"), "kept");
  EXPECT_TRUE(fs::is_empty(Session::PrintFolder));
}

TEST_F(ReportFilesFiles, AnOutputFileOwnsItsFileAndHandsItOnWhenMoved) {
  auto a = ReportFiles::OpenOutput("A.PDT");
  auto b = ReportFiles::OpenOutput("B.PDT");
  EXPECT_TRUE(a.IsOpen());
  EXPECT_EQ(a.Name(), "A.PDT");
  {
    auto moved = std::move(a);  // the file goes with the object
    EXPECT_FALSE(a.IsOpen());
    ReportFiles::WriteLine(moved, "line of A");
    ReportFiles::WriteLine(b, "line of B");
    EXPECT_THROW(ReportFiles::WriteLine(a, "after the move"), TextFile::Error);
  }  // closed quietly with its object
  EXPECT_EQ(PrintLines("A.PDT"), (std::vector<std::string>{"line of A"}));
  ReportFiles::WriteLine(b, "second line of B");
  b.Close();
  EXPECT_FALSE(b.IsOpen());
  EXPECT_EQ(b.Name(), "B.PDT");  // still named for a message
  EXPECT_THROW(ReportFiles::WriteLine(b, "late"), TextFile::Error);
  EXPECT_EQ(PrintLines("B.PDT"), (std::vector<std::string>{"line of B", "second line of B"}));

  ReportFiles::OutputFile never;
  EXPECT_FALSE(never.IsOpen());
  EXPECT_FALSE(never.ComputeOnly());
  EXPECT_THROW(ReportFiles::WriteLine(never, "never opened"), TextFile::Error);
  EXPECT_TRUE(ReportFiles::OutputFile::ComputeOnlyOutput().ComputeOnly());
  EXPECT_FALSE(ReportFiles::OutputFile::ComputeOnlyOutput().IsOpen());
}

TEST(ReportFilesFigureField, RoundedToAWholeNumberBeforeTheMask) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  };
  const Case cases[] = {
      {100.4, "0000", "0100"}, {200.6, "0000", "0201"}, {-12, "0000", "-0012"}, {12345, "0000", "12345"},
      {-0.3, "0000", "0000"},  {-0.5, "0000", "-0001"}, {0.5, "0000", "0001"},  {168.83, "0000", "0169"},
      {-34, "000", "-034"},    {-0.2, "000", "000"},    {90, "000", "090"},     {1, "00", "01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportFiles::FigureField(c.value, c.mask), c.text) << c.value;
}

// Near a half the 15-digit decimal form decides, as for every other mask;
// the fields agree with the general formatter over a sweep of values.
TEST(ReportFilesFigureField, HalvesByTheirDecimalFormAndAgreementWithTheFormatter) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{2.5, "0003"},         {-2.5, "-0003"},     {1234.5, "1235"},       {99999.5, "100000"},
                        {0.49999999999999994, "0001"}, {1234.4999999, "1234"}, {-1234.5000001, "-1235"},
                        {2000000.5, "2000001"}, {-0.0, "0000"}};
  for (const auto& c : cases) EXPECT_EQ(ReportFiles::FigureField(c.value, "0000"), c.text) << c.value;
  for (int i = -300000; i <= 300000; i += 7) {
    for (const double v : {i / 37.0, i / 8.0}) {  // eighths: exact halves among them
      for (const char* mask : {"0", "00", "000", "0000"}) {
        std::string general = FormatVar(v, mask).Text();
        if (general.find_first_not_of("-0") == std::string::npos && general[0] == '-') general.erase(0, 1);
        ASSERT_EQ(ReportFiles::FigureField(v, mask), general) << v << " " << mask;
      }
    }
  }
}

namespace {

// A whole-number figure field worked out on paper: the magnitude's decimal
// form of 15 significant digits, rounded half away from zero to a whole
// number, padded with zeros to the mask's width; the minus sign only for a
// value that does not round to zero.
std::string FieldByHand(double value, std::string_view mask) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  const std::string text = buf;  // d.dddddddddddddde±x
  const std::string digits = text.substr(0, 1) + text.substr(2, 14);
  const int exponent = std::atoi(text.c_str() + text.find('e') + 1);
  std::string whole;
  char next = '0';
  if (exponent == -1) {
    next = digits[0];
  } else if (exponent >= 14) {
    whole = digits + std::string(static_cast<size_t>(exponent - 14), '0');
  } else if (exponent >= 0) {
    whole = digits.substr(0, static_cast<size_t>(exponent) + 1);
    next = digits[static_cast<size_t>(exponent) + 1];
  }
  if (next >= '5') {
    int i = static_cast<int>(whole.size()) - 1;
    while (i >= 0 && whole[static_cast<size_t>(i)] == '9') whole[static_cast<size_t>(i--)] = '0';
    if (i < 0)
      whole.insert(0, "1");
    else
      ++whole[static_cast<size_t>(i)];
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  const bool zero = whole == "0";
  if (whole.size() < mask.size()) whole.insert(0, mask.size() - whole.size(), '0');
  return value < 0 && !zero ? "-" + whole : whole;
}

}  // namespace

// The fields against the hand-worked rounding: halves and values a few
// units in the last place beside them, both sides of the 1e-6 band around
// a half, small negatives, the million where the whole part is no longer
// short, values far beyond every mask's width, and a spread of values of
// every size.
TEST(ReportFilesFigureField, EqualsTheHandWorkedRoundingOfTheDecimalForm) {
  std::vector<double> values = {0.0,    -0.0,      0.5,      -0.5,       1.5,     -1.5,       2.5,     -2.5,
                                -0.3,   0.3,       -0.7,     0.4999995,  0.5000005, -0.4999995, -0.5000005,
                                1e-300, -1e-300,   999999.5, -999999.5,  999999.4999, 999999.9999999, 1e6,
                                1e6 + 0.5, -1e6 - 0.5, 1e6 - 1e-9, 123456789.5, -98765432.49, 1e15 + 0.5,
                                4503599627370495.5, 1.5e20, -9.87e18, 1e300, -1e300};
  for (double half = 0.5; half < 2e6; half = half * 3 + 0.5) {
    for (const double base : {half, half - 1e-6, half + 1e-6}) {
      double below = base, above = base;
      for (int k = 0; k < 4; ++k) {
        values.push_back(below);
        values.push_back(-above);
        values.push_back(above);
        values.push_back(-below);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e300);
      }
    }
  }
  std::mt19937_64 random(31);
  std::uniform_real_distribution<double> exponent(-4, 9), fraction(0, 1);
  for (int i = 0; i < 40000; ++i) {
    const double v = std::pow(10.0, exponent(random)) * (fraction(random) < 0.5 ? -1 : 1);
    values.push_back(v);
    values.push_back(std::round(v * 2) / 2);  // a whole number or a half
  }
  for (const double v : values)
    for (const char* mask : {"0", "00", "000", "0000", "000000"})
      ASSERT_EQ(ReportFiles::FigureField(v, mask), FieldByHand(v, mask)) << std::setprecision(17) << v << " " << mask;
}

// Line keys: zeros to the mask's places, then its blanks; a wider key is
// written whole and a negative one carries its sign before the zeros, as the
// general formatter writes them.
TEST(ReportFilesLineKeys, AsTheGeneralFormatterWritesThem) {
  const struct {
    int key;
    const char* key3;
    const char* key2;
  } cases[] = {{0, "000 ", "00  "},      {7, "007 ", "07  "},       {42, "042 ", "42  "},
               {99, "099 ", "99  "},     {100, "100 ", "100  "},    {999, "999 ", "999  "},
               {1000, "1000 ", "1000  "}, {-5, "-005 ", "-05  "},   {-1000, "-1000 ", "-1000  "}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReportFiles::Key3(c.key), c.key3) << c.key;
    EXPECT_EQ(ReportFiles::Key2(c.key), c.key2) << c.key;
  }
  std::vector<int> keys = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                           std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
  for (int key = -1100; key <= 11000; ++key) keys.push_back(key);
  for (const int key : keys) {
    ASSERT_EQ(ReportFiles::Key3(key), FormatVar(key, "000 ").Text()) << key;
    ASSERT_EQ(ReportFiles::Key2(key), FormatVar(key, "00  ").Text()) << key;
  }
}

// Any mask: zeros only, zeros and blanks, and masks of other forms, which
// the general formatter writes.
TEST(ReportFilesLineKeys, EveryMaskAsTheGeneralFormatterWritesIt) {
  const struct {
    const char* mask;
    int key;
    const char* text;
  } cases[] = {{"000", 7, "007"}, {"0", 7, "7"}, {"00", 123, "123"}, {"000", -5, "-005"}, {"0000 ", 42, "0042 "}};
  for (const auto& c : cases) EXPECT_EQ(ReportFiles::KeyText(c.key, c.mask), c.text) << c.mask << " " << c.key;
  for (const char* mask : {"0", "00", "000", "00  ", "000 ", "0000  ", "", " ", "#0", "0 0", "00.0", "00 #"})
    for (const int key : {0, 1, 7, 42, 999, 1000, 123456, -1, -42, std::numeric_limits<int>::max()})
      EXPECT_EQ(ReportFiles::KeyText(key, mask), FormatVar(key, mask).Text()) << '"' << mask << "\" " << key;
}
