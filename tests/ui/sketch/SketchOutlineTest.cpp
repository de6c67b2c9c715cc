#include "ui/sketch/LoadSketchOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/sketch/SketchFixture.h"

namespace {

struct Segment {
  double x1, y1, x2, y2;
  std::int32_t grey;
};

// The outline's frame: (500, 100), 400 by 500, over the section of a block
// 5 m deep under 6 m of backfill. The common scale is the smaller of
// 400 / 5 and 500 / 6, 80, and the window is anchored at its lower-left
// corner: data (x, y) lands at (500 + 80 x, 600 - 80 y).
const PlaneRect kSection(0, 6, 5, 0);

class SketchOutline : public SketchFixture {
 protected:
  double Draw(Surface& pic, const PlaneRect& section = kSection) {
    return LoadSketchOutline::DrawSketchOutline(Block(), pic, PlanePoint{500, 100}, 400, 500, section, 1);
  }

  // The lines drawn, turned back into data coordinates of the given scale.
  static void ExpectLines(const Surface& pic, double scale, const std::vector<Segment>& expected) {
    const auto lines = pic.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR((lines[i].x1 - 500) / scale, expected[i].x1, 1e-4);
      EXPECT_NEAR((600 - lines[i].y1) / scale, expected[i].y1, 1e-4);
      EXPECT_NEAR((lines[i].x2 - 500) / scale, expected[i].x2, 1e-4);
      EXPECT_NEAR((600 - lines[i].y2) / scale, expected[i].y2, 1e-4);
      const int c = 50 * expected[i].grey;
      EXPECT_EQ(lines[i].colour, RGB(c, c, c));
      EXPECT_EQ(lines[i].style, SketchCanvas::Solid);
    }
    EXPECT_TRUE(pic.Fills().empty());
  }
};

// The silhouette of the vertical wall: footing top at the front wall (Lf,
// Tf + Hf), up the sea face to the top, along the top to the counterfort's
// end (u + Lt with u = Lf + Tz), down its back to (B3, Tt + Hb), the heel,
// the base and the footing's sea end.
std::vector<Segment> Silhouette(double Lf, double Tf, double Hf, double Hb = 1.0) {
  const double u = Lf + 0.5;
  const PlanePoint v[9] = {{Lf, Tf + Hf}, {Lf, 6}, {u + 0.3, 6}, {u + 1.0, 6}, {5, 0.8 + Hb}, {5, 0.8}, {5, 0}, {0, 0}, {0, Tf}};
  std::vector<Segment> s;
  for (int i = 0; i < 8; ++i) s.push_back({v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, 5});
  return s;
}

// The land face, the corner haunch and the slab top (grey 4), then the two
// haunch lines (grey 3), the level one ending xo short of the heel.
std::vector<Segment> InnerLines(double Lf, double xo) {
  const double u = Lf + 0.5;
  return {{u, 6, u, 1.1, 4},         {u, 1.1, u + 0.3, 0.8, 4}, {u + 0.3, 0.8, 5, 0.8, 4},
          {u + 0.3, 6, u + 0.3, 0.8, 3}, {u, 1.1, 5 - xo, 1.1, 3}};
}

std::vector<Segment> Join(std::vector<Segment> a, const std::vector<Segment>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}


