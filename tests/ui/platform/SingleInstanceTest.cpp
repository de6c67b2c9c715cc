// One running program per user and machine, however the program is
// started: by the README's run command, which gives it a runtime folder of
// its own when the session has none, from a desktop session with the
// session's runtime folder, or directly from a shell without one, with
// another cache folder or without HOME. The lock folders are in a folder
// of the test's own that stands for the machine ("tmp" its temporary
// folder, "home" the user's home; the program's are the machine's, which
// the environment does not move); the program itself is this test binary
// run again as the program with that folder.
//
// What a program started by a test does is seen from outside: a start
// that passes the check reads its settings file (a refused start never
// does), a running program holds the lock as the system lists it, and a
// start that finds the lock held lets go of the lock file again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QLabel>
#include <QSysInfo>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppMain.h"
#include "app/MainWindow.h"
#include "app/MainWindowFixture.h"
#include "platform/Platform.h"
#include "ui/platform/InstanceLock.h"
#include "ui/platform/QtPlatform.h"
#include "ui/pages/InputPages.h"
#include "support/Colleague.h"
#include "support/NormalUser.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

// A bound on every wait for a program, not a timing: a sanitized build
// starts slowly.
constexpr qint64 kPatienceMs = 120000;

// Whether the process holds a lock on the file through one of its open
// handles of it, as the system lists the handle's locks. The handle is
// matched by what stat says of it and of the file; the device numbers of the
// system's lock list differ from stat's on some file systems (btrfs, an
// overlay over two file systems).
bool HoldsLock(qint64 pid, const fs::path& file) {
  struct stat want {};
  if (pid <= 0 || ::stat(file.c_str(), &want) != 0) return false;
  const fs::path process = "/proc/" + std::to_string(pid);
  std::error_code ec;
  for (fs::directory_iterator it(process / "fd", ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0 || st.st_dev != want.st_dev || st.st_ino != want.st_ino) continue;
    std::ifstream info(process / "fdinfo" / it->path().filename());
    for (std::string line; std::getline(info, line);)
      if (line.rfind("lock:", 0) == 0) return true;
  }
  return false;
}

bool Runs(const QProcess& p) { return p.state() == QProcess::Running; }

// Opens and closes of the files in a folder from the moment the watch is
// set, as the system reports them.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FolderWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  bool Set() const { return fd_ >= 0; }

  // Waits until the file name has had one of the events in mask; false
  // when one of the programs has ended first.
  bool WaitFor(const std::string& name, uint32_t mask, std::initializer_list<QProcess*> programs) {
    for (QProcess* p : programs)
      if (!p->waitForStarted(30000)) return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kPatienceMs) {
      alignas(inotify_event) char buffer[4096];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((e->mask & mask) && e->len > 0 && name == e->name) return true;
        at += ssize_t(sizeof(inotify_event)) + e->len;
      }
      if (n > 0) continue;
      for (QProcess* p : programs) {
        p->waitForFinished(0);
        if (!Runs(*p)) return false;
      }
      pollfd wait{fd_, POLLIN, 0};
      ::poll(&wait, 1, 50);
    }
    return false;
  }

 private:
  int fd_;
};

