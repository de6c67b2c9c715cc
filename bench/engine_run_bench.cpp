// The whole limit-state engine in the calculate command's order (the lines
// of the counterfort coefficient trace collected in its results; the
// engine writes no file), on the whole case with a footing under
// 常時＋地震時 and under 常時＋引き波時. Each run should stay under 1 ms; the counter
// "ratio_to_1ms" is the mean time of a run over that floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/EngineRun.h"
#include "limitstate/WholeCaseFooting.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"

namespace {

void BM_EngineRunAll(benchmark::State& state) {
  Platform::FakePlatform fake;
  const auto folder = std::filesystem::temp_directory_path() / ("genrun_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ProgramState::ResetProgram();
  Session::SetProgramFolder(folder);
  Session::CurrentCase().Installation().barSizeLimit = 5;  // D19, as without an option file
  WholeCaseFooting::Set(static_cast<std::int16_t>(state.range(0)));
  if (Session::CurrentCase().DataCheck(true) != 0 || !Session::CurrentCase().有効()) {
    state.SkipWithError("the case does not pass the input check");
  }

  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    EngineRun::RunAll(Session::CurrentCase());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());
  if (state.iterations() > 0) state.counters["ratio_to_1ms"] = seconds / static_cast<double>(state.iterations()) / 1e-3;

  ProgramState::ResetProgram();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EngineRunAll)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);

}  // namespace
