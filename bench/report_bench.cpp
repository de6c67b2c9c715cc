// The report run of the calculate command for a full case under each design
// method (argument 0 the allowable stress method, 1 the limit-state method
// with the engine run in every round), against its floor: writing the same
// files with the same bytes from the same process with open, write and
// close. Each round times a report run and then the floor, so both meet the
// same machine; the counters give their medians and the median of the
// rounds' ratios ("x_floor", the figure to stay within "x_floor_limit").
//   BM_ReportFirst   a first report into an empty print folder; the floor
//                    writes into an empty folder as well. Within 4.5 times
//                    the floor.
//   BM_ReportRepeat  a report over the previous one still in the print
//                    folder (the engineer calculates again); the floor
//                    makes each file anew as the report does: it removes
//                    the previous file and writes a new one. Within 2 times
//                    the floor.
//   BM_ReportLargest the report of the largest block the input check
//                    accepts, against the full case's report in the same
//                    rounds: its figures hold as many texts and lines, so
//                    within 3 times (nothing of the figures may grow faster
//                    than what they draw).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "printfile/ReportLayout.h"
#include "reports/ReportRun.h"
#include "FullCase.h"
#include "support/TestLastRun.h"

namespace {

namespace fs = std::filesystem;


struct File {
  std::string name;
  std::string bytes;
};

// The files of a folder with their bytes.
std::vector<File> FilesOf(const fs::path& folder) {
  std::vector<File> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({entry.path().filename().string(),
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
  return files;
}

void EmptyFolder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
}

// The floor: each file made anew (a previous one removed first), written
// and closed.
bool WriteFiles(const fs::path& folder, const std::vector<File>& files) {
  for (const File& f : files) {
    const fs::path path = folder / f.name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = ::write(fd, f.bytes.data(), f.bytes.size()) == static_cast<ssize_t>(f.bytes.size());
    if (::close(fd) != 0 || !ok) return false;
  }
  return true;
}

// A program with the full case, its report written once.
struct Setup {
  BenchFolder folder{"report_bench"};
  Platform::FakePlatform fake;
  bool ok = false;
  explicit Setup(std::int16_t method) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(folder.path);
    fake.ui.AnswerEveryHangingBar();
    ok = MakeFullCase(method);
    if (ok) ok = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState()).step == ReportRun::Outcome::Step::Written;
  }
  ~Setup() { ProgramState::ResetProgram(); }
  std::string Error() const {
    return fake.ui.messages.empty() ? "the report run failed" : fake.ui.messages.front().text;
  }
};

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void RunAgainstFloor(benchmark::State& state, bool repeat, double limit) {
  Setup s(static_cast<std::int16_t>(state.range(0)));
  if (!s.ok) return state.SkipWithError(s.Error().c_str());
  const std::vector<File> files = FilesOf(Session::PrintFolder);
  const fs::path floor = s.folder.path / "floor";
  fs::create_directories(floor);
  if (!WriteFiles(floor, files)) return state.SkipWithError("the floor cannot write its files");
  std::size_t bytes = 0;
  for (const File& f : files) bytes += f.bytes.size();
  std::vector<double> runs, floors, ratios;
  for (auto _ : state) {
    if (!repeat) EmptyFolder(Session::PrintFolder);
    // Under the limit-state method the engine runs as after a change.
    DisownResults();
    auto start = Clock::now();
    if (ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()).has_value()) return state.SkipWithError("the report run failed");
    const double run = std::chrono::duration<double>(Clock::now() - start).count();
    if (!repeat) EmptyFolder(floor);
    start = Clock::now();
    if (!WriteFiles(floor, files)) return state.SkipWithError("the floor cannot write its files");
    const double written = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(run);
    runs.push_back(run);
    floors.push_back(written);
    ratios.push_back(run / written);
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["kbytes"] = static_cast<double>(bytes) / 1024;
  state.counters["run_ms"] = Median(runs) * 1000;
  state.counters["floor_ms"] = Median(floors) * 1000;
  state.counters["x_floor"] = Median(ratios);
  state.counters["x_floor_limit"] = limit;
}

void BM_ReportFirst(benchmark::State& state) { RunAgainstFloor(state, false, 4.5); }
BENCHMARK(BM_ReportFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReportRepeat(benchmark::State& state) { RunAgainstFloor(state, true, 2); }
BENCHMARK(BM_ReportRepeat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The largest block's report and the full case's, alternately, each over
// the report before it; "x_typical" the median of the rounds' ratios.
void BM_ReportLargest(benchmark::State& state) {
  const auto method = static_cast<std::int16_t>(state.range(0));
  Setup s(method);
  if (!s.ok) return state.SkipWithError(s.Error().c_str());
  const DesignCase typical = Session::CurrentCase();
  if (const std::string why = MakeLargestBlock(method); !why.empty()) return state.SkipWithError(why.c_str());
  const DesignCase largest = Session::CurrentCase();
  const auto time = [](const DesignCase& c, double& seconds) {
    Session::CurrentCase() = c;
    DisownResults();
    const auto start = Clock::now();
    const bool ok = !ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars())
                         .has_value();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return ok;
  };
  std::vector<double> runs, typicals, ratios;
  for (auto _ : state) {
    double run = 0, typicalRun = 0;
    if (!time(largest, run)) return state.SkipWithError("the largest block's report failed");
    if (!time(typical, typicalRun)) return state.SkipWithError("the full case's report failed");
    state.SetIterationTime(run);
    runs.push_back(run);
    typicals.push_back(typicalRun);
    ratios.push_back(run / typicalRun);
  }
  state.counters["run_ms"] = Median(runs) * 1000;
  state.counters["typical_ms"] = Median(typicals) * 1000;
  state.counters["x_typical"] = Median(ratios);
  state.counters["x_typical_limit"] = 3;
}
BENCHMARK(BM_ReportLargest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The report of the full case read back from the print folder and laid out
// on sheets through the page templates beside the benchmark program (as
// the preview, the printout and the PDF lay it out). Under 50 ms a layout
// ("ratio_to_50ms" below 1); counters: the sheets and the faults (template
// names without a template count there while templates are missing).
void BM_ReportLayout(benchmark::State& state) {
  Setup s(static_cast<std::int16_t>(state.range(0)));
  if (!s.ok) return state.SkipWithError(s.Error().c_str());
  std::error_code ec;
  const fs::path templates = fs::read_symlink("/proc/self/exe", ec).parent_path() / "templates";
  std::size_t sheets = 0, faults = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const ReportLayout::Report r = ReportLayout::LayOut(Session::PrintFolder, templates);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    sheets = r.sheets.size();
    faults = r.faults.size();
  }
  state.counters["sheets"] = static_cast<double>(sheets);
  state.counters["faults"] = static_cast<double>(faults);
  if (state.iterations() > 0)
    state.counters["ratio_to_50ms"] = seconds / static_cast<double>(state.iterations()) / 50e-3;
}
BENCHMARK(BM_ReportLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
