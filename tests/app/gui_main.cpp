#include <gtest/gtest.h>

#include <string_view>

#include "app/AppMain.h"
#include "platform/qt/QtPlatform.h"
#include "ui/controls/GuardedApplication.h"

#include "support/TestFolders.h"

int main(int argc, char** argv) {
  // A test that needs the program itself runs this binary again as the
  // program, with a one-instance lock folder of the test's own, so that it
  // never meets the lock of a program the developer runs.
  constexpr std::string_view kAsProgram = "--as-program-with-lock-folder=";
  if (argc >= 2 && std::string_view(argv[1]).substr(0, kAsProgram.size()) == kAsProgram) {
    QtPlatform::SetInstanceLockFolderForTests(QString::fromLocal8Bit(argv[1] + kAsProgram.size()));
    return AppMain::RunProgram(argc, argv);
  }
  UseTestFolders();
  // The tests' own lock folder, for the same reason.
  QtPlatform::SetInstanceLockFolderForTests(QStringLiteral(VANTOR_BINARY_DIR "/cache/lock"));
  // The offscreen platform unless the test command chose another (the
  // screenshot test runs on a virtual display).
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window system's runtime folder in the build folder, not in /tmp.
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) qputenv("XDG_RUNTIME_DIR", VANTOR_BINARY_DIR "/xdg-runtime");
  // The program's locale, set as the program sets it.
  QtPlatform::UseJapaneseLocale();
  GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
