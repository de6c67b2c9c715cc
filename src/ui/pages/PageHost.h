// The main window's controls as the input pages see them: the tab sets of
// the seven pages, the page toolbar, the data-input menu, the status bar,
// the commands whose state follows the input check, every page, and what a
// page asks of the window.
//
// The window's input pages (InputPages.h) build it and sit above it. The
// pages, the two transfers between the pages and the case (PageTransfer.h) and
// the procedures the pages share (PageState.h, PageHelpers.h) reach one
// another through it and never call the window: a page that needs the
// window to act (a grid layout owed, a value changed, a bar box left) calls
// the request the window put here.
//
// Page p shows tab set sstRoot[p], except page 5, which shows sstRoot[5]
// under the allowable stress method and sstRoot[7] under the limit-state
// method.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "design/InputFindings.h"

class DesignCase;
struct CheckInput;
class QAction;
class QMenu;
class QWidget;
class StatusPanels;
class TabSet;
class Toolbar;
class PageConditions;
class PageShape;
class PageLoads;
class PagePositions;
class PageHangingBars;
class PageReinforcement;
class PageReinforcementLimitState;
class PageSchematic;

// The input pages, numbered as the page toolbar and the data-input menu
// list them; a page's number is also the index of its tab set.
namespace InputPage {
enum : std::int16_t {
  None = -1,  // no page shown yet, or a full switch asked for (PageState::CurrentPage)
  Conditions = 0,
  Shape = 1,
  Loads = 2,
  Positions = 3,
  HangingBars = 4,
  Reinforcement = 5,
  Schematic = 6,
};
}  // namespace InputPage

// A page (or a tab of one) built the first time anything reaches into it:
// the window switching to it, a transfer, another page or the input check
// reaching one of its controls. Until then its controls do not exist and the case
// alone holds its values, as the page would show them (PageTransfer.h);
// the window's input pages (InputPages.h) build
// it, bring it up to the case and follow its controls' changes. Built()
// asks without building.
template <class P>
class PageOnFirstUse {
 public:
  P* operator->() const { return &Get(); }
  P& operator*() const { return Get(); }
  bool Built() const { return built_; }
  void BuildNow() const { Get(); }
  // The page's object, built or not, for what it keeps while it is not.
  P& WithoutBuilding() const { return *page_; }
  // The page, and what builds it (once).
  void Set(P* page, std::function<void()> build) {
    page_ = page;
    build_ = std::move(build);
  }

 private:
  P& Get() const {
    if (!built_) {
      // Set first: a control the build reaches on its own page finds the
      // page being built, not a second build.
      built_ = true;
      build_();
    }
    return *page_;
  }
  P* page_ = nullptr;
  std::function<void()> build_;
  mutable bool built_ = false;
};

class PageHost {
 public:
  static constexpr int kPages = 7;
  static constexpr int kTabSets = 8;
  // The reinforcement page's tab set under the limit-state method.
  static constexpr int kLimitStateReinforcementTabs = 7;

  // The design case the pages show and edit (the window's, given to every
  // page it makes).
  DesignCase& Case() const { return case_; }

  std::array<TabSet*, kTabSets> sstRoot{};
  Toolbar* tlbItem = nullptr;
  StatusPanels* stbMain = nullptr;
  // The data-input menu "データ入力(&I)" and its items for pages 0 to 6.
  QMenu* mnuDataInput = nullptr;
  std::array<QAction*, kPages> mnuInput{};
  // The window's client area below the tab sets (the controls that stand
  // outside every tab), and the parent of the pages' dialogs.
  QWidget* client = nullptr;
  QWidget* dialogParent = nullptr;

