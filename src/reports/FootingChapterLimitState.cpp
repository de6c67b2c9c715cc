// Chapter 4 "フーチングの設計" under the limit-state method: per load case the
// loads at the tip and the root of the footing with their factors and the
// design loads (at the shear check section as a formula), the design
// section forces with their sketch, the member-check preamble, the
// ultimate bending and shear checks, the serviceability checks (crack
// width, shear against 0.7·Vcd), the chloride check and the concrete
// stress. Every value is the engine's (LimitStateFooting).
#include "reports/FootingChapterLimitState.h"

#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "limitstate/Footing.h"
#include "printfile/ReportFiles.h"
#include "reports/FrontWallChapter.h"
#include "reports/FrontWallChapterLimitState.h"

namespace FootingChapterLimitState {

using ReportFiles::Key2;
using ReportFiles::PlainText;
using ReportFiles::PrintPlainLine;
using ReportFiles::PrintValueLine;
using ReportFiles::WriteLine;

namespace {

namespace C = LimitStateFooting;

// "Pd3 = (" ... the design load at the shear check section interpolated
// between the tip and the root.
std::string SectionFormula(const LimitStateResults& results, ReportFiles::OutputFile& f, const char* name, double tip,
                           double root) {
  auto F = [&](double v) { return PlainText(f, v, "###0.000"); };
  return std::string(name) + " = (" + F(tip) + "-" + F(root) + ")/" + PlainText(f, results.footing.FootLen, "0.000") +
         "x" + PlainText(f, results.footing.ShearSecDist, "0.00") + "+" + F(root);
}

// The figure of case j: the cross-section with the load diagrams under it.
void LoadFigure(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& fig, std::int16_t j,
                std::int32_t key) {
  const double depth = bi.寸法(寸法項目::全奥行);
  PlanePoint p{200, 200};
  const double w = BlockViews::DrawSectionView(bi, fig, p, 1000, 1000,
                                             PlaneRect(0, bi.形状標高(形状標高項目::ブロック天端高) - bi.据付高(), depth, 0), 4, 0x201).depthWidth;
  p.x = p.x + 1000 - w;
  const double reach = bi.荷重地盤max();
  p.y += 1600;
  PlaneRect down(0, reach, depth, 0);
  FootingLoadDiagrams::DrawFootingLoadDLimitState(results, fig, p, w, 700, down, key);
  const PlaneRect up(0, 0, depth, reach);
  p.y += 900;
  FootingLoadDiagrams::DrawFootingReactionLimitState(bi, fig, p, w, 700, up, key);
  if (bi.限界状態揚圧力考慮() && j == 0) {
    p.y += 900;
    FootingLoadDiagrams::DrawFootingUpliftLimitState(bi, fig, p, w, 700, up, key);
  }
  p.y += 900;
  FootingLoadDiagrams::DrawFootingDesignLoadLimitState(bi, results, fig, p, w, 700, up, key, j, 0);
  if (j == 0) {
    p.y += 900;
    FootingLoadDiagrams::DrawFootingDesignLoadLimitState(bi, results, fig, p, w, 700, up, key, j, 1);
  }
}

// The design-load page of case j with its figure file.
void LoadCase(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
              std::int16_t j) {
  const std::int32_t key = bi.Target荷重(j);
  const bool uplift = bi.限界状態揚圧力考慮() && j == 0;
  ReportFiles::OutputFile fig;
  if (j == 0) {
    WriteLine(f, bi.限界状態揚圧力考慮() ? "$0  LG_402E.PFM      LG_402A.PZK" : "$0  LG_402A.PFM      LG_402A.PZK");
    fig = ReportFiles::OpenFigureFile(run, "LG_402A.PZK", "フーチングの設計 設計荷重 常時", 40, 20);
    WriteLine(f, "01  a) 常  時");
  } else {
    WriteLine(f, "$1  LG_402B.PFM      LG_402B.PZK");
    fig = ReportFiles::OpenFigureFile(run, "LG_402B.PZK", std::string("フーチングの設計 設計荷重 ") + bi.第二ケース名(), 40, 20);
    WriteLine(f, std::string("01  ") + (bi.検討パターン() == 2 ? "b) 引き波時" : "b) 地震時"));
  }
  PrintPlainLine(f, 10, "#0.00", SlabSoilLayers::FootingUnitWeight(bi));
  WriteLine(f, std::string("15  -(鉄筋コンクリートの") + (SlabSoilLayers::SlabAboveWater(bi) ? "" : "水中") +
                   "単位体積重量) × 厚さ");
  PrintPlainLine(f, 11, "#0.00", bi.寸法(寸法項目::フーチング厚));
  PrintPlainLine(f, 12, "#0.00", bi.形状種類() == 0 ? bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ) : bi.寸法(寸法項目::フーチング厚));
  PrintPlainLine(f, 13, "###0.000", results.footing.tip.selfWeight);
  PrintPlainLine(f, 14, "###0.000", results.footing.root.selfWeight);
  PrintPlainLine(f, 20, "0.00", bi.GfJ(限界状態項目::終局, k荷重ケース[j]));
  PrintPlainLine(f, 21, "0.00", bi.GfH(限界状態項目::終局, k荷重ケース[j]));
  PrintPlainLine(f, 22, "###0.000", results.footing.tip.groundReaction[j]);
  PrintPlainLine(f, 23, "###0.000", results.footing.tip.load.ultimate[j]);
  PrintPlainLine(f, 24, "###0.000", results.footing.root.groundReaction[j]);
  PrintPlainLine(f, 25, "###0.000", results.footing.root.load.ultimate[j]);
  if (j == 0) {
    PrintPlainLine(f, 26, "0.00", bi.GfJ(限界状態項目::使用, 荷重ケース項目::常時));
    PrintPlainLine(f, 27, "0.00", bi.GfH(限界状態項目::使用, 荷重ケース項目::常時));
    PrintPlainLine(f, 28, "###0.000", results.footing.tip.load.service);
    PrintPlainLine(f, 29, "###0.000", results.footing.root.load.service);
  }
  // The ground reaction of the column the engine computed the case from.
  PrintPlainLine(f, 40, "##0.000", bi.荷重地盤反力(地盤反力項目::後端強度, key));
  PrintPlainLine(f, 41, "##0.000", bi.荷重地盤反力(地盤反力項目::前端強度, key));
  PrintPlainLine(f, 42, "0.000", bi.荷重地盤反力(地盤反力項目::接地長, key));
  PrintPlainLine(f, 43, "0.00", bi.compフーチング位置(1));
  PrintPlainLine(f, 44, "##0.000", results.footing.root.groundReaction[j]);
  if (uplift) {
    PrintPlainLine(f, 75, "0.00", bi.GfPu(限界状態項目::終局, 荷重ケース項目::常時));
    PrintPlainLine(f, 76, "0.00", bi.GfPu(限界状態項目::使用, 荷重ケース項目::常時));
    PrintPlainLine(f, 70, "###0.000", results.footing.tip.uplift);
    PrintPlainLine(f, 71, "###0.000", results.footing.root.uplift);
  }
  if (bi.FcgSsw() == 1) {
    WriteLine(f,
              "50  " + SectionFormula(results, f, "Pd3", results.footing.tip.load.ultimate[j], results.footing.root.load.ultimate[j]));
    // The unit goes with the value: without the check at h/2 the line
    // stays empty, not a unit alone.
    WriteLine(f, "51  = " + PlainText(f, results.footing.shearSection.load.ultimate[j], "###0.000") + " kN/m$U2$Z");
    if (j == 0) {
      WriteLine(
          f, "52  " + SectionFormula(results, f, "Ps3", results.footing.tip.load.service, results.footing.root.load.service));
      WriteLine(f, "53  = " + PlainText(f, results.footing.shearSection.load.service, "###0.000") + " kN/m$U2$Z");
    }
  }
  LoadFigure(bi, results, fig, j, key);
  fig.Close();
}

// The design section forces: the sketch and the values of the ultimate
// (both cases) and the serviceability limit state.
void SectionForces(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                   ReportFiles::OutputFile& f) {
  const bool root = bi.FcgSsw() == 0;
  WriteLine(f, "$M1 設計断面力");
  WriteLine(f, "$1  LG_420.PFM      LG_420.PZK");
  if (!root) {
    // The load's name alone: a bracket after it would close none.
    WriteLine(f, "01  p3");
    WriteLine(f, "02  せん断力の照査位置は、外壁面よりｈ／２の位置で行う");
    WriteLine(f, "03  Ｌ'");
  } else {
    WriteLine(f, "01  p2");
    WriteLine(f, "03  Ｌ");
  }
  {
    ReportFiles::OutputFile fig =
        ReportFiles::OpenFigureFile(run, "LG_420.PZK", "フーチング設計 曲げモーメント及びせん断図", 40, 15);
    FootingSketches::DrawFootingMomentShear(bi, fig, PlanePoint{400, 300}, 1000, 1000, PlaneRect(0, 1000, 1000, 0), 1);
    fig.Close();
  }
  // p3 and L' only where the shear is checked at h/2: at the root they are
  // p2 and L again, and the root's pages have no place for them.
  auto Values = [&](const double (&load)[3], const ::SectionForces& forces, bool section) {
    PrintPlainLine(f, 1, "###0.000", load[0]);
    PrintPlainLine(f, 2, "###0.000", load[1]);
    PrintPlainLine(f, 3, "###0.000", bi.寸法(寸法項目::フーチング長));
    PrintPlainLine(f, 4, "#####0.000", forces.Md);
    PrintPlainLine(f, 5, "#####0.000", forces.Vd);
    if (section) {
      PrintPlainLine(f, 6, "###0.000", load[2]);
      PrintPlainLine(f, 7, "#0.000", results.footing.ShearSpan);
    }
  };
  WriteLine(f, "$0  LG_421A.PFM");
  WriteLine(f, "00  終局");
  WriteLine(f, root ? "$0  LG_421B.PFM" : "$0  LG_421E.PFM");
  for (std::int16_t i = 0; i <= 1; ++i) {
    WriteLine(f, root ? "$0  LG_421C.PFM" : "$0  LG_421F.PFM");
    WriteLine(f, i == 0 ? std::string("00  常  時") : std::string("00  ") + bi.第二ケース名());
    const FootingResults& ft = results.footing;
    Values({ft.tip.load.ultimate[i], ft.root.load.ultimate[i], ft.shearSection.load.ultimate[i]}, ft.forces.ultimate[i], !root);
  }
  WriteLine(f, "$0  LG_421A.PFM");
  WriteLine(f, "00  使用");
  WriteLine(f, root ? "$0  LG_421B.PFM" : "$0  LG_421E.PFM");
  WriteLine(f, root ? "$0  LG_421C.PFM" : "$0  LG_421F.PFM");
  // The serviceability state has the normal case only.
  WriteLine(f, "00  常  時");
  const FootingResults& ft = results.footing;
  Values({ft.tip.load.service, ft.root.load.service, ft.shearSection.load.service}, ft.forces.service, !root);
}

// The chosen bars: the larger kind, then the smaller one when it differs,
// each name followed by two blanks.
std::string BarText(const DesignCase& bi) { return FrontWallChapter::BarPairText(bi.FootingBarKind1, bi.FootingBarKind2) + "  "; }

// The section at the shear check position of state t, case i: keys from
// base on (h with the mask of the page).
void ShearSectionLines(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f, int k,
                       std::int16_t i, std::int16_t t, const char* hMask) {
  PrintValueLine(f, k, hMask, results.footing.shear[i][t].h);
  PrintValueLine(f, k + 1, "   ###0.0  ", results.footing.rootBending[i].dc);
  PrintValueLine(f, k + 2, "   ###0.0  ", results.footing.shear[i][t].d);
  WriteLine(f, Key2(k + 3) + BarText(bi));
  PrintValueLine(f, k + 4, "    ####0  ", bi.FootingBarPitch);
  PrintValueLine(f, k + 5, "   ##0.00  ", results.footing.rootBending[i].As);
  PrintValueLine(f, k + 6, "#0.000000  ", results.footing.shear[i][t].p);
}

void UltimateChecks(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  // The second column is headed by the second case's name.
  const std::string secondCase = std::string("99  ") + bi.第二ケース名();
  WriteLine(f, "$1  LG_431A.PFM");
  WriteLine(f, secondCase);
  for (std::int16_t i = 0; i <= 1; ++i) {
    const int k = 20 * i;
    PrintValueLine(f, k, "####0.000  ", results.footing.forces.ultimate[i].Md);
    PrintValueLine(f, k + 1, "   ###0.0  ", results.footing.rootBending[i].b);
    PrintValueLine(f, k + 2, "   ###0.0  ", results.footing.rootBending[i].h);
    PrintValueLine(f, k + 3, "   ###0.0  ", results.footing.rootBending[i].dc);
    PrintValueLine(f, k + 4, "   ###0.0  ", results.footing.rootBending[i].d);
    WriteLine(f, Key2(k + 5) + BarText(bi));
    PrintValueLine(f, k + 6, "    ####0  ", bi.FootingBarPitch);
    PrintValueLine(f, k + 7, "   ##0.00  ", results.footing.rootBending[i].As);
    PrintValueLine(f, k + 8, "#0.000000  ", results.footing.rootBending[i].p);
    PrintValueLine(f, k + 9, "    #0.00  ", bi.GbA(限界状態項目::終局, k荷重ケース[i]));
    PrintValueLine(f, k + 10, " ###0.000  ", results.footing.rootBending[i].Mud);
    PrintValueLine(f, k + 11, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[i]));
    WriteLine(f, Key2(k + 12) + results.footing.rootBending[i].judge);
    PrintValueLine(f, k + 13, " ###0.000  ", results.footing.rootBending[i].ratio);
  }
  WriteLine(f, bi.FcgSsw() == 0 ? "$0  LG_431B.PFM" : "$0  LG_431C.PFM");
  WriteLine(f, secondCase);
  for (std::int16_t i = 0; i <= 1; ++i) {
    const int k = 20 * i;
    PrintValueLine(f, k, "####0.000  ", results.footing.forces.ultimate[i].Vd);
    PrintValueLine(f, k + 1, "####0.000  ", results.footing.shear[i][0].betaD);
    PrintValueLine(f, k + 2, "####0.000  ", results.footing.shear[i][0].betaP);
    PrintValueLine(f, k + 3, "####0.000  ", results.footing.shear[i][0].betaN);
    PrintValueLine(f, k + 4, "####0.000  ", results.footing.shear[i][0].fvcd);
    PrintValueLine(f, k + 5, "    #0.00  ", bi.GbC(限界状態項目::終局, k荷重ケース[i]));
    PrintValueLine(f, k + 6, "####0.000  ", results.footing.shear[i][0].Vcd);
    PrintValueLine(f, k + 7, "    #0.00  ", bi.GiA(限界状態項目::終局, k荷重ケース[i]));
    WriteLine(f, Key2(k + 8) + results.footing.shear[i][0].judge);
    PrintValueLine(f, k + 16, "####0.000  ", results.footing.shear[i][0].ratio);
  }
  if (bi.FcgSsw() == 1)
    for (std::int16_t i = 0; i <= 1; ++i) ShearSectionLines(bi, results, f, 20 * i + 9, i, 0, "   ###0.0  ");
}

