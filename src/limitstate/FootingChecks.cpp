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
    in.cover = designCase.かぶり(ft.MdUlt[k] > 0 ? 5 : 4);
    in.kind1 = designCase.FootingBarKind1;
    in.kind2 = designCase.FootingBarKind2;
    in.pitch = designCase.FootingBarPitch;
    in.fyd = m.Fyd[k];
    in.fcd = m.Fcd[k];
    in.gb = designCase.GbA(0, k);
    in.gi = designCase.GiA(0, k);
    in.Md = ft.MdUlt[k];
    const SlabSectionChecks::Bending r = SlabSectionChecks::CheckBending(designCase, in, kStep, "フーチング 付け根");
    auto Put = [&](double (&array)[5], double v) {
      array[k] = EngineStore::Finite(designCase, v, kStep, {k});
    };
    Put(ft.SecB, r.b);
    Put(ft.SecH, r.h);
    Put(ft.SecDc, r.dc);
    Put(ft.SecD, r.d);
    Put(ft.As, r.As);
    Put(ft.PRatio, r.p);
    Put(ft.Mud, r.Mud);
    Put(ft.BendAux, r.aux);
    Put(ft.BendRatio, r.ratio);
    ft.BendJudge[k] = r.judge;
  }
}

void GenFootingService(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  FootingResults& ft = results.footing;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::FootingService;
  // The face in tension under the serviceability moment.
  const bool lower = ft.MdSrv[0] > 0;
  SlabSectionChecks::ServiceInput in;
  in.b = ft.SecB[0];
  in.d = ft.SecD[0];
  in.As = ft.As[0];
  in.p = ft.PRatio[0];
  in.n = m.ModRatio;
  in.Md = ft.MdSrv[0];
  in.cover = designCase.かぶり(lower ? 5 : 4);
  in.coef = designCase.Wlim(lower ? 0 : 1);
  in.C0 = designCase.C0(C0項目::フーチング);
  in.kind1 = designCase.FootingBarKind1;
  in.kind2 = designCase.FootingBarKind2;
  in.pitch = designCase.FootingBarPitch;
  const SlabSectionChecks::Service r = SlabSectionChecks::CheckService(designCase, in);
  using EngineSteps::ServiceCheck;
  auto Put = [&](double (&array)[5], double v, ServiceCheck check = ServiceCheck::Crack) {
    array[0] = EngineStore::Finite(designCase, v, kStep, check, {0});
  };
  Put(ft.SrvAux1, r.k1);
  Put(ft.CrackCover, r.cover);
  Put(ft.CrackPitch, r.pitch);
  Put(ft.SrvBarDia, r.phi);
  Put(ft.K, r.k);
  Put(ft.J, r.j);
  Put(ft.SigmaSe, r.sse);
  Put(ft.CrackEcsd, r.ecsd);
  if (r.form2007) {
    Put(ft.CrackK2, r.k2);
    ft.SrvFlag[0] = r.layers;
    Put(ft.CrackK3, r.k3);
  }
  Put(ft.CrackW, r.w);
  Put(ft.CrackCoef, r.coef);
  Put(ft.CrackWlim, r.wlim);
  ft.CrackJudge[0] = r.crackJudge;
  if (r.chloride) {
    Put(ft.WL, r.wl, ServiceCheck::Chloride);
    Put(ft.Dd, r.Dd, ServiceCheck::Chloride);
    Put(ft.Cd2, r.Cd, ServiceCheck::Chloride);
    Put(ft.Cd, r.ratio, ServiceCheck::Chloride);
    ft.ChlorideJudge[0] = r.chlorideJudge;
  }
  if (r.concrete) {
    Put(ft.SigmaC, r.sc, ServiceCheck::ConcreteStress);
    Put(ft.SigmaCRatio, r.gsc, ServiceCheck::ConcreteStress);
    Put(ft.SigmaCLimit, r.limit, ServiceCheck::ConcreteStress);
    Put(ft.SigmaCJudgeVal, r.flag, ServiceCheck::ConcreteStress);
    ft.ConcreteStressJudge[0] = r.concreteJudge;
  }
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
  const double d = h - ft.SecDc[0];
  SlabSectionChecks::RequireEffectiveDepth(kStep, "フーチング せん断照査断面", d, h, ft.SecDc[0]);
  const double p = RoundResult(SectionFormulas::SteelRatio(ft.As[0], ft.SecB[0], d), 0.000001, designCase.丸めSw());
  for (int k = 0; k <= 1; ++k) {
    for (int t = 0; t <= 1; ++t) {
      if (k == 1 && t == 1) continue;
      auto Put = [&](double (&array)[5][3], double v) {
        array[k][t] = EngineStore::Finite(designCase, v, kStep, {k, t});
      };
      Put(ft.ShearH, h);
      Put(ft.ShearD, d);
      Put(ft.ShearP, p);
      SlabSectionChecks::ShearInput in;
      in.b = ft.SecB[k];
      in.d = d;
      in.p = p;
      in.fcd = t == 0 ? m.Fcd[k] : m.FcdShear;
      in.gb = designCase.GbC(t, k);
      in.gi = designCase.GiA(t, k);
      in.Vd = t == 0 ? ft.VdUlt[k] : ft.VdSrv[k];
      in.serviceability = t == 1;
      const SlabSectionChecks::Shear r = SlabSectionChecks::CheckShear(in, designCase.丸めSw());
      Put(ft.BetaD, r.betaD);
      Put(ft.BetaP, r.betaP);
      Put(ft.BetaN, r.betaN);
      Put(ft.Fvcd, r.fvcd);
      Put(ft.Vcd, r.Vcd);
      Put(ft.ShearAux, r.aux);
      Put(ft.ShearRatio, r.ratio);
      ft.ShearJudge[k][t] = r.judge;
    }
  }
}

}  // namespace LimitStateFooting
