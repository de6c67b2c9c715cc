// The layouts of the allowable-stress result grids and the bar boxes laid
// over their bar rows, on bare grids.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "ui/results/ResultGridFixture.h"

namespace {

const std::vector<QString> kOneSided = {
    " 曲げモーメント     Ｍ   (kN･m)", " せん断力           Ｓ   (kN)",
    " 単位幅             ｂ   (cm)",   " 版厚               ｈ   (cm)",
    " 鉄筋かぶり         ｄ'  (cm)",   " 有効高さ           ｄ   (cm)",
    " 鉄筋種別  ①    ",               " 鉄筋種別  ②    ",
    " 鉄筋ピッチ              (mm)",   " 鉄筋断面積         As   (cm2)",
    " 鉄筋周長           Ｕ   (cm)",   " 鉄筋比             ｐ",
    " 中立軸比           ｋ",          "                    ｊ",
    " 鉄筋引張応力度     σs  (N/mm2)", " ｺﾝｸﾘｰﾄ圧縮応力度　 σc  (N/mm2)",
    " ｺﾝｸﾘｰﾄせん断応力度 τ   (N/mm2)", " ｺﾝｸﾘｰﾄ付着応力度   τo  (N/mm2)",
};
const std::vector<QString> kTwoSided = {
    " 曲げモーメント　   Ｍ  (kN･m)",  " せん断力　　       Ｓ  (kN)",
    " 単位幅             ｂ  (cm)",    " 版厚               ｈ  (cm)",
    " 鉄筋かぶり         ｄ' (cm)",    " 有効高さ           ｄ  (cm)",
    " 鉄筋種別  ①  ",                 " 鉄筋種別  ②  ",
    " 鉄筋ピッチ             (mm)",    " 鉄筋量             As  (cm2)",
    " 鉄筋周長           Ｕ  (cm)",    " 鉄筋比             ｐ",
    " 中立軸比           ｋ",          "                    ｊ",
    " 鉄筋引張応力度     σs (N/mm2)",  " ｺﾝｸﾘｰﾄ圧縮応力度　 σc (N/mm2)",
    " ｺﾝｸﾘｰﾄせん断応力度 τ  (N/mm2)",  " ｺﾝｸﾘｰﾄ付着応力度   τo (N/mm2)",
};
const std::vector<QString> kCounterfort = {
    " 曲げモーメント     Ｍ   (kN･m)", " せん断力           Ｓ   (kN)",
    " 単位幅             ｂ   (cm)",   " 版厚               ｈ   (cm)",
    " 鉄筋かぶり         ｄ'  (cm)",   " 有効高さ           ｄ   (cm)",
    " 鉄筋 １段目 種別",               "             本数",
    " 鉄筋 ２段目 種別",               "             本数",
    " 鉄筋 ３段目 種別",               "             本数",
    " 鉄筋断面積         As   (cm2)",  " 鉄筋周長           Ｕ   (cm)",
    " 鉄筋比             ｐ",          " 中立軸比           ｋ",
    "                    ｊ",          " 鉄筋引張応力度     σs  (N/mm2)",
    " ｺﾝｸﾘｰﾄ圧縮応力度　 σc  (N/mm2)", " ｺﾝｸﾘｰﾄせん断応力度 τc  (N/mm2)",
    " ｺﾝｸﾘｰﾄ付着応力度   τo  (N/mm2)",
};

struct Layout {
  const char* name;
  std::function<void(FlexGrid&, QWidget&)> run;
  int fixedRows, rowsWithout, cols;
  std::vector<QString> row0;  // headings of row 0, columns 1 on
  std::vector<QString> row1;  // two-sided: headings of row 1
  const std::vector<QString>* titles;
  int left, top, titleWidth, cellWidth;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"front wall, one counterfort", [](FlexGrid& g, QWidget& n) { SetGridAllow(g, 4, false, n); }, 1, 18, 6,
       {"断 面 ①", "断 面 ②", "断 面 ③", "断 面 ④", "許容応力度"}, {}, &kOneSided, 480, 360, 3100, 1500},
      {"base slab, one counterfort", [](FlexGrid& g, QWidget& n) { SetGridAllow(g, 3, false, n); }, 1, 18, 5,
       {"断 面 ①", "断 面 ②", "断 面 ③", "許容応力度"}, {}, &kOneSided, 480, 360, 3100, 1500},
      {"front wall, two counterforts", [](FlexGrid& g, QWidget&) { SetGridAllowSides(g, 4, 2, 0); }, 2, 19, 10,
       {"陸  側", "陸  側", "陸  側", "陸  側", "海  側", "海  側", "海  側", "海  側", "許容応力"},
       {"断面①", "断面②", "断面③", "断面④", "断面①", "断面②", "断面③", "断面④", "許容応力"}, &kTwoSided, 240,
       360, 3000, 900},
      {"base slab, two counterforts", [](FlexGrid& g, QWidget&) { SetGridAllowSides(g, 3, 2, 1); }, 2, 19, 8,
       {"上  側", "上  側", "上  側", "下  側", "下  側", "下  側", "許容応力"},
       {"断面①", "断面②", "断面③", "断面①", "断面②", "断面③", "許容応力"}, &kTwoSided, 240, 360, 3000, 900},
      {"counterfort", [](FlexGrid& g, QWidget&) { SetGridAllowCounterfort(g, 3); }, 1, 21, 5,
       {"断 面 Ａ", "断 面 Ｂ", "断 面 Ｃ", "許容応力度"}, {}, &kCounterfort, 48, 120, 3100, 1500},
  };
  return layouts;
}

}  // namespace

