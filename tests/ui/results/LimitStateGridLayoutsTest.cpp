// The limit-state grid layouts on bare grids and boxes: rows, columns,
// titles character for character, headings, merges, alignments, sizes and
// places at 15 twips per pixel, and the places of the bar boxes.
#include <gtest/gtest.h>

#include <QColor>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Twips.h"
#include "ui/results/LimitStateGridLayouts.h"

namespace {

using LimitStateGridLayouts::Options;

// Entry r - 2 is the title of grid row r, because rows 0 and 1 hold the headings. The first eight
// entries stand in rows 2 to 9 of each bending grid built by SetGridGenSlab; the last three fill
// rows 10 to 12 only when the shear rows are on. The counterfort grids share just the first five,
// up to the judgement in row 6.
const char* const kUltimateTitles[] = {
    " 曲げﾓｰﾒﾝﾄ\u3000 Ｍd   (kN･m)", " 有効高      ｄ    (cm)  ", " 鉄筋量      Ａs   (cm2) ",
    " 断面耐力    Ｍud  (kN･m)", " 判定    γi･Ｍd／Ｍud≦1.0", " 鉄筋 種別①", " 鉄筋 種別②",
    " 鉄筋 ピッチ       (mm)  ", " せん断力 \u3000 Ｖd   (kN)", " せん断耐力  Ｖcd  (kN)",
    " 判定    γi･Ｖd／Ｖcd≦1.0"};
// Indexed like the ultimate titles: six bending rows in 2 to 7, then three shear rows in 8 to 10.
// " ひび割れ係数" falls in row 5, which keeps its title but is laid out with height 0.
const char* const kServiceTitles[] = {
    " 曲げﾓｰﾒﾝﾄ\u3000    Ｍd   (kN･m)", " 鉄筋の増加応力 σse  (N/mm2)", " ひび割れ幅     ｗ    (cm)  ",
    " ひび割れ係数", " 許容ひび割れ幅 ｗlim (cm)", " 判定           ｗlim ≧ ｗ",
    " せん断力       Ｖd   (kN)", " せん断耐力     Ｖcd  (kN)", " 判定          Ｖd＜Ｖcd･0.7"};
const char* const kChloride = " 判定(イオン) γi\u30FBCd/Clim≦1.0";
const char* const kConcrete = " 判定(σc) γi\u30FBγc≦0.4\u30FBf'ck";

// toStdString gives UTF-8, so the titles compare byte for byte with the narrow literals above and
// a failure prints as readable text.
std::string S(const QString& q) { return q.toStdString(); }

// Supplies a layout with a fixed array of boxes. The struct keeps plain pointers and deletes
// nothing; the boxes belong to the widget passed as parent, so that widget has to outlive every
// use of the array.
template <std::size_t N>
struct Boxes {
  explicit Boxes(QWidget* parent) {
    for (auto& b : owned) b = new TextBox(parent);
  }
  std::array<TextBox*, N> owned{};
};

// Gives every test four bare grids and two sets of 18 boxes in one frame. Eighteen is the largest
// need, the counterfort's three layers in six columns; the other layouts take the same arrays and
// use only the leading items.
class LimitStateGridLayoutsTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The expected pixel places rest on this scale. A fatal failure in SetUp keeps the test body
    // from running, so a different scale gives one clear message instead of many wrong positions.
    ASSERT_DOUBLE_EQ(Twips::PerPixelX(), 15.0);
    // Grids and boxes need the same container, since ExpectOver compares a box's x and y directly
    // with places worked out from the grid's Left and Top.
    for (FlexGrid* g : {&ua, &sa, &ub, &sb}) g->setParent(&frame);
    // Only ua gets a left edge. A later Left of 120 on sa therefore shows that the layout lines
    // the lower grid up with the upper one.
    ua.SetLeft(120);
  }
  static DesignCase& Block() { return Session::CurrentCase(); }
  // Lays out four sections, hence eight data columns in ua (two load cases) and four in sa. The
  // flag true lets the case's SdGsw add shear rows; the footing passes false there.
  void FrontWall(const Options& o = {}) { LimitStateGridLayouts::SetGridGenSlab(Block(), ua, kinds.owned, pitches.owned, sa, 4, true, o); }

  // Where a box stands over a cell: the cell's edges in the box's
  // container, in whole pixels, and the box's own.
  static void ExpectOver(const TextBox* box, const FlexGrid& g, int row, int col, double left, double width,
                         const std::string& what) {
    // Sums are kept in twips and converted once at the end, so rounding does not pile up over the
    // columns. The grid's frame is in pixels, hence the factor 15. In a front-wall grid, column 3
    // starts at 120 + frame + 3000 + 2·930 twips. The inset is horizontal only: the box's top is
    // the cell's top.
    double cellLeft = g.Left() + g.frameWidth() * 15, cellTop = g.Top() + g.frameWidth() * 15;
    for (int c = 0; c < col; ++c) cellLeft += g.ColWidth(c);
    for (int r = 0; r < row; ++r) cellTop += g.RowHeight(r);
    EXPECT_EQ(box->x(), Twips::ToPixelsX(cellLeft + left)) << what;
    EXPECT_EQ(box->y(), Twips::ToPixelsY(cellTop)) << what;
    EXPECT_EQ(box->width(), Twips::ToPixelsX(width)) << what;
  }

  // The frame must be declared before the grids. Members are destroyed in reverse order, so the
  // grids leave the frame's child list first and the frame then deletes only the boxes. Declared
  // after them, the frame would delete grids that are members of this object.
  QWidget frame;
  FlexGrid ua, sa, ub, sb;
  Boxes<18> kinds{&frame};
  Boxes<18> pitches{&frame};
};

