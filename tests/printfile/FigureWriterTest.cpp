#include "printfile/FigureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "design/Session.h"
#include "base/CalcError.h"
#include "printfile/ReportFiles.h"
#include "support/ProgramFixture.h"

namespace {

using Lines = std::vector<std::string>;

}  // namespace

// Draws into a fresh figure file and returns its records (the lines after
// the caption and size lines).
class FigureWriterRecords : public ProgramFixture {
 protected:
  Lines Draw(const std::function<void(FigureWriter&)>& draw,
             const std::function<void(FigureWriter&)>& frame = nullptr) {
    auto file = ReportFiles::OpenFigureFile("T.PZK", "試験", 40, 58);
    FigureWriter g;
    g.SetOutput(file);
    if (frame) frame(g);
    draw(g);
    file.Close();
    auto lines = TextFile::ReadLines(Session::PrintFolder / "T.PZK");
    EXPECT_TRUE(lines && lines->size() >= 2);
    if (!lines || lines->size() < 2) return {};
    return Lines(lines->begin() + 2, lines->end());
  }

  // Figure coordinates equal data coordinates.
  static void Identity(FigureWriter& g) {
    g.SetFrame(PlanePoint{0, 0}, 1000, 1000);
    g.SetDataRect(0, 0, 1000, 1000);
  }
  // The block view of the general drawing: ScaleX 300, ScaleY -180.
  static void BlockView(FigureWriter& g) {
    g.SetFrame(PlanePoint{300, 600}, 1500, 1800);
    g.SetDataRect(0, 10, 5, 0);
  }
  // The data point (0, 1) maps to (500, 500).
  static void Unit(FigureWriter& g) {
    g.SetFrame(PlanePoint{500, 500}, 1000, 1000);
    g.SetDataRect(0, 1, 1, 0);
  }
};

struct RecordCase {
  const char* name;
  std::function<void(FigureWriter&)> draw;
  Lines expected;
};

TEST_F(FigureWriterRecords, StartsWithItsState) {
  FigureWriter g;
  EXPECT_FALSE(g.HasOutput());
  EXPECT_EQ(g.FontSize(), 70);
  EXPECT_EQ(g.ScaleX, 0);
  g.SetFontSize(60);
  EXPECT_EQ(g.FontSize(), 60);
}

TEST_F(FigureWriterRecords, LineRecords) {
  const RecordCase cases[] = {
      {"rounded fields", [](FigureWriter& g) { g.LineG(PlanePoint{100.4, 200.6}, PlanePoint{300, 400}); },
       {"L 0100 0201 0300 0400 0 01"}},
      {"negative and wide", [](FigureWriter& g) { g.LineG(PlanePoint{-12, -0.3}, PlanePoint{12345, -0.5}); },
       {"L -0012 0000 12345 -0001 0 01"}},
      {"type and width", [](FigureWriter& g) { g.LineG(PlanePoint{1, 2}, PlanePoint{1, 2}, 3, 5); },
       {"L 0001 0002 0001 0002 3 05"}},
      {"LineG2", [](FigureWriter& g) { g.LineG2(10, 20, -30, 40, 2, 4); }, {"L 0010 0020 -0030 0040 2 04"}},
      {"LineD maps", [](FigureWriter& g) { BlockView(g); g.LineD(PlanePoint{0, 0}, PlanePoint{5, 10}); },
       {"L 0300 2400 1800 0600 0 01"}},
      {"LineD2 maps", [](FigureWriter& g) { BlockView(g); g.LineD2(0, 10, 2.5, 5, 1, 2); },
       {"L 0300 0600 1050 1500 1 02"}},
      {"frame", [](FigureWriter& g) { BlockView(g); g.Drawframe(true); },
       {"L 0300 0600 1800 0600 1 01", "L 1800 0600 1800 2400 1 01", "L 1800 2400 0300 2400 1 01",
        "L 0300 2400 0300 0600 1 01"}},
      {"no frame", [](FigureWriter& g) { BlockView(g); g.Drawframe(false); g.Drawframe(); }, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

TEST_F(FigureWriterRecords, PolylinesJoinConsecutivePoints) {
  const PlanePoint data[] = {{0, 10}, {5, 10}, {5, 0}, {0, 0}};
  const Lines open = {"L 0300 0600 1800 0600 0 01", "L 1800 0600 1800 2400 0 01", "L 1800 2400 0300 2400 0 01"};
  Lines closed = open;
  closed.push_back("L 0300 2400 0300 0600 0 01");
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineD(data, 4); }, BlockView), open);
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineD(data, 4, true); }, BlockView), closed);

  const PlanePoint figure[] = {{1, 2}, {3, 4}};
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineG(figure, 2, false, 1, 3); }),
            (Lines{"L 0001 0002 0003 0004 1 03"}));
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineG(figure, 1); }), Lines{});
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineG(figure, 1, true); }), (Lines{"L 0001 0002 0001 0002 0 01"}));
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.PolylineG(figure, 0, true); }), Lines{});
}

