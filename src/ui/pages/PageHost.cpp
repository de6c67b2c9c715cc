#include "ui/pages/PageHost.h"

#include <QAction>
#include <QMenu>
#include <QVariant>
#include <string>

#include "design/DesignCase.h"
#include "design/InputCheck.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/Toolbar.h"

namespace {

// The property of a command button that keeps its own tooltip.
constexpr const char* kOwnTip = "ownToolTip";

}  // namespace

void PageHost::SetCommandTargets(Toolbar* tlbMain, QAction* mnuPrint, QMenu* mnuCal) {
  tlbMain_ = tlbMain;
  mnuPrint_ = mnuPrint;
  mnuCal_ = mnuCal;
}

void PageHost::SetStatusText(const QString& text) { stbMain->SetPanelText(1, text); }

void PageHost::UpdateCommandState() {
  DesignCase& c = case_;
  const InputFindings::CheckVerdict verdict = InputFindings::Check(c, {}, checkOptions);
  const bool valid = verdict.Passed();
  // A case refused for its bars alone keeps the reinforcement page open:
  // the bars are chosen there.
  const bool rebar = valid || InputCheck::OnReinforcementPage(verdict.refusal.input);
  // A grid cell the refusal names is named by its row and column.
  const QString cell = valid || !nameCell ? QString() : nameCell(verdict.refusal.input);
  const QString refusal =
      valid ? QString() : QString::fromStdString(verdict.refusal.message) + (cell.isEmpty() ? QString() : "「" + cell + "」");
  if (tlbMain_) {
    // The buttons' tooltips say why the case is not complete, below their
    // own words. 計算 stays open: given, it answers with the check's
    // refusal and puts the cursor where the input is missing; printing
    // waits for a complete case.
    for (const char* key : {"Cal", "Print"}) {
      const int index = tlbMain_->IndexOf(key);
      QAction* button = tlbMain_->Button(index);
      if (!button->property(kOwnTip).isValid()) button->setProperty(kOwnTip, button->toolTip());
      const QString own = button->property(kOwnTip).toString();
      button->setToolTip(refusal.isEmpty() ? own : own + "\n" + refusal);
      tlbMain_->SetButtonEnabled(index, std::string(key) == "Cal" || valid);
    }
  }
  tlbItem->SetButtonEnabled(6, rebar);
  tlbItem->SetButtonEnabled(7, valid);
  mnuInput[5]->setEnabled(rebar);
  mnuInput[6]->setEnabled(valid);
  if (mnuPrint_) mnuPrint_->setEnabled(valid);
  if (mnuCal_) {
    mnuCal_->setEnabled(true);
    mnuCal_->menuAction()->setEnabled(true);
  }
  // The status bar says why the commands are closed, in the words of the
  // check with messages, when that changes; the text goes when the case
  // passes. A box's hint written over it stays until the next refresh of a
  // page shows the refusal again.
  if (refusal != refusalShown_) {
    if (!refusal.isEmpty())
      SetStatusText(refusal);
    else if (stbMain->PanelText(1) == refusalShown_)
      SetStatusText("");
  }
  refusalShown_ = refusal;
}
