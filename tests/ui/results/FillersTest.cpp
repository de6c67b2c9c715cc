// The fillers of the allowable-stress result grids on bare grids, with the
// design case of the allowable-stress whole-case tests: the values they
// show in the masks of their rows (worked out by hand for that case), the
// columns of check positions and sections not in use, the bar boxes, the
// footing's two-value mode and the colours of the stress cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "allowable/BaseSlabCheck.h"
#include "allowable/CounterfortCheck.h"
#include "allowable/FootingCheck.h"
#include "allowable/FrontWallCheck.h"
#include "allowable/PullOutCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "ui/results/CounterfortAllowableGrid.h"
#include "ui/results/FootingAllowableGrid.h"
#include "ui/results/FrontWallAllowableGrid.h"
#include "ui/results/PullOutAllowableGrid.h"
#include "ui/results/BaseSlabAllowableGrid.h"
#include "ui/results/ResultGridFixture.h"
#include "ui/results/ShowResultGrid.h"
#include "ui/pages/ReinforcementGridSetup.h"
#include "base/TextFile.h"
#include "reports/FrontWallChapter.h"
#include "printfile/ReportFiles.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

struct Text {
  int row, col;
  const char* text;
};

}  // namespace

class Fillers : public ResultGridFixture {
 protected:
  void SetUp() override {
    ResultGridFixture::SetUp();
    Session::CurrentCase().Installation().barSizeLimit = 5;  // D19, as without an option file
    WholeCaseFixture::BuildWholeCase();
  }

  void ExpectTexts(const std::vector<Text>& texts) {
    for (const Text& t : texts) EXPECT_EQ(Cell(t.row, t.col), t.text) << t.row << "," << t.col;
  }
  // Every cell of a column from the first data row down is empty.
  void ExpectEmptyColumn(int col) {
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) EXPECT_EQ(Cell(r, col), "") << r << "," << col;
  }
  void FillJunk(int col) {
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) grid->SetTextMatrix(r, col, "x");
  }
};

// One counterfort: positions ① and ② in use, ③ and ④ blank. The section
// and bar rows do not depend on the counterfort count.
TEST_F(Fillers, FrontWallOneCounterfortInFixedWidthMasks) {
  B().SetNCounterfort(0);
  SetGridAllow(*grid, 4, false, *note);
  PlaceGridAllow(*grid, Kinds(16), Seconds(8), 4, 1);
  FillJunk(3);
  FillGridFrontWall1(B(), *grid, Kinds(16), Seconds(8));
  ExpectTexts({
      {3, 1, "        100  "}, {4, 1, "         50  "}, {5, 1, "          7  "}, {6, 1, "         43  "},
      {10, 1, "      16.84  "}, {11, 1, "      32.50  "}, {12, 1, "    0.00392  "}, {13, 1, "    0.28913  "},
      {14, 1, "    0.90362  "}, {5, 2, "          6  "}, {6, 2, "         44  "}, {10, 2, "      11.46  "},
      {11, 2, "      24.00  "}, {14, 2, "    0.91900  "},
      {15, 5, "     196.0  "}, {16, 5, "       9.0  "}, {17, 5, "      0.90  "},
      {7, 1, ""}, {8, 1, ""}, {9, 1, ""}, {17, 4, ""},
  });
  for (int r = 1; r <= 17; ++r) {
    if (r < 7 || r > 9) {
      EXPECT_EQ(grid->TextMatrix(r, 1).size(), 13) << r;
    }
  }
  ExpectEmptyColumn(3);
  ExpectEmptyColumn(4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kinds[i]->isHidden(), i >= 4) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(seconds[i]->isHidden(), i >= 2) << i;
  // No sea-side box is touched.
  for (int i = 8; i < 16; ++i) EXPECT_TRUE(kinds[i]->isHidden()) << i;
  EXPECT_TRUE(grid->Redraw());
}

