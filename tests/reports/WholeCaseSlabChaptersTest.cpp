// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapter 2 of the limit-state report, line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out here by hand from
// the loads of the case, as the engine's whole-case test works them out;
// the values of the chloride check that the engine forms with its own
// error function are compared within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCase.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub02G.h"

namespace {

using namespace HandLines;

// Simple beam between the counterforts: span 2.5, overhangs 0.55.
constexpr double kSpan = 2.5, kOver = 0.55;
const std::string kCircled[4] = {"①", "②", "③", "④"};

class WholeCaseSlabChapters : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    WholeCase::Set(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

TEST_P(WholeCaseSlabChapters, FrontWallChapter) {
  const bool seismic = GetParam() == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto F = [](double v, int d, int w) { return Field(v, d, w); };
  std::vector<Line> e = {"前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // Positions 0.5 to 3.5 above the slab top (-3.5): 4, 3, 2, 1 m below the
  // top of the profiles at 1.0. Earth pressure 4 and 6 per metre, residual
  // water 2 and 1, dynamic water 7/8·0.12·10.1·√(4·depth).
  double depth[4], pdw[4], w[3][4];
  for (int i = 0; i <= 3; ++i) {
    depth[i] = 4.0 - i;
    pdw[i] = R(0.875 * 0.12 * 10.1 * std::sqrt(4 * depth[i]), 0.001);
    w[0][i] = R(1.1 * 4 * depth[i] + 1.1 * 2 * depth[i], 0.001);
    w[1][i] = R(6 * depth[i] + depth[i] + (seismic ? pdw[i] : 0), 0.001);
    w[2][i] = R(6 * depth[i], 0.001);
  }
  auto EarthPages = [&](double perMetre, const char* nearBottom) {
    Add({"$0  LG_203.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_204.PFM", "01  PE" + std::to_string(i + 1) + " ＝ ", "02   5.000", std::string("03   ") + nearBottom,
           "04    0.000", "05  " + F(depth[i], 3, 6), "06    0.000", "07  " + F(perMetre * depth[i], 3, 7)});
  };
  // ---- pass 0
  Add({"$0  VT_202.PFM      VT_202A.PZK", "01  a) 常  時"});
  // 20 x 4.9999 / 5 just above the bottom at -4.0.
  EarthPages(4, "20.000");
  Add({"$0  LG_205A.PFM", "00  終局限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.10", "03  1.10",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(w[0][i], 3, 7), "07  1.00",
         "08  " + F(pdw[i], 3, 7)});
  Add({"$0  LG_205A.PFM", "00  使用限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(w[2][i], 3, 7)});
  // ---- pass 1: 30 x 4.9999 / 5; dynamic water and design loads only in
  // the seismic case.
  Add({"$1  VT_202.PFM      VT_202B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時"});
  EarthPages(6, "29.999");
  if (seismic) {
    Add({"$0  LG_205E.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206E.PFM        LG_206E.PZK", "001  Pdw" + std::to_string(i + 1), "002 0.12", "003 10.10",
           "004  4.000", "005 " + F(depth[i], 3, 6), "006 " + F(pdw[i], 3, 7)});
    Add({"$0  LG_205A.PFM", "00  終局限界状態"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206D.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
           "04  " + F(6 * depth[i], 3, 7), "05  " + F(depth[i], 3, 7), "06  " + F(w[1][i], 3, 7), "07  1.00",
           "08  " + F(pdw[i], 3, 7)});
  }
  // ---- section forces: moments at the counterforts and at mid-span,
  // shears ±w·L/2
  double md[3][4][2], vd[3][4][2];
  for (int k = 0; k <= 2; ++k)
    for (int i = 0; i <= 3; ++i) {
      md[k][i][0] = R(-0.5 * w[k][i] * kOver * kOver, 0.001);
      md[k][i][1] = R(w[k][i] / 8 * (kSpan * kSpan - 4 * kOver * kOver), 0.001);
      vd[k][i][0] = R(-w[k][i] * kSpan / 2, 0.001);
      vd[k][i][1] = -vd[k][i][0];
    }
  auto Blocks = [&](int k) {
    Add({"$0  LG_224B.PFM", "01  陸側", "02  海側"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_224C.PFM", "01  断面" + kCircled[i], "02  " + F(w[k][i], 3, 8),
           "03     0.550", "04     2.500", "05  " + F(md[k][i][0], 3, 8), "06  " + F(md[k][i][1], 3, 8),
           "07  " + F(vd[k][i][0], 3, 8), "08  " + F(vd[k][i][1], 3, 8), "11  陸側", "12  海側"});
  };
  Add({"$M1 設計断面力", "$1  LG_220B.PFM     LG_220.PZK", "$0  LG_221.PFM", "00  終局", "$0  LG_224A.PFM",
       "00  〔常  時〕"});
  Blocks(0);
  Add({"$0  LG_224A.PFM", "00  〔地震時〕"});
  Blocks(1);
  Add({"$0  LG_221.PFM", "00  使用", "$0  LG_224E.PFM"});
  Blocks(2);
  // ---- preamble: the outer concentration brings the chloride pages
  Add({"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0",
       "$0  CW_DKG17.PFM    CW_DKG17.PZK", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
       "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM", "$0  RCF_HGK53.PFM   RCF_HGK53.PZK",
       "$0  LG_SCEX.PFM", "00  ⅲ)"});
  // ---- faces: land side D19 + D22 at 150 (cover 5, d' 5 + 1.11 -> 7),
  // sea side D16 at 200 (cover 7, d' 8)
  const Section wall[2] = {{50, 5, 7, 19.1, 22.2, 150}, {50, 7, 8, 15.9, 0, 200}};
  const char* bars[2] = {" D22  D19", "      D16"};
  const double pitch[2] = {150, 200};
  const double coef[2] = {0.004, 0.0035};
  const double C0[2] = {0.0, 9.0};
  const char* labels[4] = {"断 面 ①", "断 面 ②", "断 面 ③", "断 面 ④"};
  for (int s = 0; s <= 1; ++s) {
    const Section& sec = wall[s];
    Add({"$1  LG_244.PFM", s == 0 ? "01  【陸側鉄筋】" : "01  【海側鉄筋】", "$0  LG_240.PFM"});
    for (int c = 0; c <= 1; ++c) {
      Add({"$0  LG_241D.PFM", c == 0 ? "99  常  時" : "99  地震時"});
      for (int i = 0; i <= 3; ++i) {
        // SwGb 0: the front wall keeps γb 1.1 of the normal case.
        const double gi = c == 0 ? 1.1 : 1.0;
        const Bend b = Bending(sec, fcd[c], 1.1, gi, md[c][i][s]);
        const int k = 20 * i;
        Add({K(k) + Field(md[c][i][s], 3, 9, "  "), K(k + 1) + Field(100, 1, 9, "  "),
             K(k + 2) + Field(50, 1, 9, "  "), K(k + 3) + Field(sec.dc, 1, 9, "  "),
             K(k + 4) + Field(sec.d(), 1, 9, "  "), K(k + 5) + bars[s], K(k + 6) + Field(pitch[s], 0, 9),
             K(k + 7) + Field(sec.As(), 2, 9, "  "), K(k + 8) + Field(sec.p(), 6, 9, "  "),
             K(k + 9) + Field(1.1, 2, 9, "  "), K(k + 10) + Field(b.Mud, 3, 9, "  "),
             K(k + 11) + Field(gi, 2, 9, "  "), K(k + 12) + "    " + Judge(b.ratio),
             K(k + 13) + Field(b.ratio, 3, 9, "  ")});
      }
    }
    Srv v[4];
    for (int i = 0; i <= 3; ++i) v[i] = Service(sec, coef[s], C0[s], md[2][i][s]);
    Add({"$1  LG_242.PFM", "$0  LG_243D2.PFM"});
    for (int i = 0; i <= 3; ++i) {
      const int k = 20 * i;
      Add({K(k) + Field(md[2][i][s], 3, 9, "  "), K(k + 1) + Field(1, 2, 9, "  "),
           K(k + 2) + Field(sec.cover, 1, 9, "  "), K(k + 3) + Field(pitch[s], 1, 9, "  "),
           K(k + 4) + Field(s == 0 ? 19.1 : 15.9, 1, 9, "  "), K(k + 5) + Field(8, 3, 9, "  "),
           K(k + 6) + Field(v[i].k, 6, 9, "  "), K(k + 7) + Field(v[i].j, 6, 9, "  "),
           K(k + 8) + Field(v[i].sse, 3, 9, "  "), K(k + 9) + Field(200, 2, 9, "  "), K(k + 10) + Field(0, 2, 9, "  "),
           K(k + 11) + Field(v[i].w, 6, 9, "  "), K(k + 12) + Field(coef[s], 4, 9, "  "),
           K(k + 13) + Field(v[i].wlim, 6, 9, "  "), K(k + 14) + "    " + (v[i].w > v[i].wlim ? "OUT" : "OK"),
           K(k + 15) + Field(1.041, 3, 9, "  "), K(k + 16) + Field(1, 3, 9, "  ")});
    }
    // The land side has no surface chloride: no chloride page.
    if (s == 1) {
      Add({"$0  LG_243.PFM", "$0  LG_243I4.PFM"});
      for (int i = 0; i <= 3; ++i) {
        const int k = 20 * i;
        Add({K(k) + Field(30, 0, 9, "  "), K(k + 1) + Field(200, 3, 9, "  "), K(k + 15) + Field(9, 3, 9, "  "),
             K(k + 16) + Field(1.3, 2, 9, "  "), K(k + 2) + Field(0.1, 3, 9, "  "),
             K(k + 3) + Field(v[i].sse, 3, 9, "  "), K(k + 4) + Field(200, 2, 9, "  "),
             K(k + 5) + Field(0, 2, 9, "  "), K(k + 6) + Field(v[i].w, 6, 9, "  "),
             K(k + 7) + Field(v[i].wlim, 6, 9, "  "), K(k + 8) + Field(v[i].wl, 6, 9, "  "),
             K(k + 9) + Field(sec.cover, 3, 9, "  "), K(k + 10) + Field(v[i].Dd, 3, 9, "  "),
             Line(K(k + 11), v[i].Cd, 0.0011), K(k + 12) + Field(1.2, 3, 9, "  "), K(k + 13) + Field(1, 2, 9, "  "),
             Line(K(k + 17), v[i].ratio, 0.001), K(k + 18) + "    " + (v[i].ratio > 1 ? "OUT" : "OK")});
      }
    }
    Add({"$0  LG_253.PFM", "$0  LG_253I4.PFM"});
    for (int i = 0; i <= 3; ++i) {
      const int k = 20 * i;
      Add({K(k + 9) + labels[i], K(k) + Field(md[2][i][s], 3, 9, "  "), K(k + 1) + Field(v[i].k, 3, 9, "  "),
           K(k + 2) + Field(v[i].j, 5, 9, "  "), K(k + 3) + Field(100, 1, 9, "  "),
           K(k + 4) + Field(sec.d(), 1, 9, "  "), K(k + 5) + Field(1, 2, 9, "  "), K(k + 6) + Field(v[i].sc, 1, 9, "  "),
           K(k + 7) + Field(9.6, 1, 9, "  "), K(k + 8) + "    " + (v[i].sc > 9.6 ? "OUT" : "OK")});
    }
  }
  PrnSub02G::PrintFrontWallG();
  Expect(ChapterTest::Lines("PRINT02G.PDT"), e);
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));

}  // namespace
