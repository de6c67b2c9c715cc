// The limit-state checks of the counterforts as T-sections: ultimate
// bending for both cases, the serviceability checks of the normal case and
// shear of the web without shear reinforcement.
#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "limitstate/SlabSectionChecks.h"
#include "limitstate/EngineStore.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "limitstate/SectionFormulas.h"

namespace LimitStateCounterfort {

namespace {

double Diameter(std::int16_t kind) { return BarTables::RebarItem(kind, 1).Number(); }

std::string SectionName(int k) {
  static const char* const names[3] = {"扶壁 A断面", "扶壁 B断面", "扶壁 C断面"};
  return k >= 0 && k < 3 ? names[k] : "扶壁 断面" + std::to_string(k);
}

// Stores v in array[k][c] through the finite test of step (of its check
// when step is the serviceability step).
template <std::size_t N>
void Put(const DesignCase& designCase, EngineSteps::Step step, double (&array)[9][N], int k, int c, double v,
         EngineSteps::ServiceCheck check = EngineSteps::ServiceCheck::Crack) {
  array[k][c] = EngineStore::Finite(designCase, v, step, check, {k, c});
}

}  // namespace

void GenCounterfortBending(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortBending;
  const double gb[2] = {designCase.GbA(0, 0), designCase.SwGb() != 0 ? designCase.GbA(0, 1) : designCase.GbA(0, 0)};
  const double t = designCase.寸法(寸法項目::扶壁直角前壁厚) * 100;
  const double bw = designCase.寸法(寸法項目::扶壁厚) * 100;
  // The bars follow the sloping back edge; the horizontal section of the
  // port standard counts them resolved onto it.
  const bool horizontal = designCase.設計基準仕様() == 0 && designCase.形状種類() != 2;
  double aux[11] = {};
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    const auto sk = static_cast<std::int16_t>(k);
    for (int c = 0; c <= 1; ++c) {
      Put(designCase, kStep, cf.CounterfortT, k, c, t);
      Put(designCase, kStep, cf.CounterfortBw, k, c, bw);
      // The section builders leave what they do not compute as they find
      // it; every value is tested before it is stored.
      double b = cf.CounterfortSecGeom[k][c][4];
      GenCounterfortFlangeWidth(designCase, sk, b, aux);
      double h = cf.CounterfortH[k][c], dc = cf.CounterfortDc[k][c], d = cf.CounterfortD[k][c], dc0 = cf.CounterfortDc0[k][c];
      double g[4] = {cf.CounterfortSecGeom[k][c][0], cf.CounterfortSecGeom[k][c][1], cf.CounterfortSecGeom[k][c][2], cf.CounterfortSecGeom[k][c][3]};
      GenCounterfortSectionDepth(designCase, sk, h, dc, d, dc0, g[0], g[1], g[2], g[3]);
      cf.CounterfortSecGeom[k][c][4] = EngineStore::Finite(designCase, b, kStep, {k, c, 4});
      for (int j = 0; j <= 9; ++j)
        cf.CounterfortWidthAux[k][c][j] = EngineStore::Finite(designCase, aux[j], kStep, {k, c, j});
      for (int j = 0; j <= 3; ++j)
        cf.CounterfortSecGeom[k][c][j] = EngineStore::Finite(designCase, g[j], kStep, {k, c, j});
      Put(designCase, kStep, cf.CounterfortDc0, k, c, dc0);
      Put(designCase, kStep, cf.CounterfortH, k, c, h);
      Put(designCase, kStep, cf.CounterfortDc, k, c, dc);
      SlabSectionChecks::RequireEffectiveDepth(kStep, SectionName(k), d, h, dc);
      Put(designCase, kStep, cf.CounterfortD, k, c, d);

      const double As0 = SectionFormulas::BarArea(Diameter(designCase.CounterfortBarKind[0][k]), Diameter(designCase.CounterfortBarKind[1][k]),
                                           Diameter(designCase.CounterfortBarKind[2][k]), designCase.CounterfortBarCount[0][k],
                                           designCase.CounterfortBarCount[1][k], designCase.CounterfortBarCount[2][k]);
      Put(designCase, kStep, cf.CounterfortAsBar, k, c, RoundResult(As0, 0.01, designCase.丸めSw()));
      const double As = horizontal ? cf.CounterfortAsBar[k][c] * std::cos(designCase.寸法(寸法項目::扶壁背面傾斜)) : cf.CounterfortAsBar[k][c];
      Put(designCase, kStep, cf.CounterfortAs, k, c, RoundResult(As, 0.01, designCase.丸めSw()));
      Put(designCase, kStep, cf.CounterfortPRatio, k, c,
          RoundResult(SectionFormulas::SteelRatio(cf.CounterfortAs[k][c], b, d), 0.000001, designCase.丸めSw()));

      const double fyd = m.Fyd[c];
      const double fcd = m.Fcd[c];
      Put(designCase, kStep, cf.CounterfortX, k, c, RoundResult(SectionFormulas::BlockDepth(cf.CounterfortAs[k][c], fyd, fcd, b), 0.01, designCase.丸めSw()));
      double Mud = 0;
      if (cf.CounterfortX[k][c] > t) {
        // The stress block reaches below the flange: a T-section.
        Put(designCase, kStep, cf.CounterfortX, k, c,
            RoundResult(SectionFormulas::BlockDepthT(cf.CounterfortAs[k][c], fyd, fcd, b, bw, t), 0.01, designCase.丸めSw()));
        Put(designCase, kStep, cf.CounterfortY, k, c, SectionFormulas::LeverArmT(cf.CounterfortX[k][c], b, bw, t));
        Mud = SectionFormulas::CalcMudT(cf.CounterfortAs[k][c], fyd, d, cf.CounterfortY[k][c], gb[c]);
      } else {
        Mud = SectionFormulas::CalcMud(cf.CounterfortAs[k][c], fyd, fcd, cf.CounterfortPRatio[k][c], d, gb[c]);
      }
      Put(designCase, kStep, cf.CounterfortMud, k, c, RoundResult(Mud, 0.001, designCase.丸めSw()));
      Put(designCase, kStep, cf.CounterfortGiMd, k, c, designCase.GiA(0, c) * std::fabs(cf.CounterfortM[0][c][k]));
      Put(designCase, kStep, cf.CounterfortBendRatio, k, c, SlabSectionChecks::CheckRatio(cf.CounterfortGiMd[k][c], cf.CounterfortMud[k][c]));
      cf.CounterfortBendJudge[k][c] = SlabSectionChecks::RatioJudge(cf.CounterfortBendRatio[k][c]);
    }
  }
}

