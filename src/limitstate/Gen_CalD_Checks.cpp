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

// Item 1 of the bar table entry is the diameter, converted from the table's item to a number; it
// feeds the bar area and the crack width.
double Diameter(std::int16_t kind) { return Typedef1::RebarItem(kind, 1).Number(); }

// Supplies the section's name for the effective-depth test. An index outside 0 to 2 still gets a
// usable text, for example 4 gives "扶壁 断面4".
std::string SectionName(int k) {
  static const char* const names[3] = {"扶壁 A断面", "扶壁 B断面", "扶壁 C断面"};
  return k >= 0 && k < 3 ? names[k] : "扶壁 断面" + std::to_string(k);
}

// Stores v in array[k][c] through the finite test of step.
template <std::size_t N>
void Put(const char* step, double (&array)[9][N], const char* name, int k, int c, double v) {
  // The test runs before the assignment and receives the step, the array name and the indices, so
  // that a bad value can be traced to its place.
  array[k][c] = GenStore::Finite(v, step, name, {k, c});
}

}  // namespace

// Needs the section moments FhkM to be in place already. It must run before GenFhkService and
// GenFhkShear, which read the flange width, depths and steel area stored here instead of deriving
// them again.
void GenFhkBending(LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr const char* kStep = "GenFhkBending";
  CBlockInfo& bi = Typedef::BlockInfo();
  // The second case has a member factor of its own only when SwGb is set; otherwise it shares that
  // of the normal case.
  const double gb[2] = {bi.GbA(0, 0), bi.SwGb() != 0 ? bi.GbA(0, 1) : bi.GbA(0, 0)};
  // Dimensions are held in metres and the section work is in centimetres, so 0.5 becomes 50.
  const double t = bi.寸法(6) * 100;
  const double bw = bi.寸法(12) * 100;
  // The bars follow the sloping back edge; the horizontal section of the
  // port standard counts them resolved onto it.
  const bool horizontal = bi.設計基準仕様() == 0 && bi.形状種類() != 2;
  // Declared outside both loops, so a term that the flange-width rule does not compute keeps the
  // value left by the previous pass, or 0 if none was written.
  double aux[11] = {};
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    const auto sk = static_cast<std::int16_t>(k);
    // The builders take only the section index, so the geometry does not depend on the case. What
    // differs between the cases is the material strengths, the factors and the design moment.
    for (int c = 0; c <= 1; ++c) {
      Put(kStep, cf.FhkT, "Gen_CalD.FhkT", k, c, t);
      Put(kStep, cf.FhkBw, "Gen_CalD.FhkBw", k, c, bw);
      // The section builders leave what they do not compute as they find
      // it; every value is tested before it is stored.
      double b = cf.FhkSecGeom[k][c][4];
      GenFhkFlangeWidth(sk, b, aux);
      double h = cf.FhkH[k][c], dc = cf.FhkDc[k][c], d = cf.FhkD[k][c], dc0 = cf.FhkDc0[k][c];
      double g[4] = {cf.FhkSecGeom[k][c][0], cf.FhkSecGeom[k][c][1], cf.FhkSecGeom[k][c][2], cf.FhkSecGeom[k][c][3]};
      GenFhkSectionDepth(sk, h, dc, d, dc0, g[0], g[1], g[2], g[3]);
      cf.FhkSecGeom[k][c][4] = GenStore::Finite(b, kStep, "Gen_CalD.FhkSecGeom", {k, c, 4});
      for (int j = 0; j <= 9; ++j)
        cf.FhkWidthAux[k][c][j] = GenStore::Finite(aux[j], kStep, "Gen_CalD.FhkWidthAux", {k, c, j});
      for (int j = 0; j <= 3; ++j)
        cf.FhkSecGeom[k][c][j] = GenStore::Finite(g[j], kStep, "Gen_CalD.FhkSecGeom", {k, c, j});
      Put(kStep, cf.FhkDc0, "Gen_CalD.FhkDc0", k, c, dc0);
      Put(kStep, cf.FhkH, "Gen_CalD.FhkH", k, c, h);
      Put(kStep, cf.FhkDc, "Gen_CalD.FhkDc", k, c, dc);
      // The depth is tested against h and d' before it is stored and before the steel ratio
      // divides by it.
      GenSlab::RequireEffectiveDepth(kStep, SectionName(k), d, h, dc);
      Put(kStep, cf.FhkD, "Gen_CalD.FhkD", k, c, d);

      const double As0 = Gen_CalE::BarArea(Diameter(Typedef::BlockInfo().CounterfortBarKind[0][k]), Diameter(Typedef::BlockInfo().CounterfortBarKind[1][k]),
                                           Diameter(Typedef::BlockInfo().CounterfortBarKind[2][k]), Typedef::BlockInfo().CounterfortBarCount[0][k],
                                           Typedef::BlockInfo().CounterfortBarCount[1][k], Typedef::BlockInfo().CounterfortBarCount[2][k]);
      // The later steps read the rounded area back from the array, so changing this rounding
      // shifts every result that follows.
      Put(kStep, cf.FhkAsBar, "Gen_CalD.FhkAsBar", k, c, RoundResult(As0, 0.01));
      // The angle is in radians. With 40.00 cm2 of bars and an angle of 0.5236 (30 degrees), the
      // section counts 40.00 · 0.8660 = 34.64 cm2.
      const double As = horizontal ? cf.FhkAsBar[k][c] * std::cos(bi.寸法(21)) : cf.FhkAsBar[k][c];
      Put(kStep, cf.FhkAs, "Gen_CalD.FhkAs", k, c, RoundResult(As, 0.01));
      // The flange width is the base here: 34.64 cm2 with b = 200 and d = 150 gives 0.001155.
      // GenFhkShear forms a separate ratio with the web width.
      Put(kStep, cf.FhkPRatio, "Gen_CalD.FhkPRatio", k, c,
          RoundResult(Gen_CalE::SteelRatio(cf.FhkAs[k][c], b, d), 0.000001));

      const double fyd = m.Fyd[c];
      const double fcd = m.Fcd[c];
      // First trial as a rectangle of the full flange width. It stands if the depth stays within
      // the flange, a depth equal to t included; otherwise the T-section value replaces it.
      Put(kStep, cf.FhkX, "Gen_CalD.FhkX", k, c, RoundResult(Gen_CalE::BlockDepth(cf.FhkAs[k][c], fyd, fcd, b), 0.01));
      double Mud = 0;
      if (cf.FhkX[k][c] > t) {
        // The stress block reaches below the flange: a T-section.
        Put(kStep, cf.FhkX, "Gen_CalD.FhkX", k, c,
            RoundResult(Gen_CalE::BlockDepthT(cf.FhkAs[k][c], fyd, fcd, b, bw, t), 0.01));
        // Written only for a T-section; for a rectangular one FhkY keeps what it held.
        Put(kStep, cf.FhkY, "Gen_CalD.FhkY", k, c, Gen_CalE::LeverArmT(cf.FhkX[k][c], b, bw, t));
        Mud = Gen_CalE::CalcMudT(cf.FhkAs[k][c], fyd, d, cf.FhkY[k][c], gb[c]);
      } else {
        Mud = Gen_CalE::CalcMud(cf.FhkAs[k][c], fyd, fcd, cf.FhkPRatio[k][c], d, gb[c]);
      }
      Put(kStep, cf.FhkMud, "Gen_CalD.FhkMud", k, c, RoundResult(Mud, 0.001));
      // The sign of the moment is dropped, so both bending directions are compared with the same
      // capacity.
      Put(kStep, cf.FhkGiMd, "Gen_CalD.FhkGiMd", k, c, bi.GiA(0, c) * std::fabs(cf.FhkM[0][c][k]));
      Put(kStep, cf.FhkBendRatio, "Gen_CalD.FhkBendRatio", k, c, GenSlab::CheckRatio(cf.FhkGiMd[k][c], cf.FhkMud[k][c]));
      cf.FhkBendJudge[k][c] = GenSlab::RatioJudge(cf.FhkBendRatio[k][c]);
    }
  }
}

