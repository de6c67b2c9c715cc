// What the figure benchmarks share: figures drawn into their files or
// computed only, and the passes of a benchmark run in a fresh program with
// a folder of its own, the print folder emptied before each pass.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "design/Session.h"
#include "platform/Fakes.h"
#include "printfile/FigureWriter.h"
#include "printfile/ReportFiles.h"
#include "program/ProgramState.h"

namespace FigureBench {

// The figure drawn into a new file of that name, or with the compute-only
// file number when write is false.
inline void Figure(const char* name, bool write, const std::function<void(ReportFiles::OutputFile&)>& draw) {
  if (!write) {
    draw(FigureWriter::ComputeOnly());
    return;
  }
  ReportFiles::OutputFile f = ReportFiles::OpenFigureFile(name, "図", 40, 58);
  draw(f);
  f.Close();
}

// Sets the case up with setUp in a fresh program, then times pass once per
// iteration; returns the mean seconds of a pass. A message the program
// shows ends the benchmark with that message as its error.
inline double Run(benchmark::State& state, const char* folderName, bool write, const std::function<void()>& setUp,
                  const std::function<void()>& pass) {
  Platform::FakePlatform fake;
  const auto folder = std::filesystem::temp_directory_path() / (folderName + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  ProgramState::ResetProgram();
  Session::SetProgramFolder(folder);
  setUp();
  double seconds = 0;
  for (auto _ : state) {
    if (write) {
      // New files each time: replacing a file by truncating it makes some
      // file systems flush it when it is closed, which would measure the
      // disk instead of the drawing.
      state.PauseTiming();
      std::filesystem::remove_all(Session::PrintFolder);
      std::filesystem::create_directories(Session::PrintFolder);
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    pass();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (!fake.ui.messages.empty()) state.SkipWithError(fake.ui.messages[0].text.c_str());
  ProgramState::ResetProgram();
  std::filesystem::remove_all(folder);
  return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0;
}

}  // namespace FigureBench
