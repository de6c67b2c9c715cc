// The counterfort and pull-out result grids of the reinforcement page.
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"
#include "limitstate/Counterfort.h"

namespace ResultGridSteps {

void CounterfortBoxTexts(const DesignCase& designCase, View& view) {
  using namespace LimitStateCounterfort;
  for (int k = 0; k <= 2; ++k) {
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexLimitState_CounterfortS, i, KindText(designCase.CounterfortBarKind[L][k]));
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexLimitState_Counterfort, i, CountText(designCase.CounterfortBarCount[L][k]));
  }
}

void PullOutBoxTexts(const DesignCase& designCase, View& view) {
  using namespace LimitStateCounterfort;
  for (int j = 0; j <= 1; ++j) {
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexLimitState_PullOutS, i, KindText(designCase.JointBarKind[j]));
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexLimitState_PullOut, i, PitchText(designCase.JointBarPitch[j]));
  }
}

}  // namespace ResultGridSteps

namespace ResultGridSteps {

void ShowCounterfort(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  const CounterfortResults& cf = results.counterforts;
  const Switches sw = CaseSwitches(designCase);

  {
    Fill f(view, Grid::GAM_counterfort);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = designCase.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      for (int c = 0; c <= 1; ++c) {
        UltimateColumn v;
        if (checked) {
          v = {cf.CounterfortM[0][c][k],           cf.CounterfortD[k][c],
               cf.CounterfortAs[k][c],             cf.CounterfortMud[k][c],
               cf.CounterfortBendRatio[k][c],      cf.CounterfortBendJudge[k][c],
               cf.CounterfortS[0][c][k],           cf.CounterfortVcd[k][c][0],
               cf.CounterfortShearRatio[k][c][0],  cf.CounterfortShearJudge[k][c][0]};
        }
        // The bar boxes take rows 7 and 8 of the layout with shear rows.
        UltimateRows(f, 3 * c + k + 1, checked, v, sw.shear, 9);
      }
      for (Boxes b : {Boxes::txtFlexLimitState_CounterfortS, Boxes::txtFlexLimitState_Counterfort})
        for (int L = 0; L <= 2; ++L)
          for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxVisible(b, i, checked);
    }
    CounterfortBoxTexts(designCase, view);
  }
  {
    Fill f(view, Grid::GBM_counterfort);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = designCase.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      ServiceColumn v;
      if (checked) {
        v = {cf.CounterfortM[1][0][k],          cf.CounterfortSigmaSe[k][0],      cf.CounterfortCrackW[k][0],
             cf.CounterfortCrackCoef[k][0],     cf.CounterfortCrackWlim[k][0],    cf.CounterfortCrackJudge[k][0],
             cf.CounterfortS[1][0][k],          cf.CounterfortVcd[k][0][1],       cf.CounterfortShearJudge[k][0][1],
             designCase.C0(C0項目::扶壁),               cf.CounterfortIonJudge[k][0],     cf.CounterfortSigmaCJudge[k][0],
             cf.CounterfortSigmaCJudgeVal[k][0]};
        v.bars = cf.CounterfortAs[k][0] > 0;
      }
      ServiceRows(f, k + 1, checked, v, sw);
    }
  }
}

void ShowPullOut(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  const CounterfortResults& cf = results.counterforts;
  // The member factor the check takes: the seismic one only under SwGb.
  const double gb[2] = {designCase.GbA(0, 0), designCase.SwGb() != 0 ? designCase.GbA(0, 1) : designCase.GbA(0, 0)};

  Fill f(view, Grid::GAM_pullOut);
  for (int j = 0; j <= 1; ++j) {
    for (int c = 0; c <= 1; ++c) {
      const int col = 2 * j + c + 1;
      f.Number(2, col, cf.PullOutP[j][c], "#0.000");
      f.Number(3, col, cf.PullOutB[j][c], "#0.000");
      f.Number(4, col, cf.PullOutTd[j][c], "#0.000");
      f.Number(5, col, cf.PullOutAs[j][c], "#0.000");
      f.Number(6, col, gb[c], "#0.00");
      f.Number(7, col, cf.PullOutGb[j][c], "#0.000");
      f.Number(8, col, designCase.GiA(0, c), "#0.000");
      f.Ratio(9, col, cf.PullOutAs[j][c] > 0, cf.PullOutNud[j][c], cf.PullOutJudge[j][c]);
    }
  }
  PullOutBoxTexts(designCase, view);
}

}  // namespace ResultGridSteps
