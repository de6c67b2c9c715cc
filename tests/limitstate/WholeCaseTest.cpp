// The whole case of WholeCase.h through every array of the engine's first
// half, under 常時＋地震時 and 常時＋引き波時. The expected values are worked
// out here from the design formulas, step by step as an engineer would by
// hand, with the case's rounding rule (四捨五入 to the unit of each
// quantity) and ratios rounded up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/Session.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCase.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"
#include "limitstate/FrontWallTables.h"

namespace {

constexpr double kPi = 3.1415926536;

// 四捨五入 as the case rounds (a fraction of 0.499 or more counts as a half).
double R(double v, double unit) {
  const double a = std::fabs(v / unit);
  const double n = std::floor(a + 0.501);
  return (v < 0 ? -n : n) * unit;
}
// A ratio rounded up to 0.001 (an excess under a thousandth of a unit stays).
double Up(double v) { return (std::floor(v / 0.001 - 0.001) + 1) * 0.001; }
std::string Judge(double ratio) { return ratio == 0 ? "   " : (ratio > 1 ? "OUT" : "OK"); }

// One face of one section of a slab strip 100 cm wide, by hand.
struct Section {
  double h, cover, dc, phi1, phi2, pitch;  // cm, cm, cm, mm, mm, mm
  double d() const { return h - dc; }
  double As() const {
    const double n = phi1 > 0 && phi2 > 0 ? 1000 / pitch / 2 : 1000 / pitch;
    return R(n * kPi * (phi1 * phi1 + phi2 * phi2) / 400, 0.01);
  }
  double p() const { return R(As() / (100 * d()), 0.000001); }
};

struct Bend {
  double Mud, aux, ratio;
};
Bend Bending(const Section& s, double fcd, double gb, double gi, double Md) {
  const double As = s.As(), p = s.p(), d = s.d();
  // As·fyd (kN) times the lever arm d·(1 − p·fyd/(1.7·f'cd)) (m).
  const double Mud = R(As * 345 / 10 * d / 100 * (1 - p * 345 / (1.7 * fcd)) / gb, 0.001);
  const double aux = gi * std::fabs(Md);
  return {Mud, aux, Up(aux / Mud)};
}

struct ShearCheck {
  double betaD, betaP, fvcd, Vcd, aux, ratio;
};
ShearCheck Shear(const Section& s, double fcd, double gb, double gi, double Vd, double share) {
  const double betaD = R(std::min(1.5, std::pow(100 / s.d(), 0.25)), 0.001);
  const double betaP = R(std::min(1.5, std::cbrt(100 * s.p())), 0.001);
  const double fvcd = R(0.2 * std::cbrt(fcd), 0.001);
  // N/mm2 over 1000 mm × d mm gives N; to kN.
  const double Vcd = R(betaD * betaP * fvcd * 1000 * s.d() * 10 / 1000 / gb, 0.001);
  const double aux = gi * std::fabs(Vd);
  return {betaD, betaP, fvcd, Vcd, aux, Up(aux / R(share * Vcd, 0.001))};
}

struct Srv {
  double k, j, sse, w, wlim, wl, Dd, Cd, ratio, sc;
};
// Serviceability with n = 8, Es 200 kN/mm2, f'ck 24, γc 1.0 (k2 1.041),
// γi 1.0, chloride inputs of a new case (γcl 1.3, Clim 1.2, t 30, Dk 0.1,
// D0 200).
Srv Service(const Section& s, double coef, double C0, double Ms) {
  Srv r;
  const double np = 8 * s.p();
  r.k = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
  r.j = R(1 - r.k / 3, 0.000001);
  r.sse = R(std::fabs(Ms) * 1e6 / (s.As() * 100) / (r.j * s.d() * 10), 0.001);
  const double phi = s.phi2 > 0 ? std::min(s.phi1, s.phi2) : s.phi1;
  r.w = R(1.1 * 1.041 * (4 * s.cover + 0.7 * (s.pitch - phi) / 10) * (r.sse / 200000), 0.000001);
  r.wlim = R(s.cover * coef, 0.000001);
  r.wl = R(3 * r.sse / 200000, 0.000001);
  r.Dd = R(0.1 + (r.w / r.wlim) * (r.w / r.wlim) * r.wl * 200, 0.001);
  r.Cd = R(1.3 * C0 * std::erfc(s.cover / (2 * std::sqrt(r.Dd * 30))), 0.001);
  r.ratio = R(r.Cd / 1.2, 0.000001);
  r.sc = R(2 * std::fabs(Ms) * 1e6 / (r.k * r.j * 1000 * std::pow(s.d() * 10, 2)), 0.1);
  return r;
}

// Simple beam between the counterforts: span 2.5, overhangs 0.75 to the
// counterforts' centres.
constexpr double kSpan = 2.5, kOver = 0.75;

class WholeCaseTest : public LimitStateFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WholeCaseTest, EveryArray) {
  const std::int16_t pattern = static_cast<std::int16_t>(GetParam());
  const bool seismic = pattern == 1;
  WholeCase::Set(pattern);
  ASSERT_EQ(DataCheck(Block()), 0);
  ASSERT_TRUE(CheckPasses(Block()));
  WholeCase::Run();

