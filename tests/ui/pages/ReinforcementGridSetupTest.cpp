// The allowable-stress pull-out grid and its boxes, on a bare grid.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/pages/ReinforcementGridSetup.h"
#include "ui/results/ResultGridFixture.h"

class PullOutGrid : public ResultGridFixture {};

TEST_F(PullOutGrid, LayoutSizeAndTitles) {
  grid->SetFixedCols(2);
  Twips::SetLeft(grid, 240);
  Twips::SetTop(grid, 360);
  SetGridAllowPullOut(*grid);
  EXPECT_EQ(grid->Rows(), 13);
  EXPECT_EQ(grid->Cols(), 4);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->FixedCols(), 2);
  EXPECT_EQ(Twips::Left(grid), 240);
  EXPECT_EQ(Twips::Top(grid), 360);
  // 7000 twips plus 7 pixels by 3900 twips plus 6 pixels.
  EXPECT_EQ(grid->width(), std::lround(7000 / Twips::PerPixelX() + 7));
  EXPECT_EQ(grid->height(), std::lround(3900 / Twips::PerPixelY() + 6));
  const char* items[] = {"",
                         " 作  用  力   ｐ  (kN/m2)",
                         " 作  用  幅   Ｂ  (m)",
                         " Ｔ = ｐ×Ｂ      (kN/m)",
                         " 許容応力度 σsa  (N/mm2)",
                         " Ａs' = Ｔ/σsa   (cm2)",
                         " 種　　　別",
                         " ピ　ッ　チ       (mm)",
                         " 列　　　数       (列)",
                         " 本　　　数       (本)",
                         " 鉄　筋　量       (cm2)",
                         " σs = Ｔ/Ａs     (N/mm2)",
                         " 許容応力度 σsa  (N/mm2)"};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Cell(r, 1), items[r]) << r;
  EXPECT_EQ(Cell(0, 2), "  前壁と扶壁");
  EXPECT_EQ(Cell(0, 3), "  底盤と扶壁");
  struct Group {
    int first, last;
    const char* title;
  };
  for (const Group& gr : {Group{1, 3, " 抜け出し力 Ｔ"}, Group{4, 5, " 必要鉄筋量 As'"}, Group{6, 10, " 鉄  筋  量 As"},
                          Group{11, 12, " 鉄筋応力度 σs"}}) {
    for (int r = gr.first; r <= gr.last; ++r) EXPECT_EQ(Cell(r, 0), gr.title) << r;
    EXPECT_EQ(grid->MergedArea(gr.first, 0), QRect(0, gr.first, 1, gr.last - gr.first + 1)) << gr.title;
  }
  for (int r = 0; r < 13; ++r) EXPECT_EQ(grid->RowHeight(r), 300);
  EXPECT_EQ(grid->MergedArea(8, 2), QRect(2, 8, 1, 1));
}

// Kind boxes side by side in row 6, each half as wide as its column, the
// pitch box over row 7; the boxes keep their heights. The pair covers what
// the pitch box under it covers: the right box ends with the cell, inside
// the grid.
TEST_F(PullOutGrid, BoxesOverTheKindAndPitchRows) {
  grid->SetFixedCols(2);
  SetGridAllowPullOut(*grid);
  PlaceGridAllowPullOut(*grid, Kinds(4), Seconds(2), 2, true);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CellUnder(kinds[2 * i]), std::make_pair(6, i + 2));
    EXPECT_EQ(CellUnder(kinds[2 * i + 1]), std::make_pair(6, i + 2));
    EXPECT_EQ(CellUnder(seconds[i]), std::make_pair(7, i + 2));
    EXPECT_EQ(Twips::Width(kinds[2 * i]), 750);
    EXPECT_EQ(kinds[2 * i + 1]->x(), kinds[2 * i]->x() + kinds[2 * i]->width());
    EXPECT_EQ(kinds[2 * i]->y(), kinds[2 * i + 1]->y());
    EXPECT_EQ(Twips::Width(seconds[i]), 1500);
    EXPECT_EQ(kinds[2 * i]->height(), Twips::ToPixelsY(270));
    EXPECT_EQ(kinds[2 * i]->x(), seconds[i]->x());
    EXPECT_EQ(kinds[2 * i + 1]->geometry().right(), seconds[i]->geometry().right());
  }
}