TEST_F(LimitStateGridLayoutsTest, FrontWallWithoutShearRows) {
  FrontWall();
  EXPECT_EQ(ua.Cols(), 9);
  EXPECT_EQ(ua.Rows(), 10);
  EXPECT_EQ(ua.FixedRows(), 2);
  EXPECT_EQ(ua.FixedCols(), 1);
  EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態：曲げ 》");
  EXPECT_EQ(S(ua.TextMatrix(1, 0)), "《 終局限界状態：曲げ 》");
  // Eight titles for rows 2 to 9: no shear row may appear while SdGsw is 0.
  for (int r = 2; r <= 9; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), kUltimateTitles[r - 2]) << r;
  const char* marks[] = {"①", "②", "③", "④"};
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(S(ua.TextMatrix(0, c)), c <= 4 ? "常  時" : "地震時");
    // The marks start again with the second load case: column 6 gives (6 - 1) % 4 = 1, so "②".
    EXPECT_EQ(S(ua.TextMatrix(1, c)), std::string("断面") + marks[(c - 1) % 4]);
    EXPECT_EQ(ua.ColWidth(c), 930);
    EXPECT_EQ(ua.FixedAlignment(c), FlexGrid::CenterCenter);
    // CellAlignment and CellForeColor read the current cell, so row and column are set before each
    // query. Row 6 is the bending judgement.
    ua.SetRow(6);
    ua.SetCol(c);
    EXPECT_EQ(ua.CellAlignment(), FlexGrid::CenterCenter);
  }
  EXPECT_EQ(ua.ColWidth(0), 3000);
  const int heights[] = {260, 260, 260, 260, 260, 260, 260, 300, 300, 280};
  for (int r = 0; r < 10; ++r) EXPECT_EQ(ua.RowHeight(r), heights[r]) << r;
  // MergedArea takes row then column, while QRect is column, row, columns, rows. Neighbouring
  // heading cells with equal text form one area: "常  時" spans columns 1 to 4, and the title
  // repeated in rows 0 and 1 spans both. The section names differ, so each stays alone.
  EXPECT_EQ(ua.MergedArea(0, 2), QRect(1, 0, 4, 1));
  EXPECT_EQ(ua.MergedArea(0, 7), QRect(5, 0, 4, 1));
  EXPECT_EQ(ua.MergedArea(1, 0), QRect(0, 0, 1, 2));
  EXPECT_EQ(ua.MergedArea(1, 2), QRect(2, 1, 1, 1));
  for (int r : {0, 1}) {
    ua.SetRow(r);
    ua.SetCol(0);
    EXPECT_EQ(ua.CellForeColor(), QColor(0, 0, 255));
  }
  // The outer size is the sum of the cells plus a fixed margin. Width is 3000 + 8·930 = 10440 plus
  // 127.5; height is 7·260 + 2·300 + 280 = 2700 plus 120.
  EXPECT_DOUBLE_EQ(ua.Width(), 10567.5);
  EXPECT_DOUBLE_EQ(ua.Height(), 2820);
  EXPECT_DOUBLE_EQ(ua.Top(), 300);
  EXPECT_DOUBLE_EQ(ua.Left(), 120);

  EXPECT_EQ(sa.Cols(), 5);
  EXPECT_EQ(sa.Rows(), 8);
  EXPECT_EQ(S(sa.TextMatrix(0, 0)), "《 使用限界状態：曲げ 》");
  for (int r = 2; r <= 7; ++r) EXPECT_EQ(S(sa.TextMatrix(r, 0)), kServiceTitles[r - 2]) << r;
  // The row stays in the count of 8 but adds nothing to the height: 7·260 + 120 = 1940.
  EXPECT_EQ(sa.RowHeight(5), 0);
  EXPECT_EQ(sa.RowHeight(6), 260);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(S(sa.TextMatrix(0, c)), "常  時");
    EXPECT_EQ(S(sa.TextMatrix(1, c)), std::string("断面") + marks[c - 1]);
    EXPECT_EQ(sa.ColWidth(c), 900);
    sa.SetRow(7);
    sa.SetCol(c);
    EXPECT_EQ(sa.CellAlignment(), FlexGrid::CenterCenter);
  }
  EXPECT_DOUBLE_EQ(sa.Width(), 6727.5);
  EXPECT_DOUBLE_EQ(sa.Height(), 1940);
  // The lower grid starts 500 under the upper one when there are no shear rows: 300 + 2820 + 500.
  EXPECT_DOUBLE_EQ(sa.Top(), 3620);
  EXPECT_DOUBLE_EQ(sa.Left(), 120);
}