  // The pages, owned by the window. Page 0 is built with the window
  // (shown, its boxes and handlers reaching the others'; its second and
  // third tabs on first use, PageConditions::tab2 and tab3); the shape,
  // check-position and hanging-bar pages on first use (until then each
  // keeps what its controls would show, PageShape.h, PagePositions.h and
  // PageHangingBars.h, and the pages that read or set them reach what is
  // kept); the loads page on
  // first use (page 0's switches reach it only once it is built, and it
  // takes the case's values and page 0's choices then; the
  // status bar names a blank load cell without it, nameCell, from the table
  // its grids are laid out from, LoadGrids.h); the reinforcement pages of
  // both methods and the schematic page, which open only for a case that
  // passes the check (or, page 5, is refused for its bars alone), on first
  // use.
  PageConditions* conditions = nullptr;
  PageOnFirstUse<PageShape> shape;
  PageOnFirstUse<PageLoads> loads;
  PageOnFirstUse<PagePositions> positions;
  PageOnFirstUse<PageHangingBars> hanging;
  PageOnFirstUse<PageReinforcement> rebar;
  PageOnFirstUse<PageReinforcementLimitState> rebarLimitState;
  PageOnFirstUse<PageSchematic> schematic;

  // Set while a case just made, opened or imported is copied into the
  // pages (NewCaseToForm, PageTransfer.h). Between two such copies the pages
  // keep what the engineer typed or chose where an option chosen later
  // hides it: the footing of a shape without one, the counterfort count of
  // the inclined front wall, the check pattern under the limit-state
  // method, the hanging-bar choices a shape or count decides; choosing the
  // option back brings it back. A new case's copy shows the case's own
  // values in every box and forgets what was kept.
  bool showingNewCase = false;

  // What a page asks of the window.
  // The reinforcement page's result grids are to be laid out again (a
  // shape, count or option they follow was chosen).
  std::function<void()> layOutResultGrids;
  // An option or check box was clicked, a box left, a dialog closed: the
  // case takes the pages' values and the command state follows it.
  std::function<void()> valueChanged;
  // An allowable-stress bar box was left: the whole form goes into the
  // case and the page shown is refreshed (its member checked again).
  std::function<void()> barBoxLeft;
  // The controls under root were built after the window (a tab built on
  // first use): the window follows their changes as it follows the
  // others'.
  std::function<void(QWidget* root)> controlsBuilt;

  // What the pages saw of the engineer's typing that the case does not
  // hold (the width's box typed into last), for the input check; a case
  // just made, opened or imported starts with none (NewCaseToForm).
  InputCheck::CheckOptions checkOptions;

  // The name of the grid cell an input of the case is (InputPlaces), or
  // nothing; the refusal shown names it.
  std::function<QString(const CheckInput&)> nameCell;
  // nameCell as the check's messages name a place (InputFindings::PlaceName).
  InputFindings::PlaceName PlaceName() const {
    return [this](const CheckInput& input) { return nameCell ? nameCell(input).toStdString() : std::string(); };
  }

  // The commands whose state follows the input check: the main toolbar's
  // "Cal" and "Print" buttons, the print item of the File menu and the
  // calculate menu (null until the window names them).
  void SetCommandTargets(Toolbar* tlbMain, QAction* mnuPrint, QMenu* mnuCal);
  // Runs the silent input check for its verdict alone (the check positions
  // stay as the pages hold them) and enables the print command and the
  // reinforcement and schematic pages exactly when the case passes (the
  // calculate command stays open and answers a refused case itself). While
  // the case is refused, the status bar and the tooltips of the calculate
  // and print buttons say why: the check's first refusal; the text goes
  // when the case passes.
  void UpdateCommandState();
  // The text of the status bar's first panel (field hints).
  void SetStatusText(const QString& text);
  // The refusal the status bar shows while the commands are closed; empty
  // when it shows none. Every page refresh shows it again.
  const QString& RefusalShown() const { return refusalShown_; }

 protected:
  explicit PageHost(DesignCase& designCase) : case_(designCase) {}
  ~PageHost() = default;
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;

 private:
  DesignCase& case_;
  Toolbar* tlbMain_ = nullptr;
  QAction* mnuPrint_ = nullptr;
  QMenu* mnuCal_ = nullptr;
  QString refusalShown_;
};
