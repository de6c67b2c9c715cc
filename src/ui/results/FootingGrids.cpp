// The footing's four result grids on the reinforcement page: ultimate and
// serviceability bending with the bar boxes, ultimate and serviceability
// shear. The footing has one section, always checked: no column is
// emptied and no box hidden.
#include "design/DesignCase.h"
#include "ui/results/ResultGridFill.h"
#include "limitstate/Footing.h"

namespace ResultGridSteps {

void FootingBoxTexts(const DesignCase& designCase, View& view) {
  using namespace LimitStateFooting;
  for (int i : {0, 2}) view.SetBoxText(Boxes::txtFlexLimitState_FootingS, i, KindText(designCase.FootingBarKind1));
  for (int i : {1, 3}) view.SetBoxText(Boxes::txtFlexLimitState_FootingS, i, KindText(designCase.FootingBarKind2));
  for (int i : {0, 1}) view.SetBoxText(Boxes::txtFlexLimitState_Footing, i, PitchText(designCase.FootingBarPitch));
}

}  // namespace ResultGridSteps

namespace ResultGridSteps {

void ShowFooting(const DesignCase& designCase, const LimitStateResults& results, View& view) {
  const FootingResults& ft = results.footing;

  {
    Fill f(view, Grid::GAM_footing);
    for (int k = 0; k <= 1; ++k) {
      UltimateColumn v;
      v.Md = ft.forces.ultimate[k].Md;
      v.d = ft.rootBending[k].d;
      v.As = ft.rootBending[k].As;
      v.Mud = ft.rootBending[k].Mud;
      v.ratio = ft.rootBending[k].ratio;
      v.judge = ft.rootBending[k].judge;
      UltimateRows(f, k + 1, true, v, false, 0);
    }
    FootingBoxTexts(designCase, view);
  }
  {
    // The bending grid of the serviceability state has no shear rows: the
    // footing's shear has grids of its own.
    Switches sw = CaseSwitches(designCase);
    sw.shear = false;
    Fill f(view, Grid::GBM_footing);
    ServiceColumn v;
    v.Md = ft.forces.service.Md;
    v.sse = ft.rootService.sse;
    v.w = ft.rootService.w;
    v.coef = ft.rootService.coef;
    v.wlim = ft.rootService.wlim;
    v.crack = ft.rootService.crackJudge;
    v.surface = designCase.C0(C0項目::フーチング);
    v.chloride = ft.rootService.chlorideJudge;
    v.concrete = ft.rootService.concreteJudge;
    v.concreteCode = ft.rootService.flag;
    v.bars = ft.rootBending[0].As > 0;
    ServiceRows(f, 1, true, v, sw);
  }
  auto ShearRows = [&ft](Fill& f, int col, int k, int t, double Vd, double gb) {
    f.Number(2, col, Vd, "#0.000");
    f.Number(3, col, ft.shear[k][t].betaD, "#0.000");
    f.Number(4, col, ft.shear[k][t].betaP, "#0.000");
    f.Number(5, col, ft.shear[k][t].betaN, "#0.000");
    f.Number(6, col, ft.shear[k][t].fvcd, "#0.000");
    f.Number(7, col, gb, "#0.00");
    f.Number(8, col, ft.shear[k][t].Vcd, "#0.000");
  };
  {
    Fill f(view, Grid::GAS_footing);
    for (int k = 0; k <= 1; ++k) {
      ShearRows(f, k + 1, k, 0, ft.forces.ultimate[k].Vd, designCase.GbC(限界状態項目::終局, k荷重ケース[k]));
      f.Ratio(9, k + 1, ft.rootBending[k].As > 0, ft.shear[k][0].ratio, ft.shear[k][0].judge);
    }
  }
  {
    Fill f(view, Grid::GBS_footing);
    ShearRows(f, 1, 0, 1, ft.forces.service.Vd, designCase.GbC(限界状態項目::使用, 荷重ケース項目::常時));
    // 0.7·Vcd from the stored capacity, formatted without rounding first.
    f.Number(9, 1, 0.7 * ft.shear[0][1].Vcd, "#0.000");
    if (ft.rootBending[0].As > 0)
      f.Judgement(10, 1, ft.shear[0][1].judge);
    else
      f.Empty(10, 1);
  }
}

}  // namespace ResultGridSteps
