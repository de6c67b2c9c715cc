// Chapter 5 "扶壁の設計" under the allowable stress method, the sections
// after the section forces: how the effective height of each check section
// of the T-section is found, the effective width of its flange with two
// counterforts, and the stress calculation with its bars and the choice
// between a rectangular and a T-section. Every number comes from the
// counterfort check comp検討扶壁.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "allowable/CounterfortCheck.h"
#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/BarTables.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "figures/members/CounterfortSketches.h"
#include "limitstate/Counterfort.h"
#include "loads/CounterfortFlange.h"
#include "printfile/FigureSymbols.h"
#include "reports/CounterfortChapter.h"
#include "reports/FrontWallChapter.h"

namespace CounterfortChapter {

using ReportFiles::FixedText;
using ReportFiles::Key3;
using ReportFiles::PrintFixedLine;
using ReportFiles::WriteLine;

namespace {

// The allowable-stress check of the chapter's sections under the forces
// the chapter found.
struct SectionCheck {
  const DesignCase& bi;
  const CounterfortGridForces::CounterfortGridForces& forces;
  CounterfortCheckValues Values(std::int16_t i) const { return CounterfortCheck(bi, forces, i); }
};

// Value lines of section i: key base + offset, the check's quantity, the mask.
using V = CounterfortCheckValues;
struct ItemRow {
  int offset;
  double V::*value;
  const char* mask;
};

void ItemLines(ReportFiles::OutputFile& f, const SectionCheck& check, std::int16_t i, int base,
               std::initializer_list<ItemRow> rows) {
  const V v = check.Values(i);
  for (const ItemRow& row : rows) PrintFixedLine(f, Key3(base + row.offset), row.mask, v.*row.value);
}

// The cross-section of the block for the effective-height figures; the
// scale it is drawn at goes to scale, where given.
ReportFiles::OutputFile HeightFigure(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults* results,
                                     const char* name, std::int16_t height, std::int32_t flags,
                                     double* scale = nullptr) {
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, name, "扶壁の設計 扶壁の有効高さ", 45, height);
  const BlockViews::SectionDrawn drawn =
      BlockViews::DrawSectionView(bi, fig, PlanePoint{600, 700}, 1500, 1500, PlaneRect(0, bi.寸法(寸法項目::全高さ), bi.寸法(寸法項目::全奥行), 0), 1,
                                  flags, nullptr, results);
  if (scale != nullptr) *scale = drawn.scale;
  return fig;
}

// The bar name and count of layer L of section i: keys nameKey and
// nameKey + 1, or "---" on both when the layer holds no bars (layer 0 is
// always written). A second or third layer whose kind is left blank is
// checked with the bar of the first layer: its line names that bar, the
// one its area counts.
void LayerLines(const DesignCase& bi, ReportFiles::OutputFile& f, std::int16_t i, std::int16_t layer, int nameKey) {
  const std::int16_t count = bi.扶壁鉄筋本数(i, layer);
  if (layer > 0 && count <= 0) {
    WriteLine(f, FormatVar(nameKey, "000 ---").Text());
    WriteLine(f, FormatVar(nameKey + 1, "000 ---").Text());
    return;
  }
  const std::int16_t kind = bi.扶壁鉄筋種別(i, layer);
  WriteLine(f, Key3(nameKey) + BarTables::RebarItem(layer > 0 && kind <= 0 ? bi.扶壁鉄筋種別(i, 0) : kind, 0).Text());
  PrintFixedLine(f, Key3(nameKey + 1), "##0", count);
}

}  // namespace

