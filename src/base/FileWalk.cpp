#include "base/FileWalk.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <string>
#include <utility>

#include "base/FileCauses.h"

namespace TextFile {
namespace {

// Cleared once the kernel says it has no such call.
std::atomic<bool> oneCallThere{true};

std::error_code Errno(int e) { return std::error_code(e, std::generic_category()); }

// The names of path in order, without the empty ones and ".".
std::deque<std::string> NamesOf(const std::filesystem::path& path) {
  std::deque<std::string> names;
  for (const auto& part : path.relative_path()) {
    const std::string name = part.string();
    if (!name.empty() && name != ".") names.push_back(name);
  }
  return names;
}

// A path as the walk shows it: lexically normal ("a/./b/../c" is "a/c",
// "../.." stays), without a separator at its end, the working folder as
// the empty path.
std::filesystem::path Shown(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  if (normal == ".") return {};
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

// The path shown after stepping to name from shown: ".." takes the last
// name off (the walk has replaced every link by its text, so the path
// shown is the folder's own), climbs one more above a path that is
// nothing but climbs ("../.." from ".."), and stays at "/".
std::filesystem::path Step(const std::filesystem::path& shown, const std::string& name) {
  return name == ".." ? Shown(shown / name) : shown / name;
}

int OpenPath(int at, const char* name, int flags) {
  int fd;
  do fd = ::openat(at, name, flags | O_PATH | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// The whole path in one call that refuses any link on it: the folder, or
// -1 with errno (ELOOP for a path with a link; ENOSYS and the like where
// the kernel cannot).
int OpenWithoutLinks(int from, const std::filesystem::path& path) {
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  long fd;
  do fd = ::syscall(SYS_openat2, from, path.c_str(), &how, sizeof how);
  while (fd < 0 && errno == EINTR);
  return static_cast<int>(fd);
}

// The walk name by name (the rule in the header). With othersLink, a
// link of another user is followed as well, and the first one met is told
// there (for a file that is only read).
Folder WalkNames(int from, std::filesystem::path shown, const std::filesystem::path& path, WalkFailure& failure,
                 bool create, std::filesystem::path* reached, std::filesystem::path* othersLink = nullptr) {
  Folder at(OpenPath(path.is_absolute() ? AT_FDCWD : from, path.is_absolute() ? "/" : ".", O_DIRECTORY));
  if (path.is_absolute()) shown = "/";
  if (!at.IsOpen()) {
    failure = {Errno(errno), shown};
    return {};
  }
  std::deque<std::string> names = NamesOf(path);
  int links = 0;
  while (!names.empty()) {
    const std::string name = std::move(names.front());
    names.pop_front();
    const std::filesystem::path here = Step(shown, name);
    Folder next(OpenPath(at.Fd(), name.c_str(), O_NOFOLLOW));
    if (!next.IsOpen() && errno == ENOENT && create && name != "..") {
      // Made, or made by someone else meanwhile: opened as any other name.
      // The user's alone, whatever the process's mask allows: a folder the
      // program makes is one of the user's (the configuration, cache and
      // data folders), where a colleague's file would be taken for hers.
      if (::mkdirat(at.Fd(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        failure = {Errno(errno), here};
        return {};
      }
      next = Folder(OpenPath(at.Fd(), name.c_str(), O_NOFOLLOW));
    }
    if (!next.IsOpen()) {
      failure = {Errno(errno), here};
      return {};
    }
    struct stat st {};
    if (::fstat(next.Fd(), &st) != 0) {
      failure = {Errno(errno), here};
      return {};
    }
    if (S_ISDIR(st.st_mode)) {
      at = std::move(next);
      shown = here;
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      failure = {Errno(ENOTDIR), here};
      return {};
    }
    if (!FollowsLinkOf(st.st_uid)) {
      if (!othersLink) {
        failure = {OthersLink(), here};
        return {};
      }
      if (othersLink->empty()) *othersLink = here;
    }
    if (++links > kMostLinks) {
      failure = {Errno(ELOOP), here};
      return {};
    }
    std::string text;
    if (const std::error_code e = LinkText(next.Fd(), text)) {
      failure = {e, here};
      return {};
    }
    if (text.empty()) {
      failure = {Errno(ENOENT), here};
      return {};
    }
    // The link's text takes its place: walked from the link's folder, or
    // from "/".
    const std::filesystem::path to(text);
    std::deque<std::string> inText = NamesOf(to);
    names.insert(names.begin(), inText.begin(), inText.end());
    if (to.is_absolute()) {
      at = Folder(OpenPath(AT_FDCWD, "/", O_DIRECTORY));
      shown = "/";
      if (!at.IsOpen()) {
        failure = {Errno(errno), shown};
        return {};
      }
    }
  }
  if (reached) *reached = Shown(shown);
  return at;
}

}  // namespace

std::error_code LinkText(int link, std::string& text) {
  char buffer[PATH_MAX + 1];
  const ssize_t n = ::readlinkat(link, "", buffer, sizeof buffer);
  if (n < 0) return std::error_code(errno, std::generic_category());
  if (static_cast<std::size_t>(n) >= sizeof buffer) return std::make_error_code(std::errc::filename_too_long);
  text.assign(buffer, static_cast<std::size_t>(n));
  return {};
}

Folder::~Folder() {
  if (fd_ >= 0) ::close(fd_);
}

Folder::Folder(Folder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

Folder& Folder::operator=(Folder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

bool Folder::SameAs(const Folder& other) const {
  struct stat a {}, b {};
  return fd_ >= 0 && other.fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::fstat(other.fd_, &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Folder Folder::Copy() const {
  if (fd_ < 0) return {};
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  return fd < 0 ? Folder() : Folder(fd, path_);
}

bool FollowsLinkOf(uid_t owner) { return owner == ::geteuid() || owner == 0; }

namespace {

// One call that refuses every link where the kernel has it, else name by
// name; othersLink (when given) is told the first link of another user
// that a walk to read followed.
Folder OpenFolderWalking(int from, const std::filesystem::path& shownFrom, const std::filesystem::path& path,
                         WalkFailure& failure, bool create, std::filesystem::path* reached,
                         std::filesystem::path* othersLink, WalkWay way) {
  failure = {};
  const std::filesystem::path given = path.is_absolute() || shownFrom.empty() ? path : shownFrom / path;
  if (path.empty()) {
    failure = {Errno(ENOENT), shownFrom};
    return {};
  }
  if (way == WalkWay::OneCallWhereItCan && oneCallThere) {
    const int fd = OpenWithoutLinks(from, path);
    if (fd >= 0) {
      if (reached) *reached = Shown(given);
      return Folder(fd, given);
    }
    // A link on the way (ELOOP), a folder to make, a kernel without the
    // call, and every other failure: name by name, which follows the
    // links it may and names the place a failure is at.
    if (errno == ENOSYS) oneCallThere = false;
  }
  Folder walked = WalkNames(from, shownFrom, path, failure, create, reached, othersLink);
  return walked.IsOpen() ? Folder(walked.Release(), given) : Folder();
}

}  // namespace

Folder OpenFolderAt(int from, const std::filesystem::path& shownFrom, const std::filesystem::path& path,
                    WalkFailure& failure, bool create, std::filesystem::path* reached, WalkWay way) {
  return OpenFolderWalking(from, shownFrom, path, failure, create, reached, nullptr, way);
}

Folder OpenFolder(const std::filesystem::path& path, WalkFailure& failure, bool create, WalkWay way) {
  return OpenFolderAt(AT_FDCWD, {}, path, failure, create, nullptr, way);
}

Folder OpenFolderToReadAt(int from, const std::filesystem::path& shownFrom, const std::filesystem::path& path,
                          WalkFailure& failure, std::filesystem::path& othersLink, std::filesystem::path* reached) {
  return OpenFolderWalking(from, shownFrom, path, failure, false, reached, &othersLink, WalkWay::OneCallWhereItCan);
}

}  // namespace TextFile