void ServiceabilityChecks(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  WriteLine(f, FrontWallChapterLimitState::NewerCrackFormula(bi) ? "$1  LG_432A2.PFM" : "$1  LG_432A.PFM");
  FrontWallChapterLimitState::CrackLines(
      bi, results, f, 0,
      {results.footing.forces.service.Md, results.footing.rootService.k1, results.footing.rootService.cover,
       results.footing.rootService.pitch, results.footing.rootService.phi, results.footing.rootService.k, results.footing.rootService.j,
       results.footing.rootService.sse, results.footing.rootService.ecsd, results.footing.rootService.w,
       results.footing.rootService.coef, results.footing.rootService.wlim, results.footing.rootService.crackJudge,
       results.footing.rootService.k2, results.footing.rootService.k3},
      false);
  WriteLine(f, bi.FcgSsw() == 0 ? "$0  LG_432B.PFM" : "$0  LG_432C.PFM");
  const double Vcd = results.footing.shear[0][1].Vcd;
  FrontWallChapterLimitState::ServiceShearLines(
      bi, f, 0,
      {results.footing.forces.service.Vd, results.footing.shear[0][1].betaD, results.footing.shear[0][1].betaP, results.footing.shear[0][1].betaN,
       results.footing.shear[0][1].fvcd, Vcd, RoundResult(Vcd * 0.7, 0.001, bi.丸めSw()), results.footing.shear[0][1].judge},
      false);
  if (bi.FcgSsw() == 1) ShearSectionLines(bi, results, f, 10, 0, 1, "####0.000  ");
}

