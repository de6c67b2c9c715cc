#include "ui/sketch/LoadSketch.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/sketch/CanvasWidget.h"
#include "ui/sketch/SketchFixture.h"

namespace {

constexpr std::int32_t kRed = RGB(255, 0, 0), kDarkRed = RGB(128, 0, 0);
constexpr std::int32_t kCyan = RGB(0, 255, 255), kTeal = RGB(0, 128, 128);

class GeneralSketch : public SketchFixture {
 protected:
  struct Panels {
    int earth = 0, residual = 0, pullBack = 0, reaction = 0, uplift = 0;
    double earthRight = 0;  // the largest x of the earth-pressure lines
  };
  // The lines of each load panel, told apart by colour and place.
  static Panels Classify(const Surface& pic) {
    Panels p;
    for (const auto& l : pic.Lines()) {
      if (l.colour == kRed && l.y1 <= 600) {
        ++p.earth;
        p.earthRight = std::max({p.earthRight, l.x1, l.x2});
      }
      if (l.colour == kRed && l.y1 >= 650) ++p.reaction;
      if (l.colour == kCyan && l.y1 <= 600 && l.x1 >= 1400) ++p.residual;
      if (l.colour == kCyan && l.y1 <= 600 && l.x1 <= 300) ++p.pullBack;
      if (l.colour == kCyan && l.y1 >= 850) ++p.uplift;
    }
    return p;
  }
};

}  // namespace

TEST_F(GeneralSketch, PanelsInTheirFramesAtTheirScales) {
  // The pull-back tab with everything: pressure scale 36 (the second case's
  // earth pressure, above twice the residual water and the pull-back),
  // reaction scale 150, outline width 400. Each fill starts at the mean of
  // its polygon's corners (picture units, to the 2 units of a pixel):
  struct Fill {
    double x, y;
    std::int32_t colour;
  };
  const double k = 500.0 / 6, y5 = 600 - 5 * k, y3 = 600 - 3 * k, y2 = 600 - 2 * k;
  const double residual = 1400 + 8 * 200 / 18.0, pull = 300 - 6 * 200 / 18.0;
  const Fill expected[] = {
      {1050, 350, kDarkRed},                                           // earth: (0, 6 m) to (36, 0) over (950, 100) 400 x 500
      {(3 * 1400 + residual) / 4, (2 * y5 + 2 * y2) / 4, kTeal},        // residual water 0 to 8 from 5 m to 2 m
      {(2 * 1400 + 2 * residual) / 4, (2 * y2 + 1200) / 4, kTeal},      // and 8 down to the base
      {(3 * 300 + pull) / 4, (2 * y5 + 2 * y3) / 4, kTeal},              // pull-back 0 to 6 from 5 m to 3 m, seawards
      {(2 * 300 + 2 * pull) / 4, (2 * y3 + 1200) / 4, kTeal},           // and 6 down to the base
      {(500 + 740 + 500) / 3.0, (650 + 650 + 770) / 3.0, kDarkRed},    // reaction 120 over 3.0 m, (500, 650) 400 x 150
      {(580 + 900 + 580) / 3.0, (850 + 850 + 870) / 3.0, kTeal},       // uplift 20 from 1.0 m, (500, 850) 400 x 150
  };
  Pattern(2);
  Surface pic;
  LoadSketch::DrawGeneralSketch(Block(), pic, 1);
  ASSERT_FALSE(pic.records.empty());
  EXPECT_EQ(pic.records[0].kind, CanvasRecord::Kind::Clear);
  EXPECT_EQ(pic.ScaleMode(), SketchCanvas::UserScale);
  EXPECT_EQ(pic.ScaleWidth(), 1800);
  EXPECT_EQ(pic.ScaleHeight(), 1000);
  const auto fills = pic.Fills();
  ASSERT_EQ(fills.size(), std::size(expected));
  for (std::size_t i = 0; i < fills.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(fills[i].x1, expected[i].x, 2);
    EXPECT_NEAR(fills[i].y1, expected[i].y, 2);
    EXPECT_EQ(fills[i].colour, expected[i].colour);
  }
  // The tide labels end 20 units before the toe.
  const auto texts = pic.Texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "H.W.L   +1.500 ");
  EXPECT_NEAR(texts[0].x1 + texts[0].width, 480, 1e-3);
  EXPECT_EQ(texts[1].text.substr(0, 5), "R.W.L");
  EXPECT_EQ(texts[2].text.substr(0, 5), "L.W.L");
}

