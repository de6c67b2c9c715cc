#include "ui/sketch/ScreenGraph.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <vector>

#include "ui/sketch/RecordingCanvas.h"

namespace {

using Kind = CanvasRecord::Kind;

// The sketches' surface: 1800 by 1000 units over 900 by 500 pixels, so a
// pixel is 2 units each way and a size-9 cell (12 pixels) 24 units high.
struct SketchSurface : RecordingCanvas {
  SketchSurface() {
    SetScaleHeight(1000);
    SetScaleWidth(1800);
  }
};

// The frame of the tide labels over a block 4 m deep with 10 m of backfill.
ScreenGraph TideFrame() {
  ScreenGraph g;
  g.SetFrame(PlanePoint{480, 100}, 500, 500);
  g.SetDataRect(0, 10, 4, 0);
  return g;
}

}  // namespace

TEST(ScreenGraphFrame, FramesAndScalesAsTheSketchesUseThem) {
  ScreenGraph g = TideFrame();
  EXPECT_DOUBLE_EQ(g.ScaleX, 125);
  EXPECT_DOUBLE_EQ(g.ScaleY, -50);
  EXPECT_DOUBLE_EQ(g.GraphY(2), -100);
  EXPECT_EQ(g.FontSize(), 9);
  EXPECT_EQ(g.ScaleXY, 0);

  struct Case {
    std::int32_t adjustType;
    double scaleIn, scaleOut, magnitude;
    double left, top, right, bottom;
    double originX, originY;  // where the data point (0, 0) lands
  };
  const Case cases[] = {
      {1, 0, 50, 50, 0, 10, 10, 0, 480, 600},
      {5, 0, 50, 50, -3, 10, 7, 0, 630, 600},
      {9, 20, 20, 20, 0, 25, 25, 0, 480, 600},
      {0, 33, 33, 0, 0, 10, 4, 0, 480, 600},  // nothing changes (scales 125 and -50)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adjustType);
    ScreenGraph a = TideFrame();
    double scale = c.scaleIn;
    a.GraphFrameAdjust(c.adjustType, scale);
    EXPECT_DOUBLE_EQ(scale, c.scaleOut);
    if (c.magnitude != 0) {
      EXPECT_DOUBLE_EQ(a.ScaleX, c.magnitude);
      EXPECT_DOUBLE_EQ(a.ScaleY, -c.magnitude);
    } else {
      EXPECT_DOUBLE_EQ(a.ScaleX, 125);
      EXPECT_DOUBLE_EQ(a.ScaleY, -50);
    }
    EXPECT_NEAR(a.DataRect.left, c.left, 1e-12);
    EXPECT_NEAR(a.DataRect.top, c.top, 1e-12);
    EXPECT_NEAR(a.DataRect.right, c.right, 1e-12);
    EXPECT_NEAR(a.DataRect.bottom, c.bottom, 1e-12);
    PlanePoint p;
    a.GraphPoint(PlanePoint{0, 0}, p);
    EXPECT_NEAR(p.x, c.originX, 1e-9);
    EXPECT_NEAR(p.y, c.originY, 1e-9);
  }
}

TEST(ScreenGraphLines, LineTypesAndColoursReachTheSurface) {
  struct Case {
    std::int32_t type, colour;
    std::int16_t style;
    std::int32_t drawn;
  };
  const Case cases[] = {
      {0, 0, SketchCanvas::Solid, RGB(0, 0, 0)},
      {1, 5, SketchCanvas::Dot, RGB(250, 250, 250)},
      {2, 3, SketchCanvas::Dash, RGB(150, 150, 150)},
      {3, 1, SketchCanvas::DashDot, RGB(50, 50, 50)},
      {4, 4, SketchCanvas::DashDotDot, RGB(200, 200, 200)},
      {7, 6, SketchCanvas::Solid, 6},  // a colour value from 6 on
      {-1, RGB(255, 0, 0), SketchCanvas::Solid, RGB(255, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SketchSurface pic;
    ScreenGraph g = TideFrame();
    g.LineD2(pic, 0, 0, 4, 10, c.type, c.colour);
    ASSERT_EQ(pic.records.size(), 1u);
    const CanvasRecord& r = pic.records[0];
    EXPECT_EQ(r.style, c.style);
    EXPECT_EQ(r.colour, c.drawn);
    EXPECT_DOUBLE_EQ(r.x1, 480);
    EXPECT_DOUBLE_EQ(r.y1, 600);
    EXPECT_DOUBLE_EQ(r.x2, 980);
    EXPECT_DOUBLE_EQ(r.y2, 100);
  }

  SketchSurface pic;
  ScreenGraph g;
  g.LineG2(pic, 10, 20, 30, 40, 0, 2);
  g.LineG(pic, PlanePoint{1.5, 2.5}, PlanePoint{3.5, 4.5}, 0, 2);
  ASSERT_EQ(pic.Lines().size(), 2u);
  EXPECT_EQ(pic.Lines()[0].x1, 10);
  EXPECT_EQ(pic.Lines()[0].y2, 40);
  EXPECT_EQ(pic.Lines()[1].x1, 1.5);
}

TEST(ScreenGraphLines, FrameIsDottedGreyClockwiseOnlyWhenAsked) {
  SketchSurface pic;
  ScreenGraph g = TideFrame();
  g.Drawframe(pic, false);
  EXPECT_TRUE(pic.records.empty());
  g.Drawframe(pic, true);
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 4u);
  const double ends[4][4] = {{480, 100, 980, 100}, {980, 100, 980, 600}, {980, 600, 480, 600}, {480, 600, 480, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].x1, ends[i][0]);
    EXPECT_EQ(lines[i].y1, ends[i][1]);
    EXPECT_EQ(lines[i].x2, ends[i][2]);
    EXPECT_EQ(lines[i].y2, ends[i][3]);
    EXPECT_EQ(lines[i].style, SketchCanvas::Dot);
    EXPECT_EQ(lines[i].colour, RGB(250, 250, 250));
  }
}

