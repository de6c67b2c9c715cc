#include "ui/platform/InstanceLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/FileCauses.h"
#include "base/FileWalk.h"

namespace QtPlatform {

namespace {

// The lock file's name carries the machine's name and the user's id: on a
// temporary folder or a home folder that several machines share, a program
// on one machine never refuses a start on another.
QString LockFileName() {
  return QStringLiteral("vantor2-") + QString::fromStdString(Platform::MachineName()) + QLatin1Char('-') +
         QString::number(::geteuid()) + QStringLiteral(".lock");
}

// A folder a lock lies in; makeParent: the folder it is in is made when
// missing (the cache folder of the home, which a new user has not yet).
struct LockPlace {
  QString folder;
  bool makeParent = false;
};

// The places of the lock, in the order they are taken: the same for every
// start of the user's on this machine, as neither comes from the
// environment.
std::vector<LockPlace> LockPlaces(const QString& machineRoot) {
  std::vector<LockPlace> places;
  for (const QString& folder : InstanceLockFolders(machineRoot))
    places.push_back({folder, places.size() == 1});
  return places;
}

// Where a place stands: the user's own folder opened (fd), or not to be
// used, and then whether another user holds its name (a folder, file or
// symbolic link of his there, or on the way to it).
struct OpenedPlace {
  int fd = -1;
  bool others = false;
};

// True when the entry name in the folder dir is another user's (what lstat
// says of it, a link not followed).
bool OthersEntry(int dir, const char* name) {
  struct stat st {};
  return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid != ::geteuid();
}

// Opens the lock folder of a place, made with mode 0700 when missing, as a
// handle. Only a folder of the user's own is used: the name is opened
// without following a link (O_NOFOLLOW | O_DIRECTORY) and the open folder
// looked at (fstat): a symbolic link, something else than a folder, or a
// folder of another user is not used. The folder it is in is walked to
// (FileWalk.h: a link on the way only where the user or the superuser owns
// it). A folder of the user's that others may enter is closed to them
// (fchmod 0700) before it is used.
OpenedPlace OpenLockFolder(const LockPlace& place) {
  const std::filesystem::path folder = QFile::encodeName(place.folder).toStdString();
  TextFile::WalkFailure failure;
  const TextFile::Folder parent = TextFile::OpenFolder(folder.parent_path(), failure, place.makeParent);
  if (!parent.IsOpen()) return {-1, failure.code == TextFile::OthersLink()};
  const std::string name = folder.filename().string();
  if (::mkdirat(parent.Fd(), name.c_str(), 0700) != 0 && errno != EEXIST) return {};
  int dir;
  do dir = ::openat(parent.Fd(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  while (dir < 0 && errno == EINTR);
  if (dir < 0) return {-1, OthersEntry(parent.Fd(), name.c_str())};
  struct stat st {};
  if (::fstat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    const bool others = st.st_uid != ::geteuid();
    ::close(dir);
    return {-1, others};
  }
  if ((st.st_mode & 077) != 0 && ::fchmod(dir, 0700) != 0) {
    ::close(dir);
    return {};
  }
  return {dir, false};
}

// A place taken: the lock folder and the lock file, both open.
struct TakenPlace {
  int folder = -1;
  int file = -1;
};

void Close(TakenPlace& taken) {
  if (taken.file >= 0) ::close(taken.file);
  if (taken.folder >= 0) ::close(taken.folder);
  taken = {};
}

// What a start finds: the places it took (their lock files open and
// locked), the path of the first lock file it took, or the path of the
// lock that another running program of the user's holds (refused: then it
// holds none); and the places another user holds.
struct FoundLock {
  std::vector<TakenPlace> taken;
  QString path;
  bool refused = false;
  std::vector<std::string> others;
};

void Close(FoundLock& found) {
  for (TakenPlace& t : found.taken) Close(t);
  found.taken.clear();
}

// Every place that is the user's own is taken, not only the first: the
// lock file in it is made when missing (O_CREAT | O_NOFOLLOW, mode 0600)
// and locked (flock LOCK_EX | LOCK_NB), and the start is refused when any
// of them is held. So two starts meet at every place both can use: one
// place that becomes usable later (another user's folder there removed)
// or that a cleaner removes and the next start makes again cannot split
// them while the other place holds. The lock folder is held too, with a
// shared lock (flock LOCK_SH), which keeps a cleaner of the temporary
// folder that honours such locks (systemd-tmpfiles) from removing it while
// the program runs. Only a lock that a program of this user holds on a
// lock file of its own refuses the start (fstat: a regular file of the
// user's with one name): not one held on a file of another user's, nor on
// a second name that someone gave one of the user's files. Such a file, or
// one the system takes no lock on (ENOLCK), is passed over.
FoundLock FindLock(const QString& machineRoot) {
  FoundLock found;
  const QByteArray name = QFile::encodeName(LockFileName());
  for (const LockPlace& place : LockPlaces(machineRoot)) {
    const OpenedPlace opened = OpenLockFolder(place);
    if (opened.fd < 0) {
      if (opened.others) found.others.push_back(QFile::encodeName(place.folder).toStdString());
      continue;
    }
    TakenPlace taken{opened.fd, -1};
    do taken.file = ::openat(opened.fd, name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    while (taken.file < 0 && errno == EINTR);
    if (taken.file < 0) {
      if (OthersEntry(opened.fd, name.constData()))
        found.others.push_back(QFile::encodeName(place.folder).toStdString());
      Close(taken);
      continue;
    }
    const QString path = place.folder + QLatin1Char('/') + LockFileName();
    struct stat st {};
    const bool own = ::fstat(taken.file, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                     st.st_uid == ::geteuid();
    if (!own) {
      if (st.st_uid != ::geteuid()) found.others.push_back(QFile::encodeName(place.folder).toStdString());
      Close(taken);
      continue;
    }
    int locked;
    do locked = ::flock(taken.file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const bool held = errno == EWOULDBLOCK;
      Close(taken);
      if (!held) continue;
      Close(found);
      found.path = path;
      found.refused = true;
      return found;
    }
    while (::flock(taken.folder, LOCK_SH | LOCK_NB) != 0 && errno == EINTR) {
    }
    if (found.taken.empty()) found.path = path;
    found.taken.push_back(taken);
  }
  return found;
}

}  // namespace

QStringList InstanceLockFolders(const QString& machineRoot) {
  // The machine's temporary folder itself, not TMPDIR, and the home folder
  // of the password database, not HOME nor XDG_CACHE_HOME: every start of
  // the user's must find the same places.
  const QString uid = QString::number(::geteuid());
  if (!machineRoot.isEmpty())
    return {machineRoot + QStringLiteral("/tmp/vantor2-") + uid, machineRoot + QStringLiteral("/home/.cache/vantor2")};
  QStringList folders{QStringLiteral("/tmp/vantor2-") + uid};
  const std::string home = Platform::RecordedHome();
  if (!home.empty()) folders.push_back(QFile::decodeName(QByteArray::fromStdString(home)) + QStringLiteral("/.cache/vantor2"));
  return folders;
}

QString InstanceLockPath(const QString& machineRoot) {
  // The file a start takes now, or whose lock refuses it: the search of the
  // start itself, which lets go of the locks it took at once.
  FoundLock found = FindLock(machineRoot);
  Close(found);
  return found.path;
}

LockInstance::LockInstance(QString machineRoot) : machineRoot_(std::move(machineRoot)) {}

LockInstance::~LockInstance() {
  for (const int fd : fds_) ::close(fd);
}

bool LockInstance::AnotherInstanceRunning() {
  if (!fds_.empty()) return false;
  FoundLock found = FindLock(machineRoot_);
  othersPlaces_ = found.others;
  if (found.refused) return true;
  if (!found.taken.empty()) {
    // Held until the program ends, however it ends: the system frees the
    // locks with the program's last open handle of each file.
    for (const TakenPlace& t : found.taken) {
      fds_.push_back(t.folder);
      fds_.push_back(t.file);
    }
    withoutLock_ = false;
    return false;
  }
  // No place for a lock at all (a read-only or full disk, no folder of
  // the user's own to be had): the program starts, and says so.
  withoutLock_ = true;
  return false;
}

}  // namespace QtPlatform
