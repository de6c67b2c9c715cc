// Chapter 2 "前壁の設計" under the allowable stress method: the design loads
// of every front-wall check position, per load case a figure of the block
// with its load diagram, the earth pressure interpolated in its layer, the
// dynamic water pressure of the seismic case and the total horizontal load
// (for the inclined wall also its component square to the wall). The
// closing pages follow in MemberClosingPages.cpp.
#include "allowable/FrontWallCheck.h"
#include "reports/FrontWallChapter.h"

#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FrontWallLoadDiagram.h"
#include "printfile/FigureSymbols.h"

namespace FrontWallChapter {

using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// The digit of position k + 1 ("1" to "4").
std::string Digit(std::int16_t k) { return std::string(1, static_cast<char>('1' + k)); }

bool Entered(const DesignCase& bi, std::int16_t k) { return bi.検討前壁(k) != Numerics::NoValue; }

// Step A: the load figure of pass i, the cross-section with the load diagram.
void LoadFigure(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i) {
  const std::int16_t pattern = bi.検討パターン();
  if (i == 0) {
    WriteLine(f, "$0  VT_202.PFM      VT_202A.PZK");
    WriteLine(f, "001 ａ）常時");
  } else {
    WriteLine(f, "$1  VT_202.PFM      VT_202B.PZK");
    WriteLine(f, std::string("001 ") + (pattern == 2 ? "ｂ）引き波時" : "ｂ）地震時"));
  }
  DrawLoadPage(run, bi, i);
}

// Step B: the earth pressure at each position, interpolated inside the
// layer whose top it lies below (b < y <= t); above the profile no
// pressure, at or below its last level the last intensity.
void EarthPressurePages(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, std::int32_t key) {
  const std::string load = bi.fmt荷重();
  const std::string length = bi.fmt寸法();
  WriteLine(f, "$0  VT_203.PFM");
  // Without a check position the chapter has no section to check: it says so.
  if (bi.検討前壁数() == 0) WriteLine(f, "$0  VT_203N.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    const double y = FrontWallSectionLevel(bi, k);
    const EarthLayerAt at = FindEarthLayer(bi, i, key, y);
    if (at.kind == EarthLayerAt::kAbove || at.kind == EarthLayerAt::kBelow) {
      WriteLine(f, at.kind == EarthLayerAt::kAbove ? "$0  VT_204C.PFM" : "$0  VT_204B.PFM");
      WriteLine(f, "001 ＰE" + Digit(k) + "＝");
      PrintFixedLine(f, "002 ", load, bi.標高での荷重土圧(y, key));
      PrintFixedLine(f, "003 ", "##0.000", y);
      PrintFixedLine(f, "004 ", "##0.000", at.kind == EarthLayerAt::kAbove ? at.top : at.bottom);
      continue;
    }
    WriteLine(f, "$0  VT_204.PFM");
    WriteLine(f, "001 ＰE" + Digit(k) + "＝");
    if (at.kind != EarthLayerAt::kWithin) continue;
    const double t = at.top, b = at.bottom;
    const double atTop = bi.標高での荷重土圧(t, key);
    PrintFixedLine(f, "002 ", length, t - b);
    PrintFixedLine(f, "003 ", load, bi.荷重土圧層下端(at.layer, key));
    PrintFixedLine(f, "004 ", load, atTop);
    PrintFixedLine(f, "005 ", length, t - y);
    PrintFixedLine(f, "006 ", load, atTop);
    PrintFixedLine(f, "007 ", load, bi.標高での荷重土圧(y, key));
  }
}

// Step C: the dynamic water pressure at each position (seismic pass only)
// and the radical sign of its formula.
void DynamicWaterPages(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f) {
  WriteLine(f, "$0  VT_205E.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    WriteLine(f, "$0  VT_206E.PFM        VT_206E.PZK");
    WriteLine(f, "001 Ｐdw" + Digit(k));
    WriteLine(f, "002 " + ReportFiles::PlainText(f, bi.DsKh(), "0.00"));
    PrintFixedLine(f, "003 ", "#0.00", bi.単重(単重項目::海水));
    PrintFixedLine(f, "004 ", "#0.000", bi.DsHH());
    const FrontWallCheckValues v = FrontWallCheck(bi, k);
    PrintFixedLine(f, "005 ", "#0.000", v.dynamicWaterDepth);
    PrintFixedLine(f, "006 ", "##0.000", v.dynamicWaterPressure);
  }
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_206E.PZK", "動水圧算定式", 45, 2);
  FigureSymbols::DrawRootSign(fig, PlanePoint{1900, 200}, 850, 110);
  fig.Close();
}

// Step D: the total horizontal load at each position, in the variant of
// the pass.
void TotalLoadPages(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, std::int32_t key) {
  const std::int16_t pattern = bi.検討パターン();
  const std::string load = bi.fmt荷重();
  if (pattern != 2 || i == 0) {
    // The seismic pass adds the dynamic water pressure; the normal pass of
    // such a block names it as the load it does not add, and a block
    // without it has no such remark.
    const bool withDynamicWater = bi.DsSw() == 1 && pattern == 1;
    const bool dynamic = withDynamicWater && i == 1;
    WriteLine(f, dynamic ? "$0  VT_205D.PFM" : "$0  VT_205A.PFM");
    for (std::int16_t k = 0; k <= 3; ++k) {
      if (!Entered(bi, k)) continue;
      const FrontWallCheckValues v = FrontWallCheck(bi, k);
      const double y = v.level;
      WriteLine(f, dynamic ? "$0  VT_206D.PFM" : "$0  VT_206A.PFM");
      WriteLine(f, "001 Ｐ" + MaruNum(static_cast<std::int16_t>(k + 1)));
      WriteLine(f, "002 ＰE" + Digit(k));
      WriteLine(f, "003 Ｐω" + Digit(k));
      PrintFixedLine(f, "004 ", load, bi.標高での荷重土圧(y, key));
      PrintFixedLine(f, "005 ", load, bi.標高での荷重残留水圧(y, key));
      PrintFixedLine(f, "006 ", load, i == 0 ? v.normalLoad : v.secondLoad);
      if (!withDynamicWater) continue;
      WriteLine(f, "007 Ｐdw" + Digit(k));
      double yy = 0, pdw = 0;
      bi.動水圧強度(y, yy, pdw);
      PrintFixedLine(f, "008 ", "##0.000", pdw);
    }
  } else if (!bi.残留水圧考慮()) {
    WriteLine(f, "$0  VT_205b.PFM");
    for (std::int16_t k = 0; k <= 3; ++k) {
      if (!Entered(bi, k)) continue;
      const FrontWallCheckValues v = FrontWallCheck(bi, k);
      const double y = v.level;
      WriteLine(f, "$0  VT_206b.PFM");
      WriteLine(f, "001 Ｐ" + MaruNum(static_cast<std::int16_t>(k + 1)));
      WriteLine(f, "002 ＰE" + Digit(k));
      WriteLine(f, "003 Ｐω" + Digit(k));
      PrintFixedLine(f, "004 ", load, bi.標高での荷重土圧(y, key));
      PrintFixedLine(f, "005 ", load, bi.標高での荷重引波圧(y));
      PrintFixedLine(f, "006 ", load, v.secondLoad);
    }
  } else {
    WriteLine(f, "$0  VT_205c.PFM");
    for (std::int16_t k = 0; k <= 3; ++k) {
      if (!Entered(bi, k)) continue;
      const FrontWallCheckValues v = FrontWallCheck(bi, k);
      const double y = v.level;
      WriteLine(f, "$0  VT_206c.PFM");
      WriteLine(f, "001 Ｐ" + MaruNum(static_cast<std::int16_t>(k + 1)));
      PrintFixedLine(f, "002 ", load, bi.標高での荷重土圧(y, key));
      PrintFixedLine(f, "003 ", load, bi.標高での荷重残留水圧(y, key));
      PrintFixedLine(f, "004 ", load, bi.標高での荷重引波圧(y));
      PrintFixedLine(f, "005 ", load, v.secondLoad);
    }
  }
}

// Step E: the inclined front wall, the load before and square to the wall.
void InclinedWallPages(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i) {
  const std::string load = bi.fmt荷重();
  WriteLine(f, "$0  VT_207.PFM");
  for (std::int16_t k = 0; k <= 3; ++k) {
    if (!Entered(bi, k)) continue;
    const double theta = bi.傾斜前壁外形(傾斜前壁外形項目::前壁傾斜角) * 180 / Numerics::PI;
    WriteLine(f, "$0  VT_208.PFM");
    WriteLine(f, "001 Ｐ" + MaruNum(static_cast<std::int16_t>(k + 1)));
    const FrontWallCheckValues v = FrontWallCheck(bi, k);
    PrintFixedLine(f, "002 ", load, i == 0 ? v.normalLoad : v.secondLoad);
    PrintFixedLine(f, "003 ", "#0.000", theta);
    PrintFixedLine(f, "004 ", load, i == 0 ? v.normalLoadSquare : v.secondLoadSquare);
  }
}

}  // namespace

