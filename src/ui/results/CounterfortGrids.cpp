// The counterfort and pull-out result grids of the reinforcement page.
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"
#include "limitstate/Counterfort.h"

namespace ResultGridSteps {

// Each bar goes to two boxes, since the ultimate grid shows every section once per load case:
// index 3k + L, and the same plus 9 for the second case. Layer 0 of section 1 fills boxes 3 and
// 12. The case arrays are indexed by layer first, then section.
void CounterfortBoxTexts(const DesignCase& designCase, View& view) {
  using namespace LimitStateCounterfort;
  for (int k = 0; k <= 2; ++k) {
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexLimitState_CounterfortS, i, KindText(designCase.CounterfortBarKind[L][k]));
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexLimitState_Counterfort, i, CountText(designCase.CounterfortBarCount[L][k]));
  }
}

// Joint j has one bar entry but two boxes, 2j and 2j + 1, matching the two columns ShowPullOut
// gives it.
void PullOutBoxTexts(const DesignCase& designCase, View& view) {
  using namespace LimitStateCounterfort;
  for (int j = 0; j <= 1; ++j) {
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexLimitState_PullOutS, i, KindText(designCase.JointBarKind[j]));
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexLimitState_PullOut, i, PitchText(designCase.JointBarPitch[j]));
  }
}

}  // namespace ResultGridSteps

namespace ResultGridSteps {

// Writes the ultimate grid with a column per load case and section, then the serviceability grid
// with a column per section. The inner blocks end the first Fill before the second grid is opened.
void ShowCounterfort(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  const CounterfortResults& cf = results.counterforts;
  const Switches sw = CaseSwitches(designCase);

  {
    Fill f(view, Grid::GAM_counterfort);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = designCase.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      // The load case is the outer step of the column number: sections 0 to 2 take columns 1 to 3
      // for c = 0 and 4 to 6 for c = 1.
      for (int c = 0; c <= 1; ++c) {
        UltimateColumn v;
        // Results are read only for a checked section; an unchecked one still goes to
        // UltimateRows, with checked false.
        if (checked) {
          v = {cf.forces[0][c][k].M,           cf.sections[k].bending[c].d,
               cf.sections[k].bending[c].As,             cf.sections[k].bending[c].Mud,
               cf.sections[k].bending[c].ratio,      cf.sections[k].bending[c].judge,
               cf.forces[0][c][k].S,           cf.sections[k].shear[c][0].Vcd,
               cf.sections[k].shear[c][0].ratio,  cf.sections[k].shear[c][0].judge};
        }
        // The bar boxes take rows 7 and 8 of the layout with shear rows.
        UltimateRows(f, 3 * c + k + 1, checked, v, sw.shear, 9);
      }
      // Both load cases' boxes of a section change together, so a section is never shown with
      // boxes in only one of its columns.
      for (Boxes b : {Boxes::txtFlexLimitState_CounterfortS, Boxes::txtFlexLimitState_Counterfort})
        for (int L = 0; L <= 2; ++L)
          for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxVisible(b, i, checked);
    }
    // Texts are set for all three sections, including those whose boxes were just hidden.
    CounterfortBoxTexts(designCase, view);
  }
  {
    Fill f(view, Grid::GBM_counterfort);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = designCase.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      ServiceColumn v;
      if (checked) {
        // The index order differs between the arrays: forces takes the limit state before the load
        // case, shear the load case before the limit state. So forces[1][0] and shear[0][1] belong
        // together, both serviceability under the first case.
        v = {cf.forces[1][0][k].M,          cf.sections[k].service.sse,      cf.sections[k].service.w,
             cf.sections[k].service.coef,     cf.sections[k].service.wlim,    cf.sections[k].service.crackJudge,
             cf.forces[1][0][k].S,          cf.sections[k].shear[0][1].Vcd,       cf.sections[k].shear[0][1].judge,
             designCase.C0(C0項目::扶壁),               cf.sections[k].service.chlorideJudge,     cf.sections[k].service.concreteJudge,
             cf.sections[k].service.flag};
        // Whether there are bars is judged from the first load case's bending steel.
        v.bars = cf.sections[k].bending[0].As > 0;
      }
      ServiceRows(f, k + 1, checked, v, sw);
    }
  }
}

// Writes both joints unconditionally, with no test for sections in use. The two load cases of a
// joint stand side by side, so joint 1 takes columns 3 and 4.
void ShowPullOut(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  const CounterfortResults& cf = results.counterforts;
  // The member factor the check takes: the seismic one only under SwGb.
  const double gb[2] = {designCase.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                        designCase.GbA(限界状態項目::終局, designCase.SwGb() != 0 ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};

  Fill f(view, Grid::GAM_pullOut);
  for (int j = 0; j <= 1; ++j) {
    for (int c = 0; c <= 1; ++c) {
      const int col = 2 * j + c + 1;
      f.Number(2, col, cf.pullOut[j].cases[c].p, "#0.000");
      f.Number(3, col, cf.pullOut[j].cases[c].B, "#0.000");
      f.Number(4, col, cf.pullOut[j].cases[c].Td, "#0.000");
      f.Number(5, col, cf.pullOut[j].cases[c].As, "#0.000");
      f.Number(6, col, gb[c], "#0.00");
      f.Number(7, col, cf.pullOut[j].cases[c].Nud, "#0.000");
      // Unlike gb, this factor is looked up by the column's load case without regard to SwGb.
      f.Number(8, col, designCase.GiA(限界状態項目::終局, k荷重ケース[c]), "#0.000");
      // As > 0 is passed apart from the ratio, so a joint without steel can be told from one whose
      // ratio is 0.
      f.Ratio(9, col, cf.pullOut[j].cases[c].As > 0, cf.pullOut[j].cases[c].ratio, cf.pullOut[j].cases[c].judge);
    }
  }
  PullOutBoxTexts(designCase, view);
}

}  // namespace ResultGridSteps
