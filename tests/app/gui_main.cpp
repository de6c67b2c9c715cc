#include <gtest/gtest.h>

#include "platform/qt/QtPlatform.h"
#include "ui/controls/GuardedApplication.h"

#include "support/TestFolders.h"

int main(int argc, char** argv) {
  UseTestFolders();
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
