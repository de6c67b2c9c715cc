/*
 * Builds the empty limit-state grids and sets the bar boxes over their cells. A layout fixes rows
 * and columns, gives the rows a common height, writes titles and headings, then adjusts single
 * rows and sizes the grid to the sum of its cells. Boxes follow after that, since their places are
 * read from the grid's current cell. A serviceability grid comes last because it hangs below the
 * final Top and Height of its ultimate grid. The order of the title tables fixes the row numbers
 * that centring, row heights and box rows repeat as plain constants.
 */
#include "ui/results/LimitStateGridLayouts.h"

#include <QColor>
#include <QString>

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"

namespace LimitStateGridLayouts {

namespace {

constexpr int kCentre = FlexGrid::CenterCenter;
const char* const kNormal = "常  時";
const char* const kSecond = "地震時";
// Headings indexes the marks with 0 to n - 1, so a layout can take at most five sections unless
// this table and kLetters grow.
const char* const kDigits[] = {"①", "②", "③", "④", "⑤"};
const char* const kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};

// Row titles from row 2 down.
const char* const kSlabUltimate[] = {
    " 曲げﾓｰﾒﾝﾄ　 Ｍd   (kN･m)", " 有効高      ｄ    (cm)  ", " 鉄筋量      Ａs   (cm2) ",
    " 断面耐力    Ｍud  (kN･m)",  " 判定    γi･Ｍd／Ｍud≦1.0", " 鉄筋 種別①",
    " 鉄筋 種別②",               " 鉄筋 ピッチ       (mm)  ",
};
const char* const kUltimateShear[] = {
    " せん断力 　 Ｖd   (kN)", " せん断耐力  Ｖcd  (kN)", " 判定    γi･Ｖd／Ｖcd≦1.0",
};
// These land in rows 2 to 7. The fourth, the crack coefficient, is row 5, which ServiceTitles
// hides, and the last is the verdict in row 7, which the layouts centre.
const char* const kService[] = {
    " 曲げﾓｰﾒﾝﾄ　    Ｍd   (kN･m)", " 鉄筋の増加応力 σse  (N/mm2)", " ひび割れ幅     ｗ    (cm)  ",
    " ひび割れ係数",                 " 許容ひび割れ幅 ｗlim (cm)",    " 判定           ｗlim ≧ ｗ",
};
const char* const kServiceShear[] = {
    " せん断力       Ｖd   (kN)", " せん断耐力     Ｖcd  (kN)", " 判定          Ｖd＜Ｖcd･0.7",
};
const char* const kChlorideTitle = " 判定(イオン) γi・Cd/Clim≦1.0";
const char* const kConcreteTitle = " 判定(σc) γi・γc≦0.4・f'ck";
const char* const kShearUltimate[] = {
    " せん断力   Ｓd   (kN)", "            βd", "            βp", "            βn",
    "            fvcd  (N/mm2)", " 部材係数   γb", " せん断耐力 Ｖcd  (kN)", " 判定  γi･Ｓd／Ｖcd≦1.0",
};
const char* const kShearService[] = {
    " せん断力   Ｖd   (kN)", "            βd", "            βp", "            βn",
    "            fvcd  (N/mm2)", " 部材係数   γb", " せん断耐力 Ｖcd  (kN)", "            Ｖcd･0.7",
    " 判定     Ｖd＜Ｖcd･0.7",
};
// Ten titles from row 2 fill rows 2 to 11: the verdict falls in row 9 and the two bar rows in 10
// and 11, the numbers SetGridGenPullOut uses for centring, heights and boxes.
const char* const kPullOut[] = {
    " 荷重強度　     ｐ   (kN/m2)", " 作用幅         Ｂ   (m)  ", " 抜け出し荷重　 Ｔd  (kN/m) ",
    " 鉄筋量　       Ａs  (cm2) ",  " 部材係数　     γb  ",       " 軸引張耐力     Ｎud (kN)  ",
    " 構造物係数     γi",           " 判定    γi･Ｔd／Ｎud≦1.0",   " 鉄筋 種別①",
    " 鉄筋 ピッチ         (mm)  ",
};
const char* const kCounterfortBars[] = {
    " 鉄筋 １段目 種別", " 鉄筋 １段目 本数  (本)  ", " 鉄筋 ２段目 種別",
    " 鉄筋 ２段目 本数  (本)  ", " 鉄筋 ３段目 種別", " 鉄筋 ３段目 本数  (本)  ",
};
const char* const kCounterfortBarsShear[] = {" 鉄筋 種別 ①段目,②段目,③段目", " 鉄筋 本数 ①段目,②段目,③段目"};

// N comes from the array itself, so a longer table writes more rows; the row count passed to Frame
// or SetRows has to grow with it.
template <std::size_t N>
void Titles(FlexGrid& g, int firstRow, const char* const (&titles)[N]) {
  for (std::size_t i = 0; i < N; ++i) g.SetTextMatrix(firstRow + static_cast<int>(i), 0, titles[i]);
}

// The same text goes into both fixed rows so that the merging of column 0 shows them as one cell.
void Title(FlexGrid& g, const char* title) {
  g.SetTextMatrix(0, 0, title);
  g.SetTextMatrix(1, 0, title);
}

// The title's text in bright blue.
void TitleColour(FlexGrid& g) {
  for (int row : {0, 1}) {
    g.SetRow(row);
    g.SetCol(0);
    g.SetCellForeColor(QColor(0, 0, 255));
  }
}

// Alignment applies to the current cell, so the call moves the grid's current row and column and
// leaves them there.
void Centre(FlexGrid& g, int row, int col) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellAlignment(kCentre);
}

