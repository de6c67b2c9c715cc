// Chapter 5 "扶壁の設計" under the limit-state method: per load case the load
// figure of a counterfort and, per limit state, the table of its load faces
// with the forces carried down to the check sections; the effective height
// and width of the T-section; the member-check preamble; the bars, steel
// area and neutral axis of each check section; the ultimate bending and
// shear checks, the serviceability checks (crack width, shear against
// 0.7·Vcd), the chloride check and the concrete stress. Every value is the
// engine's (LimitStateCounterfort).
#include "reports/CounterfortChapterLimitState.h"

#include <array>
#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/members/CounterfortLoadFigure.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateResults.h"
#include "limitstate/Counterfort.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapter.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/FootingChapterLimitState.h"
#include "reports/CounterfortChapter.h"

namespace CounterfortChapterLimitState {

using ReportFiles::Key2;
using ReportFiles::PlainText;
using ReportFiles::PrintPlainLine;
using ReportFiles::PrintValueLine;
using ReportFiles::WriteLine;

namespace {

namespace D = LimitStateCounterfort;

// Key Format(key, "00  ") and the value in the plain format of the mask,
// followed by tail.
void PlainWith(ReportFiles::OutputFile& f, int key, const char* mask, double value, const char* tail) {
  // The key, number and tail are joined before writing so that they land on one line. The tail
  // carries the multiplication sign of the printed product, so " x " after 12.5 gives "12.500 x "
  // behind the key.
  std::string line = Key2(key);
  line += PlainText(f, value, mask);
  line += tail;
  WriteLine(f, line);
}

// The dynamic water pressure applies to section s in the seismic case.
bool DynamicWater(const DesignCase& bi, const LimitStateResults& results, std::int16_t i, std::int16_t s) {
  // The stored pressure is indexed by section alone, not by case, so the test on i keeps it out of
  // the normal case's table. The limit 0.001 is the one the allowable stress chapter uses: a
  // pressure of exactly 0.001 gets no row.
  return i == 1 && bi.検討パターン() == 1 && bi.DsSw() == 1 && results.counterforts.dynamicWater[s].Pdw > 0.001;
}

// Writes the extra table row of section s and, under it, the block that works out its pressure.
// Callers test DynamicWater first; SectionBlock does so for Ｃ and Ｂ, LoadTable for Ａ.
void DynamicWaterRow(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
                     std::int16_t s) {
  // The row borrows the template of the face rows but fills it differently: key 5 holds the width,
  // where a face row has its height, and keys 2 and 6 are written blank because this product has
  // one factor less to show.
  WriteLine(f, "$0  LG_510B.PFM");
  WriteLine(f, "01  Ｐdw");
  WriteLine(f, "02      ");
  PlainWith(f, 3, "##0.000", results.counterforts.dynamicWater[s].Pdw, " x ");
  PlainWith(f, 4, "0.00", results.counterforts.dynamicWater[s].factor, " x");
  PrintPlainLine(f, 5, "##0.000", results.counterforts.dynamicWater[s].width);
  WriteLine(f, "06  ");
  PrintPlainLine(f, 7, "###0.000", results.counterforts.dynamicWater[s].Hdw);
  PrintPlainLine(f, 8, "###0.000", results.counterforts.dynamicWater[s].height);
  PrintPlainLine(f, 9, "#####0.000", results.counterforts.dynamicWater[s].Mdw);
  // Pdw worked out under its row: the depth of section s below the check
  // water level.
  WriteLine(f, "$0  LG_510H.PFM");
  PrintPlainLine(f, 1, "0.000", bi.DsKh());
  PrintPlainLine(f, 2, "#0.00", bi.単重(単重項目::海水));
  PrintPlainLine(f, 3, "##0.000", bi.DsHH());
  // The section levels are worked out again from the design case, since the results hold the
  // pressure but are not asked for the level here. With the water level at 3.0 and the section at
  // 1.2 the line reads 1.800.
  PrintPlainLine(f, 4, "##0.000", bi.DsLv() - CounterfortLoads::Sections(bi).level[s]);
  PrintPlainLine(f, 5, "##0.000", results.counterforts.dynamicWater[s].Pdw);
}

// The block of section Ｃ (s 2) or Ｂ (s 1): the sums of the faces above it
// and what they carry to the section below.
void SectionBlock(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t a,
                  std::int16_t i, std::int16_t s) {
  // The dynamic row has to come before the block, because the block's template depends on it:
  // LG_510G has two further values, the totals S and M under keys 7 and 8. Without the row LG_510C
  // is opened and those two keys are not written.
  if (DynamicWater(bi, results, i, s)) {
    DynamicWaterRow(bi, results, f, s);
    WriteLine(f, "$0  LG_510G.PFM");
    PrintPlainLine(f, 7, "###0.000", results.counterforts.forces[a][i][s].S);
    PrintPlainLine(f, 8, "#####0.000", results.counterforts.forces[a][i][s].M);
  } else {
    WriteLine(f, "$0  LG_510C.PFM");
  }
  WriteLine(f, s == 2 ? "00  Ｃ " : "00  Ｂ ");
  // These lines are common to both templates. S0 and M0 are printed whether or not a dynamic row
  // was written, while S and M appear just after such a row. armDown and MDown are what passes to
  // the section below.
  PrintPlainLine(f, 1, "###0.000", results.counterforts.forces[a][i][s].S0);
  PrintPlainLine(f, 2, "###0.000", results.counterforts.forces[a][i][s].arm);
  PrintPlainLine(f, 3, "#####0.000", results.counterforts.forces[a][i][s].M0);
  PrintPlainLine(f, 5, "###0.000", results.counterforts.forces[a][i][s].armDown);
  PrintPlainLine(f, 6, "#####0.000", results.counterforts.forces[a][i][s].MDown);
}

// The sections Ｃ and Ｂ that the walk recorded after row (−1: before the
// first row).
void SectionsAfter(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t a,
                   std::int16_t i, int row) {
  // Ｃ is tried before Ｂ because the walk goes downwards. If both were recorded after row 3, the Ｃ
  // block is printed first and the Ｂ block directly below it. Ａ is not looked for here; LoadTable
  // writes it as the end of the table.
  for (std::int16_t s : {2, 1})
    if (results.counterforts.forces[a][i][s].afterRow == row) SectionBlock(bi, results, f, a, i, s);
}

// The load table of limit state a, case i.
void LoadTable(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t a,
               std::int16_t i) {
  // The serviceability table of the normal case is the one opened with "$1". An ultimate table
  // follows directly on the figure page of its case and uses "$0".
  WriteLine(f, i == 0 && a == 1 ? "$1  LG_510A.PFM" : "$0  LG_510A.PFM");
  WriteLine(f, a == 0 ? "00  終局" : "00  使用");
  // The full width goes to NCounterfort 0 and half of it to any other value: a width of 5.0 prints
  // as 5.000 or 2.500. It is the one factor of a row not read from the results, so it has to agree
  // with the width behind the stored S.
  const double width = bi.NCounterfort() == 0 ? bi.寸法(寸法項目::全幅) : bi.寸法(寸法項目::全幅) / 2;
  // Keeps the printed numbers consecutive around the unnumbered P row. With P as the second of
  // three rows they read 1, P, 2, the last from r = 2 as 2 + 1 − 1. The offset is set rather than
  // counted down, which suits one P row per table.
  int offset = 0;
  // A section recorded ahead of the first face has no row to follow, so its block must be written
  // before the loop. The loop itself starts at row 0 and would never match −1.
  SectionsAfter(bi, results, f, a, i, -1);
  for (int r = 0; r < results.counterforts.CounterfortRowCount[a][i]; ++r) {
    auto Col = [&](int column) { return results.counterforts.CounterfortCoef[column][a][i][r]; };
    const bool traction = results.counterforts.CounterfortTp[a][i][r] == 2;
    WriteLine(f, "$0  LG_510B.PFM");
    if (traction) {
      WriteLine(f, "01    P");
      offset = -1;
    } else {
      PrintPlainLine(f, 1, "##0", r + 1 + offset);
    }
    // The comparison is exact: a factor of precisely 1.0 leaves the column blank, while 0.5 prints
    // as "0.5 x". Key 2 is written either way.
    if (Col(D::kCoefKei) != 1.0) PlainWith(f, 2, "0.0", Col(D::kCoefKei), " x");
    else WriteLine(f, "02       ");
    PlainWith(f, 3, "##0.000", Col(D::kCoefP), " x ");
    PlainWith(f, 4, "0.00", Col(D::kCoefGf), " x");
    // A P row has no height factor, so key 5 is left out and its product is made of the remaining
    // factors.
    if (!traction) PlainWith(f, 5, "##0.000", Col(D::kCoefH), " x");
    PrintPlainLine(f, 6, "#0.000", width);
    PrintPlainLine(f, 7, "###0.000", Col(D::kCoefS));
    PrintPlainLine(f, 8, "###0.000", Col(D::kCoefY));
    PrintPlainLine(f, 9, "#####0.000", Col(D::kCoefM));
    // The raw row index is passed, not the printed number, because afterRow counts rows from 0
    // with the P row included.
    SectionsAfter(bi, results, f, a, i, r);
  }
  // Section Ａ ends the walk, so its dynamic row comes after all face rows and just before the
  // closing totals. Those totals need no lever arm, as there is no section below to carry a moment
  // to.
  if (DynamicWater(bi, results, i, 0)) DynamicWaterRow(bi, results, f, 0);
  WriteLine(f, "$0  LG_510D.PFM");
  PrintPlainLine(f, 1, "###0.000", results.counterforts.forces[a][i][0].S);
  PrintPlainLine(f, 2, "#####0.000", results.counterforts.forces[a][i][0].M);
}

// Writes one case: the figure page with its own figure file, then the load tables. The faces built
// here serve the drawing alone; the tables take their numbers from the results. The caller passes
// the same list for each case.
void LoadCase(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
              std::int16_t i, LoadFaceList& list) {
  ReportFiles::OutputFile fig;
  if (i == 0) {
    // The figure is tied to the page by its file name, so the name on this line and the one opened
    // below must stay the same. The second case pairs its names in the same way.
    WriteLine(f, "$0  LG_502.PFM      LG_502A.PZK");
    fig = ReportFiles::OpenFigureFile(run, "LG_502A.PZK", "扶壁の設計 設計荷重 常時", 40, 21);
    WriteLine(f, "01  a) 常  時");
  } else {
    WriteLine(f, "$1  LG_502.PFM      LG_502B.PZK");
    fig = ReportFiles::OpenFigureFile(run, "LG_502B.PZK", std::string("扶壁の設計 設計荷重 ") + bi.第二ケース名(), 40, 21);
    WriteLine(f, std::string("01  ") + (bi.検討パターン() == 2 ? "b) 引き波時" : "b) 地震時"));
  }
  const std::int32_t key = bi.Target荷重(i);
  // Levels are taken relative to the installation level. With a highest level of 4.0, a lowest of
  // -8.0 and an installation level of -7.5, the rectangle runs from 11.5 down to -0.5.
  const PlaneRect rect(0, bi.標高Max(key) - bi.据付高(), FrontWallChapter::LoadFigureReach(bi, false), bi.標高Min(key) - bi.据付高());
  CounterfortLoadFigure::DrawCounterfortLoads(bi, fig, CounterfortLoads::BuildFaces(bi, list, i), PlanePoint{1000, 500}, 2500, 1500, rect, i);
  fig.Close();
  LoadTable(bi, results, f, 0, i);
  // The serviceability state is tabulated for the normal case alone. The later serviceability
  // checks likewise read their forces from limit state 1, case 0.
  if (i == 0) LoadTable(bi, results, f, 1, 0);
}

// ------------------------------------------------------------------ check sections

// The per-section page of the sections checked: pages[0] (template letter
// A) for one section, pages[1] (B) for two, pages[2] (C) for three.
const char* BySections(const DesignCase& bi, const std::array<const char*, 3>& pages) {
  // Any count other than 1 or 2 falls to the last page, so callers pass exactly three names in the
  // order one, two, three sections.
  const std::int16_t n = bi.検討扶壁数();
  return pages[n == 1 ? 0 : n == 2 ? 1 : 2];
}

// Mind the index order: here it is section, then case, whereas forces is indexed by limit state,
// case, section. All of these are small integers, so a swap would compile without complaint.
double Width(const LimitStateResults& results, std::int16_t i, std::int16_t c) {
  return results.counterforts.sections[i].bending[c].b;
}

// The bars of layer (0 to 2) of section i: the name after nameMask's key
// and the count, or the dash lines of an empty layer (layers 1 and 2).
void LayerLines(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, int layer, int nameKey, const char* nameMask,
                const char* countMask, const char* dash1, const char* dash2) {
  // Layer 0 is printed whatever its count; the dash branch is for layers 1 and 2. That is why
  // callers pass empty dash masks for layer 0. The bar arrays are indexed by layer first and
  // section second.
  const double count = bi.CounterfortBarCount[layer][i];
  if (layer > 0 && count <= 0) {
    // An empty layer still writes both of its keys, so the name and the count on the page each
    // show a dash. For nameKey 11 the keys are 11 and 12.
    WriteLine(f, FormatVar(nameKey, dash1).Text());
    WriteLine(f, FormatVar(nameKey + 1, dash2).Text());
    return;
  }
  WriteLine(f, FormatVar(nameKey, nameMask).Text() + BarTables::RebarItem(bi.CounterfortBarKind[layer][i], 0).Text());
  PrintValueLine(f, nameKey + 1, countMask, count);
}

// Prints the section data in two pages, the bars and material strengths first, then the neutral
// axis values. The section values come from case 0; the strengths Fyd and Fcd are given for both
// cases.
void SectionPages(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  const std::int16_t n = bi.検討扶壁数();
  // Chooses between two families of templates. The heading line and the page line after it both
  // depend on this one flag, so they cannot end up with different families.
  const bool square = bi.形状種類() == 2 || bi.設計基準仕様() != 0;
  // Below the explanations where they leave room: the last of them, run
  // over onto a sheet of its own, is not left alone there (after a whole
  // sheet of explanations no section page fits beside them anyway). The
  // two pages of the section data stand together: the first is the
  // heading of the second, which takes it along to a new sheet. Each
  // page's note (x <= t: a rectangular section) is part of its template.
  WriteLine(f, "$0  1行.pfm");
  WriteLine(f, square ? BySections(bi, {"$0  LG_532A.PFM", "$0  LG_532B.PFM", "$0  LG_532C.PFM"})
                      : BySections(bi, {"$0  LG_531A.PFM", "$0  LG_531B.PFM", "$0  LG_531C.PFM"}));
  WriteLine(f, square ? BySections(bi, {"$H  LG_532A.PFM", "$H  LG_532B.PFM", "$H  LG_532C.PFM"})
                      : BySections(bi, {"$H  LG_531A.PFM", "$H  LG_531B.PFM", "$H  LG_531C.PFM"}));
  // The rows of the second case's design strengths name it.
  WriteLine(f, std::string("99  （") + bi.第二ケース名() + "）");
  // Lh is the depth length less the front wall and the counterfort's top length; Lv is the height
  // less the base slab and the counterfort's back height. Both are scaled by 100: 10.0 − 0.5 − 1.0
  // gives 850.00. They are the same for each section and so stand outside the loop.
  const double Lh = (bi.寸法(寸法項目::奥行長) - bi.寸法(寸法項目::前壁厚) - bi.寸法(寸法項目::扶壁頂長さ)) * 100;
  const double Lv = (bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::底版厚) - bi.寸法(寸法項目::扶壁背面高さ)) * 100;
  const char* area = "   ##0.00  ";
  for (std::int16_t j = 0; j < n; ++j) {
    // Each section owns a block of 20 keys: Ａ from 0, Ｂ from 20, Ｃ from 40. Keys up to k + 16 are
    // used, so three sections end at 56 and stay clear of key 99, which names the second case.
    const int k = 20 * j;
    LayerLines(bi, f, j, 0, k, "00   ", "##0", "", "");
    // The further layers take keys 11 to 14 of the block, since 2 to 10 belong to the values
    // below. LayerLines uses the given key and the next one, so the first keys must stay two
    // apart.
    LayerLines(bi, f, j, 1, k + 11, "00   ", "##0", "00   ---", "00  ---");
    LayerLines(bi, f, j, 2, k + 13, "00   ", "##0", "00   ---", "00  ---");
    PrintValueLine(f, k + 2, area, results.counterforts.sections[j].bending[0].AsBar);
    PrintValueLine(f, k + 3, area, Lh);
    PrintValueLine(f, k + 4, area, Lv);
    PrintValueLine(f, k + 5, area, results.counterforts.sections[j].bending[0].As);
    PrintValueLine(f, k + 6, area, results.materials.Fyd[0]);
    PrintValueLine(f, k + 15, area, results.materials.Fyd[1]);
    PrintValueLine(f, k + 7, area, results.materials.Fcd[0]);
    PrintValueLine(f, k + 16, area, results.materials.Fcd[1]);
    PrintValueLine(f, k + 8, area, Width(results, j, 0));
    // x and t are printed next to each other because the page's note compares them: with x 12.30
    // and t 40.00 the section counts as rectangular.
    PrintValueLine(f, k + 9, area, results.counterforts.sections[j].bending[0].x);
    PrintValueLine(f, k + 10, area, results.counterforts.sections[j].bending[0].t);
  }
  WriteLine(f, BySections(bi, {"$0  LG_533A.PFM", "$0  LG_533B.PFM", "$0  LG_533C.PFM"}));
  for (std::int16_t j = 0; j < n; ++j) {
    // This page needs just seven values per section, so its blocks are 10 keys wide, not 20 as on
    // the page before.
    const int k = 10 * j;
    PrintValueLine(f, k, area, results.counterforts.sections[j].bending[0].As);
    PrintValueLine(f, k + 1, area, Width(results, j, 0));
    PrintValueLine(f, k + 2, "   ##0.00  ", results.counterforts.sections[j].bending[0].d);
    PrintValueLine(f, k + 3, " 0.000000  ", results.counterforts.sections[j].bending[0].p);
    PrintValueLine(f, k + 4, " 0.000000  ", results.counterforts.sections[j].service.kT);
    PrintValueLine(f, k + 5, "   ##0.00  ", results.counterforts.sections[j].service.xT);
    PrintValueLine(f, k + 6, area, results.counterforts.sections[j].bending[0].t);
  }
  WriteLine(f, "$H");
}

// The heading of case j: the second case by the name of its pattern.
std::string CaseLine(const DesignCase& bi, std::int16_t j) {
  return j == 0 ? std::string("99  常  時") : std::string("99  ") + bi.第二ケース名();
}

// "Ａ" to "Ｃ", the letter of section i.
std::string SectionLetter(std::int16_t i) {
  // The index is the section number used throughout the results, 0 for Ａ and 2 for Ｃ. It is not
  // checked, so i must lie between 0 and 4.
  static const char* const kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
  return kLetters[i];
}

// Prints the ultimate checks from limit state 0, bending for both cases and then, if selected,
// shear for both cases. Judgements and ratios are copied from the results; no check is repeated
// here.
void UltimateChecks(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  const std::int16_t n = bi.検討扶壁数();
  // The seismic member factors hold for the counterforts only with SwGb,
  // as the engine took them.
  const bool seismicGb = bi.SwGb() != 0;
  // Indexed by case like the loops below. When SwGb is 0 both entries hold the normal case's
  // factor, so the page shows the same member factor for the two cases.
  const double gbBend[2] = {bi.GbA(限界状態項目::終局, 荷重ケース項目::常時),
                            bi.GbA(限界状態項目::終局, seismicGb ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  const double gbShear[2] = {bi.GbC(限界状態項目::終局, 荷重ケース項目::常時),
                             bi.GbC(限界状態項目::終局, seismicGb ? 荷重ケース項目::地震時引き波時 : 荷重ケース項目::常時)};
  WriteLine(f, "$1  LG_240.PFM");
  for (std::int16_t j = 0; j <= 1; ++j) {
    WriteLine(f, BySections(bi, {"$0  LG_541A.PFM", "$0  LG_541B.PFM", "$0  LG_541C.PFM"}));
    WriteLine(f, CaseLine(bi, j));
    for (std::int16_t i = 0; i < n; ++i) {
      // The block of 20 keys is filled up to k + 17: the first layer at 5 and 6, the results at 7
      // to 13, the other two layers at 14 to 17.
      const int k = 20 * i;
      PrintValueLine(f, k, "####0.000  ", results.counterforts.forces[0][j][i].M);
      PrintValueLine(f, k + 1, "   ###0.0  ", Width(results, i, j));
      PrintValueLine(f, k + 2, "   ###0.0  ", results.counterforts.sections[i].bending[j].h);
      PrintValueLine(f, k + 3, "   ###0.0  ", results.counterforts.sections[i].bending[j].dc);
      PrintValueLine(f, k + 4, "   ###0.0  ", results.counterforts.sections[i].bending[j].d);
      LayerLines(bi, f, i, 0, k + 5, "00  ", "##0  ", "", "");
      LayerLines(bi, f, i, 1, k + 14, "00  ", "##0  ", "00  ---", "00  ---  ");
      LayerLines(bi, f, i, 2, k + 16, "00  ", "##0  ", "00  ---", "00  ---  ");
      PrintValueLine(f, k + 7, "   ##0.00  ", results.counterforts.sections[i].bending[j].As);
      PrintValueLine(f, k + 8, "#0.000000  ", results.counterforts.sections[i].bending[j].p);
      PrintValueLine(f, k + 9, "    #0.00  ", gbBend[j]);
      PrintValueLine(f, k + 10, " ###0.000  ", results.counterforts.sections[i].bending[j].Mud);
      // Unlike the member factor, this factor follows the case directly through k荷重ケース and does
      // not depend on SwGb.
      PrintValueLine(f, k + 11, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[j]));
      WriteLine(f, Key2(k + 12) + results.counterforts.sections[i].bending[j].judge);
      PrintValueLine(f, k + 13, "   #0.000  ", results.counterforts.sections[i].bending[j].ratio);
    }
  }
  // Leaves the function when the shear check is not selected. Anything that must be printed
  // regardless has to go above this line.
  if (bi.SdGsw() != 1) return;
  WriteLine(f, "$0  LG_246.PFM");
  for (std::int16_t j = 0; j <= 1; ++j) {
    WriteLine(f, BySections(bi, {"$0  LG_245A.PFM", "$0  LG_245B.PFM", "$0  LG_245C.PFM"}));
    WriteLine(f, CaseLine(bi, j));
    for (std::int16_t i = 0; i < n; ++i) {
      const int k = 20 * i;
      // Keys 95 to 97 carry the section letters. They lie above the three blocks of 20 keys and
      // below key 99 of the case line.
      WriteLine(f, Key2(95 + i) + SectionLetter(i));
      PrintValueLine(f, k, "####0.000  ", results.counterforts.forces[0][j][i].S);
      // The shear results are indexed by case and then by limit state: the second index is 0 here
      // and 1 in the serviceability check.
      PrintValueLine(f, k + 1, "####0.000  ", results.counterforts.sections[i].shear[j][0].betaD);
      PrintValueLine(f, k + 2, "####0.000  ", results.counterforts.sections[i].shear[j][0].betaP);
      PrintValueLine(f, k + 3, "####0.000  ", results.counterforts.sections[i].shear[j][0].betaN);
      PrintValueLine(f, k + 4, "####0.000  ", results.counterforts.sections[i].shear[j][0].fvcd);
      PrintValueLine(f, k + 5, "    #0.00  ", gbShear[j]);
      PrintValueLine(f, k + 6, "####0.000  ", results.counterforts.sections[i].shear[j][0].Vcd);
      PrintValueLine(f, k + 7, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[j]));
      PrintValueLine(f, k + 16, "####0.000  ", results.counterforts.sections[i].shear[j][0].ratio);
      WriteLine(f, Key2(k + 8) + results.counterforts.sections[i].shear[j][0].judge);
    }
  }
}

// Prints the crack width check, then the shear and chloride checks where their conditions hold.
// Forces come from limit state 1, case 0, as no serviceability table exists for the second case.
void ServiceabilityChecks(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  const std::int16_t n = bi.検討扶壁数();
  // The template and the k2 and k3 lines further down hang on the same condition. Changing one
  // without the other would leave those values without a place or their places without values.
  WriteLine(f, FrontWallChapterLimitState::NewerCrackFormula(bi)
                   ? BySections(bi, {"$0  LG_560A2.PFM", "$0  LG_560B2.PFM", "$0  LG_560C2.PFM"})
                   : BySections(bi, {"$0  LG_560A.PFM", "$0  LG_560B.PFM", "$0  LG_560C.PFM"}));
  for (std::int16_t i = 0; i < n; ++i) {
    const int k = 20 * i;
    PrintValueLine(f, k, "####0.000  ", results.counterforts.forces[1][0][i].M);
    PrintValueLine(f, k + 1, "    #0.00  ", results.counterforts.sections[i].service.k1);
    PrintValueLine(f, k + 2, "     #0.0  ", results.counterforts.sections[i].service.cover);
    PrintValueLine(f, k + 3, "   ###0.0  ", results.counterforts.sections[i].service.spacing);
    PrintValueLine(f, k + 4, "   ###0.0  ", results.counterforts.sections[i].service.phi);
    PrintValueLine(f, k + 5, "####0.000  ", results.materials.ModRatio);
    PrintValueLine(f, k + 6, "#0.000000  ", results.counterforts.sections[i].service.k);
    PrintValueLine(f, k + 7, "#0.000000  ", results.counterforts.sections[i].service.j);
    PrintValueLine(f, k + 8, "####0.000  ", results.counterforts.sections[i].service.x);
    PrintValueLine(f, k + 9, "####0.000  ", results.counterforts.sections[i].service.sigmaS);
    PrintValueLine(f, k + 10, "####0.000  ", results.counterforts.sections[i].service.layerSpan);
    PrintValueLine(f, k + 11, "####0.000  ", results.counterforts.sections[i].service.sse);
    PrintValueLine(f, k + 12, "  ###0.00  ", bi.Es());
    PrintValueLine(f, k + 13, "   ##0.00  ", results.counterforts.sections[i].service.ecsd);
    PrintValueLine(f, k + 14, "#0.000000  ", results.counterforts.sections[i].service.w);
    PrintValueLine(f, k + 15, "  #0.0000  ", results.counterforts.sections[i].service.coef);
    PrintValueLine(f, k + 16, "#0.000000  ", results.counterforts.sections[i].service.wlim);
    WriteLine(f, Key2(k + 17) + results.counterforts.sections[i].service.crackJudge);
    // k2 and k3 belong to the newer formula only.
    if (FrontWallChapterLimitState::NewerCrackFormula(bi)) {
      // Keys 18 and 19 use up the block; the next section starts at k + 20, so a further value
      // would need wider blocks.
      PrintValueLine(f, k + 18, "   #0.000  ", results.counterforts.sections[i].service.k2);
      PrintValueLine(f, k + 19, "   #0.000  ", results.counterforts.sections[i].service.k3);
    }
  }
  if (bi.SdGsw() == 1) {
    WriteLine(f, BySections(bi, {"$0  LG_247A.PFM", "$0  LG_247B.PFM", "$0  LG_247C.PFM"}));
    for (std::int16_t i = 0; i < n; ++i) {
      WriteLine(f, Key2(95 + i) + SectionLetter(i));
      // Held in a variable because it is printed twice, as it is and as the limit 0.7·Vcd: a Vcd
      // of 500 gives a limit of 350.
      const double Vcd = results.counterforts.sections[i].shear[0][1].Vcd;
      // The values in braces are matched by position, so their order must follow the one
      // ServiceShearLines expects. Most are plain numbers, and an exchange of two would go
      // unnoticed by the compiler.
      FrontWallChapterLimitState::ServiceShearLines(
          bi, f, 20 * i,
          {results.counterforts.forces[1][0][i].S, results.counterforts.sections[i].shear[0][1].betaD,
           results.counterforts.sections[i].shear[0][1].betaP, results.counterforts.sections[i].shear[0][1].betaN,
           results.counterforts.sections[i].shear[0][1].fvcd, Vcd, Vcd * 0.7,
           results.counterforts.sections[i].shear[0][1].judge},
          false);
    }
  }
  // Both conditions are needed: the specification switch and a C0 for the counterfort above
  // 0.0001. A C0 of 0 thus leaves the whole chloride page out.
  if (bi.示方Sw() == 1 && bi.C0(C0項目::扶壁) > 0.0001) {
    WriteLine(f, BySections(bi, {"$0  LG_561A.PFM", "$0  LG_561B.PFM", "$0  LG_561C.PFM"}));
    for (std::int16_t i = 0; i < n; ++i)
      FrontWallChapterLimitState::ChlorideLines(
          bi, f, 20 * i,
          {bi.C0(C0項目::扶壁), results.counterforts.sections[i].service.sigmaS, results.counterforts.sections[i].service.ecsd,
           results.counterforts.sections[i].service.w, results.counterforts.sections[i].service.wlim,
           results.counterforts.sections[i].service.wl, results.counterforts.sections[i].service.cover,
           results.counterforts.sections[i].service.Dd, results.counterforts.sections[i].service.Cd,
           results.counterforts.sections[i].service.ratio, results.counterforts.sections[i].service.chlorideJudge},
          false);
  }
}

// Prints the concrete stress check under serviceability forces when K2007Sw is 1; otherwise
// nothing is written, not even the heading.
void ConcreteStress(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  if (bi.K2007Sw() != 1) return;
  const std::int16_t n = bi.検討扶壁数();
  WriteLine(f, "$1  LG_253.PFM");
  WriteLine(f, n == 1 ? "$0  LG_253I1.PFM" : n == 2 ? "$0  LG_253I2.PFM" : "$0  LG_253I3.PFM");
  // The line mixes two sets of results: the width and d come from the bending data of case 0, the
  // factors k and j, the stress, its limit and the judgement from the serviceability data. The
  // values are again matched by position.
  for (std::int16_t s = 0; s < n; ++s)
    FrontWallChapterLimitState::ConcreteLines(
        bi, f, 20 * s, "断 面 " + SectionLetter(s),
        {results.counterforts.forces[1][0][s].M, results.counterforts.sections[s].service.k,
         results.counterforts.sections[s].service.j, Width(results, s, 0), results.counterforts.sections[s].bending[0].d,
         results.counterforts.sections[s].service.sc, results.counterforts.sections[s].service.limit,
         results.counterforts.sections[s].service.concreteJudge});
}

}  // namespace

// Writes the whole chapter from finished results, which it takes as const and does not alter. Each
// step appends to the same open file, so the order of the calls is the order of the printed
// sections.
void PrintCounterfortLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT05G.PDT", "扶壁の設計", "扶壁の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計断面力");
  WriteLine(f, "$0  1行.pfm");
  // The load section above is number 1, so counting goes on from 2. The effective height adds 1 if
  // it writes anything, so the effective width finds 3 after it, or still 2 if it was skipped; the
  // two calls must keep their order.
  std::int16_t section = 2;
  LoadFaceList list;
  // Pattern 0 has no second case, so the loop runs for the normal case alone; any other pattern
  // runs cases 0 and 1.
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) LoadCase(run, bi, results, f, i, list);
  CounterfortChapter::EffectiveHeightLimitState(run, bi, results, f, section);
  CounterfortChapter::EffectiveWidthLimitState(run, bi, results, f, section);
  FootingChapterLimitState::MemberPreambleLimitState(bi, results, f, true);
  SectionPages(bi, results, f);
  UltimateChecks(bi, results, f);
  ServiceabilityChecks(bi, results, f);
  ConcreteStress(bi, results, f);
  chapter.Close();
}

}  // namespace CounterfortChapterLimitState
