// The front-wall grid step against a recording double of the grids: the
// rules every limit-state grid step follows (masks, colours, centring,
// unchecked positions, boxes, redraw, rows the layout made) shown on the
// front wall, with the engine's arrays set by the tests.
#include <gtest/gtest.h>

#include <string>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "ui/results/GridStepFixture.h"
#include "support/TestLastRun.h"

namespace {

using ResultGridSteps::Boxes;
using ResultGridSteps::Grid;
using ResultGridSteps::kBlack;
using ResultGridSteps::kBlue;
using ResultGridSteps::kRed;
namespace A = LimitStateFrontWall;

class FrontWallGridStep : public GridStepFixture {
 protected:
  void SetUp() override {
    GridStepFixture::SetUp();
    for (std::int16_t p = 0; p < 4; ++p) Block().Set検討前壁(p, 0.5 + p);
  }
};

TEST_F(FrontWallGridStep, UltimateCellsWithTheirMasksAndJudgementColours) {
  Switch(1, 0, 0);
  struct Case {
    int p, c, s;
    double Md, d, As, Mud, ratio;
    const char* judge;
    const char* texts[5];
    ResultGridSteps::Colour colour;
  };
  const Case cases[] = {
      {0, 0, 0, 12.3456, 42.25, 19.1, 80.0004, 0.1544, "OK",
       {"12.346", "42.3", "19.100", "80.000", "0.154"}, kBlue},
      {3, 1, 0, -7.5, 8.0, 6.5, 0.0, 1.2, "OUT", {"-7.500", "8.0", "6.500", "0.000", "1.200"}, kRed},
      // No capacity: a ratio of 0 with three blanks shows 0.000 in red.
      {1, 1, 1, -0.0004, 0.04, 1234.5, 0.0, 0.0, "   ", {"-0.000", "0.0", "1234.500", "0.000", "0.000"}, kRed},
  };
  for (const Case& k : cases) {
    LastResults().frontWall.forces[k.p].ultimate[k.c][k.s].Md = k.Md;
    LastResults().frontWall.sections[k.p][k.s].bending[k.c].d = k.d;
    LastResults().frontWall.sections[k.p][k.s].bending[k.c].As = k.As;
    LastResults().frontWall.sections[k.p][k.s].bending[k.c].Mud = k.Mud;
    LastResults().frontWall.sections[k.p][k.s].bending[k.c].ratio = k.ratio;
    LastResults().frontWall.sections[k.p][k.s].bending[k.c].judge = k.judge;
    LastResults().frontWall.forces[k.p].ultimate[k.c][k.s].Vd = 3.25;
    LastResults().frontWall.sections[k.p][k.s].shear[k.c][0].Vcd = 100;
    LastResults().frontWall.sections[k.p][k.s].shear[k.c][0].ratio = 0.033;
    LastResults().frontWall.sections[k.p][k.s].shear[k.c][0].judge = k.judge;
  }
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  for (const Case& k : cases) {
    const Grid g = k.s == 0 ? Grid::GAM_frontWall : Grid::GAM_frontWall2;
    const int col = 4 * k.c + k.p + 1;
    for (int r = 0; r < 5; ++r) EXPECT_EQ(view.Text(g, r + 2, col), k.texts[r]) << k.p << k.c << k.s << r;
    EXPECT_EQ(view.At(g, 6, col).colour, k.colour) << k.p << k.c << k.s;
    EXPECT_FALSE(view.At(g, 2, col).colour.has_value());
    EXPECT_EQ(view.Text(g, 10, col), "3.250");
    EXPECT_EQ(view.Text(g, 11, col), "100.000");
    EXPECT_EQ(view.Text(g, 12, col), "0.033");
    EXPECT_EQ(view.At(g, 12, col).colour, k.colour);
    EXPECT_FALSE(view.At(g, 6, col).centred);
  }
  EXPECT_EQ(view.breaches, 0);
}

TEST_F(FrontWallGridStep, ServiceabilityCellsOfTheNormalCase) {
  Switch(1, 0, 0);
  LastResults().frontWall.forces[2].service[1].Md = 55.5;
  LastResults().frontWall.sections[2][1].service.sse = 123.4564;
  LastResults().frontWall.sections[2][1].service.w = 0.0123456;
  LastResults().frontWall.sections[2][1].service.coef = 0.005;
  LastResults().frontWall.sections[2][1].service.wlim = 0.0175;
  LastResults().frontWall.sections[2][1].service.crackJudge = "OUT";
  LastResults().frontWall.forces[2].service[1].Vd = 20;
  LastResults().frontWall.sections[2][1].shear[0][1].Vcd = 30;
  LastResults().frontWall.sections[2][1].shear[0][1].judge = "OK";
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  const Grid g = Grid::GBM_frontWall2;
  const char* texts[] = {"55.500", "123.456", "0.012346", "0.005000", "0.017500", "OUT", "20.000", "30.000", "OK"};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(view.Text(g, r + 2, 3), texts[r]) << r;
  // The crack coefficient is filled although the layout hides its row.
  EXPECT_EQ(view.At(g, 7, 3).colour, kRed);
  EXPECT_EQ(view.At(g, 10, 3).colour, kBlue);
  EXPECT_EQ(view.breaches, 0);
}

// A section without bars (鉄筋量 0) has nothing to judge: its ratio cells
// and its serviceability verdicts are empty, with every optional row on,
// though the checks gave it judgements; a column with bars beside it keeps
// its own. The values stay.
TEST_F(FrontWallGridStep, ASectionWithoutBarsShowsNoVerdict) {
  Switch(1, 1, 1);
  Block().SetC0(C0項目::前壁内側, 2.0);
  for (int p : {0, 1}) {
    LastResults().frontWall.sections[p][0].bending[0].ratio = 0.5;
    LastResults().frontWall.sections[p][0].bending[0].judge = "OK";
    LastResults().frontWall.sections[p][0].shear[0][0].ratio = 0.4;
    LastResults().frontWall.sections[p][0].shear[0][0].judge = "OK";
    LastResults().frontWall.sections[p][0].service.crackJudge = "OK";
    LastResults().frontWall.sections[p][0].shear[0][1].judge = "OK";
    LastResults().frontWall.sections[p][0].service.chlorideJudge = "OK";  // the chloride row's
    LastResults().frontWall.sections[p][0].service.concreteJudge = "OK";       // the concrete-stress row's
    LastResults().frontWall.forces[p].service[0].Md = 12.5;
  }
  LastResults().frontWall.sections[0][0].bending[0].As = 0;
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  // Ultimate: rows 6 and 12 (shear), service: 7, 10, chloride 11, σc 12.
  for (int row : {6, 12}) {
    EXPECT_EQ(view.Text(Grid::GAM_frontWall, row, 1), "") << row;
    EXPECT_EQ(view.Text(Grid::GAM_frontWall, row, 2), row == 6 ? "0.500" : "0.400") << row;
  }
  for (int row : {7, 10, 11, 12}) {
    EXPECT_EQ(view.Text(Grid::GBM_frontWall, row, 1), "") << row;
    EXPECT_EQ(view.Text(Grid::GBM_frontWall, row, 2), "OK") << row;
  }
  EXPECT_EQ(view.Text(Grid::GAM_frontWall, 4, 1), "0.000");
  EXPECT_EQ(view.Text(Grid::GBM_frontWall, 2, 1), "12.500");
  EXPECT_EQ(view.breaches, 0);
}

// The optional rows of the serviceability grids follow row 7 without gaps:
// the shear rows whenever SdGsw is not 0, then chloride, then concrete
// stress, each under its switch; the ultimate shear rows likewise.
TEST_F(FrontWallGridStep, OptionalRowsForEverySwitchCombination) {
  struct Case {
    std::int16_t sdgsw, chloride, concrete;
    int chlorideRow, concreteRow;  // 0: none
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0},  {0, 1, 0, 8, 0},  {0, 0, 1, 0, 8},  {0, 1, 1, 8, 9},
      {1, 0, 0, 0, 0},  {1, 1, 0, 11, 0}, {1, 0, 1, 0, 11}, {1, 1, 1, 11, 12},
      {2, 1, 1, 11, 12}, {2, 0, 1, 0, 11},
  };
  for (const Case& k : cases) {
    view.cells.clear();
    Switch(k.sdgsw, k.chloride, k.concrete);
    Block().SetC0(C0項目::前壁内側, 1.5);
    LastResults().frontWall.sections[0][0].service.chlorideJudge = "OK";
    LastResults().frontWall.sections[0][0].service.concreteJudge = "OUT";
    LastResults().frontWall.sections[0][0].service.flag = 2;
    LastResults().frontWall.forces[0].service[0].Vd = 1;
    LastResults().frontWall.forces[0].ultimate[1][0].Vd = 2;
    ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
    const std::string tag = std::to_string(k.sdgsw) + std::to_string(k.chloride) + std::to_string(k.concrete);
    const bool shear = k.sdgsw != 0;
    EXPECT_EQ(view.Written(Grid::GAM_frontWall, 10, 5), shear) << tag;
    EXPECT_EQ(view.Written(Grid::GAM_frontWall, 12, 1), shear) << tag;
    if (shear) {
      EXPECT_EQ(view.Text(Grid::GAM_frontWall, 10, 5), "2.000") << tag;
    }
    EXPECT_EQ(view.Text(Grid::GBM_frontWall, 8, 1),
              shear ? "1.000" : k.chloride ? "OK" : k.concrete ? "OUT" : "")
        << tag;
    if (k.chlorideRow) {
      EXPECT_EQ(view.Text(Grid::GBM_frontWall, k.chlorideRow, 1), "OK") << tag;
      EXPECT_TRUE(view.At(Grid::GBM_frontWall, k.chlorideRow, 1).centred) << tag;
      EXPECT_EQ(view.At(Grid::GBM_frontWall, k.chlorideRow, 1).colour, kBlue) << tag;
    }
    if (k.concreteRow) {
      EXPECT_EQ(view.Text(Grid::GBM_frontWall, k.concreteRow, 1), "OUT") << tag;
      EXPECT_TRUE(view.At(Grid::GBM_frontWall, k.concreteRow, 1).centred) << tag;
      EXPECT_EQ(view.At(Grid::GBM_frontWall, k.concreteRow, 1).colour, kRed) << tag;
    }
    const int last = view.rows[Grid::GBM_frontWall] - 1;
    EXPECT_EQ(last, std::max({7, shear ? 10 : 0, k.chlorideRow, k.concreteRow})) << tag;
    EXPECT_EQ(view.breaches, 0) << tag;
  }
}

