/*
 * Lays out the allowable-stress result grids for the options chosen on the other pages and lays
 * the input boxes over their cells. Each grid is first given its rows, columns and sizes, and only
 * then are its boxes placed, since their positions are worked out from the cells. The pull-out
 * grid is built here in full; the other four use shared layout routines. Placing goes through the
 * grid's current cell, so row and column are set before each box is moved.
 */
#include "ui/pages/ReinforcementGridSetup.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "base/Rounding.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/pages/PageHost.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/PageShape.h"

namespace {

// Indexed by grid row, in step with the item titles below: both need one entry for each of the 13
// rows. Equal neighbours form one merged group, for example rows 6 to 10.
const QStringList kGroupTitles = {
    "",
    " 抜け出し力 Ｔ", " 抜け出し力 Ｔ", " 抜け出し力 Ｔ",
    " 必要鉄筋量 As'", " 必要鉄筋量 As'",
    " 鉄  筋  量 As", " 鉄  筋  量 As", " 鉄  筋  量 As", " 鉄  筋  量 As", " 鉄  筋  量 As",
    " 鉄筋応力度 σs", " 鉄筋応力度 σs",
};
const QStringList kItemTitles = {
    "",
    " 作  用  力   ｐ  (kN/m2)",
    " 作  用  幅   Ｂ  (m)",
    " Ｔ = ｐ×Ｂ      (kN/m)",
    " 許容応力度 σsa  (N/mm2)",
    " Ａs' = Ｔ/σsa   (cm2)",
    " 種\u3000\u3000\u3000別",
    " ピ\u3000ッ\u3000チ       (mm)",
    " 列\u3000\u3000\u3000数       (列)",
    " 本\u3000\u3000\u3000数       (本)",
    " 鉄\u3000筋\u3000量       (cm2)",
    " σs = Ｔ/Ａs     (N/mm2)",
    " 許容応力度 σsa  (N/mm2)",
};

// Nearest whole twip, halves to the even one, as the platform stores a
// position in twips: layout, not a value, but the one conversion to whole
// numbers (RoundHalfEven) serves it too.
double Whole(double twips) { return RoundHalfEven(twips); }

}  // namespace

void LayOutAllowableGrids(PageHost& f) {
  PageReinforcement& p = *f.rebar;
  p.BuildGrids();
  std::array<FlexGrid*, 5>& g = p.grd鉄筋計算;
  // Both conditions must hold: the first shape type and a shown position of 1. Only the footing
  // grid takes this flag.
  const bool bracket = f.shape->opt形状種類->Value(0) && f.positions.WithoutBuilding().FcgSswShown() == 1;
  if (f.shape->opt扶壁数->Value(0)) {
    SetGridAllow(*g[0], 4, false, *p.lblFchS);
    PlaceGridAllow(*g[0], p.txt前壁鉄筋種別, p.txt前壁鉄筋ピッチ, 4, 1);
    SetGridAllow(*g[1], 3, false, *p.lblFchS);
    PlaceGridAllow(*g[1], p.txt底盤鉄筋種別, p.txt底盤鉄筋ピッチ, 3, 1);
  } else {
    SetGridAllowSides(*g[0], 4, 2, 0);
    PlaceGridAllowSides(*g[0], p.txt前壁鉄筋種別, p.txt前壁鉄筋ピッチ, 4, 2);
    SetGridAllowSides(*g[1], 3, 2, 1);
    PlaceGridAllowSides(*g[1], p.txt底盤鉄筋種別, p.txt底盤鉄筋ピッチ, 3, 2);
  }
  SetGridAllow(*g[2], 1, bracket, *p.lblFchS);
  PlaceGridAllow(*g[2], p.txtフーチング鉄筋種別, p.txtフーチング鉄筋ピッチ, 1, 1);
  SetGridAllowCounterfort(*g[3], 3);
  PlaceGridAllowCounterfort(*g[3], p.txt扶壁鉄筋種別, p.txt扶壁鉄筋本数, 3);
  SetGridAllowPullOut(*g[4]);
  PlaceGridAllowPullOut(*g[4], p.txt抜出鉄筋種別, p.txt抜出鉄筋ピッチ, 2, true);
}

void SetGridAllowPullOut(FlexGrid& g) {
  g.SetRedraw(false);
  g.SetCols(4);
  g.SetRows(13);
  const int widths[4] = {1500, 2500, 1500, 1500};
  for (int c = 0; c < 4; ++c) g.SetColWidth(c, widths[c]);
  for (int r = 0; r < 13; ++r) g.SetRowHeight(r, 300);
  // Comes after the column widths and row heights, which it depends on: here the cells add up to
  // 7000 by 3900 twips.
  AllowableGrids::FitToCells(g);
  g.SetMergeCells(1);
  // Merging is on for the two title columns only, so equal values in the joint columns keep their
  // own cells.
  for (int c = 0; c < 4; ++c) g.SetMergeCol(c, c < 2);
  for (int r = 0; r < 13; ++r) g.SetMergeRow(r, false);
  g.SetRow(0);
  g.SetCol(0);
  for (int r = 0; r < 13; ++r) {
    g.SetTextMatrix(r, 0, kGroupTitles[r]);
    g.SetTextMatrix(r, 1, kItemTitles[r]);
  }
  g.SetTextMatrix(0, 2, "  前壁と扶壁");
  g.SetTextMatrix(0, 3, "  底盤と扶壁");
  g.SetRedraw(true);
}

// Needs two kind boxes and one pitch box for each joint. Joint 1, for example, takes kind boxes 2
// and 3 and pitch box 1 in column 3. The grid's current cell is left on the last pitch cell.
void PlaceGridAllowPullOut(FlexGrid& g, BoxArray kinds, BoxArray pitches, int joints, bool rowsUp) {
  const int kindRow = rowsUp ? 6 : 7;
  for (int i = 0; i < joints; ++i) {
    g.SetRow(kindRow);
    g.SetCol(i + 2);
    PlacePairInCell(g, *kinds[2 * i], *kinds[2 * i + 1]);
    g.SetRow(kindRow + 1);
    PlaceBoxInCell(g, *pitches[i]);
  }
}

void PlacePairInCell(FlexGrid& g, QWidget& left, QWidget& right) {
  const double py = Twips::PerPixelY();
  // The top edge is the grid's own top, plus the heights of the rows above the current one, plus
  // three pixels in all. For row 6 of the pull-out grid the rows above give 6 x 300 = 1800 twips.
  double top = Whole(Twips::Top(&g) + 2 * py);
  for (int r = 0; r < g.Row(); ++r) top += g.RowHeight(r);
  top = Whole(top + py);
  // Across the cell as a box laid over it alone stands (PlaceBoxInCell),
  // so that the right box ends where the cell does, inside the grid.
  const double x = Twips::Left(&g) + g.CellLeft() + 5;
  // A column of 1500 twips gives two boxes of 750, the right one starting where the left one ends.
  const double w = g.ColWidth(g.Col()) / 2.0;
  Twips::Move(&left, x, top, w, Twips::Height(&left));
  Twips::Move(&right, x + w, top, w, Twips::Height(&right));
}
