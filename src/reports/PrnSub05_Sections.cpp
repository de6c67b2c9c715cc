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

#include "base/CPoint.h"
#include "base/Format.h"
#include "base/Marume.h"
#include "base/Math01.h"
#include "base/Typedef1.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/block/Figure01.h"
#include "figures/members/Figure50.h"
#include "printfile/symbol.h"
#include "reports/PrnSub05.h"

namespace PrnSub05 {

using PrnSub90::FixedText;
using PrnSub90::Key3;
using PrnSub90::PrintFixedLine;
using PrnSub90::WriteLine;

namespace {

// The pages below print results of the check without computing them again, so an item number here
// has to match the numbering inside comp検討扶壁. Sections count from 0.
double Item(std::int16_t i, std::int32_t item) { return Typedef::BlockInfo().comp検討扶壁(i, item); }

// Value lines of section i: key base + offset, the check's item, the mask.
struct ItemRow {
  // Added to the base of the section, so one row table serves every section: offset 11 gives key
  // 11 with base 0 and key 31 with base 20.
  int offset;
  std::int32_t item;
  const char* mask;
};

void ItemLines(std::int16_t f, std::int16_t i, int base, std::initializer_list<ItemRow> rows) {
  for (const ItemRow& row : rows) PrintFixedLine(f, Key3(base + row.offset), row.mask, Item(i, row.item));
}

// The cross-section of the block for the effective-height figures.
PrnSub90::OpenFile HeightFigure(const char* name, std::int16_t height, std::int32_t flags) {
  // The file is returned still open, so the caller can add further drawings and has to close it.
  CBlockInfo& bi = Typedef::BlockInfo();
  PrnSub90::OpenFile fig = PrnSub90::OpenFigureFile(name, "扶壁の設計 扶壁の有効高さ", 45, height);
  Figure01::DrawSectionView(fig.No(), CPoint{600, 700}, 1500, 1500, CRect(0, bi.寸法(1), bi.寸法(3), 0), 1,
                            flags);
  return fig;
}

// The bar name and count of layer L of section i: keys nameKey and
// nameKey + 1, or "---" on both when the layer holds no bars (layer 0 is
// always written).
void LayerLines(std::int16_t f, std::int16_t i, std::int16_t layer, int nameKey) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int16_t count = bi.扶壁鉄筋本数(i, layer);
  // An empty layer 0 passes this test and prints its bar name with a count of 0, while an empty
  // layer 1 or 2 gets dashes on both keys, so no key of the form stays unwritten.
  if (layer > 0 && count <= 0) {
    WriteLine(f, FormatVar(nameKey, "000 ---").Text());
    WriteLine(f, FormatVar(nameKey + 1, "000 ---").Text());
    return;
  }
  WriteLine(f, Key3(nameKey) + Typedef1::RebarItem(bi.扶壁鉄筋種別(i, layer), 0).Text());
  PrintFixedLine(f, Key3(nameKey + 1), "##0", count);
}

}  // namespace

