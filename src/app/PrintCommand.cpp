#include "app/PrintCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/ChildProcess.h"
#include "app/MainWindow.h"
#include "base/FileCauses.h"
#include "base/FileWalk.h"
#include "design/Session.h"

namespace PrintCommand {
namespace {

const char* const kViewer = "Orvex.exe";

// The viewer as one look found it: the check, the cause of a refusal, and
// the viewer file open (O_PATH) when it may be started.
struct Look {
  ViewerCheck check = ViewerCheck::NotThere;
  std::string cause;
  TextFile::Folder file;  // the viewer's handle (a file, held as a handle)
};

// Why a folder the viewer needs (the program's or the print folder) could
// not be reached: another user's link on the way names that link; the
// system's reason is said as for a folder read, never as for a program
// started (a folder missing is not an interpreter missing).
std::string FolderCause(const TextFile::WalkFailure& failure, const std::filesystem::path& folder) {
  if (failure.code == TextFile::OthersLink())
    return TextFile::CauseText(failure.code, failure.at, TextFile::Operation::Run);
  return TextFile::CauseText(failure.code, folder, TextFile::Operation::Read);
}

Look Refused(ViewerCheck check, std::string cause) {
  Look look;
  look.check = check;
  look.cause = std::move(cause);
  return look;
}

// The one look at the viewer (the rule at CheckViewer).
Look LookAtViewer() {
  const std::string print = TextFile::ShownName(Session::ProgramPrintFolder().string());
  const std::string viewer = TextFile::ShownName(ViewerPath().string());
  const TextFile::Folder& program = Session::ProgramFolderOpen();
  struct stat st;
  // The owner of the program folder installed the program the user runs:
  // the one user besides the user whose viewer may run.
  if (!program.IsOpen() || ::fstat(program.Fd(), &st) != 0) {
    // Why the program folder could not be opened at the start, asked again.
    TextFile::WalkFailure failure;
    TextFile::OpenFolder(Session::ProgramFolder, failure);
    return Refused(ViewerCheck::NotThere, FolderCause(failure, Session::ProgramFolder));
  }
  const uid_t installer = st.st_uid;
  const TextFile::Folder printFolder(::openat(program.Fd(), "print", O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!printFolder.IsOpen() || ::fstat(printFolder.Fd(), &st) != 0)
    return Refused(ViewerCheck::NotThere,
                   TextFile::CauseText(std::error_code(errno, std::generic_category()), print, TextFile::Operation::Read));
  if (S_ISLNK(st.st_mode))
    return Refused(ViewerCheck::PrintFolderLink, print + " はフォルダーではなく、シンボリックリンクです。");
  if (!S_ISDIR(st.st_mode))
    return Refused(ViewerCheck::NotThere, TextFile::CauseText(std::make_error_code(std::errc::not_a_directory),
                                                              ViewerPath(), TextFile::Operation::Read));
  if (st.st_uid != installer && st.st_uid != ::geteuid())
    return Refused(ViewerCheck::PrintFolderOthers,
                   print + " はプログラムのフォルダーの所有者のものではなく、他のユーザーのフォルダーです。");
  const uid_t owner = st.st_uid;
  Look look;
  look.file = TextFile::Folder(::openat(printFolder.Fd(), kViewer, O_PATH | O_NOFOLLOW | O_CLOEXEC), ViewerPath());
  if (!look.file.IsOpen() || ::fstat(look.file.Fd(), &st) != 0)
    return Refused(ViewerCheck::NotThere,
                   TextFile::CauseText(std::error_code(errno, std::generic_category()), viewer, TextFile::Operation::Read));
  if (S_ISLNK(st.st_mode)) return Refused(ViewerCheck::ViewerLink, viewer + " はファイルではなく、シンボリックリンクです。");
  if (!S_ISREG(st.st_mode)) return Refused(ViewerCheck::ViewerNotAFile, viewer + " はファイルではありません。");
  if (st.st_uid != owner)
    return Refused(ViewerCheck::ViewerOthers, viewer + " は print の所有者のものではなく、他のユーザーのファイルです。");
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return Refused(ViewerCheck::ViewerWritable, viewer + " は他のユーザーも書き換えられるファイルです。");
  look.check = ViewerCheck::Installations;
  return look;
}

}  // namespace

std::filesystem::path ViewerPath() { return Session::ProgramPrintFolder() / kViewer; }

ViewerCheck CheckViewer() { return LookAtViewer().check; }

void OpenPrintViewer(MainWindow& w) {
  const Look look = LookAtViewer();
  if (look.check != ViewerCheck::Installations) {
    ChildProcess::ShowCannotStart(ViewerPath(), look.cause);
    return;
  }
  // The folder of the report files, as the report run opens it: the viewer
  // runs there whatever is put in its place by its name.
  TextFile::WalkFailure failure;
  const TextFile::Folder print = Session::OpenPrintFolder(failure);
  if (!print.IsOpen()) {
    ChildProcess::ShowCannotStart(ViewerPath(), FolderCause(failure, Session::PrintFolder));
    return;
  }
  const Platform::OpenedProgram viewer{look.file.Fd(), ViewerPath().string(), print.Fd(),
                                       Session::PrintFolder.string()};
  w.setEnabled(false);
  std::error_code why;
  const auto code = ChildProcess::RunAndWait(viewer, {"/PDTOPEN"}, 10, why);
  w.setEnabled(true);
  w.activateWindow();
  w.setFocus(Qt::OtherFocusReason);
  if (!code) ChildProcess::ShowCannotStart(ViewerPath(), TextFile::CauseText(why, ViewerPath(), TextFile::Operation::Run));
}

}  // namespace PrintCommand
