// Page 5, reinforcement, under the limit-state method: the tab set
// sstRoot[7] with one frame fra_tab7(t) per member tab, the member's result
// grids and the bar boxes over its ultimate grid, in which the engineer
// chooses the bars of every check position.
//
// Entering the page (or clicking a tab) runs the engine's force stage when
// its results are stale, then every member's checks and grid step. Leaving
// a bar box typed into stores the choice and, when it changed, re-runs
// only that member's checks and grid, marks the case changed and the
// report in the print folder no longer its (ReportRun::State::Disown); the
// engine's results stay valid, so the next calculate command writes the
// report of what is on screen without running the engine again. A command that reads the pages stores the text typed into
// the box it does not leave in the same way; a box nobody typed into
// stores nothing (what a data file holds stays for the input check). A
// pitch or count box takes a whole number within its range or nothing
// (AmountInput), a kind box a bar of the table, which its tooltip lists;
// no pitch shows empty (BarAmounts::PitchText), as on the allowable-stress
// page. The command state then follows the case (PageHost.h). The grids
// are written by the engine's grid steps through the view this page
// installs (ui/results/ResultGridSteps.h).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "limitstate/EngineSteps.h"
#include "limitstate/LimitStateResults.h"
#include "ui/results/ResultGridSteps.h"

namespace ReportRun {
struct State;
}
class FlexGrid;
class DesignCase;
class PageHost;
class QFrame;
class QLabel;
class TextBox;

class PageReinforcementLimitState {
 public:
  // lastRun: the results of the engine's last run for designCase, which
  // the window keeps; the page's force stage replaces them and its checks
  // write into them. report: the state of the report runs for
  // designCase, which the window keeps: the force stage's trace is made
  // with the rights of the case's files (its rights), and a bar choice
  // changed makes its report no longer the case's (its Disown).
  PageReinforcementLimitState(PageHost& form, DesignCase& designCase, LastRun& lastRun, ReportRun::State& report);
  ~PageReinforcementLimitState();
  // The frames, notes and bar boxes (inputs, there from the start); the
  // result grids are built on their first layout or use.
  void Build();
  // Builds the result grids (below the boxes) unless they are built.
  void BuildGrids();

  // Lays the limit-state grids out for the options the pages show (the
  // reinforcement page's grid set-up calls it).
  void LayOutGrids();
  // The refresh of the limit-state tab set.
  void Refresh();
  // The last group of the copy into the pages: every bar box from the
  // stored bar choices.
  void ChoicesToForm();
  // The last group of the copy into the case: a bar box holding a typed
  // text (the one with the focus, which a command reads without leaving it)
  // stored as leaving it stores it, after the check of what was typed has
  // taken it (TypedInput::FocusedInputAccepted). Boxes nobody typed into
  // hold the stored choices already.
  void TypedChoicesToData();

  std::array<QFrame*, 7> fra_tab7{};
  // Null until BuildGrids.
  FlexGrid* GAM_frontWall = nullptr;
  FlexGrid* GAM_frontWall2 = nullptr;
  FlexGrid* GBM_frontWall = nullptr;
  FlexGrid* GBM_frontWall2 = nullptr;
  FlexGrid* GAM_baseSlab = nullptr;
  FlexGrid* GAM_baseSlab2 = nullptr;
  FlexGrid* GBM_baseSlab = nullptr;
  FlexGrid* GBM_baseSlab2 = nullptr;
  FlexGrid* GAM_footing = nullptr;
  FlexGrid* GBM_footing = nullptr;
  FlexGrid* GAS_footing = nullptr;
  FlexGrid* GBS_footing = nullptr;
  FlexGrid* GAM_counterfort = nullptr;
  FlexGrid* GBM_counterfort = nullptr;
  FlexGrid* GAM_pullOut = nullptr;
  std::array<TextBox*, 16> txtFlexLimitState_FrontWallS{};
  std::array<TextBox*, 8> txtFlexLimitState_FrontWall{};
  std::array<TextBox*, 16> txtFlexLimitState_FrontWallS2{};
  std::array<TextBox*, 8> txtFlexLimitState_FrontWall2{};
  std::array<TextBox*, 12> txtFlexLimitState_BaseSlabS{};
  std::array<TextBox*, 6> txtFlexLimitState_BaseSlab{};
  std::array<TextBox*, 12> txtFlexLimitState_BaseSlabS2{};
  std::array<TextBox*, 6> txtFlexLimitState_BaseSlab2{};
  std::array<TextBox*, 4> txtFlexLimitState_FootingS{};
  std::array<TextBox*, 2> txtFlexLimitState_Footing{};
  std::array<TextBox*, 18> txtFlexLimitState_CounterfortS{};
  std::array<TextBox*, 18> txtFlexLimitState_Counterfort{};
  std::array<TextBox*, 4> txtFlexLimitState_PullOutS{};
  std::array<TextBox*, 4> txtFlexLimitState_PullOut{};
  // The notes on the counterfort tab.
  std::array<QLabel*, 4> LblFFF{};

 private:
  class View;
  struct Editor;

  void BuildBoxes();
  void WireEditors();
  // Leaving box index of the editor's array.
  void BoxLeft(const Editor& e, int index);
  // Runs one member's checks and grid; a calculation error is shown as a
  // message naming the member. False when one was.
  bool Recheck(EngineSteps::Member member);

  PageHost& f_;
  DesignCase& case_;
  LastRun& lastRun_;
  ReportRun::State& report_;
  std::unique_ptr<View> view_;
  std::vector<Editor> editors_;
  bool refreshing_ = false;
};
