// The cross-section of the shape types with a vertical front wall: the
// outline of the block seen along its length (the counterfort its land-side
// part), the inner edges of the front wall, base slab and haunches, and the
// overlays that the flag word selects, in a fixed order.
#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "figures/block/SectionOverlays.h"
#include "figures/block/BlockViews.h"
#include "figures/block/WeightPieces.h"
#include "figures/CounterfortOverlays.h"
#include "printfile/FigureWriter.h"

namespace BlockViews {

namespace {

constexpr double kNone = Numerics::NoValue;

// Bit 0x8000 taken as a 16-bit constant widened with its sign: bit 15 or
// any higher bit.
constexpr std::int32_t kCounterfortDepths = static_cast<std::int32_t>(static_cast<std::int16_t>(0x8000));

// The set-up values and named points of the section (data coordinates).
struct Section {
  double endX = 0, frontX = 0, backX = 0, topY = 0, slabY = 0, toeTopY = 0, wallFootY = 0;

  PlanePoint ToeBottom() const { return {0, 0}; }
  PlanePoint ToeTop() const { return {0, toeTopY}; }
  PlanePoint WallFoot() const { return {frontX, wallFootY}; }
  PlanePoint WallTopFront() const { return {frontX, topY}; }
  PlanePoint WallTopBack() const { return {backX, topY}; }
  PlanePoint HeelTop() const { return {endX, slabY}; }
  PlanePoint HeelBottom() const { return {endX, 0}; }
};

std::string Label(double value, const std::string& mask) { return FormatFixed(value, mask); }

// ------------------------------------------------------------ dimensions

// The overall height on the sea side, the rows above the top and below the
// underside, the slab thickness and the counterfort's land-side height.
void MainDimensions(FigureWriter& g, const DesignCase& bi) {
  const std::string m = bi.fmt傾斜前壁外形();
  const PlanePoint toeBottom{0, 0};
  const PlanePoint wallTopFront{bi.寸法(寸法項目::フーチング長), bi.寸法(寸法項目::全高さ)};
  const PlanePoint wallTopBack{bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚), bi.寸法(寸法項目::全高さ)};
  const PlanePoint cfTopEnd{bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚) + bi.寸法(寸法項目::扶壁頂長さ), bi.寸法(寸法項目::全高さ)};
  const PlanePoint cfBackTop{bi.寸法(寸法項目::全奥行), bi.寸法(寸法項目::底版厚) + bi.寸法(寸法項目::扶壁背面高さ)};
  const PlanePoint heelTop{bi.寸法(寸法項目::全奥行), bi.寸法(寸法項目::底版厚)};
  const PlanePoint heelBottom{bi.寸法(寸法項目::全奥行), 0};
  const PlanePoint frontBottom{bi.寸法(寸法項目::フーチング長), 0};
  const PlanePoint backBottom{bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚), 0};

  const bool noFooting = bi.形状種類() == 3;
  g.MeasureH(toeBottom, wallTopFront, noFooting ? -100 : -200, Label(bi.寸法(寸法項目::全高さ), m), 2, kNone, 70);
  g.MeasureW(wallTopFront, cfBackTop, 200, Label(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長), m), 4, kNone, 70);
  g.MeasureW(wallTopFront, wallTopBack, 100, Label(bi.寸法(寸法項目::前壁厚), m), 4, kNone, 70);
  g.MeasureW(wallTopBack, cfTopEnd, 100, Label(bi.寸法(寸法項目::扶壁頂長さ), m), 8, kNone, 70);
  g.MeasureW(cfBackTop, cfTopEnd, 100, Label(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長) - bi.寸法(寸法項目::前壁厚) - bi.寸法(寸法項目::扶壁頂長さ), m), 4, kNone,
             70);
  if (bi.形状種類() == 3) {
    g.MeasureW(toeBottom, heelBottom, -200, Label(bi.寸法(寸法項目::全奥行), m), 4, kNone, 70);
  } else {
    g.MeasureW(toeBottom, heelBottom, -300, Label(bi.寸法(寸法項目::全奥行), m), 4, kNone, 70);
    g.MeasureW(toeBottom, frontBottom, -200, Label(bi.寸法(寸法項目::フーチング長), m), 4, kNone, 70);
    g.MeasureW(frontBottom, heelBottom, -200, Label(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長), m), 4, kNone, 70);
  }
  g.MeasureW(frontBottom, backBottom, -100, Label(bi.寸法(寸法項目::前壁厚), m), 4, kNone, 70);
  g.MeasureW(backBottom, heelBottom, -100, Label(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長) - bi.寸法(寸法項目::前壁厚), m), 4, kNone, 70);
  g.MeasureH(heelBottom, heelTop, 100, Label(bi.寸法(寸法項目::底版厚), m), 2, kNone, 70);
  if (bi.寸法(寸法項目::扶壁背面高さ) > 0.0001) g.MeasureH(heelTop, cfBackTop, 100, Label(bi.寸法(寸法項目::扶壁背面高さ), m), 6, kNone, 70);
}

