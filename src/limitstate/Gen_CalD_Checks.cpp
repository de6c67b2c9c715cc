// The limit-state checks of the counterforts as T-sections: ultimate
// bending for both cases, the serviceability checks of the normal case and
// shear of the web without shear reinforcement.
#include <cmath>
#include <string>

#include "base/Marume.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/GenSlab.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalD.h"
#include "limitstate/Gen_CalE.h"

namespace Gen_CalD {

namespace {

double Diameter(std::int16_t kind) { return Typedef1::RebarItem(kind, 1).Number(); }

std::string SectionName(int k) {
  static const char* const names[3] = {"扶壁 A断面", "扶壁 B断面", "扶壁 C断面"};
  return k >= 0 && k < 3 ? names[k] : "扶壁 断面" + std::to_string(k);
}

// Stores v in array[k][c] through the finite test of step.
template <std::size_t N>
void Put(const char* step, double (&array)[9][N], const char* name, int k, int c, double v) {
  array[k][c] = GenStore::Finite(v, step, name, {k, c});
}

}  // namespace

void GenFhkBending() {
  constexpr const char* kStep = "GenFhkBending";
  CBlockInfo& bi = Typedef::BlockInfo();
  const double gb[2] = {bi.GbA(0, 0), bi.SwGb() != 0 ? bi.GbA(0, 1) : bi.GbA(0, 0)};
  const double t = bi.寸法(6) * 100;
  const double bw = bi.寸法(12) * 100;
  // The bars follow the sloping back edge; the horizontal section of the
  // port standard counts them resolved onto it.
  const bool horizontal = bi.設計基準仕様() == 0 && bi.形状種類() != 2;
  double aux[11] = {};
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    const auto sk = static_cast<std::int16_t>(k);
    for (int c = 0; c <= 1; ++c) {
      Put(kStep, FhkT, "Gen_CalD.FhkT", k, c, t);
      Put(kStep, FhkBw, "Gen_CalD.FhkBw", k, c, bw);
      // The section builders leave what they do not compute as they find
      // it; every value is tested before it is stored.
      double b = FhkSecGeom[k][c][4];
      GenFhkFlangeWidth(sk, b, aux);
      double h = FhkH[k][c], dc = FhkDc[k][c], d = FhkD[k][c], dc0 = FhkDc0[k][c];
      double g[4] = {FhkSecGeom[k][c][0], FhkSecGeom[k][c][1], FhkSecGeom[k][c][2], FhkSecGeom[k][c][3]};
      GenFhkSectionDepth(sk, h, dc, d, dc0, g[0], g[1], g[2], g[3]);
      FhkSecGeom[k][c][4] = GenStore::Finite(b, kStep, "Gen_CalD.FhkSecGeom", {k, c, 4});
      for (int j = 0; j <= 9; ++j)
        FhkWidthAux[k][c][j] = GenStore::Finite(aux[j], kStep, "Gen_CalD.FhkWidthAux", {k, c, j});
      for (int j = 0; j <= 3; ++j)
        FhkSecGeom[k][c][j] = GenStore::Finite(g[j], kStep, "Gen_CalD.FhkSecGeom", {k, c, j});
      Put(kStep, FhkDc0, "Gen_CalD.FhkDc0", k, c, dc0);
      Put(kStep, FhkH, "Gen_CalD.FhkH", k, c, h);
      Put(kStep, FhkDc, "Gen_CalD.FhkDc", k, c, dc);
      GenSlab::RequireEffectiveDepth(kStep, SectionName(k), d, h, dc);
      Put(kStep, FhkD, "Gen_CalD.FhkD", k, c, d);

      const double As0 = Gen_CalE::BarArea(Diameter(Typedef::BlockInfo().CounterfortBarKind[0][k]), Diameter(Typedef::BlockInfo().CounterfortBarKind[1][k]),
                                           Diameter(Typedef::BlockInfo().CounterfortBarKind[2][k]), Typedef::BlockInfo().CounterfortBarCount[0][k],
                                           Typedef::BlockInfo().CounterfortBarCount[1][k], Typedef::BlockInfo().CounterfortBarCount[2][k]);
      Put(kStep, FhkAsBar, "Gen_CalD.FhkAsBar", k, c, RoundResult(As0, 0.01));
      const double As = horizontal ? FhkAsBar[k][c] * std::cos(bi.寸法(21)) : FhkAsBar[k][c];
      Put(kStep, FhkAs, "Gen_CalD.FhkAs", k, c, RoundResult(As, 0.01));
      Put(kStep, FhkPRatio, "Gen_CalD.FhkPRatio", k, c,
          RoundResult(Gen_CalE::SteelRatio(FhkAs[k][c], b, d), 0.000001));

      const double fyd = Gen_CalA::Fyd[c];
      const double fcd = Gen_CalA::Fcd[c];
      Put(kStep, FhkX, "Gen_CalD.FhkX", k, c, RoundResult(Gen_CalE::BlockDepth(FhkAs[k][c], fyd, fcd, b), 0.01));
      double Mud = 0;
      if (FhkX[k][c] > t) {
        // The stress block reaches below the flange: a T-section.
        Put(kStep, FhkX, "Gen_CalD.FhkX", k, c,
            RoundResult(Gen_CalE::BlockDepthT(FhkAs[k][c], fyd, fcd, b, bw, t), 0.01));
        Put(kStep, FhkY, "Gen_CalD.FhkY", k, c, Gen_CalE::LeverArmT(FhkX[k][c], b, bw, t));
        Mud = Gen_CalE::CalcMudT(FhkAs[k][c], fyd, d, FhkY[k][c], gb[c]);
      } else {
        Mud = Gen_CalE::CalcMud(FhkAs[k][c], fyd, fcd, FhkPRatio[k][c], d, gb[c]);
      }
      Put(kStep, FhkMud, "Gen_CalD.FhkMud", k, c, RoundResult(Mud, 0.001));
      Put(kStep, FhkGiMd, "Gen_CalD.FhkGiMd", k, c, bi.GiA(0, c) * std::fabs(FhkM[0][c][k]));
      Put(kStep, FhkBendRatio, "Gen_CalD.FhkBendRatio", k, c, GenSlab::CheckRatio(FhkGiMd[k][c], FhkMud[k][c]));
      FhkBendJudge[k][c] = GenSlab::RatioJudge(FhkBendRatio[k][c]);
    }
  }
}

