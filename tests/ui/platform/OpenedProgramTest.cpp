// The Qt side starts a program the caller opened and checked (the report
// viewer) from its handle, in the folder opened for it: the program run
// and the folder it runs in are the ones looked at, whatever has their
// names by the time it starts. A program that cannot be started is
// refused with the system's reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/TextFile.h"
#include "platform/Platform.h"
#include "ui/platform/QtPlatform.h"
#include "support/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

class OpenedProgramTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    QtPlatform::Install();
  }
  // A program file with the text and the mode.
  static void Write(const fs::path& file, const std::string& text, fs::perms mode) {
    std::ofstream(file, std::ios::binary) << text;
    fs::permissions(file, mode);
  }
  static int Open(const fs::path& path) { return ::open(path.c_str(), O_PATH | O_CLOEXEC); }
  // The exit code once the program has ended (a bound on the wait, not a
  // timing).
  static int Wait(int handle) {
    Platform::ProcessRunner& runner = *Platform::Current().processes;
    for (int i = 0; i < 12000; ++i) {
      const int code = runner.ExitCode(handle);
      if (code != Platform::ProcessRunner::kStillActive) return code;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Platform::ProcessRunner::kStillActive;
  }
};

// A script viewer that notes where it runs and what it was given, opened;
// then its name and its folder's name are given to others (a viewer that
// notes nothing, a new folder). The opened one runs, in the opened folder.
TEST_F(OpenedProgramTest, TheOpenedProgramRunsInTheOpenedFolder) {
  const fs::path print = tempDir / "print", moved = tempDir / "print.moved";
  fs::create_directories(print);
  Write(print / "Orvex.exe", "#!/bin/sh\npwd > ran.txt\necho \"$@\" >> ran.txt\nexit 3\n", fs::perms(0755));
  const int file = Open(print / "Orvex.exe"), folder = Open(print);
  ASSERT_GE(file, 0);
  ASSERT_GE(folder, 0);
  fs::rename(print, moved);
  fs::create_directories(print);
  Write(print / "Orvex.exe", "#!/bin/sh\necho theirs > ran.txt\n", fs::perms(0755));
  std::error_code why;
  const int handle = Platform::Current().processes->StartOpened(
      {file, (print / "Orvex.exe").string(), folder, print.string()}, {"/PDTOPEN"}, why);
  ASSERT_GE(handle, 0) << why.message();
  EXPECT_EQ(Wait(handle), 3);
  EXPECT_EQ(TextFile::ReadLines(moved / "ran.txt"), (std::vector<std::string>{moved.string(), "/PDTOPEN"}));
  EXPECT_FALSE(fs::exists(print / "ran.txt"));
  ::close(file);
  ::close(folder);
}

// A file the user may not run and a file of no format the system runs are
// refused, each with its reason, and nothing is left running.
TEST_F(OpenedProgramTest, AProgramThatCannotBeStartedIsRefusedWithTheReason) {
  const struct {
    const char* what;
    std::string text;
    fs::perms mode;
    std::errc why;
  } cases[] = {
      {"not to be run", "#!/bin/sh\nexit 0\n", fs::perms(0644), std::errc::permission_denied},
      {"no program", "MZ\x90\x00 a file of another system", fs::perms(0755), std::errc::executable_format_error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path program = tempDir / "Orvex.exe";
    fs::remove(program);
    Write(program, c.text, c.mode);
    const int file = Open(program), folder = Open(tempDir);
    std::error_code why;
    const int handle =
        Platform::Current().processes->StartOpened({file, program.string(), folder, tempDir.string()}, {}, why);
    EXPECT_LT(handle, 0);
    EXPECT_EQ(why, c.why);
    ::close(file);
    ::close(folder);
  }
}

}  // namespace