// Two counterforts: both faces of positions ① and ② in plain masks, the
// moments and shears with their signs.
TEST_F(Fillers, FrontWallTwoCounterfortsInPlainMasks) {
  SetGridAllowSides(*grid, 4, 2, 0);
  PlaceGridAllowSides(*grid, Kinds(16), Seconds(8), 4, 2);
  FillGridFrontWall2(B(), *grid, Kinds(16), Seconds(8));
  ExpectTexts({
      {2, 1, "-12.569"}, {3, 1, "-58.919"}, {4, 1, "100.0"}, {5, 1, "50.0"}, {6, 1, "7.0"}, {7, 1, "43.0"},
      {11, 1, "16.84"}, {12, 1, "32.50"}, {13, 1, "0.00392"}, {14, 1, "0.28913"}, {15, 1, "0.90362"},
      {16, 1, "19.2 OK"}, {17, 1, "0.5 OK"}, {18, 1, "0.15 OK"},
      {2, 5, "31.620"}, {3, 5, "58.919"}, {6, 5, "8.0"}, {11, 5, "7.94"}, {12, 5, "20.00"}, {16, 5, "102.0 OK"},
      {17, 5, "1.8 OK"}, {18, 5, "0.15 OK"},
      {2, 2, "-6.143"}, {3, 2, "-28.796"}, {16, 2, "13.3 OK"}, {2, 6, "15.454"}, {16, 6, "49.0 OK"}, {17, 6, "0.9 OK"},
      {16, 9, "196.0"}, {17, 9, "9.0"}, {18, 9, "0.90"},
  });
  for (int col : {3, 4, 7, 8}) ExpectEmptyColumn(col);
  for (int p = 0; p < 4; ++p) {
    for (int face = 0; face < 2; ++face) {
      const int box = p + 4 * face;
      EXPECT_EQ(kinds[2 * box]->isHidden(), p >= 2) << box;
      EXPECT_EQ(kinds[2 * box + 1]->isHidden(), p >= 2) << box;
      EXPECT_EQ(seconds[box]->isHidden(), p >= 2) << box;
    }
  }
  for (int col : {1, 2, 5, 6}) {
    for (int r = 16; r <= 18; ++r) EXPECT_EQ(Colour(r, col), kBlue) << r << "," << col;
  }
}

// Three sections, then the middle one switched off: section 3 moves into
// the second column and is checked with that column's bars, the third
// column of each face is emptied and its boxes hidden; switching back fills
// it again.
TEST_F(Fillers, BaseSlabSectionsInUsePackedToTheLeft) {
  SetGridAllowSides(*grid, 3, 2, 1);
  PlaceGridAllowSides(*grid, Kinds(12), Seconds(6), 3, 2);
  FillGridBaseSlab2(B(), *grid, Kinds(12), Seconds(6));
  ExpectTexts({
      {2, 1, "49.145"}, {3, 1, "91.575"}, {11, 1, "12.13"}, {16, 1, "100.4 OK"}, {17, 1, "2.2 OK"}, {18, 1, "0.23 OK"},
      {2, 4, "-19.536"}, {3, 4, "-91.575"}, {16, 4, "63.0 OK"},
      {2, 2, "18.958"}, {11, 2, "7.94"}, {2, 3, "9.376"}, {11, 3, "19.10"}, {16, 3, "12.4 OK"},
      {2, 6, "-23.587"}, {11, 6, "19.35"}, {16, 6, "33.2 OK"},
      {16, 7, "196.0"}, {17, 7, "9.0"}, {18, 7, "0.90"},
  });
  for (TextBox* b : kinds) {
    if (b == kinds[12]) break;
    EXPECT_FALSE(b->isHidden());
  }

  B().Set検討底盤(0);
  FillGridBaseSlab2(B(), *grid, Kinds(12), Seconds(6));
  // Section 3 with the bars of column 2: upper D16 @250, lower D19 @200.
  ExpectTexts({{2, 2, "9.376"}, {3, 2, "43.950"}, {11, 2, "7.94"}, {12, 2, "20.00"},
               {2, 5, "-23.587"}, {11, 5, "14.33"}, {12, 5, "30.00"}, {2, 1, "49.145"}});
  ExpectEmptyColumn(3);
  ExpectEmptyColumn(6);
  for (int i : {4, 5, 10, 11}) EXPECT_TRUE(kinds[i]->isHidden()) << i;
  EXPECT_TRUE(seconds[2]->isHidden());
  EXPECT_TRUE(seconds[5]->isHidden());
  EXPECT_FALSE(seconds[1]->isHidden());

  B().Set検討底盤(1);
  FillGridBaseSlab2(B(), *grid, Kinds(12), Seconds(6));
  ExpectTexts({{2, 3, "9.376"}, {11, 3, "19.10"}, {2, 2, "18.958"}});
  EXPECT_FALSE(kinds[4]->isHidden());
  EXPECT_FALSE(seconds[5]->isHidden());
}

