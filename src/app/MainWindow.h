// The main window: the menus, the main toolbar and the input pages, the
// window's loading and closing, and the commands of its menus.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/FileRead.h"
#include "base/FileWalk.h"
#include "datafile/ChangeTracking.h"
#include "reports/ReportRun.h"

class DesignCase;
class InputPages;
class QAction;
class QMenu;
class Toolbar;
class SplashWindow;
class QLabel;
class QMargins;
class QRect;
namespace Session {
enum class PrintFolderReason;
}

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Creating the window fills the numeric tables and builds its controls.
  MainWindow();
  ~MainWindow() override;

  // Loading the window: the version, the option file, its size and place,
  // the fresh case copied into the pages and back, the caption, the recent
  // files and page 0 shown.
  void Load();

  InputPages& Pages() { return *pages_; }
  // The session's one design case, which the window holds and hands down
  // to its pages, grids and sketches and to the file commands.
  DesignCase& Case() { return case_; }

  // The status bar says for as long as the program runs that it holds no
  // single-instance lock (no place for one could be had): a second start
  // would not be refused.
  void ShowWithoutLock();
  QLabel* lblWithoutLock = nullptr;
  // The status bar's word on whose the open case's file is (a file or a
  // link on its path of another user): note shown in a panel of its own,
  // which the pages' texts never replace; empty takes the panel away.
  void ShowCaseOwner(const std::string& note);
  QLabel* lblCaseOwner = nullptr;

  // The first line of the message of the first report written into the
  // user's print folder: why it is not beside the program.
  static std::string PrintFolderNotice(Session::PrintFolderReason why);
  // The status bar's word on where the report files go, once a report has
  // gone to the user's print folder (the message says it once for the
  // user); null before.
  QLabel* printFolderNote = nullptr;

  // The window's first size and place on a screen whose available area is
  // avail: the size it had when it was last closed (800 x 600 the first
  // time), never larger than the area less the window's frame, centred
  // there, and maximised when it was (the settings' section "MainWindow").
  void PlaceOnScreen(const QRect& avail);
  // The window's client area for a window of the size wanted, in its frame,
  // on a screen whose available area is avail: the frame within the area
  // (the window made smaller where it must), centred there.
  static QRect FittedToScreen(QSize wanted, QMargins frame, QRect avail);
  // Once the window system has framed the window (frame, its real one):
  // a window placed with a reckoned frame that now reaches past the
  // available area avail is fitted within it again (a window that fits is
  // left where it is). Only the first framed look at the normal window
  // does so, and only to a window still at the size it was placed at: a
  // window the engineer resizes or moves stays as he puts it.
  void KeepFramedOnScreen(QMargins frame, QRect avail);

  // The report run of the calculate command (clearing the print folder,
  // the limit-state engine when its results are out of date, the report
  // chapters, the report marked as the case's in report); empty: the
  // window's own, which asks first (CalculateRun::AskAndWriteReport); or
  // one a test puts in its place.
  ::ReportRun::Writer ReportRun;
  // Where the open and import commands let a caller act at each step of
  // reading the chosen file (TextFile::ReadThroughFolder): none in the
  // program; a test plays a colleague's race there.
  TextFile::ReadSteps AtReadStep;
  // The results of the limit-state engine's last run for the case, beside
  // it: the calculate command's or the reinforcement page's (none before
  // the first, and none after a new, opened or imported case replaced it),
  // counted as the case's while it has not changed since. The text export
  // of a save prints from them.
  LastRun lastRun;
  // The state of the report runs beside the case (the last report, and
  // whether it was written for the case as it stands or the case read or
  // saved with its data file is that report's): the calculate command's
  // run keeps it, the reinforcement page of the limit-state method tells
  // it of a bar choice changed, the print command and the saves read it.
  ::ReportRun::State report;
  // The hanging bars of the last report run the calculate command started,
  // written or failed (none before the first, and none from a run that
  // stopped before the hanging-bar chapter completed): the text export of
  // a save prints them.
  HangingBarResult hangingBars;

  // The name the file dialogs last held: their first folder comes from it.
  std::string dlgFileName;
  // Whether the open case differs from the file it was read from, saved to
  // or imported from, or from the new case the pages first showed: the
  // save question is asked when it does.
  ChangeTracking caseChanges;
  // The data file the open case was read from (for a name of the Windows
  // era, as it stands in its folder) or last saved to; empty for a new case
  // and for one imported from a sibling program's file. Save asks before it
  // replaces a file of the case's name that is not this one.
  std::string caseFile;
  // Set while the open case was read from a file that could not give every
  // value (opened all the same, at the engineer's word): the case is not
  // that file's. The save question then defaults to キャンセル (an Enter
  // typed ahead keeps the file), and Save asks before it replaces the file.
  bool caseReadIncomplete = false;
  // The folder the open case was read from or last saved into, open since
  // then (not open for a new case): Save writes into this folder or not at
  // all, whatever was renamed or put in its place meanwhile.
  TextFile::Folder caseFolder;
  // The file the open case was read from (a data file, a file of the
  // previous edition, a sibling program's file imported) or last saved to,
  // as it was then (unknown for a new case): Save gives the case no more
  // rights than it had when another file has taken its name since, or when
  // the case is saved under another name (its data file's). Set by
  // SetCaseLook, which gives the files of the print folder the same limit.
  std::optional<TextFile::FileLook> caseLook;
  // The case's file as caseLook, and the rights of every file the force
  // stage and the report write for the case (the report files, the
  // counterfort trace) no wider than its (report.rights, which the report
  // run and the reinforcement page are given): whichever command writes
  // them.
  void SetCaseLook(std::optional<TextFile::FileLook> look);
  // A symbolic link of another user the open case was read through, and
  // the file it led to, until the engineer saves the case herself: its
  // first save beside that link asks first, naming both. Empty otherwise.
  std::filesystem::path caseOthersLink;
  std::filesystem::path caseLinkTarget;
  // The data file name of the open case that a save found held by another
  // user in a folder with the sticky bit (only he may replace it): Save
  // then goes to the save dialog at once. Empty otherwise.
  std::string nameHeldByOther;
  // The path of recent-file entry 1 to 5; empty while it shows none.
  std::string RecentFilePath(int index) const;

  // Commands of the menus (and of the main toolbar's buttons).
  void NewCase();
  void OpenCase();
  void SaveCase();
  void SaveCaseAs();
  void OpenRecentFile(int index);
  void PreviewReport();
  void EndProgram();
  void Calculate();
  void OpenManual();
  void ShowAbout();
  void OpenRevisionRecord();
  void RunUpdater();
  void ToggleVersionCheck();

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
  // Element 0 the separator, 1 to 5 the entries.
  std::array<QAction*, 6> mnuRecentFile{};
  QAction* mnuCalRun = nullptr;
  QAction* mnuHelph = nullptr;
  QAction* mnuHelpV = nullptr;
  QAction* revrec = nullptr;
  QAction* update = nullptr;
  QAction* newver = nullptr;

 protected:
  // Closing the window asks the save question first (Cancel keeps the
  // program running) and stores the start-up check switch and the
  // window's size and state.
  void closeEvent(QCloseEvent* e) override;
  // The first move or resize after the window is framed fits the frame
  // on the screen (KeepFramedOnScreen).
  bool event(QEvent* e) override;

 private:
  // Set by PlaceOnScreen, cleared once the framed window has been looked
  // at.
  bool framePending_ = false;
  // The size PlaceOnScreen gave the window.
  QSize placedSize_;
  DesignCase& case_;
  void BuildMenus();
  void BuildMainToolbar();
  void RunToolbarCommand(const QString& key);
  // Connects a menu item to a command.
  void OnTriggered(QAction* a, void (MainWindow::*command)());

  InputPages* pages_ = nullptr;
  // Set by Exit, which has asked the save question already.
  bool leaving_ = false;
  // The report went to the user's print folder rather than beside the
  // program: said in a message the first time for the user and that
  // folder, in the status bar from then on.
  void TellPrintFolder();
  bool toldPrintFolder_ = false;
  // The steps of the calculate command: the run of a case the check let
  // through, the pages after any run, the message of a run that ended
  // short of a new report (true when one was said), and the end of a run
  // that wrote one.
  void WriteCheckedReport(::ReportRun::Outcome& done);
  void ShowCaseAfterRun(const ::ReportRun::Outcome& done);
  bool EndOfRunSaid(const ::ReportRun::Outcome& done);
  void EndWrittenRun();
  void TellUnprintableCaseName();
  void KeepWindowState();
  // The case path whose name the report could not print as it is, once
  // said at the calculate command.
  std::string toldUnprintableName_;
};
