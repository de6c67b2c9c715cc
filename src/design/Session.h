// Program-wide module data: the application title, the folders every
// subsystem writes to, and the single design case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/FileWalk.h"
#include "platform/Platform.h"

class DesignCase;

namespace Session {

// Title of the message boxes, the window captions and the About window:
// the platform's, whose message boxes default to it.
inline const std::string& AppTitle = Platform::AppTitle;
// Name under which the settings store keeps this program's values.
inline const std::string AppName = "Vantor2";

// Folder of the executable; tests point it at a temporary folder.
extern std::filesystem::path ProgramFolder;
// The folder of the report files: "print" under the program folder when
// the user who runs the program owns the program folder, may write there
// and owns "print" there, a real folder (not a link to one); otherwise
// the user's print folder (UserPrintFolder()), so that no two users, and
// no two machines of one user, ever write into one print folder.
extern std::filesystem::path PrintFolder;
// "images" under the program folder.
extern std::filesystem::path ImageFolder;

// Why the print folder is not the one beside the program.
enum class PrintFolderReason {
  BesideTheProgram,         // it is
  ProgramFolderNotTheUsers, // the program folder is another user's (root's installation, a group's)
  ProgramFolderNotWritable, // the user may not make files there, or "print" cannot be a folder
  PrintFolderNotTheUsers,   // "print" there is a symbolic link or another user's folder
};
// The reason of the last choice of the print folder.
extern PrintFolderReason PrintFolderWhy;

// A print folder as a value: its path and why it is not the one beside the
// program. The calculate command (or the window) takes the session's once,
// ChosenPrintFolder, and hands it to the report run, which writes into
// that folder whatever the session's choice becomes meanwhile.
struct PrintFolderChoice {
  std::filesystem::path path;
  PrintFolderReason why = PrintFolderReason::BesideTheProgram;
};
// The session's print folder now (PrintFolder, PrintFolderWhy).
PrintFolderChoice ChosenPrintFolder();

// Sets the program folder (made when it is missing) and the two folders
// under it. The print folder beside the program is created when it is
// missing and used when the user owns the program folder and the print
// folder there, a real folder looked at without following a link, and may
// make files in it; otherwise the user's print folder is created (as far
// as it can be) and used, also when no file can be made there: the
// calculate command then names it and the cause. Only without a user's
// folder (no home folder) does the print folder stay beside the program.
void SetProgramFolder(const std::filesystem::path& folder);
// The print folder, open, looked at again each time: "print" beside the
// program is opened from the program folder as it was opened at the start
// (ProgramFolderOpen), without following a link, and taken only as a
// folder of the user's own; where it is no longer one (replaced by a link
// or by another user's folder since the start), the user's print folder
// takes its place, with its reason in PrintFolderWhy. The user's print
// folder is walked to (FileWalk.h) and made where it is missing. Not open when the
// folder cannot be had, with the reason in failure (a link of another
// user on the way: OthersLink() with the link).
// The session's print folder (ChosenPrintFolder) opened so.
TextFile::Folder OpenPrintFolder(TextFile::WalkFailure& failure);
// The print folder folder opened as above: where it is "print" beside the
// program and that is no longer the user's own, folder becomes the user's
// print folder, and so does the session's choice (the folder beside the
// program is no folder for this user's reports from then on).
TextFile::Folder OpenPrintFolder(PrintFolderChoice& folder, TextFile::WalkFailure& failure);
// The program folder as SetProgramFolder walked to it and opened; not open
// when it could not be (a symbolic link of another user on the way, a
// folder that is not there).
const TextFile::Folder& ProgramFolderOpen();
// The print folder beside the program: "print" under the program folder
// (the folder of the report viewer that comes with the installation).
std::filesystem::path ProgramPrintFolder();
// The user's data folder of this program: "Vantor2" under XDG_DATA_HOME
// when it is an absolute path, otherwise under .local/share in the user's
// home folder (Platform::UserHome(): HOME, or the password database's);
// empty when there is no home folder either.
std::filesystem::path UserDataFolder();
// The user's print folder on this machine: "print/<machine>" in the user's
// data folder (Platform::MachineName(), as the single-instance lock names
// the machine), so that two machines that share the home folder never
// write into one; empty without a user's data folder.
std::filesystem::path UserPrintFolder();
// Makes the user's configuration and cache folders ("$XDG_CONFIG_HOME" and
// "$XDG_CACHE_HOME" when they are absolute paths, else ".config" and
// ".cache" in the user's home folder, Platform::UserHome(), when it is
// there) where they are missing, with mode 0700 whatever the process's
// mask, before anything else of the program or its libraries makes them
// open to the group (a colleague's font settings there would change the
// engineer's reports). Folders there already are left as they are.
void MakeUsersFolders();
// Where the program folder's path no longer names the folder opened at
// the start (SetProgramFolder): what was renamed or put in its place
// since, said to the engineer with what has the name now and whose it is;
// empty while the path names that folder (or none was opened).
std::string ProgramFolderReplaced();



namespace detail {
// The case while there is one (kept beside its owner for CurrentCase's
// quick way to it).
inline constinit DesignCase* currentCase = nullptr;
DesignCase& MakeCurrentCase();
}  // namespace detail
// The one design case, created (and reset) on first use.
inline DesignCase& CurrentCase() {
  if (DesignCase* current = detail::currentCase) return *current;
  return detail::MakeCurrentCase();
}
// Drops the design case so that the next use creates a fresh one, as in a
// newly started program. Only the program reset of the tests calls it.
void DiscardCurrentCase();

}  // namespace Session
