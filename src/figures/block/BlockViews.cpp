// The view dispatchers and the front and plan views of the shape types
// with a vertical front wall (0, 1 and 3). The cross-section is in
// BlockCrossSection.cpp.
#include "figures/block/BlockViews.h"

#include <string>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "figures/block/InclinedBlockViews.h"
#include "printfile/FigureWriter.h"

namespace BlockViews {

namespace {

// Fills the argument between the position code and the last number in the MeasureH and MeasureW
// calls below, where no dimension of these views gives a value.
constexpr double kNone = Numerics::NoValue;

// The graph of a front or plan view: the frame, the data window (left 0,
// top, right, bottom 0) fitted at the section's scale (adjust value 8) or
// by itself, no frame lines.
void SetUpView(FigureWriter& g, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth,
               double FrameHeight, std::int32_t AdjustType, double scale, double top, double right) {
  // The frame and the data window have to be set before GraphFrameAdjust, which fits one to the
  // other. The callers draw only after this has returned, so their coordinates are block
  // dimensions and not figure units.
  g.SetOutput(Out);
  g.KeepLinesOutOfLetters(true);
  g.SetFrame(Origin, FrameWidth, FrameHeight);
  g.SetDataRect(0, top, right, 0);
  g.GraphFrameAdjust(AdjustType, scale);
  g.Drawframe(false);
}

// ------------------------------------------------------------ front view

// Heights on the left end, the overall width and the chain of widths that
// places the counterforts, above the top edge.
void FrontDimensions(FigureWriter& g, const DesignCase& bi) {
  // One mask formats every label of this view, so the parts of a chain show the same decimals as
  // their total.
  const std::string mask = bi.fmt傾斜前壁外形();
  const auto label = [&](double v) { return FormatFixed(v, mask); };
  const double B = bi.寸法(寸法項目::全幅), H = bi.寸法(寸法項目::全高さ);
  const double yF = bi.寸法(寸法項目::フーチング厚), yFH = bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ);

  // Shape type 3 gets no footing chain here, so its overall height takes the inner row at -100.
  // The other types keep that row for three parts that add up to H: with H 5.0, footing 0.5 and
  // haunch 0.2 they read 0.5, 0.2 and 4.3.
  if (bi.形状種類() == 3) {
    g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, H}, -100, label(H), 2, kNone, 70);
  } else {
    g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, H}, -200, label(H), 2, kNone, 70);
    g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, yF}, -100, label(bi.寸法(寸法項目::フーチング厚)), 2, kNone, 70);
    g.MeasureH(PlanePoint{0, yFH}, PlanePoint{0, yF}, -100, label(bi.寸法(寸法項目::フーチングハンチ)), 6, kNone, 70);
    g.MeasureH(PlanePoint{0, yFH}, PlanePoint{0, H}, -100, label(H - bi.寸法(寸法項目::フーチング厚) - bi.寸法(寸法項目::フーチングハンチ)), 2, kNone, 70);
  }
  g.MeasureW(PlanePoint{0, H}, PlanePoint{B, H}, 200, label(B), 4, kNone, 70);

  const double Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);
  const auto piece = [&](double x1, double x2, double value, std::int32_t pos) {
    g.MeasureW(PlanePoint{x1, H}, PlanePoint{x2, H}, 100, label(value), pos, kNone, 60);
  };
  // NCounterfort() is a selector and not a count: 0 stands for one counterfort in the middle of
  // the width, any other value for two. With B 4.0, Tf 0.4 and Sh 0.2, a is (4.0 - 0.4 - 0.4) / 2
  // = 1.6, and 1.6 + 0.2 + 0.4 + 0.2 + 1.6 gives back 4.0.
  if (bi.NCounterfort() == 0) {
    const double a = (B - (Sh + Sh) - Tf) / 2;
    piece(0, a, a, 4);
    // The right half is measured from the right end inwards. The label is made from the value
    // passed in, not from x2 - x1, so the reversed direction does not turn it negative.
    piece(B, B - a, a, 4);
    piece(a + Sh, B - a - Sh, Tf, 4);
    piece(a, a + Sh, Sh, 8);
    piece(B - a, B - a - Sh, Sh, 8);
  } else {
    // Ba runs from the end of the block to the centre line of the nearest counterfort and Bb
    // between the two centre lines, so half or whole thicknesses and the haunches come off to
    // leave the clear widths c and d. Ba 1.0, Bb 2.0, Tf 0.4 and Sh 0.2 give c 0.6 and d 1.2. The
    // nine lengths add up to 2 * Ba + Bb, so the chain ends at B only if the dimensions agree on
    // that.
    const double Ba = bi.寸法(寸法項目::張出長), Bb = bi.寸法(寸法項目::扶壁間長);
    const double c = Ba - Tf / 2 - Sh;
    const double d = Bb - (Sh + Sh) - Tf;
    // Each position from the one before.
    const double lengths[9] = {c, Sh, Tf, Sh, d, Sh, Tf, Sh, c};
    // Runs parallel to lengths: the haunch entries take 8 and the others 4, so both arrays must
    // change together.
    const std::int32_t pos[9] = {4, 8, 4, 8, 4, 8, 4, 8, 4};
    double x = 0;
    for (int i = 0; i < 9; ++i) {
      const double next = x + lengths[i];
      piece(x, next, lengths[i], pos[i]);
      x = next;
    }
  }
}

