#include "ui/sketch/LoadSketchPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/sketch/SketchFixture.h"

namespace {

constexpr std::int32_t kEarthLine = RGB(255, 0, 0), kEarthFill = RGB(128, 0, 0);
constexpr std::int32_t kWaterLine = RGB(0, 255, 255), kWaterFill = RGB(0, 128, 128);

class SketchPanels : public SketchFixture {
 protected:
  // The closed polygon drawn by lines[first] onwards, as its vertices in
  // picture units, in the line colour.
  static void ExpectPolygon(const std::vector<CanvasRecord>& lines, std::size_t first,
                            const std::vector<PlanePoint>& points, std::int32_t colour) {
    ASSERT_GE(lines.size(), first + points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      SCOPED_TRACE(first + i);
      const CanvasRecord& l = lines[first + i];
      const PlanePoint& to = points[(i + 1) % points.size()];
      EXPECT_NEAR(l.x1, points[i].x, 1e-3);
      EXPECT_NEAR(l.y1, points[i].y, 1e-3);
      EXPECT_NEAR(l.x2, to.x, 1e-3);
      EXPECT_NEAR(l.y2, to.y, 1e-3);
      EXPECT_EQ(l.colour, colour);
    }
  }

  struct Text {
    std::string text;
    double x, y;  // upper-left corner, picture units (turned: before rounding to a pixel)
    double angle;
  };
  static void ExpectTexts(const Surface& pic, const std::vector<Text>& expected) {
    const auto texts = pic.Texts();
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(expected[i].text);
      EXPECT_EQ(texts[i].text, expected[i].text);
      EXPECT_EQ(texts[i].angle, expected[i].angle);
      EXPECT_EQ(texts[i].turned, expected[i].angle != 0);
      if (texts[i].turned) {
        // A turned text starts at the pixel of its corner.
        EXPECT_EQ(texts[i].px, PixelIndexOf(expected[i].x));
        EXPECT_EQ(texts[i].py, PixelIndexOf(expected[i].y));
      } else {
        EXPECT_NEAR(texts[i].x1, expected[i].x, 1e-3);
        EXPECT_NEAR(texts[i].y1, expected[i].y, 1e-3);
        EXPECT_EQ(texts[i].size, 9);
      }
      EXPECT_EQ(texts[i].colour, RGB(255, 255, 255));
    }
  }
  static std::int32_t PixelIndexOf(double units) { return PixelIndex(units / 2); }

  static std::vector<std::int32_t> FillColours(const Surface& pic) {
    std::vector<std::int32_t> c;
    for (const auto& f : pic.Fills()) c.push_back(f.colour);
    return c;
  }
};


TEST_F(SketchPanels, TideLevelsEndAtTheToeUnderlinedOnTheirLevels) {
  // The tide graph of the sketch: scale min(500 / 5, 500 / 6) = 83.33 at the
  // lower-left corner, so a height h above the base lands at 600 - 83.33 h
  // and x = 0 at 480. Labels of 15 bytes: 180 by 24 units.
  for (double low : {0.0, -1.2}) {
    SCOPED_TRACE(low);
    Block().Set潮位(潮位項目::LWL, low);
    Surface pic;
    ScreenGraph tide;
    tide.SetPicBox(pic);
    tide.SetFrame(PlanePoint{480, 100}, 500, 500);
    tide.SetDataRect(0, 6, 5, 0);
    double scale = 0;
    tide.GraphFrameAdjust(1, scale);
    LoadSketchPanels::DrawSketchTideLevels(Block(), pic, tide);

    const double k = 500.0 / 6;
    const double yH = 600 - 5.5 * k, yR = 600 - 4.5 * k, yL = 600 - (low + 4) * k;
    ExpectTexts(pic, {{"H.W.L   +1.500 ", 300, yH - 24, 0},
                      {"R.W.L   +0.500 ", 300, yR - 24, 0},
                      {low == 0 ? "L.W.L    0.000 " : "L.W.L   -1.200 ", 300, yL - 24, 0}});
    const auto lines = pic.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(lines[i].x1, 300, 1e-3);
      EXPECT_NEAR(lines[i].x2, 480, 1e-3);
      EXPECT_NEAR(lines[i].y1, lines[i].y2, 1e-9);
      EXPECT_EQ(lines[i].colour, RGB(250, 250, 250));
    }
    EXPECT_NEAR(lines[2].y1, yL, 1e-3);
  }
}

