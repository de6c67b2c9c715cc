// The grid steps of the base slab, the footing, the counterfort and the
// pull-out against a recording double: what each does beyond the rules the
// front-wall tests show (which columns a member checks, which boxes it
// shows, its rows of its own).
#include <gtest/gtest.h>

#include <string>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "ui/results/GridStepFixture.h"
#include "support/TestLastRun.h"

namespace {

using ResultGridSteps::Boxes;
using ResultGridSteps::Grid;
using ResultGridSteps::kBlack;
using ResultGridSteps::kBlue;
using ResultGridSteps::kRed;

// The text a bar box shows for each bar-kind code. Code 0 means no bar and shows empty; 12 is the
// last code.
const char* const kBar[13] = {"", "6", "10", "13", "16", "19", "22", "25", "29", "32", "35", "38", "41"};

// Adds nothing to the fixture and only gives the suite its name. The tests fill the stored results
// and the current case, run a step, and read back what the recording view took in. A box's visible
// stays without a value until a step sets it, which tells "left alone" from "hidden".
class GridSteps : public GridStepFixture {};

// Two check sections leave position 2 out: its columns are emptied and
// only its boxes are hidden; the boxes of positions 0 and 1 keep the
// visibility the layout gave them. Three sections show them again.
TEST_F(GridSteps, BaseSlabPositionTwoComesAndGoesWithTheSections) {
  // The arguments switch on the shear rows, the chloride row and the concrete-stress row, in that
  // order. With all three on, the serviceability grid has its shear rows in 8 to 10, chloride in
  // 11 and concrete in 12.
  Switch(1, 1, 1);
  namespace B = LimitStateBaseSlab;
  LastResults().baseSlab.forces[2].ultimate[1][1].Md = 4.5;
  // A surface concentration well above 0.0001 is needed here; at or below that the chloride row
  // shows "---" and not the stored judgement.
  LastResults().baseSlab.sections[2][1].chlorideC0 = 0.5;
  LastResults().baseSlab.sections[2][1].service.chlorideJudge = "OK";
  LastResults().baseSlab.sections[2][1].service.concreteJudge = "OK";
  Session::CurrentCase().BaseSlabBarKind1[2][1] = 9;
  Session::CurrentCase().BaseSlabBarPitch[2][1] = 250;
  // The pass without position 2 runs first although its results are already stored, so the empty
  // cells come from the step and not from missing data.
  for (std::int16_t sections : {0, 1}) {
    Block().Set検討底盤(sections);
    // Only the boxes are cleared, so each visibility read below was set in this pass. The cells
    // stay, and the second pass has to write over the emptied ones.
    view.boxes.clear();
    ResultGridSteps::ShowBaseSlab(Session::CurrentCase(), LastResults(), view);
    const bool third = sections == 1;
    for (Grid g : {Grid::GAM_baseSlab, Grid::GAM_baseSlab2}) {
      // Position 2 has column 3 in the first load case and column 6 in the second. Column 2,
      // position 1, has to stay filled in both passes.
      for (int col : {3, 6})
        for (int row : {2, 6, 10, 12}) EXPECT_EQ(view.Text(g, row, col) != "", third) << sections << row;
      EXPECT_NE(view.Text(g, 2, 2), "");
    }
    EXPECT_EQ(view.Text(Grid::GAM_baseSlab2, 2, 6), third ? "4.500" : "");
    EXPECT_EQ(view.Text(Grid::GBM_baseSlab2, 11, 3), third ? "OK" : "");
    EXPECT_EQ(view.Text(Grid::GBM_baseSlab2, 12, 3), third ? "OK" : "");
    for (Boxes b : {Boxes::txtFlexLimitState_BaseSlabS, Boxes::txtFlexLimitState_BaseSlabS2})
      for (int k = 0; k < 12; ++k)
        EXPECT_EQ(view.BoxAt(b, k).visible, (k == 4 || k == 5 || k == 10 || k == 11) ? std::optional(third) : std::nullopt)
            << k;
    // There is one pitch box to a column, item c - 1, which makes 2 and 5 the boxes of position 2.
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_BaseSlab2, k).visible, (k == 2 || k == 5) ? std::optional(third) : std::nullopt);
    // The texts are expected in both passes, so a hidden box still gets its text and is right when
    // it comes back. Code 9 gives "32", and both load cases show the same bar.
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_BaseSlabS2, 4).text, "32");
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_BaseSlabS2, 10).text, "32");
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_BaseSlab2, 5).text, "250");
  }
  EXPECT_EQ(view.breaches, 0);
}