// ------------------------------------------------------------ plan view

// The frame positions of the plan view, fixed once per call.
struct PlanFrame {
  // Along the depth: the front end, the rear end, the end of the footing (front face of the wall)
  // and the rear face of the wall.
  double x0 = 0, xL = 0, xF = 0, xW = 0;
  // Across the width: the two ends, the middle, and the two faces of a counterfort standing in the
  // middle. yU and yD are read only when NCounterfort() is 0.
  double y0 = 0, yB = 0, yC = 0, yU = 0, yD = 0;
};

// Draws the block's edges, the front face of the wall, and then the counterforts with the haunches
// that join them to the wall. The single counterfort is finished in its own branch and returns;
// the code after it handles two.
void PlanOutline(FigureWriter& g, const DesignCase& bi, const PlanFrame& f) {
  const PlanePoint corner[4] = {{f.x0, f.y0}, {f.x0, f.yB}, {f.xL, f.yB}, {f.xL, f.y0}};
  for (int i = 0; i < 4; ++i) g.LineD(corner[i], corner[(i + 1) % 4], 0, 5);
  g.LineD(PlanePoint{f.xF, f.yB}, PlanePoint{f.xF, f.y0}, 0, 4);

  const double Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);
  const double xH = f.xW + Sh;
  // Rear end of the counterfort's top. Its line is drawn only where the top is longer than the
  // haunch, since otherwise it would fall on or inside the haunch strip between xW and xH.
  const double xT = f.xW + bi.寸法(寸法項目::扶壁頂長さ);
  const double e = bi.OffsetX();
  const double xL = f.xL, xW = f.xW;

  if (bi.NCounterfort() == 0) {
    // An open path of four segments: along the wall, across the haunch to the counterfort face,
    // along that face, and out again at the rear end. The last segment slants by OffsetX() in x;
    // with 0 it would run straight along xL.
    const PlanePoint upper[5] = {{xW, f.yB}, {xW, f.yU + Sh}, {xW + Sh, f.yU}, {xL - e, f.yU}, {xL, f.yU + Sh}};
    for (int i = 0; i < 4; ++i) g.LineD(upper[i], upper[i + 1], 0, 4);
    g.LineD(PlanePoint{xH, f.yB}, PlanePoint{xH, f.yU}, 0, 3);
    g.LineD(PlanePoint{xW, f.yU + Sh}, PlanePoint{xL, f.yU + Sh}, 0, 3);
    // The mirror image of the upper path about yC, so a change to one path has to be made to the
    // other with the sign of Sh reversed.
    const PlanePoint lower[5] = {{xW, f.y0}, {xW, f.yD - Sh}, {xW + Sh, f.yD}, {xL - e, f.yD}, {xL, f.yD - Sh}};
    for (int i = 0; i < 4; ++i) g.LineD(lower[i], lower[i + 1], 0, 4);
    g.LineD(PlanePoint{xH, f.y0}, PlanePoint{xH, f.yD}, 0, 3);
    g.LineD(PlanePoint{xW, f.yD - Sh}, PlanePoint{xL, f.yD - Sh}, 0, 3);
    if (Sh < bi.寸法(寸法項目::扶壁頂長さ)) g.LineD(PlanePoint{xT, f.yU}, PlanePoint{xT, f.yD}, 0, 3);
    return;
  }

  const double Ba = bi.寸法(寸法項目::張出長), Bb = bi.寸法(寸法項目::扶壁間長);
  for (std::int16_t I = 0; I <= 1; ++I) {
    // Counterfort centres are counted from yB downwards. With yB 4.0, Ba 1.0 and Bb 2.0 they lie
    // at 3.0 and 1.0, and with Tf 0.4 the first has its faces at 3.2 and 2.8.
    const double cI = I * Bb + Ba;
    const double uI = f.yB - cI + Tf / 2;
    const double dI = f.yB - cI - Tf / 2;
    // Here the fifth point repeats the first, so the path closes. The closing segment, j == 3, is
    // the foot of the haunch and takes 3 as its last argument, as the haunch lines do in the
    // single-counterfort branch.
    const PlanePoint upper[5] = {{xL, uI + Sh}, {xL - e, uI}, {xW + Sh, uI}, {xW, uI + Sh}, {xL, uI + Sh}};
    for (int j = 0; j < 4; ++j) g.LineD(upper[j], upper[j + 1], 0, j == 3 ? 3 : 4);
    const PlanePoint lower[5] = {{xL, dI - Sh}, {xL - e, dI}, {xW + Sh, dI}, {xW, dI - Sh}, {xL, dI - Sh}};
    for (int j = 0; j < 4; ++j) g.LineD(lower[j], lower[j + 1], 0, j == 3 ? 3 : 4);
    if (Sh < bi.寸法(寸法項目::扶壁頂長さ)) g.LineD(PlanePoint{xT, uI}, PlanePoint{xT, dI}, 0, 4);
  }
  // The land-side face of the front wall and the foot of its haunch in the
  // three stretches between the counterforts.
  const double g1 = Ba - Tf / 2, g2 = Tf / 2 + Ba;
  const double g3 = (Ba + Bb) - Tf / 2, g4 = (Ba + Bb) + Tf / 2;
  g.LineD(PlanePoint{xH, f.yB}, PlanePoint{xH, f.yB - g1}, 0, 3);
  // The lines at xW stop Sh short of each counterfort face, because the slanted haunch edge drawn
  // above covers the corner; the lines at xH run right up to the face.
  g.LineD(PlanePoint{xW, f.yB}, PlanePoint{xW, f.yB - g1 + Sh}, 0, 4);
  g.LineD(PlanePoint{xH, f.yB - g2}, PlanePoint{xH, f.yB - g3}, 0, 3);
  g.LineD(PlanePoint{xW, f.yB - g2 - Sh}, PlanePoint{xW, f.yB - g3 + Sh}, 0, 4);
  g.LineD(PlanePoint{xH, f.yB - g4}, PlanePoint{xH, f.y0}, 0, 3);
  g.LineD(PlanePoint{xW, f.yB - g4 - Sh}, PlanePoint{xW, f.y0}, 0, 4);
}

