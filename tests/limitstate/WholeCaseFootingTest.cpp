// The whole case with a footing (WholeCaseFooting.h) through every array of
// the footing, the counterforts and the pull-out, under 常時＋地震時 and
// 常時＋引き波時. The expected values are worked out here from the loads of
// the case and the design formulas, as an engineer would by hand, with the
// case's rounding (四捨五入 to the unit of each quantity) and ratios rounded
// up. A value computed from another array of the engine takes that array's
// entry as its input only once the entry itself has been checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "limitstate/RunEngine.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseCounterfortFaces.h"
#include "limitstate/WholeCaseFooting.h"
#include "support/TestLastRun.h"
#include "base/GccFalseWarnings.h"
#include "support/CaseCheck.h"
#include "support/FootingPoints.h"

namespace {

constexpr double kPi = 3.1415926536;

double R(double v, double unit) {
  const double n = std::floor(std::fabs(v / unit) + 0.501);
  return (v < 0 ? -n : n) * unit;
}
double Up(double v) { return (std::floor(v / 0.001 - 0.001) + 1) * 0.001; }
std::string Judge(double ratio) { return ratio == 0 ? "   " : (ratio > 1 ? "OUT" : "OK"); }
double Area(double count, double phi) { return count * kPi * phi * phi / 400; }

struct ShearExpect {
  double betaD, betaP, fvcd, Vcd, aux, ratio;
};
// Shear without shear reinforcement of a section bw wide (cm) with its
// steel ratio p; share 0.7 for the serviceability state.
ShearExpect Shear(double bw, double d, double p, double fcd, double gb, double gi, double Vd, double share) {
  ShearExpect r;
  r.betaD = R(std::min(1.5, std::pow(100 / d, 0.25)), 0.001);
  r.betaP = R(std::min(1.5, std::cbrt(100 * p)), 0.001);
  r.fvcd = R(0.2 * std::cbrt(fcd), 0.001);
  r.Vcd = R(r.betaD * r.betaP * r.fvcd * bw * 10 * d * 10 / 1000 / gb, 0.001);
  r.aux = gi * std::fabs(Vd);
  r.ratio = Up(r.aux / R(share * r.Vcd, 0.001));
  return r;
}

// The chloride check of a crack w against wa under cover c (cm) with the
// stress sigma for w/l and surface chloride C0 (new-case inputs: Dk 0.1,
// D0 200, γcl 1.3, t 30, Clim 1.2, γi 1.0).
struct Chloride {
  double wl, Dd, Cd, ratio;
};
Chloride ChlorideCheck(double sigma, double w, double wa, double c, double C0) {
  Chloride r;
  r.wl = R(3 * sigma / 200000, 0.000001);
  r.Dd = R(0.1 + (w / wa) * (w / wa) * r.wl * 200, 0.001);
  r.Cd = R(1.3 * C0 * std::erfc(c / (2 * std::sqrt(r.Dd * 30))), 0.001);
  r.ratio = R(r.Cd / 1.2, 0.000001);
  return r;
}

class WholeCaseFootingTest : public LimitStateFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WholeCaseFootingTest, EveryArrayOfTheSecondHalf) {
  const std::int16_t pattern = static_cast<std::int16_t>(GetParam());
  const bool seismic = pattern == 1;
  WholeCaseFooting::Set(pattern);
  ASSERT_EQ(DataCheck(Block()), 0);
  RunEngine();
  ASSERT_TRUE(ResultsCount());
  const double fcd[2] = {24 / 1.3, 24.0};

