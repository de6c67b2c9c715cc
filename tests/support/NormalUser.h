// Checks that need the rights of a normal user: the superuser writes into
// any folder, so as the superuser such a check runs in a child process that
// has given up its rights for those of the user "nobody". A child may first
// make mounts of its own, which go with it however it ends. A check that
// needs the window runs this test binary again as that user rather than a
// copy of the running test (a fork of a process with the window system's
// threads). A child that does not end within its time is killed.
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace NormalUser {

// The exit code of a child that could not prepare what its check needs
// (a mount where mounting is not allowed): the check is skipped.
constexpr int kNotPossibleHere = 77;
// What RunInChild and RunTestAs return for a child that was killed because
// it had not ended within kTimeLimit.
constexpr int kTooLong = -2;
constexpr std::chrono::seconds kTimeLimit{120};

// The exit code of child once it has ended (-1 when it did not end by
// itself); kTooLong when it has not ended within kTimeLimit: then it is
// killed.
inline int WaitFor(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return kTooLong;
    }
    ::usleep(10000);
  }
}

// Gives this process the rights of user instead of the superuser's.
inline bool Become(const passwd& user) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0;
}

// Runs body in a child process and returns its exit code (-1 when it did
// not end by itself, kTooLong when it was killed for its time). Only for a
// test without the window: the child is a copy of the running test. The
// child ends without the exit handlers: a sanitized build's leak check
// cannot trace a process that has changed its user.
inline int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int code = body();
    std::fflush(nullptr);
    ::_exit(code);
  }
  return child < 0 ? -1 : WaitFor(child);
}

// The checks of a child process, which cannot report to the test itself:
// each check that fails is written to standard error, and the exit code
// says whether all held.
class ChildChecks {
 public:
  void operator()(bool good, const std::string& what) {
    if (good) return;
    std::fprintf(stderr, "%s\n", what.c_str());
    failed_ = true;
  }
  int ExitCode() const { return failed_ ? 1 : 0; }

 private:
  bool failed_ = false;
};

// Whether a child process can give up the superuser's rights for those of
// user (not where the user namespace maps no other user) and then still
// reach folder (not under a build folder private to its owner).
inline bool CanBecome(const passwd& user, const std::filesystem::path& folder) {
  return RunInChild([&] { return Become(user) && ::access(folder.c_str(), X_OK) == 0 ? 0 : 1; }) == 0;
}

// The user a superuser's check runs as ("nobody"), or nullptr for a test
// that runs as a normal user already. False when the superuser has no such
// user to become that can reach folder: the check cannot run.
inline bool UserToRunAs(const std::filesystem::path& folder, const passwd*& user) {
  user = nullptr;
  if (::geteuid() != 0) return true;
  user = ::getpwnam("nobody");
  return user != nullptr && CanBecome(*user, folder);
}

// In a child process: the rights of user, when one is given.
inline bool BecomeIfGiven(const passwd* user) { return user == nullptr || Become(*user); }

// In a child process: a mount namespace of its own, so that what it mounts
// is seen by it alone and goes when it ends. False where mounting is not
// allowed.
inline bool OwnMounts() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// In a child process with its own mounts: an empty file system in memory
// of size bytes at folder, which any user may write.
inline bool MountMemory(const std::filesystem::path& folder, long size) {
  const std::string options = "size=" + std::to_string(size) + ",mode=0777";
  return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Tests that run only in this test binary run again by RunTestAs: each
// file adds the registration of its own (::testing::RegisterTest, with a
// factory that returns the suite's fixture type) by a static initializer,
// and the binary's main registers them when it runs as such a child.
inline std::vector<std::function<void()>>& ChildTests() {
  static std::vector<std::function<void()>> tests;
  return tests;
}
inline bool AddChildTest(std::function<void()> registration) {
  ChildTests().push_back(std::move(registration));
  return true;
}
inline void RegisterChildTests() {
  for (const auto& registration : ChildTests()) registration();
}

// The option of the test binary's main that runs it as a child of RunTestAs,
// followed by the child's folder.
constexpr const char* kAsChildIn = "--as-test-child-in=";

// Runs the child test `test` ("Suite.Name") of this test binary again, in
// a process with the rights of user when one is given, working in folder
// (which the caller makes, gives to user and removes; the child keeps its
// temporary files there) with the entries of environment ("NAME=value") in
// its environment. The test's exit code (0 when the one test ran and
// passed), -1 when it did not end by itself, kTooLong when it was killed for
// its time.
inline int RunTestAs(const passwd* user, const std::string& test, const std::filesystem::path& folder,
                     const std::vector<std::string>& environment) {
  // Everything the child needs is made before the fork: between the fork
  // and the new program the child calls only what is safe in a copy of a
  // process with threads.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> args = {program, kAsChildIn + folder.string(), "--gtest_filter=" + test};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    // Not the test framework's options of this run (its output file, its
    // shard) nor what the environment given replaces.
    if (name.rfind("GTEST_", 0) == 0 || name == "VANTOR_TEST_FOLDER") continue;
    bool replaced = false;
    for (const std::string& given : environment) replaced |= given.substr(0, given.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string where = folder.string();
  const uid_t uid = user ? user->pw_uid : 0;
  const gid_t gid = user ? user->pw_gid : 0;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
    if (::chdir(where.c_str()) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  return child < 0 ? -1 : WaitFor(child);
}

}  // namespace NormalUser