TEST_F(SketchPanels, EarthPressureLayersWithAJumpAtTheirBoundary) {
  // Scale 30 over 400 units (13.33 a kN/m2), 6 m over 500 units.
  Surface pic;
  LoadSketchPanels::DrawSketchEarthPressure(Block(), pic, PlanePoint{950, 100}, 400, 500, PlaneRect(0, 6, 30, 0), 0);
  const double y4 = 600 - 4 * 500.0 / 6;  // 0.0 m, 4 m above the base
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 8u);
  ExpectPolygon(lines, 0, {{950, 100}, {1110, y4}, {950, y4}, {950, 100}}, kEarthLine);
  ExpectPolygon(lines, 4, {{950 + 10 * 400 / 30.0, y4}, {1350, 600}, {950, 600}, {950, y4}}, kEarthLine);
  EXPECT_EQ(FillColours(pic), (std::vector<std::int32_t>{kEarthFill, kEarthFill}));
  EXPECT_EQ(pic.Fills()[0].boundary, kEarthLine);
  // Labels trimmed, at the wall line: the top of a layer hanging below
  // its level, the bottom standing on it.
  ExpectTexts(pic, {{"0.000", 950, 100, 0}, {"12.000", 950, y4 - 24, 0}, {"10.000", 950, y4, 0},
                    {"30.000", 950, 576, 0}});

  // The second case on tab 1: one layer of its own profile.
  Pattern(1);
  Surface second;
  LoadSketchPanels::DrawSketchEarthPressure(Block(), second, PlanePoint{950, 100}, 400, 500, PlaneRect(0, 6, 36, 0), 1);
  ExpectPolygon(second.Lines(), 0, {{950, 100}, {1350, 600}, {950, 600}, {950, 100}}, kEarthLine);
  ExpectTexts(second, {{"0.000", 950, 100, 0}, {"36.000", 950, 576, 0}});

  // No layer: nothing.
  Block().Set荷重土圧数(0, 0);
  Surface none;
  LoadSketchPanels::DrawSketchEarthPressure(Block(), none, PlanePoint{950, 100}, 400, 500, PlaneRect(0, 6, 30, 0), 0);
  EXPECT_TRUE(none.records.empty());
}

TEST_F(SketchPanels, ResidualWaterOfTheProfileTheTabAndPatternChoose) {
  // Half the scale, 10, over 200 units: 20 a kN/m2. The profile runs from
  // 0 at 5 m above the base to its value at 2 m, then stays to the base.
  struct Case {
    std::int16_t pattern;
    bool residual;
    std::int32_t tab;
    double value;  // 0: nothing drawn
  };
  const Case cases[] = {
      {0, false, 0, 5}, {1, false, 1, 8}, {1, true, 0, 5}, {2, true, 1, 8}, {2, false, 1, 0}, {2, false, 0, 5},
  };
  const double k = 500.0 / 6, y5 = 600 - 5 * k, y2 = 600 - 2 * k;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << c.residual << c.tab);
    Pattern(c.pattern, c.residual);
    Surface pic;
    LoadSketchPanels::DrawSketchResidualWater(Block(), pic, PlanePoint{1400, 100}, 200, 500, PlaneRect(0, 6, 10, 0), c.tab);
    if (c.value == 0) {
      EXPECT_TRUE(pic.records.empty());
      continue;
    }
    const double x = 1400 + 20 * c.value;
    ExpectPolygon(pic.Lines(), 0, {{1400, y5}, {1400, y5}, {x, y2}, {1400, y2}}, kWaterLine);
    ExpectPolygon(pic.Lines(), 4, {{1400, y2}, {x, y2}, {x, 600}, {1400, 600}}, kWaterLine);
    EXPECT_EQ(FillColours(pic), (std::vector<std::int32_t>{kWaterFill, kWaterFill}));
    const std::string label = c.value == 5 ? "   5.000" : "   8.000";  // the mask's full width
    ExpectTexts(pic, {{label, 1400, y2 - 24, 0}, {label, 1400, 576, 0}});
  }

  // Intensities all below 0.0001: nothing.
  Pattern(0);
  Block().Set荷重残留水圧(1, 128, 0.00005);
  Surface none;
  LoadSketchPanels::DrawSketchResidualWater(Block(), none, PlanePoint{1400, 100}, 200, 500, PlaneRect(0, 6, 10, 0), 0);
  EXPECT_TRUE(none.records.empty());
}

