// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapters 2 and 3 of the limit-state report (chapter 2
// also of the case with a footing, shape type 0), line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out here by hand from
// the loads of the case, as the engine's whole-case test works them out;
// the values of the chloride check that the engine forms with its own
// error function are compared within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub02G.h"
#include "reports/PrnSub03G.h"

namespace {

using namespace HandLines;

// Simple beam between the counterforts: span 2.5, overhangs 0.55.
constexpr double kSpan = 2.5, kOver = 0.55;
const std::string kCircled[4] = {"①", "②", "③", "④"};
const char* const kLabels[4] = {"断 面 ①", "断 面 ②", "断 面 ③", "断 面 ④"};

// The section-force blocks of one limit state and case: the face labels,
// then per position its load w, Md and Vd of both faces.
template <int N>
std::vector<Line> ForceBlocks(const double (&w)[N], const double (&md)[N][2], const double (&vd)[N][2],
                              const std::string& face0, const std::string& face1) {
  std::vector<Line> lines = {"$0  LG_224B.PFM", "01  " + face0, "02  " + face1};
  for (int i = 0; i < N; ++i)
    for (const Line& l : std::vector<Line>{
             "$0  LG_224C.PFM", "01  断面" + kCircled[i], "02  " + Field(w[i], 3, 8), "03     0.550", "04     2.500",
             "05  " + Field(md[i][0], 3, 8), "06  " + Field(md[i][1], 3, 8), "07  " + Field(vd[i][0], 3, 8),
             "08  " + Field(vd[i][1], 3, 8), "11  " + face0, "12  " + face1})
      lines.push_back(l);
  return lines;
}

// The section forces of the three combinations (ultimate normal and second
// case, serviceability) after the figure page, and the member-check
// preamble of the case: materials of a new case, the chloride pages that the
// sea-side and lower-face concentration brings.
template <int N>
std::vector<Line> ForcesAndPreamble(const std::string& figurePage, const double (&w)[3][N],
                                    const double (&md)[3][N][2], const double (&vd)[3][N][2], const std::string& face0,
                                    const std::string& face1) {
  std::vector<Line> lines = {"$M1 設計断面力", figurePage};
  const std::vector<std::vector<Line>> heads = {{"$0  LG_221.PFM", "00  終局", "$0  LG_224A.PFM", "00  〔常  時〕"},
                                                {"$0  LG_224A.PFM", "00  〔地震時〕"},
                                                {"$0  LG_221.PFM", "00  使用", "$0  LG_224E.PFM"}};
  for (int k = 0; k <= 2; ++k) {
    lines.insert(lines.end(), heads[k].begin(), heads[k].end());
    const std::vector<Line> blocks = ForceBlocks(w[k], md[k], vd[k], face0, face1);
    lines.insert(lines.end(), blocks.begin(), blocks.end());
  }
  for (const char* l : {"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", "00  345.0", "01  1.00",
                        "11  1.00", "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0",
                        "$0  CW_DKG17.PFM    CW_DKG17.PZK", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
                        "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅱ)", "$0  RCF_HGK52.PFM",
                        "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "$0  LG_SCEX.PFM", "00  ⅲ)"})
    lines.push_back(l);
  return lines;
}

// The rows of position i (keys from 20·i) on the check pages of a face.
std::vector<Line> BendingRows(int i, double Md, const Section& sec, const char* bars, double fcd, double gb,
                              double gi) {
  const Bend b = Bending(sec, fcd, gb, gi, Md);
  const int k = 20 * i;
  return {K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(100, 1, 9, "  "), K(k + 2) + Field(sec.h, 1, 9, "  "),
          K(k + 3) + Field(sec.dc, 1, 9, "  "), K(k + 4) + Field(sec.d(), 1, 9, "  "), K(k + 5) + bars,
          K(k + 6) + Field(sec.pitch, 0, 9), K(k + 7) + Field(sec.As(), 2, 9, "  "),
          K(k + 8) + Field(sec.p(), 6, 9, "  "), K(k + 9) + Field(gb, 2, 9, "  "), K(k + 10) + Field(b.Mud, 3, 9, "  "),
          K(k + 11) + Field(gi, 2, 9, "  "), K(k + 12) + "    " + Judge(b.ratio), K(k + 13) + Field(b.ratio, 3, 9, "  ")};
}

std::vector<Line> CrackRows(int i, double Md, double cover, double pitch, double phi, double coef, const Srv& v) {
  const int k = 20 * i;
  return {K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(1, 2, 9, "  "), K(k + 2) + Field(cover, 1, 9, "  "),
          K(k + 3) + Field(pitch, 1, 9, "  "), K(k + 4) + Field(phi, 1, 9, "  "), K(k + 5) + Field(8, 3, 9, "  "),
          K(k + 6) + Field(v.k, 6, 9, "  "), K(k + 7) + Field(v.j, 6, 9, "  "), K(k + 8) + Field(v.sse, 3, 9, "  "),
          K(k + 9) + Field(200, 2, 9, "  "), K(k + 10) + Field(0, 2, 9, "  "), K(k + 11) + Field(v.w, 6, 9, "  "),
          K(k + 12) + Field(coef, 4, 9, "  "), K(k + 13) + Field(v.wlim, 6, 9, "  "),
          K(k + 14) + "    " + (v.w > v.wlim ? "OUT" : "OK"), K(k + 15) + Field(1.041, 3, 9, "  "),
          K(k + 16) + Field(1, 3, 9, "  ")};
}

std::vector<Line> ChlorideRows(int i, double C0, double cover, const Srv& v) {
  const int k = 20 * i;
  return {K(k) + Field(30, 0, 9, "  "), K(k + 1) + Field(200, 3, 9, "  "), K(k + 15) + Field(C0, 3, 9, "  "),
          K(k + 16) + Field(1.3, 2, 9, "  "), K(k + 2) + Field(0.1, 3, 9, "  "), K(k + 3) + Field(v.sse, 3, 9, "  "),
          K(k + 4) + Field(200, 2, 9, "  "), K(k + 5) + Field(0, 2, 9, "  "), K(k + 6) + Field(v.w, 6, 9, "  "),
          K(k + 7) + Field(v.wlim, 6, 9, "  "), K(k + 8) + Field(v.wl, 6, 9, "  "), K(k + 9) + Field(cover, 3, 9, "  "),
          K(k + 10) + Field(v.Dd, 3, 9, "  "), Line(K(k + 11), v.Cd, 0.0011), K(k + 12) + Field(1.2, 3, 9, "  "),
          K(k + 13) + Field(1, 2, 9, "  "), Line(K(k + 17), v.ratio, 0.001),
          K(k + 18) + "    " + (v.ratio > 1 ? "OUT" : "OK")};
}

std::vector<Line> ConcreteRows(int i, double Md, double d, const Srv& v) {
  const int k = 20 * i;
  return {K(k + 9) + kLabels[i], K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(v.k, 3, 9, "  "),
          K(k + 2) + Field(v.j, 5, 9, "  "), K(k + 3) + Field(100, 1, 9, "  "), K(k + 4) + Field(d, 1, 9, "  "),
          K(k + 5) + Field(1, 2, 9, "  "), K(k + 6) + Field(v.sc, 1, 9, "  "), K(k + 7) + Field(9.6, 1, 9, "  "),
          K(k + 8) + "    " + (v.sc > 9.6 ? "OUT" : "OK")};
}

// The second-case pattern; the front wall also of the case with a footing
// (shape type 0), whose front wall is the same.
class WholeCaseSlabChapters : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    WholeCase::Set(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

class WholeCaseFrontWalls : public LimitStateFixture,
                            public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    const auto pattern = static_cast<std::int16_t>(std::get<0>(GetParam()));
    if (std::get<1>(GetParam())) WholeCaseFooting::Set(pattern);
    else WholeCase::Set(pattern);
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

TEST_P(WholeCaseFrontWalls, FrontWallChapter) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto F = [](double v, int d, int w) { return Field(v, d, w); };
  std::vector<Line> e = {"前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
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
  AddRows(ForcesAndPreamble("$1  LG_220B.PFM     LG_220.PZK", w, md, vd, "陸側", "海側"));
  // ---- faces: land side D19 + D22 at 150 (cover 5, d' 5 + 1.11 -> 7),
  // sea side D16 at 200 (cover 7, d' 8)
  const Section wall[2] = {{50, 5, 7, 19.1, 22.2, 150}, {50, 7, 8, 15.9, 0, 200}};
  const char* bars[2] = {" D22  D19", "      D16"};
  const double pitch[2] = {150, 200};
  const double coef[2] = {0.004, 0.0035};
  const double C0[2] = {0.0, 9.0};
  for (int s = 0; s <= 1; ++s) {
    const Section& sec = wall[s];
    Add({"$1  LG_244.PFM", s == 0 ? "01  【陸側鉄筋】" : "01  【海側鉄筋】", "$0  LG_240.PFM"});
    for (int c = 0; c <= 1; ++c) {
      Add({"$0  LG_241D.PFM", c == 0 ? "99  常  時" : "99  地震時"});
      // SwGb 0: the front wall keeps γb 1.1 of the normal case.
      for (int i = 0; i <= 3; ++i) AddRows(BendingRows(i, md[c][i][s], sec, bars[s], fcd[c], 1.1, c == 0 ? 1.1 : 1.0));
    }
    Srv v[4];
    for (int i = 0; i <= 3; ++i) v[i] = Service(sec, coef[s], C0[s], md[2][i][s]);
    Add({"$1  LG_242.PFM", "$0  LG_243D2.PFM"});
    for (int i = 0; i <= 3; ++i)
      AddRows(CrackRows(i, md[2][i][s], sec.cover, pitch[s], s == 0 ? 19.1 : 15.9, coef[s], v[i]));
    // The land side has no surface chloride: no chloride page.
    if (s == 1) {
      Add({"$0  LG_243.PFM", "$0  LG_243I4.PFM"});
      for (int i = 0; i <= 3; ++i) AddRows(ChlorideRows(i, 9.0, sec.cover, v[i]));
    }
    Add({"$0  LG_253.PFM", "$0  LG_253I4.PFM"});
    for (int i = 0; i <= 3; ++i) AddRows(ConcreteRows(i, md[2][i][s], sec.d(), v[i]));
  }
  PrnSub02G::PrintFrontWallG();
  Expect(ChapterTest::Lines("PRINT02G.PDT"), e);
}

TEST_P(WholeCaseSlabChapters, BaseSlabChapter) {
  const bool seismic = GetParam() == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto P3 = [](double v) { return Plain(v, 3); };
  std::vector<Line> e = {"底版の設計", ChapterTest::StampLine(), "$M0 底版の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // Sections from the wall's centre line: x 0.25, 1.625, 3.0. Dead load:
  // slab 0.5·24, backfill 2.0 above the water (1.0 to −1.0) at 18 and 2.5
  // below it at 20; water head 3.0 under the slab.
  const double x[3] = {0.25, 1.625, 3.0};
  const double dead = -98.0, water = R(10.1 * 3.0, 0.001);
  const double surcharge[2] = {-10.0, seismic ? -5.0 : -3.0};
  auto reaction = [&](int c, double at) {
    if (c == 0) return R(150 - 20 * at, 0.001);
    if (seismic) return at > 2.5 ? 0.0 : R(200 * (1 - at / 2.5), 0.001);
    return R(120 - 20 * at / 3, 0.001);
  };
  // Negative uplift 6 from x 1.0 falling to 0 at the heel, normal case only.
  auto uplift = [](double at) { return at < 1.0 ? 0.0 : -R(6 * (3.0 - at) / 2.0, 0.001); };
  const double back[3][2] = {{0, 0}, {-5, -6}, {-10, -12}};
  const double friction[3][2] = {{8, 6}, {4, 3}, {0, 0}};
  double w[3][3];  // [ultimate normal, ultimate second, serviceability][position]
  for (int p = 0; p <= 2; ++p) {
    const double up = uplift(x[p]);
    w[0][p] = R(0.9 * dead + 0.8 * surcharge[0] + 1.1 * reaction(0, x[p]) + 1.1 * water + 1.1 * friction[p][0] +
                    0.9 * back[p][0] + up,
                0.001);
    w[1][p] = R(dead + surcharge[1] + reaction(1, x[p]) + water + friction[p][1] + back[p][1], 0.001);
    w[2][p] = R(dead + 0.5 * surcharge[0] + reaction(0, x[p]) + water + friction[p][0] + back[p][0] + up, 0.001);
  }
  auto Breakdown = [&] {
    for (int p = 0; p <= 2; ++p)
      Add({K(2 + 3 * p) + "D" + std::to_string(p + 1) + " = 0.50x24.00 + 2.000x18.00 + 2.500x20.00",
           K(3 + 3 * p) + "   = -98.000"});
  };
  auto Positions = [&](int i) {
    Add({K(21) + (i == 0 ? "0.90" : "1.00"), K(22) + (i == 0 ? "1.10" : "1.00"), K(23) + (i == 0 ? "0.80" : "1.00"),
         K(63) + (i == 0 ? "1.10" : "1.00")});
    for (int p = 0; p <= 2; ++p)
      Add({K(24 + 4 * p) + "-98.000", K(25 + 4 * p) + P3(reaction(i, x[p])), K(26 + 4 * p) + "(" + P3(surcharge[i]) + ")",
           K(27 + 4 * p) + P3(w[i][p])});
    if (i == 0) {
      Add({"41  1.00", "42  1.00", "43  0.50", "64  1.00"});
      for (int p = 0; p <= 2; ++p) Add({K(44 + p) + P3(w[2][p])});
    }
  };
  for (int i = 0; i <= 1; ++i) {
    Add({i == 0 ? "$0  LG_3043AC.PFM    LG_302A.PZK" : "$0  LG_3043BC.PFM    LG_302B.PZK",
         i == 0 ? "001 a) 常  時" : (seismic ? "001 b) 地震時" : "001 b) 引き波時"),
         "050 W=" + Field(-surcharge[i], 3, 8)});
    Breakdown();
    Positions(i);
    // The reaction of the column the case was computed from.
    if (i == 0) Add({"50  90.000", "51  150.000", "52  1.000"});
    else if (seismic) Add({"50  0.000", "51  200.000", "52  2.500"});
    else Add({"50  100.000", "51  120.000", "52  0.000"});
    Add({"53  0.250", "54  " + P3(reaction(i, x[0])), "55  1.625", "56  " + P3(reaction(i, x[1])), "60  10.1",
         "61  3.000", "62  30.300", "70  " + P3(surcharge[i])});
    Add({i == 0 ? "$0  LG_3043AE.PFM    LG_302C.PZK" : "$0  LG_3043BD.PFM    LG_302D.PZK", "75  1.00", "76  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(70 + p) + P3(i == 0 ? uplift(x[p]) : 0.0)});
    Add({"83  " + std::string(i == 0 ? "0.90" : "1.00"), "95  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(80 + p) + P3(back[p][i])});
    Add({"93  " + std::string(i == 0 ? "1.10" : "1.00"), "94  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(90 + p) + P3(friction[p][i])});
    Positions(i);
    Add({"61  3.000", "62  30.300"});
  }
  // ---- section forces: an upward net load puts the span moment on the
  // upper face, the moment at the counterforts on the lower.
  double md[3][3][2], vd[3][3][2];
  for (int k = 0; k <= 2; ++k)
    for (int p = 0; p <= 2; ++p) {
      const double span = R(w[k][p] * (kSpan * kSpan - 4 * kOver * kOver) / 8, 0.001);
      const double support = R(-w[k][p] * kOver * kOver / 2, 0.001);
      md[k][p][0] = w[k][p] > 0 ? span : support;
      md[k][p][1] = w[k][p] > 0 ? support : span;
      vd[k][p][0] = R(std::fabs(w[k][p]) * kSpan / 2, 0.001);
      vd[k][p][1] = -vd[k][p][0];
    }
  AddRows(ForcesAndPreamble("$1  LG_315B.PFM     LG_315.PZK", w, md, vd, "上側", "下側"));
  // ---- faces: upper D19 at 125 (cover 5, d' 6), lower D22 + D16 at 150
  // (cover 7, d' 9)
  const Section slab[2] = {{50, 5, 6, 19.1, 0, 125}, {50, 7, 9, 22.2, 15.9, 150}};
  const char* bars[2] = {"      D19", " D22  D16"};
  for (int f = 0; f <= 1; ++f) {
    const Section& sec = slab[f];
    Add({"$1  LG_244.PFM", f == 0 ? "01  【上側鉄筋】" : "01  【下側鉄筋】", "$0  LG_240.PFM"});
    for (int c = 0; c <= 1; ++c) {
      Add({"$0  LG_241C.PFM", c == 0 ? "99  常  時" : "99  地震時"});
      // The base slab always takes γb 1.0 of the second case.
      for (int p = 0; p <= 2; ++p)
        AddRows(BendingRows(p, md[c][p][f], sec, bars[f], fcd[c], c == 0 ? 1.1 : 1.0, c == 0 ? 1.1 : 1.0));
    }
    // The exposure face: with two counterforts face 0 is the upper face for
    // a moment of 0 or more, face 1 the lower for one of 0 or less.
    Srv v[3];
    Section expo[3];
    bool upper[3];
    for (int p = 0; p <= 2; ++p) {
      const double Ms = md[2][p][f];
      upper[p] = f == 0 ? Ms >= 0 : Ms > 0;
      expo[p] = sec;
      expo[p].cover = upper[p] ? 5 : 7;
      v[p] = Service(expo[p], upper[p] ? 0.004 : 0.0035, upper[p] ? 0.0 : 9.0, Ms);
    }
    Add({"$1  LG_242.PFM", "$0  LG_243C2.PFM"});
    for (int p = 0; p <= 2; ++p)
      AddRows(CrackRows(p, md[2][p][f], expo[p].cover, sec.pitch, f == 0 ? 19.1 : 15.9, upper[p] ? 0.004 : 0.0035,
                        v[p]));
    // The lower face has a concentration: both faces get the page.
    Add({"$0  LG_243.PFM", "$0  LG_243I3.PFM"});
    for (int p = 0; p <= 2; ++p) AddRows(ChlorideRows(p, upper[p] ? 0.0 : 9.0, expo[p].cover, v[p]));
    Add({"$0  LG_253.PFM", "$0  LG_253I3.PFM"});
    for (int p = 0; p <= 2; ++p) AddRows(ConcreteRows(p, md[2][p][f], sec.d(), v[p]));
  }
  PrnSub03G::PrintBaseSlabG();
  Expect(ChapterTest::Lines("PRINT03G.PDT"), e);
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFrontWalls,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()));

}  // namespace