class AllowableGridsTest : public ResultGridFixture {};

// Only the option value 1 adds the bond-stress row, with its title; any
// other value leaves the rows as without the option.
TEST_F(AllowableGridsTest, RowsColumnsHeadingsAndTitlesOfEveryLayoutUnderEveryOptionValue) {
  for (int option : {0, 1, -1, 2}) {
    Session::CurrentCase().Installation().fourthAllowRow = static_cast<std::int16_t>(option);
    for (const Layout& l : Layouts()) {
      SCOPED_TRACE(std::string(l.name) + ", option " + std::to_string(option));
      l.run(*grid, *note);
      const int rows = l.rowsWithout + (option == 1 ? 1 : 0);
      ASSERT_EQ(grid->Rows(), rows);
      ASSERT_EQ(grid->Cols(), l.cols);
      EXPECT_EQ(grid->FixedRows(), l.fixedRows);
      EXPECT_EQ(grid->FixedCols(), 1);
      for (int c = 1; c < l.cols; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c), l.row0[c - 1]) << c;
        if (!l.row1.empty()) {
          EXPECT_EQ(grid->TextMatrix(1, c), l.row1[c - 1]) << c;
        }
        EXPECT_EQ(grid->FixedAlignment(c), FlexGrid::CenterCenter) << c;
      }
      EXPECT_EQ(grid->FixedAlignment(0), FlexGrid::General);
      const std::vector<QString>& t = *l.titles;
      for (int r = 0; r < l.fixedRows; ++r) EXPECT_EQ(grid->TextMatrix(r, 0), "");
      for (int k = 0; k + l.fixedRows < rows; ++k) {
        const QString expected = k < static_cast<int>(t.size()) ? t[k] : "";
        EXPECT_EQ(grid->TextMatrix(l.fixedRows + k, 0), expected) << "k " << k;
        for (int c = 1; c < l.cols; ++c) EXPECT_EQ(grid->TextMatrix(l.fixedRows + k, c), "");
      }
      // Positions, widths, heights, and the grid sized to its cells.
      EXPECT_EQ(grid->x(), Twips::ToPixelsX(l.left));
      EXPECT_EQ(grid->y(), Twips::ToPixelsY(l.top));
      EXPECT_EQ(grid->ColWidth(0), l.titleWidth);
      for (int c = 1; c < l.cols; ++c) EXPECT_EQ(grid->ColWidth(c), l.cellWidth) << c;
      for (int r = 0; r < rows; ++r) EXPECT_EQ(grid->RowHeight(r), 280);
      const int width = l.titleWidth + (l.cols - 1) * l.cellWidth;
      EXPECT_EQ(grid->width(), std::lround(width / Twips::PerPixelX() + 7));
      EXPECT_EQ(grid->height(), std::lround(rows * 280 / Twips::PerPixelY() + 6));
      EXPECT_TRUE(grid->Redraw());
    }
  }
}

