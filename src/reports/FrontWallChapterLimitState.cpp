// Chapter 2 "前壁の設計" under the limit-state method, its design loads: per
// load case a figure of the block with its load diagram, the earth pressure
// of every check position interpolated in its layer, the dynamic water
// pressure of the seismic case, and the factored loads of the ultimate and
// the serviceability limit state (for the inclined wall also square to the
// wall). Every load comes from the engine's front-wall arrays; the pages
// that follow are those the base-slab chapter shares
// (MemberClosingPagesLimitState.cpp).
#include "allowable/FrontWallCheck.h"
#include "reports/FrontWallChapterLimitState.h"

#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/LimitStateResults.h"
#include "printfile/FigureSymbols.h"
#include "reports/FrontWallChapter.h"
#include "base/GccFalseWarnings.h"

namespace FrontWallChapterLimitState {

using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

bool Entered(const DesignCase& bi, std::int16_t k) { return bi.検討前壁(k) != Numerics::NoValue; }

// "P" and the circled number of position k.
GCC_STRING_COPY_FALSE_WARNING_BEGIN
std::string PositionName(std::int16_t k) { return "P" + MaruNum(static_cast<std::int16_t>(k + 1)); }
GCC_STRING_COPY_FALSE_WARNING_END

// The dynamic water pressure acts on the front wall only in the seismic
// case, as the engine applies it.
bool DynamicWater(const DesignCase& bi, std::int16_t i) { return bi.DsSw() == 1 && bi.検討パターン() == 1 && i == 1; }

// Step A: the load figure of pass i, the cross-section with the load diagram.
void LoadFigure(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i) {
  if (i == 0) {
    WriteLine(f, "$0  VT_202.PFM      VT_202A.PZK");
    WriteLine(f, "01  a) 常  時");
  } else {
    WriteLine(f, "$1  VT_202.PFM      VT_202B.PZK");
    WriteLine(f, std::string("01  ") + (bi.検討パターン() == 2 ? "b) 引き波時" : "b) 地震時"));
  }
  FrontWallChapter::DrawLoadPage(run, bi, i);
}

// Step B: the earth pressure of each position, within the layer whose top
// it lies below (b < y <= t); above the profile no pressure, at or below
// its last level the last intensity.
void EarthPressurePages(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, std::int32_t key) {
  WriteLine(f, "$0  LG_203.PFM");
  // Without a check position the chapter has no section to check: it says so.
  if (bi.検討前壁数() == 0) WriteLine(f, "$0  LG_203N.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    const double y = FrontWallSectionLevel(bi, k);
    const FrontWallChapter::EarthLayerAt at = FrontWallChapter::FindEarthLayer(bi, i, key, y);
    using At = FrontWallChapter::EarthLayerAt;
    if (at.kind == At::kAbove || at.kind == At::kBelow) {
      WriteLine(f, at.kind == At::kAbove ? "$0  LG_204C.PFM" : "$0  LG_204B.PFM");
      WriteLine(f, "01  PE" + std::to_string(k + 1) + " ＝ ");
      PrintFixedLine(f, "02  ", "##0.000", bi.標高での荷重土圧(y, key));
      PrintFixedLine(f, "03  ", "##0.000", y);
      PrintFixedLine(f, "04  ", "##0.000", at.kind == At::kAbove ? at.top : at.bottom);
      continue;
    }
    WriteLine(f, "$0  LG_204.PFM");
    WriteLine(f, "01  PE" + std::to_string(k + 1) + " ＝ ");
    if (at.kind != At::kWithin) continue;
    const double t = at.top, b = at.bottom;
    const double atTop = bi.標高での荷重土圧(t, key);
    PrintFixedLine(f, "02  ", "#0.000", t - b);
    PrintFixedLine(f, "03  ", "##0.000", bi.荷重土圧層下端(at.layer, key));
    PrintFixedLine(f, "04  ", "##0.000", atTop);
    PrintFixedLine(f, "05  ", "#0.000", t - y);
    PrintFixedLine(f, "06  ", "##0.000", atTop);
    PrintFixedLine(f, "07  ", "##0.000", bi.標高での荷重土圧(y, key));
  }
}

// Step C: the dynamic water pressure of each position and the radical
// sign of its formula.
void DynamicWaterPages(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                       ReportFiles::OutputFile& f) {
  WriteLine(f, "$0  LG_205E.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    WriteLine(f, "$0  LG_206E.PFM        LG_206E.PZK");
    WriteLine(f, "001  Pdw" + std::to_string(k + 1));
    WriteLine(f, "002 " + ReportFiles::PlainText(f, bi.DsKh(), "0.00"));
    PrintFixedLine(f, "003 ", "#0.00", bi.単重(単重項目::海水));
    PrintFixedLine(f, "004 ", "#0.000", bi.DsHH());
    PrintFixedLine(f, "005 ", "#0.000", results.frontWall.levelLoads[k].dynamicDepth);
    PrintFixedLine(f, "006 ", "##0.000", results.frontWall.levelLoads[k].dynamicWater);
  }
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "LG_206E.PZK", "動水圧算定式", 45, 1);
  FigureSymbols::DrawRootSign(fig, PlanePoint{1750, 100}, 800, 100);
  fig.Close();
}

