/*
 * Holds the one installed view of the reinforcement page and writes formatted results into its
 * grids. A Fill covers one grid and keeps its redraw off for as long as it lives. UltimateRows and
 * ServiceRows lay out one column of results through it, either with values or emptied when the
 * position is not checked. CaseSwitches decides from the design case which optional rows exist.
 */
#include "limitstate/GenGrid.h"

#include "base/Format.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"

namespace GenGrid {

namespace {
// Null until Install is called, and the callers of Current test for that. The pointer is not
// owned: a view must be uninstalled with Install(nullptr) before it is destroyed.
View* current = nullptr;
}  // namespace

View* Current() { return current; }
void Install(View* view) { current = view; }

std::string KindText(std::int16_t kind) { return Typedef1::RebarTextFromIndex(kind); }
std::string PitchText(double pitch) { return FormatNumber(pitch, "#0"); }
std::string CountText(double count) { return FormatNumber(count, "##"); }

void ShowBarChoices() {
  View* view = Current();
  if (!view) return;
  MaeBoxTexts(*view);
  TeiBoxTexts(*view);
  FucBoxTexts(*view);
  FhkBoxTexts(*view);
  NukBoxTexts(*view);
}

// Redraw stays off until the destructor runs, so it comes back on even when a caller returns early
// or an exception passes.
Fill::Fill(View& view, Grid grid) : view_(view), grid_(grid), rows_(view.Rows(grid)) {
  view_.SetRedraw(grid_, false);
}

Fill::~Fill() { view_.SetRedraw(grid_, true); }

void Fill::Text(int row, int col, const std::string& text) {
  if (Has(row)) view_.SetTextMatrix(grid_, row, col, text);
}

void Fill::Number(int row, int col, double value, const char* mask) {
  if (Has(row)) view_.SetTextMatrix(grid_, row, col, FormatNumber(value, mask));
}

// Only the exact text "OK" gives blue; an empty judgement turns red. The colour call names no
// cell, so the cell must be made current first.
void Fill::JudgeColour(int row, int col, const std::string& judge) {
  if (!Has(row)) return;
  view_.SetCurrentCell(grid_, row, col);
  view_.SetCellForeColor(grid_, judge == "OK" ? kBlue : kRed);
}

void Fill::Judgement(int row, int col, const std::string& judge) {
  Text(row, col, judge);
  JudgeColour(row, col, judge);
}

// A surface value up to and including 0.0001 counts as no chloride check: the cell shows a black
// "---" and judge is ignored.
void Fill::Chloride(int row, int col, double surface, const std::string& judge) {
  if (!Has(row)) return;
  const bool shown = surface > 0.0001;
  view_.SetTextMatrix(grid_, row, col, shown ? judge : "---");
  view_.SetCurrentCell(grid_, row, col);
  view_.CenterCell(grid_);
  view_.SetCellForeColor(grid_, !shown ? kBlack : judge == "OK" ? kBlue : kRed);
}

// The colour follows code, not the text: 1.0 and above is red, 0 is blue.
void Fill::Concrete(int row, int col, const std::string& judge, double code) {
  if (!Has(row)) return;
  view_.SetTextMatrix(grid_, row, col, judge);
  view_.SetCurrentCell(grid_, row, col);
  view_.CenterCell(grid_);
  view_.SetCellForeColor(grid_, code >= 1.0 ? kRed : kBlue);
}

// The first switch is on for any nonzero setting, the other two only for exactly 1. They fill
// Switches by position, so the order matters.
Switches CaseSwitches() {
  const CBlockInfo& bi = Typedef::BlockInfo();
  return {bi.SdGsw() != 0, bi.示方Sw() == 1, bi.K2007Sw() == 1};
}

// With shear false the shear rows are left untouched. The ratio cells show the number and carry
// the judgement only as their colour.
void UltimateRows(Fill& f, int col, bool checked, const UltimateColumn& v, bool shear, int shearRow) {
  if (!checked) {
    for (int row = 2; row <= 6; ++row) f.Empty(row, col);
    if (shear)
      for (int row = shearRow; row <= shearRow + 2; ++row) f.Empty(row, col);
    return;
  }
  f.Number(2, col, v.Md, "#0.000");
  f.Number(3, col, v.d, "#0.0");
  f.Number(4, col, v.As, "#0.000");
  f.Number(5, col, v.Mud, "#0.000");
  f.Number(6, col, v.ratio, "#0.000");
  f.JudgeColour(6, col, v.judge);
  if (!shear) return;
  f.Number(shearRow, col, v.Vd, "#0.000");
  f.Number(shearRow + 1, col, v.Vcd, "#0.000");
  f.Number(shearRow + 2, col, v.shearRatio, "#0.000");
  f.JudgeColour(shearRow + 2, col, v.shearJudge);
}

void ServiceRows(Fill& f, int col, bool checked, const ServiceColumn& v, const Switches& sw) {
  // The optional rows close up. With shear on, chloride is row 11 and concrete 12; with shear off
  // they are 8 and 9. Without chloride, concrete takes the chloride row.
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
  f.Judgement(7, col, v.crack);
  if (sw.shear) {
    f.Number(8, col, v.Vd, "#0.000");
    f.Number(9, col, v.Vcd, "#0.000");
    f.Judgement(10, col, v.shear);
  }
  if (sw.chloride) f.Chloride(chlorideRow, col, v.surface, v.chloride);
  if (sw.concrete) f.Concrete(concreteRow, col, v.concrete, v.concreteCode);
}

}  // namespace GenGrid