TEST_F(GeneralSketch, WhichPanelsEachTabShows) {
  struct Case {
    const char* name;
    std::int16_t pattern;
    bool residual, uplift;
    std::int32_t tab;
    bool pullBack, showsUplift;
    int residualLines;
  };
  const Case cases[] = {
      {"normal case only", 0, true, true, 0, false, false, 8},
      {"seismic, normal tab", 1, false, true, 0, false, false, 8},
      {"seismic tab: profile 2 whatever the switch", 1, false, true, 1, false, false, 8},
      {"pull-back, normal tab", 2, true, true, 0, false, false, 8},
      {"pull-back tab", 2, true, true, 1, true, true, 8},
      {"pull-back tab without residual water", 2, false, true, 1, true, true, 0},
      {"pull-back tab without uplift", 2, true, false, 1, true, false, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pattern(c.pattern, c.residual, c.uplift);
    Surface pic;
    LoadSketch::DrawGeneralSketch(Block(), pic, c.tab);
    const Panels p = Classify(pic);
    EXPECT_GT(p.earth, 0);
    EXPECT_GT(p.reaction, 0);
    EXPECT_EQ(p.residual, c.residualLines);
    EXPECT_EQ(p.pullBack > 0, c.pullBack);
    EXPECT_EQ(p.uplift > 0, c.showsUplift);
  }
}

TEST_F(GeneralSketch, BothTabsShareOnePressureScale) {
  // Seismic pattern: the scale is the second case's 36 on both tabs, so
  // the normal case's 30 reaches 950 + 30 / 36 x 400.
  struct Case {
    std::int16_t pattern;
    std::int32_t tab;
    double right;
  };
  const Case cases[] = {{0, 0, 1350}, {1, 0, 950 + 30 * 400 / 36.0}, {1, 1, 1350}, {2, 0, 950 + 30 * 400 / 36.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " tab " << c.tab);
    Pattern(c.pattern);
    Surface pic;
    LoadSketch::DrawGeneralSketch(Block(), pic, c.tab);
    EXPECT_NEAR(Classify(pic).earthRight, c.right, 1e-3);
  }
}

TEST_F(GeneralSketch, BasePanelsAreAsWideAsTheDrawnBlock) {
  // 4 m deep under 6 m of backfill: the height governs the outline's
  // scale, 83.33, and the block is drawn 333.33 wide; the reaction's heel
  // lies there.
  VerticalBlock(3);
  Block().Set寸法(寸法項目::奥行長, 4.0);
  Surface pic;
  LoadSketch::DrawGeneralSketch(Block(), pic, 0);
  double heel = 0;
  for (const auto& l : pic.Lines())
    if (l.colour == kRed && l.y1 >= 650) heel = std::max({heel, l.x1, l.x2});
  EXPECT_NEAR(heel, 500 + 4 * 500.0 / 6, 1e-3);
}

// On the bitmap: the sketch as the page shows it.
class GeneralSketchRendered : public GeneralSketch {
 protected:
  // Background (the back colour, black) where nothing is drawn: the
  // corners and the gaps between the panels (picture units).
  static void ExpectBackgroundBetweenPanels(const CanvasWidget& c) {
    const double places[][2] = {{1, 1},      {1798, 1},   {1, 998},   {1798, 998},
                                {1375, 350}, {1700, 300}, {700, 625}, {100, 800}};
    for (const auto& p : places) {
      SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
      EXPECT_EQ(c.PixelColour(PixelIndex(p[0] / 2), PixelIndex(p[1] / 2)), 0);
    }
  }
  // Most of the 5 by 5 pixels around each fill's seed carry its colour.
  static void ExpectFilled(const CanvasWidget& c, const std::vector<CanvasRecord>& fills) {
    for (const auto& f : fills) {
      SCOPED_TRACE(testing::Message() << f.px << "," << f.py);
      int n = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) n += c.PixelColour(f.px + dx, f.py + dy) == f.colour;
      EXPECT_GE(n, 13);
    }
  }
  struct Box {
    int x0, y0, x1, y1;  // pixels, inclusive
  };
  // Pixels of the colour outside every box.
  static int CountOutside(const CanvasWidget& c, std::int32_t colour, const std::vector<Box>& boxes) {
    int n = 0;
    for (int y = 0; y < c.PixelHeight(); ++y)
      for (int x = 0; x < c.PixelWidth(); ++x) {
        const bool inBox = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
          return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
        });
        if (!inBox && c.PixelColour(x, y) == colour) ++n;
      }
    return n;
  }
};

TEST_F(GeneralSketchRendered, EveryShapeAndTabOnA900By500Canvas) {
  struct Tab {
    std::int16_t pattern;
    std::int32_t tab;
  };
  const Tab tabs[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (std::int16_t shape : {0, 2, 3}) {
    if (shape == 2)
      InclinedBlock();
    else
      VerticalBlock(shape);
    for (const auto& t : tabs) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << " pattern " << t.pattern << " tab " << t.tab);
      Pattern(t.pattern);
      CanvasWidget canvas;
      canvas.resize(900, 500);
      LoadSketch::DrawGeneralSketch(Block(), canvas, t.tab);
      const std::string name =
          "sketch_" + std::to_string(shape) + "_" + std::to_string(t.pattern) + "_" + std::to_string(t.tab) + ".png";
      ASSERT_TRUE(canvas.Image().save(QString::fromStdString((tempDir / name).string())));

      Surface recorded;
      LoadSketch::DrawGeneralSketch(Block(), recorded, t.tab);
      ASSERT_FALSE(recorded.Fills().empty());
      ExpectFilled(canvas, recorded.Fills());
      ExpectBackgroundBetweenPanels(canvas);
    }
  }
}

