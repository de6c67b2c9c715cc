#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/TextFileFixture.h"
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

}  // namespace
