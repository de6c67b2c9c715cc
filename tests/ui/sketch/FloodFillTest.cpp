/*
 * Checks on a recording canvas that flood-fill seeds given in scale units arrive as the right
 * pixels, and that the canvas's scale reads the same afterwards. Device names the canvas before
 * any Flood, which is passed coordinates only. The recorded fills are then compared in call order.
 */
#include "ui/sketch/FloodFill.h"

#include <gtest/gtest.h>

#include "ui/sketch/RecordingCanvas.h"

TEST(FloodFillPainter, SeedsBecomePixelsAndTheSurfaceKeepsItsScale) {
  // 1800 by 1000 units over 900 by 500 pixels: half a pixel per unit.
  RecordingCanvas pic(900, 500);
  pic.Scale(0, 0, 1800, 1000);
  pic.SetFillStyle(SketchCanvas::FillSolid);
  pic.SetFillColor(RGB(128, 0, 0));
  pic.SetForeColor(RGB(255, 0, 0));
  FloodFillPainter paint;
  paint.Device(pic);
  struct Case {
    float x, y;
    // 901 maps to 450.5 and gives 450, while 903 maps to 451.5 and gives 452; the last seed, 899.5
    // by 499.5, lands one past the last pixel each way.
    std::int32_t px, py;
  };
  // Halves go to the even pixel.
  const Case cases[] = {{901, 0, 450, 0}, {903, 1, 452, 0}, {905, 3, 452, 2}, {1799, 999, 900, 500}};
  for (const auto& c : cases) paint.Flood(c.x, c.y);
  const auto fills = pic.Fills();
  ASSERT_EQ(fills.size(), 4u);
  for (std::size_t i = 0; i < fills.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fills[i].px, cases[i].px);
    EXPECT_EQ(fills[i].py, cases[i].py);
    // Flood is given no colours: the boundary expected is the canvas's fore colour, the paint its
    // fill colour.
    EXPECT_EQ(fills[i].boundary, RGB(255, 0, 0));
    EXPECT_EQ(fills[i].colour, RGB(128, 0, 0));
  }
  EXPECT_EQ(pic.ScaleMode(), SketchCanvas::UserScale);
  EXPECT_EQ(pic.ScaleLeft(), 0);
  EXPECT_EQ(pic.ScaleTop(), 0);
  EXPECT_EQ(pic.ScaleWidth(), 1800);
  EXPECT_EQ(pic.ScaleHeight(), 1000);
}

TEST(FloodFillPainter, AnOffsetScaleAndAStandardUnitComeBackAsTheyWere) {
  RecordingCanvas pic(900, 500);
  pic.Scale(-100, 50, 800, 300);  // 900 by 250 units: 1 and 2 pixels per unit
  FloodFillPainter paint;
  paint.Device(pic);
  paint.Flood(-100, 50);
  paint.Flood(350, 175);
  EXPECT_EQ(pic.ScaleLeft(), -100);
  EXPECT_EQ(pic.ScaleTop(), 50);
  EXPECT_EQ(pic.ScaleWidth(), 900);
  EXPECT_EQ(pic.ScaleHeight(), 250);
  ASSERT_EQ(pic.Fills().size(), 2u);
  EXPECT_EQ(pic.Fills()[0].px, 0);
  EXPECT_EQ(pic.Fills()[0].py, 0);
  // (350 + 100) x 1 = 450 across and (175 - 50) x 2 = 250 down.
  EXPECT_EQ(pic.Fills()[1].px, 450);
  EXPECT_EQ(pic.Fills()[1].py, 250);

  RecordingCanvas twips(900, 500);
  twips.SetScaleMode(SketchCanvas::Twips);
  // The same painter moves to a second canvas, so later seeds must use its scale: 13500 / 900 = 15
  // twips per pixel, 1500 giving 100.
  paint.Device(twips);
  paint.Flood(1500, 150);
  EXPECT_EQ(twips.ScaleMode(), SketchCanvas::Twips);
  EXPECT_EQ(twips.ScaleWidth(), 13500);
  EXPECT_EQ(twips.Fills()[0].px, 100);
  EXPECT_EQ(twips.Fills()[0].py, 10);
}
