// Cold start of the program to the first full paint of its main window,
// beside an empty Qt Widgets main window started the same way:
// - BM_ColdStartToFirstPaint starts this program again as a new process,
//   alternately as the program (the application built, Qt's Japanese
//   texts loaded, the program started as main() starts it) and as an
//   empty main window of the same size; each child says "painted" on its output once its window is shown
//   on screen (offscreen unless QT_QPA_PLATFORM says otherwise) and every
//   paint event of the first paint is done. The time is from starting the
//   process to that line; the counters give the medians of both and their
//   ratio (program / empty window).
// - BM_WindowStart times the start inside a running application: the
//   single-instance test, the main window created, loaded, shown and
//   painted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Repaint.h"
#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/Session.h"
#include "platform/qt/QtPlatform.h"
#include "program/ProgramState.h"

namespace {

const char* const kProgramChild = "--start-once";
const char* const kEmptyChild = "--empty-window-once";
std::string g_self;
std::filesystem::path g_folder;

// Shown, and the first paint of the whole window done.
void WaitUntilPainted(QWidget& w) {
  PaintCounter paints;
  WaitUntilExposed(w);
  while (paints.count == 0) QApplication::processEvents();
  FinishRepaint();
}

// Starts the child and returns the milliseconds until it said "painted".
double StartChild(const char* flag) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(QString::fromStdString(g_self), {flag, QString::fromStdString(g_folder.string())});
  while (!p.canReadLine() && p.state() != QProcess::NotRunning) p.waitForReadyRead(-1);
  const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
  const bool painted = p.readLine().startsWith("painted");
  p.waitForFinished(-1);
  return painted && p.exitCode() == 0 ? ms : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  std::vector<double> program, empty;
  for (auto _ : state) {
    const double e = StartChild(kEmptyChild);
    const double p = StartChild(kProgramChild);
    if (e < 0 || p < 0) {
      state.SkipWithError("a started program failed");
      break;
    }
    empty.push_back(e);
    program.push_back(p);
    state.SetIterationTime(p / 1e3);
  }
  const double pm = Median(program), em = Median(empty);
  state.counters["program_ms"] = pm;
  state.counters["empty_window_ms"] = em;
  state.counters["ratio"] = em > 0 ? pm / em : 0;
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_WindowStart(benchmark::State& state) {
  for (auto _ : state) {
    ProgramState::ResetProgram();
    auto w = AppMain::Main();
    WaitUntilPainted(*w);
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);

// The started processes: the program's own start or the empty window,
// then "painted" and the end.
int Child(int argc, char** argv) {
  QApplication app(argc, argv);
  Session::SetProgramFolder(argv[2]);
  std::unique_ptr<QMainWindow> w;
  std::unique_ptr<QTranslator> qtTexts;
  if (std::strcmp(argv[1], kProgramChild) == 0) {
    qtTexts = QtPlatform::InstallQtTranslations();
    w = AppMain::Main();
    if (!w) return 1;
  } else {
    w = std::make_unique<QMainWindow>();
    w->resize(800, 600);
    w->show();
  }
  WaitUntilPainted(*w);
  std::printf("painted\n");
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && (std::strcmp(argv[1], kProgramChild) == 0 || std::strcmp(argv[1], kEmptyChild) == 0))
    return Child(argc, argv);
  QApplication app(argc, argv);
  g_self = QCoreApplication::applicationFilePath().toStdString();
  g_folder = std::filesystem::temp_directory_path() / ("vantor2_startup_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(g_folder);
  Session::SetProgramFolder(g_folder);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(g_folder);
  return 0;
}
