// The file commands New, Open, Save and Save As of the main window, with
// the save question they share.
#pragma once

#include <string>

#include "datafile/DataFile.h"

class MainWindow;

namespace FileCommands {

// What opening, saving or importing a data file tells the engineer and
// asks him, in message boxes with the program's title through the
// platform's user interface.
FileDialogue Dialogue();

// Folder and name of a path, split at its last "/" (the folder keeps the
// "/"; a path without one has an empty folder). An empty path gives the
// folder "DATA" under the program folder and an empty name.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// The question before a case is left: "データは変更されています。保存しますか"
// when the case has unsaved changes. True when the command goes on: No, or
// Yes and the case was saved; false for Cancel and for Yes when the save
// was cancelled or failed.
bool AskToSave(MainWindow& w);

void CmdFileNew(MainWindow& w);
void CmdFileOpen(MainWindow& w);
// Opens the data file path (of this program or of an earlier edition) as
// the case, puts it first in the recent list and shows it from page 0; a
// file that cannot be read leaves the case as it was (the message has said
// why).
void OpenDataFile(MainWindow& w, const std::string& path);
// Both return whether the case was saved.
bool CmdFileSave(MainWindow& w);
bool CmdFileSaveAs(MainWindow& w);

// The folder the file dialogs start in: that of the name they last held,
// or, when they held none, "DATA" under the program folder where the user
// may create files there (none otherwise: the user's own folder).
std::string LastDialogFolder(const MainWindow& w);

}  // namespace FileCommands