// A grid laid out without a row that the design case's switches ask for
// keeps the step inside the grid.
TEST_F(FrontWallGridStep, WritesOnlyRowsTheLayoutMade) {
  Switch(1, 1, 1);
  view.LayOut(false, false, true);  // a layout older than the switches
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  EXPECT_EQ(view.breaches, 0);
  EXPECT_FALSE(view.Written(Grid::GAM_frontWall, 10, 1));
  EXPECT_FALSE(view.Written(Grid::GBM_frontWall, 11, 1));
  EXPECT_TRUE(view.Written(Grid::GBM_frontWall, 8, 1));
}

TEST_F(FrontWallGridStep, ChlorideRowByTheSurfaceConcentrationOfEachFace) {
  Switch(0, 1, 0);
  struct Case {
    double land, sea;
    const char* landText;
    const char* seaText;
  };
  const Case cases[] = {
      {0.0001, 2.0, "---", "OUT"},
      {Numerics::NoValue, 0.00011, "---", "OUT"},
      {3.0, 0.0, "OK", "---"},
  };
  for (const Case& k : cases) {
    Block().SetC0(C0項目::前壁内側, k.land);
    Block().SetC0(C0項目::前壁外側, k.sea);
    for (int p = 0; p < 4; ++p) {
      LastResults().frontWall.sections[p][0].service.chlorideJudge = "OK";
      LastResults().frontWall.sections[p][1].service.chlorideJudge = "OUT";
    }
    ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
    for (int col = 1; col <= 4; ++col) {
      for (Grid g : {Grid::GBM_frontWall, Grid::GBM_frontWall2}) {
        const std::string want = g == Grid::GBM_frontWall ? k.landText : k.seaText;
        const auto cell = view.At(g, 8, col);
        EXPECT_EQ(cell.text, want) << k.land << " " << k.sea;
        EXPECT_TRUE(cell.centred);
        EXPECT_EQ(cell.colour, want == "---" ? kBlack : want == "OK" ? kBlue : kRed);
      }
    }
  }
}

