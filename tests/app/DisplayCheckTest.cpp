/*
 * Checks when the program may open a window: first the rule itself, as a table of calls to
 * NoDisplayReason, then the built program, started as a child process with no display to use.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/DisplayCheck.h"

namespace {

// An empty reason means a window can be shown. An empty string counts as unset, and naming "xcb"
// or "wayland" without a display is not enough, while "offscreen" passes even with options after a
// colon.
TEST(DisplayCheck, AWindowNeedsADisplayOrAPlatformThatDrawsWithoutOne) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    bool shown;
  } cases[] = {
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {":0", nullptr, "xcb", true},
      {nullptr, nullptr, "offscreen", true},
      {nullptr, nullptr, "minimal", true},
      {nullptr, nullptr, "offscreen:fontengine=freetype", true},
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {nullptr, nullptr, "xcb", false},
      {nullptr, nullptr, "wayland", false},
  };
  for (const auto& c : cases) {
    // A std::string must not be built from a null pointer, so an unset value is traced as "-".
    SCOPED_TRACE(std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                 (c.platform ? c.platform : "-"));
    EXPECT_EQ(NoDisplayReason(c.display, c.wayland, c.platform).empty(), c.shown);
  }
}

TEST(DisplayCheck, TheProgramWithoutADisplaySaysSoInOneLineAndFails) {
  QProcess program;
  QProcessEnvironment env;  // no display, no platform
  env.insert("PATH", "/usr/bin:/bin");
  // The sanitizers' options of a sanitized build reach the program too.
  const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (outer.contains(name)) env.insert(name, outer.value(name));
  program.setProcessEnvironment(env);
  program.start(VANTOR_PROGRAM, {});
  // False also when the program could not be started; the checks below need a finished process.
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  const QString err = QString::fromUtf8(program.readAllStandardError());
  // Exactly one line feed: a second line, from Qt for example, fails here.
  EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("desktop session is needed")) << err.toStdString();
}

}  // namespace
