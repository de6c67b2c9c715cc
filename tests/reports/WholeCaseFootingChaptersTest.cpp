// The engine's whole case with a footing, sloped (limitstate/WholeCaseFooting.h)
// and level (limitstate/WholeCaseLevelFooting.h, the same counterforts and
// joints), through chapters 3 to 6 of the limit-state report, line by line,
// under 常時＋地震時 and 常時＋引き波時. The values are worked out here and in
// reports/MemberCheckLines.h by hand from the loads of the case, as the
// engine's whole-case test works them out, with the case's rounding and ratios rounded up; the two values
// of the chloride check that the engine forms with its own error function
// are compared within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "design/Session.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/FootingChapterLimitState.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapterLimitState.h"
#include "reports/WholeCaseChapterFixture.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

// The second-case pattern and the shape type: 0 sloped, 1 level footing.
class WholeCaseFootingShapes : public WholeCaseFixtureBase<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    Calculate(std::get<1>(GetParam()) == 1 ? WholeCaseLevelFooting::Set : WholeCaseFooting::Set,
              std::get<0>(GetParam()));
  }
  bool Seismic() const { return std::get<0>(GetParam()) == 1; }
};

// The base slab behind the footing, the same behind the sloped and the
// level one: the block is 4.0 m deep with the 1.0 m footing in front, and
// under the pull-back pattern the second case is computed from key 64.
TEST_P(WholeCaseFootingShapes, BaseSlabChapterTest) {
  ReportFiles::Run run;
  BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapterTest(SlabLoads::Footing(Seismic())));
}

