#include "ui/sketch/CanvasWidget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <limits>
#include <vector>

#include "support/ProgramFixture.h"

namespace {

constexpr std::int32_t kRed = RGB(255, 0, 0);
constexpr std::int32_t kDarkRed = RGB(128, 0, 0);
constexpr std::int32_t kBlue = RGB(0, 0, 255);

// A canvas of w by h pixels, drawn in pixels unless a test sets a scale.
struct Canvas : CanvasWidget {
  Canvas(int w, int h) {
    resize(w, h);
    SetScaleMode(Pixels);
  }
  int Count(std::int32_t colour) const {
    int n = 0;
    for (int y = 0; y < PixelHeight(); ++y)
      for (int x = 0; x < PixelWidth(); ++x) n += PixelColour(x, y) == colour;
    return n;
  }
  // Pixels not in the back colour outside the box [x0, x1] x [y0, y1].
  int DrawnOutside(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = 0; y < PixelHeight(); ++y)
      for (int x = 0; x < PixelWidth(); ++x)
        if ((x < x0 || x > x1 || y < y0 || y > y1) && PixelColour(x, y) != BackColor()) ++n;
    return n;
  }
  int Drawn() const { return PixelWidth() * PixelHeight() - Count(BackColor()); }
};

// The lengths of the drawn runs along row y.
std::vector<int> Runs(const Canvas& c, int y, std::int32_t colour) {
  std::vector<int> runs;
  int n = 0;
  for (int x = 0; x < c.PixelWidth(); ++x) {
    if (c.PixelColour(x, y) == colour) {
      ++n;
    } else if (n > 0) {
      runs.push_back(n);
      n = 0;
    }
  }
  if (n > 0) runs.push_back(n);
  return runs;
}

}  // namespace

TEST(CanvasWidget, AUserScaleMapsOntoThePixelsAndSurvivesAResize) {
  CanvasWidget pic;
  pic.resize(900, 500);
  EXPECT_EQ(pic.PixelWidth(), 900);
  EXPECT_EQ(pic.PixelHeight(), 500);
  EXPECT_EQ(pic.PixelColour(0, 0), RGB(0, 0, 0));
  pic.SetScaleHeight(1000);
  pic.SetScaleWidth(1800);
  pic.Line(0, 0, 1798, 998, kBlue);
  EXPECT_EQ(pic.PixelColour(0, 0), kBlue);
  EXPECT_EQ(pic.PixelColour(450, 250), kBlue);
  EXPECT_EQ(pic.PixelColour(899, 499), kBlue);
  EXPECT_DOUBLE_EQ(pic.TextHeight("x"), 24);  // size 9: a 12-pixel cell

  pic.resize(1000, 600);
  EXPECT_EQ(pic.PixelWidth(), 1000);
  EXPECT_EQ(pic.PixelColour(899, 499), kBlue);
  EXPECT_EQ(pic.PixelColour(999, 599), RGB(0, 0, 0));
  EXPECT_EQ(pic.ScaleWidth(), 1800);
  EXPECT_EQ(pic.ScaleHeight(), 1000);

  pic.SetBackColor(RGB(10, 20, 30));
  pic.Cls();
  EXPECT_EQ(pic.PixelColour(899, 499), RGB(10, 20, 30));
  EXPECT_THROW(pic.SetScaleWidth(0), std::invalid_argument);
  EXPECT_THROW(pic.SetScaleMode(2), std::invalid_argument);
}

TEST(CanvasWidget, LinesAreSinglePixelsInTheirExactColour) {
  Canvas c(100, 60);
  c.Line(10, 10, 40, 25, RGB(1, 2, 3));
  EXPECT_EQ(c.Count(RGB(1, 2, 3)), 31);  // one pixel per column, both ends
  EXPECT_EQ(c.Drawn(), 31);
  EXPECT_EQ(c.PixelColour(10, 10), RGB(1, 2, 3));
  EXPECT_EQ(c.PixelColour(40, 25), RGB(1, 2, 3));

  // Ends far outside (or not numbers) draw what lies inside, at once.
  Canvas far(100, 60);
  const double huge = 1e16, nan = std::numeric_limits<double>::quiet_NaN();
  far.Line(-huge, 30, huge, 30, kRed);
  far.Line(nan, 0, 50, 50, kRed);
  EXPECT_EQ(far.Count(kRed), 100);
  EXPECT_EQ(far.Drawn(), 100);
}

TEST(CanvasWidget, LineStylesLeaveGapsOfTheirPattern) {
  struct Case {
    std::int16_t style;
    bool gaps;
  };
  const Case cases[] = {{SketchCanvas::Solid, false}, {SketchCanvas::Dot, true}, {SketchCanvas::Dash, true},
                        {SketchCanvas::DashDot, true}, {SketchCanvas::DashDotDot, true}, {6, false}};
  int longestDot = 0, longestDash = 0;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.style);
    Canvas c(120, 10);
    c.SetDrawStyle(k.style);
    c.Line(0, 5, 119, 5, kRed);
    const auto runs = Runs(c, 5, kRed);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.size() > 1, k.gaps);
    const int longest = *std::max_element(runs.begin(), runs.end());
    if (k.style == SketchCanvas::Dot) longestDot = longest;
    if (k.style == SketchCanvas::Dash) longestDash = longest;
  }
  EXPECT_GT(longestDash, longestDot);
}

