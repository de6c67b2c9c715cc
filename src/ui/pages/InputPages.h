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
// This widget builds the controls the pages share (PageHost.h) and the
// pages, which build theirs on the tabs' pages (sstRoot[p]->Page(t)): page
// 0 with the window (its second and third tabs when they are first
// reached), the shape, loads, check-position, hanging-bar, reinforcement
// and schematic pages when they are first reached (PageHost::
// PageOnFirstUse); it
// switches and refreshes the pages and answers what a page asks of the
// window. The pages and the transfers (PageTransfer.h) stand below it and never
// call it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "limitstate/LimitStateResults.h"
#include "ui/pages/PageHost.h"

namespace ReportRun {
struct State;
}
class QMainWindow;
class QScrollArea;
class QSpacerItem;
struct CheckInput;

class InputPages : public QWidget, public PageHost {
  Q_OBJECT
 public:
  // Becomes the central widget of window, in a frame that scrolls when the
  // window is lower or narrower than the pages and the panel below them
  // (the focus scrolls into view with it); adds the page toolbar below the
  // window's toolbars and the status bar. The pages show and edit
  // designCase, which the window holds and which outlives them; the
  // reinforcement page of the limit-state method runs the engine into
  // lastRun, which the window keeps beside the case, writes its trace with
  // the rights report keeps for the case's files and tells report when a
  // bar choice makes the report no longer the case's (report: the state
  // of the report runs, which the window keeps beside the case).
  InputPages(QMainWindow* window, DesignCase& designCase, LastRun& lastRun, ReportRun::State& report);
  ~InputPages() override;

  // Switches to page (0 to 6), see ShowInputPage in InputPages.cpp. A
  // full switch puts the cursor in the page's first box (FocusFirstField),
  // unless the caller puts it in a box of its own choosing: then the
  // cursor waits outside every box until it does, so that no box is
  // entered and left on the way.
  void ShowInputPage(int page, bool cursorToFirstBox = true);
  // The pages show a case just made, opened or imported (NewCaseToForm,
  // PageTransfer.h) and open on page 0, switched to in full.
  void ShowNewCase();
  // A value was changed on the pages (a box or cell left, an option or
  // check box clicked, the chloride dialog closed): the case takes the
  // pages' values and the command state follows it at once. The
  // reinforcement page's bar boxes store and check their member
  // themselves when they are left; the command state follows them too.
  void CaseChanged();
  // Brings one page up to date with the case.
  void RefreshInputPage(int page);
  // After the calculate command, whatever it ended in: the page shown
  // shows the case as the command left it, the case a report was written
  // for: the reinforcement page's result grids are filled again (under
  // either method) and the schematic page's sketch is drawn again for a
  // case that passes the check. The other pages show nothing computed.
  void ShowCalculatedCase();
  // The window's caption: the application title, " - " and the data title
  // of pathName (folders and the data file's extension removed).
  void SetMainCaption(const std::string& pathName);
  // The tab set page shows (page 5 by the chosen design method).
  TabSet* TabSetOf(int page) const;
  // The cursor in the first enabled box of the tab page shows, in the
  // window's tab order (what is typed at once lands there); on a tab
  // without one, its first control that takes the focus, else its tabs.
  // Every full page switch ends with it.
  void FocusFirstField(int page);
  // Lays the reinforcement page's result grids out again for the shape,
  // counterfort count and options chosen (the reinforcement page fills it
  // in; nothing to lay out until then). While the page is shown that
  // happens at once; otherwise the grids are laid out (and built, the
  // first time) when the page is next shown, once, for the design method
  // it shows them under.
  void LayOutResultGrids();
  // The reinforcement page's refresh: lays out the grids of the shown
  // design method when a set-up is owed to them.
  void LayOutShownGrids();

  // Shows the page, tab and box of an input the check refused (the window
  // puts it here; InputPlaces.h): false, showing nothing, for an input
  // without a place. The schematic page, entered with a case the check
  // refuses, sends the engineer there.
  std::function<bool(const CheckInput&)> ShowRefusedInput;

