#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/TextFileFixture.h"
#include "support/Colleague.h"
#include "support/NormalUser.h"

namespace {

// Only a regular file is read. A named pipe without a writer, a device
// that never ends and a folder are refused without waiting (were the pipe
// opened and read, the reader would wait for a writer; the alarm ends the
// child then, and the test fails instead of hanging); a link to a
// regular file is read.
TEST_F(TextFileTest, OnlyARegularFileIsRead) {
  UseThreadsafeDeathTests();
  const auto dir = Folder();
  EXPECT_EXIT(
      {
        ::alarm(60);
        if (::mkfifo((dir / "pipe.VT2").c_str(), 0644) != 0) ::_exit(2);
        std::filesystem::create_directory(dir / "folder.VT2");
        std::filesystem::create_symlink("pipe.VT2", dir / "pipe-link.VT2");
        const bool refused = !TextFile::ReadAll(dir / "pipe.VT2") && !TextFile::ReadAll(dir / "pipe-link.VT2") &&
                             !TextFile::ReadAll("/dev/zero") && !TextFile::ReadAll("/dev/null") &&
                             !TextFile::ReadAll(dir / "folder.VT2");
        ::_exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  { std::ofstream(dir / "case.VT2", std::ios::binary) << "\"a\"\r\n"; }
  std::filesystem::create_symlink("case.VT2", dir / "link.VT2");
  EXPECT_EQ(TextFile::ReadAll(dir / "link.VT2"), std::optional<std::string>("\"a\"\r\n"));
}

// Every reading has a limit: a file of the limit is read, one byte more is
// refused as too large, and so is a file of 2 GiB (sparse, so the test
// writes nothing of it) under the limit of a reader that names none, at
// once by its size, never read into memory.
TEST_F(TextFileTest, AFileLargerThanTheLimitIsRefusedAsTooLarge) {
  const auto p = Folder() / "limit.txt";
  const struct {
    std::uintmax_t size;
    std::size_t limit;
    bool read;
  } cases[] = {
      {16, 16, true},
      {17, 16, false},
      {0, 0, true},
      {std::uintmax_t{2} << 30, TextFile::kMaxTextBytes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    { std::ofstream(p, std::ios::trunc) << "x"; }
    std::filesystem::resize_file(p, c.size);
    std::error_code why;
    const auto text = c.limit == TextFile::kMaxTextBytes ? TextFile::ReadAll(p, &why)
                                                         : TextFile::ReadAll(p, &why, c.limit);
    EXPECT_EQ(text.has_value(), c.read);
    EXPECT_EQ(why, c.read ? std::error_code() : std::make_error_code(std::errc::file_too_large));
    const auto lines = TextFile::ReadLines(p, &why, c.limit);
    EXPECT_EQ(lines.has_value(), c.read);
  }
  std::filesystem::remove(p);
}

// The reader hands on the reason it refuses a file, for the message.
TEST_F(TextFileTest, AFileThatCannotBeReadGivesItsReason) {
  const auto dir = Folder();
  std::filesystem::create_directory(dir / "folder.VT2");
  ASSERT_EQ(::mkfifo((dir / "pipe.VT2").c_str(), 0644), 0);
  const struct {
    std::filesystem::path path;
    std::error_code why;
  } cases[] = {
      {dir / "missing.VT2", std::make_error_code(std::errc::no_such_file_or_directory)},
      {dir / "folder.VT2", std::make_error_code(std::errc::is_a_directory)},
      {dir / "pipe.VT2", TextFile::NotRegularFile()},
      {"/dev/null", TextFile::NotRegularFile()},
      {dir / "missing" / "x.VT2", std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::error_code why;
    EXPECT_FALSE(TextFile::ReadAll(c.path, &why));
    EXPECT_EQ(why, c.why);
  }
}

// A file the user may not read. The superuser reads any file: as the
// superuser the read runs in a child process with the rights of "nobody".
TEST_F(TextFileTest, AFileTheUserMayNotReadGivesNoPermission) {
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  const auto p = Folder() / "locked.VT2";
  { std::ofstream(p) << "x"; }
  std::filesystem::permissions(p, std::filesystem::perms::none);
  const int code = NormalUser::RunInChild([&]() -> int {
    if (!NormalUser::BecomeIfGiven(user)) return 2;
    std::error_code why;
    NormalUser::ChildChecks check;
    check(!TextFile::ReadAll(p, &why), "read");
    check(why == std::make_error_code(std::errc::permission_denied), "reason: " + why.message());
    return check.ExitCode();
  });
  EXPECT_EQ(code, 0);
}

TEST_F(TextFileTest, FindMatchesPatternsInAnyCase) {
  for (const char* n : {"PRINT01.PDT", "print02g.pdt", "dummy.Pdt", "FIG.PZK", "a.pdt.bak"})
    std::ofstream(tempDir / n) << "";
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "*.pdt").size(), 3u);
  EXPECT_EQ(TextFile::FindNoCase(tempDir, "print0?g.PDT").size(), 1u);
  EXPECT_TRUE(TextFile::HasExtension("x/CASE.vt2", ".VT2"));
  EXPECT_FALSE(TextFile::HasExtension("x/CASE.vt2.bak", ".VT2"));
}

TEST(TextFileLines, SplitsOnCrLfAndBareLf) {
  EXPECT_EQ(TextFile::SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(TextFile::SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(TextFile::SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}


// ---------------------------------------------------------------- reading through the folder
// Reading a file through the folder handle of one walk: what is told of
// the file read (its folder, identity, rights, owner, a link of another
// user on the way) comes from the file read, whatever a colleague renames
// in a folder the group shares between the steps of the read. The races
// are played at the reader's steps, in the same order every time.

namespace fs = std::filesystem;


// What the colleague does at a step of the read.
std::function<void(TextFile::ReadStep)> colleagueAt;

class ReadThroughFolder : public ProgramFixture {
 protected:
  void TearDown() override {
    colleagueAt = nullptr;
    ProgramFixture::TearDown();
  }
  static void Write(const fs::path& p, const std::string& text, mode_t mode) {
    { std::ofstream(p, std::ios::binary) << text; }
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
  }
  static struct stat Look(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
  }
  static bool Same(const TextFile::FileLook& look, const struct stat& st) {
    return look.dev == st.st_dev && look.ino == st.st_ino;
  }
  static bool Reaches(const TextFile::Folder& folder, const fs::path& target) {
    struct stat a {};
    const struct stat b = Look(target);
    return folder.IsOpen() && ::fstat(folder.Fd(), &a) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  }
  TextFile::ReadOutcome Read(const fs::path& p, std::string& bytes, std::error_code& why,
                             TextFile::ReadPlace& place) {
    return TextFile::ReadThroughFolder(p, 1 << 20, bytes, why, place, colleagueAt);
  }
};

// The user's own file, through the user's own link under its name, and
// files that are refused before they are opened for reading.
TEST_F(ReadThroughFolder, TellsTheFileReadAndItsFolder) {
  const fs::path dir = tempDir / "cases", other = tempDir / "other";
  fs::create_directories(dir);
  fs::create_directories(other);
  Write(dir / "wall.VT2", "mine", 0640);
  Write(other / "real.VT2", "real", 0600);
  fs::create_symlink("../other/real.VT2", dir / "link.VT2");
  for (const char* name : {"wall.VT2", "link.VT2"}) {
    SCOPED_TRACE(name);
    std::string bytes;
    std::error_code why;
    TextFile::ReadPlace place;
    ASSERT_EQ(Read(dir / name, bytes, why, place), TextFile::ReadOutcome::Read) << why.message();
    const bool link = std::string(name) == "link.VT2";
    EXPECT_EQ(bytes, link ? "real" : "mine");
    const fs::path file = link ? other / "real.VT2" : dir / "wall.VT2";
    EXPECT_TRUE(Same(place.look, Look(file)));
    EXPECT_EQ(place.look.rights, link ? 0600u : 0640u);
    EXPECT_EQ(place.owner, ::geteuid());
    EXPECT_TRUE(place.othersLink.empty());
    // The folder of the name, not the link's target's.
    EXPECT_TRUE(Reaches(place.folder, dir));
    EXPECT_EQ(place.folder.Path(), dir);
  }
  ASSERT_EQ(::mkfifo((dir / "pipe.VT2").c_str(), 0644), 0);
  fs::create_directory(dir / "folder.VT2");
  const struct {
    fs::path path;
    std::error_code why;
  } refused[] = {
      {dir / "pipe.VT2", TextFile::NotRegularFile()},
      {dir / "folder.VT2", std::make_error_code(std::errc::is_a_directory)},
      {dir / "missing.VT2", std::make_error_code(std::errc::no_such_file_or_directory)},
      {dir / "none" / "x.VT2", std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path.string());
    std::string bytes;
    std::error_code why;
    TextFile::ReadPlace place;
    EXPECT_EQ(Read(c.path, bytes, why, place), TextFile::ReadOutcome::Failed);
    EXPECT_EQ(why, c.why);
    EXPECT_FALSE(place.folder.IsOpen());
  }
}

// In a folder the group shares (2770), as the colleague: his file of his
// own, his link in place of the project folder, his link under the case's
// name. Each is read, and told: the owner, or the first of his links met.
TEST_F(ReadThroughFolder, AFileOrLinkOfAnotherUserIsTold) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", cases = tempDir / "cases";
  Colleague::SharedFolder(shared, 02770);
  fs::create_directories(cases);
  Write(cases / "wall.VT2", "mine", 0600);
  Write(shared / "his.VT2", "his", 0664);
  Colleague::Give(shared / "his.VT2");
  Colleague::Link(cases, shared / "proj");
  Colleague::Link(cases / "wall.VT2", shared / "named.VT2");
  const struct {
    fs::path path;
    const char* bytes;
    uid_t owner;
    fs::path othersLink;
  } reads[] = {
      {shared / "his.VT2", "his", Colleague::kUid, {}},
      {shared / "proj" / "wall.VT2", "mine", ::geteuid(), shared / "proj"},
      {shared / "named.VT2", "mine", ::geteuid(), shared / "named.VT2"},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(r.path.string());
    std::string bytes;
    std::error_code why;
    TextFile::ReadPlace place;
    ASSERT_EQ(Read(r.path, bytes, why, place), TextFile::ReadOutcome::Read) << why.message();
    EXPECT_EQ(bytes, r.bytes);
    EXPECT_EQ(place.owner, r.owner);
    EXPECT_EQ(place.othersLink, r.othersLink);
  }
}

// The colleague renames his file, which all may read and write (0666),
// over the engineer's protected case (0600) once it is read and before
// anything is told of it; or he moves the project folder away and puts a
// folder of his own, holding a case of his, in its place once the folder
// is open and before the case is opened. What is told is the engineer's
// case, read from her folder, the folder being the one she had.
TEST_F(ReadThroughFolder, WhatIsToldIsTheFileReadWhateverIsRenamedMeanwhile) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path shared = tempDir / "shared", proj = shared / "proj", moved = shared / "proj.moved";
  const fs::path wall = proj / "wall.VT2";
  for (const bool folderSwapped : {false, true}) {
    SCOPED_TRACE(folderSwapped ? "the folder swapped after the walk" : "the file renamed over after the read");
    fs::remove_all(shared);
    Colleague::SharedFolder(shared, 02770);
    Colleague::SharedFolder(proj, 02770);
    Write(wall, "hers", 0600);
    const struct stat hers = Look(wall);
    bool acted = false;
    colleagueAt = [&](TextFile::ReadStep step) {
      if (step != (folderSwapped ? TextFile::ReadStep::Walked : TextFile::ReadStep::Read)) return;
      acted = true;
      if (folderSwapped) {
        ASSERT_TRUE(Colleague::Rename(proj, moved));
        ASSERT_TRUE(Colleague::MakeFolder(proj));
        ASSERT_TRUE(Colleague::Run({"sh", "-c", "umask 0; echo his > '" + wall.string() + "'"}) == 0);
      } else {
        ASSERT_TRUE(Colleague::Run({"sh", "-c", "umask 0; echo his > '" + (proj / "his.VT2").string() + "'"}) == 0);
        ASSERT_TRUE(Colleague::Rename(proj / "his.VT2", wall));
      }
    };
    std::string bytes;
    std::error_code why;
    TextFile::ReadPlace place;
    ASSERT_EQ(Read(wall, bytes, why, place), TextFile::ReadOutcome::Read) << why.message();
    colleagueAt = nullptr;
    ASSERT_TRUE(acted);
    EXPECT_EQ(bytes, "hers");
    EXPECT_EQ(place.look.dev, hers.st_dev);
    EXPECT_EQ(place.look.ino, hers.st_ino);
    EXPECT_EQ(place.look.rights, 0600u);
    EXPECT_EQ(place.owner, ::geteuid());
    // The name now holds his file, 0666.
    EXPECT_EQ(Look(wall).st_uid, Colleague::kUid);
    EXPECT_EQ(Look(wall).st_mode & 0777, 0666u);
    EXPECT_TRUE(Reaches(place.folder, folderSwapped ? moved : proj));
  }
}

}  // namespace
