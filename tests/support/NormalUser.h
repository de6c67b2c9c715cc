// Checks that need the rights of a normal user: the superuser writes into
// any folder, so as the superuser such a check runs in a child process that
// has given up its rights for those of the user "nobody". A child may first
// make mounts of its own, which go with it however it ends.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace NormalUser {

// The exit code of a child that could not prepare what its check needs
// (a mount where mounting is not allowed): the check is skipped.
constexpr int kNotPossibleHere = 77;

// Gives this process the rights of user instead of the superuser's.
inline bool Become(const passwd& user) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0;
}

// Runs body in a child process and returns its exit code (-1 when it did
// not end by itself). The child ends without the exit handlers: a
// sanitized build's leak check cannot trace a process that has changed its
// user.
inline int RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int code = body();
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

}  // namespace NormalUser