class SingleInstance : public MainWindowFixture {
 protected:
  void SetUp() override {
    startInSetUp = false;
    MainWindowFixture::SetUp();
    // Qt makes a runtime folder in the temporary folder when none is set.
    fs::create_directories(tempDir / "tmp");
    // The cases change these again; each gets back its value of before the
    // test at its end.
    saved.emplace_back(std::make_unique<ScopedEnv>("TMPDIR", (tempDir / "tmp").string()));
    saved.emplace_back(std::make_unique<ScopedEnv>("XDG_CACHE_HOME", (tempDir / "cache").string()));
    const char* home = std::getenv("HOME");
    saved.emplace_back(std::make_unique<ScopedEnv>("HOME", home ? std::optional<std::string>(home) : std::nullopt));
    // The machine: its temporary folder open to every user, as /tmp is,
    // and the user's home.
    fs::create_directories(tempDir / "machine" / "tmp");
    fs::permissions(tempDir / "machine" / "tmp", fs::perms(01777));
    fs::create_directories(tempDir / "machine" / "home");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    saved.emplace_back(std::make_unique<ScopedEnv>(
        "XDG_RUNTIME_DIR", runtime ? std::optional<std::string>(runtime) : std::nullopt));
    for (const char* r : {"runtime-own", "runtime-session"}) {
      fs::create_directories(tempDir / r);
      fs::permissions(tempDir / r, fs::perms::owner_all);
    }
    // The settings file that a start reads once it has passed the check.
    fs::create_directories(Settings().parent_path());
    std::ofstream(Settings()) << "[Settings]\r\nVerCheckFlag=False\r\n";
  }
  void TearDown() override {
    for (auto& p : programs) {
      p->kill();
      p->waitForFinished(30000);
    }
    programs.clear();
    window.reset();
    saved.clear();
    MainWindowFixture::TearDown();
  }

  // The folder that stands for the machine, which the test hands every
  // lock it takes and the programs it starts (its "tmp" the machine's
  // temporary folder, its "home" the user's home).
  QString Machine() const { return QString::fromStdString((tempDir / "machine").string()); }
  // The lock folders of this process and of the programs it starts: the
  // machine's, in its temporary folder, and the one in the home's cache
  // folder; and the name of the lock file in each.
  fs::path MachinePlace() { return tempDir / "machine" / "tmp" / ("vantor2-" + std::to_string(::geteuid())); }
  fs::path HomePlace() { return tempDir / "machine" / "home" / ".cache" / "vantor2"; }
  static std::string LockName() {
    return "vantor2-" + Platform::MachineName() + "-" + std::to_string(::geteuid()) + ".lock";
  }
  // The runtime folder a way of starting gives the program: nullptr none.
  std::optional<fs::path> Runtime(const char* way) {
    if (!way) return std::nullopt;
    return tempDir / way;
  }
  // A way of starting: its runtime folder, and with the session's runtime
  // folder a cache folder of its own and no HOME, as a start from another
  // kind of session may have.
  void StartedThisWay(const char* way) {
    if (auto r = Runtime(way))
      setenv("XDG_RUNTIME_DIR", r->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    const bool session = way && std::string(way) == "runtime-session";
    setenv("XDG_CACHE_HOME", (tempDir / (session ? "cache-session" : "cache")).c_str(), 1);
    if (session)
      unsetenv("HOME");
    else
      setenv("HOME", tempDir.c_str(), 1);
  }
  fs::path Settings() { return tempDir / "config" / "Vantor2" / "Vantor2.ini"; }

  // The program itself, started one way with this process's cache and
  // temporary folders; ended by the test's end at the latest. Several
  // programs started one after the other without waiting in between start
  // at once.
  QProcess& StartProgram(const char* way) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (auto r = Runtime(way))
      env.insert("XDG_RUNTIME_DIR", QString::fromStdString(r->string()));
    else
      env.remove("XDG_RUNTIME_DIR");
    const bool session = way && std::string(way) == "runtime-session";
    env.insert("XDG_CACHE_HOME", QString::fromStdString((tempDir / (session ? "cache-session" : "cache")).string()));
    if (session)
      env.remove("HOME");
    else
      env.insert("HOME", QString::fromStdString(tempDir.string()));
    return Start(env);
  }
  // The program with this process's runtime folder too.
  QProcess& StartProgramHere() { return Start(QProcessEnvironment::systemEnvironment()); }
  QProcess& Start(QProcessEnvironment env) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((tempDir / "config").string()));
    programs.push_back(std::make_unique<QProcess>());
    QProcess& program = *programs.back();
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString(tempDir.string()));
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromStdString("--as-program-with-lock-root=" + (tempDir / "machine").string())});
    return program;
  }
  // Waits until the program holds the lock on file (a bound on the wait,
  // not a timing); false when it ends or never does.
  static bool Holds(QProcess& program, const fs::path& file) {
    if (!program.waitForStarted(30000)) return false;
    QElapsedTimer waited;
    waited.start();
    while (!HoldsLock(program.processId(), file) && Runs(program) && waited.elapsed() < kPatienceMs)
      program.waitForFinished(20);
    return Runs(program) && HoldsLock(program.processId(), file);
  }
  static std::string Said(QProcess& program) { return program.readAllStandardError().toStdString(); }

  // A place where the program can make no lock, and the start there
  // (AStartThatCannotMakeItsLockStarts below).
  enum LockPlace { FileInsteadOfTheFolder, LinkInsteadOfTheFolder, LockPlaceIsAFolder, ReadOnlyLockFolder };
  void StartsWhereItCannotMakeItsLock(LockPlace place, const char* what);
  // A lock held on a file that is not the user's lock file
  // (ALockHeldOnAFileThatIsNotTheUsersLockFileRefusesNoStart below).
  enum Planted { AnotherUsersFile, ASecondNameOfAFileOfTheUser };
  void StartsBesideALockOn(Planted planted);

  std::vector<std::unique_ptr<ScopedEnv>> saved;
  std::vector<std::unique_ptr<QProcess>> programs;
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
      auto running = std::make_unique<QtPlatform::LockInstance>(Machine());
      Platform::Current().instance = running.get();
      window = AppMain::Main();
      ASSERT_TRUE(window);

      StartedThisWay(second);
      QtPlatform::LockInstance another(Machine());
      Platform::Current().instance = &another;
      EXPECT_FALSE(AppMain::Main());
      EXPECT_EQ(Messages(), std::vector<std::string>{"このアプリケーションは既に起動しています。"});

      window.reset();
      running.reset();
      QtPlatform::LockInstance next(Machine());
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
// lock is taken.
TEST_F(SingleInstance, TheRunningProgramIsFoundByAStartTheOtherWay) {
  const struct {
    const char* program;
    const char* other;
  } cases[] = {{"runtime-own", nullptr}, {nullptr, "runtime-own"}, {"runtime-own", "runtime-session"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.program) + " against " + Name(c.other));
    QProcess& program = StartProgram(c.program);

    StartedThisWay(c.other);
    const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
    ASSERT_TRUE(Holds(program, lock)) << lock << Said(program);
    {
      QtPlatform::LockInstance another(Machine());
      EXPECT_TRUE(another.AnotherInstanceRunning());
    }
    program.kill();
    ASSERT_TRUE(program.waitForFinished(30000));
    QtPlatform::LockInstance next(Machine());
    EXPECT_FALSE(next.AnotherInstanceRunning());
  }
}

