// The expected lines of the limit-state chapters 2, 3, 5 and 6 of the
// engine's whole cases (limitstate/WholeCase.h and the cases built on it),
// worked out by hand: the slab members' pages (front wall and base slab, a
// strip between two counterforts as simple beams with overhangs) with their
// section forces, member-check preamble and check rows, the counterfort
// chapter and the pull-out chapter, each for a vertical or an inclined
// front wall, for a block with or without footing and for the seismic or
// the pull-back pattern.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "limitstate/WholeCaseCounterfortFaces.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "base/GccFalseWarnings.h"

namespace MemberCheckLines {

using namespace HandLines;

// Simple beam between the counterforts: span 2.5, overhangs 0.75 to the
// counterforts' centres.
constexpr double kSpan = 2.5, kOver = 0.75;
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
             "$0  LG_224C.PFM", "01  断面" + kCircled[i], "02  " + Field(w[i], 3, 8), "03     0.750", "04     2.500",
             "05  " + Field(md[i][0], 3, 8), "06  " + Field(md[i][1], 3, 8), "07  " + Field(vd[i][0], 3, 8),
             "08  " + Field(vd[i][1], 3, 8), "11  " + face0, "12  " + face1})
      lines.push_back(l);
  return lines;
}

// The section forces of the three combinations (ultimate normal and second
// case, serviceability) after the figure page, and the member-check
// preamble of the case: materials of a new case, the chloride pages that the
// sea-side and lower-face concentration brings. The second case is headed
// by the name of its pattern.
template <int N>
std::vector<Line> ForcesAndPreamble(const std::string& figurePage, const double (&w)[3][N],
                                    const double (&md)[3][N][2], const double (&vd)[3][N][2], const std::string& face0,
                                    const std::string& face1, bool seismic) {
  std::vector<Line> lines = {"$M1 設計断面力", figurePage};
  const std::vector<std::vector<Line>> heads = {{"$0  LG_221.PFM", "00  終局", "$0  LG_224A.PFM", "00  〔常  時〕"},
                                                {"$0  LG_224A.PFM", seismic ? "00  〔地震時〕" : "00  〔引き波時〕"},
                                                {"$0  LG_221.PFM", "00  使用", "$0  LG_224E.PFM"}};
  for (int k = 0; k <= 2; ++k) {
    lines.insert(lines.end(), heads[k].begin(), heads[k].end());
    const std::vector<Line> blocks = ForceBlocks(w[k], md[k], vd[k], face0, face1);
    lines.insert(lines.end(), blocks.begin(), blocks.end());
  }
  // The materials' second column is headed by the second case's name.
  for (const char* l : {"$M1 部材の検討", "$1  0行.pfm", "$0  LG_230A.PFM     LG_230A.PZK",
                        seismic ? "99  地震時" : "99  引き波時", "00  345.0", "01  1.00", "11  1.00", "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0",
                        "$0  CW_DKG17.PFM    CW_DKG17.PZK", "00  ⅰ)", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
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

inline std::vector<Line> CrackRows(int i, double Md, double cover, double pitch, double phi, double coef, const Srv& v) {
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


// The whole front-wall chapter of the engine's whole cases (loads of
// WholeCase.h) under the seismic or the pull-back pattern, for a wall
// inclined by psi from the vertical (radians, 0 a vertical wall): the
// loads square to an inclined wall are those on a vertical one times
// cos psi, and the forces come from them.
inline std::vector<Line> FrontWallChapterTest(bool seismic, double psi) {
  const double fcd[2] = {24 / 1.3, 24.0};
  auto F = [](double v, int d, int w) { return Field(v, d, w); };
  std::vector<Line> e = {"前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // Positions 0.5 to 3.5 above the slab top (-3.5): 4, 3, 2, 1 m below the
  // top of the profiles at 1.0. Earth pressure 4 and 6 per metre, residual
  // water 2 and 1, dynamic water 7/8·0.12·10.1·√(4·depth). The pull-back
  // case takes neither the residual water (not added to the pull-back) nor
  // a pull-back pressure (none entered): earth pressure alone.
  // wv the horizontal loads, w their components square to the wall.
  double depth[4], pdw[4], wv[3][4], w[3][4];
  for (int i = 0; i <= 3; ++i) {
    depth[i] = 4.0 - i;
    pdw[i] = R(0.875 * 0.12 * 10.1 * std::sqrt(4 * depth[i]), 0.001);
    wv[0][i] = R(1.1 * 4 * depth[i] + 1.1 * 2 * depth[i], 0.001);
    wv[1][i] = R(6 * depth[i] + (seismic ? depth[i] + pdw[i] : 0), 0.001);
    wv[2][i] = R(6 * depth[i], 0.001);
    for (int k = 0; k <= 2; ++k) w[k][i] = psi == 0 ? wv[k][i] : R(wv[k][i] * std::cos(psi), 0.001);
  }
  // The inclined wall's pages after each limit state's loads: the load,
  // the inclination in degrees, the load square to the wall.
  auto InclinedPages = [&](int k) {
    if (psi == 0) return;
    Add({"$0  LG_207.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_208.PFM", "01  P" + kCircled[i], "02  " + F(wv[k][i], 3, 7), "03  " + F(psi * 180 / kPi, 3, 6),
           "04  " + F(w[k][i], 3, 7)});
  };
  auto EarthPages = [&](double perMetre, const char* nearBottom) {
    Add({"$0  LG_203.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_204.PFM", "01  PE" + std::to_string(i + 1) + " ＝ ", "02   5.000", std::string("03   ") + nearBottom,
           "04    0.000", "05  " + F(depth[i], 3, 6), "06    0.000", "07  " + F(perMetre * depth[i], 3, 7)});
  };
  // ---- pass 0
  Add({"$0  VT_202.PFM      VT_202A.PZK", "01  a) 常  時"});
  // 20 entered at the layer's bottom at -4.0.
  EarthPages(4, "20.000");
  Add({"$0  LG_205A.PFM", "00  終局限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.10", "03  1.10",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(wv[0][i], 3, 7)});
  InclinedPages(0);
  Add({"$0  LG_205A.PFM", "00  使用限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(wv[2][i], 3, 7)});
  InclinedPages(2);
  // ---- pass 1: 30 entered at the layer's bottom; dynamic water and design
  // loads only in the seismic case.
  Add({"$1  VT_202.PFM      VT_202B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時"});
  EarthPages(6, "30.000");
  if (seismic) {
    Add({"$0  LG_205E.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206E.PFM        LG_206E.PZK", "001  Pdw" + std::to_string(i + 1), "002 0.12", "003 10.10",
           "004  4.000", "005 " + F(depth[i], 3, 6), "006 " + F(pdw[i], 3, 7)});
    Add({"$0  LG_205A.PFM", "00  終局限界状態"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206D.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
           "04  " + F(6 * depth[i], 3, 7), "05  " + F(depth[i], 3, 7), "06  " + F(wv[1][i], 3, 7), "07  1.00",
           "08  " + F(pdw[i], 3, 7)});
    InclinedPages(1);
  } else {
    // The pull-back case's loads: earth pressure 6·depth, no residual water
    // (not added to the pull-back: printed 0), no pull-back pressure
    // (none entered), so Pd = 6·depth.
    Add({"$0  LG_205A.PFM", "00  終局限界状態"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206B.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00", "04  " + F(6 * depth[i], 3, 7),
           "05    0.000", "06  " + F(wv[1][i], 3, 7), "09    0.000"});
    InclinedPages(1);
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
  AddRows(ForcesAndPreamble("$1  LG_220B.PFM     LG_220.PZK", w, md, vd, "陸側", "海側", seismic));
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
      Add({"$0  LG_241D.PFM", c == 0 ? "99  常  時" : seismic ? "99  地震時" : "99  引き波時"});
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
  return e;
}

// The loads of the base slab of a whole case at its three check sections:
// what the cases share (slab 0.5 thick under 4.5 m of backfill all below
// R.W.L at the crown, at 20 (none above it at 18), water head 5.0 under the slab,
// surcharge 10 normal and 5 seismic or 3 pull-back, back earth pressure
// 10 / 12 and front-wall friction 8 / 6 over the three sections) and what
// they differ in: the sections' x, the ground reaction of each case and the
// negative uplift at x (kN/m2, worked out by hand), and the three entered
// points of the ground-reaction column each case was computed from.
struct SlabLoads {
  bool seismic = false, inclined = false;
  double x[3] = {0, 0, 0};
  double dead[3] = {-102.0, -102.0, -102.0};  // -(0.5 x 24 + 4.5 x 20)
  double water = R(10.1 * 5.0, 0.001);  // head 5.0 under the slab (R.W.L 1.0 to base -4.0)
  double surcharge[2] = {-10.0, -5.0};
  double back[3][2] = {{0, 0}, {-5, -6}, {-10, -12}};
  double friction[3][2] = {{8, 6}, {4, 3}, {0, 0}};
  std::function<double(int c, double at)> reaction;
  std::function<double(double at)> uplift;  // normal case only
  double column[2][3] = {};                  // per case: lines 51, 50 and 52
  double w[3][3] = {};  // [ultimate normal, ultimate second, serviceability][position]

  // No surcharge over the inclined wall's foot.
  double Q(int c, int p) const { return inclined && p == 0 ? 0.0 : surcharge[c]; }
  double Reaction(int c, double at) const { return R(reaction(c, at), 0.001); }
  double Uplift(double at) const { return R(uplift(at), 0.001); }

  // The design loads of the three combinations at the sections.
  void Sum() {
    for (int p = 0; p <= 2; ++p) {
      const double up = Uplift(x[p]);
      w[0][p] = R(0.9 * dead[p] + 0.8 * Q(0, p) + 1.1 * Reaction(0, x[p]) + 1.1 * water + 1.1 * friction[p][0] +
                      0.9 * back[p][0] + up,
                  0.001);
      w[1][p] = R(dead[p] + Q(1, p) + Reaction(1, x[p]) + water + friction[p][1] + back[p][1], 0.001);
      w[2][p] = R(dead[p] + 0.5 * Q(0, p) + Reaction(0, x[p]) + water + friction[p][0] + back[p][0] + up, 0.001);
    }
  }

  // The block without footing (WholeCase.h), 3.0 m deep. Sections from the
  // wall's centre line: x 0.25, 1.625, 3.0; under the inclined wall, whose
  // foot is 0.5 / cos psi wide (psi atan 0.15), the first lies at half that
  // width and the middle one half-way to the heel, and there is no backfill
  // over the foot (dead load 0.5·24) and the mean of the two in the middle.
  // Reaction 150 -> 90 over the 3.0 m (normal), 120 -> 100 (pull-back);
  // negative uplift 6 from x 1.0 falling to 0 at the heel.
  static SlabLoads NoFooting(bool seismicCase, bool inclinedWall) {
    const double x0 = inclinedWall ? 0.25 * std::sqrt(1 + 0.15 * 0.15) : 0.25;
    const double xs[3] = {x0, (x0 + 3.0) / 2, 3.0};
    const double ds[3] = {inclinedWall ? -12.0 : -102.0, inclinedWall ? -57.0 : -102.0, -102.0};
    return Block(seismicCase, inclinedWall, xs, ds, [](double at) { return 150 - 20 * at; }, 90.0,
                 [](double at) { return 120 - 20 * at / 3; }, 100.0,
                 [](double at) { return at < 1.0 ? 0.0 : -6 * (3.0 - at) / 2.0; });
  }

  // The blocks with a footing 1.0 m long in front (WholeCaseFooting.h,
  // sloped or level), 4.0 m deep. Sections from the toe: the wall's centre
  // line 1.0 + 0.25, midway to the heel and the heel at 4.0. Reaction 70 ->
  // 40 over the 4.0 m (normal), 120 -> 40 (pull-back: key 64, the column
  // the second case is computed from under this pattern); negative uplift 6
  // from x 1.0 falling to 0 at the heel.
  static SlabLoads Footing(bool seismicCase) {
    const double xs[3] = {1.25, 2.625, 4.0};
    const double ds[3] = {-102.0, -102.0, -102.0};
    return Block(seismicCase, false, xs, ds, [](double at) { return 70 - 30 * at / 4; }, 40.0,
                 [](double at) { return 120 - 80 * at / 4; }, 40.0,
                 [](double at) { return at < 1.0 ? 0.0 : -6 * (4.0 - at) / 3.0; });
  }

 private:
  // The loads of a block with the given sections and dead loads, the
  // reaction of the normal and the pull-back case (their columns falling
  // from the toe's value to normalEnd and to pullBackEnd), the seismic one
  // 200 over 2.5 m and nothing beyond, and the uplift of the normal case.
  static SlabLoads Block(bool seismicCase, bool inclinedWall, const double (&xs)[3], const double (&ds)[3],
                         double (*normal)(double), double normalEnd, double (*pullBack)(double), double pullBackEnd,
                         double (*up)(double)) {
    SlabLoads L;
    L.seismic = seismicCase;
    L.inclined = inclinedWall;
    for (int p = 0; p <= 2; ++p) {
      L.x[p] = xs[p];
      L.dead[p] = ds[p];
    }
    L.surcharge[1] = seismicCase ? -5.0 : -3.0;
    L.reaction = [seismicCase, normal, pullBack](int c, double at) {
      if (c == 0) return normal(at);
      if (seismicCase) return at > 2.5 ? 0.0 : 200 * (1 - at / 2.5);
      return pullBack(at);
    };
    L.uplift = up;
    const double normalColumn[3] = {normal(0), normalEnd, 1};
    const double second[3] = {seismicCase ? 200.0 : 120.0, seismicCase ? 0.0 : pullBackEnd, seismicCase ? 2.5 : 0.0};
    for (int k = 0; k <= 2; ++k) {
      L.column[0][k] = normalColumn[k];
      L.column[1][k] = second[k];
    }
    L.Sum();
    return L;
  }
};

// The design-load pages of the base-slab chapter of a whole case from the
// loads of its base slab, from the first page line of the normal case to
// the end of the second case. The newer standard (k2007) prints the uplift,
// back earth pressure and friction on a second page of each case, and the
// design loads' list once, after them there; the older one prints all on
// the first page, the uplift under the keys 65 to 67.
inline std::vector<Line> BaseSlabDesignLoadLines(const SlabLoads& L, bool k2007) {
  const bool seismic = L.seismic, inclined = L.inclined;
  auto P3 = [](double v) { return Plain(v, 3); };
  std::vector<Line> e;
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  const auto& x = L.x;
  const auto& dead = L.dead;
  const auto& surcharge = L.surcharge;
  const auto& back = L.back;
  const auto& friction = L.friction;
  const auto& w = L.w;
  auto q = [&](int c, int p) { return L.Q(c, p); };
  auto reaction = [&](int c, double at) { return L.Reaction(c, at); };
  auto uplift = [&](double at) { return L.Uplift(at); };
  auto Breakdown = [&] {
    for (int p = 0; p <= 2; ++p) {
      // D acts downwards: -(0.50 x 24.00 + 4.500 x 20.00) = -102.000.
      GCC_STRING_COPY_FALSE_WARNING_BEGIN
      std::string text = "D" + std::to_string(p + 1) + " = -(0.50x24.00 + 4.500x20.00)";
      GCC_STRING_COPY_FALSE_WARNING_END
      if (inclined && p == 0) text = "D1 = -(0.50x24.00)";
      if (inclined && p == 1) text = "D2 = (D1 + D3) / 2";
      Add({K(2 + 3 * p) + text, K(3 + 3 * p) + "   = " + P3(dead[p])});
    }
  };
  auto Positions = [&](int i) {
    Add({K(21) + (i == 0 ? "0.90" : "1.00"), K(22) + (i == 0 ? "1.10" : "1.00"), K(23) + (i == 0 ? "0.80" : "1.00"),
         K(63) + (i == 0 ? "1.10" : "1.00")});
    for (int p = 0; p <= 2; ++p)
      Add({K(24 + 4 * p) + P3(dead[p]), K(25 + 4 * p) + P3(reaction(i, x[p])), K(26 + 4 * p) + "(" + P3(q(i, p)) + ")",
           K(27 + 4 * p) + P3(w[i][p])});
    if (i == 0) {
      Add({"41  1.00", "42  1.00", "43  0.50", "64  1.00"});
      for (int p = 0; p <= 2; ++p) Add({K(44 + p) + P3(w[2][p])});
    }
  };
  // The loads that the factors 75/76, 83/95 and 93/94 multiply.
  auto EdgeLoads = [&](int i, int upliftKey) {
    Add({"75  1.00", "76  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(upliftKey + p) + P3(i == 0 ? uplift(x[p]) : 0.0)});
    Add({"83  " + std::string(i == 0 ? "0.90" : "1.00"), "95  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(80 + p) + P3(back[p][i])});
    Add({"93  " + std::string(i == 0 ? "1.10" : "1.00"), "94  1.00"});
    for (int p = 0; p <= 2; ++p) Add({K(90 + p) + P3(friction[p][i])});
  };
  for (int i = 0; i <= 1; ++i) {
    const std::string first = std::string(i == 0 ? "$0  LG_3043A" : "$0  LG_3043B") + (k2007 ? "C" : "") + ".PFM";
    Add({first + (i == 0 ? "    LG_302A.PZK" : "    LG_302B.PZK"),
         i == 0 ? "001 a) 常  時" : (seismic ? "001 b) 地震時" : "001 b) 引き波時"),
         "050 W=" + Field(-surcharge[i], 3, 8)});
    Breakdown();
    if (!k2007) Positions(i);
    // The reaction of the column the case was computed from.
    Add({"50  " + P3(L.column[i][1]), "51  " + P3(L.column[i][0]), "52  " + P3(L.column[i][2])});
    Add({"53  " + P3(x[0]), "54  " + P3(reaction(i, x[0])), "55  " + P3(x[1]), "56  " + P3(reaction(i, x[1])),
         "60  10.1", "61  5.000", "62  50.500", "70  " + P3(q(i, 0))});
    if (!k2007) {
      EdgeLoads(i, 65);
      continue;
    }
    Add({i == 0 ? "$0  LG_3043AE.PFM    LG_302C.PZK" : "$0  LG_3043BD.PFM    LG_302D.PZK"});
    EdgeLoads(i, 70);
    Positions(i);
    Add({"61  5.000", "62  50.500"});
  }
  return e;
}

// The whole base-slab chapter "PRINT03G.PDT" of a whole case from the loads
// of its base slab: design loads, section forces, preamble and the pages of
// both faces (bars of WholeCase.h).
inline std::vector<Line> BaseSlabChapterTest(const SlabLoads& L) {
  const bool seismic = L.seismic;
  const double fcd[2] = {24 / 1.3, 24.0};
  std::vector<Line> e = {"底版の設計", ChapterTest::StampLine(), "$M0 底版の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  const auto& w = L.w;
  AddRows(BaseSlabDesignLoadLines(L, true));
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
  AddRows(ForcesAndPreamble("$1  LG_315B.PFM     LG_315.PZK", w, md, vd, "上側", "下側", seismic));
  // ---- faces: upper D19 at 125 (cover 5, d' 6), lower D22 + D16 at 150
  // (cover 7, d' 9)
  const Section slab[2] = {{50, 5, 6, 19.1, 0, 125}, {50, 7, 9, 22.2, 15.9, 150}};
  const char* bars[2] = {"      D19", " D22  D16"};
  for (int f = 0; f <= 1; ++f) {
    const Section& sec = slab[f];
    Add({"$1  LG_244.PFM", f == 0 ? "01  【上側鉄筋】" : "01  【下側鉄筋】", "$0  LG_240.PFM"});
    for (int c = 0; c <= 1; ++c) {
      Add({"$0  LG_241C.PFM", c == 0 ? "99  常  時" : seismic ? "99  地震時" : "99  引き波時"});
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

// The pull-out chapter of the whole cases from the design loads P of the
// front wall (row 0) and the base slab (row 1) of both cases that the
// joint bars carry over 2.0 m (one counterfort of two): D16 at 200 into the
// front wall, D19 at 250 into the base slab.
inline std::vector<Line> PullOutChapterTest(const double (&P)[2][2], bool seismic) {
  const struct {
    const char* bar;
    int pitch, count;
    double As;
  } joints[2] = {{"D16 ", 200, 10, R(Area(10, 15.9), 0.01)}, {"D19 ", 250, 8, R(Area(8, 19.1), 0.01)}};
  std::vector<Line> e = {"抜け出しの検討", ChapterTest::StampLine(), "$M0 抜け出しに対する検討", "$1  LG_601.PFM",
                         "$0  LG_602.PFM", seismic ? "99  地震時" : "99  引き波時"};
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

// The whole counterfort chapter "PRINT05G.PDT" of the whole cases (loads of
// WholeCase.h; sections, bars and chloride of WholeCaseFooting.h) under the
// seismic or the pull-back pattern, behind a vertical front wall (port
// standard) or an inclined one; chapter is the chapter's number in the
// report (5 after a footing chapter, 4 without), which the number of the
// effective-width section follows.
inline std::vector<Line> CounterfortChapterTest(bool seismic, bool inclined, int chapter) {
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
    const std::vector<WholeCaseCounterfortFaces::Face> faces = WholeCaseCounterfortFaces::Faces(e4, r);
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
           "07  " + F3(Hdw[k]), "08  " + F3(Gy[k]), "09  " + F3(Mdw[k]),
           // Pdw worked out under its row: kh, γw, H, the depth and Pdw.
           "$0  LG_510H.PFM", "01  0.120", "02  10.10", "03  4.000", "04  " + F3(depth[k]), "05  " + F3(Pdw[k])});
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
      const WholeCaseCounterfortFaces::Face& f = faces[i];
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
  // Behind the inclined wall the section runs square to the wall from the
  // heel (3.0 m less 0.15 m per metre of height) and the chapter has no
  // effective-height section, so the width is its section 2, not 3.
  double h[3] = {300.0, 233.3, 166.7};
  if (inclined) {
    const double cosPsi = 1 / std::sqrt(1 + 0.15 * 0.15);
    const double z[3] = {0, 1.5, 3.0};
    for (int k = 0; k <= 2; ++k) h[k] = R(cosPsi * (3.0 - 0.15 * z[k]) * 100, 0.1);
  }
  const double b[3] = {250.0, 230.0, 155.0};
  const double rule[3] = {305.0, 230.0, 155.0};
  if (!inclined) {
    Add({"$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK"});
    for (int k = 0; k <= 2; ++k)
      Add({"00" + std::to_string(k + 2) + " d" + std::to_string(k + 1) + " = " + Plain(h[k], 1) + " - 12.0 = " +
           Plain(h[k] - 12, 1) + " (cm)"});
  }
  Add({"$0  2行.pfm", "$M1 扶壁の有効幅", "$0  VT_526B.PFM     VT_526.PZK",
       "001 " + std::to_string(chapter) + (inclined ? "-2." : "-3.") + "扶壁の有効幅", "002 250.0"});
  for (int k = 0; k <= 2; ++k)
    Add({"$0  VT_526C.PFM", "000 be" + std::to_string(k + 1), "001 40.0", "002 20.0",
         "003 " + Field(2 * depth[k] * 100, 1, 6), "004 " + Plain(rule[k], 1), "005 " + Plain(b[k], 1)});
  // ---- preamble
  Add({"$M1 部材の検討", "$1  1行.pfm", "$0  LG_230A.PFM     LG_230A.PZK", seismic ? "99  地震時" : "99  引き波時",
       "00  345.0", "01  1.00", "11  1.00",
       "02  345.0", "12  345.0", "03  24.0", "04  1.30", "14  1.00", "05  18.5", "15  24.0", "$0  LG_530A.PFM",
       "00  ⅰ)", "$0  CW_DKG17.PFM    CW_DKG17.PZK", "00  ⅱ)", "$0  LG_230Wlim表.pfm", "00   0.0035", "01   0.0040",
       "$0  LG_530B.PFM", "00  ⅰ)", "01  ⅲ)", "$0  RCF_HGK32.PFM   RCF_HGK32.PZK", "00  ⅳ)", "$0  RCF_HGK52.PFM",
       "$0  RCF_HGK53.PFM   RCF_HGK53.PZK", "$0  LG_SCEX.PFM", "00  ⅴ)"});
  // ---- sections: six D25 (four in layer 1, two in layer 2), their area
  // projected on the back edge's slope (port standard); square to the
  // inclined wall the bars count whole.
  const double cosTheta = 4.5 / std::hypot(4.5, 2.0);
  const double As0 = R(Area(6, 25.4), 0.01);
  const double As = inclined ? As0 : R(As0 * cosTheta, 0.01);
  double d[3], p[3], x[3], kT[3], xT[3];
  for (int k = 0; k <= 2; ++k) {
    d[k] = h[k] - 12;
    p[k] = R(As / (b[k] * d[k]), 0.000001);
    x[k] = R(As * 345 / (0.85 * fcd[0] * 0.8 * b[k]), 0.01);
    const double np = 8 * p[k], td = 50 / d[k];
    kT[k] = R((np + td * td / 2) / (np + td), 0.000001);
    xT[k] = R(kT[k] * d[k], 0.01);
  }
  // Below the explanations, the two pages kept together, each with its
  // note (x <= t: a rectangle) in its template.
  Add({"$0  1行.pfm", inclined ? "$0  LG_532C.PFM" : "$0  LG_531C.PFM", inclined ? "$H  LG_532C.PFM" : "$H  LG_531C.PFM",
       seismic ? "99  （地震時）" : "99  （引き波時）"});
  for (int k = 0; k <= 2; ++k) {
    const int c = 20 * k;
    Add({K(c).substr(0, 2) + "   D25", K(c + 1) + "  4", K(c + 11).substr(0, 2) + "   D25", K(c + 12) + "  2",
         K(c + 13).substr(0, 2) + "   ---", K(c + 14) + "---", K(c + 2) + Field(As0, 2, 9, "  "),
         K(c + 3) + Field(200, 2, 9, "  "), K(c + 4) + Field(450, 2, 9, "  "), K(c + 5) + Field(As, 2, 9, "  "),
         K(c + 6) + Field(345, 2, 9, "  "), K(c + 15) + Field(345, 2, 9, "  "), K(c + 7) + Field(fcd[0], 2, 9, "  "),
         K(c + 16) + Field(24, 2, 9, "  "), K(c + 8) + Field(b[k], 2, 9, "  "), K(c + 9) + Field(x[k], 2, 9, "  "),
         K(c + 10) + Field(50, 2, 9, "  ")});
  }
  Add({"$0  LG_533C.PFM"});
  for (int k = 0; k <= 2; ++k) {
    const int c = 10 * k;
    Add({K(c) + Field(As, 2, 9, "  "), K(c + 1) + Field(b[k], 2, 9, "  "), K(c + 2) + Field(d[k], 2, 9, "  "),
         K(c + 3) + Field(p[k], 6, 9, "  "), K(c + 4) + Field(kT[k], 6, 9, "  "), K(c + 5) + Field(xT[k], 2, 9, "  "),
         K(c + 6) + Field(50, 2, 9, "  ")});
  }
  Add({"$H"});
  // ---- ultimate bending: SwGb 0 keeps γb 1.1 in the second case
  Add({"$1  LG_240.PFM"});
  for (int j = 0; j <= 1; ++j) {
    Add({"$0  LG_541C.PFM", j == 0 ? "99  常  時" : seismic ? "99  地震時" : "99  引き波時"});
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

}  // namespace MemberCheckLines