// The face names span their sections, the empty corner and "許容応力" both
// heading rows; switching to one counterfort leaves nothing of the
// two-sided layout.
TEST_F(AllowableGridsTest, TwoSidedHeadingsMergeAndASwitchBackLeavesNothingOfThem) {
  SetGridAllowSides(*grid, 4, 2, 0);
  EXPECT_EQ(grid->MergedArea(0, 2), QRect(1, 0, 4, 1));
  EXPECT_EQ(grid->MergedArea(0, 7), QRect(5, 0, 4, 1));
  EXPECT_EQ(grid->MergedArea(1, 9), QRect(9, 0, 1, 2));
  EXPECT_EQ(grid->MergedArea(1, 0), QRect(0, 0, 1, 2));
  EXPECT_EQ(grid->MergedArea(1, 4), QRect(4, 1, 1, 1));

  SetGridAllow(*grid, 4, false, *note);
  EXPECT_EQ(grid->MergeCells(), 0);
  EXPECT_EQ(grid->MergedArea(0, 2), QRect(2, 0, 1, 1));
  EXPECT_EQ(grid->TextMatrix(0, 1), "断 面 ①");
  EXPECT_EQ(grid->TextMatrix(1, 0), kOneSided[0]);
  for (int c = 1; c < 6; ++c) EXPECT_EQ(grid->TextMatrix(1, c), "") << c;
}

// Shape type 0 checked in shear away from the root: the footing column is
// widened and the note stands 30 twips below the grid, under the first
// section column; otherwise the column keeps 1500 and the note is hidden,
// also after it was shown.
TEST_F(AllowableGridsTest, TheFootingNoteAndWideColumnComeWithTheShearPosition) {
  Twips::SetLeft(note, 9000);
  for (bool shear : {true, false, true}) {
    SCOPED_TRACE(shear);
    SetGridAllow(*grid, 1, shear, *note);
    EXPECT_EQ(grid->ColWidth(1), shear ? 2300 : 1500);
    EXPECT_EQ(grid->ColWidth(2), 1500);
    EXPECT_EQ(note->isHidden(), !shear);
    EXPECT_EQ(grid->width(), std::lround((shear ? 6900 : 6100) / Twips::PerPixelX() + 7));
    if (shear) {
      EXPECT_EQ(note->y(), Twips::ToPixelsY(Twips::Top(grid) + Twips::Height(grid) + 30));
      EXPECT_EQ(note->x(), Twips::ToPixelsX(Twips::Left(grid) + 3100));
    }
  }
}

// The row titles line up as the grids show them: every symbol begins at
// column 21 and every unit at column 26 (25 two-sided), a full-width
// character taking two half-width columns whatever its glyph's advance.
TEST_F(AllowableGridsTest, RowTitlesLineUpOnTheGridsColumns) {
  const QStringList symbols = {"Ｍ", "Ｓ", "ｂ", "ｈ", "ｄ'", "ｄ", "As", "Ｕ", "ｐ", "ｋ", "ｊ", "σs", "σc", "τc", "τo", "τ"};
  auto check = [&](const std::vector<QString>& titles, int unitColumn) {
    for (const QString& t : titles) {
      SCOPED_TRACE(t.toStdString());
      const std::vector<int> starts = ColumnTextDelegate::ColumnStarts(t);
      for (const QString& s : symbols) {
        const int at = t.indexOf(s, 1);
        if (at < 0 || t[at - 1] != ' ') continue;
        EXPECT_EQ(starts[at] + 1, 21) << s.toStdString();
        break;
      }
      const int unit = t.indexOf('(');
      if (unit >= 0) {
        EXPECT_EQ(starts[unit] + 1, unitColumn);
      }
    }
  };
  check(kOneSided, 26);
  check(kCounterfort, 26);
  check(kTwoSided, 25);
}