// Overwrites the height of every existing row, so it has to run before single rows are given their
// own height or hidden.
void AllRows(FlexGrid& g, int height) {
  for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, height);
}

// Columns, two fixed rows and the title column 3000 wide.
void Frame(FlexGrid& g, int cols, int rows) {
  g.SetCols(cols);
  g.SetRows(rows);
  g.SetFixedRows(2);
  g.SetColWidth(0, 3000);
}

// Row 0: the cases over their columns; row 1: "断面" and the section's
// mark, the second case repeating the marks of the first. The heading
// cells of a data column are centred and the column is width wide.
void Headings(FlexGrid& g, int n, int cases, const char* const* marks, int width) {
  // With n = 3 and two cases, column 5 is past n and gets the second case, and (5 - 1) % 3 = 1
  // gives it the second mark. Equal case names side by side in row 0 are what Merge joins.
  for (int c = 1; c <= cases * n; ++c) {
    g.SetTextMatrix(0, c, c <= n ? kNormal : kSecond);
    g.SetTextMatrix(1, c, QString("断面") + marks[(c - 1) % n]);
    g.SetFixedAlignment(c, kCentre);
    g.SetColWidth(c, width);
  }
}

// Free merging along row 0 and down column 0.
void Merge(FlexGrid& g) {
  g.SetMergeCells(1);
  g.SetMergeRow(0, true);
  g.SetMergeCol(0, true);
}

// Adds up the widths and heights as they stand now, so later changes to a column or row would
// leave the grid the wrong size. For a slab's ultimate grid with n = 4 the columns give 3000 + 8 ·
// 930 = 10440 twips before the margins.
void SizeToCells(FlexGrid& g) {
  double width = 0, height = 0;
  for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
  for (int r = 0; r < g.Rows(); ++r) height += g.RowHeight(r);
  g.SetWidth(static_cast<float>(6.5 * Twips::PerPixelX() + width + 30));
  g.SetHeight(static_cast<float>(6 * Twips::PerPixelY() + height + 30));
}

// The box over the grid's current cell, from left (twips in the grid's
// container) and width wide; its height, visibility and text stay.
void PlaceBox(TextBox* box, const FlexGrid& g, double left, double width) {
  Twips::SetLeft(box, left);
  Twips::SetTop(box, g.Top() + g.CellTop());
  Twips::SetWidth(box, width);
}

