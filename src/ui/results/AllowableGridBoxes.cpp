// Placing the bar boxes of the allowable-stress result grids over the
// cells of their bar rows.
#include <QWidget>

#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/results/AllowableGridLayouts.h"

void PlaceBoxInCell(FlexGrid& grid, QWidget& box) {
  Twips::SetLeft(&box, Twips::Left(&grid) + grid.CellLeft() + 5);
  Twips::SetTop(&box, Twips::Top(&grid) + grid.CellTop());
  Twips::SetWidth(&box, grid.CellWidth());
}

namespace {

void PlaceOver(FlexGrid& grid, TextBox* box, int row, int col) {
  grid.SetRow(row);
  grid.SetCol(col);
  PlaceBoxInCell(grid, *box);
}

// Kind boxes 2i and 2i + 1 and pitch box i over the rows of bar kind ①,
// bar kind ② and the pitch of column i + 1.
void PlaceSlabColumn(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int i) {
  const int r = grid.FixedRows();
  PlaceOver(grid, kinds[2 * i], r + 6, i + 1);
  PlaceOver(grid, kinds[2 * i + 1], r + 7, i + 1);
  PlaceOver(grid, pitches[i], r + 8, i + 1);
}

}  // namespace

void PlaceGridAllow(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int sections, int faces) {
  for (int i = 0; i < 2 * sections; ++i) {
    if (i < sections * faces) {
      PlaceSlabColumn(grid, kinds, pitches, i);
    } else {
      kinds[2 * i]->hide();
      kinds[2 * i + 1]->hide();
      pitches[i]->hide();
    }
  }
}

void PlaceGridAllowSides(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int sections, int faces) {
  for (int i = 0; i < sections * faces; ++i) PlaceSlabColumn(grid, kinds, pitches, i);
}

void PlaceGridAllowCounterfort(FlexGrid& grid, BoxArray kinds, BoxArray counts, int sections) {
  const int r = grid.FixedRows();
  for (int i = 0; i < sections; ++i) {
    for (int layer = 0; layer < 3; ++layer) {
      PlaceOver(grid, kinds[3 * i + layer], r + 6 + 2 * layer, i + 1);
      PlaceOver(grid, counts[3 * i + layer], r + 7 + 2 * layer, i + 1);
    }
  }
}
