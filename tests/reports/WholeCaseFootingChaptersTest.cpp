// The engine's whole case with a footing (limitstate/WholeCaseFooting.h)
// through chapters 4, 5 and 6 of the limit-state report, line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out by hand from the
// loads of the case (the counterfort and pull-out chapters in
// reports/CounterfortChapterLines.h), as the engine's whole-case test works
// them out, with the case's rounding and ratios rounded up; the two values
// of the chloride check that the engine forms with its own error function
// are compared within its tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/CounterfortChapterLines.h"
#include "reports/HandLines.h"
#include "reports/PrnSub04G.h"
#include "reports/PrnSub05G.h"
#include "reports/PrnSub06G.h"
#include "reports/WholeCaseChapterFixture.h"

namespace {

using namespace HandLines;

// The footing's strip 100 cm wide.
ShearCheck Shear(double d, double p, double fcd, double gb, double gi, double Vd, double share) {
  return ShearWeb(100, d, p, fcd, gb, gi, Vd, share);
}

class WholeCaseFootingChapters : public WholeCaseChapterFixture<WholeCaseFooting::Set> {};

TEST_P(WholeCaseFootingChapters, FootingChapter) {
  const bool seismic = GetParam() == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  // Own weight 13.9 x 0.6 and x 0.8; reaction 150 -> 90 over 4.0 m
  // (normal), 200 over 2.5 m (seismic), 120 -> 40 (pull-back); uplift 6 at
  // x 1.0 falling to 0 at the heel.
  const double self[2] = {-8.34, -11.12};
  const double react[2][2] = {{150, 135}, {seismic ? 200.0 : 120.0, seismic ? 120.0 : 100.0}};
  const double up[2] = {0, -6};
  double ult[3][2], srv[3];
  for (int p = 0; p <= 1; ++p) {
    ult[p][0] = R(0.9 * self[p] + 1.1 * react[0][p] + up[p], 0.001);
    ult[p][1] = R(self[p] + react[1][p], 0.001);
    srv[p] = R(self[p] + react[0][p] + up[p], 0.001);
  }
  for (int k = 0; k <= 1; ++k) ult[2][k] = R((ult[0][k] - ult[1][k]) * 0.4 + ult[1][k], 0.001);
  srv[2] = R((srv[0] - srv[1]) * 0.4 + srv[1], 0.001);
  double md[3], vd[3];
  for (int k = 0; k <= 1; ++k) {
    md[k] = R((2 * ult[0][k] + ult[1][k]) / 6, 0.001);
    vd[k] = R((ult[0][k] + ult[2][k]) * 0.3, 0.001);
  }
  md[2] = R((2 * srv[0] + srv[1]) / 6, 0.001);
  vd[2] = R((srv[0] + srv[2]) * 0.3, 0.001);
  // Root 80 cm, lower face in tension: d' 8 + 1, d 71; D19 at 125.
  const double As = R(Area(8, 19.1), 0.01);
  const double p = R(As / 7100, 0.000001);
  const double ps = R(As / 6300, 0.000001);

  auto F3 = [](double v) { return Plain(v, 3); };
  std::vector<Line> e = {"フーチングの設計", ChapterTest::StampLine(), "$M0 フーチングの設計", "$1  1行.pfm",
                         "$M1 設計荷重", "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // ---- design loads
  Add({"$0  LG_402E.PFM      LG_402A.PZK", "01  a) 常  時", "10  13.90", "11  0.60", "12  0.80", "13  -8.340",
       "14  -11.120", "20  0.90", "21  1.10", "22  150.000", "23  " + F3(ult[0][0]), "24  135.000",
       "25  " + F3(ult[1][0]), "26  1.00", "27  1.00", "28  " + F3(srv[0]), "29  " + F3(srv[1]), "40  90.000",
       "41  150.000", "42  1.000", "43  1.00", "44  135.000", "75  1.00", "76  1.00", "70  0.000", "71  -6.000",
       "50  Pd3 = (" + F3(ult[0][0]) + "-" + F3(ult[1][0]) + ")/1.000x0.40+" + F3(ult[1][0]),
       "51  = " + F3(ult[2][0]), "52  Ps3 = (" + F3(srv[0]) + "-" + F3(srv[1]) + ")/1.000x0.40+" + F3(srv[1]),
       "53  = " + F3(srv[2])});
  // The reaction of the second case: 200 to nothing over 2.5 m, or 120 to 40.
  Add({"$1  LG_402B.PFM      LG_402B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時", "10  13.90", "11  0.60",
       "12  0.80", "13  -8.340", "14  -11.120", "20  1.00", "21  1.00", "22  " + F3(react[1][0]),
       "23  " + F3(ult[0][1]), "24  " + F3(react[1][1]), "25  " + F3(ult[1][1]), seismic ? "40  0.000" : "40  40.000",
       seismic ? "41  200.000" : "41  120.000", seismic ? "42  2.500" : "42  0.000", "43  1.00",
       "44  " + F3(react[1][1]),
       "50  Pd3 = (" + F3(ult[0][1]) + "-" + F3(ult[1][1]) + ")/1.000x0.40+" + F3(ult[1][1]),
       "51  = " + F3(ult[2][1])});
  // ---- section forces
  Add({"$M1 設計断面力", "$1  LG_420.PFM      LG_420.PZK", "01  p3)",
       "02  せん断力の照査位置は、外壁面よりｈ／２の位置で行う", "03  Ｌ'", "$0  LG_421A.PFM", "00  終局",
       "$0  LG_421E.PFM"});
  for (int i = 0; i <= 1; ++i)
    Add({"$0  LG_421F.PFM", i == 0 ? "00  常  時" : "00  地震時", "01  " + F3(ult[0][i]), "02  " + F3(ult[1][i]),
         "03  1.000", "04  " + F3(md[i]), "05  " + F3(vd[i]), "06  " + F3(ult[2][i]), "07  0.600"});
  Add({"$0  LG_421A.PFM", "00  使用", "$0  LG_421E.PFM", "$0  LG_421F.PFM", "00        ", "01  " + F3(srv[0]),
       "02  " + F3(srv[1]), "03  1.000", "04  " + F3(md[2]), "05  " + F3(vd[2]), "06  " + F3(srv[2]), "07  0.600"});
  // ---- preamble: materials of a new case, the footing's chloride pages
  Add({"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0", "$0  LG_230B.PFM",
       "$1  CW_DKG17.PFM    CW_DKG17.PZK", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040", "$0  LG_230D.PFM",
       "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅲ)", "$0  RCF_HGK52.PFM", "$0  RCF_HGK53.PFM   RCF_HGK53.PZK",
       "$0  LG_SCEX.PFM", "00  ⅳ)"});
  // ---- ultimate bending: the footing takes γb 1.0 in its second case
  Add({"$1  LG_431A.PFM"});
  for (int k = 0; k <= 1; ++k) {
    const double gb = k == 0 ? 1.1 : 1.0, gi = k == 0 ? 1.1 : 1.0;
    const double Mud = R(As * 345 / 10 * 0.71 * (1 - p * 345 / (1.7 * fcd[k])) / gb, 0.001);
    const double ratio = Up(gi * std::fabs(md[k]) / Mud);
    const int b = 20 * k;
    Add({K(b) + Field(md[k], 3, 9, "  "), K(b + 1) + Field(100, 1, 9, "  "), K(b + 2) + Field(80, 1, 9, "  "),
         K(b + 3) + Field(9, 1, 9, "  "), K(b + 4) + Field(71, 1, 9, "  "), K(b + 5) + "D19  ",
         K(b + 6) + Field(125, 0, 9, "  "), K(b + 7) + Field(As, 2, 9, "  "), K(b + 8) + Field(p, 6, 9, "  "),
         K(b + 9) + Field(gb, 2, 9, "  "), K(b + 10) + Field(Mud, 3, 9, "  "), K(b + 11) + Field(gi, 2, 9, "  "),
         K(b + 12) + Judge(ratio), K(b + 13) + Field(ratio, 3, 9, "  ")});
  }
  // ---- ultimate shear at h/2: 72 cm, d 63; γb 1.3 and 1.2
  const ShearCheck sh[3] = {Shear(63, ps, fcd[0], 1.3, 1.1, vd[0], 1.0), Shear(63, ps, fcd[1], 1.2, 1.0, vd[1], 1.0),
                           Shear(63, ps, 24.0, 1.0, 1.0, vd[2], 0.7)};
  Add({"$0  LG_431C.PFM"});
  for (int k = 0; k <= 1; ++k) {
    const int b = 20 * k;
    Add({K(b) + Field(vd[k], 3, 9, "  "), K(b + 1) + Field(sh[k].betaD, 3, 9, "  "),
         K(b + 2) + Field(sh[k].betaP, 3, 9, "  "), K(b + 3) + Field(1, 3, 9, "  "),
         K(b + 4) + Field(sh[k].fvcd, 3, 9, "  "), K(b + 5) + Field(k == 0 ? 1.3 : 1.2, 2, 9, "  "),
         K(b + 6) + Field(sh[k].Vcd, 3, 9, "  "), K(b + 7) + Field(k == 0 ? 1.1 : 1.0, 2, 9, "  "),
         K(b + 8) + Judge(sh[k].ratio), K(b + 16) + Field(sh[k].ratio, 3, 9, "  ")});
  }
  for (int k = 0; k <= 1; ++k) {
    const int b = 20 * k + 9;
    Add({K(b) + Field(72, 1, 9, "  "), K(b + 1) + Field(9, 1, 9, "  "), K(b + 2) + Field(63, 1, 9, "  "),
         K(b + 3) + "D19  ", K(b + 4) + Field(125, 0, 9, "  "), K(b + 5) + Field(As, 2, 9, "  "),
         K(b + 6) + Field(ps, 6, 9, "  ")});
  }
  // ---- serviceability: lower face, cover 8, wa = 8 x 0.0035
  const double np = 8 * p;
  const double k0 = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
  const double j0 = R(1 - k0 / 3, 0.000001);
  const double sse = R(md[2] * 1e6 / (As * 100) / j0 / 710, 0.001);
  const double w = R(1.1 * 1.041 * 1.0 * (32 + 0.7 * (12.5 - 1.91)) * sse / 200000, 0.000001);
  Add({"$1  LG_432A2.PFM", K(0) + Field(md[2], 3, 9, "  "), K(1) + Field(1, 2, 9, "  "), K(2) + Field(8, 1, 9, "  "),
       K(3) + Field(125, 1, 9, "  "), K(4) + Field(19.1, 1, 9, "  "), K(5) + Field(8, 3, 9, "  "),
       K(6) + Field(k0, 6, 9, "  "), K(7) + Field(j0, 6, 9, "  "), K(8) + Field(sse, 3, 9, "  "),
       K(9) + Field(200, 2, 9, "  "), K(10) + Field(0, 2, 9, "  "), K(11) + Field(w, 6, 9, "  "),
       K(12) + Field(0.0035, 4, 9, "  "), K(13) + Field(0.028, 6, 9, "  "), K(14) + (w > 0.028 ? "OUT" : "OK"),
       K(15) + Field(1.041, 3, 9, "  "), K(16) + Field(1, 3, 9, "  ")});
  Add({"$0  LG_432C.PFM", K(0) + Field(vd[2], 3, 9, "  "), K(1) + Field(sh[2].betaD, 3, 9, "  "),
       K(2) + Field(sh[2].betaP, 3, 9, "  "), K(3) + Field(1, 3, 9, "  "), K(4) + Field(sh[2].fvcd, 3, 9, "  "),
       K(5) + Field(1, 2, 9, "  "), K(6) + Field(sh[2].Vcd, 3, 9, "  "),
       K(7) + Field(R(0.7 * sh[2].Vcd, 0.001), 3, 9, "  "), K(9) + Judge(sh[2].ratio), K(10) + Field(72, 3, 9, "  "),
       K(11) + Field(9, 1, 9, "  "), K(12) + Field(63, 1, 9, "  "), K(13) + "D19  ", K(14) + Field(125, 0, 9, "  "),
       K(15) + Field(As, 2, 9, "  "), K(16) + Field(ps, 6, 9, "  ")});
  // ---- chloride: new-case inputs (Dk 0.1, D0 200, γcl 1.3, t 30, Clim 1.2)
  const double wl = R(3 * sse / 200000, 0.000001);
  const double Dd = R(0.1 + (w / 0.028) * (w / 0.028) * wl * 200, 0.001);
  const double Cd = R(1.3 * 9.0 * std::erfc(8 / (2 * std::sqrt(Dd * 30))), 0.001);
  const double ion = R(Cd / 1.2, 0.000001);
  Add({"$1  LG_433i.PFM", K(0) + Field(30, 0, 9, "  "), K(1) + Field(200, 3, 9, "  "), K(15) + Field(9, 3, 9, "  "),
       K(16) + Field(1.3, 2, 9, "  "), K(2) + Field(0.1, 3, 9, "  "), K(3) + Field(sse, 3, 9, "  "),
       K(4) + Field(200, 2, 9, "  "), K(5) + Field(0, 2, 9, "  "), K(6) + Field(w, 6, 9, "  "),
       K(7) + Field(0.028, 6, 9, "  "), K(8) + Field(wl, 6, 9, "  "), K(9) + Field(8, 3, 9, "  "),
       K(10) + Field(Dd, 3, 9, "  "), Line(K(11), Cd, 0.0011), K(12) + Field(1.2, 3, 9, "  "),
       K(13) + Field(1, 2, 9, "  "), Line(K(17), ion, 0.001), K(18) + (ion > 1 ? "OUT" : "OK")});
  // ---- concrete stress
  const double sc = R(2 * md[2] * 1e6 / (k0 * j0 * 1000 * 710 * 710), 0.1);
  Add({"$0  LG_253.PFM", "$0  1行.pfm", "$0  LG_253I1.PFM", K(0) + Field(md[2], 3, 9, "  "),
       K(1) + Field(k0, 3, 9, "  "), K(2) + Field(j0, 5, 9, "  "), K(3) + Field(100, 1, 9, "  "),
       K(4) + Field(71, 1, 9, "  "), K(5) + Field(1, 2, 9, "  "), K(6) + Field(sc, 1, 9, "  "),
       K(7) + Field(9.6, 1, 9, "  "), K(8) + "    " + (sc > 9.6 ? "OUT" : "OK")});

  PrnSub04G::PrintFootingG();
  Expect(ChapterTest::Lines("PRINT04G.PDT"), e);
}

TEST_P(WholeCaseFootingChapters, PullOutChapter) {
  const bool seismic = GetParam() == 1;
  // Front wall: the largest design load 4.0 m below the top of the
  // profiles: 1.1 x (4 + 2) x 4 normal; (6 + 1) x 4 + dynamic water
  // 7/8 x 0.12 x 10.1 x √(4 x 4) seismic, 6 x 4 + 1 x 4 pull-back. Base
  // slab: the most negative design load, at the heel in the second case;
  // the normal case pulls nothing. One counterfort of two carries 2.0 m.
  const double P[2][2] = {{26.4, seismic ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 28.0},
                          {0.0, seismic ? 84.7 : 42.7}};
  PrnSub06G::PrintPullOutG();
  Expect(ChapterTest::Lines("PRINT06G.PDT"), CounterfortChapterLines::PullOutChapter(P));
}

TEST_P(WholeCaseFootingChapters, CounterfortChapter) {
  PrnSub05G::PrintCounterfortG();
  Expect(ChapterTest::Lines("PRINT05G.PDT"),
         CounterfortChapterLines::CounterfortChapter(GetParam() == 1, "001 5-3.扶壁の有効幅"));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseFootingChapters, ::testing::Values(1, 2));

}  // namespace
