// The pages that close the limit-state front-wall and base-slab chapters:
// the design section forces with the moment and shear sketch, the
// member-check preamble (materials, explanation pages, crack-width limits,
// chloride pages), and for each reinforcement face the ultimate bending and
// shear-capacity pages and the serviceability pages (crack width, shear
// against 0.7·Vcd, chloride ions, concrete stress). The two members share
// the layout; the SlabMember record holds everything in which they differ,
// the engine's results of the member first of all. Every value is the
// engine's; the pages compute only 0.7·Vcd and the bar texts.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/BaseSlabSketches.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateResults.h"
#include "limitstate/BaseSlab.h"
#include "reports/FrontWallChapter.h"
#include "reports/FrontWallChapterLimitState.h"

namespace FrontWallChapterLimitState {

using ReportFiles::Key2;
using ReportFiles::PrintJudgeLine;
using ReportFiles::PrintValueLine;
using ReportFiles::WriteLine;

namespace {

using Bars = std::int16_t[9][3];
using Pitches = double[9][3];

using SketchFn = void (*)(const DesignCase&, ReportFiles::OutputFile&, const PlanePoint&, double, double, const PlaneRect&);

// Families of the serviceability pages of a face.
enum class Family { kCrack, kServiceShear, kChloride, kConcrete };

// FrontWall and BaseSlab fill this record by position, so a field that is added or moved must
// change in both initialisers. The reference members and the lambdas point into the DesignCase and
// the LimitStateResults, so both must outlive the record.
struct SlabMember {
  bool slab;
  // The check positions written, ascending.
  std::vector<std::int16_t> positions;
  // The position columns the pages lay out (1 to 4): their template
  // letter A … D, and the number of the position pages.
  int columns;
  // Indexed by face s, as are section, chlorideC0 and the second index of the bar tables: 0 is the
  // land side or upper face, 1 the sea side or lower face.
  const char* faceLabel[2];
  const char* faceHeading[2];
  const char* figure;    // "LG_220.PZK"
  const char* caption;
  std::int16_t figureWidth;
  SketchFn sketch;
  // The engine's results of the member: its loads and forces, the bars
  // the engineer chose and the checks of a position's face.
  const DesignLoads (&load)[4];
  // Indexed by position; inside an entry the forces are ultimate[c][s] for load case c and face s,
  // and service[s] for the serviceability state.
  const SlabSectionForces (&forces)[4];
  // First index position, second index face. The pages read positions 0 to 3 and faces 0 and 1
  // only, although the arrays are larger.
  const Bars &kind1, &kind2;
  const Pitches& pitch;
  // Returns a reference into the engine's results. The lambdas spell out their reference return
  // type for this reason: without it they would return a copy, and the caller would hold a
  // reference to a destroyed temporary.
  std::function<const SlabSectionResults&(std::int16_t p, std::int16_t s)> section;
  // Surface chloride of a position's face: the design case's C0 item
  // (front wall) or the concentration the engine took for the section's
  // exposure face (base slab).
  std::function<double(std::int16_t p, std::int16_t s)> chlorideC0;
  // γb of bending and shear, case 0 and 1, as the engine took them.
  double gbBend[2];
  double gbShear[2];
  // The order in which PrintChecks prints the serviceability pages of a face; it differs between
  // the two members. Each page function decides for itself whether it has anything to write.
  Family families[4];
};

// Positions count from 0 but are printed from 1, so position 0 shows the circled 1.
std::string Circled(std::int16_t p) { return MaruNum(static_cast<std::int16_t>(p + 1)); }

// The page of the member's position columns: pages[0] for one … pages[3]
// for four.
const char* ByColumns(const SlabMember& m, const std::array<const char*, 4>& pages) {
  // Needs columns between 1 and 4. A value of 0 would turn into a huge unsigned index and read
  // outside the array.
  return pages[static_cast<std::size_t>(m.columns - 1)];
}

// Builds the front wall's record. The positions listed are those the design case has set, while
// the page variant comes from the highest of them, so the two can differ in number.
SlabMember FrontWall(const DesignCase& bi, const LimitStateResults& results) {
  namespace A = LimitStateFrontWall;
  const FrontWallResults& W = results.frontWall;
  std::vector<std::int16_t> positions;
  for (std::int16_t p = 0; p <= 3; ++p)
    if (bi.検討前壁(p) != Numerics::NoValue) positions.push_back(p);
  // The page variant follows the highest position set, not their number.
  std::int16_t top = 0;
  // Searches downward and stops at the first position set. With positions 0 and 2 set and 1 not,
  // positions holds {0, 2} but top is 2, so columns is 3 and the C pages are used; the middle
  // column simply gets no values. If none of 1 to 3 is set, top stays 0 and the A pages are used.
  for (std::int16_t p = 3; p >= 1; --p)
    if (bi.検討前壁(p) != Numerics::NoValue) {
      top = p;
      break;
    }
  // The seismic member factors hold for the front wall only with SwGb.
  const bool seismicGb = bi.SwGb() != 0;
  // When SwGb is 0, case 1 receives the same γb as case 0, for bending (GbA) as well as for shear
  // (GbC). The chloride lambda ignores the position, since the front wall has one C0 item for each
  // face.
  return SlabMember{
      false, positions, top + 1,
      {"陸側", "海側"}, {"01  【陸側鉄筋】", "01  【海側鉄筋】"}, "LG_220.PZK",
      "前壁の設計 曲げモーメント及びせん断図", 40, FrontWallSketches::DrawFrontWallMomentShear,
      W.load, W.forces,
      bi.FrontWallBarKind1, bi.FrontWallBarKind2, bi.FrontWallBarPitch,
      [&W](std::int16_t p, std::int16_t s) -> const SlabSectionResults& { return W.sections[p][s]; },
      [&bi](std::int16_t, std::int16_t s) { return bi.C0(s == 0 ? C0項目::前壁内側 : C0項目::前壁外側); },
      {bi.GbA(限界状態項目::終局, 荷重ケース項目::常時),
       bi.GbA(限界状態項目::終局, seismicGb ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)},
      {bi.GbC(限界状態項目::終局, 荷重ケース項目::常時),
       bi.GbC(限界状態項目::終局, seismicGb ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)},
      {Family::kCrack, Family::kServiceShear, Family::kChloride, Family::kConcrete}};
}

// Builds the base slab's record. Unlike the front wall, its positions run without gaps from 0, and
// its surface chloride is read per position and face from the engine's sections.
SlabMember BaseSlab(const DesignCase& bi, const LimitStateResults& results) {
  namespace B = LimitStateBaseSlab;
  const BaseSlabResults& S = results.baseSlab;
  std::vector<std::int16_t> positions;
  // 検討底盤 0 gives positions 0 and 1, and 1 gives 0, 1 and 2. This must agree with the column count
  // passed below, which is 2 for zero and 3 otherwise; the two match for the values 0 and 1.
  for (std::int16_t p = 0; p <= bi.検討底盤() + 1; ++p) positions.push_back(p);
  const bool three = bi.検討底盤() != 0;
  return SlabMember{
      true, positions, three ? 3 : 2,
      {"上側", "下側"}, {"01  【上側鉄筋】", "01  【下側鉄筋】"}, "LG_315.PZK",
      "底版の設計 曲げモーメント及びせん断図", 45, BaseSlabSketches::DrawBaseSlabMomentShear,
      S.load, S.forces,
      bi.BaseSlabBarKind1, bi.BaseSlabBarKind2, bi.BaseSlabBarPitch,
      [&S](std::int16_t p, std::int16_t s) -> const SlabSectionResults& { return S.sections[p][s]; },
      [&S](std::int16_t p, std::int16_t s) { return S.sections[p][s].chlorideC0; },
      // The base slab always takes the seismic member factors.
      {bi.GbA(限界状態項目::終局, 荷重ケース項目::常時), bi.GbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時)},
      {bi.GbC(限界状態項目::終局, 荷重ケース項目::常時), bi.GbC(限界状態項目::終局, 荷重ケース項目::地震時引き波時)},
      {Family::kCrack, Family::kChloride, Family::kConcrete, Family::kServiceShear}};
}

// ------------------------------------------------------------------ section forces

void ForceFigure(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m) {
  // By the member, the counterforts (none, two as simple beams, two as a
  // continuous beam) and the sd switch.
  static constexpr const char* kPages[2][3][2] = {
      {{"LG_220.PFM", "LG_220C.PFM"}, {"LG_220E.PFM", "LG_220F.PFM"}, {"LG_220B.PFM", "LG_220D.PFM"}},
      {{"LG_315.PFM", "LG_315C.PFM"}, {"LG_315E.PFM", "LG_315F.PFM"}, {"LG_315B.PFM", "LG_315D.PFM"}}};
  // Index 1 stands for the simple beams and 2 for the continuous beam, which is why the E and F
  // pages precede B and D in the table. A base slab with a continuous beam and the sd switch on
  // takes kPages[1][2][1], that is LG_315D.PFM.
  const int beams = bi.NCounterfort() == 0 ? 0 : bi.扶壁二枚単純ばりSw() == 1 ? 1 : 2;
  std::string page = kPages[m.slab ? 1 : 0][beams][bi.SdGsw() != 0 ? 1 : 0];
  // Pads the page name to 16 characters so that the figure name starts in the same column for each
  // variant: "LG_220.PFM" has 10 and gets 6 blanks, "LG_220C.PFM" has 11 and gets 5. A name longer
  // than 16 would be cut off.
  page.resize(16, ' ');
  WriteLine(f, "$1  " + page + m.figure);
  // The figure file is opened under the same m.figure that the page line above refers to, so the
  // two names cannot drift apart. It is closed here, while the chapter file stays open for the
  // following pages.
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, m.figure, m.caption, m.figureWidth, 15);
  m.sketch(bi, fig, PlanePoint{200, 300}, 1200, 1200, PlaneRect(0, 1000, 1000, 0));
  fig.Close();
}