// The block dimensions of the general drawing.
void PlanDimensions(FigureWriter& g, const DesignCase& bi, const PlanFrame& f) {
  const std::string mask = bi.fmt傾斜前壁外形();
  const auto label = [&](double v) { return FormatFixed(v, mask); };
  const double B = bi.寸法(寸法項目::全幅), Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);

  g.MeasureH(PlanePoint{f.x0, f.y0}, PlanePoint{f.x0, f.yB}, -200, label(B), 2, kNone, 70);

  // The counterfort chain stands at the rear end, xL, leaving the front end to the overall width.
  const auto chain = [&](double y1, double y2, double value, std::int32_t pos) {
    g.MeasureH(PlanePoint{f.xL, y1}, PlanePoint{f.xL, y2}, 100, label(value), pos, kNone, 60);
  };
  if (bi.NCounterfort() == 0) {
    const double a = (B - (Sh + Sh) - Tf) / 2;
    chain(f.y0, f.y0 + a, a, 2);
    chain(f.yB, f.yB - a, a, 2);
    chain(f.y0 + a + Sh, f.yB - a - Sh, Tf, 2);
    chain(f.y0 + a, f.y0 + a + Sh, Sh, 6);
    chain(f.yB - a, f.yB - a - Sh, Sh, 6);
  } else {
    const double Ba = bi.寸法(寸法項目::張出長), Bb = bi.寸法(寸法項目::扶壁間長);
    const double c = (Ba - Tf / 2) - Sh;
    const double d = (Bb - Tf) - (Sh + Sh);
    const double lengths[9] = {c, Sh, Tf, Sh, d, Sh, Tf, Sh, c};
    const std::int32_t pos[9] = {2, 6, 2, 6, 2, 6, 2, 6, 2};
    // Stacks the lengths from y0 upwards, while PlanOutline places the counterforts from yB
    // downwards. The list is symmetrical, so the two agree as long as 2 * Ba + Bb equals B.
    double y = f.y0;
    for (int i = 0; i < 9; ++i) {
      const double next = y + lengths[i];
      chain(y, next, lengths[i], pos[i]);
      y = next;
    }
  }

  const double depth = bi.寸法(寸法項目::全奥行), footing = bi.寸法(寸法項目::フーチング長);
  const double xF = f.x0 + bi.寸法(寸法項目::フーチング長);
  const double xW = f.x0 + bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚);
  const auto below = [&](double x1, double x2, std::int16_t offset, double value) {
    g.MeasureW(PlanePoint{x1, f.y0}, PlanePoint{x2, f.y0}, offset, label(value), 4, kNone, 70);
  };
  // Shape type 3 has no row that splits the depth at the footing, so its overall depth moves in to
  // -200. The row at -100, from the wall's front face to the rear end, is drawn for every type
  // handled here.
  if (bi.形状種類() == 3) {
    below(f.x0, f.xL, -200, depth);
  } else {
    below(f.x0, f.xL, -300, depth);
    below(f.x0, xF, -200, footing);
    below(xF, f.xL, -200, bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長));
  }
  below(xF, xW, -100, bi.寸法(寸法項目::前壁厚));
  below(xW, f.xL, -100, (bi.寸法(寸法項目::全奥行) - bi.寸法(寸法項目::フーチング長)) - bi.寸法(寸法項目::前壁厚));
}

