// Beside the procedures of the header: the writer's file handling:
// temporary names, flushing to disk, renaming.
#include "base/FileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <system_error>

#include "base/Cp932.h"
#include "base/FileCauses.h"
#include "base/FileRead.h"
#include "base/OwnersRights.h"

namespace TextFile {
namespace {

SyncFunction syncFunction = nullptr;

int Sync(int fd) { return syncFunction ? syncFunction(fd) : ::fsync(fd); }

// A temporary of the user's older than this was left by a save that was
// cut short (a save takes far less); it goes with the next save.
constexpr time_t kStaleAfterSeconds = 10 * 60;

// A short name for a temporary file, unique but by chance, so that it fits
// wherever the target's name does.
std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
  char name[16];
  std::snprintf(name, sizeof name, ".~%08x", static_cast<unsigned>(random() ^ counter++));
  return name;
}

// Creates a new file under a temporary name in the open folder, with the
// permission bits mode. -1 when it cannot.
int CreateTemporaryAt(int folder, std::string& name, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the unnamed file open as fd a temporary name in the open folder:
// through the process's own handle of it (which needs no special right),
// or by the handle itself where there is no /proc.
bool NameUnnamed(int fd, int folder, std::string& name) {
  const std::string handle = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    if (::linkat(AT_FDCWD, handle.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == ENOENT && ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// The file that a save of name in the open folder start (whose path is
// shownStart) replaces, as its folder (opened, into folder, its path into
// shown) and its name there. A symbolic link under the name is looked at
// without following it, its owner and its text from one opening of the
// link itself, so that nothing put in its place meanwhile is taken for it.
// A link the walk follows (FollowsLinkOf its owner) is followed to the
// file it names (there or not yet), its text walked as the walk walks
// every path, link after link as long as each is followed. A link of
// another user is never followed: its own name is the one replaced where
// othersLinksReplaced, otherwise the save is refused (OthersLink(), with
// the link's path in at). The reason when a folder cannot be opened or a
// name not looked at. The folders are opened only to name files in them
// (O_PATH), so a folder that may be written but not listed serves as well.
std::error_code FindReplaced(int start, const std::filesystem::path& shownStart, std::string name,
                             bool othersLinksReplaced, Folder& folder, std::filesystem::path& shown,
                             std::string& found, std::filesystem::path& at) {
  folder = Folder(::fcntl(start, F_DUPFD_CLOEXEC, 0));
  if (!folder.IsOpen()) return LastError();
  shown = shownStart;
  for (int hops = 0;; ++hops) {
    found = name;
    if (name.empty() || name == "." || name == "..") return std::make_error_code(std::errc::is_a_directory);
    const Folder link(::openat(folder.Fd(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    // Nothing of the name yet: the file is new.
    if (!link.IsOpen()) return errno == ENOENT ? std::error_code() : LastError();
    struct stat st {};
    if (::fstat(link.Fd(), &st) != 0) return LastError();
    if (!S_ISLNK(st.st_mode)) return {};
    if (!FollowsLinkOf(st.st_uid)) {
      if (othersLinksReplaced) return {};
      at = shown / name;
      return OthersLink();
    }
    if (hops == kMostLinks) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    std::string text;
    if (const std::error_code e = LinkText(link.Fd(), text)) return e;
    // The link's text is walked from the link's folder, as the system
    // reads it.
    const std::filesystem::path to(text);
    if (to.has_parent_path()) {
      WalkFailure failure;
      std::filesystem::path reached;
      Folder next = OpenFolderAt(folder.Fd(), shown, to.parent_path(), failure, false, &reached);
      if (!next.IsOpen()) {
        if (failure.code == OthersLink()) at = failure.at;
        return failure.code;
      }
      folder = std::move(next);
      shown = reached;
    }
    name = to.filename().string();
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
  // In a folder with the sticky bit (a shared folder such as /tmp, or a
  // group's folder made so), a name another user holds is renamed over by
  // no one but him, the folder's owner and the superuser: said before
  // anything is written, as his.
  struct stat dir;
  const uid_t me = ::geteuid();
  // Whatever the name holds but a folder: a file, a link, a named pipe, a
  // socket or a device node.
  if (me != 0 && old.st_uid != me && ::fstat(folder, &dir) == 0 && (dir.st_mode & S_ISVTX) != 0 &&
      dir.st_uid != me && !S_ISDIR(old.st_mode))
    return OthersNameInStickyFolder();
  if (S_ISLNK(old.st_mode))
    return othersLinksReplaced || FollowsLinkOf(old.st_uid) ? std::error_code() : OthersLink();
  // A folder under the name is never replaced: said as such before
  // anything is written (in a folder with the sticky bit the rename over
  // another user's folder would fail first on the permission).
  if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(old.st_mode)) return {};
  if ((old.st_mode & S_IWUSR) == 0) return WriteProtected();
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    return old.st_uid != me ? OthersFile() : std::make_error_code(std::errc::permission_denied);
  return {};
}

// Removes the temporaries of the user's that saves cut short left in the
// open folder: regular files of the user's with a temporary's name, last
// written longer ago than any save takes. Nothing else is touched, and a
// folder that cannot be listed is left as it is.
void RemoveStaleTemporaries(int folder) {
  const int list = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (list < 0) return;
  DIR* dir = ::fdopendir(list);
  if (!dir) {
    ::close(list);
    return;
  }
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && now - st.st_mtime > kStaleAfterSeconds)
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

// The permission bits of a new file of the process: 0666 less the
// process's mask, read from the system's account of the process (asking
// for the mask would change it for a moment).
mode_t NewFileRights() {
  mode_t mask = 022;
  bool known = false;
  if (auto lines = ReadLines("/proc/self/status", nullptr, 64 * 1024)) {
    for (const std::string& line : *lines)
      if (line.rfind("Umask:", 0) == 0) {
        mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        known = true;
      }
  }
  if (!known) {
    // Asked once for the process (the program never sets its mask):
    // files made meanwhile on other threads would otherwise be made with
    // the mask of the moment.
    static const mode_t asked = [] {
      const mode_t m = ::umask(022);
      ::umask(m);
      return m;
    }();
    mask = asked;
  }
  return 0666 & ~mask;
}


void SetSyncFunction(SyncFunction sync) { syncFunction = sync; }

bool Writer::FolderSharedWithoutSticky(const GroupLookup& groups) const {
  const Folder& folder = Atomic() ? folder_ : nameFolder_;
  struct stat st {};
  return folder.IsOpen() && ::fstat(folder.Fd(), &st) == 0 && OthersMayTakeNames(st, groups);
}

bool IsTemporaryName(std::string_view name) {
  if (name.size() != 10 || name.substr(0, 2) != ".~") return false;
  for (const char c : name.substr(2))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool CanCreateFiles(const std::filesystem::path& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // The effective rights, as the making of a file is checked: writing and
  // entering the folder, on a file system that is not read-only.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void Writer::Fail(int reason) const {
  Fail(std::error_code(reason != 0 ? reason : errno, std::generic_category()));
}

void Writer::Fail(std::error_code reason, const std::filesystem::path& at) const {
  throw Error("cannot write " + path_.string(), path_, reason, at);
}

void Writer::MakeOverName(int dir, const std::string& name) {
  std::string temp;
  fd_ = CreateTemporaryAt(dir, temp, 0666 & rightsLimit_);
  if (fd_ < 0) Fail();
  if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
    const int reason = errno;
    ::close(fd_);
    fd_ = -1;
    ::unlinkat(dir, temp.c_str(), 0);
    Fail(reason);
  }
}

Writer::Writer(std::filesystem::path file, WriteMode mode, const Placement& place)
    : path_(std::move(file)),
      rightsLimit_(place.rightsLimit & 0777),
      beforeRename_(place.beforeRename),
      unnamedTemporary_(place.unnamedTemporary),
      lastKnown_(place.last != nullptr),
      last_(place.last ? *place.last : FileLook{}),
      mode_(mode) {
  const std::filesystem::path parent = path_.parent_path();
  WalkFailure failure;
  nameFolder_ = OpenFolder(parent.empty() ? std::filesystem::path(".") : parent, failure);
  if (!nameFolder_.IsOpen()) Fail(failure.code, failure.code == OthersLink() ? failure.at : std::filesystem::path());
  if (place.folder && !nameFolder_.SameAs(*place.folder)) Fail(FolderReplaced(), parent);
  Open(nameFolder_.Fd(), path_.filename().string());
}

Writer::Writer(const Folder& folder, const std::string& name, WriteMode mode, mode_t rightsLimit, gid_t group)
    : path_(folder.Path() / name), rightsLimit_(rightsLimit & 0777), mode_(mode) {
  // A new file needs its folder only to be made (a report writes dozens,
  // each of which would otherwise hold a handle of the folder of its own).
  const bool newFile = mode == WriteMode::NewFile || mode == WriteMode::NewFileInFreeName;
  if (!newFile) nameFolder_ = folder.Copy();
  if (!folder.IsOpen() || (!newFile && !nameFolder_.IsOpen())) Fail(folder.IsOpen() ? 0 : EBADF);
  const bool grouped = group != static_cast<gid_t>(-1) && !Atomic();
  // Born without a group's rights where a group is given: the group the
  // file is born with (the folder's, the user's own) may not be the one
  // that may read it, and a handle opened now would read all that follows.
  if (grouped) rightsLimit_ &= ~mode_t{070};
  Open(newFile ? folder.Fd() : nameFolder_.Fd(), name);
  rightsLimit_ = rightsLimit & 0777;
  if (!grouped || fd_ < 0) return;
  // The group given, before any text is in the file, and only then its
  // rights (as the mask allows); where it cannot be given, none.
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail();
  if (st.st_gid != group) {
    (void)::fchown(fd_, static_cast<uid_t>(-1), group);
    if (::fstat(fd_, &st) != 0) Fail();
  }
  const mode_t groupRights = rightsLimit & 070;
  if (st.st_gid == group && groupRights != 0) {
    const mode_t wanted = NewFileRights() & groupRights;
    if (wanted != 0 && ::fchmod(fd_, (st.st_mode & 0777) | wanted) != 0) Fail();
  }
}

mode_t Writer::Limit(const struct stat* old) const {
  // Another file than the one last read or written has the name, or none
  // does: no more than that one's rights.
  const bool same = old != nullptr && old->st_dev == last_.dev && old->st_ino == last_.ino;
  return rightsLimit_ & (lastKnown_ && !same ? last_.rights & 0777 : 0777);
}

void Writer::Open(int dir, const std::string& name) {
  if (Atomic()) {
    OpenAtomic(dir, name);
    return;
  }
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  if (mode_ == WriteMode::NewFile || mode_ == WriteMode::NewFileInFreeName) {
    pending_.reserve(kPrintFileRoom);
    if (mode_ == WriteMode::NewFileInFreeName) {
      // Made at once; a name taken since it was seen free is met as every
      // name is below.
      fd_ = ::openat(dir, name.c_str(), flags, 0666 & rightsLimit_);
      if (fd_ >= 0) return;
      if (errno != EEXIST) Fail();
    }
    // Whatever has the name goes first (a link itself, never its target;
    // where nothing has it, the removal fails and that is all), and the new
    // file takes the name. A name taken again after the removal, or one
    // whose holder does not go (a folder: the rename then names the cause),
    // is met by the new file made beside it and renamed over it. Removing
    // first, rather than trying the name first, asks the system once less
    // for every file of a previous report.
    ::unlinkat(dir, name.c_str(), 0);
    fd_ = ::openat(dir, name.c_str(), flags, 0666 & rightsLimit_);
    if (fd_ >= 0) return;
    if (errno != EEXIST) Fail();
    MakeOverName(dir, name);
    return;
  }
  // As a stream opened for output: created or emptied, through a link
  // only as far as the walk follows one.
  std::filesystem::path at;
  const std::error_code refused =
      FindReplaced(dir, path_.parent_path(), name, false, folder_, shownFolder_, name_, at);
  if (refused) Fail(refused, at);
  fd_ = ::openat(folder_.Fd(), name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail();
}

void Writer::OpenAtomic(int dir, const std::string& name) {
  const bool othersLinksReplaced = mode_ == WriteMode::AtomicReplacingOthersLinks;
  // A file its owner may not write is kept, whoever writes: the mode bits
  // decide, as the read-only attribute does where the data files come
  // from. Only a folder's permission would govern the rename, so a file
  // this user may not write (another user's) is kept as well, as opening
  // it for writing would have failed.
  std::filesystem::path at;
  std::error_code refused =
      FindReplaced(dir, path_.parent_path(), name, othersLinksReplaced, folder_, shownFolder_, name_, at);
  if (!refused) refused = RefusalToReplace(folder_.Fd(), name_, othersLinksReplaced);
  if (refused == OthersLink() && at.empty()) at = shownFolder_ / name_;
  if (refused) Fail(refused, refused == OthersLink() ? at : std::filesystem::path());
  RemoveStaleTemporaries(folder_.Fd());
  // Born with no more rights than the owner's reading and writing of the
  // file it replaces, and that file's group before any text is in it.
  struct stat old {};
  const bool replacing =
      ::fstatat(folder_.Fd(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  const mode_t rights = (replacing ? old.st_mode & 0600 : 0600) & Limit(replacing ? &old : nullptr);
  fd_ = -1;
  if (unnamedTemporary_) {
    fd_ = ::openat(folder_.Fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, rights);
    // A file system without unnamed files (or a kernel without them) says
    // so in one of these; any other failure is the folder's.
    if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) Fail();
  }
  if (fd_ < 0) {
    fd_ = CreateTemporaryAt(folder_.Fd(), tempName_, rights);
    if (fd_ < 0) Fail();
  }
  struct stat now {};
  if (replacing && ::fstat(fd_, &now) == 0 && now.st_gid != old.st_gid)
    (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
}

Writer::~Writer() {
  if (closed_) return;
  if (Atomic()) {
    // Never completed: the old file stays as it was, and the temporary
    // goes (an unnamed one with its handle).
    if (fd_ >= 0) ::close(fd_);
    if (!tempName_.empty()) ::unlinkat(folder_.Fd(), tempName_.c_str(), 0);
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

// The reason is errno, or EIO where the system gave none.
bool Writer::Noted(bool ok, std::error_code& failure) {
  if (!ok && !failure) failure = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  return ok;
}

void Writer::CloseAtomic() {
  // The reason of the first step that fails.
  std::error_code failure;
  bool ok = WriteTemporary(failure);
  ok = ok && GiveTemporaryRights(failure);
  ok = ok && MayStillReplace(failure);
  // An unnamed temporary takes its name only now, whole and with its
  // rights.
  if (ok && tempName_.empty()) ok = Noted(NameUnnamed(fd_, folder_.Fd(), tempName_), failure);
  // Which file was written, to be found under the name after the rename.
  struct stat mine {};
  ok = CloseTemporary(ok, mine, failure);
  ok = ok && RenameOverName(failure);
  if (!ok) DropTemporaryAndFail(mine, failure);
  tempName_.clear();
  CheckNameHoldsWritten(mine);
  FlushFolder();
}

bool Writer::WriteTemporary(std::error_code& failure) {
  const bool ok = Noted(WriteAll(fd_, pending_), failure);
  // On disk before it takes the old file's place; the text is flushed
  // while the temporary still has its rights of birth.
  return ok && Noted(Sync(fd_) == 0, failure);
}

bool Writer::GiveTemporaryRights(std::error_code& failure) {
  // The replaced file's group and permission bits, or those of a new
  // file, no more than the limit. The group is given where the system lets
  // this user give it (a group the user belongs to), before the bits,
  // which a change of group may clear. Only the read, write and run bits
  // are taken: a saved case is no program to run with its owner's or its
  // group's rights (setuid, setgid), and sticky means nothing on a file.
  // These reach the disk with the folder's flush after the rename.
  struct stat old {};
  const bool replacing =
      ::fstatat(folder_.Fd(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  // The file last read or written is not the one under the name (none
  // is, or another was put there): the group is that file's, whose
  // rights limit the file's, never the folder's or the newcomer's; where
  // it cannot be given, the file has no rights of a group.
  const bool lastElsewhere = lastKnown_ && last_.group != static_cast<gid_t>(-1) &&
                             !(replacing && old.st_dev == last_.dev && old.st_ino == last_.ino);
  const gid_t group = lastElsewhere ? last_.group : replacing ? old.st_gid : static_cast<gid_t>(-1);
  struct stat now {};
  if (group != static_cast<gid_t>(-1) && ::fstat(fd_, &now) == 0 && now.st_gid != group)
    (void)::fchown(fd_, static_cast<uid_t>(-1), group);
  rights_ = (replacing ? old.st_mode & 0777 : NewFileRights()) & Limit(replacing ? &old : nullptr);
  if (lastElsewhere && (::fstat(fd_, &now) != 0 || now.st_gid != last_.group)) rights_ &= ~mode_t{070};
  const bool ok = Noted(::fchmod(fd_, rights_) == 0, failure);
  if (ok && ::fstat(fd_, &now) == 0) written_ = {now.st_dev, now.st_ino, rights_, now.st_gid, now.st_size, now.st_mtim};
  return ok;
}

bool Writer::MayStillReplace(std::error_code& failure) const {
  // The old file may have been protected (or taken from this user, or a
  // link of another user put in its place) while the text was written:
  // asked again just before it is replaced.
  const std::error_code refused =
      RefusalToReplace(folder_.Fd(), name_, mode_ == WriteMode::AtomicReplacingOthersLinks);
  if (!refused) return true;
  failure = refused;
  return false;
}

bool Writer::CloseTemporary(bool ok, struct stat& mine, std::error_code& failure) {
  // The handle is closed whatever came before; what it is is asked only
  // of a write that went well so far.
  ok = ok && Noted(::fstat(fd_, &mine) == 0, failure);
  ok = Noted(::close(fd_) == 0, failure) && ok;
  fd_ = -1;
  return ok;
}

bool Writer::RenameOverName(std::error_code& failure) {
  if (beforeRename_) beforeRename_(folder_.Fd(), tempName_.c_str());
  // The rename within the folder replaces whatever has the name then, and
  // follows nothing.
  if (::renameat(folder_.Fd(), tempName_.c_str(), folder_.Fd(), name_.c_str()) == 0) return true;
  // The temporary's name gone from the open folder: someone took the file
  // written away from under it.
  failure = errno == ENOENT ? ReplacedMeanwhile() : std::error_code(errno, std::generic_category());
  return false;
}

void Writer::DropTemporaryAndFail(const struct stat& mine, const std::error_code& failure) const {
  // Only a temporary that is still the file written goes: one put in its
  // place is whoever's put it there.
  struct stat temp {};
  if (!tempName_.empty() && ::fstatat(folder_.Fd(), tempName_.c_str(), &temp, AT_SYMLINK_NOFOLLOW) == 0 &&
      (mine.st_ino == 0 || (temp.st_dev == mine.st_dev && temp.st_ino == mine.st_ino)))
    ::unlinkat(folder_.Fd(), tempName_.c_str(), 0);
  Fail(failure, failure == OthersLink() ? shownFolder_ / name_ : std::filesystem::path());
}

void Writer::CheckNameHoldsWritten(const struct stat& mine) const {
  // The name holds what the rename moved: the file written, unless
  // another was put under the temporary's name before the rename (or
  // under the name right after it). Then the save is lost and said so,
  // with whose file has the name.
  struct stat now {};
  const bool found = ::fstatat(folder_.Fd(), name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
  if (!found || now.st_dev != mine.st_dev || now.st_ino != mine.st_ino)
    throw Error("cannot write " + path_.string(), path_, ReplacedMeanwhile(), shownFolder_ / name_,
                found ? now.st_uid : static_cast<uid_t>(-1));
}

void Writer::FlushFolder() const {
  // The rename reaches the disk with the folder. The file is in place
  // either way, so a folder that cannot be flushed (or opened to be) does
  // not fail the write.
  const int dir = ::openat(folder_.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    Sync(dir);
    ::close(dir);
  }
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
  if (!ok) Fail(failure);
}

}  // namespace TextFile
