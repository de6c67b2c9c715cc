#include "design/Session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

#include "base/TextFile.h"
#include "design/DesignCase.h"

namespace Session {

std::filesystem::path ProgramFolder;
std::filesystem::path PrintFolder;
std::filesystem::path ImageFolder;
PrintFolderReason PrintFolderWhy = PrintFolderReason::BesideTheProgram;


namespace {

// The program folder as it was opened when it was set.
TextFile::Folder& ProgramFolderHandle() {
  static TextFile::Folder folder;
  return folder;
}

// "print" in the open program folder, made when it is missing and opened
// without following a link; why it may not take the report files when it
// may not, and the system's reason in error. Only a real folder of the
// user's own: a link someone put in its place (in a folder others may
// write) would send the clearing of the old report and the new files into
// a folder the user never chose, and another user's folder would mix
// their report with the user's.
PrintFolderReason OpenPrintBesideTheProgram(const TextFile::Folder& program, TextFile::Folder& print,
                                            int& error) {
  print = {};
  // mkdir makes nothing where a link (also one that leads nowhere) stands.
  // Made for the user alone, whatever the process's mask allows: the
  // report files hold every input and result of the case.
  if (::mkdirat(program.Fd(), "print", 0700) != 0 && errno != EEXIST) {
    error = errno;
    return PrintFolderReason::ProgramFolderNotWritable;
  }
  TextFile::Folder opened(::openat(program.Fd(), "print", O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!opened.IsOpen() || ::fstat(opened.Fd(), &st) != 0) {
    error = errno;
    return PrintFolderReason::ProgramFolderNotWritable;
  }
  if (S_ISLNK(st.st_mode) || (S_ISDIR(st.st_mode) && st.st_uid != ::geteuid())) {
    error = EACCES;
    return PrintFolderReason::PrintFolderNotTheUsers;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = ENOTDIR;
    return PrintFolderReason::ProgramFolderNotWritable;
  }
  // Kept to the user, as the user's print folder is: a folder the group or
  // others may enter or write (made so by an older version, or by hand) is
  // closed to them before a report file goes in, so that nobody else can
  // read the report, or add, replace or remove a file of it.
  if ((st.st_mode & 077) != 0) {
    const int dir = ::openat(opened.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool closed = dir >= 0 && ::fchmod(dir, 0700) == 0;
    error = closed ? 0 : errno;
    if (dir >= 0) ::close(dir);
    if (!closed) return PrintFolderReason::ProgramFolderNotWritable;
  }
  print = std::move(opened);
  return PrintFolderReason::BesideTheProgram;
}

// Whether the report files may go into "print" beside the program: only
// in an installation of the user's own, a program folder the user owns (a
// program folder that another user owns, root's installation or a folder
// a group shares, would give its users one print folder, where the report
// of one engineer's case would be mixed with another's), into a real
// folder of the user's (OpenPrintBesideTheProgram) that takes new files.
PrintFolderReason BesideTheProgram(const TextFile::Folder& program) {
  struct stat st;
  if (!program.IsOpen() || ::fstat(program.Fd(), &st) != 0) return PrintFolderReason::ProgramFolderNotWritable;
  if (st.st_uid != ::geteuid()) return PrintFolderReason::ProgramFolderNotTheUsers;
  TextFile::Folder print;
  int error = 0;
  const PrintFolderReason why = OpenPrintBesideTheProgram(program, print, error);
  if (why != PrintFolderReason::BesideTheProgram) return why;
  // The effective rights, as the making of a file is checked.
  if (::faccessat(program.Fd(), "print", W_OK | X_OK, AT_EACCESS) != 0)
    return PrintFolderReason::ProgramFolderNotWritable;
  return PrintFolderReason::BesideTheProgram;
}

// The folder path walked to (FileWalk.h), each folder missing on the way
// made with mode 0700 (mkdirat): only the user may enter a folder the
// program makes for its report files, whatever the process's mask allows.
TextFile::Folder OpenMakingPrivateFolders(const std::filesystem::path& path, TextFile::WalkFailure& failure) {
  TextFile::Folder folder = TextFile::OpenFolder(path, failure);
  if (folder.IsOpen() || failure.code != std::errc::no_such_file_or_directory || !path.has_relative_path())
    return folder;
  // The folder itself is missing: the one it is in first.
  const TextFile::Folder parent = OpenMakingPrivateFolders(path.parent_path(), failure);
  if (!parent.IsOpen()) return {};
  const std::string name = path.filename().string();
  if (::mkdirat(parent.Fd(), name.c_str(), 0700) != 0 && errno != EEXIST) {
    failure = {std::error_code(errno, std::generic_category()), path};
    return {};
  }
  return TextFile::OpenFolderAt(parent.Fd(), parent.Path(), name, failure);
}

// The user's print folder, walked to and made where missing (the folders
// made for it 0700), and kept to the user: a folder of another user's is
// not used (EACCES), and one of the user's that the group or others may
// enter is closed to them (fchmod 0700), so that her report files, every
// input and result of her case, are hers alone.
TextFile::Folder OpenUsersPrintFolder(const std::filesystem::path& user, TextFile::WalkFailure& failure) {
  TextFile::Folder folder = OpenMakingPrivateFolders(user, failure);
  if (!folder.IsOpen()) return folder;
  struct stat st {};
  int error = 0;
  if (::fstat(folder.Fd(), &st) != 0) {
    error = errno;
  } else if (st.st_uid != ::geteuid()) {
    error = EACCES;
  } else if ((st.st_mode & 077) != 0) {
    const int dir = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fchmod(dir, 0700) != 0) error = errno;
    if (dir >= 0) ::close(dir);
  }
  if (error == 0) return folder;
  failure = {std::error_code(error, std::generic_category()), user};
  return {};
}

// The user's print folder takes the report files, for why; it is made as
// far as it can be (where it cannot, the calculate command names it and
// the cause).
void UseUsersPrintFolder(PrintFolderReason why) {
  const std::filesystem::path user = UserPrintFolder();
  if (user.empty()) return;
  PrintFolderWhy = why;
  PrintFolder = user;
  TextFile::WalkFailure failure;
  OpenUsersPrintFolder(PrintFolder, failure);
}

}  // namespace

const TextFile::Folder& ProgramFolderOpen() { return ProgramFolderHandle(); }

std::filesystem::path ProgramPrintFolder() { return ProgramFolder / "print"; }

std::filesystem::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / AppName;
  const std::string home = Platform::UserHome();
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / AppName;
  return {};
}

std::filesystem::path UserPrintFolder() {
  const std::filesystem::path data = UserDataFolder();
  if (data.empty()) return {};
  return data / "print" / Platform::MachineName();
}

void MakeUsersFolders() {
  const std::string home = Platform::UserHome();
  for (const auto& [variable, name] : {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_CACHE_HOME", ".cache"}}) {
    const char* set = std::getenv(variable);
    TextFile::WalkFailure failure;
    if (set != nullptr && std::filesystem::path(set).is_absolute()) {
      TextFile::OpenFolder(set, failure, true);
    } else if (!home.empty()) {
      // Only in a home folder that is there: the start that runs makes
      // the home HOME names, not this.
      const TextFile::Folder at = TextFile::OpenFolder(home, failure);
      if (at.IsOpen()) TextFile::OpenFolderAt(at.Fd(), home, name, failure, true);
    }
  }
}

std::string ProgramFolderReplaced() {
  const TextFile::Folder& held = ProgramFolderHandle();
  struct stat opened {}, now {};
  if (!held.IsOpen() || ::fstat(held.Fd(), &opened) != 0) return {};
  const bool there = ::lstat(ProgramFolder.c_str(), &now) == 0;
  if (there && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) return {};
  std::string what = "いまその名前には何もありません";
  if (there) {
    const char* kind = S_ISDIR(now.st_mode) ? "フォルダー" : S_ISLNK(now.st_mode) ? "シンボリックリンク" : "ファイル";
    what = "いまその名前にあるのは " + TextFile::OwnerName(now.st_uid) + " の" + kind + "です";
  }
  return "プログラムのフォルダー「" + TextFile::ShownName(ProgramFolder.string()) +
         "」は、起動した後で移動されたか、別のものに置き換えられています（" + what + "）。";
}

void SetProgramFolder(const std::filesystem::path& folder) {
  ProgramFolder = folder;
  ImageFolder = folder / "images";
  PrintFolder = ProgramPrintFolder();
  // A program folder that is not there yet (one a test names) is made as
  // the print folder in it would be, and so is the user's.
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directories(folder, ec);
  TextFile::WalkFailure failure;
  ProgramFolderHandle() = TextFile::OpenFolder(folder, failure);
  PrintFolderWhy = BesideTheProgram(ProgramFolderHandle());
  // A program folder reached through a link of another user is not the
  // user's either.
  if (!ProgramFolderHandle().IsOpen() && failure.code == TextFile::OthersLink())
    PrintFolderWhy = PrintFolderReason::ProgramFolderNotTheUsers;
  if (PrintFolderWhy == PrintFolderReason::BesideTheProgram) return;
  // The user's folder is the one tried last: where it cannot be written
  // either, the calculate command names it and its cause, never the
  // installation's folder, which the user was not meant to write. Only
  // without a user's folder does the print folder stay beside the program.
  UseUsersPrintFolder(PrintFolderWhy);
}

PrintFolderChoice ChosenPrintFolder() { return {PrintFolder, PrintFolderWhy}; }

TextFile::Folder OpenPrintFolder(TextFile::WalkFailure& failure) {
  PrintFolderChoice folder = ChosenPrintFolder();
  return OpenPrintFolder(folder, failure);
}

TextFile::Folder OpenPrintFolder(PrintFolderChoice& folder, TextFile::WalkFailure& failure) {
  failure = {};
  if (folder.path == ProgramPrintFolder() && ProgramFolderHandle().IsOpen()) {
    TextFile::Folder print;
    int error = 0;
    const PrintFolderReason why = OpenPrintBesideTheProgram(ProgramFolderHandle(), print, error);
    if (print.IsOpen()) return print;
    // A folder that is no longer the user's own gives way to the user's
    // print folder; one that cannot be made or opened now fails the
    // report, which names it and the cause.
    if (why != PrintFolderReason::PrintFolderNotTheUsers || UserPrintFolder().empty()) {
      failure = {std::error_code(error != 0 ? error : EACCES, std::generic_category()), folder.path};
      return {};
    }
    UseUsersPrintFolder(why);
    folder = {UserPrintFolder(), why};
  }
  if (const std::filesystem::path user = UserPrintFolder(); !user.empty() && folder.path == user)
    return OpenUsersPrintFolder(user, failure);
  return TextFile::OpenFolder(folder.path, failure, true);
}

namespace {
std::unique_ptr<DesignCase>& Instance() {
  static auto* instance = new std::unique_ptr<DesignCase>();  // lives until the program ends
  return *instance;
}
}  // namespace

DesignCase& detail::MakeCurrentCase() {
  auto& p = Instance();
  if (!p) p = std::make_unique<DesignCase>();
  detail::currentCase = p.get();
  return *p;
}

void DiscardCurrentCase() {
  detail::currentCase = nullptr;
  Instance().reset();
}

}  // namespace Session
