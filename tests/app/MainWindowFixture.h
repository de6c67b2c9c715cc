// A fresh program with the fakes installed and the real main window
// started as the program starts it (offscreen), with helpers that drive it
// as the engineer does.
#pragma once

#include <QAction>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "support/ProgramFixture.h"
#include "ui/pages/InputPages.h"

class MainWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program (SetUp does it unless startInSetUp is cleared, for a
  // test that prepares the store or the program folder first).
  void StartWindow();

  MainWindow& W() { return *window; }
  InputPages& Pages() { return window->Pages(); }

  // A data file of a case whose job title is title, written beside the
  // test; returns its path.
  std::string WriteCase(const std::string& name, const std::string& title);
  // A file of the sibling program.
  std::string WriteSibling(const std::string& name);
  // The engineer changes the case (the job title), as the pages show it.
  void ChangeCase(const std::string& title = "変更");
  // The stored recent list, newest first, and the menu's entries.
  std::vector<std::string> StoredRecent();
  std::vector<std::string> RecentMenu();
  void StoreRecent(const std::vector<std::string>& paths);
  // Answers for the next file dialog: the path chosen, or a cancel.
  void Choose(const std::string& path);
  void CancelDialog();
  std::string Caption() { return window->windowTitle().toStdString(); }
  std::vector<std::string> Messages() { return platform->ui.Texts(); }
  // The messages but the warning that follows a save into a folder others
  // may take names in (a group's folder without the sticky bit), for the
  // tests of other things in such a folder.
  std::vector<std::string> MessagesBesideTheGroupFolderWarning() {
    std::vector<std::string> texts;
    for (std::string& t : platform->ui.Texts())
      if (t.rfind("保存先のフォルダー「", 0) != 0) texts.push_back(std::move(t));
    return texts;
  }

  std::unique_ptr<MainWindow> window;
  bool startInSetUp = true;
};
