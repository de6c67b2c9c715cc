// The front-wall result grids of the reinforcement page: both sides'
// ultimate grids with the bar boxes over them, then both serviceability
// grids.
#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalA.h"

namespace GenGrid {

void MaeBoxTexts(View& view) {
  using namespace Gen_CalA;
  for (int s = 0; s <= 1; ++s) {
    const Boxes kinds = s == 0 ? Boxes::txtFlexG_MaeS : Boxes::txtFlexG_MaeS2;
    const Boxes pitches = s == 0 ? Boxes::txtFlexG_Mae : Boxes::txtFlexG_Mae2;
    for (int p = 0; p <= 3; ++p) {
      for (int k : {2 * p, 2 * p + 8}) view.SetBoxText(kinds, k, KindText(RebarKind1[p][s]));
      for (int k : {2 * p + 1, 2 * p + 9}) view.SetBoxText(kinds, k, KindText(RebarKind2[p][s]));
      for (int k : {p, p + 4}) view.SetBoxText(pitches, k, PitchText(RebarPitch[p][s]));
    }
  }
}

}  // namespace GenGrid

namespace Gen_CalA {

void GenMaeShowGrid() {
  using namespace GenGrid;
  View* view = Current();
  if (!view) return;
  const CBlockInfo& bi = Typedef::BlockInfo();
  const Switches sw = CaseSwitches();
  auto Checked = [&](std::int16_t p) { return bi.検討前壁(p) != Math01::NoValue; };

  for (int s = 0; s <= 1; ++s) {
    const Boxes kinds = s == 0 ? Boxes::txtFlexG_MaeS : Boxes::txtFlexG_MaeS2;
    const Boxes pitches = s == 0 ? Boxes::txtFlexG_Mae : Boxes::txtFlexG_Mae2;
    Fill f(*view, s == 0 ? Grid::GAM_mae : Grid::GAM_mae2);
    for (std::int16_t p = 0; p <= 3; ++p) {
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
        UltimateRows(f, 4 * c + p + 1, checked, v, sw.shear, 10);
      }
      for (int k : {2 * p, 2 * p + 1, 2 * p + 8, 2 * p + 9}) view->SetBoxVisible(kinds, k, checked);
      for (int k : {p + 0, p + 4}) view->SetBoxVisible(pitches, k, checked);
    }
  }
  MaeBoxTexts(*view);

  for (int s = 0; s <= 1; ++s) {
    Fill f(*view, s == 0 ? Grid::GBM_mae : Grid::GBM_mae2);
    for (std::int16_t p = 0; p <= 3; ++p) {
      const bool checked = Checked(p);
      ServiceColumn v;
      if (checked) {
        v = {MdSrv[p][0][s],        SigmaSe[p][0][s],      CrackW[p][0][s],
             CrackCoef[p][0][s],    CrackWlim[p][0][s],    CrackJudge[p][0][s],
             VdSrv[p][0][s],        Vcd[p][0][s][1],       ShearJudge[p][0][s][1],
             bi.C0(s),              ShearSrvJudge[p][0][s], IonJudge[p][0][s],
             SigmaCJudgeVal[p][0][s]};
      }
      ServiceRows(f, p + 1, checked, v, sw);
    }
  }
}

}  // namespace Gen_CalA
