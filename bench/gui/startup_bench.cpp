// Cold start of the program to the first full paint of its main window,
// beside the least Japanese Qt window started the same way:
// - BM_ColdStartToFirstPaint starts this binary again as a new process,
//   alternately as the floor and as the program (AppMain::RunProgram, the
//   whole start that main() runs, with a lock folder of its own so that a
//   program the developer runs never refuses it). The floor is a main
//   window of the same size with a Japanese menu and a Japanese label, in
//   the program's Japanese locale with Qt's Japanese texts, so that both
//   load the same fonts. Each child says "painted" on its output once the
//   first paint of its main window is done (offscreen unless
//   QT_QPA_PLATFORM says otherwise) and ends. Both children are the same
//   binary with the same environment (an empty settings folder of the
//   benchmark's own). The time is from starting the process to that line.
//   The two children of a pair run on the same processors (the argument:
//   one, or two side by side), and the pairs take the benchmark's
//   processors in turn: on a virtual machine the processors can differ in
//   speed by a quarter for minutes on end, and a child started unbound
//   runs wherever the system puts it, so that two medians of unbound
//   starts compare processors more than programs. The counters give the
//   medians of both times and of the processor time each child had used at
//   its line, the median of the pairs' ratios ("x_floor", to stay below
//   "x_floor_limit"), and the same of the processor times ("x_floor_cpu").
// - BM_WindowStart times the start inside a running application: the
//   single-instance test, the main window created, loaded, shown and
//   painted.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Repaint.h"
#include "support/FirstMainWindowPaint.h"
#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "design/Session.h"
#include "ui/platform/InstanceLock.h"
#include "ui/platform/QtPlatform.h"
#include "program/ProgramState.h"

namespace {

const char* const kProgramChild = "--start-once";
const char* const kFloorChild = "--least-japanese-window-once";
std::string g_self;
std::filesystem::path g_folder;

// Shown, and the first paint of the whole window done.
void WaitUntilPainted(QWidget& w) {
  PaintCounter paints;
  WaitUntilExposed(w);
  while (paints.count == 0) QApplication::processEvents();
  FinishRepaint();
}

// What a started child took to its first paint: the milliseconds from its
// start to its "painted" line, and the processor time it had used then
// (its own figure, which the load of the machine hardly moves). Negative
// when it failed.
struct ChildTimes {
  double ms = -1;
  double cpuMs = -1;
};

// The processors this benchmark may run on.
std::vector<int> OwnProcessors() {
  std::vector<int> processors;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &set)) processors.push_back(cpu);
  return processors;
}

// Starts a child bound to the given processors.
ChildTimes StartChild(const char* flag, const cpu_set_t& processors) {
  QProcess p;
  // The same environment for both: the user's settings in a folder of the
  // benchmark's own, empty as at a first start.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((g_folder / "config").string()));
  p.setProcessEnvironment(env);
  // Between fork and exec: system calls only. A child that cannot be bound
  // ends at once, and the benchmark with it, rather than run unbound.
  p.setChildProcessModifier([&processors] {
    if (sched_setaffinity(0, sizeof processors, &processors) != 0) _exit(127);
  });
  QElapsedTimer t;
  t.start();
  p.start(QString::fromStdString(g_self), {flag, QString::fromStdString(g_folder.string())});
  while (!p.canReadLine() && p.state() != QProcess::NotRunning) p.waitForReadyRead(-1);
  const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
  const QByteArray line = p.readLine().trimmed();
  p.waitForFinished(-1);
  constexpr QByteArrayView kPainted = "painted ";
  bool number = false;
  const double cpuMs = line.startsWith(kPainted) ? line.mid(kPainted.size()).toDouble(&number) : -1;
  if (!number || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return {ms, cpuMs};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  const std::vector<int> own = OwnProcessors();
  const std::size_t width = std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), own.size());
  if (own.empty() || width == 0) {
    state.SkipWithError("no processor to bind the starts to");
    return;
  }
  std::vector<double> program, floor, programCpu, floorCpu, ratios, cpuRatios;
  std::size_t pair = 0;
  for (auto _ : state) {
    // This pair's processors: the next ones of the benchmark's, in turn.
    cpu_set_t processors;
    CPU_ZERO(&processors);
    for (std::size_t i = 0; i < width; ++i) CPU_SET(own[(pair + i) % own.size()], &processors);
    ++pair;
    const ChildTimes f = StartChild(kFloorChild, processors);
    const ChildTimes p = StartChild(kProgramChild, processors);
    if (f.ms <= 0 || p.ms <= 0 || f.cpuMs <= 0) {
      state.SkipWithError("a started program failed");
      break;
    }
    floor.push_back(f.ms);
    program.push_back(p.ms);
    programCpu.push_back(p.cpuMs);
    floorCpu.push_back(f.cpuMs);
    ratios.push_back(p.ms / f.ms);
    cpuRatios.push_back(p.cpuMs / f.cpuMs);
    state.SetIterationTime(p.ms / 1e3);
  }
  state.counters["program_ms"] = Median(program);
  state.counters["floor_ms"] = Median(floor);
  state.counters["x_floor"] = Median(ratios);
  state.counters["x_floor_limit"] = 1.4;
  state.counters["program_cpu_ms"] = Median(programCpu);
  state.counters["floor_cpu_ms"] = Median(floorCpu);
  state.counters["x_floor_cpu"] = Median(cpuRatios);
}
BENCHMARK(BM_ColdStartToFirstPaint)
    ->ArgName("processors")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(24);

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

// In a started child, installed as the application is made in either
// child alike: once the first paint of its main window is done (the events
// posted meanwhile processed too), "painted" on the output with the
// processor time used, and the end of the event loop.
void WatchFirstPaint() {
  new FirstMainWindowPaint([] {
    FinishRepaint();
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    std::printf("painted %.3f\n", ms(used.ru_utime) + ms(used.ru_stime));
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

// The floor: the least a Japanese Qt program shows. The locale and Qt's
// Japanese texts as the program sets them, a main window of the program's
// size with one Japanese menu and a Japanese label (the texts load the
// same fonts as the program's), shown and run.
int LeastJapaneseWindow(int& argc, char** argv) {
  QtPlatform::UseJapaneseLocale();
  QApplication app(argc, argv);
  const auto qtTexts = QtPlatform::InstallQtTranslations();
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("無題 - Vantor2"));
  w.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  w.setCentralWidget(new QLabel(QStringLiteral("設計条件")));
  w.resize(800, 600);
  w.show();
  return app.exec();
}

// The started processes: the program's own start or the floor's, each
// ending after its first paint.
int Child(int argc, char** argv) {
  qAddPreRoutine(WatchFirstPaint);
  if (std::strcmp(argv[1], kFloorChild) == 0) return LeastJapaneseWindow(argc, argv);
  // Lock folders of the benchmark's own (their "tmp" and "home" stand for
  // the machine's), so that a program the developer runs never refuses
  // the start.
  for (const char* name : {"tmp", "home"}) std::filesystem::create_directories(std::filesystem::path(argv[2]) / "lock" / name);
  return AppMain::RunProgram(argc, argv, (std::filesystem::path(argv[2]) / "lock").string());
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && (std::strcmp(argv[1], kProgramChild) == 0 || std::strcmp(argv[1], kFloorChild) == 0))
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
