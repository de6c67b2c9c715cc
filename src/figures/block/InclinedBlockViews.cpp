/*
 * Draws the front view, cross-section and plan of a block whose front wall leans back, in the
 * block's own coordinates and with dimension lines. A view entry point makes its own FigureWriter,
 * frames it through SetUp, draws the concrete contour, then adds whatever DrawFlags asks for.
 * Nothing is kept between calls: sizes come from the DesignCase, and the lifting parts also need a
 * centre of gravity from the caller. The section hands its larger overlays to local helpers,
 * SectionOverlays and WeightPieces, which draw on the same writer and so depend on its frame being
 * set first.
 */
#include "figures/block/InclinedBlockViews.h"

#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "figures/block/SectionOverlays.h"
#include "figures/block/WeightPieces.h"
#include "printfile/FigureWriter.h"

namespace InclinedBlockViews {


namespace {

// Stands in MeasureH and MeasureW calls where no position from an earlier dimension line is
// carried over, and is also the threshold that tells whether 扶壁側設置幅 holds a value.
constexpr double kNone = Numerics::NoValue;

// Strips blanks at both ends, not tabs or inner blanks: in "  0.50" the first non-blank is at 2
// and the last at 5, so 5 - 2 + 1 = 4 characters remain.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  // A string of blanks alone has no first position; substr from npos would throw
  // std::out_of_range.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The graph of a view, fitted at scale (adjust value 8) or by itself;
// returns the scale it is drawn at.
double SetUp(FigureWriter& g, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
             double FrameHeight, double left, double top, double right, double bottom, std::int32_t AdjustType,
             double scale) {
  g.SetOutput(Out);
  g.KeepLinesOutOfLetters(true);
  g.SetFrame(Origin, FrameWidth, FrameHeight);
  g.SetDataRect(left, top, right, bottom);
  g.GraphFrameAdjust(AdjustType, scale);
  g.Drawframe(false);
  // scale is a by-value parameter, so a value that GraphFrameAdjust puts into it reaches the
  // caller only through this return. The section view passes it on; the front and plan views
  // ignore it.
  return scale;
}

// ------------------------------------------------------------ cross-section

// The main dimensions: heights on the sea side, lengths below and above,
// the slab thickness on the land side, the haunch, and the wall thickness
// and haunch square to the inclined face with their texts.
void SectionDimensions(FigureWriter& g, const DesignCase& bi) {
  const std::string m = bi.fmt傾斜前壁外形();
  // Dimension texts are given separately from the points they measure, so a change to a point
  // needs the same change in its label.
  const auto label = [&](double v) { return FormatFixed(v, m); };
  using enum 傾斜前壁外形項目;
  const auto q = [&](傾斜前壁外形項目 item) { return bi.傾斜前壁外形(item); };
  const double H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::全奥行);
  const double Lz = bi.寸法(寸法項目::前壁水平距離), Ha = bi.寸法(寸法項目::前壁鉛直部高), Sh = bi.寸法(寸法項目::ハンチ厚);