// The design load of position p: ultimate in case c, or serviceability
// (normal case).
double LoadOf(const SlabMember& m, std::int16_t p, bool ultimate, std::int16_t c) {
  // The case c is ignored for serviceability, which has a single load; callers may pass 0.
  return ultimate ? m.load[p].ultimate[c] : m.load[p].service;
}

// The forces of position p, by face: ultimate in case c, or serviceability.
const SectionForces (&ForcesOf(const SlabMember& m, std::int16_t p, bool ultimate, std::int16_t c))[2] {
  // The function returns a reference to the array of both faces, not a copy, so the result is
  // valid as long as the engine's results are. As in LoadOf, c counts only for the ultimate state.
  return ultimate ? m.forces[p].ultimate[c] : m.forces[p].service;
}

// The blocks of one limit state: ultimate (both cases) or serviceability.
void ForceBlocks(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, bool ultimate) {
  const bool sd = bi.SdGsw() != 0;
  const bool two = bi.NCounterfort() != 0;
  WriteLine(f, "$0  LG_221.PFM");
  WriteLine(f, ultimate ? "00  終局" : "00  使用");
  // Serviceability makes one pass with c = 0, so it gets no case heading. The ultimate state makes
  // two, the second headed by the name of the pattern's second case.
  const std::int16_t lastCase = ultimate ? 1 : 0;
  for (std::int16_t c = 0; c <= lastCase; ++c) {
    // With counterforts, both faces carry a moment and a shear, and the two lengths 張出長 and 扶壁間長
    // are printed. Without them, only face 0 is printed, together with half of the full width.
    if (two) {
      if (ultimate) {
        WriteLine(f, sd ? "$0  LG_224F.PFM" : "$0  LG_224A.PFM");
        WriteLine(f, c == 0 ? std::string("00  〔常  時〕") : std::string("00  〔") + bi.第二ケース名() + "〕");
      } else {
        WriteLine(f, sd ? "$0  LG_224J.PFM" : "$0  LG_224E.PFM");
      }
      WriteLine(f, sd ? "$0  LG_224G.PFM" : "$0  LG_224B.PFM");
      WriteLine(f, std::string("01  ") + m.faceLabel[0]);
      WriteLine(f, std::string("02  ") + m.faceLabel[1]);
      for (std::int16_t p : m.positions) {
        WriteLine(f, sd ? "$0  LG_224H.PFM" : "$0  LG_224C.PFM");
        WriteLine(f, "01  断面" + Circled(p));
        const SectionForces(&at)[2] = ForcesOf(m, p, ultimate, c);
        PrintValueLine(f, 2, "###0.000", LoadOf(m, p, ultimate, c));
        PrintValueLine(f, 3, "###0.000", bi.寸法(寸法項目::張出長));
        PrintValueLine(f, 4, "###0.000", bi.寸法(寸法項目::扶壁間長));
        PrintValueLine(f, 5, "###0.000", at[0].Md);
        PrintValueLine(f, 6, "###0.000", at[1].Md);
        PrintValueLine(f, 7, "###0.000", at[0].Vd);
        PrintValueLine(f, 8, "###0.000", at[1].Vd);
        WriteLine(f, std::string("11  ") + m.faceLabel[0]);
        WriteLine(f, std::string("12  ") + m.faceLabel[1]);
      }
    } else {
      if (ultimate) {
        WriteLine(f, sd ? "$0  LG_222C.PFM" : "$0  LG_222A.PFM");
        WriteLine(f, c == 0 ? std::string("00  常  時") : std::string("00  ") + bi.第二ケース名());
      } else {
        WriteLine(f, sd ? "$0  LG_222D.PFM" : "$0  LG_222B.PFM");
      }
      WriteLine(f, sd ? "$0  LG_223D.PFM" : "$0  LG_223A.PFM");
      for (std::int16_t p : m.positions) {
        WriteLine(f, sd ? "$0  LG_223E.PFM" : "$0  LG_223B.PFM");
        WriteLine(f, "01  断面" + Circled(p));
        const SectionForces(&at)[2] = ForcesOf(m, p, ultimate, c);
        PrintValueLine(f, 2, "#####0.000", LoadOf(m, p, ultimate, c));
        // Half of the full width, the same for each position: a width of 5 prints as 2.500.
        PrintValueLine(f, 3, "#####0.000", bi.寸法(寸法項目::全幅) * 0.5);
        PrintValueLine(f, 4, "#####0.000", at[0].Md);
        PrintValueLine(f, 5, "#####0.000", at[0].Vd);
      }
    }
  }
}

