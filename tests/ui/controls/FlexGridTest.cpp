#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ui/GuiSupport.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"

namespace {

// The earth-pressure grid of a layer count of 3: headings, row labels and
// the widths of the load page.
void LayOut(FlexGrid& g) {
  g.SetCols(3);
  g.SetRows(5);
  const char* heads[] = {"No.", "標高(m)", "強度(kN/m2)"};
  for (int c = 0; c < 3; ++c) g.SetTextMatrix(0, c, heads[c]);
  const char* labels[] = {"①", "②", "②’", "③"};
  for (int r = 1; r <= 4; ++r) g.SetTextMatrix(r, 0, labels[r - 1]);
  const int widths[] = {400, 1100, 1100};
  for (int c = 0; c < 3; ++c) g.SetColWidth(c, widths[c]);
}

}  // namespace

TEST(FlexGrid, ANewGridHasOneFixedRowAndColumnOfTwo) {
  FlexGrid g;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
}

TEST(FlexGrid, CellsOfOneIndexSpaceAndNoGrowingOutsideIt) {
  FlexGrid g;
  LayOut(g);
  EXPECT_EQ(g.TextMatrix(0, 2), "強度(kN/m2)");
  EXPECT_EQ(g.TextMatrix(3, 0), "②’");
  g.SetTextMatrix(4, 2, "  12.500");
  EXPECT_EQ(g.TextMatrix(4, 2), "  12.500") << "kept exactly, blanks included";
  EXPECT_EQ(g.item(4, 2)->text(), "  12.500") << "shown as it stands";

  struct Bad {
    const char* what;
    std::function<void()> op;
  };
  const Bad bad[] = {
      {"write below the last row", [&] { g.SetTextMatrix(5, 1, "x"); }},
      {"write right of the last column", [&] { g.SetTextMatrix(1, 3, "x"); }},
      {"write at a negative row", [&] { g.SetTextMatrix(-1, 1, "x"); }},
      {"read below the last row", [&] { g.TextMatrix(5, 0); }},
      {"current row outside", [&] { g.SetRow(5); }},
      {"current column outside", [&] { g.SetCol(-1); }},
      {"width of a missing column", [&] { g.SetColWidth(3, 100); }},
      {"height of a missing row", [&] { g.SetRowHeight(7, 100); }},
      {"merge a missing row", [&] { g.SetMergeRow(9, true); }},
      {"fewer rows than fixed", [&] { g.SetFixedRows(2); g.SetRows(1); }},
      {"more fixed columns than columns", [&] { g.SetFixedCols(4); }},
  };
  for (const Bad& b : bad) EXPECT_THROW(b.op(), GridRangeError) << b.what;
  EXPECT_EQ(g.Cols(), 3);
}