  // The overall height stands at offset -200 and its two parts at -100, nearer the block: with H =
  // 10 and Ha = 4 the parts read 4 and 6.
  g.MeasureH(PlanePoint{0, 0}, PlanePoint{Lz, H}, -200, label(H), 2, kNone, 70);
  g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, Ha}, -100, label(Ha), 2, kNone, 70);
  g.MeasureH(PlanePoint{0, Ha}, PlanePoint{Lz, H}, -100, label(H - Ha), 2, kNone, 70);
  g.MeasureW(PlanePoint{0, 0}, PlanePoint{L, 0}, -200, label(L), 4, kNone, 70);
  g.MeasureW(PlanePoint{0, Ha}, PlanePoint{Lz, H}, 200, label(Lz), 4, kNone, 70);
  g.MeasureW(PlanePoint{Lz, H}, PlanePoint{L, q(扶壁天端高)}, 200, label(L - Lz), 4, kNone, 70);
  // The two pieces split L - Lz at the top of the haunch's back. With L = 12, Lz and the front top
  // x at 4.5 and the haunch x at 5.3, they read 0.8 and 6.7, together the 7.5 of the line above.
  g.MeasureW(PlanePoint{Lz, H}, PlanePoint{q(ハンチ背面上端x), H}, 100, label(q(ハンチ背面上端x) - q(前面上端x)), 4, kNone, 70);
  g.MeasureW(PlanePoint{q(ハンチ背面上端x), H}, PlanePoint{L, H}, 100, label((L - Lz) - (q(ハンチ背面上端x) - q(前面上端x))), 4, kNone, 70);
  g.MeasureH(PlanePoint{L, Tt}, PlanePoint{L, 0}, 200, label(Tt), 6, kNone, 70);
  g.MeasureH(PlanePoint{L / 2, Tt}, PlanePoint{L / 2, Tt + Sh}, 0, label(Sh), 2, kNone, 70);
  // The two thickness lines get an empty text. Their numbers are written by TextD at the outer
  // ends, wall at the front and haunch at the back, trimmed so that padding blanks cannot push
  // them away from those points.
  g.MeasureO(PlanePoint{q(厚さ寸法線前面x), q(厚さ寸法線前面y)}, PlanePoint{q(厚さ寸法線背面x), q(厚さ寸法線背面y)}, 0, "", 4);
  g.TextD(Trimmed(label(bi.寸法(寸法項目::前壁厚))), PlanePoint{q(厚さ寸法線前面x), q(厚さ寸法線前面y)}, 1, 0, 70, false, 0);
  g.MeasureO(PlanePoint{q(厚さ寸法線背面x), q(厚さ寸法線背面y)}, PlanePoint{q(厚さ寸法線ハンチx), q(厚さ寸法線ハンチy)}, 0, "", 4);
  g.TextD(Trimmed(label(Sh)), PlanePoint{q(厚さ寸法線ハンチx), q(厚さ寸法線ハンチy)}, 3, 0, 70, false, 0);
}