// The chloride row of a base-slab section follows the surface
// concentration stored for its exposure face.
TEST_F(GridSteps, BaseSlabChlorideFromTheStoredSurfaceConcentration) {
  Switch(0, 1, 0);
  Block().Set検討底盤(1);
  namespace B = LimitStateBaseSlab;
  // The first value sits exactly on the limit: 0.0001 still counts as no chloride and only 0.0002
  // shows the judgement. The comparison has to stay strict.
  const double surface[3] = {0.0001, 0.0002, 0};
  for (int p = 0; p < 3; ++p) {
    LastResults().baseSlab.sections[p][0].chlorideC0 = surface[p];
    // All three sections store "OUT", so a "---" can only come from the concentration, and a red
    // one would show the colour had followed the stored judgement.
    LastResults().baseSlab.sections[p][0].service.chlorideJudge = "OUT";
  }
  ResultGridSteps::ShowBaseSlab(Session::CurrentCase(), LastResults(), view);
  for (int p = 0; p < 3; ++p) {
    // Without shear rows the chloride row is row 8, directly under the crack judgement in row 7.
    const auto cell = view.At(Grid::GBM_baseSlab, 8, p + 1);
    EXPECT_EQ(cell.text, surface[p] > 0.0001 ? "OUT" : "---");
    EXPECT_EQ(cell.colour, surface[p] > 0.0001 ? kRed : kBlack);
    EXPECT_TRUE(cell.centred);
  }
}

TEST_F(GridSteps, FootingGridsAndBoxes) {
  Switch(1, 1, 1);  // the footing's grids take no shear rows of the switch
  // The footing reads its surface concentration from the design case; the base slab reads the one
  // stored with each section's results.
  Block().SetC0(C0項目::フーチング, 0);
  // Three different factors show which one each shear column takes: 1.3 and 1.05 for the two
  // ultimate columns, 1.0 for the serviceability column.
  Block().SetGbC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  Block().SetGbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.05);
  Block().SetGbC(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  namespace C = LimitStateFooting;
  // Index 1 is the second load case and lands in column 2. The first case keeps no bending ratio,
  // which gives the red 0.000 of column 1 below.
  LastResults().footing.forces.ultimate[1].Md = -12.5;
  LastResults().footing.rootBending[1].ratio = 0.5;
  LastResults().footing.rootBending[1].judge = "OK";
  LastResults().footing.rootService.crackJudge = "OK";
  LastResults().footing.rootService.concreteJudge = "OUT";
  LastResults().footing.rootService.flag = 2;
  LastResults().footing.forces.ultimate[1].Vd = 40;
  LastResults().footing.shear[1][0].ratio = 1.25;
  LastResults().footing.shear[1][0].judge = "OUT";
  LastResults().footing.forces.service.Vd = 10;
  LastResults().footing.shear[0][1].Vcd = 123.457;
  LastResults().footing.shear[0][1].judge = "OK";
  // The footing has one bar choice for both columns. Code 5 shows "19", and the second kind and
  // the pitch are 0, so that the empty texts are covered as well.
  Session::CurrentCase().FootingBarKind1 = 5;
  Session::CurrentCase().FootingBarKind2 = 0;
  Session::CurrentCase().FootingBarPitch = 0;
  ResultGridSteps::ShowFooting(Session::CurrentCase(), LastResults(), view);

  EXPECT_EQ(view.Text(Grid::GAM_footing, 2, 2), "-12.500");
  EXPECT_EQ(view.At(Grid::GAM_footing, 6, 2).colour, kBlue);
  EXPECT_EQ(view.At(Grid::GAM_footing, 6, 1).colour, kRed);  // no ratio: 0.000 in red
  EXPECT_EQ(view.Text(Grid::GAM_footing, 6, 1), "0.000");
  // Row 10 would be the first shear row. It must not be written although the shear switch is on,
  // because the footing keeps shear in grids of its own.
  EXPECT_FALSE(view.Written(Grid::GAM_footing, 10, 1));
  // Chloride in row 8 as "---" (no surface concentration), concrete in 9.
  EXPECT_EQ(view.Text(Grid::GBM_footing, 7, 1), "OK");
  EXPECT_EQ(view.Text(Grid::GBM_footing, 8, 1), "---");
  EXPECT_EQ(view.At(Grid::GBM_footing, 8, 1).colour, kBlack);
  EXPECT_EQ(view.Text(Grid::GBM_footing, 9, 1), "OUT");
  EXPECT_EQ(view.At(Grid::GBM_footing, 9, 1).colour, kRed);
  // The serviceability grids of the footing have a single data column, so a write to column 2
  // would fall outside them.
  EXPECT_FALSE(view.Written(Grid::GBM_footing, 2, 2));
  // Shear: member factors with two decimals, the ratio coloured.
  EXPECT_EQ(view.Text(Grid::GAS_footing, 7, 1), "1.30");
  EXPECT_EQ(view.Text(Grid::GAS_footing, 7, 2), "1.05");
  EXPECT_EQ(view.Text(Grid::GAS_footing, 2, 2), "40.000");
  // A ratio above 1 judged "OUT" is shown in red, while the 0.5 judged "OK" in the bending grid is
  // blue.
  EXPECT_EQ(view.Text(Grid::GAS_footing, 9, 2), "1.250");
  EXPECT_EQ(view.At(Grid::GAS_footing, 9, 2).colour, kRed);
  // 0.7·Vcd from the stored capacity, formatted only.
  EXPECT_EQ(view.Text(Grid::GBS_footing, 2, 1), "10.000");
  EXPECT_EQ(view.Text(Grid::GBS_footing, 7, 1), "1.00");
  EXPECT_EQ(view.Text(Grid::GBS_footing, 8, 1), "123.457");
  // 0.7 · 123.457 = 86.4199, shown with three decimals as 86.420.
  EXPECT_EQ(view.Text(Grid::GBS_footing, 9, 1), "86.420");
  EXPECT_EQ(view.Text(Grid::GBS_footing, 10, 1), "OK");
  EXPECT_EQ(view.At(Grid::GBS_footing, 10, 1).colour, kBlue);
  EXPECT_FALSE(view.Written(Grid::GBS_footing, 2, 2));
  // Boxes: both columns the same bar, never hidden.
  const char* kinds[] = {"19", "", "19", ""};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_FootingS, i).text, kinds[i]);
    EXPECT_FALSE(view.BoxAt(Boxes::txtFlexLimitState_FootingS, i).visible.has_value());
  }
  // No pitch shows empty.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_Footing, i).text, "");
  EXPECT_EQ(view.breaches, 0);
}