// The shear rows come with any SdGsw but 0, always with their titles.
TEST_F(LimitStateGridLayoutsTest, FrontWallShearRowsForEveryNonZeroSwitch) {
  // Both values run on the same grids, so the second pass also checks that laying out again does
  // not add rows twice.
  for (std::int16_t sdgsw : {1, 2}) {
    Block().SetSdGsw(sdgsw);
    FrontWall();
    EXPECT_EQ(ua.Rows(), 13) << sdgsw;
    EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態 》");
    for (int r = 2; r <= 12; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), kUltimateTitles[r - 2]) << r;
    ua.SetRow(12);
    ua.SetCol(1);
    // The ultimate shear judgement keeps the general alignment, unlike the bending judgement in
    // row 6 and the serviceability shear judgement checked below.
    EXPECT_EQ(ua.CellAlignment(), FlexGrid::General);
    EXPECT_DOUBLE_EQ(ua.Height(), 3600);
    EXPECT_DOUBLE_EQ(ua.Width(), 10567.5);
    EXPECT_DOUBLE_EQ(ua.Top(), 30);
    EXPECT_EQ(sa.Rows(), 11);
    EXPECT_EQ(S(sa.TextMatrix(0, 0)), "《 使用限界状態 》");
    for (int r = 2; r <= 10; ++r) EXPECT_EQ(S(sa.TextMatrix(r, 0)), kServiceTitles[r - 2]) << r;
    sa.SetRow(10);
    sa.SetCol(4);
    EXPECT_EQ(sa.CellAlignment(), FlexGrid::CenterCenter);
    EXPECT_DOUBLE_EQ(sa.Height(), 2720);
    // With shear rows the pair moves up and closes in: the upper grid starts at 30 and the gap
    // shrinks from 500 to 30, so 30 + 3600 + 30.
    EXPECT_DOUBLE_EQ(sa.Top(), 3660);
  }
  // Switching back must remove the extra rows and restore the lower start, so a layout may not
  // depend on what the grid held before.
  Block().SetSdGsw(0);
  FrontWall();
  EXPECT_EQ(ua.Rows(), 10);
  EXPECT_DOUBLE_EQ(ua.Top(), 300);
}