// The cell's left, top and width are those of the current cell, so the row and column are set
// before PlaceBox reads them. The box starts 5 twips inside the cell.
void PlaceOverCell(TextBox* box, FlexGrid& g, int row, int col) {
  g.SetRow(row);
  g.SetCol(col);
  PlaceBox(box, g, g.Left() + g.CellLeft() + 5, g.CellWidth());
}

// The serviceability grid's rows 2 to 7 with row 5 hidden, the shear rows
// under shear, then the optional rows; returns nothing, the rows exist.
void ServiceTitles(FlexGrid& g, bool shear, const Options& options) {
  // One running row keeps the optional rows without gaps: after row 7, the shear titles take 8 to
  // 10, and chloride then concrete take the next free rows. Without shear and with both options
  // these are 8 and 9, which is why the callers add one row per option.
  int row = 2;
  for (const char* t : kService) {
    g.SetTextMatrix(row, 0, t);
    if (row == 5) g.SetRowHeight(5, 0);
    ++row;
  }
  if (shear)
    for (const char* t : kServiceShear) g.SetTextMatrix(row++, 0, t);
  if (options.chloride) g.SetTextMatrix(row++, 0, kChlorideTitle);
  if (options.concrete) g.SetTextMatrix(row++, 0, kConcreteTitle);
}

}  // namespace

void SetGridGenSlab(const DesignCase& bi, FlexGrid& ultimate, BoxArray kinds, BoxArray pitches, FlexGrid& service,
                    int n, bool shear, const Options& options) {
  // The shear rows need both the case's switch and a member that takes them; S then decides the
  // row count, titles and spacing of both grids.
  const bool S = bi.SdGsw() != 0 && shear;
  FlexGrid& u = ultimate;
  u.SetRedraw(false);
  // Two fixed rows and eight slab titles make 10; the three shear titles from row 10 make 13.
  Frame(u, 2 * n + 1, S ? 13 : 10);
  u.SetTop(S || bi.示方Sw() == 1 ? 30 : 300);
  AllRows(u, 260);
  Title(u, S ? "《 終局限界状態 》" : "《 終局限界状態：曲げ 》");
  Titles(u, 2, kSlabUltimate);
  if (S) Titles(u, 10, kUltimateShear);
  Headings(u, n, 2, kDigits, 930);
  TitleColour(u);
  for (int c = 1; c <= 2 * n; ++c) Centre(u, 6, c);
  Merge(u);
  // Rows 7 to 9 carry the boxes. Their heights are set after AllRows, which would reset them, and
  // before SizeToCells, which has to count them.
  u.SetRowHeight(7, 300);
  u.SetRowHeight(8, 300);
  u.SetRowHeight(9, 280);
  SizeToCells(u);
  u.SetRedraw(true);

  u.SetRedraw(false);
  for (int c = 1; c <= 2 * n; ++c) {
    const int row = u.FixedRows() + 5;
    // Column 8 of a member with n = 4 takes kind boxes 14 and 15 and pitch box 7, so the arrays
    // must hold at least 4n kinds and 2n pitches.
    PlaceOverCell(kinds[2 * (c - 1)], u, row, c);
    PlaceOverCell(kinds[2 * (c - 1) + 1], u, row + 1, c);
    PlaceOverCell(pitches[c - 1], u, row + 2, c);
  }
  u.SetRedraw(true);

  FlexGrid& s = service;
  s.SetRedraw(false);
  Frame(s, n + 1, (S ? 11 : 8) + (options.chloride ? 1 : 0) + (options.concrete ? 1 : 0));
  AllRows(s, 260);
  Title(s, S || options.chloride ? "《 使用限界状態 》" : "《 使用限界状態：曲げ 》");
  ServiceTitles(s, S, options);
  Headings(s, n, 1, kDigits, 900);
  TitleColour(s);
  for (int c = 1; c <= n; ++c) {
    Centre(s, 7, c);
    if (S) Centre(s, 10, c);
  }
  Merge(s);
  SizeToCells(s);
  // Needs the ultimate grid's height from SizeToCells, so this grid cannot be placed before that
  // one is finished.
  s.SetTop(u.Top() + u.Height() + (S ? 30 : 500));
  s.SetLeft(u.Left());
  s.SetRedraw(true);
}

