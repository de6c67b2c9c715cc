#include "support/ProgramFixture.h"

#include <atomic>
#include <string>
#include <unistd.h>

#include "program/ProgramState.h"
#include "design/Typedef.h"

void ProgramFixture::SetUp() {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  tempDir = std::filesystem::temp_directory_path() /
            ("vantor2_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + name);
  std::filesystem::remove_all(tempDir);
  std::filesystem::create_directories(tempDir);
  platform = std::make_unique<Platform::FakePlatform>();
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(tempDir);
}

void ProgramFixture::TearDown() {
  ProgramState::ResetProgram();
  platform.reset();
  std::error_code ec;
  std::filesystem::remove_all(tempDir, ec);
}

void UseThreadsafeDeathTests() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