TEST_F(FigureWriterRecords, ArrowRecords) {
  const RecordCase cases[] = {
      {"below 60: plain line", [](FigureWriter& g) { g.LineYaG(PlanePoint{100, 100}, PlanePoint{100, 159.9}); },
       {"L 0100 0100 0100 0160 0 1"}},
      {"60: arrow", [](FigureWriter& g) { g.LineYaG(PlanePoint{100, 100}, PlanePoint{100, 160}); },
       {"Y 0100 0100 0100 0160 30 20 2"}},
      {"arrow type", [](FigureWriter& g) { g.LineYaG(PlanePoint{0, 0}, PlanePoint{-100, 0}, 1); },
       {"Y 0000 0000 -0100 0000 30 20 1"}},
      {"equal points", [](FigureWriter& g) { g.LineYaG(PlanePoint{100, 100}, PlanePoint{100, 100}); }, {}},
      {"LineYaD measures in figure units",
       [](FigureWriter& g) { BlockView(g); g.LineYaD(PlanePoint{0, 0}, PlanePoint{0.25, 0}, 3); },  // 75 units
       {"Y 0300 2400 0375 2400 30 20 3"}},
      {"LineYaD short", [](FigureWriter& g) { BlockView(g); g.LineYaD(PlanePoint{0, 0}, PlanePoint{0, 0.3}); },  // 54 units
       {"L 0300 2400 0300 2346 0 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

TEST_F(FigureWriterRecords, TextRecordsAnchorTheBox) {
  const RecordCase cases[] = {
      {"centre", [](FigureWriter& g) { g.TextG("前壁", PlanePoint{1000, 1000}, 0); }, {"K 0930 1035 070 070 000 1", "前壁"}},
      {"upper right", [](FigureWriter& g) { g.TextG("前壁", PlanePoint{1000, 1000}, 5); },
       {"K 0860 1070 070 070 000 1", "前壁"}},
      {"lower right turned 90", [](FigureWriter& g) { g.TextG("前壁", PlanePoint{1000, 1000}, 7, 90); },
       {"K 1000 1140 070 070 090 1", "前壁"}},
      // "AB" at size 60: a box 60 wide and 60 high.
      {"1", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 1, 0, 60); }, {"K 1000 1000 060 060 000 1", "AB"}},
      {"2", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 2, 0, 60); }, {"K 1000 1030 060 060 000 1", "AB"}},
      {"3", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 3, 0, 60); }, {"K 1000 1060 060 060 000 1", "AB"}},
      {"4", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 4, 0, 60); }, {"K 0970 1060 060 060 000 1", "AB"}},
      {"6", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 6, 0, 60); }, {"K 0940 1030 060 060 000 1", "AB"}},
      {"8", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 8, 0, 60); }, {"K 0970 1000 060 060 000 1", "AB"}},
      {"other as 1", [](FigureWriter& g) { g.TextG("AB", PlanePoint{1000, 1000}, 9, 0, 60); },
       {"K 1000 1000 060 060 000 1", "AB"}},
      {"half-width and full-width mixed", [](FigureWriter& g) { g.TextG("Ｐ=1", PlanePoint{1000, 1000}, 0, 0, 100); },
       {"K 0900 1050 100 100 000 1", "Ｐ=1"}},
      {"negative rotation", [](FigureWriter& g) { g.TextG("A", PlanePoint{1000, 1000}, 1, -34); },
       {"K 1000 1000 070 070 -034 1", "A"}},
      {"rotation rounding to zero", [](FigureWriter& g) { g.TextG("A", PlanePoint{1000, 1000}, 1, -0.2); },
       {"K 1000 1000 070 070 000 1", "A"}},
      {"empty text", [](FigureWriter& g) { g.TextG("", PlanePoint{1000, 1000}, 5); }, {"K 1000 1070 070 070 000 1", ""}},
      {"underline", [](FigureWriter& g) { g.TextG("前壁", PlanePoint{1000, 1000}, 1, 0, 70, true); },
       {"K 1000 1000 070 070 000 1", "前壁", "L 1000 1000 1140 1000 0 01"}},
      {"underline turned", [](FigureWriter& g) { g.TextG("前壁", PlanePoint{1000, 1000}, 1, 90, 70, true); },
       {"K 1000 1000 070 070 090 1", "前壁", "L 1000 1000 1000 0860 0 01"}},
      {"TextD maps and shifts", [](FigureWriter& g) { BlockView(g); g.TextD("AB", PlanePoint{0, 0}, 1, 0, 70, false, 25.4); },
       {"K 0325 2400 070 070 000 1", "AB"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

// A byte count times the size above 32767 is placed all the same.
TEST_F(FigureWriterRecords, LongTextsDoNotOverflowTheBoxWidth) {
  const std::string ascii(500, 'x');  // 500 x 70 = 35000
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.TextG(ascii, PlanePoint{20000, 1000}, 5); }),
            (Lines{"K 2500 1070 070 070 000 1", ascii}));
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "あ";  // 600 bytes x 100 = 60000
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.TextG(wide, PlanePoint{40000, 0}, 7, 0, 100); }),
            (Lines{"K 10000 0000 100 100 000 1", wide}));
}

