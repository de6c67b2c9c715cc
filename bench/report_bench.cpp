// The report run of the calculate command for a full case under each design
// method (argument 0 the allowable stress method, 1 the limit-state method
// with the engine run in every round), against its floor: writing the same
// files with the same bytes from the same process with open, write and
// close. Each round times a report run and then the floor, so both meet the
// same machine; the counters give their medians and the ratio ("x_floor",
// the figure to stay within "x_floor_limit").
//   BM_ReportFirst   a first report into an empty print folder; the floor
//                    writes into an empty folder as well. Within 6 times
//                    the floor.
//   BM_ReportRepeat  a report over the previous one still in the print
//                    folder (the engineer calculates again); the floor
//                    makes each file anew as the report does: it removes
//                    the previous file and writes a new one. Within 3 times
//                    the floor.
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

namespace {

namespace fs = std::filesystem;

// Shape type 0 with two counterforts, the seismic pattern with dynamic
// water, four front-wall positions, three base-slab and three counterfort
// sections, six hanging bars in the front wall and the counterforts, bars
// in every member; under the limit-state method the chloride check and the
// rules of the newer standard.
bool MakeFullCase(std::int16_t method) {
  DesignCase& b = Session::CurrentCase();
  b.Set業務名称("ベンチマーク 岸壁");
  b.Set形状種類(0);
  b.SetNCounterfort(1);
  b.Set検討パターン(1);
  b.Set設計手法(method);
  if (method == 0) {
    // Bars at every place a chapter of the allowable method checks.
    for (std::int16_t i = 0; i <= 3; ++i) {
      b.Set前壁鉄筋種別(i, 0, 5);
      b.Set前壁鉄筋ピッチ(i, 150);
      b.Set前壁鉄筋種別海側(i, 0, 5);
      b.Set前壁鉄筋ピッチ海側(i, 150);
    }
    for (std::int16_t i = 0; i <= 2; ++i) {
      b.Set底盤鉄筋種別(i, 0, 6);
      b.Set底盤鉄筋ピッチ(i, 125);
      b.Set底盤鉄筋種別下側(i, 0, 6);
      b.Set底盤鉄筋ピッチ下側(i, 125);
      b.Set扶壁鉄筋種別(i, 0, 8);
      b.Set扶壁鉄筋本数(i, 0, 4);
    }
    b.Setフーチング鉄筋種別(0, 6);
    b.Setフーチング鉄筋ピッチ(125);
    for (std::int16_t i = 0; i <= 1; ++i) {
      b.Set抜出鉄筋種別(i, 0, 5);
      b.Set抜出鉄筋ピッチ(i, 200);
    }
  } else {
    b.Set示方Sw(1);
    b.SetK2007Sw(1);
    for (std::int32_t item = 0; item < 6; ++item) b.SetC0(item, 2.0);
    for (int p = 0; p <= 3; ++p)
      for (int s = 0; s <= 1; ++s) {
        Session::CurrentCase().FrontWallBarKind1[p][s] = 5;
        Session::CurrentCase().FrontWallBarKind2[p][s] = 6;
        Session::CurrentCase().FrontWallBarPitch[p][s] = 150;
        Session::CurrentCase().BaseSlabBarKind1[p][s] = 6;
        Session::CurrentCase().BaseSlabBarPitch[p][s] = 125;
      }
    Session::CurrentCase().FootingBarKind1 = 6;
    Session::CurrentCase().FootingBarPitch = 125;
    for (int k = 0; k <= 2; ++k) {
      Session::CurrentCase().CounterfortBarKind[0][k] = 8;
      Session::CurrentCase().CounterfortBarCount[0][k] = 4;
      Session::CurrentCase().CounterfortBarKind[1][k] = 8;
      Session::CurrentCase().CounterfortBarCount[1][k] = 2;
    }
    for (int j = 0; j <= 1; ++j) {
      Session::CurrentCase().JointBarKind[j] = 5;
      Session::CurrentCase().JointBarPitch[j] = 200;
    }
  }
  const std::pair<int, double> dims[] = {{0, 6.0},  {1, 5.5},  {2, 0.6},  {4, 4.5},  {5, 0.5},  {7, 1.2},
                                         {8, 0.6},  {9, 0.3},  {12, 0.4}, {13, 0.25}, {14, 0.6}, {15, 0.6},
                                         {16, 3.6}, {17, 1.2}};
  for (const auto& [item, value] : dims) b.Set寸法(item, value);
  b.Set形状標高(0, 2.0);
  b.Set形状標高(1, 2.0);
  b.Set形状標高(3, -3.5);
  b.Set潮位(0, 1.6);
  b.Set潮位(1, 0.0);
  b.Set潮位(2, 0.5);
  b.Set上載荷重(16, 10.0);
  b.Set上載荷重(32, 5.0);
  const double level[4] = {2.0, -0.5, -0.5, -3.5};
  const double normal[4] = {0.0, 14.0, 14.0, 32.0};
  const double seismic[4] = {0.0, 21.0, 21.0, 45.0};
  b.Set荷重土圧数(0, 4);
  b.Set荷重土圧数(1, 4);
  for (std::int16_t i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 1, level[i]);
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 2, level[i]);
    b.Set荷重土圧(i, 64, seismic[i]);
  }
  for (std::int32_t levelKey : {1, 2}) {
    b.Set荷重残留水圧(0, levelKey, 0.5);
    b.Set荷重残留水圧(1, levelKey, -3.5);
  }
  // The residual water from 0 at R.W.L to γw (R.W.L − L.W.L) below L.W.L.
  for (std::int32_t key : {128, 256}) {
    b.Set荷重残留水圧(0, key, 0.0);
    b.Set荷重残留水圧(1, key, 5.0);
  }
  for (std::int32_t key : {16, 32, 64}) {
    b.Set荷重地盤反力(0, key, 140.0);
    b.Set荷重地盤反力(1, key, 70.0);
  }
  b.SetDsSw(1);
  b.SetDsLv(0.5);
  b.SetDsHH(8.0);
  b.SetDsKh(0.15);
  const double frontWall[4] = {0.3, 1.5, 2.7, 3.9};
  for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, frontWall[i]);
  b.Set検討底盤(1);
  b.Set検討扶壁(0, 1.5);
  b.Set検討扶壁(1, 3.0);
  b.Set吊筋数(2);
  b.Set吊筋Dptn(1);
  b.Set吊筋(0, 1.0);
  b.Set吊筋(1, 3.0);
  b.Set吊筋(2, 2.0);
  b.Set吊筋(3, 0.6);
  return b.DataCheck(true) == 0 && b.有効();
}

