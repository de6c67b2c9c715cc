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

// The fixed cells: the headings of the level-and-intensity grids, and the
// ground-reaction grid's second titles of its rows.
const char* const kLevelIntensityHeadings[3] = {"No.", "標高(m)", "強度(kN/m2)"};
const char* const kReactionRowTitles[3] = {"反力(kN/m2)", "反力(kN/m2)", "作用幅(m)"};

// The heading of column col (row 0); the ground reaction's second case by
// its name there.
QString ColumnHeading(Grid grid, int col, int secondCase) {
  if (grid != Grid::Reaction) return kLevelIntensityHeadings[col];
  switch (col) {
    case 0: return "No.";
    case 2: return "常  時";
    case 3: return secondCase == 1 ? "地震時" : secondCase == 2 ? "引波時" : "";
    default: return "";
  }
}

// The title of data row row (from 1) in fixed column col: the point's
// label, and in the ground reaction's second fixed column what the row
// holds.
QString RowTitle(Grid grid, int row, int col) {
  if (col == 1) return kReactionRowTitles[row - 1];
  return grid == Grid::EarthPressure ? 荷重土圧RowLabel(row) : QString::fromStdString(DesignCase::PointLabel(row - 1));
}

// The grid's rows and columns as it is laid out, the fixed ones included.
int RowsOf(Grid grid, int changePoints) {
  switch (grid) {
    case Grid::EarthPressure: return changePoints >= 2 ? 2 * changePoints - 1 : 0;
    case Grid::ResidualWater: return 3;
    default: return 4;
  }
}
int ColsOf(Grid grid, int secondCase) { return grid == Grid::Reaction && (secondCase == 1 || secondCase == 2) ? 4 : 3; }
int FixedColsOf(Grid grid) { return grid == Grid::Reaction ? 2 : 1; }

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
void Finish(FlexGrid* g, Grid grid) {
  for (int c = 0; c < g->Cols(); ++c) {
    g->SetFixedAlignment(c, FlexGrid::CenterCenter);
    g->SetColAlignment(c, c == 0 ? FlexGrid::LeftCenter : FlexGrid::RightCenter);
  }
  for (int r = 0; r < g->Rows(); ++r) g->SetRowHeight(r, kRowHeight);
  SizeToCells(g);
  for (int r = 1; r < g->Rows(); ++r) g->SetTextMatrix(r, 0, RowTitle(grid, r, 0));
}

// Three columns "No.", "標高(m)", "強度(kN/m2)" over rows rows.
void LevelIntensityGrid(FlexGrid* g, Grid grid, int rows) {
  const bool earthPressure = grid == Grid::EarthPressure;
  if (earthPressure) g->SetRedraw(false);
  g->SetCols(3);
  g->SetRows(rows);
  static const int widths[3] = {400, 1100, 1100};
  for (int c = 0; c < 3; ++c) {
    g->SetTextMatrix(0, c, ColumnHeading(grid, c, 0));
    g->SetColWidth(c, widths[c]);
  }
  Finish(g, grid);
  if (earthPressure) g->SetRedraw(true);
}

}  // namespace

QString 荷重土圧RowLabel(int r) { return QString::fromStdString(DesignCase::EarthPointLabel(r - 1)); }

int TabOf(Grid grid) { return static_cast<int>(grid); }

QString Caption(Grid grid, int index, int secondCase) {
  if (grid == Grid::PullBack || grid == Grid::Reaction) return {};
  if (index == 0) return "常  時";
  return secondCase == 2 ? "引き波時" : "地震時";
}

QStringList CellHeadings(Grid grid, int index, int row, int col, int changePoints, int secondCase) {
  const int fixedCols = FixedColsOf(grid);
  if (row < 1 || row >= RowsOf(grid, changePoints) || col < fixedCols || col >= ColsOf(grid, secondCase)) return {};
  QStringList words{Caption(grid, index, secondCase), ColumnHeading(grid, col, secondCase)};
  for (int c = 0; c < fixedCols; ++c) words << RowTitle(grid, row, c);
  return words;
}

void SetGrid荷重土圧(FlexGrid* grid, int count) { LevelIntensityGrid(grid, Grid::EarthPressure, 2 * count - 1); }
void SetGrid荷重土圧2(FlexGrid* grid, int count) { LevelIntensityGrid(grid, Grid::EarthPressure, 2 * count - 1); }
void SetGrid荷重残留水圧(FlexGrid* grid) { LevelIntensityGrid(grid, Grid::ResidualWater, RowsOf(Grid::ResidualWater, 0)); }
void SetGrid荷重引波圧(FlexGrid* grid) { LevelIntensityGrid(grid, Grid::PullBack, RowsOf(Grid::PullBack, 0)); }

void SetGrid荷重地盤反力(FlexGrid* g, int secondCase) {
  constexpr Grid kGrid = Grid::Reaction;
  g->SetRedraw(false);
  g->SetCols(4);
  g->SetRows(RowsOf(kGrid, 0));
  g->SetColWidth(0, 400);
  g->SetColWidth(1, 1100);
  g->SetColWidth(2, 1100);
  g->SetTextMatrix(0, 0, ColumnHeading(kGrid, 0, secondCase));
  g->SetTextMatrix(0, 1, ColumnHeading(kGrid, 1, secondCase));
  for (int r = 1; r < g->Rows(); ++r) g->SetTextMatrix(r, 1, RowTitle(kGrid, r, 1));
  g->SetTextMatrix(0, 2, ColumnHeading(kGrid, 2, secondCase));
  if (ColsOf(kGrid, secondCase) == 4) {
    g->SetTextMatrix(0, 3, ColumnHeading(kGrid, 3, secondCase));
    g->SetColWidth(3, 1100);
  } else {
    g->SetCols(3);
  }
  Finish(g, kGrid);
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