TEST_F(SketchPanels, AResidualWaterSegmentOfNoHeightIsOutlinedNotFilled) {
  // The lower point at the block base leaves the second segment without
  // height: its flood would start on its own outline.
  Block().Set荷重残留水圧(1, 1, -4.0);
  Surface pic;
  LoadSketchPanels::DrawSketchResidualWater(Block(), pic, PlanePoint{1400, 100}, 200, 500, PlaneRect(0, 6, 10, 0), 0);
  const double y5 = 600 - 5 * 500.0 / 6;
  ExpectPolygon(pic.Lines(), 0, {{1400, y5}, {1400, y5}, {1500, 600}, {1400, 600}}, kWaterLine);
  ExpectPolygon(pic.Lines(), 4, {{1400, 600}, {1500, 600}, {1500, 600}, {1400, 600}}, kWaterLine);
  EXPECT_EQ(FillColours(pic), std::vector<std::int32_t>{kWaterFill});
  EXPECT_EQ(pic.Texts().size(), 2u);
}

TEST_F(SketchPanels, PullBackOnlyOnThePullBackTabGrowingSeawards) {
  // Rectangle (12, 6, 0, 0) over 200 units: x = 300 - 16.67 p.
  struct Case {
    std::int16_t pattern;
    std::int32_t tab;
    bool drawn;
  };
  const Case cases[] = {{2, 1, true}, {2, 0, false}, {1, 1, false}, {0, 0, false}};
  const double k = 500.0 / 6, y5 = 600 - 5 * k, y3 = 600 - 3 * k;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << c.tab);
    Pattern(c.pattern);
    Surface pic;
    LoadSketchPanels::DrawSketchPullBack(Block(), pic, PlanePoint{100, 100}, 200, 500, PlaneRect(12, 6, 0, 0), c.tab);
    if (!c.drawn) {
      EXPECT_TRUE(pic.records.empty());
      continue;
    }
    ExpectPolygon(pic.Lines(), 0, {{300, y5}, {300, y5}, {200, y3}, {300, y3}}, kWaterLine);
    ExpectPolygon(pic.Lines(), 4, {{300, y3}, {200, y3}, {200, 600}, {300, 600}}, kWaterLine);
    EXPECT_EQ(FillColours(pic), (std::vector<std::int32_t>{kWaterFill, kWaterFill}));
    // Lower values ending at the panel's right edge.
    ExpectTexts(pic, {{"   6.000", 204, y3 - 24, 0}, {"   6.000", 204, 576, 0}});
  }
}

TEST_F(SketchPanels, GroundReactionAsTrapezoidOrTriangle) {
  // Frame (500, 650) 400 by 150 over 5 m and 150 kN/m2: x = 500 + 80 m,
  // y = 650 + 1 per kN/m2. Intensity labels turned a quarter: a label of
  // 7 bytes (84 by 24) on the toe with its lower-right corner has its
  // upper-left corner at (500 - 24, 650 + 84).
  const PlaneRect rect(0, 0, 5, 150);
  Surface trapezoid;
  LoadSketchPanels::DrawSketchGroundReaction(Block(), trapezoid, PlanePoint{500, 650}, 400, 150, rect, 0);
  ExpectPolygon(trapezoid.Lines(), 0, {{500, 650}, {900, 650}, {900, 700}, {500, 800}}, kEarthLine);
  EXPECT_EQ(FillColours(trapezoid), std::vector<std::int32_t>{kEarthFill});
  ExpectTexts(trapezoid, {{"150.000", 476, 734, 90}, {" 50.000", 900, 734, 90}});

  Pattern(2);
  Surface triangle;
  LoadSketchPanels::DrawSketchGroundReaction(Block(), triangle, PlanePoint{500, 650}, 400, 150, rect, 1);
  ExpectPolygon(triangle.Lines(), 0, {{500, 650}, {740, 650}, {500, 770}}, kEarthLine);
  EXPECT_EQ(FillColours(triangle), std::vector<std::int32_t>{kEarthFill});
  // The contact length, 6 bytes, level and centred over the middle of the contact.
  ExpectTexts(triangle, {{"120.000", 476, 734, 90}, {"  3.00", 584, 626, 0}});
}