// The concrete-stress row of the footing follows row 7 directly without
// the chloride check.
TEST_F(GridSteps, FootingConcreteStressRowWithoutTheChlorideRow) {
  // Only the concrete check is on, so its row moves up from 9 to 8.
  Switch(0, 0, 1);
  LastResults().footing.rootService.concreteJudge = "OK";
  ResultGridSteps::ShowFooting(Session::CurrentCase(), LastResults(), view);
  EXPECT_EQ(view.Text(Grid::GBM_footing, 8, 1), "OK");
  EXPECT_EQ(view.At(Grid::GBM_footing, 8, 1).colour, kBlue);
  EXPECT_EQ(view.breaches, 0);
}

TEST_F(GridSteps, CounterfortSectionsBoxesAndShearRows) {
  namespace D = LimitStateCounterfort;
  // The number of checked sections comes from the heights: section 0 is always checked, the next
  // ones only when their height is entered. NoValue stands for a height not entered.
  struct Case {
    std::int16_t sdgsw;
    double heightB, heightC;  // 検討扶壁: entered or not
    int sections;
  };
  // One, two and three sections are paired with SdGsw 0, 1 and 2, so the last case also shows that
  // 2 turns the shear rows on just as 1 does.
  const Case cases[] = {{0, Numerics::NoValue, Numerics::NoValue, 1}, {1, 1.0, Numerics::NoValue, 2}, {2, 1.0, 2.0, 3}};
  // Results are stored for all three sections in every case, so an empty column proves that the
  // step left the section out. Values rise with k, which would expose a mixed-up column.
  for (int k = 0; k < 3; ++k) {
    LastResults().counterforts.forces[0][1][k].M = 100.0 + k;
    LastResults().counterforts.forces[0][1][k].S = 10.0 + k;
    LastResults().counterforts.sections[k].shear[1][0].Vcd = 50;
    LastResults().counterforts.sections[k].shear[1][0].ratio = 0.5;
    LastResults().counterforts.sections[k].shear[1][0].judge = "OK";
    LastResults().counterforts.sections[k].bending[1].judge = "OUT";
    LastResults().counterforts.forces[1][0][k].M = 20.0 + k;
    LastResults().counterforts.forces[1][0][k].S = 5;
    LastResults().counterforts.sections[k].shear[0][1].judge = "OUT";
    for (int L = 0; L < 3; ++L) {
      // The codes run from 4 to 4 + 2 + 3·2 = 12 and give each layer and section its own text
      // without leaving kBar. The third layer has count 0, which shows empty.
      Session::CurrentCase().CounterfortBarKind[L][k] = static_cast<std::int16_t>(4 + L + 3 * k);
      Session::CurrentCase().CounterfortBarCount[L][k] = static_cast<std::int16_t>(L == 2 ? 0 : 2 + L + k);
    }
  }
  for (const Case& c : cases) {
    // Cells are cleared as well as boxes, since the Written checks below ask what this case alone
    // has written.
    view.cells.clear();
    view.boxes.clear();
    Switch(c.sdgsw, 0, 0);
    Block().Set検討扶壁(0, c.heightB);
    Block().Set検討扶壁(1, c.heightC);
    ResultGridSteps::ShowCounterfort(Session::CurrentCase(), LastResults(), view);
    const bool shear = c.sdgsw != 0;
    for (int k = 0; k < 3; ++k) {
      const bool checked = k < c.sections;
      // Columns 1 to 3 belong to the first load case, so section k of the second case is in column
      // k + 4.
      const int col = 3 + k + 1;  // second case
      EXPECT_EQ(view.Text(Grid::GAM_counterfort, 2, col), checked ? std::to_string(100 + k) + ".000" : "") << k;
      EXPECT_EQ(view.Text(Grid::GBM_counterfort, 2, k + 1), checked ? std::to_string(20 + k) + ".000" : "") << k;
      if (checked) {
        EXPECT_EQ(view.At(Grid::GAM_counterfort, 6, col).colour, kRed);
      }
      // The shear rows are written for unchecked sections too, with empty texts, so that nothing
      // old remains there. Without the shear switch they must not be touched, because the grid has
      // no such rows then.
      EXPECT_EQ(view.Written(Grid::GAM_counterfort, 9, col), shear) << k;
      EXPECT_EQ(view.Written(Grid::GBM_counterfort, 10, k + 1), shear) << k;
      if (shear && checked) {
        EXPECT_EQ(view.Text(Grid::GAM_counterfort, 9, col), std::to_string(10 + k) + ".000");
        EXPECT_EQ(view.Text(Grid::GAM_counterfort, 10, col), "50.000");
        EXPECT_EQ(view.At(Grid::GAM_counterfort, 11, col).colour, kBlue);
        EXPECT_EQ(view.Text(Grid::GBM_counterfort, 10, k + 1), "OUT");
      }
      for (int L = 0; L < 3; ++L) {
        // The box item is 3k + L, with 9 added for the second load case. Section 1, layer 1 gives
        // items 4 and 13, with code 4 + 1 + 3 = 8, so "29", and count 2 + 1 + 1 = 4.
        for (int i : {3 * k + L, 3 * k + L + 9}) {
          // Unlike the base slab, every counterfort box gets a visibility, true or false. A box
          // without a value equals neither and would fail here.
          EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_CounterfortS, i).visible, checked) << i;
          EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_Counterfort, i).visible, checked) << i;
          // The text is expected whether or not the section is checked, so hidden boxes are filled
          // as well.
          EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_CounterfortS, i).text,
                    kBar[4 + L + 3 * k])
              << i;
          EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_Counterfort, i).text, L == 2 ? "" : std::to_string(2 + L + k)) << i;
        }
      }
    }
    EXPECT_EQ(view.breaches, 0) << c.sdgsw;
  }
}

