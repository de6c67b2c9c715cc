#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base/Cp932.h"
#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/FileWrite.h"
#include "base/OwnersRights.h"
#include "base/TextFileFixture.h"
#include "support/Colleague.h"

namespace {

// A write the file system refuses (a full disk) fails the close; it is
// never taken for a written file.
TEST_F(TextFileTest, AWriteThatFailsFailsTheClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TextFile::Writer w("/dev/full", TextFile::WriteMode::Plain);
  w.Line("前壁の設計");
  EXPECT_THROW(w.Close(), TextFile::Error);
  // Dropped unclosed, it fails quietly.
  { TextFile::Writer dropped("/dev/full", TextFile::WriteMode::Plain); dropped.Line("x"); }
}

// A line built in the file's text is the line Line writes: code page 932
// for the characters beyond ASCII, nothing at all of a build that throws.
TEST_F(TextFileTest, ALineBuiltInTheFileIsTheLineLineWrites) {
  const auto built = tempDir / "built.txt", plain = tempDir / "plain.txt";
  TextFile::Writer b(built, TextFile::WriteMode::Plain), p(plain, TextFile::WriteMode::Plain);
  for (const std::string text : {"L 0100 0200", "001 前壁の設計 D16", "", "\xE3\x81 cut"}) {
    b.LineFrom([&](std::string& out) {
      out += text.substr(0, text.size() / 2);
      out += text.substr(text.size() / 2);
    });
    p.Line(text);
  }
  EXPECT_THROW(b.LineFrom([](std::string& out) {
    out += "前壁";
    throw std::runtime_error("a field that cannot be written");
  }),
               std::runtime_error);
  b.Line("next");
  p.Line("next");
  b.Close();
  p.Close();
  EXPECT_EQ(RawBytes(built), RawBytes(plain));
  EXPECT_NE(RawBytes(built).find("\x91\x4F\x95\xC7"), std::string::npos) << "前壁 in code page 932";
}

TEST_F(TextFileTest, WritesCrLfAndReplacesTheWholeFile) {
  auto p = tempDir / "a.txt";
  {
    TextFile::Writer w(p, TextFile::WriteMode::Plain);
    w.Line("一行目");
    w.Line("two");
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), "\x88\xEA\x8D\x73\x96\xDA\r\ntwo\r\n");
  {
    TextFile::Writer w(p, TextFile::WriteMode::Plain);
    w.Line("x");
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), "x\r\n");
  auto lines = TextFile::ReadLines(p);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, std::vector<std::string>{"x"});
}

// The writer keeps the bytes of the characters it has met; a line gives
// the bytes of the whole-text conversion whether its characters are met
// for the first time or again, with characters that do not convert (alone
// or beside others) and sequences cut short among them.
TEST_F(TextFileTest, WriterLinesAreTheBytesOfTheWholeTextConversion) {
  const std::string lines[] = {
      "前壁の設計 ①②ⅱ ﾌｧｲﾙ ＝＜＞",
      "前\xF0\x9F\x98\x80壁 \xC3\xA9①",         // an emoji and e acute among Japanese
      "壁\xE5\x89" "a 前\xE5" "\xC3\xA9",         // cut sequences, then a character that does not convert
      "\xF0\x90\x80 前壁\x80\xBF ①",              // a cut four-byte sequence, stray continuation bytes
      "\xE5\x89\x8D\xE5\xA3\x81",                // 前壁 again, alone
  };
  auto p = tempDir / "chars.txt";
  std::string expected;
  {
    TextFile::Writer w(p, TextFile::WriteMode::Plain);
    for (int pass = 0; pass < 2; ++pass)
      for (const std::string& line : lines) {
        w.Line(line);
        expected += TextFile::ToCp932(line) + "\r\n";
      }
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), expected);
}

TEST_F(TextFileTest, AWriterDroppedUnclosedLeavesWhatWasWritten) {
  // A report chapter that fails on the way leaves its lines so far.
  for (auto mode : {TextFile::WriteMode::Plain, TextFile::WriteMode::NewFile}) {
    auto p = tempDir / "PRINT02.PDT";
    {
      TextFile::Writer w(p, mode);
      w.Line("前壁の設計");
      w.Write("01  ");
    }
    EXPECT_EQ(RawBytes(p), "\x91\x4F\x95\xC7\x82\xCC\x90\xDD\x8C\x76\r\n01  ");
  }
}

// Writers one after the other, closed or dropped, each write their own
// lines only (a writer's buffer is handed on to the next one).
TEST_F(TextFileTest, EachWriterWritesOnlyItsOwnLines) {
  const std::string longLine(5000, 'x');
  {
    TextFile::Writer w(tempDir / "A.PDT", TextFile::WriteMode::Plain);
    for (int i = 0; i < 20; ++i) w.Line(longLine);
    w.Close();
  }
  { TextFile::Writer dropped(tempDir / "B.PDT", TextFile::WriteMode::Plain); dropped.Line("前壁"); }
  {
    TextFile::Writer w(tempDir / "C.PDT", TextFile::WriteMode::Plain);
    w.Line("c");
    w.Close();
  }
  {
    TextFile::Writer w(tempDir / "D.PDT", TextFile::WriteMode::Plain);
    w.Close();
  }
  std::string a;
  for (int i = 0; i < 20; ++i) a += longLine + "\r\n";
  EXPECT_EQ(RawBytes(tempDir / "A.PDT"), a);
  EXPECT_EQ(RawBytes(tempDir / "B.PDT"), "\x91\x4F\x95\xC7\r\n");
  EXPECT_EQ(RawBytes(tempDir / "C.PDT"), "c\r\n");
  EXPECT_EQ(RawBytes(tempDir / "D.PDT"), "");
}

