// The base-slab result grids of the reinforcement page: both faces'
// ultimate grids with the bar boxes over them, then both serviceability
// grids. Both faces are shown whatever the number of counterforts.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalB.h"

namespace GenGrid {

void TeiBoxTexts(View& view) {
  using namespace Gen_CalB;
  for (int s = 0; s <= 1; ++s) {
    const Boxes kinds = s == 0 ? Boxes::txtFlexG_TeiS : Boxes::txtFlexG_TeiS2;
    const Boxes pitches = s == 0 ? Boxes::txtFlexG_Tei : Boxes::txtFlexG_Tei2;
    for (int p = 0; p <= 2; ++p) {
      for (int k : {2 * p, 2 * p + 6}) view.SetBoxText(kinds, k, KindText(RebarKind1[p][s]));
      for (int k : {2 * p + 1, 2 * p + 7}) view.SetBoxText(kinds, k, KindText(RebarKind2[p][s]));
      for (int k : {p, p + 3}) view.SetBoxText(pitches, k, PitchText(RebarPitch[p][s]));
    }
  }
}

}  // namespace GenGrid

namespace Gen_CalB {

void GenTeiShowGrid() {
  using namespace GenGrid;
  View* view = Current();
  if (!view) return;
  const CBlockInfo& bi = Typedef::BlockInfo();
  const Switches sw = CaseSwitches();
  // Two check sections (検討底盤 0) leave position 2 out.
  auto Checked = [&](int p) { return p <= bi.検討底盤() + 1; };

  for (int s = 0; s <= 1; ++s) {
    const Boxes kinds = s == 0 ? Boxes::txtFlexG_TeiS : Boxes::txtFlexG_TeiS2;
    const Boxes pitches = s == 0 ? Boxes::txtFlexG_Tei : Boxes::txtFlexG_Tei2;
    Fill f(*view, s == 0 ? Grid::GAM_tei : Grid::GAM_tei2);
    for (int p = 0; p <= 2; ++p) {
      const bool checked = Checked(p);
      for (int c = 0; c <= 1; ++c) {
        UltimateColumn v;
        if (checked) {
          v = {MdUlt[p][c][s],          SecD[p][c][s],
               As[p][c][s],             Mud[p][c][s],
               BendRatio[p][c][s],      BendJudge[p][c][s],
               VdUlt[p][c][s],          Vcd[p][c][s][0],
               ShearRatio[p][c][s][0],  ShearJudge[p][c][s][0]};
        }
        UltimateRows(f, 1 + p + 3 * c, checked, v, sw.shear, 10);
      }
    }
    // Only position 2 comes and goes with the number of sections.
    const bool third = bi.検討底盤() == 1;
    for (int k : {4, 5, 10, 11}) view->SetBoxVisible(kinds, k, third);
    for (int k : {2, 5}) view->SetBoxVisible(pitches, k, third);
  }

  TeiBoxTexts(*view);

  for (int s = 0; s <= 1; ++s) {
    Fill f(*view, s == 0 ? Grid::GBM_tei : Grid::GBM_tei2);
    for (int p = 0; p <= 2; ++p) {
      const bool checked = Checked(p);
      ServiceColumn v;
      if (checked) {
        v = {MdSrv[p][0][s],         SigmaSe[p][0][s],       CrackW[p][0][s],
             CrackCoef[p][0][s],     CrackWlim[p][0][s],     CrackJudge[p][0][s],
             VdSrv[p][0][s],         Vcd[p][0][s][1],        ShearJudge[p][0][s][1],
             ChlorideC0[p][0][s],    ChlorideJudge[p][0][s], SigmaCJudge[p][0][s],
             SigmaCFlag[p][0][s]};
      }
      ServiceRows(f, 1 + p, checked, v, sw);
    }
  }
}

}  // namespace Gen_CalB