// The counterfort's chloride row follows its own surface concentration,
// the same for every section.
TEST_F(GridSteps, CounterfortChlorideAndConcreteRows) {
  Switch(1, 1, 1);
  // Entering the first height makes two sections checked; the third stays out and serves as the
  // empty column at the end.
  Block().Set検討扶壁(0, 1.0);
  namespace D = LimitStateCounterfort;
  for (double surface : {0.0001, 1.2}) {
    // The same strict limit as on the base slab holds: 0.0001 shows "---" in black and 1.2 shows
    // the stored judgement. The value comes from the design case and covers every section.
    Block().SetC0(C0項目::扶壁, surface);
    for (int k = 0; k < 2; ++k) {
      LastResults().counterforts.sections[k].service.chlorideJudge = "OK";
      LastResults().counterforts.sections[k].service.concreteJudge = k == 0 ? "OK" : "OUT";
      LastResults().counterforts.sections[k].service.flag = k == 0 ? 0 : 2;
    }
    ResultGridSteps::ShowCounterfort(Session::CurrentCase(), LastResults(), view);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(view.Text(Grid::GBM_counterfort, 11, k + 1), surface > 0.0001 ? "OK" : "---");
      EXPECT_EQ(view.At(Grid::GBM_counterfort, 11, k + 1).colour, surface > 0.0001 ? kBlue : kBlack);
      EXPECT_EQ(view.At(Grid::GBM_counterfort, 12, k + 1).colour, k == 0 ? kBlue : kRed);
      EXPECT_TRUE(view.At(Grid::GBM_counterfort, 12, k + 1).centred);
    }
    // A section that is not checked stays empty here. It must not show "---", which is kept for a
    // checked section without chloride.
    EXPECT_EQ(view.Text(Grid::GBM_counterfort, 11, 3), "");
  }
  EXPECT_EQ(view.breaches, 0);
}