namespace {

// The geometry of a check section that the effective-height and
// effective-width pages print, by its meaning.
enum class Geo {
  kH,       // section height h
  kDc,      // cover d'
  kD,       // effective height d
  kEll,     // ℓ (angle pages): centre line of the wall to the back edge
  kAlpha,   // α in degrees
  kTAlong,  // t' of the angle pages: Tz / cos α
  kH1,      // h1: front face to the back edge
  kH1Cos,   // h1·cos α
  kD1,      // d1 = h1·cos α − d'
  kTPrime,  // t' of the VT_529B page
  kBe,      // effective flange width be
};

// The two copies of the sections: the allowable-stress chapter asks the
// counterfort check, the limit-state chapter reads the engine's arrays.
struct Copy {
  bool limitState;
  std::int16_t* section;             // the limit-state chapter's section counter
  const SectionCheck* check;         // the allowable-stress chapter's check
  const LimitStateResults* results;  // the limit-state chapter's engine results
};

double Geometry(const Copy& c, std::int16_t i, Geo g) {
  if (!c.limitState) {
    const V v = c.check->Values(i);
    switch (g) {
      case Geo::kH: return v.h;
      case Geo::kDc: return v.dd;
      case Geo::kD: return v.d;
      case Geo::kEll: case Geo::kH1: return v.squareSection.length;
      case Geo::kAlpha: return v.squareSection.alpha;
      case Geo::kH1Cos: return v.squareSection.lengthCos;
      case Geo::kTAlong: case Geo::kTPrime: return v.squareSection.tAlong;
      case Geo::kD1: return v.squareSection.depth;
      case Geo::kBe: return v.b;
    }
  }
  switch (g) {
    case Geo::kH: return c.results->counterforts.sections[i].bending[0].h;
    case Geo::kDc: return c.results->counterforts.sections[i].bending[0].dc;
    case Geo::kD: return c.results->counterforts.sections[i].bending[0].d;
    case Geo::kEll: case Geo::kH1: return c.results->counterforts.sections[i].bending[0].squareSection.length;
    case Geo::kAlpha: return c.results->counterforts.sections[i].bending[0].squareSection.alpha;
    case Geo::kH1Cos: return c.results->counterforts.sections[i].bending[0].squareSection.lengthCos;
    case Geo::kTAlong: case Geo::kTPrime: return c.results->counterforts.sections[i].bending[0].squareSection.tAlong;
    case Geo::kD1: return c.results->counterforts.sections[i].bending[0].squareSection.depth;
    case Geo::kBe: return c.results->counterforts.sections[i].bending[0].b;
  }
  return 0;
}

// The terms of the effective-width rule of section i.
CounterfortFlange::Terms WidthTerms(const Copy& c, std::int16_t i) {
  return c.limitState ? c.results->counterforts.sections[i].bending[0].flangeTerms : c.check->Values(i).flangeTerms;
}

void Height(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, const Copy& c) {
  const std::int16_t n = bi.検討扶壁数();
  const double alpha = bi.寸法(寸法項目::扶壁背面傾斜);
  const double alphaDeg = alpha * 180 / Numerics::PI;
  const bool angled = bi.形状種類() != 2 && bi.設計基準仕様() == 1;
  // The limit-state chapter has the section only for a vertical front wall
  // under the port or the fishing-port standard.
  if (c.limitState && !(bi.形状種類() != 2 && (bi.設計基準仕様() == 0 || bi.設計基準仕様() == 1))) return;
  auto G = [&](std::int16_t i, Geo g) { return Geometry(c, i, g); };
  WriteLine(f, "$M1 扶壁の有効高さ");
  if (angled && bi.Installation().counterfortOption == 1) {
    WriteLine(f, "$1  VT_525A.PFM     VT_525.PZK");
    HeightFigure(run, bi, c.results, "VT_525.PZK", c.limitState ? 15 : 27, 0x2001).Close();
    PrintFixedLine(f, "002 ", "#0.000", alphaDeg);
    WriteLine(f, "003 " + ReportFiles::PlainText(f, bi.寸法(寸法項目::前壁厚), "0.000"));
    double tw = bi.寸法(寸法項目::前壁厚) / std::cos(alpha);
    if (!c.limitState) tw = RoundResult(tw, 0.001, bi.丸めSw());
    WriteLine(f, "004 " + ReportFiles::PlainText(f, tw, "0.000"));
    WriteLine(f, "$0  VT_525B.PFM");
    for (std::int16_t i = 0; i < n; ++i) {
      WriteLine(f, "$0  VT_525C.PFM");
      WriteLine(f, "000 d" + FormatVar(i + 1, "# ").Text());
      PrintFixedLine(f, "001 ", "##0.0", G(i, Geo::kEll));
      PrintFixedLine(f, "002 ", "#0.000", G(i, Geo::kAlpha));
      PrintFixedLine(f, "003 ", "#0.0", G(i, Geo::kTAlong));
      PrintFixedLine(f, "004 ", "#0", G(i, Geo::kDc));
      PrintFixedLine(f, "005 ", "##0.0", G(i, Geo::kD));
    }
  } else if (angled) {
    WriteLine(f, "$1  VT_529B.PFM     VT_529.PZK");
    {
      double scale = 0;
      ReportFiles::OutputFile fig = HeightFigure(run, bi, c.results, "VT_529.PZK", 49, 0x8001, &scale);
      BlockViews::DrawPlanView(bi, fig, PlanePoint{600, c.limitState ? 2900.0 : 3100.0}, 1500, 1500, 10, 0x2001, scale);
      fig.Close();
    }
    PrintFixedLine(f, "002 ", "#0.000°", alphaDeg);
    for (std::int16_t i = 0; i < n; ++i) {
      const std::string m = std::to_string(i + 1);
      auto Key = [&](int k) { return FormatVar(10 * i + k, "00  ").Text(); };
      const double d1 = G(i, Geo::kD1);
      WriteLine(f, Key(11) + "d" + m + " =" + FixedText(f, G(i, Geo::kH1), "###0.0") + " x cosα - d" + m + "'");
      WriteLine(f, Key(12) + "=" + FixedText(f, G(i, Geo::kH1Cos), "###0.0") + " - " +
                       FixedText(f, G(i, Geo::kDc), "##0.0") + "  =" + FixedText(f, d1, "###0.0") + " (cm)");
      WriteLine(f, Key(13) + "(有効高さ)");
      WriteLine(f, Key(14) + "d = d" + m + " - t'/2");
      WriteLine(f, Key(15) + "=" + FixedText(f, d1, "###0.0") + " -" + FixedText(f, G(i, Geo::kTPrime), "##0.0") +
                       "/2 =" + FixedText(f, G(i, Geo::kD), "###0.0") + " (cm)");
    }
  } else {
    WriteLine(f, "$1  VT_527A.PFM     VT_527.PZK");
    HeightFigure(run, bi, c.results, "VT_527.PZK", c.limitState ? 15 : 26, 0x4001).Close();
    for (std::int16_t i = 0; i < n; ++i) {
      WriteLine(f, Key3(i + 2) + "d" + std::to_string(i + 1) + " = " + FixedText(f, G(i, Geo::kH), "##0.0") + " - " +
                       FixedText(f, G(i, Geo::kDc), "#0.0") + " = " + FixedText(f, G(i, Geo::kD), "##0.0") +
                       (c.limitState ? " (cm)" : "  (cm)"));
    }
  }
  if (c.section) ++*c.section;
}

void Width(ReportFiles::Run& run, const DesignCase& bi, ReportFiles::OutputFile& f, const Copy& c) {
  // Shown for two counterforts whose flange width is not entered. The two
  // chapters tell an entered width differently: the limit-state chapter by
  // the checks' own threshold (0.0001, both methods' checks), the
  // allowable-stress chapter by one ten times finer, so that an entered
  // width between the two is computed by the check but its page is left
  // out.
  if (!(bi.NCounterfort() == 1 && bi.かぶり(かぶり項目::扶壁有効幅) < (c.limitState ? 0.0001 : 0.00001))) return;
  const std::int16_t n = bi.検討扶壁数();
  const bool oneSide = bi.CounterfortBe() == 0;
  WriteLine(f, c.limitState ? "$0  2行.pfm" : "$0  2行.PFM");
  WriteLine(f, "$M1 扶壁の有効幅");
  if (oneSide) {
    WriteLine(f, "$0  VT_526D.PFM     VT_526.PZK");
    if (c.limitState) PrintFixedLine(f, "03  ", "##0.0", WidthTerms(c, 0).spacing);
  } else {
    WriteLine(f, "$0  VT_526B.PFM     VT_526.PZK");
    if (c.limitState)
      WriteLine(f, std::string("001 ") + (bi.形状種類() < 2 ? "5" : "4") + "-" + FormatVar(*c.section, "#").Text() +
                       ".扶壁の有効幅");
    PrintFixedLine(f, "002 ", "##0.0", bi.寸法(寸法項目::扶壁間長) * 100);
  }
  {
    ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_526.PZK", "扶壁の設計 応力度計算（凡例）", 40, 20);
    const PlaneRect rect(0, 1000, 1500, 0);
    if (oneSide) CounterfortSketches::DrawCounterfortFlangeWidthB1(bi, fig, PlanePoint{300, 200}, 1500, 1200, rect);
    else CounterfortSketches::DrawCounterfortFlangeWidthBw(bi, fig, PlanePoint{300, 200}, 1500, 1200, rect);
    fig.Close();
  }
  for (std::int16_t i = 0; i < n; ++i) {
    const std::string be = "be" + std::to_string(i + 1);
    const CounterfortFlange::Terms T = WidthTerms(c, i);
    if (oneSide) {
      WriteLine(f, "$0  VT_526E.PFM");
      WriteLine(f, "00  " + be);
      PrintFixedLine(f, "02  ", c.limitState ? "###0.0" : "##0.0", T.span);
      PrintFixedLine(f, "03  ", "##0.0", T.spacing);
      PrintFixedLine(f, "04  ", "##0.0", T.start);
      PrintFixedLine(f, "05  ", "#0.0", T.haunch);
      PrintFixedLine(f, "06  ", "##0.0", T.sum);
      PrintFixedLine(f, "07  ", "##0.0", T.limit);
      PrintFixedLine(f, "08  ", "##0.0", Geometry(c, i, Geo::kBe));
    } else {
      WriteLine(f, "$0  VT_526C.PFM");
      WriteLine(f, "000 " + be);
      PrintFixedLine(f, "001 ", "#0.0", T.start);
      PrintFixedLine(f, "002 ", "#0.0", T.haunch);
      PrintFixedLine(f, "003 ", "###0.0", T.span);
      PrintFixedLine(f, "004 ", "##0.0", T.sum);
      PrintFixedLine(f, "005 ", "##0.0", Geometry(c, i, Geo::kBe));
    }
  }
  if (c.section) ++*c.section;
}

}  // namespace