void ChlorideCheck(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  if (!(bi.示方Sw() == 1 && bi.C0(C0項目::フーチング) > 0.0001)) return;
  WriteLine(f, "$1  LG_433i.PFM");
  FrontWallChapterLimitState::ChlorideLines(
      bi, f, 0,
      {bi.C0(C0項目::フーチング), results.footing.rootService.sse, results.footing.rootService.ecsd, results.footing.rootService.w,
       results.footing.rootService.wlim, results.footing.rootService.wl, results.footing.rootService.cover, results.footing.rootService.Dd,
       results.footing.rootService.Cd, results.footing.rootService.ratio, results.footing.rootService.chlorideJudge},
      false);
}

void ConcreteStress(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f) {
  if (bi.K2007Sw() != 1) return;
  WriteLine(f, "$0  LG_253.PFM");
  WriteLine(f, "$0  1行.pfm");
  WriteLine(f, "$0  LG_253I1.PFM");
  FrontWallChapterLimitState::ConcreteLines(
      bi, f, 0, "",
      {results.footing.forces.service.Md, results.footing.rootService.k, results.footing.rootService.j, results.footing.rootBending[0].b,
       results.footing.rootBending[0].d, results.footing.rootService.sc, results.footing.rootService.limit,
       results.footing.rootService.concreteJudge});
}

}  // namespace

