// The load grids of the load page: their layouts and the placement of a
// grid's one cell editor over its current cell.
#pragma once

#include <QString>

class FlexGrid;
class OptionGroup;
class TextBox;

namespace LoadGrids {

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