void EffectiveHeight(std::int16_t f) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int16_t n = bi.検討扶壁数();
  // Kept in radians, as std::cos below needs it; the value in degrees is for printing alone.
  const double alpha = bi.寸法(21);
  const double alphaDeg = alpha * 180 / Math01::PI;
  WriteLine(f, "$M1 扶壁の有効高さ");
  // With shape type 2 or another design standard the angle plays no part, and the plain
  // subtraction of the last branch is printed.
  const bool angled = bi.形状種類() != 2 && bi.設計基準仕様() == 1;
  if (angled && Typedef::CounterfortOption == 1) {
    WriteLine(f, "$1  VT_525A.PFM     VT_525.PZK");
    HeightFigure("VT_525.PZK", 27, 0x2001).Close();
    PrintFixedLine(f, "002 ", "#0.000", alphaDeg);
    WriteLine(f, "003 " + PrnSub90::PlainText(f, bi.寸法(5), "0.000"));
    // The dimension divided by the cosine of the slope, rounded to three decimals: 0.400 at 20°
    // gives 0.4257 and prints as 0.426.
    const double tw = RoundResult(bi.寸法(5) / std::cos(alpha), 0.001);
    WriteLine(f, "004 " + PrnSub90::PlainText(f, tw, "0.000"));
    WriteLine(f, "$0  VT_525B.PFM");
    for (std::int16_t i = 0; i < n; ++i) {
      // The form line is written again for every section, so the keys 000 to 005 can repeat. The
      // two other layouts share one form among the sections and shift the keys instead.
      WriteLine(f, "$0  VT_525C.PFM");
      WriteLine(f, "000 d" + FormatVar(i + 1, "# ").Text());
      PrintFixedLine(f, "001 ", "##0.0", Item(i, 21));
      PrintFixedLine(f, "002 ", "#0.000", Item(i, 22));
      PrintFixedLine(f, "003 ", "#0.0", Item(i, 23));
      PrintFixedLine(f, "004 ", "#0", Item(i, 24));
      PrintFixedLine(f, "005 ", "##0.0", Item(i, 9));
    }
  } else if (angled) {
    WriteLine(f, "$1  VT_529B.PFM     VT_529.PZK");
    {
      // Two drawings go into this figure, the section and below it the plan, so the file stays
      // open between them.
      PrnSub90::OpenFile fig = HeightFigure("VT_529.PZK", 49, 0x8001);
      Figure01::DrawPlanView(fig.No(), CPoint{600, 3100}, 1500, 1500, 10, 0x2001);
      fig.Close();
    }
    PrintFixedLine(f, "002 ", "#0.000°", alphaDeg);
    for (std::int16_t i = 0; i < n; ++i) {
      const std::string m = std::to_string(i + 1);
      // Two digits and two blanks, keeping the four-character key field. Ten keys are set aside
      // per section: 11 to 15 for the first, 21 to 25 for the second, 31 to 35 for the third.
      auto Key = [&](int k) { return FormatVar(10 * i + k, "00  ").Text(); };
      // The formula lines spell out a chain whose terms all come from the check: item 21 times
      // cosα is item 22, less item 8 is item 24, less half of item 23 is item 9. With 150.0, 10.0
      // and 40.0 for items 22, 8 and 23 they read 140.0 and then 120.0.
      const double d1 = Item(i, 24);
      WriteLine(f, Key(11) + "d" + m + " =" + FixedText(f, Item(i, 21), "###0.0") + " x cosα - d" + m + "'");
      WriteLine(f, Key(12) + "=" + FixedText(f, Item(i, 22), "###0.0") + " - " + FixedText(f, Item(i, 8), "##0.0") +
                       "  =" + FixedText(f, d1, "###0.0") + " (cm)");
      WriteLine(f, Key(13) + "(有効高さ)");
      WriteLine(f, Key(14) + "d = d" + m + " - t'/2");
      WriteLine(f, Key(15) + "=" + FixedText(f, d1, "###0.0") + " -" + FixedText(f, Item(i, 23), "##0.0") + "/2 =" +
                       FixedText(f, Item(i, 9), "###0.0") + " (cm)");
    }
  } else {
    WriteLine(f, "$1  VT_527A.PFM     VT_527.PZK");
    HeightFigure("VT_527.PZK", 26, 0x4001).Close();
    for (std::int16_t i = 0; i < n; ++i) {
      // The sections take the keys from 002 on, and item 9 is again the effective height, here
      // item 7 less item 8.
      WriteLine(f, Key3(i + 2) + "d" + std::to_string(i + 1) + " = " + FixedText(f, Item(i, 7), "##0.0") + " - " +
                       FixedText(f, Item(i, 8), "#0.0") + " = " + FixedText(f, Item(i, 9), "##0.0") + "  (cm)");
    }
  }
}