// The dimensions of the counterfort chapter: the width, the front-wall
// thickness t' and the counterfort thicknesses.
void PlanCounterfortDimensions(FigureWriter& g, const DesignCase& bi, const PlanFrame& f) {
  const std::string mask = bi.fmt傾斜前壁外形();
  g.MeasureH(PlanePoint{f.x0, f.y0}, PlanePoint{f.x0, f.yB}, -200, FormatFixed(bi.寸法(寸法項目::全幅), mask), 2, kNone, 70);
  const double xF = f.x0 + bi.寸法(寸法項目::フーチング長);
  const double xW = f.x0 + bi.寸法(寸法項目::フーチング長) + bi.寸法(寸法項目::前壁厚);
  std::string t = FormatFixed(bi.寸法(寸法項目::扶壁直角前壁厚), bi.fmt寸法());
  // Strips the blanks around the formatted number so that it follows "t'=" directly. A string of
  // blanks only becomes empty here, and the next erase then starts at npos + 1, which is 0, and is
  // harmless.
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  g.MeasureW(PlanePoint{xF, f.yB}, PlanePoint{xW, f.yB}, 100, "t'=" + t, 4, kNone, 70);

  const double Tf = bi.寸法(寸法項目::扶壁厚);
  const auto thickness = [&](double y1, double y2) {
    g.MeasureH(PlanePoint{f.xL, y1}, PlanePoint{f.xL, y2}, 150, FormatFixed(Tf, mask), 2, kNone, 70);
  };
  if (bi.NCounterfort() == 0) {
    thickness(f.yU, f.yD);
  } else {
    const double Ba = bi.寸法(寸法項目::張出長);
    // The centres are taken from both ends, yB - Ba and y0 + Ba, without using Bb. For a width of
    // 4.0, Ba 1.0 and Tf 0.4 the pairs are 3.2 to 2.8 and 1.2 to 0.8.
    thickness((f.yB - Ba) + Tf / 2, ((f.yB - Ba) + Tf / 2) - Tf);
    thickness((f.y0 + Ba) + Tf / 2, ((f.y0 + Ba) + Tf / 2) - Tf);
  }
}

