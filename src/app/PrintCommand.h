// The print command: the report viewer shows the report files of the last
// calculation in the print folder.
#pragma once

#include <filesystem>
#include <string>

class MainWindow;

namespace PrintCommand {

// The viewer program: the installation puts it into the print folder
// beside the program, which is the print folder itself unless the program
// may not write there (Session::PrintFolder).
std::filesystem::path ViewerPath();

// Whether the viewer may be started: only the installation's own, since
// it runs with the rights of the engineer who presses the command. Looked
// at once, from the program folder as the program opened it at its start
// (Session::ProgramFolderOpen), without following links: "print" there
// must be a real folder owned by the owner of the program folder or by the
// user, and the viewer in it a regular file owned by the owner of that
// folder that neither the group nor others may write. Anything else (a
// link someone in a group's program folder put in place of either, a
// viewer of theirs) is refused. What was looked at is what is started:
// the viewer from the handle of the file checked (never its name again),
// so a viewer or "print" swapped after the look is never run.
enum class ViewerCheck {
  Installations,      // the installation's viewer: it may be started
  NotThere,           // no viewer (no "print" folder, no file)
  PrintFolderLink,    // "print" is a symbolic link
  PrintFolderOthers,  // "print" belongs to neither the program folder's owner nor the user
  ViewerLink,         // the viewer is a symbolic link
  ViewerNotAFile,     // the viewer is a folder, a pipe or a device
  ViewerOthers,       // the viewer belongs to another user than "print" does
  ViewerWritable,     // the group or others may write the viewer
};
ViewerCheck CheckViewer();

// Starts the viewer with "/PDTOPEN" in the print folder, where the report
// files are (opened as the report run opens it, Session::OpenPrintFolder),
// and keeps the main window disabled until it ends; then the window is
// enabled and has the focus. A viewer that may not be started
// (CheckViewer), is not there or cannot be started, and a print folder
// that cannot be opened, are named in a message with the cause
// ("原因: …"), and nothing is started.
void OpenPrintViewer(MainWindow& w);

}  // namespace PrintCommand