TEST(FlexGrid, TheCurrentCellCarriesTextColourAndAlignment) {
  FlexGrid g;
  LayOut(g);
  g.SetRow(2);
  g.SetCol(2);
  g.SetText("  -1.250");
  g.SetCellForeColor(QColor(255, 0, 0));
  g.SetCellAlignment(FlexGrid::CenterCenter);
  EXPECT_EQ(g.TextMatrix(2, 2), "  -1.250");
  EXPECT_EQ(g.CellForeColor(), QColor(255, 0, 0));
  EXPECT_EQ(g.item(2, 2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(g.item(2, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
  // Another cell keeps its own.
  g.SetRow(1);
  EXPECT_NE(g.CellForeColor(), QColor(255, 0, 0));
  EXPECT_EQ(g.CellAlignment(), FlexGrid::General);

  // Alignment: the cell's own, else the fixed alignment of a fixed cell,
  // else the column's, else numbers right and texts left.
  g.SetFixedAlignment(1, FlexGrid::CenterCenter);
  g.SetColAlignment(2, FlexGrid::LeftCenter);
  g.SetTextMatrix(1, 1, "3.5");
  g.SetTextMatrix(1, 2, "4.5");
  EXPECT_EQ(g.item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
  EXPECT_EQ(g.item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(g.item(1, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
  EXPECT_EQ(g.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));

  g.Clear();
  EXPECT_EQ(g.TextMatrix(0, 0), "");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(g.Rows(), 5) << "Clear keeps the shape";
  g.SetRow(2);
  g.SetCol(2);
  EXPECT_NE(g.CellForeColor(), QColor(255, 0, 0));
}

TEST(FlexGrid, WidthsAndHeightsInTwipsReadBackAsSetAndCellPositions) {
  FlexGrid g;
  LayOut(g);
  for (int r = 0; r < 5; ++r) g.SetRowHeight(r, 280);
  EXPECT_EQ(g.ColWidth(1), 1100);
  EXPECT_EQ(g.RowHeight(4), 280);
  // Pixel edges at 15 twips per pixel: 400 -> 27, 1500 -> 100, 2600 -> 173.
  EXPECT_EQ(g.columnWidth(0), 27);
  EXPECT_EQ(g.columnWidth(1), 73);
  EXPECT_EQ(g.columnWidth(2), 73);
  EXPECT_EQ(g.rowHeight(0), 19);

  const int frame = static_cast<int>(g.frameWidth() * Twips::PerPixelX());
  struct Case {
    int row, col;
    int left, top, width, height;
  };
  const Case cases[] = {{0, 0, 0, 0, 400, 280}, {1, 1, 400, 280, 1100, 280}, {4, 2, 1500, 1120, 1100, 280}};
  for (const Case& c : cases) {
    g.SetRow(c.row);
    g.SetCol(c.col);
    EXPECT_EQ(g.CellLeft(), frame + c.left) << c.row << "," << c.col;
    EXPECT_EQ(g.CellTop(), frame + c.top) << c.row << "," << c.col;
    EXPECT_EQ(g.CellWidth(), c.width) << c.row << "," << c.col;
    EXPECT_EQ(g.CellHeight(), c.height) << c.row << "," << c.col;
  }
}

TEST(FlexGrid, MergingJoinsEqualTextsInMarkedRowsAndColumns) {
  // Two-sided heading rows: face names over their columns, an empty corner
  // over both heading rows, the last column's title over both.
  FlexGrid g;
  g.SetCols(6);
  g.SetRows(4);
  g.SetFixedRows(2);
  const char* row0[] = {"", "陸  側", "陸  側", "海  側", "海  側", "許容応力"};
  const char* row1[] = {"", "断面①", "断面②", "断面①", "断面②", "許容応力"};
  for (int c = 0; c < 6; ++c) {
    g.SetTextMatrix(0, c, row0[c]);
    g.SetTextMatrix(1, c, row1[c]);
  }
  g.SetTextMatrix(2, 0, "Ｍ");
  g.SetTextMatrix(3, 0, "Ｓ");
  g.SetTextMatrix(2, 1, "1.0");
  g.SetTextMatrix(2, 2, "1.0");
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.SetMergeCol(0, true);
  g.SetMergeCol(5, true);
  EXPECT_EQ(g.MergedArea(0, 2), QRect(2, 0, 1, 1)) << "MergeCells 0 never merges";
  EXPECT_EQ(g.rowSpan(0, 0), 1);

  g.SetMergeCells(1);
  struct Case {
    int row, col;
    QRect area;  // x = column, y = row
  };
  const Case cases[] = {
      {0, 2, QRect(1, 0, 2, 1)}, {0, 3, QRect(3, 0, 2, 1)}, {1, 0, QRect(0, 0, 1, 2)},
      {0, 5, QRect(5, 0, 1, 2)}, {1, 1, QRect(1, 1, 1, 1)}, {2, 1, QRect(1, 2, 1, 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(g.MergedArea(c.row, c.col), c.area) << c.row << "," << c.col;
  EXPECT_EQ(g.columnSpan(0, 1), 2);
  EXPECT_EQ(g.rowSpan(0, 0), 2);
  EXPECT_EQ(g.rowSpan(0, 5), 2);

  // While repainting is off the grid shows the old merging.
  g.SetRedraw(false);
  g.SetTextMatrix(0, 2, "x");
  EXPECT_EQ(g.columnSpan(0, 1), 2);
  g.SetRedraw(true);
  EXPECT_EQ(g.columnSpan(0, 1), 1);
  EXPECT_EQ(g.item(0, 2)->text(), "x");
}

namespace {
// The laid-out grid in an active window, counting its clicks.
struct ShownGrid {
  ShownGrid() : grid(new FlexGrid(&window)) {
    LayOut(*grid);
    grid->resize(200, 150);
    GuiSupport::ShowActive(window);
    QObject::connect(grid, &FlexGrid::Click, [this] { ++clicks; });
  }
  QWidget window;
  FlexGrid* grid;
  int clicks = 0;
};
}  // namespace

TEST(FlexGrid, AClickMakesACellOutsideTheFixedOnesCurrent) {
  ShownGrid shown;
  FlexGrid* g = shown.grid;
  int& clicks = shown.clicks;
  struct Case {
    int row, col;
    int expectedRow, expectedCol;
  };
  const Case cases[] = {{3, 2, 3, 2}, {0, 1, 3, 2}, {2, 0, 3, 2}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(c.row, c.col)).center());
    EXPECT_EQ(g->MouseRow(), c.row);
    EXPECT_EQ(g->MouseCol(), c.col);
    EXPECT_EQ(g->Row(), c.expectedRow) << c.row << "," << c.col;
    EXPECT_EQ(g->Col(), c.expectedCol) << c.row << "," << c.col;
  }
  EXPECT_EQ(clicks, 4);
}

// A click from the window system first takes the focus: a field that
// refuses to be left keeps it, and the click is none (no current cell, no
// Click); once the field lets the focus go, the same click is one.
TEST(FlexGrid, AClickWhoseFocusTheFieldBeingLeftRefusesIsNone) {
  ShownGrid shown;
  FlexGrid* g = shown.grid;
  auto* field = new TextBox(&shown.window);
  field->move(0, 160);
  field->show();
  bool refuse = true;
  int refusals = 0;
  field->onLeave = [&] {
    if (refuse) ++refusals;
    return !refuse;
  };
  field->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(field->hasFocus());
  const QPoint at = g->visualRect(g->model()->index(3, 2)).center();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
  GuiSupport::ProcessEvents();
  EXPECT_EQ(refusals, 1);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(1, 1));
  EXPECT_EQ(shown.clicks, 0);
  refuse = false;
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(g->hasFocus());
  EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(3, 2));
  EXPECT_EQ(shown.clicks, 1);
}

// While repainting is off the table goes on showing rows and columns the
// grid no longer has (a handler that stopped with an error leaves it off):
// a click on one of them falls on no cell of the grid.
TEST(FlexGrid, AClickOnACellTheGridNoLongerHasFallsOnNoCell) {
  ShownGrid shown;
  FlexGrid* g = shown.grid;
  int& clicks = shown.clicks;
  GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(2, 1)).center());
  g->SetRedraw(false);
  g->SetRows(3);
  g->SetCols(2);
  ASSERT_EQ(g->rowCount(), 5) << "the table still shows the old rows";
  const QPoint dropped[] = {g->visualRect(g->model()->index(4, 1)).center(),
                            g->visualRect(g->model()->index(1, 2)).center()};
  for (const QPoint& at : dropped) {
    GuiSupport::Click(g->viewport(), at);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->MouseRow(), 2);
    EXPECT_EQ(g->MouseCol(), 1);
    EXPECT_EQ(g->CellTop(), g->RowHeight(0) + g->RowHeight(1) +
                                static_cast<int>(std::lround(g->frameWidth() * Twips::PerPixelY())));
  }
  EXPECT_EQ(clicks, 1);
}

// A grid of no rows has no current cell: its reads throw as any index
// outside the grid does.
TEST(FlexGrid, AGridWithoutRowsHasNoCurrentCell) {
  FlexGrid g;
  g.SetFixedRows(0);
  g.SetRows(0);
  EXPECT_THROW(g.Text(), GridRangeError);
  EXPECT_THROW(g.CellForeColor(), GridRangeError);
  EXPECT_THROW(g.CellAlignment(), GridRangeError);
  EXPECT_THROW(g.SetCellForeColor(QColor(255, 0, 0)), GridRangeError);
  EXPECT_THROW(g.CellHeight(), GridRangeError);
}

// The grid's own place and size read back as set, also between whole
// pixels; the widget takes the nearest pixels. A move by other means is
// read from the pixels.
TEST(FlexGrid, PlaceAndSizeInTwipsReadBackAsSet) {
  QWidget parent;
  FlexGrid g(&parent);
  g.SetLeft(120);
  g.SetTop(3620);
  g.SetWidth(10567.5);
  g.SetHeight(1940);
  EXPECT_DOUBLE_EQ(g.Left(), 120);
  EXPECT_DOUBLE_EQ(g.Top(), 3620);
  EXPECT_DOUBLE_EQ(g.Width(), 10567.5);
  EXPECT_DOUBLE_EQ(g.Height(), 1940);
  EXPECT_EQ(g.x(), 8);
  EXPECT_EQ(g.y(), 241);
  EXPECT_EQ(g.width(), 705);  // 704.5 pixels
  EXPECT_EQ(g.height(), 129);
  g.move(10, 20);
  g.resize(100, 50);
  EXPECT_DOUBLE_EQ(g.Left(), 150);
  EXPECT_DOUBLE_EQ(g.Top(), 300);
  EXPECT_DOUBLE_EQ(g.Width(), 1500);
  EXPECT_DOUBLE_EQ(g.Height(), 750);
}

namespace {

// What the table shows of a grid: per cell its text, alignment, text and
// background colours and the area it is merged into; the column widths and
// row heights in pixels.
struct Shown {
  struct Cell {
    QString text;
    int alignment = 0;
    QColor fore, back;
    int rowSpan = 1, colSpan = 1;
    bool operator==(const Cell&) const = default;
  };
  int rows = 0, cols = 0;
  std::vector<Cell> cells;
  std::vector<int> widths, heights;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const FlexGrid& g) {
  Shown s;
  s.rows = g.rowCount();
  s.cols = g.columnCount();
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < s.cols; ++c) {
      Shown::Cell cell;
      if (const QTableWidgetItem* it = g.item(r, c)) {
        cell.text = it->text();
        cell.alignment = it->textAlignment();
        cell.fore = it->foreground().color();
        cell.back = it->background().color();
      }
      cell.rowSpan = g.rowSpan(r, c);
      cell.colSpan = g.columnSpan(r, c);
      s.cells.push_back(cell);
    }
  for (int c = 0; c < s.cols; ++c) s.widths.push_back(g.columnWidth(c));
  for (int r = 0; r < s.rows; ++r) s.heights.push_back(g.rowHeight(r));
  return s;
}

std::string Describe(const Shown::Cell& c) {
  return "\"" + c.text.toStdString() + "\" aligned " + std::to_string(c.alignment) + " in " +
         c.fore.name().toStdString() + " on " + c.back.name().toStdString() + " over " + std::to_string(c.rowSpan) +
         "x" + std::to_string(c.colSpan);
}

std::string Describe(const Shown& a, const Shown& b) {
  if (a.rows != b.rows || a.cols != b.cols)
    return std::to_string(a.rows) + "x" + std::to_string(a.cols) + " against " + std::to_string(b.rows) + "x" +
           std::to_string(b.cols);
  for (size_t i = 0; i < a.cells.size(); ++i)
    if (!(a.cells[i] == b.cells[i]))
      return "cell " + std::to_string(i / a.cols) + "," + std::to_string(i % a.cols) + ": " + Describe(a.cells[i]) +
             " against " + Describe(b.cells[i]);
  return a.widths != b.widths ? "column widths" : a.heights != b.heights ? "row heights" : "";
}

// A new grid given, with repainting on throughout, everything the grid g
// holds: what a grid in g's state shows.
Shown ShownAfresh(FlexGrid& g) {
  FlexGrid f;
  f.SetCols(g.Cols());
  f.SetRows(g.Rows());
  f.SetFixedRows(g.FixedRows());
  f.SetFixedCols(g.FixedCols());
  for (int c = 0; c < g.Cols(); ++c) {
    f.SetColWidth(c, g.ColWidth(c));
    f.SetColAlignment(c, g.ColAlignment(c));
    f.SetFixedAlignment(c, g.FixedAlignment(c));
    f.SetMergeCol(c, g.MergeCol(c));
  }
  for (int r = 0; r < g.Rows(); ++r) {
    f.SetRowHeight(r, g.RowHeight(r));
    f.SetMergeRow(r, g.MergeRow(r));
  }
  f.SetMergeCells(g.MergeCells());
  const int row = g.Row(), col = g.Col();
  const QColor text = g.palette().color(QPalette::Active, QPalette::Text);
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      g.SetRow(r);
      g.SetCol(c);
      f.SetRow(r);
      f.SetCol(c);
      f.SetText(g.Text());
      if (g.CellForeColor() != text) f.SetCellForeColor(g.CellForeColor());
      if (g.CellAlignment() != FlexGrid::General) f.SetCellAlignment(g.CellAlignment());
    }
  g.SetRow(row);
  g.SetCol(col);
  return ShownBy(f);
}

// A two-sided result grid as the layouts leave it, with values, a coloured
// and a centred cell.
void TwoSided(FlexGrid& g) {
  g.SetRedraw(false);
  g.SetCols(6);
  g.SetRows(6);
  g.SetFixedRows(2);
  const char* row0[] = {"", "陸  側", "陸  側", "海  側", "海  側", "許容応力"};
  const char* row1[] = {"", "断面①", "断面②", "断面①", "断面②", "許容応力"};
  for (int c = 0; c < 6; ++c) {
    g.SetTextMatrix(0, c, row0[c]);
    g.SetTextMatrix(1, c, row1[c]);
    g.SetColWidth(c, c == 0 ? 3000 : 900);
    if (c > 0) g.SetFixedAlignment(c, FlexGrid::CenterCenter);
  }
  const char* titles[] = {"Ｍ", "Ｎ", "Ｓ", "σc"};
  for (int r = 2; r < 6; ++r) {
    g.SetTextMatrix(r, 0, titles[r - 2]);
    g.SetRowHeight(r, 280);
    for (int c = 1; c < 5; ++c) g.SetTextMatrix(r, c, QString::number(r * 10 + c + 0.5, 'f', 3));
  }
  g.SetTextMatrix(5, 5, "8.0");
  g.SetRow(5);
  g.SetCol(1);
  g.SetCellForeColor(QColor(255, 0, 0));
  g.SetCol(2);
  g.SetCellAlignment(FlexGrid::CenterCenter);
  g.SetMergeCells(1);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.SetMergeCol(0, true);
  g.SetMergeCol(5, true);
  g.SetRedraw(true);
}

void Refill(FlexGrid& g) {
  FlexGrid fresh;
  TwoSided(fresh);
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, fresh.TextMatrix(r, c));
  g.SetRow(5);
  g.SetCol(1);
  g.SetCellForeColor(QColor(255, 0, 0));
  g.SetCol(2);
  g.SetCellAlignment(FlexGrid::CenterCenter);
}

}  // namespace