// A writer still held by a static object when the program ends writes its
// lines at the end, after the thread's own objects (its converters) have
// gone.
TEST_F(TextFileTest, AWriterHeldToTheProgramsEndWritesItsLines) {
  UseThreadsafeDeathTests();
  const auto p = tempDir / "PRINT09.PDT";
  EXPECT_EXIT(
      {
        { TextFile::Writer warm(tempDir / "WARM.PDT", TextFile::WriteMode::Plain); warm.Line("a"); }
        static TextFile::Writer held(p, TextFile::WriteMode::Plain);
        held.Line("前壁");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(RawBytes(p), "\x91\x4F\x95\xC7\r\n");
}

// Two files whose names differ in letter case are two files to every
// writer (the print folder's rule of one file per name in any letter case
// is its own, ReportFiles).
TEST_F(TextFileTest, AFileNamedInOtherLetterCaseIsAnotherFile) {
  { std::ofstream(tempDir / "case.vt2") << "other case"; }
  for (auto mode : {TextFile::WriteMode::Plain, TextFile::WriteMode::Atomic, TextFile::WriteMode::NewFile}) {
    TextFile::Writer w(tempDir / "CASE.VT2", mode);
    w.Line("saved");
    w.Close();
    EXPECT_EQ(RawBytes(tempDir / "case.vt2"), "other case");
    EXPECT_EQ(RawBytes(tempDir / "CASE.VT2"), "saved\r\n");
  }
}

// A new file takes the name of whatever had it: a link is replaced, never
// written through, a read-only file is replaced, a second name of the old
// file keeps the old text; a folder of the name stays and fails the
// writer, which then leaves nothing behind. A file the writer itself
// made before is replaced all the same: one that is open keeps its text.
TEST_F(TextFileTest, ANewFileReplacesWhateverHasItsNameButAFolder) {
  namespace fs = std::filesystem;
  const auto dir = Folder();
  const auto outside = tempDir / "outside.txt";
  struct Case {
    const char* kind;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}},
      {"a file", [](const fs::path& p) { std::ofstream(p) << "old"; }},
      {"a read-only file",
       [](const fs::path& p) {
         std::ofstream(p) << "old";
         fs::permissions(p, fs::perms(0444));
       }},
      {"a link into another folder", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
      {"a link in the folder",
       [&](const fs::path& p) {
         std::ofstream(dir / "installed.PZK") << "installed";
         fs::create_symlink("installed.PZK", p);
       }},
      {"a dangling link", [&](const fs::path& p) { fs::create_symlink(tempDir / "nowhere" / "x", p); }},
      {"a file with a second name",
       [&](const fs::path& p) {
         std::ofstream(p) << "old";
         fs::create_hard_link(p, tempDir / "second");
       }},
      {"a file with a longer text", [](const fs::path& p) { std::ofstream(p) << "an old and longer text"; }},
      {"a file with bits of its own",
       [](const fs::path& p) {
         std::ofstream(p) << "old";
         fs::permissions(p, fs::perms(0600));
       }},
      {"a file the writer made",
       [](const fs::path& p) {
         TextFile::Writer w(p, TextFile::WriteMode::NewFile);
         w.Line("old");
         w.Close();
       }},
  };
  // Whether or not the writer is told the name was free (in a report run,
  // whatever was put there after the run read its folder).
  for (const auto mode : {TextFile::WriteMode::NewFile, TextFile::WriteMode::NewFileInFreeName}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + (mode == TextFile::WriteMode::NewFile ? "" : ", seen free"));
      fs::remove_all(dir);
      fs::create_directory(dir);
      { std::ofstream(outside) << "outside"; }
      const auto p = dir / "FIG01.PZK";
      c.plant(p);
      // A reader that holds the old file open, as a viewer of the last report
      // does.
      std::ifstream reader;
      std::string old;
      if (fs::is_regular_file(fs::symlink_status(p))) {
        old = RawBytes(p);
        reader.open(p, std::ios::binary);
      }
      {
        TextFile::Writer w(p, mode);
        w.Line("new");
        w.Close();
      }
      if (reader.is_open()) {
        const std::string held((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
        EXPECT_EQ(held, old);
      }
      EXPECT_FALSE(fs::is_symlink(p));
      EXPECT_EQ(RawBytes(p), "new\r\n");
      EXPECT_EQ(fs::status(p).permissions(), fs::status(outside).permissions());  // as any new file
      EXPECT_EQ(RawBytes(outside), "outside");
      if (fs::exists(dir / "installed.PZK")) {
        EXPECT_EQ(RawBytes(dir / "installed.PZK"), "installed");
      }
      if (fs::exists(tempDir / "second")) {
        EXPECT_EQ(RawBytes(tempDir / "second"), "old");
      }
      EXPECT_FALSE(fs::exists(tempDir / "nowhere"));
      fs::remove(tempDir / "second");
    }
  }

  for (const auto mode : {TextFile::WriteMode::NewFile, TextFile::WriteMode::NewFileInFreeName}) {
    fs::remove_all(dir);
    fs::create_directories(dir / "FIG01.PZK");
    try {
      TextFile::Writer w(dir / "FIG01.PZK", mode);
      ADD_FAILURE() << "a folder was replaced";
    } catch (const TextFile::Error& e) {
      EXPECT_EQ(e.path, dir / "FIG01.PZK");
      EXPECT_EQ(e.code, std::errc::is_a_directory);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
  }
}

TEST_F(TextFileTest, AtomicWriteKeepsTheOldFileUntilClosed) {
  auto p = tempDir / "case.vt2";
  { std::ofstream(p) << "old"; }
  {
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("new");
    EXPECT_EQ(RawBytes(p), "old");
    // dropped without Close: the old file stays, no temporary is left
  }
  EXPECT_EQ(RawBytes(p), "old");
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "*").size(), 1u);
  {
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("new");
    w.Close();
  }
  EXPECT_EQ(RawBytes(p), "new\r\n");
}