// A lock file is left in place when its program ends, also by an older
// version of the program (which wrote its owner in it) or by a start that
// was killed at once. However new it is, a lock file that no running
// program holds refuses no start; the start that takes it refuses the
// next.
TEST_F(SingleInstance, ALockFileThatNoRunningProgramHoldsRefusesNoStart) {
  StartedThisWay("runtime-own");
  const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
  const std::string host = QSysInfo::machineHostName().toStdString();
  for (const std::string& left : {std::string(), "999999999\nvantor2\n" + host + "\n"}) {
    SCOPED_TRACE(left);
    std::ofstream(lock) << left;
    QtPlatform::LockInstance start(Machine());
    EXPECT_FALSE(start.AnotherInstanceRunning());
    QtPlatform::LockInstance next(Machine());
    EXPECT_TRUE(next.AnotherInstanceRunning());
  }
}

// The lock folders are the machine's, "/tmp/vantor2-<user id>", and
// "~/.cache/vantor2" in the home folder of the password database, whatever
// HOME, TMPDIR or the XDG folders say (every start of the user's finds the
// same), and the lock file is named after the machine and the user.
TEST_F(SingleInstance, TheLockFoldersAreTheSameWhateverTheEnvironmentSays) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  const QStringList expected{QStringLiteral("/tmp/vantor2-") + QString::number(::geteuid()),
                             QString::fromLocal8Bit(entry->pw_dir) + QStringLiteral("/.cache/vantor2")};
  const std::optional<std::string> values[] = {std::nullopt, std::string(), (tempDir / "elsewhere").string()};
  for (const auto& value : values) {
    SCOPED_TRACE(value ? *value : "unset");
    ScopedEnv home("HOME", value), cache("XDG_CACHE_HOME", value), runtime("XDG_RUNTIME_DIR", value),
        tmp("TMPDIR", value);
    EXPECT_EQ(QtPlatform::InstanceLockFolders(), expected);
  }
  const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
  EXPECT_EQ(lock, MachinePlace() / ("vantor2-" + QSysInfo::machineHostName().toStdString() + "-" +
                                    std::to_string(::geteuid()) + ".lock"));
}

