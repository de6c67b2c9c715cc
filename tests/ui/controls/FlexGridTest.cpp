#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/GuiSupport.h"
#include "ui/controls/FlexGrid.h"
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

TEST(FlexGrid, AClickMakesACellOutsideTheFixedOnesCurrent) {
  QWidget window;
  auto* g = new FlexGrid(&window);
  LayOut(*g);
  g->resize(200, 150);
  GuiSupport::ShowActive(window);
  int clicks = 0;
  QObject::connect(g, &FlexGrid::Click, [&] { ++clicks; });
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