TEST_F(SketchPanels, BaseLabelsCarryTheirWholeNumberAndSign) {
  // "##0.000" holds seven characters; a wider value widens its label. A
  // label of 8 bytes (96 units) turned on the toe: corner at (476, 746).
  struct Case {
    double toe, heel;
    const char* toeLabel;
    const char* heelLabel;
  };
  const Case cases[] = {
      {1200, 50, "1200.000", " 50.000"},
      {150, 1000.5, "150.000", "1000.500"},
      {-12.5, 50, "-12.500", " 50.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toeLabel);
    Reaction(16, c.toe, c.heel, Numerics::NoValue);
    Surface pic;
    LoadSketchPanels::DrawSketchGroundReaction(Block(), pic, PlanePoint{500, 650}, 400, 150, PlaneRect(0, 0, 5, 1500), 0);
    const auto texts = pic.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.toeLabel);
    EXPECT_EQ(texts[1].text, c.heelLabel);
  }
  Reaction(16, 1200, 50, Numerics::NoValue);
  Surface pic;
  LoadSketchPanels::DrawSketchGroundReaction(Block(), pic, PlanePoint{500, 650}, 400, 150, PlaneRect(0, 0, 5, 1500), 0);
  ExpectTexts(pic, {{"1200.000", 476, 746, 90}, {" 50.000", 900, 734, 90}});

  Pattern(2);
  Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, -100);
  Block().Set荷重揚圧力(揚圧力項目::フーチングからの距離, 1000);
  Surface uplift;
  LoadSketchPanels::DrawSketchUplift(Block(), uplift, PlanePoint{500, 850}, 400, 150, PlaneRect(0, 0, 5, 150), 1);
  ASSERT_EQ(uplift.Texts().size(), 2u);
  EXPECT_EQ(uplift.Texts()[0].text, "-100.000");
  EXPECT_EQ(uplift.Texts()[1].text, "1000.00");
}

TEST_F(SketchPanels, ATriangularReactionWithoutContactLengthIsOutlinedNotFilled) {
  Pattern(2);
  Reaction(64, 120, Numerics::NoValue, Numerics::NoValue);
  Surface pic;
  LoadSketchPanels::DrawSketchGroundReaction(Block(), pic, PlanePoint{500, 650}, 400, 150, PlaneRect(0, 0, 5, 150), 1);
  ExpectPolygon(pic.Lines(), 0, {{500, 650}, {500, 650}, {500, 770}}, kEarthLine);
  EXPECT_TRUE(pic.Fills().empty());
  ExpectTexts(pic, {{"120.000", 476, 734, 90}, {"      ", 464, 626, 0}});
}

TEST_F(SketchPanels, UpliftFromItsStartToTheHeel) {
  Pattern(2);
  Surface pic;
  LoadSketchPanels::DrawSketchUplift(Block(), pic, PlanePoint{500, 850}, 400, 150, PlaneRect(0, 0, 5, 150), 1);
  ExpectPolygon(pic.Lines(), 0, {{580, 850}, {900, 850}, {580, 870}}, kWaterLine);
  EXPECT_EQ(FillColours(pic), std::vector<std::int32_t>{kWaterFill});
  ExpectTexts(pic, {{" 20.000", 556, 934, 90}, {"  1.00", 504, 826, 0}});
}

}  // namespace