TEST_F(FigureWriterRecords, CircledNumbers) {
  const RecordCase cases[] = {
      {"3", [](FigureWriter& g) { Unit(g); g.MaruNumD(3, PlanePoint{0, 1}); }, {"K 0465 0535 070 070 000 1", "③"}},
      {"20", [](FigureWriter& g) { Unit(g); g.MaruNumD(20, PlanePoint{0, 1}, 50); }, {"K 0475 0525 050 050 000 1", "⑳"}},
      {"0", [](FigureWriter& g) { Unit(g); g.MaruNumD(0, PlanePoint{0, 1}); },
       {"A 0500 0500 0035 01", "K 0473 0527 054 054 000 1", "00"}},
      {"21 at 100", [](FigureWriter& g) { Unit(g); g.MaruNumD(21, PlanePoint{0, 1}, 100); },
       {"A 0500 0500 0050 01", "K 0462 0539 077 077 000 1", "21"}},
      {"-5 at 50", [](FigureWriter& g) { Unit(g); g.MaruNumD(-5, PlanePoint{0, 1}, 50); },
       {"A 0500 0500 0025 01", "K 0472 0519 038 038 000 1", "-05"}},
      {"123", [](FigureWriter& g) { Unit(g); g.MaruNumD(123, PlanePoint{0, 1}); },
       {"A 0500 0500 0035 01", "K 0460 0527 054 054 000 1", "123"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

TEST_F(FigureWriterRecords, CircleAndArcRecords) {
  const RecordCase cases[] = {
      {"CircleD geometric mean", [](FigureWriter& g) { BlockView(g); g.CircleD(PlanePoint{0, 0}, 0.5); },
       {"A 0300 2400 0116 01"}},
      {"CircleG", [](FigureWriter& g) { g.CircleG(PlanePoint{10, -20}, 35.5, 2); }, {"A 0010 -0020 0036 02"}},
      // A field wider than a million, and one next to a half: the general
      // formatter, for them and the fields after them.
      {"CircleG wide and near a half",
       [](FigureWriter& g) { g.CircleG(PlanePoint{2000000, 12.5}, 2.4999995, 2); }, {"A 2000000 0013 0002 02"}},
      {"CircularG", [](FigureWriter& g) { g.CircularG(PlanePoint{1075, 1980}, PlanePoint{1375, 2150}, PlanePoint{1075, 2320}, 3); },
       {"P 1075 1980 1375 2150 1075 2320 03"}},
      {"CircularD maps", [](FigureWriter& g) { BlockView(g); g.CircularD(PlanePoint{1, 0}, PlanePoint{0, 0}, PlanePoint{0, 1}); },
       {"P 0600 2400 0300 2400 0300 2220 01"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

TEST_F(FigureWriterRecords, ComputeOnlyNumberWritesNothing) {
  auto file = ReportFiles::OpenFigureFile("T.PZK", "試験", 40, 58);
  FigureWriter g;
  g.SetOutput(FigureWriter::ComputeOnly());
  BlockView(g);
  g.Drawframe(true);
  g.LineD2(0, 0, 1, 1);
  g.LineG2(0, 0, 1, 1);
  const PlanePoint pts[] = {{0, 0}, {1, 1}};
  g.PolylineD(pts, 2, true);
  g.PolylineG(pts, 2, true);
  g.LineYaD(PlanePoint{0, 0}, PlanePoint{5, 5});
  g.MaruNumD(0, PlanePoint{1, 1});
  g.MaruNumD(1, PlanePoint{1, 1});
  g.TextD("x", PlanePoint{1, 1}, 1, 0, 70, true);
  g.CircleD(PlanePoint{1, 1}, 1);
  g.CircularD(PlanePoint{1, 0}, PlanePoint{0, 0}, PlanePoint{0, 1});
  g.LineG(PlanePoint{std::nan(""), 0}, PlanePoint{0, 0});  // not even checked
  EXPECT_DOUBLE_EQ(g.MeasureH(PlanePoint{0, 0}, PlanePoint{0, 10}, -200, "10.000"), 300);
  EXPECT_DOUBLE_EQ(g.MeasureW(PlanePoint{0, 0}, PlanePoint{5, 0}, 100, "5.000"), 2400);
  g.MeasureO(PlanePoint{0, 0}, PlanePoint{5, 10}, 50, "x");
  PlanePoint p;
  g.GraphPoint(PlanePoint{5, 10}, p);  // mapping still works
  EXPECT_NEAR(p.x, 1800, 1e-9);
  file.Close();
  EXPECT_EQ(TextFile::ReadLines(Session::PrintFolder / "T.PZK")->size(), 2u);
}

TEST_F(FigureWriterRecords, NonFiniteNumbersAreCalcErrorsAndNeverWritten) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const std::function<void(FigureWriter&)> bad[] = {
      [&](FigureWriter& g) { g.LineG(PlanePoint{nan, 0}, PlanePoint{0, 0}); },
      [&](FigureWriter& g) { g.LineYaG(PlanePoint{0, 0}, PlanePoint{inf, 0}); },
      [&](FigureWriter& g) { g.TextG("x", PlanePoint{0, nan}); },
      [&](FigureWriter& g) { g.TextG("x", PlanePoint{0, 0}, 1, inf); },
      [&](FigureWriter& g) { g.CircleG(PlanePoint{0, 0}, inf); },
      [&](FigureWriter& g) { g.CircularG(PlanePoint{0, 0}, PlanePoint{0, 0}, PlanePoint{0, -inf}); },
  };
  for (const auto& draw : bad) {
    auto file = ReportFiles::OpenFigureFile("VT_202A.PZK", "c", 40, 18);
    FigureWriter g;
    g.SetOutput(file);
    try {
      draw(g);
      ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.FileName(), "VT_202A.PZK");
    }
    file.Close();
    EXPECT_EQ(TextFile::ReadLines(Session::PrintFolder / "VT_202A.PZK")->size(), 2u);
  }
}

TEST_F(FigureWriterRecords, WritingWithoutAFileNumberFails) {
  FigureWriter g;
  EXPECT_THROW(g.LineG(PlanePoint{0, 0}, PlanePoint{1, 1}), TextFile::Error);
}

// ---------------------------------------------------------------- dimension lines

TEST_F(FigureWriterRecords, MeasureHWorkedExampleAndTextPlaces) {
  double result = 0;
  EXPECT_EQ(Draw([&](FigureWriter& g) { result = g.MeasureH(PlanePoint{400, 300}, PlanePoint{400, 800}, -200, " 5.000 "); },
                 Identity),
            (Lines{"L 0380 0300 0180 0300 0 01", "L 0380 0800 0180 0800 0 01", "Y 0200 0300 0200 0800 30 20 2",
                   "K 0200 0638 070 070 090 1", "5.000"}));
  EXPECT_DOUBLE_EQ(result, 400);

  // len1 100: right of the points, line at x 500; "AB" is a 70 by 70 box.
  struct Case {
    int posType;
    const char* text;  // nullptr: no text record
  };
  const Case places[] = {
      {1, "K 0500 0370 070 070 090 1"}, {2, "K 0500 0585 070 070 090 1"}, {3, "K 0500 0800 070 070 090 1"},
      {5, "K 0570 0800 070 070 090 1"}, {6, "K 0570 0585 070 070 090 1"}, {7, "K 0570 0370 070 070 090 1"},
      {4, nullptr},                     {0, nullptr},                     {8, nullptr},
  };
  for (const auto& c : places) {
    Lines expected = {"L 0420 0800 0520 0800 0 01", "L 0420 0300 0520 0300 0 01", "Y 0500 0300 0500 0800 30 20 2"};
    if (c.text) {
      expected.push_back(c.text);
      expected.push_back("AB");
    }
    EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureH(PlanePoint{400, 800}, PlanePoint{400, 300}, 100, "AB", c.posType); },
                   Identity),
              expected)
        << c.posType;
  }
}

TEST_F(FigureWriterRecords, MeasureHChainsOnAGivenBase) {
  double first = 0, second = 0;
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  first = g.MeasureH(PlanePoint{400, 300}, PlanePoint{400, 800}, -200, "", 4);
                  second = g.MeasureH(PlanePoint{700, 300}, PlanePoint{700, 350}, -300, "", 4, first);
                },
                Identity),
            (Lines{"L 0380 0300 0180 0300 0 01", "L 0380 0800 0180 0800 0 01", "Y 0200 0300 0200 0800 30 20 2",
                   "L 0680 0300 0080 0300 0 01", "L 0680 0350 0080 0350 0 01", "L 0100 0300 0100 0350 0 1"}));
  EXPECT_DOUBLE_EQ(first, 400);
  EXPECT_DOUBLE_EQ(second, 400);

  // len1 0: through the rightmost point, gap to the right; 1E-10 counts as not given.
  EXPECT_EQ(Draw([&](FigureWriter& g) { first = g.MeasureH(PlanePoint{400, 300}, PlanePoint{300, 400}, 0, "", 4, 1E-10); },
                 Identity),
            (Lines{"L 0420 0300 0420 0300 0 01", "L 0320 0400 0420 0400 0 01", "Y 0400 0300 0400 0400 30 20 2"}));
  EXPECT_DOUBLE_EQ(first, 400);
}