EarthLayerAt FindEarthLayer(const DesignCase& bi, std::int16_t i, std::int32_t key, double y) {
  EarthLayerAt at;
  const auto layers = static_cast<std::int16_t>(bi.土圧荷重層数(i == 1 ? 1 : 0));
  if (layers <= 0) return at;
  at.top = bi.土圧標高(0, key);
  at.bottom = bi.土圧標高(layers, key);
  if (y > at.top) {
    at.kind = EarthLayerAt::kAbove;
    return at;
  }
  for (std::int16_t j = 0; j < layers; ++j) {
    const double t = bi.土圧標高(j, key);
    const double b = bi.土圧標高(j + 1, key);
    // The last layer of some height holds its bottom as well: the
    // interpolation gives the bottom intensity there, the value taken.
    const bool last = j + 1 == layers && b < t;
    if ((b < y || (last && b == y)) && y <= t) {
      at = {EarthLayerAt::kWithin, j, t, b};
      return at;
    }
  }
  if (y <= at.bottom) at.kind = EarthLayerAt::kBelow;
  return at;
}

void DrawLoadPage(ReportFiles::Run& run, const DesignCase& bi, std::int16_t i) {
  ReportFiles::OutputFile fig = i == 0 ? ReportFiles::OpenFigureFile(run, "VT_202A.PZK", "前壁の設計 設計荷重 常時", 45, 18)
                                  : ReportFiles::OpenFigureFile(run, "VT_202B.PZK", std::string("前壁の設計 設計荷重 ") + bi.第二ケース名(), 45, 18);
  const std::int32_t key = bi.Target荷重(i);
  const double top = bi.標高Max(key) - bi.据付高();
  const double bottom = bi.標高Min(key) - bi.据付高();
  BlockViews::DrawSectionView(bi, fig, PlanePoint{200, 300}, 1400, 1400, PlaneRect(0, top, bi.寸法(寸法項目::全奥行), bottom), 4, 4109);
  FrontWallLoadDiagram::DrawFrontWallLoad(bi, fig, PlanePoint{2200, 300}, 1400, 1400, PlaneRect(0, top, LoadFigureReach(bi), bottom), i);
  fig.Close();
}

