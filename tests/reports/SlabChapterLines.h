// The expected lines of the slab chapters of the limit-state report (front
// wall and base slab) for the whole cases of limitstate/WholeCase.h and
// WholeCaseFooting.h, written from values worked out by hand: the section-
// force pages, the member-check preamble, the check rows of a face, and the
// whole base-slab chapter from the loads at its three check positions.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"

namespace SlabChapterLines {

using namespace HandLines;

// Simple beam between the counterforts: span 2.5, overhangs 0.55.
constexpr double kSpan = 2.5, kOver = 0.55;
inline const std::string kCircled[4] = {"①", "②", "③", "④"};
inline const char* const kLabels[4] = {"断 面 ①", "断 面 ②", "断 面 ③", "断 面 ④"};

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
inline std::vector<Line> BendingRows(int i, double Md, const Section& sec, const char* bars, double fcd, double gb,
                                     double gi) {
  const Bend b = Bending(sec, fcd, gb, gi, Md);
  const int k = 20 * i;
  return {K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(100, 1, 9, "  "), K(k + 2) + Field(sec.h, 1, 9, "  "),
          K(k + 3) + Field(sec.dc, 1, 9, "  "), K(k + 4) + Field(sec.d(), 1, 9, "  "), K(k + 5) + bars,
          K(k + 6) + Field(sec.pitch, 0, 9), K(k + 7) + Field(sec.As(), 2, 9, "  "),
          K(k + 8) + Field(sec.p(), 6, 9, "  "), K(k + 9) + Field(gb, 2, 9, "  "), K(k + 10) + Field(b.Mud, 3, 9, "  "),
          K(k + 11) + Field(gi, 2, 9, "  "), K(k + 12) + "    " + Judge(b.ratio), K(k + 13) + Field(b.ratio, 3, 9, "  ")};
}

inline std::vector<Line> CrackRows(int i, double Md, double cover, double pitch, double phi, double coef,
                                   const Srv& v) {
  const int k = 20 * i;
  return {K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(1, 2, 9, "  "), K(k + 2) + Field(cover, 1, 9, "  "),
          K(k + 3) + Field(pitch, 1, 9, "  "), K(k + 4) + Field(phi, 1, 9, "  "), K(k + 5) + Field(8, 3, 9, "  "),
          K(k + 6) + Field(v.k, 6, 9, "  "), K(k + 7) + Field(v.j, 6, 9, "  "), K(k + 8) + Field(v.sse, 3, 9, "  "),
          K(k + 9) + Field(200, 2, 9, "  "), K(k + 10) + Field(0, 2, 9, "  "), K(k + 11) + Field(v.w, 6, 9, "  "),
          K(k + 12) + Field(coef, 4, 9, "  "), K(k + 13) + Field(v.wlim, 6, 9, "  "),
          K(k + 14) + "    " + (v.w > v.wlim ? "OUT" : "OK"), K(k + 15) + Field(1.041, 3, 9, "  "),
          K(k + 16) + Field(1, 3, 9, "  ")};
}

inline std::vector<Line> ChlorideRows(int i, double C0, double cover, const Srv& v) {
  const int k = 20 * i;
  return {K(k) + Field(30, 0, 9, "  "), K(k + 1) + Field(200, 3, 9, "  "), K(k + 15) + Field(C0, 3, 9, "  "),
          K(k + 16) + Field(1.3, 2, 9, "  "), K(k + 2) + Field(0.1, 3, 9, "  "), K(k + 3) + Field(v.sse, 3, 9, "  "),
          K(k + 4) + Field(200, 2, 9, "  "), K(k + 5) + Field(0, 2, 9, "  "), K(k + 6) + Field(v.w, 6, 9, "  "),
          K(k + 7) + Field(v.wlim, 6, 9, "  "), K(k + 8) + Field(v.wl, 6, 9, "  "), K(k + 9) + Field(cover, 3, 9, "  "),
          K(k + 10) + Field(v.Dd, 3, 9, "  "), Line(K(k + 11), v.Cd, 0.0011), K(k + 12) + Field(1.2, 3, 9, "  "),
          K(k + 13) + Field(1, 2, 9, "  "), Line(K(k + 17), v.ratio, 0.001),
          K(k + 18) + "    " + (v.ratio > 1 ? "OUT" : "OK")};
}

inline std::vector<Line> ConcreteRows(int i, double Md, double d, const Srv& v) {
  const int k = 20 * i;
  return {K(k + 9) + kLabels[i], K(k) + Field(Md, 3, 9, "  "), K(k + 1) + Field(v.k, 3, 9, "  "),
          K(k + 2) + Field(v.j, 5, 9, "  "), K(k + 3) + Field(100, 1, 9, "  "), K(k + 4) + Field(d, 1, 9, "  "),
          K(k + 5) + Field(1, 2, 9, "  "), K(k + 6) + Field(v.sc, 1, 9, "  "), K(k + 7) + Field(9.6, 1, 9, "  "),
          K(k + 8) + "    " + (v.sc > 9.6 ? "OUT" : "OK")};
}

// What sets one whole case's base slab apart from another's: the x of its
// three check positions (from the toe), the ground reaction and the
// negative uplift there, and the reaction table lines "50  " to "52  " of
// both passes (the column the case was computed from). Everything else is
// common to the whole cases: slab 0.5 thick under 2.0 m of backfill at 18
// above the water and 2.5 m at 20 below it, water head 3.0 under the slab,
// surcharge 10 normal and 5 seismic or 3 pull-back, back earth pressure
// 10 / 12 and front-wall friction 8 / 6 over three sections.
struct BaseSlabCase {
  bool seismic;
  double x[3];
  std::function<double(int c, double x)> reaction;
  std::function<double(double x)> uplift;
  std::vector<std::string> reactionTable[2];
};

// The whole base-slab chapter "PRINT03G.PDT" of such a case.
inline std::vector<Line> BaseSlabChapter(const BaseSlabCase& bc) {
  const bool seismic = bc.seismic;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto P3 = [](double v) { return Plain(v, 3); };
  std::vector<Line> e = {"底版の設計", ChapterTest::StampLine(), "$M0 底版の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  const double* x = bc.x;
  const double dead = -98.0, water = R(10.1 * 3.0, 0.001);
  const double surcharge[2] = {-10.0, seismic ? -5.0 : -3.0};
  auto reaction = [&](int c, double at) { return R(bc.reaction(c, at), 0.001); };
  // Negative uplift in the normal case only.
  auto uplift = [&](double at) { return R(bc.uplift(at), 0.001); };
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
    for (const std::string& l : bc.reactionTable[i]) e.emplace_back(l);
    Add({"53  " + P3(x[0]), "54  " + P3(reaction(i, x[0])), "55  " + P3(x[1]), "56  " + P3(reaction(i, x[1])),
         "60  10.1", "61  3.000", "62  30.300", "70  " + P3(surcharge[i])});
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
  return e;
}

}  // namespace SlabChapterLines