// The footing column on the sea side and the haunch thickness twice.
void DetailDimensions(FigureWriter& g, const DesignCase& bi) {
  const std::string m = bi.fmt傾斜前壁外形();
  if (bi.形状種類() != 3) {
    const PlanePoint toeBottom{0, 0}, toeTop{0, bi.寸法(寸法項目::フーチング厚)};
    const PlanePoint wallFoot{bi.寸法(寸法項目::フーチング長), bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ)};
    const PlanePoint wallTopFront{bi.寸法(寸法項目::フーチング長), bi.寸法(寸法項目::全高さ)};
    g.MeasureH(toeBottom, toeTop, -100, Label(bi.寸法(寸法項目::フーチング厚), m), 2, kNone, 70);
    // The base of the footing column, so the rest of the front face stands
    // on the same line.
    const double base = g.MeasureH(wallFoot, toeTop, -100, Label(bi.寸法(寸法項目::フーチングハンチ), m), 6, kNone, 70);
    g.MeasureH(wallFoot, wallTopFront, -100, Label(bi.寸法(寸法項目::全高さ) - bi.寸法(寸法項目::フーチング厚) - bi.寸法(寸法項目::フーチングハンチ), m), 6, base, 70);
  }
  const double backX = bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚);
  g.MeasureW(PlanePoint{backX, bi.寸法(寸法項目::全高さ) / 3}, PlanePoint{backX + bi.寸法(寸法項目::ハンチ厚), bi.寸法(寸法項目::全高さ) / 3}, 0,
             Label(bi.寸法(寸法項目::ハンチ厚), m), 4, kNone, 70);
  const double x = 2 * bi.寸法(寸法項目::全奥行) / 3;
  g.MeasureH(PlanePoint{x, bi.寸法(寸法項目::底版厚)}, PlanePoint{x, bi.寸法(寸法項目::底版厚) + bi.寸法(寸法項目::ハンチ厚)}, 0, Label(bi.寸法(寸法項目::ハンチ厚), m), 2, kNone,
             70);
}