TEST_F(TextFileTest, AtomicWriteTakesEveryNameTheFolderTakes) {
  const auto dir = Folder();
  // 255 bytes, the longest name of a file: its temporary must fit as well.
  const std::string longAscii(251, 'a'), longJapanese(245, 'x');
  for (const std::string& name : {longAscii + ".VT2", longJapanese + "設計.VT2"}) {
    SCOPED_TRACE(name.size());
    const auto p = dir / name;
    for (const char* text : {"first", "second"}) {
      TextFile::Writer w(p, TextFile::WriteMode::Atomic);
      w.Line(text);
      w.Close();
      EXPECT_EQ(RawBytes(p), std::string(text) + "\r\n");
    }
    std::filesystem::remove(p);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
}

TEST_F(TextFileTest, AtomicWriteKeepsThePermissionsOfTheFileItReplaces) {
  const auto dir = Folder();
  using std::filesystem::perms;
  const auto p = dir / "case.VT2";
  {
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("new file");
    w.Close();
  }
  { std::ofstream(dir / "plain.txt") << "x"; }
  // A new file has the permissions any new file of the process has.
  EXPECT_EQ(std::filesystem::status(p).permissions(),
            std::filesystem::status(dir / "plain.txt").permissions());
  // The read, write and run bits of owner, group and others; never setuid,
  // setgid or sticky.
  const struct {
    mode_t before, after;
  } modes[] = {{0200, 0200}, {0600, 0600}, {0640, 0640}, {0755, 0755}, {04755, 0755},
               {02664, 0664}, {01644, 0644}, {07777, 0777}, {06700, 0700}};
  for (const auto& m : modes) {
    SCOPED_TRACE(std::to_string(m.before));
    ASSERT_EQ(::chmod(p.c_str(), m.before), 0);
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("replaced");
    w.Close();
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, m.after);
    EXPECT_EQ(RawBytes(p), "replaced\r\n");
  }
}

// The file that replaces a case keeps the case's group as well as its
// mode, so that the colleagues of a shared case can still write it: a
// group the user belongs to (the superuser may give any group).
TEST_F(TextFileTest, AtomicWriteKeepsTheGroupOfTheFileItReplaces) {
  gid_t other = 0;
  if (::geteuid() == 0) {
    other = 65534;
  } else {
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const auto found = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
    if (found == groups.end()) GTEST_SKIP() << "the user belongs to no second group to give the case";
    other = *found;
  }
  const auto p = Folder() / "shared.VT2";
  { std::ofstream(p) << "colleague's"; }
  ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), other), 0);
  for (const mode_t mode : {0664, 0660, 02664}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    TextFile::Writer w(p, TextFile::WriteMode::Atomic);
    w.Line("saved");
    w.Close();
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, other);
    EXPECT_EQ(st.st_mode & 07777, mode & 0777) << "the group without the setgid bit";
    EXPECT_EQ(RawBytes(p), "saved\r\n");
  }
}

// A case protected while its new text is written (chmod a-w between the
// start of the save and its end) is not replaced: the protection is asked
// again just before the rename, for the superuser too.
TEST_F(TextFileTest, AtomicWriteChecksTheProtectionAgainBeforeTheRename) {
  const auto dir = Folder();
  const auto p = dir / "case.VT2";
  { std::ofstream(p, std::ios::binary) << "checked\r\n"; }
  TextFile::Writer w(p, TextFile::WriteMode::Atomic);
  w.Line("replaced");
  std::filesystem::permissions(p, std::filesystem::perms(0444));
  try {
    w.Close();
    ADD_FAILURE() << "replaced";
  } catch (const TextFile::Error& e) {
    EXPECT_EQ(e.code, TextFile::WriteProtected());
    EXPECT_EQ(e.path, p);
  }
  EXPECT_EQ(RawBytes(p), "checked\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "a temporary file left behind";
  std::filesystem::permissions(p, std::filesystem::perms(0644));
}

// A file without its owner's write permission is write-protected: the
// writer refuses it before anything is written, for the superuser too, and
// through a symbolic link; the file keeps its bytes and its mode. Others'
// write permission does not count.
TEST_F(TextFileTest, AtomicWriteRefusesAFileItsOwnerMayNotWrite) {
  using std::filesystem::perms;
  const auto dir = Folder();
  const auto p = dir / "signed.VT2";
  { std::ofstream(p, std::ios::binary) << "checked\r\n"; }
  std::filesystem::create_symlink("signed.VT2", dir / "link.VT2");
  for (perms mode : {perms(0444), perms(0400), perms(0000), perms(0555), perms(0466)}) {
    for (const char* name : {"signed.VT2", "link.VT2"}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " " + name);
      std::filesystem::permissions(p, perms(0644));
      { std::ofstream(p, std::ios::binary) << "checked\r\n"; }
      std::filesystem::permissions(p, mode);
      try {
        TextFile::Writer w(dir / name, TextFile::WriteMode::Atomic);
        w.Line("replaced");
        w.Close();
        ADD_FAILURE() << "replaced";
      } catch (const TextFile::Error& e) {
        EXPECT_EQ(e.code, TextFile::WriteProtected());
        EXPECT_EQ(e.path, dir / name);
        EXPECT_EQ(TextFile::CauseText(e), (dir / name).string() + " は読み取り専用のファイルのため、上書きできません。");
      }
      std::filesystem::permissions(p, perms(0644));
      EXPECT_EQ(RawBytes(p), "checked\r\n");
      std::filesystem::permissions(p, mode);
      EXPECT_EQ(std::filesystem::status(p).permissions(), mode);
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "a temporary file left behind";
}

TEST_F(TextFileTest, AtomicWriteThroughASymbolicLinkReplacesItsTarget) {
  const auto dir = Folder();
  std::filesystem::create_directory(dir / "real");
  const auto target = dir / "real" / "case.VT2";
  { std::ofstream(target) << "old"; }
  std::filesystem::create_symlink("real/case.VT2", dir / "link.VT2");
  std::filesystem::create_symlink(dir / "link.VT2", dir / "link2.VT2");
  std::filesystem::create_symlink("real/new.VT2", dir / "dangling.VT2");
  const struct {
    const char* link;
    std::filesystem::path target;
  } cases[] = {{"link.VT2", target}, {"link2.VT2", target}, {"dangling.VT2", dir / "real" / "new.VT2"}};
  // The user's own links, for the data file and for its export alike.
  for (const auto mode : {TextFile::WriteMode::Atomic, TextFile::WriteMode::AtomicReplacingOthersLinks}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.link);
      TextFile::Writer w(dir / c.link, mode);
      w.Line(c.link);
      w.Close();
      EXPECT_TRUE(std::filesystem::is_symlink(dir / c.link));
      EXPECT_EQ(RawBytes(c.target), std::string(c.link) + "\r\n");
    }
  }
  // Nothing else in either folder: no temporary left behind.
  EXPECT_EQ(TextFile::FindNoCase(dir / "real", "*").size(), 2u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 4);
}

