// The whole limit-state engine in the calculate command's order (the lines
// of the counterfort coefficient trace collected in its results; the
// engine writes no file), on the whole case with a footing under
// 常時＋地震時 and under 常時＋引き波時, with the normal ground reaction of the
// block's own weight and fill (the case passes the input check, whose
// bound the reaction of its hand-worked chapters exceeds). Each run should
// stay under 1 ms; the counter "ratio_to_1ms" is the mean time of a run
// over that floor. A case the check refuses, or a run that stops at a
// step, ends the benchmark with the reason.
#include <benchmark/benchmark.h>
#include <chrono>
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
  ProgramState::ResetProgram();
  DesignCase& c = Session::CurrentCase();
  c.Installation().barSizeLimit = 5;  // D19, as without an option file
  WholeCaseFooting::Set(static_cast<std::int16_t>(state.range(0)));
  WholeCaseFooting::SetRealReaction();
  std::string refused;
  if (!InputFindings::Check(c).Passed())
    refused = "the case does not pass the input check" +
              (fake.ui.messages.empty() ? std::string() : ": " + fake.ui.messages[0].text);
  else if (const EngineRun::Run trial = EngineRun::RunAll(c); trial.failure)
    refused = "the run stops at a step";
  if (!refused.empty()) {
    state.SkipWithError(refused.c_str());
    ProgramState::ResetProgram();
    return;
  }

  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    EngineRun::Run run = EngineRun::RunAll(c);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(run.results.get());
  }
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());
  if (state.iterations() > 0) state.counters["ratio_to_1ms"] = seconds / static_cast<double>(state.iterations()) / 1e-3;

  ProgramState::ResetProgram();
}
BENCHMARK(BM_EngineRunAll)->Arg(1)->Arg(2)->ArgName("pattern")->Unit(benchmark::kMicrosecond);

}  // namespace