// The optional rows of the serviceability grid follow the last titled row,
// chloride first; they are 260 high and not centred.
TEST_F(LimitStateGridLayoutsTest, OptionalServiceabilityRows) {
  // A chlorideRow or concreteRow of 0 means the row is absent; this is unambiguous because row 0
  // is always a heading.
  struct Case {
    bool shear, chloride, concrete;
    int rows, chlorideRow, concreteRow;
  };
  // The base is 8 rows, or 11 with shear. With shear and concrete alone the grid has 12 rows and
  // the concrete check takes row 11, the place chloride would have had.
  const Case cases[] = {
      {false, true, true, 10, 8, 9}, {false, false, true, 9, 0, 8}, {false, true, false, 9, 8, 0},
      {true, true, true, 13, 11, 12}, {true, false, true, 12, 0, 11},
  };
  for (const Case& k : cases) {
    Block().SetSdGsw(k.shear ? 1 : 0);
    FrontWall({k.chloride, k.concrete});
    EXPECT_EQ(sa.Rows(), k.rows);
    if (k.chlorideRow) {
      EXPECT_EQ(S(sa.TextMatrix(k.chlorideRow, 0)), kChloride);
    }
    if (k.concreteRow) {
      EXPECT_EQ(S(sa.TextMatrix(k.concreteRow, 0)), kConcrete);
    }
    EXPECT_EQ(sa.RowHeight(k.rows - 1), 260);
    sa.SetRow(k.rows - 1);
    sa.SetCol(1);
    EXPECT_EQ(sa.CellAlignment(), FlexGrid::General);
    // The chloride option alone changes the serviceability title.
    EXPECT_EQ(S(sa.TextMatrix(0, 0)), k.shear || k.chloride ? "《 使用限界状態 》" : "《 使用限界状態：曲げ 》");
    EXPECT_EQ(S(ua.TextMatrix(0, 0)), k.shear ? "《 終局限界状態 》" : "《 終局限界状態：曲げ 》");
  }
}

// The chloride check of the design case, not the page's option, moves the
// ultimate grid up.
TEST_F(LimitStateGridLayoutsTest, ChlorideCheckOfTheCaseMovesTheUltimateGridUp) {
  // The page's option is on in both calls, so the change of Top can only come from the design
  // case.
  FrontWall({true, false});
  EXPECT_DOUBLE_EQ(ua.Top(), 300);
  Block().Set示方Sw(1);
  FrontWall({true, false});
  EXPECT_DOUBLE_EQ(ua.Top(), 30);
  // Only the start moves. Without shear rows the height stays 2820 and the gap stays 500.
  EXPECT_DOUBLE_EQ(sa.Top(), 30 + 2820 + 500);
}

TEST_F(LimitStateGridLayoutsTest, BaseSlabAndFootingPairs) {
  Block().SetSdGsw(1);
  // Three sections give 1 + 2·3 columns in the ultimate grid and 1 + 3 in the serviceability grid.
  LimitStateGridLayouts::SetGridGenSlab(Block(), ua, kinds.owned, pitches.owned, sa, 3, true, {});
  EXPECT_EQ(ua.Cols(), 7);
  EXPECT_EQ(ua.Rows(), 13);
  EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態 》");
  EXPECT_DOUBLE_EQ(ua.Top(), 30);
  EXPECT_EQ(S(ua.TextMatrix(1, 6)), "断面③");
  EXPECT_EQ(sa.Cols(), 4);
  EXPECT_EQ(sa.Rows(), 11);
  EXPECT_DOUBLE_EQ(sa.Top(), ua.Top() + ua.Height() + 30);

  // The footing's bending pair never takes shear rows.
  LimitStateGridLayouts::SetGridGenSlab(Block(), ub, kinds.owned, pitches.owned, sb, 1, false, {});
  EXPECT_EQ(ub.Cols(), 3);
  EXPECT_EQ(ub.Rows(), 10);
  EXPECT_EQ(S(ub.TextMatrix(0, 0)), "《 終局限界状態：曲げ 》");
  EXPECT_EQ(S(ub.TextMatrix(1, 2)), "断面①");
  EXPECT_EQ(sb.Rows(), 8);
  EXPECT_EQ(S(sb.TextMatrix(0, 0)), "《 使用限界状態：曲げ 》");
  EXPECT_DOUBLE_EQ(ub.Top(), 300);
}