TEST_F(FigureWriterRecords, MeasureHWithEqualPointsWritesNoDimensionLine) {
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureH(PlanePoint{400, 300}, PlanePoint{400, 300}, -200, "AB"); }, Identity),
            (Lines{"L 0380 0300 0200 0300 0 01", "L 0380 0300 0200 0300 0 01", "K 0200 0335 070 070 090 1", "AB"}));
}

TEST_F(FigureWriterRecords, MeasureWWorkedExamplesAndTextPlaces) {
  double result = 0;
  EXPECT_EQ(Draw([&](FigureWriter& g) { result = g.MeasureW(PlanePoint{200, 700}, PlanePoint{600, 650}, 100, "AB"); },
                 Identity),
            (Lines{"L 0200 0680 0200 0530 0 01", "L 0600 0630 0600 0530 0 01", "Y 0200 0550 0600 0550 30 20 2",
                   "K 0365 0550 070 070 000 1", "AB"}));
  EXPECT_DOUBLE_EQ(result, 650);

  EXPECT_EQ(Draw([&](FigureWriter& g) { result = g.MeasureW(PlanePoint{200, 700}, PlanePoint{265, 700}, -80, "AB"); },
                 Identity),
            (Lines{"L 0200 0720 0200 0800 0 01", "L 0265 0720 0265 0800 0 01", "Y 0200 0780 0265 0780 30 20 3",
                   "K 0198 0780 070 070 000 1", "AB"}));
  EXPECT_DOUBLE_EQ(result, 700);

  struct Case {
    int posType;
    const char* text;
  };
  const Case places[] = {
      {1, "K 0130 0620 070 070 000 1"}, {3, "K 0130 0550 070 070 000 1"}, {4, "K 0365 0550 070 070 000 1"},
      {7, "K 0600 0620 070 070 000 1"}, {8, "K 0365 0620 070 070 000 1"}, {2, nullptr},
      {5, nullptr},                     {6, nullptr},                     {0, nullptr},
  };
  for (const auto& c : places) {
    Lines expected = {"L 0600 0630 0600 0530 0 01", "L 0200 0680 0200 0530 0 01", "Y 0200 0550 0600 0550 30 20 2"};
    if (c.text) {
      expected.push_back(c.text);
      expected.push_back("AB");
    }
    EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureW(PlanePoint{600, 650}, PlanePoint{200, 700}, 100, "AB", c.posType); },
                   Identity),
              expected)
        << c.posType;
  }
}

TEST_F(FigureWriterRecords, AChainOfShortDimensionsStaggersItsTexts) {
  // Three widths on one line 100 above y 700: 1.000 over 100 units, 0.500
  // over 50 and 2.000 over 100, each text 175 wide (5 characters of 35).
  // The first stands centred above its line (x 162.5 to 337.5), its
  // extension lines, written before it, cut at its letters. The second
  // would meet it there; under the line it would hide the extension lines
  // at its ends, and a leader one line up would run through the first: it
  // stands beyond its end. The third meets it above and stands under its
  // line.
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  g.MeasureW(PlanePoint{200, 700}, PlanePoint{300, 700}, 100, "1.000");
                  g.MeasureW(PlanePoint{300, 700}, PlanePoint{350, 700}, 100, "0.500");
                  g.MeasureW(PlanePoint{350, 700}, PlanePoint{450, 700}, 100, "2.000");
                },
                Identity),
            (Lines{"L 0200 0680 0200 0600 0 01", "L 0300 0680 0300 0600 0 01", "Y 0200 0600 0300 0600 30 20 2",
                   "K 0163 0600 070 070 000 1", "1.000",
                   "L 0300 0680 0300 0600 0 01", "L 0350 0680 0350 0580 0 01", "L 0300 0600 0350 0600 0 1",
                   "K 0385 0600 070 070 000 1", "0.500",
                   "L 0350 0680 0350 0580 0 01", "L 0450 0680 0450 0600 0 01", "Y 0350 0600 0450 0600 30 20 2",
                   "K 0485 0670 070 070 000 1", "2.000"}));

  // A text another writer drew into the same figure counts as well: a
  // label where the width's text would stand sends it under its line.
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  FigureWriter other;
                  other.SetOutput(g.Output());
                  Identity(other);
                  other.TextG("+1.000", PlanePoint{200, 600}, 1);
                  g.MeasureW(PlanePoint{200, 700}, PlanePoint{400, 700}, 100, "AB");
                },
                Identity),
            (Lines{"K 0200 0600 070 070 000 1", "+1.000", "L 0200 0680 0200 0580 0 01", "L 0400 0680 0400 0600 0 01",
                   "Y 0200 0600 0400 0600 30 20 2", "K 0265 0670 070 070 000 1", "AB"}));
}

TEST_F(FigureWriterRecords, TextClearGTakesTheFirstFreePlaceOrElseTheFirst) {
  const FigureWriter::TextPlace places[] = {{PlanePoint{100, 100}, 1}, {PlanePoint{100, 100}, 3}};
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  EXPECT_EQ(g.TextClearG("-3.500", places), 0u);  // nothing in the way
                  EXPECT_EQ(g.TextClearG("+0.400RWL", places), 1u);  // under the line
                  EXPECT_EQ(g.TextClearG("X", places), 0u);  // both taken: the first
                  // Blanks ink nothing: they are never in the way.
                  EXPECT_TRUE(g.TextClears("1", PlanePoint{340, 100}, 1, 0, 70));
                  EXPECT_FALSE(g.TextClears("   1", PlanePoint{200, 100}, 1, 0, 70));
                  EXPECT_TRUE(g.TextClears("        1", PlanePoint{200, 100}, 1, 0, 70));
                },
                Identity),
            (Lines{"K 0100 0100 070 070 000 1", "-3.500", "K 0100 0170 070 070 000 1", "+0.400RWL",
                   "K 0100 0100 070 070 000 1", "X"}));
}

