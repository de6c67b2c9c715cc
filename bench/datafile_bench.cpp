// Loading a data file and saving it again (with its text export), as the
// Open and Save commands do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "design/CBlockInfo.h"
#include "program/ProgramState.h"
#include "design/Typedef.h"
#include "platform/Fakes.h"

namespace {

void BM_DataFileLoadAndSave(benchmark::State& state) {
  Platform::FakePlatform fake;
  const auto folder = std::filesystem::temp_directory_path() / ("datafile_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ProgramState::ResetProgram();
  Typedef::SetProgramFolder(folder);

  CBlockInfo& c = Typedef::BlockInfo();
  c.Set業務名称("ベンチマーク 岸壁");
  c.Set検討パターン(2);
  c.Set形状種類(0);
  for (int k : {0, 1, 2, 4, 5, 7, 8, 9, 12, 13, 14, 15}) c.Set寸法(k, 0.5 + 0.25 * k);
  const std::string path = (folder / "case.VT2").string();
  std::string target = path;
  c.FileSave(target);

  for (auto _ : state) {
    Typedef::BlockInfo().FileLoad(path);
    target = path;
    Typedef::BlockInfo().FileSave(target);
  }
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());

  ProgramState::ResetProgram();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DataFileLoadAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
