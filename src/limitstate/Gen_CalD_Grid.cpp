// The counterfort and pull-out result grids of the reinforcement page.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalD.h"

namespace GenGrid {

// Each bar box holds one layer L of one section k, and the second set of nine repeats the first,
// so k = 1, L = 2 fills boxes 5 and 14. The boxes run section by section, whereas the input arrays
// take the layer index first.
void FhkBoxTexts(View& view) {
  using namespace Gen_CalD;
  for (int k = 0; k <= 2; ++k) {
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexG_FhkS, i, KindText(Typedef::BlockInfo().CounterfortBarKind[L][k]));
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexG_Fhk, i, CountText(Typedef::BlockInfo().CounterfortBarCount[L][k]));
  }
}

// Both boxes of a joint show the same bars, one under each load case column: joint 1 fills boxes 2
// and 3, beside columns 3 and 4 of GenNukShowGrid.
void NukBoxTexts(View& view) {
  using namespace Gen_CalD;
  for (int j = 0; j <= 1; ++j) {
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexG_NukS, i, KindText(Typedef::BlockInfo().JointBarKind[j]));
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexG_Nuk, i, PitchText(Typedef::BlockInfo().JointBarPitch[j]));
  }
}

}  // namespace GenGrid

namespace Gen_CalD {

void GenFhkShowGrid(const LimitStateResults& results) {
  const CounterfortResults& cf = results.counterforts;
  using namespace GenGrid;
  View* view = Current();
  if (!view) return;
  const CBlockInfo& bi = Typedef::BlockInfo();
  const Switches sw = CaseSwitches();

  {
    Fill f(*view, Grid::GAM_fhk);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = bi.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      for (int c = 0; c <= 1; ++c) {
        UltimateColumn v;
        // An unchecked section keeps the default column, so no leftover result reaches the grid.
        if (checked) {
          // The index order differs between arrays: FhkM and FhkS take limit state, case, section;
          // the others take section, case and, for shear, limit state last. A swapped pair would
          // still compile.
          v = {cf.FhkM[0][c][k],           cf.FhkD[k][c],
               cf.FhkAs[k][c],             cf.FhkMud[k][c],
               cf.FhkBendRatio[k][c],      cf.FhkBendJudge[k][c],
               cf.FhkS[0][c][k],           cf.FhkVcd[k][c][0],
               cf.FhkShearRatio[k][c][0],  cf.FhkShearJudge[k][c][0]};
        }
        // The bar boxes take rows 7 and 8 of the layout with shear rows.
        UltimateRows(f, 3 * c + k + 1, checked, v, sw.shear, 9);
      }
      // Visibility follows the section alone, in both sets of boxes: an unchecked k = 2 hides 6 to
      // 8 and 15 to 17.
      for (Boxes b : {Boxes::txtFlexG_FhkS, Boxes::txtFlexG_Fhk})
        for (int L = 0; L <= 2; ++L)
          for (int i : {3 * k + L, 3 * k + L + 9}) view->SetBoxVisible(b, i, checked);
    }
    FhkBoxTexts(*view);
  }
  {
    Fill f(*view, Grid::GBM_fhk);
    for (int k = 0; k <= 2; ++k) {
      const bool checked = bi.CounterfortSectionChecked(static_cast<std::int16_t>(k));
      ServiceColumn v;
      if (checked) {
        // Limit state 1 is filled for case 0 only, hence one column per section here against two
        // in the grid above.
        v = {cf.FhkM[1][0][k],          cf.FhkSigmaSe[k][0],      cf.FhkCrackW[k][0],
             cf.FhkCrackCoef[k][0],     cf.FhkCrackWlim[k][0],    cf.FhkCrackJudge[k][0],
             cf.FhkS[1][0][k],          cf.FhkVcd[k][0][1],       cf.FhkShearJudge[k][0][1],
             bi.C0(5),               cf.FhkIonJudge[k][0],     cf.FhkSigmaCJudge[k][0],
             cf.FhkSigmaCJudgeVal[k][0]};
        v.bars = cf.FhkAs[k][0] > 0;
      }
      ServiceRows(f, k + 1, checked, v, sw);
    }
  }
}

void GenNukShowGrid(const LimitStateResults& results) {
  const CounterfortResults& cf = results.counterforts;
  using namespace GenGrid;
  View* view = Current();
  if (!view) return;
  const CBlockInfo& bi = Typedef::BlockInfo();
  // The member factor the check takes: the seismic one only under SwGb.
  const double gb[2] = {bi.GbA(0, 0), bi.SwGb() != 0 ? bi.GbA(0, 1) : bi.GbA(0, 0)};

  Fill f(*view, Grid::GAM_nuk);
  for (int j = 0; j <= 1; ++j) {
    for (int c = 0; c <= 1; ++c) {
      const int col = 2 * j + c + 1;
      f.Number(2, col, cf.NukP[j][c], "#0.000");
      f.Number(3, col, cf.NukB[j][c], "#0.000");
      f.Number(4, col, cf.NukTd[j][c], "#0.000");
      f.Number(5, col, cf.NukAs[j][c], "#0.000");
      // Must stay the same choice of factor as in GenNukCheck, or the capacity in row 7 no longer
      // belongs to the factor shown.
      f.Number(6, col, gb[c], "#0.00");
      f.Number(7, col, cf.NukGb[j][c], "#0.000");
      f.Number(8, col, bi.GiA(0, c), "#0.000");
      // The ratio is row 8 times row 4 over row 7: 1.1 · 120 / 200 = 0.66. With no bar pitch
      // entered the steel area is 0, and GenNukCheck leaves a ratio of 0 and a blank judgement.
      f.Ratio(9, col, cf.NukAs[j][c] > 0, cf.NukNud[j][c], cf.NukJudge[j][c]);
    }
  }
  NukBoxTexts(*view);
}

}  // namespace Gen_CalD