// A writer that keeps lines out of letters passes over a place that a line
// or an arrow drawn before (by any writer of the file) runs through, but not
// one that a line only touches: a text on a line, under it, beside it.
// Where every place is crossed it takes the first that clears the texts.
TEST_F(FigureWriterRecords, KeepingLinesOutOfLettersPassesOverCrossedPlaces) {
  // "0.200" at (100, 200), lower left: its box x 100 to 275, y 130 to 200;
  // its letters (a fifth of the size off the top and the bottom, a tenth
  // off either end, a little more for safety) x 105.6 to 269.4, y 142.6 to
  // 187.4.
  struct Case {
    const char* what;
    PlanePoint a, b;
    bool arrow, clears;
  };
  const Case cases[] = {
      {"an extension line through the middle", {180, 100}, {180, 300}, false, false},
      {"an arrow through the middle", {50, 160}, {350, 160}, true, false},
      {"a line 20 past the line it stands on", {180, 220}, {180, 180}, false, false},
      {"the line it stands on", {0, 200}, {400, 200}, false, true},
      {"a line along its top", {0, 130}, {400, 130}, false, true},
      {"a line beside its end", {272, 100}, {272, 300}, false, true},
      {"a slanted line passing above it", {0, 100}, {400, 140}, false, true},
      {"a slanted line through it", {50, 100}, {350, 250}, false, false},
  };
  for (const Case& c : cases) {
    Draw(
        [&](FigureWriter& g) {
          FigureWriter other;
          other.SetOutput(g.Output());
          Identity(other);
          if (c.arrow)
            other.LineYaG(c.a, c.b, 2);
          else
            other.LineG(c.a, c.b, 0, 1);
          g.KeepLinesOutOfLetters(true);
          EXPECT_EQ(g.TextClears("0.200", PlanePoint{100, 200}, 1, 0, 70), c.clears) << c.what;
          // A writer that does not keep lines out sees only texts.
          g.KeepLinesOutOfLetters(false);
          EXPECT_TRUE(g.TextClears("0.200", PlanePoint{100, 200}, 1, 0, 70)) << c.what;
        },
        Identity);
  }
  const FigureWriter::TextPlace places[] = {{PlanePoint{100, 200}, 1}, {PlanePoint{100, 200}, 3}, {PlanePoint{400, 200}, 1}};
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  g.KeepLinesOutOfLetters(true);
                  g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);  // through the first two
                  EXPECT_EQ(g.TextClearG("0.200", places), 2u);
                  // and the third, leaving off at the box of "0.200" (y 130 to 200)
                  g.LineG(PlanePoint{480, 100}, PlanePoint{480, 300}, 0, 1);
                  EXPECT_EQ(g.TextClearG("1.5", places), 0u);  // the first clear of texts
                  EXPECT_EQ(g.TextClearG("2.5", places), 1u);  // the first now taken by 1.5
                },
                Identity),
            (Lines{"L 0180 0100 0180 0300 0 01", "K 0400 0200 070 070 000 1", "0.200", "L 0480 0100 0480 0130 0 01",
                   "L 0480 0200 0480 0300 0 01", "K 0100 0200 070 070 000 1", "1.5", "K 0100 0270 070 070 000 1",
                   "2.5"}));
}

