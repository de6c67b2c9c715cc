/*
 * Helpers shared by the pages: some translate between option groups or text boxes and stored
 * codes, others open and show inputs by the selected load pattern. SecondLoadCase feeds both the
 * load grids and the surcharge fields, so the two follow one rule.
 */
#include "ui/pages/PageHelpers.h"

#include <QGroupBox>
#include <QLabel>

#include "base/TextChars.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PageShape.h"

std::int16_t GetOptIndex(const OptionGroup* group, std::int16_t stored) { return SelectionOr(group->Selection(), stored); }

// Zero is a real selection, so only a negative one falls back: -1 with 2 stored gives 2, 0 gives
// 0.
std::int16_t SelectionOr(int selection, std::int16_t stored) {
  return selection >= 0 ? static_cast<std::int16_t>(selection) : stored;
}

void SetOptIndex(OptionGroup* group, int index) { group->SetIndex(index); }

// Unedited text that still matches the stored kind returns it without parsing; text that names no
// kind keeps it too.
std::int16_t KindInBox(const TextBox* box, std::int16_t stored) {
  const std::string typed = box->text().toStdString();
  if (!box->isModified() && TextChars::TrimBlanks(typed) == BarTables::RebarTextFromIndex(stored)) return stored;
  return PageValues::BarKindIn(typed).value_or(stored);
}

void RestoreOptIndex(OptionGroup* group, int chosen) {
  if (chosen >= 0 && !group->Value(chosen)) SetOptIndex(group, chosen);
}

// Works from the current selections, which may not be stored in the case yet.
int SecondLoadCase(const PageHost& f) {
  const PageConditions& c = *f.conditions;
  const OptionGroup* p = c.opt検討パターン;
  return DesignCase::SecondLoadCase(p->Selection(), c.opt設計手法->Value(1));
}

void EnableSecondCaseLoads(PageHost& f) {
  const PageConditions& c = *f.conditions;
  PageLoads& l = *f.loads;
  const OptionGroup* p = c.opt検討パターン;
  const bool pullBack = p->Value(2);
  // The second case's grids wherever its loads are read; no selection at
  // all (a code only a data file brings) keeps them as under a pattern
  // with a second case.
  const int secondCase = SecondLoadCase(f);
  const bool second = secondCase != 0 || !p->Value(0);
  l.fra引波考慮[1]->setEnabled(second);
  l.fra引波考慮[1]->setVisible(second);
  // With pattern 2 and the residual-pressure check off, this grid stays hidden unless the second
  // case is 1.
  const bool residual = secondCase == 1 || !(p->Value(0) || (pullBack && c.chk残留水圧考慮->Value() != 1));
  l.fra引波考慮[2]->setVisible(residual);
  l.fra引波考慮[2]->setEnabled(residual);
}

void EnablePatternControls(PageHost& f) {
  PageConditions& c = *f.conditions;
  const OptionGroup* p = c.opt検討パターン;
  const bool pullBack = p->Value(2);
  c.fra引波考慮0->setEnabled(pullBack);
  c.chk残留水圧考慮->setEnabled(pullBack);
  c.chk負の揚圧考慮->setEnabled(pullBack);
  // A loads page not built yet takes them when it is built.
  if (f.loads.Built()) EnableSecondCaseLoads(f);
  // Pattern 1 opens the seismic water inputs, as pattern 2 opens the pull-back ones above.
  const bool seismic = p->Value(1);
  c.seismicWaterFrame->setEnabled(seismic);
  c.opt_dsu->Button(0)->setEnabled(seismic);
  c.opt_dsu->Button(1)->setEnabled(seismic);
}

void EnableSurchargeFields(PageHost& f) {
  PageConditions& c = *f.conditions;
  // A tab not built yet takes them when it is built.
  if (!c.tab2.Built()) return;
  const OptionGroup* p = c.opt検討パターン;
  // The first field stays open. A second case of 1 opens the middle one too; the value is used as
  // an index, so it must not exceed 2.
  bool on[3] = {true, false, false};
  const int secondCase = SecondLoadCase(f);
  if (secondCase != 0) {
    on[secondCase] = true;
  } else if (!p->Value(0)) {
    on[2] = true;
  }
  for (int k = 0; k < 3; ++k) {
    c.tab2->txt上載荷重[k]->setEnabled(on[k]);
    c.tab2->lb上載荷重[k]->setEnabled(on[k]);
  }
}