// The base-slab chapter: crown, surcharge, crown elevation, water level,
// backfill layers, heights at the back end and the check positions.
void SectionBaseSlab(FigureWriter& g, const DesignCase& bi, const SlabLayerLoads* slabLayers) {
  const double H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::全奥行), Tz = bi.寸法(寸法項目::前壁厚), Lz = bi.寸法(寸法項目::前壁水平距離);
  // Elevations become heights above the underside by subtracting 据付高, since the drawing has y = 0
  // there. A crown at +4.0 on a block set at -8.0 gives Hc = 12.0, and R.W.L. +1.5 gives Hw = 9.5.
  const double Hc = bi.形状標高(形状標高項目::天端高) - bi.据付高();
  const double Hw = bi.潮位(潮位項目::RWL) - bi.据付高();
  const double Yb = bi.寸法(寸法項目::扶壁天端高);
  const double Xg = bi.傾斜前壁外形(傾斜前壁外形項目::ハンチ背面上端x);
  const double Xm = bi.寸法(寸法項目::前壁中心);
  const double S = bi.寸法(寸法項目::底版半スパン);

  // Runs from the back end of the counterfort top up to the crown level, forward, then up a 2 Tz
  // long slope to a step Tz high over the front wall, and down to the crown level at x = Lz. It
  // stays open at the bottom, where the block's contour already lies.
  const PlanePoint crown[6] = {{L, Yb}, {L, Hc}, {Lz + 3 * Tz, Hc}, {Lz + Tz, Hc + Tz}, {Lz, Hc + Tz}, {Lz, Hc}};
  g.PolylineD(crown, 6, false, 0, 5);
  // Joins the block's top front corner to the foot of the step with a curve whose middle point is
  // at x = 0, halfway between H and Hc.
  g.CircularD(PlanePoint{Lz, H}, PlanePoint{0, (H + Hc) / 2}, PlanePoint{Lz, Hc}, 5);
  // The load band covers the rear half of the ground behind the haunch: Xg = 5 and L = 12 give 8.5
  // to 12. The left point must come first, because the arrows are stepped from the first point
  // towards larger x.
  SectionOverlays::DrawSurcharge(g, PlanePoint{(L + Xg) / 2, Hc}, PlanePoint{L, Hc});
  SectionOverlays::DrawGroundLevelText(g, FormatFixed(bi.形状標高(形状標高項目::天端高), bi.fmt潮位()), PlanePoint{0, Hc}, true);
  // R.W.L below the base of a block that stands above the water is not
  // drawn under the block, nor measured.
  const bool waterOnBlock = Hw >= 0;
  // Hw = 0 still counts as on the block, the same limit at which DrawResidualWaterLevel starts to
  // draw.
  if (waterOnBlock) g.LineD(PlanePoint{0, Hw}, PlanePoint{L, Hw}, 0, 1);

  const std::string m = bi.fmt傾斜前壁外形(), w = bi.fmt寸法();
  // The layer chain needs both the load results and at least two earth layers; with a null
  // slabLayers the rest of the overlay is still drawn.
  if (slabLayers != nullptr && SlabSoilLayers::EarthLayerCount(bi) >= 2) {
    const int p = bi.検討底盤() + 1;
    std::int32_t P = 2;
    // y is the top of the piece and t its thickness downwards. P is captured by reference, so it
    // must be switched before the call it is meant for.
    const auto layer = [&](double y, double t) {
      g.MeasureH(PlanePoint{L, y - t}, PlanePoint{L, y}, 400, FormatFixed(t, m), P, kNone, 70);
    };
    // Soil A above the water as the load computation measured it, from the
    // fill surface; the chain below goes on from its lower end.
    layer(bi.形状標高(形状標高項目::盛土高) - bi.据付高(), slabLayers->LayerHeight[p][0][1]);
    double y = Hc - SlabSoilLayers::SoilLayerHeight(bi, bi.形状標高(形状標高項目::天端高), bi.潮位(潮位項目::RWL), 1, 1);
    // Index pairs into LayerHeight: the layer, then 1 for its part above the water and 0 for the
    // part below. The order is from top to bottom, which the running y relies on; {0, 1} is absent
    // because it has just been drawn.
    const int parts[5][2] = {{0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}};
    // Two layers use the first three pairs and three layers use five; the guard above excludes
    // smaller counts.
    const int n = SlabSoilLayers::EarthLayerCount(bi) == 3 ? 5 : 3;
    for (int i = 0; i < n; ++i) {
      const double t = slabLayers->LayerHeight[p][parts[i][0]][parts[i][1]];
      // An empty part is skipped without switching P, so neighbouring texts keep alternating. From
      // y = 9.5, thicknesses 2.5, 0 and 7.0 give 9.5 to 7.0 with position 6, then 7.0 to 0 with
      // position 2.
      if (t > 0) {
        P = P == 2 ? 6 : 2;
        layer(y, t);
        y = y - t;
      }
    }
  }

  g.MeasureH(PlanePoint{L, 0}, PlanePoint{L, Hc}, 300, FormatFixed(Hc, m), 2, kNone, 70);
  g.MeasureH(PlanePoint{L, 0}, PlanePoint{L, Tt}, 200, FormatFixed(Tt, m), 6, kNone, 70);
  // A length also where R.W.L lies below the slab top.
  if (waterOnBlock) {
    // With Tt = 0.6, Hw = 9.5 and Hc = 12 the chain reads 0.6, 8.9 and 2.5, together Hc. For Hw =
    // 0.2 fabs keeps the label positive at 0.4, and the piece then overlaps the slab thickness.
    g.MeasureH(PlanePoint{L, Tt}, PlanePoint{L, Hw}, 200, FormatFixed(std::fabs(Hw - Tt), m), 2, kNone, 70);
    g.MeasureH(PlanePoint{L, Hw}, PlanePoint{L, Hc}, 200, FormatFixed(bi.形状標高(形状標高項目::天端高) - bi.潮位(潮位項目::RWL), m), 2, kNone, 70);
  }

  const auto below = [&](double x1, double x2, std::int16_t offset, const std::string& text, std::int32_t pos) {
    g.MeasureW(PlanePoint{x1, 0}, PlanePoint{x2, 0}, offset, text, pos, kNone, 70);
  };
  // Decides whether the slab length is shown as two spans of S or as one piece.
  const bool three = bi.検討底盤() == 1;
  // Here the row starts with the distance Xm to the wall's centre, followed by the spans. The
  // labels match the drawn lengths when Xm + 2 S = L, for example 1 + 5.5 + 5.5 = 12.
  if (bi.BaseSlabSt() == 0) {
    below(0, L, -200, FormatFixed(L, m), 4);
    below(0, Xm, -100, FormatFixed(Xm, w), 8);
    if (three) {
      below(Xm, Xm + S, -100, FormatFixed(S, w), 4);
      below(Xm + S, L, -100, FormatFixed(S, w), 4);
    } else {
      below(Xm, L, -100, FormatFixed(2 * S, w), 4);
    }
  } else if (three) {
    // Without the Xm piece the spans start at the toe, so their labels fit when 2 S = L.
    below(0, L, -200, FormatFixed(L, m), 4);
    below(0, S, -100, FormatFixed(S, w), 4);
    below(S, L, -100, FormatFixed(S, w), 4);
  } else {
    // A single length has no row of parts above it and takes the inner offset -100.
    below(0, L, -100, FormatFixed(L, m), 4);
  }
}