// The ultimate grid keeps the place it already has, and the serviceability grid is set 500 twips
// below it. The row counts 10 and 11 are the two fixed rows plus eight and nine titles, so the
// verdicts centred here are the last rows.
void SetGridGenShear(FlexGrid& ultimate, FlexGrid& service, int n) {
  FlexGrid& u = ultimate;
  u.SetRedraw(false);
  Frame(u, 2 * n + 1, 10);
  AllRows(u, 260);
  Title(u, "《 終局限界状態：せん断 》");
  Titles(u, 2, kShearUltimate);
  Headings(u, n, 2, kDigits, 930);
  TitleColour(u);
  for (int c = 1; c <= 2 * n; ++c) Centre(u, 9, c);
  Merge(u);
  SizeToCells(u);
  u.SetRedraw(true);

  FlexGrid& s = service;
  s.SetRedraw(false);
  Frame(s, n + 1, 11);
  AllRows(s, 260);
  Title(s, "《 使用限界状態：せん断 》");
  Titles(s, 2, kShearService);
  Headings(s, n, 1, kDigits, 900);
  TitleColour(s);
  for (int c = 1; c <= n; ++c) Centre(s, 10, c);
  Merge(s);
  SizeToCells(s);
  s.SetTop(u.Top() + u.Height() + 500);
  s.SetLeft(u.Left());
  s.SetRedraw(true);
}

void SetGridGenPullOut(FlexGrid& grid, BoxArray kinds, BoxArray pitches) {
  FlexGrid& g = grid;
  g.SetRedraw(false);
  g.SetCols(5);
  g.SetRows(12);
  g.SetFixedRows(2);
  g.SetColWidth(0, 3000);
  AllRows(g, 260);
  Title(g, "《 終局限界状態：軸方向力 》");
  Titles(g, 2, kPullOut);
  for (int c = 1; c <= 4; ++c) {
    // Columns run by joint and then by case: 1 and 2 are the front-wall joint in the normal and
    // second case, 3 and 4 the base-slab joint. The equal names in row 0 merge in pairs.
    g.SetTextMatrix(0, c, c <= 2 ? "前壁/扶壁" : "底版/扶壁");
    g.SetTextMatrix(1, c, c % 2 == 1 ? kNormal : kSecond);
    Centre(g, 0, c);
    Centre(g, 1, c);
  }
  TitleColour(g);
  for (int c = 1; c <= 4; ++c) Centre(g, 9, c);
  Merge(g);
  g.SetRowHeight(10, 300);
  g.SetRowHeight(11, 280);
  SizeToCells(g);
  g.SetRedraw(true);

  g.SetRedraw(false);
  for (int i = 0; i <= 3; ++i) {
    PlaceOverCell(kinds[i], g, 10, i + 1);
    PlaceOverCell(pitches[i], g, 11, i + 1);
  }
  g.SetRedraw(true);
}

