// Program-wide module data: the application title, the folders every
// subsystem writes to, and the single design case.
#pragma once

#include <filesystem>
#include <string>

class CBlockInfo;

namespace Typedef {

// Title of the message boxes, the window captions and the About window.
inline const std::string AppTitle = "Vantor2 L型ブロック設計計算";
// Name under which the settings store keeps this program's values.
inline const std::string AppName = "Vantor2";

// Folder of the executable; tests point it at a temporary folder.
extern std::filesystem::path ProgramFolder;
// "print" and "images" under the program folder.
extern std::filesystem::path PrintFolder;
extern std::filesystem::path ImageFolder;

// Sets the program folder and the two folders under it; creates the print
// folder when it is missing.
void SetProgramFolder(const std::filesystem::path& folder);

// The one design case, created (and reset) on first use.
CBlockInfo& BlockInfo();
// Drops the design case so that the next use creates a fresh one, as in a
// newly started program. Only the program reset of the tests calls it.
void DiscardBlockInfo();

}  // namespace Typedef
