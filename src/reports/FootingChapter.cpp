// Chapter 4 "フーチングの設計" under the allowable stress method (shape types
// 0 and 1): the design loads on the footing per case with their figure,
// the bending moment and shear force of the footing as a cantilever fixed
// at the front wall with the sentence that names the governing case, and
// the stress check of its root section with its verdicts.
#include "allowable/FootingCheck.h"
#include "reports/FootingChapter.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/Plane.h"
#include "base/Format.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/FootingSketches.h"
#include "figures/members/FootingLoadDiagrams.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"
#include "reports/FrontWallChapter.h"

namespace FootingChapter {

using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// Uplift counts only when the pattern is 2 and the uplift setting is on. LoadPage asks this both
// for the page form and for the uplift lines, so the two always agree.
bool PullBackUplift(const DesignCase& bi) { return bi.検討パターン() == 2 && bi.揚圧力考慮(); }

// The design loads of one case: page, value lines and load figure.
void LoadPage(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i,
              const double (&x)[3]) {
  const std::int16_t pattern = bi.検討パターン();
  // The normal case keeps this key and the second case replaces it below. Every reaction, combined
  // load and diagram of the page takes the same key, so figures and numbers describe one case.
  std::int32_t key = LoadCase::kNormal;
  ReportFiles::OutputFile fig;
  if (i == 0) {
    WriteLine(f, "$0  VT_402a.PFM      VT_402a.PZK");
    fig = ReportFiles::OpenFigureFile(run, "VT_402a.PZK", "フーチングの設計 設計荷重 常時", 40, 20);
    WriteLine(f, "001 ａ）常時");
  } else {
    // Without uplift the second case reuses the page form of the normal case, but it still names
    // its own figure file, so the figure of the normal case is not overwritten.
    WriteLine(f, PullBackUplift(bi) ? "$1  VT_402b.PFM      VT_402b.PZK" : "$1  VT_402a.PFM      VT_402b.PZK");
    fig = ReportFiles::OpenFigureFile(run, "VT_402b.PZK", std::string("フーチングの設計 設計荷重 ") + bi.第二ケース名(), 40, 20);
    WriteLine(f, std::string("001 ") + (pattern == 2 ? "ｂ）引き波時" : "ｂ）地震時"));
    key = pattern == 2 ? LoadCase::kPullBack : LoadCase::kSeismic;
  }
  const bool uplift = i == 1 && PullBackUplift(bi);

  const std::string load = bi.fmt荷重();
  // The reaction is printed at all three positions, while self-weight, uplift and combined load
  // are printed at the first two only.
  PrintFixedLine(f, "002 ", load, bi.地盤反力(x[0], key));
  PrintFixedLine(f, "003 ", load, bi.地盤反力(x[1], key));
  PrintFixedLine(f, "004 ", load, bi.地盤反力(x[2], key));
  PrintFixedLine(f, "005 ", "#0.00", SlabSoilLayers::FootingUnitWeight(bi));
  WriteLine(f, std::string("012 ") + SlabSoilLayers::ConcreteName(SlabSoilLayers::SlabAboveWater(bi)));
  PrintFixedLine(f, "006 ", "#0.00", bi.寸法(寸法項目::フーチング厚));
  // Thickness with the haunch added: 0.60 and a haunch of 0.20 print as 0.80.
  PrintFixedLine(f, "007 ", "#0.00", bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ));
  PrintFixedLine(f, "008 ", load, bi.フーチング自重(x[0]));
  PrintFixedLine(f, "009 ", load, bi.フーチング自重(x[1]));
  if (uplift) {
    PrintFixedLine(f, "031 ", load, bi.揚圧力(x[0]));
    PrintFixedLine(f, "032 ", load, bi.揚圧力(x[1]));
  }
  PrintFixedLine(f, "010 ", load, bi.フーチング合成荷重(x[0], key));
  PrintFixedLine(f, "011 ", load, bi.フーチング合成荷重(x[1], key));