// Bar-kind items 2(c - 1) and 2(c - 1) + 1 and pitch item c - 1 over rows
// 7, 8 and 9 of data column c, 5 twips in from the cell's left edge.
TEST_F(LimitStateGridLayoutsTest, FrontWallBoxesOverTheirCells) {
  Block().SetSdGsw(1);
  // All boxes start hidden and one carries a text, so a layout that showed or cleared them would
  // be caught. Item 9 is 2·(5 - 1) + 1, the second kind of column 5.
  for (TextBox* b : kinds.owned) b->hide();
  kinds.owned[9]->setText("19");
  FrontWall();
  for (int c = 1; c <= 8; ++c) {
    ExpectOver(kinds.owned[2 * (c - 1)], ua, 7, c, 5, 930, "kind " + std::to_string(c));
    ExpectOver(kinds.owned[2 * (c - 1) + 1], ua, 8, c, 5, 930, "kind2 " + std::to_string(c));
    ExpectOver(pitches.owned[c - 1], ua, 9, c, 5, 930, "pitch " + std::to_string(c));
  }
  // The layout leaves the boxes' visibility and text alone.
  EXPECT_TRUE(kinds.owned[9]->isHidden());
  EXPECT_EQ(kinds.owned[9]->text(), "19");
}

// A layout writes no data cell: the values the grid step wrote stay in the
// rows that remain.
TEST_F(LimitStateGridLayoutsTest, DataCellsKeepTheirTexts) {
  FrontWall();
  ua.SetTextMatrix(2, 3, "12.345");
  sa.SetTextMatrix(7, 1, "OK");
  // The second layout adds two rows below the serviceability rows, so the "OK" in row 7 has to
  // survive a change of the row count.
  FrontWall({true, true});
  EXPECT_EQ(S(ua.TextMatrix(2, 3)), "12.345");
  EXPECT_EQ(S(sa.TextMatrix(7, 1)), "OK");
  EXPECT_EQ(S(ua.TextMatrix(7, 3)), "");
}

TEST_F(LimitStateGridLayoutsTest, FootingShearPair) {
  // This layout takes no design case and keeps the Top it finds, so the caller places the upper
  // grid first; the lower one then follows 500 under it.
  ua.SetTop(3500);
  LimitStateGridLayouts::SetGridGenShear(ua, sa, 1);
  const char* ultimate[] = {" せん断力   Ｓd   (kN)", "            βd", "            βp", "            βn",
                            "            fvcd  (N/mm2)", " 部材係数   γb", " せん断耐力 Ｖcd  (kN)",
                            " 判定  γi･Ｓd／Ｖcd≦1.0"};
  const char* service[] = {" せん断力   Ｖd   (kN)", "            βd", "            βp", "            βn",
                           "            fvcd  (N/mm2)", " 部材係数   γb", " せん断耐力 Ｖcd  (kN)",
                           "            Ｖcd･0.7", " 判定     Ｖd＜Ｖcd･0.7"};
  EXPECT_EQ(ua.Rows(), 10);
  EXPECT_EQ(ua.Cols(), 3);
  EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態：せん断 》");
  for (int r = 2; r <= 9; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), ultimate[r - 2]);
  EXPECT_EQ(S(ua.TextMatrix(0, 2)), "地震時");
  EXPECT_EQ(S(ua.TextMatrix(1, 2)), "断面①");
  // Every row is 260 high here: 10·260 + 120 = 2720, and 11·260 + 120 = 2980 for the lower grid.
  EXPECT_DOUBLE_EQ(ua.Height(), 2720);
  EXPECT_DOUBLE_EQ(ua.Top(), 3500);
  ua.SetRow(9);
  ua.SetCol(2);
  EXPECT_EQ(ua.CellAlignment(), FlexGrid::CenterCenter);
  EXPECT_EQ(sa.Rows(), 11);
  EXPECT_EQ(sa.Cols(), 2);
  EXPECT_EQ(S(sa.TextMatrix(0, 0)), "《 使用限界状態：せん断 》");
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(S(sa.TextMatrix(r, 0)), service[r - 2]);
  EXPECT_DOUBLE_EQ(sa.Height(), 2980);
  EXPECT_DOUBLE_EQ(sa.Top(), 3500 + 2720 + 500);
  sa.SetRow(10);
  sa.SetCol(1);
  EXPECT_EQ(sa.CellAlignment(), FlexGrid::CenterCenter);
}