TEST_F(Fillers, BaseSlabOneCounterfortTouchesOnlyItsFace) {
  B().SetNCounterfort(0);
  B().Set検討底盤(0);
  SetGridAllow(*grid, 3, false, *note);
  PlaceGridAllow(*grid, Kinds(12), Seconds(6), 3, 1);
  for (int i = 6; i < 12; ++i) kinds[i]->show();
  FillGridBaseSlab1(B(), *grid, Kinds(12), Seconds(6));
  // Sections 1 and 3 by their bars: entry 0 D19 + D16 @200, entry 1 D16 @250.
  ExpectTexts({{10, 1, "      12.13  "}, {10, 2, "       7.94  "}, {11, 2, "      20.00  "},
               {15, 4, "     196.0  "}});
  ExpectEmptyColumn(3);
  for (int i = 6; i < 12; ++i) EXPECT_FALSE(kinds[i]->isHidden()) << i;
  EXPECT_TRUE(kinds[4]->isHidden());
}

// Shape type 0 checked in shear half the footing height from the root:
// h, d, p, k and j with the shear position's value in parentheses; any
// other combination rewrites those cells with one value.
TEST_F(Fillers, FootingTwoValueMode) {
  SetGridAllow(*grid, 1, true, *note);
  PlaceGridAllow(*grid, Kinds(4), Seconds(2), 1, 1);
  FillGridFooting(B(), *grid, Kinds(4), Seconds(2));
  ExpectTexts({
      {1, 1, "     66.895  "}, {2, 1, "     87.114  "}, {3, 1, "        100  "},
      {4, 1, "         70  (  63 )"}, {5, 1, "         10  "}, {6, 1, "         60  (  53 )"},
      {10, 1, "      22.45  "}, {11, 1, "      43.33  "}, {12, 1, "    0.00374  (0.00424)"},
      {13, 1, "    0.28353  (0.29868)"}, {14, 1, "    0.90549  (0.90044)"}, {15, 1, "      54.8 OK"},
      {16, 1, "       1.4 OK"}, {17, 1, "      0.18 OK"}, {15, 2, "     196.0  "}, {17, 2, "      0.90  "},
      {7, 1, ""}, {8, 1, ""}, {9, 1, ""},
  });
  for (int r = 15; r <= 17; ++r) EXPECT_EQ(Colour(r, 1), kBlue) << r;
  EXPECT_FALSE(kinds[0]->isHidden());
  EXPECT_FALSE(kinds[1]->isHidden());
  EXPECT_FALSE(seconds[0]->isHidden());
  EXPECT_TRUE(kinds[2]->isHidden());

  for (std::int16_t shape : {std::int16_t{0}, std::int16_t{1}}) {
    B().Set形状種類(shape);
    B().SetFcgSsw(shape == 0 ? 0 : 1);
    FillGridFooting(B(), *grid, Kinds(4), Seconds(2));
    for (int r : {4, 6, 12, 13, 14}) EXPECT_EQ(grid->TextMatrix(r, 1).size(), 13) << shape << "/" << r;
    EXPECT_EQ(Cell(4, 1), shape == 0 ? "         70  " : "         50  ");
  }
}