  // The cross-section, and under it the diagrams at the scale of its base.
  const double depth = bi.寸法(寸法項目::全奥行);
  PlanePoint origin{200, 500};
  const double w = BlockViews::DrawSectionView(bi, fig, origin, 1000, 1000,
                                             PlaneRect(0, bi.形状標高(形状標高項目::ブロック天端高) - bi.据付高(), depth, 0), 4, 0x201).depthWidth;
  // Shifts the diagrams so that their right edge stays at x = 1200 whatever width the section was
  // drawn at. With w = 800 the origin moves from 200 to 400, and 400 + 800 = 1200.
  origin.x = origin.x + 1000 - w;
  // One load maximum sets the vertical range of all the diagrams below, so their heights can be
  // compared with each other.
  const double pmax = bi.荷重地盤max();
  origin.y += 1700;
  FootingLoadDiagrams::DrawFootingReaction(bi, fig, origin, w, 700, PlaneRect(0, 0, depth, pmax), key);
  origin.y += 1000;
  // The vertical limits are swapped against those of the reaction, which turns the load axis round
  // while the range stays pmax.
  PlaneRect selfWeight(0, pmax, depth, 0);
  FootingLoadDiagrams::DrawFootingSelfWeight(bi, fig, origin, w, 700, selfWeight, key);
  if (uplift) {
    origin.y += 1000;
    FootingLoadDiagrams::DrawFootingUplift(bi, fig, origin, w, 700, PlaneRect(0, 0, depth, pmax), key);
    // Takes back part of the step so that the combined load follows the uplift diagram by 800
    // instead of 1000. The combined load starts at y = 5000 with uplift and at 4200 without.
    origin.y -= 200;
  }
  origin.y += 1000;
  // The size of the surcharge at the far end of the base moves the range of the combined-load
  // diagram down without changing its span. With pmax = 200 and qb = 30 it runs from -30 to 170,
  // still 200 high, so the scale matches the other diagrams.
  const double qb =
      std::fabs(bi.底盤上載荷重(static_cast<std::int16_t>(bi.検討底盤() + 1), depth, key));
  FootingLoadDiagrams::DrawFootingCombinedLoad(bi, fig, origin, w, 700, PlaneRect(0, -qb, depth, pmax - qb), key);
  fig.Close();
}

// The sentence that names the case the stress calculation is made for:
// the normal case when its moment exceeds the reduced second-case moment
// or when the case has no second case.
std::string GoverningCase(const DesignCase& bi, const FootingCheckValues& v) {
  const std::int16_t pattern = bi.検討パターン();
  // This has to be tested first: the pattern only tells which second case exists, not whether it
  // governs.
  if (v.normalGoverns) return "※ 以上により常時で検討する。";
  if (pattern == 1) return "※ 以上により地震時で検討する。";
  return "※ 以上により引き波時で検討する。";
}