void EffectiveHeight(ReportFiles::Run& run, const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                     ReportFiles::OutputFile& f) {
  const SectionCheck check{bi, forces};
  Height(run, bi, f, {false, nullptr, &check, nullptr});
}

void EffectiveWidth(ReportFiles::Run& run, const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                    ReportFiles::OutputFile& f) {
  const SectionCheck check{bi, forces};
  Width(run, bi, f, {false, nullptr, &check, nullptr});
}

void EffectiveHeightLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                               ReportFiles::OutputFile& f, std::int16_t& section) {
  Height(run, bi, f, {true, &section, nullptr, &results});
}

void EffectiveWidthLimitState(ReportFiles::Run& run, const DesignCase& bi, const LimitStateResults& results,
                              ReportFiles::OutputFile& f, std::int16_t& section) {
  Width(run, bi, f, {true, &section, nullptr, &results});
}

void StressCalculation(ReportFiles::Run& run, const DesignCase& bi,
                       const CounterfortGridForces::CounterfortGridForces& forces, ReportFiles::OutputFile& chapter) {
  ReportFiles::OutputFile& f = chapter;
  const SectionCheck check{bi, forces};
  const std::int16_t n = bi.検討扶壁数();
  const bool fourth = bi.Installation().fourthAllowRow == 1;
  // The fishing-port standard or the inclined wall: the section square to
  // the back edge, the bars counted whole.
  const bool square = bi.設計基準仕様() != 0 || bi.形状種類() == 2;
  // The pages by the sections checked: letter A three, B two, C one.
  const int letter = n == 3 ? 0 : n == 2 ? 1 : 2;
  const double t = bi.寸法(寸法項目::扶壁直角前壁厚) * 100;

  WriteLine(f, "$M1 応力度計算");
  WriteLine(f, fourth ? (square ? "$1  VT_530B.PFM     VT_530.PZK" : "$1  VT_530A.PFM     VT_530.PZK")
                      : (square ? "$1  VT_531B.PFM     VT_530.PZK" : "$1  VT_531A.PFM     VT_530.PZK"));
  {
    ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, "VT_530.PZK", "扶壁の設計 応力度計算（凡例）", 40, square ? 50 : 15);
    CounterfortSketches::DrawCounterfortSectionLegend(fig, PlanePoint{300, 300}, 1200, 1200, PlaneRect(0, 1000, 1000, 0));
    FigureSymbols::DrawArcSymbol(fig, PlanePoint{1075, 2300}, 450, 300);
    if (square) {
      FigureSymbols::DrawArcSymbol(fig, PlanePoint{1075, 4100}, 150, 300);
    } else {
      FigureSymbols::DrawArcSymbol(fig, PlanePoint{1075, 4200}, 150, 300);
      FigureSymbols::DrawRootSign(fig, PlanePoint{3100, 2100}, 550, 120);
    }
    fig.Close();
  }

  // The neutral axis, the bars and the choice of the section.
  static constexpr const char* kAxisPages[2][3] = {{"$1  VT_540A.PFM", "$1  VT_540B.PFM", "$1  VT_540C.PFM"},
                                                   {"$1  VT_541A.PFM", "$1  VT_541B.PFM", "$1  VT_541C.PFM"}};
  WriteLine(f, kAxisPages[square ? 1 : 0][letter]);
  PrintFixedLine(f, "012 ", "   ###0.0", bi.許容応力度(許容応力度項目::鉄筋許容引張応力度));
  PrintFixedLine(f, "014 ", "   ###0.0", t);
  for (std::int16_t i = 0; i < n; ++i) {
    const int k = 20 * i;
    ItemLines(f, check, i, k, {{11, &V::M, "####0.000"}, {13, &V::d, "    ##0.0"}, {15, &V::AsRequired, "  ##0.000"}});
    LayerLines(bi, f, i, 0, k + 16);
    LayerLines(bi, f, i, 1, k + 26);
    LayerLines(bi, f, i, 2, k + 28);
    ItemLines(f, check, i, k,
              {{18, &V::As, "   ##0.00"}, {19, &V::backRise, "   ##0.00"}, {20, &V::backRun, "   ##0.00"},
               {21, &V::AsEffective, "  ##0.000"}, {22, &V::b, "   ###0.0"}});
    const double x = check.Values(i).x;
    PrintFixedLine(f, Key3(k + 24), "##0.00", x);
    // The flange thickness against the depth of the neutral axis.
    const double e = t - x;
    WriteLine(f, Key3(k + 25) + (e < 0 ? "＞" : e > 0 ? "＜" : "＝"));
  }

  // The stresses beside the allowable stresses.
  static constexpr const char* kStressPages[2][3] = {{"$1  VT_551A.PFM", "$1  VT_551B.PFM", "$1  VT_551C.PFM"},
                                                     {"$1  VT_550A.PFM", "$1  VT_550B.PFM", "$1  VT_550C.PFM"}};
  WriteLine(f, kStressPages[fourth ? 1 : 0][letter]);
  PrintFixedLine(f, "001 ", "   ##0.0", bi.許容応力度(許容応力度項目::鉄筋許容引張応力度));
  PrintFixedLine(f, "002 ", "   ##0.0", bi.許容応力度(許容応力度項目::許容圧縮応力度));
  PrintFixedLine(f, "003 ", "  ##0.00", bi.許容応力度(許容応力度項目::許容せん断応力度));
  if (fourth) PrintFixedLine(f, "004 ", "  ##0.00", bi.許容応力度(許容応力度項目::許容付着応力度));
  for (std::int16_t i = 0; i < n; ++i) {
    const int k = 30 * i;
    ItemLines(f, check, i, k, {{11, &V::M, "####0.000"}, {12, &V::S, "####0.000"}, {13, &V::b, "  ####0.0"}});
    PrintFixedLine(f, Key3(k + 26), "  ####0.0", bi.寸法(寸法項目::扶壁厚) * 100);
    PrintFixedLine(f, Key3(k + 27), "  ####0.0", t);
    ItemLines(f, check, i, k, {{14, &V::h, "  ####0.0"}, {15, &V::dd, "  ####0.0"}, {16, &V::d, "  ####0.0"}});
    LayerLines(bi, f, i, 0, k + 17);
    LayerLines(bi, f, i, 1, k + 30);
    LayerLines(bi, f, i, 2, k + 32);
    ItemLines(f, check, i, k,
              {{19, &V::AsEffective, "   ##0.00"}, {20, &V::p, " #0.00000"}, {21, &V::k, " #0.00000"},
               {22, &V::j, " #0.00000"}, {23, &V::sigmaS, "   ###0.0"}, {24, &V::sigmaC, "   ###0.0"},
               {25, &V::tau, "   ##0.00"}});
    if (fourth) ItemLines(f, check, i, k, {{28, &V::U, "   ##0.00"}, {29, &V::tauO, "   ##0.00"}});
    // The verdicts of σs, σc and τ (and τo) as the front wall's page gives
    // them, the steel area the effective one.
    const V v = check.Values(i);
    FrontWallChapter::WriteStressVerdicts(bi, f, k + 23, k + 29, {v.M, v.AsEffective, v.sigmaS, v.sigmaC, v.tau, v.tauO},
                                          fourth);
  }
  chapter.Close();
}

}  // namespace CounterfortChapter
