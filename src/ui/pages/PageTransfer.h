// The two transfers between the input pages and the design case.
//
// FormToData copies every input control into the design case through its
// setters (so a value that differs marks the case changed) and ends with
// the drawing offset step; DataToForm copies every stored input back into
// the controls in their display forms, then the limit-state bar choices,
// and ends with UpdateCommandState. Both go through the groups in one fixed
// order:
//   1 job title, standard, check pattern, residual-water and negative-uplift
//     switches, design method          (design-conditions page)
//   2 material values, crack-width coefficient, switches
//   3 partial safety factors
//   4 option groups
//   5 elevations, tide levels, unit weights, allowable stresses, bar grades,
//     covers
//   6 shape type, counterfort count, dimensions   (shape page)
//   7 loads and dynamic water                     (load page)
//   8 check positions                             (check-position page)
//   9 surcharge, traction and the limit-state negative uplift
//                                                 (design-conditions page)
//  10 hanging bars, then the allowable-stress reinforcement
//                                         (hanging-bar and reinforcement pages)
//     and, into the case, a limit-state bar box typed into and not left
// Each group is a function of its page's unit in src/ui/pages, called from
// PageTransfer.cpp in this order. The transfers reach the pages through the
// main window's controls (MainForm.h) and sit below the window's input
// pages, which call them.
// A page built on first use (PageHost::PageOnFirstUse) takes part in both
// once it is built, and the page's build shows the case. Before, FormToData
// stores every value it would show as the text it would show it: the
// shape, check-position and hanging-bar pages through what their options
// and boxes would hold (PageShape.h, PagePositions.h, PageHangingBars.h),
// the loads through PageLoads::LoadsAsShown, tabs 2 and 3 of the
// design-conditions page through the texts their boxes would show
// (PageConditions.h); the reinforcement pages' boxes give back what the
// case holds until a bar is typed, so the case alone holds their values.
// A value is thus stored as its box or cell shows it from the first
// transfer after a case is opened, whether or not its page was ever
// built, and building a page changes nothing in the case.
// FormToData then puts the load grids' editors back on their first cells;
// FormValuesToData copies the same values and leaves the editors where
// they are (a value changed while the engineer works on a page).
#pragma once

class PageHost;

void FormToData(PageHost& pages);
void FormValuesToData(PageHost& pages);
void DataToForm(PageHost& pages);
// DataToForm for a case just made, opened or imported: every box shows the
// case's value, also a box the chosen options hide, and what the pages kept
// of the case before is forgotten (PageHost::showingNewCase).
void NewCaseToForm(PageHost& pages);