// The counterfort check sections: in one column left of the toe the slab
// thickness and the height ranges (Ａ) to (Ｃ) between the top of the slab,
// the check levels and the top, each range marked beside the front face;
// then the one counterfort overlay the flag word asks for.
void CounterfortSectionMarks(FigureWriter& g, const DesignCase& bi, std::int32_t DrawFlags,
                             const LimitStateResults* results) {
  const std::string m = bi.fmt傾斜前壁外形();
  const double topY = bi.寸法(寸法項目::全高さ);
  const double slabY = bi.寸法(寸法項目::底版厚);
  const double frontX = bi.寸法(寸法項目::フーチング長);
  const double level0 = slabY + bi.検討扶壁(0);
  const double level1 = slabY + bi.検討扶壁(1);
  g.MeasureH(PlanePoint{0, 0}, PlanePoint{frontX, slabY}, -100, Label(bi.寸法(寸法項目::底版厚), m), 2, kNone, 70);

  // The range from lower to upper, on the column of the first range, and
  // its mark ending 80 units left of the front face at its mid-height.
  double xRef = 0;
  bool first = true;
  const auto range = [&](double lower, double upper, const char* mark) {
    const double base = g.MeasureH(PlanePoint{frontX, lower}, PlanePoint{0, upper}, -100, Label(upper - lower, m), 6,
                                   first ? kNone : xRef, 70);
    if (first) xRef = base;
    first = false;
    PlanePoint anchor;
    g.GraphPoint(PlanePoint{frontX, (lower + upper) / 2}, anchor);
    // Where the dimensions beside the face are in the way (no footing in
    // front of the wall), a text height higher or lower, or right of the
    // face.
    const double s = g.FontSize();
    const FigureWriter::TextPlace places[] = {{PlanePoint{anchor.x - 80, anchor.y}, 6},
                                              {PlanePoint{anchor.x - 80, anchor.y - s}, 6},
                                              {PlanePoint{anchor.x - 80, anchor.y + s}, 6},
                                              {PlanePoint{anchor.x + 80, anchor.y}, 2}};
    g.TextClearG(mark, places, 0, g.FontSize(), false);
  };
  const std::int16_t n = bi.検討扶壁数();
  range(slabY, n < 2 ? topY : level0, "(Ａ)");
  if (n > 1) range(level0, n == 3 ? level1 : topY, "(Ｂ)");
  if (n == 3) range(level1, topY, "(Ｃ)");

  if ((DrawFlags & 0x2000) != 0) {
    CounterfortOverlays::DrawCounterfortSection(bi, results, g);
  } else if ((DrawFlags & 0x4000) != 0) {
    CounterfortOverlays::DrawCounterfortHeights(bi, results, g);
  } else {
    CounterfortOverlays::DrawCounterfortDepths(bi, results, g);
  }
}

// The footing chapter: thickness and haunch left of the toe, the footing
// length and the rest of the base below, the whole base further down.
void FootingDimensions(FigureWriter& g, const DesignCase& bi, const Section& s) {
  const std::string m = bi.fmt傾斜前壁外形();
  g.MeasureH(s.ToeBottom(), s.ToeTop(), -100, Label(bi.寸法(寸法項目::フーチング厚), m), 2, kNone, 70);
  g.MeasureH(s.WallFoot(), s.ToeTop(), -100, Label(bi.寸法(寸法項目::フーチングハンチ), m), 6, kNone, 70);
  g.MeasureW(s.ToeBottom(), s.HeelBottom(), -200, Label(bi.寸法(寸法項目::全奥行), m), 4, kNone, 70);
  const double footing = bi.寸法(寸法項目::フーチング長);
  const PlanePoint faceBottom{0 + footing, 0};
  g.MeasureW(s.ToeBottom(), faceBottom, -100, Label(footing, m), 8, kNone, 70);
  g.MeasureW(faceBottom, s.HeelBottom(), -100, Label(bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長), m), 4, kNone, 70);
}