TEST_F(LimitStateGridLayoutsTest, PullOutGridAndBoxes) {
  LimitStateGridLayouts::SetGridGenPullOut(ua, kinds.owned, pitches.owned);
  const char* titles[] = {
      " 荷重強度\u3000     ｐ   (kN/m2)", " 作用幅         Ｂ   (m)  ", " 抜け出し荷重\u3000 Ｔd  (kN/m) ",
      " 鉄筋量\u3000       Ａs  (cm2) ", " 部材係数\u3000     γb  ", " 軸引張耐力     Ｎud (kN)  ",
      " 構造物係数     γi", " 判定    γi･Ｔd／Ｎud≦1.0", " 鉄筋 種別①", " 鉄筋 ピッチ         (mm)  "};
  EXPECT_EQ(ua.Rows(), 12);
  EXPECT_EQ(ua.Cols(), 5);
  EXPECT_EQ(S(ua.TextMatrix(1, 0)), "《 終局限界状態：軸方向力 》");
  for (int r = 2; r <= 11; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), titles[r - 2]);
  // The headings are turned round against the other grids: the joint stands in row 0 and the load
  // case in row 1. Equal joint names merge in pairs, so column 2 lies in the area of columns 1 and
  // 2.
  const char* joints[] = {"前壁/扶壁", "前壁/扶壁", "底版/扶壁", "底版/扶壁"};
  const char* cases[] = {"常  時", "地震時", "常  時", "地震時"};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(S(ua.TextMatrix(0, c)), joints[c - 1]);
    EXPECT_EQ(S(ua.TextMatrix(1, c)), cases[c - 1]);
    for (int r : {0, 1, 9}) {
      ua.SetRow(r);
      ua.SetCol(c);
      EXPECT_EQ(ua.CellAlignment(), FlexGrid::CenterCenter) << r << c;
    }
    // The data columns keep the grid's default width, so the boxes are measured against ColWidth
    // and not against a fixed number.
    EXPECT_EQ(ua.ColWidth(c), FlexGrid::kDefaultColWidth);
    ExpectOver(kinds.owned[c - 1], ua, 10, c, 5, ua.ColWidth(c), "kind");
    ExpectOver(pitches.owned[c - 1], ua, 11, c, 5, ua.ColWidth(c), "pitch");
  }
  EXPECT_EQ(ua.MergedArea(0, 2), QRect(1, 0, 2, 1));
  EXPECT_EQ(ua.MergedArea(1, 2), QRect(2, 1, 1, 1));
  EXPECT_DOUBLE_EQ(ua.Height(), 3300);
}

