// One instance per user, however the program is started: by the README's
// run command, which gives it a runtime folder of its own when the session
// has none, from a desktop session with the session's runtime folder, or
// directly from a shell without one. The user's cache folder, where the
// lock lies, is a folder of the test's own.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "platform/qt/QtPlatform.h"

namespace {

namespace fs = std::filesystem;

class SingleInstance : public MainWindowFixture {
 protected:
  void SetUp() override {
    startInSetUp = false;
    MainWindowFixture::SetUp();
    for (const char* name : {"XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
      const char* value = std::getenv(name);
      saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    // Qt makes a runtime folder in the temporary folder when none is set.
    fs::create_directories(tempDir / "tmp");
    setenv("TMPDIR", (tempDir / "tmp").c_str(), 1);
    setenv("XDG_CACHE_HOME", (tempDir / "cache").c_str(), 1);
    for (const char* r : {"runtime-own", "runtime-session"}) {
      fs::create_directories(tempDir / r);
      fs::permissions(tempDir / r, fs::perms::owner_all);
    }
  }
  void TearDown() override {
    window.reset();
    for (const auto& [name, value] : saved)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    MainWindowFixture::TearDown();
  }

  // The runtime folder a way of starting gives the program: nullptr none.
  std::optional<fs::path> Runtime(const char* way) {
    if (!way) return std::nullopt;
    return tempDir / way;
  }
  void StartedThisWay(const char* way) {
    if (auto r = Runtime(way))
      setenv("XDG_RUNTIME_DIR", r->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The ways of starting: the README's command (a runtime folder of its
// own), a desktop session's runtime folder, a shell without one.
const char* const kWays[] = {"runtime-own", "runtime-session", nullptr};

std::string Name(const char* way) { return way ? way : "no runtime folder"; }

// Both starts in this process, each with a lock of its own as two
// programs have: the second start is refused with its message, whichever
// way either was started; once the first has ended the next one starts.
TEST_F(SingleInstance, ASecondStartIsRefusedWhicheverWayEitherWasStarted) {
  for (const char* first : kWays) {
    for (const char* second : kWays) {
      SCOPED_TRACE(Name(first) + " then " + Name(second));
      platform->ui.messages.clear();
      StartedThisWay(first);
      auto running = std::make_unique<QtPlatform::LockInstance>();
      Platform::Current().instance = running.get();
      window = AppMain::Main();
      ASSERT_TRUE(window);

      StartedThisWay(second);
      QtPlatform::LockInstance another;
      Platform::Current().instance = &another;
      EXPECT_FALSE(AppMain::Main());
      EXPECT_EQ(Messages(), std::vector<std::string>{"このアプリケーションは既に起動しています。"});

      window.reset();
      running.reset();
      QtPlatform::LockInstance next;
      Platform::Current().instance = &next;
      window = AppMain::Main();
      EXPECT_TRUE(window);
      window.reset();
      Platform::Current().instance = &platform->instance;
    }
  }
}

// The program itself, started one way, holds the lock that a start the
// other way finds; once it has ended (here killed, as a crash ends it) its
// lock is taken over.
TEST_F(SingleInstance, TheRunningProgramIsFoundByAStartTheOtherWay) {
  const struct {
    const char* program;
    const char* other;
  } cases[] = {{"runtime-own", nullptr}, {nullptr, "runtime-own"}, {"runtime-own", "runtime-session"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.program) + " against " + Name(c.other));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((tempDir / "config").string()));
    if (auto r = Runtime(c.program))
      env.insert("XDG_RUNTIME_DIR", QString::fromStdString(r->string()));
    else
      env.remove("XDG_RUNTIME_DIR");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(tempDir.string()));
    program.start(VANTOR_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(30000));

    StartedThisWay(c.other);
    const fs::path lock = QtPlatform::InstanceLockPath().toStdString();
    // Until the program has taken its lock and written itself in it as its
    // owner (a bound on the wait, not a timing).
    const auto ownedByProgram = [&] {
      qint64 pid = 0;
      QString host, app;
      return QLockFile(QString::fromStdString(lock.string())).getLockInfo(&pid, &host, &app) &&
             pid == program.processId();
    };
    QElapsedTimer waited;
    waited.start();
    while (!ownedByProgram() && program.state() == QProcess::Running && waited.elapsed() < 60000)
      program.waitForFinished(20);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(ownedByProgram()) << lock;
    {
      QtPlatform::LockInstance another;
      EXPECT_TRUE(another.AnotherInstanceRunning());
    }
    program.kill();
    ASSERT_TRUE(program.waitForFinished(30000));
    QtPlatform::LockInstance next;
    EXPECT_FALSE(next.AnotherInstanceRunning());
  }
}

// A lock file with no owner in it is what a program leaves that ended
// between creating the file and writing itself in it. While it is new it
// may be a start in that very moment, and this start is refused; once it
// is older than any start takes to write it, it is taken over, instead of
// refusing every start from then on.
TEST_F(SingleInstance, ALockWithoutItsOwnerIsTakenOverOnceItIsOld) {
  StartedThisWay("runtime-own");
  const fs::path lock = QtPlatform::InstanceLockPath().toStdString();
  std::ofstream(lock).close();
  {
    QtPlatform::LockInstance early;
    EXPECT_TRUE(early.AnotherInstanceRunning());
  }
  ASSERT_TRUE(fs::exists(lock));
  fs::last_write_time(lock, fs::file_time_type::clock::now() -
                                std::chrono::milliseconds(QtPlatform::kOwnerlessLockAgeMs + 2000));
  QtPlatform::LockInstance late;
  EXPECT_FALSE(late.AnotherInstanceRunning());
  QtPlatform::LockInstance another;
  EXPECT_TRUE(another.AnotherInstanceRunning());
}

}  // namespace