void MemberPreambleLimitState(const DesignCase& bi, const LimitStateResults& results, ReportFiles::OutputFile& f,
                     bool counterfort) {
  // The items are numbered in the order they are printed; the shear
  // explanations of the counterfort (option 1) are bullets of their own.
  static const char* const kRoman[] = {"ⅰ)", "ⅱ)", "ⅲ)", "ⅳ)", "ⅴ)", "ⅵ)"};
  int next = 0;  // index of the next item number
  const bool shear = counterfort && bi.SdGsw() != 0;
  WriteLine(f, "$M1 部材の検討");
  WriteLine(f, counterfort ? "$1  1行.pfm" : "$1  0行.pfm");
  WriteLine(f, "$0  LG_230A.PFM     LG_230A.PZK");
  FrontWallChapterLimitState::MaterialLines(bi, results, f);
  std::string bending;  // the T-section bending item, which the neutral axis refers to
  if (counterfort) {
    if (shear) WriteLine(f, "$0  LG_230B.PFM");
    bending = kRoman[next++];
    WriteLine(f, "$0  LG_530A.PFM");
    WriteLine(f, "00  " + bending);
  } else {
    WriteLine(f, "$0  LG_230B.PFM");
  }
  FrontWallChapterLimitState::CrackExplanation(bi, f, !counterfort, kRoman[next++]);
  if (counterfort) {
    if (shear) WriteLine(f, "$0  LG_230D.PFM");
    WriteLine(f, "$0  LG_530B.PFM");
    WriteLine(f, "00  " + bending);
    WriteLine(f, std::string("01  ") + kRoman[next++]);
  } else {
    WriteLine(f, "$0  LG_230D.PFM");
  }
  if (bi.示方Sw() == 1 && bi.C0(counterfort ? C0項目::扶壁 : C0項目::フーチング) > 0.0001) {
    WriteLine(f, "$0  RCF_HGK32.PFM   RCF_HGK32.PZK");
    WriteLine(f, std::string("00  ") + kRoman[next++]);
    WriteLine(f, "$0  RCF_HGK52.PFM");
    WriteLine(f, "$0  RCF_HGK53.PFM   RCF_HGK53.PZK");
  }
  if (bi.K2007Sw() == 1) {
    WriteLine(f, "$0  LG_SCEX.PFM");
    WriteLine(f, std::string("00  ") + kRoman[next]);
  }
}

void PrintFootingLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT04G.PDT", "フーチングの設計", "フーチングの設計");
  ReportFiles::OutputFile& f = chapter;
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  1行.pfm");
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t j = 0; j <= last; ++j) LoadCase(run, bi, results, f, j);
  SectionForces(run, bi, results, f);
  MemberPreambleLimitState(bi, results, f, false);
  UltimateChecks(bi, results, f);
  ServiceabilityChecks(bi, results, f);
  ChlorideCheck(bi, results, f);
  ConcreteStress(bi, results, f);
  chapter.Close();
}

}  // namespace FootingChapterLimitState
