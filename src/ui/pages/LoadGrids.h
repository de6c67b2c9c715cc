// The load grids of the load page: their layouts, the words that head
// their cells (one table: the grids are laid out from it, and a cell is
// named from it without the grid, as the status bar and the input check
// name a blank load), and the placement of a grid's one cell editor over
// its current cell.
#pragma once

#include <QString>
#include <QStringList>

class FlexGrid;
class OptionGroup;
class TextBox;

namespace LoadGrids {

// The grids of the page, each on a tab of its own: the earth pressure and
// the residual water pressure (index 0 the normal case, 1 the second case),
// the pull-back wave pressure and the ground reaction.
enum class Grid { EarthPressure, ResidualWater, PullBack, Reaction };

// The tab of the load page that holds the grid.
int TabOf(Grid grid);

// The caption over the grid: "常  時" over the normal case's
// earth-pressure and residual-water grids, the second case's name over
// the other two ("引き波時" when the second case is the pull-back wave,
// secondCase 2 as PageHelpers SecondLoadCase gives it, "地震時" otherwise);
// none over the pull-back and ground-reaction grids.
QString Caption(Grid grid, int index, int secondCase);

// What names cell (row, col) of the grid as the page lays it out for
// changePoints (the earth-pressure grids; below 2 none is laid out) and the
// second case: its caption, its column's heading and its row's titles, in
// that order (the cell's name, with the tab's caption first, as its editor
// is named there); empty for a cell the grid has not, or a fixed one.
QStringList CellHeadings(Grid grid, int index, int row, int col, int changePoints, int secondCase);

// The earth-pressure grid for a layer count of 2 to 5: headings "No.",
// "標高(m)", "強度(kN/m2)" and 2·count − 2 data rows labelled "①", "②",
// "②’", "③" ... (the normal-case and the second-case grid look alike).
void SetGrid荷重土圧(FlexGrid* grid, int count);
void SetGrid荷重土圧2(FlexGrid* grid, int count);
// A residual-water grid (two data rows) and the pull-back grid (three).
void SetGrid荷重残留水圧(FlexGrid* grid);
void SetGrid荷重引波圧(FlexGrid* grid);
// The ground-reaction grid: reactions at the toe and heel and the width
// they act over, under "常  時" and the second case whose loads the pages
// show (1 "地震時", 2 "引波時", 0 none: PageHelpers SecondLoadCase).
void SetGrid荷重地盤反力(FlexGrid* grid, int secondCase);

// Label of data row r (1 to 8) of an earth-pressure grid: the point's layer
// number, primed for the top of a lower layer.
QString 荷重土圧RowLabel(int r);

// Keeps the current cell out of the fixed cells, lays the editor over it,
// copies the cell's text into the editor and, while the editor has the
// focus, selects it.
void GridEditBoxMove(FlexGrid* grid, TextBox* editor);
// In an earth-pressure grid: from the level cell of a primed row (its level
// is that of the row above) to the row's intensity cell.
void SkipGridCell(FlexGrid* grid);

}  // namespace LoadGrids
