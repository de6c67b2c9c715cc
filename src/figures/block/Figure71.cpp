/*
 * Draws the lines that divide a block's cross-section into the pieces of its centre-of-gravity
 * calculation and puts a circled number on each piece that has a volume. One function handles the
 * section with a vertical front wall, the other the inclined one, which also gets dimensions. Both
 * draw on a graph that the caller has already set up, read the block's dimensions, draw the
 * divisions, and then pass label points to a shared counter. Those calls must stay in part order,
 * because the counter numbers the pieces as they come.
 */
#include "figures/block/Figure71.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Math01.h"
#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "figures/block/Figure02.h"

namespace Figure71 {

namespace {

// The mean of the points, summed in the order given.
CPoint Mean(std::initializer_list<CPoint> points) {
  // A point listed twice counts twice, which the callers use to shift a label towards one side of
  // its piece.
  const std::vector<CPoint> v(points);
  CPoint result;
  Math01::CenterPoint(v, static_cast<std::int16_t>(v.size()), result);
  return result;
}

// Numbers the pieces in table order: a piece with a volume gets the next
// circled number at its label point, one without is passed over.
class PieceNumbers {
 public:
  PieceNumbers(CPrnGraph& g, CBlockInfo& bi) : g_(g), bi_(bi) {}

  void Piece(std::int16_t part, const CPoint& at, std::int32_t anchor) {
    // Written as a negated comparison so that a volume that is not a number is passed over like
    // zero or a negative one. If part 3 has none, parts 1, 2 and 4 are numbered 1, 2 and 3.
    if (!(bi_.comp重心(part, 1).Number() > 0)) return;
    g_.TextD(MaruNum(n_), at, anchor, 0, 50, false, 0);
    ++n_;
  }