  // ------------------------------------------------------------ footing
  {
    namespace C = LimitStateFooting;
    SCOPED_TRACE("footing");
    // Own weight 13.9 x 0.6 and x 0.8; reaction 70 -> 40 over 4.0 m
    // (normal), 200 over 2.5 m (seismic), 120 -> 40 (pull-back); uplift 6 at
    // x 1.0 falling to 0 at the heel.
    const double self[2] = {-8.34, -11.12};
    const double react[2][2] = {{70, 62.5}, {seismic ? 200.0 : 120.0, seismic ? 120.0 : 100.0}};
    const double up[2] = {0, -6};
    double ult[3][2], srv[3];
    for (int p = 0; p <= 1; ++p) {
      EXPECT_DOUBLE_EQ(FootingPointAt(LastResults().footing, p).x, p == 0 ? 0.0 : 1.0);
      EXPECT_NEAR(FootingEndAt(LastResults().footing, p).selfWeight, self[p], 1e-9);
      for (int k = 0; k <= 1; ++k) EXPECT_NEAR(FootingEndAt(LastResults().footing, p).groundReaction[k], react[k][p], 1e-9);
      EXPECT_NEAR(FootingEndAt(LastResults().footing, p).uplift, up[p], 1e-9);
      ult[p][0] = R(0.9 * self[p] + 1.1 * react[0][p] + up[p], 0.001);
      ult[p][1] = R(self[p] + react[1][p], 0.001);
      srv[p] = R(self[p] + react[0][p] + up[p], 0.001);
    }
    // The shear section at half the root's 0.8 m from the root.
    for (int k = 0; k <= 1; ++k) ult[2][k] = R((ult[0][k] - ult[1][k]) * 0.4 + ult[1][k], 0.001);
    srv[2] = R((srv[0] - srv[1]) * 0.4 + srv[1], 0.001);
    EXPECT_DOUBLE_EQ(LastResults().footing.ShearSecDist, 0.4);
    EXPECT_DOUBLE_EQ(LastResults().footing.FootLen, 1.0);
    EXPECT_DOUBLE_EQ(LastResults().footing.ShearSpan, 0.6);
    EXPECT_DOUBLE_EQ(LastResults().footing.shearSection.x, 0.6);
    for (int p = 0; p <= 2; ++p) {
      for (int k = 0; k <= 1; ++k) EXPECT_NEAR(FootingPointAt(LastResults().footing, p).load.ultimate[k], ult[p][k], 1e-9) << p << k;
      EXPECT_NEAR(FootingPointAt(LastResults().footing, p).load.service, srv[p], 1e-9) << p;
    }
    double md[3], vd[3];
    for (int k = 0; k <= 1; ++k) {
      md[k] = R((2 * ult[0][k] + ult[1][k]) / 6, 0.001);
      vd[k] = R((ult[0][k] + ult[2][k]) * 0.3, 0.001);
      EXPECT_NEAR(LastResults().footing.forces.ultimate[k].Md, md[k], 1e-9);
      EXPECT_NEAR(LastResults().footing.forces.ultimate[k].Vd, vd[k], 1e-9);
    }
    md[2] = R((2 * srv[0] + srv[1]) / 6, 0.001);
    vd[2] = R((srv[0] + srv[2]) * 0.3, 0.001);
    EXPECT_NEAR(LastResults().footing.forces.service.Md, md[2], 1e-9);
    EXPECT_NEAR(LastResults().footing.forces.service.Vd, vd[2], 1e-9);

    // Root 80 cm, lower face in tension: d' 8 + 1, d 71; D19 at 125.
    const double As = R(Area(8, 19.1), 0.01);
    const double p = R(As / 7100, 0.000001);
    for (int k = 0; k <= 1; ++k) {
      EXPECT_EQ(LastResults().footing.rootBending[k].b, 100.0);
      EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].h, 80.0);
      EXPECT_EQ(LastResults().footing.rootBending[k].dc, 9.0);
      EXPECT_DOUBLE_EQ(LastResults().footing.rootBending[k].d, 71.0);
      EXPECT_NEAR(LastResults().footing.rootBending[k].As, As, 1e-9);
      EXPECT_NEAR(LastResults().footing.rootBending[k].p, p, 1e-12);
      // The footing takes the seismic member factor 1.0 for its second case.
      const double gb = k == 0 ? 1.1 : 1.0, gi = k == 0 ? 1.1 : 1.0;
      const double Mud = R(As * 345 / 10 * 0.71 * (1 - p * 345 / (1.7 * fcd[k])) / gb, 0.001);
      EXPECT_NEAR(LastResults().footing.rootBending[k].Mud, Mud, 1e-9);
      EXPECT_NEAR(LastResults().footing.rootBending[k].aux, gi * std::fabs(md[k]), 1e-9);
      EXPECT_NEAR(LastResults().footing.rootBending[k].ratio, Up(gi * std::fabs(md[k]) / Mud), 1e-9);
      EXPECT_EQ(LastResults().footing.rootBending[k].judge, Judge(LastResults().footing.rootBending[k].ratio));
    }

    // Serviceability: the lower face, cover 8, wa = 8 x 0.0035, C0 9.
    const double np = 8 * p;
    const double k0 = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
    const double j0 = R(1 - k0 / 3, 0.000001);
    const double sse = R(md[2] * 1e6 / (As * 100) / j0 / 710, 0.001);
    const double w = R(1.1 * 1.041 * 1.0 * (32 + 0.7 * (12.5 - 1.91)) * sse / 200000, 0.000001);
    const double wa = R(8 * 0.0035, 0.000001);
    EXPECT_EQ(LastResults().footing.rootService.k1, 1.0);
    EXPECT_EQ(LastResults().footing.rootService.cover, 8.0);
    EXPECT_EQ(LastResults().footing.rootService.pitch, 125.0);
    EXPECT_EQ(LastResults().footing.rootService.phi, 19.1);
    EXPECT_NEAR(LastResults().footing.rootService.k, k0, 1e-12);
    EXPECT_NEAR(LastResults().footing.rootService.j, j0, 1e-12);
    EXPECT_NEAR(LastResults().footing.rootService.sse, sse, 1e-9);
    EXPECT_EQ(LastResults().footing.rootService.ecsd, 0.0);
    EXPECT_NEAR(LastResults().footing.rootService.k2, 1.041, 1e-12);
    EXPECT_EQ(LastResults().footing.rootService.layers, 1);
    EXPECT_NEAR(LastResults().footing.rootService.k3, 1.0, 1e-12);
    EXPECT_NEAR(LastResults().footing.rootService.w, w, 1e-12);
    EXPECT_EQ(LastResults().footing.rootService.coef, 0.0035);
    EXPECT_NEAR(LastResults().footing.rootService.wlim, wa, 1e-12);
    EXPECT_EQ(LastResults().footing.rootService.crackJudge, w > wa ? "OUT" : "OK");
    const Chloride cl = ChlorideCheck(sse, w, wa, 8, 9.0);
    EXPECT_NEAR(LastResults().footing.rootService.wl, cl.wl, 1e-12);
    EXPECT_NEAR(LastResults().footing.rootService.Dd, cl.Dd, 1e-9);
    EXPECT_NEAR(LastResults().footing.rootService.Cd, cl.Cd, 0.0011);
    EXPECT_NEAR(LastResults().footing.rootService.ratio, cl.ratio, 0.001);
    EXPECT_EQ(LastResults().footing.rootService.chlorideJudge, LastResults().footing.rootService.ratio > 1 ? "OUT" : "OK");
    const double sc = R(2 * md[2] * 1e6 / (k0 * j0 * 1000 * 710 * 710), 0.1);
    EXPECT_NEAR(LastResults().footing.rootService.sc, sc, 1e-9);
    EXPECT_NEAR(LastResults().footing.rootService.gsc, sc, 1e-9);
    EXPECT_DOUBLE_EQ(LastResults().footing.rootService.limit, 9.6);
    EXPECT_EQ(LastResults().footing.rootService.flag, sc > 9.6 ? 2.0 : 0.0);
    EXPECT_EQ(LastResults().footing.rootService.concreteJudge, sc > 9.6 ? "OUT" : "OK");

    // Shear at h/2: (60 - 80)/100 x 40 + 80 = 72 cm, d 63.
    const double ps = R(As / 6300, 0.000001);
    const ShearExpect sh[3] = {Shear(100, 63, ps, fcd[0], 1.3, 1.1, vd[0], 1.0),
                               Shear(100, 63, ps, fcd[1], 1.2, 1.0, vd[1], 1.0),
                               Shear(100, 63, ps, 24.0, 1.0, 1.0, vd[2], 0.7)};
    const int kt[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
      const int k = kt[i][0], t = kt[i][1];
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(LastResults().footing.shear[k][t].h, 72.0);
      EXPECT_DOUBLE_EQ(LastResults().footing.shear[k][t].d, 63.0);
      EXPECT_NEAR(LastResults().footing.shear[k][t].p, ps, 1e-12);
      EXPECT_NEAR(LastResults().footing.shear[k][t].betaD, sh[i].betaD, 1e-9);
      EXPECT_NEAR(LastResults().footing.shear[k][t].betaP, sh[i].betaP, 1e-9);
      EXPECT_EQ(LastResults().footing.shear[k][t].betaN, 1.0);
      EXPECT_NEAR(LastResults().footing.shear[k][t].fvcd, sh[i].fvcd, 1e-9);
      EXPECT_NEAR(LastResults().footing.shear[k][t].Vcd, sh[i].Vcd, 1e-9);
      EXPECT_NEAR(LastResults().footing.shear[k][t].aux, sh[i].aux, 1e-9);
      EXPECT_NEAR(LastResults().footing.shear[k][t].ratio, sh[i].ratio, 1e-9);
      EXPECT_EQ(LastResults().footing.shear[k][t].judge, Judge(sh[i].ratio));
    }
  }

  // ------------------------------------------------------------ counterfort forces
  namespace D = LimitStateCounterfort;
  // Pressures grow linearly from the top of the profiles at 1.0: earth
  // pressure e and residual water r per metre (4 and 2 in profile 1, 6 and
  // 1 in profile 2; no residual water in the pull-back case without it).
  // One counterfort of two carries 2.0 m. Sections Ａ, Ｂ, Ｃ at -3.5, -2.0,
  // -0.5, that is 4.5, 3.0 and 1.5 m below the top.
  const double depth[3] = {4.5, 3.0, 1.5};
  struct Combination {
    int s, c;
    double e, r, gD, gS;
  };
  const Combination combos[3] = {{0, 0, 4, 2, 1.1, 1.1}, {0, 1, 6, seismic ? 1.0 : 0.0, 1.0, 1.0}, {1, 0, 4, 2, 1.0, 1.0}};
  for (const Combination& cb : combos) {
    SCOPED_TRACE(testing::Message() << "counterfort combination " << cb.s << cb.c);
    // The faces from the top down, interval by interval.
    const double e = cb.e, r = cb.r;
    const std::vector<WholeCaseCounterfortFaces::Face> faces = WholeCaseCounterfortFaces::Faces(e, r);
    ASSERT_EQ(LastResults().counterforts.CounterfortRowCount[cb.s][cb.c], static_cast<int>(faces.size()));
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const WholeCaseCounterfortFaces::Face& f = faces[i];
      const double gf = f.tp == 0 ? cb.gD : f.tp == 1 ? cb.gS : 1.0;
      const double S = R(f.kei * f.P * gf * f.H * 2.0, 0.001);
      const double col[7] = {f.P, f.H, f.kei, gf, S, f.y, R(f.y * S, 0.001)};
      for (int j = 0; j < 7; ++j) EXPECT_NEAR(LastResults().counterforts.CounterfortCoef[j][cb.s][cb.c][i], col[j], 1e-9) << i << " " << j;
      EXPECT_EQ(LastResults().counterforts.CounterfortTp[cb.s][cb.c][i], f.tp) << i;
    }
    // Sums: a·D² and a·D³/3 with a the factored pressure per metre.
    const double a = cb.gD * e + cb.gS * r;
    const bool dw = cb.s == 0 && cb.c == 1 && seismic;
    for (int k = 0; k <= 2; ++k) {
      SCOPED_TRACE(k);
      const double D0 = depth[k];
      const double S = a * D0 * D0, M = a * D0 * D0 * D0 / 3;
      double Hdw = 0, Mdw = 0;
      if (dw) {
        // 7/12 kh γw √H h^1.5 with kh 0.12, γw 10.1, H 4.0, at 0.4 h.
        const double Pdw = R(7.0 / 12 * 0.12 * 10.1 * 2 * std::pow(D0, 1.5), 0.001);
        Hdw = R(Pdw * 2.0, 0.001);
        const double Gy = R(0.4 * D0, 0.001);
        Mdw = R(Hdw * Gy, 0.001);
        EXPECT_NEAR(LastResults().counterforts.dynamicWater[k].Pdw, Pdw, 1e-9);
        EXPECT_EQ(LastResults().counterforts.dynamicWater[k].width, 2.0);
        EXPECT_EQ(LastResults().counterforts.dynamicWater[k].factor, 1.0);
        EXPECT_NEAR(LastResults().counterforts.dynamicWater[k].Hdw, Hdw, 1e-9);
        EXPECT_NEAR(LastResults().counterforts.dynamicWater[k].height, Gy, 1e-9);
        EXPECT_NEAR(LastResults().counterforts.dynamicWater[k].Mdw, Mdw, 1e-9);
      }
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].S, S + Hdw, 0.002);
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].M, M + Mdw, 0.004);
      if (k == 0) continue;
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].S0, S, 0.002);
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].M0, M, 0.004);
      // The resultant of a triangle at a third of its depth, carried down
      // 1.5 m to the next section.
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].arm, D0 / 3, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].armDown, D0 / 3 + 1.5, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].SDown, S, 0.002);
      EXPECT_NEAR(LastResults().counterforts.forces[cb.s][cb.c][k].MDown, R((D0 / 3 + 1.5) * LastResults().counterforts.forces[cb.s][cb.c][k].SDown, 0.001), 1e-9);
    }
    // Ｃ after the last face above -0.5, Ｂ after the last above -2.0.
    EXPECT_EQ(LastResults().counterforts.forces[cb.s][cb.c][2].afterRow, cb.r > 0 ? 2 : 4);
    EXPECT_EQ(LastResults().counterforts.forces[cb.s][cb.c][1].afterRow, cb.r > 0 ? 6 : 7);
  }

  // ------------------------------------------------------------ counterfort checks
  // Port standard: the back edge from (2.0, 5.0) to (4.0, 0.5); horizontal
  // sections 300, 233.3 and 166.7 cm; layers 1 and 2 hold bars: d' 12.
  // Slabs on both sides: b = min(40 + 2 (20 + l'/8), 250) with l' = 2l.
  const double h[3] = {300.0, 233.3, 166.7};
  const double b[3] = {250.0, 230.0, 155.0};
  const double aux3[3] = {305.0, 230.0, 155.0};
  const double cosTheta = 4.5 / std::hypot(4.5, 2.0);
  const double As0 = R(Area(6, 25.4), 0.01);
  const double As = R(As0 * cosTheta, 0.01);
  for (int k = 0; k <= 2; ++k) {
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    SCOPED_TRACE("counterfort section " + std::to_string(k));
    GCC_STRING_COPY_FALSE_WARNING_END
    const double d = h[k] - 12;
    const double p = R(As / (b[k] * d), 0.000001);
    for (int c = 0; c <= 1; ++c) {
      EXPECT_EQ(LastResults().counterforts.sections[k].bending[c].t, 50.0);
      EXPECT_EQ(LastResults().counterforts.sections[k].bending[c].bw, 40.0);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].b, b[k], 1e-9);
      const CounterfortFlange::Terms& terms = LastResults().counterforts.sections[k].bending[c].flangeTerms;
      EXPECT_NEAR(terms.start, 40, 1e-9);
      EXPECT_NEAR(terms.haunch, 20, 1e-9);
      EXPECT_NEAR(terms.span, 2 * (4.5 - (k == 0 ? 0 : k == 1 ? 1.5 : 3.0)) * 100, 1e-9);
      EXPECT_NEAR(terms.sum, aux3[k], 1e-9);
      EXPECT_NEAR(terms.spacing, 250, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].h, h[k], 1e-9);
      EXPECT_EQ(LastResults().counterforts.sections[k].bending[c].dc, 12.0);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].d, d, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].AsBar, As0, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].As, As, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].p, p, 1e-12);
      const double x = R(As * 345 / (0.85 * fcd[c] * 0.8 * b[k]), 0.01);
      ASSERT_LE(x, 50.0);  // within the flange: a rectangle
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].x, x, 1e-9);
      const double Mud = R(As * 345 / 10 * d / 100 * (1 - p * 345 / (1.7 * fcd[c])) / 1.1, 0.001);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].Mud, Mud, 1e-9);
      const double gi = c == 0 ? 1.1 : 1.0;
      const double Md = std::fabs(LastResults().counterforts.forces[0][c][k].M);  // checked above
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].giMd, gi * Md, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].bending[c].ratio, Up(gi * Md / Mud), 1e-9);
      EXPECT_EQ(LastResults().counterforts.sections[k].bending[c].judge, Judge(LastResults().counterforts.sections[k].bending[c].ratio));
    }

    // Serviceability: the T-section's neutral axis lies in the 50 cm
    // flange, so the rectangle holds; four layer-1 bars across the 40 cm
    // web at 8 cm from its faces: cs 80 mm; span of two layers 8 cm; k3 of
    // two layers 20/22.
    const double np = 8 * p, td = 50 / d;
    const double kT = R((np + td * td / 2) / (np + td), 0.000001);
    const double xT = R(kT * d, 0.01);
    ASSERT_LE(xT, 50.0);
    const double kr = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
    const double jr = R(1 - kr / 3, 0.000001);
    const double xr = R(kr * d, 0.001);
    const double Ms = std::fabs(LastResults().counterforts.forces[1][0][k].M);
    const double ss = R(Ms * 1e6 / (As * 100) / jr / (d * 10), 0.001);
    const double sse = R(((d - xr) + 4) * ss / (d - xr), 0.001);
    const double w = R(1.1 * 1.041 * 0.909 * (28 + 0.7 * (8 - 2.54)) * sse / 200000, 0.000001);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.k1, 1.0);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.cover, 7.0);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.spacing, 80.0, 1e-9);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.phi, 25.4);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.kT, kT, 1e-12);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.xT, xT, 1e-9);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.k, kr, 1e-12);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.j, jr, 1e-12);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.x, xr, 1e-9);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.layerSpan, 8.0);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.sigmaS, ss, 1e-9);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.sse, sse, 1e-9);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.ecsd, 0.0);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.k2, 1.041, 1e-12);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.layers, 2);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.k3, 0.909, 1e-12);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.w, w, 1e-12);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.coef, 0.004);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.wlim, 0.028, 1e-12);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.crackJudge, w > 0.028 ? "OUT" : "OK");
    const Chloride cl = ChlorideCheck(ss, w, 0.028, 7, 9.0);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.wl, cl.wl, 1e-12);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.Dd, cl.Dd, 1e-9);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.Cd, cl.Cd, 0.0011);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.ratio, cl.ratio, 0.001);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.chlorideJudge, LastResults().counterforts.sections[k].service.ratio > 1 ? "OUT" : "OK");
    const double sc = R(2 * Ms * 1e6 / (kr * jr * b[k] * 10 * (d * 10) * (d * 10)), 0.1);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.sc, sc, 1e-9);
    EXPECT_NEAR(LastResults().counterforts.sections[k].service.gsc, sc, 1e-9);
    EXPECT_DOUBLE_EQ(LastResults().counterforts.sections[k].service.limit, 9.6);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.flag, sc > 9.6 ? 2.0 : 0.0);
    EXPECT_EQ(LastResults().counterforts.sections[k].service.concreteJudge, sc > 9.6 ? "OUT" : "OK");

    // Shear of the 40 cm web; SwGb 0: γb 1.3 in both ultimate cases.
    const double pw = R(As / (40 * d), 0.000001);
    const ShearExpect sh[3] = {Shear(40, d, pw, fcd[0], 1.3, 1.1, LastResults().counterforts.forces[0][0][k].S, 1.0),
                               Shear(40, d, pw, 24.0, 1.0, 1.0, LastResults().counterforts.forces[1][0][k].S, 0.7),
                               Shear(40, d, pw, fcd[1], 1.3, 1.0, LastResults().counterforts.forces[0][1][k].S, 1.0)};
    const int cs[3][2] = {{0, 0}, {0, 1}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
      const int c = cs[i][0], s = cs[i][1];
      SCOPED_TRACE(i);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].p, pw, 1e-12);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].betaD, sh[i].betaD, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].betaP, sh[i].betaP, 1e-9);
      EXPECT_EQ(LastResults().counterforts.sections[k].shear[c][s].betaN, 1.0);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].fvcd, sh[i].fvcd, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].Vcd, sh[i].Vcd, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].aux, sh[i].aux, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.sections[k].shear[c][s].ratio, sh[i].ratio, 1e-9);
      EXPECT_EQ(LastResults().counterforts.sections[k].shear[c][s].judge, Judge(sh[i].ratio));
    }
  }

  // ------------------------------------------------------------ pull-out
  // Front wall: the largest design load at the lowest section, 4.0 m
  // below the top: 1.1 x (4 + 2) x 4 normal; (6 + 1) x 4 + dynamic water
  // 7/8 x 0.12 x 10.1 x √(4 x 4) seismic, 6 x 4 pull-back (earth pressure alone). Base
  // slab: the most negative design load at x 1.25, 2.625 and 4.0, in both
  // cases at the heel: 0.9 x -102 (dead) + 0.8 x -10 (surcharge) + 1.1 x 40
  // (reaction) + 1.1 x 50.5 (water) + 0.9 x -10 (back pressure) = -9.25
  // normal; -102 - 5 + 50.5 - 12 seismic, -102 - 3 + 40 + 50.5 - 12
  // pull-back.
  const double P[2][2] = {{26.4, seismic ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 24.0},
                          {9.25, seismic ? 68.5 : 26.5}};
  const double AsPullOut[2] = {R(Area(10, 15.9), 0.01), R(Area(8, 19.1), 0.01)};
  for (int i = 0; i <= 1; ++i) {
    SCOPED_TRACE("joint " + std::to_string(i));
    EXPECT_EQ(LastResults().counterforts.pullOut[i].barCount, i == 0 ? 10 : 8);
    for (int c = 0; c <= 1; ++c) {
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].p, P[i][c], 1e-9) << c;
      EXPECT_EQ(LastResults().counterforts.pullOut[i].cases[c].B, 2.0);
      const double Td = R(P[i][c] * 2.0, 0.001);
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].Td, Td, 1e-9);
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].As, AsPullOut[i], 1e-9);
      const double Nud = R(AsPullOut[i] * 345 / 10 / 1.1, 0.001);
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].Nud, Nud, 1e-9);
      const double gi = c == 0 ? 1.1 : 1.0;
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].giTd, gi * Td, 1e-9);
      const double ratio = Td == 0 ? 0.0 : Up(gi * Td / Nud);
      EXPECT_NEAR(LastResults().counterforts.pullOut[i].cases[c].ratio, ratio, 1e-9);
      EXPECT_EQ(LastResults().counterforts.pullOut[i].cases[c].judge, Judge(ratio));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseFootingTest, ::testing::Values(1, 2));

}  // namespace
