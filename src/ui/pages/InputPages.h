// The input pages of the main window: seven pages, each a tab set of its
// own (page 5 has two, one per design method), the page toolbar and the
// data-input menu that switch between them, and the status bar whose first
// panel carries the check's refusal and the field hints.
//
// Page p shows tab set sstRoot[p], except page 5, which shows sstRoot[5]
// under the allowable stress method and sstRoot[7] under the limit-state
// method. All eight tab sets share one place of the window; exactly one is
// visible and enabled at a time.
//
// The page units of this folder build their controls on the tabs' pages
// (sstRoot[p]->Page(t)) and add their groups to the transfers of
// FormData.h and their steps to RefreshInputPage.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class StatusPanels;
class TabSet;
class Toolbar;
class PageConditions;
class PageShape;
class PageLoads;
class PagePositions;
class PageHangingBars;
class PageReinforcement;
class PageReinforcementG;
class PageSchematic;

class InputPages : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kPages = 7;
  static constexpr int kTabSets = 8;

  // Becomes the central widget of window; adds the page toolbar below the
  // window's toolbars and the status bar.
  explicit InputPages(QMainWindow* window);
  ~InputPages() override;


  // The commands whose state follows the input check: the main toolbar's
  // "Cal" and "Print" buttons, the print item of the File menu and the
  // calculate menu.
  void SetCommandTargets(Toolbar* tlbMain, QAction* mnuPrint, QMenu* mnuCal);

  // Switches to page (0 to 6), see ShowInputPage in InputPages.cpp.
  void ShowInputPage(int page);
  // Runs the silent input check for its verdict alone (the check positions
  // stay as the pages hold them) and enables the calculate and print
  // commands and the reinforcement and schematic pages exactly when the
  // case passes. While they are closed, the status bar and the tooltips of
  // the calculate and print buttons say why: the check's first refusal;
  // the text goes when the case passes.
  void UpdateCommandState();
  // A value was changed on the pages (a box or cell left, an option or
  // check box clicked, the chloride dialog closed): the case takes the
  // pages' values and the command state follows it at once. The
  // reinforcement page's bar boxes store and check their member
  // themselves when they are left; the command state follows them too.
  void CaseChanged();
  // Brings one page up to date with the case.
  void RefreshInputPage(int page);
  // The window's caption: the application title, " - " and the data title
  // of pathName (folders and the data file's extension removed).
  void SetMainCaption(const std::string& pathName);
  // The tab set page shows (page 5 by the chosen design method).
  TabSet* TabSetOf(int page) const;
  // The text of the status bar's first panel (field hints).
  void SetStatusText(const QString& text);
  // Lays the reinforcement page's result grids out again for the shape,
  // counterfort count and options chosen (the reinforcement page fills it
  // in; nothing to lay out until then). While the page is shown that
  // happens at once; otherwise the grids are laid out (and built, the
  // first time) when the page is next shown, once, for the design method
  // it shows them under.
  void SetGridTekkin();
  // The reinforcement page's refresh: lays out the grids of the shown
  // design method when a set-up is owed to them.
  void LayOutShownGrids();

  std::array<TabSet*, kTabSets> sstRoot{};
  Toolbar* tlbItem = nullptr;
  StatusPanels* stbMain = nullptr;
  // The data-input menu "データ入力(&I)" (the window places it in its menu
  // bar) and its items for pages 0 to 6.
  QMenu* mnuDataInput = nullptr;
  std::array<QAction*, kPages> mnuInput{};
  // The note under the limit-state member factors on the design-conditions
  // page; the window sets its text while it loads.
  QLabel* LblGb = nullptr;

  // The pages' own controls, handlers and transfer groups.
  std::unique_ptr<PageConditions> conditions;
  std::unique_ptr<PageShape> shape;
  std::unique_ptr<PageLoads> loads;
  std::unique_ptr<PagePositions> positions;
  std::unique_ptr<PageHangingBars> hanging;
  std::unique_ptr<PageReinforcement> rebar;
  std::unique_ptr<PageReinforcementG> rebarG;
  std::unique_ptr<PageSchematic> schematic;

 private:
  void sstRoot_Click(int index);
  // Whether page 5 shows the allowable-stress tab set.
  bool AllowableStressChosen() const;

  QMainWindow* window_;
  Toolbar* tlbMain_ = nullptr;
  QAction* mnuPrint_ = nullptr;
  QMenu* mnuCal_ = nullptr;
  // The refusal the status bar shows; empty when it shows none.
  QString refusalShown_;
  // Set while CaseChanged runs.
  bool changing_ = false;
  // Connects the value changes of the pages' controls to CaseChanged.
  void FollowValueChanges();
  // While ShowInputPage selects a page's first tab: the switch refreshes
  // the page itself.
  int selectingFirstTab_ = 0;
  // A grid set-up is owed to the allowable-stress and to the limit-state
  // grids.
  bool allowableGridsOwed_ = true;
  bool limitStateGridsOwed_ = true;
};