// ------------------------------------------------------------------ preamble

void Preamble(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, const SlabMember& m) {
  // Writes the part common to both faces, once, before PrintChecks goes through the faces. The
  // keyed lines belong to the page line written just before them, so a "$" line and its values
  // have to stay together.
  WriteLine(f, "$M1 部材の検討");
  WriteLine(f, "$1  0行.pfm");
  WriteLine(f, "$0  LG_230A.PFM     LG_230A.PZK");
  MaterialLines(bi, results, f);
  if (bi.SdGsw() == 1) WriteLine(f, "$0  LG_230B.PFM");
  CrackExplanation(bi, f, false, "ⅰ)");
  if (bi.SdGsw() == 1) WriteLine(f, "$0  LG_230D.PFM");
  // The member's two faces: the base slab's upper and lower, the front wall's inner and outer.
  const C0項目 face1 = m.slab ? C0項目::底版上側 : C0項目::前壁内側;
  const C0項目 face2 = m.slab ? C0項目::底版下側 : C0項目::前壁外側;
  // The crack explanation has taken number ⅰ. The concrete-stress explanation gets ⅱ when it
  // follows directly, or ⅲ when the chloride pages below have used ⅱ, so the numbering has no gap.
  std::string next = "ⅱ)";
  // A concentration up to 0.0001 counts as not entered, the same limit that ChloridePage applies.
  // One face above it is enough to bring in the explanation pages.
  if (bi.示方Sw() == 1 && (bi.C0(face1) > 0.0001 || bi.C0(face2) > 0.0001)) {
    WriteLine(f, "$0  RCF_HGK32.PFM   RCF_HGK32.PZK");
    WriteLine(f, "00  ⅱ)");
    WriteLine(f, "$0  RCF_HGK52.PFM");
    WriteLine(f, "$0  RCF_HGK53.PFM   RCF_HGK53.PZK");
    next = "ⅲ)";
  }
  if (bi.K2007Sw() == 1) {
    WriteLine(f, "$0  LG_SCEX.PFM");
    WriteLine(f, "00  " + next);
  }
}

