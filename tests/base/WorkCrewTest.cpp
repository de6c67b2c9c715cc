// The crew that writes a report's chapters side by side: every piece runs
// once, calls from two threads take their turns, and a forked child (as
// the tests of other users' rights make) does its work alone instead of
// waiting for threads it does not have.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "base/WorkCrew.h"
#include "support/NormalUser.h"

namespace {

// How many times each piece of count ran.
std::vector<int> Runs(std::size_t count) {
  std::vector<std::atomic<int>> runs(count);
  WorkCrew::RunAll(count, [&](std::size_t i) { runs[i].fetch_add(1); });
  return std::vector<int>(runs.begin(), runs.end());
}

TEST(WorkCrewTest, RunsEveryPieceOnce) {
  for (const std::size_t count : {0u, 1u, 2u, 3u, 4u, 9u, 100u}) {
    SCOPED_TRACE(count);
    // Twice each: the crew waits between calls and wakes again.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(Runs(count), std::vector<int>(count, 1));
  }
}

TEST(WorkCrewTest, CallsFromTwoThreadsTakeTurns) {
  std::vector<int> a, b;
  std::thread other([&] {
    for (int i = 0; i < 50; ++i) a = Runs(9);
  });
  for (int i = 0; i < 50; ++i) b = Runs(9);
  other.join();
  EXPECT_EQ(a, std::vector<int>(9, 1));
  EXPECT_EQ(b, std::vector<int>(9, 1));
}

// The crew looks for the next call a short while before it sleeps: calls
// that follow at once, and calls after it has gone to sleep, from one
// thread and from two, each run every piece once (a call whose wake-up
// were lost would wait for ever).
TEST(WorkCrewTest, CallsAtOnceAndAfterTheCrewSleptRunEveryPiece) {
  const auto calls = [](int offset) {
    std::vector<int> wrong;
    for (int i = 0; i < 200; ++i) {
      if ((i + offset) % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (Runs(5) != std::vector<int>(5, 1)) wrong.push_back(i);
    }
    return wrong;
  };
  EXPECT_EQ(calls(0), std::vector<int>{});
  std::vector<int> a;
  std::thread other([&] { a = calls(3); });
  const std::vector<int> b = calls(0);
  other.join();
  EXPECT_EQ(a, std::vector<int>{});
  EXPECT_EQ(b, std::vector<int>{});
}

TEST(WorkCrewTest, AForkedChildDoesTheWorkAlone) {
  ASSERT_EQ(Runs(9), std::vector<int>(9, 1));  // the crew made in this process
  const int code = NormalUser::RunInChild([] { return Runs(9) == std::vector<int>(9, 1) ? 0 : 1; });
  EXPECT_EQ(code, 0) << (code == NormalUser::kTooLong ? "the child waited for threads it does not have" : "");
}

}  // namespace