// A line or an arrow's shaft drawn after a text leaves off where it runs
// through the text's letters; the gap never reaches beyond the text's box,
// and no text moves. "0.200", 70 high, lower left at (100, 200): its box
// (and its inked cells) x 100 to 275, y 130 to 200; a line through the
// letters leaves off at the box's top and bottom and at its ends (a tenth
// of the size beyond the inked cells would pass them). Turned by 90 degrees
// about (500, 500) the box is x 430 to 500, y 325 to 500. "  1.5" inks its
// last three cells only: x 170 to 275, the gap from a tenth of the size
// before them, x 163.5.
TEST_F(FigureWriterRecords, ALineDrawnAfterATextLeavesOffAtItsLetters) {
  enum class Rule { kNone, kCut, kKeep };
  struct Case {
    const char* what;
    Rule rule;
    std::function<void(FigureWriter&)> draw;
    Lines records;
  };
  const auto text = [](FigureWriter& g) { g.TextG("0.200", PlanePoint{100, 200}, 1, 0, 70, false); };
  const Case cases[] = {
      {"a line through its letters", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0180 0100 0180 0130 0 01", "L 0180 0200 0180 0300 0 01"}},
      {"a thick line, its style kept on both pieces", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{0, 165}, PlanePoint{400, 165}, 1, 3);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0000 0165 0100 0165 1 03", "L 0275 0165 0400 0165 1 03"}},
      {"a line beside its letters", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{272, 100}, PlanePoint{272, 300}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0272 0100 0272 0300 0 01"}},
      {"its own underline", Rule::kCut,
       [&](FigureWriter& g) { g.TextG("0.200", PlanePoint{100, 200}, 1, 0, 70, true); },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0100 0200 0275 0200 0 01"}},
      {"a line drawn before the text, cut where it was written", Rule::kCut,
       [&](FigureWriter& g) {
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
         text(g);
       },
       {"L 0180 0100 0180 0130 0 01", "L 0180 0200 0180 0300 0 01", "K 0100 0200 070 070 000 1", "0.200"}},
      {"a line drawn after its place was reserved, before the text", Rule::kCut,
       [&](FigureWriter& g) {
         g.ReserveText("0.200", PlanePoint{100, 200}, 1, 0, 70);
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
         text(g);
       },
       {"L 0180 0100 0180 0130 0 01", "L 0180 0200 0180 0300 0 01", "K 0100 0200 070 070 000 1", "0.200"}},
      {"a dimension line drawn before the text, heads at both ends", Rule::kCut,
       [&](FigureWriter& g) {
         g.LineYaG(PlanePoint{0, 165}, PlanePoint{400, 165}, 2);
         text(g);
       },
       {"Y 0100 0165 0000 0165 30 20 0", "Y 0275 0165 0400 0165 30 20 0", "K 0100 0200 070 070 000 1", "0.200"}},
      {"a thick line drawn before the text, cut at two texts", Rule::kCut,
       [&](FigureWriter& g) {
         g.LineG(PlanePoint{0, 165}, PlanePoint{800, 165}, 1, 3);
         text(g);
         g.TextG("0.200", PlanePoint{500, 200}, 1, 0, 70, false);
       },
       {"L 0000 0165 0100 0165 1 03", "L 0275 0165 0500 0165 1 03", "L 0675 0165 0800 0165 1 03",
        "K 0100 0200 070 070 000 1", "0.200", "K 0500 0200 070 070 000 1", "0.200"}},
      {"lines that meet no letters keep their records", Rule::kCut,
       [&](FigureWriter& g) {
         g.LineG(PlanePoint{0, 100}, PlanePoint{400, 100}, 0, 1);
         g.LineG(PlanePoint{400, 100}, PlanePoint{400, 300}, 0, 1);
         text(g);
         g.LineYaG(PlanePoint{0, 300}, PlanePoint{400, 300}, 1);
       },
       {"L 0000 0100 0400 0100 0 01", "L 0400 0100 0400 0300 0 01", "K 0100 0200 070 070 000 1", "0.200",
        "Y 0000 0300 0400 0300 30 20 1"}},
      {"a line drawn before the text that would go wholly under it: whole", Rule::kCut,
       [&](FigureWriter& g) {
         g.LineG(PlanePoint{120, 165}, PlanePoint{260, 165}, 0, 1);
         text(g);
       },
       {"L 0120 0165 0260 0165 0 01", "K 0100 0200 070 070 000 1", "0.200"}},
      {"a line drawn after the text that would go nearly wholly under it: whole", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{50, 165}, PlanePoint{300, 165}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0050 0165 0300 0165 0 01"}},
      {"a line through a turned text", Rule::kCut,
       [&](FigureWriter& g) {
         g.TextG("0.200", PlanePoint{500, 500}, 1, 90, 70, false);
         g.LineG(PlanePoint{300, 400}, PlanePoint{700, 400}, 0, 1);
       },
       {"K 0500 0500 070 070 090 1", "0.200", "L 0300 0400 0430 0400 0 01", "L 0500 0400 0700 0400 0 01"}},
      {"a line through a text with leading blanks", Rule::kCut,
       [&](FigureWriter& g) {
         g.TextG("  1.5", PlanePoint{100, 200}, 1, 0, 70, false);
         g.LineG(PlanePoint{0, 165}, PlanePoint{400, 165}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "  1.5", "L 0000 0165 0164 0165 0 01", "L 0275 0165 0400 0165 0 01"}},
      {"a line through the blanks before the letters", Rule::kCut,
       [&](FigureWriter& g) {
         g.TextG("  1.5", PlanePoint{100, 200}, 1, 0, 70, false);
         g.LineG(PlanePoint{130, 100}, PlanePoint{130, 300}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "  1.5", "L 0130 0100 0130 0300 0 01"}},
      {"a dimension line, heads at both ends", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineYaG(PlanePoint{0, 165}, PlanePoint{400, 165}, 2);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "Y 0100 0165 0000 0165 30 20 0", "Y 0275 0165 0400 0165 30 20 0"}},
      {"a load arrow, its head at the end", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineYaG(PlanePoint{0, 165}, PlanePoint{400, 165}, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0000 0165 0100 0165 0 01", "Y 0275 0165 0400 0165 30 20 1"}},
      {"an arrow whose head would be left on a piece too short for it", Rule::kCut,
       [&](FigureWriter& g) {
         text(g);
         g.LineYaG(PlanePoint{0, 165}, PlanePoint{320, 165}, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "Y 0000 0165 0320 0165 30 20 1"}},
      {"a writer that keeps lines out of letters", Rule::kKeep,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0180 0100 0180 0130 0 01", "L 0180 0200 0180 0300 0 01"}},
      {"a writer that does neither", Rule::kNone,
       [&](FigureWriter& g) {
         text(g);
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
       },
       {"K 0100 0200 070 070 000 1", "0.200", "L 0180 0100 0180 0300 0 01"}},
      {"a writer that does neither, its line drawn before", Rule::kNone,
       [&](FigureWriter& g) {
         g.LineG(PlanePoint{180, 100}, PlanePoint{180, 300}, 0, 1);
         text(g);
       },
       {"L 0180 0100 0180 0300 0 01", "K 0100 0200 070 070 000 1", "0.200"}},
  };
  for (const Case& c : cases) {
    const Lines lines = Draw(
        [&](FigureWriter& g) {
          g.CutLinesAtLetters(c.rule == Rule::kCut);
          g.KeepLinesOutOfLetters(c.rule == Rule::kKeep);
          c.draw(g);
        },
        Identity);
    EXPECT_EQ(lines, c.records) << c.what;
  }
}

// A label is not set where the cut would leave (nearly) nothing of a line
// drawn before it: it takes the next place, hanging on a leader from its
// point when asked. A level line 140 long at y 165 lies wholly under the
// letters of "0.200" at (100, 200); above it the text is clear.
TEST_F(FigureWriterRecords, ALabelLeavesAPlaceWhereItWouldHideALine) {
  const FigureWriter::TextPlace places[] = {{PlanePoint{100, 200}, 1}, {PlanePoint{100, 130}, 1}};
  const PlanePoint point{120, 165};
  for (const bool keep : {false, true}) {
    const Lines lines = Draw(
        [&](FigureWriter& g) {
          g.KeepLinesOutOfLetters(keep);
          g.LineG(PlanePoint{120, 165}, PlanePoint{260, 165}, 0, 1);
          EXPECT_FALSE(g.TextClears("0.200", places[0].at, 1, 0, 70)) << keep;
          EXPECT_EQ(g.TextClearG("0.200", places, 0, 70, false, &point), 1u) << keep;
        },
        Identity);
    // The leader runs from the point up to the box's bottom less a tenth
    // of the size (y 123).
    EXPECT_EQ(lines, (Lines{"L 0120 0165 0260 0165 0 01", "K 0100 0130 070 070 000 1", "0.200",
                            "L 0120 0165 0120 0123 0 01"}))
        << keep;
  }
  // A long line through it is cut there instead: the text stays.
  EXPECT_EQ(Draw(
                [&](FigureWriter& g) {
                  g.LineG(PlanePoint{0, 165}, PlanePoint{800, 165}, 0, 1);
                  EXPECT_EQ(g.TextClearG("0.200", places, 0, 70, false, &point), 0u);
                },
                Identity),
            (Lines{"L 0000 0165 0100 0165 0 01", "L 0275 0165 0800 0165 0 01", "K 0100 0200 070 070 000 1", "0.200"}));
}

// A dimension's text stays on its own span where a line other than a
// dimension's crosses it there (a dash-dot centre line through the middle
// of a long dimension): the line is cut at the text. A dimension's own
// extension line there still moves it.
TEST_F(FigureWriterRecords, ADimensionsTextStaysOnItsSpanOverACentreLine) {
  const Lines lines = Draw(
      [&](FigureWriter& g) {
        g.KeepLinesOutOfLetters(true);
        g.LineG(PlanePoint{1300, 700}, PlanePoint{1300, 1100}, 2, 1);  // the centre line
        g.MeasureW(PlanePoint{1000, 1000}, PlanePoint{1600, 1000}, 50, "2.600", 4, Numerics::NoValue, 70);
      },
      Identity);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"K 1213 0950 070 070 000 1", "2.600"}));
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"L 1300 0700 1300 0880 2 01", "L 1300 0950 1300 1100 2 01"}));
  // An extension line of the dimension beside it, through the same place:
  // the text moves.
  const Lines moved = Draw(
      [&](FigureWriter& g) {
        g.KeepLinesOutOfLetters(true);
        g.MeasureW(PlanePoint{1300, 1000}, PlanePoint{1400, 1000}, 120, "0.100", 4, Numerics::NoValue, 70);
        g.MeasureW(PlanePoint{1000, 1000}, PlanePoint{1600, 1000}, 50, "2.600", 4, Numerics::NoValue, 70);
      },
      Identity);
  EXPECT_EQ(std::count(moved.begin(), moved.end(), "K 1213 0950 070 070 000 1"), 0) << ::testing::PrintToString(moved);
}

// A dimension too short for its text, every place at its line crossed by
// a line (its own extension lines, lines beyond either end) and the two
// places straight out from its middle too: the text stands one line out
// beside a leader, starting a quarter of its size past the middle (from
// x 1067.5, its bottom 70 above the dimension line at y 950); where a
// text takes that place, ending a quarter of its size before the middle.
TEST_F(FigureWriterRecords, AShortDimensionsTextHangsBesideALeaderWhereLinesCrossItsLine) {
  for (const bool taken : {false, true}) {
    const Lines lines = Draw(
        [&](FigureWriter& g) {
          g.KeepLinesOutOfLetters(true);
          g.LineG(PlanePoint{1200, 900}, PlanePoint{1200, 1050}, 0, 1);  // beyond the end
          g.LineG(PlanePoint{900, 900}, PlanePoint{900, 1050}, 0, 1);    // before the start
          g.LineG(PlanePoint{1050, 700}, PlanePoint{1050, 890}, 0, 1);   // straight out
          if (taken) g.TextG("X", PlanePoint{1150, 860}, 1, 0, 70, false);
          g.MeasureW(PlanePoint{1000, 1000}, PlanePoint{1100, 1000}, 50, "0.200", 4, Numerics::NoValue, 70);
        },
        Identity);
    ASSERT_GE(lines.size(), 3u);
    const Lines last(lines.end() - 3, lines.end());
    EXPECT_EQ(last, taken ? (Lines{"K 0858 0880 070 070 000 1", "0.200", "L 1050 0950 1033 0880 0 01"})
                          : (Lines{"K 1068 0880 070 070 000 1", "0.200", "L 1050 0950 1068 0880 0 01"}))
        << taken;
  }
}

TEST_F(FigureWriterRecords, MeasureWArrowTypeByLength) {
  struct Case {
    double x2;
    const char* line;
  };
  const Case cases[] = {
      {170, "Y 0100 0550 0170 0550 30 20 3"},    // exactly 70
      {170.5, "Y 0100 0550 0171 0550 30 20 2"},  // a little over
      {160, "Y 0100 0550 0160 0550 30 20 3"},    // 60 up to 70
      {159, "L 0100 0550 0159 0550 0 1"},        // below 60
  };
  for (const auto& c : cases) {
    const Lines lines =
        Draw([&](FigureWriter& g) { g.MeasureW(PlanePoint{100, 500}, PlanePoint{c.x2, 500}, -50, "", 0, 1E-10, 60); }, Identity);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "L 0100 0520 0100 0570 0 01");
    EXPECT_EQ(lines[2], c.line) << c.x2;
  }
}

TEST_F(FigureWriterRecords, MeasureOAlongTheSegment) {
  // Vertical: 90 degrees, the dimension line on the left, text reading upwards.
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{500, 900}, PlanePoint{500, 400}, 100, "AB"); }, Identity),
            (Lines{"L 0480 0900 0380 0900 0 01", "L 0480 0400 0380 0400 0 01", "Y 0400 0900 0400 0400 30 20 2",
                   "K 0400 0685 070 070 090 1", "AB"}));
  // Level: the dimension line len1 above the points; PosType 0 writes no text.
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{100, 500}, PlanePoint{400, 500}, 50, "AB", 0); }, Identity),
            (Lines{"L 0100 0480 0100 0430 0 01", "L 0400 0480 0400 0430 0 01", "Y 0100 0450 0400 0450 30 20 2"}));
  // 45 degrees with len1 0 and no text: the callers' bare arrow.
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{0, 0}, PlanePoint{100, 100}, 0, "", 0); }, Identity),
            (Lines{"L -0014 -0014 -0014 -0014 0 01", "L 0086 0086 0086 0086 0 01", "Y 0000 0000 0100 0100 30 20 2"}));
  // A negative angle (-45 degrees from the data): the text at the second
  // end, the box's upper left corner on D2, turned with the segment.
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{0, 200}, PlanePoint{50, 150}, 0, "AB", 7); }, Identity),
            (Lines{"L 0014 0186 0014 0186 0 01", "L 0064 0136 0064 0136 0 01", "Y 0000 0200 0050 0150 30 20 2",
                   "K 0001 0199 070 070 -045 1", "AB"}));
  // The level segment with its points exchanged: the same lines, the arrow
  // reversed, and text position 7 at the other end (now the left one).
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{400, 500}, PlanePoint{100, 500}, 50, "AB", 7); }, Identity),
            (Lines{"L 0400 0480 0400 0430 0 01", "L 0100 0480 0100 0430 0 01", "Y 0400 0450 0100 0450 30 20 2",
                   "K 0100 0520 070 070 000 1", "AB"}));
  // Nearly vertical, falling: close to -90 degrees, the dimension line on
  // the right and the text reading downwards.
  EXPECT_EQ(Draw([&](FigureWriter& g) { g.MeasureO(PlanePoint{500, 900}, PlanePoint{500.001, 400}, 100, "AB"); }, Identity),
            (Lines{"L 0520 0900 0620 0900 0 01", "L 0520 0400 0620 0400 0 01", "Y 0600 0900 0600 0400 30 20 2",
                   "K 0600 0615 070 070 -090 1", "AB"}));
}

