// Loading a data file and saving it again (with its text export), as the
// Open and Save commands do, beside the least that any save costs: copying
// the same bytes into new files and flushing them and their folder to disk.
// The ratio of the two is printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "platform/Fakes.h"
#include "program/ProgramState.h"
#include "program/TextExportInputs.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "support/TestLastRun.h"

namespace {

// The window's file dialogue: messages through the platform's user
// interface (FileCommands::Dialogue).
FileDialogue Dialogue() {
  return {[](const std::string& text, Platform::Icon icon) { Platform::MsgBox(text, Platform::Buttons::OK, icon); },
          [](const std::string& text, Platform::Icon icon) {
            return Platform::MsgBox(text, Platform::Buttons::YesNo, icon) == Platform::Answer::Yes;
          }};
}


// A folder of its own with a saved case, removed at the end.
class CaseFolder {
 public:
  CaseFolder() : folder_(std::filesystem::temp_directory_path() / ("datafile_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    ProgramState::ResetProgram();
    Session::SetProgramFolder(folder_);
    DesignCase& c = Session::CurrentCase();
    c.Set業務名称("ベンチマーク 岸壁");
    c.Set検討パターン(2);
    c.Set形状種類(0);
    for (int k : {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15}) c.Set寸法(static_cast<寸法項目>(k), 0.5 + 0.25 * k);
    std::string target = DataFile().string();
    SaveDataFile(Dialogue(), c, changes, target, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars()));
  }
  ~CaseFolder() {
    ProgramState::ResetProgram();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path DataFile() const { return folder_ / "case.VT2"; }
  std::filesystem::path Export() const { return folder_ / "case.LDW"; }
  // Whether the session's case differs from the file it was read from or
  // saved as.
  ChangeTracking changes;

 private:
  Platform::FakePlatform fake_;
  std::filesystem::path folder_;
};

void BM_DataFileLoadAndSave(benchmark::State& state) {
  CaseFolder folder;
  const std::string path = folder.DataFile().string();
  std::string target;
  for (auto _ : state) {
    LoadDataFile(Dialogue(), Session::CurrentCase(), folder.changes, path);
    target = path;
    SaveDataFile(Dialogue(), Session::CurrentCase(), folder.changes, target, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
  }
}
BENCHMARK(BM_DataFileLoadAndSave)->Unit(benchmark::kMicrosecond);

// Reads from into to and flushes to, then the folder, to disk.
void CopyAndFlush(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
    std::perror("copy");
  ::close(fd);
  const int dir = ::open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

void BM_CopySameBytesWithFlush(benchmark::State& state) {
  CaseFolder folder;
  for (auto _ : state) {
    CopyAndFlush(folder.DataFile(), folder.Folder() / "copy.VT2");
    CopyAndFlush(folder.Export(), folder.Folder() / "copy.LDW");
  }
}
BENCHMARK(BM_CopySameBytesWithFlush)->Unit(benchmark::kMicrosecond);

// A keystroke's store into the case (a setter marks the case as maybe
// changed), and the question the save prompt asks: whether the case still
// differs from the one opened or saved, the data file's text written in
// memory and compared with the one taken then.
void BM_StoreTypedValue(benchmark::State& state) {
  CaseFolder folder;
  DesignCase& c = Session::CurrentCase();
  double h = 5.0;
  for (auto _ : state) {
    h = h == 5.0 ? 5.5 : 5.0;
    c.Set寸法(寸法項目::全高さ, h);
  }
}
BENCHMARK(BM_StoreTypedValue)->Unit(benchmark::kNanosecond);

void BM_SaveQuestionAsked(benchmark::State& state) {
  CaseFolder folder;
  DesignCase& c = Session::CurrentCase();
  LoadDataFile(Dialogue(), c, folder.changes, folder.DataFile().string());
  c.Set寸法(寸法項目::全高さ, c.寸法(寸法項目::全高さ) + 0.5);
  for (auto _ : state) benchmark::DoNotOptimize(folder.changes.Modified(c));
}
BENCHMARK(BM_SaveQuestionAsked)->Unit(benchmark::kMicrosecond);

// Prints the results as usual and keeps the time of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (!r.error_occurred) times[r.run_name.function_name] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.times;
  if (t.count("BM_DataFileLoadAndSave") && t.count("BM_CopySameBytesWithFlush"))
    std::printf("open + save takes %.2f times copying the same bytes with a flush to disk\n",
                t.at("BM_DataFileLoadAndSave") / t.at("BM_CopySameBytesWithFlush"));
  benchmark::Shutdown();
  return 0;
}
