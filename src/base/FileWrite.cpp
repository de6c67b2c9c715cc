// Beside the procedures of the header: the writer's file handling:
// temporary names, flushing to disk, renaming.
#include "base/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <system_error>

#include "base/Cp932.h"
#include "base/FileCauses.h"

namespace TextFile {
namespace {

SyncFunction syncFunction = nullptr;

int Sync(int fd) { return syncFunction ? syncFunction(fd) : ::fsync(fd); }

// A short name for a temporary file, unique but by chance, so that it fits
// wherever the target's name does.
std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  char name[16];
  std::snprintf(name, sizeof name, ".~%08x", static_cast<unsigned>(random() ^ counter++));
  return name;
}

// Creates a new file under a temporary name in the open folder. -1 when it
// cannot.
int CreateTemporaryAt(int folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// The text of the symbolic link open as link (O_PATH, not followed).
std::error_code ReadLinkText(int link, std::string& text) {
  char buffer[PATH_MAX + 1];
  const ssize_t n = ::readlinkat(link, "", buffer, sizeof buffer);
  if (n < 0) return LastError();
  if (static_cast<std::size_t>(n) >= sizeof buffer) return std::make_error_code(std::errc::filename_too_long);
  text.assign(buffer, static_cast<std::size_t>(n));
  return {};
}

// The file that an atomic save of path replaces, as its folder (opened,
// into folder) and its name there. A symbolic link under the name is
// looked at without following it, its owner and its text from one opening
// of the link itself, so that nothing put in its place meanwhile is taken
// for it. A link the user who writes owns is followed to the file it names
// (there or not yet), link after link as long as each is the user's. A
// link of another user is never followed: its own name is the one
// replaced where othersLinksReplaced, otherwise the save is refused
// (OthersLink()). The reason when a folder cannot be opened or a name not
// looked at; folder is then open or -1. The folders are opened only to
// name files in them (O_PATH), so a folder that may be written but not
// listed serves as well.
std::error_code FindReplaced(const std::filesystem::path& path, bool othersLinksReplaced, int& folder,
                             std::string& name) {
  const std::filesystem::path parent = path.parent_path();
  folder = ::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  name = path.filename().string();
  for (int hops = 0;; ++hops) {
    const int link = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    // Nothing of the name yet: the file is new.
    if (link < 0) return errno == ENOENT ? std::error_code() : LastError();
    struct stat st {};
    std::string text;
    std::error_code failure;
    const bool isLink = ::fstat(link, &st) == 0 ? S_ISLNK(st.st_mode) : (failure = LastError(), false);
    const bool own = isLink && st.st_uid == ::geteuid();
    if (own) failure = ReadLinkText(link, text);
    ::close(link);
    if (failure) return failure;
    if (!isLink) return {};
    if (!own) return othersLinksReplaced ? std::error_code() : OthersLink();
    if (hops == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // The link's text is read from the link's folder, as the system reads
    // it: the folder it names is opened from there.
    const std::filesystem::path to(text);
    if (to.has_parent_path()) {
      const int next = ::openat(folder, to.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (next < 0) return LastError();
      ::close(folder);
      folder = next;
    }
    name = to.filename().string();
    // A link to a folder ("sub/"): no file to replace.
    if (name.empty()) return std::make_error_code(std::errc::is_a_directory);
  }
}

// The text a print or figure file is given room for at first: most of
// them hold less, so their text grows without being moved.
constexpr std::size_t kPrintFileRoom = 16 * 1024;

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The error of a file that could not be created or written, with reason
// (errno unless told) as the system's reason.
Error Failed(const std::filesystem::path& path, int reason = errno) {
  return Error("cannot write " + path.string(), path, std::error_code(reason, std::generic_category()));
}

// Why the writer of an Atomic mode may not replace what has name in the
// open folder, looked at without following a link: a regular file its
// owner may not write (the mode bits decide, as the read-only attribute
// does where the data files come from, whoever writes), or one the user
// who writes may not (another user's file; only the folder's permission
// would govern the rename); a symbolic link of another user unless such
// links are replaced. Nothing when it may, or when nothing is there.
std::error_code RefusalToReplace(int folder, const std::string& name, bool othersLinksReplaced) {
  struct stat old;
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISLNK(old.st_mode))
    return othersLinksReplaced || old.st_uid == ::geteuid() ? std::error_code() : OthersLink();
  if (!S_ISREG(old.st_mode)) return {};
  if ((old.st_mode & S_IWUSR) == 0) return WriteProtected();
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    return std::make_error_code(std::errc::permission_denied);
  return {};
}

}  // namespace

void SetSyncFunction(SyncFunction sync) { syncFunction = sync; }

bool CanCreateFiles(const std::filesystem::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // The effective rights, as the making of a file is checked: writing and
  // entering the folder, on a file system that is not read-only.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void Writer::MakeOverName() {
  const std::filesystem::path folder = path_.parent_path();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) throw Failed(path_);
  std::string temp;
  fd_ = CreateTemporaryAt(dir, temp);
  if (fd_ < 0) {
    const Error error = Failed(path_);
    ::close(dir);
    throw error;
  }
  if (::renameat(dir, temp.c_str(), dir, path_.filename().c_str()) != 0) {
    const Error error = Failed(path_);
    ::close(fd_);
    fd_ = -1;
    ::unlinkat(dir, temp.c_str(), 0);
    ::close(dir);
    throw error;
  }
  ::close(dir);
}

Writer::Writer(std::filesystem::path file, WriteMode mode) : path_(std::move(file)), mode_(mode) {
  const std::filesystem::path& path = path_;
  if (Atomic()) {
    const bool othersLinksReplaced = mode_ == WriteMode::AtomicReplacingOthersLinks;
    // A file its owner may not write is kept, whoever writes: the mode
    // bits decide, as the read-only attribute does where the data files
    // come from. Only a folder's permission would govern the rename, so a
    // file this user may not write (another user's) is kept as well, as
    // opening it for writing would have failed.
    std::error_code refused = FindReplaced(path, othersLinksReplaced, folder_, name_);
    if (!refused) refused = RefusalToReplace(folder_, name_, othersLinksReplaced);
    if (!refused) {
      fd_ = CreateTemporaryAt(folder_, tempName_);
      if (fd_ < 0) refused = LastError();
    }
    if (refused) {
      if (folder_ >= 0) ::close(folder_);
      folder_ = -1;
      throw Error("cannot replace " + path.string(), path, refused);
    }
    return;
  }
  if (mode_ == WriteMode::NewFile) {
    pending_.reserve(kPrintFileRoom);
    // Whatever has the name goes first (a link itself, never its target;
    // where nothing has it, the removal fails and that is all), and the new
    // file takes the name. A name taken again after the removal, or one
    // whose holder does not go (a folder: the rename then names the cause),
    // is met by the new file made beside it and renamed over it. Removing
    // first, rather than trying the name first, asks the system once less
    // for every file of a previous report.
    ::unlink(path.c_str());
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    if (errno != EEXIST) throw Failed(path);
    MakeOverName();
    return;
  }
  // As a stream opened for output: created or emptied.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw Failed(path);
}

Writer::~Writer() {
  if (closed_) return;
  if (Atomic()) {
    // Never completed: the old file stays as it was.
    ::close(fd_);
    ::unlinkat(folder_, tempName_.c_str(), 0);
    ::close(folder_);
    return;
  }
  // Dropped unclosed (a write that failed on the way): what was written so
  // far stays in the file.
  WriteAll(fd_, pending_);
  ::close(fd_);
}

void Writer::Write(std::string_view text) {
  AppendUtf8AsCp932(pending_, text);
}

void Writer::Line(std::string_view text) {
  // The text in code page 932. Most lines (every figure record) are ASCII,
  // already their own bytes in code page 932, and are copied as they stand.
  if (IsAscii(text))
    pending_.append(text);
  else
    AppendUtf8AsCp932(pending_, text);
  pending_.append("\r\n", 2);
}

void Writer::EndLine(std::size_t start) {
  // The line was built in UTF-8 at the end of the file's text. A line of
  // ASCII only is already its code page 932 bytes; any other is converted
  // from a copy into the place it took.
  const std::string_view line = std::string_view(pending_).substr(start);
  if (!IsAscii(line)) {
    const std::string utf8(line);
    pending_.resize(start);
    AppendUtf8AsCp932(pending_, utf8);
  }
  pending_.append("\r\n", 2);
}

void Writer::CloseAtomic() {
  // The reason of the first step that fails.
  std::error_code failure;
  auto step = [&failure](bool ok) {
    if (!ok && !failure) failure = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    return ok;
  };
  bool ok = step(WriteAll(fd_, pending_));
  // The replaced file's group and permission bits stay; a new file has
  // those the process gives new files. The group is given where the system
  // lets this user give it (a group the user belongs to), before the bits,
  // which a change of group may clear. Only the read, write and run bits
  // are taken: a saved case is no program to run with its owner's or its
  // group's rights (setuid, setgid), and sticky means nothing on a file.
  struct stat old {};
  bool replacing = false;
  if (ok) {
    replacing = ::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    struct stat now {};
    if (replacing && ::fstat(fd_, &now) == 0 && now.st_gid != old.st_gid)
      (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    if (replacing) ok = step(::fchmod(fd_, old.st_mode & 0777) == 0);
  }
  // On disk before it takes the old file's place.
  ok = ok && step(Sync(fd_) == 0);
  ok = step(::close(fd_) == 0) && ok;
  fd_ = -1;
  // The old file may have been protected (or taken from this user, or a
  // link of another user put in its place) while the text was written:
  // asked again just before it is replaced. The rename within the folder
  // replaces whatever has the name then, and follows nothing.
  if (ok) {
    const std::error_code refused =
        RefusalToReplace(folder_, name_, mode_ == WriteMode::AtomicReplacingOthersLinks);
    if (refused) {
      failure = refused;
      ok = false;
    }
  }
  ok = ok && step(::renameat(folder_, tempName_.c_str(), folder_, name_.c_str()) == 0);
  if (!ok) {
    ::unlinkat(folder_, tempName_.c_str(), 0);
    ::close(folder_);
    folder_ = -1;
    throw Error("cannot write " + path_.string(), path_, failure);
  }
  // The rename reaches the disk with the folder. The file is in place
  // either way, so a folder that cannot be flushed (or opened to be) does
  // not fail the write.
  const int dir = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Sync(dir);
    ::close(dir);
  }
  ::close(folder_);
  folder_ = -1;
}

void Writer::Close() {
  if (closed_) return;
  closed_ = true;
  if (Atomic()) {
    CloseAtomic();
    return;
  }
  bool ok = WriteAll(fd_, pending_);
  int failure = ok ? 0 : errno;
  if (::close(fd_) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  fd_ = -1;
  if (!ok) throw Failed(path_, failure);
}

}  // namespace TextFile
