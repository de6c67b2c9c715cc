// The report's painter: the figure records drawn where and as the figure
// files say, texts on the grid with their superscripts, faults in red, and
// the header and foot of a sheet, read back from pictures and from a PDF.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PdfReading.h"
#include "app/ReportPainter.h"
#include "app/ReportPdf.h"
#include "support/ProgramFixture.h"

namespace {

namespace RL = ReportLayout;

// Pictures at 10 pixels to the millimetre; the figure's box at (5 mm,
// 5 mm): the figure point (x, y) is the pixel (50 + 0.35 x, 50 + 0.35 y).
constexpr double kPx = 10.0;

RL::Figure FigureOf(std::initializer_list<RL::FigureRecord> records) {
  RL::Figure f;
  f.name = "TEST.PZK";
  f.width = 20;
  f.height = 20;
  f.records = records;
  return f;
}

QImage Draw(const RL::Figure& figure) {
  QImage image(800, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kPx, kPx);
  ReportPainter::PaintFigure(p, figure, QPointF(5, 5));
  return image;
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Some pixel within 2 of (x, y) dark: a thin line through that point.
bool DarkNear(const QImage& image, QPoint at) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (Dark(image, at.x() + dx, at.y() + dy)) return true;
  return false;
}

// Dark runs along the row y from x1 to x2.
int RunsAlongRow(const QImage& image, int y, int x1, int x2) {
  int runs = 0;
  bool in = false;
  for (int x = x1; x <= x2; ++x) {
    const bool d = Dark(image, x, y);
    if (d && !in) ++runs;
    in = d;
  }
  return runs;
}

int DarkInColumn(const QImage& image, int x, int y1, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) n += Dark(image, x, y) ? 1 : 0;
  return n;
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 200) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(ReportPainter, LineTypesAndWidths) {
  // A line 70 mm long along the row y = 50 + 0.35 * 200 = 120.
  // Dashes: type 1 2 mm + 1 mm gap (23 in 70 mm), type 2 dots of 0.35 mm
  // every 1.05 mm (67), type 3 3 mm, 0.8, 0.35, 0.8 (two runs every
  // 4.95 mm: 29).
  const struct {
    int type, width;
    int runs;
    double thickness;  // mm
  } cases[] = {{0, 1, 1, 0.18}, {1, 1, 24, 0.18}, {2, 1, 67, 0.18}, {3, 1, 29, 0.18}, {0, 2, 1, 0.25},
               {0, 3, 1, 0.35}, {0, 4, 1, 0.5},   {0, 5, 1, 0.7},   {0, 9, 1, 0.7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " width " << c.width);
    const QImage image = Draw(FigureOf({{'L', {0, 200, 2000, 200, c.type, c.width}, ""}}));
    EXPECT_NEAR(RunsAlongRow(image, 120, 50, 750), c.runs, 1);
    EXPECT_NEAR(DarkInColumn(image, 52, 100, 140), c.thickness * kPx, 1.01);
    EXPECT_FALSE(Dark(image, 40, 120)) << "the line starts at its point";
    EXPECT_FALSE(Dark(image, 760, 120)) << "the line ends at its point";
  }
}

