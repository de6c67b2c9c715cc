// A fresh program for each test: module data reset, the design case
// dropped, the fake platform installed and the program folder in a
// temporary folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "datafile/ChangeTracking.h"
#include "platform/Fakes.h"

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path tempDir;
  std::unique_ptr<Platform::FakePlatform> platform;
  // Whether the case under test differs from the file it was read from,
  // saved as or taken as (the main window keeps the one of the session's
  // case).
  ChangeTracking changes;
};

// Death tests in the same binary must use the thread-safe style.
void UseThreadsafeDeathTests();