// Both lock folders are made private to the user: a new one with mode
// 0700, and one of the user's own that others could enter is closed to
// them. A start holds the lock in both.
TEST_F(SingleInstance, TheLockFoldersArePrivateToTheUserAndBothHoldTheLock) {
  for (const bool there : {false, true}) {
    SCOPED_TRACE(there ? "folders open to others" : "no folders yet");
    fs::remove_all(MachinePlace());
    fs::remove_all(HomePlace());
    if (there) {
      for (const fs::path& place : {MachinePlace(), HomePlace()}) {
        fs::create_directories(place);
        fs::permissions(place, fs::perms(0777));
      }
    }
    QtPlatform::LockInstance start(Machine());
    EXPECT_FALSE(start.AnotherInstanceRunning());
    for (const fs::path& place : {MachinePlace(), HomePlace()}) {
      EXPECT_EQ(fs::status(place).permissions(), fs::perms(0700)) << place;
      EXPECT_TRUE(HoldsLock(QCoreApplication::applicationPid(), place / LockName())) << place;
    }
    EXPECT_TRUE(start.PlacesOfOthers().empty());
    QtPlatform::LockInstance next(Machine());
    EXPECT_TRUE(next.AnotherInstanceRunning());
  }
}

// Where the machine's lock folder cannot take the lock (a file in place of
// the folder, a symbolic link of the user's in its place, to a folder of
// the user's, which stays empty, a folder in the lock file's place, a lock
// folder the user may not write), the lock in the home's cache folder
// holds alone: the program started there holds it, and a second start is
// refused.
void SingleInstance::StartsWhereItCannotMakeItsLock(LockPlace place, const char* what) {
  SCOPED_TRACE(what);
  const fs::path folder = MachinePlace();
  const fs::path fallback = HomePlace() / LockName();
  switch (place) {
    case FileInsteadOfTheFolder:
      std::ofstream(folder).close();
      break;
    case LinkInsteadOfTheFolder:
      fs::create_directories(tempDir / "linked");
      fs::permissions(tempDir / "linked", fs::perms(0700));
      fs::create_directory_symlink(tempDir / "linked", folder);
      break;
    case LockPlaceIsAFolder:
      fs::create_directories(folder / LockName());
      break;
    case ReadOnlyLockFolder:
      fs::create_directories(folder);
      fs::permissions(folder, fs::perms(0500));
      break;
  }
  EXPECT_EQ(fs::path(QtPlatform::InstanceLockPath(Machine()).toStdString()), fallback);
  QProcess& program = StartProgramHere();
  EXPECT_TRUE(Holds(program, fallback)) << Said(program);
  QtPlatform::LockInstance second(Machine());
  EXPECT_TRUE(second.AnotherInstanceRunning());
  EXPECT_FALSE(second.WithoutLock());
  EXPECT_TRUE(second.PlacesOfOthers().empty()) << "nothing of another user's";
  if (place == LinkInsteadOfTheFolder) {
    EXPECT_TRUE(fs::is_empty(tempDir / "linked"));
  }
  program.kill();
  program.waitForFinished(30000);
  if (place == ReadOnlyLockFolder) fs::permissions(folder, fs::perms(0700));
  fs::remove_all(folder);
  fs::remove_all(HomePlace());
}

