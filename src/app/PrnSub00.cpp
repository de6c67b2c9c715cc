/*
 * Starts the report viewer and waits for it, but only after CheckViewer has looked at the owners
 * and kinds of the print folder and the viewer file. The first check that fails decides the
 * result, which ViewerCause turns into the sentence shown to the user.
 */
#include "app/PrnSub00.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/ChildProcess.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"

namespace PrnSub00 {

std::filesystem::path ViewerPath() { return Typedef::ProgramPrintFolder() / "Orvex.exe"; }

ViewerCheck CheckViewer() {
  struct stat st;
  // The owner of the program folder installed the program the user runs:
  // the one user besides the user whose viewer may run.
  if (::stat(Typedef::ProgramFolder.c_str(), &st) != 0) return ViewerCheck::NotThere;
  // Copied out because each later call overwrites st; the print folder's owner is kept below for
  // the same reason.
  const uid_t installer = st.st_uid;
  const std::filesystem::path print = Typedef::ProgramPrintFolder();
  // lstat describes a link itself where stat would follow it, so the link test below can succeed.
  if (::lstat(print.c_str(), &st) != 0) return ViewerCheck::NotThere;
  if (S_ISLNK(st.st_mode)) return ViewerCheck::PrintFolderLink;
  if (!S_ISDIR(st.st_mode)) return ViewerCheck::NotThere;
  if (st.st_uid != installer && st.st_uid != ::geteuid()) return ViewerCheck::PrintFolderOthers;
  const uid_t owner = st.st_uid;
  if (::lstat(ViewerPath().c_str(), &st) != 0) return ViewerCheck::NotThere;
  if (S_ISLNK(st.st_mode)) return ViewerCheck::ViewerLink;
  if (!S_ISREG(st.st_mode)) return ViewerCheck::ViewerNotAFile;
  // The viewer must belong to the print folder's own owner: in a folder of the installer's, even a
  // file of the user's is refused.
  if (st.st_uid != owner) return ViewerCheck::ViewerOthers;
  // Mode 0775 is refused for its group write bit, 0755 passes; the owner's write bit does not
  // matter.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return ViewerCheck::ViewerWritable;
  return ViewerCheck::Installations;
}

std::string ViewerCause(ViewerCheck check) {
  const std::string print = Typedef::ProgramPrintFolder().string();
  const std::string viewer = ViewerPath().string();
  switch (check) {
    case ViewerCheck::PrintFolderLink:
      return print + " はフォルダーではなく、シンボリックリンクです。";
    case ViewerCheck::PrintFolderOthers:
      return print + " はプログラムのフォルダーの所有者のものではなく、他のユーザーのフォルダーです。";
    case ViewerCheck::ViewerLink:
      return viewer + " はファイルではなく、シンボリックリンクです。";
    case ViewerCheck::ViewerNotAFile:
      return viewer + " はファイルではありません。";
    case ViewerCheck::ViewerOthers:
      return viewer + " は print の所有者のものではなく、他のユーザーのファイルです。";
    case ViewerCheck::ViewerWritable:
      return viewer + " は他のユーザーも書き換えられるファイルです。";
    case ViewerCheck::Installations:
    // A viewer that is not there has no sentence of its own, so the message gets an empty cause.
    case ViewerCheck::NotThere:
      break;
  }
  return {};
}

void OpenPrintViewer(MainWindow& w) {
  const ViewerCheck check = CheckViewer();
  if (check != ViewerCheck::Installations) {
    ChildProcess::ShowCannotStart(ViewerPath(), ViewerCause(check));
    return;
  }
  w.setEnabled(false);
  const auto code = ChildProcess::RunAndWait(ViewerPath(), {"/PDTOPEN"}, Typedef::PrintFolder, 10);
  // Enabled before the focus is set, because Qt gives no focus to a disabled widget.
  w.setEnabled(true);
  w.activateWindow();
  w.setFocus(Qt::OtherFocusReason);
  if (!code) ChildProcess::ShowCannotStart(ViewerPath());
}

}  // namespace PrnSub00