// Prints the combined loads at the first two positions of x, then the moments and shears from
// FootingCheck. x must hold the positions LoadPage was given, or the loads here would differ from
// those on the load pages.
void MomentPage(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, const double (&x)[3]) {
  const std::int16_t pattern = bi.検討パターン();
  const bool atHalfDepth = bi.FcgSsw() != 0;
  WriteLine(f, "$M1 曲げモーメント及びせん断力");
  WriteLine(f, "$0  VT_420.pfm       VT_420.PZK");
  if (atHalfDepth) {
    WriteLine(f, "00  ｐ6");
    WriteLine(f, "01  '");
  } else {
    WriteLine(f, "00  ｐ5");
  }
  // The form depends on both the pattern and the place of the shear check. Pattern 2 with the
  // check at half depth takes VT_420F.PFM, and a design without a second case takes VT_420B.PFM or
  // VT_420E.PFM.
  WriteLine(f, pattern == 1   ? (atHalfDepth ? "$0  VT_420D.PFM" : "$0  VT_420A.PFM")
               : pattern == 2 ? (atHalfDepth ? "$0  VT_420F.PFM" : "$0  VT_420C.PFM")
                              : (atHalfDepth ? "$0  VT_420E.PFM" : "$0  VT_420B.PFM"));

  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_420.PZK", "フーチング設計 曲げモーメント及びせん断図", 40, 15);
  FootingSketches::DrawFootingMomentShear(bi, fig, PlanePoint{400, 0}, 1200, 1200, PlaneRect(0, 1000, 1000, 0), 0);
  fig.Close();

  if (pattern == 1) WriteLine(f, "040 地   震   時");
  if (pattern == 2) WriteLine(f, "040 引   波   時");
  const std::string load = bi.fmt荷重();
  PrintFixedLine(f, "011 ", load, bi.フーチング合成荷重(x[0], LoadCase::kNormal));
  PrintFixedLine(f, "012 ", load, bi.フーチング合成荷重(x[1], LoadCase::kNormal));
  // With pattern 0 there is no second case, so neither its heading (040) nor its loads (021 and
  // 022) are written.
  if (pattern == 1 || pattern == 2) {
    const std::int32_t key = pattern == 1 ? LoadCase::kSeismic : LoadCase::kPullBack;
    PrintFixedLine(f, "021 ", load, bi.フーチング合成荷重(x[0], key));
    PrintFixedLine(f, "022 ", load, bi.フーチング合成荷重(x[1], key));
  }
  const FootingCheckValues v = FootingCheck(bi);
  PrintFixedLine(f, "013 ", bi.fmt寸法(), v.length);
  PrintFixedLine(f, "014 ", load, v.moment);
  PrintFixedLine(f, "015 ", load, v.shear);
  PrintFixedLine(f, "024 ", load, v.momentSecond);
  PrintFixedLine(f, "025 ", load, v.shearSecond);
  PrintFixedLine(f, "026 ", load, v.momentSecondReduced);
  PrintFixedLine(f, "027 ", load, v.shearSecondReduced);
  if (bi.FcgSsw() == 1) {
    PrintFixedLine(f, "018 ", load, v.shearSpan);
    PrintFixedLine(f, "019 ", load, v.shearPositionLoad);
    PrintFixedLine(f, "029 ", load, v.shearPositionLoadSecond);
  }
  WriteLine(f, "030 " + GoverningCase(bi, v));
}

