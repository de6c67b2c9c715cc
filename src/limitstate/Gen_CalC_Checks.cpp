// The limit-state checks of the footing on a strip one metre wide: ultimate
// bending at the root, the serviceability checks of the normal case there,
// and shear at the shear check section. The second case always takes the
// seismic member factors.
#include <cmath>
#include <string>

#include "base/Marume.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenSlab.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalE.h"

namespace Gen_CalC {

namespace {

// Thickness at the root (cm); the sloped footing adds its haunch.
double RootThickness(CBlockInfo& bi) {
  switch (bi.形状種類()) {
    case 0: return (bi.寸法(8) + bi.寸法(9)) * 100;
    case 1: return bi.寸法(8) * 100;
    default: return 0;
  }
}

}  // namespace

void GenFucBending() {
  constexpr const char* kStep = "GenFucBending";
  CBlockInfo& bi = Typedef::BlockInfo();
  for (int k = 0; k <= 1; ++k) {
    // A positive moment puts the lower face in tension.
    GenSlab::BendingInput in;
    in.h = RootThickness(bi);
    in.cover = bi.かぶり(MdUlt[k] > 0 ? 5 : 4);
    in.kind1 = Typedef::BlockInfo().FootingBarKind1;
    in.kind2 = Typedef::BlockInfo().FootingBarKind2;
    in.pitch = Typedef::BlockInfo().FootingBarPitch;
    in.fyd = Gen_CalA::Fyd[k];
    in.fcd = Gen_CalA::Fcd[k];
    in.gb = bi.GbA(0, k);
    in.gi = bi.GiA(0, k);
    in.Md = MdUlt[k];
    const GenSlab::Bending r = GenSlab::CheckBending(in, kStep, "フーチング 付け根");
    auto Put = [&](double (&array)[5], const char* name, double v) {
      array[k] = GenStore::Finite(v, kStep, name, {k});
    };
    Put(SecB, "Gen_CalC.SecB", r.b);
    Put(SecH, "Gen_CalC.SecH", r.h);
    Put(SecDc, "Gen_CalC.SecDc", r.dc);
    Put(SecD, "Gen_CalC.SecD", r.d);
    Put(As, "Gen_CalC.As", r.As);
    Put(PRatio, "Gen_CalC.PRatio", r.p);
    Put(Mud, "Gen_CalC.Mud", r.Mud);
    Put(BendAux, "Gen_CalC.BendAux", r.aux);
    Put(BendRatio, "Gen_CalC.BendRatio", r.ratio);
    BendJudge[k] = r.judge;
  }
}

void GenFucService() {
  constexpr const char* kStep = "GenFucService";
  CBlockInfo& bi = Typedef::BlockInfo();
  // The face in tension under the serviceability moment.
  const bool lower = MdSrv[0] > 0;
  GenSlab::ServiceInput in;
  in.b = SecB[0];
  in.d = SecD[0];
  in.As = As[0];
  in.p = PRatio[0];
  in.n = Gen_CalA::ModRatio;
  in.Md = MdSrv[0];
  in.cover = bi.かぶり(lower ? 5 : 4);
  in.coef = bi.Wlim(lower ? 0 : 1);
  in.C0 = bi.C0(4);
  in.kind1 = Typedef::BlockInfo().FootingBarKind1;
  in.kind2 = Typedef::BlockInfo().FootingBarKind2;
  in.pitch = Typedef::BlockInfo().FootingBarPitch;
  const GenSlab::Service r = GenSlab::CheckService(in);
  auto Put = [&](double (&array)[5], const char* name, double v) {
    array[0] = GenStore::Finite(v, kStep, name, {0});
  };
  Put(SrvAux1, "Gen_CalC.SrvAux1", r.k1);
  Put(CrackCover, "Gen_CalC.CrackCover", r.cover);
  Put(CrackPitch, "Gen_CalC.CrackPitch", r.pitch);
  Put(SrvBarDia, "Gen_CalC.SrvBarDia", r.phi);
  Put(K, "Gen_CalC.K", r.k);
  Put(J, "Gen_CalC.J", r.j);
  Put(SigmaSe, "Gen_CalC.SigmaSe", r.sse);
  Put(CrackEcsd, "Gen_CalC.CrackEcsd", r.ecsd);
  if (r.form2007) {
    Put(CrackK2, "Gen_CalC.CrackK2", r.k2);
    SrvFlag[0] = r.layers;
    Put(CrackK3, "Gen_CalC.CrackK3", r.k3);
  }
  Put(CrackW, "Gen_CalC.CrackW", r.w);
  Put(CrackCoef, "Gen_CalC.CrackCoef", r.coef);
  Put(CrackWlim, "Gen_CalC.CrackWlim", r.wlim);
  CrackJudge[0] = r.crackJudge;
  if (r.chloride) {
    Put(WL, "Gen_CalC.WL", r.wl);
    Put(Dd, "Gen_CalC.Dd", r.Dd);
    Put(Cd2, "Gen_CalC.Cd2", r.Cd);
    Put(Cd, "Gen_CalC.Cd", r.ratio);
    ShearSrvJudge[0] = r.chlorideJudge;
  }
  if (r.concrete) {
    Put(SigmaC, "Gen_CalC.SigmaC", r.sc);
    Put(SigmaCRatio, "Gen_CalC.SigmaCRatio", r.gsc);
    Put(SigmaCLimit, "Gen_CalC.SigmaCLimit", r.limit);
    Put(SigmaCJudgeVal, "Gen_CalC.SigmaCJudgeVal", r.flag);
    IonJudge[0] = r.concreteJudge;
  }
}

void GenFucShear() {
  constexpr const char* kStep = "GenFucShear";
  CBlockInfo& bi = Typedef::BlockInfo();
  const double hT = bi.寸法(8) * 100;
  const double Lc = bi.寸法(7) * 100;
  const double hR = RootThickness(bi);
  // The section at the root, or at half the root thickness from it, with
  // the thickness interpolated between root and tip.
  const double s = bi.FcgSsw() != 0 ? 0.5 * hR : 0.0;
  const double h = RoundResult(Lc >= 0.0001 ? (hT - hR) / Lc * s + hR : 0.0, 0.1);
  // The normal case's d' of the root in both cases and states.
  const double d = h - SecDc[0];
  GenSlab::RequireEffectiveDepth(kStep, "フーチング せん断照査断面", d, h, SecDc[0]);
  const double p = RoundResult(Gen_CalE::SteelRatio(As[0], SecB[0], d), 0.000001);
  for (int k = 0; k <= 1; ++k) {
    for (int t = 0; t <= 1; ++t) {
      if (k == 1 && t == 1) continue;
      auto Put = [&](double (&array)[5][3], const char* name, double v) {
        array[k][t] = GenStore::Finite(v, kStep, name, {k, t});
      };
      Put(ShearH, "Gen_CalC.ShearH", h);
      Put(ShearD, "Gen_CalC.ShearD", d);
      Put(ShearP, "Gen_CalC.ShearP", p);
      GenSlab::ShearInput in;
      in.b = SecB[k];
      in.d = d;
      in.p = p;
      in.fcd = t == 0 ? Gen_CalA::Fcd[k] : Gen_CalA::FcdShear;
      in.gb = bi.GbC(t, k);
      in.gi = bi.GiA(t, k);
      in.Vd = t == 0 ? VdUlt[k] : VdSrv[k];
      in.serviceability = t == 1;
      const GenSlab::Shear r = GenSlab::CheckShear(in);
      Put(BetaD, "Gen_CalC.BetaD", r.betaD);
      Put(BetaP, "Gen_CalC.BetaP", r.betaP);
      Put(BetaN, "Gen_CalC.BetaN", r.betaN);
      Put(Fvcd, "Gen_CalC.Fvcd", r.fvcd);
      Put(Vcd, "Gen_CalC.Vcd", r.Vcd);
      Put(ShearAux, "Gen_CalC.ShearAux", r.aux);
      Put(ShearRatio, "Gen_CalC.ShearRatio", r.ratio);
      ShearJudge[k][t] = r.judge;
    }
  }
}

}  // namespace Gen_CalC