void GenFhkService() {
  constexpr const char* kStep = "GenFhkService";
  CBlockInfo& bi = Typedef::BlockInfo();
  const double n = Gen_CalA::ModRatio;
  const double theta = bi.寸法(21);
  const double gc = bi.GmC(1, 0);
  const double gi = bi.GiA(1, 0);
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const int c = 0;
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    auto P = [&](double (&array)[9][5], const char* name, double v) { Put(kStep, array, name, k, c, v); };
    const double b = FhkSecGeom[k][c][4];
    const double t = FhkT[k][c];
    const double d = FhkD[k][c];
    const double As = FhkAs[k][c];
    const double p = FhkPRatio[k][c];
    const double m1 = Typedef::BlockInfo().CounterfortBarCount[0][k];
    const double m2 = Typedef::BlockInfo().CounterfortBarCount[1][k];
    const double m3 = Typedef::BlockInfo().CounterfortBarCount[2][k];
    const double M = std::fabs(FhkM[1][0][k]);

    // Crack geometry: the cover itself and the spacing of the layer-1 bars
    // across the web, unless the spacing is entered.
    const double k1 = 1.0;
    const double cover = bi.かぶり(8);
    double cs = 0;
    if (bi.かぶり(10) >= 0.0001) {
      cs = bi.かぶり(10) * 10;
    } else if (m1 > 1) {
      const double edge = RoundHalfEven(bi.かぶり(6) * 10);
      cs = (bi.寸法(12) * 1000 - 2 * edge) / (m1 - 1);
    }
    const double phi = Diameter(Typedef::BlockInfo().CounterfortBarKind[0][k]);
    P(FhkCrackK1, "Gen_CalD.FhkCrackK1", k1);
    P(FhkCrackCover, "Gen_CalD.FhkCrackCover", cover);
    P(FhkCrackSpacing, "Gen_CalD.FhkCrackSpacing", cs);
    P(FhkSrvBarDia, "Gen_CalD.FhkSrvBarDia", phi);

    // Neutral axis: the T-section formula while it lies below the flange,
    // otherwise the rectangle of the flange width.
    P(FhkKT, "Gen_CalD.FhkKT", RoundResult(Gen_CalE::CalcKT(n, p, t, d), 0.000001));
    P(FhkK, "Gen_CalD.FhkK", FhkKT[k][c]);
    P(FhkNeutralXT, "Gen_CalD.FhkNeutralXT", RoundResult(FhkKT[k][c] * d, 0.01));
    P(FhkNeutralX, "Gen_CalD.FhkNeutralX", FhkNeutralXT[k][c]);
    if (FhkNeutralX[k][c] > t) {
      P(FhkJ, "Gen_CalD.FhkJ", RoundResult(Gen_CalE::CalcJT(FhkK[k][c], t, d), 0.000001));
    } else {
      P(FhkK, "Gen_CalD.FhkK", RoundResult(Gen_CalE::CalcK(n, p), 0.000001));
      P(FhkJ, "Gen_CalD.FhkJ", RoundResult(Gen_CalE::CalcJ(FhkK[k][c]), 0.000001));
      P(FhkNeutralX, "Gen_CalD.FhkNeutralX", RoundResult(FhkK[k][c] * d, 0.001));
    }
    const double x = FhkNeutralX[k][c];

    // The layers reach from the first to the outermost layer that holds
    // bars.
    double span = 0;
    if (m3 > 0) {
      span = 2 * (bi.かぶり(9) - bi.かぶり(6));
    } else if (m2 > 0) {
      span = 2 * (bi.かぶり(7) - bi.かぶり(6));
    }
    if (span != 0 && bi.FhkDsw() == 1) span = RoundResult(span / std::cos(theta), 0.1);
    P(FhkLayerSpan, "Gen_CalD.FhkLayerSpan", span);

    P(FhkSigmaS, "Gen_CalD.FhkSigmaS", RoundResult(Gen_CalE::CalcSigmaS(M, As, FhkJ[k][c], d), 0.001));
    const double sigmaS = FhkSigmaS[k][c];
    // The stress at the outermost layer, by the strain's distance from the
    // neutral axis.
    const double sse = d - x > 0.0001 ? ((d - x) + span * 0.5) * sigmaS / (d - x) : 0.0;
    P(FhkSigmaSe, "Gen_CalD.FhkSigmaSe", RoundResult(sse, 0.001));
    P(FhkShrinkStrain, "Gen_CalD.FhkShrinkStrain", 0.0);
    const double ecsd = 0;

    double w = 0;
    if (form2007) {
      P(FhkCrackK2, "Gen_CalD.FhkCrackK2", RoundResult(15 / (bi.Fck() / gc + 20) + 0.7, 0.001));
      std::int16_t layers = 1;
      if (m2 > 0) layers = 2;
      if (m3 > 0) layers = 3;
      FhkLayerCount[k][c] = layers;
      P(FhkCrackK3, "Gen_CalD.FhkCrackK3", RoundResult(5.0 * (layers + 2) / (7.0 * layers + 8), 0.001));
      w = Gen_CalE::CalcCrackW2007(k1, cover, cs, phi, FhkSigmaSe[k][c], bi.Es(), ecsd, FhkCrackK2[k][c],
                                   FhkCrackK3[k][c]);
    } else {
      w = Gen_CalE::CalcCrackW(k1, cover, cs, phi, FhkSigmaSe[k][c], bi.Es(), ecsd);
    }
    P(FhkCrackW, "Gen_CalD.FhkCrackW", RoundResult(w, 0.000001));
    P(FhkCrackCoef, "Gen_CalD.FhkCrackCoef", bi.Wlim(1));
    P(FhkCrackWlim, "Gen_CalD.FhkCrackWlim", RoundResult(cover * bi.Wlim(1), 0.000001));
    w = FhkCrackW[k][c];
    const double wa = FhkCrackWlim[k][c];
    FhkCrackJudge[k][c] = w < 0.000001 || wa >= w ? "OK" : "OUT";

    if (bi.示方Sw() == 1) {
      // The chloride diffusion through the crack follows the stress at the
      // bar centroid.
      P(FhkWL, "Gen_CalD.FhkWL", RoundResult(Gen_CalE::CalcWL(sigmaS, bi.Es() * 1000, ecsd), 0.000001));
      P(FhkDd, "Gen_CalD.FhkDd",
        RoundResult(Gen_CalE::CalcDd(gc, bi.Dk(), FhkWL[k][c], w * 10, wa * 10, bi.D0()), 0.001));
      P(FhkCd, "Gen_CalD.FhkCd",
        RoundResult(Gen_CalE::CalcCd(bi.Gcl(), bi.C0(5), cover * 10, FhkDd[k][c], bi.T_()), 0.001));
      P(FhkIonRatio, "Gen_CalD.FhkIonRatio", RoundResult(gi * FhkCd[k][c] / bi.Clim(), 0.000001));
      FhkIonJudge[k][c] = FhkIonRatio[k][c] > 1.0 ? "OUT" : "OK";
    }

    if (bi.K2007Sw() == 1) {
      P(FhkSigmaC, "Gen_CalD.FhkSigmaC",
        RoundResult(Gen_CalE::CalcSigmaC(M, FhkK[k][c], FhkJ[k][c], b, d), 0.1));
      P(FhkGiSigmaC, "Gen_CalD.FhkGiSigmaC", RoundResult(gi * FhkSigmaC[k][c], 0.1));
      P(FhkSigmaCLimit, "Gen_CalD.FhkSigmaCLimit", 0.4 * bi.Fck());
      const bool out = FhkGiSigmaC[k][c] > FhkSigmaCLimit[k][c];
      FhkSigmaCJudgeVal[k][c] = out ? 2 : 0;
      FhkSigmaCJudge[k][c] = out ? "OUT" : "OK";
    }
  }
}