// ------------------------------------------------------------------ ultimate pages

// The heading of case c: the second case by the name of its pattern.
std::string CaseLine(const DesignCase& bi, std::int16_t c) {
  return c == 0 ? std::string("99  常  時") : std::string("99  ") + bi.第二ケース名();
}

// Writes one table for each of the two ultimate load cases, on face s. The acting moment comes
// from the member's forces and the capacity, ratio and verdict from the engine's bending check of
// the same position, face and case.
void BendingPages(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, std::int16_t s) {
  for (std::int16_t c = 0; c <= 1; ++c) {
    WriteLine(f, ByColumns(m, {"$0  LG_241A.PFM", "$0  LG_241B.PFM", "$0  LG_241C.PFM", "$0  LG_241D.PFM"}));
    WriteLine(f, CaseLine(bi, c));
    for (std::int16_t p : m.positions) {
      // Each position owns a block of 20 keys, found by its number and not by its place in the
      // list: position 2 writes keys 40 to 53 even if position 1 is absent. This keeps the values
      // in the column of their own section.
      const int k = 20 * p;
      const SlabSectionChecks::Bending& r = m.section(p, s).bending[c];
      PrintValueLine(f, k, "####0.000  ", m.forces[p].ultimate[c][s].Md);
      PrintValueLine(f, k + 1, "   ###0.0  ", r.b);
      PrintValueLine(f, k + 2, "   ###0.0  ", r.h);
      PrintValueLine(f, k + 3, "   ###0.0  ", r.dc);
      PrintValueLine(f, k + 4, "   ###0.0  ", r.d);
      std::string bars = FrontWallChapter::BarPairText(m.kind1[p][s], m.kind2[p][s]);
      // Right-aligns short bar texts to 9 bytes, so a text of 3 bytes gets 6 blanks in front.
      // Longer texts, such as those naming two bar kinds, are left as they are.
      if (bars.size() < 9) bars.insert(0, 9 - bars.size(), ' ');
      WriteLine(f, Key2(k + 5) + bars);
      PrintValueLine(f, k + 6, "    ####0", m.pitch[p][s]);
      PrintValueLine(f, k + 7, "   ##0.00  ", r.As);
      PrintValueLine(f, k + 8, "#0.000000  ", r.p);
      // Taken from the record and not asked of the design case here, because the factor of case 1
      // depends on the member and, for the front wall, on SwGb.
      PrintValueLine(f, k + 9, "    #0.00  ", m.gbBend[c]);
      PrintValueLine(f, k + 10, " ###0.000  ", r.Mud);
      PrintValueLine(f, k + 11, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[c]));
      PrintJudgeLine(f, k + 12, r.judge);
      PrintValueLine(f, k + 13, "   #0.000  ", r.ratio);
    }
  }
}