// Only section Ａ in use: columns Ｂ and Ｃ are emptied to the last row and
// their six boxes hidden, the headings stay; a second section comes back
// with its boxes.
TEST_F(Fillers, CounterfortSectionsInUse) {
  SetGridAllowCounterfort(*grid, 3);
  PlaceGridAllowCounterfort(*grid, Kinds(9), Seconds(9), 3);
  CounterfortGridForces::CounterfortGridForces forces;
  forces.moment[0][2] = 100.0;
  forces.shear[0][2] = 80.0;
  FillJunk(2);
  FillGridCounterfort(B(), forces, *grid, Kinds(9), Seconds(9));
  EXPECT_EQ(Cell(1, 1), "    100.000  ");
  EXPECT_EQ(Cell(2, 1), "     80.000  ");
  EXPECT_EQ(Cell(18, 4), "     196.0  ");
  EXPECT_EQ(Cell(20, 4), "      0.90  ");
  EXPECT_EQ(grid->Rows(), 21);
  ExpectEmptyColumn(2);
  ExpectEmptyColumn(3);
  EXPECT_EQ(Cell(0, 2), "断 面 Ｂ");
  EXPECT_EQ(Cell(0, 3), "断 面 Ｃ");
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(kinds[i]->isHidden(), i >= 3) << i;
    EXPECT_EQ(seconds[i]->isHidden(), i >= 3) << i;
  }

  B().Set検討扶壁(0, 1.0);
  FillGridCounterfort(B(), forces, *grid, Kinds(9), Seconds(9));
  EXPECT_NE(Cell(3, 2), "");
  ExpectEmptyColumn(3);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(kinds[i]->isHidden(), i >= 6) << i;
}

// Both joints: the pull-out force, required and provided bars and the bar
// stress against σsa; a pitch of 0 leaves no bars and a stress of 0, red.
TEST_F(Fillers, PullOutJoints) {
  grid->SetFixedCols(2);
  SetGridAllowPullOut(*grid);
  PlaceGridAllowPullOut(*grid, Kinds(4), Seconds(2), 2, true);
  for (TextBox* b : kinds) b->hide();
  FillGridPullOut(B(), *grid, Kinds(4), Seconds(2));
  ExpectTexts({
      {1, 2, "     39.279  "}, {2, 2, "      2.300  "}, {3, 2, "     90.342  "}, {4, 2, "      196.0  "},
      {5, 2, "       4.61  "}, {8, 2, "          2  "}, {9, 2, "          8  "}, {10, 2, "      15.88  "},
      {11, 2, "      56.9 OK"}, {12, 2, "      196.0  "},
      {1, 3, "     29.300  "}, {3, 3, "     67.390  "}, {5, 3, "       3.44  "}, {9, 3, "         13  "},
      {10, 3, "      16.47  "}, {11, 3, "      40.9 OK"}, {4, 3, "      196.0  "}, {12, 3, "      196.0  "},
      {6, 2, ""}, {7, 3, ""}, {0, 2, "  前壁と扶壁"}, {11, 1, " σs = Ｔ/Ａs     (N/mm2)"},
  });
  EXPECT_EQ(Colour(11, 2), kBlue);
  EXPECT_EQ(Colour(11, 3), kBlue);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(kinds[i]->isHidden()) << i;

  B().Set抜出鉄筋ピッチ(0, 0);
  FillGridPullOut(B(), *grid, Kinds(4), Seconds(2));
  ExpectTexts({{9, 2, "          0  "}, {10, 2, "       0.00  "}, {11, 2, "   鉄筋なし  "}});
  EXPECT_EQ(Colour(11, 2), kRed);
}

// ---------------------------------------------------------------- colours