void EffectiveWidth(std::int16_t f) {
  CBlockInfo& bi = Typedef::BlockInfo();
  // In every other case nothing is written, neither heading nor figure. The cover is a
  // floating-point value, so anything below 0.00001 counts as zero.
  if (!(bi.NFhk() == 1 && bi.かぶり(11) < 0.00001)) return;
  const std::int16_t n = bi.検討扶壁数();
  const bool oneSide = bi.FhkBe() == 0;
  WriteLine(f, "$0  2行.PFM");
  WriteLine(f, "$M1 扶壁の有効幅");
  WriteLine(f, oneSide ? "$0  VT_526D.PFM     VT_526.PZK" : "$0  VT_526B.PFM     VT_526.PZK");
  if (!oneSide) PrintFixedLine(f, "002 ", "##0.0", bi.寸法(16) * 100);
  {
    PrnSub90::OpenFile fig = PrnSub90::OpenFigureFile("VT_526.PZK", "扶壁の設計 応力度計算（凡例）", 40, 20);
    // A fixed frame, not the dimensions of the block: the figure is a legend and keeps its
    // proportions for every block.
    const CRect rect(0, 1000, 1500, 0);
    if (oneSide) Figure50::DrawFhkFlangeWidthB1(fig.No(), CPoint{300, 200}, 1500, 1200, rect);
    else Figure50::DrawFhkFlangeWidthBw(fig.No(), CPoint{300, 200}, 1500, 1200, rect);
    fig.Close();
  }
  for (std::int16_t i = 0; i < n; ++i) {
    const std::string be = "be" + std::to_string(i + 1);
    if (oneSide) {
      WriteLine(f, "$0  VT_526E.PFM");
      WriteLine(f, "00  " + be);
      // Items 25 to 28 land on different keys in the two layouts, so a row can't be copied from
      // one to the other. Both end with item 6, the width that the stress pages print again.
      PrintFixedLine(f, "02  ", "##0.0", Item(i, 27));
      PrintFixedLine(f, "03  ", "##0.0", Item(i, 29));
      PrintFixedLine(f, "04  ", "##0.0", Item(i, 25));
      PrintFixedLine(f, "05  ", "#0.0", Item(i, 26));
      PrintFixedLine(f, "06  ", "##0.0", Item(i, 28));
      PrintFixedLine(f, "07  ", "##0.0", Item(i, 30));
      PrintFixedLine(f, "08  ", "##0.0", Item(i, 6));
    } else {
      WriteLine(f, "$0  VT_526C.PFM");
      WriteLine(f, "000 " + be);
      PrintFixedLine(f, "001 ", "#0.0", Item(i, 25));
      PrintFixedLine(f, "002 ", "#0.0", Item(i, 26));
      PrintFixedLine(f, "003 ", "###0.0", Item(i, 27));
      PrintFixedLine(f, "004 ", "##0.0", Item(i, 28));
      PrintFixedLine(f, "005 ", "##0.0", Item(i, 6));
    }
  }
}