TEST_F(FrontWallGridStep, ConcreteStressRowRedExactlyFromCodeOne) {
  Switch(0, 0, 1);
  const double codes[] = {0, 0.999, 1.0, 2};
  for (int p = 0; p < 4; ++p) {
    LastResults().frontWall.sections[p][0].service.flag = codes[p];
    LastResults().frontWall.sections[p][0].service.concreteJudge = "OK";  // the colour follows the code, not the text
  }
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(view.At(Grid::GBM_frontWall, 8, p + 1).colour, codes[p] >= 1.0 ? kRed : kBlue) << codes[p];
    EXPECT_TRUE(view.At(Grid::GBM_frontWall, 8, p + 1).centred);
  }
}

// A position whose level is not entered: empty value cells in both case
// columns and in its serviceability column, its six boxes hidden, their
// texts still set; colours stay.
TEST_F(FrontWallGridStep, UncheckedPositionEmptiedAndItsBoxesHidden) {
  Switch(1, 1, 1);
  Block().SetC0(C0項目::前壁内側, 1);
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  Block().Set検討前壁(2, Numerics::NoValue);
  Session::CurrentCase().FrontWallBarKind1[2][0] = 5;
  Session::CurrentCase().FrontWallBarKind2[2][0] = 6;
  Session::CurrentCase().FrontWallBarPitch[2][0] = 150;
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  for (int col : {3, 7}) {
    for (int row : {2, 3, 4, 5, 6, 10, 11, 12}) EXPECT_EQ(view.Text(Grid::GAM_frontWall, row, col), "") << row;
    EXPECT_EQ(view.At(Grid::GAM_frontWall, 6, col).colour, kRed);  // from the first fill
    EXPECT_NE(view.Text(Grid::GAM_frontWall, 2, col + 1), "");
  }
  for (int row = 2; row <= 12; ++row) EXPECT_EQ(view.Text(Grid::GBM_frontWall, row, 3), "") << row;
  for (int k : {4, 5, 12, 13}) {
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS, k).visible, false) << k;
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS2, k).visible, false) << k;
  }
  for (int k : {2, 6}) EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWall, k).visible, false) << k;
  EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS, 12).text, "19");
  EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS, 13).text, "22");
  EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWall, 6).text, "150");
  for (int k : {0, 1, 8, 9, 6, 7, 14, 15}) EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS, k).visible, true) << k;
  EXPECT_EQ(view.breaches, 0);
}