// Whatever changed while repainting was off, and in whatever order, the
// table shows afterwards exactly what a grid set up afresh in the same
// state shows: every text, alignment, colour, merge, width and height.
TEST(FlexGrid, WhenRepaintingIsOnAgainTheTableShowsTheGridAsItStands) {
  struct Case {
    const char* what;
    std::function<void(FlexGrid&)> change;
    bool asBefore = false;  // the grid ends as it began
  };
  const Case cases[] = {
      {"values and a colour", [](FlexGrid& g) {
         g.SetTextMatrix(2, 1, "-1.250");
         g.SetTextMatrix(3, 4, "");
         g.SetRow(2);
         g.SetCol(1);
         g.SetCellForeColor(QColor(0, 0, 255));
       }},
      {"a value written and written back", [](FlexGrid& g) {
         const QString old = g.TextMatrix(3, 2);
         g.SetTextMatrix(3, 2, "x");
         g.SetTextMatrix(3, 2, old);
       },
       true},
      {"a colour changed and changed back", [](FlexGrid& g) {
         g.SetRow(5);
         g.SetCol(1);
         g.SetCellForeColor(QColor(0, 0, 255));
         g.SetCellForeColor(QColor(255, 0, 0));
       },
       true},
      {"emptied", [](FlexGrid& g) { g.Clear(); }},
      {"emptied and filled again alike", [](FlexGrid& g) {
         g.Clear();
         Refill(g);
       },
       true},
      {"a number becoming a word", [](FlexGrid& g) { g.SetTextMatrix(3, 3, "---"); }},
      {"fewer rows, then more", [](FlexGrid& g) {
         g.SetRows(3);
         g.SetRows(7);
         g.SetTextMatrix(6, 1, "1.0");
       }},
      {"fewer columns, then more", [](FlexGrid& g) {
         g.SetCols(3);
         g.SetCols(7);
         g.SetTextMatrix(0, 6, "許容応力");
       }},
      {"fewer rows under the merged headings", [](FlexGrid& g) { g.SetRows(2); }},
      {"a merged column cut short and grown again alike", [](FlexGrid& g) {
         QString cut[2][6];
         for (int r = 4; r < 6; ++r)
           for (int c = 0; c < 6; ++c) cut[r - 4][c] = g.TextMatrix(r, c);
         g.SetRows(4);
         g.SetRows(6);
         for (int r = 4; r < 6; ++r)
           for (int c = 0; c < 6; ++c) g.SetTextMatrix(r, c, cut[r - 4][c]);
       }},
      {"fixed rows and columns", [](FlexGrid& g) {
         g.SetFixedRows(1);
         g.SetFixedCols(0);
       }},
      {"more fixed rows", [](FlexGrid& g) { g.SetFixedRows(4); }},
      {"a column's alignment", [](FlexGrid& g) { g.SetColAlignment(3, FlexGrid::LeftCenter); }},
      {"a column's fixed alignment", [](FlexGrid& g) { g.SetFixedAlignment(1, FlexGrid::RightBottom); }},
      {"a merge broken, another joined", [](FlexGrid& g) {
         g.SetTextMatrix(0, 2, "中  央");
         g.SetTextMatrix(1, 4, "断面①");
       }},
      {"a merge broken and joined again", [](FlexGrid& g) {
         g.SetTextMatrix(0, 2, "中  央");
         g.SetTextMatrix(0, 2, "陸  側");
       },
       true},
      {"merging off", [](FlexGrid& g) { g.SetMergeCells(0); }},
      {"merging of a row off", [](FlexGrid& g) { g.SetMergeRow(0, false); }},
      {"widths and heights", [](FlexGrid& g) {
         g.SetColWidth(2, 1500);
         g.SetRowHeight(0, 500);
       }},
      {"laid out again one-sided", [](FlexGrid& g) {
         g.Clear();
         g.SetFixedRows(1);
         g.SetCols(4);
         g.SetRows(8);
         g.SetMergeCells(0);
         for (int c = 1; c < 3; ++c) g.SetTextMatrix(0, c, QString("断 面 %1").arg(c));
         g.SetTextMatrix(0, 3, "許容応力度");
       }},
      {"nothing", [](FlexGrid&) {}, true},
  };
  for (const bool held : {true, false}) {
    for (const Case& c : cases) {
      FlexGrid g;
      TwoSided(g);
      const Shown before = ShownBy(g);
      if (held) g.SetRedraw(false);
      c.change(g);
      if (held) {
        EXPECT_FALSE(g.Redraw());
        // Nothing of it has reached the table yet.
        EXPECT_EQ(ShownBy(g), before) << c.what << " (while held): " << Describe(ShownBy(g), before);
        g.SetRedraw(false);  // off twice is still off
        g.SetRedraw(true);
      }
      const Shown afresh = ShownAfresh(g);
      EXPECT_EQ(ShownBy(g), afresh) << c.what << (held ? " (held)" : "") << ": " << Describe(ShownBy(g), afresh);
      if (c.asBefore) {
        EXPECT_EQ(ShownBy(g), before) << c.what << (held ? " (held)" : "") << ": " << Describe(ShownBy(g), before);
      }
    }
  }
}