TEST_F(GeneralSketchRendered, DegenerateDiagramsLeaveTheirSurroundingsAlone) {
  // A residual-water segment of no height (its lower point at the block
  // base) and a triangular reaction of blank contact length: outlines only,
  // and neither fill colour strays out of its panel.
  Pattern(2);
  Block().Set荷重残留水圧(1, 1, -4.0);
  Block().Set荷重残留水圧(1, 2, -4.0);
  Reaction(64, 120, Numerics::NoValue, Numerics::NoValue);
  for (std::int32_t tab : {0, 1}) {
    SCOPED_TRACE(tab);
    CanvasWidget canvas;
    canvas.resize(900, 500);
    LoadSketch::DrawGeneralSketch(Block(), canvas, tab);
    ASSERT_TRUE(canvas.Image().save(QString::fromStdString((tempDir / ("degenerate_" + std::to_string(tab) + ".png")).string())));
    // The panel frames in pixels: earth pressure, residual water,
    // pull-back, ground reaction and uplift.
    const Box earth{475, 50, 675, 300}, residual{700, 50, 800, 300}, pullBack{50, 50, 150, 300};
    const Box reaction{250, 325, 450, 400}, uplift{250, 425, 450, 499};
    EXPECT_EQ(CountOutside(canvas, kTeal, {residual, pullBack, uplift}), 0);
    EXPECT_EQ(CountOutside(canvas, kDarkRed, {earth, reaction}), 0);
    // The pull-back tab's reaction is the blank triangle: no fill at all.
    if (tab == 1) {
      EXPECT_EQ(CountOutside(canvas, kDarkRed, {earth}), 0);
    }
    ExpectBackgroundBetweenPanels(canvas);
  }
}

// On a screen of two device pixels to one (200 %) the sketch is drawn again
// at the device's pixels and shown so: its lines a device pixel wide (twice
// as many pixels as at one to one, not four times as an enlargement would
// give), its fills where the drawing at one to one has them, and the
// widget shows that drawing pixel for pixel. At one to one nothing more is
// drawn. (scripts/dev.sh runs these tests under QT_SCALE_FACTOR=2 too.)
TEST_F(GeneralSketchRendered, DrawnAtTheDevicePixelsOfTheScreen) {
  Pattern(2);
  {
    // Unless told, the canvas follows its screen (1 offscreen, 2 under
    // QT_SCALE_FACTOR=2).
    CanvasWidget screen;
    screen.resize(900, 500);
    LoadSketch::DrawGeneralSketch(Block(), screen, 1);
    EXPECT_EQ(screen.DeviceRatio(), screen.devicePixelRatioF());
    EXPECT_EQ(screen.DeviceImage().isNull(), screen.devicePixelRatioF() == 1.0);
    CanvasWidget plain;
    plain.resize(900, 500);
    plain.SetDeviceRatio(1);
    LoadSketch::DrawGeneralSketch(Block(), plain, 1);
    EXPECT_EQ(plain.DeviceRatio(), 1.0);
    EXPECT_TRUE(plain.DeviceImage().isNull());
  }
  CanvasWidget canvas;
  canvas.resize(900, 500);
  canvas.SetDeviceRatio(2);
  LoadSketch::DrawGeneralSketch(Block(), canvas, 1);
  ASSERT_EQ(canvas.DeviceRatio(), 2.0);
  const QImage& device = canvas.DeviceImage();
  ASSERT_EQ(device.size(), QSize(1800, 1000));
  ASSERT_TRUE(device.save(QString::fromStdString((tempDir / "sketch_at_2.png").string())));
  const auto count = [](const QImage& img, std::int32_t colour) {
    const QRgb rgb = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == rgb;
    return n;
  };
  for (const std::int32_t line : {kRed, kCyan}) {
    const double ratio = static_cast<double>(count(device, line)) / count(canvas.Image(), line);
    EXPECT_GT(ratio, 1.6) << line;
    EXPECT_LT(ratio, 2.6) << line;
  }
  Surface recorded;
  LoadSketch::DrawGeneralSketch(Block(), recorded, 1);
  for (const auto& f : recorded.Fills()) {
    const QRgb rgb = qRgb(f.colour & 0xFF, (f.colour >> 8) & 0xFF, (f.colour >> 16) & 0xFF);
    bool filled = false;
    for (int k = 0; k < 4; ++k) filled |= device.pixel(2 * f.px + k % 2, 2 * f.py + k / 2) == rgb;
    EXPECT_TRUE(filled) << f.px << " " << f.py;
  }
  QImage shown(1800, 1000, QImage::Format_RGB32);
  shown.setDevicePixelRatio(2);
  shown.fill(Qt::green);
  canvas.render(&shown);
  shown.setDevicePixelRatio(1);
  EXPECT_TRUE(shown == device);
}