// The flag fourth chooses the forms and also decides whether the fourth allowable stress, U, τo
// and their verdict appear. These choices must change together, since each form is matched to the
// lines written on it.
void StressPages(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f) {
  const bool fourth = bi.Installation().fourthAllowRow == 1;
  WriteLine(f, "$M1 応力度計算");
  WriteLine(f, fourth ? "$1  VT_430.PFM      VT_430.PZK" : "$1  VT_431.PFM      VT_430.PZK");
  {
    ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_430.PZK", "フーチングの設計 応力度計算（凡例）", 40, 15);
    FootingSketches::DrawFootingSectionLegend(bi, fig, PlanePoint{200, 100}, 1000, 1000, PlaneRect(0, 1000, 1000, 0));
    FigureSymbols::DrawRootSign(fig, PlanePoint{600, 3000}, 800, 120);
    fig.Close();
  }
  WriteLine(f, fourth ? "$1  VT_440B.PFM" : "$1  VT_441B.PFM");
  PrintFixedLine(f, "001 ", "   ##0.0", bi.許容応力度(許容応力度項目::鉄筋許容引張応力度));
  PrintFixedLine(f, "002 ", "   ##0.0", bi.許容応力度(許容応力度項目::許容圧縮応力度));
  PrintFixedLine(f, "003 ", "  ##0.00", bi.許容応力度(許容応力度項目::許容せん断応力度));
  if (fourth) PrintFixedLine(f, "004 ", "  ##0.00", bi.許容応力度(許容応力度項目::許容付着応力度));

  using V = FootingCheckValues;
  // Computed from the same design as in MomentPage, so the design moment and shear here belong to
  // the governing case named there.
  const V v = FootingCheck(bi);
  // The rows from "026 " on (U, τo) belong to the fourth row.
  const struct {
    const char* key;
    // A pointer to member, so that one loop can read any double of the check result by its row.
    double V::*value;
    const char* mask;
  } rows[] = {
      {"011 ", &V::designMoment, "####0.000"}, {"012 ", &V::designShear, "####0.000"}, {"013 ", &V::b, "   ######"},
      {"014 ", &V::h, "   ######"}, {"015 ", &V::dd, "   ######"}, {"016 ", &V::d, "   ######"},
      {"019 ", &V::As, "   ##0.00"}, {"020 ", &V::p, " #0.00000"}, {"021 ", &V::k, " #0.00000"},
      {"022 ", &V::j, " #0.00000"}, {"023 ", &V::sigmaS, "   ###0.0"}, {"024 ", &V::sigmaC, "   ###0.0"},
      {"025 ", &V::tau, "   ##0.00"}, {"026 ", &V::U, "   ##0.00"}, {"027 ", &V::tauO, "   ##0.00"},
  };
  for (const auto& row : rows) {
    // This ends the loop rather than skipping one row, so U and τo must stay last in the table. A
    // row added after them would also vanish when the fourth row is off.
    if (row.value == &V::U && !fourth) break;
    PrintFixedLine(f, row.key, row.mask, v.*row.value);
    // The bar text and pitch are not doubles of the check result, so they cannot be table rows.
    // They are written after d to keep keys 017 and 018 between 016 and 019.
    if (row.value == &V::d) {
      WriteLine(f, "017 " + FrontWallChapter::BarPairText(bi.フーチング鉄筋種別(0), bi.フーチング鉄筋種別(1)));
      PrintFixedLine(f, "018 ", "    ####0", bi.フーチング鉄筋ピッチ());
    }
  }

  // The verdicts of σs, σc and τ (and τo) as the front wall's page gives
  // them.
  FrontWallChapter::WriteStressVerdicts(bi, f, 23, 27, {v.designMoment, v.As, v.sigmaS, v.sigmaC, v.tau, v.tauO},
                                        fourth);

  // A sloped footing checked for shear at h/2 from the root: the section
  // there, in parentheses.
  if (bi.形状種類() == 0 && bi.FcgSsw() == 1) {
    // Each key string already ends with the opening parenthesis and the loop adds the closing one,
    // so a new entry needs the same ending.
    const struct {
      const char* key;
      double V::*value;
      const char* mask;
    } shear[] = {{"28  (", &V::shearHeight, "######"}, {"29  (", &V::shearDepth, "######"},
                 {"30  (", &V::shearP, "#0.00000"}, {"31  (", &V::shearK, "#0.00000"},
                 {"32  (", &V::shearJ, "#0.00000"}};
    for (const auto& row : shear)
      WriteLine(f, row.key + ReportFiles::PlainText(f, v.*row.value, row.mask) + ")");
    WriteLine(f, "00  ()内はせん断力照査位置での数値");
  }
}

}  // namespace

// Finds the three positions once and hands them to the load and moment pages, then adds the stress
// pages. All of them append to the one chapter file, so the order of the calls is the order of the
// printed pages.
void PrintFooting(ReportFiles::Run& run, const DesignCase& bi) {
  ReportFiles::OutputFile chapter = ReportFiles::OpenChapter(run, bi, "PRINT04.PDT", "フーチングの設計", "フーチングの設計");
  ReportFiles::OutputFile& f = chapter;
  double x[3];
  for (std::int16_t n = 0; n <= 2; ++n) x[n] = bi.compフーチング位置(n);
  WriteLine(f, "$M1 設計荷重");
  WriteLine(f, "$0  0行.pfm");
  // Pattern 0 prints the normal case alone, and any other pattern adds one second case.
  const std::int16_t last = bi.検討パターン() == 0 ? 0 : 1;
  for (std::int16_t i = 0; i <= last; ++i) LoadPage(run, bi, f, i, x);
  MomentPage(run, bi, f, x);
  StressPages(run, bi, f);
  // f is only a reference to chapter, so the file may be closed only after the last page has been
  // written.
  chapter.Close();
}

}  // namespace FootingChapter