namespace {

// One filler on its layout, with the column and the first stress row (σs)
// of the cell the colour cases look at, and how to take that section's
// bars away.
struct FillerCase {
  const char* name;
  std::function<void(Fillers&)> layOut;
  std::function<void(Fillers&)> fill;
  int col, sigmaRow, allowableCol;
  bool plain;          // plain masks (two counterforts)
  bool pullOut;        // one stress cell, compared with σsa only
  std::function<void(DesignCase&)> noBars;
  std::function<double(DesignCase&, int stress)> stress;  // 0 σs, 1 σc, 2 τ, 3 τo
};

}  // namespace

class FillerColours : public Fillers {
 protected:
  // Forces of section Ａ in the normal case: M 120 kN·m, S 90 kN.
  static CounterfortGridForces::CounterfortGridForces CounterfortSectionA() {
    CounterfortGridForces::CounterfortGridForces forces;
    forces.moment[0][2] = 120.0;
    forces.shear[0][2] = 90.0;
    return forces;
  }

  static std::vector<FillerCase> Cases() {
    auto g = [](Fillers& f) -> FlexGrid& { return *f.grid; };
    return {
        {"front wall, one counterfort",
         [g](Fillers& f) { B().SetNCounterfort(0); SetGridAllow(g(f), 4, false, *f.note); },
         [g](Fillers& f) { FillGridFrontWall1(B(), g(f), f.Kinds(16), f.Seconds(8)); }, 1, 15, 5, false, false,
         [](DesignCase& b) { b.Set前壁鉄筋ピッチ(0, 0); },
         [](DesignCase& b, int s) {
           const SlabFaceCheck f = FrontWallCheck(b, 0).face[0];
           return std::array{f.sigmaS, f.sigmaC, f.tau, f.tauO}[s];
         }},
        {"front wall, two counterforts, sea side",
         [g](Fillers& f) { SetGridAllowSides(g(f), 4, 2, 0); },
         [g](Fillers& f) { FillGridFrontWall2(B(), g(f), f.Kinds(16), f.Seconds(8)); }, 5, 16, 9, true, false,
         [](DesignCase& b) { b.Set前壁鉄筋種別海側(0, 0, 0); },
         [](DesignCase& b, int s) {
           const SlabFaceCheck f = FrontWallCheck(b, 0).face[1];
           return std::array{f.sigmaS, f.sigmaC, f.tau, f.tauO}[s];
         }},
        {"base slab, one counterfort",
         [g](Fillers& f) { B().SetNCounterfort(0); SetGridAllow(g(f), 3, false, *f.note); },
         [g](Fillers& f) { FillGridBaseSlab1(B(), g(f), f.Kinds(12), f.Seconds(6)); }, 2, 15, 4, false, false,
         [](DesignCase& b) { b.Set底盤鉄筋ピッチ(1, 0); },
         [](DesignCase& b, int s) {
           const SlabFaceCheck f = BaseSlabCheck(b, 2).face[0];
           return std::array{f.sigmaS, f.sigmaC, f.tau, f.tauO}[s];
         }},
        {"base slab, two counterforts, lower face",
         [g](Fillers& f) { SetGridAllowSides(g(f), 3, 2, 1); },
         [g](Fillers& f) { FillGridBaseSlab2(B(), g(f), f.Kinds(12), f.Seconds(6)); }, 4, 16, 7, true, false,
         [](DesignCase& b) { b.Set底盤鉄筋種別下側(0, 0, 0); },
         [](DesignCase& b, int s) {
           const SlabFaceCheck f = BaseSlabCheck(b, 1).face[1];
           return std::array{f.sigmaS, f.sigmaC, f.tau, f.tauO}[s];
         }},
        {"footing", [g](Fillers& f) { SetGridAllow(g(f), 1, true, *f.note); },
         [g](Fillers& f) { FillGridFooting(B(), g(f), f.Kinds(4), f.Seconds(2)); }, 1, 15, 2, false, false,
         [](DesignCase& b) {
           b.Setフーチング鉄筋種別(0, 0);
           b.Setフーチング鉄筋種別(1, 0);
         },
         [](DesignCase& b, int s) {
           const FootingCheckValues f = FootingCheck(b);
           return std::array{f.sigmaS, f.sigmaC, f.tau, f.tauO}[s];
         }},
        {"counterfort, section Ａ",
         [g](Fillers& f) {
           B().Set扶壁鉄筋種別(0, 0, 6);
           B().Set扶壁鉄筋本数(0, 0, 4);
           SetGridAllowCounterfort(g(f), 3);
         },
         [g](Fillers& f) { FillGridCounterfort(B(), CounterfortSectionA(), g(f), f.Kinds(9), f.Seconds(9)); }, 1, 18,
         4, false, false, [](DesignCase& b) { b.Set扶壁鉄筋本数(0, 0, 0); },
         [](DesignCase& b, int s) {
           const CounterfortCheckValues c = CounterfortCheck(b, CounterfortSectionA(), 0);
           return std::array{c.sigmaS, c.sigmaC, c.tau, c.tauO}[s];
         }},
        {"pull-out, joint 0",
         [g](Fillers& f) {
           g(f).SetFixedCols(2);
           SetGridAllowPullOut(g(f));
         },
         [g](Fillers& f) { FillGridPullOut(B(), g(f), f.Kinds(4), f.Seconds(2)); }, 2, 11, -1, false, true,
         [](DesignCase& b) { b.Set抜出鉄筋種別(0, 0, 0); },
         [](DesignCase& b, int) { return PullOutCheck(b, 0).sigmaS; }},
    };
  }
};

