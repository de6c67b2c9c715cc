#include "printfile/GraphFrame.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// The frame of the first view of the general drawing: 1500 by 1800 at
// (300, 600), a block 5 m wide and 10 m high with data y upwards.
GraphFrame BlockView() {
  GraphFrame g;
  g.SetFrame(PlanePoint{300, 600}, 1500, 1800);
  g.SetDataRect(0, 10, 5, 0);
  return g;
}

void ExpectRect(const PlaneRect& r, double left, double top, double right, double bottom) {
  EXPECT_NEAR(r.left, left, 1e-4);
  EXPECT_NEAR(r.top, top, 1e-4);
  EXPECT_NEAR(r.right, right, 1e-4);
  EXPECT_NEAR(r.bottom, bottom, 1e-4);
}

}  // namespace

TEST(GraphFrameScale, IndependentScalesMapTheWindowOntoTheFrame) {
  GraphFrame g = BlockView();
  ExpectRect(g.GraphRect, 300, 600, 1800, 2400);
  EXPECT_DOUBLE_EQ(g.ScaleX, 300);
  EXPECT_DOUBLE_EQ(g.ScaleY, -180);
  PlanePoint p;
  g.GraphPoint(PlanePoint{0, 0}, p);
  EXPECT_NEAR(p.x, 300, kTol);
  EXPECT_NEAR(p.y, 2400, kTol);
  g.GraphPoint(PlanePoint{5, 10}, p);
  EXPECT_NEAR(p.x, 1800, kTol);
  EXPECT_NEAR(p.y, 600, kTol);
  g.GraphPoint(PlanePoint{-1, 11}, p);  // outside the window: outside the frame, no clipping
  EXPECT_NEAR(p.x, 0, kTol);
  EXPECT_NEAR(p.y, 420, kTol);
  EXPECT_DOUBLE_EQ(g.GraphX(0.5), 150);
  EXPECT_DOUBLE_EQ(g.GraphY(1), -180);
}

TEST(GraphFrameScale, ZeroExtentGivesScaleOne) {
  GraphFrame g;
  g.SetFrame(PlanePoint{0, 0}, 1000, 500);
  g.SetDataRect(2, 0, 2, 5);
  EXPECT_DOUBLE_EQ(g.ScaleX, 1);
  EXPECT_DOUBLE_EQ(g.ScaleY, 100);
  g.SetDataRect(0, 3, 4, 3);
  EXPECT_DOUBLE_EQ(g.ScaleX, 250);
  EXPECT_DOUBLE_EQ(g.ScaleY, 1);
}

TEST(GraphFrameScale, SetFrameDoesNotRecomputeTheScales) {
  GraphFrame g = BlockView();
  g.SetFrame(PlanePoint{0, 0}, 100, 100);
  EXPECT_DOUBLE_EQ(g.ScaleX, 300);
  g.CompScale();
  EXPECT_DOUBLE_EQ(g.ScaleX, 20);
  EXPECT_DOUBLE_EQ(g.ScaleY, -10);
}

TEST(GraphFrameScaleAdjust, FitKeepsTheAnchoredCorner) {
  GraphFrame g = BlockView();
  EXPECT_NEAR(g.ScaleAdjust(1), 180, kTol);
  EXPECT_NEAR(g.ScaleX, 180, kTol);
  EXPECT_NEAR(g.ScaleY, -180, kTol);
  ExpectRect(g.DataRect, 0, 10, 8.3333, 0);
  PlanePoint p;
  g.GraphPoint(PlanePoint{0, 0}, p);
  EXPECT_NEAR(p.x, 300, kTol);
  EXPECT_NEAR(p.y, 2400, kTol);

  GraphFrame centred = BlockView();
  centred.ScaleAdjust(5);
  ExpectRect(centred.DataRect, -1.6667, 10, 6.6667, 0);
}

TEST(GraphFrameScaleAdjust, GivenScaleRefitsByEveryAnchor) {
  // Scale 100 on the block view: the window becomes 15 wide and 18 high.
  struct Case {
    int basePos;
    double left, top, right, bottom;
  };
  const Case cases[] = {
      {1, 0, 18, 15, 0},     // left and bottom kept
      {2, 0, 10, 15, -8},    // left and top
      {3, -10, 10, 5, -8},   // right and top
      {4, -10, 18, 5, 0},    // right and bottom
      {5, -5, 14, 10, -4},   // centre kept at (2.5, 5)
      {0, 0, 10, 5, 0},      // scales only
      {6, 0, 10, 5, 0},
  };
  for (const auto& c : cases) {
    for (double scale : {100.0, -100.0}) {
      GraphFrame g = BlockView();
      EXPECT_NEAR(g.ScaleAdjust(c.basePos, scale), 100, kTol);
      EXPECT_NEAR(g.ScaleX, 100, kTol);
      EXPECT_NEAR(g.ScaleY, -100, kTol);
      SCOPED_TRACE(c.basePos);
      ExpectRect(g.DataRect, c.left, c.top, c.right, c.bottom);
    }
  }
}