TEST_F(FrontWallGridStep, BoxTextsOfBothCaseColumns) {
  Switch(0, 0, 0);
  struct Case {
    std::int16_t kind;
    double pitch;
    const char* kindText;
    const char* pitchText;
  };
  // A pitch with a fraction (a data file's, which the input check refuses)
  // shows as stored, the no-value marker as 0.
  const Case cases[] = {
      {1, 125.4, "6", "125.4"}, {12, 125.5, "41", "125.5"}, {0, 0, "", ""}, {13, Numerics::NoValue, "", "0"},
  };
  for (int p = 0; p < 4; ++p) {
    Session::CurrentCase().FrontWallBarKind1[p][1] = cases[p].kind;
    Session::CurrentCase().FrontWallBarKind2[p][1] = 7;
    Session::CurrentCase().FrontWallBarPitch[p][1] = cases[p].pitch;
  }
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  for (int p = 0; p < 4; ++p) {
    for (int k : {2 * p, 2 * p + 8}) {
      EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS2, k).text, cases[p].kindText) << k;
      EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWallS2, k + 1).text, "25") << k;
    }
    for (int k : {p, p + 4}) EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FrontWall2, k).text, cases[p].pitchText) << k;
  }
}

// Each grid is filled once with its redrawing off, the ultimate grids of
// both sides before the serviceability grids.
TEST_F(FrontWallGridStep, EachGridDrawnOncePerFill) {
  Switch(1, 1, 1);
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  for (Grid g : {Grid::GAM_frontWall, Grid::GAM_frontWall2, Grid::GBM_frontWall, Grid::GBM_frontWall2}) {
    EXPECT_EQ(view.fills[g], 1);
    EXPECT_TRUE(view.drawing[g]);
  }
  EXPECT_EQ(view.breaches, 0);
  EXPECT_FALSE(view.Written(Grid::GAM_baseSlab, 2, 1));
}

TEST_F(FrontWallGridStep, NothingWithoutAView) {
  ResultGridSteps::ShowMember(Session::CurrentCase(), EngineRun::Member::FrontWall, LastResults(), nullptr);
  EXPECT_TRUE(view.cells.empty());
  EXPECT_TRUE(view.boxes.empty());
}

}  // namespace
