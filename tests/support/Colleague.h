// The engineer's colleague in a folder a group shares: another user (the
// user "nobody", uid 65534, whose group 65534 the shared folders of the
// tests have), who plants symbolic links and swaps folders where the group
// may write. The superuser running the tests makes the colleague's links
// and folders itself (lchown to the colleague) and has the colleague act
// in a second process with only the colleague's rights (setpriv), which is
// safe also from a test with the window's threads (the child does nothing
// between fork and exec). As another user the tests cannot make another
// user's files: such a check skips with the reason WhyNot gives.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/NormalUser.h"

namespace Colleague {

inline constexpr uid_t kUid = 65534;
inline constexpr gid_t kGroup = 65534;
inline constexpr const char* kSetpriv = "/usr/bin/setpriv";

// Why the checks as the colleague cannot run here: not the superuser, no
// setpriv, or a test folder the colleague cannot reach. Empty when they
// can.
inline std::string WhyNot(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return "only the superuser can give files to another user and act as that user";
  if (::access(kSetpriv, X_OK) != 0) return "no setpriv to act as another user";
  passwd colleague{};
  colleague.pw_uid = kUid;
  colleague.pw_gid = kGroup;
  if (!NormalUser::CanBecome(colleague, folder)) return "the colleague cannot reach the test folder";
  return {};
}

// Gives path (a link itself, never what it leads to) to the colleague.
inline void Give(const std::filesystem::path& path) {
  ASSERT_EQ(::lchown(path.c_str(), kUid, kGroup), 0) << path;
}

// A symbolic link of the colleague's at link, with the text to.
inline void Link(const std::filesystem::path& to, const std::filesystem::path& link) {
  std::filesystem::create_symlink(to, link);
  Give(link);
}

// Makes folder a folder the group shares: the engineer's (the user who
// runs the tests), in the colleague's group, with mode (2770, or 3770 with
// the sticky bit, or 2775 for a program folder the group may write).
inline void SharedFolder(const std::filesystem::path& folder, mode_t mode) {
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), ::geteuid(), kGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
}

// Runs command (a program on the PATH and its arguments) as the colleague
// in a process of its own, with the colleague's user, group and no other
// groups, never through a shell; its exit code (0: done).
inline int Run(const std::vector<std::string>& command) {
  std::vector<std::string> args = {kSetpriv, "--reuid=" + std::to_string(kUid), "--regid=" + std::to_string(kGroup),
                                   "--clear-groups", "--"};
  args.insert(args.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  return child < 0 ? -1 : NormalUser::WaitFor(child);
}

// What the colleague does in a folder the group may write, each step a
// program of the system run as the colleague: true when it was done.
inline bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Run({"mv", "-T", from.string(), to.string()}) == 0;
}
inline bool MakeLink(const std::filesystem::path& to, const std::filesystem::path& link) {
  return Run({"ln", "-s", "-T", to.string(), link.string()}) == 0;
}
inline bool MakeFolder(const std::filesystem::path& folder) { return Run({"mkdir", folder.string()}) == 0; }
inline bool CanRead(const std::filesystem::path& file) {
  return Run({"dd", "if=" + file.string(), "of=/dev/null", "status=none"}) == 0;
}

}  // namespace Colleague
