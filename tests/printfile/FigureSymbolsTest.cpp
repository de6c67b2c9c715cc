/*
 * Checks the symbol drawing functions by the text they leave in a figure file. Each draw function
 * runs against a newly opened file, which is closed and read back, and the records after its two
 * header lines are compared as exact strings, in order. A second test feeds infinite arguments and
 * expects a CalcError that carries the file's name, with no record written.
 */
#include "printfile/FigureSymbols.h"

#include <gtest/gtest.h>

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
}

class symbolRecords : public ProgramFixture {
 protected:
  // Draws into a fresh figure file and returns the records after the
  // caption and size lines.
  Lines Draw(const std::function<void(ReportFiles::OutputFile&)>& draw) {
    auto file = ReportFiles::OpenFigureFile("VT_530.PZK", "扶壁の設計 応力度計算（凡例）", 45, 15);
    draw(file);
    file.Close();
    auto lines = TextFile::ReadLines(Session::PrintFolder / "VT_530.PZK");
    // EXPECT only records the failure and goes on, so the check after it is still needed: with
    // fewer than two lines, begin() + 2 would pass the end.
    EXPECT_TRUE(lines && lines->size() >= 2);
    if (!lines || lines->size() < 2) return {};
    return Lines(lines->begin() + 2, lines->end());
  }
};

TEST_F(symbolRecords, RecordsOfEachSymbol) {
  struct Case {
    const char* name;
    std::function<void(ReportFiles::OutputFile&)> draw;
    Lines expected;
  };
  // The expected numbers follow from the arguments. Root sign at (1900, 200), width 850, height
  // 110: the bar lies at y 200 - 110 = 90, from x 1900 to 2750. The small sign's height of 105 at
  // y 100 gives -5, written -0005. Brackets at y 2300, height 300, run from 1980 to 2320, 20 past
  // either end; both middles lie 300 inward, so at width 150 the two arcs cross. Water mark size 2
  // doubles every offset: 15 and -20 become 30 and -40.
  const Case cases[] = {
      {"root sign", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSign(f, PlanePoint{1900, 200}, 850, 110); },
       {"L 1830 0169 1850 0163 0 3", "L 1850 0163 1870 0200 0 3", "L 1870 0200 1900 0090 0 3",
        "L 1900 0090 2750 0090 0 3"}},
      {"root sign of width 0", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSign(f, PlanePoint{1900, 200}, 0, 110); },
       {"L 1830 0169 1850 0163 0 3", "L 1850 0163 1870 0200 0 3", "L 1870 0200 1900 0090 0 3",
        "L 1900 0090 1900 0090 0 3"}},
      {"small root sign above the figure",
       [](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSignSmall(f, PlanePoint{1400, 100}, 50, 105); },
       {"L 1350 0070 1365 0065 0 3", "L 1365 0065 1380 0100 0 3", "L 1380 0100 1395 -0005 0 3",
        "L 1395 -0005 1450 -0005 0 3"}},
      {"small root sign of width 0", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSignSmall(f, PlanePoint{1000, 1000}, 0, 60); },
       {"L 0950 0983 0965 0980 0 3", "L 0965 0980 0980 1000 0 3", "L 0980 1000 0995 0940 0 3",
        "L 0995 0940 1000 0940 0 3"}},
      {"brackets", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawArcSymbol(f, PlanePoint{1075, 2300}, 450, 300); },
       {"P 1075 1980 1375 2150 1075 2320 3", "P 1525 2320 1225 2150 1525 1980 3"}},
      {"narrow brackets", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawArcSymbol(f, PlanePoint{1075, 4200}, 150, 300); },
       {"P 1075 3880 1375 4050 1075 4220 3", "P 1225 4220 0925 4050 1225 3880 3"}},
      {"water mark", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawWaterMark(f, PlanePoint{1000, 500}, 1); },
       {"L 1000 0500 1015 0480 0 1", "L 1015 0480 0985 0480 0 1", "L 0985 0480 1000 0500 0 1",
        "L 0955 0500 1045 0500 0 1", "L 0965 0510 1035 0510 0 1", "L 0975 0520 1025 0520 0 1",
        "L 0985 0530 1015 0530 0 1", "L 0995 0540 1005 0540 0 1"}},
      {"water mark of size 2", [](ReportFiles::OutputFile& f) { FigureSymbols::DrawWaterMark(f, PlanePoint{100, 100}, 2); },
       {"L 0100 0100 0130 0060 0 1", "L 0130 0060 0070 0060 0 1", "L 0070 0060 0100 0100 0 1",
        "L 0010 0100 0190 0100 0 1", "L 0030 0120 0170 0120 0 1", "L 0050 0140 0150 0140 0 1",
        "L 0070 0160 0130 0160 0 1", "L 0090 0180 0110 0180 0 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.draw), c.expected) << c.name;
}

TEST_F(symbolRecords, NonFinitePointsWriteNothingAndNameTheFile) {
  const double inf = std::numeric_limits<double>::infinity();
  // Infinity enters by a different argument in each: a width, a height, a point's x and, negative,
  // a size.
  const std::function<void(ReportFiles::OutputFile&)> bad[] = {
      [&](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSign(f, PlanePoint{1900, 200}, inf, 110); },
      [&](ReportFiles::OutputFile& f) { FigureSymbols::DrawRootSignSmall(f, PlanePoint{1900, 200}, 50, inf); },
      [&](ReportFiles::OutputFile& f) { FigureSymbols::DrawArcSymbol(f, PlanePoint{inf, 200}, 450, 300); },
      [&](ReportFiles::OutputFile& f) { FigureSymbols::DrawWaterMark(f, PlanePoint{1000, 500}, -inf); },
  };
  for (const auto& draw : bad) {
    try {
      // The throw leaves Draw before its Close and its read-back, so the file is closed, if at
      // all, by the unwinding; the line after this runs only if nothing was thrown.
      Draw(draw);
      ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.FileName(), "VT_530.PZK");
    }
    // Two lines are the caption and the size, so even a symbol made of several records must not
    // leave its first ones behind.
    EXPECT_EQ(TextFile::ReadLines(Session::PrintFolder / "VT_530.PZK")->size(), 2u);
  }
}
