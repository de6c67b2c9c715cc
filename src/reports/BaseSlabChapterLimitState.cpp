// Chapter 3 "底版の設計" under the limit-state method, its design loads: per
// load case one or two value pages whose template name is assembled from
// the switches, the load D of every check position written out as slab
// weight and backfill layers, the load factors and loads of the positions
// (ground reaction, surcharge, uplift, back earth pressure, friction) with
// the design loads, and the load figures under the cross-section. Every
// load comes from the engine's base-slab arrays; the pages that follow are
// those the front-wall chapter shares (MemberClosingPagesLimitState.cpp).
#include "reports/BaseSlabChapterLimitState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Plane.h"
#include "base/Format.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "limitstate/LimitStateResults.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapter.h"
#include "base/GccFalseWarnings.h"

namespace BaseSlabChapterLimitState {

using ReportFiles::PlainText;
using ReportFiles::WriteLine;

namespace {


// A value line of these pages: the key Format(key, "00  ") and the value
// in the plain format of the mask.
void Plain(ReportFiles::OutputFile& f, int key, const char* mask, double value) { ReportFiles::PrintPlainLine(f, key, mask, value); }

// The surcharge of position p in parentheses.
GCC_STRING_COPY_FALSE_WARNING_BEGIN
std::string SurchargeText(ReportFiles::OutputFile& f, double value) { return "(" + PlainText(f, value, "0.000") + ")"; }
GCC_STRING_COPY_FALSE_WARNING_END

// Step B: the load D of each position as slab weight and backfill layers,
// keys from 02 on, one key skipped after every position.
void BreakdownLines(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, const SlabLayerLoads& layers) {
  const std::int16_t last = static_cast<std::int16_t>(bi.検討底盤() + 1);
  const double slabGamma = SlabSoilLayers::SlabUnitWeight(bi);
  const std::string slab = PlainText(f, bi.寸法(寸法項目::底版厚), "0.00") + "x" + PlainText(f, slabGamma, "#0.00");
  int n = 2;
  auto Line = [&](const std::string& text) { WriteLine(f, BaseSlabChapter::TwoDigitText(n++) + "  " + text); };
  for (std::int16_t p = 0; p <= last; ++p) {
    if (bi.形状種類() == 2 && bi.検討底盤() == 1 && p == 1) {
      Line("D2 = (D1 + D3) / 2");
    } else {
      std::vector<std::string> terms;
      for (std::int16_t j = 0; j < SlabSoilLayers::EarthLayerCount(bi); ++j) {
        GCC_STRING_COPY_FALSE_WARNING_BEGIN
        std::string text = j == 0 ? "D" + std::to_string(p + 1) + " = " + slab : "   ";
        GCC_STRING_COPY_FALSE_WARNING_END
        bool parts = j == 0;
        for (std::int16_t part : {1, 0}) {
          const double h = layers.LayerHeight[p][j][part];
          if (h <= 0.0001) continue;
          text += " + " + PlainText(f, h, "#0.000") + "x" + PlainText(f, layers.LayerGamma[p][j][part], "#0.00");
          parts = true;
        }
        if (parts) terms.push_back(text);
      }
      // D acts downwards: its printed value is negative.
      if (layers.DeadLoad[p][i] < 0) BaseSlabChapter::SignTheSum(terms);
      for (const std::string& t : terms) Line(t);
    }
    Line("   = " + PlainText(f, layers.DeadLoad[p][i], "###0.000"));
    ++n;
  }
}

// The factors and loads of the positions shared by both value pages.
void PositionLoads(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t i,
                   bool surchargeAtWall, const SlabLayerLoads& layers) {
  const std::int16_t last = static_cast<std::int16_t>(bi.検討底盤() + 1);
  Plain(f, 21, "0.00", bi.GfJ(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 22, "0.00", bi.GfH(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 23, "0.00", bi.GfW(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 63, "0.00", bi.GfF(限界状態項目::終局, k荷重ケース[i]));
  for (std::int16_t p = 0; p <= last; ++p) {
    Plain(f, 24 + 4 * p, "###0.000", layers.DeadLoad[p][i]);
    Plain(f, 25 + 4 * p, "##0.000", results.baseSlab.loadsAt[p].groundReaction[i]);
    // The first page shows no surcharge over the inclined wall's foot.
    const double q = !surchargeAtWall && bi.形状種類() == 2 && p == 0 ? 0.0 : results.baseSlab.loadsAt[p].surcharge[i];
    WriteLine(f, ReportFiles::Key2(26 + 4 * p) + SurchargeText(f, q));
    Plain(f, 27 + 4 * p, "###0.000", results.baseSlab.load[p].ultimate[i]);
  }
  if (i == 0) {
    Plain(f, 41, "0.00", bi.GfJ(限界状態項目::使用, 荷重ケース項目::常時));
    Plain(f, 42, "0.00", bi.GfH(限界状態項目::使用, 荷重ケース項目::常時));
    Plain(f, 43, "0.00", bi.GfW(限界状態項目::使用, 荷重ケース項目::常時));
    Plain(f, 64, "0.00", bi.GfF(限界状態項目::使用, 荷重ケース項目::常時));
    for (std::int16_t p = 0; p <= last; ++p) Plain(f, 44 + p, "###0.000", results.baseSlab.load[p].service);
  }
}

void WaterLines(const LimitStateResults& results, ReportFiles::OutputFile& f) {
  Plain(f, 61, "#0.000", results.baseSlab.loadsAt[0].waterHead);
  Plain(f, 62, "##0.000", results.baseSlab.loadsAt[0].waterPressure);
}

// The negative uplift, the back earth pressure and the front-wall friction
// of the positions with their factors, as the second page of the newer
// standard prints them. They enter the design loads under either standard;
// with the older one the first page carries them (the uplift under keys
// from 65 on, as 70 holds the surcharge there), so that the printed terms
// add up to the printed design load.
void SlabEdgeLoads(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t i,
                   int upliftKey) {
  const std::int16_t last = static_cast<std::int16_t>(bi.検討底盤() + 1);
  Plain(f, 75, "0.00", bi.GfPu(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 76, "0.00", bi.GfPu(限界状態項目::使用, k荷重ケース[i]));
  // The negative uplift belongs to the normal case; the second case prints 0.
  for (std::int16_t p = 0; p <= last; ++p) Plain(f, upliftKey + p, "###0.000", i == 0 ? results.baseSlab.loadsAt[p].uplift : 0.0);
  Plain(f, 83, "0.00", bi.GfDv(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 95, "0.00", bi.GfDv(限界状態項目::使用, k荷重ケース[i]));
  for (std::int16_t p = 0; p <= last; ++p) Plain(f, 80 + p, "###0.000", results.baseSlab.loadsAt[p].backPressure[i]);
  Plain(f, 93, "0.00", bi.GfDf(限界状態項目::終局, k荷重ケース[i]));
  Plain(f, 94, "0.00", bi.GfDf(限界状態項目::使用, k荷重ケース[i]));
  for (std::int16_t p = 0; p <= last; ++p) Plain(f, 90 + p, "##0.000", results.baseSlab.loadsAt[p].friction[i]);
}

// Step C: the rest of the first page.
void FirstPage(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t i,
               std::int32_t key, const SlabLayerLoads& layers) {
  // Under the newer standard the design loads take the terms of the
  // second page too: their list stands there, once, after all its terms.
  if (bi.K2007Sw() != 1) PositionLoads(bi, results, f, i, false, layers);
  // The ground reaction of the column the engine computed the case from.
  Plain(f, 50, "##0.000", bi.荷重地盤反力(地盤反力項目::後端強度, key));
  Plain(f, 51, "##0.000", bi.荷重地盤反力(地盤反力項目::前端強度, key));
  Plain(f, 52, "0.000", bi.荷重地盤反力(地盤反力項目::接地長, key));
  Plain(f, 53, "0.000", bi.comp底盤位置(1));
  Plain(f, 54, "##0.000", results.baseSlab.loadsAt[0].groundReaction[i]);
  if (bi.検討底盤() == 1) {
    Plain(f, 55, "0.000", bi.comp底盤位置(2));
    Plain(f, 56, "##0.000", results.baseSlab.loadsAt[1].groundReaction[i]);
  }
  if (bi.GnBaseSlab() == 1) {
    Plain(f, 60, "#0.0", bi.単重(単重項目::海水));
    WaterLines(results, f);
    Plain(f, 70, "##0.000", results.baseSlab.loadsAt[0].surcharge[i]);
  }
  if (bi.K2007Sw() != 1) SlabEdgeLoads(bi, results, f, i, 65);
}

// The load pages of a case: the first page, alone or followed by the
// newer standard's second page, and that second page (with uplift: only
// the normal case has one; none for the second case).
struct LoadPages {
  const char* first;
  const char* firstOfTwo;
  const char* second;
  const char* secondUplift;
};

// The load pages of case i, by the member (LG_304: the base slab checked
// as a beam on the ground's reaction) and the sections checked (two or
// three).
const LoadPages& LoadPagesOf(const DesignCase& bi, std::int16_t i) {
  static constexpr LoadPages kPages[2][2][2] = {
      {{{"LG_3022A.PFM", "LG_3022AC.PFM", "LG_3022AD.PFM", "LG_3022AE.PFM"},
        {"LG_3022B.PFM", "LG_3022BC.PFM", "LG_3022BD.PFM", nullptr}},
       {{"LG_3023A.PFM", "LG_3023AC.PFM", "LG_3023AD.PFM", "LG_3023AE.PFM"},
        {"LG_3023B.PFM", "LG_3023BC.PFM", "LG_3023BD.PFM", nullptr}}},
      {{{"LG_3042A.PFM", "LG_3042AC.PFM", "LG_3042AD.PFM", "LG_3042AE.PFM"},
        {"LG_3042B.PFM", "LG_3042BC.PFM", "LG_3042BD.PFM", nullptr}},
       {{"LG_3043A.PFM", "LG_3043AC.PFM", "LG_3043AD.PFM", "LG_3043AE.PFM"},
        {"LG_3043B.PFM", "LG_3043BC.PFM", "LG_3043BD.PFM", nullptr}}}};
  return kPages[bi.GnBaseSlab() != 0 ? 1 : 0][bi.検討底盤() == 0 ? 0 : 1][i == 0 ? 0 : 1];
}

// Step D: the second page of the newer standard.
void SecondPage(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t i,
                const LoadPages& pages, const SlabLayerLoads& layers) {
  if (i == 1) WriteLine(f, "$0  " + std::string(pages.second) + "    LG_302D.PZK");
  else WriteLine(f, "$0  " + std::string(bi.限界状態揚圧力考慮() ? pages.secondUplift : pages.second) + "    LG_302C.PZK");
  SlabEdgeLoads(bi, results, f, i, 70);
  PositionLoads(bi, results, f, i, true, layers);
  if (bi.GnBaseSlab() == 1) WaterLines(results, f);
}

// Step E: the cross-section with the load figures under it; with the
// newer standard the loads Dv, Df and Pu go into a second figure file.
void LoadFigures(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                 ReportFiles::OutputFile& fig, std::int16_t i, std::int32_t key, SlabLayerLoads& layers) {
  const double depth = bi.寸法(寸法項目::全奥行);
  PlanePoint point{200, 400};
  const double w = BlockViews::DrawSectionView(bi, fig, point, 1000, 1000,
                                             PlaneRect(0, bi.形状標高(形状標高項目::盛土高) - bi.据付高(), depth, 0), 4, 4357, &layers).depthWidth;
  point.x = point.x + 1000 - w;
  point.y += 1600;
  const double reach = bi.荷重地盤max();
  PlaneRect down(0, reach, depth, 0);
  BaseSlabLoadDiagrams::DrawBaseSlabLoadDLimitState(bi, results, fig, point, w, 500, down, layers);
  point.y += 800;
  BaseSlabLoadDiagrams::DrawBaseSlabReactionLimitState(bi, fig, point, w, 500, PlaneRect(0, 0, depth, reach), key);
  point.y += 800;
  if (bi.GnBaseSlab() != 0) {
    BaseSlabLoadDiagrams::DrawBaseSlabLoadListLimitState(bi, results, fig, point, w, 500, PlaneRect(0, 0, depth, reach), i);
  } else {
    PlaneRect table(0, reach, depth, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabLoadTableLimitState(bi, results, fig, point, w, 500, table, i);
  }
  if (bi.K2007Sw() == 1) {
    fig.Close();
    fig = i == 0 ? ReportFiles::OpenFigureFile(run, "LG_302C.PZK", "底版の設計 設計荷重２ 常時", 40, 20)
                 : ReportFiles::OpenFigureFile(run, "LG_302D.PZK", std::string("底版の設計 設計荷重２ ") + bi.第二ケース名(), 40, 20);
    point.y = 200;
    PlaneRect back(0, reach, depth, 0);
    BaseSlabLoadDiagrams::DrawBaseSlabBackPressureLimitState(bi, results, fig, point, w, 700, back, key, i);
    point.y += 800;
    BaseSlabLoadDiagrams::DrawBaseSlabFrictionLimitState(bi, results, fig, point, w, 700, PlaneRect(0, 0, depth, reach), key, i);
    point.y += 800;
    if (bi.限界状態揚圧力考慮() && i == 0) {
      BaseSlabLoadDiagrams::DrawBaseSlabUpliftLimitState(bi, fig, point, w, 700, PlaneRect(0, 0, depth, reach), key);
      point.y += 800;
    }
  } else {
    point.y += 800;
  }
  // The reach of the design-load figures.
  double m = -99999;
  for (std::int16_t p = 0; p <= bi.検討底盤() + 1; ++p)
    for (double v : {layers.DeadLoad[p][i], results.baseSlab.loadsAt[p].groundReaction[i], results.baseSlab.loadsAt[p].surcharge[i]})
      m = std::max(m, std::fabs(v));
  if (bi.GnBaseSlab() == 1) m = std::max(m, std::fabs(results.baseSlab.loadsAt[0].waterPressure));
  BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(bi, results, fig, point, w, 500, PlaneRect(0, -m, depth, m), key, i, 0);
  if (i == 0) {
    if (bi.K2007Sw() == 1) point.y += bi.検討底盤() == 1 ? 1500 : 1100;
    else point.y += 800;
    // Refreshes the record's loads of the last position at the block's
    // depth, which the second case's figures then draw; the value itself
    // is not used.
    bi.底盤上載荷重(static_cast<std::int16_t>(bi.検討底盤() + 1), depth, key, layers);
    BaseSlabLoadDiagrams::DrawBaseSlabDesignLoadLimitState(bi, results, fig, point, w, 500, PlaneRect(0, -m, depth, m), key, 0,
                                                  1);
  }
  fig.Close();
}

void LoadPass(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
              std::int16_t i, SlabLayerLoads& layers) {
  const std::int32_t key = bi.Target荷重(i);
  const bool second = bi.K2007Sw() == 1;
  // Step A: page line, figure file, case and surcharge.
  const LoadPages& pages = LoadPagesOf(bi, i);
  WriteLine(f, "$0  " + std::string(second ? pages.firstOfTwo : pages.first) + (i == 0 ? "    LG_302A.PZK" : "    LG_302B.PZK"));
  if (i == 0) WriteLine(f, "001 a) 常  時");
  else WriteLine(f, std::string("001 ") + (bi.検討パターン() == 2 ? "b) 引き波時" : "b) 地震時"));
  WriteLine(f, "050 W=" + ReportFiles::FixedText(f, bi.上載荷重(key), bi.fmt荷重()));
  BreakdownLines(bi, f, i, layers);
  FirstPage(bi, results, f, i, key, layers);
  if (second) SecondPage(bi, results, f, i, pages, layers);
  DrawLoadPages(run, bi, results, i, key, layers);
}

}  // namespace

void DrawLoadPages(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results, std::int16_t i,
                   std::int32_t key, SlabLayerLoads& layers) {
  ReportFiles::OutputFile fig = i == 0 ? ReportFiles::OpenFigureFile(run, "LG_302A.PZK", "底版の設計 設計荷重 常時", 40, 20)
                                  : ReportFiles::OpenFigureFile(run, "LG_302B.PZK", std::string("底版の設計 設計荷重 ") + bi.第二ケース名(), 40, 20);
  LoadFigures(run, bi, results, fig, i, key, layers);
}

void PrintBaseSlabLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT03G.PDT", "底版の設計", "底版の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  1行.pfm");
  // The slab's loads from above as the engine worked them out; the figures
  // refresh the heel's entry as they draw.
  SlabLayerLoads layers = results.baseSlab.SlabLayers;
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) LoadPass(run, bi, results, f, i, layers);
  FrontWallChapterLimitState::PrintBaseSlabChecksLimitState(run, bi, results, chapter);
}

}  // namespace BaseSlabChapterLimitState
