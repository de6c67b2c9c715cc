/*
 * Draws the block's cross-section as lines computed from the dimensions of the case, with x
 * running from the toe and y up from the base. DrawSketchOutline picks the upright or the leaning
 * front wall by block type. Both variants prepare a graph of their own through SetUp, draw the
 * silhouette and then the inner and haunch lines, and return the block's drawn width.
 */
#include "ui/sketch/LoadSketchOutline.h"

#include <cmath>

#include "design/DesignCase.h"
#include "ui/sketch/ScreenGraph.h"

namespace {

// Grey levels of the outline.
constexpr std::int32_t kSilhouette = 5;
constexpr std::int32_t kInnerFace = 4;
constexpr std::int32_t kHaunch = 3;

// The graph of the outline: bound to the picture box, framed, one common
// scale anchored as vAdjustType says, no frame line.
void SetUp(ScreenGraph& g, SketchCanvas& pic, const PlanePoint& origin, double width, double height, const PlaneRect& rect,
           std::int32_t vAdjustType) {
  g.SetPicBox(pic);
  // The frame and the data range are set before GraphFrameAdjust fits one to the other; the scale
  // it takes as an argument is not used afterwards.
  g.SetFrame(origin, width, height);
  g.SetDataRect(rect.left, rect.top, rect.right, rect.bottom);
  double scale = 0;
  g.GraphFrameAdjust(vAdjustType, scale);
  g.Drawframe(pic, false);
}

}  // namespace

namespace LoadSketchOutline {

double DrawSketchOutline(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width, double height,
                         const PlaneRect& rect, std::int32_t vAdjustType) {
  if (bi.形状種類() == 2)
    return DrawSketchOutlineInclined(bi, pic, origin, width, height, rect, vAdjustType);
  return DrawSketchOutlineVertical(bi, pic, origin, width, height, rect, vAdjustType);
}

double DrawSketchOutlineVertical(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                                 double height, const PlaneRect& rect, std::int32_t vAdjustType) {
  ScreenGraph g;
  SetUp(g, pic, origin, width, height, rect, vAdjustType);

  const double B3 = bi.寸法(寸法項目::全奥行), H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), Tz = bi.寸法(寸法項目::前壁厚);
  const double La = bi.寸法(寸法項目::フーチング長), Ha = bi.寸法(寸法項目::フーチング厚), Sa = bi.寸法(寸法項目::フーチングハンチ);
  const double Sh = bi.寸法(寸法項目::ハンチ厚), Lt = bi.寸法(寸法項目::扶壁頂長さ), Hb = bi.寸法(寸法項目::扶壁背面高さ);
  const double Xo = bi.OffsetX();
  const double u = La + Tz;  // land face of the front wall

  // Runs clockwise from the footing's top at the wall round to its outer edge at (0, Ha); the
  // footing's upper side between those two points is left to the switch below, as it differs by
  // type.
  const PlanePoint silhouette[9] = {{La, Ha + Sa}, {La, H},       {u + Sh, H}, {u + Lt, H}, {B3, Tt + Hb},
                                {B3, Tt},      {B3, 0},       {0, 0},      {0, Ha}};
  g.PolylineD(pic, silhouette, 9, false, 0, kSilhouette, -1);

  switch (bi.形状種類()) {
    case 0:  // sloped footing
      g.LineD2(pic, 0, Ha, La, Ha + Sa, 0, kSilhouette);
      break;
    case 1:  // level footing with a haunch into the front wall
      g.LineD2(pic, 0, Ha, La - Sh, Ha, 0, kSilhouette);
      // With La 1.0, Sh 0.2, Ha 0.5 and Sa 0.2 the level part ends at x 0.8 and the haunch climbs
      // to (1.0, 0.7).
      g.LineD2(pic, La - Sh, Ha, La, Ha + Sa, 0, kSilhouette);
      break;
    default:
      break;
  }

  g.LineD2(pic, u, H, u, Tt + Sh, 0, kInnerFace);
  // Sh counts both across and up, which makes the haunch a 45 degree cut between wall and slab.
  g.LineD2(pic, u, Tt + Sh, u + Sh, Tt, 0, kInnerFace);
  g.LineD2(pic, u + Sh, Tt, B3, Tt, 0, kInnerFace);

  g.LineD2(pic, u + Sh, H, u + Sh, Tt, 0, kHaunch);
  g.LineD2(pic, u, Tt + Sh, B3 - Xo, Tt + Sh, 0, kHaunch);

  // The load sketch takes this as the frame width of the diagrams under the block, so they match
  // its drawn base.
  return g.GraphX(bi.寸法(寸法項目::全奥行));
}

double DrawSketchOutlineInclined(const DesignCase& bi, SketchCanvas& pic, const PlanePoint& origin, double width,
                                 double height, const PlaneRect& rect, std::int32_t vAdjustType) {
  ScreenGraph g;
  SetUp(g, pic, origin, width, height, rect, vAdjustType);

  const double B3 = bi.寸法(寸法項目::全奥行), H = bi.寸法(寸法項目::全高さ), Tt = bi.寸法(寸法項目::底版厚), Tz = bi.寸法(寸法項目::前壁厚);
  const double Dh = bi.寸法(寸法項目::前壁水平距離), Hv = bi.寸法(寸法項目::前壁鉛直部高), Sh = bi.寸法(寸法項目::ハンチ厚);
  // Inclination of the front face from the vertical; a wall without an
  // inclined part (H = Hv) stands upright, as the dimensions take it.
  const double theta = H - Hv > 0 ? std::atan(Dh / (H - Hv)) : 0.0;
  const double c = std::cos(theta), s = std::sin(theta);

  // The wall's top edge is square to the leaning face, so a thickness t moves a point t * c
  // sideways and t * s down. For Dh 3 and H - Hv 4, c is 0.8 and s is 0.6; a t of 0.5 then gives
  // 0.4 and 0.3.
  const PlanePoint P[7] = {{0, 0},
                       {0, Hv},
                       {Dh, H},
                       {Dh + (Tz + Sh) * c, H - (Tz + Sh) * s},
                       {B3, H - (Tz + Sh) * s},
                       {B3, 0},
                       {0, 0}};
  for (int i = 0; i <= 6; ++i) g.LineD(pic, P[i], P[(i + 1) % 7], 0, kSilhouette);

  // Measured horizontally the leaning wall is Tz / c thick: with c 0.8, a Tz of 0.4 spans 0.5.
  const PlanePoint Q[4] = {{Dh + Tz * c, H - Tz * s},
                       {Tz / c + Sh * std::tan(theta), Tt + Sh},
                       {(Tz + Sh) / c, Tt},
                       {B3, Tt}};
  g.PolylineD(pic, Q, 4, false, 0, kSilhouette, -1);

  g.LineD(pic, P[3], Q[2], 0, kHaunch);
  g.LineD(pic, Q[1], PlanePoint{B3, Tt + Sh}, 0, kHaunch);

  return g.GraphX(bi.寸法(寸法項目::全奥行));
}

}  // namespace LoadSketchOutline