TEST_F(SingleInstance, AStartThatCannotMakeItsLockInTheTemporaryFolderHoldsTheOneInTheHome) {
  const struct {
    LockPlace place;
    const char* what;
  } cases[] = {
      {FileInsteadOfTheFolder, "a file in place of the lock folder"},
      {LinkInsteadOfTheFolder, "a symbolic link in place of the lock folder"},
      {LockPlaceIsAFolder, "a folder in the lock file's place"},
  };
  for (const auto& c : cases) StartsWhereItCannotMakeItsLock(c.place, c.what);
}

// The superuser writes into a read-only folder: as the superuser the
// check runs in this test binary run again with the rights of "nobody"
// (ReadOnlyLockFolderOfANormalUser below).
TEST_F(SingleInstance, AStartThatCannotMakeItsLockInAReadOnlyLockFolderHoldsTheOneInTheHome) {
  const passwd* user = nullptr;
  if (!NormalUser::UserToRunAs(tempDir, user))
    GTEST_SKIP() << "no user without rights to run the check as, or the test folder is private";
  if (user == nullptr) {
    StartsWhereItCannotMakeItsLock(ReadOnlyLockFolder, "a read-only lock folder");
    return;
  }
  const fs::path folder = tempDir / "normal user";
  fs::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), user->pw_uid, user->pw_gid), 0);
  const int code = NormalUser::RunTestAs(user, "SingleInstance.ReadOnlyLockFolderOfANormalUser", folder, {});
  EXPECT_NE(code, NormalUser::kTooLong) << "the check as a normal user did not end in time";
  EXPECT_EQ(code, 0) << "the check as a normal user (its output above)";
  fs::remove_all(folder);
}

// Run only by AStartThatCannotMakeItsLockInAReadOnlyLockFolder..., with
// the rights of a normal user.
class ReadOnlyLockFolderOfANormalUser : public SingleInstance {
  void TestBody() override { StartsWhereItCannotMakeItsLock(ReadOnlyLockFolder, "a read-only lock folder"); }
};
const bool kReadOnlyLockFolderOfANormalUser = NormalUser::AddChildTest([] {
  ::testing::RegisterTest("SingleInstance", "ReadOnlyLockFolderOfANormalUser", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> SingleInstance* { return new ReadOnlyLockFolderOfANormalUser; });
});

// A home cache folder reached through a link of another user (one the
// colleague put in place of ".cache") takes no lock and is named as his;
// the machine's lock folder holds the lock alone, and the folder the link
// leads to gets nothing.
TEST_F(SingleInstance, AHomeCacheFolderBehindALinkOfAnotherUserTakesNoLock) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  fs::create_directories(tempDir / "theirs");
  Colleague::Link(tempDir / "theirs", tempDir / "machine" / "home" / ".cache");
  EXPECT_EQ(fs::path(QtPlatform::InstanceLockPath(Machine()).toStdString()), MachinePlace() / LockName());
  QtPlatform::LockInstance start(Machine());
  EXPECT_FALSE(start.AnotherInstanceRunning());
  EXPECT_EQ(start.PlacesOfOthers(), std::vector<std::string>{HomePlace().string()});
  EXPECT_TRUE(HoldsLock(QCoreApplication::applicationPid(), MachinePlace() / LockName()));
  EXPECT_TRUE(fs::is_empty(tempDir / "theirs"));
  QtPlatform::LockInstance second(Machine());
  EXPECT_TRUE(second.AnotherInstanceRunning());
}