// With repainting off the grid answers from what was set, not from what the
// table shows yet: the bar boxes are placed over cells of a layout that is
// still held.
TEST(FlexGrid, WhatWasSetReadsBackWhileRepaintingIsOff) {
  FlexGrid g;
  TwoSided(g);
  g.SetRedraw(false);
  g.SetCols(4);
  g.SetRows(9);
  g.SetFixedRows(1);
  g.SetColWidth(0, 2000);
  g.SetColWidth(1, 1200);
  g.SetRowHeight(0, 400);
  g.SetTextMatrix(7, 3, "5.0");
  g.SetTextMatrix(8, 3, "5.0");
  g.SetMergeCol(3, true);
  g.SetRow(8);
  g.SetCol(2);
  g.SetCellForeColor(QColor(0, 0, 255));
  const int frameX = static_cast<int>(std::lround(g.frameWidth() * Twips::PerPixelX()));
  const int frameY = static_cast<int>(std::lround(g.frameWidth() * Twips::PerPixelY()));
  EXPECT_EQ(g.Rows(), 9);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.Row(), 8);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.TextMatrix(8, 3), "5.0");
  EXPECT_EQ(g.TextMatrix(8, 2), "");
  EXPECT_EQ(g.CellForeColor(), QColor(0, 0, 255));
  EXPECT_EQ(g.CellLeft(), frameX + 2000 + 1200);
  EXPECT_EQ(g.CellTop(), frameY + 400 + 240 + 280 * 4 + 240 * 2);
  EXPECT_EQ(g.CellWidth(), 900);
  EXPECT_EQ(g.CellHeight(), 240);
  EXPECT_EQ(g.MergedArea(8, 3), QRect(3, 7, 1, 2)) << "the column runs of the new texts";
  g.SetRedraw(true);
  EXPECT_EQ(g.rowCount(), 9);
  EXPECT_EQ(g.rowSpan(7, 3), 2);
}

