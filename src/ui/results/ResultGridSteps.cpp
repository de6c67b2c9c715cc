/*
 * Fills the limit-state result grids through a View and sets the texts of the bar boxes over them.
 * ShowMember hands the results to one member's grid step; ShowSlabGrids is the common body for
 * members made of positions and faces, and copies check results into column structs that
 * UltimateRows and ServiceRows turn into cells. Cells are written through a Fill, which holds its
 * grid's redrawing off and drops writes past the last row. Colouring and centring act on the
 * view's current cell, so the cell must be made current first.
 */
#include "ui/results/ResultGridSteps.h"

#include "base/Format.h"
#include "base/BarTables.h"
#include "design/BarAmounts.h"
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"

namespace ResultGridSteps {

std::string KindText(std::int16_t kind) { return BarTables::RebarTextFromIndex(kind); }
std::string PitchText(double pitch) {
  return BarAmounts::PitchText(pitch, [](double p) { return FormatNumber(p, "#0"); });
}
std::string CountText(double count) {
  return BarAmounts::AmountText(count, [](double c) { return FormatNumber(c, "##"); });
}

void ShowMember(const DesignCase& designCase, EngineRun::Member member, const LimitStateResults& results,
                View* view) {
  if (!view) return;
  switch (member) {
    case EngineRun::Member::FrontWall: ShowFrontWall(designCase, results, *view); break;
    case EngineRun::Member::BaseSlab: ShowBaseSlab(designCase, results, *view); break;
    case EngineRun::Member::Footing: ShowFooting(designCase, results, *view); break;
    case EngineRun::Member::Counterfort: ShowCounterfort(designCase, results, *view); break;
    case EngineRun::Member::PullOut: ShowPullOut(designCase, results, *view); break;
    // The material values are no member of the page, and have no grid.
    case EngineRun::Member::Material: break;
  }
}

void ShowBarChoices(const DesignCase& designCase, View& view) {
  FrontWallBoxTexts(designCase, view);
  BaseSlabBoxTexts(designCase, view);
  FootingBoxTexts(designCase, view);
  CounterfortBoxTexts(designCase, view);
  PullOutBoxTexts(designCase, view);
}

// The row count is read once, so the grid's layout must be finished before the Fill is made.
Fill::Fill(View& view, Grid grid) : view_(view), grid_(grid), rows_(view.Rows(grid)) {
  view_.SetRedraw(grid_, false);
}

// Redrawing comes back when the Fill leaves its scope, on an early return as well.
Fill::~Fill() { view_.SetRedraw(grid_, true); }

void Fill::Text(int row, int col, const std::string& text) {
  if (Has(row)) view_.SetTextMatrix(grid_, row, col, text);
}

void Fill::Number(int row, int col, double value, const char* mask) {
  if (Has(row)) view_.SetTextMatrix(grid_, row, col, FormatNumber(value, mask));
}

void Fill::JudgeColour(int row, int col, const std::string& judge) {
  if (!Has(row)) return;
  view_.SetCurrentCell(grid_, row, col);
  view_.SetCellForeColor(grid_, judge == "OK" ? kBlue : kRed);
}

void Fill::Ratio(int row, int col, bool judged, double ratio, const std::string& judge) {
  if (!judged) {
    // Only the text is cleared. The old colour stays but does not show, and the next judged ratio
    // sets it anew.
    Empty(row, col);
    return;
  }
  Number(row, col, ratio, "#0.000");
  JudgeColour(row, col, judge);
}

void Fill::Judgement(int row, int col, const std::string& judge) {
  Text(row, col, judge);
  JudgeColour(row, col, judge);
}

void Fill::Chloride(int row, int col, double surface, const std::string& judge) {
  if (!Has(row)) return;
  // The bound itself is excluded: a concentration of exactly 0.0001 still gives "---".
  const bool shown = surface > 0.0001;
  view_.SetTextMatrix(grid_, row, col, shown ? judge : "---");
  view_.SetCurrentCell(grid_, row, col);
  view_.CenterCell(grid_);
  // Black is set outright because the cell may still hold the blue or red of an earlier judgement.
  view_.SetCellForeColor(grid_, !shown ? kBlack : judge == "OK" ? kBlue : kRed);
}

void Fill::Concrete(int row, int col, const std::string& judge, double code) {
  if (!Has(row)) return;
  view_.SetTextMatrix(grid_, row, col, judge);
  view_.SetCurrentCell(grid_, row, col);
  view_.CenterCell(grid_);
  // The colour follows the code alone, whatever the text says: 0.9 gives blue, 1.0 gives red.
  view_.SetCellForeColor(grid_, code >= 1.0 ? kRed : kBlue);
}

Switches CaseSwitches(const DesignCase& designCase) {
  return {designCase.SdGsw() != 0, designCase.示方Sw() == 1, designCase.K2007Sw() == 1};
}

// An unchecked column is emptied over the same rows that a checked one writes, so no value of an
// earlier fill remains. With shearRow 10 the shear rows are 10 to 12, and rows 7 to 9 are left
// alone.
void UltimateRows(Fill& f, int col, bool checked, const UltimateColumn& v, bool shear, int shearRow) {
  if (!checked) {
    for (int row = 2; row <= 6; ++row) f.Empty(row, col);
    if (shear)
      for (int row = shearRow; row <= shearRow + 2; ++row) f.Empty(row, col);
    return;
  }
  // A section without bars has no capacity to judge by.
  const bool bars = v.As > 0;
  f.Number(2, col, v.Md, "#0.000");
  f.Number(3, col, v.d, "#0.0");
  f.Number(4, col, v.As, "#0.000");
  f.Number(5, col, v.Mud, "#0.000");
  f.Ratio(6, col, bars, v.ratio, v.judge);
  if (!shear) return;
  f.Number(shearRow, col, v.Vd, "#0.000");
  f.Number(shearRow + 1, col, v.Vcd, "#0.000");
  f.Ratio(shearRow + 2, col, bars, v.shearRatio, v.shearJudge);
}

void ServiceRows(Fill& f, int col, bool checked, const ServiceColumn& v, const Switches& sw) {
  // With shear and chloride on, chloride takes row 11 and concrete row 12; with both off, concrete
  // moves up to row 8. With chloride off the two numbers are equal, but then the chloride row is
  // not written.
  const int chlorideRow = sw.shear ? 11 : 8;
  const int concreteRow = chlorideRow + (sw.chloride ? 1 : 0);
  if (!checked) {
    for (int row = 2; row <= 7; ++row) f.Empty(row, col);
    if (sw.shear)
      for (int row = 8; row <= 10; ++row) f.Empty(row, col);
    if (sw.chloride) f.Empty(chlorideRow, col);
    if (sw.concrete) f.Empty(concreteRow, col);
    return;
  }
  f.Number(2, col, v.Md, "#0.000");
  f.Number(3, col, v.sse, "#0.000");
  f.Number(4, col, v.w, "#0.000000");
  f.Number(5, col, v.coef, "#0.000000");
  f.Number(6, col, v.wlim, "#0.000000");
  if (v.bars)
    f.Judgement(7, col, v.crack);
  else
    f.Empty(7, col);
  if (sw.shear) {
    f.Number(8, col, v.Vd, "#0.000");
    f.Number(9, col, v.Vcd, "#0.000");
    if (v.bars)
      f.Judgement(10, col, v.shear);
    else
      f.Empty(10, col);
  }
  if (sw.chloride) {
    if (v.bars)
      f.Chloride(chlorideRow, col, v.surface, v.chloride);
    else
      f.Empty(chlorideRow, col);
  }
  if (sw.concrete) {
    if (v.bars)
      f.Concrete(concreteRow, col, v.concrete, v.concreteCode);
    else
      f.Empty(concreteRow, col);
  }
}

void SlabBoxTexts(View& view, int n, const SlabBars& bars, const SlabFace (&faces)[2]) {
  for (int s = 0; s <= 1; ++s) {
    for (int p = 0; p < n; ++p) {
      // With n = 4, position 1 writes kinds 2 and 10 here, then kinds 3 and 11, then pitches 1 and
      // 5.
      for (int k : {2 * p, 2 * p + 2 * n}) view.SetBoxText(faces[s].kinds, k, KindText(bars.kind1[p][s]));
      for (int k : {2 * p + 1, 2 * p + 1 + 2 * n}) view.SetBoxText(faces[s].kinds, k, KindText(bars.kind2[p][s]));
      for (int k : {p, p + n}) view.SetBoxText(faces[s].pitches, k, PitchText(bars.pitch[p][s]));
    }
  }
}

void ShowSlabGrids(const DesignCase& designCase, View& view, const SlabMember& m) {
  const Switches sw = CaseSwitches(designCase);
  const SlabResults& r = m.results;
  for (int s = 0; s <= 1; ++s) {
    Fill f(view, m.faces[s].ultimate);
    for (int p = 0; p < m.n; ++p) {
      const bool checked = m.checked(p);
      for (int c = 0; c <= 1; ++c) {
        UltimateColumn v;
        if (checked) {
          const SlabSectionResults& section = r.section(p, s);
          const SlabSectionChecks::Bending& bending = section.bending[c];
          const SlabSectionChecks::Shear& shear = section.shear[c][0];
          const SectionForces& forces = r.forces[p].ultimate[c][s];
          // Filled by position, in the field order of UltimateColumn. Many neighbours are doubles,
          // so a swapped pair would still compile and land in the wrong rows.
          v = {forces.Md,    bending.d,     bending.As, bending.Mud,
               bending.ratio, bending.judge, forces.Vd,  shear.Vcd,
               shear.ratio,      shear.judge};
        }
        // c = 0 takes columns 1 to n and c = 1 the n columns after them: with n = 3, position 1
        // and c = 1 give column 3 + 1 + 1 = 5.
        UltimateRows(f, m.n * c + p + 1, checked, v, sw.shear, 10);
      }
      m.showBoxes(view, m.faces[s], p, checked);
    }
  }
  SlabBoxTexts(view, m.n, m.bars(), m.faces);
  for (int s = 0; s <= 1; ++s) {
    Fill f(view, m.faces[s].service);
    for (int p = 0; p < m.n; ++p) {
      const bool checked = m.checked(p);
      ServiceColumn v;
      if (checked) {
        const SlabSectionResults& section = r.section(p, s);
        const SlabSectionChecks::Service& service = section.service;
        const SectionForces& forces = r.forces[p].service[s];
        // Also filled by position. The shear check read here is element [0][1], while the ultimate
        // columns read [c][0].
        v = {forces.Md,         service.sse,   service.w,     service.coef,
             service.wlim,      service.crackJudge, forces.Vd, section.shear[0][1].Vcd,
             section.shear[0][1].judge, m.surface(p, s), service.chlorideJudge, service.concreteJudge,
             service.flag};
        // Must follow the assignment above: its list leaves out bars, which resets it to the
        // default true.
        v.bars = section.bending[0].As > 0;
      }
      ServiceRows(f, p + 1, checked, v, sw);
    }
  }
}

}  // namespace ResultGridSteps