// The lifting arrangement: one front-wall-side bar, the lifting point and
// one counterfort-side bar, their dimensions and the lifting angles.
void SectionHangingBars(FigureWriter& g, const DesignCase& bi, double H, double L, double xG) {
  const std::string m = bi.fmt傾斜前壁外形(), w = bi.fmt寸法();
  const double Ha = bi.寸法(寸法項目::前壁鉛直部高);
  const PlanePoint F{bi.吊筋(吊筋項目::前壁側位置), bi.吊筋(吊筋項目::前壁側吊筋高)};
  // The lifting point takes its x from the centre of gravity passed in, so both bars change slope
  // when xG changes.
  const PlanePoint K{xG, bi.吊筋(吊筋項目::吊点高)};
  const PlanePoint R{bi.吊筋(吊筋項目::扶壁側位置), bi.吊筋(吊筋項目::扶壁側吊筋高)};
  const PlanePoint slings[3] = {F, K, R};
  g.PolylineD(slings, 3, false, 0, 5);

  // The returned position goes into the next call in place of kNone, so that the upper height
  // continues on the same dimension line; X2 does this at the back.
  const double X1 = g.MeasureH(PlanePoint{0, 0}, F, -200, FormatFixed(bi.吊筋(吊筋項目::扶壁側設置高), m), 2, kNone, 70);
  g.MeasureH(F, K, -200, FormatFixed(bi.傾斜前壁外形(傾斜前壁外形項目::扶壁天端高) + bi.吊筋(吊筋項目::吊点立上り高) - bi.吊筋(吊筋項目::扶壁側設置高), m), 2, X1, 70);
  const double X2 = g.MeasureH(PlanePoint{L, 0}, R, 200, FormatFixed(bi.傾斜前壁外形(傾斜前壁外形項目::扶壁天端高), m), 2, kNone, 70);
  g.MeasureH(R, K, 200, FormatFixed(bi.吊筋(吊筋項目::吊点立上り高), m), 2, X2, 70);

  g.MeasureW(PlanePoint{0, Ha}, K, 200, FormatFixed(xG, w), 4, kNone, 70);
  g.MeasureW(K, PlanePoint{L, bi.傾斜前壁外形(傾斜前壁外形項目::扶壁天端高)}, 200, FormatFixed(L - xG, w), 4, kNone, 70);
  // Y1 holds the row's position for the pieces that follow. Their end points lie at different
  // heights, so without it they would not be tied to one line.
  const double Y1 = g.MeasureW(F, K, 100, FormatFixed(xG - bi.吊筋(吊筋項目::前壁側位置), w), 4, kNone, 70);
  g.MeasureW(PlanePoint{0, Ha}, F, 100, FormatFixed(bi.吊筋(吊筋項目::前壁側位置), w), 8, Y1, 70);
  g.MeasureW(K, R, 100, FormatFixed(bi.吊筋(吊筋項目::扶壁側位置) - xG, w), 8, Y1, 70);
  // The last piece is left out when 扶壁側設置幅 has no value; its length is nevertheless taken from the
  // bar's position, not from that width.
  if (bi.吊筋(吊筋項目::扶壁側設置幅) > kNone) g.MeasureW(R, PlanePoint{L, bi.傾斜前壁外形(傾斜前壁外形項目::扶壁天端高)}, 100, FormatFixed(L - bi.吊筋(吊筋項目::扶壁側位置), w), 4, Y1, 70);

  // The final false suppresses θ4. The angle arrows sit at 0.7 of the rise passed here, so a rise
  // of 5 puts them 3.5 from the hook.
  SectionOverlays::DrawLiftingAngles(g, K, F, R, H, bi.吊筋(吊筋項目::吊点立上り高), false);
}

}  // namespace

