// The grid set-up of the reinforcement page (InputPages::LayOutResultGrids
// decides when): this unit lays out the allowable-stress grids and places
// their boxes; the limit-state grids are laid out by their page
// (PageReinforcementLimitState::LayOutGrids).
#pragma once

#include "ui/results/AllowableGridLayouts.h"

class FlexGrid;
class PageHost;
class QWidget;

// Lays out the allowable-stress result grids of the reinforcement page
// (built first when the page has none yet) for the shape type,
// counterfort count and footing shear position chosen on the pages (read
// from their option buttons): the front wall and the base slab one- or
// two-sided by the counterfort count, the footing with its widened column
// and note for a sloped footing checked away from the root, the
// counterfort and the pull-out grid, each followed by the placing of its
// boxes. The grids are empty until the page fills them.
void LayOutAllowableGrids(PageHost& pages);

// The pull-out grid: 13 rows of 300 twips and 4 columns (1500, 2500, 1500,
// 1500 twips) sized to its cells; group titles in column 0 and item titles
// in column 1, merged down where they repeat; the two joints "  前壁と扶壁"
// and "  底盤と扶壁" in columns 2 and 3. Its position and its fixed rows and
// columns stay as the page set them.
void SetGridAllowPullOut(FlexGrid& grid);
// For joint i: kind boxes 2i and 2i + 1 side by side over the kind row and
// pitch box i over the pitch row of column i + 2 (rows 6 and 7 with rowsUp,
// else 7 and 8).
void PlaceGridAllowPullOut(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int joints, bool rowsUp);
// Two boxes side by side over the grid's current cell, each half as wide as
// the cell, together where a box laid over the cell alone stands
// (PlaceBoxInCell); the boxes keep their heights.
void PlacePairInCell(FlexGrid& grid, QWidget& left, QWidget& right);