TEST_F(GridSteps, PullOutMemberFactorsAndBoxes) {
  Switch(0, 0, 0);
  // The two cases get different factors, so the column shows which one was read.
  Block().SetGbA(限界状態項目::終局, 荷重ケース項目::常時, 1.15);
  Block().SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  Block().SetGiA(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  Block().SetGiA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.0);
  namespace D = LimitStateCounterfort;
  // Joint j and load case k go to column 2j + k + 1, so pullOut[1].cases[1] is column 4.
  LastResults().counterforts.pullOut[1].cases[1].p = 33.3333;
  // A ratio of 0 with a blank judgement still shows its number, 0.000, in red: blue needs an "OK".
  LastResults().counterforts.pullOut[1].cases[1].ratio = 0;
  LastResults().counterforts.pullOut[1].cases[1].judge = "   ";
  LastResults().counterforts.pullOut[0].cases[0].ratio = 0.75;
  LastResults().counterforts.pullOut[0].cases[0].judge = "OK";
  Session::CurrentCase().JointBarKind[0] = 0;
  Session::CurrentCase().JointBarPitch[0] = 0;
  Session::CurrentCase().JointBarKind[1] = 6;
  Session::CurrentCase().JointBarPitch[1] = 125.6;
  // With SwGb 0 the normal case's member factor stands in all four columns; with 1 the earthquake
  // columns 2 and 4 take their own.
  for (std::int16_t swgb : {0, 1}) {
    Block().SetSwGb(swgb);
    ResultGridSteps::ShowPullOut(Session::CurrentCase(), LastResults(), view);
    EXPECT_EQ(view.Text(Grid::GAM_pullOut, 6, 1), "1.15");
    EXPECT_EQ(view.Text(Grid::GAM_pullOut, 6, 3), "1.15");
    for (int col : {2, 4}) EXPECT_EQ(view.Text(Grid::GAM_pullOut, 6, col), swgb ? "1.00" : "1.15") << swgb;
  }
  // Structural factors have three decimals and member factors two. These values are read after the
  // last pass, with SwGb at 1.
  EXPECT_EQ(view.Text(Grid::GAM_pullOut, 8, 1), "1.100");
  EXPECT_EQ(view.Text(Grid::GAM_pullOut, 8, 4), "1.000");
  EXPECT_EQ(view.Text(Grid::GAM_pullOut, 2, 4), "33.333");
  EXPECT_EQ(view.Text(Grid::GAM_pullOut, 9, 4), "0.000");
  EXPECT_EQ(view.At(Grid::GAM_pullOut, 9, 4).colour, kRed);
  EXPECT_EQ(view.At(Grid::GAM_pullOut, 9, 1).colour, kBlue);
  EXPECT_FALSE(view.At(Grid::GAM_pullOut, 9, 1).centred);
  // Two boxes belong to each joint, one for each load case, and both show the joint's one bar.
  // Code 0 and pitch 0 show empty; code 6 shows "22", and 125.6 keeps its decimal.
  const char* kinds[] = {"", "", "22", "22"};
  const char* pitches[] = {"", "", "125.6", "125.6"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_PullOutS, i).text, kinds[i]);
    EXPECT_EQ(view.BoxAt(Boxes::txtFlexLimitState_PullOut, i).text, pitches[i]);
    EXPECT_FALSE(view.BoxAt(Boxes::txtFlexLimitState_PullOutS, i).visible.has_value());
  }
  // Every data row above the two box rows must be written in all four columns, so no text of an
  // earlier run can remain.
  for (int row = 2; row <= 9; ++row)
    for (int col = 1; col <= 4; ++col) EXPECT_TRUE(view.Written(Grid::GAM_pullOut, row, col));
  EXPECT_EQ(view.breaches, 0);
}

