// Walking a path to the folder it names, one name at a time from an opened
// folder. Every folder the program writes into or starts a program from is
// reached this way, so that what is used is what was looked at: the folder
// comes back open, and the files are then made, replaced and removed
// relative to it, whatever is renamed or put in place of a folder on the
// way meanwhile. A symbolic link met anywhere on the way (the folder part
// of a path too, and a link named in another link's text) is followed only
// when the user who runs the program, or the superuser, owns it: in a
// folder a group shares, any member may put a link there, and following it
// would send the engineer's files where the colleague chose.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace TextFile {

// An open folder as the walk gives it (opened to name files in it, not to
// list it), with the path it was reached by; closed when the object goes.
class Folder {
 public:
  Folder() = default;
  explicit Folder(int fd, std::filesystem::path path = {}) noexcept : fd_(fd), path_(std::move(path)) {}
  ~Folder();
  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int Fd() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // The path the folder was reached by, as the caller gave it: for naming
  // the folder and its files.
  const std::filesystem::path& Path() const { return path_; }
  // True when both are open and are one folder (the same device and
  // inode). A folder held open keeps its inode, so a folder made later
  // never takes it.
  bool SameAs(const Folder& other) const;
  // A second handle of the same folder, with the same path (none when the
  // system gives none).
  Folder Copy() const;
  // Hands the handle over: the object holds none after.
  int Release() noexcept { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

// A file as one look found it: which file it is (device and inode), its
// permission bits and its group (none known: -1), its size and when it
// was last written (where the look knew them).
struct FileLook {
  dev_t dev = 0;
  ino_t ino = 0;
  mode_t rights = 0;
  gid_t group = static_cast<gid_t>(-1);
  off_t size = 0;
  timespec written{};
};

// Where a walk stopped: the reason (the system's, or OthersLink() for a
// link of another user), and the name on the way it stopped at, as a path
// (the link of another user, the name that is missing or no folder).
struct WalkFailure {
  std::error_code code;
  std::filesystem::path at;
};

// How a walk opens a path: in one call that refuses every link where the
// kernel has it, a path with a link (or a kernel without the call) name by
// name, as the program does; or always name by name, as on a kernel
// without that call (the tests walk both ways).
enum class WalkWay { OneCallWhereItCan, NameByName };

// Whether the walk follows a symbolic link that owner owns: the user who
// runs the program (the effective user) or the superuser.
bool FollowsLinkOf(uid_t owner);

// Opens the folder path (absolute, or relative to the working folder).
// Each name is opened from the folder before it without following a link;
// a link is followed by walking its text the same way (from the link's
// folder, or from "/" for an absolute text) when FollowsLinkOf its owner,
// otherwise the walk stops with OthersLink() at the link. ".." goes to the
// folder above the one reached. Forty links on one walk are a loop
// (ELOOP). With create, a folder missing on the way is made (mode 0700,
// whatever the process's mask) and the walk goes on into it. Where the
// kernel can open a path while refusing every link on it (openat2 with
// RESOLVE_NO_SYMLINKS), a path without links is opened in one call; a
// path with a link, or a kernel without that call, is walked name by
// name (way: always name by name). Nothing (not open) when the walk
// stops, with failure saying why.
Folder OpenFolder(const std::filesystem::path& path, WalkFailure& failure, bool create = false,
                  WalkWay way = WalkWay::OneCallWhereItCan);
// The same for path relative to the open folder from (any path: an
// absolute one starts from "/"), whose own path is shownFrom (for naming
// the place the walk stops at).
// reached: the path of the folder the walk reached, its links replaced by
// their texts, when given.
Folder OpenFolderAt(int from, const std::filesystem::path& shownFrom, const std::filesystem::path& path,
                    WalkFailure& failure, bool create = false, std::filesystem::path* reached = nullptr,
                    WalkWay way = WalkWay::OneCallWhereItCan);

// The walk of OpenFolderAt for a folder whose file is only read: a link
// of another user is followed too (reading a file through it sends nothing
// anywhere), and the first one met on the way is told in othersLink (its
// path, as the walk names places), which stays as it was when there is
// none. The folder reached is what a writer given it must find again: a
// writer's own walk, which follows no such link, then stops at that link.
Folder OpenFolderToReadAt(int from, const std::filesystem::path& shownFrom, const std::filesystem::path& path,
                          WalkFailure& failure, std::filesystem::path& othersLink,
                          std::filesystem::path* reached = nullptr);

// The symbolic links one walk follows before it takes them for a loop, as
// the system counts.
inline constexpr int kMostLinks = 40;

// The text of the symbolic link open (O_PATH, not followed) as link.
std::error_code LinkText(int link, std::string& text);

}  // namespace TextFile
