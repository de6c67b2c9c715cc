// The main window: the menus, the main toolbar and the input pages, the
// window's loading and closing, and the commands of its menus.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

class InputPages;
class QAction;
class QMenu;
class Toolbar;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Creating the window fills the numeric tables and builds its controls.
  MainWindow();
  ~MainWindow() override;

  // Loading the window: its size and place, the fresh case copied into the
  // pages and back, the caption and page 0 shown.
  void Load();

  InputPages& Pages() { return *pages_; }

  Toolbar* tlbMain = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuCal = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuCreateNewFile = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuEnd = nullptr;
  QAction* mnuCalRun = nullptr;

 private:
  void BuildMenus();
  void BuildMainToolbar();
  void tlbMain_ButtonClick(const QString& key);

  InputPages* pages_ = nullptr;
};
