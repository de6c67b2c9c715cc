/*
 * Lays out the three allowable-stress result grids: one-sided, counterfort and two-sided. A layout
 * function runs Begin, which empties and sizes the grid with repainting off, writes its column
 * headings, and lets Finish add row titles, row heights and the outer size before repainting is
 * turned on again. The current case's fourthAllowRow setting is read for both the row count and
 * the titles, so it must not change in between. The order of the titles is also a contract with
 * the box placing code, which finds the bar rows by their offset from the first data row.
 */
#include "ui/results/AllowableGridLayouts.h"

#include <QWidget>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "printfile/ReportFont.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/Twips.h"

namespace AllowableGrids {

// Titles padded for the fixed-pitch font: every symbol begins at column 21
// and every unit at column 26 (25 in the two-sided layout), a full-width
// character counting two columns.
const QString kOneSidedTitles[18] = {
    " 曲げモーメント     Ｍ   (kN･m)",
    " せん断力           Ｓ   (kN)",
    " 単位幅             ｂ   (cm)",
    " 版厚               ｈ   (cm)",
    " 鉄筋かぶり         ｄ'  (cm)",
    " 有効高さ           ｄ   (cm)",
    " 鉄筋種別  ①    ",
    " 鉄筋種別  ②    ",
    " 鉄筋ピッチ              (mm)",
    " 鉄筋断面積         As   (cm2)",
    " 鉄筋周長           Ｕ   (cm)",
    " 鉄筋比             ｐ",
    " 中立軸比           ｋ",
    "                    ｊ",
    " 鉄筋引張応力度     σs  (N/mm2)",
    " ｺﾝｸﾘｰﾄ圧縮応力度\u3000 σc  (N/mm2)",
    " ｺﾝｸﾘｰﾄせん断応力度 τ   (N/mm2)",
    " ｺﾝｸﾘｰﾄ付着応力度   τo  (N/mm2)",
};

// Same row order as the one-sided titles: indexes 6, 7 and 8 must stay the two bar kinds and the
// pitch, since PlaceSlabColumn puts its boxes on those rows.
const QString kTwoSidedTitles[18] = {
    " 曲げモーメント\u3000   Ｍ  (kN･m)",
    " せん断力\u3000\u3000       Ｓ  (kN)",
    " 単位幅             ｂ  (cm)",
    " 版厚               ｈ  (cm)",
    " 鉄筋かぶり         ｄ' (cm)",
    " 有効高さ           ｄ  (cm)",
    " 鉄筋種別  ①  ",
    " 鉄筋種別  ②  ",
    " 鉄筋ピッチ             (mm)",
    " 鉄筋量             As  (cm2)",
    " 鉄筋周長           Ｕ  (cm)",
    " 鉄筋比             ｐ",
    " 中立軸比           ｋ",
    "                    ｊ",
    " 鉄筋引張応力度     σs (N/mm2)",
    " ｺﾝｸﾘｰﾄ圧縮応力度\u3000 σc (N/mm2)",
    " ｺﾝｸﾘｰﾄせん断応力度 τ  (N/mm2)",
    " ｺﾝｸﾘｰﾄ付着応力度   τo (N/mm2)",
};

// Copies entries of kOneSidedTitles during static initialisation, so it must stay below that array
// in this same source file. Indexes 6 to 11 alternate kind and count for three layers, matching
// PlaceGridAllowCounterfort: layer 2 has its kind at 6 + 2 * 2 = 10 and its count at 11.
const QString kCounterfortTitles[21] = {
    kOneSidedTitles[0],  kOneSidedTitles[1],  kOneSidedTitles[2],  kOneSidedTitles[3],
    kOneSidedTitles[4],  kOneSidedTitles[5],
    " 鉄筋 １段目 種別", "             本数",
    " 鉄筋 ２段目 種別", "             本数",
    " 鉄筋 ３段目 種別", "             本数",
    kOneSidedTitles[9],  kOneSidedTitles[10], kOneSidedTitles[11], kOneSidedTitles[12],
    kOneSidedTitles[13], kOneSidedTitles[14], kOneSidedTitles[15],
    " ｺﾝｸﾘｰﾄせん断応力度 τc  (N/mm2)",
    kOneSidedTitles[17],
};

// Decides whether the last title of a layout, the bond stress τo, gets a row.
bool FourthRow() { return Session::CurrentCase().Installation().fourthAllowRow == 1; }

// The font is built on the first call, which must come after the application object exists, as
// QFont requires.
QFont ResultGridFont() {
  // Set up once and shared by every grid.
  static const QFont font = [] {
    QFont f(QString::fromLatin1(ReportFont::kFamily));
    f.setPointSize(9);
    // Steers Qt to another monospaced font if the family is not installed; the titles are aligned
    // with spaces and need equal character widths.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
  }();
  return font;
}

// Sums the current row heights and column widths, so it must run after they are set; a later
// change of either needs another call.
void FitToCells(FlexGrid& grid) {
  int height = 0;
  for (int r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
  int width = 0;
  for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
  Twips::SetHeight(&grid, height + 6 * Twips::PerPixelY());
  Twips::SetWidth(&grid, width + 7 * Twips::PerPixelX());
}

}  // namespace AllowableGrids

namespace {

constexpr int kRowHeight = 280;
// Five marks, indexed by section number less one, so a layout can head at most five sections.
const QString kCircled = "①②③④⑤";
const QString kLettered = "ＡＢＣＤＥ";

// Steps every layout shares: repainting off, the grid emptied, the fixed
// rows and columns, position, size in cells, the column widths (column 0,
// each section column, the allowable-stress column last).
void Begin(FlexGrid& g, int fixedRows, int left, int top, int cols, int rows, int titleWidth,
           int cellWidth) {
  g.SetRedraw(false);
  g.Clear();
  g.SetFixedRows(fixedRows);
  g.SetFixedCols(1);
  Twips::SetTop(&g, top);
  Twips::SetLeft(&g, left);
  g.SetCols(cols);
  g.SetRows(rows);
  g.SetColWidth(0, titleWidth);
  for (int c = 1; c < cols; ++c) g.SetColWidth(c, cellWidth);
}

// Headings of the section columns and the allowable-stress column centred;
// the row titles from the first data row; every row 280 twips; the grid
// sized to its cells.
void Finish(FlexGrid& g, const QString* titles, int titleCount) {
  for (int c = 1; c < g.Cols(); ++c) g.SetFixedAlignment(c, FlexGrid::CenterCenter);
  const int fr = g.FixedRows();
  // Without the bond stress row the last title is dropped, in step with the row that DataRows
  // leaves out.
  const int last = AllowableGrids::FourthRow() ? titleCount : titleCount - 1;
  for (int k = 0; k < last; ++k) g.SetTextMatrix(fr + k, 0, titles[k]);
  for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, kRowHeight);
  AllowableGrids::FitToCells(g);
}

// The argument includes the heading rows: 18 is 1 heading and 17 titles, 19 is 2 headings and 17
// titles, 21 is 1 heading and 20 titles.
int DataRows(int withoutFourthRow) { return withoutFourthRow + (AllowableGrids::FourthRow() ? 1 : 0); }

}  // namespace