// A symbolic link another user made under the name (in a group's folder
// any member may put one there, to a file of the saver's or to a name not
// there yet) is never followed: the data file's writer refuses it with
// nothing written, when it is made and, should the link be put there while
// the text is written, at Close; the export's writer replaces the link
// itself. A chain is followed only as far as each link is the user's. The
// superuser gives the links to another user to stand for the colleague.
TEST_F(TextFileTest, AtomicWriteNeverFollowsALinkOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a link to another user";
  namespace fs = std::filesystem;
  const uid_t colleague = 65534;
  const auto dir = Folder();
  const auto home = tempDir / "home";
  fs::create_directory(home);
  const auto profile = home / ".profile";
  auto colleaguesLink = [&](const fs::path& to, const fs::path& link) {
    fs::create_symlink(to, link);
    ASSERT_EQ(::lchown(link.c_str(), colleague, static_cast<gid_t>(-1)), 0);
  };
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool colleagues;  // the link under the name is the colleague's
  } links[] = {
      {"to a file of the user's", [&](const fs::path& p) { colleaguesLink(profile, p); }, true},
      {"to a name not there yet", [&](const fs::path& p) { colleaguesLink(home / ".bash_login", p); }, true},
      {"the user's link to a colleague's link",
       [&](const fs::path& p) {
         colleaguesLink(profile, dir / "theirs");
         fs::create_symlink("theirs", p);
       },
       false},
  };
  for (const auto mode : {TextFile::WriteMode::Atomic, TextFile::WriteMode::AtomicReplacingOthersLinks}) {
    const bool replaced = mode == TextFile::WriteMode::AtomicReplacingOthersLinks;
    for (const auto& l : links) {
      for (const bool whileWritten : {false, true}) {
        // The name is looked at again before the rename; a link of the
        // user's own is replaced then, without being followed.
        if (whileWritten && !l.colleagues) continue;
        SCOPED_TRACE(std::string(l.what) + (replaced ? ", replaced" : ", refused") +
                     (whileWritten ? ", put there while written" : ""));
        fs::remove_all(dir);
        fs::create_directory(dir);
        { std::ofstream(profile, std::ios::binary) << "export PATH\n"; }
        const auto p = dir / "共有2.VT2";
        if (whileWritten) {
          std::ofstream(p, std::ios::binary) << "case\r\n";
        } else {
          l.make(p);
        }
        try {
          TextFile::Writer w(p, mode);
          w.Line("saved");
          if (whileWritten) {
            fs::remove(p);
            l.make(p);
          }
          w.Close();
          EXPECT_TRUE(replaced) << "written";
        } catch (const TextFile::Error& e) {
          EXPECT_FALSE(replaced) << "refused";
          EXPECT_EQ(e.code, TextFile::OthersLink());
          EXPECT_EQ(e.path, p);
          // The cause names the colleague's link, never the user's own.
          const fs::path theirs = l.colleagues ? p : dir / "theirs";
          EXPECT_EQ(TextFile::CauseText(e), theirs.string() + " は他のユーザーのシンボリックリンクのため、書き込めません。");
          // The name keeps its link.
          EXPECT_TRUE(fs::is_symlink(p));
        }
        // Nothing of the user's changes or appears, whatever became of the
        // name.
        EXPECT_EQ(RawBytes(profile), "export PATH\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(home / ".bash_login")));
        if (replaced) {
          // The user's own link is followed up to the colleague's, which
          // is replaced.
          const fs::path written = l.colleagues ? p : dir / "theirs";
          EXPECT_EQ(fs::symlink_status(written).type(), fs::file_type::regular);
          EXPECT_EQ(RawBytes(written), "saved\r\n");
        }
        for (const auto& e : fs::directory_iterator(dir))
          EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << "a temporary file left behind";
      }
    }
  }
  fs::remove_all(home);
}

// A link of another user in the folder part of the path (the colleague
// renamed the engineer's project folder in the group's folder and put a
// link to the engineer's own case folder in its place) is never followed,
// by any writer: each refuses, naming that link, and nothing reaches the
// folder the link leads to.
// In a folder the group shares with the sticky bit (3770, the
// superuser's), whatever the colleague holds under the name a save is to
// take, her file or her named pipe, is said to be hers, which
// only she may replace there: the engineer (a user of the group, not the
// superuser, who may rename over anything) writes nothing.
TEST_F(TextFileTest, AtomicWriteSaysANameOfAnotherUserInAStickyFolderIsHersWhateverItHolds) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  passwd engineer{};
  engineer.pw_uid = 4242;
  engineer.pw_gid = Colleague::kGroup;
  if (!NormalUser::CanBecome(engineer, tempDir)) GTEST_SKIP() << "the engineer cannot reach the test folder";
  const fs::path shared = tempDir / "sticky";
  Colleague::SharedFolder(shared, 03770);
  const fs::path name = shared / "p5.pdf";
  const std::string expected =
      name.string() + " は他のユーザーのものです。このフォルダーはスティッキービットが設定されているため、"
                      "その名前のファイルを置き換えられるのは所有者だけです。";
  const struct {
    const char* what;
    std::function<void()> make;
  } names[] = {
      {"her file", [&] { std::ofstream(name) << "hers"; }},
      {"her named pipe", [&] { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); }},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.what);
    fs::remove(name);
    n.make();
    Colleague::Give(name);
    const int code = NormalUser::RunInChild([&]() -> int {
      if (!NormalUser::Become(engineer)) return 2;
      NormalUser::ChildChecks check;
      try {
        TextFile::Writer out(name, TextFile::WriteMode::Atomic);
        out.Line("mine");
        out.Close();
        check(false, "written");
      } catch (const TextFile::Error& e) {
        check(e.code == TextFile::OthersNameInStickyFolder(), "reason: " + e.code.message());
        check(TextFile::CauseText(e) == expected, "cause: " + TextFile::CauseText(e));
      }
      return check.ExitCode();
    });
    EXPECT_EQ(code, 0);
  }
  fs::remove(name);
}