// The hanging bars joined to the centre of gravity, and the dimensions
// that place them.
void PlanHangingBars(FigureWriter& g, const DesignCase& bi, const PlanFrame& f, double xG) {
  const double yC = f.yC;
  // p[2] is the centre of gravity, to which every other point is joined; p[0] and p[1] are the
  // front pair, and the entries from p[3] on depend on the arrangement.
  PlanePoint p[7];
  p[2].xy(xG, yC);
  p[0].xy(bi.吊筋(吊筋項目::前壁側位置), yC - bi.吊筋(吊筋項目::吊筋間隔大) / 2);
  p[1].xy(bi.吊筋(吊筋項目::前壁側位置), yC + bi.吊筋(吊筋項目::吊筋間隔大) / 2);
  // A code for the arrangement and not the number of bars: 0 draws three lines, 1 draws four and
  // any other value six.
  const std::int16_t bars = bi.吊筋数();
  if (bars == 0) {
    p[3].xy(bi.吊筋(吊筋項目::扶壁側位置), yC);
    g.LineD(p[0], p[2], 0, 5);
    g.LineD(p[1], p[2], 0, 5);
    g.LineD(p[2], p[3], 0, 5);
  } else {
    // With one counterfort the rear pair repeats the spacing of the front pair; with two it lies
    // on their centre lines, Bb / 2 either side of the middle.
    const double half = bi.NCounterfort() == 0 ? bi.吊筋(吊筋項目::吊筋間隔大) / 2 : bi.寸法(寸法項目::扶壁間長) / 2;
    p[3].xy(bi.吊筋(吊筋項目::扶壁側位置), yC - half);
    p[4].xy(bi.吊筋(吊筋項目::扶壁側位置), yC + half);
    if (bars != 1) {
      p[5].xy(bi.吊筋(吊筋項目::前壁側位置), yC - bi.吊筋(吊筋項目::扶壁側設置幅) / 2);
      p[6].xy(bi.吊筋(吊筋項目::前壁側位置), yC + bi.吊筋(吊筋項目::扶壁側設置幅) / 2);
    }
    // Only the points filled in above may be drawn: p[5] and p[6] are not set when bars is 1.
    const int n = bars == 1 ? 5 : 7;
    for (int i = 0; i < n; ++i) {
      if (i != 2) g.LineD(p[i], p[2], 0, 5);
    }
  }

  const std::string hMask = bi.fmt傾斜前壁外形(), wMask = bi.fmt寸法();
  const auto height = [&](double x, double y1, double y2, std::int16_t offset, double value, std::int32_t pos) {
    g.MeasureH(PlanePoint{x, y1}, PlanePoint{x, y2}, offset, FormatFixed(value, hMask), pos, kNone, 70);
  };
  const auto width = [&](double x1, double x2, double y, std::int16_t offset, double value) {
    g.MeasureW(PlanePoint{x1, y}, PlanePoint{x2, y}, offset, FormatFixed(value, wMask), 4, kNone, 70);
  };
  const double x0 = f.x0, y0 = f.y0, yB = f.yB, xL = f.xL;
  height(x0, y0, yB, -300, bi.寸法(寸法項目::全幅), 2);
  // This row splits the width into margin, spacing and margin: a width of 4.0 and a spacing of 2.0
  // give 1.0, 2.0 and 1.0.
  height(x0, y0, yC - bi.吊筋(吊筋項目::吊筋間隔大) / 2, -200, (bi.寸法(寸法項目::全幅) - bi.吊筋(吊筋項目::吊筋間隔大)) / 2, 2);
  height(x0, yC + bi.吊筋(吊筋項目::吊筋間隔大) / 2, yC - bi.吊筋(吊筋項目::吊筋間隔大) / 2, -200, bi.吊筋(吊筋項目::吊筋間隔大), 6);
  height(x0, yB, yC + bi.吊筋(吊筋項目::吊筋間隔大) / 2, -200, (bi.寸法(寸法項目::全幅) - bi.吊筋(吊筋項目::吊筋間隔大)) / 2, 2);
  height(x0, yC, yC - bi.吊筋(吊筋項目::吊筋間隔大) / 2, -100, bi.吊筋(吊筋項目::吊筋間隔大) / 2, 6);
  // Measured upwards from the middle, while the half spacing before it goes downwards, so the two
  // share the row at -100 without overlapping.
  if (bi.NCounterfort() == 1 && bi.吊筋数() == 2) height(x0, yC, yC + bi.吊筋(吊筋項目::扶壁側設置幅) / 2, -100, bi.吊筋(吊筋項目::扶壁側設置幅) / 2, 6);
  // When the counterforts stand exactly as far apart as the front pair, the half spacing on the
  // left already gives this number. The comparison of doubles is exact, so the smallest difference
  // brings the dimension back.
  if (bi.NCounterfort() == 1 && bi.寸法(寸法項目::扶壁間長) != bi.吊筋(吊筋項目::吊筋間隔大))
    height(xL, yC, yC - bi.寸法(寸法項目::扶壁間長) / 2, 100, bi.寸法(寸法項目::扶壁間長) / 2, 6);
  width(x0, xL, yB, 200, bi.寸法(寸法項目::全奥行));
  // The bar positions serve directly as x coordinates, which holds only because x0 is 0.
  width(x0, bi.吊筋(吊筋項目::前壁側位置), yB, 100, bi.吊筋(吊筋項目::前壁側位置));
  width(bi.吊筋(吊筋項目::前壁側位置), bi.吊筋(吊筋項目::扶壁側位置), yB, 100, bi.吊筋(吊筋項目::扶壁側位置) - bi.吊筋(吊筋項目::前壁側位置));
  width(bi.吊筋(吊筋項目::扶壁側位置), xL, yB, 100, bi.寸法(寸法項目::全奥行) - bi.吊筋(吊筋項目::扶壁側位置));
  width(bi.吊筋(吊筋項目::前壁側位置), xG, y0, -100, xG - bi.吊筋(吊筋項目::前壁側位置));
  width(xG, bi.吊筋(吊筋項目::扶壁側位置), y0, -100, bi.吊筋(吊筋項目::扶壁側位置) - xG);
}

}  // namespace