// PrintChecks calls this only with the sd switch at 1. The two case tables follow one shared
// LG_246.PFM heading page.
void ShearCapacityPages(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, std::int16_t s) {
  WriteLine(f, "$0  LG_246.PFM");
  for (std::int16_t c = 0; c <= 1; ++c) {
    WriteLine(f, ByColumns(m, {"$0  LG_245A.PFM", "$0  LG_245B.PFM", "$0  LG_245C.PFM", "$0  LG_245D.PFM"}));
    WriteLine(f, CaseLine(bi, c));
    for (std::int16_t p : m.positions) {
      const int k = 20 * p;
      // The second index of shear selects the limit state: 0 is the ultimate check used here, 1
      // the serviceability check that ServiceShearPage reads.
      const SlabSectionChecks::Shear& r = m.section(p, s).shear[c][0];
      // The circled numbers use keys 95 to 98, above the highest value key of position 3 (60 + 16
      // = 76) and below the case heading at 99. A fifth position would collide with that heading.
      WriteLine(f, Key2(95 + p) + Circled(p));
      PrintValueLine(f, k, "####0.000  ", m.forces[p].ultimate[c][s].Vd);
      PrintValueLine(f, k + 1, "####0.000  ", r.betaD);
      PrintValueLine(f, k + 2, "####0.000  ", r.betaP);
      PrintValueLine(f, k + 3, "####0.000  ", r.betaN);
      PrintValueLine(f, k + 4, "####0.000  ", r.fvcd);
      PrintValueLine(f, k + 5, "    #0.00  ", m.gbShear[c]);
      PrintValueLine(f, k + 6, "####0.000  ", r.Vcd);
      PrintValueLine(f, k + 7, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[c]));
      // The ratio sits at k + 16, outside the run of the other rows, so the verdict keeps key k +
      // 8.
      PrintValueLine(f, k + 16, "####0.000  ", r.ratio);
      PrintJudgeLine(f, k + 8, r.judge);
    }
  }
}

// ------------------------------------------------------------------ serviceability pages

void CrackPage(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, const SlabMember& m,
               std::int16_t s) {
  WriteLine(f, "$1  LG_242.PFM");
  // The template must be chosen by the same test that CrackLines uses for its k2 and k3 rows;
  // otherwise those rows would be written to a page of the older formula, or be absent from one of
  // the newer.
  WriteLine(f, NewerCrackFormula(bi)
                   ? ByColumns(m, {"$0  LG_243A2.PFM", "$0  LG_243B2.PFM", "$0  LG_243C2.PFM", "$0  LG_243D2.PFM"})
                   : ByColumns(m, {"$0  LG_243A.PFM", "$0  LG_243B.PFM", "$0  LG_243C.PFM", "$0  LG_243D.PFM"}));
  for (std::int16_t p : m.positions) {
    const SlabSectionChecks::Service& r = m.section(p, s).service;
    // The braces fill CrackRows by position, so the order of these values must follow the order of
    // its fields. Most of them are plain numbers, and a swap would compile without complaint.
    CrackLines(bi, results, f, 20 * p,
               {m.forces[p].service[s].Md, r.k1, r.cover, r.pitch, r.phi, r.k, r.j, r.sse, r.ecsd, r.w, r.coef, r.wlim,
                r.crackJudge, r.k2, r.k3},
               true);
  }
}

void ServiceShearPage(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, std::int16_t s) {
  if (bi.SdGsw() != 1) return;
  WriteLine(f, ByColumns(m, {"$0  LG_247A.PFM", "$0  LG_247B.PFM", "$0  LG_247C.PFM", "$0  LG_247D.PFM"}));
  for (std::int16_t p : m.positions) {
    WriteLine(f, Key2(95 + p) + Circled(p));
    // Serviceability is checked under the normal case only, hence case 0 with limit state 1.
    const SlabSectionChecks::Shear& r = m.section(p, s).shear[0][1];
    const double Vcd = r.Vcd;
    // Vcd is passed both as it is and times 0.7, so a Vcd of 200 prints 200.000 and 140.000. The
    // verdict is the engine's and is not worked out again from the printed product.
    ServiceShearLines(bi, f, 20 * p,
                      {m.forces[p].service[s].Vd, r.betaD, r.betaP, r.betaN, r.fvcd, Vcd, Vcd * 0.7, r.judge},
                      true);
  }
}