TEST_F(TextFileTest, EveryWriterRefusesALinkOfAnotherUserInTheFolderPart) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = Folder() / "shared";
  const fs::path cases = tempDir / "home" / "cases";
  fs::create_directories(cases);
  { std::ofstream(cases / "wall.VT2", std::ios::binary) << "the engineer's other case"; }
  Colleague::SharedFolder(shared, 02770);
  fs::create_directories(shared / "proj.moved");
  Colleague::Link(cases, shared / "proj");
  for (const auto mode : {TextFile::WriteMode::Plain, TextFile::WriteMode::Atomic,
                          TextFile::WriteMode::AtomicReplacingOthersLinks, TextFile::WriteMode::NewFile}) {
    SCOPED_TRACE(static_cast<int>(mode));
    for (const char* name : {"wall.VT2", "wall.LDW", "new.VT2"}) {
      try {
        TextFile::Writer w(shared / "proj" / name, mode);
        w.Line("saved");
        w.Close();
        ADD_FAILURE() << "written through the link: " << name;
      } catch (const TextFile::Error& e) {
        EXPECT_EQ(e.code, TextFile::OthersLink());
        EXPECT_EQ(e.path, shared / "proj" / name);
        EXPECT_EQ(TextFile::CauseText(e),
                  (shared / "proj").string() + " は他のユーザーのシンボリックリンクのため、書き込めません。");
      }
    }
  }
  EXPECT_EQ(RawBytes(cases / "wall.VT2"), "the engineer's other case");
  EXPECT_EQ(std::distance(fs::directory_iterator(cases), {}), 1);
}

// A writer given the folder its file must go into (the folder the case was
// opened from) writes there while the path leads there, and nothing when
// the folder has been renamed and another put in its place since: it names
// the folder, and neither folder changes.
TEST_F(TextFileTest, AWriterGivenItsFolderWritesNowhereElse) {
  namespace fs = std::filesystem;
  const fs::path proj = Folder() / "proj";
  fs::create_directories(proj);
  { std::ofstream(proj / "wall.VT2", std::ios::binary) << "opened"; }
  TextFile::WalkFailure failure;
  const TextFile::Folder opened = TextFile::OpenFolder(proj, failure);
  ASSERT_TRUE(opened.IsOpen());
  {
    TextFile::Writer w(proj / "wall.VT2", TextFile::WriteMode::Atomic, {&opened});
    w.Line("saved");
    w.Close();
  }
  EXPECT_EQ(RawBytes(proj / "wall.VT2"), "saved\r\n");

  fs::rename(proj, proj.parent_path() / "proj.moved");
  fs::create_directories(proj);
  for (const auto mode : {TextFile::WriteMode::Atomic, TextFile::WriteMode::AtomicReplacingOthersLinks}) {
    try {
      TextFile::Writer w(proj / "wall.VT2", mode, {&opened});
      w.Line("saved again");
      w.Close();
      ADD_FAILURE() << "written into the folder put in its place";
    } catch (const TextFile::Error& e) {
      EXPECT_EQ(e.code, TextFile::FolderReplaced());
      EXPECT_EQ(TextFile::CauseText(e),
                proj.string() + " は、開いた後で移動されたか、別のフォルダーに置き換えられています。");
    }
  }
  EXPECT_TRUE(fs::is_empty(proj));
  EXPECT_EQ(RawBytes(proj.parent_path() / "proj.moved" / "wall.VT2"), "saved\r\n");
}

// What the disk flush of a save's temporary saw: its permission bits, its
// group, and the names in the folder beside the case's at that moment.
struct Birth {
  mode_t mode = 0;
  gid_t group = 0;
  std::vector<std::string> others;
};
std::vector<Birth> births;
std::filesystem::path birthFolder;

int RecordBirth(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    Birth b{st.st_mode & 07777, st.st_gid, {}};
    for (const auto& e : std::filesystem::directory_iterator(birthFolder))
      if (e.path().filename() != "case.VT2") b.others.push_back(e.path().filename().string());
    births.push_back(b);
  }
  return 0;
}

// A save is born private: its temporary, while its text is written and
// flushed, has no name at all where the file system makes unnamed files
// (else one name of a temporary's form), no more rights than the owner's
// read and write of the case it replaces (0600 for a new case), and the
// case's group already; only then does it take the case's bits. Both ways
// a temporary is made are run.
TEST_F(TextFileTest, ASaveIsBornPrivate) {
  namespace fs = std::filesystem;
  struct Restore {
    ~Restore() { TextFile::SetSyncFunction(nullptr); }
  } restore;
  const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
  const struct {
    const char* what;
    mode_t before;  // 0: no case yet
    mode_t born, after;
  } cases[] = {
      {"a new case", 0, 0600, 0},
      {"a case the group may read", 0640, 0600, 0640},
      {"a case everyone may read", 0644, 0600, 0644},
      {"a case its owner may only write", 0200, 0200, 0200},
  };
  birthFolder = Folder();
  TextFile::SetSyncFunction(RecordBirth);
  for (const bool unnamed : {true, false}) {
    TextFile::Placement place;
    place.unnamedTemporary = unnamed;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (unnamed ? "" : ", a named temporary"));
      const fs::path p = birthFolder / "case.VT2";
      fs::remove(p);
      if (c.before != 0) {
        { std::ofstream(p) << "old"; }
        ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(::chmod(p.c_str(), c.before), 0);
      }
      births.clear();
      TextFile::Writer w(p, TextFile::WriteMode::Atomic, place);
      w.Line("saved");
      w.Close();
      ASSERT_EQ(births.size(), 1u);
      EXPECT_EQ(births[0].mode, c.born);
      if (c.before != 0) {
        EXPECT_EQ(births[0].group, group);
      }
      if (unnamed) {
        EXPECT_TRUE(births[0].others.empty());
      } else {
        ASSERT_EQ(births[0].others.size(), 1u);
        EXPECT_TRUE(TextFile::IsTemporaryName(births[0].others[0])) << births[0].others[0];
      }
      struct stat st {};
      ASSERT_EQ(::stat(p.c_str(), &st), 0);
      if (c.after != 0) {
        EXPECT_EQ(st.st_mode & 07777, c.after);
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(birthFolder), {}), 1);
    }
  }
}

