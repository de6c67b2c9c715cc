// The closing pages of the allowable-stress front-wall and base-slab
// chapters: the comparison that names the governing case, the moment and
// shear pages with their sketch, and the stress page of each face with the
// legend of the stress calculation. The two members share the layout; the
// Member record below holds everything in which they differ.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "allowable/AllowableIncrease.h"
#include "allowable/BaseSlabCheck.h"
#include "allowable/FrontWallCheck.h"
#include "allowable/StressVerdict.h"
#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/CompareSign.h"
#include "design/Session.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/BaseSlabSketches.h"
#include "printfile/FigureSymbols.h"
#include "reports/FrontWallChapter.h"

namespace FrontWallChapter {

using ReportFiles::Key3;
using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// One printed column: its number c on the pages and the position (front
// wall, 0 to 3) or section (base slab, 1 to 3) the check members are asked
// for.
struct Column {
  std::int16_t c;
  std::int16_t no;
};

struct Member {
  bool slab;
  std::vector<Column> columns;
};

Member FrontWall(const DesignCase& bi) {
  Member m{false, {}};
  for (std::int16_t i = 0; i <= 3; ++i)
    if (bi.検討前壁(i) != Numerics::NoValue) m.columns.push_back({i, i});
  return m;
}

Member BaseSlab(const DesignCase& bi) {
  Member m{true, {}};
  std::int16_t c = 0;
  for (std::int16_t n = 1; n <= 3; ++n) {
    if (n == 2 && bi.検討底盤() == 0) continue;
    m.columns.push_back({c++, n});
  }
  return m;
}

// The check at position or section no, computed once for the lines of a
// column.
SlabSectionCheck Values(const DesignCase& bi, const Member& m, std::int16_t no) {
  if (m.slab) return BaseSlabCheck(bi, no);
  return FrontWallCheck(bi, no);
}

// "001 断面" and the circled digit of column c.
std::string SectionLine(std::int16_t c) {
  static const char* const kCircled[] = {"①", "②", "③", "④", "⑤"};
  return std::string("001 断面") + kCircled[c];
}

// The comparison of the normal-case load with the second-case load divided
// by the allowable increase of its case (1.5 seismic, 1 wave pull-back).
void ComparisonPages(const DesignCase& bi, ReportFiles::OutputFile& f, const Member& m) {
  const bool seismic = bi.検討パターン() == 1;
  const std::string load = bi.fmt荷重();
  if (m.slab) WriteLine(f, seismic ? "$1  VT_310.PFM" : "$1  VT_313.PFM");
  else WriteLine(f, seismic ? "$1  VT_210.PFM" : "$1  VT_213.PFM");
  for (const Column& col : m.columns) {
    double pn = 0;
    double ps = 0;
    if (m.slab) {
      // The net loads of the section's own position number, as the check takes them.
      const double x = bi.comp底盤位置(col.no);
      pn = bi.底盤合成荷重(col.c, x, LoadCase::kNormal);
      ps = bi.底盤合成荷重(col.c, x, seismic ? LoadCase::kSeismic : LoadCase::kPullBack);
    } else {
      const FrontWallCheckValues v = FrontWallCheck(bi, col.no);
      pn = v.normalLoadSquare;
      ps = v.secondLoadSquare;
    }
    const double pr = RoundResult(ps / AllowableIncrease(bi.検討パターン()), 0.001, bi.丸めSw());
    if (m.slab) WriteLine(f, seismic ? "$0  VT_311.PFM" : "$0  VT_314.PFM");
    else WriteLine(f, seismic ? "$0  VT_211.PFM" : "$0  VT_214.PFM");
    WriteLine(f, SectionLine(col.c));
    PrintFixedLine(f, "002 ", load, pn);
    ReportFiles::RequireFinite(f, {pr});
    WriteLine(f, "003 " + (m.slab ? CompareSign(bi, std::fabs(pn), std::fabs(pr)) : CompareSign(bi, pn, pr)));
    PrintFixedLine(f, "004 ", load, ps);
    PrintFixedLine(f, "005 ", load, pr);
    // The slab's net loads are compared by magnitude (the larger one is
    // the design load, whichever its sign): the page shows the magnitudes
    // it compares, so that the sign between them reads true.
    if (m.slab) {
      PrintFixedLine(f, "006 ", load, std::fabs(pn));
      PrintFixedLine(f, "007 ", load, std::fabs(ps));
      PrintFixedLine(f, "008 ", load, std::fabs(pr));
    }
  }
  WriteLine(f, m.slab ? "$0  VT_312.PFM" : "$0  VT_212.PFM");
}

// The heading of the moment section and the page line of its sketch.
void MomentHeading(const DesignCase& bi, ReportFiles::OutputFile& f, const Member& m) {
  const bool second = bi.検討パターン() != 0;
  WriteLine(f, "$0  2行.pfm");
  WriteLine(f, "$M1 曲げモーメント及びせん断力");
  const std::string figure = m.slab ? "VT_315.PZK" : "VT_215.PZK";
  if (bi.NCounterfort() != 0) {
    // Two counterforts: the page of the simple beams between them, or of
    // the continuous beam over them.
    const bool simple = bi.扶壁二枚単純ばりSw() == 1;
    const std::string page =
        m.slab ? (simple ? "VT_315C.PFM" : "VT_315B.PFM") : (simple ? "VT_215C.PFM" : "VT_215B.PFM");
    // The base slab's page opens a new sheet when no comparison came before.
    const std::string command = (m.slab && !second) ? "$1  " : "$0  ";
    WriteLine(f, command + page + "     " + figure);
  } else {
    WriteLine(f, (second ? "$0  " : "$1  ") + std::string(m.slab ? "VT_315.PFM" : "VT_215.PFM") + "      " + figure);
  }
}

void MomentFigure(ReportFiles::Run& run, const DesignCase& bi, const Member& m) {
  ReportFiles::OutputFile fig;
  const PlaneRect rect(0, 1000, 1000, 0);
  if (m.slab) {
    fig = ReportFiles::OpenFigureFile(run, "VT_315.PZK", "底版の設計 曲げモーメント及びせん断図", 40, 18);
    BaseSlabSketches::DrawBaseSlabMomentShear(bi, fig, PlanePoint{200, 100}, 1200, 1200, rect);
  } else {
    fig = ReportFiles::OpenFigureFile(run, "VT_215.PZK", "前壁の設計 曲げモーメント及びせん断図", 40, 18);
    FrontWallSketches::DrawFrontWallMomentShear(bi, fig, PlanePoint{200, 200}, 1200, 1200, rect);
  }
  fig.Close();
}

void MomentPages(const DesignCase& bi, ReportFiles::OutputFile& f, const Member& m) {
  const std::string load = bi.fmt荷重();
  const std::string length = bi.fmt寸法();
  const bool two = bi.NCounterfort() != 0;
  const std::string head = m.slab ? (two ? "VT_320B.PFM" : "VT_320.PFM") : (two ? "VT_220B.PFM" : "VT_220.PFM");
  const std::string block = m.slab ? (two ? "VT_321B.PFM" : "VT_321.PFM") : (two ? "VT_221B.PFM" : "VT_221.PFM");
  WriteLine(f, "$0  " + head);
  WriteLine(f, "$H  " + head);
  for (const Column& col : m.columns) {
    WriteLine(f, "$0  " + block);
    WriteLine(f, SectionLine(col.c));
    const SlabSectionCheck v = Values(bi, m, col.no);
    PrintFixedLine(f, "002 ", load, v.designLoad);
    if (two) {
      PrintFixedLine(f, "003 ", length, v.overhang);
      PrintFixedLine(f, "004 ", length, v.spacing);
      PrintFixedLine(f, "005 ", load, v.face[0].M);
      PrintFixedLine(f, "006 ", load, v.face[0].S);
      PrintFixedLine(f, "007 ", load, v.face[1].M);
      PrintFixedLine(f, "008 ", load, v.face[1].S);
    } else {
      PrintFixedLine(f, "003 ", length, v.halfWidth);
      PrintFixedLine(f, "004 ", load, v.face[0].M);
      PrintFixedLine(f, "005 ", load, v.face[0].S);
    }
  }
  WriteLine(f, "$H");
}

void LegendFigure(ReportFiles::Run& run, const DesignCase& bi, const Member& m) {
  ReportFiles::OutputFile fig;
  if (m.slab) {
    fig = ReportFiles::OpenFigureFile(run, "VT_330.PZK", "底版の設計 応力度計算（凡例）", 40, 15);
    BaseSlabSketches::DrawBaseSlabSectionLegend(bi, fig, PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
    FigureSymbols::DrawRootSign(fig, PlanePoint{600, 3300}, 800, 120);
  } else {
    fig = ReportFiles::OpenFigureFile(run, "VT_230.pzk", "前壁の設計 応力度計算（凡例）", 40, 15);
    FrontWallSketches::DrawFrontWallSectionLegend(fig, PlanePoint{300, 200}, 1000, 1200, PlaneRect(0, 1000, 1000, 0));
    FigureSymbols::DrawRootSign(fig, PlanePoint{600, 3200}, 800, 120);
  }
  fig.Close();
}

struct Bars {
  std::int16_t kind1, kind2, pitch;
};

// The bars of column col on face (0 land side / upper face, 1 sea side /
// lower face); the base slab's bar set is the column number.
Bars BarsOf(const DesignCase& bi, const Member& m, const Column& col, std::int16_t face) {
  if (m.slab) {
    const std::int16_t s = col.c;
    if (face == 0) return {bi.底盤鉄筋種別(s, 0), bi.底盤鉄筋種別(s, 1), bi.底盤鉄筋ピッチ(s)};
    return {bi.底盤鉄筋種別下側(s, 0), bi.底盤鉄筋種別下側(s, 1), bi.底盤鉄筋ピッチ下側(s)};
  }
  const std::int16_t i = col.no;
  if (face == 0) return {bi.前壁鉄筋種別(i, 0), bi.前壁鉄筋種別(i, 1), bi.前壁鉄筋ピッチ(i)};
  return {bi.前壁鉄筋種別海側(i, 0), bi.前壁鉄筋種別海側(i, 1), bi.前壁鉄筋ピッチ海側(i)};
}

// The stress page of the member, by the allowable stresses' fourth row
// (the bond stress) and the number of columns the page lays out (the
// template letter: A one, … D four).
const char* StressPageName(const DesignCase& bi, const Member& m, bool fourth) {
  static constexpr const char* kPages[2][4] = {{"VT_241A.PFM", "VT_241B.PFM", "VT_241C.PFM", "VT_241D.PFM"},
                                              {"VT_240A.PFM", "VT_240B.PFM", "VT_240C.PFM", "VT_240D.PFM"}};
  int columns = 1;
  if (m.slab) columns = bi.検討底盤() == 1 ? 3 : 2;
  else if (bi.検討前壁(3) != Numerics::NoValue) columns = 4;
  else if (bi.検討前壁(2) != Numerics::NoValue) columns = 3;
  else if (bi.検討前壁(1) != Numerics::NoValue) columns = 2;
  return kPages[fourth ? 1 : 0][columns - 1];
}

// The verdicts of a column's σs, σc and τ (and τo with the fourth row),
// each under the key of the value it judges plus 200.
void VerdictLines(const DesignCase& bi, ReportFiles::OutputFile& f, int base, const SlabFaceCheck& v,
                  bool fourth) {
  WriteStressVerdicts(bi, f, base + 23, base + 27, {v.M, v.As, v.sigmaS, v.sigmaC, v.tau, v.tauO}, fourth);
}

// The base slab over one counterfort is checked on one page, each section
// on its face in tension (a cantilever either side of the counterfort: the
// lower face under an upward load, M > 0, the upper face otherwise, whose
// cover d' the check takes): the page names that face section by section.
std::string TensionFaces(const DesignCase& bi, const Member& m) {
  std::string text = "《 引張側";
  const char* separator = " ";
  for (const Column& col : m.columns) {
    const bool lower = Values(bi, m, col.no).face[0].M > 0;
    text += separator + SectionLine(col.c).substr(4) + (lower ? " 下側" : " 上側");
    separator = "、";
  }
  return text + " 》";
}

void StressPage(const DesignCase& bi, ReportFiles::OutputFile& f, const Member& m, std::int16_t face) {
  const bool fourth = bi.Installation().fourthAllowRow == 1;
  WriteLine(f, std::string("$1  ") + StressPageName(bi, m, fourth));
  if (face == 1) WriteLine(f, m.slab ? "010 《 下 側 》" : "010 《 海 側 》");
  else if (bi.NCounterfort() != 0) WriteLine(f, m.slab ? "010 《 上 側 》" : "010 《 陸 側 》");
  else if (m.slab) WriteLine(f, "010 " + TensionFaces(bi, m));
  PrintFixedLine(f, "001 ", "   ##0.0  ", bi.許容応力度(許容応力度項目::鉄筋許容引張応力度));
  PrintFixedLine(f, "002 ", "   ##0.0  ", bi.許容応力度(許容応力度項目::許容圧縮応力度));
  PrintFixedLine(f, "003 ", "  ##0.00  ", bi.許容応力度(許容応力度項目::許容せん断応力度));
  if (fourth) PrintFixedLine(f, "004 ", "  ##0.00  ", bi.許容応力度(許容応力度項目::許容付着応力度));

  // Rows 11 to 27 of a column: the quantity of the face and the mask.
  using F = SlabFaceCheck;
  struct Row {
    int r;
    double F::*value;
    const char* mask;
  };
  static const Row kRows[] = {
      {11, &F::M, "####0.000  "},  {12, &F::S, "####0.000  "},      {13, &F::b, "   ######  "},
      {14, &F::h, "   ######  "},  {15, &F::dd, "   ######  "},     {16, &F::d, "   ######  "},
      {19, &F::As, "   ##0.00  "}, {20, &F::p, " #0.00000  "},      {21, &F::k, " #0.00000  "},
      {22, &F::j, " #0.00000  "},  {23, &F::sigmaS, "   ###0.0  "}, {24, &F::sigmaC, "   ###0.0  "},
      {25, &F::tau, "   ##0.00  "}, {26, &F::U, "   ##0.00  "},     {27, &F::tauO, "   ##0.00  "},
  };
  for (const Column& col : m.columns) {
    const int base = 20 * col.c;
    const Bars bars = BarsOf(bi, m, col, face);
    const SlabFaceCheck v = Values(bi, m, col.no).face[face];
    for (const Row& row : kRows) {
      if (row.r >= 26 && !fourth) break;
      PrintFixedLine(f, Key3(base + row.r), row.mask, v.*row.value);
      if (row.r == 16) {
        WriteLine(f, Key3(base + 17) + BarPairText(bars.kind1, bars.kind2) + "  ");
        const char* pitchMask = (!m.slab && face == 1) ? "####0  " : "    ####0  ";
        PrintFixedLine(f, Key3(base + 18), pitchMask, bars.pitch);
      }
    }
    VerdictLines(bi, f, base, v, fourth);
  }
}

void PrintChecks(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& chapter, const Member& m) {
  ReportFiles::OutputFile& f = chapter;
  if (bi.検討パターン() != 0) ComparisonPages(bi, f, m);
  MomentHeading(bi, f, m);
  MomentFigure(run, bi, m);
  MomentPages(bi, f, m);
  if (m.slab) {
    WriteLine(f, bi.Installation().fourthAllowRow == 1 ? "$1  VT_330.PFM      VT_330.PZK"
                                              : "$1  VT_331.PFM      VT_330.PZK");
  } else {
    WriteLine(f, "$M1 応力度計算");
    WriteLine(f, bi.Installation().fourthAllowRow == 1 ? "$1  VT_230.PFM      VT_230.pzk"
                                              : "$1  VT_231.PFM      VT_230.pzk");
  }
  LegendFigure(run, bi, m);
  StressPage(bi, f, m, 0);
  if (bi.NCounterfort() != 0) StressPage(bi, f, m, 1);
  chapter.Close();
}

}  // namespace

std::string BarPairText(std::int16_t Kind1, std::int16_t Kind2) {
  if (Kind1 < Kind2) std::swap(Kind1, Kind2);
  std::string text = BarTables::RebarItem(Kind1, 0).Text();
  if (Kind1 != Kind2 && Kind2 >= 1) text += "  " + BarTables::RebarItem(Kind2, 0).Text();
  return text;
}

namespace {

// "OK" within the allowable value, "NG" beyond it.
std::string Verdict(double stress, double allowable) {
  return StressVerdict::Word(StressVerdict::Beyond(stress, allowable));
}

}  // namespace

void WriteStressVerdicts(const DesignCase& bi, ReportFiles::OutputFile& f, int sigmaSKey, int tauOKey,
                         const JudgedStresses& s, bool fourth) {
  const bool noBars = s.area == 0 && std::fabs(s.moment) > 0;
  const std::string withoutBars = StressVerdict::kWithoutBars;
  WriteLine(f, Key3(200 + sigmaSKey) + (noBars ? withoutBars : Verdict(s.sigmaS, bi.許容応力度(許容応力度項目::鉄筋許容引張応力度))));
  WriteLine(f, Key3(201 + sigmaSKey) + (noBars ? withoutBars : Verdict(s.sigmaC, bi.許容応力度(許容応力度項目::許容圧縮応力度))));
  // τ does not depend on the bars: judged against τa with or without them.
  WriteLine(f, Key3(202 + sigmaSKey) + Verdict(s.tau, bi.許容応力度(許容応力度項目::許容せん断応力度)));
  if (fourth) WriteLine(f, Key3(200 + tauOKey) + Verdict(s.tauO, bi.許容応力度(許容応力度項目::許容付着応力度)));
}

void PrintFrontWallChecks(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& ChapterFile) {
  PrintChecks(run, bi, ChapterFile, FrontWall(bi));
}

void PrintBaseSlabChecks(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& ChapterFile) {
  PrintChecks(run, bi, ChapterFile, BaseSlab(bi));
}

}  // namespace FrontWallChapter
