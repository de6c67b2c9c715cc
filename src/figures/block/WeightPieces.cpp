#include "figures/block/WeightPieces.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "figures/block/InclinedBlockViews.h"

namespace WeightPieces {

namespace {

// The mean of the points, summed in the order given.
PlanePoint Mean(std::initializer_list<PlanePoint> points) {
  const std::vector<PlanePoint> v(points);
  PlanePoint result;
  Numerics::CenterPoint(v, static_cast<std::int16_t>(v.size()), result);
  return result;
}

// Numbers the pieces in table order: a piece with a volume gets the next
// circled number at its label point, one without is passed over.
class PieceNumbers {
 public:
  PieceNumbers(FigureWriter& g, const DesignCase& bi) : g_(g), bi_(bi) {}

  // Where a text is in the way (a dimension of a small piece), the number
  // moves by a little more than its size, or twice that, to a side that is
  // free.
  void Piece(std::int16_t part, const PlanePoint& at, std::int32_t anchor) {
    if (!(bi_.comp重心(part, 1).Number() > 0)) return;
    constexpr std::int16_t kSize = 50;
    constexpr double kStep = 1.2 * kSize;
    PlanePoint p;
    g_.GraphPoint(at, p);
    std::vector<FigureWriter::TextPlace> places{{p, anchor}};
    for (const double k : {1.0, 2.0})
      for (const auto& [dx, dy] : {std::pair{0.0, -1.0}, {0.0, 1.0}, {-1.0, 0.0}, {1.0, 0.0},
                                   {-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}})
        places.push_back({PlanePoint{p.x + k * kStep * dx, p.y + k * kStep * dy}, anchor});
    // A number stands at its piece's label point over the piece's own
    // outlines, as the weight table's sketch shows it: only texts move it.
    const bool keep = g_.KeepsLinesOutOfLetters();
    g_.KeepLinesOutOfLetters(false);
    g_.TextClearG(MaruNum(n_), places, 0, kSize, false);
    g_.KeepLinesOutOfLetters(keep);
    ++n_;
  }

 private:
  FigureWriter& g_;
  const DesignCase& bi_;
  std::int16_t n_ = 1;
};

}  // namespace

void DrawCgPartsSection(const DesignCase& bi, FigureWriter& graph) {
  const double xF = bi.寸法(寸法項目::フーチング長);
  const double xW = bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚);
  const double xE = bi.寸法(寸法項目::全奥行);
  const double yT = bi.寸法(寸法項目::全高さ);
  const double yS = bi.寸法(寸法項目::底版厚);
  const double yF = bi.寸法(寸法項目::フーチング厚);
  const double yW = bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ);

  const double t = bi.寸法(寸法項目::ハンチ厚);
  const double xC = xW + bi.寸法(寸法項目::扶壁頂長さ);
  const double k = bi.寸法(寸法項目::扶壁背面高さ);
  const double yK = yS + k;
  const auto divide = [&](double x1, double y1, double x2, double y2) {
    graph.LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, 1, 1);
  };
  divide(0, yF, xF, yF);
  divide(xF, yS, xW + t, yS);
  divide(xF, 0, xF, yW);
  divide(xW, yS + t, xW, yS);
  divide(xC, yT, xC, yS);
  divide(xC, yK, xE, yK);

  PieceNumbers n(graph, bi);
  n.Piece(1, Mean({{xF, 0}, {xE, yS}}), 0);
  n.Piece(2, Mean({{xF, 0}, {xW, yT}}), 0);
  n.Piece(3, PlanePoint{(xW + xC) / 2, (yS + yT) / 2}, 0);
  n.Piece(4, Mean({{xC, yT}, {xC, yS}, {xE, yS}}), 0);
  n.Piece(5, PlanePoint{(xC + xE) / 2, yS + k / 2}, 0);
  n.Piece(6, Mean({{xW, yS}, {xW + t, yT}, {xW + t, yT}}), 0);
  n.Piece(7, Mean({{xW, yS}, {xE, yS + t}, {xE, yS + t}, {xE, yS}}), 0);
  n.Piece(8, Mean({{xW, yS}, {xW, yS + t}, {xW + t, yS}}), 5);
  n.Piece(9, PlanePoint{xW + t, yS + t}, 1);
  n.Piece(10, Mean({{0, yS}, {xF, yS}, {xF, 0}, {0, 0}}), 0);
  if (bi.形状種類() == 0) {
    n.Piece(11, Mean({{0, yF}, {xF, yF}, {xF, yW}}), 0);
  } else {
    n.Piece(11, Mean({{xF - bi.寸法(寸法項目::ハンチ厚), yF}, {xF, yF}, {xF, yW}}), 0);
  }
}