// The base-slab chapter: crown, surcharge, crown and fill elevations, the
// residual water level, the backfill layers and the check positions.
void BaseSlabOverlay(FigureWriter& g, const DesignCase& bi, const Section& s, const SlabLayerLoads* slabLayers) {
  const double crownH = bi.形状標高(形状標高項目::天端高) - bi.据付高();
  const double fillH = bi.形状標高(形状標高項目::盛土高) - bi.据付高();
  const double waterH = bi.潮位(潮位項目::RWL) - bi.据付高();
  const double x1 = bi.BaseSlabSt() != 0 ? bi.寸法(寸法項目::フーチング長) : bi.寸法(寸法項目::前壁中心);
  const double x2 = x1 + bi.寸法(寸法項目::底版半スパン);

  const PlanePoint crownFront{s.frontX, crownH};
  const PlanePoint fillEnd{s.endX, fillH};
  const PlanePoint waterEnd{s.endX, waterH};
  const PlanePoint crownEnd{s.endX, crownH};
  const PlanePoint crown[5] = {s.WallTopFront(), crownFront, {s.frontX + 0.5, crownH},
                           {s.frontX + 0.5 + (crownH - s.topY + 0.2) * 0.3, s.topY - 0.2},
                           {s.frontX + bi.寸法(寸法項目::前壁厚), s.topY - 0.2}};
  g.PolylineD(crown, 5, false, 0, 5);
  SectionOverlays::DrawSurcharge(g, crownFront, fillEnd);
  SectionOverlays::DrawGroundLevelText(g, FormatFixed(bi.形状標高(形状標高項目::天端高), bi.fmt潮位()), PlanePoint{0, crownH}, true);
  SectionOverlays::DrawGroundLevelText(g, FormatFixed(bi.形状標高(形状標高項目::盛土高), bi.fmt潮位()), fillEnd, false);
  // R.W.L below the base of a block that stands above the water is not
  // drawn under the block, nor measured.
  const bool waterOnBlock = waterH >= 0;
  if (waterOnBlock) g.LineD(PlanePoint{0, waterH}, waterEnd, 0, 1);

  const std::string m = bi.fmt傾斜前壁外形();
  const std::int16_t layers = SlabSoilLayers::EarthLayerCount(bi);
  if (slabLayers != nullptr && layers >= 2) {
    const int p = bi.検討底盤() + 1;
    const auto layer = [&](double yTop, double h, std::int32_t pos) {
      g.MeasureH(PlanePoint{s.endX, yTop - h}, PlanePoint{s.endX, yTop}, 400, Label(h, m), pos, kNone, 70);
    };
    layer(fillH, slabLayers->LayerHeight[p][0][1], 2);
    double y = fillH - SlabSoilLayers::SoilLayerHeight(bi, bi.形状標高(形状標高項目::盛土高), bi.潮位(潮位項目::RWL), 1, 1);
    std::int32_t t = 2;
    const int parts[5][2] = {{0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}};
    const int n = layers == 3 ? 5 : 3;
    for (int i = 0; i < n; ++i) {
      const double h = slabLayers->LayerHeight[p][parts[i][0]][parts[i][1]];
      if (h > 0) {
        t = t == 2 ? 6 : 2;
        layer(y, h, t);
        y = y - h;
      }
    }
  }

  const std::string w = bi.fmt寸法();
  g.MeasureH(s.HeelBottom(), fillEnd, 300, Label(bi.形状標高(形状標高項目::盛土高) - bi.据付高(), m), 2, kNone, 70);
  g.MeasureH(s.HeelBottom(), s.HeelTop(), 200, Label(bi.寸法(寸法項目::底版厚), m), 6, kNone, 70);
  // A dimension is a length: R.W.L below the slab top (in the slab of a
  // block set at it) is as far below it as the line is drawn.
  if (waterOnBlock) {
    g.MeasureH(s.HeelTop(), waterEnd, 200, Label(std::fabs(bi.潮位(潮位項目::RWL) - bi.据付高() - bi.寸法(寸法項目::底版厚)), m), 2, kNone, 70);
    g.MeasureH(waterEnd, fillEnd, 200, Label(bi.形状標高(形状標高項目::盛土高) - bi.潮位(潮位項目::RWL), m), 2, kNone, 70);
    g.MeasureH(waterEnd, crownEnd, 100, Label(bi.形状標高(形状標高項目::天端高) - bi.潮位(潮位項目::RWL), m), 2, kNone, 70);
  }
  g.MeasureW(s.ToeBottom(), s.HeelBottom(), -200, Label(bi.寸法(寸法項目::全奥行), m), 4, kNone, 70);
  const PlanePoint check1{x1, 0}, check2{x2, 0};
  g.MeasureW(s.ToeBottom(), check1, -100, Label(x1, w), 8, kNone, 70);
  if (bi.検討底盤() == 1) {
    g.MeasureW(check1, check2, -100, Label(bi.寸法(寸法項目::底版半スパン), w), 4, kNone, 70);
    g.MeasureW(check2, s.HeelBottom(), -100, Label(bi.寸法(寸法項目::底版半スパン), w), 4, kNone, 70);
  } else {
    g.MeasureW(check1, s.HeelBottom(), -100, Label(s.endX - x1, w), 4, kNone, 70);
  }
}

