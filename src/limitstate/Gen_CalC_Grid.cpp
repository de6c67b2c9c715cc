// The footing's four result grids on the reinforcement page: ultimate and
// serviceability bending with the bar boxes, ultimate and serviceability
// shear. The footing has one section, always checked: no column is
// emptied and no box hidden.
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenGridFill.h"
#include "limitstate/Gen_CalC.h"

namespace GenGrid {

void FucBoxTexts(View& view) {
  using namespace Gen_CalC;
  for (int i : {0, 2}) view.SetBoxText(Boxes::txtFlexG_FucS, i, KindText(Typedef::BlockInfo().FootingBarKind1));
  for (int i : {1, 3}) view.SetBoxText(Boxes::txtFlexG_FucS, i, KindText(Typedef::BlockInfo().FootingBarKind2));
  for (int i : {0, 1}) view.SetBoxText(Boxes::txtFlexG_Fuc, i, PitchText(Typedef::BlockInfo().FootingBarPitch));
}

}  // namespace GenGrid

namespace Gen_CalC {

void GenFucShowGrid() {
  using namespace GenGrid;
  View* view = Current();
  if (!view) return;
  const CBlockInfo& bi = Typedef::BlockInfo();

  {
    Fill f(*view, Grid::GAM_fuc);
    for (int k = 0; k <= 1; ++k) {
      UltimateColumn v;
      v.Md = MdUlt[k];
      v.d = SecD[k];
      v.As = As[k];
      v.Mud = Mud[k];
      v.ratio = BendRatio[k];
      v.judge = BendJudge[k];
      UltimateRows(f, k + 1, true, v, false, 0);
    }
    FucBoxTexts(*view);
  }
  {
    // The bending grid of the serviceability state has no shear rows: the
    // footing's shear has grids of its own.
    Switches sw = CaseSwitches();
    sw.shear = false;
    Fill f(*view, Grid::GBM_fuc);
    ServiceColumn v;
    v.Md = MdSrv[0];
    v.sse = SigmaSe[0];
    v.w = CrackW[0];
    v.coef = CrackCoef[0];
    v.wlim = CrackWlim[0];
    v.crack = CrackJudge[0];
    v.surface = bi.C0(4);
    v.chloride = ShearSrvJudge[0];
    v.concrete = IonJudge[0];
    v.concreteCode = SigmaCJudgeVal[0];
    v.bars = As[0] > 0;
    ServiceRows(f, 1, true, v, sw);
  }
  auto ShearRows = [](Fill& f, int col, int k, int t, double Vd, double gb) {
    f.Number(2, col, Vd, "#0.000");
    f.Number(3, col, BetaD[k][t], "#0.000");
    f.Number(4, col, BetaP[k][t], "#0.000");
    f.Number(5, col, BetaN[k][t], "#0.000");
    f.Number(6, col, Fvcd[k][t], "#0.000");
    f.Number(7, col, gb, "#0.00");
    f.Number(8, col, Vcd[k][t], "#0.000");
  };
  {
    Fill f(*view, Grid::GAS_fuc);
    for (int k = 0; k <= 1; ++k) {
      ShearRows(f, k + 1, k, 0, VdUlt[k], bi.GbC(0, k));
      f.Ratio(9, k + 1, As[k] > 0, ShearRatio[k][0], ShearJudge[k][0]);
    }
  }
  {
    Fill f(*view, Grid::GBS_fuc);
    ShearRows(f, 1, 0, 1, VdSrv[0], bi.GbC(1, 0));
    // 0.7·Vcd from the stored capacity, formatted without rounding first.
    f.Number(9, 1, 0.7 * Vcd[0][1], "#0.000");
    if (As[0] > 0)
      f.Judgement(10, 1, ShearJudge[0][1]);
    else
      f.Empty(10, 1);
  }
}

}  // namespace Gen_CalC