void DrawCgPartsInclined(const DesignCase& bi, FigureWriter& graph) {
  const double theta = InclinedBlockViews::FrontFaceTilt(bi);
  const double H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::全奥行), Tz = bi.寸法(寸法項目::前壁厚);
  const double Lz = bi.寸法(寸法項目::前壁水平距離), Ha = bi.寸法(寸法項目::前壁鉛直部高), Sh = bi.寸法(寸法項目::ハンチ厚);
  using enum 傾斜前壁外形項目;
  const auto q = [&](傾斜前壁外形項目 item) { return bi.傾斜前壁外形(item); };

  const auto divide = [&](double x1, double y1, double x2, double y2) {
    graph.LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, 1, 1);
  };
  divide(q(扶壁天端前端x), q(扶壁天端高), q(扶壁天端前端x), Tt);
  divide(q(前壁背面上端x), q(前壁背面上端y), q(前壁背面上端x) - q(前壁水平厚), q(前壁背面上端y));
  divide(q(ハンチ背面上端x), q(扶壁天端高), q(ハンチ背面上端x) - q(ハンチ水平厚), q(扶壁天端高));
  divide(q(ハンチ背面下端x), Tt, q(前壁背面下端x), Tt);
  divide(q(前壁背面下端x), Tt, q(底版ハンチ上端x), Tt + Sh);
  divide(0, Tt, q(前壁背面下端x), Tt);
  if (Ha > Tt) {
    divide(0, Ha, Tz / std::cos(theta), Ha);
    divide(0, Ha, q(前壁背面下端x), Tt);
  }

  const std::string m = bi.fmt寸法(), m2 = bi.fmt傾斜前壁外形();
  constexpr double kNone = Numerics::NoValue;
  graph.MeasureH(PlanePoint{q(前面上端x), H}, PlanePoint{L, q(前壁背面上端y)}, 200, FormatFixed(H - q(前壁背面上端y), m2), 2, kNone, 70);
  graph.MeasureH(PlanePoint{q(前壁背面上端x), q(前壁背面上端y)}, PlanePoint{L, q(扶壁天端高)}, 200, FormatFixed(q(前壁背面上端y) - q(扶壁天端高), m2), 6, kNone, 70);
  graph.MeasureH(PlanePoint{L, q(扶壁天端高)}, PlanePoint{L, Tt}, 200, FormatFixed(q(扶壁天端高) - Tt, m2), 6, kNone, 70);
  graph.MeasureO(PlanePoint{0, Ha}, PlanePoint{q(前面上端x) - q(天端落差前面水平長), q(前壁背面上端y)}, 100, FormatFixed(q(前面下部斜長), m), 4);
  graph.MeasureO(PlanePoint{q(前面上端x) - q(天端落差前面水平長), q(前壁背面上端y)}, PlanePoint{q(前面上端x), H}, 100, FormatFixed(q(前面上部斜長), m2), 4);
  // The back face up to the counterfort's top: set off on the counterfort's
  // side, beyond the haunch and the dividing line, on extension lines; inside
  // the wall it would run under the wall's thickness and the pieces' numbers.
  graph.MeasureO(PlanePoint{q(前壁背面下端x), Tt}, PlanePoint{q(扶壁天端前端x), q(扶壁天端高)}, -200, FormatFixed(q(扶壁高) / std::cos(theta), m), 4);
  graph.MeasureO(PlanePoint{q(扶壁天端前端x), q(扶壁天端高)}, PlanePoint{q(前壁背面上端x), q(前壁背面上端y)}, 100, FormatFixed(q(背面ハンチ斜長), m), 4);
  graph.MeasureW(PlanePoint{0, 0}, PlanePoint{q(前壁背面下端x), 0}, -100, FormatFixed(q(前壁背面下端x), m2), 4, kNone, 70);
  graph.MeasureW(PlanePoint{q(前壁背面下端x), 0}, PlanePoint{q(ハンチ背面下端x), 0}, -100, FormatFixed(q(ハンチ背面下端x) - q(前壁背面下端x), m2), 8, kNone, 70);
  graph.MeasureW(PlanePoint{q(ハンチ背面下端x), 0}, PlanePoint{q(ハンチ背面下端x) + q(背面ハンチ斜長), 0}, -100, FormatFixed(q(背面ハンチ斜長), m2), 4, kNone, 70);
  graph.MeasureW(PlanePoint{q(ハンチ背面下端x) + q(背面ハンチ斜長), 0}, PlanePoint{L, 0}, -100, FormatFixed(q(底版ハンチ直線長), m2), 4, kNone, 70);

  PieceNumbers n(graph, bi);
  n.Piece(1, Mean({{0, Ha}, {q(前壁背面上端x), q(前壁背面上端y)}}), 0);
  n.Piece(2, PlanePoint{Lz, (H + q(前壁背面上端y)) / 2}, 3);
  n.Piece(3, Mean({{0, 0}, {0, Tt}, {L, 0}, {L, Tt}}), 0);
  n.Piece(4, PlanePoint{q(ハンチ背面上端x), q(扶壁天端高)}, 1);
  n.Piece(5, Mean({{q(前壁背面下端x), Tt}, {q(扶壁天端前端x), Tt}, {q(扶壁天端前端x), q(扶壁天端高)}}), 0);
  n.Piece(6, Mean({{q(扶壁天端前端x), Tt}, {L, q(扶壁天端高)}}), 0);
  n.Piece(7, Mean({{q(前壁背面下端x), Tt}, {q(ハンチ背面上端x), q(扶壁天端高)}}), 0);
  n.Piece(8, PlanePoint{q(前壁背面上端x), q(前壁背面上端y)}, 1);
  n.Piece(9, Mean({{q(前壁背面下端x), Tt}, {L, Tt + Sh}}), 0);
  n.Piece(10, PlanePoint{q(ハンチ背面下端x), Tt}, 1);
  n.Piece(11, PlanePoint{q(前壁背面下端x), Tt}, 1);
  n.Piece(12, PlanePoint{q(底版ハンチ上端x), Tt + Sh}, 3);
  n.Piece(13, Mean({{0, Ha}, {q(前壁背面下端x), Tt}, {0, Tt}}), 0);
  n.Piece(14, Mean({{0, Ha}, {Tz / std::cos(theta), Ha}, {q(前壁背面下端x), Tt}}), 0);
}

}  // namespace WeightPieces