namespace {

// The upright texts of a recording (size-9 cells: 12 units a byte, 24
// high) as boxes, and whether any two of them overlap or (where asked) a
// level line crosses one.
struct LabelBox {
  std::string text;
  double left, top, right, bottom;
};
std::vector<LabelBox> LabelBoxes(const RecordingCanvas& pic) {
  std::vector<LabelBox> boxes;
  for (const auto& t : pic.Texts())
    boxes.push_back({t.text, t.x1, t.y1, t.x1 + 12.0 * static_cast<double>(t.text.size()), t.y1 + 24});
  return boxes;
}
void ExpectLabelsApart(const RecordingCanvas& pic, bool clearOfLines) {
  const auto boxes = LabelBoxes(pic);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const LabelBox &a = boxes[i], &b = boxes[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << a.text << " covers " << b.text;
    }
    for (const auto& l : pic.Lines()) {
      if (!clearOfLines || l.y1 != l.y2) continue;
      const LabelBox& a = boxes[i];
      EXPECT_FALSE(l.y1 > a.top + 0.5 && l.y1 < a.bottom - 0.5 && std::min(l.x1, l.x2) < a.right &&
                   a.left < std::max(l.x1, l.x2))
          << "the line at " << l.y1 << " crosses " << a.text;
    }
  }
}

// Labels that would stand on one another in the sketch (the top and bottom
// of a thin layer of earth pressure, a tide level just above another) are
// kept apart and clear of the levels' lines, each still on its level.
TEST_F(SketchPanels, LabelsOfCloseLevelsStandApartAndClearOfTheLines) {
  // A layer 0.1 m thick (8.3 units) under labels 24 units high.
  const double levels[4] = {2.0, 1.9, 1.9, -4.0};
  const double values[4] = {5.826, 10.195, 10.0, 30.0};
  for (std::int16_t i = 0; i < 4; ++i) {
    Block().Set荷重土圧(i, 1, levels[i]);
    Block().Set荷重土圧(i, 16, values[i]);
  }
  Surface earth;
  LoadSketchPanels::DrawSketchEarthPressure(Block(), earth, PlanePoint{950, 100}, 400, 500, PlaneRect(0, 6, 30, 0), 0);
  ExpectLabelsApart(earth, false);
  const double y19 = 600 - 5.9 * 500.0 / 6;
  const auto texts = earth.Texts();
  ASSERT_EQ(texts.size(), 4u);
  // Each on its level: the top of a layer hanging below it, the bottom
  // standing on it; the first at the wall line.
  EXPECT_EQ(texts[0].text, "5.826");
  EXPECT_NEAR(texts[0].x1, 950, 1e-3);
  EXPECT_NEAR(texts[0].y1, 100, 1e-3);
  EXPECT_EQ(texts[1].text, "10.195");
  EXPECT_NEAR(texts[1].y1, y19 - 24, 1e-3);
  EXPECT_GT(texts[1].x1, 950 + 60 - 1e-3) << "right of 5.826";
  EXPECT_NEAR(texts[2].y1, y19, 1e-3);
  EXPECT_NEAR(texts[3].y1, 576, 1e-3);

  // R.W.L 0.1 m above H.W.L, and L.W.L far below or 0.1 m below it too.
  for (const double low : {0.0, 1.4}) {
    SCOPED_TRACE(low);
    Block().Set潮位(潮位項目::RWL, 1.6);
    Block().Set潮位(潮位項目::LWL, low);
    Surface pic;
    ScreenGraph tide;
    tide.SetPicBox(pic);
    tide.SetFrame(PlanePoint{480, 100}, 500, 500);
    tide.SetDataRect(0, 6, 5, 0);
    double scale = 0;
    tide.GraphFrameAdjust(1, scale);
    LoadSketchPanels::DrawSketchTideLevels(Block(), pic, tide);
    ExpectLabelsApart(pic, true);
    const double k = 500.0 / 6;
    const auto lines = pic.Lines();
    ASSERT_EQ(lines.size(), 3u);
    const double at[3] = {600 - 5.5 * k, 600 - 5.6 * k, 600 - (low + 4) * k};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(lines[i].y1, at[i], 1e-3);
      EXPECT_LE(std::max(lines[i].x1, lines[i].x2), 480 + 1e-3) << "seaward of the toe";
    }
  }
}

}  // namespace
