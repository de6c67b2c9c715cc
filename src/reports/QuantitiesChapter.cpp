#include "reports/QuantitiesChapter.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Plane.h"
#include "base/Format.h"
#include "base/Rounding.h"
#include "design/DesignCase.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"

namespace QuantitiesChapter {

namespace {

using ReportFiles::WriteLine;

// Width of the formula field of the formwork and plan-area lines.
constexpr std::size_t kFormulaWidth = 46;

// One part of the block in the volume section: A x B x C / K x N.
struct Part {
  const char* name;  // 16 bytes in code page 932
  double a, b, c;
  std::int16_t k, n;
};

std::string F2(double v) { return FormatVar(v, "0.00").Text(); }
std::string F3(double v) { return FormatVar(v, "0.000").Text(); }
std::string Count(double v) { return FormatVar(v, "0").Text(); }

// The text followed by blanks up to the formula width; a longer text as it
// is.
std::string PadFormula(std::string text) {
  if (text.size() < kFormulaWidth) text.append(kFormulaWidth - text.size(), ' ');
  return text;
}

// A value line "0n  " followed by the value in the mask's width.
void ValueLine(ReportFiles::OutputFile& f, std::int16_t key, double value, std::string_view mask) {
  ReportFiles::PrintValueLine(f, key, mask, value);
}

// A figure file that holds one small radical sign, printed with the
// formula text of its item.
void RootSignFigure(ReportFiles::Run& run, const char* name, double width) {
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, name, "重心位置", 45, 1);
  PlanePoint base;
  base.xy(1400, 100);
  FigureSymbols::DrawRootSignSmall(fig, base, width, 105);
  fig.Close();
}

struct Dimensions {
  double B, H, Tt, Lt, Tz, Fl, Ft, Fh, Tf, Sh, Ct, Cb;
  std::int16_t nF;
  std::int16_t shape;
  double Lc, Hc, Lh, Bh, Hb, Rh;
  // Counterforts flush with the block's sides: the haunches (vertical and
  // transverse horizontal) on their inner sides alone, one corner piece
  // each, and no end of the longitudinal haunch at the sides.
  bool flush;
  std::int16_t haunchSides, corners;
  std::int16_t rule;  // the case's rounding rule, 丸めSw
  // The shortening of the haunches' upper edge by the counterfort's sloping
  // back (DesignCase::OffsetX), and whether there is one.
  double offsetX;
  bool offset;
};

Dimensions ReadDimensions(const DesignCase& bi) {
  Dimensions d{};
  d.shape = bi.形状種類();
  d.rule = bi.丸めSw();
  d.B = bi.寸法(寸法項目::全幅);
  d.H = bi.寸法(寸法項目::全高さ);
  d.Tt = bi.寸法(寸法項目::底版厚);
  d.Lt = bi.寸法(寸法項目::全奥行);
  d.Tz = bi.寸法(寸法項目::前壁厚);
  d.Fl = bi.寸法(寸法項目::フーチング長);
  d.Ft = bi.寸法(寸法項目::フーチング厚);
  d.Fh = bi.寸法(寸法項目::フーチングハンチ);
  d.Tf = bi.寸法(寸法項目::扶壁厚);
  d.Sh = bi.寸法(寸法項目::ハンチ厚);
  d.Ct = bi.寸法(寸法項目::扶壁頂長さ);
  d.Cb = bi.寸法(寸法項目::扶壁背面高さ);
  d.nF = static_cast<std::int16_t>(bi.NCounterfort() + 1);
  d.Lc = d.Lt - d.Fl - d.Tz - d.Ct;
  d.Hc = d.H - d.Tt - d.Cb;
  d.Lh = d.Lt - d.Fl - d.Tz - d.Sh;
  d.flush = bi.CounterfortsFlushWithSides();
  d.haunchSides = static_cast<std::int16_t>(d.flush ? 2 : 2 * d.nF);
  d.corners = static_cast<std::int16_t>(d.flush ? d.nF : 2 * d.nF);
  d.Bh = d.flush ? d.B - (d.Sh + d.Tf) * d.nF : d.B - (d.Sh + d.Sh + d.Tf) * d.nF;
  d.Hb = (d.Cb - d.Sh >= 0.0001) ? d.Cb : d.Sh;
  d.offsetX = bi.OffsetX();
  d.offset = bi.OffsetXOn();
  d.Rh = std::sqrt(d.Sh * d.Sh + d.offsetX * d.offsetX);
  return d;
}

void WriteVolumes(ReportFiles::OutputFile& f, const Dimensions& d) {
  const bool offset = d.offset;
  const std::int16_t nF = d.nF;
  const Part parts[] = {
      {"底  版          ", d.Lt - d.Fl, d.Tt, d.B, 1, 1},
      {"前  壁          ", d.Tz, d.H - d.Tt, d.B, 1, 1},
      {"扶  壁    （縦）", d.Ct, d.H - d.Tt, d.Tf, 1, nF},
      {"扶  壁  （三角）", d.Lc, d.Hc, d.Tf, 2, nF},
      {"扶  壁    （横）", d.Lc, d.Cb, d.Tf, 1, nF},
      {"垂直ハンチ      ", d.Sh, d.H - d.Tt, d.Sh, 2, d.haunchSides},
      {"水平ハンチ横断側", offset ? d.Lh * 2 + (d.Lh - d.offsetX) : d.Lh, d.Sh, d.Sh,
       static_cast<std::int16_t>(offset ? 6 : 2), d.haunchSides},
      {"水平ハンチ縦断側", d.Sh, d.Sh, d.Bh, 2, 1},
      {"隅角部ハンチ    ", d.Sh, d.Sh, d.Sh, 3, d.corners},
      {"フーチング      ", d.Fl, d.Ft, d.B, 1, 1},
      {"フーチングハンチ", d.shape == 0 ? d.Fl : d.Fh, d.Fh, d.B, 2, 1},
  };
  const int rows = d.shape < 2 ? 11 : 9;

  WriteLine(f, "$0  VT_802A.PFM");
  double total = 0;
  for (int i = 0; i < rows; ++i) {
    const Part& p = parts[i];
    const double volume = RoundResult(p.a * p.b * p.c / p.k * p.n, 0.001, d.rule);
    total += volume;
    if (volume <= 0.0001) continue;
    WriteLine(f, "$0  VT_802B.PFM");
    WriteLine(f, std::string("00  ") + p.name);
    ValueLine(f, 1, p.a, "#0.000");
    ValueLine(f, 2, p.b, "#0.000");
    ValueLine(f, 3, p.c, "#0.000");
    std::string line4 = "04  ";
    std::string line5 = "05  ";
    if (p.k >= 2) {
      line4 += "x 1/" + FormatFixed(p.k, "#");
      line5 += p.n >= 2 ? "x " + FormatFixed(p.n, "#") : "   ";
    } else {
      line4 += p.n >= 2 ? "x " + FormatFixed(p.n, "#") + "  " : "     ";
      line5 += "   ";
    }
    WriteLine(f, line4);
    WriteLine(f, line5);
    ValueLine(f, 6, volume, "###0.000");
  }
  WriteLine(f, "$0  VT_802C.PFM");
  ValueLine(f, 0, total, "###0.000");
}

// One item of the formwork section.
struct Formwork {
  Formwork(const char* n, std::string text, double a) : name(n), formula(std::move(text)), area(a) {}
  const char* name;
  std::string formula;
  double area;
  const char* page = "$0  VT_803B.PFM";
  const char* figure = nullptr;
  double signWidth = 50;
  // The formula line as written, when it is not the padded formula.
  std::string line;
};

void WriteFormwork(ReportFiles::Run& run, ReportFiles::OutputFile& f, const Dimensions& d) {
  const bool withFooting = d.shape == 0 || d.shape == 1;
  const bool offset = d.offset;
  const double ox = d.offsetX;
  const double nF = d.nF;
  const std::string twoN = Count(2 * nF);
  const std::string haunchSides = Count(d.haunchSides);
  const double sides = d.haunchSides;
  const std::string twice = d.nF == 2 ? " x 2" : "";
  const double sqrt2 = std::sqrt(2.0);
  const double sqrt3 = std::sqrt(3.0);
  const double wall = d.H - d.Tt - d.Sh;

  std::vector<Formwork> items;
  items.push_back({"底版(側面)", F2(d.Lt - d.Fl) + " x " + F2(d.Tt) + " x 2", (d.Lt - d.Fl) * d.Tt * 2});
  items.push_back({"底版(背面)", F2(d.B) + " x " + F2(d.Tt), d.B * d.Tt});
  if (withFooting) {
    const double a = d.shape == 0 ? d.Fl : d.Fh;
    items.push_back({"ﾌｰﾁﾝｸﾞ(側面)", F2(d.Fl) + " x " + F2(d.Ft) + " x 2", d.Fl * d.Ft * 2});
    items.push_back({"ﾌｰﾁﾝｸﾞ(前面)", F2(d.Ft) + " x " + F2(d.B), d.Ft * d.B});
    items.push_back({"ﾌｰﾁﾝｸﾞﾊﾝﾁ(側面)", "1/2 x " + F2(a) + " x " + F2(d.Fh) + " x 2", 0.5 * a * d.Fh * 2});
  }
  if (d.shape == 1) {
    Formwork item{"ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面)", " 2 x " + F2(d.Fh) + " x " + F2(d.B), sqrt2 * d.Fh * d.B};
    item.page = "$0  VT_803B.PFM     VT_803B5.PZK";
    item.figure = "VT_803B5.PZK";
    items.push_back(item);
  }
  items.push_back({"前壁(前面)", F2(d.H - d.Ft - d.Fh) + " x " + F2(d.B), (d.H - d.Ft - d.Fh) * d.B});
  items.push_back({"前壁(背面)", F2(d.Bh) + " x " + F2(wall), d.Bh * wall});
  items.push_back({"前壁(側面)", F2(d.Tz) + " x " + F2(d.H - d.Tt) + " x 2", (d.H - d.Tt) * d.Tz * 2});
  if (d.Ct > d.Sh)
    items.push_back({"扶壁(側面:縦)", F2(d.Ct - d.Sh) + " x " + F2(wall) + " x " + twoN,
                     (d.Ct - d.Sh) * wall * 2 * nF});
  items.push_back({"扶壁(側面:三角)",
                   "1/2 x " + F3(d.Lc - ox) + " x " + F2(d.H - d.Tt - d.Hb) + " x " + twoN,
                   (d.Lc - ox) * 0.5 * (d.H - d.Tt - d.Hb) * 2 * nF});
  if (d.Cb > d.Sh)
    items.push_back({"扶壁(側面:横)", F2(d.Lc) + " x " + F2(d.Cb - d.Sh) + " x " + twoN,
                     d.Lc * (d.Cb - d.Sh) * 2 * nF});
  // The outer side of a flush counterfort has no haunches: the strips the
  // side items above leave for them (along the front wall, the corner
  // square, along the slab, as long as the transverse haunch) are plain
  // face of the block's side there.
  if (d.flush) {
    const double outer = 2 * nF - sides;
    const std::string along = offset ? "(" + F2(d.Lh) + " + " + F3(d.Lh - ox) + ") / 2" : F2(d.Lh);
    const double alongLength = offset ? (d.Lh + (d.Lh - ox)) * 0.5 : d.Lh;
    items.push_back({"扶壁(外側面:ﾊﾝﾁ部)",
                     F2(d.Sh) + " x (" + F2(wall) + " + " + F2(d.Sh) + " + " + along + ") x " + Count(outer),
                     d.Sh * (wall + d.Sh + alongLength) * outer});
  }
  items.push_back({"扶壁(背面)", F2(d.Tf) + " x " + F2(d.Cb) + twice, d.Tf * d.Cb * nF});
  {
    // The slope length as the square root of the bracket, written as the
    // power 0.5 as the haunches' √2 is (no radical sign is drawn over it:
    // with the power it would read as a root taken twice).
    const std::string first = " (" + FormatVar(d.Lc, " 0.00").Text() + "$U2$Z + " + F2(d.Hc) + "$U2$Z)$U0.5$Z";
    const std::string second = " x " + F2(d.Tf) + twice;
    Formwork item{"扶壁(背面:傾斜)", first + second,
                  std::sqrt(std::pow(d.Lc, 2) + std::pow(d.Hc, 2)) * d.Tf * nF};
    item.page = "$0  VT_803D.PFM";
    // The two pieces share the formula field; eight more blanks follow.
    item.line = first.size() + second.size() <= kFormulaWidth ? PadFormula(first + second) + "        "
                                                              : first + second;
    items.push_back(item);
  }
  if (offset) {
    Formwork item{"水平ﾊﾝﾁ:横断(側面)",
                  " 2$U0.5$Z x " + F2(d.Sh) + " x (" + F2(d.Lh) + " + " + F3(d.Lh - ox) + ") x 1/2 x " + haunchSides,
                  sqrt2 * d.Sh * (d.Lh + (d.Lh - ox)) * 0.5 * sides};
    item.figure = "VT_803B1.PZK";
    items.push_back(item);
    items.push_back({"水平ﾊﾝﾁ:横断(背面)", "1/2 x " + F2(d.Sh) + " x " + F3(d.Rh) + " x " + haunchSides,
                     0.5 * d.Sh * d.Rh * sides});
  } else {
    Formwork item{"水平ﾊﾝﾁ:横断(側面)", " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(d.Lh) + " x " + haunchSides,
                  sqrt2 * d.Sh * d.Lh * sides};
    item.figure = "VT_803B1.PZK";
    items.push_back(item);
    items.push_back({"水平ﾊﾝﾁ:横断(背面)", "1/2 x " + F2(d.Sh) + " x " + F2(d.Sh) + " x " + haunchSides,
                     0.5 * d.Sh * d.Sh * sides});
  }
  // The longitudinal haunch ends at the block's sides, unless flush
  // counterforts stand there.
  if (!d.flush)
    items.push_back({"水平ﾊﾝﾁ:縦断(側面)", "1/2 x " + F2(d.Sh) + " x " + F2(d.Sh) + " x 2", 0.5 * d.Sh * d.Sh * 2});
  {
    Formwork item{"水平ﾊﾝﾁ:縦断(背面)", " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(d.Bh), sqrt2 * d.Sh * d.Bh};
    item.figure = "VT_803B2.PZK";
    items.push_back(item);
  }
  {
    Formwork item{"垂直ﾊﾝﾁ", " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(wall) + " x " + haunchSides,
                  sqrt2 * d.Sh * wall * sides};
    item.figure = "VT_803B3.PZK";
    items.push_back(item);
  }
  {
    Formwork item{"隅角部ﾊﾝﾁ", " 3$U0.5$Z/2 x " + F2(d.Sh) + " x " + F2(d.Sh) + " x " + Count(d.corners),
                  sqrt3 * 0.5 * d.Sh * d.Sh * d.corners};
    item.figure = "VT_803B4.PZK";
    items.push_back(item);
  }

  double total = 0;
  WriteLine(f, "$0  VT_803A.PFM");
  for (const Formwork& item : items) {
    const double area = RoundResult(item.area, 0.001, d.rule);
    // Only the back of the counterforts is left out when it has no area.
    if (std::string_view(item.name) == "扶壁(背面)" && area <= 0.0001) continue;
    total += area;
    WriteLine(f, item.page);
    WriteLine(f, std::string("00  ") + item.name);
    WriteLine(f, "01  " + (item.line.empty() ? PadFormula(item.formula) : item.line));
    ValueLine(f, 2, area, "###0.000");
    if (item.figure != nullptr) RootSignFigure(run, item.figure, item.signWidth);
  }
  WriteLine(f, "$0  VT_803C.PFM");
  ValueLine(f, 0, total, "###0.000");

  WriteLine(f, "$0  VT_804.PFM");
  WriteLine(f, "01  " + PadFormula(F2(d.Lt) + " x " + F2(d.B)));
  ValueLine(f, 2, RoundResult(d.Lt * d.B, 0.001, d.rule), "###0.000");
}

}  // namespace

void PrintQuantities(ReportFiles::Run& run, const DesignCase& bi) {
  if (bi.形状種類() == 2) return;
  ReportFiles::OutputFile file = ReportFiles::OpenOutput(run, "PRINT08.PDT");
  ReportFiles::OutputFile& f = file;
  WriteLine(f, "数量計算");
  WriteLine(f, ReportFiles::GetStampLine(run, bi));
  WriteLine(f, "$M0 数量計算");
  WriteLine(f, "$1  1行.pfm");
  const Dimensions d = ReadDimensions(bi);
  WriteVolumes(f, d);
  WriteFormwork(run, f, d);
  file.Close();
}

}  // namespace QuantitiesChapter
