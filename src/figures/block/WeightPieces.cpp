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
  const auto q = [&](std::int32_t item) { return bi.傾斜前壁外形(item); };

  const auto divide = [&](double x1, double y1, double x2, double y2) {
    graph.LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, 1, 1);
  };
  divide(q(26), q(29), q(26), Tt);
  divide(q(22), q(28), q(22) - q(2), q(28));
  divide(q(23), q(29), q(23) - q(5), q(29));
  divide(q(25), Tt, q(24), Tt);
  divide(q(24), Tt, q(27), Tt + Sh);
  divide(0, Tt, q(24), Tt);
  if (Ha > Tt) {
    divide(0, Ha, Tz / std::cos(theta), Ha);
    divide(0, Ha, q(24), Tt);
  }

  const std::string m = bi.fmt寸法(), m2 = bi.fmt寸法2();
  constexpr double kNone = Numerics::NoValue;
  graph.MeasureH(PlanePoint{q(21), H}, PlanePoint{L, q(28)}, 200, FormatFixed(H - q(28), m2), 2, kNone, 70);
  graph.MeasureH(PlanePoint{q(22), q(28)}, PlanePoint{L, q(29)}, 200, FormatFixed(q(28) - q(29), m2), 6, kNone, 70);
  graph.MeasureH(PlanePoint{L, q(29)}, PlanePoint{L, Tt}, 200, FormatFixed(q(29) - Tt, m2), 6, kNone, 70);
  graph.MeasureO(PlanePoint{0, Ha}, PlanePoint{q(21) - q(4), q(28)}, 100, FormatFixed(q(14), m), 4);
  graph.MeasureO(PlanePoint{q(21) - q(4), q(28)}, PlanePoint{q(21), H}, 100, FormatFixed(q(17), m2), 4);
  graph.MeasureO(PlanePoint{q(24), Tt}, PlanePoint{q(26), q(29)}, 100, FormatFixed(q(13) / std::cos(theta), m), 4);
  graph.MeasureO(PlanePoint{q(26), q(29)}, PlanePoint{q(22), q(28)}, 100, FormatFixed(q(20), m), 4);
  graph.MeasureW(PlanePoint{0, 0}, PlanePoint{q(24), 0}, -100, FormatFixed(q(24), m2), 4, kNone, 70);
  graph.MeasureW(PlanePoint{q(24), 0}, PlanePoint{q(25), 0}, -100, FormatFixed(q(25) - q(24), m2), 8, kNone, 70);
  graph.MeasureW(PlanePoint{q(25), 0}, PlanePoint{q(25) + q(20), 0}, -100, FormatFixed(q(20), m2), 4, kNone, 70);
  graph.MeasureW(PlanePoint{q(25) + q(20), 0}, PlanePoint{L, 0}, -100, FormatFixed(q(16), m2), 4, kNone, 70);

  PieceNumbers n(graph, bi);
  n.Piece(1, Mean({{0, Ha}, {q(22), q(28)}}), 0);
  n.Piece(2, PlanePoint{Lz, (H + q(28)) / 2}, 3);
  n.Piece(3, Mean({{0, 0}, {0, Tt}, {L, 0}, {L, Tt}}), 0);
  n.Piece(4, PlanePoint{q(23), q(29)}, 1);
  n.Piece(5, Mean({{q(24), Tt}, {q(26), Tt}, {q(26), q(29)}}), 0);
  n.Piece(6, Mean({{q(26), Tt}, {L, q(29)}}), 0);
  n.Piece(7, Mean({{q(24), Tt}, {q(23), q(29)}}), 0);
  n.Piece(8, PlanePoint{q(22), q(28)}, 1);
  n.Piece(9, Mean({{q(24), Tt}, {L, Tt + Sh}}), 0);
  n.Piece(10, PlanePoint{q(25), Tt}, 1);
  n.Piece(11, PlanePoint{q(24), Tt}, 1);
  n.Piece(12, PlanePoint{q(27), Tt + Sh}, 3);
  n.Piece(13, Mean({{0, Ha}, {q(24), Tt}, {0, Tt}}), 0);
  n.Piece(14, Mean({{0, Ha}, {Tz / std::cos(theta), Ha}, {q(24), Tt}}), 0);
}

}  // namespace WeightPieces