// The cells take the colours of the palette as it is now: a new palette of
// the grid or of its window reaches every cell, the fixed ones (button
// colour) and the others (base colour), and the text of all but a cell with
// a colour of its own; with repainting off, once it is on again.
TEST(FlexGrid, ANewPaletteReachesEveryCell) {
  const QColor base(1, 2, 3), button(4, 5, 6), text(7, 8, 9), own(255, 0, 0);
  for (const bool ofWindow : {false, true}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(ofWindow ? "window's palette" : "grid's palette") +
                   (held ? ", repainting off" : ""));
      QWidget window;
      auto* g = new FlexGrid(&window);
      TwoSided(*g);
      const QColor before = g->item(3, 3)->background().color();
      QPalette p = g->palette();
      p.setColor(QPalette::Base, base);
      p.setColor(QPalette::Button, button);
      p.setColor(QPalette::Text, text);
      if (held) g->SetRedraw(false);
      if (ofWindow)
        window.setPalette(p);
      else
        g->setPalette(p);
      if (held) {
        EXPECT_EQ(g->item(3, 3)->background().color(), before) << "shown as it was until repainting is on";
        g->SetRedraw(true);
      }
      for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
          const bool fixed = r < g->FixedRows() || c < g->FixedCols();
          EXPECT_EQ(g->item(r, c)->background().color(), fixed ? button : base) << r << "," << c;
          EXPECT_EQ(g->item(r, c)->foreground().color(), r == 5 && c == 1 ? own : text) << r << "," << c;
        }
    }
  }
}
