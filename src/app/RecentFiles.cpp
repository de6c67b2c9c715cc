/*
 * Keeps the recent files in two places, the settings and the File menu's entries. AddRecentFile
 * writes the settings first and then refills the menu from them, while IsRecentFile asks the
 * window, not the settings.
 */
#include "app/RecentFiles.h"

#include <QAction>
#include <QString>

#include "app/MainWindow.h"
#include "base/FileCauses.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace RecentFiles {
namespace {

const char* const kSection = "Recent Files";

std::string Key(int n) { return "RecentFile" + std::to_string(n); }

// A path as it was stored, blanks and all: "case.VT2 " and "case.VT2" are
// two files.
std::string Stored(int n) { return Platform::Current().settings->Get(Session::AppName, kSection, Key(n), ""); }

void Store(int n, const std::string& value) {
  Platform::Current().settings->Save(Session::AppName, kSection, Key(n), value);
}

}  // namespace

void AddRecentFile(MainWindow& w, const std::string& path) {
  SaveRecentFileList(w, path);
  LoadRecentFileMenu(w);
}

bool IsRecentFile(MainWindow& w, const std::string& path) {
  for (int i = 1; i <= 4; ++i)
    if (w.RecentFilePath(i) == path) return true;
  return false;
}

void LoadRecentFileMenu(MainWindow& w) {
  if (Stored(1).empty()) return;
  for (int k = 1; k <= 4; ++k) {
    const std::string path = Stored(k);
    if (path.empty()) continue;
    w.mnuRecentFile[0]->setVisible(true);
    QAction* entry = w.mnuRecentFile[k];
    // A control character in a name is shown as "?", never as a line.
    QString shown = QString::fromStdString(TextFile::ShownName(path));
    // Qt takes a single "&" as the shortcut mark, so "A&B" needs "A&&B" to show as it is; the
    // entry's data keeps the plain path.
    shown.replace("&", "&&");
    entry->setText(QString("&%1 ").arg(k) + shown);
    entry->setData(QString::fromStdString(path));
    entry->setVisible(true);
  }
}

void SaveRecentFileList(MainWindow& w, const std::string& path) {
  if (IsRecentFile(w, path)) {
    bool moving = false;
    // Runs from the bottom so each entry is read before it is overwritten: with A, B, C, D and
    // path C, B goes to 3, A to 2, and C ends on top, giving C, A, B, D.
    for (int n = 4; n >= 2; --n) {
      if (Stored(n) == path) moving = true;
      if (moving) Store(n, Stored(n - 1));
    }
  } else {
    for (int n = 3; n >= 1; --n) {
      const std::string v = Stored(n);
      if (!v.empty()) Store(n + 1, v);
    }
  }
  Store(1, path);
}

}  // namespace RecentFiles