  // ------------------------------------------------------------ materials
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[0], 24 / 1.3);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[1], 24.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fyd[0], 345.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.ModRatio, 8.0);
  const double fcd[2] = {24 / 1.3, 24.0};

  // ------------------------------------------------------------ front wall
  // Levels −3, −2, −1, 0, that is 4, 3, 2, 1 below the top of the
  // profiles: earth pressure 4 and 6 per metre of depth, residual water 2
  // and 1, dynamic water 7/8·0.12·10.1·√(4·depth); the pull-back case
  // takes earth pressure alone (the residual water is not added to the
  // pull-back, and no pull-back pressure is entered).
  const Section wall[2] = {{50, 5, 7, 19.1, 22.2, 150},   // land: D22 governs, 5 + 1.11 → 7
                           {50, 7, 8, 15.9, 0, 200}};      // sea: 7 + 1
  for (int i = 0; i <= 3; ++i) {
    SCOPED_TRACE("front wall section " + std::to_string(i));
    const double depth = 4.0 - i;
    const double pdw = R(0.875 * 0.12 * 10.1 * std::sqrt(4 * depth), 0.001);
    const double level[7] = {0, 4 * depth, 6 * depth, 2 * depth, depth, pdw, depth};
    const std::array<double, 7> got = FrontWallTables::LevelColumns(LastResults().frontWall.levelLoads[i]);
    for (int k = 0; k <= 6; ++k) EXPECT_NEAR(got[k], level[k], 1e-9) << k;
    const double w[3] = {R(1.1 * 4 * depth + 1.1 * 2 * depth, 0.001),
                         R(6 * depth + (seismic ? depth + pdw : 0), 0.001), R(6 * depth, 0.001)};
    for (int t = 0; t <= 3; ++t) {
      EXPECT_NEAR(FrontWallTables::Load(LastResults().frontWall, t, i, 0), w[t % 2 == 0 ? 0 : 2], 1e-9) << t;
      if (t % 2 == 0) {
        EXPECT_NEAR(FrontWallTables::Load(LastResults().frontWall, t, i, 1), w[1], 1e-9) << t;
      }
    }
    // Moments at the counterforts and at mid-span, shears ±w·L/2.
    double md[3][2], vd[3][2];
    for (int k = 0; k <= 2; ++k) {
      md[k][0] = R(-0.5 * w[k] * kOver * kOver, 0.001);
      md[k][1] = R(w[k] / 8 * (kSpan * kSpan - 4 * kOver * kOver), 0.001);
      vd[k][0] = R(-w[k] * kSpan / 2, 0.001);
      vd[k][1] = -vd[k][0];
    }
    for (int s = 0; s <= 1; ++s) {
      EXPECT_NEAR(LastResults().frontWall.forces[i].ultimate[0][s].Md, md[0][s], 1e-9);
      EXPECT_NEAR(LastResults().frontWall.forces[i].ultimate[1][s].Md, md[1][s], 1e-9);
      EXPECT_NEAR(LastResults().frontWall.forces[i].service[s].Md, md[2][s], 1e-9);
      EXPECT_NEAR(LastResults().frontWall.forces[i].ultimate[0][s].Vd, vd[0][s], 1e-9);
      EXPECT_NEAR(LastResults().frontWall.forces[i].ultimate[1][s].Vd, vd[1][s], 1e-9);
      EXPECT_NEAR(LastResults().frontWall.forces[i].service[s].Vd, vd[2][s], 1e-9);
    }

    for (int s = 0; s <= 1; ++s) {
      SCOPED_TRACE("face " + std::to_string(s));
      const Section& sec = wall[s];
      for (int c = 0; c <= 1; ++c) {
        EXPECT_EQ(LastResults().frontWall.sections[i][s].bending[c].b, 100.0);
        EXPECT_EQ(LastResults().frontWall.sections[i][s].bending[c].h, 50.0);
        EXPECT_EQ(LastResults().frontWall.sections[i][s].bending[c].dc, sec.dc);
        EXPECT_EQ(LastResults().frontWall.sections[i][s].bending[c].d, sec.d());
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].bending[c].As, sec.As(), 1e-9);
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].bending[c].p, sec.p(), 1e-12);
        // SwGb 0: the front wall keeps γb 1.1 of the normal case; γi 1.1, 1.0.
        const Bend b = Bending(sec, fcd[c], 1.1, c == 0 ? 1.1 : 1.0, md[c][s]);
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].bending[c].Mud, b.Mud, 1e-9);
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].bending[c].aux, b.aux, 1e-9);
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].bending[c].ratio, b.ratio, 1e-9);
        EXPECT_EQ(LastResults().frontWall.sections[i][s].bending[c].judge, Judge(b.ratio));
      }
      // Shear: ultimate normal and second case (γb 1.3 both, SwGb 0),
      // serviceability against 0.7·Vcd with f'cd 24 and γb 1.0.
      const ShearCheck sh[3] = {Shear(sec, fcd[0], 1.3, 1.1, vd[0][s], 1.0),
                                Shear(sec, fcd[1], 1.3, 1.0, vd[1][s], 1.0),
                                Shear(sec, 24.0, 1.0, 1.0, vd[2][s], 0.7)};
      const int tc[3][2] = {{0, 0}, {0, 1}, {1, 0}};
      for (int k = 0; k <= 2; ++k) {
        const int t = tc[k][0], c = tc[k][1];
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].betaD, sh[k].betaD, 1e-9) << k;
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].betaP, sh[k].betaP, 1e-9) << k;
        EXPECT_EQ(LastResults().frontWall.sections[i][s].shear[c][t].betaN, 1.0) << k;
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].fvcd, sh[k].fvcd, 1e-9) << k;
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].Vcd, sh[k].Vcd, 1e-9) << k;
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].aux, sh[k].aux, 1e-9) << k;
        EXPECT_NEAR(LastResults().frontWall.sections[i][s].shear[c][t].ratio, sh[k].ratio, 1e-9) << k;
        EXPECT_EQ(LastResults().frontWall.sections[i][s].shear[c][t].judge, Judge(sh[k].ratio)) << k;
      }
      // Serviceability: land side 上(内)筋 0.004 and C0 0, sea side 下(外)筋
      // 0.0035 and C0 9.
      const Srv v = Service(sec, s == 0 ? 0.004 : 0.0035, s == 0 ? 0.0 : 9.0, md[2][s]);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.k1, 1.0);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.cover, sec.cover);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.pitch, sec.pitch);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.phi, s == 0 ? 19.1 : 15.9);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.k, v.k, 1e-12);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.j, v.j, 1e-12);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.sse, v.sse, 1e-9);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.ecsd, 0.0);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.k2, 1.041, 1e-12);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.layers, 1);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.k3, 1.0, 1e-12);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.w, v.w, 1e-12);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.coef, s == 0 ? 0.004 : 0.0035);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.wlim, v.wlim, 1e-12);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.crackJudge, v.w > v.wlim ? "OUT" : "OK");
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.wl, v.wl, 1e-12);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.Dd, v.Dd, 1e-9);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.Cd, v.Cd, 0.0011);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.ratio, LastResults().frontWall.sections[i][s].service.Cd / 1.2, 5e-7);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.ratio, v.ratio, 0.001);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.chlorideJudge, LastResults().frontWall.sections[i][s].service.ratio > 1 ? "OUT" : "OK");
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.sc, v.sc, 1e-9);
      EXPECT_NEAR(LastResults().frontWall.sections[i][s].service.gsc, v.sc, 1e-9);
      EXPECT_DOUBLE_EQ(LastResults().frontWall.sections[i][s].service.limit, 9.6);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.flag, v.sc > 9.6 ? 2.0 : 0.0);
      EXPECT_EQ(LastResults().frontWall.sections[i][s].service.concreteJudge, v.sc > 9.6 ? "OUT" : "OK");
    }
  }

  // ------------------------------------------------------------ base slab
  // Sections x 0.25, 1.625, 3.0; the end of the reaction 3.0 in the normal
  // and the pull-back case, 2.5 in the seismic case.
  const double x[4] = {0.25, 1.625, 3.0, 3.0};
  const double x3Second = seismic ? 2.5 : 3.0;
  // Dead load: slab 0.5·24, backfill all below R.W.L (at the crown, 1.0),
  // 4.5 down to −3.5 at 20 (saturated, GnBaseSlab 1), none above it at 18.
  const double dead = -(0.5 * 24 + 4.5 * 20);
  const double water = R(10.1 * 5.0, 0.001);  // head from 1.0 down to −4.0
  const double surcharge[2] = {-10.0, seismic ? -5.0 : -3.0};
  auto reaction = [&](int c, double at) {
    if (c == 0) return R(150 - 20 * at, 0.001);
    if (seismic) return at > 2.5 ? 0.0 : R(200 * (1 - at / 2.5), 0.001);
    return R(120 - 20 * at / 3, 0.001);
  };
  auto uplift = [](double at) { return at < 1.0 ? 0.0 : -R(6 * (3.0 - at) / 2.0, 0.001); };
  const double Pv[2] = {10, 12}, Pf[2] = {8, 6};
  const double back[3][2] = {{0, 0}, {-5, -6}, {-10, -12}};
  const double friction[3][2] = {{8, 6}, {4, 3}, {0, 0}};

  const Section slab[2] = {{50, 5, 6, 19.1, 0, 125},    // upper: 5 + 1
                           {50, 7, 9, 22.2, 15.9, 150}};  // lower: 7 + 1.11 → 9
  for (int s = 0; s <= 3; ++s) {
    SCOPED_TRACE("base slab position " + std::to_string(s));
    const double xc[2] = {x[s], s == 3 ? x3Second : x[s]};
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[s].x, x[s]);
    EXPECT_DOUBLE_EQ(LastResults().baseSlab.loadsAt[s].slabWeight, -12.0);
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].waterHead, 5.0, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].waterPressure, water, 1e-9);
    EXPECT_NEAR(LastResults().baseSlab.SlabLayers.SoilLoad[s], -90.0, 1e-9);
    EXPECT_NEAR(LastResults().baseSlab.SlabLayers.LayerHeight[s][0][1], 0.0, 1e-12);
    EXPECT_NEAR(LastResults().baseSlab.SlabLayers.LayerHeight[s][0][0], 4.5, 1e-12);
    EXPECT_EQ(LastResults().baseSlab.SlabLayers.LayerGamma[s][0][1], 18.0);
    EXPECT_EQ(LastResults().baseSlab.SlabLayers.LayerGamma[s][0][0], 20.0);
    double bp[2], fr[2], up[2];
    for (int c = 0; c <= 1; ++c) {
      EXPECT_NEAR(LastResults().baseSlab.SlabLayers.DeadLoad[s][c], dead, 1e-9);
      EXPECT_EQ(LastResults().baseSlab.loadsAt[s].surcharge[c], surcharge[c]);
      EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].groundReaction[c], reaction(c, xc[c]), 1e-9) << c;
      if (s < 3) {
        bp[c] = back[s][c];
        fr[c] = friction[s][c];
        up[c] = c == 0 ? uplift(x[s]) : 0;
      } else {
        // On the line from the front section (0.25) to the heel (3.0).
        const double t = (xc[c] - 0.25) / 2.75;
        bp[c] = -Pv[c] * t;
        fr[c] = Pf[c] * (1 - t);
        up[c] = 0;
      }
      EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].backPressure[c], bp[c], 1e-9) << c;
      EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].friction[c], fr[c], 1e-9) << c;
      if (c == 0) {
        EXPECT_NEAR(LastResults().baseSlab.loadsAt[s].uplift, up[0], 1e-9);  // the normal case's alone
      }
    }
    // Factors: ultimate normal 0.9 D, 0.8 W, 1.1 H, 1.1 F, 1.1 Df, 0.9 Dv,
    // 1.0 U; second case 1.0 each, no uplift; serviceability 1.0, W 0.5.
    const double w[3] = {
        R(0.9 * dead + 0.8 * surcharge[0] + 1.1 * reaction(0, xc[0]) + 1.1 * water + 1.1 * fr[0] + 0.9 * bp[0] +
              up[0],
          0.001),
        R(dead + surcharge[1] + reaction(1, xc[1]) + water + fr[1] + bp[1], 0.001),
        R(dead + 0.5 * surcharge[0] + reaction(0, xc[0]) + water + fr[0] + bp[0] + up[0], 0.001)};
    EXPECT_NEAR(LastResults().baseSlab.load[s].ultimate[0], w[0], 1e-9);
    EXPECT_NEAR(LastResults().baseSlab.load[s].ultimate[1], w[1], 1e-9);
    EXPECT_NEAR(LastResults().baseSlab.load[s].service, w[2], 1e-9);
    // Upward net load: the span moment on the upper face, the moment at the
    // counterforts on the lower; downward the other way round.
    double md[3][2], vd[3][2];
    for (int k = 0; k <= 2; ++k) {
      const double span = R(w[k] * (kSpan * kSpan - 4 * kOver * kOver) / 8, 0.001);
      const double support = R(-w[k] * kOver * kOver / 2, 0.001);
      md[k][0] = w[k] > 0 ? span : support;
      md[k][1] = w[k] > 0 ? support : span;
      vd[k][0] = R(std::fabs(w[k]) * kSpan / 2, 0.001);
      vd[k][1] = -vd[k][0];
    }
    for (int f = 0; f <= 1; ++f) {
      EXPECT_NEAR(LastResults().baseSlab.forces[s].ultimate[0][f].Md, md[0][f], 1e-9) << f;
      EXPECT_NEAR(LastResults().baseSlab.forces[s].ultimate[1][f].Md, md[1][f], 1e-9) << f;
      EXPECT_NEAR(LastResults().baseSlab.forces[s].service[f].Md, md[2][f], 1e-9) << f;
      EXPECT_NEAR(LastResults().baseSlab.forces[s].ultimate[0][f].Vd, vd[0][f], 1e-9) << f;
      EXPECT_NEAR(LastResults().baseSlab.forces[s].ultimate[1][f].Vd, vd[1][f], 1e-9) << f;
      EXPECT_NEAR(LastResults().baseSlab.forces[s].service[f].Vd, vd[2][f], 1e-9) << f;
    }
    if (s == 3) continue;  // the end of the reaction is not checked

    for (int f = 0; f <= 1; ++f) {
      SCOPED_TRACE("face " + std::to_string(f));
      const Section& sec = slab[f];
      for (int c = 0; c <= 1; ++c) {
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].bending[c].b, 100.0);
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].bending[c].h, 50.0);
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].bending[c].dc, sec.dc);
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].bending[c].d, sec.d());
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].bending[c].As, sec.As(), 1e-9);
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].bending[c].p, sec.p(), 1e-12);
        // The base slab always takes γb 1.0 of the second case.
        const Bend b = Bending(sec, fcd[c], c == 0 ? 1.1 : 1.0, c == 0 ? 1.1 : 1.0, md[c][f]);
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].bending[c].Mud, b.Mud, 1e-9);
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].bending[c].aux, b.aux, 1e-9);
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].bending[c].ratio, b.ratio, 1e-9);
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].bending[c].judge, Judge(b.ratio));
      }
      const ShearCheck sh[3] = {Shear(sec, fcd[0], 1.3, 1.1, vd[0][f], 1.0),
                                Shear(sec, fcd[1], 1.2, 1.0, vd[1][f], 1.0),
                                Shear(sec, 24.0, 1.0, 1.0, vd[2][f], 0.7)};
      const int tc[3][2] = {{0, 0}, {0, 1}, {1, 0}};
      for (int k = 0; k <= 2; ++k) {
        const int t = tc[k][0], c = tc[k][1];
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].betaD, sh[k].betaD, 1e-9) << k;
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].betaP, sh[k].betaP, 1e-9) << k;
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].shear[c][t].betaN, 1.0) << k;
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].fvcd, sh[k].fvcd, 1e-9) << k;
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].Vcd, sh[k].Vcd, 1e-9) << k;
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].aux, sh[k].aux, 1e-9) << k;
        EXPECT_NEAR(LastResults().baseSlab.sections[s][f].shear[c][t].ratio, sh[k].ratio, 1e-9) << k;
        EXPECT_EQ(LastResults().baseSlab.sections[s][f].shear[c][t].judge, Judge(sh[k].ratio)) << k;
      }
      // Exposure: with two counterforts face 0 is the upper face for a
      // moment of 0 or more, face 1 the lower for one of 0 or less.
      const double Ms = md[2][f];
      const bool upper = f == 0 ? Ms >= 0 : Ms > 0;
      Section expo = sec;
      expo.cover = upper ? 5 : 7;
      const Srv v = Service(expo, upper ? 0.004 : 0.0035, upper ? 0.0 : 9.0, Ms);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.k1, 1.0);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.k2, 1.041, 1e-12);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.k3, 1.0, 1e-12);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.layers, 1);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.cover, expo.cover);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.pitch, sec.pitch);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.phi, f == 0 ? 19.1 : 15.9);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.k, v.k, 1e-12);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.j, v.j, 1e-12);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.sse, v.sse, 1e-9);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.ecsd, 0.0);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.w, v.w, 1e-12);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.coef, upper ? 0.004 : 0.0035);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.wlim, v.wlim, 1e-12);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.crackJudge, v.w > v.wlim ? "OUT" : "OK");
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.wl, v.wl, 1e-12);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.Dd, v.Dd, 1e-9);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].chlorideC0, upper ? 0.0 : 9.0);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.Cd, v.Cd, 0.0011);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.ratio, LastResults().baseSlab.sections[s][f].service.Cd / 1.2, 5e-7);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.chlorideJudge, LastResults().baseSlab.sections[s][f].service.ratio > 1 ? "OUT" : "OK");
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.sc, v.sc, 1e-9);
      EXPECT_NEAR(LastResults().baseSlab.sections[s][f].service.gsc, v.sc, 1e-9);
      EXPECT_DOUBLE_EQ(LastResults().baseSlab.sections[s][f].service.limit, 9.6);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.flag, v.sc > 9.6 ? 2.0 : 0.0);
      EXPECT_EQ(LastResults().baseSlab.sections[s][f].service.concreteJudge, v.sc > 9.6 ? "OUT" : "OK");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseTest, ::testing::Values(1, 2));

}  // namespace
