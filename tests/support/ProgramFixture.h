// A fresh program for each test: module data reset, the design case
// dropped, the fake platform installed and the program folder in a
// temporary folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/Fakes.h"

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path tempDir;
  std::unique_ptr<Platform::FakePlatform> platform;
};

// Death tests in the same binary must use the thread-safe style.
void UseThreadsafeDeathTests();