TEST(ScreenGraphPolyline, ClosedPolylinesAreOutlinedThenFilledFromTheirCentre) {
  const PlanePoint square[4] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
  const std::int32_t red = RGB(255, 0, 0), dark = RGB(128, 0, 0);

  SketchSurface closed;
  ScreenGraph g;
  g.PolylineG(closed, square, 4, true, 0, red, dark);
  ASSERT_EQ(closed.records.size(), 5u);
  EXPECT_EQ(closed.Lines().size(), 4u);
  const CanvasRecord last = closed.Lines()[3];
  EXPECT_EQ(last.x1, 100);  // the closing segment back to the first point
  EXPECT_EQ(last.y1, 300);
  EXPECT_EQ(last.x2, 100);
  EXPECT_EQ(last.y2, 100);
  const CanvasRecord& fill = closed.records[4];
  ASSERT_EQ(fill.kind, Kind::Fill);
  EXPECT_EQ(fill.px, 100);
  EXPECT_EQ(fill.py, 100);
  EXPECT_EQ(fill.colour, dark);
  EXPECT_EQ(fill.boundary, red);
  EXPECT_EQ(fill.style, SketchCanvas::FillSolid);
  EXPECT_EQ(closed.FillStyle(), SketchCanvas::FillTransparent);
  EXPECT_EQ(closed.ForeColor(), red);
  // The flood measured the surface without changing its scale.
  EXPECT_EQ(closed.ScaleMode(), SketchCanvas::UserScale);
  EXPECT_EQ(closed.ScaleWidth(), 1800);
  EXPECT_EQ(closed.ScaleHeight(), 1000);

  struct Case {
    const char* name;
    std::int16_t n;
    bool close;
    std::int32_t paint;
    std::size_t lines;
  };
  const Case cases[] = {
      {"open, never filled", 4, false, dark, 3},
      {"closed without paint", 4, true, -1, 4},
      {"one point open", 1, false, dark, 0},
      {"one point closed: a line to itself", 1, true, dark, 1},
      {"no point", 0, true, dark, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SketchSurface pic;
    g.PolylineG(pic, square, c.n, c.close, 0, red, c.paint);
    EXPECT_EQ(pic.Lines().size(), c.lines);
    EXPECT_TRUE(pic.Fills().empty());
  }
}

TEST(ScreenGraphPolyline, AFillWhoseSeedIsNotWellInsideIsLeftOut) {
  // The flood starts at the mean of the vertices. Where that mean is
  // outside the polygon, on its outline or within a pixel or so of it, a
  // flood would run over the sketch: only the outline is drawn.
  struct Case {
    const char* name;
    std::vector<PlanePoint> points;
    bool filled;
  };
  const Case cases[] = {
      // An L whose vertex mean (140, 140) lies in its notch.
      {"mean outside", {{0, 0}, {400, 0}, {400, 20}, {20, 20}, {20, 400}, {0, 400}}, false},
      {"zero height", {{0, 300}, {200, 300}, {150, 300}, {0, 300}}, false},
      {"zero width", {{500, 0}, {500, 0.0000000001}, {500, 200}}, false},
      // 3 units (1.5 pixels) wide: the mean is 0.75 pixel from both sides.
      {"a sliver", {{600, 0}, {603, 0}, {603, 300}, {600, 300}}, false},
      // 8 units (4 pixels) wide: the mean is 2 pixels from both sides.
      {"narrow but clear", {{600, 0}, {608, 0}, {608, 300}, {600, 300}}, true},
      {"a triangle", {{0, 0}, {300, 0}, {0, 150}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SketchSurface pic;
    ScreenGraph g;
    g.PolylineG(pic, c.points.data(), static_cast<std::int16_t>(c.points.size()), true, 0, RGB(0, 255, 255),
                RGB(0, 128, 128));
    EXPECT_EQ(pic.Lines().size(), c.points.size());
    EXPECT_EQ(pic.Fills().size(), c.filled ? 1u : 0u);
    EXPECT_EQ(pic.FillStyle(), SketchCanvas::FillTransparent);
  }
}

TEST(ScreenGraphPolyline, DataPointsAreAllConvertedBeforeDrawing) {
  SketchSurface pic;
  ScreenGraph g = TideFrame();  // x 125, y -50
  const PlanePoint pts[3] = {{0, 0}, {4, 0}, {0, 10}};
  g.PolylineD(pic, pts, 3, true, 0, RGB(255, 0, 0), RGB(128, 0, 0));
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].x1, 480);
  EXPECT_EQ(lines[0].y1, 600);
  EXPECT_EQ(lines[1].x1, 980);
  EXPECT_EQ(lines[2].y1, 100);
  ASSERT_EQ(pic.Fills().size(), 1u);
  // Seed at the mean (646.67, 433.33), pixel (323, 217).
  EXPECT_EQ(pic.Fills()[0].px, 323);
  EXPECT_EQ(pic.Fills()[0].py, 217);

  // More points than the sketches ever pass are all converted and drawn.
  std::vector<PlanePoint> many(150);
  for (std::size_t i = 0; i < many.size(); ++i) many[i].xy(0.01 * i, 0);
  g.PolylineD(pic, many.data(), 150, false, 0, 0, -1);
  ASSERT_EQ(pic.Lines().size(), 3u + 149u);
  EXPECT_NEAR(pic.Lines().back().x2, 480 + 1.49 * 125, 1e-3);
}

TEST(ScreenGraphText, AnchorsPlaceTheTextBoxOnThePoint) {
  // "ABCD" at size 9: 4 bytes of 6 pixels (48 units) by 12 pixels (24 units).
  struct Case {
    std::int32_t anchor;
    double left, top;
  };
  const Case cases[] = {
      {0, 876, 488}, {1, 900, 476}, {2, 900, 488}, {3, 900, 500}, {4, 876, 500},
      {5, 852, 500}, {6, 852, 488}, {7, 852, 476}, {8, 876, 476}, {9, 900, 476}, {-1, 900, 476},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    SketchSurface pic;
    ScreenGraph g;
    g.TextG(pic, "ABCD", PlanePoint{900, 500}, c.anchor, 0, 9, false);
    ASSERT_EQ(pic.records.size(), 1u);
    const CanvasRecord& t = pic.records[0];
    ASSERT_EQ(t.kind, Kind::Text);
    EXPECT_FALSE(t.turned);
    EXPECT_EQ(t.text, "ABCD");
    EXPECT_EQ(t.size, 9);
    EXPECT_EQ(t.colour, RGB(255, 255, 255));
    EXPECT_DOUBLE_EQ(t.width, 48);
    EXPECT_DOUBLE_EQ(t.height, 24);
    EXPECT_DOUBLE_EQ(t.x1, c.left);
    EXPECT_DOUBLE_EQ(t.y1, c.top);
  }
}

// The start of a text is kept in single precision, both coordinates. An
// optimiser that merges the two stores of the rounded values (GCC 12's SLP
// vectoriser, which the build turns off when it finds the fault) writes the
// unrounded doubles instead.
TEST(ScreenGraphText, TheStartOfATextIsRoundedToSinglePrecision) {
  // "ABCD" at size 9: 48 by 24 units, as above.
  struct Case {
    double x, y;
    std::int32_t anchor;
    double dx, dy;  // the upper-left corner from the point
  };
  const Case cases[] = {
      {100.1, 200.3, 3, 0, 0},    {100.1, 200.3, 0, -24, -12}, {1234.567, 0.7, 7, -48, -24},
      {-0.1, 987.654321, 5, -48, 0}, {480.000001, 99.9, 1, 0, -24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    SketchSurface pic;
    ScreenGraph g;
    g.TextG(pic, "ABCD", PlanePoint{c.x, c.y}, c.anchor, 0, 9, false);
    ASSERT_EQ(pic.records.size(), 1u);
    const CanvasRecord& t = pic.records[0];
    EXPECT_EQ(t.x1, static_cast<float>(c.x + c.dx)) << std::setprecision(17) << t.x1;
    EXPECT_EQ(t.y1, static_cast<float>(c.y + c.dy)) << std::setprecision(17) << t.y1;
    // Each case is one that single precision changes.
    ASSERT_NE(c.x + c.dx, static_cast<float>(c.x + c.dx));
    ASSERT_NE(c.y + c.dy, static_cast<float>(c.y + c.dy));
  }
}

TEST(ScreenGraphText, TurnedTextsGoThroughTheRotatorAtWholeDegrees) {
  struct Case {
    double rotate;
    std::int32_t anchor;
    double angle;
    std::int32_t px, py;  // pixel of the turned upper-left corner
  };
  const Case cases[] = {
      {0.5, 3, 0, 450, 250},   // not 0: drawn turned, by 0 whole degrees
      {1.5, 3, 2, 450, 250},   // halves to the even degree
      {2.5, 3, 2, 450, 250},
      {90, 3, 90, 450, 250},   // the upper-left corner stays on the point
      {90, 1, 90, 438, 250},   // the lower-left on the point: the corner 24 units to the left
      {-90, 7, -90, 462, 226}, // the lower-right: (852, 476) turned clockwise to (924, 452)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotate);
    SketchSurface pic;
    ScreenGraph g;
    g.TextG(pic, "ABCD", PlanePoint{900, 500}, c.anchor, c.rotate, 9, false);
    ASSERT_EQ(pic.Texts().size(), 1u);
    const CanvasRecord t = pic.Texts()[0];
    EXPECT_TRUE(t.turned);
    EXPECT_EQ(t.angle, c.angle);
    EXPECT_EQ(t.px, c.px);
    EXPECT_EQ(t.py, c.py);
    EXPECT_EQ(t.cellHeight, 12);
    EXPECT_EQ(t.colour, RGB(255, 255, 255));
    EXPECT_EQ(pic.ScaleWidth(), 1800);
  }
}

TEST(ScreenGraphText, UnderlineRunsAlongTheBottomOfTheBox) {
  SketchSurface pic;
  ScreenGraph g;
  g.TextG(pic, "ABCD", PlanePoint{900, 500}, 7, 0, 9, true);
  g.TextG(pic, "ABCD", PlanePoint{900, 500}, 3, 90, 9, true);
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 852);
  EXPECT_DOUBLE_EQ(lines[0].y1, 500);
  EXPECT_DOUBLE_EQ(lines[0].x2, 900);
  EXPECT_DOUBLE_EQ(lines[0].y2, 500);
  EXPECT_EQ(lines[0].style, SketchCanvas::Solid);
  EXPECT_EQ(lines[0].colour, RGB(250, 250, 250));
  // Turned a quarter counter-clockwise: the bottom edge lies 24 units right
  // of the point and runs upwards.
  EXPECT_NEAR(lines[1].x1, 924, 1e-3);
  EXPECT_NEAR(lines[1].y1, 500, 1e-3);
  EXPECT_NEAR(lines[1].x2, 924, 1e-3);
  EXPECT_NEAR(lines[1].y2, 452, 1e-3);
  // The text leaves the fore colour white.
  EXPECT_EQ(pic.ForeColor(), RGB(255, 255, 255));
}

TEST(ScreenGraphText, OffsetMovesTheTextByScaleUnitsAtAnyScale) {
  for (double height : {10.0, 0.5}) {
    SCOPED_TRACE(height);
    SketchSurface pic;
    ScreenGraph g;
    g.SetFrame(PlanePoint{100, 100}, 400, 500);
    g.SetDataRect(0, height, 4, 0);
    g.TextD(pic, "X", PlanePoint{2, 0}, 3, 0, 9, false, 0);
    g.TextD(pic, "X", PlanePoint{2, 0}, 3, 0, 9, false, 10);
    const auto texts = pic.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].x1, 300);
    EXPECT_DOUBLE_EQ(texts[0].y1, 600);
    EXPECT_DOUBLE_EQ(texts[1].x1, 310);
    EXPECT_DOUBLE_EQ(texts[1].y1, 600);
  }
}

TEST(ScreenGraphCircles, CirclesAndArcsDrawNothing) {
  SketchSurface pic;
  ScreenGraph g = TideFrame();
  g.CircleD(pic, PlanePoint{1, 1}, 2, 5);
  g.CircleG(pic, PlanePoint{1, 1}, 2, 5);
  g.CircularD(pic, PlanePoint{0, 0}, PlanePoint{1, 1}, PlanePoint{2, 0}, 5);
  g.CircularG(pic, PlanePoint{0, 0}, PlanePoint{1, 1}, PlanePoint{2, 0}, 5);
  EXPECT_TRUE(pic.records.empty());
}