// The lifting arrangement: the hole, the slings from the lifting points to
// the hook, their dimensions and the lifting angles.
void HangingBars(FigureWriter& g, const DesignCase& bi, const Section& s, double xG) {
  const PlanePoint front{bi.吊筋(吊筋項目::前壁側位置), bi.吊筋(吊筋項目::前壁側吊筋高)};
  const PlanePoint hook{xG, bi.吊筋(吊筋項目::吊点高)};
  const PlanePoint rear{bi.吊筋(吊筋項目::扶壁側位置), bi.吊筋(吊筋項目::扶壁側吊筋高)};
  if (bi.吊筋状態() == 1) g.CircleD(rear, bi.寸法(寸法項目::ハンチ厚) / 2, 1);
  const PlanePoint slings[3] = {front, hook, rear};
  g.PolylineD(slings, 3, false, 0, 5);

  const std::string h = bi.fmt傾斜前壁外形(), w = bi.fmt寸法();
  const PlanePoint cfBackTop{bi.寸法(寸法項目::全奥行), bi.寸法(寸法項目::底版厚) + bi.寸法(寸法項目::扶壁背面高さ)};
  const PlanePoint frontCrest{bi.吊筋(吊筋項目::前壁側位置), bi.寸法(寸法項目::全高さ)};
  const PlanePoint frontHookLevel{bi.吊筋(吊筋項目::前壁側位置), bi.吊筋(吊筋項目::吊点高)};
  const double R1 = g.MeasureH(s.ToeBottom(), s.WallTopFront(), -200, Label(bi.寸法(寸法項目::全高さ), h), 2, kNone, 70);
  g.MeasureH(s.WallTopFront(), hook, -200, Label(bi.吊筋(吊筋項目::吊点立上り高), h), 2, R1, 70);
  const double R2 = g.MeasureH(s.HeelBottom(), rear, 200, Label(bi.吊筋(吊筋項目::扶壁側吊筋高), h), 2, kNone, 70);
  g.MeasureH(rear, hook, 200, Label(bi.吊筋(吊筋項目::吊点高) - bi.吊筋(吊筋項目::扶壁側吊筋高), h), 2, R2, 70);
  g.MeasureW(s.ToeTop(), hook, 200, Label(xG, w), 4, kNone, 70);
  g.MeasureW(hook, cfBackTop, 200, Label(bi.寸法(寸法項目::全奥行) - xG, w), 4, kNone, 70);
  const double R3 = g.MeasureW(frontCrest, hook, 100, Label(xG - bi.吊筋(吊筋項目::前壁側位置), w), 4, kNone, 70);
  g.MeasureW(s.ToeTop(), frontHookLevel, 100, Label(bi.吊筋(吊筋項目::前壁側位置) - 0, w), 8, R3, 70);
  g.MeasureW(hook, rear, 100, Label(bi.吊筋(吊筋項目::扶壁側位置) - xG, w), 8, R3, 70);
  g.MeasureW(rear, cfBackTop, 100, Label(bi.寸法(寸法項目::全奥行) - bi.吊筋(吊筋項目::扶壁側位置), w), 4, R3, 70);

  SectionOverlays::DrawLiftingAngles(g, hook, front, rear, bi.寸法(寸法項目::全高さ), bi.吊筋(吊筋項目::吊点立上り高), bi.吊筋数() != 0);
}

}  // namespace