// The colleague's squat: before her first start he makes the folder that
// is her lock folder of the machine's temporary folder (mode 0777), with
// her lock file's name in it locked by a program of his. His folder is not
// used: neither is her start refused by his lock nor does she lock a file
// there he could hold; her start tells her of it, and the lock of her home
// holds. A second start from another environment (another runtime and
// cache folder, no HOME) is refused, as it is once he has removed his
// folder (the second start then makes it its own and still finds the home
// lock held), and as it is once a cleaner of the temporary folder has
// removed the folder she made while her program runs.
TEST_F(SingleInstance, AFolderOfAnotherUserInTheLocksPlaceNeitherSplitsTheLockNorIsUsed) {
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  enum Then { HeKeepsIt, HeRemovesIt, ACleanerRemovesHers };
  for (const Then then : {HeKeepsIt, HeRemovesIt, ACleanerRemovesHers}) {
    SCOPED_TRACE(then);
    fs::remove_all(MachinePlace());
    fs::remove_all(HomePlace());
    const fs::path theirs = MachinePlace() / LockName();
    int held = -1;
    if (then != ACleanerRemovesHers) {
      ASSERT_TRUE(Colleague::MakeFolder(MachinePlace()));
      ASSERT_EQ(::chmod(MachinePlace().c_str(), 0777), 0);
      std::ofstream(theirs).close();
      Colleague::Give(theirs);
      held = ::open(theirs.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(held, 0);
      ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    // Her first start, from a desktop session; it tells her of his folder.
    QProcess& program = StartProgram("runtime-session");
    ASSERT_TRUE(Holds(program, HomePlace() / LockName())) << Said(program);
    if (then == HeRemovesIt) {
      ::close(held);
      held = -1;
      ASSERT_EQ(Colleague::Run({"rm", "-r", MachinePlace().string()}), 0);
    }
    if (then == ACleanerRemovesHers) {
      ASSERT_TRUE(Holds(program, MachinePlace() / LockName()));
      fs::remove_all(MachinePlace());
    }
    // Her second start, from a shell without a runtime folder.
    StartedThisWay(nullptr);
    platform->ui.messages.clear();
    QtPlatform::LockInstance second(Machine());
    Platform::Current().instance = &second;
    EXPECT_FALSE(AppMain::Main());
    EXPECT_EQ(Messages(), std::vector<std::string>{"このアプリケーションは既に起動しています。"});
    Platform::Current().instance = &platform->instance;
    if (then == HeKeepsIt) {
      EXPECT_EQ(second.PlacesOfOthers(), std::vector<std::string>{MachinePlace().string()});
      EXPECT_EQ(fs::status(MachinePlace()).permissions(), fs::perms(0777)) << "his folder is left alone";
      EXPECT_EQ(std::distance(fs::directory_iterator(MachinePlace()), {}), 1);
    }
    program.kill();
    program.waitForFinished(30000);
    if (held >= 0) ::close(held);
  }
  // Once her program has ended, a start with his folder still there runs
  // and says why it does not use it.
  ASSERT_TRUE(Colleague::MakeFolder(MachinePlace()) || fs::exists(MachinePlace()));
  ::lchown(MachinePlace().c_str(), Colleague::kUid, Colleague::kGroup);
  platform->ui.messages.clear();
  QtPlatform::LockInstance start(Machine());
  Platform::Current().instance = &start;
  window = AppMain::Main();
  ASSERT_TRUE(window);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "二重起動を防止するロックの場所に、他のユーザーのフォルダー、ファイルまたはリンクがあります。\n" +
                            MachinePlace().string() +
                            "\nこの場所は使用しません。システム管理者に削除を依頼してください。"});
  window.reset();
  Platform::Current().instance = &platform->instance;
}

// Where no folder takes a lock at all (a file in place of the machine's
// lock folder and of the home's cache folder), the program starts and its
// status bar says so for as long as it runs, beside the texts of the
// pages; a program with its lock says nothing of it.
TEST_F(SingleInstance, WithoutAnyPlaceForALockTheProgramStartsAndItsStatusBarSaysSo) {
  for (const bool place : {true, false}) {
    SCOPED_TRACE(place ? "a lock" : "no place for a lock");
    StartedThisWay(nullptr);
    if (!place) {
      fs::remove_all(MachinePlace());
      fs::remove_all(tempDir / "machine" / "home" / ".cache");
      std::ofstream(MachinePlace()).close();
      std::ofstream(tempDir / "machine" / "home" / ".cache").close();
    }
    QtPlatform::LockInstance start(Machine());
    Platform::Current().instance = &start;
    window = AppMain::Main();
    ASSERT_TRUE(window);
    EXPECT_EQ(start.WithoutLock(), !place);
    QLabel* notice = window->findChild<QLabel*>("lblWithoutLock");
    if (place) {
      EXPECT_EQ(notice, nullptr);
    } else {
      ASSERT_NE(notice, nullptr);
      window->show();
      window->Pages().mnuInput[3]->trigger();
      EXPECT_TRUE(notice->isVisible());
      EXPECT_EQ(notice->text().toStdString(), "二重起動を防止するロックを作成できませんでした。");
    }
    window.reset();
    Platform::Current().instance = &platform->instance;
  }
}