namespace {

// Expects u already sized, as its Top and Height give this grid's place.
void CounterfortService(FlexGrid& s, const FlexGrid& u, int n, bool shear, const Options& options) {
  s.SetRedraw(false);
  Frame(s, n + 1, shear ? 11 : 8);
  AllRows(s, 260);
  // The optional rows keep the grid's own height for a new row.
  s.SetRows(s.Rows() + (options.chloride ? 1 : 0) + (options.concrete ? 1 : 0));
  Title(s, shear ? "《 使用限界状態 》" : "《 使用限界状態：曲げ 》");
  ServiceTitles(s, shear, options);
  Headings(s, n, 1, kLetters, shear ? 1350 : 900);
  TitleColour(s);
  for (int c = 1; c <= n; ++c) {
    Centre(s, 7, c);
    if (shear) Centre(s, 10, c);
  }
  Merge(s);
  SizeToCells(s);
  s.SetTop(u.Top() + u.Height() + (shear ? 120 : 300));
  s.SetLeft(u.Left());
  s.SetRedraw(true);
}

void CounterfortUltimate(FlexGrid& u, int n, bool shear) {
  u.SetRedraw(false);
  // The shear form has 2 + 5 + 2 + 3 = 12 rows, as all layers share one kind and one count row;
  // without shear it is 2 + 5 + 6 = 13, two rows per layer.
  Frame(u, 2 * n + 1, shear ? 12 : 13);
  if (shear) u.SetTop(180);
  AllRows(u, 260);
  Title(u, shear ? "《 終局限界状態 》" : "《 終局限界状態：曲げ 》");
  // Takes just the five bending rows of the slab table; its last three titles are bar rows, which
  // the counterfort replaces with its own from row 7.
  for (int i = 0; i < 5; ++i) u.SetTextMatrix(2 + i, 0, kSlabUltimate[i]);
  if (shear) {
    Titles(u, 7, kCounterfortBarsShear);
    Titles(u, 9, kUltimateShear);
  } else {
    Titles(u, 7, kCounterfortBars);
  }
  Headings(u, n, 2, kLetters, shear ? 1350 : 930);
  TitleColour(u);
  for (int c = 1; c <= 2 * n; ++c) {
    Centre(u, 6, c);
    // Row 11 is the shear verdict in this form only; without shear it is the kind row of layer 3.
    if (shear) Centre(u, 11, c);
  }
  Merge(u);
  if (shear) {
    u.SetRowHeight(7, 300);
    u.SetRowHeight(8, 280);
  } else {
    for (int row : {7, 9, 11}) u.SetRowHeight(row, 300);
    for (int row : {8, 10, 12}) u.SetRowHeight(row, 280);
  }
  SizeToCells(u);
  u.SetRedraw(true);
}

}  // namespace

void SetGridGenCounterfort(FlexGrid& ultimate, BoxArray kinds, BoxArray counts, FlexGrid& service, int n,
                   const Options& options) {
  CounterfortUltimate(ultimate, n, false);
  ultimate.SetRedraw(false);
  for (int c = 1; c <= 2 * n; ++c) {
    // Column 2 starts at box 3, so its layer 3 uses kind box 5 over row 11 and count box 5 over
    // row 12. Each array must hold 6n boxes, 18 for n = 3.
    const int first = 3 * (c - 1);
    for (int L = 0; L < 3; ++L) PlaceOverCell(kinds[first + L], ultimate, 7 + 2 * L, c);
    for (int L = 0; L < 3; ++L) PlaceOverCell(counts[first + L], ultimate, 8 + 2 * L, c);
  }
  ultimate.SetRedraw(true);
  CounterfortService(service, ultimate, n, false, options);
}

void SetGridGenCounterfortShear(FlexGrid& ultimate, BoxArray kinds, BoxArray counts, FlexGrid& service, int n,
                        const Options& options) {
  CounterfortUltimate(ultimate, n, true);
  FlexGrid& u = ultimate;
  u.SetRedraw(false);
  for (int c = 1; c <= 2 * n; ++c) {
    const int first = 3 * (c - 1);
    for (int row : {7, 8}) {
      const BoxArray boxes = row == 7 ? kinds : counts;
      u.SetRow(row);
      u.SetCol(c);
      // Three boxes side by side, each a third of the cell less 5 wide.
      const double width = u.CellWidth() / 3.0 - 5;
      // In a cell 1350 wide each box is 445: they start 5, 450 and 895 twips from the cell's left
      // edge, touch each other and end 10 short of its right edge.
      double left = u.Left() + u.CellLeft() + 5;
      for (int L = 0; L < 3; ++L) {
        PlaceBox(boxes[first + L], u, left, width);
        left += width;
      }
    }
  }
  u.SetRedraw(true);
  CounterfortService(service, ultimate, n, true, options);
}

}  // namespace LimitStateGridLayouts