void GenFhkShear() {
  constexpr const char* kStep = "GenFhkShear";
  CBlockInfo& bi = Typedef::BlockInfo();
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {{bi.GbC(0, 0), bi.SwGb() != 0 ? bi.GbC(0, 1) : bi.GbC(0, 0)}, {bi.GbC(1, 0), 0}};
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      for (int s = 0; s <= 1; ++s) {
        if (c == 1 && s == 1) continue;
        auto P = [&](double (&array)[5][3][3], const char* name, double v) {
          array[k][c][s] = GenStore::Finite(v, kStep, name, {k, c, s});
        };
        // The web carries the shear: its width and its steel ratio.
        const double bw = FhkBw[k][c];
        const double d = FhkD[k][c];
        P(FhkShearP, "Gen_CalD.FhkShearP", RoundResult(Gen_CalE::SteelRatio(FhkAs[k][c], bw, d), 0.000001));
        GenSlab::ShearInput in;
        in.b = bw;
        in.d = d;
        in.p = FhkShearP[k][c][s];
        in.fcd = s == 0 ? Gen_CalA::Fcd[c] : Gen_CalA::FcdShear;
        in.gb = gb[s][c];
        in.gi = bi.GiA(s, c);
        in.Vd = FhkS[s][c][k];
        in.serviceability = s == 1;
        const GenSlab::Shear r = GenSlab::CheckShear(in);
        P(FhkBetaD, "Gen_CalD.FhkBetaD", r.betaD);
        P(FhkBetaP, "Gen_CalD.FhkBetaP", r.betaP);
        P(FhkBetaN, "Gen_CalD.FhkBetaN", r.betaN);
        P(FhkFvcd, "Gen_CalD.FhkFvcd", r.fvcd);
        P(FhkVcd, "Gen_CalD.FhkVcd", r.Vcd);
        P(FhkGiVd, "Gen_CalD.FhkGiVd", r.aux);
        P(FhkShearRatio, "Gen_CalD.FhkShearRatio", r.ratio);
        FhkShearJudge[k][c][s] = r.judge;
      }
    }
  }
}

}  // namespace Gen_CalD