TEST(GraphFrameScaleAdjust, FitTakesTheSmallerMagnitudeOnEitherAxis) {
  GraphFrame g;
  g.SetFrame(PlanePoint{0, 0}, 1000, 1000);
  g.SetDataRect(0, 0, 2, 10);  // x 500, y 100
  EXPECT_NEAR(g.ScaleAdjust(2), 100, kTol);
  EXPECT_NEAR(g.ScaleX, 100, kTol);
  EXPECT_NEAR(g.ScaleY, 100, kTol);
  ExpectRect(g.DataRect, 0, 0, 10, 10);

  // The other axis: x 100, y -500; y takes the magnitude of x and keeps its sign.
  g.SetDataRect(0, 2, 10, 0);
  EXPECT_NEAR(g.ScaleAdjust(1), 100, kTol);
  EXPECT_NEAR(g.ScaleX, 100, kTol);
  EXPECT_NEAR(g.ScaleY, -100, kTol);
  ExpectRect(g.DataRect, 0, 10, 10, 0);
}

TEST(GraphFrameScaleAdjust, AScaleOfZeroTakesTheNegativeSign) {
  GraphFrame g;
  g.SetFrame(PlanePoint{0, 0}, 0, 1000);
  g.SetDataRect(0, 10, 5, 0);  // x 0, y -100
  EXPECT_NEAR(g.ScaleAdjust(0, 50), 50, kTol);
  EXPECT_NEAR(g.ScaleX, -50, kTol);
  EXPECT_NEAR(g.ScaleY, -50, kTol);
  ExpectRect(g.DataRect, 0, 10, 5, 0);
}

TEST(GraphFrameAdjust, AdjustTypeBitsChooseFitOrGivenScale) {
  {  // 0: nothing
    GraphFrame g = BlockView();
    double scale = 55;
    g.GraphFrameAdjust(0, scale);
    EXPECT_DOUBLE_EQ(scale, 55);
    EXPECT_DOUBLE_EQ(g.ScaleX, 300);
    ExpectRect(g.DataRect, 0, 10, 5, 0);
  }
  {  // 1: fit at the lower left corner, the scale comes back
    GraphFrame g = BlockView();
    double scale = 0;
    g.GraphFrameAdjust(1, scale);
    EXPECT_NEAR(scale, 180, kTol);
    ExpectRect(g.DataRect, 0, 10, 8.3333, 0);
  }
  {  // 12: the given scale, anchor 4; the scale stays
    GraphFrame g = BlockView();
    double scale = 100;
    g.GraphFrameAdjust(12, scale);
    EXPECT_DOUBLE_EQ(scale, 100);
    EXPECT_NEAR(g.ScaleX, 100, kTol);
    ExpectRect(g.DataRect, -10, 18, 5, 0);
  }
  {  // 10: the given scale, anchor 2; higher bits are ignored
    GraphFrame g = BlockView();
    double scale = 100;
    g.GraphFrameAdjust(10 + 16, scale);
    ExpectRect(g.DataRect, 0, 10, 15, -8);
  }
  {  // 8 with the scale 0 still fits the window into the frame
    GraphFrame g = BlockView();
    double scale = 0;
    g.GraphFrameAdjust(8 + 1, scale);
    EXPECT_DOUBLE_EQ(scale, 0);
    EXPECT_NEAR(g.ScaleX, 180, kTol);
  }
}

TEST(GraphFrameScaleAdjust, AFrameWithoutExtentKeepsItsWindowAndScales) {
  // Fitting a window into a frame of no width or height would divide by a
  // common scale of 0; the window and the scales stay as computed.
  struct Case {
    double width, height, scaleX, scaleY;
  };
  const Case cases[] = {{0, 500, 0, -50}, {400, 0, 100, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    for (int basePos : {1, 5}) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " anchor " << basePos);
      GraphFrame g;
      g.SetFrame(PlanePoint{480, 100}, c.width, c.height);
      g.SetDataRect(0, 10, 4, 0);
      double scale = 7;
      g.GraphFrameAdjust(basePos, scale);
      EXPECT_DOUBLE_EQ(g.ScaleX, c.scaleX);
      EXPECT_DOUBLE_EQ(g.ScaleY, c.scaleY);
      EXPECT_DOUBLE_EQ(scale, c.scaleX);
      ExpectRect(g.DataRect, 0, 10, 4, 0);
      PlanePoint p;
      g.GraphPoint(PlanePoint{2, 5}, p);
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
  }
}