// The design load of limit state `state` (0 ultimate in case i, 1
// serviceability in the normal case).
double LoadOf(const DesignLoads& load, std::int16_t state, std::int16_t i) {
  return state == 0 ? load.ultimate[i] : load.service;
}

// The load before the wall's inclination and square to the wall, for the
// inclined front wall.
void InclinedWallPages(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
                       std::int16_t i, std::int16_t state) {
  const double theta = bi.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角) * 180 / Numerics::PI;
  WriteLine(f, "$0  LG_207.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    WriteLine(f, "$0  LG_208.PFM");
    WriteLine(f, "01  " + PositionName(k));
    PrintFixedLine(f, "02  ", "##0.000", LoadOf(results.frontWall.loadBeforeSlope[k], state, i));
    PrintFixedLine(f, "03  ", "#0.000", theta);
    PrintFixedLine(f, "04  ", "##0.000", LoadOf(results.frontWall.load[k], state, i));
  }
}

// Steps D and E: the factored loads of a limit state (0 ultimate in pass
// i, 1 serviceability in the normal case). The pull-back case adds its
// pull-back pressure (taken whole) to the earth pressure and the residual
// water; the residual water enters it only where the engineer adds it to
// the pull-back (残留水圧考慮), and prints 0 otherwise, so that the terms
// on the page add up to the design load the engine took.
void DesignLoadPages(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, std::int16_t i,
                     std::int16_t state) {
  WriteLine(f, "$0  LG_205A.PFM");
  WriteLine(f, state == 0 ? "00  終局限界状態" : "00  使用限界状態");
  const bool dynamic = state == 0 && DynamicWater(bi, i);
  const bool pullBack = i == 1 && bi.検討パターン() == 2;
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    // Each case's line holds the terms it adds up, and no empty slot.
    WriteLine(f, dynamic ? "$0  LG_206D.PFM" : pullBack ? "$0  LG_206B.PFM" : "$0  LG_206A.PFM");
    WriteLine(f, "01  " + PositionName(k));
    PrintFixedLine(f, "02  ", "0.00", bi.GfD(k限界状態[state], k荷重ケース[i]));
    PrintFixedLine(f, "03  ", "0.00", bi.GfS(k限界状態[state], k荷重ケース[i]));
    PrintFixedLine(f, "04  ", "##0.000", results.frontWall.levelLoads[k].earth[i]);
    const double residual = results.frontWall.levelLoads[k].residualWater[i];
    PrintFixedLine(f, "05  ", "##0.000", pullBack && !bi.残留水圧考慮() ? 0.0 : residual);
    PrintFixedLine(f, "06  ", "##0.000", LoadOf(results.frontWall.loadBeforeSlope[k], state, i));
    if (pullBack) {
      PrintFixedLine(f, "09  ", "##0.000", bi.標高での荷重引波圧(FrontWallSectionLevel(bi, k)));
    } else if (dynamic) {
      PrintFixedLine(f, "07  ", "0.00", bi.GfDs(限界状態項目::終局, k荷重ケース[i]));
      PrintFixedLine(f, "08  ", "##0.000", results.frontWall.levelLoads[k].dynamicWater);
    }
  }
  if (bi.形状種類() == 2) InclinedWallPages(bi, results, f, i, state);
}

}  // namespace

void PrintFrontWallLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT02G.PDT", "前壁の設計", "前壁の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  1行.pfm");

  const std::int16_t pattern = bi.検討パターン();
  const std::int16_t last = pattern == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) {
    const std::int32_t key = bi.Target荷重(i);
    LoadFigure(run, bi, f, i);
    EarthPressurePages(bi, f, i, key);
    if (DynamicWater(bi, i)) DynamicWaterPages(run, bi, results, f);
    DesignLoadPages(bi, results, f, i, 0);
    if (i == 0) DesignLoadPages(bi, results, f, 0, 1);
  }
  PrintFrontWallChecksLimitState(run, bi, results, chapter);
}

}  // namespace FrontWallChapterLimitState