TEST(ReportPainter, ArrowHeadsByType) {
  // From (500, 400) to (1500, 400): pixels 225 to 575 on the row 190. The
  // head fields made large (300 long, 200 wide: 105 by 70 pixels) so that
  // inside and outside a head are far apart: 50 pixels from a tip the
  // head is 16.7 pixels to either side of the shaft.
  const struct {
    int type;
    bool endInside, endBeyond, startInside, startBeyond;
    bool endStroke;  // the open head's stroke
  } cases[] = {
      {0, true, false, false, false, true},
      {1, false, false, false, false, true},
      {2, true, false, true, false, true},
      {3, false, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const QImage image = Draw(FigureOf({{'Y', {500, 400, 1500, 400, 300, 200, c.type}, ""}}));
    EXPECT_EQ(Dark(image, 525, 180), c.endInside);
    EXPECT_EQ(Dark(image, 625, 180), c.endBeyond);
    EXPECT_EQ(Dark(image, 275, 180), c.startInside);
    EXPECT_EQ(Dark(image, 175, 180), c.startBeyond);
    EXPECT_EQ(Dark(image, 525, 173), c.endStroke);
    EXPECT_TRUE(Dark(image, 400, 190)) << "the shaft";
  }
}

TEST(ReportPainter, CirclesAndArcsCounterclockwiseOnThePage) {
  // Centre (1000, 1000), radius 500: the pixel (400, 400), 175 pixels.
  const QImage circle = Draw(FigureOf({{'A', {1000, 1000, 500, 1}, ""}}));
  EXPECT_TRUE(Dark(circle, 575, 400));
  EXPECT_TRUE(Dark(circle, 400, 225));
  EXPECT_TRUE(Dark(circle, 276, 524));
  EXPECT_FALSE(Dark(circle, 400, 400));
  // Points at 45 degrees: up-right, up-left, down-right (y down).
  const QPoint upRight(524, 276), upLeft(276, 276), downRight(524, 524);
  // From the east counterclockwise to the north: the upper right quarter.
  const QImage quarter = Draw(FigureOf({{'P', {1500, 1000, 1000, 1000, 1000, 500, 1}, ""}}));
  EXPECT_TRUE(DarkNear(quarter, upRight));
  EXPECT_FALSE(DarkNear(quarter, upLeft));
  EXPECT_FALSE(DarkNear(quarter, downRight));
  // From the north counterclockwise to the east: three quarters.
  const QImage rest = Draw(FigureOf({{'P', {1000, 500, 1000, 1000, 1500, 1000, 1}, ""}}));
  EXPECT_FALSE(DarkNear(rest, upRight));
  EXPECT_TRUE(DarkNear(rest, upLeft));
  EXPECT_TRUE(DarkNear(rest, downRight));
}

TEST(ReportPainter, TextsAtTheirSizeFromTheirLowerLeftCornerAndTurned) {
  // 前壁 (four bytes) at size 100: 3.5 mm high and 7 mm wide, 35 by 70
  // pixels, its lower left corner at the pixel (400, 400).
  const QRect upright = Ink(Draw(FigureOf({{'K', {1000, 1000, 100, 100, 0, 1}, "前壁"}})));
  ASSERT_FALSE(upright.isNull());
  EXPECT_GE(upright.left(), 398);
  EXPECT_LE(upright.right(), 471);
  EXPECT_GE(upright.top(), 363);
  EXPECT_LE(upright.bottom(), 401);
  EXPECT_GT(upright.width(), 55) << "two characters wide";
  EXPECT_GT(upright.height(), 25);
  // Turned 90 degrees counterclockwise about that corner: it reads upwards,
  // the box from x 365 to 400 and y 330 to 400.
  const QRect turned = Ink(Draw(FigureOf({{'K', {1000, 1000, 100, 100, 90, 1}, "前壁"}})));
  ASSERT_FALSE(turned.isNull());
  EXPECT_GE(turned.left(), 363);
  EXPECT_LE(turned.right(), 401);
  EXPECT_GE(turned.top(), 328);
  EXPECT_LE(turned.bottom(), 401);
  EXPECT_GT(turned.height(), 55);
  // Half the size: half the box (a half-width text, "AB", as wide as one
  // full-width character).
  const QRect small = Ink(Draw(FigureOf({{'K', {1000, 1000, 50, 50, 0, 1}, "AB"}})));
  ASSERT_FALSE(small.isNull());
  EXPECT_GE(small.left(), 398);
  EXPECT_LE(small.right(), 418);
  EXPECT_GE(small.top(), 381);
}

TEST(ReportPainter, SuperscriptsAreSetSmallerAndRaisedAndTheMarkersNeverShow) {
  // "m2" and "m$U2$Z" at size 100: the second character's column is the
  // pixels 417.5 to 435; the baseline 4.2 pixels above the box's bottom.
  const auto inkOfSecond = [](const std::string& text) {
    const QImage image = Draw(FigureOf({{'K', {1000, 1000, 100, 100, 0, 1}, text}}));
    return Ink(image.copy(418, 300, 17, 120)).translated(418, 300);
  };
  const QRect plain = inkOfSecond("m2"), raised = inkOfSecond("m$U2$Z");
  ASSERT_FALSE(plain.isNull());
  ASSERT_FALSE(raised.isNull());
  EXPECT_LT(raised.height(), plain.height());
  EXPECT_LT(raised.bottom(), plain.bottom() - 5);
  // Nothing but the "m" and the "2": the markers take no column.
  const QRect whole = Ink(Draw(FigureOf({{'K', {1000, 1000, 100, 100, 0, 1}, "m$U2$Z"}})));
  EXPECT_LE(whole.right(), 436);
  const std::pair<std::string, std::string> papers[] = {
      {"(kN/m$U2$Z) x$U0.5$Z", "(kN/m2) x0.5"},
      {"$U$Z$Z閉じない$U上付き", "閉じない上付き"},
      {"US$ 5$", "US$ 5$"},
      {"$$UA$Z", "$A"},
  };
  for (const auto& [text, paper] : papers) EXPECT_EQ(ReportPainter::PaperText(text), paper) << text;
}

int RedPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += (c.red() > 150 && c.red() - c.green() > 60 && c.red() - c.blue() > 60) ? 1 : 0;
    }
  return n;
}