// A writer told the file last read or written under its name takes no
// more rights than that file had once another file has the name, or none
// does (someone who may rename in the folder took it away or put a file of
// looser rights in its place); while it is that file, its rights now.
TEST_F(TextFileTest, AWriterGivesNoMoreRightsThanTheFileLastThereHad) {
  namespace fs = std::filesystem;
  const fs::path p = Folder() / "case.VT2";
  const struct {
    const char* what;
    int change;  // 0: none, 1: chmod 640 of that file, 2: taken away, 3: another file of 0666 in its place
    mode_t saved;
  } cases[] = {
      {"the same file", 0, 0600},
      {"the same file, made 0640", 1, 0640},
      {"the file taken away", 2, 0600},
      {"another file of 0666 in its place", 3, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(p);
    { std::ofstream(p) << "old"; }
    ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    const TextFile::FileLook last{st.st_dev, st.st_ino, 0600};
    if (c.change == 1) {
      ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    }
    if (c.change >= 2) fs::rename(p, Folder() / "taken");
    if (c.change == 3) {
      { std::ofstream(p) << "another"; }
      ASSERT_EQ(::chmod(p.c_str(), 0666), 0);
    }
    TextFile::Writer w(p, TextFile::WriteMode::Atomic, {nullptr, 0777, &last});
    w.Line("saved");
    w.Close();
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.saved);
    EXPECT_EQ(w.Rights(), c.saved);
    EXPECT_EQ(w.Written().ino, st.st_ino);
    EXPECT_EQ(w.Written().rights, c.saved);
    fs::remove(Folder() / "taken");
  }
}

// The colleague, watching the group's folder, tries to read whatever a
// save of a case protected with 0600 puts there while its text is flushed
// (the temporary, named or not): nothing of it can be read.
std::vector<bool> colleagueRead;
int ColleagueReads(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bool read = false;
    for (const auto& e : std::filesystem::directory_iterator(birthFolder))
      read = read || Colleague::CanRead(e.path());
    colleagueRead.push_back(read);
  }
  return 0;
}

TEST_F(TextFileTest, AColleagueCannotReadAProtectedCaseWhileItIsSaved) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  struct Restore {
    ~Restore() { TextFile::SetSyncFunction(nullptr); }
  } restore;
  birthFolder = Folder() / "shared";
  Colleague::SharedFolder(birthFolder, 02770);
  const fs::path p = birthFolder / "case.VT2";
  { std::ofstream(p) << "old"; }
  ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
  ASSERT_FALSE(Colleague::CanRead(p)) << "the case is protected";
  ASSERT_EQ(::chmod(p.c_str(), 0660), 0);
  ASSERT_TRUE(Colleague::CanRead(p)) << "the colleague reads what the group may";
  ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
  TextFile::SetSyncFunction(ColleagueReads);
  for (const bool unnamed : {true, false}) {
    TextFile::Placement place;
    place.unnamedTemporary = unnamed;
    colleagueRead.clear();
    TextFile::Writer w(p, TextFile::WriteMode::Atomic, place);
    w.Line("saved");
    w.Close();
    EXPECT_EQ(colleagueRead, std::vector<bool>{false}) << (unnamed ? "unnamed" : "named");
  }
}

// A temporary that a save cut short left behind (the program ended
// between making it and the rename) goes with the next save into its
// folder once it is older than any save takes; a fresh one (another save
// of the user's may be writing it), one of another user, a folder and a
// name of another form stay.
TEST_F(TextFileTest, TheNextSaveRemovesTheUsersStaleTemporaries) {
  namespace fs = std::filesystem;
  const fs::path dir = Folder();
  const auto age = [](const fs::path& p, int seconds) {
    const timespec then[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), then, AT_SYMLINK_NOFOLLOW), 0);
  };
  for (const char* name : {".~0badcafe", ".~1badcafe", ".~notatemp"}) {
    std::ofstream(dir / name) << "a cut-short save";
  }
  fs::create_directory(dir / ".~2badcafe");
  age(dir / ".~0badcafe", 3600);
  age(dir / ".~notatemp", 3600);
  age(dir / ".~2badcafe", 3600);
  age(dir / ".~1badcafe", 60);
  // Another user's (the superuser can give it away).
  const bool others = ::geteuid() == 0;
  if (others) {
    std::ofstream(dir / ".~3badcafe") << "the colleague's cut-short save";
    ASSERT_EQ(::chown((dir / ".~3badcafe").c_str(), 65534, 65534), 0);
    age(dir / ".~3badcafe", 3600);
  }
  TextFile::Writer w(dir / "case.VT2", TextFile::WriteMode::Atomic);
  w.Line("saved");
  w.Close();
  EXPECT_FALSE(fs::exists(dir / ".~0badcafe"));
  EXPECT_TRUE(fs::exists(dir / ".~1badcafe"));
  EXPECT_TRUE(fs::exists(dir / ".~2badcafe"));
  EXPECT_TRUE(fs::exists(dir / ".~notatemp"));
  if (others) {
    EXPECT_TRUE(fs::exists(dir / ".~3badcafe")) << "only the user's own go";
  }
}

// What the disk flush saw each time it ran.
struct Flush {
  bool folder;           // a folder rather than a file
  std::string atTarget;  // what the target held at that moment
};
std::vector<Flush> flushes;
std::filesystem::path flushTarget;
bool failFileFlush = false;

