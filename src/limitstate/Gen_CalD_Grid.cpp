// The counterfort and pull-out result grids of the reinforcement page.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalD.h"

namespace GenGrid {

void FhkBoxTexts(View& view) {
  using namespace Gen_CalD;
  for (int k = 0; k <= 2; ++k) {
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexG_FhkS, i, KindText(Typedef::BlockInfo().CounterfortBarKind[L][k]));
    for (int L = 0; L <= 2; ++L)
      for (int i : {3 * k + L, 3 * k + L + 9}) view.SetBoxText(Boxes::txtFlexG_Fhk, i, CountText(Typedef::BlockInfo().CounterfortBarCount[L][k]));
  }
}

void NukBoxTexts(View& view) {
  using namespace Gen_CalD;
  for (int j = 0; j <= 1; ++j) {
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexG_NukS, i, KindText(Typedef::BlockInfo().JointBarKind[j]));
    for (int i : {2 * j, 2 * j + 1}) view.SetBoxText(Boxes::txtFlexG_Nuk, i, PitchText(Typedef::BlockInfo().JointBarPitch[j]));
  }
}

}  // namespace GenGrid

namespace Gen_CalD {

void GenFhkShowGrid() {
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
        if (checked) {
          v = {FhkM[0][c][k],           FhkD[k][c],
               FhkAs[k][c],             FhkMud[k][c],
               FhkBendRatio[k][c],      FhkBendJudge[k][c],
               FhkS[0][c][k],           FhkVcd[k][c][0],
               FhkShearRatio[k][c][0],  FhkShearJudge[k][c][0]};
        }
        // The bar boxes take rows 7 and 8 of the layout with shear rows.
        UltimateRows(f, 3 * c + k + 1, checked, v, sw.shear, 9);
      }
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
        v = {FhkM[1][0][k],          FhkSigmaSe[k][0],      FhkCrackW[k][0],
             FhkCrackCoef[k][0],     FhkCrackWlim[k][0],    FhkCrackJudge[k][0],
             FhkS[1][0][k],          FhkVcd[k][0][1],       FhkShearJudge[k][0][1],
             bi.C0(5),               FhkIonJudge[k][0],     FhkSigmaCJudge[k][0],
             FhkSigmaCJudgeVal[k][0]};
        v.bars = FhkAs[k][0] > 0;
      }
      ServiceRows(f, k + 1, checked, v, sw);
    }
  }
}

void GenNukShowGrid() {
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
      f.Number(2, col, NukP[j][c], "#0.000");
      f.Number(3, col, NukB[j][c], "#0.000");
      f.Number(4, col, NukTd[j][c], "#0.000");
      f.Number(5, col, NukAs[j][c], "#0.000");
      f.Number(6, col, gb[c], "#0.00");
      f.Number(7, col, NukGb[j][c], "#0.000");
      f.Number(8, col, bi.GiA(0, c), "#0.000");
      f.Ratio(9, col, NukAs[j][c] > 0, NukNud[j][c], NukJudge[j][c]);
    }
  }
  NukBoxTexts(*view);
}

}  // namespace Gen_CalD
