#include "reports/QuantitiesChapter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/Plane.h"
#include "base/Format.h"
#include "design/BlockQuantities.h"
#include "design/DesignCase.h"
#include "printfile/ReportFiles.h"
#include "printfile/FigureSymbols.h"

namespace QuantitiesChapter {

namespace {

using ReportFiles::WriteLine;

// Width of the formula field of the formwork and plan-area lines.
constexpr std::size_t kFormulaWidth = 46;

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
void RootSignFigure(ReportFiles::Run& run, const char* name) {
  ReportFiles::OutputFile fig = ReportFiles::OpenFigureFile(run, name, "重心位置", 45, 1);
  PlanePoint base;
  base.xy(1400, 100);
  FigureSymbols::DrawRootSignSmall(fig, base, 50, 105);
  fig.Close();
}

using BlockQuantities::Face;
using BlockQuantities::Lengths;
using BlockQuantities::Part;

// The part's name on its line, 16 bytes in code page 932.
const char* PartName(Part part) {
  switch (part) {
    case Part::BaseSlab: return "底  版          ";
    case Part::FrontWall: return "前  壁          ";
    case Part::CounterfortUpright: return "扶  壁    （縦）";
    case Part::CounterfortTriangle: return "扶  壁  （三角）";
    case Part::CounterfortLevel: return "扶  壁    （横）";
    case Part::VerticalHaunch: return "垂直ハンチ      ";
    case Part::TransverseHaunch: return "水平ハンチ横断側";
    case Part::LongitudinalHaunch: return "水平ハンチ縦断側";
    case Part::CornerHaunch: return "隅角部ハンチ    ";
    case Part::Footing: return "フーチング      ";
    case Part::FootingHaunch: return "フーチングハンチ";
  }
  return "";
}

void WriteVolumes(ReportFiles::OutputFile& f, const BlockQuantities::Quantities& q) {
  WriteLine(f, "$0  VT_802A.PFM");
  for (const BlockQuantities::ConcretePart& p : q.concrete) {
    // A part without volume is counted in the total but not listed.
    if (p.volume <= 0.0001) continue;
    WriteLine(f, "$0  VT_802B.PFM");
    WriteLine(f, std::string("00  ") + PartName(p.part));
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
    ValueLine(f, 6, p.volume, "###0.000");
  }
  WriteLine(f, "$0  VT_802C.PFM");
  ValueLine(f, 0, q.concreteVolume, "###0.000");
}

// How one face of the formwork is printed: its name, the formula of its
// area, its page and the radical sign's figure that goes with the formula.
struct FaceLines {
  FaceLines(const char* n, std::string text) : name(n), formula(std::move(text)) {}
  const char* name;
  std::string formula;
  const char* page = "$0  VT_803B.PFM";
  const char* figure = nullptr;
  // The formula line as written, when it is not the padded formula.
  std::string line;
};

FaceLines LinesOf(Face face, const Lengths& d) {
  const double ox = d.offsetX;
  const double nF = d.counterforts;
  const std::string twoN = Count(2 * nF);
  const std::string haunchSides = Count(d.haunchSides);
  const std::string twice = d.counterforts == 2 ? " x 2" : "";
  const double wall = d.wall;
  switch (face) {
    case Face::SlabSides: return {"底版(側面)", F2(d.Lt - d.Fl) + " x " + F2(d.Tt) + " x 2"};
    case Face::SlabBack: return {"底版(背面)", F2(d.B) + " x " + F2(d.Tt)};
    case Face::FootingSides: return {"ﾌｰﾁﾝｸﾞ(側面)", F2(d.Fl) + " x " + F2(d.Ft) + " x 2"};
    case Face::FootingFront: return {"ﾌｰﾁﾝｸﾞ(前面)", F2(d.Ft) + " x " + F2(d.B)};
    case Face::FootingHaunchSides:
      return {"ﾌｰﾁﾝｸﾞﾊﾝﾁ(側面)", "1/2 x " + F2(d.shape == 0 ? d.Fl : d.Fh) + " x " + F2(d.Fh) + " x 2"};
    case Face::FootingHaunchFront: {
      FaceLines item{"ﾌｰﾁﾝｸﾞﾊﾝﾁ(前面)", " 2 x " + F2(d.Fh) + " x " + F2(d.B)};
      item.page = "$0  VT_803B.PFM     VT_803B5.PZK";
      item.figure = "VT_803B5.PZK";
      return item;
    }
    case Face::WallFront: return {"前壁(前面)", F2(d.H - d.Ft - d.Fh) + " x " + F2(d.B)};
    case Face::WallBack: return {"前壁(背面)", F2(d.Bh) + " x " + F2(wall)};
    case Face::WallSides: return {"前壁(側面)", F2(d.Tz) + " x " + F2(d.H - d.Tt) + " x 2"};
    case Face::CounterfortSidesUpright: return {"扶壁(側面:縦)", F2(d.Ct - d.Sh) + " x " + F2(wall) + " x " + twoN};
    case Face::CounterfortSidesTriangle:
      return {"扶壁(側面:三角)", "1/2 x " + F3(d.Lc - ox) + " x " + F2(d.H - d.Tt - d.Hb) + " x " + twoN};
    case Face::CounterfortSidesLevel: return {"扶壁(側面:横)", F2(d.Lc) + " x " + F2(d.Cb - d.Sh) + " x " + twoN};
    case Face::CounterfortOuterStrips: {
      const std::string along = d.offset ? "(" + F2(d.Lh) + " + " + F3(d.Lh - ox) + ") / 2" : F2(d.Lh);
      return {"扶壁(外側面:ﾊﾝﾁ部)", F2(d.Sh) + " x (" + F2(wall) + " + " + F2(d.Sh) + " + " + along + ") x " +
                                       Count(2 * nF - d.haunchSides)};
    }
    case Face::CounterfortBack: return {"扶壁(背面)", F2(d.Tf) + " x " + F2(d.Cb) + twice};
    case Face::CounterfortSlope: {
      // The slope length as the square root of the bracket, written as the
      // power 0.5 as the haunches' √2 is (no radical sign is drawn over it:
      // with the power it would read as a root taken twice).
      const std::string first = " (" + FormatVar(d.Lc, " 0.00").Text() + "$U2$Z + " + F2(d.Hc) + "$U2$Z)$U0.5$Z";
      const std::string second = " x " + F2(d.Tf) + twice;
      FaceLines item{"扶壁(背面:傾斜)", first + second};
      item.page = "$0  VT_803D.PFM";
      // The two pieces share the formula field; eight more blanks follow.
      item.line = first.size() + second.size() <= kFormulaWidth ? PadFormula(first + second) + "        "
                                                                : first + second;
      return item;
    }
    case Face::TransverseHaunchSides: {
      FaceLines item{"水平ﾊﾝﾁ:横断(側面)",
                     d.offset ? " 2$U0.5$Z x " + F2(d.Sh) + " x (" + F2(d.Lh) + " + " + F3(d.Lh - ox) + ") x 1/2 x " +
                                    haunchSides
                              : " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(d.Lh) + " x " + haunchSides};
      item.figure = "VT_803B1.PZK";
      return item;
    }
    case Face::TransverseHaunchBack:
      return {"水平ﾊﾝﾁ:横断(背面)", "1/2 x " + F2(d.Sh) + " x " + (d.offset ? F3(d.Rh) : F2(d.Sh)) + " x " + haunchSides};
    case Face::LongitudinalHaunchEnds: return {"水平ﾊﾝﾁ:縦断(側面)", "1/2 x " + F2(d.Sh) + " x " + F2(d.Sh) + " x 2"};
    case Face::LongitudinalHaunchBack: {
      FaceLines item{"水平ﾊﾝﾁ:縦断(背面)", " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(d.Bh)};
      item.figure = "VT_803B2.PZK";
      return item;
    }
    case Face::VerticalHaunch: {
      FaceLines item{"垂直ﾊﾝﾁ", " 2$U0.5$Z x " + F2(d.Sh) + " x " + F2(wall) + " x " + haunchSides};
      item.figure = "VT_803B3.PZK";
      return item;
    }
    case Face::CornerHaunch: {
      FaceLines item{"隅角部ﾊﾝﾁ", " 3$U0.5$Z/2 x " + F2(d.Sh) + " x " + F2(d.Sh) + " x " + Count(d.corners)};
      item.figure = "VT_803B4.PZK";
      return item;
    }
  }
  return {"", ""};
}

void WriteFormwork(ReportFiles::Run& run, ReportFiles::OutputFile& f, const BlockQuantities::Quantities& q) {
  WriteLine(f, "$0  VT_803A.PFM");
  for (const BlockQuantities::FormworkFace& face : q.formwork) {
    const FaceLines item = LinesOf(face.face, q.lengths);
    WriteLine(f, item.page);
    WriteLine(f, std::string("00  ") + item.name);
    WriteLine(f, "01  " + (item.line.empty() ? PadFormula(item.formula) : item.line));
    ValueLine(f, 2, face.area, "###0.000");
    if (item.figure != nullptr) RootSignFigure(run, item.figure);
  }
  WriteLine(f, "$0  VT_803C.PFM");
  ValueLine(f, 0, q.formworkArea, "###0.000");

  WriteLine(f, "$0  VT_804.PFM");
  WriteLine(f, "01  " + PadFormula(F2(q.lengths.Lt) + " x " + F2(q.lengths.B)));
  ValueLine(f, 2, q.planArea, "###0.000");
}

}  // namespace

void PrintQuantities(ReportFiles::Run& run, const DesignCase& bi) {
  if (bi.形状種類() == 2) return;
  ReportFiles::OutputFile f = ReportFiles::OpenOutput(run, "PRINT08.PDT");
  WriteLine(f, "数量計算");
  WriteLine(f, ReportFiles::GetStampLine(run, bi));
  WriteLine(f, "$M0 数量計算");
  WriteLine(f, "$1  1行.pfm");
  const BlockQuantities::Quantities q = BlockQuantities::Of(bi);
  WriteVolumes(f, q);
  WriteFormwork(run, f, q);
  f.Close();
}

}  // namespace QuantitiesChapter