// A section without bars shows no verdict on the footing, counterfort and
// pull-out grids either, though the checks judged it: the normal case's
// column of each (the serviceability columns with it) is emptied of its
// ratios and judgements, the second case's column keeps them.
TEST_F(GridSteps, ASectionWithoutBarsShowsNoVerdictOnAnyMember) {
  Switch(1, 1, 1);
  // Without a surface concentration the chloride rows would show "---", and an empty cell could
  // then not be told from a check that never applied.
  Block().SetC0(C0項目::フーチング, 1.0);
  Block().SetC0(C0項目::扶壁, 1.0);
  namespace C = LimitStateFooting;
  namespace D = LimitStateCounterfort;
  // Both load cases get the same good verdicts. The only difference between the columns is then
  // the bar area set to 0 below for the first case.
  for (int k = 0; k <= 1; ++k) {
    LastResults().footing.rootBending[k].ratio = 0.5;
    LastResults().footing.rootBending[k].judge = "OK";
    LastResults().footing.shear[k][0].ratio = 0.5;
    LastResults().footing.shear[k][0].judge = "OK";
    LastResults().counterforts.sections[0].bending[k].ratio = 0.5;
    LastResults().counterforts.sections[0].bending[k].judge = "OK";
    LastResults().counterforts.sections[0].shear[k][0].ratio = 0.5;
    LastResults().counterforts.sections[0].shear[k][0].judge = "OK";
    LastResults().counterforts.pullOut[0].cases[k].ratio = 0.5;
    LastResults().counterforts.pullOut[0].cases[k].judge = "OK";
  }
  LastResults().footing.rootService.crackJudge = "OK";
  LastResults().footing.rootService.chlorideJudge = "OK";
  LastResults().footing.rootService.concreteJudge = "OK";
  LastResults().footing.shear[0][1].judge = "OK";
  LastResults().counterforts.sections[0].service.crackJudge = "OK";
  LastResults().counterforts.sections[0].shear[0][1].judge = "OK";
  LastResults().counterforts.sections[0].service.chlorideJudge = "OK";
  LastResults().counterforts.sections[0].service.concreteJudge = "OK";
  // Only the bending result of the footing and counterfort carries the area that is zeroed; their
  // shear and serviceability verdicts have to follow it although their own results are untouched.
  LastResults().footing.rootBending[0].As = 0;
  LastResults().counterforts.sections[0].bending[0].As = 0;
  LastResults().counterforts.pullOut[0].cases[0].As = 0;
  ResultGridSteps::ShowFooting(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowCounterfort(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowPullOut(Session::CurrentCase(), LastResults(), view);
  struct Cell {
    Grid grid;
    int row, col;
    bool judged;
  };
  // The cells come in pairs where both load cases exist: the normal case's column has to be empty
  // and the second case's filled. The serviceability grids have the normal case only. Counterfort
  // column 4 is section 0 in the second case.
  const Cell cells[] = {
      {Grid::GAM_footing, 6, 1, false},  {Grid::GAM_footing, 6, 2, true},  {Grid::GAS_footing, 9, 1, false},
      {Grid::GAS_footing, 9, 2, true},   {Grid::GBM_footing, 7, 1, false}, {Grid::GBM_footing, 8, 1, false},
      {Grid::GBM_footing, 9, 1, false},  {Grid::GBS_footing, 10, 1, false}, {Grid::GAM_counterfort, 6, 1, false},
      {Grid::GAM_counterfort, 6, 4, true},   {Grid::GAM_counterfort, 11, 1, false}, {Grid::GAM_counterfort, 11, 4, true},
      {Grid::GBM_counterfort, 7, 1, false},  {Grid::GBM_counterfort, 10, 1, false}, {Grid::GBM_counterfort, 11, 1, false},
      {Grid::GBM_counterfort, 12, 1, false}, {Grid::GAM_pullOut, 9, 1, false},  {Grid::GAM_pullOut, 9, 2, true},
  };
  for (const Cell& c : cells) {
    // Only emptiness is compared, so one table serves ratios and judgements alike; the message
    // adds grid, row, column and text to find a failing entry.
    const std::string text = view.Text(c.grid, c.row, c.col);
    EXPECT_EQ(text.empty(), !c.judged) << static_cast<int>(c.grid) << " " << c.row << "," << c.col << " " << text;
  }
  EXPECT_EQ(view.breaches, 0);
}

}  // namespace

namespace {

// The copy of the case into the pages writes every bar box as the grid
// steps write it, and nothing else.
TEST_F(GridSteps, BarChoicesShownAsTheGridStepsShowThem) {
  Switch(1, 1, 1);
  // The choices mix the highest code, fractional pitches, and zeros for kind, pitch and count, so
  // the comparison covers the empty texts and the number formats as well as plain values.
  Session::CurrentCase().FrontWallBarKind1[3][1] = 12;
  Session::CurrentCase().FrontWallBarPitch[0][0] = 125.5;
  Session::CurrentCase().BaseSlabBarKind2[2][1] = 3;
  Session::CurrentCase().BaseSlabBarPitch[1][0] = 0;
  Session::CurrentCase().FootingBarKind1 = 0;
  Session::CurrentCase().FootingBarPitch = 99.4;
  Session::CurrentCase().CounterfortBarKind[2][2] = 11;
  Session::CurrentCase().CounterfortBarCount[1][0] = 0;
  Session::CurrentCase().CounterfortBarCount[0][2] = 7;
  Session::CurrentCase().JointBarKind[1] = 0;
  Session::CurrentCase().JointBarPitch[0] = 125.6;
  // All five steps run into one view, which then holds each box of every member; that record is
  // the yardstick for the copy.
  ResultGridSteps::ShowFrontWall(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowBaseSlab(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowFooting(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowCounterfort(Session::CurrentCase(), LastResults(), view);
  ResultGridSteps::ShowPullOut(Session::CurrentCase(), LastResults(), view);
  const auto steps = view.boxes;
  {
    // A fresh view is needed: the first one already holds cells and visibilities from the steps,
    // which would hide what the copy itself writes.
    RecordingView transfer;
    ResultGridSteps::ShowBarChoices(Session::CurrentCase(), transfer);
    EXPECT_TRUE(transfer.cells.empty());
    // The number of boxes in each set, in the order of the Boxes values. The loop runs to
    // kBoxesCount, so a new set needs its entry here at the same position, or the index runs past
    // the array.
    const int counts[] = {16, 8, 16, 8, 12, 6, 12, 6, 4, 2, 18, 18, 4, 4};
    int boxes = 0;
    for (int b = 0; b < ResultGridSteps::kBoxesCount; ++b) {
      for (int i = 0; i < counts[b]; ++i) {
        const auto key = std::make_pair(static_cast<Boxes>(b), i);
        // A box the copy missed ends the test here with its set and item. The visibility must stay
        // without a value, since only the grid steps decide which boxes are shown.
        ASSERT_TRUE(transfer.BoxAt(key.first, i).text.has_value()) << b << " " << i;
        EXPECT_EQ(transfer.BoxAt(key.first, i).text, steps.at(key).text) << b << " " << i;
        EXPECT_FALSE(transfer.BoxAt(key.first, i).visible.has_value());
        ++boxes;
      }
    }
    // The loop proves that every expected box is there; the equal total proves that no further one
    // was written.
    EXPECT_EQ(static_cast<int>(transfer.boxes.size()), boxes);
  }
}

}  // namespace