// The front wall's face s (0 inner, 1 outer) as its chloride concentration names it.
C0項目 FrontWallC0(std::int16_t s) { return s == 0 ? C0項目::前壁内側 : C0項目::前壁外側; }

// Writes nothing unless 示方Sw is 1 and a surface concentration has been entered. With a
// concentration on the second face only, the front wall prints that face alone, while the base
// slab prints the page for each face PrintChecks visits.
void ChloridePage(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, std::int16_t s) {
  if (bi.示方Sw() != 1) return;
  // The front wall asks for each face on its own; the base slab writes both
  // faces as soon as one of them has a concentration.
  const bool entered = m.slab ? bi.C0(C0項目::底版上側) > 0.0001 || bi.C0(C0項目::底版下側) > 0.0001 : bi.C0(FrontWallC0(s)) > 0.0001;
  if (!entered) return;
  WriteLine(f, "$0  LG_243.PFM");
  WriteLine(f, ByColumns(m, {"$0  LG_243I1.PFM", "$0  LG_243I2.PFM", "$0  LG_243I3.PFM", "$0  LG_243I4.PFM"}));
  for (std::int16_t p : m.positions) {
    const SlabSectionChecks::Service& r = m.section(p, s).service;
    // The printed C0 comes through m.chlorideC0, not from the items tested above: for the base
    // slab it is the value the engine used for this very section.
    ChlorideLines(bi, f, 20 * p,
                  {m.chlorideC0(p, s), r.sse, r.ecsd, r.w, r.wlim, r.wl, r.cover, r.Dd, r.Cd, r.ratio, r.chlorideJudge},
                  true);
  }
}

// Written only with K2007Sw at 1, the same condition under which Preamble adds the explanation
// page. The labels cover positions 0 to 3.
void ConcretePage(const DesignCase& bi, ReportFiles::OutputFile& f, const SlabMember& m, std::int16_t s) {
  if (bi.K2007Sw() != 1) return;
  static const char* const kLabels[4] = {"断 面 ①", "断 面 ②", "断 面 ③", "断 面 ④"};
  WriteLine(f, "$0  LG_253.PFM");
  WriteLine(f, ByColumns(m, {"$0  LG_253I1.PFM", "$0  LG_253I2.PFM", "$0  LG_253I3.PFM", "$0  LG_253I4.PFM"}));
  for (std::int16_t p : m.positions) {
    const SlabSectionResults& r = m.section(p, s);
    // The width b and the depth d are read from the bending check of the normal case; the stress,
    // its limit and the verdict come from the serviceability check.
    ConcreteLines(bi, f, 20 * p, kLabels[p],
                  {m.forces[p].service[s].Md, r.service.k, r.service.j, r.bending[0].b, r.bending[0].d, r.service.sc,
                   r.service.limit, r.service.concreteJudge});
  }
}

// Runs the whole closing part for one member: forces with their sketch, the preamble, then for
// each face the ultimate pages followed by the serviceability families. The chapter file must be
// open on entry and is closed at the end, so the caller cannot append to it afterwards.
void PrintChecks(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                 ReportFiles::OutputFile& chapter, const SlabMember& m) {
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計断面力");
  ForceFigure(run, bi, f, m);
  ForceBlocks(bi, f, m, true);
  ForceBlocks(bi, f, m, false);
  Preamble(bi, results, f, m);
  // Both faces are checked only when there are counterforts; otherwise face 0 alone is printed.
  const std::int16_t lastFace = bi.NCounterfort() != 0 ? 1 : 0;
  for (std::int16_t s = 0; s <= lastFace; ++s) {
    if (bi.NCounterfort() != 0) {
      // With two faces, LG_244.PFM opens the new sheet and carries the face heading, and
      // LG_240.PFM follows on that sheet. With one face no heading is needed and LG_240.PFM opens
      // the sheet itself.
      WriteLine(f, "$1  LG_244.PFM");
      WriteLine(f, m.faceHeading[s]);
      WriteLine(f, "$0  LG_240.PFM");
    } else {
      WriteLine(f, "$1  LG_240.PFM");
    }
    BendingPages(bi, f, m, s);
    if (bi.SdGsw() == 1) ShearCapacityPages(bi, f, m, s);
    for (Family family : m.families) {
      switch (family) {
        case Family::kCrack: CrackPage(bi, results, f, m, s); break;
        case Family::kServiceShear: ServiceShearPage(bi, f, m, s); break;
        case Family::kChloride: ChloridePage(bi, f, m, s); break;
        case Family::kConcrete: ConcretePage(bi, f, m, s); break;
      }
    }
  }
  chapter.Close();
}

}  // namespace