 private:
  CPrnGraph& g_;
  CBlockInfo& bi_;
  // The next number to give out; it moves on only when a label is drawn, so a new object is needed
  // for each section.
  std::int16_t n_ = 1;
};

}  // namespace

void DrawCgPartsSection(CBlockInfo& bi, CPrnGraph& graph) {
  const double xF = bi.寸法(7);
  const double xW = bi.寸法(7) + bi.寸法(5);
  const double xE = bi.寸法(3);
  const double yT = bi.寸法(1);
  const double yS = bi.寸法(2);
  const double yF = bi.寸法(8);
  const double yW = bi.寸法(8) + bi.寸法(9);

  const double t = bi.寸法(13);
  const double xC = xW + bi.寸法(14);
  const double k = bi.寸法(15);
  const double yK = yS + k;
  const auto divide = [&](double x1, double y1, double x2, double y2) {
    graph.LineD(CPoint{x1, y1}, CPoint{x2, y2}, 1, 1);
  };
  divide(0, yF, xF, yF);
  divide(xF, yS, xW + t, yS);
  divide(xF, 0, xF, yW);
  divide(xW, yS + t, xW, yS);
  divide(xC, yT, xC, yS);
  divide(xC, yK, xE, yK);

  PieceNumbers n(graph, bi);
  // The mean of two opposite corners is the centre of the rectangle.
  n.Piece(1, Mean({{xF, 0}, {xE, yS}}), 0);
  n.Piece(2, Mean({{xF, 0}, {xW, yT}}), 0);
  n.Piece(3, CPoint{(xW + xC) / 2, (yS + yT) / 2}, 0);
  n.Piece(4, Mean({{xC, yT}, {xC, yS}, {xE, yS}}), 0);
  n.Piece(5, CPoint{(xC + xE) / 2, yS + k / 2}, 0);
  n.Piece(6, Mean({{xW, yS}, {xW + t, yT}, {xW + t, yT}}), 0);
  // The repeated rear point puts the label three quarters of the way from xW to xE: 2.45 for 0.8
  // and 3.0.
  n.Piece(7, Mean({{xW, yS}, {xE, yS + t}, {xE, yS + t}, {xE, yS}}), 0);
  n.Piece(8, Mean({{xW, yS}, {xW, yS + t}, {xW + t, yS}}), 5);
  n.Piece(9, CPoint{xW + t, yS + t}, 1);
  n.Piece(10, Mean({{0, yS}, {xF, yS}, {xF, 0}, {0, 0}}), 0);
  // For type 0 the triangle spans the whole footing from the front end; otherwise it is only as
  // long as 寸法(13), next to the wall.
  if (bi.形状種類() == 0) {
    n.Piece(11, Mean({{0, yF}, {xF, yF}, {xF, yW}}), 0);
  } else {
    n.Piece(11, Mean({{xF - bi.寸法(13), yF}, {xF, yF}, {xF, yW}}), 0);
  }
}

void DrawCgPartsInclined(CBlockInfo& bi, CPrnGraph& graph) {
  const double theta = Figure02::FrontFaceTilt(bi);
  const double H = bi.寸法(1), Tt = bi.寸法(2), L = bi.寸法(3), Tz = bi.寸法(5);
  const double Lz = bi.寸法(10), Ha = bi.寸法(11), Sh = bi.寸法(13);
  const auto q = [&](std::int32_t item) { return bi.寸法2(item); };

  const auto divide = [&](double x1, double y1, double x2, double y2) {
    graph.LineD(CPoint{x1, y1}, CPoint{x2, y2}, 1, 1);
  };
  divide(q(26), q(29), q(26), Tt);
  divide(q(22), q(28), q(22) - q(2), q(28));
  divide(q(23), q(29), q(23) - q(5), q(29));
  divide(q(25), Tt, q(24), Tt);
  divide(q(24), Tt, q(27), Tt + Sh);
  divide(0, Tt, q(24), Tt);
  // The lines that bound pieces 13 and 14 exist only where the wall's foot at Ha lies above the
  // slab's top.
  if (Ha > Tt) {
    // Dividing by the cosine turns the thickness square to the tilted wall into its horizontal
    // width: 0.4 with a cosine of 0.8 gives 0.5.
    divide(0, Ha, Tz / std::cos(theta), Ha);
    divide(0, Ha, q(24), Tt);
  }

  const std::string m = bi.fmt寸法(), m2 = bi.fmt寸法2();
  constexpr double kNone = Math01::NoValue;
  // The three heights run from the top down to the slab and add up to H - Tt.
  graph.MeasureH(CPoint{q(21), H}, CPoint{L, q(28)}, 200, FormatFixed(H - q(28), m2), 2, kNone, 70);
  graph.MeasureH(CPoint{q(22), q(28)}, CPoint{L, q(29)}, 200, FormatFixed(q(28) - q(29), m2), 6, kNone, 70);
  graph.MeasureH(CPoint{L, q(29)}, CPoint{L, Tt}, 200, FormatFixed(q(29) - Tt, m2), 6, kNone, 70);
  graph.MeasureO(CPoint{0, Ha}, CPoint{q(21) - q(4), q(28)}, 100, FormatFixed(q(14), m), 4);
  graph.MeasureO(CPoint{q(21) - q(4), q(28)}, CPoint{q(21), H}, 100, FormatFixed(q(17), m2), 4);
  graph.MeasureO(CPoint{q(24), Tt}, CPoint{q(26), q(29)}, 100, FormatFixed(q(13) / std::cos(theta), m), 4);
  graph.MeasureO(CPoint{q(26), q(29)}, CPoint{q(22), q(28)}, 100, FormatFixed(q(20), m), 4);
  graph.MeasureW(CPoint{0, 0}, CPoint{q(24), 0}, -100, FormatFixed(q(24), m2), 4, kNone, 70);
  graph.MeasureW(CPoint{q(24), 0}, CPoint{q(25), 0}, -100, FormatFixed(q(25) - q(24), m2), 8, kNone, 70);
  graph.MeasureW(CPoint{q(25), 0}, CPoint{q(25) + q(20), 0}, -100, FormatFixed(q(20), m2), 4, kNone, 70);
  graph.MeasureW(CPoint{q(25) + q(20), 0}, CPoint{L, 0}, -100, FormatFixed(q(16), m2), 4, kNone, 70);

  PieceNumbers n(graph, bi);
  n.Piece(1, Mean({{0, Ha}, {q(22), q(28)}}), 0);
  n.Piece(2, CPoint{Lz, (H + q(28)) / 2}, 3);
  n.Piece(3, Mean({{0, 0}, {0, Tt}, {L, 0}, {L, Tt}}), 0);
  n.Piece(4, CPoint{q(23), q(29)}, 1);
  n.Piece(5, Mean({{q(24), Tt}, {q(26), Tt}, {q(26), q(29)}}), 0);
  n.Piece(6, Mean({{q(26), Tt}, {L, q(29)}}), 0);
  n.Piece(7, Mean({{q(24), Tt}, {q(23), q(29)}}), 0);
  n.Piece(8, CPoint{q(22), q(28)}, 1);
  n.Piece(9, Mean({{q(24), Tt}, {L, Tt + Sh}}), 0);
  n.Piece(10, CPoint{q(25), Tt}, 1);
  n.Piece(11, CPoint{q(24), Tt}, 1);
  n.Piece(12, CPoint{q(27), Tt + Sh}, 3);
  n.Piece(13, Mean({{0, Ha}, {q(24), Tt}, {0, Tt}}), 0);
  n.Piece(14, Mean({{0, Ha}, {Tz / std::cos(theta), Ha}, {q(24), Tt}}), 0);
}

}  // namespace Figure71