TEST(CanvasWidget, FloodFillsTheFourNeighbourAreaUpToTheBoundaryColour) {
  // A diamond of diagonal lines: its pixels touch only at corners, which
  // still closes it for a fill over the four neighbours.
  auto diamond = [](Canvas& c) {
    c.Line(50, 10, 90, 50, kRed);
    c.Line(90, 50, 50, 90, kRed);
    c.Line(50, 90, 10, 50, kRed);
    c.Line(10, 50, 50, 10, kRed);
    c.Line(30, 50, 70, 50, kBlue);  // another colour inside does not stop the fill
  };
  Canvas c(100, 100);
  diamond(c);
  c.SetFillStyle(SketchCanvas::FillSolid);
  c.SetFillColor(kDarkRed);
  c.FloodFill(50, 40, kRed);
  EXPECT_EQ(c.PixelColour(50, 40), kDarkRed);
  EXPECT_EQ(c.PixelColour(50, 60), kDarkRed);
  EXPECT_EQ(c.PixelColour(50, 50), kDarkRed);  // the blue line was painted over
  EXPECT_EQ(c.PixelColour(50, 10), kRed);
  EXPECT_EQ(c.DrawnOutside(10, 10, 90, 90), 0);
  EXPECT_EQ(c.PixelColour(20, 20), RGB(0, 0, 0));
  // Inside the diamond |x - 50| + |y - 50| < 40 every pixel is filled.
  int unfilled = 0;
  for (int y = 11; y < 90; ++y)
    for (int x = 11; x < 90; ++x)
      if (std::abs(x - 50) + std::abs(y - 50) < 40 && c.PixelColour(x, y) != kDarkRed) ++unfilled;
  EXPECT_EQ(unfilled, 0);

  struct Case {
    const char* name;
    int x, y;
    std::int16_t style;
  };
  const Case nothing[] = {{"seed on the boundary", 50, 10, SketchCanvas::FillSolid},
                          {"seed left of the surface", -1, 50, SketchCanvas::FillSolid},
                          {"seed below the surface", 50, 100, SketchCanvas::FillSolid},
                          {"transparent fill", 50, 40, SketchCanvas::FillTransparent}};
  for (const auto& k : nothing) {
    SCOPED_TRACE(k.name);
    Canvas d(100, 100);
    diamond(d);
    const int before = d.Drawn();
    d.SetFillStyle(k.style);
    d.SetFillColor(kDarkRed);
    d.FloodFill(k.x, k.y, kRed);
    EXPECT_EQ(d.Count(kDarkRed), 0);
    EXPECT_EQ(d.Drawn(), before);
  }
}

TEST(CanvasWidget, TextsStayInTheirCellUprightAndTurned) {
  // Where the text lands, not what its glyphs look like: every pixel it
  // changes lies in its box (a pixel of slack for the glyph edges).
  Canvas c(300, 200);
  c.SetForeColor(RGB(255, 255, 255));
  c.Font().Size = 9;
  const double w = c.TextWidth("H.W.L 1.500");
  EXPECT_GT(w, 30);
  EXPECT_LT(w, 12 * 11);
  EXPECT_DOUBLE_EQ(c.TextHeight("H.W.L 1.500"), 12);
  c.SetCurrentX(100);
  c.SetCurrentY(50);
  c.Print("H.W.L 1.500");
  EXPECT_GT(c.Drawn(), 20);
  EXPECT_EQ(c.DrawnOutside(99, 49, 100 + static_cast<int>(w) + 1, 50 + 12), 0);

  // Turned a quarter counter-clockwise about its upper-left point: it reads
  // upwards from there, the top of its glyphs facing left.
  Canvas t(300, 200);
  t.SetForeColor(RGB(255, 255, 255));
  LogFont f;
  f.lfHeight = 12;
  f.lfEscapement = 900;
  t.TextOut(100, 150, f, "H.W.L 1.500");
  EXPECT_GT(t.Drawn(), 20);
  EXPECT_EQ(t.DrawnOutside(99, 150 - static_cast<int>(w) - 1, 100 + 12, 151), 0);
}

class CanvasWidgetPicture : public ProgramFixture {};

TEST_F(CanvasWidgetPicture, APictureReplacesTheDrawingAndAMissingOneClearsIt) {
  QImage picture(4, 3, QImage::Format_RGB32);
  picture.fill(qRgb(0, 128, 128));
  const QString path = QString::fromStdString((tempDir / "p.png").string());
  ASSERT_TRUE(picture.save(path));

  Canvas c(10, 10);
  c.Line(0, 9, 9, 9, kRed);
  EXPECT_TRUE(c.LoadPicture(path));
  EXPECT_EQ(c.PixelColour(3, 2), RGB(0, 128, 128));
  EXPECT_EQ(c.PixelColour(4, 2), RGB(0, 0, 0));
  EXPECT_EQ(c.Count(kRed), 0);

  EXPECT_FALSE(c.LoadPicture(QString::fromStdString((tempDir / "none.png").string())));
  EXPECT_EQ(c.Drawn(), 0);
  c.Line(0, 0, 9, 0, kRed);
  c.ClearPicture();
  EXPECT_EQ(c.Drawn(), 0);
}
