// The engine's whole case with a footing, sloped (limitstate/WholeCaseFooting.h)
// and level (limitstate/WholeCaseLevelFooting.h, the same counterforts and
// joints), through chapters 4, 5 and 6 of the limit-state report, line by
// line, under 常時＋地震時 and 常時＋引き波時. The values are worked out here
// by hand from the loads of the case, as the engine's whole-case test works
// them out, with the case's rounding and ratios rounded up; the two values
// of the chloride check that the engine forms with its own error function
// are compared within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub04G.h"
#include "reports/PrnSub05G.h"
#include "reports/PrnSub06G.h"

namespace {

using namespace HandLines;

// The second-case pattern and the shape type: 0 sloped, 1 level footing.
class WholeCaseFootingShapes : public LimitStateFixture,
                               public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    const auto pattern = static_cast<std::int16_t>(std::get<0>(GetParam()));
    if (std::get<1>(GetParam()) == 1) WholeCaseLevelFooting::Set(pattern);
    else WholeCaseFooting::Set(pattern);
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

TEST_P(WholeCaseFootingShapes, FootingChapter) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  const bool level = std::get<1>(GetParam()) == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  // A cantilever 1.0 m long, 0.6 m thick at the tip and at the root 0.8
  // (the haunch of the sloped footing) or 0.6 (level). Own weight 13.9 x
  // the thickness; reaction 150 -> 90 over the 4.0 m deep block (normal),
  // 200 over 2.5 m (seismic), 120 -> 40 (pull-back); uplift 6 from x 1.0 (the
  // root) falling to 0 at the heel, in the normal case only.
  const double hRoot = level ? 0.6 : 0.8;
  const double self[2] = {R(-13.9 * 0.6, 0.001), R(-13.9 * hRoot, 0.001)};
  const double react[2][2] = {{150, R(150 - 60.0 / 4, 0.001)},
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
  Add({"$0  LG_402E.PFM      LG_402A.PZK", "01  a) 常  時", "10  13.90", "11  0.60", "12  " + thickness,
       "13  -8.340", "14  " + selfRoot, "20  0.90", "21  1.10", "22  150.000", "23  " + F3(ult[0][0]),
       "24  " + F3(react[0][1]), "25  " + F3(ult[1][0]), "26  1.00", "27  1.00", "28  " + F3(srv[0]),
       "29  " + F3(srv[1]), "40  90.000", "41  150.000", "42  1.000", "43  1.00", "44  " + F3(react[0][1]), "75  1.00",
       "76  1.00", "70  0.000", "71  -6.000", "50  Pd3 = (" + F3(ult[0][0]) + "-" + F3(ult[1][0]) + pd3 + F3(ult[1][0]),
       "51  = " + F3(ult[2][0]), "52  Ps3 = (" + F3(srv[0]) + "-" + F3(srv[1]) + pd3 + F3(srv[1]),
       "53  = " + F3(srv[2])});
  // The reaction of the second case: 200 to nothing over 2.5 m, or 120 to 40.
  Add({"$1  LG_402B.PFM      LG_402B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時", "10  13.90", "11  0.60",
       "12  " + thickness, "13  -8.340", "14  " + selfRoot, "20  1.00", "21  1.00", "22  " + F3(react[1][0]),
       "23  " + F3(ult[0][1]), "24  " + F3(react[1][1]), "25  " + F3(ult[1][1]), seismic ? "40  0.000" : "40  40.000",
       seismic ? "41  200.000" : "41  120.000", seismic ? "42  2.500" : "42  0.000", "43  1.00",
       "44  " + F3(react[1][1]), "50  Pd3 = (" + F3(ult[0][1]) + "-" + F3(ult[1][1]) + pd3 + F3(ult[1][1]),
       "51  = " + F3(ult[2][1])});
  // ---- section forces
  Add({"$M1 設計断面力", "$1  LG_420.PFM      LG_420.PZK", "01  p3)",
       "02  せん断力の照査位置は、外壁面よりｈ／２の位置で行う", "03  Ｌ'", "$0  LG_421A.PFM", "00  終局",
       "$0  LG_421E.PFM"});
  for (int i = 0; i <= 1; ++i)
    Add({"$0  LG_421F.PFM", i == 0 ? "00  常  時" : "00  地震時", "01  " + F3(ult[0][i]), "02  " + F3(ult[1][i]),
         "03  1.000", "04  " + F3(md[i]), "05  " + F3(vd[i]), "06  " + F3(ult[2][i]), "07  " + F3(span2)});
  Add({"$0  LG_421A.PFM", "00  使用", "$0  LG_421E.PFM", "$0  LG_421F.PFM", "00        ", "01  " + F3(srv[0]),
       "02  " + F3(srv[1]), "03  1.000", "04  " + F3(md[2]), "05  " + F3(vd[2]), "06  " + F3(srv[2]),
       "07  " + F3(span2)});
  // ---- preamble: materials of a new case, the footing's chloride pages
  Add({"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0", "$0  LG_230B.PFM",
       "$1  CW_DKG17.PFM    CW_DKG17.PZK", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040", "$0  LG_230D.PFM",
       "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅲ)", "$0  RCF_HGK52.PFM", "$0  RCF_HGK53.PFM   RCF_HGK53.PZK",
       "$0  LG_SCEX.PFM", "00  ⅳ)"});
  // ---- ultimate bending at the root: the footing takes γb 1.0 in its
  // second case
  Add({"$1  LG_431A.PFM"});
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

  PrnSub04G::PrintFootingG();
  Expect(ChapterTest::Lines("PRINT04G.PDT"), e);
}

TEST_P(WholeCaseFootingShapes, PullOutChapter) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  // Front wall: the largest design load 4.0 m below the top of the
  // profiles: 1.1 x (4 + 2) x 4 normal; (6 + 1) x 4 + dynamic water
  // 7/8 x 0.12 x 10.1 x √(4 x 4) seismic, 6 x 4 + 1 x 4 pull-back. Base
  // slab: the most negative design load, at the heel in the second case;
  // the normal case pulls nothing. One counterfort of two carries 2.0 m.
  const double P[2][2] = {{26.4, seismic ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 28.0},
                          {0.0, seismic ? 84.7 : 42.7}};
  const struct {
    const char* bar;
    int pitch, count;
    double As;
  } joints[2] = {{"D16 ", 200, 10, R(Area(10, 15.9), 0.01)}, {"D19 ", 250, 8, R(Area(8, 19.1), 0.01)}};
  std::vector<Line> e = {"抜け出しの検討", ChapterTest::StampLine(), "$M0 抜け出しに対する検討", "$1  LG_601.PFM",
                         "$0  LG_602.PFM"};
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j) {
      const int r = 20 * (2 * k + j);
      const double Td = R(P[k][j] * 2.0, 0.001);
      // SwGb 0: γb 1.1 of the normal case in both cases.
      const double Nud = R(joints[k].As * 345 / 10 / 1.1, 0.001);
      const double gi = j == 0 ? 1.1 : 1.0;
      const double ratio = Td == 0 ? 0.0 : Up(gi * Td / Nud);
      for (const Line& l :
           std::vector<Line>{K(r) + Field(P[k][j], 3, 9, " "), K(r + 1) + Field(2, 3, 9, " "),
                             K(r + 2) + Field(Td, 3, 9, " "), K(r + 3) + joints[k].bar,
                             K(r + 4) + Field(joints[k].pitch, 0, 9, " "), K(r + 5) + Field(2, 0, 9, " "),
                             K(r + 6) + Field(joints[k].count, 0, 9, " "), K(r + 7) + Field(joints[k].As, 2, 9, " "),
                             K(r + 8) + Field(1.1, 2, 9, " "), K(r + 9) + Field(Nud, 3, 9, " "),
                             K(r + 10) + Field(gi, 2, 9, " "), K(r + 11) + Judge(ratio),
                             K(r + 12) + Field(ratio, 3, 9, " ")})
        e.push_back(l);
    }
  PrnSub06G::PrintPullOutG();
  Expect(ChapterTest::Lines("PRINT06G.PDT"), e);
}

