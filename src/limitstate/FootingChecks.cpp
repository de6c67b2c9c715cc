// The limit-state checks of the footing on a strip one metre wide: ultimate
// bending at the root, the serviceability checks of the normal case there,
// and shear at the shear check section. The second case always takes the
// seismic member factors.
#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Footing.h"
#include "limitstate/SectionFormulas.h"

namespace LimitStateFooting {

namespace {

// Thickness at the root (cm); the sloped footing adds its haunch.
double RootThickness(const DesignCase& designCase) {
  switch (designCase.形状種類()) {
    case 0: return (designCase.寸法(寸法項目::フーチング厚) + designCase.寸法(寸法項目::フーチングハンチ)) * 100;
    case 1: return designCase.寸法(寸法項目::フーチング厚) * 100;
    default: return 0;
  }
}

}  // namespace

void GenFootingBending(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  FootingResults& ft = results.footing;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FootingBending;
  for (int k = 0; k <= 1; ++k) {
    // A positive moment puts the lower face in tension.
    SlabSectionChecks::BendingInput in;
    in.h = RootThickness(designCase);
    in.cover = designCase.かぶり(ft.forces.ultimate[k].Md > 0 ? かぶり項目::フーチング下 : かぶり項目::フーチング上);
    in.kind1 = designCase.FootingBarKind1;
    in.kind2 = designCase.FootingBarKind2;
    in.pitch = designCase.FootingBarPitch;
    in.fyd = m.Fyd[k];
    in.fcd = m.Fcd[k];
    in.gb = designCase.GbA(限界状態項目::終局, k荷重ケース[k]);
    in.gi = designCase.GiA(限界状態項目::終局, k荷重ケース[k]);
    in.Md = ft.forces.ultimate[k].Md;
    SlabSectionChecks::StoreBending(designCase, ft.rootBending[k], kStep, {k},
                                    SlabSectionChecks::CheckBending(designCase, in, kStep, "フーチング 付け根"));
  }
}

void GenFootingService(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  FootingResults& ft = results.footing;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FootingService;
  // The face in tension under the serviceability moment.
  const bool lower = ft.forces.service.Md > 0;
  SlabSectionChecks::ServiceInput in;
  in.b = ft.rootBending[0].b;
  in.d = ft.rootBending[0].d;
  in.As = ft.rootBending[0].As;
  in.p = ft.rootBending[0].p;
  in.n = m.ModRatio;
  in.Md = ft.forces.service.Md;
  in.cover = designCase.かぶり(lower ? かぶり項目::フーチング下 : かぶり項目::フーチング上);
  in.coef = designCase.Wlim(lower ? Wlim項目::下外筋 : Wlim項目::上内筋);
  in.C0 = designCase.C0(C0項目::フーチング);
  in.kind1 = designCase.FootingBarKind1;
  in.kind2 = designCase.FootingBarKind2;
  in.pitch = designCase.FootingBarPitch;
  SlabSectionChecks::StoreService(designCase, ft.rootService, kStep, {0}, SlabSectionChecks::CheckService(designCase, in));
}

void GenFootingShear(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  FootingResults& ft = results.footing;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FootingShear;
  const double hT = designCase.寸法(寸法項目::フーチング厚) * 100;
  const double Lc = designCase.寸法(寸法項目::フーチング長) * 100;
  const double hR = RootThickness(designCase);
  // The section at the root, or at half the root thickness from it, with
  // the thickness interpolated between root and tip.
  const double s = designCase.FcgSsw() != 0 ? 0.5 * hR : 0.0;
  const double h = RoundResult(Lc >= 0.0001 ? (hT - hR) / Lc * s + hR : 0.0, 0.1, designCase.丸めSw());
  // The normal case's d' of the root in both cases and states.
  const double d = h - ft.rootBending[0].dc;
  SlabSectionChecks::RequireEffectiveDepth(kStep, "フーチング せん断照査断面", d, h, ft.rootBending[0].dc);
  const double p = RoundResult(SectionFormulas::SteelRatio(ft.rootBending[0].As, ft.rootBending[0].b, d), 0.000001, designCase.丸めSw());
  for (int k = 0; k <= 1; ++k) {
    for (int t = 0; t <= 1; ++t) {
      if (k == 1 && t == 1) continue;
      FootingShear& to = ft.shear[k][t];
      auto Put = [&](double& entry, double v) { entry = EngineStore::Finite(designCase, v, kStep, {k, t}); };
      Put(to.h, h);
      Put(to.d, d);
      Put(to.p, p);
      SlabSectionChecks::ShearInput in;
      in.b = ft.rootBending[k].b;
      in.d = d;
      in.p = p;
      in.fcd = t == 0 ? m.Fcd[k] : m.FcdShear;
      in.gb = designCase.GbC(k限界状態[t], k荷重ケース[k]);
      in.gi = designCase.GiA(k限界状態[t], k荷重ケース[k]);
      in.Vd = t == 0 ? ft.forces.ultimate[k].Vd : ft.forces.service.Vd;
      in.serviceability = t == 1;
      SlabSectionChecks::StoreShear(designCase, to, kStep, {k, t}, SlabSectionChecks::CheckShear(in, designCase.丸めSw()));
    }
  }
}

}  // namespace LimitStateFooting