// A lock held on a file that is not a lock file of the user's refuses no
// start: another user's file in the lock's place (named to her as his), or
// a second name of one of the user's own files, with a lock held on it.
// Only root can give a file to another user.
void SingleInstance::StartsBesideALockOn(Planted planted) {
  const fs::path lock = MachinePlace() / LockName();
  fs::create_directories(MachinePlace());
  fs::permissions(MachinePlace(), fs::perms(0700));
  if (planted == AnotherUsersFile) {
    std::ofstream(lock).close();
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
  } else {
    std::ofstream(tempDir / "a file of the user").close();
    fs::create_hard_link(tempDir / "a file of the user", lock);
  }
  const int theirs = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(theirs, 0);
  ASSERT_EQ(::flock(theirs, LOCK_EX | LOCK_NB), 0);
  // The lock's path names the file a start takes: the one in the home, not
  // the one its search passes over.
  const fs::path next = HomePlace() / LockName();
  EXPECT_EQ(fs::path(QtPlatform::InstanceLockPath(Machine()).toStdString()), next);
  QtPlatform::LockInstance start(Machine());
  EXPECT_FALSE(start.AnotherInstanceRunning());
  EXPECT_FALSE(start.WithoutLock());
  EXPECT_EQ(start.PlacesOfOthers().size(), planted == AnotherUsersFile ? 1u : 0u);
  EXPECT_TRUE(HoldsLock(QCoreApplication::applicationPid(), next));
  EXPECT_EQ(fs::path(QtPlatform::InstanceLockPath(Machine()).toStdString()), next);
  QtPlatform::LockInstance second(Machine());
  EXPECT_TRUE(second.AnotherInstanceRunning());
  ::close(theirs);
}

TEST_F(SingleInstance, ALockHeldOnAFileThatIsNotTheUsersLockFileRefusesNoStart) {
  StartsBesideALockOn(ASecondNameOfAFileOfTheUser);
}

TEST_F(SingleInstance, ALockHeldOnAnotherUsersFileInTheLocksPlaceRefusesNoStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  StartsBesideALockOn(AnotherUsersFile);
}

// A program that the running one starts (the updater) does not take its
// lock along: once the running one has ended, the next start runs, while
// the program it started still runs.
TEST_F(SingleInstance, AProgramThatTheRunningOneStartedHoldsNoLock) {
  StartedThisWay("runtime-own");
  auto running = std::make_unique<QtPlatform::LockInstance>(Machine());
  ASSERT_FALSE(running->AnotherInstanceRunning());
  QProcess started;  // runs until its input ends
  started.start("cat", {});
  ASSERT_TRUE(started.waitForStarted(30000));
  running.reset();
  QtPlatform::LockInstance next(Machine());
  EXPECT_FALSE(next.AnotherInstanceRunning());
  EXPECT_TRUE(Runs(started));
  started.kill();
  started.waitForFinished(30000);
}