TEST_P(WholeCaseFootingShapes, FootingChapterTest) {
  const bool seismic = Seismic();
  const bool level = std::get<1>(GetParam()) == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  // A cantilever 1.0 m long, 0.6 m thick at the tip and at the root 0.8
  // (the haunch of the sloped footing) or 0.6 (level). Own weight 13.9 x
  // the thickness; reaction 70 -> 40 over the 4.0 m deep block (normal),
  // 200 over 2.5 m (seismic), 120 -> 40 (pull-back); uplift 6 from x 1.0 (the
  // root) falling to 0 at the heel, in the normal case only.
  const double hRoot = level ? 0.6 : 0.8;
  const double self[2] = {R(-13.9 * 0.6, 0.001), R(-13.9 * hRoot, 0.001)};
  const double react[2][2] = {{70, R(70 - 30.0 / 4, 0.001)},
                              {seismic ? 200.0 : 120.0, seismic ? R(200 * (1 - 1 / 2.5), 0.001) : R(120 - 80.0 / 4, 0.001)}};
  const double up[2] = {0, -6};
  double ult[3][2], srv[3];
  for (int p = 0; p <= 1; ++p) {
    ult[p][0] = R(0.9 * self[p] + 1.1 * react[0][p] + up[p], 0.001);
    ult[p][1] = R(self[p] + react[1][p], 0.001);
    srv[p] = R(self[p] + react[0][p] + up[p], 0.001);
  }
  // The shear section at half the root thickness from the root, L' from the
  // tip; the load there interpolated from the root.
  const double half = hRoot / 2, span2 = 1.0 - half;
  for (int k = 0; k <= 1; ++k) ult[2][k] = R((ult[0][k] - ult[1][k]) * half + ult[1][k], 0.001);
  srv[2] = R((srv[0] - srv[1]) * half + srv[1], 0.001);
  double md[3], vd[3];
  for (int k = 0; k <= 1; ++k) {
    md[k] = R((2 * ult[0][k] + ult[1][k]) / 6, 0.001);
    vd[k] = R((ult[0][k] + ult[2][k]) * 0.5 * span2, 0.001);
  }
  md[2] = R((2 * srv[0] + srv[1]) / 6, 0.001);
  vd[2] = R((srv[0] + srv[2]) * 0.5 * span2, 0.001);
  ASSERT_GT(md[0], 0);  // the lower face in tension throughout
  ASSERT_GT(md[1], 0);
  ASSERT_GT(md[2], 0);
  // Root section, lower face: cover 8, d' 8 + 1; D19 at 125. The shear
  // section's thickness lies on the line from the root to the tip.
  const Section root{hRoot * 100, 8, 9, 19.1, 0, 125};
  const double As = root.As(), p = root.p();
  const double hShear = R(((0.6 - hRoot) * half + hRoot) * 100, 0.1), dShear = hShear - 9;
  const double ps = R(As / (100 * dShear), 0.000001);

  auto F3 = [](double v) { return Plain(v, 3); };
  const std::string thickness = Plain(hRoot, 2), selfRoot = F3(self[1]);
  const std::string pd3 = ")/1.000x" + Plain(half, 2) + "+";
  std::vector<Line> e = {"フーチングの設計", ChapterTest::StampLine(), "$M0 フーチングの設計", "$1  1行.pfm",
                         "$M1 設計荷重", "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // ---- design loads
  Add({"$0  LG_402E.PFM      LG_402A.PZK", "01  a) 常  時", "10  13.90",
       "15  -(鉄筋コンクリートの水中単位体積重量) × 厚さ", "11  0.60", "12  " + thickness,
       "13  -8.340", "14  " + selfRoot, "20  0.90", "21  1.10", "22  70.000", "23  " + F3(ult[0][0]),
       "24  " + F3(react[0][1]), "25  " + F3(ult[1][0]), "26  1.00", "27  1.00", "28  " + F3(srv[0]),
       "29  " + F3(srv[1]), "40  40.000", "41  70.000", "42  1.000", "43  1.00", "44  " + F3(react[0][1]), "75  1.00",
       "76  1.00", "70  0.000", "71  -6.000", "50  Pd3 = (" + F3(ult[0][0]) + "-" + F3(ult[1][0]) + pd3 + F3(ult[1][0]),
       "51  = " + F3(ult[2][0]) + " kN/m$U2$Z", "52  Ps3 = (" + F3(srv[0]) + "-" + F3(srv[1]) + pd3 + F3(srv[1]),
       "53  = " + F3(srv[2]) + " kN/m$U2$Z"});
  // The reaction of the second case: 200 to nothing over 2.5 m, or 120 to 40.
  Add({"$1  LG_402B.PFM      LG_402B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時", "10  13.90",
       "15  -(鉄筋コンクリートの水中単位体積重量) × 厚さ", "11  0.60",
       "12  " + thickness, "13  -8.340", "14  " + selfRoot, "20  1.00", "21  1.00", "22  " + F3(react[1][0]),
       "23  " + F3(ult[0][1]), "24  " + F3(react[1][1]), "25  " + F3(ult[1][1]), seismic ? "40  0.000" : "40  40.000",
       seismic ? "41  200.000" : "41  120.000", seismic ? "42  2.500" : "42  0.000", "43  1.00",
       "44  " + F3(react[1][1]), "50  Pd3 = (" + F3(ult[0][1]) + "-" + F3(ult[1][1]) + pd3 + F3(ult[1][1]),
       "51  = " + F3(ult[2][1]) + " kN/m$U2$Z"});
  // ---- section forces
  Add({"$M1 設計断面力", "$1  LG_420.PFM      LG_420.PZK", "01  p3",
       "02  せん断力の照査位置は、外壁面よりｈ／２の位置で行う", "03  Ｌ'", "$0  LG_421A.PFM", "00  終局",
       "$0  LG_421E.PFM"});
  for (int i = 0; i <= 1; ++i)
    Add({"$0  LG_421F.PFM", i == 0 ? "00  常  時" : seismic ? "00  地震時" : "00  引き波時", "01  " + F3(ult[0][i]), "02  " + F3(ult[1][i]),
         "03  1.000", "04  " + F3(md[i]), "05  " + F3(vd[i]), "06  " + F3(ult[2][i]), "07  " + F3(span2)});
  Add({"$0  LG_421A.PFM", "00  使用", "$0  LG_421E.PFM", "$0  LG_421F.PFM", "00  常  時", "01  " + F3(srv[0]),
       "02  " + F3(srv[1]), "03  1.000", "04  " + F3(md[2]), "05  " + F3(vd[2]), "06  " + F3(srv[2]),
       "07  " + F3(span2)});
  // ---- preamble: materials of a new case, the footing's chloride pages
  Add({"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", seismic ? "99  地震時" : "99  引き波時",
       "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0", "$0  LG_230B.PFM",
       "$1  CW_DKG17.PFM    CW_DKG17.PZK", "00  ⅰ)", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
       "$0  LG_230D.PFM", "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM",
       "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "$0  LG_SCEX.PFM", "00  ⅲ)"});
  // ---- ultimate bending at the root: the footing takes γb 1.0 in its
  // second case
  // The second column of the checks is headed by the second case's name.
  const char* const secondCase = seismic ? "99  地震時" : "99  引き波時";
  Add({"$1  LG_431A.PFM", secondCase});
  for (int k = 0; k <= 1; ++k) {
    const double gb = k == 0 ? 1.1 : 1.0, gi = k == 0 ? 1.1 : 1.0;
    const Bend bend = Bending(root, fcd[k], gb, gi, md[k]);
    const int b = 20 * k;
    Add({K(b) + Field(md[k], 3, 9, "  "), K(b + 1) + Field(100, 1, 9, "  "), K(b + 2) + Field(root.h, 1, 9, "  "),
         K(b + 3) + Field(9, 1, 9, "  "), K(b + 4) + Field(root.d(), 1, 9, "  "), K(b + 5) + "D19  ",
         K(b + 6) + Field(125, 0, 9, "  "), K(b + 7) + Field(As, 2, 9, "  "), K(b + 8) + Field(p, 6, 9, "  "),
         K(b + 9) + Field(gb, 2, 9, "  "), K(b + 10) + Field(bend.Mud, 3, 9, "  "), K(b + 11) + Field(gi, 2, 9, "  "),
         K(b + 12) + Judge(bend.ratio), K(b + 13) + Field(bend.ratio, 3, 9, "  ")});
  }
  // ---- ultimate shear at h/2 with the root's d'; γb 1.3 and 1.2
  const ShearCheck sh[3] = {ShearWeb(100, dShear, ps, fcd[0], 1.3, 1.1, vd[0], 1.0),
                           ShearWeb(100, dShear, ps, fcd[1], 1.2, 1.0, vd[1], 1.0),
                           ShearWeb(100, dShear, ps, 24.0, 1.0, 1.0, vd[2], 0.7)};
  Add({"$0  LG_431C.PFM", secondCase});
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
    Add({K(b) + Field(hShear, 1, 9, "  "), K(b + 1) + Field(9, 1, 9, "  "), K(b + 2) + Field(dShear, 1, 9, "  "),
         K(b + 3) + "D19  ", K(b + 4) + Field(125, 0, 9, "  "), K(b + 5) + Field(As, 2, 9, "  "),
         K(b + 6) + Field(ps, 6, 9, "  ")});
  }
  // ---- serviceability: lower face, cover 8, wa = 8 x 0.0035
  const Srv v = Service(root, 0.0035, 9.0, md[2]);
  Add({"$1  LG_432A2.PFM", K(0) + Field(md[2], 3, 9, "  "), K(1) + Field(1, 2, 9, "  "), K(2) + Field(8, 1, 9, "  "),
       K(3) + Field(125, 1, 9, "  "), K(4) + Field(19.1, 1, 9, "  "), K(5) + Field(8, 3, 9, "  "),
       K(6) + Field(v.k, 6, 9, "  "), K(7) + Field(v.j, 6, 9, "  "), K(8) + Field(v.sse, 3, 9, "  "),
       K(9) + Field(200, 2, 9, "  "), K(10) + Field(0, 2, 9, "  "), K(11) + Field(v.w, 6, 9, "  "),
       K(12) + Field(0.0035, 4, 9, "  "), K(13) + Field(v.wlim, 6, 9, "  "), K(14) + (v.w > v.wlim ? "OUT" : "OK"),
       K(15) + Field(1.041, 3, 9, "  "), K(16) + Field(1, 3, 9, "  ")});
  Add({"$0  LG_432C.PFM", K(0) + Field(vd[2], 3, 9, "  "), K(1) + Field(sh[2].betaD, 3, 9, "  "),
       K(2) + Field(sh[2].betaP, 3, 9, "  "), K(3) + Field(1, 3, 9, "  "), K(4) + Field(sh[2].fvcd, 3, 9, "  "),
       K(5) + Field(1, 2, 9, "  "), K(6) + Field(sh[2].Vcd, 3, 9, "  "),
       K(7) + Field(R(0.7 * sh[2].Vcd, 0.001), 3, 9, "  "), K(9) + Judge(sh[2].ratio),
       K(10) + Field(hShear, 3, 9, "  "), K(11) + Field(9, 1, 9, "  "), K(12) + Field(dShear, 1, 9, "  "),
       K(13) + "D19  ", K(14) + Field(125, 0, 9, "  "), K(15) + Field(As, 2, 9, "  "), K(16) + Field(ps, 6, 9, "  ")});
  // ---- chloride: surface chloride 9.0 and the inputs of a new case (Dk
  // 0.1, D0 200, γcl 1.3, t 30, Clim 1.2)
  Add({"$1  LG_433i.PFM", K(0) + Field(30, 0, 9, "  "), K(1) + Field(200, 3, 9, "  "), K(15) + Field(9, 3, 9, "  "),
       K(16) + Field(1.3, 2, 9, "  "), K(2) + Field(0.1, 3, 9, "  "), K(3) + Field(v.sse, 3, 9, "  "),
       K(4) + Field(200, 2, 9, "  "), K(5) + Field(0, 2, 9, "  "), K(6) + Field(v.w, 6, 9, "  "),
       K(7) + Field(v.wlim, 6, 9, "  "), K(8) + Field(v.wl, 6, 9, "  "), K(9) + Field(8, 3, 9, "  "),
       K(10) + Field(v.Dd, 3, 9, "  "), Line(K(11), v.Cd, 0.0011), K(12) + Field(1.2, 3, 9, "  "),
       K(13) + Field(1, 2, 9, "  "), Line(K(17), v.ratio, 0.001), K(18) + (v.ratio > 1 ? "OUT" : "OK")});
  // ---- concrete stress
  Add({"$0  LG_253.PFM", "$0  1行.pfm", "$0  LG_253I1.PFM", K(0) + Field(md[2], 3, 9, "  "),
       K(1) + Field(v.k, 3, 9, "  "), K(2) + Field(v.j, 5, 9, "  "), K(3) + Field(100, 1, 9, "  "),
       K(4) + Field(root.d(), 1, 9, "  "), K(5) + Field(1, 2, 9, "  "), K(6) + Field(v.sc, 1, 9, "  "),
       K(7) + Field(9.6, 1, 9, "  "), K(8) + "    " + (v.sc > 9.6 ? "OUT" : "OK")});

  ReportFiles::Run run;
  FootingChapterLimitState::PrintFootingLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT04G.PDT"), e);
}

TEST_P(WholeCaseFootingShapes, PullOutChapterTest) {
  const bool seismic = Seismic();
  // Front wall: the largest design load 4.0 m below the top of the
  // profiles: 1.1 x (4 + 2) x 4 normal; (6 + 1) x 4 + dynamic water
  // 7/8 x 0.12 x 10.1 x √(4 x 4) seismic, 6 x 4 pull-back (earth pressure alone). Base
  // slab: the most negative design load, at the heel in both cases: 0.9 x
  // -102 (dead) + 0.8 x -10 (surcharge) + 1.1 x 40 (reaction) + 1.1 x 50.5
  // (water) + 0.9 x -10 (back pressure) = -9.25 normal. One counterfort of
  // two carries 2.0 m.
  const double P[2][2] = {{26.4, seismic ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 24.0},
                          {9.25, seismic ? 68.5 : 26.5}};  // -102 - 5 + 50.5 - 12; -102 - 3 + 40 + 50.5 - 12
  ReportFiles::Run run;
  PullOutChapterLimitState::PrintPullOutLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT06G.PDT"), PullOutChapterTest(P, seismic));
}

TEST_P(WholeCaseFootingShapes, CounterfortChapterTest) {
  ReportFiles::Run run;
  CounterfortChapterLimitState::PrintCounterfortLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT05G.PDT"), CounterfortChapterTest(Seismic(), false, 5));
}

INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFootingShapes,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1)));

}  // namespace
