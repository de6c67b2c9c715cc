#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/AppMain.h"
#include "app/ReportPainter.h"
#include "ui/platform/QtPlatform.h"
#include "ui/controls/GuardedApplication.h"

#include "support/FirstMainWindowPaint.h"
#include "support/NormalUser.h"
#include "support/TestFolders.h"

namespace {

// In the program a test starts, as its application is made: the desktop's
// icon theme the test names, as a desktop session names one; and once the
// window's first paint is done, the image-format plug-ins this process
// holds (their files, one a line), "painted", and the end.
void ReportAtFirstPaint() {
  if (const QByteArray theme = qgetenv("VANTOR_TEST_ICON_THEME"); !theme.isEmpty())
    QIcon::setThemeName(QString::fromUtf8(theme));
  new FirstMainWindowPaint([] {
    QFile maps("/proc/self/maps");
    std::set<QByteArray> plugins;
    if (maps.open(QIODevice::ReadOnly))
      for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) plugins.insert(line.mid(line.indexOf('/')));
    for (const QByteArray& plugin : plugins) std::printf("%s\n", plugin.constData());
    std::printf("painted\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // A test that needs the program itself runs this binary again as the
  // program, with one-instance lock folders of the test's own (under a
  // folder that stands for the machine), so that it never meets the lock of
  // a program the developer runs.
  constexpr std::string_view kAsProgram = "--as-program-with-lock-root=";
  if (argc >= 2 && std::string_view(argv[1]).substr(0, kAsProgram.size()) == kAsProgram) {
    return AppMain::RunProgram(argc, argv, std::string(argv[1] + kAsProgram.size()));
  }
  // The same, ended once its window's first paint is done, with what the
  // start loaded of Qt's image-format plug-ins said on the output.
  constexpr std::string_view kUntilPainted = "--as-program-until-painted-with-lock-root=";
  if (argc >= 2 && std::string_view(argv[1]).substr(0, kUntilPainted.size()) == kUntilPainted) {
    qAddPreRoutine(ReportAtFirstPaint);
    return AppMain::RunProgram(argc, argv, std::string(argv[1] + kUntilPainted.size()));
  }
  // A test that needs the rights of another user runs one test of this
  // binary again as that user (NormalUser::RunTestAs): the child keeps its
  // temporary, runtime and cache folders in the folder it was given, the
  // only one it may write besides what the test gives it.
  const std::string_view asChild = NormalUser::kAsChildIn;
  const bool child = argc >= 2 && std::string_view(argv[1]).substr(0, asChild.size()) == asChild;
  if (child) {
    namespace fs = std::filesystem;
    const fs::path folder = argv[1] + asChild.size();
    for (const char* name : {"tmp", "runtime", "cache"}) fs::create_directories(folder / name);
    fs::permissions(folder / "runtime", fs::perms::owner_all);
    setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    NormalUser::RegisterChildTests();
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    argv[--argc] = nullptr;
  } else {
    UseTestFolders();
  }
  // The offscreen platform unless the test command chose another (the
  // screenshot test runs on a virtual display).
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window system's runtime folder in the build folder, not in /tmp.
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) qputenv("XDG_RUNTIME_DIR", VANTOR_BINARY_DIR "/xdg-runtime");
  // The program's locale, set as the program sets it.
  QtPlatform::UseJapaneseLocale();
  GuardedApplication app(argc, argv);
  // The shaper's language as the program pins it.
  ReportPainter::PinShapingLanguage();
  ::testing::InitGoogleTest(&argc, argv);
  const int code = RUN_ALL_TESTS();
  // A child passes only when its one test ran and passed (a filter that
  // chose none or a skipped test is no pass).
  const auto* run = ::testing::UnitTest::GetInstance();
  if (child && code == 0 && (run->test_to_run_count() != 1 || run->successful_test_count() != 1 ||
                             run->skipped_test_count() != 0))
    return 3;
  return code;
}