 protected:
  // Tab and Shift+Tab from any control of the pages or of the panel below
  // them walk TabChain.
  bool focusNextPrevChild(bool next) override;
  // Ctrl+Tab and its kin from the panel below the pages turn the tabs of
  // the page shown.
  void keyPressEvent(QKeyEvent* e) override;
  // Keeps the scrolling frame from scrolling by keys, and follows the
  // control with the cursor when it moves.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The stops of Tab: the tabs of the page shown, the controls of the tab
  // shown in reading order (FocusOrder.h), then those of the panel below
  // the pages.
  std::vector<QWidget*> TabChain() const;
  void sstRoot_Click(int index);
  // Whether page 5 shows the allowable-stress tab set.
  bool AllowableStressChosen() const;
  // The engineer's switch to page (the page toolbar, the data-input
  // menu): the field of the page shown that has the cursor is left first,
  // with its checks, as a click elsewhere leaves it; one that refuses keeps
  // the page. Then ShowInputPage; the page shown asked for again brings
  // the cursor to its first box when it is off the page.
  void PageAsked(int page);
  // Whether w stands on one of the tab sets (not on the panel below them).
  bool OnTheTabSets(const QWidget* w) const;

  // The schematic page's refresh: the check with its messages decides
  // whether the page may be shown.
  void RefreshSchematic();

  // Places the frame of the limit-state negative uplift and the fixed-beam
  // switch right below the tab sets, in the room the layout keeps for them
  // at the bottom.
  void PlacePanelBelowPages();
  // The height of that room, pixels.
  int PanelHeight() const;
  // Whether the window is wide enough for the check box beside the frame.
  bool CheckBesideFrame() const;
  // The room below the tab sets, and the check box's left edge below the
  // frame.
  QSpacerItem* panelRoom_ = nullptr;
  int checkLeft_ = 0;
  // Scrolls the pages' frame so that w (one of its controls) is seen whole.
  void ScrollIntoView(QWidget* w);
  // One scroll bar: the tab set shown takes the page height it was made
  // for (kPageHeight), a tab taller than that scrolling its own controls,
  // where the window holds that height and the panel; in a window lower
  // than that, where the pages' frame scrolls anyway, the tab set is as
  // tall as the tab's controls, so that the frame's scroll bar alone
  // reaches them.
  void FitTabSetToWindow();
  // The tab set's height made for its pages, pixels.
  static int MadeHeight(TabSet* tabs);

  QMainWindow* window_;
  // The window's central frame, which scrolls the pages and the panel.
  QScrollArea* scroll_ = nullptr;
  // Set while CaseChanged runs.
  bool changing_ = false;
  // Connects the value changes of the controls under root to CaseChanged.
  void FollowValueChanges(QWidget* root);
  // A scrolled panel under root that changes its content fits the tab set
  // to the window again.
  void FollowScrollPanels(QWidget* root);
  // A page built on first use on the tab set tabs: its controls followed
  // as those of the pages built with the window.
  void PageBuilt(TabSet* tabs);
  // The build of a page that keeps what its controls would show until it
  // is built: the page, its controls followed, then what was kept shown.
  template <class P>
  std::function<void()> BuildShowingKept(P& page, int tabs) {
    return [this, &page, tabs] {
      page.Build();
      PageBuilt(sstRoot[tabs]);
      page.ShowKept();
    };
  }
  // Builds the page (0 to 6) that a switch to it shows, if it is not built
  // yet: page 5 that of the design method chosen.
  void BuildPage(int page);
  // While ShowInputPage selects a page's first tab: the switch refreshes
  // the page itself.
  int selectingFirstTab_ = 0;
  // A grid set-up is owed to the allowable-stress and to the limit-state
  // grids.
  bool allowableGridsOwed_ = true;
  bool limitStateGridsOwed_ = true;

  // The pages' own controls, handlers and transfer groups (PageHost names
  // them for one another).
  std::unique_ptr<PageConditions> conditions_;
  std::unique_ptr<PageShape> shape_;
  std::unique_ptr<PageLoads> loads_;
  std::unique_ptr<PagePositions> positions_;
  std::unique_ptr<PageHangingBars> hanging_;
  std::unique_ptr<PageReinforcement> rebar_;
  std::unique_ptr<PageReinforcementLimitState> rebarLimitState_;
  std::unique_ptr<PageSchematic> schematic_;
};