int RecordFlush(int fd) {
  struct stat st;
  fstat(fd, &st);
  flushes.push_back({S_ISDIR(st.st_mode), RawBytes(flushTarget)});
  if (failFileFlush && !S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  return 0;
}

TEST_F(TextFileTest, AtomicWriteFlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
  const auto dir = Folder();
  struct Restore {
    ~Restore() { TextFile::SetSyncFunction(nullptr); }
  } restore;
  flushTarget = dir / "case.VT2";
  { std::ofstream(flushTarget) << "old"; }
  flushes.clear();
  failFileFlush = false;
  TextFile::SetSyncFunction(RecordFlush);
  {
    TextFile::Writer w(flushTarget, TextFile::WriteMode::Atomic);
    w.Line("new");
    w.Close();
  }
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_FALSE(flushes[0].folder);
  EXPECT_EQ(flushes[0].atTarget, "old");
  EXPECT_TRUE(flushes[1].folder);
  EXPECT_EQ(flushes[1].atTarget, "new\r\n");

  // A file that cannot be flushed does not replace the old one.
  flushes.clear();
  failFileFlush = true;
  {
    TextFile::Writer w(flushTarget, TextFile::WriteMode::Atomic);
    w.Line("lost");
    EXPECT_THROW(w.Close(), TextFile::Error);
  }
  EXPECT_EQ(flushes.size(), 1u);
  EXPECT_EQ(RawBytes(flushTarget), "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(TextFileTest, WritingIntoAMissingFolderThrows) {
  EXPECT_THROW(TextFile::Writer(tempDir / "no" / "such.txt", TextFile::WriteMode::Plain), TextFile::Error);
  EXPECT_FALSE(TextFile::ReadAll(tempDir / "missing.txt"));
  std::filesystem::create_directory(tempDir / "dir.VT2");
  EXPECT_FALSE(TextFile::ReadAll(tempDir / "dir.VT2"));  // a folder is no file to read
}

// Whether a folder takes new files is asked of the system, and nothing is
// written into it to find out.
TEST_F(TextFileTest, WhetherAFolderTakesNewFilesIsAskedWithoutWritingIntoIt) {
  const auto dir = Folder();
  std::filesystem::create_directory(dir / "open");
  std::filesystem::create_directory(dir / "closed");
  std::filesystem::permissions(dir / "closed", std::filesystem::perms(0555));
  { std::ofstream(dir / "file") << "x"; }
  const struct {
    std::filesystem::path folder;
    bool takes;
  } cases[] = {
      {dir / "open", true},
      {dir / "file", false},
      {dir / "missing", false},
      // The superuser may write into any folder.
      {dir / "closed", ::geteuid() == 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    struct stat before {};
    ::stat(c.folder.c_str(), &before);
    EXPECT_EQ(TextFile::CanCreateFiles(c.folder), c.takes);
    struct stat after {};
    ::stat(c.folder.c_str(), &after);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir / "open"));
  std::filesystem::permissions(dir / "closed", std::filesystem::perms(0755));
}

// The writer hands on the system's reason of each failure it meets.
TEST_F(TextFileTest, AFailedWriteCarriesTheSystemsReason) {
  namespace fs = std::filesystem;
  const auto dir = Folder();
  { std::ofstream(dir / "plain") << "a file"; }
  fs::create_directory(dir / "locked");
  fs::permissions(dir / "locked", fs::perms(0555));
  struct Case {
    fs::path path;
    std::errc reason;
  };
  std::vector<Case> cases = {
      {dir / "no" / "such.PDT", std::errc::no_such_file_or_directory},
      {dir / "plain" / "PRINT01.PDT", std::errc::not_a_directory},
      {dir / (std::string(300, 'x') + ".PDT"), std::errc::filename_too_long},
  };
  // The superuser writes into any folder.
  if (::geteuid() != 0) cases.push_back({dir / "locked" / "PRINT01.PDT", std::errc::permission_denied});
  for (const Case& c : cases)
    for (auto mode : {TextFile::WriteMode::Plain, TextFile::WriteMode::Atomic, TextFile::WriteMode::NewFile}) {
      SCOPED_TRACE(c.path.filename().string().substr(0, 20) + " mode " + std::to_string(static_cast<int>(mode)));
      // A replacing writer may learn of it only when it renames its
      // temporary file on Close.
      try {
        TextFile::Writer w(c.path, mode);
        w.Line("x");
        w.Close();
        ADD_FAILURE() << "written";
      } catch (const TextFile::Error& e) {
        EXPECT_EQ(e.path, c.path);
        EXPECT_EQ(e.code, c.reason);
      }
    }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2) << "a temporary file left behind";
  if (fs::exists("/dev/full")) {
    TextFile::Writer w("/dev/full", TextFile::WriteMode::Plain);
    w.Line("前壁の設計");
    try {
      w.Close();
      ADD_FAILURE() << "written";
    } catch (const TextFile::Error& e) {
      EXPECT_EQ(e.code, std::errc::no_space_on_device);
      EXPECT_EQ(TextFile::CauseText(e), "ディスクの空き容量が足りないため、/dev/full を書き込めません。");
    }
  }
  fs::permissions(dir / "locked", fs::perms(0755));
}

}  // namespace

namespace {

// The colleague's move in a group's folder without the sticky bit, made
// the moment the save's temporary has its name: her own file renamed
// over it, or the temporary taken away.
enum class Takeover { None, HerFileOverTheTemporary, TemporaryTakenAway };
Takeover takeover = Takeover::None;
std::filesystem::path takeoverFolder;
bool takeoverDone = false;

void TakeTheTemporary(int, const char* temp) {
  namespace fs = std::filesystem;
  const fs::path at = takeoverFolder / temp;
  switch (takeover) {
    case Takeover::None: return;
    case Takeover::HerFileOverTheTemporary:
      takeoverDone = Colleague::Rename(takeoverFolder / "hers.pdf", at);
      return;
    case Takeover::TemporaryTakenAway:
      takeoverDone = Colleague::Rename(at, takeoverFolder / "taken.pdf");
      return;
  }
}

}  // namespace