TEST_F(FigureWriterRecords, AFrameOfZeroSizeKeepsItsScalesAndWritesFiniteRecords) {
  // No common scale fits a frame of zero size: the scales stay as computed
  // (0 along both axes) and every point lands on the frame's origin.
  const Lines lines = Draw([](FigureWriter& g) {
    g.SetFrame(PlanePoint{40, 60}, 0, 0);
    g.SetDataRect(0, 10, 5, 0);
    g.ScaleAdjust(1);
    g.LineD2(0, 0, 5, 10);
  });
  EXPECT_EQ(lines, Lines{"L 0040 0060 0040 0060 0 01"});
}

// A chain of two short heights on one base, as the general drawing's base
// slab and haunch (0.500 each, 150 units) beside the block's outline: the
// lower span's text finds its first free place beyond its end, where the
// upper span is drawn after it; the upper span's extension line would run
// through its letters, and the cut would leave less than a third of it.
// When the figure is finished the lower text takes the first of its places
// clear of every line and text of the finished figure: before the chain's
// start on the dimension line's level (its lower right corner 35 below the
// chain's lower end, reading upwards), every line drawn whole and clear.
TEST_F(FigureWriterRecords, AShortChainsTextMovesOutOfTheChainWhenALaterSpanWouldHideALine) {
  const Lines lines = Draw(
      [&](FigureWriter& g) {
        g.KeepLinesOutOfLetters(true);
        g.LineG(PlanePoint{1000, 400}, PlanePoint{1000, 900}, 0, 3);  // the block's face
        g.LineG(PlanePoint{700, 750}, PlanePoint{1000, 750}, 0, 3);   // the slab's top
        g.LineG(PlanePoint{700, 900}, PlanePoint{1000, 900}, 0, 3);   // its underside
        const double base = g.MeasureH(PlanePoint{1000, 900}, PlanePoint{1000, 750}, 100, "0.500", 2);
        g.MeasureH(PlanePoint{1000, 750}, PlanePoint{1000, 600}, 100, "0.500", 2, base);
      },
      Identity);
  const Lines expected = {
      "L 1000 0400 1000 0900 0 03", "L 0700 0750 1000 0750 0 03", "L 0700 0900 1000 0900 0 03",
      // the lower span: its text before the chain's start
      "L 1020 0900 1120 0900 0 01", "L 1020 0750 1120 0750 0 01", "Y 1100 0750 1100 0900 30 20 2",
      "K 1100 1110 070 070 090 1", "0.500",
      // the upper span: its text beyond the chain's end, on the other side
      // of the line (its lower left corner 35 above the end)
      "L 1020 0750 1120 0750 0 01", "L 1020 0600 1120 0600 0 01", "Y 1100 0600 1100 0750 30 20 2",
      "K 1170 0565 070 070 090 1", "0.500"};
  EXPECT_EQ(lines, expected) << ::testing::PrintToString(lines);
}