// Shape type 2 goes to the inclined views and every other value to the vertical ones. The results
// pointer is handed on only to the vertical view.
SectionDrawn DrawSectionView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                       const PlaneRect& DataRect, std::int32_t AdjustType, std::int32_t DrawFlags,
                       const SlabLayerLoads* slabLayers, const LimitStateResults* results,
                       std::optional<double> centreOfGravity) {
  if (bi.形状種類() == 2)
    return InclinedBlockViews::DrawSectionViewInclined(bi, Out, Origin, FrameWidth, FrameHeight, DataRect, AdjustType,
                                             DrawFlags, slabLayers, centreOfGravity);
  return DrawSectionViewVertical(bi, Out, Origin, FrameWidth, FrameHeight, DataRect, AdjustType, DrawFlags, slabLayers,
                                 results, centreOfGravity);
}

void DrawFrontView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                   std::int32_t AdjustType, std::int32_t DrawFlags, double scale) {
  if (bi.形状種類() == 2)
    InclinedBlockViews::DrawFrontViewInclined(bi, Out, Origin, FrameWidth, FrameHeight, AdjustType, DrawFlags, scale);
  else
    DrawFrontViewVertical(bi, Out, Origin, FrameWidth, FrameHeight, AdjustType, DrawFlags, scale);
}