// One load face of the counterfort tables as the engine's whole-case test
// lists them, from the top down.
struct Face {
  double P, H, kei;
  int tp;
  double y;
};

TEST_P(WholeCaseFootingShapes, CounterfortChapter) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto F3 = [](double v) { return Plain(v, 3); };
  std::vector<Line> e = {"扶壁の設計", ChapterTest::StampLine(), "$M0 扶壁の設計", "$1  1行.pfm", "$M1 設計断面力",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };

  // ---- load tables. Pressures grow linearly from the top of the profiles
  // at 1.0: earth pressure e and residual water r per metre (4 and 2 in
  // profile 1, 6 and 1 in profile 2; no residual water in the pull-back
  // case). One counterfort of two carries 2.0 m. Sections Ａ, Ｂ, Ｃ at
  // -3.5, -2.0, -0.5: 4.5, 3.0 and 1.5 m below the top.
  const double depth[3] = {4.5, 3.0, 1.5};
  double sectionS[3][3], sectionM[3][3];  // [combination][section]
  struct Combination {
    int s, c;
    double e, r, gD, gS;
  };
  const Combination combos[3] = {{0, 0, 4, 2, 1.1, 1.1}, {1, 0, 4, 2, 1.0, 1.0}, {0, 1, 6, seismic ? 1.0 : 0.0, 1.0, 1.0}};
  for (int ci = 0; ci < 3; ++ci) {
    const Combination& cb = combos[ci];
    const double e4 = cb.e, r = cb.r;
    std::vector<Face> faces;
    if (r > 0) {
      faces = {{0, 1.5, 0.5, 0, 1.0},       {1.5 * e4, 1.5, 0.5, 0, 0.5}, {1.5 * r, 1.5, 0.5, 1, 0.5},
               {1.5 * e4, 1.5, 0.5, 0, 1.0}, {3 * e4, 1.5, 0.5, 0, 0.5},   {1.5 * r, 1.5, 0.5, 1, 1.0},
               {3 * r, 1.5, 0.5, 1, 0.5},    {3 * e4, 1.5, 0.5, 0, 1.0},   {4.5 * e4, 1.5, 0.5, 0, 0.5},
               {3 * r, 1.5, 0.5, 1, 1.0},    {4.5 * r, 1.5, 0.5, 1, 0.5}};
    } else {
      faces = {{0, 1.0, 0.5, 0, 1.167},       {e4, 1.0, 0.5, 0, 0.833},   {e4, 0.5, 0.5, 0, 0.333},
               {1.5 * e4, 0.5, 0.5, 0, 0.167}, {0, 0.5, 1.0, 3, 0.25},     {1.5 * e4, 1.5, 0.5, 0, 1.0},
               {3 * e4, 1.5, 0.5, 0, 0.5},     {0, 1.5, 1.0, 3, 0.75},     {3 * e4, 1.5, 0.5, 0, 1.0},
               {4.5 * e4, 1.5, 0.5, 0, 0.5},   {0, 1.5, 1.0, 3, 0.75}};
    }
    // Ｃ after the last face above -0.5, Ｂ after the last above -2.0.
    const int lastC = r > 0 ? 2 : 4, lastB = r > 0 ? 6 : 7;
    if (cb.s == 0 && cb.c == 0) Add({"$0  LG_502.PFM      LG_502A.PZK", "01  a) 常  時"});
    if (cb.c == 1)
      Add({"$1  LG_502.PFM      LG_502B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時"});
    Add({cb.s == 1 ? "$1  LG_510A.PFM" : "$0  LG_510A.PFM", cb.s == 0 ? "00  終局" : "00  使用"});
    // The dynamic water pressure of the seismic case at each section:
    // 7/12 kh γw √H h^1.5 (kh 0.12, γw 10.1, H 4.0) over 2.0 m at 0.4 h.
    const bool dw = cb.c == 1 && seismic;
    double Pdw[3], Hdw[3] = {0, 0, 0}, Gy[3], Mdw[3] = {0, 0, 0};
    for (int k = 0; k <= 2; ++k) {
      Pdw[k] = R(7.0 / 12 * 0.12 * 10.1 * 2 * std::pow(depth[k], 1.5), 0.001);
      Hdw[k] = dw ? R(Pdw[k] * 2.0, 0.001) : 0;
      Gy[k] = R(0.4 * depth[k], 0.001);
      Mdw[k] = dw ? R(Hdw[k] * Gy[k], 0.001) : 0;
    }
    auto DwRow = [&](int k) {
      Add({"$0  LG_510B.PFM", "01  Ｐdw", "02      ", "03  " + F3(Pdw[k]) + " x ", "04  1.00 x", "05  2.000", "06  ",
           "07  " + F3(Hdw[k]), "08  " + F3(Gy[k]), "09  " + F3(Mdw[k])});
    };
    double sumS = 0, sumM = 0, carry = 0;
    auto Section = [&](int k, double below) {
      // The resultant's arm about the section and about the next below.
      const double y0 = sumS > 0.0001 ? R(sumM / sumS, 0.001) : 0;
      const double yNext = below + y0;
      const double mCarry = R(yNext * sumS, 0.001);
      sectionS[ci][k] = sumS + Hdw[k];
      sectionM[ci][k] = sumM + Mdw[k];
      if (dw) {
        DwRow(k);
        Add({"$0  LG_510G.PFM", "07  " + F3(sectionS[ci][k]), "08  " + F3(sectionM[ci][k])});
      } else {
        Add({"$0  LG_510C.PFM"});
      }
      Add({k == 2 ? "00  Ｃ " : "00  Ｂ ", "01  " + F3(sumS), "02  " + F3(y0), "03  " + F3(sumM),
           "05  " + F3(yNext), "06  " + F3(mCarry)});
      carry = mCarry;
      sumM = carry;
    };
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const Face& f = faces[i];
      const double gf = f.tp == 0 ? cb.gD : f.tp == 1 ? cb.gS : 1.0;
      const double S = R(f.kei * f.P * gf * f.H * 2.0, 0.001);
      const double M = R(f.y * S, 0.001);
      Add({"$0  LG_510B.PFM", "01  " + std::to_string(i + 1), f.kei == 1.0 ? Line("02       ") : Line("02  0.5 x"),
           "03  " + F3(f.P) + " x ", "04  " + Plain(gf, 2) + " x", "05  " + F3(f.H) + " x", "06  2.000",
           "07  " + F3(S), "08  " + F3(f.y), "09  " + F3(M)});
      sumS += S;
      sumM += M;
      // Ｃ carries down 1.5 m to Ｂ, Ｂ 1.5 m to Ａ.
      if (static_cast<int>(i) == lastC || static_cast<int>(i) == lastB) Section(static_cast<int>(i) == lastC ? 2 : 1, 1.5);
    }
    sectionS[ci][0] = sumS + Hdw[0];
    sectionM[ci][0] = sumM + Mdw[0];
    if (dw) DwRow(0);
    Add({"$0  LG_510D.PFM", "01  " + F3(sectionS[ci][0]), "02  " + F3(sectionM[ci][0])});
  }

  // ---- effective height (port standard) and width (slabs on both sides):
  // the back edge from (2.0, 5.0) to (4.0, 0.5); layers 1 and 2 hold bars.
  const double h[3] = {300.0, 233.3, 166.7};
  const double b[3] = {250.0, 230.0, 155.0};
  const double rule[3] = {305.0, 230.0, 155.0};
  Add({"$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK"});
  for (int k = 0; k <= 2; ++k)
    Add({"00" + std::to_string(k + 2) + " d" + std::to_string(k + 1) + " = " + Plain(h[k], 1) + " - 12.0 = " +
         Plain(h[k] - 12, 1) + " (cm)"});
  Add({"$0  2行.pfm", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK", "001 5-3.扶壁の有効幅", "002 250.0"});
  for (int k = 0; k <= 2; ++k)
    Add({"$0  VT_526C.PFM", "000 be" + std::to_string(k + 1), "001 40.0", "002 20.0",
         "003 " + Field(2 * depth[k] * 100, 1, 6), "004 " + Plain(rule[k], 1), "005 " + Plain(b[k], 1)});
  // ---- preamble
  Add({"$M1 部材の検討", "$1  1行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0", "$0  LG_530A.PFM",
       "00  ⅱ)", "$0  CW_DKG17.PFM    CW_DKG17.PZK", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
       "$0  LG_530B.PFM", "00  ⅱ)", "01  ⅲ)", "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅳ)", "$0  RCF_HGK52.PFM",
       "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "$0  LG_SCEX.PFM", "00  ⅴ)"});
  // ---- sections: six D25 (four in layer 1, two in layer 2), their area
  // projected on the back edge's slope (port standard).
  const double cosTheta = 4.5 / std::hypot(4.5, 2.0);
  const double As0 = R(Area(6, 25.4), 0.01);
  const double As = R(As0 * cosTheta, 0.01);
  double d[3], p[3], x[3], kT[3], xT[3];
  for (int k = 0; k <= 2; ++k) {
    d[k] = h[k] - 12;
    p[k] = R(As / (b[k] * d[k]), 0.000001);
    x[k] = R(As * 345 / (0.85 * fcd[0] * 0.8 * b[k]), 0.01);
    const double np = 8 * p[k], td = 50 / d[k];
    kT[k] = R((np + td * td / 2) / (np + td), 0.000001);
    xT[k] = R(kT[k] * d[k], 0.01);
  }
  Add({"$1  LG_531C.PFM"});
  for (int k = 0; k <= 2; ++k) {
    const int c = 20 * k;
    Add({K(c).substr(0, 2) + "   D25", K(c + 1) + "  4", K(c + 11).substr(0, 2) + "   D25", K(c + 12) + "  2",
         K(c + 13).substr(0, 2) + "   ---", K(c + 14) + "---", K(c + 2) + Field(As0, 2, 9, "  "),
         K(c + 3) + Field(200, 2, 9, "  "), K(c + 4) + Field(450, 2, 9, "  "), K(c + 5) + Field(As, 2, 9, "  "),
         K(c + 6) + Field(345, 2, 9, "  "), K(c + 15) + Field(345, 2, 9, "  "), K(c + 7) + Field(fcd[0], 2, 9, "  "),
         K(c + 16) + Field(24, 2, 9, "  "), K(c + 8) + Field(b[k], 2, 9, "  "), K(c + 9) + Field(x[k], 2, 9, "  "),
         K(c + 10) + Field(50, 2, 9, "  ")});
  }
  const char* note = "00    ※ x<=t:矩形断面、x>t:Ｔ型断面として検討する。";
  Add({"$0  1行.pfm", note, "$0  LG_533C.PFM"});
  for (int k = 0; k <= 2; ++k) {
    const int c = 10 * k;
    Add({K(c) + Field(As, 2, 9, "  "), K(c + 1) + Field(b[k], 2, 9, "  "), K(c + 2) + Field(d[k], 2, 9, "  "),
         K(c + 3) + Field(p[k], 6, 9, "  "), K(c + 4) + Field(kT[k], 6, 9, "  "), K(c + 5) + Field(xT[k], 2, 9, "  "),
         K(c + 6) + Field(50, 2, 9, "  ")});
  }
  Add({"$0  1行.pfm", note});
  // ---- ultimate bending: SwGb 0 keeps γb 1.1 in the second case
  Add({"$1  LG_240.PFM"});
  for (int j = 0; j <= 1; ++j) {
    Add({"$0  LG_541C.PFM", j == 0 ? "99  常  時" : "99  地震時"});
    const int ci = j == 0 ? 0 : 2;
    for (int k = 0; k <= 2; ++k) {
      const int c = 20 * k;
      const double Mud = R(As * 345 / 10 * d[k] / 100 * (1 - p[k] * 345 / (1.7 * fcd[j])) / 1.1, 0.001);
      const double gi = j == 0 ? 1.1 : 1.0;
      const double ratio = Up(gi * std::fabs(sectionM[ci][k]) / Mud);
      Add({K(c) + Field(sectionM[ci][k], 3, 9, "  "), K(c + 1) + Field(b[k], 1, 9, "  "),
           K(c + 2) + Field(h[k], 1, 9, "  "), K(c + 3) + Field(12, 1, 9, "  "), K(c + 4) + Field(d[k], 1, 9, "  "),
           K(c + 5) + "D25", K(c + 6) + "  4  ", K(c + 14) + "D25", K(c + 15) + "  2  ", K(c + 16) + "---",
           K(c + 17) + "---  ", K(c + 7) + Field(As, 2, 9, "  "), K(c + 8) + Field(p[k], 6, 9, "  "),
           K(c + 9) + Field(1.1, 2, 9, "  "), K(c + 10) + Field(Mud, 3, 9, "  "), K(c + 11) + Field(gi, 2, 9, "  "),
           K(c + 12) + Judge(ratio), K(c + 13) + Field(ratio, 3, 9, "  ")});
    }
  }
  // ---- serviceability: the flange holds the neutral axis; four layer-1
  // bars across the 40 cm web: cs 80 mm; two layers 8 cm apart: k3 20/22.
  Add({"$0  LG_560C2.PFM"});
  double kr[3], jr[3], ss[3], w[3];
  for (int k = 0; k <= 2; ++k) {
    const double np = 8 * p[k];
    kr[k] = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
    jr[k] = R(1 - kr[k] / 3, 0.000001);
    const double xr = R(kr[k] * d[k], 0.001);
    const double Ms = std::fabs(sectionM[1][k]);
    ss[k] = R(Ms * 1e6 / (As * 100) / jr[k] / (d[k] * 10), 0.001);
    const double sse = R(((d[k] - xr) + 4) * ss[k] / (d[k] - xr), 0.001);
    w[k] = R(1.1 * 1.041 * 0.909 * (28 + 0.7 * (8 - 2.54)) * sse / 200000, 0.000001);
    const int c = 20 * k;
    Add({K(c) + Field(sectionM[1][k], 3, 9, "  "), K(c + 1) + Field(1, 2, 9, "  "), K(c + 2) + Field(7, 1, 9, "  "),
         K(c + 3) + Field(80, 1, 9, "  "), K(c + 4) + Field(25.4, 1, 9, "  "), K(c + 5) + Field(8, 3, 9, "  "),
         K(c + 6) + Field(kr[k], 6, 9, "  "), K(c + 7) + Field(jr[k], 6, 9, "  "), K(c + 8) + Field(xr, 3, 9, "  "),
         K(c + 9) + Field(ss[k], 3, 9, "  "), K(c + 10) + Field(8, 3, 9, "  "), K(c + 11) + Field(sse, 3, 9, "  "),
         K(c + 12) + Field(200, 2, 9, "  "), K(c + 13) + Field(0, 2, 9, "  "), K(c + 14) + Field(w[k], 6, 9, "  "),
         K(c + 15) + Field(0.004, 4, 9, "  "), K(c + 16) + Field(0.028, 6, 9, "  "),
         K(c + 17) + (w[k] > 0.028 ? "OUT" : "OK"), K(c + 18) + Field(1.041, 3, 9, "  "),
         K(c + 19) + Field(0.909, 3, 9, "  ")});
  }
  // ---- chloride: C0 9.0, new-case inputs
  Add({"$0  LG_561C.PFM"});
  for (int k = 0; k <= 2; ++k) {
    const double wl = R(3 * ss[k] / 200000, 0.000001);
    const double Dd = R(0.1 + (w[k] / 0.028) * (w[k] / 0.028) * wl * 200, 0.001);
    const double Cd = R(1.3 * 9.0 * std::erfc(7 / (2 * std::sqrt(Dd * 30))), 0.001);
    const double ion = R(Cd / 1.2, 0.000001);
    const int c = 20 * k;
    Add({K(c) + Field(30, 0, 9, "  "), K(c + 1) + Field(200, 3, 9, "  "), K(c + 15) + Field(9, 3, 9, "  "),
         K(c + 16) + Field(1.3, 2, 9, "  "), K(c + 2) + Field(0.1, 3, 9, "  "), K(c + 3) + Field(ss[k], 3, 9, "  "),
         K(c + 4) + Field(200, 2, 9, "  "), K(c + 5) + Field(0, 2, 9, "  "), K(c + 6) + Field(w[k], 6, 9, "  "),
         K(c + 7) + Field(0.028, 6, 9, "  "), K(c + 8) + Field(wl, 6, 9, "  "), K(c + 9) + Field(7, 3, 9, "  "),
         K(c + 10) + Field(Dd, 3, 9, "  "), Line(K(c + 11), Cd, 0.0011), K(c + 12) + Field(1.2, 3, 9, "  "),
         K(c + 13) + Field(1, 2, 9, "  "), Line(K(c + 17), ion, 0.001), K(c + 18) + (ion > 1 ? "OUT" : "OK")});
  }
  // ---- concrete stress
  Add({"$1  LG_253.PFM", "$0  LG_253I3.PFM"});
  const char* names[3] = {"断 面 Ａ", "断 面 Ｂ", "断 面 Ｃ"};
  for (int k = 0; k <= 2; ++k) {
    const double Ms = std::fabs(sectionM[1][k]);
    const double sc = R(2 * Ms * 1e6 / (kr[k] * jr[k] * b[k] * 10 * (d[k] * 10) * (d[k] * 10)), 0.1);
    const int c = 20 * k;
    Add({K(c + 9) + names[k], K(c) + Field(sectionM[1][k], 3, 9, "  "), K(c + 1) + Field(kr[k], 3, 9, "  "),
         K(c + 2) + Field(jr[k], 5, 9, "  "), K(c + 3) + Field(b[k], 1, 9, "  "), K(c + 4) + Field(d[k], 1, 9, "  "),
         K(c + 5) + Field(1, 2, 9, "  "), K(c + 6) + Field(sc, 1, 9, "  "), K(c + 7) + Field(9.6, 1, 9, "  "),
         K(c + 8) + "    " + (sc > 9.6 ? "OUT" : "OK")});
  }

  PrnSub05G::PrintCounterfortG();
  Expect(ChapterTest::Lines("PRINT05G.PDT"), e);
}

INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFootingShapes,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1)));

}  // namespace