// Works on the values GenFhkBending stored for case 0 and on the serviceability moment, so it must
// follow that step. Stress, crack width, chloride and concrete checks build on each other in this
// order.
void GenFhkService(LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr const char* kStep = "GenFhkService";
  CBlockInfo& bi = Typedef::BlockInfo();
  const double n = m.ModRatio;
  const double theta = bi.寸法(21);
  const double gc = bi.GmC(1, 0);
  const double gi = bi.GiA(1, 0);
  // Either switch, at any nonzero value, selects the 2007 crack formula, whereas the chloride and
  // concrete stress checks below each ask for the value 1 of their own switch.
  const bool form2007 = bi.示方Sw() != 0 || bi.K2007Sw() != 0;
  const int c = 0;
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    auto P = [&](double (&array)[9][5], const char* name, double v) { Put(kStep, array, name, k, c, v); };
    const double b = cf.FhkSecGeom[k][c][4];
    const double t = cf.FhkT[k][c];
    const double d = cf.FhkD[k][c];
    const double As = cf.FhkAs[k][c];
    const double p = cf.FhkPRatio[k][c];
    const double m1 = Typedef::BlockInfo().CounterfortBarCount[0][k];
    const double m2 = Typedef::BlockInfo().CounterfortBarCount[1][k];
    const double m3 = Typedef::BlockInfo().CounterfortBarCount[2][k];
    const double M = std::fabs(cf.FhkM[1][0][k]);

    // Crack geometry: the cover itself and the spacing of the layer-1 bars
    // across the web, unless the spacing is entered.
    const double k1 = 1.0;
    const double cover = bi.かぶり(8);
    double cs = 0;
    // An entered spacing is in centimetres and below 0.0001 counts as not entered. Otherwise a web
    // of 0.5 m with 100 mm at each edge and 4 bars gives (500 - 200) / 3 = 100 mm. With fewer than
    // two bars the spacing stays 0, which also avoids dividing by zero.
    if (bi.かぶり(10) >= 0.0001) {
      cs = bi.かぶり(10) * 10;
    } else if (m1 > 1) {
      const double edge = RoundHalfEven(bi.かぶり(6) * 10);
      cs = (bi.寸法(12) * 1000 - 2 * edge) / (m1 - 1);
    }
    const double phi = Diameter(Typedef::BlockInfo().CounterfortBarKind[0][k]);
    P(cf.FhkCrackK1, "Gen_CalD.FhkCrackK1", k1);
    P(cf.FhkCrackCover, "Gen_CalD.FhkCrackCover", cover);
    P(cf.FhkCrackSpacing, "Gen_CalD.FhkCrackSpacing", cs);
    P(cf.FhkSrvBarDia, "Gen_CalD.FhkSrvBarDia", phi);

    // Neutral axis: the T-section formula while it lies below the flange,
    // otherwise the rectangle of the flange width.
    P(cf.FhkKT, "Gen_CalD.FhkKT", RoundResult(Gen_CalE::CalcKT(n, p, t, d), 0.000001));
    // Provisional: K and NeutralX take the T-section values so that the flange test can be made,
    // and the rectangular branch overwrites both. FhkKT and FhkNeutralXT keep the T-section values
    // in either case.
    P(cf.FhkK, "Gen_CalD.FhkK", cf.FhkKT[k][c]);
    P(cf.FhkNeutralXT, "Gen_CalD.FhkNeutralXT", RoundResult(cf.FhkKT[k][c] * d, 0.01));
    P(cf.FhkNeutralX, "Gen_CalD.FhkNeutralX", cf.FhkNeutralXT[k][c]);
    if (cf.FhkNeutralX[k][c] > t) {
      P(cf.FhkJ, "Gen_CalD.FhkJ", RoundResult(Gen_CalE::CalcJT(cf.FhkK[k][c], t, d), 0.000001));
    } else {
      P(cf.FhkK, "Gen_CalD.FhkK", RoundResult(Gen_CalE::CalcK(n, p), 0.000001));
      P(cf.FhkJ, "Gen_CalD.FhkJ", RoundResult(Gen_CalE::CalcJ(cf.FhkK[k][c]), 0.000001));
      P(cf.FhkNeutralX, "Gen_CalD.FhkNeutralX", RoundResult(cf.FhkK[k][c] * d, 0.001));
    }
    const double x = cf.FhkNeutralX[k][c];

    // The layers reach from the first to the outermost layer that holds
    // bars.
    double span = 0;
    // The third layer takes precedence over the second. The difference is doubled here and halved
    // again in the stress below: 14 and 10 cm give a span of 8 and an offset of 4. A single layer
    // leaves 0.
    if (m3 > 0) {
      span = 2 * (bi.かぶり(9) - bi.かぶり(6));
    } else if (m2 > 0) {
      span = 2 * (bi.かぶり(7) - bi.かぶり(6));
    }
    // Measures the span along the inclined direction: 8 cm at 30 degrees becomes 8 / 0.866 = 9.2
    // cm.
    if (span != 0 && bi.FhkDsw() == 1) span = RoundResult(span / std::cos(theta), 0.1);
    P(cf.FhkLayerSpan, "Gen_CalD.FhkLayerSpan", span);

    P(cf.FhkSigmaS, "Gen_CalD.FhkSigmaS", RoundResult(Gen_CalE::CalcSigmaS(M, As, cf.FhkJ[k][c], d), 0.001));
    const double sigmaS = cf.FhkSigmaS[k][c];
    // The stress at the outermost layer, by the strain's distance from the
    // neutral axis.
    const double sse = d - x > 0.0001 ? ((d - x) + span * 0.5) * sigmaS / (d - x) : 0.0;
    P(cf.FhkSigmaSe, "Gen_CalD.FhkSigmaSe", RoundResult(sse, 0.001));
    P(cf.FhkShrinkStrain, "Gen_CalD.FhkShrinkStrain", 0.0);
    const double ecsd = 0;

    double w = 0;
    if (form2007) {
      // With f'ck = 24 and a material factor of 1.0 this is 15 / 44 + 0.7 = 1.041.
      P(cf.FhkCrackK2, "Gen_CalD.FhkCrackK2", RoundResult(15 / (bi.Fck() / gc + 20) + 0.7, 0.001));
      std::int16_t layers = 1;
      // The highest layer holding bars decides, even if the second is empty. k3 then falls from
      // 1.0 for one layer to 0.909 for two and 0.862 for three.
      if (m2 > 0) layers = 2;
      if (m3 > 0) layers = 3;
      cf.FhkLayerCount[k][c] = layers;
      P(cf.FhkCrackK3, "Gen_CalD.FhkCrackK3", RoundResult(5.0 * (layers + 2) / (7.0 * layers + 8), 0.001));
      w = Gen_CalE::CalcCrackW2007(k1, cover, cs, phi, cf.FhkSigmaSe[k][c], bi.Es(), ecsd, cf.FhkCrackK2[k][c],
                                   cf.FhkCrackK3[k][c]);
    } else {
      w = Gen_CalE::CalcCrackW(k1, cover, cs, phi, cf.FhkSigmaSe[k][c], bi.Es(), ecsd);
    }
    P(cf.FhkCrackW, "Gen_CalD.FhkCrackW", RoundResult(w, 0.000001));
    P(cf.FhkCrackCoef, "Gen_CalD.FhkCrackCoef", bi.Wlim(1));
    P(cf.FhkCrackWlim, "Gen_CalD.FhkCrackWlim", RoundResult(cover * bi.Wlim(1), 0.000001));
    // From here on w is the rounded, stored width, so the judgement and the diffusion coefficient
    // use the same figure.
    w = cf.FhkCrackW[k][c];
    const double wa = cf.FhkCrackWlim[k][c];
    // A width below the rounding unit passes even when the allowable width is 0; a width equal to
    // the allowable one also passes.
    cf.FhkCrackJudge[k][c] = w < 0.000001 || wa >= w ? "OK" : "OUT";

    if (bi.示方Sw() == 1) {
      // The chloride diffusion through the crack follows the stress at the
      // bar centroid.
      P(cf.FhkWL, "Gen_CalD.FhkWL", RoundResult(Gen_CalE::CalcWL(sigmaS, bi.Es() * 1000, ecsd), 0.000001));
      P(cf.FhkDd, "Gen_CalD.FhkDd",
        RoundResult(Gen_CalE::CalcDd(gc, bi.Dk(), cf.FhkWL[k][c], w * 10, wa * 10, bi.D0()), 0.001));
      P(cf.FhkCd, "Gen_CalD.FhkCd",
        RoundResult(Gen_CalE::CalcCd(bi.Gcl(), bi.C0(5), cover * 10, cf.FhkDd[k][c], bi.T_()), 0.001));
      P(cf.FhkIonRatio, "Gen_CalD.FhkIonRatio", RoundResult(gi * cf.FhkCd[k][c] / bi.Clim(), 0.000001));
      cf.FhkIonJudge[k][c] = cf.FhkIonRatio[k][c] > 1.0 ? "OUT" : "OK";
    }

    if (bi.K2007Sw() == 1) {
      P(cf.FhkSigmaC, "Gen_CalD.FhkSigmaC",
        RoundResult(Gen_CalE::CalcSigmaC(M, cf.FhkK[k][c], cf.FhkJ[k][c], b, d), 0.1));
      P(cf.FhkGiSigmaC, "Gen_CalD.FhkGiSigmaC", RoundResult(gi * cf.FhkSigmaC[k][c], 0.1));
      // For f'ck = 24 the limit is 9.6 N/mm2; a factored stress equal to it is still "OK".
      P(cf.FhkSigmaCLimit, "Gen_CalD.FhkSigmaCLimit", 0.4 * bi.Fck());
      const bool out = cf.FhkGiSigmaC[k][c] > cf.FhkSigmaCLimit[k][c];
      cf.FhkSigmaCJudgeVal[k][c] = out ? 2 : 0;
      cf.FhkSigmaCJudge[k][c] = out ? "OUT" : "OK";
    }
  }
}