SectionDrawn DrawSectionViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin,
                                     double FrameWidth, double FrameHeight, const PlaneRect& DataRect,
                                     std::int32_t AdjustType, std::int32_t DrawFlags, const SlabLayerLoads* slabLayers,
                                     const LimitStateResults* results, std::optional<double> centreOfGravity) {
  FigureWriter g;
  g.SetOutput(Out);
  g.KeepLinesOutOfLetters(true);
  g.SetFrame(Origin, FrameWidth, FrameHeight);
  g.SetDataRect(DataRect.left, DataRect.top, DataRect.right, DataRect.bottom);
  double scale = 0;
  g.GraphFrameAdjust(AdjustType, scale);
  g.Drawframe(false);

  Section s;
  s.endX = bi.寸法(寸法項目::全奥行);
  s.frontX = bi.寸法(寸法項目::フーチング長);
  s.backX = s.frontX + bi.寸法(寸法項目::前壁厚);
  s.topY = bi.寸法(寸法項目::全高さ);
  s.slabY = bi.寸法(寸法項目::底版厚);
  s.toeTopY = bi.寸法(寸法項目::フーチング厚);
  s.wallFootY = bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ);

  const double Sh = bi.寸法(寸法項目::ハンチ厚);
  const PlanePoint haunchLineTop{s.backX + Sh, s.topY};
  const PlanePoint cfTopEnd{s.backX + bi.寸法(寸法項目::扶壁頂長さ), s.topY};
  const PlanePoint cfBackTop{s.endX, s.slabY + bi.寸法(寸法項目::扶壁背面高さ)};
  const PlanePoint innerHaunchTop{s.backX, s.slabY + Sh};
  const PlanePoint innerHaunchFoot{s.backX + Sh, s.slabY};
  const PlanePoint footingHaunchStart{s.frontX - Sh, s.toeTopY};
  const PlanePoint haunchEdgeEnd{s.endX - bi.OffsetX(), s.slabY + Sh};

  const PlanePoint outline[9] = {s.WallFoot(),  s.WallTopFront(), haunchLineTop, cfTopEnd,   cfBackTop,
                             s.HeelTop(),   s.HeelBottom(),   s.ToeBottom(), s.ToeTop()};
  g.PolylineD(outline, 9, false, 0, 5);
  const std::int16_t shape = bi.形状種類();
  if (shape == 0) {
    g.LineD(s.ToeTop(), s.WallFoot(), 0, 5);
  } else if (shape == 1) {
    g.LineD(s.ToeTop(), footingHaunchStart, 0, 5);
    g.LineD(footingHaunchStart, s.WallFoot(), 0, 5);
  }
  const PlanePoint corner[4] = {s.WallTopBack(), innerHaunchTop, innerHaunchFoot, s.HeelTop()};
  for (int i = 0; i < 3; ++i) g.LineD(corner[i], corner[i + 1], 0, 4);
  g.LineD(haunchLineTop, innerHaunchFoot, 0, 3);
  g.LineD(innerHaunchTop, haunchEdgeEnd, 0, 3);

  std::int16_t leftClearance = 0;
  const std::int16_t rightClearance = 0;
  const bool counterfort = (DrawFlags & (0x2000 | 0x4000)) != 0 || (DrawFlags & kCounterfortDepths) != 0;
  if ((DrawFlags & 0x0002) != 0 || counterfort) {
    MainDimensions(g, bi);
    leftClearance += 250;
  }
  if ((DrawFlags & 0x0002) != 0) DetailDimensions(g, bi);
  if (counterfort) CounterfortSectionMarks(g, bi, DrawFlags, results);
  if ((DrawFlags & 0x1000) != 0) SectionOverlays::DrawResidualWaterLevel(bi, g, 0, 9, leftClearance);
  if ((DrawFlags & 0x0004) != 0) SectionOverlays::DrawLevelMarks(bi, g, 0, 9, leftClearance);
  if ((DrawFlags & 0x0008) != 0) SectionOverlays::DrawLevelText(bi, g, s.endX, 10, rightClearance);
  if ((DrawFlags & 0x0100) != 0) BaseSlabOverlay(g, bi, s, slabLayers);
  if ((DrawFlags & 0x0200) != 0) FootingDimensions(g, bi, s);
  if ((DrawFlags & 0x0400) != 0) WeightPieces::DrawCgPartsSection(bi, g);
  if ((DrawFlags & 0x0800) != 0) HangingBars(g, bi, s, centreOfGravity.value());

  return {g.GraphX(bi.寸法(寸法項目::全奥行)), scale};
}

}  // namespace BlockViews
