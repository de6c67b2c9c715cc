// Cold start of the program to its main window shown, which must stay under
// half a second:
// - BM_ProcessColdStart starts this program again as a new process that
//   builds the application, loads Qt's Japanese texts, starts the program
//   as main() does and ends as soon as the main window is shown on screen
//   (offscreen unless QT_QPA_PLATFORM says otherwise): the whole time the
//   engineer waits;
// - BM_WindowStart times the start inside a running application: the
//   single-instance test, the main window created, loaded and shown.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTranslator>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"
#include "platform/qt/QtPlatform.h"
#include "program/ProgramState.h"

namespace {

const char* const kChildFlag = "--start-once";
std::string g_self;
std::filesystem::path g_folder;

void WaitUntilShown(MainWindow& w) {
  while (!(w.windowHandle() && w.windowHandle()->isExposed())) QApplication::processEvents();
}

void BM_ProcessColdStart(benchmark::State& state) {
  for (auto _ : state) {
    QProcess p;
    p.start(QString::fromStdString(g_self), {kChildFlag, QString::fromStdString(g_folder.string())});
    p.waitForFinished(-1);
    if (p.exitCode() != 0) state.SkipWithError("the started program failed");
  }
}
BENCHMARK(BM_ProcessColdStart)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WindowStart(benchmark::State& state) {
  for (auto _ : state) {
    ProgramState::ResetProgram();
    auto w = AppMain::Main();
    WaitUntilShown(*w);
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) {
    // The started process: the program's own start, then the end.
    QApplication app(argc, argv);
    const auto qtTexts = QtPlatform::InstallQtTranslations();
    Typedef::SetProgramFolder(argv[2]);
    auto w = AppMain::Main();
    if (!w) return 1;
    WaitUntilShown(*w);
    return 0;
  }
  QApplication app(argc, argv);
  g_self = QCoreApplication::applicationFilePath().toStdString();
  g_folder = std::filesystem::temp_directory_path() / ("vantor2_startup_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(g_folder);
  Typedef::SetProgramFolder(g_folder);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(g_folder);
  return 0;
}
