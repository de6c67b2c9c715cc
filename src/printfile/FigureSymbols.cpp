/*
 * Turns a base point and a size into the corner points of a few fixed symbols and writes them as
 * line ("L") or arc ("P") records. The two radical signs differ only in the offsets they hand to
 * RootSign, which like the water mark goes through WriteLines; the brackets build their arc
 * records themselves. Nothing is kept between calls, so the records land in the file in the order
 * the symbols are drawn. Figure y grows downwards, so subtracting from y moves a point up the
 * page.
 */
#include "printfile/FigureSymbols.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printfile/ReportFiles.h"
#include "base/GccFalseWarnings.h"

namespace FigureSymbols {

namespace {

// " " and the coordinate field "0000" of v.
GCC_STRING_COPY_FALSE_WARNING_BEGIN
std::string Coord(double v) { return " " + ReportFiles::FigureField(v, "0000"); }
GCC_STRING_COPY_FALSE_WARNING_END

using Segment = std::pair<PlanePoint, PlanePoint>;

// Checks every point first, then writes one line record per segment with
// the given tail (" 0 3": type 0, width 3).
void WriteLines(ReportFiles::OutputFile& out, const std::vector<Segment>& segments, std::string_view tail) {
  for (const auto& [a, b] : segments) ReportFiles::RequireFinite(out, {a.x, a.y, b.x, b.y});
  std::string record;
  for (const auto& [a, b] : segments) {
    record.assign(1, 'L');
    for (const double v : {a.x, a.y, b.x, b.y}) {
      record += ' ';
      ReportFiles::AppendFigureField(record, v, "0000");
    }
    // The tail has to bring its own leading blank, as the loop sets one only before each
    // coordinate.
    record += tail;
    ReportFiles::WriteLine(out, record);
  }
}

// The radical sign: tick P1-P2, foot P2-P3, long stroke P3-P4, bar P4-P5;
// tickLeft, tickTop, foot and stroke are how far left of the base point
// P1 to P4 lie.
void RootSign(ReportFiles::OutputFile& out, const PlanePoint& base, double W, double H, double tickLeft, double tickTop,
              double foot, double stroke) {
  const double x = base.x, y = base.y;
  // With base (100, 500), W 200, H 120 and the offsets 70, 50, 30, 0 the points are (30, 466),
  // (50, 460), (70, 500), (100, 380) and (300, 380).
  const PlanePoint p1{x - tickLeft, (y - H / 3) + H / 20};
  const PlanePoint p2{x - tickTop, y - H / 3};
  const PlanePoint p3{x - foot, y};
  const PlanePoint p4{x - stroke, y - H};
  const PlanePoint p5{x + W, y - H};
  WriteLines(out, {{p1, p2}, {p2, p3}, {p3, p4}, {p4, p5}}, " 0 3");
}

}  // namespace

void DrawRootSign(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight) {
  RootSign(Out, BasePoint, SymbolWidth, SymbolHeight, 70, 50, 30, 0);
}

void DrawRootSignSmall(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight) {
  // With the long stroke ending 5 units left of the base point, the bar is SymbolWidth + 5 long.
  RootSign(Out, BasePoint, SymbolWidth, SymbolHeight, 50, 35, 20, 5);
}

void DrawArcSymbol(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double SymbolWidth, double SymbolHeight) {
  const double x = BasePoint.x, y = BasePoint.y, W = SymbolWidth, H = SymbolHeight;
  const PlanePoint p1{x, (y - H) - 20};
  const PlanePoint p2{x + 300, y - H / 2};
  const PlanePoint p3{x, y + 20};
  const PlanePoint p4{x + W, y + 20};
  const PlanePoint p5{(x + W) - 300, y - H / 2};
  const PlanePoint p6{x + W, (y - H) - 20};
  // These records bypass WriteLines and its check, so all six points are checked here, before the
  // first arc goes out.
  ReportFiles::RequireFinite(Out, {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, p5.x, p5.y, p6.x, p6.y});
  GCC_STRING_COPY_FALSE_WARNING_BEGIN
  ReportFiles::WriteLine(Out, "P" + Coord(p1.x) + Coord(p1.y) + Coord(p2.x) + Coord(p2.y) + Coord(p3.x) +
                                  Coord(p3.y) + " 3");
  // Runs from bottom to top, against the first arc, so that it bulges to the right.
  ReportFiles::WriteLine(Out, "P" + Coord(p4.x) + Coord(p4.y) + Coord(p5.x) + Coord(p5.y) + Coord(p6.x) +
                                  Coord(p6.y) + " 3");
  GCC_STRING_COPY_FALSE_WARNING_END
}

void DrawWaterMark(ReportFiles::OutputFile& Out, const PlanePoint& BasePoint, double MarkSize) {
  const double x = BasePoint.x, y = BasePoint.y, s = MarkSize;
  const PlanePoint p0{x, y};
  const PlanePoint p1{x + 15 * s, y - 20 * s}, p2{x - 15 * s, y - 20 * s};
  const PlanePoint p3{x - 45 * s, y}, p4{x + 45 * s, y};
  const PlanePoint p5{x - 35 * s, y + 10 * s}, p6{x + 35 * s, y + 10 * s};
  const PlanePoint p7{x - 25 * s, y + 20 * s}, p8{x + 25 * s, y + 20 * s};
  const PlanePoint p9{x - 15 * s, y + 30 * s}, p10{x + 15 * s, y + 30 * s};
  const PlanePoint p11{x - 5 * s, y + 40 * s}, p12{x + 5 * s, y + 40 * s};
  WriteLines(Out, {{p0, p1}, {p1, p2}, {p2, p0}, {p3, p4}, {p5, p6}, {p7, p8}, {p9, p10}, {p11, p12}},
             " 0 1");
}

}  // namespace FigureSymbols