TEST_F(LimitStateGridLayoutsTest, CounterfortWithoutAndWithShearRows) {
  const char* plain[] = {" 鉄筋 １段目 種別", " 鉄筋 １段目 本数  (本)  ", " 鉄筋 ２段目 種別",
                         " 鉄筋 ２段目 本数  (本)  ", " 鉄筋 ３段目 種別", " 鉄筋 ３段目 本数  (本)  "};
  const char* shear[] = {" 鉄筋 種別 ①段目,②段目,③段目", " 鉄筋 本数 ①段目,②段目,③段目",
                         " せん断力 \u3000 Ｖd   (kN)", " せん断耐力  Ｖcd  (kN)", " 判定    γi･Ｖd／Ｖcd≦1.0"};
  ua.SetTop(600);
  // The pitches array carries the bar counts here. Kinds and counts alternate in rows 7 to 12, one
  // pair of rows for each of the three layers.
  LimitStateGridLayouts::SetGridGenCounterfort(ua, kinds.owned, pitches.owned, sa, 3, {});
  EXPECT_EQ(ua.Cols(), 7);
  EXPECT_EQ(ua.Rows(), 13);
  EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態：曲げ 》");
  for (int r = 2; r <= 6; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), kUltimateTitles[r - 2]);
  for (int r = 7; r <= 12; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), plain[r - 7]);
  const char* letters[] = {"断面Ａ", "断面Ｂ", "断面Ｃ"};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(S(ua.TextMatrix(1, c)), letters[(c - 1) % 3]);
  EXPECT_EQ(ua.MergedArea(0, 1), QRect(1, 0, 3, 1));
  EXPECT_DOUBLE_EQ(ua.Width(), 8707.5);
  EXPECT_DOUBLE_EQ(ua.Height(), 3680);
  EXPECT_DOUBLE_EQ(ua.Top(), 600);
  EXPECT_EQ(S(sa.TextMatrix(0, 0)), "《 使用限界状態：曲げ 》");
  EXPECT_EQ(sa.Cols(), 4);
  EXPECT_EQ(sa.Rows(), 8);
  EXPECT_DOUBLE_EQ(sa.Width(), 5827.5);
  EXPECT_DOUBLE_EQ(sa.Height(), 1940);
  EXPECT_DOUBLE_EQ(sa.Top(), 600 + 3680 + 300);
  EXPECT_EQ(sa.RowHeight(5), 0);
  EXPECT_EQ(S(sa.TextMatrix(5, 0)), " ひび割れ係数");
  // Kind item 4: section Ｂ, normal case, layer 2 in row 9; item 13 the
  // same section and layer in column 5.
  ExpectOver(kinds.owned[4], ua, 9, 2, 5, 930, "kind 4");
  // The item is 3·(column - 1) + layer, with the layer counted from 0. Item 13 = 3·4 + 1 is column
  // 5, second layer, kind row 7 + 2·1 = 9; count item 17 = 3·5 + 2 is column 6, count row 8 + 2·2
  // = 12.
  ExpectOver(kinds.owned[13], ua, 9, 5, 5, 930, "kind 13");
  ExpectOver(pitches.owned[17], ua, 12, 6, 5, 930, "count 17");

  // With shear rows the three layers share one kind row and one count row, which frees four rows
  // for three shear rows: 13 becomes 12. The columns widen from 930 to 1350 to hold three boxes,
  // and this layout sets Top itself, over the 600 given before.
  LimitStateGridLayouts::SetGridGenCounterfortShear(ua, kinds.owned, pitches.owned, sa, 3, {true, true});
  EXPECT_EQ(ua.Rows(), 12);
  EXPECT_EQ(S(ua.TextMatrix(0, 0)), "《 終局限界状態 》");
  for (int r = 7; r <= 11; ++r) EXPECT_EQ(S(ua.TextMatrix(r, 0)), shear[r - 7]);
  for (int c : {1, 6}) {
    ua.SetRow(11);
    ua.SetCol(c);
    EXPECT_EQ(ua.CellAlignment(), FlexGrid::CenterCenter);
  }
  EXPECT_DOUBLE_EQ(ua.Width(), 11227.5);
  EXPECT_DOUBLE_EQ(ua.Height(), 3300);
  EXPECT_DOUBLE_EQ(ua.Top(), 180);
  // Three boxes a third of the cell less 5 wide side by side: item 4 in
  // the middle of column 2's kind row.
  ExpectOver(kinds.owned[3], ua, 7, 2, 5, 445, "kind 3");
  ExpectOver(kinds.owned[4], ua, 7, 2, 5 + 445, 445, "kind 4");
  ExpectOver(kinds.owned[5], ua, 7, 2, 5 + 890, 445, "kind 5");
  ExpectOver(kinds.owned[13], ua, 7, 5, 5 + 445, 445, "kind 13");
  ExpectOver(pitches.owned[13], ua, 8, 5, 5 + 445, 445, "count 13");
  EXPECT_EQ(sa.Rows(), 13);
  EXPECT_EQ(S(sa.TextMatrix(0, 0)), "《 使用限界状態 》");
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(S(sa.TextMatrix(r, 0)), kServiceTitles[r - 2]);
  EXPECT_EQ(S(sa.TextMatrix(11, 0)), kChloride);
  EXPECT_EQ(S(sa.TextMatrix(12, 0)), kConcrete);
  EXPECT_EQ(sa.ColWidth(3), 1350);
  EXPECT_DOUBLE_EQ(sa.Width(), 7177.5);
  EXPECT_DOUBLE_EQ(sa.Top(), 180 + 3300 + 120);

  // The layout without shear rows leaves the grid where the other put it;
  // its optional rows keep the grid's own height for a new row.
  LimitStateGridLayouts::SetGridGenCounterfort(ua, kinds.owned, pitches.owned, sa, 3, {false, true});
  EXPECT_DOUBLE_EQ(ua.Top(), 180);
  EXPECT_EQ(sa.Rows(), 9);
  EXPECT_EQ(S(sa.TextMatrix(8, 0)), kConcrete);
  // The other layouts give this row 260; here the height depends on the grid's default, and so
  // does the total below.
  EXPECT_EQ(sa.RowHeight(8), FlexGrid::kDefaultRowHeight);
  EXPECT_DOUBLE_EQ(sa.Height(), 1940 + FlexGrid::kDefaultRowHeight);
}

}  // namespace
