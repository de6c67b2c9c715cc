#include "support/ProgramFixture.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "program/ProgramState.h"
#include "design/Session.h"
#include "support/TestLastRun.h"

namespace {

// The environment entry that hands a test's folder to its death-test
// children.
constexpr const char* kFolderOfTheTest = "VANTOR_TEST_FOLDER";

// A death test's child runs the test again from its start up to the
// statement that ends it, and so never reaches TearDown.
bool InDeathTestChild() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

}  // namespace

void ProgramFixture::SetUp() {
  const char* parentFolder = std::getenv(kFolderOfTheTest);
  if (InDeathTestChild() && parentFolder) {
    // The child works in the folder of the process that started it, which
    // removes it.
    tempDir = parentFolder;
  } else {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    tempDir = std::filesystem::temp_directory_path() /
              ("vantor2_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + name);
    std::filesystem::remove_all(tempDir);
    setenv(kFolderOfTheTest, tempDir.c_str(), 1);
  }
  std::filesystem::create_directories(tempDir);
  platform = std::make_unique<Platform::FakePlatform>();
  ProgramState::ResetProgram();
  TestLastRun() = {};
  TestReportState() = {};
  TestHangingBars() = {};
  Session::SetProgramFolder(tempDir);
}

void ProgramFixture::TearDown() {
  ProgramState::ResetProgram();
  TestLastRun() = {};
  TestReportState() = {};
  TestHangingBars() = {};
  platform.reset();
  if (InDeathTestChild()) return;
  // A folder a test made read-only is emptied with the rest.
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(tempDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec) && !it->is_symlink(ec))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(tempDir, ec);
  unsetenv(kFolderOfTheTest);
}

void UseThreadsafeDeathTests() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