// Takes the file object and not just its number because it closes the chapter at the end; it has
// to be the last section called.
void StressCalculation(PrnSub90::OpenFile& chapter) {
  CBlockInfo& bi = Typedef::BlockInfo();
  const std::int16_t f = chapter.No();
  const std::int16_t n = bi.検討扶壁数();
  // Selects the forms with a fourth allowable stress. The same flag has to guard key 004 and items
  // 19 and 20 below, so that form and values agree.
  const bool fourth = Typedef::FourthAllowRow == 1;
  // The fishing-port standard or the inclined wall: the section square to
  // the back edge, the bars counted whole.
  const bool square = bi.設計基準仕様() != 0 || bi.形状種類() == 2;
  // The form letter follows the number of sections: A for three, B for two, C otherwise.
  const std::string letter = n == 3 ? "A" : n == 2 ? "B" : "C";
  // Scaled by 100 to the unit of the check's lengths, since it is compared with item 14 below.
  const double t = bi.寸法(6) * 100;

  WriteLine(f, "$M1 応力度計算");
  WriteLine(f, std::string(fourth ? "$1  VT_530" : "$1  VT_531") + (square ? "B" : "A") + ".PFM     VT_530.PZK");
  {
    PrnSub90::OpenFile fig = PrnSub90::OpenFigureFile("VT_530.PZK", "扶壁の設計 応力度計算（凡例）", 40, square ? 50 : 15);
    Figure50::DrawFhkSectionLegend(fig.No(), CPoint{300, 300}, 1200, 1200, CRect(0, 1000, 1000, 0));
    symbol::DrawArcSymbol(fig.No(), CPoint{1075, 2300}, 450, 300);
    if (square) {
      symbol::DrawArcSymbol(fig.No(), CPoint{1075, 4100}, 150, 300);
    } else {
      symbol::DrawArcSymbol(fig.No(), CPoint{1075, 4200}, 150, 300);
      symbol::DrawRootSign(fig.No(), CPoint{3100, 2100}, 550, 120);
    }
    fig.Close();
  }

  // The neutral axis, the bars and the choice of the section.
  WriteLine(f, std::string(square ? "$1  VT_541" : "$1  VT_540") + letter + ".PFM");
  PrintFixedLine(f, "012 ", "   ###0.0", bi.許容応力度(4));
  PrintFixedLine(f, "014 ", "   ###0.0", t);
  for (std::int16_t i = 0; i < n; ++i) {
    // Each section owns 20 keys. The offsets run from 11 to 29, so the sections fill 11 to 29, 31
    // to 49 and 51 to 69; an offset of 31 would hit the next section's first key. Offsets 12 and
    // 14 stay free because the first section's keys 012 and 014 hold the common values above.
    const int k = 20 * i;
    ItemLines(f, i, k, {{11, 1, "#####.000"}, {13, 9, "    ##0.0"}, {15, 3, "  ##0.000"}});
    LayerLines(f, i, 0, k + 16);
    LayerLines(f, i, 1, k + 26);
    LayerLines(f, i, 2, k + 28);
    ItemLines(f, i, k,
              {{18, 10, "   ##0.00"}, {19, 4, "   ##0.00"}, {20, 5, "   ##0.00"}, {21, 11, "  ##0.000"},
               {22, 6, "   ####.0"}});
    const double x = Item(i, 14);
    PrintFixedLine(f, Key3(k + 24), "##0.00", x);
    // The flange thickness against the depth of the neutral axis.
    const double e = t - x;
    WriteLine(f, Key3(k + 25) + (e < 0 ? "＞" : e > 0 ? "＜" : "＝"));
  }

  // The stresses beside the allowable stresses.
  WriteLine(f, std::string(fourth ? "$1  VT_550" : "$1  VT_551") + letter + ".PFM");
  PrintFixedLine(f, "001 ", "   ##0.0", bi.許容応力度(4));
  PrintFixedLine(f, "002 ", "   ##0.0", bi.許容応力度(1));
  PrintFixedLine(f, "003 ", "  ##0.00", bi.許容応力度(2));
  if (fourth) PrintFixedLine(f, "004 ", "  ##0.00", bi.許容応力度(3));
  for (std::int16_t i = 0; i < n; ++i) {
    // The step is 30 here because the offsets reach 33: the sections fill 11 to 33, 41 to 63 and
    // 71 to 93. Keys 001 to 004 stay with the allowable stresses.
    const int k = 30 * i;
    ItemLines(f, i, k, {{11, 1, "#####.000"}, {12, 2, "#####.000"}, {13, 6, "  ####0.0"}});
    PrintFixedLine(f, Key3(k + 26), "  ####0.0", bi.寸法(12) * 100);
    PrintFixedLine(f, Key3(k + 27), "  ####0.0", t);
    ItemLines(f, i, k, {{14, 7, "  ####0.0"}, {15, 8, "  ####0.0"}, {16, 9, "  ####0.0"}});
    LayerLines(f, i, 0, k + 17);
    // The keys of layers 1 and 2 lie past those of the other values, at offsets 30 to 33, as
    // LayerLines takes two keys per layer.
    LayerLines(f, i, 1, k + 30);
    LayerLines(f, i, 2, k + 32);
    ItemLines(f, i, k,
              {{19, 11, "   ###.00"}, {20, 12, " #0.00000"}, {21, 13, " #0.00000"}, {22, 15, " #0.00000"},
               {23, 16, "   ###0.0"}, {24, 17, "   ###0.0"}, {25, 18, "   ##0.00"}});
    if (fourth) ItemLines(f, i, k, {{28, 19, "   ###.00"}, {29, 20, "   ##0.00"}});
  }
  // Ends the chapter file that PrintCounterfort opened; no line can follow.
  chapter.Close();
}

}  // namespace PrnSub05