// Reads the web width, depth and steel area left by GenFhkBending and the section shears FhkS, so
// both must be in place. It does not use the results of GenFhkService.
void GenFhkShear(LimitStateResults& results) {
  const MaterialValues& m = results.materials;
  CounterfortResults& cf = results.counterforts;
  constexpr const char* kStep = "GenFhkShear";
  CBlockInfo& bi = Typedef::BlockInfo();
  // [state][case]; the serviceability state has the normal case only.
  const double gb[2][2] = {{bi.GbC(0, 0), bi.SwGb() != 0 ? bi.GbC(0, 1) : bi.GbC(0, 0)}, {bi.GbC(1, 0), 0}};
  for (int k = 0; k < bi.検討扶壁数(); ++k) {
    for (int c = 0; c <= 1; ++c) {
      for (int s = 0; s <= 1; ++s) {
        // The results of this pair are not written and keep what they held.
        if (c == 1 && s == 1) continue;
        auto P = [&](double (&array)[5][3][3], const char* name, double v) {
          array[k][c][s] = GenStore::Finite(v, kStep, name, {k, c, s});
        };
        // The web carries the shear: its width and its steel ratio.
        const double bw = cf.FhkBw[k][c];
        const double d = cf.FhkD[k][c];
        // The same steel over the narrower web gives a higher ratio than in bending: 34.64 / (50 ·
        // 150) = 0.004619.
        P(cf.FhkShearP, "Gen_CalD.FhkShearP", RoundResult(Gen_CalE::SteelRatio(cf.FhkAs[k][c], bw, d), 0.000001));
        GenSlab::ShearInput in;
        in.b = bw;
        in.d = d;
        in.p = cf.FhkShearP[k][c][s];
        // Ultimate shear takes the concrete strength of its case, serviceability a strength of its
        // own.
        in.fcd = s == 0 ? m.Fcd[c] : m.FcdShear;
        in.gb = gb[s][c];
        in.gi = bi.GiA(s, c);
        // The indices turn round here: forces are read as [s][c][k], results are stored as
        // [k][c][s]. The shear is passed on with its sign.
        in.Vd = cf.FhkS[s][c][k];
        // Makes the ratio refer to 0.7·Vcd, while the stored Vcd remains the full capacity.
        in.serviceability = s == 1;
        const GenSlab::Shear r = GenSlab::CheckShear(in);
        P(cf.FhkBetaD, "Gen_CalD.FhkBetaD", r.betaD);
        P(cf.FhkBetaP, "Gen_CalD.FhkBetaP", r.betaP);
        P(cf.FhkBetaN, "Gen_CalD.FhkBetaN", r.betaN);
        P(cf.FhkFvcd, "Gen_CalD.FhkFvcd", r.fvcd);
        P(cf.FhkVcd, "Gen_CalD.FhkVcd", r.Vcd);
        P(cf.FhkGiVd, "Gen_CalD.FhkGiVd", r.aux);
        P(cf.FhkShearRatio, "Gen_CalD.FhkShearRatio", r.ratio);
        cf.FhkShearJudge[k][c][s] = r.judge;
      }
    }
  }
}

}  // namespace Gen_CalD