TEST_F(SketchOutline, VerticalWallsWithTheirFootings) {
  struct Case {
    std::int16_t shape;
    double Hb;  // 寸法 15, the counterfort's height at the heel
    std::vector<Segment> lines;
  };
  const Case cases[] = {
      // The counterfort's back slopes below the haunch (Hb 0.2 under Sh
      // 0.3): the level haunch line ends short of the heel by
      // (5 - 1 - 0.5 - 1) / (6 - 0.8 - 0.2) x (0.3 - 0.2) = 0.05.
      {0, 0.2,
       Join(Join(Silhouette(1, 0.5, 0.3, 0.2), {{0, 0.5, 1, 0.8, 5}}), InnerLines(1, 0.05))},
      {1, 1.0,
       Join(Join(Silhouette(1, 0.5, 0.3), {{0, 0.5, 0.7, 0.5, 5}, {0.7, 0.5, 1, 0.8, 5}}), InnerLines(1, 0))},
      // No footing: the silhouette starts and ends at the toe.
      {3, 1.0, Join(Silhouette(0, 0, 0), InnerLines(0, 0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    VerticalBlock(c.shape);
    Block().Set寸法(寸法項目::扶壁背面高さ, c.Hb);
    Surface pic;
    EXPECT_NEAR(Draw(pic), 400, 1e-9);
    ExpectLines(pic, 80, c.lines);
  }
}

TEST_F(SketchOutline, InclinedWall) {
  // Scale min(400 / 4, 500 / 6) = 83.33; the wall leans at cos 0.8, sin
  // 0.6; Tz 0.5, Sh 0.25, Tt 0.8, H 6, the vertical part 5 high.
  InclinedBlock();
  Surface pic;
  const double scale = 500.0 / 6;
  EXPECT_NEAR(Draw(pic, PlaneRect(0, 6, 4, 0)), 4 * scale, 1e-9);
  const PlanePoint P3{0.75 + 0.75 * 0.8, 6 - 0.75 * 0.6};  // (1.35, 5.55)
  const PlanePoint Q1{0.5 / 0.8 + 0.25 * 0.75, 1.05};       // (0.8125, 1.05)
  const PlanePoint Q2{0.75 / 0.8, 0.8};                     // (0.9375, 0.8)
  ExpectLines(pic, scale,
              {
                  {0, 0, 0, 5, 5},
                  {0, 5, 0.75, 6, 5},              // the inclined face
                  {0.75, 6, P3.x, P3.y, 5},        // the top, square to the face
                  {P3.x, P3.y, 4, 5.55, 5},
                  {4, 5.55, 4, 0, 5},
                  {4, 0, 0, 0, 5},
                  {0, 0, 0, 0, 5},                 // the closing line of no length
                  {1.15, 5.7, Q1.x, Q1.y, 5},      // the land face
                  {Q1.x, Q1.y, Q2.x, Q2.y, 5},
                  {Q2.x, Q2.y, 4, 0.8, 5},
                  {P3.x, P3.y, Q2.x, Q2.y, 3},
                  {Q1.x, Q1.y, 4, 1.05, 3},
              });
}

TEST_F(SketchOutline, AnInclinedWallWithoutItsInclinedPartStandsUpright) {
  // H = Hv leaves no height to lean over: the wall is drawn upright instead
  // of with an inclination of Dh / 0 (or 0 / 0).
  for (double lean : {0.75, 0.0}) {
    SCOPED_TRACE(lean);
    InclinedBlock(6.0, lean);
    Surface pic;
    Draw(pic, PlaneRect(0, 6, 4, 0));
    const auto lines = pic.Lines();
    ASSERT_EQ(lines.size(), 12u);
    for (const auto& l : lines) {
      for (double x : {l.x1, l.x2}) EXPECT_TRUE(x >= 0 && x <= 1800) << x;
      for (double y : {l.y1, l.y2}) EXPECT_TRUE(y >= 0 && y <= 1000) << y;
    }
    // The top edge runs level from (Dh, H) over Tz + Sh.
    const double scale = 500.0 / 6;
    EXPECT_NEAR((lines[2].x2 - 500) / scale, lean + 0.75, 1e-4);
    EXPECT_NEAR((600 - lines[2].y2) / scale, 6, 1e-4);
  }
}

TEST_F(SketchOutline, TheReturnedWidthIsTheBlockAtTheCommonScale) {
  struct Case {
    double depth, fill, width;
  };
  const Case cases[] = {
      {5, 6, 400},             // 5 / 400 >= 6 / 500: the width governs
      {4, 4.8, 400},           // equal ratios
      {4, 6, 4 * 500.0 / 6},   // the height governs
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    VerticalBlock(3);
    Block().Set寸法(寸法項目::奥行長, c.depth);
    Surface pic;
    EXPECT_NEAR(Draw(pic, PlaneRect(0, c.fill, c.depth, 0)), c.width, 1e-9);
  }
}

}  // namespace
