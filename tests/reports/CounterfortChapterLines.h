// The expected lines of the counterfort and pull-out chapters of the
// limit-state report for the whole cases with the counterfort inputs of
// limitstate/WholeCaseFooting.h, written from values worked out by hand from
// the loads of the case, with the case's rounding and ratios rounded up;
// the two values of the chloride check that the engine forms with its own
// error function are compared within its tolerance.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"

namespace CounterfortChapterLines {

using namespace HandLines;

// The whole pull-out chapter "PRINT06G.PDT" from the pull-out load
// intensities P[joint][case] (front wall, base slab; normal, second case).
// One counterfort of two carries 2.0 m; joint bars D16 at 200 (front wall)
// and D19 at 250 (base slab).
inline std::vector<Line> PullOutChapter(const double (&P)[2][2]) {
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
  return e;
}

// One load face of the counterfort tables as the engine's whole-case test
// lists them, from the top down.
struct Face {
  double P, H, kei;
  int tp;
  double y;
};

// The whole counterfort chapter "PRINT05G.PDT" of the case under 常時＋地震時
// (seismic) or 常時＋引き波時, with the line that opens the effective-width
// section (its number follows the chapter's number in the report).
inline std::vector<Line> CounterfortChapter(bool seismic, const std::string& widthSection) {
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
  Add({"$0  2行.pfm", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK", widthSection, "002 250.0"});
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
  return e;
}

}  // namespace CounterfortChapterLines