// A stress equal to its allowable value is blue, above it red; an
// allowable value holding the no-value marker is shown blank ("0.0",
// "0.00" in the plain masks) and every positive stress against it is red;
// without bars σs and σc are exactly 0 and red, and τ, which does not
// depend on the bars, is judged against τa as the report's stress pages
// judge it (blue within, red beyond). Each stress cell says its verdict in
// words after the value, "OK" in blue and "NG" in red, and a section
// without bars reads "鉄筋なし" in place of σs (and σc).
TEST_F(FillerColours, StressCellsByTheirChecks) {
  auto Verdict = [this](int row, int col) {
    const std::string text = Cell(row, col);
    return text.size() >= 2 ? text.substr(text.size() - 2) : text;
  };
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  for (const FillerCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    WholeCaseFixture::BuildWholeCase();
    B().SetNCounterfort(1);
    c.layOut(*this);
    const int stresses = c.pullOut ? 1 : 4;
    const int allowItems[4] = {4, 1, 2, 3};

    // Allowable values equal to the stresses: blue.
    for (int s = 0; s < stresses; ++s) {
      const double v = c.stress(B(), s);
      ASSERT_GT(v, 0) << s;
      B().Set許容応力度(static_cast<許容応力度項目>(allowItems[s]), v);
    }
    c.fill(*this);
    for (int s = 0; s < stresses; ++s) EXPECT_EQ(Colour(c.sigmaRow + s, c.col), kBlue) << "equal " << s;
    for (int s = 0; s < stresses; ++s) EXPECT_EQ(Verdict(c.sigmaRow + s, c.col), "OK") << "equal " << s;
    // The value and its verdict stand right as the numbers of the grid do.
    grid->SetRow(c.sigmaRow);
    grid->SetCol(c.col);
    EXPECT_EQ(grid->CellAlignment(), FlexGrid::RightCenter);

    // Just below the stresses: red.
    for (int s = 0; s < stresses; ++s) B().Set許容応力度(static_cast<許容応力度項目>(allowItems[s]), c.stress(B(), s) - 0.01);
    c.fill(*this);
    for (int s = 0; s < stresses; ++s) EXPECT_EQ(Colour(c.sigmaRow + s, c.col), kRed) << "above " << s;
    for (int s = 0; s < stresses; ++s) EXPECT_EQ(Verdict(c.sigmaRow + s, c.col), "NG") << "above " << s;

    // Allowable values not entered.
    for (int s = 0; s < 4; ++s) B().Set許容応力度(static_cast<許容応力度項目>(allowItems[s]), Numerics::NoValue);
    c.fill(*this);
    for (int s = 0; s < stresses; ++s) EXPECT_EQ(Colour(c.sigmaRow + s, c.col), kRed) << "none " << s;
    if (c.pullOut) {
      EXPECT_EQ(Cell(4, 2), std::string(13, ' '));
      EXPECT_EQ(Cell(12, 3), std::string(13, ' '));
    } else {
      for (int s = 0; s < 4; ++s) {
        const std::string blank = c.plain ? (s < 2 ? "0.0" : "0.00") : std::string(12, ' ');
        EXPECT_EQ(Cell(c.sigmaRow + s, c.allowableCol), blank) << s;
      }
    }

    // No bars: σs and σc exactly 0 and red; τ within τa 100 blue, then
    // beyond τa just below it red.
    B().Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 196);
    B().Set許容応力度(許容応力度項目::許容圧縮応力度, 9);
    B().Set許容応力度(許容応力度項目::許容せん断応力度, 100);
    B().Set許容応力度(許容応力度項目::許容付着応力度, 100);
    c.noBars(B());
    c.fill(*this);
    // No steel area reads 0.00 cm2 in every grid, never ".00".
    const std::string area = Cell(c.pullOut ? c.sigmaRow - 1 : c.sigmaRow - 5, c.col);
    EXPECT_EQ(QString::fromStdString(area).trimmed().toStdString(), "0.00") << area;
    EXPECT_EQ(c.stress(B(), 0), 0.0);
    EXPECT_EQ(Colour(c.sigmaRow, c.col), kRed);
    EXPECT_NE(Cell(c.sigmaRow, c.col).find("鉄筋なし"), std::string::npos);
    if (!c.pullOut) {
      EXPECT_EQ(c.stress(B(), 1), 0.0);
      EXPECT_EQ(Colour(c.sigmaRow + 1, c.col), kRed);
      EXPECT_NE(Cell(c.sigmaRow + 1, c.col).find("鉄筋なし"), std::string::npos);
      const double tau = c.stress(B(), 2);
      ASSERT_GT(tau, 0);
      EXPECT_EQ(Colour(c.sigmaRow + 2, c.col), kBlue);
      EXPECT_EQ(Verdict(c.sigmaRow + 2, c.col), "OK");
      B().Set許容応力度(許容応力度項目::許容せん断応力度, tau - 0.01);
      c.fill(*this);
      EXPECT_EQ(Colour(c.sigmaRow + 2, c.col), kRed);
      EXPECT_EQ(Verdict(c.sigmaRow + 2, c.col), "NG");
      EXPECT_NE(Cell(c.sigmaRow, c.col).find("鉄筋なし"), std::string::npos);
    }
  }
}

