/*
 * Starts the updater program and waits for it, after checking the file it is about to run. The
 * look opens the updater relative to the already open program folder and tests that descriptor's
 * type, owner and write bits. Run then hands the same descriptor on, so the file started is the
 * one that was checked, even if the name is given to another file in between.
 */
#include "app/Updater.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/AppMain.h"
#include "app/ChildProcess.h"
#include "base/FileCauses.h"
#include "base/FileWalk.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace Updater {
namespace {

const char* const kUpdater = "VoduZedUz.exe";

std::string Cause(int error, const std::filesystem::path& path) {
  return TextFile::CauseText(std::error_code(error, std::generic_category()), path, TextFile::Operation::Read);
}

// The updater as one look finds it, open (O_PATH) when it may be started;
// else not open, with the cause.
TextFile::Folder LookAtUpdater(std::string& cause) {
  const std::filesystem::path path = AppMain::UpdaterPath();
  const std::string shown = TextFile::ShownName(path.string());
  const TextFile::Folder& program = Session::ProgramFolderOpen();
  struct stat st {};
  if (!program.IsOpen() || ::fstat(program.Fd(), &st) != 0) {
    // Why the program folder could not be opened at the start, asked again.
    TextFile::WalkFailure failure;
    TextFile::OpenFolder(Session::ProgramFolder, failure);
    cause = failure.code == TextFile::OthersLink()
                ? TextFile::CauseText(failure.code, failure.at, TextFile::Operation::Run)
                : TextFile::CauseText(failure.code, Session::ProgramFolder, TextFile::Operation::Read);
    return {};
  }
  // Kept now because the next fstat overwrites st with the updater's own data.
  const uid_t installer = st.st_uid;
  // With O_PATH, O_NOFOLLOW opens a symbolic link itself instead of failing with ELOOP, so the
  // link gets its own message below.
  TextFile::Folder file(::openat(program.Fd(), kUpdater, O_PATH | O_NOFOLLOW | O_CLOEXEC), path);
  if (!file.IsOpen() || ::fstat(file.Fd(), &st) != 0) {
    cause = Cause(errno, path);
    return {};
  }
  // The first test that matches gives the cause. Mode 0775 is refused for its group write bit
  // (020), while 0755 passes.
  if (S_ISLNK(st.st_mode))
    cause = shown + " はファイルではなく、シンボリックリンクです。";
  else if (!S_ISREG(st.st_mode))
    cause = shown + " はファイルではありません。";
  else if (st.st_uid != installer)
    cause = shown + " はプログラムのフォルダーの所有者のものではなく、他のユーザーのファイルです。";
  else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    cause = shown + " は他のユーザーも書き換えられるファイルです。";
  else
    return file;
  return {};
}

}  // namespace

// An empty result means no exit code was obtained, and the user has already been shown the cause.
std::optional<int> Run(const std::vector<std::string>& args) {
  const std::filesystem::path path = AppMain::UpdaterPath();
  std::string cause;
  const TextFile::Folder file = LookAtUpdater(cause);
  if (!file.IsOpen()) {
    ChildProcess::ShowCannotStart(path, cause);
    return std::nullopt;
  }
  // Holds bare descriptor numbers, so file has to stay open until RunAndWait returns.
  const Platform::OpenedProgram updater{file.Fd(), path.string(), Session::ProgramFolderOpen().Fd(),
                                        Session::ProgramFolder.string()};
  std::error_code why;
  const auto code = ChildProcess::RunAndWait(updater, args, 0, why);
  if (!code) ChildProcess::ShowCannotStart(path, TextFile::CauseText(why, path, TextFile::Operation::Run));
  return code;
}

}  // namespace Updater
