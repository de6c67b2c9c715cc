// The grid set-up of the reinforcement page: SetGridTekkin lays out every
// result grid of the page, and this unit lays out the allowable-stress
// pull-out grid and places its boxes itself.
#pragma once

#include "ui/results/GridAllow.h"

class FlexGrid;
class QWidget;

// The pull-out grid: 13 rows of 300 twips and 4 columns (1500, 2500, 1500,
// 1500 twips) sized to its cells; group titles in column 0 and item titles
// in column 1, merged down where they repeat; the two joints "  前壁と扶壁"
// and "  底盤と扶壁" in columns 2 and 3. Its position and its fixed rows and
// columns stay as the page set them.
void SetGridAllowNuk(FlexGrid& grid);
// For joint i: kind boxes 2i and 2i + 1 side by side over the kind row and
// pitch box i over the pitch row of column i + 2 (rows 6 and 7 with rowsUp,
// else 7 and 8).
void PlaceGridAllowNuk(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int joints, bool rowsUp);
// Two boxes side by side over the grid's current cell, each half as wide as
// the cell; the boxes keep their heights.
void PlacePairInCell(FlexGrid& grid, QWidget& left, QWidget& right);
