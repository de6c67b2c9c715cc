// The list of the four data files used last, kept in the settings
// ("Recent Files", "RecentFile1" the newest to "RecentFile4") and shown at
// the end of the File menu, where choosing an entry opens the file. Each
// entry keeps its path apart from its caption ("&1 " and the path), so a
// path is shown and opened exactly as it is.
#pragma once

#include <string>

class MainWindow;

namespace RecentFiles {

// Stores the path at the top of the list and shows the list again.
void AddRecentFile(MainWindow& w, const std::string& path);
// Whether one of the menu's entries 1 to 4 holds the path (compared
// exactly).
bool IsRecentFile(MainWindow& w, const std::string& path);
// Shows the stored entries in the menu (the separator with the first);
// entries once shown stay.
void LoadRecentFileMenu(MainWindow& w);
// The path moves to the top: an entry already listed moves up from its
// place, a new one pushes the others down and the fourth out.
void SaveRecentFileList(MainWindow& w, const std::string& path);

}  // namespace RecentFiles