void GenCounterfortService(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortService;
  const double n = m.ModRatio;
  const double theta = designCase.寸法(寸法項目::扶壁背面傾斜);
  const double gc = designCase.GmC(1, 0);
  const double gi = designCase.GiA(1, 0);
  const bool form2007 = designCase.示方Sw() != 0 || designCase.K2007Sw() != 0;
  const int c = 0;
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    using EngineSteps::ServiceCheck;
    auto P = [&](double (&array)[9][5], double v, ServiceCheck check = ServiceCheck::Crack) {
      Put(designCase, kStep, array, k, c, v, check);
    };
    const double b = cf.CounterfortSecGeom[k][c][4];
    const double t = cf.CounterfortT[k][c];
    const double d = cf.CounterfortD[k][c];
    const double As = cf.CounterfortAs[k][c];
    const double p = cf.CounterfortPRatio[k][c];
    const double m1 = designCase.CounterfortBarCount[0][k];
    const double m2 = designCase.CounterfortBarCount[1][k];
    const double m3 = designCase.CounterfortBarCount[2][k];
    const double M = std::fabs(cf.CounterfortM[1][0][k]);

    // Crack geometry: the cover itself and the spacing of the layer-1 bars
    // across the web, unless the spacing is entered.
    const double k1 = 1.0;
    const double cover = designCase.かぶり(かぶり項目::扶壁純かぶり);
    double cs = 0;
    if (designCase.かぶり(かぶり項目::扶壁中心間隔) >= 0.0001) {
      cs = designCase.かぶり(かぶり項目::扶壁中心間隔) * 10;
    } else if (m1 > 1) {
      const double edge = RoundHalfEven(designCase.かぶり(かぶり項目::扶壁有効かぶり1段目) * 10);
      cs = (designCase.寸法(寸法項目::扶壁厚) * 1000 - 2 * edge) / (m1 - 1);
    }
    const double phi = Diameter(designCase.CounterfortBarKind[0][k]);
    P(cf.CounterfortCrackK1, k1);
    P(cf.CounterfortCrackCover, cover);
    P(cf.CounterfortCrackSpacing, cs);
    P(cf.CounterfortSrvBarDia, phi);

    // Neutral axis: the T-section formula while it lies below the flange,
    // otherwise the rectangle of the flange width.
    P(cf.CounterfortKT, RoundResult(SectionFormulas::CalcKT(n, p, t, d), 0.000001, designCase.丸めSw()));
    P(cf.CounterfortK, cf.CounterfortKT[k][c]);
    P(cf.CounterfortNeutralXT, RoundResult(cf.CounterfortKT[k][c] * d, 0.01, designCase.丸めSw()));
    P(cf.CounterfortNeutralX, cf.CounterfortNeutralXT[k][c]);
    if (cf.CounterfortNeutralX[k][c] > t) {
      P(cf.CounterfortJ, RoundResult(SectionFormulas::CalcJT(cf.CounterfortK[k][c], t, d), 0.000001, designCase.丸めSw()));
    } else {
      P(cf.CounterfortK, RoundResult(SectionFormulas::CalcK(n, p), 0.000001, designCase.丸めSw()));
      P(cf.CounterfortJ, RoundResult(SectionFormulas::CalcJ(cf.CounterfortK[k][c]), 0.000001, designCase.丸めSw()));
      P(cf.CounterfortNeutralX, RoundResult(cf.CounterfortK[k][c] * d, 0.001, designCase.丸めSw()));
    }
    const double x = cf.CounterfortNeutralX[k][c];

    // The layers reach from the first to the outermost layer that holds
    // bars.
    double span = 0;
    if (m3 > 0) {
      span = 2 * (designCase.かぶり(かぶり項目::扶壁有効かぶり3段目) - designCase.かぶり(かぶり項目::扶壁有効かぶり1段目));
    } else if (m2 > 0) {
      span = 2 * (designCase.かぶり(かぶり項目::扶壁有効かぶり2段目) - designCase.かぶり(かぶり項目::扶壁有効かぶり1段目));
    }
    if (span != 0 && designCase.CounterfortDsw() == 1) span = RoundResult(span / std::cos(theta), 0.1, designCase.丸めSw());
    P(cf.CounterfortLayerSpan, span);

    P(cf.CounterfortSigmaS, RoundResult(SectionFormulas::CalcSigmaS(M, As, cf.CounterfortJ[k][c], d), 0.001, designCase.丸めSw()));
    const double sigmaS = cf.CounterfortSigmaS[k][c];
    // The stress at the outermost layer, by the strain's distance from the
    // neutral axis.
    const double sse = d - x > 0.0001 ? ((d - x) + span * 0.5) * sigmaS / (d - x) : 0.0;
    P(cf.CounterfortSigmaSe, RoundResult(sse, 0.001, designCase.丸めSw()));
    P(cf.CounterfortShrinkStrain, 0.0);
    const double ecsd = 0;

    double w = 0;
    if (form2007) {
      P(cf.CounterfortCrackK2, RoundResult(15 / (designCase.Fck() / gc + 20) + 0.7, 0.001, designCase.丸めSw()));
      std::int16_t layers = 1;
      if (m2 > 0) layers = 2;
      if (m3 > 0) layers = 3;
      cf.CounterfortLayerCount[k][c] = layers;
      P(cf.CounterfortCrackK3, RoundResult(5.0 * (layers + 2) / (7.0 * layers + 8), 0.001, designCase.丸めSw()));
      w = SectionFormulas::CalcCrackW2007(k1, cover, cs, phi, cf.CounterfortSigmaSe[k][c], designCase.Es(), ecsd, cf.CounterfortCrackK2[k][c],
                                   cf.CounterfortCrackK3[k][c]);
    } else {
      w = SectionFormulas::CalcCrackW(k1, cover, cs, phi, cf.CounterfortSigmaSe[k][c], designCase.Es(), ecsd);
    }
    P(cf.CounterfortCrackW, RoundResult(w, 0.000001, designCase.丸めSw()));
    P(cf.CounterfortCrackCoef, designCase.Wlim(Wlim項目::上内筋));
    P(cf.CounterfortCrackWlim, RoundResult(cover * designCase.Wlim(Wlim項目::上内筋), 0.000001, designCase.丸めSw()));
    w = cf.CounterfortCrackW[k][c];
    const double wa = cf.CounterfortCrackWlim[k][c];
    cf.CounterfortCrackJudge[k][c] = w < 0.000001 || wa >= w ? "OK" : "OUT";

    if (designCase.示方Sw() == 1) {
      // The chloride diffusion through the crack follows the stress at the
      // bar centroid.
      P(cf.CounterfortWL, RoundResult(SectionFormulas::CalcWL(sigmaS, designCase.Es() * 1000, ecsd), 0.000001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(cf.CounterfortDd, RoundResult(SectionFormulas::CalcDd(gc, designCase.Dk(), cf.CounterfortWL[k][c], w * 10, wa * 10, designCase.D0()), 0.001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(cf.CounterfortCd, RoundResult(SectionFormulas::CalcCd(designCase.Gcl(), designCase.C0(C0項目::扶壁), cover * 10, cf.CounterfortDd[k][c], designCase.T_()), 0.001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      P(cf.CounterfortIonRatio, RoundResult(gi * cf.CounterfortCd[k][c] / designCase.Clim(), 0.000001, designCase.丸めSw()),
        ServiceCheck::Chloride);
      cf.CounterfortIonJudge[k][c] = cf.CounterfortIonRatio[k][c] > 1.0 ? "OUT" : "OK";
    }

    if (designCase.K2007Sw() == 1) {
      P(cf.CounterfortSigmaC, RoundResult(SectionFormulas::CalcSigmaC(M, cf.CounterfortK[k][c], cf.CounterfortJ[k][c], b, d), 0.1, designCase.丸めSw()),
        ServiceCheck::ConcreteStress);
      P(cf.CounterfortGiSigmaC, RoundResult(gi * cf.CounterfortSigmaC[k][c], 0.1, designCase.丸めSw()),
        ServiceCheck::ConcreteStress);
      P(cf.CounterfortSigmaCLimit, 0.4 * designCase.Fck(), ServiceCheck::ConcreteStress);
      const bool out = cf.CounterfortGiSigmaC[k][c] > cf.CounterfortSigmaCLimit[k][c];
      cf.CounterfortSigmaCJudgeVal[k][c] = out ? 2 : 0;
      cf.CounterfortSigmaCJudge[k][c] = out ? "OUT" : "OK";
    }
  }
}

void GenCounterfortShear(const DesignCase& designCase, LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr EngineSteps::Step kStep = EngineSteps::Step::CounterfortShear;
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {{designCase.GbC(0, 0), designCase.SwGb() != 0 ? designCase.GbC(0, 1) : designCase.GbC(0, 0)}, {designCase.GbC(1, 0), 0}};
  for (int k = 0; k < designCase.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      for (int s = 0; s <= 1; ++s) {
        if (c == 1 && s == 1) continue;
        auto P = [&](double (&array)[5][3][3], double v) {
          array[k][c][s] = EngineStore::Finite(designCase, v, kStep, {k, c, s});
        };
        // The web carries the shear: its width and its steel ratio.
        const double bw = cf.CounterfortBw[k][c];
        const double d = cf.CounterfortD[k][c];
        P(cf.CounterfortShearP, RoundResult(SectionFormulas::SteelRatio(cf.CounterfortAs[k][c], bw, d), 0.000001, designCase.丸めSw()));
        SlabSectionChecks::ShearInput in;
        in.b = bw;
        in.d = d;
        in.p = cf.CounterfortShearP[k][c][s];
        in.fcd = s == 0 ? m.Fcd[c] : m.FcdShear;
        in.gb = gb[s][c];
        in.gi = designCase.GiA(s, c);
        in.Vd = cf.CounterfortS[s][c][k];
        in.serviceability = s == 1;
        const SlabSectionChecks::Shear r = SlabSectionChecks::CheckShear(in, designCase.丸めSw());
        P(cf.CounterfortBetaD, r.betaD);
        P(cf.CounterfortBetaP, r.betaP);
        P(cf.CounterfortBetaN, r.betaN);
        P(cf.CounterfortFvcd, r.fvcd);
        P(cf.CounterfortVcd, r.Vcd);
        P(cf.CounterfortGiVd, r.aux);
        P(cf.CounterfortShearRatio, r.ratio);
        cf.CounterfortShearJudge[k][c][s] = r.judge;
      }
    }
  }
}

}  // namespace LimitStateCounterfort
