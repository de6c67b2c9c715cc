// Chapter 3 "底版の設計" under the allowable stress method: per load case a
// figure of the block with the load diagrams of the base slab, the ground
// reaction, surcharge, unit weights and water heights at the check
// sections, the downward load q of each section written out as a formula
// of its parts, the uplift of the pull-back case and the net load. The
// closing pages are those the front-wall chapter ends with
// (FrontWallChapter::PrintBaseSlabChecks).
#include "reports/BaseSlabChapter.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/BaseSlabLoadDiagrams.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapter.h"
#include "base/GccFalseWarnings.h"

namespace BaseSlabChapter {

using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// The sections in the order they are checked: position number NP 0, 1 (2)
// and the heel; section 2 only with three sections.
template <typename Fn>
void ForEachSection(const DesignCase& bi, Fn fn) {
  std::int16_t np = 0;
  for (std::int16_t n = 1; n <= 3; ++n) {
    if (n == 2 && bi.検討底盤() == 0) continue;
    fn(np++, n);
  }
}

bool PullBackUplift(const DesignCase& bi, std::int32_t key) {
  return bi.検討パターン() == 2 && bi.揚圧力考慮() && key != LoadCase::kNormal;
}

// Step C: the formula lines of q, keys from 60 on.
void FormulaLines(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, std::int32_t key,
                  const SlabLayerLoads& layers) {
  const double tt = bi.寸法(寸法項目::底版厚);
  const double slabGamma = SlabSoilLayers::SlabUnitWeight(bi);
  const std::string slabPart =
      ReportFiles::PlainText(f, tt, "0.00") + "x" + ReportFiles::PlainText(f, slabGamma, "#0.00");
  int m = 60;
  auto Line = [&](const std::string& text) {
    WriteLine(f, TwoDigitText(m) + "  " + text);
    ++m;
  };
  for (std::int16_t n = 0; n <= bi.検討底盤() + 1; ++n) {
    const double q = layers.DeadLoad[n][i];
    if (bi.形状種類() == 2 && bi.検討底盤() == 1 && n == 1) {
      Line("q2 = (q1 + q3) / 2");
    } else {
      std::vector<std::string> terms;
      for (std::int16_t layer = 0; layer < SlabSoilLayers::EarthLayerCount(bi); ++layer) {
        if (layer == 0) {
          GCC_STRING_COPY_FALSE_WARNING_BEGIN
          std::string text = "q" + std::to_string(n + 1) + " = ";
          GCC_STRING_COPY_FALSE_WARNING_END
          if (bi.形状種類() == 2 && n == 0) text += slabPart;
          else text += ReportFiles::FixedText(f, bi.上載荷重(key), "##0.000") + " + " + slabPart;
          terms.push_back(text);
        }
        auto Part = [&](int part) {
          const double h = layers.LayerHeight[n][layer][part];
          if (!(h > 0.0001)) return std::string();
          return " + " + ReportFiles::PlainText(f, h, "#0.000") + "x" +
                 ReportFiles::PlainText(f, layers.LayerGamma[n][layer][part], "#0.00");
        };
        const std::string above = Part(1);
        const std::string below = Part(0);
        if (!above.empty() || !below.empty()) terms.push_back("   " + above + below);
      }
      if (q < 0) SignTheSum(terms);
      for (const std::string& t : terms) Line(t);
    }
    WriteLine(f, TwoDigitText(m) + "  " + "   = " + ReportFiles::PlainText(f, q, "###0.000") + "   (kN/m$U2$Z)");
    m += 2;
  }
}

// Step E: the cross-section with the load diagrams under it.
void LoadFigure(const DesignCase& bi, ReportFiles::OutputFile& fig, std::int32_t key, const SlabLayerLoads& layers) {
  const double depth = bi.寸法(寸法項目::全奥行);
  PlanePoint origin{200, 500};
  const double w = BlockViews::DrawSectionView(bi, fig, origin, 1000, 1000,
                                             PlaneRect(0, bi.形状標高(形状標高項目::盛土高) - bi.据付高(), depth, 0), 4, 4357, &layers).depthWidth;
  origin.x = origin.x + 1000 - w;
  origin.y += 1700;
  const double r = bi.荷重地盤max();
  BaseSlabLoadDiagrams::DrawBaseSlabReaction(bi, fig, origin, w, 700, PlaneRect(0, 0, depth, r), key);
  origin.y += 1000;
  PlaneRect surchargeRect(0, r, depth, 0);
  BaseSlabLoadDiagrams::DrawBaseSlabSurcharge(bi, fig, origin, w, 700, surchargeRect, key);
  if (PullBackUplift(bi, key)) {
    origin.y += 1000;
    BaseSlabLoadDiagrams::DrawBaseSlabUplift(bi, fig, origin, w, 700, PlaneRect(0, 0, depth, r), key);
    origin.y -= 200;
  }
  origin.y += 1000;
  const double v = std::fabs(bi.底盤上載荷重(static_cast<std::int16_t>(bi.検討底盤() + 1), depth, key));
  BaseSlabLoadDiagrams::DrawBaseSlabCombinedLoad(bi, fig, origin, w, 700, PlaneRect(0, -v, depth, r - v), key);
}

void LoadPass(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i,
              const double (&pos)[4]) {
  const std::int16_t pattern = bi.検討パターン();
  const std::string load = bi.fmt荷重();

  // Step A: page line, figure file and surcharge.
  const std::int32_t key = i == 0 ? LoadCase::kNormal : (pattern == 2 ? LoadCase::kPullBack : LoadCase::kSeismic);
  // The page by the sections checked (two or three); the pull-back case
  // with uplift has its own.
  const bool two = bi.検討底盤() == 0;
  const bool uplift = pattern == 2 && bi.揚圧力考慮() && i == 1;
  const std::string page = two ? (uplift ? "VT_3022b.PFM" : "VT_3022a.PFM") : (uplift ? "VT_3023b.PFM" : "VT_3023a.PFM");
  if (i == 0) {
    WriteLine(f, "$0  " + page + "    VT_302a.PZK");
    WriteLine(f, "001 ａ）常時");
  } else {
    WriteLine(f, "$0  " + page + "    VT_302b.PZK");
    WriteLine(f, std::string("001 ") + (pattern == 2 ? "ｂ）引き波時" : "ｂ）地震時"));
  }
  WriteLine(f, "050 W=" + ReportFiles::FixedText(f, bi.上載荷重(key), load));

  // Step B: the loads of the sections; q and its parts are recorded by
  // position number as they are computed.
  SlabLayerLoads layers;
  ForEachSection(bi, [&](std::int16_t np, std::int16_t n) { bi.底盤上載荷重(np, pos[n], key, layers); });
  for (std::int16_t k = 0; k <= 3; ++k)
    PrintFixedLine(f, ReportFiles::Key3(2 + k), load, bi.地盤反力(pos[k], key));
  PrintFixedLine(f, "006 ", "##0.000", bi.上載荷重(key));
  PrintFixedLine(f, "007 ", "#0.00", bi.単重(単重項目::A層湿潤));
  PrintFixedLine(f, "008 ", "#0.00", bi.単重(単重項目::A層水中));
  // The heights of the backfill below and above R.W.L as the layers take
  // them: within the fill, never negative; the slab weighed dry above R.W.L.
  PrintFixedLine(f, "009 ", "#0.000", SlabSoilLayers::SubmergedFillHeight(bi));
  PrintFixedLine(f, "010 ", "#0.00", SlabSoilLayers::SlabUnitWeight(bi));
  WriteLine(f, std::string("012 ") + SlabSoilLayers::ConcreteName(SlabSoilLayers::SlabWeighedFull(bi)));
  PrintFixedLine(f, "011 ", "#0.00", bi.寸法(寸法項目::底版厚));
  PrintFixedLine(f, "020 ", "#0.000", SlabSoilLayers::WetFillHeight(bi, bi.地表面高さ(pos[1])));
  PrintFixedLine(f, "022 ", "#0.000", SlabSoilLayers::WetFillHeight(bi, bi.地表面高さ(pos[2])));
  PrintFixedLine(f, "024 ", "#0.000", SlabSoilLayers::WetFillHeight(bi, bi.地表面高さ(pos[3])));

  // Step C.
  FormulaLines(bi, f, i, key, layers);

  // Step D: summary values.
  PrintFixedLine(f, "021 ", load, std::fabs(layers.DeadLoad[0][i]));
  PrintFixedLine(f, "023 ", load, std::fabs(layers.DeadLoad[1][i]));
  PrintFixedLine(f, "025 ", load, std::fabs(layers.DeadLoad[bi.検討底盤() + 1][i]));
  if (PullBackUplift(bi, key)) {
    PrintFixedLine(f, "031 ", load, bi.揚圧力(pos[1]));
    PrintFixedLine(f, "032 ", load, bi.揚圧力(pos[2]));
    PrintFixedLine(f, "033 ", load, bi.揚圧力(pos[3]));
  }
  double net[4] = {0, 0, 0, 0};
  ForEachSection(bi, [&](std::int16_t np, std::int16_t n) { net[n] = bi.底盤合成荷重(np, pos[n], key, layers); });
  // Two sections: the middle row of the page is no check section; it
  // shows the reaction there against section ②'s q (its note says so),
  // and its net load is the one those terms give.
  if (bi.検討底盤() == 0) {
    double middle = bi.地盤反力(pos[2], key) - std::fabs(layers.DeadLoad[1][i]);
    if (PullBackUplift(bi, key)) middle -= bi.揚圧力(pos[2]);
    net[2] = RoundResult(middle, 0.001, bi.丸めSw());
  }
  PrintFixedLine(f, "026 ", load, net[1]);
  PrintFixedLine(f, "027 ", load, net[2]);
  PrintFixedLine(f, "028 ", load, net[3]);

  // Step E.
  DrawLoadPage(run, bi, i, key, layers);
}

}  // namespace