double LoadFigureReach(const DesignCase& bi, bool DynamicWater) {
  const std::int16_t pattern = bi.検討パターン();
  // The residual water as far as it acts on the block.
  const double residual = bi.荷重残留水圧MaxOnBlock(LoadCase::kNormal);
  if (pattern == 0) return bi.荷重土圧Max(LoadCase::kNormal) + residual;
  if (pattern == 1) {
    double reach = bi.荷重土圧Max(LoadCase::kSeismic) + residual;
    if (DynamicWater && bi.DsSw() == 1) {
      double yy = 0, pdw = 0;
      bi.動水圧強度(bi.据付高(), yy, pdw);
      reach += pdw;
    }
    return reach;
  }
  double reach = bi.荷重土圧Max(LoadCase::kPullBack) + bi.荷重引波圧Max();
  if (bi.残留水圧考慮()) reach += residual;
  return reach;
}

void PrintFrontWall(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT02.PDT", "前壁の設計", "前壁の設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  1行.pfm");

  const std::int16_t pattern = bi.検討パターン();
  const std::int16_t last = pattern == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) {
    const std::int32_t key = bi.Target荷重(i);
    LoadFigure(run, bi, f, i);
    EarthPressurePages(bi, f, i, key);
    if (bi.DsSw() == 1 && pattern == 1 && i == 1) DynamicWaterPages(run, bi, f);
    TotalLoadPages(bi, f, i, key);
    if (bi.形状種類() == 2) InclinedWallPages(bi, f, i);
  }
  PrintFrontWallChecks(run, bi, chapter);
}

}  // namespace FrontWallChapter
