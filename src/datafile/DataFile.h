// The data file: writing it with the text export beside it (SaveDataFile),
// reading it (LoadDataFile) and importing the sibling
// program's file (ImportSiblingFile), the names it gives its files, the
// error of a failed import and the conversion of a gravitational-unit case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/FileRead.h"
#include "base/FileWalk.h"
#include "base/FileWrite.h"
#include "design/HangingBarResults.h"
#include "platform/Platform.h"

// A sibling data file that could not be imported (not readable, too short,
// a text where a number belongs, tables that do not fit, a design standard
// this program does not know, a shape the pages cannot show: the inclined
// front wall with two counterforts). ImportSiblingFile has named the file in a message
// ("<path> ﾌｧｲﾙを開けません。" and, on the next line, "原因: " and the
// cause: the system's, or what is wrong where in the file, which what()
// gives); the case and its PathName are as they were, and the Open
// command ends silently on it.
struct ImportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ChangeTracking;
class DesignCase;

// What reading, writing or importing a data file tells the engineer and
// asks him, in the order the file is read or written, handed in by the
// caller: the window's file commands show each in a message box with the
// program's title (FileCommands::Dialogue); the data-file layer itself
// shows nothing and asks nothing.
struct FileDialogue {
  // A message with an OK button and its icon.
  std::function<void(const std::string& text, Platform::Icon icon)> tell;
  // A question with the buttons Yes and No and its icon: true for Yes.
  std::function<bool(const std::string& text, Platform::Icon icon)> ask;
  // Where the caller acts while the file is read or written, as a
  // colleague racing the engineer would (the tests play such a race the
  // same every run): at each step of a read (TextFile::ReadThroughFolder),
  // and just before a save's temporary takes the name of the data file or
  // of its export (TextFile::Placement::beforeRename). None: nothing acts.
  TextFile::ReadSteps atReadStep{};
  std::function<void(int folder, const char* temp)> beforeRename{};
};

// The data file read into the case (LoadDataFile) and written from it
// (SaveDataFile), for the commands that must know the outcome: false when the
// file could not be read (written); the message has been shown and the
// case, and any file of that name, are as they were. A file that cannot
// be read (also one that is no regular file: a folder, a named pipe, a
// device) is named with "ﾌｧｲﾙを開けません。"; a file that is no data
// file (also one larger than any data file, which is not read), the file
// of a later version and a damaged file (one that is not whole) each with
// a message that says which (a damaged file's cause, the line where the
// trouble begins, on its next line); a file of a case the pages cannot
// show (the inclined front wall with two counterforts) with
// "ﾌｧｲﾙを開けません。" and the line of the count and why on the next. A file with items that cannot be read
// names them with the values they take and asks whether to open it; No
// leaves the case as it was (false), Yes opens it, changed. A failed save names the file and the cause. A saved
// path takes the name actually written. A save given folder (the case's
// folder as it was opened) writes nothing when the path's folder is no
// longer that one (TextFile::FolderReplaced()). A save given last (the
// file the case was last read from or saved to under that name) gives the
// data file and its export no more rights than that file had when another
// file has the name by then, or none does. written, when given, is told
// the file a save wrote. The case as read or saved becomes the reference of
// changes; a case opened with values its file could not give has none and
// counts as changed.
// Load and import read the file through the folder handle of one walk
// (TextFile::ReadThroughFolder): place, when given, is told that folder and
// what the file read was (its identity, rights and owner, and a link of
// another user on the way), for the case to be saved into that folder with
// no more rights than that file had.
// Every message and question goes through dialogue.
bool LoadDataFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, const std::string& path,
                  TextFile::ReadPlace* place = nullptr);
// A failed save given refusal shows no message of the data file: refusal
// is told the writer's reason (empty when the failure is none of a file)
// and the cause in words, for the caller to say. An export that fails
// after the data file was saved is said with the cause and that the data
// file was saved.
struct SaveRefusal {
  std::error_code code;
  std::string cause;
};
// The values of the calculation that the text export prints beside the
// case's own inputs (TextExportValuesOf, program/TextExportInputs.h).
struct TextExportValues {
  // With one counterfort, the sign of the base-slab moment at each check
  // section puts that section's bars in the lower face's block (positive)
  // or the upper face's.
  std::array<double, 3> baseSlabMoments{};
  // The diameters and embedment lengths of the hanging bars.
  HangingBarResult hangingBars;
};

// A save writes the labelled text export beside the data file
// (TextExportPath), with the values of the calculation given.
bool SaveDataFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, std::string& path,
                  const TextExportValues& exported, const TextFile::Folder* folder = nullptr,
                  const TextFile::FileLook* last = nullptr, TextFile::FileLook* written = nullptr,
                  SaveRefusal* refusal = nullptr);

// The sibling program's file imported as the case (
// its data file's path returned; ImportError when it cannot be), telling
// place as LoadDataFile does; the case as imported becomes the reference
// of changes.
std::string ImportSiblingFile(const FileDialogue& dialogue, DesignCase& c, ChangeTracking& changes, const std::string& path,
                              TextFile::ReadPlace* place = nullptr);

// Converts a case read from a file in gravitational units (tf, tf/m2,
// tf/m3, kgf/cm2; files before version 300) to SI (kN, kN/m2, kN/m3,
// N/mm2), each value rounded by the rule of that case (its own 丸めSw).
void ConvertGravitationalUnitsToSI(DesignCase& c);

// The name SaveDataFile writes for pathName: the name as it is when it ends in
// ".VT2" (any letter case); a ".ZAV" or ".RQ2" name takes ".VT2" in place
// of its extension; any other name gets ".VT2" added ("護岸H=2.5" gives
// "護岸H=2.5.VT2").
std::string DataFilePathForSave(const std::string& pathName);

// The text export beside the data file pathName: its extension replaced by
// ".LDW", so "護岸H=2.5.VT2" gives "護岸H=2.5.LDW" ("無題" gives
// "無題.LDW" in the current folder). The data file's extension ".VT2" in
// another letter case gives ".LDW" in that case, letter for letter, "W" as
// "T" ("護岸.vt2" gives "護岸.ldw", "護岸.Vt2" gives "護岸.Ldw"), so that no
// two data files share an export.
std::string TextExportPath(const std::string& pathName);

// Shows "<path> ﾌｧｲﾙを開けません。" (OK button, no icon) and, when the
// system's reason is known, on the next line "原因: " and the cause
// (TextFile::CauseText of a read).
void ShowCannotOpen(const FileDialogue& dialogue, const std::string& path, std::error_code why = {});
// The same with the cause given (what is wrong in the file).
void ShowCannotOpen(const FileDialogue& dialogue, const std::string& path, const std::string& cause);
// For a file read in UTF-8 whose texts hold characters that the data
// file's code page cannot hold (characters, each once; nothing is shown
// when there are none): names them, to be changed before the case is saved
// (OK button, exclamation icon).
void ShowNotInCp932(const FileDialogue& dialogue, const std::string& path, const std::string& characters);
// Shows "<path> ﾌｧｲﾙに保存できません。" and, on the next line,
// "原因: " and the cause (OK button, no icon).
void ShowCannotSave(const FileDialogue& dialogue, const std::string& path, const std::string& cause);