// A label set at its first free place, and an arrow drawn after it whose
// head lies under its letters: the cut cannot leave the head under them
// nor draw the arrow in pieces, so when the figure is finished the label
// takes the next of its places that keeps clear of the finished figure
// (beside the head), on a leader from its point where it has one, and the
// arrow is drawn whole and clear. Where no other place is free it stays.
TEST_F(FigureWriterRecords, ALabelLeftOverAnArrowsHeadDrawnAfterItMovesWhenTheFigureIsFinished) {
  const FigureWriter::TextPlace places[] = {{PlanePoint{100, 200}, 1}, {PlanePoint{100, 300}, 1}};
  const PlanePoint point{60, 250};
  struct Case {
    const char* what;
    bool leader, blocked;
    Lines expected;
  };
  const Case cases[] = {
      {"no leader", false, false,
       {"K 0100 0300 070 070 000 1", "P=1.000", "Y 0050 0170 0200 0170 30 20 1"}},
      {"on a leader from its point", true, false,
       {"K 0100 0300 070 070 000 1", "P=1.000", "L 0060 0250 0090 0250 0 01", "Y 0050 0170 0200 0170 30 20 1"}},
      {"the other place taken", false, true,
       {"K 0100 0200 070 070 000 1", "P=1.000", "Y 0050 0170 0200 0170 30 20 1", "K 0100 0300 070 070 000 1",
        "Q=2.000"}},
  };
  for (const Case& c : cases) {
    const Lines lines = Draw(
        [&](FigureWriter& g) {
          EXPECT_EQ(g.TextClearG("P=1.000", places, 0, 70, false, c.leader ? &point : nullptr), 0u) << c.what;
          g.LineYaG(PlanePoint{50, 170}, PlanePoint{200, 170}, 1);
          if (c.blocked) g.TextG("Q=2.000", places[1].at, 1, 0, 70, false);
        },
        Identity);
    EXPECT_EQ(lines, c.expected) << c.what << ::testing::PrintToString(lines);
  }
}