// The program folder of the benchmarks, removed at the end.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("report_bench_" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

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
  Folder folder;
  Platform::FakePlatform fake;
  bool ok = false;
  explicit Setup(std::int16_t method) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(folder.path);
    fake.ui.AnswerEveryHangingBar();
    ok = MakeFullCase(method);
    if (ok) ok = ReportRun::Calculate(Session::CurrentCase()).step == ReportRun::Outcome::Step::Written;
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
  std::vector<double> runs, floors;
  for (auto _ : state) {
    if (!repeat) EmptyFolder(Session::PrintFolder);
    // Under the limit-state method the engine runs as after a change.
    Session::CurrentCase().ResultsValid = 0;
    auto start = Clock::now();
    if (ReportRun::WriteReport(Session::CurrentCase()).has_value()) return state.SkipWithError("the report run failed");
    const double run = std::chrono::duration<double>(Clock::now() - start).count();
    if (!repeat) EmptyFolder(floor);
    start = Clock::now();
    if (!WriteFiles(floor, files)) return state.SkipWithError("the floor cannot write its files");
    const double written = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(run);
    runs.push_back(run);
    floors.push_back(written);
  }
  const double run = Median(runs), written = Median(floors);
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["kbytes"] = static_cast<double>(bytes) / 1024;
  state.counters["run_ms"] = run * 1000;
  state.counters["floor_ms"] = written * 1000;
  state.counters["x_floor"] = run / written;
  state.counters["x_floor_limit"] = limit;
}

void BM_ReportFirst(benchmark::State& state) { RunAgainstFloor(state, false, 6); }
BENCHMARK(BM_ReportFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReportRepeat(benchmark::State& state) { RunAgainstFloor(state, true, 3); }
BENCHMARK(BM_ReportRepeat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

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
