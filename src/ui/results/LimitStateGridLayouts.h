// Layouts of the limit-state result grids of the reinforcement page and
// the places of the bar boxes over them: rows, columns, fixed rows, title
// and row titles, headings, merges, alignments, the title colour, row
// heights, column widths, the grids' sizes and places. A layout writes no
// result value and no box text, shows or hides no box and clears no cell;
// the engine's grid steps fill the grids (ui/results/ResultGridSteps.h).
//
// Lengths are twips. A grid is sized to its cells: Width = 6.5 pixels +
// the column widths + 30, Height = 6 pixels + the row heights + 30.
//
// The shear rows come with DesignCase::SdGsw not 0, on members that take
// them, and always with their titles; the slab layouts read the switch
// (and the standard, 示方Sw) from the case passed to them. The chloride and concrete-stress
// rows of the serviceability grids follow the page's options, which the
// caller passes.
#pragma once

#include <span>

class DesignCase;
class FlexGrid;
class TextBox;

namespace LimitStateGridLayouts {

// The page's options that add rows to the serviceability grids: the
// chloride check (its option する, item 1, selected) and the 2007 rules
// (ChkK2007 checked).
struct Options {
  bool chloride = false;
  bool concrete = false;
};

using BoxArray = std::span<TextBox* const>;

// The pair of grids of one face of a slab member (front wall n = 4, base
// slab 3, footing bending 1) with the bar-kind boxes 2(c - 1), 2(c - 1) + 1
// and the pitch box c - 1 over rows 7, 8 and 9 of data column c. shear: the
// member may take the shear rows (not the footing's bending grids).
void SetGridGenSlab(const DesignCase& bi, FlexGrid& ultimate, BoxArray kinds, BoxArray pitches, FlexGrid& service,
                    int n, bool shear, const Options& options);

// The footing's pair of shear grids (n = 1); no boxes.
void SetGridGenShear(FlexGrid& ultimate, FlexGrid& service, int n);

// The pull-out grid of the joint bars with the bar-kind box i and the pitch
// box i over rows 10 and 11 of column i + 1.
void SetGridGenPullOut(FlexGrid& grid, BoxArray kinds, BoxArray pitches);

// The counterfort grids for n = 3 sections without shear rows (a kind row
// and a count row per bar layer, one box per cell) and with them (the
// three layers' kind boxes side by side in row 7, their count boxes in row
// 8). Item 3(c - 1) + (L - 1) of either box array belongs to layer L of
// data column c.
void SetGridGenCounterfort(FlexGrid& ultimate, BoxArray kinds, BoxArray counts, FlexGrid& service, int n,
                   const Options& options);
void SetGridGenCounterfortShear(FlexGrid& ultimate, BoxArray kinds, BoxArray counts, FlexGrid& service, int n,
                        const Options& options);

}  // namespace LimitStateGridLayouts
