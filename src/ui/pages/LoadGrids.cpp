#include "ui/pages/LoadGrids.h"

#include <algorithm>

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"

namespace LoadGrids {

namespace {

constexpr int kRowHeight = 300;

// The grid sized to its cells plus the border of 6 screen pixels.
void SizeToCells(FlexGrid* g) {
  int height = 0, width = 0;
  for (int r = 0; r < g->Rows(); ++r) height += g->RowHeight(r);
  for (int c = 0; c < g->Cols(); ++c) width += g->ColWidth(c);
  Twips::SetHeight(g, height + 6 * Twips::PerPixelY());
  Twips::SetWidth(g, width + 6 * Twips::PerPixelX());
}

// Fixed cells centred; data left in column 0, right elsewhere; rows 300
// twips; the grid sized; the row labels written.
void Finish(FlexGrid* g, bool earthPressure) {
  for (int c = 0; c < g->Cols(); ++c) {
    g->SetFixedAlignment(c, FlexGrid::CenterCenter);
    g->SetColAlignment(c, c == 0 ? FlexGrid::LeftCenter : FlexGrid::RightCenter);
  }
  for (int r = 0; r < g->Rows(); ++r) g->SetRowHeight(r, kRowHeight);
  SizeToCells(g);
  for (int r = 1; r < g->Rows(); ++r)
    g->SetTextMatrix(r, 0, earthPressure ? 荷重土圧RowLabel(r) : QString::fromStdString(DesignCase::PointLabel(r - 1)));
}

// Three columns "No.", "標高(m)", "強度(kN/m2)" over rows rows.
void LevelIntensityGrid(FlexGrid* g, int rows, bool earthPressure) {
  if (earthPressure) g->SetRedraw(false);
  g->SetCols(3);
  g->SetRows(rows);
  static const char* const headings[3] = {"No.", "標高(m)", "強度(kN/m2)"};
  static const int widths[3] = {400, 1100, 1100};
  for (int c = 0; c < 3; ++c) {
    g->SetTextMatrix(0, c, headings[c]);
    g->SetColWidth(c, widths[c]);
  }
  Finish(g, earthPressure);
  if (earthPressure) g->SetRedraw(true);
}

}  // namespace

QString 荷重土圧RowLabel(int r) { return QString::fromStdString(DesignCase::EarthPointLabel(r - 1)); }

void SetGrid荷重土圧(FlexGrid* grid, int count) { LevelIntensityGrid(grid, 2 * count - 1, true); }
void SetGrid荷重土圧2(FlexGrid* grid, int count) { LevelIntensityGrid(grid, 2 * count - 1, true); }
void SetGrid荷重残留水圧(FlexGrid* grid) { LevelIntensityGrid(grid, 3, false); }
void SetGrid荷重引波圧(FlexGrid* grid) { LevelIntensityGrid(grid, 4, false); }

void SetGrid荷重地盤反力(FlexGrid* g, int secondCase) {
  g->SetRedraw(false);
  g->SetCols(4);
  g->SetRows(4);
  g->SetColWidth(0, 400);
  g->SetColWidth(1, 1100);
  g->SetColWidth(2, 1100);
  g->SetTextMatrix(0, 0, "No.");
  g->SetTextMatrix(0, 1, "");
  g->SetTextMatrix(1, 1, "反力(kN/m2)");
  g->SetTextMatrix(2, 1, "反力(kN/m2)");
  g->SetTextMatrix(3, 1, "作用幅(m)");
  g->SetTextMatrix(0, 2, "常  時");
  if (secondCase == 1) {
    g->SetTextMatrix(0, 3, "地震時");
    g->SetColWidth(3, 1100);
  } else if (secondCase == 2) {
    g->SetTextMatrix(0, 3, "引波時");
    g->SetColWidth(3, 1100);
  } else {
    g->SetCols(3);
  }
  Finish(g, false);
  g->SetRedraw(true);
}

void GridEditBoxMove(FlexGrid* g, TextBox* editor) {
  g->SetCol(std::clamp(g->Col(), g->FixedCols(), g->Cols() - 1));
  g->SetRow(std::clamp(g->Row(), g->FixedRows(), g->Rows() - 1));
  Twips::Move(editor, Twips::Left(g) + g->CellLeft() + 30, Twips::Top(g) + g->CellTop() + 50,
              g->CellWidth() - 40, 240);
  editor->raise();
  editor->setText(g->Text());
  // Only the field with the focus shows a selection: an editor placed while
  // it has none selects its text when it takes it.
  if (editor->hasFocus())
    editor->selectAll();
  else
    editor->deselect();
}

void SkipGridCell(FlexGrid* g) {
  if (g->Col() == 1 && g->Row() % 2 == 1 && g->Row() > 2) g->SetCol(2);
}

}  // namespace LoadGrids