// For H = 10, Ha = 4 and Lz = 4.5 this gives atan(4.5 / 6), about 0.6435, with sine 0.6 and cosine
// 0.8. The front view uses the sine to lower the wall's inner top edges, the plan the cosine to
// shift them back.
double FrontFaceTilt(const DesignCase& bi) {
  const double rise = bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::前壁鉛直部高);
  // The exact test for zero prevents a division by zero; callers then get sine 0 and cosine 1, as
  // for a vertical wall.
  return rise == 0 ? 0.0 : std::atan(bi.寸法(寸法項目::前壁水平距離) / rise);
}

void DrawFrontViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                           std::int32_t AdjustType, std::int32_t DrawFlags, double scale) {
  FigureWriter g;
  SetUp(g, Out, Origin, FrameWidth, FrameHeight, 0, bi.寸法(寸法項目::全高さ), bi.寸法(寸法項目::全幅), 0, AdjustType, scale);

  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚);
  const double Tz = bi.寸法(寸法項目::前壁厚), Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);
  const double theta = FrontFaceTilt(bi);
  // Thickness is measured at right angles to the leaning face, so going into the wall from its top
  // also goes down by the sine. With sine 0.6, H = 10 and Tz = Sh = 0.5, yA is 9.7 and yB is 9.4.
  const double yB = H - (Tz + Sh) * std::sin(theta);
  const double yA = H - Tz * std::sin(theta);
  // Free width on either side of the counterfort and its two haunches: B = 10, Sh = 0.5 and Tf =
  // 0.4 give 4.3, and 4.3 + 0.5 + 0.4 + 0.5 + 4.3 = 10.
  const double X1 = (B - 2 * Sh - Tf) / 2;

  const auto line = [&](double x1, double y1, double x2, double y2, std::int16_t width) {
    g.LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, 0, width);
  };
  line(0, 0, 0, H, 5);
  line(0, H, B, H, 5);
  line(B, H, B, 0, 5);
  line(B, 0, 0, 0, 5);
  // Contour of the left bay, left open at x = 0 because the block's side line closes it. The right
  // bay is the same list with x replaced by B - x, so the two must be edited together.
  const PlanePoint left[6] = {{0, yA}, {X1, yA}, {X1 + Sh, yB}, {X1 + Sh, Tt + Sh}, {X1, Tt}, {0, Tt}};
  for (int i = 0; i < 5; ++i) g.LineD(left[i], left[i + 1], 0, 5);
  const PlanePoint right[6] = {{B, yA}, {B - X1, yA}, {B - X1 - Sh, yB}, {B - X1 - Sh, Tt + Sh}, {B - X1, Tt}, {B, Tt}};
  for (int i = 0; i < 5; ++i) g.LineD(right[i], right[i + 1], 0, 5);
  // The remaining haunch edges use line width 3 to stand back from the contour's 5.
  line(X1, yA, X1, Tt, 3);
  line(B - X1, yA, B - X1, Tt, 3);
  line(0, Tt + Sh, X1 + Sh, Tt + Sh, 3);
  line(B, Tt + Sh, B - X1 - Sh, Tt + Sh, 3);
  if ((DrawFlags & 2) == 0) return;

  g.LineD(PlanePoint{B / 2, -0.1 * H}, PlanePoint{B / 2, 1.1 * H}, 3, 1);
  const std::string m = bi.fmt傾斜前壁外形();
  const auto label = [&](double v) { return FormatFixed(v, m); };
  g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, H}, -200, label(bi.寸法(寸法項目::全高さ)), 2, kNone, 70);
  // The four heights add up to H: with Tt = 0.6 and the figures above, 0.3 + 8.6 + 0.5 + 0.6 = 10.
  g.MeasureH(PlanePoint{0, H}, PlanePoint{0, yA}, -100, label(H - yA), 2, kNone, 70);
  g.MeasureH(PlanePoint{0, yA}, PlanePoint{0, Tt + Sh}, -100, label(yA - Tt - Sh), 2, kNone, 70);
  g.MeasureH(PlanePoint{0, Tt + Sh}, PlanePoint{0, Tt}, -100, label(bi.寸法(寸法項目::ハンチ厚)), 6, kNone, 70);
  g.MeasureH(PlanePoint{0, Tt}, PlanePoint{0, 0}, -100, label(bi.寸法(寸法項目::底版厚)), 2, kNone, 70);
  g.MeasureW(PlanePoint{0, H}, PlanePoint{B, H}, 200, label(bi.寸法(寸法項目::全幅)), 4, kNone, 70);
  g.MeasureW(PlanePoint{0, H}, PlanePoint{X1, H}, 100, label(X1), 4, kNone, 70);
  g.MeasureW(PlanePoint{B, H}, PlanePoint{B - X1, H}, 100, label(X1), 4, kNone, 70);
  g.MeasureW(PlanePoint{X1 + Sh, H}, PlanePoint{B - X1 - Sh, H}, 100, label(bi.寸法(寸法項目::扶壁厚)), 4, kNone, 70);
  g.MeasureW(PlanePoint{X1, H}, PlanePoint{X1 + Sh, H}, 100, label(bi.寸法(寸法項目::ハンチ厚)), 8, kNone, 70);
  g.MeasureW(PlanePoint{B - X1, H}, PlanePoint{B - X1 - Sh, H}, 100, label(bi.寸法(寸法項目::ハンチ厚)), 8, kNone, 70);
}