// What the grid draws follows the columns: the unit of a title whose
// symbol is a Greek letter (narrow in the font) stands where it stands when
// everything before it is drawn as blanks of the same columns.
TEST_F(AllowableGridsTest, TheGridDrawsEachCharacterInItsColumns) {
  SetGridAllow(*grid, 1, false, *note);
  auto inkOf = [&](const QString& text) {
    grid->SetTextMatrix(1, 0, text);
    GuiSupport::ProcessEvents();
    const QImage img = grid->viewport()->grab(grid->visualItemRect(grid->item(1, 0))).toImage();
    std::vector<bool> ink(img.width(), false);
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y) ink[x] = ink[x] || qGray(img.pixel(x, y)) < 128;
    return ink;
  };
  for (const QString& t : {kOneSided[14], kOneSided[16], kTwoSided[15], kOneSided[0]}) {
    SCOPED_TRACE(t.toStdString());
    const int unit = t.indexOf('(');
    QString blanked = t;
    for (int i = 0; i < unit; ++i) blanked[i] = ColumnTextDelegate::Columns(t[i]) == 2 ? QChar(0x3000) : QChar(' ');
    const std::vector<bool> whole = inkOf(t);
    const std::vector<bool> tail = inkOf(blanked);
    int first = -1;
    for (int x = 0; x < static_cast<int>(tail.size()); ++x) {
      if (tail[x] && first < 0) first = x;
    }
    ASSERT_GT(first, 0);
    for (int x = first; x < static_cast<int>(tail.size()); ++x) EXPECT_EQ(whole[x], tail[x]) << x;
    const double column = QFontMetricsF(AllowableGrids::ResultGridFont()).horizontalAdvance(' ');
    EXPECT_NEAR(first, 25 * column, column);
  }
}

// Each box lies over the cell it edits, 5 twips right of the cell's left
// edge and as wide as the cell; the boxes a one-sided layout has no column
// for are hidden.
TEST_F(AllowableGridsTest, BoxesLieOverTheirCells) {
  struct Over {
    TextBox* box;
    int row, col;
  };
  auto expectOver = [&](const std::vector<Over>& overs) {
    for (const Over& o : overs) {
      EXPECT_EQ(CellUnder(o.box), std::make_pair(o.row, o.col)) << o.row << "," << o.col;
      grid->SetRow(o.row);
      grid->SetCol(o.col);
      EXPECT_EQ(o.box->x(), Twips::ToPixelsX(Twips::Left(grid) + grid->CellLeft() + 5));
      EXPECT_EQ(o.box->width(), Twips::ToPixelsX(grid->ColWidth(o.col)));
      EXPECT_EQ(o.box->height(), Twips::ToPixelsY(270));
    }
  };
  {
    SCOPED_TRACE("front wall, one counterfort");
    for (TextBox* b : kinds) b->show();
    for (TextBox* b : seconds) b->show();
    SetGridAllow(*grid, 4, false, *note);
    PlaceGridAllow(*grid, Kinds(16), Seconds(8), 4, 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(kinds[i]->isHidden(), i >= 8) << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(seconds[i]->isHidden(), i >= 4) << i;
    expectOver({{kinds[0], 7, 1}, {kinds[1], 8, 1}, {seconds[0], 9, 1}, {kinds[7], 8, 4}, {seconds[3], 9, 4}});
  }
  {
    SCOPED_TRACE("front wall, two counterforts");
    SetGridAllowSides(*grid, 4, 2, 0);
    PlaceGridAllowSides(*grid, Kinds(16), Seconds(8), 4, 2);
    expectOver({{kinds[0], 8, 1}, {seconds[4], 10, 5}, {kinds[15], 9, 8}, {seconds[7], 10, 8}});
  }
  {
    SCOPED_TRACE("base slab, two counterforts");
    SetGridAllowSides(*grid, 3, 2, 1);
    PlaceGridAllowSides(*grid, Kinds(12), Seconds(6), 3, 2);
    expectOver({{kinds[6], 8, 4}, {kinds[11], 9, 6}, {seconds[5], 10, 6}});
  }
  {
    SCOPED_TRACE("footing with the wide shear column");
    for (TextBox* b : kinds) b->show();
    SetGridAllow(*grid, 1, true, *note);
    PlaceGridAllow(*grid, Kinds(4), Seconds(2), 1, 1);
    EXPECT_TRUE(kinds[2]->isHidden());
    EXPECT_TRUE(kinds[3]->isHidden());
    EXPECT_TRUE(seconds[1]->isHidden());
    expectOver({{kinds[0], 7, 1}, {kinds[1], 8, 1}, {seconds[0], 9, 1}});
  }
  {
    SCOPED_TRACE("counterfort");
    SetGridAllowCounterfort(*grid, 3);
    PlaceGridAllowCounterfort(*grid, Kinds(9), Seconds(9), 3);
    expectOver({{kinds[0], 7, 1}, {seconds[0], 8, 1}, {kinds[5], 11, 2}, {seconds[8], 12, 3}, {kinds[7], 9, 3}});
  }
}