void DrawPlanView(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                  std::int32_t AdjustType, std::int32_t DrawFlags, double scale, std::optional<double> centreOfGravity) {
  if (bi.形状種類() == 2)
    InclinedBlockViews::DrawPlanViewInclined(bi, Out, Origin, FrameWidth, FrameHeight, AdjustType, DrawFlags, scale,
                                             centreOfGravity);
  else
    DrawPlanViewVertical(bi, Out, Origin, FrameWidth, FrameHeight, AdjustType, DrawFlags, scale, centreOfGravity);
}

void DrawFrontViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                           std::int32_t AdjustType, std::int32_t DrawFlags, double scale) {
  FigureWriter g;
  const double H = bi.寸法(寸法項目::全高さ), B = bi.寸法(寸法項目::全幅);
  SetUpView(g, Out, Origin, FrameWidth, FrameHeight, AdjustType, scale, H, B);

  // The silhouette, then the two edges of the footing in front of the wall.
  const PlanePoint corner[4] = {{0, 0}, {0, H}, {B, H}, {B, 0}};
  // The remainder takes the last corner back to the first and so closes the outline.
  for (int k = 0; k < 4; ++k) g.LineD(corner[k], corner[(k + 1) % 4], 0, 5);
  const double yF = bi.寸法(寸法項目::フーチング厚), yFH = bi.寸法(寸法項目::フーチング厚) + bi.寸法(寸法項目::フーチングハンチ);
  g.LineD(PlanePoint{0, yF}, PlanePoint{B, yF}, 0, 3);
  g.LineD(PlanePoint{0, yFH}, PlanePoint{B, yFH}, 0, 3);

  // Hidden behind the front wall: the counterforts with their haunches and
  // the top of the base slab with its haunch.
  const double Tf = bi.寸法(寸法項目::扶壁厚), Sh = bi.寸法(寸法項目::ハンチ厚);
  // The slab's haunch uses the same Sh as the counterfort's, so the corner between them is cut at
  // equal legs in both directions.
  const double yT = bi.寸法(寸法項目::底版厚), yS = bi.寸法(寸法項目::底版厚) + Sh;
  const double xC = B / 2;
  const auto hidden = [&](double x1, double y1, double x2, double y2) {
    g.LineD(PlanePoint{x1, y1}, PlanePoint{x2, y2}, 2, 1);
  };
  // On each side the counterfort face comes down to yS, slants out to yT, and the haunch edge goes
  // back up to H. With B 4.0, Tf 0.4 and Sh 0.2 the faces are at 1.8 and 2.2 and the haunch edges
  // at 1.6 and 2.4.
  if (bi.NCounterfort() == 0) {
    hidden(xC - Tf / 2, H, xC - Tf / 2, yS);
    hidden(xC - Tf / 2, yS, xC - Tf / 2 - Sh, yT);
    hidden(xC - Tf / 2 - Sh, yT, xC - Tf / 2 - Sh, H);
    hidden(0, yS, xC - Tf / 2, yS);
    hidden(0, yT, xC - Tf / 2 - Sh, yT);
    hidden(xC + Tf / 2, H, xC + Tf / 2, yS);
    hidden(xC + Tf / 2, yS, xC + Tf / 2 + Sh, yT);
    hidden(xC + Tf / 2 + Sh, yT, xC + Tf / 2 + Sh, H);
    hidden(B, yS, xC + Tf / 2, yS);
    hidden(B, yT, xC + Tf / 2 + Sh, yT);
  } else {
    for (int k = 0; k <= 1; ++k) {
      const double m = bi.寸法(寸法項目::張出長) + k * bi.寸法(寸法項目::扶壁間長);
      hidden(m - Tf / 2, H, m - Tf / 2, yS);
      hidden(m - Tf / 2, yS, m - Tf / 2 - Sh, yT);
      hidden(m - Tf / 2 - Sh, yT, m - Tf / 2 - Sh, H);
      hidden(m + Tf / 2, H, m + Tf / 2, yS);
      hidden(m + Tf / 2, yS, m + Tf / 2 + Sh, yT);
      hidden(m + Tf / 2 + Sh, yT, m + Tf / 2 + Sh, H);
    }
    const double Ba = bi.寸法(寸法項目::張出長), Bb = bi.寸法(寸法項目::扶壁間長);
    // The slab lines are broken at each counterfort: those at yS end on its face, those at yT a
    // further Sh away where the slant lands.
    hidden(0, yS, Ba - Tf / 2, yS);
    hidden(0, yT, Ba - Tf / 2 - Sh, yT);
    hidden(Ba + Tf / 2, yS, Ba + Bb - Tf / 2, yS);
    hidden(Ba + Tf / 2 + Sh, yT, Ba + Bb - Tf / 2 - Sh, yT);
    hidden(Ba + Bb + Tf / 2, yS, B, yS);
    hidden(Ba + Bb + Tf / 2 + Sh, yT, B, yT);
  }

  if ((DrawFlags & 2) == 0) return;
  // Runs past the block by a tenth of H at both ends, from -0.5 to 5.5 for H 5.0, and so beyond
  // the data window.
  g.LineD(PlanePoint{xC, 0 - 0.1 * (H - 0)}, PlanePoint{xC, H + 0.1 * (H - 0)}, 3, 1);
  FrontDimensions(g, bi);
}