// A position without load: σs, σc, τ and τo exactly 0, each within its
// allowable value and blue, as the stress page judges them; its moment 0
// reads "0.000", never ".000".
TEST_F(Fillers, AZeroShearWithBarsIsBlue) {
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  B().SetNCounterfort(0);
  B().Set検討パターン(0);
  B().Set検討前壁(2, 3.5);  // at the top of the fill: no earth pressure
  B().Set前壁鉄筋種別(2, 0, 4);
  B().Set前壁鉄筋ピッチ(2, 200);
  SetGridAllow(*grid, 4, false, *note);
  FillGridFrontWall1(B(), *grid, Kinds(16), Seconds(8));
  EXPECT_EQ(Cell(1, 3), "      0.000  ");  // its zero before the point, in the mask's width
  EXPECT_EQ(Cell(17, 3), "      0.00 OK");
  EXPECT_LT(FrontWallCheck(B(), 2).face[0].j, 1.0);
  EXPECT_EQ(Colour(15, 3), kBlue);
  EXPECT_EQ(Colour(16, 3), kBlue);
  EXPECT_EQ(Colour(17, 3), kBlue);
  EXPECT_EQ(Colour(18, 3), kBlue);
  EXPECT_EQ(Cell(18, 5), "      1.60  ");
}