QImage DrawSheet(const RL::Sheet& sheet) {
  // The sheet at 4 pixels to the millimetre.
  QImage image(840, 1188, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(4, 4);
  ReportPainter::PaintSheet(p, sheet);
  return image;
}

// The pixels of body line `line` (0-based), columns 0 to 40, at 4 px/mm.
QRect LineArea(int line) {
  const double top = (RL::kTopMarginMm + line * RL::kLineMm) * 4;
  return QRect(static_cast<int>(RL::kLeftMarginMm * 4), static_cast<int>(top), static_cast<int>(40 * RL::kColumnMm * 4),
               static_cast<int>(RL::kLineMm * 4));
}

TEST(ReportPainter, FaultsArePrintedInRedAndAFigureThatCouldNotBeReadShowsItsBox) {
  RL::Sheet sheet;
  sheet.number = 1;
  sheet.texts.push_back({0, 0, "本文の行", RL::Text::Style::Body});
  sheet.texts.push_back({0, 2, "テンプレート VT_999.PFM がありません。", RL::Text::Style::Fault});
  RL::Figure missing;
  missing.name = "VT_999A.PZK";
  missing.width = 10;  // 35 mm by 35 mm
  missing.height = 10;
  missing.fault = "図ファイル VT_999A.PZK がありません。";
  sheet.figures.push_back({0, 10, missing});
  const QImage image = DrawSheet(sheet);
  EXPECT_EQ(RedPixels(image, LineArea(0)), 0);
  EXPECT_GT(RedPixels(image, LineArea(2)), 20);
  // The box's outline: its left edge from line 10 down 35 mm, its right
  // edge 35 mm to the right.
  const int left = static_cast<int>(RL::kLeftMarginMm * 4), top = static_cast<int>((RL::kTopMarginMm + 10 * RL::kLineMm) * 4);
  EXPECT_GT(RedPixels(image, QRect(left - 1, top + 20, 3, 100)), 20);
  EXPECT_GT(RedPixels(image, QRect(left + 140 - 1, top + 20, 3, 100)), 20);
  EXPECT_GT(RedPixels(image, LineArea(10)), 20) << "the fault's text in the box";
}

// Where the sheet prints a figure's fault as a text of its own (here put
// to the right of the box, at the box's line, whole or the first of its
// wrapped lines), the box does not print it a second time: its first
// line, inside the outline, stays clear of red.
TEST(ReportPainter, AFiguresFaultIsNotPrintedTwiceWhereTheSheetPrintsIt) {
  RL::Figure missing;
  missing.name = "VT_999A.PZK";
  missing.width = 10;
  missing.height = 10;
  missing.fault = "図ファイル「VT_999A.PZK」がありません。";
  RL::Sheet sheet;
  sheet.number = 1;
  sheet.figures.push_back({0, 10, missing});
  // Inside the box's outline, on its first line, 2 to 18 columns in.
  const int left = static_cast<int>(RL::kLeftMarginMm * 4), top = static_cast<int>((RL::kTopMarginMm + 10 * RL::kLineMm) * 4);
  const QRect firstLine(left + 7, top + 3, static_cast<int>(16 * RL::kColumnMm * 4), static_cast<int>(RL::kLineMm * 4) - 4);
  EXPECT_GT(RedPixels(DrawSheet(sheet), firstLine), 20) << "printed in the box when the sheet does not";
  // A fault the layout wrapped: its first line at the box's line begins it.
  RL::Sheet wrapped = sheet;
  wrapped.texts.push_back({50, 10, "図ファイル「VT_999A.PZK」が", RL::Text::Style::Fault});
  wrapped.texts.push_back({0, 11, "ありません。", RL::Text::Style::Fault});
  EXPECT_EQ(RedPixels(DrawSheet(wrapped), firstLine), 0);
  // A red text at that line that is no part of the fault does not say it.
  RL::Sheet other = sheet;
  other.texts.push_back({50, 10, "別の問題", RL::Text::Style::Fault});
  EXPECT_GT(RedPixels(DrawSheet(other), firstLine), 20);
  sheet.texts.push_back({50, 10, missing.fault, RL::Text::Style::Fault});
  EXPECT_EQ(RedPixels(DrawSheet(sheet), firstLine), 0);
}

class ReportPainterPdf : public ProgramFixture {
 protected:
  std::filesystem::path Write(const std::vector<RL::Sheet>& sheets) {
    const auto pdf = tempDir / "sheets.pdf";
    ReportPdf::Save(pdf, ReportPdf::Make(sheets));
    return pdf;
  }
};

TEST_F(ReportPainterPdf, HeaderFootAndGridAsAReaderFindsThem) {
  RL::Sheet contents;
  contents.number = 0;
  contents.chapterTitle = "目次";
  contents.caseName = "岸壁A";
  contents.date = "2026/12/15 10:00";
  contents.texts.push_back({4, 3, "前壁の設計", RL::Text::Style::Body});
  RL::Sheet body = contents;
  body.number = 7;
  body.chapterTitle = "前壁の設計";
  body.texts = {{0, 0, "前壁 x", RL::Text::Style::ChapterHeading},
                {40, 2, "y", RL::Text::Style::Body},
                {0, 4, "σs = 129.1 (N/mm$U2$Z)", RL::Text::Style::Body},
                {0, 6, "必要埋込長 形状寸法 せん断力 ①②", RL::Text::Style::Body}};
  const auto pdf = Write({contents, body});

  const PdfReading::Info info = PdfReading::ReadInfo(pdf);
  EXPECT_EQ(info.pages, 2);
  EXPECT_EQ(info.pageSizes, (std::vector<std::string>{"595 x 842", "595 x 842"}));
  EXPECT_EQ(info.title, "計算書 岸壁A");
  const auto fonts = PdfReading::Fonts(pdf);
  ASSERT_FALSE(fonts.empty());
  for (const auto& f : fonts) EXPECT_TRUE(f.embedded) << f.name;

  const auto pages = PdfReading::PageTexts(pdf, true);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(PdfReading::Comparable(pages[0]).find(PdfReading::Comparable("目次岸壁A2026/12/1510:00")),
            std::string::npos)
      << pages[0];
  EXPECT_EQ(pages[0].find("- 0 -"), std::string::npos) << "no number on the contents sheet";
  EXPECT_NE(pages[1].find("前壁の設計"), std::string::npos);
  EXPECT_NE(pages[1].find("- 7 -"), std::string::npos);
  // Digits after Greek text come through whole, the superscript without
  // its markers.
  EXPECT_NE(PdfReading::Comparable(pages[1]).find(PdfReading::Comparable("σs = 129.1 (N/mm2)")), std::string::npos)
      << pages[1];
  EXPECT_EQ(pages[1].find('$'), std::string::npos);
  // Characters the font draws with the glyph of a radical (長, 寸, 力, 目)
  // reach the reader as written, not as the radical.
  EXPECT_NE(pages[1].find("必要埋込長 形状寸法 せん断力 ①②"), std::string::npos) << pages[1];
  EXPECT_EQ(pages[0].find("目次"), 0u) << pages[0];

  // The grid: "x" after the two full-width characters and a blank stands
  // in column 5, 25 + 5 x 1.75 mm from the sheet's edge; "y" in column 40.
  const PdfReading::Run boxes = PdfReading::Start("pdftotext", {"-bbox", "-f", "2", "-l", "2", pdf.string(), "-"});
  const auto xMinOf = [&](const std::string& word) {
    const std::string tail = ">" + word + "</word>";
    const auto at = boxes.out.find(tail);
    if (at == std::string::npos) return -1.0;
    const auto start = boxes.out.rfind("xMin=\"", at);
    return std::stod(boxes.out.substr(start + 6));
  };
  const double ptPerMm = 72 / 25.4;
  EXPECT_NEAR(xMinOf("x"), (25 + 5 * 1.75) * ptPerMm, 0.3);
  EXPECT_NEAR(xMinOf("y"), (25 + 40 * 1.75) * ptPerMm, 0.3);
}


// Records a damaged or odd figure file may hold are drawn as far as they
// go, never a crash: too few fields, an arrow or arc of no length, a
// text of no size, far-away points, a turn beyond a full one.
TEST_F(ReportPainterPdf, OddRecordsAreDrawnAsFarAsTheyGo) {
  RL::Figure odd = FigureOf({{'L', {0, 0, 100}, ""},
                             {'Y', {100, 100, 100, 100, 30, 20, 2}, ""},
                             {'Y', {0, 0, 500, 0, 0, 0, 9}, ""},
                             {'A', {100, 100, 0, 1}, ""},
                             {'P', {100, 100, 100, 100, 100, 100, 1}, ""},
                             {'P', {200, 100, 100, 100, 200, 100, 7}, ""},
                             {'K', {100, 100, 0, 0, 0, 1}, "無"},
                             {'K', {100, 100, -70, -70, 720, 1}, "負"},
                             {'K', {100, 100, 2000000000, 2000000000, 0, 1}, "巨"},
                             {'K', {100, 100, 70, 70, 0, 1}, "$U$Z$Z閉じない$U上付き"},
                             {'L', {-2000000000, 0, 2000000000, 0, -1, 0}, ""},
                             {'Q', {1, 2, 3}, ""}});
  odd.fault = "図ファイル「TEST.PZK」の 12 行目が壊れています。";
  RL::Sheet sheet;
  sheet.number = 1;
  sheet.figures.push_back({0, 0, odd});
  sheet.texts.push_back({0, 40, "", RL::Text::Style::Body});
  sheet.texts.push_back({-5, 70, "枠の外", RL::Text::Style::Body});
  const auto pages = PdfReading::PageTexts(Write({sheet}), false);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("閉じない"), std::string::npos) << pages[0];
  EXPECT_EQ(pages[0].find('$'), std::string::npos) << pages[0];
}

}  // namespace