// On a home folder that several machines share, what a program on another
// machine left or still holds refuses no start here: the lock of an older
// version naming the other machine and a process that is not running
// there, and the other machine's lock still held (as the file server keeps
// it for a machine that went down).
TEST_F(SingleInstance, AProgramOnAnotherMachineRefusesNoStart) {
  StartedThisWay("runtime-own");
  const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
  const fs::path folder = lock.parent_path();
  QProcess ended;
  ended.start("true", {});
  ASSERT_TRUE(ended.waitForFinished(30000));
  std::ofstream(folder / "vantor2.lock") << ended.processId() << "\nvantor2\nanother-machine\n";
  const int other = ::open((folder / ("vantor2-another-machine-" + std::to_string(::geteuid()) + ".lock")).c_str(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  QProcess& program = StartProgram("runtime-own");
  EXPECT_TRUE(Holds(program, lock)) << Said(program);
  ::close(other);
}

// Two programs started at once: exactly one runs, and the other, which
// found the lock held, has no lock. Once the running one is killed, the
// next start runs.
TEST_F(SingleInstance, OfTwoStartsAtOnceOneRunsAndAfterItIsKilledTheNext) {
  StartedThisWay("runtime-own");
  const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
  const std::string name = lock.filename().string();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    FolderWatch locks(lock.parent_path());
    FolderWatch settings(Settings().parent_path());
    ASSERT_TRUE(locks.Set() && settings.Set());
    QProcess& a = StartProgram("runtime-own");
    QProcess& b = StartProgram("runtime-session");
    // The start that found the lock held has closed its lock file again.
    ASSERT_TRUE(locks.WaitFor(name, IN_CLOSE, {&a, &b})) << Said(a) << Said(b);
    const bool aHolds = HoldsLock(a.processId(), lock);
    ASSERT_NE(aHolds, HoldsLock(b.processId(), lock)) << "exactly one holds the lock";
    QProcess& running = aHolds ? a : b;
    QProcess& refused = aHolds ? b : a;
    EXPECT_TRUE(settings.WaitFor("Vantor2.ini", IN_OPEN, {&running}));
    EXPECT_TRUE(Runs(refused)) << "with its message";

    running.kill();
    ASSERT_TRUE(running.waitForFinished(30000));
    QProcess& next = StartProgram(nullptr);
    EXPECT_TRUE(Holds(next, lock)) << Said(next);
    EXPECT_FALSE(HoldsLock(refused.processId(), lock));
    for (auto& p : programs) {
      p->kill();
      p->waitForFinished(30000);
    }
    programs.clear();
  }
}

// An installation of another user's (the program folder his, as one under
// /opt is root's), so that the report files of the user go into her own
// print folder under her home. A start refused as the second, with HOME
// naming a folder that is not there, makes nothing: not that folder, nor
// any folder in it (the user's print folder is made only by the start that
// runs).
TEST_F(SingleInstance, ARefusedStartMakesNoFolderOfAMissingHome) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give the program folder to another user";
  const fs::path install = tempDir / "install", program = install / "vantor2", missing = tempDir / "missing";
  fs::create_directories(install);
  std::error_code linked;
  fs::create_hard_link(QCoreApplication::applicationFilePath().toStdString(), program, linked);
  if (linked) GTEST_SKIP() << "the program cannot be linked into another folder here: " << linked.message();
  ASSERT_EQ(::lchown(install.c_str(), Colleague::kUid, Colleague::kGroup), 0);
  StartedThisWay("runtime-own");
  const fs::path lock = QtPlatform::InstanceLockPath(Machine()).toStdString();
  auto start = [&](const fs::path& home) -> QProcess& {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((tempDir / "runtime-own").string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString((tempDir / "cache").string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((tempDir / "config").string()));
    env.remove("XDG_DATA_HOME");
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    programs.push_back(std::make_unique<QProcess>());
    QProcess& p = *programs.back();
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(tempDir.string()));
    p.start(QString::fromStdString(program.string()),
            {QString::fromStdString("--as-program-with-lock-root=" + (tempDir / "machine").string())});
    return p;
  };
  QProcess& running = start(tempDir);
  ASSERT_TRUE(Holds(running, lock)) << Said(running);
  FolderWatch locks(lock.parent_path());
  ASSERT_TRUE(locks.Set());
  QProcess& refused = start(missing);
  // The refused start has closed its lock file again: it has passed the
  // check and shows its message.
  ASSERT_TRUE(locks.WaitFor(lock.filename().string(), IN_CLOSE, {&refused})) << Said(refused);
  EXPECT_TRUE(Runs(refused)) << "with its message";
  EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
  for (auto& p : programs) {
    p->kill();
    p->waitForFinished(30000);
  }
  programs.clear();
  EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
}

}  // namespace
