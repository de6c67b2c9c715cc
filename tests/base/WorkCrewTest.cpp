// The crew that writes a report's chapters side by side: every piece runs
// once, calls from two threads take their turns, and a forked child (as
// the tests of other users' rights make) does its work alone instead of
// waiting for threads it does not have.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <future>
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
// thread and from two, each run every piece once. A call whose wake-up
// were lost would wait for ever: the calls run on a thread of their own,
// and after a minute the test says so and ends the program.
TEST(WorkCrewTest, CallsAtOnceAndAfterTheCrewSleptRunEveryPiece) {
  const auto calls = [](int offset) {
    std::vector<int> wrong;
    for (int i = 0; i < 200; ++i) {
      if ((i + offset) % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (Runs(5) != std::vector<int>(5, 1)) wrong.push_back(i);
    }
    return wrong;
  };
  std::promise<std::array<std::vector<int>, 3>> done;
  std::future<std::array<std::vector<int>, 3>> result = done.get_future();
  std::thread all([&] {
    std::array<std::vector<int>, 3> wrong;
    wrong[0] = calls(0);
    std::thread other([&] { wrong[1] = calls(3); });
    wrong[2] = calls(0);
    other.join();
    done.set_value(wrong);
  });
  if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
    std::fprintf(stderr, "WorkCrewTest: a call of the crew still waits after a minute (a wake-up lost)\n");
    std::_Exit(1);
  }
  all.join();
  for (const std::vector<int>& wrong : result.get()) EXPECT_EQ(wrong, std::vector<int>{});
}

TEST(WorkCrewTest, AForkedChildDoesTheWorkAlone) {
  ASSERT_EQ(Runs(9), std::vector<int>(9, 1));  // the crew made in this process
  const int code = NormalUser::RunInChild([] { return Runs(9) == std::vector<int>(9, 1) ? 0 : 1; });
  EXPECT_EQ(code, 0) << (code == NormalUser::kTooLong ? "the child waited for threads it does not have" : "");
}

}  // namespace