// With indent the verdict goes through PrintJudgeLine; without it the text is written directly
// behind the key. The front-wall and base-slab pages pass true.
void JudgeLine(ReportFiles::OutputFile& f, int key, const std::string& judge, bool indent) {
  if (indent) PrintJudgeLine(f, key, judge);
  else WriteLine(f, Key2(key) + judge);
}

// Fills one column of the crack table from key k to k + 14, or to k + 16 with the newer formula,
// so columns must lie at least 17 keys apart; the member pages use 20. The modular ratio and Es
// are common to all columns and therefore come from the arguments, not from the row record.
void CrackLines(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, int k,
                const CrackRows& r, bool indent) {
  PrintValueLine(f, k, "####0.000  ", r.Md);
  PrintValueLine(f, k + 1, "    #0.00  ", r.k1);
  PrintValueLine(f, k + 2, "     #0.0  ", r.cover);
  PrintValueLine(f, k + 3, "   ###0.0  ", r.spacing);
  PrintValueLine(f, k + 4, "   ###0.0  ", r.phi);
  PrintValueLine(f, k + 5, "####0.000  ", results.materials.ModRatio);
  PrintValueLine(f, k + 6, "#0.000000  ", r.K);
  PrintValueLine(f, k + 7, "#0.000000  ", r.J);
  PrintValueLine(f, k + 8, "####0.000  ", r.sse);
  PrintValueLine(f, k + 9, "  ###0.00  ", bi.Es());
  PrintValueLine(f, k + 10, "   ##0.00  ", r.ecsd);
  PrintValueLine(f, k + 11, "#0.000000  ", r.w);
  PrintValueLine(f, k + 12, "  #0.0000  ", r.coef);
  PrintValueLine(f, k + 13, "#0.000000  ", r.wlim);
  JudgeLine(f, k + 14, r.judge, indent);
  // k2 and k3 belong to the newer formula only; the older one has no row
  // for them.
  if (NewerCrackFormula(bi)) {
    PrintValueLine(f, k + 15, "   #0.000  ", r.k2);
    PrintValueLine(f, k + 16, "   #0.000  ", r.k3);
  }
}

// Here γb is always the serviceability factor of the normal case, whichever member is printed,
// unlike the ultimate page with its factors per case. Key k + 8 gets no line: the verdict is at k
// + 9, not at k + 8 as on the ultimate page.
void ServiceShearLines(const DesignCase& bi, ReportFiles::OutputFile& f, int k, const ServiceShearRows& r, bool indent) {
  PrintValueLine(f, k, "####0.000  ", r.Vd);
  PrintValueLine(f, k + 1, "####0.000  ", r.betaD);
  PrintValueLine(f, k + 2, "####0.000  ", r.betaP);
  PrintValueLine(f, k + 3, "####0.000  ", r.betaN);
  PrintValueLine(f, k + 4, "####0.000  ", r.fvcd);
  PrintValueLine(f, k + 5, "    #0.00  ", bi.GbC(限界状態項目::使用, 荷重ケース項目::常時));
  PrintValueLine(f, k + 6, "####0.000  ", r.Vcd);
  PrintValueLine(f, k + 7, "####0.000  ", r.Vcd07);
  JudgeLine(f, k + 9, r.judge, indent);
}

// The keys do not rise with the lines: C0 and Gcl use k + 15 and k + 16 although they are written
// third and fourth, and k + 14 has no line. The verdict at k + 18 is the highest key, which just
// fits the 20-key spacing of the columns.
void ChlorideLines(const DesignCase& bi, ReportFiles::OutputFile& f, int k, const ChlorideRows& r, bool indent) {
  PrintValueLine(f, k, "      ###  ", bi.T_());
  PrintValueLine(f, k + 1, "  ##0.000  ", bi.D0());
  PrintValueLine(f, k + 15, "  ##0.000  ", r.C0);
  PrintValueLine(f, k + 16, "    #0.00  ", bi.Gcl());
  PrintValueLine(f, k + 2, "   #0.000  ", bi.Dk());
  PrintValueLine(f, k + 3, "####0.000  ", r.sse);
  PrintValueLine(f, k + 4, "  ###0.00  ", bi.Es());
  PrintValueLine(f, k + 5, "   ##0.00  ", r.ecsd);
  PrintValueLine(f, k + 6, "#0.000000  ", r.w);
  PrintValueLine(f, k + 7, "#0.000000  ", r.wlim);
  PrintValueLine(f, k + 8, "#0.000000  ", r.WL);
  PrintValueLine(f, k + 9, "   #0.000  ", r.cover);
  PrintValueLine(f, k + 10, "   #0.000  ", r.Dd);
  PrintValueLine(f, k + 11, "   #0.000  ", r.Cd);
  PrintValueLine(f, k + 12, "   #0.000  ", bi.Clim());
  PrintValueLine(f, k + 13, "    #0.00  ", bi.GiA(限界状態項目::使用, 荷重ケース項目::常時));
  PrintValueLine(f, k + 17, "#0.000000  ", r.ratio);
  JudgeLine(f, k + 18, r.judge, indent);
}