void SetGridAllow(FlexGrid& g, int sections, bool shearColumn, QWidget& note) {
  const int n = sections;
  Begin(g, 1, 480, 360, n + 2, DataRows(18), 3100, 1500);
  g.SetMergeCells(0);
  // Widens the last section column, and has to precede Finish, which takes the grid's width from
  // the columns.
  if (shearColumn) g.SetColWidth(n, 2300);
  for (int i = 1; i <= n; ++i) g.SetTextMatrix(0, i, QString("断 面 ") + kCircled[i - 1]);
  g.SetTextMatrix(0, n + 1, "許容応力度");
  Finish(g, AllowableGrids::kOneSidedTitles, 18);
  if (shearColumn) {
    // Uses the height Finish has just set; the 3100 below equals the title column's width, so the
    // note starts about where the section columns do.
    Twips::SetTop(&note, Twips::Top(&g) + Twips::Height(&g) + 30);
    Twips::SetLeft(&note, Twips::Left(&g) + 3100);
  }
  note.setVisible(shearColumn);
  g.SetRedraw(true);
}

void SetGridAllowCounterfort(FlexGrid& g, int sections) {
  const int n = sections;
  Begin(g, 1, 48, 120, n + 2, DataRows(21), 3100, 1500);
  g.SetMergeCells(0);
  for (int i = 1; i <= n; ++i) g.SetTextMatrix(0, i, QString("断 面 ") + kLettered[i - 1]);
  g.SetTextMatrix(0, n + 1, "許容応力度");
  Finish(g, AllowableGrids::kCounterfortTitles, 21);
  g.SetRedraw(true);
}

void SetGridAllowSides(FlexGrid& g, int sections, int faces, int member) {
  const int n = sections;
  const int last = n * faces + 1;
  Begin(g, 2, 240, 360, n * faces + 2, DataRows(19), 3000, 900);
  const QString names[2][2] = {{"陸  側", "海  側"}, {"上  側", "下  側"}};
  g.SetTextMatrix(0, 0, "");
  g.SetTextMatrix(1, 0, "");
  for (int i = 1; i <= n * faces; ++i) {
    // Columns run through the sections of one face, then the next. With n = 3, column 4 gives 3 /
    // 3 = 1, the second face, and 3 % 3 = 0, section ①. The table holds two names per member, so
    // faces may be at most 2.
    g.SetTextMatrix(0, i, names[member == 0 ? 0 : 1][(i - 1) / n]);
    g.SetTextMatrix(1, i, QString("断面") + kCircled[(i - 1) % n]);
  }
  g.SetTextMatrix(0, last, "許容応力");
  g.SetTextMatrix(1, last, "許容応力");
  Finish(g, AllowableGrids::kTwoSidedTitles, 18);
  g.SetMergeCells(1);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.SetMergeCol(0, true);
  g.SetMergeCol(last, true);
  g.SetRedraw(true);
}