BlockViews::SectionDrawn DrawSectionViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out,
                                                 const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                                                 const PlaneRect& DataRect, std::int32_t AdjustType,
                                                 std::int32_t DrawFlags, const SlabLayerLoads* slabLayers,
                                                 std::optional<double> centreOfGravity) {
  FigureWriter g;
  // The scale goes in as 0 here, unlike the other two views, and the value that comes back is
  // returned to the caller.
  const double scale = SetUp(g, Out, Origin, FrameWidth, FrameHeight, DataRect.left, DataRect.top, DataRect.right,
                             DataRect.bottom, AdjustType, 0);

  const double H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), L = bi.寸法(寸法項目::全奥行);
  const double Lz = bi.寸法(寸法項目::前壁水平距離), Ha = bi.寸法(寸法項目::前壁鉛直部高), Sh = bi.寸法(寸法項目::ハンチ厚);
  using enum 傾斜前壁外形項目;
  const auto q = [&](傾斜前壁外形項目 item) { return bi.傾斜前壁外形(item); };

  const PlanePoint outline[7] = {{0, 0}, {0, Ha}, {Lz, H}, {q(ハンチ背面上端x), q(扶壁天端高)}, {L, q(扶壁天端高)}, {L, 0}, {0, 0}};
  g.PolylineD(outline, 7, true, 0, 5);
  // While the slab haunch ends below the bend of the front face, the wall's back has a vertical
  // stretch from Ha down to Tt + Sh: Tt + Sh = 1.1 against Ha = 4. If the haunch reaches the bend
  // or passes it, as with Ha = 1.0, that stretch vanishes and the sloping back runs straight to
  // the haunch.
  if (Tt + Sh < Ha) {
    const PlanePoint back[5] = {{q(前壁背面上端x), q(前壁背面上端y)}, {q(底版ハンチ上端x), Ha}, {q(底版ハンチ上端x), Tt + Sh}, {q(ハンチ背面下端x), Tt}, {L, Tt}};
    g.PolylineD(back, 5, false, 0, 5);
    const PlanePoint haunch[3] = {{q(ハンチ背面上端x), q(扶壁天端高)}, {q(ハンチ背面下端x), Ha}, {q(ハンチ背面下端x), Tt + Sh}};
    g.PolylineD(haunch, 3, false, 0, 3);
  } else {
    const PlanePoint back[4] = {{q(前壁背面上端x), q(前壁背面上端y)}, {q(底版ハンチ上端x), Tt + Sh}, {q(ハンチ背面下端x), Tt}, {L, Tt}};
    for (int i = 0; i < 3; ++i) g.LineD(back[i], back[i + 1], 0, 5);
    g.LineD(PlanePoint{q(ハンチ背面上端x), q(扶壁天端高)}, PlanePoint{q(ハンチ背面下端x), Tt}, 0, 3);
  }
  g.LineD(PlanePoint{q(底版ハンチ上端x), Tt + Sh}, PlanePoint{L, Tt + Sh}, 0, 3);

  std::int16_t levelOffset = 0;
  const std::int16_t levelTextOffset = 0;
  if ((DrawFlags & 0x0002) != 0) {
    SectionDimensions(g, bi);
    // Moves the level lines out past the dimension rows at -100 and -200 on the sea side. Levels
    // on the land side keep offset 0.
    levelOffset += 250;
  }
  // The order of the overlays matters: a level text gives way to texts written before it, so the
  // dimensions and R.W.L. keep their places ahead of the block's elevations and the crown's.
  if ((DrawFlags & 0x1000) != 0) SectionOverlays::DrawResidualWaterLevel(bi, g, 0, 9, levelOffset);
  if ((DrawFlags & 0x0004) != 0) SectionOverlays::DrawLevelMarks(bi, g, 0, 9, levelOffset);
  if ((DrawFlags & 0x0008) != 0) SectionOverlays::DrawLevelText(bi, g, L, 10, levelTextOffset);
  if ((DrawFlags & 0x0100) != 0) SectionBaseSlab(g, bi, slabLayers);
  if ((DrawFlags & 0x0400) != 0) WeightPieces::DrawCgPartsInclined(bi, g);
  // value() throws std::bad_optional_access when this flag is set without a centre of gravity.
  if ((DrawFlags & 0x0800) != 0) SectionHangingBars(g, bi, H, L, centreOfGravity.value());

  return {g.GraphX(bi.寸法(寸法項目::全奥行)), scale};
}