// A colleague who may rename in the folder puts her file over the save's
// temporary between its naming and the rename (or takes it away): the
// name then holds her file, not the one written, and the save fails
// saying so and whose file it is, never taken for saved. Her file stays
// where it went; nothing of the engineer's is left behind.
TEST_F(TextFileTest, ASaveFailsWhenAnotherFileTookTheTemporarysPlace) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  struct Restore {
    ~Restore() { takeover = Takeover::None; }
  } restore;
  takeoverFolder = Folder() / "shared";
  Colleague::SharedFolder(takeoverFolder, 02770);
  const fs::path pdf = takeoverFolder / "report.pdf";
  const std::string shown = pdf.string();
  struct Case {
    Takeover move;
    bool unnamed;
    std::string cause;  // empty: saved
    std::string left;   // what the name holds after
  };
  const std::vector<Case> cases = {
      {Takeover::None, true, "", "his\r\n"},
      {Takeover::None, false, "", "his\r\n"},
      {Takeover::HerFileOverTheTemporary, true,
       shown + " は、保存の途中で他のユーザーのファイルに置き換えられました（nobody のファイルです）。保存した内容はこの名前にありません。",
       "hers"},
      {Takeover::HerFileOverTheTemporary, false,
       shown + " は、保存の途中で他のユーザーのファイルに置き換えられました（nobody のファイルです）。保存した内容はこの名前にありません。",
       "hers"},
      {Takeover::TemporaryTakenAway, false,
       shown + " は、書き込んだ直後に移動または削除されました。保存した内容はこの名前にありません。", "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.move)) + (c.unnamed ? " unnamed" : " named"));
    fs::remove(takeoverFolder / "taken.pdf");
    { std::ofstream(pdf) << "old"; }
    { std::ofstream(takeoverFolder / "hers.pdf") << "hers"; }
    Colleague::Give(takeoverFolder / "hers.pdf");
    takeover = c.move;
    takeoverDone = false;
    TextFile::Placement place;
    place.beforeRename = TakeTheTemporary;
    place.unnamedTemporary = c.unnamed;
    TextFile::Writer w(pdf, TextFile::WriteMode::Atomic, place);
    w.Line("his");
    EXPECT_TRUE(w.FolderSharedWithoutSticky()) << "any member may rename there";
    if (c.cause.empty()) {
      EXPECT_NO_THROW(w.Close());
    } else {
      try {
        w.Close();
        ADD_FAILURE() << "taken for saved";
      } catch (const TextFile::Error& e) {
        EXPECT_TRUE(takeoverDone) << "the colleague's move was made";
        EXPECT_EQ(TextFile::CauseText(e), c.cause);
        const auto failure = [&] {
          try {
            throw e;
          } catch (...) {
            return TextFile::CurrentFileFailure(pdf);
          }
        }();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause, c.cause);
      }
    }
    EXPECT_EQ(RawBytes(pdf), c.left);
    for (const auto& entry : fs::directory_iterator(takeoverFolder))
      EXPECT_FALSE(TextFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
  }
}

// Whether a save's folder lets someone other than the user take the
// file's name: one others may write, without the sticky bit; a group of
// the owner's own alone is his.
TEST_F(TextFileTest, ASaveKnowsAFolderWhereOthersMayTakeItsName) {
  namespace fs = std::filesystem;
  const fs::path dir = Folder() / "folder";
  fs::create_directory(dir);
  struct stat own {};
  ASSERT_EQ(::stat(dir.c_str(), &own), 0);
  const std::string me = TextFile::OwnerName(::geteuid());
  struct Case {
    mode_t mode;
    bool onlyMine;  // the folder's group has no member but its owner
    bool shared;
  };
  const Case cases[] = {
      {0700, false, false}, {0755, false, false}, {02770, false, true}, {03770, false, false},
      {0777, true, true},   {01777, false, false}, {0775, true, false}, {0770, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.onlyMine ? " private group" : " shared group"));
    const TextFile::GroupLookup groups = [&](gid_t gid) -> std::optional<TextFile::GroupMembers> {
      if (gid != own.st_gid) return std::nullopt;
      if (c.onlyMine) return TextFile::GroupMembers{me, {::geteuid()}};
      return TextFile::GroupMembers{me, {::geteuid(), 65534}};
    };
    ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
    TextFile::Writer w(dir / "case.VT2", TextFile::WriteMode::Atomic);
    EXPECT_EQ(w.FolderSharedWithoutSticky(groups), c.shared);
  }
}

namespace {

// The group's write bit is the owner's alone only through a group with no
// member but him: his own-named group with nobody else in it (listed, or
// having it as primary group), or the superuser's group with nobody but
// the superuser. Any other member, a group of another name, or a group
// the databases do not know lets others in.
TEST(OwnersRights, AGroupCountsAsTheOwnersOnlyWithNoOtherMember) {
  const uid_t owner = ::geteuid();
  const std::string name = TextFile::OwnerName(owner);
  constexpr uid_t colleague = 65534, unknown = static_cast<uid_t>(-1);
  constexpr gid_t ownGroup = 4242;
  struct Case {
    const char* what;
    gid_t gid;
    std::optional<TextFile::GroupMembers> group;
    bool own;
  };
  const std::vector<Case> cases = {
      {"his own-named group, only him", ownGroup, TextFile::GroupMembers{name, {owner}}, true},
      {"his own-named group, nobody listed", ownGroup, TextFile::GroupMembers{name, {}}, true},
      {"his own-named group with the superuser", ownGroup, TextFile::GroupMembers{name, {owner, 0}}, true},
      {"his own-named group, a colleague in it", ownGroup, TextFile::GroupMembers{name, {owner, colleague}}, false},
      {"a member the password database does not know", ownGroup, TextFile::GroupMembers{name, {owner, unknown}},
       false},
      {"an office group of his alone", ownGroup, TextFile::GroupMembers{"office", {owner}}, false},
      {"the superuser's group, no member", 0, TextFile::GroupMembers{"root", {0}}, true},
      {"the superuser's group, a colleague in it", 0, TextFile::GroupMembers{"root", {0, colleague}}, false},
      {"a group the databases do not know", ownGroup, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextFile::GroupLookup groups = [&](gid_t gid) -> std::optional<TextFile::GroupMembers> {
      return gid == c.gid ? c.group : std::nullopt;
    };
    EXPECT_EQ(TextFile::GroupIsOwnersOwn(c.gid, owner, groups), c.own);
    struct stat st {};
    st.st_uid = owner;
    st.st_gid = c.gid;
    st.st_mode = S_IFDIR | 0775;
    EXPECT_EQ(TextFile::OthersMayWrite(st, groups), !c.own) << "the group's write bit";
    st.st_mode = S_IFDIR | 0755;
    EXPECT_FALSE(TextFile::OthersMayWrite(st, groups)) << "no write bit but the owner's";
    st.st_mode = S_IFDIR | 0757;
    EXPECT_TRUE(TextFile::OthersMayWrite(st, groups)) << "others' write bit, whatever the group";
  }
}

// The system's databases as the rule reads them: the superuser's own group
// on this machine, and the group of "nobody", which is not his.
TEST(OwnersRights, TheSystemsGroupsAreReadFromItsDatabases) {
  EXPECT_FALSE(TextFile::GroupIsOwnersOwn(65534, 0)) << "nogroup is not the superuser's name";
  EXPECT_FALSE(TextFile::GroupIsOwnersOwn(static_cast<gid_t>(4'000'000'000u), ::geteuid())) << "an unknown group";
}

}  // namespace
