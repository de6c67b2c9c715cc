// Layouts of the allowable-stress result grids of the reinforcement page
// (front wall, base slab, footing, counterfort) and the placing of the bar
// boxes over their bar rows.
//
// A layout empties its grid and sets its fixed rows and columns, headings,
// row titles, widths, heights, merging, position in its frame and size;
// it writes no value and no box text. Rows are addressed from the grid's
// first data row (its FixedRows), the same way the fillers address them:
//
//   one-sided (SetGridAllow), two-sided (SetGridAllowSides), first data
//   row + k:
//     0 M, 1 S, 2 b, 3 h, 4 d', 5 d, 6 bar kind ①, 7 bar kind ②, 8 pitch,
//     9 As, 10 U, 11 p, 12 k, 13 j, 14 σs, 15 σc, 16 τ, 17 τo
//   counterfort (SetGridAllowCounterfort):
//     0-5 as above, 6/7 kind and count of layer 1, 8/9 layer 2, 10/11
//     layer 3, 12 As, 13 U, 14 p, 15 k, 16 j, 17 σs, 18 σc, 19 τc, 20 τo
//
// The bond-stress row τo, with its title, is there exactly when the
// installation's fourth allowable row (InstallationOptions, carried by the
// window's case) is 1; the fillers write it under the same test,
// so a grid always has every row its filler writes.
//
// Lengths are twips as the grid control sets and reports them; the grids
// are sized to their cells from the screen's twips per pixel.
#pragma once

#include <QFont>
#include <QString>
#include <span>

class FlexGrid;
class QWidget;
class TextBox;

// One control array of bar boxes, by index.
using BoxArray = std::span<TextBox* const>;

namespace AllowableGrids {

// The row titles of the three layouts, by k (first data row + k); the
// bond-stress title is the last entry.
extern const QString kOneSidedTitles[18];
extern const QString kTwoSidedTitles[18];
extern const QString kCounterfortTitles[21];

// Whether the grids carry the bond-stress row (the window's case's
// installation has the fourth allowable row 1).
bool FourthRow();

// The fixed-pitch font of the result grids, 9 points: a full-width
// character takes exactly two half-width columns, so the padded row titles
// line up.
QFont ResultGridFont();

// The grid's height and width from the heights and widths it reports, plus
// 6 and 7 pixels of border.
void FitToCells(FlexGrid& grid);

}  // namespace AllowableGrids

// One-sided layout: sections columns headed "断 面 ①"..., then the
// allowable-stress column. shearColumn widens the last section column to
// 2300 twips and shows the footing note (moved just below the grid); every
// run sets the note's visibility to shearColumn.
void SetGridAllow(FlexGrid& grid, int sections, bool shearColumn, QWidget& note);
// Two-sided layout: sections × faces columns, the faces named in row 0
// (member 0 "陸  側" / "海  側", member 1 "上  側" / "下  側") and the
// sections numbered again per face in row 1, then "許容応力" over both
// heading rows.
void SetGridAllowSides(FlexGrid& grid, int sections, int faces, int member);
// Counterfort layout: sections "断 面 Ａ"... with three bar layers each.
void SetGridAllowCounterfort(FlexGrid& grid, int sections);

// Moves the box over the grid's current cell: 5 twips right of the cell's
// left edge, at its top, as wide as the cell. The box keeps its height and
// visibility.
void PlaceBoxInCell(FlexGrid& grid, QWidget& box);

// After SetGridAllow: the kind boxes 2i, 2i + 1 and the pitch box i over the
// bar rows of column i + 1 for every column of the layout; the boxes of
// sections × faces and beyond (the second face, which a one-sided layout
// has no column for) are hidden.
void PlaceGridAllow(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int sections, int faces);
// After SetGridAllowSides: the same for every column of both faces.
void PlaceGridAllowSides(FlexGrid& grid, BoxArray kinds, BoxArray pitches, int sections, int faces);
// After SetGridAllowCounterfort: kind box 3i + L and count box 3i + L of layer L
// (0 to 2) over their rows of column i + 1.
void PlaceGridAllowCounterfort(FlexGrid& grid, BoxArray kinds, BoxArray counts, int sections);