// The grid and the report's stress page judge one section alike. The
// position at the top of the fill (3.5, no earth pressure) carries no
// moment and no shear: with its bars, σs 0.0 within σsa 196, σc 0.0 within
// σca 9.0, τ 0.00 within τa 0.90 and τo 0.00 within τoa 1.60 are all
// within their allowable values. The stress page of chapter 2 writes "OK"
// for each (keys 263 to 265 and 267 of its third column); the grid's
// cells end in the same words.
TEST_F(Fillers, AnUnloadedSectionWithBarsReadsAsItsStressPage) {
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  B().SetNCounterfort(0);
  B().Set検討パターン(0);
  B().Set検討前壁(2, 3.5);
  B().Set前壁鉄筋種別(2, 0, 4);
  B().Set前壁鉄筋ピッチ(2, 200);
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, B());
  const auto page = TextFile::ReadLines(Session::PrintFolder / "PRINT02.PDT");
  ASSERT_TRUE(page.has_value());
  for (const char* line : {"263 OK", "264 OK", "265 OK", "267 OK"})
    EXPECT_NE(std::find(page->begin(), page->end(), std::string(line)), page->end()) << line;

  SetGridAllow(*grid, 4, false, *note);
  FillGridFrontWall1(B(), *grid, Kinds(16), Seconds(8));
  const struct {
    int row;
    const char* stress;
  } rows[] = {{15, "σs"}, {16, "σc"}, {17, "τ"}, {18, "τo"}};
  for (const auto& r : rows) {
    const std::string text = Cell(r.row, 3);
    ASSERT_GE(text.size(), 2u) << r.stress;
    EXPECT_EQ(text.substr(text.size() - 2), "OK") << r.stress << ": " << text;
  }
}

// The dispatch takes the filler of the member and of the counterfort
// count; another member leaves every grid as it is.
TEST_F(Fillers, ShowResultGridDispatchesByMemberAndCount) {
  std::array<std::unique_ptr<FlexGrid>, 5> grids;
  std::array<MemberGrid, 5> set;
  for (int m = 0; m < 5; ++m) {
    grids[m] = std::make_unique<FlexGrid>(frame.get());
    set[m] = {grids[m].get(), Kinds(), Seconds()};
  }
  SetGridAllowSides(*grids[0], 4, 2, 0);
  SetGridAllow(*grids[1], 3, false, *note);
  SetGridAllow(*grids[2], 1, false, *note);
  SetGridAllowCounterfort(*grids[3], 3);
  grids[4]->SetFixedCols(2);
  SetGridAllowPullOut(*grids[4]);
  ShowResultGrid(B(), set, 5, false);
  ShowResultGrid(B(), set, -1, false);
  for (auto& gr : grids) EXPECT_EQ(gr->TextMatrix(gr->FixedRows() + 1, gr->Cols() - 1), "");
  ShowResultGrid(B(), set, 0, false);
  EXPECT_EQ(grids[0]->TextMatrix(16, 9), "196.0");
  ShowResultGrid(B(), set, 1, true);
  EXPECT_EQ(grids[1]->TextMatrix(15, 4), "     196.0  ");
  ShowResultGrid(B(), set, 2, true);
  EXPECT_EQ(grids[2]->TextMatrix(15, 2), "     196.0  ");
  ShowResultGrid(B(), set, 3, true);
  EXPECT_EQ(grids[3]->TextMatrix(18, 4), "     196.0  ");
  ShowResultGrid(B(), set, 4, true);
  EXPECT_EQ(grids[4]->TextMatrix(12, 2), "      196.0  ");
}