void DrawPlanViewInclined(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                          std::int32_t AdjustType, std::int32_t DrawFlags, double scale,
                          std::optional<double> centreOfGravity) {
  FigureWriter g;
  const double B = bi.寸法(寸法項目::全幅), L = bi.寸法(寸法項目::全奥行);
  // In plan, x runs along the depth L and y along the width B, so the data rectangle has B as its
  // top.
  SetUp(g, Out, Origin, FrameWidth, FrameHeight, 0, B, L, 0, AdjustType, scale);

  const double Tz = bi.寸法(寸法項目::前壁厚), Lz = bi.寸法(寸法項目::前壁水平距離), Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);
  const double theta = FrontFaceTilt(bi);
  // Inner edges of the wall and of its haunch at the top, moved back by the cosine: Lz = 4.5,
  // cosine 0.8 and Tz = Sh = 0.5 give xi = 4.9 and xh = 5.3.
  const double xi = Lz + Tz * std::cos(theta);
  const double xh = Lz + (Tz + Sh) * std::cos(theta);
  const double yc = B / 2;
  const double yu = Tf / 2 + yc;
  const double yl = yc - Tf / 2;
  // Same free width as X1 in the front view. a + Sh equals yl, so the dimensions below meet the
  // drawn counterfort faces.
  const double a = (B - 2 * Sh - Tf) / 2;

  const PlanePoint corner[4] = {{0, 0}, {0, B}, {L, B}, {L, 0}};
  for (int i = 0; i < 4; ++i) g.LineD(corner[i], corner[(i + 1) % 4], 0, 5);
  g.LineD(PlanePoint{Lz, B}, PlanePoint{Lz, 0}, 0, 3);
  // Follows the wall's inner edge to the haunch, cuts across it to the counterfort face and runs
  // to the back. The lower list mirrors it about yc.
  const PlanePoint upper[4] = {{xi, B}, {xi, yu + Sh}, {xh, yu}, {L, yu}};
  for (int i = 0; i < 3; ++i) g.LineD(upper[i], upper[i + 1], 0, 3);
  g.LineD(PlanePoint{xi, yu + Sh}, PlanePoint{L, yu + Sh}, 0, 3);
  const PlanePoint lower[4] = {{xi, 0}, {xi, yl - Sh}, {xh, yl}, {L, yl}};
  for (int i = 0; i < 3; ++i) g.LineD(lower[i], lower[i + 1], 0, 3);
  g.LineD(PlanePoint{xi, yl - Sh}, PlanePoint{L, yl - Sh}, 0, 3);

  const std::string m = bi.fmt傾斜前壁外形(), w = bi.fmt寸法();
  if ((DrawFlags & 2) != 0) {
    g.LineD(PlanePoint{L + 0.1 * L, yc}, PlanePoint{-0.1 * L, yc}, 3, 1);
    g.MeasureW(PlanePoint{0, 0}, PlanePoint{L, 0}, -200, FormatFixed(bi.寸法(寸法項目::全奥行), m), 4, kNone, 70);
    g.MeasureW(PlanePoint{0, 0}, PlanePoint{Lz, 0}, -100, FormatFixed(bi.寸法(寸法項目::前壁水平距離), m), 4, kNone, 70);
    g.MeasureW(PlanePoint{Lz, 0}, PlanePoint{L, 0}, -100, FormatFixed(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::前壁水平距離), m), 4, kNone, 70);
    g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, B}, -200, FormatFixed(bi.寸法(寸法項目::全幅), m), 2, kNone, 70);
    g.MeasureH(PlanePoint{L, 0}, PlanePoint{L, a}, 100, FormatFixed(a, m), 2, kNone, 70);
    g.MeasureH(PlanePoint{L, B}, PlanePoint{L, B - a}, 100, FormatFixed(a, m), 2, kNone, 70);
    g.MeasureH(PlanePoint{L, a + Sh}, PlanePoint{L, B - a - Sh}, 100, FormatFixed(bi.寸法(寸法項目::扶壁厚), m), 2, kNone, 70);
    g.MeasureH(PlanePoint{L, a}, PlanePoint{L, a + Sh}, 100, FormatFixed(bi.寸法(寸法項目::ハンチ厚), m), 6, kNone, 70);
    g.MeasureH(PlanePoint{L, B - a}, PlanePoint{L, B - a - Sh}, 100, FormatFixed(bi.寸法(寸法項目::ハンチ厚), m), 6, kNone, 70);
  }
  // The lifting part depends on its own flag and is drawn even when the dimensions are switched
  // off.
  if ((DrawFlags & 0x800) == 0) return;

  // The two front-wall-side bars and the counterfort-side bar joined to
  // the lifting point above the centre of gravity.
  const double b = bi.吊筋(吊筋項目::吊筋間隔大);
  // As in the section, setting the flag without a centre of gravity throws here, after the plan
  // itself has been drawn.
  const double xG = centreOfGravity.value();
  g.LineD(PlanePoint{bi.吊筋(吊筋項目::前壁側位置), B / 2 - b / 2}, PlanePoint{xG, B / 2}, 0, 5);
  g.LineD(PlanePoint{bi.吊筋(吊筋項目::前壁側位置), b / 2 + B / 2}, PlanePoint{xG, B / 2}, 0, 5);
  g.LineD(PlanePoint{xG, B / 2}, PlanePoint{bi.吊筋(吊筋項目::扶壁側位置), B / 2}, 0, 5);
  const auto height = [&](double y1, double y2, std::int16_t offset, double value, std::int32_t pos) {
    g.MeasureH(PlanePoint{0, y1}, PlanePoint{0, y2}, offset, FormatFixed(value, m), pos, kNone, 70);
  };
  height(0, B, -300, bi.寸法(寸法項目::全幅), 2);
  // Second row, splitting the width at the bars: 2 + 6 + 2 for the figures above; the -100 row
  // adds half the spacing, 3.
  height(0, B / 2 - b / 2, -200, (bi.寸法(寸法項目::全幅) - b) / 2, 2);
  height(b / 2 + B / 2, B / 2 - b / 2, -200, b, 6);
  height(B, b / 2 + B / 2, -200, (bi.寸法(寸法項目::全幅) - b) / 2, 2);
  height(B / 2, B / 2 - b / 2, -100, b / 2, 6);
  const auto width = [&](double x1, double y, double x2, std::int16_t offset, double value) {
    g.MeasureW(PlanePoint{x1, y}, PlanePoint{x2, y}, offset, FormatFixed(value, w), 4, kNone, 70);
  };
  width(0, B, L, 200, bi.寸法(寸法項目::全奥行));
  width(0, B, bi.吊筋(吊筋項目::前壁側位置), 100, bi.吊筋(吊筋項目::前壁側位置));
  width(bi.吊筋(吊筋項目::前壁側位置), B, bi.吊筋(吊筋項目::扶壁側位置), 100, bi.吊筋(吊筋項目::扶壁側位置) - bi.吊筋(吊筋項目::前壁側位置));
  // Same condition as in the section: the piece behind the rear bar appears if 扶壁側設置幅 has a value.
  if (bi.吊筋(吊筋項目::扶壁側設置幅) > kNone) width(bi.吊筋(吊筋項目::扶壁側位置), B, L, 100, bi.寸法(寸法項目::全奥行) - bi.吊筋(吊筋項目::扶壁側位置));
  width(bi.吊筋(吊筋項目::前壁側位置), 0, xG, -100, xG - bi.吊筋(吊筋項目::前壁側位置));
}

}  // namespace InclinedBlockViews