void DrawLoadPage(ReportFiles::Run& run, const DesignCase& bi, std::int16_t i, std::int32_t key,
                  const SlabLayerLoads& layers) {
  ReportFiles::OutputFile fig = i == 0 ? ReportFiles::OpenFigureFile(run, "VT_302a.PZK", "底版の設計 設計荷重 常時", 40, 20)
                                  : ReportFiles::OpenFigureFile(run, "VT_302b.PZK", std::string("底版の設計 設計荷重 ") + bi.第二ケース名(), 40, 20);
  LoadFigure(bi, fig, key, layers);
  fig.Close();
}

GCC_STRING_COPY_FALSE_WARNING_BEGIN
std::string TwoDigitText(int n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }
GCC_STRING_COPY_FALSE_WARNING_END

void SignTheSum(std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::size_t eq = lines.front().find(" = ");
  if (eq == std::string::npos) return;
  // The sign and the bracket before the first term, its leading blanks
  // (a right-aligned surcharge) dropped.
  std::string& first = lines.front();
  const std::size_t term = first.find_first_not_of(' ', eq + 3);
  first.replace(eq + 3, (term == std::string::npos ? first.size() : term) - (eq + 3), "-(");
  lines.back() += ")";
}

void PrintBaseSlab(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT03.PDT", "底版の設計", "底版の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  0行.pfm");

  double pos[4];
  for (std::int16_t n = 0; n <= 3; ++n) pos[n] = bi.comp底盤位置(n);
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) LoadPass(run, bi, f, i, pos);
  FrontWallChapter::PrintBaseSlabChecks(run, bi, chapter);
}

}  // namespace BaseSlabChapter