void DrawPlanViewVertical(const DesignCase& bi, ReportFiles::OutputFile& Out, const PlanePoint& Origin, double FrameWidth, double FrameHeight,
                          std::int32_t AdjustType, std::int32_t DrawFlags, double scale,
                          std::optional<double> centreOfGravity) {
  FigureWriter g;
  SetUpView(g, Out, Origin, FrameWidth, FrameHeight, AdjustType, scale, bi.寸法(寸法項目::全幅), bi.寸法(寸法項目::全奥行));

  // Filled completely before the first helper runs, since the helpers take it as const and read
  // their positions from it.
  PlanFrame f;
  f.x0 = 0;
  f.xL = bi.寸法(寸法項目::全奥行);
  f.xF = bi.寸法(寸法項目::フーチング長);
  f.xW = f.xF + bi.寸法(寸法項目::前壁厚);
  f.y0 = 0;
  f.yB = bi.寸法(寸法項目::全幅);
  f.yC = (f.yB + f.y0) / 2;
  f.yU = bi.寸法(寸法項目::扶壁厚) / 2 + f.yC;
  f.yD = f.yC - bi.寸法(寸法項目::扶壁厚) / 2;

  PlanOutline(g, bi, f);
  if ((DrawFlags & 2) != 0) {
    const double depth = f.xL - f.x0;
    g.LineD(PlanePoint{f.xL + 0.1 * depth, f.yC}, PlanePoint{f.x0 - 0.1 * depth, f.yC}, 3, 1);
    PlanDimensions(g, bi, f);
  }
  // The overlays are independent and may be combined, but this one and the general dimensions both
  // write the overall width at -200 on the front end.
  if ((DrawFlags & 0x2000) != 0) PlanCounterfortDimensions(g, bi, f);
  // value() throws if the flag comes without a centre of gravity, and by then the outline and the
  // other overlays have been drawn.
  if ((DrawFlags & 0x800) != 0) PlanHangingBars(g, bi, f, centreOfGravity.value());
}

}  // namespace BlockViews