// An empty label leaves out the line at k + 9, for a page that needs no section name. The verdict
// always goes through PrintJudgeLine; there is no indent choice as in the other row writers.
void ConcreteLines(const DesignCase& bi, ReportFiles::OutputFile& f, int k, const std::string& label, const ConcreteRows& r) {
  if (!label.empty()) WriteLine(f, Key2(k + 9) + label);
  PrintValueLine(f, k, "####0.000  ", r.M);
  PrintValueLine(f, k + 1, "  ##0.000  ", r.K);
  PrintValueLine(f, k + 2, " #0.00000  ", r.J);
  PrintValueLine(f, k + 3, "   ###0.0  ", r.b);
  PrintValueLine(f, k + 4, "   ###0.0  ", r.d);
  PrintValueLine(f, k + 5, "    #0.00  ", bi.GiA(限界状態項目::使用, 荷重ケース項目::常時));
  PrintValueLine(f, k + 6, "   ###0.0  ", r.sigma);
  PrintValueLine(f, k + 7, "   ###0.0  ", r.limit);
  PrintJudgeLine(f, k + 8, r.judge);
}

// Values that depend on the load case come in pairs, the normal case at key n and the second case
// at n + 10: for example Fyd[0] at 2 and Fyd[1] at 12. Fyk1 and Fck do not depend on it and have
// one key each. Key 99 names the second case.
void MaterialLines(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  WriteLine(f, std::string("99  ") + bi.第二ケース名());
  PrintValueLine(f, 0, "##0.0", bi.Fyk1());
  PrintValueLine(f, 1, "0.00", bi.GmS(限界状態項目::終局, 荷重ケース項目::常時));
  PrintValueLine(f, 11, "0.00", bi.GmS(限界状態項目::終局, 荷重ケース項目::地震時引き波時));
  PrintValueLine(f, 2, "##0.0", results.materials.Fyd[0]);
  PrintValueLine(f, 12, "##0.0", results.materials.Fyd[1]);
  PrintValueLine(f, 3, "#0.0", bi.Fck());
  PrintValueLine(f, 4, "0.00", bi.GmC(限界状態項目::終局, 荷重ケース項目::常時));
  PrintValueLine(f, 14, "0.00", bi.GmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時));
  PrintValueLine(f, 5, "#0.0", results.materials.Fcd[0]);
  PrintValueLine(f, 15, "#0.0", results.materials.Fcd[1]);
}

// The caller chooses whether the explanation opens a new sheet and which number it carries. The
// number must be written before the Wlim table's page line, because key 0 is used again there for
// the first limit.
void CrackExplanation(const DesignCase& bi, ReportFiles::OutputFile& f, bool newSheet, const std::string& number) {
  WriteLine(f, std::string(newSheet ? "$1  " : "$0  ") +
                   (NewerCrackFormula(bi) ? "CW_DKG17.PFM    CW_DKG17.PZK" : "LG_230C.PFM     LG_230C.PZK"));
  WriteLine(f, "00  " + number);
  WriteLine(f, "$0  LG_230Wlim表.pfm");
  PrintValueLine(f, 0, "#0.0000", bi.Wlim(Wlim項目::下外筋));
  PrintValueLine(f, 1, "#0.0000", bi.Wlim(Wlim項目::上内筋));
}

// Either switch is enough to select the newer formula. The explanation page, the table template
// and the k2 and k3 rows all ask this one function, which keeps them in agreement.
bool NewerCrackFormula(const DesignCase& bi) {
  return bi.示方Sw() != 0 || bi.K2007Sw() != 0;
}

void PrintFrontWallChecksLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                                    ReportFiles::OutputFile& ChapterFile) {
  // The record is a temporary that lives until PrintChecks returns, which covers each use of its
  // references and lambdas.
  PrintChecks(run, bi, results, ChapterFile, FrontWall(bi, results));
}

void PrintBaseSlabChecksLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                                   ReportFiles::OutputFile& ChapterFile) {
  PrintChecks(run, bi, results, ChapterFile, BaseSlab(bi, results));
}

}  // namespace FrontWallChapterLimitState
