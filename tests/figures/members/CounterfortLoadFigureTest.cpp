// The counterfort load figure, drawn from the faces built for its case.
// Coordinates are worked out by hand for a frame at
// (1000, 500), 2500 x 1500, over the data window x 0 to 60 kN/m2 and y 6.0
// down to 0.0 m above the installation level (-3.6): a level L lies at
// figure y = 500 + (6.0 - (L + 3.6)) x 250.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "allowable/CounterfortFixture.h"
#include "base/CalcError.h"
#include "base/Format.h"
#include "base/GccFalseWarnings.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "figures/FigureLabels.h"
#include "figures/members/CounterfortLoadFigure.h"
#include "figures/members/FigureTextBoxes.h"
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"
#include "printfile/ReportFiles.h"

namespace {

using FigureTextBoxes::CrowdedTexts;
using FigureTextBoxes::TextRecord;
using FigureTextBoxes::TextRecords;
using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& record, const std::string& text) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == record && lines[i + 1] == text) return true;
  return false;
}

bool HasLine(const Lines& lines, const std::string& record) {
  return std::find(lines.begin(), lines.end(), record) != lines.end();
}

// The texts of the text records that begin with prefix (for example
// "K 0600 ", the dimension texts 400 left of the wall line), in file order.
Lines TextsAt(const Lines& lines, const std::string& prefix) {
  Lines texts;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) texts.push_back(lines[i + 1]);
  return texts;
}


}  // namespace

class CounterfortFigure : public CounterfortFixture {
 protected:
  // Builds the faces of case loadNo and draws them into a fresh figure
  // file; returns its records.
  Lines Draw(std::int32_t loadNo, LoadFaceList& list, std::int16_t& areaFaces) {
    auto file = ReportFiles::OpenFigureFile("FHK.PZK", "扶壁", 40, 25);
    const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(Session::CurrentCase(), list, loadNo);
    areaFaces = faces.areaFaces;
    CounterfortLoadFigure::DrawCounterfortLoads(Session::CurrentCase(), file, faces, PlanePoint{1000, 500}, 2500, 1500, PlaneRect(0, 6.0, 60, 0), loadNo);
    file.Close();
    auto lines = TextFile::ReadLines(Session::PrintFolder / "FHK.PZK");
    EXPECT_TRUE(lines && lines->size() > 2);
    if (!lines || lines->size() <= 2) return {};
    return Lines(lines->begin() + 2, lines->end());
  }
};

TEST_F(CounterfortFigure, MarksTractionAndNumbersAgreeWithTheFaces) {
  SectionsBC();
  Traction(20, -1.0);
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(0, list, areaFaces);

  // Section marks 700 left of the wall line, right-aligned (4 bytes x 35).
  EXPECT_TRUE(Has(lines, "K 0160 1885 070 070 000 1", "(Ａ)"));  // -3.0
  EXPECT_TRUE(Has(lines, "K 0160 1585 070 070 000 1", "(Ｂ)"));  // -1.8
  EXPECT_TRUE(Has(lines, "K 0160 1285 070 070 000 1", "(Ｃ)"));  // -0.6
  // Traction at -1.0: an arrow 300 to the left and its value.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Y 1000 1350 0700 1350 30 20 1"), lines.end());
  EXPECT_TRUE(Has(lines, "K 1000 1350 070 070 000 1", "P=20.000"));

  // One circled number per area face, in order: 0.0..-0.6, -0.6..-1.5 two
  // each, -1.5..-1.8 three, -1.8..-2.4 four, -2.4..-3.0 three.
  EXPECT_EQ(areaFaces, 14);
  EXPECT_EQ(list.Count(), 15.0);  // and the traction face
  std::vector<std::string> numbers;
  for (const std::string& line : lines)
    for (std::int16_t n = 1; n <= 20; ++n)
      if (line == MaruNum(n)) numbers.push_back(line);
  ASSERT_EQ(numbers.size(), 14u);
  for (std::int16_t n = 1; n <= 14; ++n) EXPECT_EQ(numbers[static_cast<std::size_t>(n - 1)], MaruNum(n));
}

// Levels of the normal case: 0.0 (1100), -0.6 (1250), -1.5 (1475, where the
// residual water begins), -1.8 (1550), -2.4 (1700), -3.0 (1850), -3.6 (2000).
TEST_F(CounterfortFigure, DimensionsLevelsIntensitiesAndNumbersOfTheNormalCase) {
  SectionsBC();
  Traction(20, -1.0);
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(0, list, areaFaces);

  // Overall height 600 left, the earth-pressure layer 500 left, and 400
  // left the intervals from the residual water level down, then the
  // traction force down to that level.
  EXPECT_EQ(TextsAt(lines, "K 0400 "), Lines({"6.000"}));
  EXPECT_EQ(TextsAt(lines, "K 0500 "), Lines({"3.600"}));
  // The intervals are 75 and 150 units high, their texts 175 long: each
  // text that would run into the one before stands on the other side of
  // the line (its box from 600 to 670).
  EXPECT_EQ(TextsAt(lines, "K 0600 "), Lines({"0.300", "0.600"}));
  EXPECT_EQ(TextsAt(lines, "K 0670 "), Lines({"0.600", "0.600", "0.500"}));

  // Level marks 380 left of the wall line, underlined (8 bytes x 35).
  EXPECT_EQ(TextsAt(lines, "K 0620 "),
            Lines({"   0.000", "  -0.600", "  -1.500", "  -1.800", "  -2.400", "  -3.000",
                   "  -3.600"}));
  // Each underline, drawn after the interval texts, leaves off in the box
  // of the one it runs through (x 600 to 670).
  EXPECT_TRUE(HasLine(lines, "L 0670 1550 0900 1550 0 01"));

  // Earth pressure at the top of every interval (70 below the level) and
  // at the bottom of the last one. Under -0.6 the traction's P=20.000
  // (x 1000 to 1280, y 1280 to 1350) takes the place at the wall and under
  // the outer corner (1250, 1250), 6 kN/m2 from the wall; one step (70)
  // past the corner the interval's outer edge, from (1250, 1250) to
  // (1625, 1475), runs through the letters; two steps past it, half a
  // step lower, 6.000 still hangs under its own level, on a leader from its
  // corner to the start of its letters (1390 + 35 - 7).
  const char* const earth[][2] = {
      {"K 1000 1170 070 070 000 1", " 0.000"},  {"K 1390 1355 070 070 000 1", " 6.000"},
      {"K 1000 1545 070 070 000 1", " 15.000"}, {"K 1000 1620 070 070 000 1", " 18.000"},
      {"K 1000 1770 070 070 000 1", " 24.000"}, {"K 1000 1920 070 070 000 1", " 30.000"},
      {"K 1000 2000 070 070 000 1", " 36.000"},
  };
  for (const auto& e : earth) EXPECT_TRUE(Has(lines, e[0], e[1])) << e[1];
  EXPECT_TRUE(HasLine(lines, "L 1250 1250 1418 1320 0 01"));
  // Diagonals of the first two intervals, from the top intensity to the
  // wall at the bottom (1 kN/m2 = 41.667 units).
  EXPECT_TRUE(HasLine(lines, "L 1000 1100 1000 1250 3 01"));
  // The second runs through P=20.000, written before it, and leaves off
  // between the top and the bottom of its box (y 1280 to 1350: x 1216.7
  // to 1138.9).
  EXPECT_TRUE(HasLine(lines, "L 1250 1250 1217 1280 3 01"));
  EXPECT_TRUE(HasLine(lines, "L 1139 1350 1000 1475 3 01"));

  // Residual water at the bottom of each interval, on the earth pressure.
  EXPECT_TRUE(Has(lines, "K 1750 1550 070 070 000 1", "   3.000"));
  EXPECT_TRUE(Has(lines, "K 2000 1700 070 070 000 1", "   9.000"));
  EXPECT_TRUE(Has(lines, "K 2250 1850 070 070 000 1", "   9.000"));
  EXPECT_TRUE(Has(lines, "K 2500 2000 070 070 000 1", "   9.000"));

  // Circled numbers at the centres of their faces (centred: 35 left, 35
  // down) where neither a text nor a line is in the way; otherwise 0.35 or
  // 0.6 of the way towards a corner of the face, or beside it. ⑦, the residual face centred at (18, 1.9) in data units,
  // (1750, 1525), finds the residual's diagonal or 3.000 at its centre and
  // towards every corner and stands beside it, 4.8 sizes (336) to the right.
  EXPECT_TRUE(Has(lines, "K 2051 1560 070 070 000 1", MaruNum(7)));
  // No line runs through any circled number: none of them meets the
  // wall line (x 1000) any more, as ① did at (965, 1245).
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    int x = 0, y = 0;
    if (lines[i].rfind("K ", 0) != 0 || lines[i + 1].find("\xE2\x91") != 0) continue;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "K %d %d", &x, &y), 2);
    EXPECT_FALSE(x < 1000 - 10 && x + 70 > 1000 + 10) << lines[i + 1] << " at " << x;
  }
}

// An intensity belongs to the interval it is written under (its top) or
// on (its bottom): wherever the traction's text takes its place at the
// wall, the text stays on its own side of its level, never over the
// neighbouring interval's diagram, and near it (at most half a step off
// the level).
TEST_F(CounterfortFigure, AnIntensityStaysOnItsOwnSideOfItsLevel) {
  for (const double level : {-0.3, -0.6, -0.8, -1.0, -1.5, -1.6, -1.8, -2.0, -2.4, -3.0, -3.3}) {
    SectionsBC();
    Traction(20, level);
    LoadFaceList list;
    std::int16_t areaFaces = 0;
    const Lines lines = Draw(0, list, areaFaces);
    LoadFaceList again;
    const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(Session::CurrentCase(), again, 0);
    const DesignCase& bi = Session::CurrentCase();
    const double base = bi.据付高();
    auto Y = [&](double z) { return 500 + (6.0 - (z - base)) * 250; };
    // Whether a text record of text lies on the side of the level at figure
    // height y that under says, right of the wall.
    auto OnItsSide = [&](const std::string& text, double y, bool under) {
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        int x = 0, lower = 0;
        if (lines[i + 1] != text || std::sscanf(lines[i].c_str(), "K %d %d", &x, &lower) != 2 || x < 1000) continue;
        const double top = lower - 70.0;
        if (under ? top >= y - 0.5 && top <= y + 35.5 : lower <= y + 0.5 && lower >= y - 35.5) return true;
      }
      return false;
    };
    for (std::size_t i = 0; i < faces.intervals.size(); ++i) {
      const CounterfortLoads::Interval& v = faces.intervals[i];
      GCC_STRING_COPY_FALSE_WARNING_BEGIN
      const std::string top = " " + FigureLabels::Trim(FormatFixed(v.earthTop, bi.fmt荷重()));
      GCC_STRING_COPY_FALSE_WARNING_END
      EXPECT_TRUE(OnItsSide(top, Y(v.top), true)) << "traction at " << level << ": " << top << " under " << v.top;
      if (v.earthJump || i + 1 == faces.intervals.size()) {
        GCC_STRING_COPY_FALSE_WARNING_BEGIN
        const std::string bottom = " " + FigureLabels::Trim(FormatFixed(v.earthBottom, bi.fmt荷重()));
        GCC_STRING_COPY_FALSE_WARNING_END
        EXPECT_TRUE(OnItsSide(bottom, Y(v.bottom), false))
            << "traction at " << level << ": " << bottom << " on " << v.bottom;
      }
    }
  }
}

// Traction inside an interval below the residual water level splits that
// interval's dimension: -1.8 .. -2.0 .. -2.4.
TEST_F(CounterfortFigure, TractionSplitsTheIntervalDimension) {
  SectionsBC();
  Traction(20, -2.0);
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(0, list, areaFaces);
  // Both sides of the line, the texts staggered as in the normal case.
  Lines both = TextsAt(lines, "K 0600 ");
  for (const std::string& t : TextsAt(lines, "K 0670 ")) both.push_back(t);
  std::sort(both.begin(), both.end());
  EXPECT_EQ(both, Lines({"0.200", "0.300", "0.400", "0.600", "0.600"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Y 1000 1600 0700 1600 30 20 1"), lines.end());
}

// The pull-back diagram stands on the earth pressure plus the residual
// water: at -2.1 the base is 9 + 31.499 and the intensity 4.8.
TEST_F(CounterfortFigure, PullBackDiagramStandsOnEarthAndResidualWater) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(1, list, areaFaces);
  EXPECT_TRUE(Has(lines, "K 2687 1625 070 070 000 1", "   4.800"));
  // Six intervals above (Ａ): 12 earth, 6 residual and 7 pull-back faces.
  EXPECT_EQ(areaFaces, 25);
  EXPECT_EQ(list.Count(), 25.0);
}

TEST_F(CounterfortFigure, SeismicCaseShowsTheDynamicWaterPressureAtEachSection) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  SectionsBC();
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(1, list, areaFaces);
  // 7/8 x 0.1 x 10.1 x √(10 y) at the depths 3.0, 1.8 and 0.6 below 0.0
  for (const char* text : {" 4.840", " 3.749", " 2.165"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text;
  // Base line at 54 + 9 = 63 kN/m2 (x 3625) from the installation level up
  // to the water surface; the arrows point from the curve back to it.
  EXPECT_TRUE(HasLine(lines, "L 3625 2000 3625 1100 0 01"));
  EXPECT_TRUE(Has(lines, "K 3625 1850 070 070 000 1", " 4.840"));
  EXPECT_TRUE(HasLine(lines, "L 3625 1850 3835 1850 0 01"));  // underlined
  EXPECT_TRUE(HasLine(lines, "Y 3827 1850 3625 1850 30 20 1"));
  EXPECT_TRUE(HasLine(lines, "Y 3781 1550 3625 1550 30 20 1"));
  EXPECT_TRUE(HasLine(lines, "Y 3715 1250 3625 1250 30 20 1"));
}

// Section Ｃ entered without Ｂ (before the calculation moves it down):
// the marks and the dynamic-water arrows stand at Ａ and Ｃ only, nothing at
// a section that is not there.
TEST_F(CounterfortFigure, DynamicWaterOnlyAtTheSectionsEntered) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  bi.Set検討扶壁(0, 0.0);
  bi.Set検討扶壁(1, 2.4);
  LoadFaceList list;
  std::int16_t areaFaces = 0;
  Lines lines;
  ASSERT_NO_THROW(lines = Draw(1, list, areaFaces));
  EXPECT_TRUE(Has(lines, "K 0160 1885 070 070 000 1", "(Ａ)"));
  EXPECT_TRUE(Has(lines, "K 0160 1285 070 070 000 1", "(Ｃ)"));
  EXPECT_FALSE(HasLine(lines, "(Ｂ)"));
  EXPECT_TRUE(HasLine(lines, "Y 3827 1850 3625 1850 30 20 1"));
  EXPECT_TRUE(HasLine(lines, "Y 3715 1250 3625 1250 30 20 1"));
  // Arrows ending on the base line x 3625: those two alone.
  long arrows = 0;
  for (const std::string& line : lines) arrows += line.rfind("Y ", 0) == 0 && line.substr(11, 6) == " 3625 ";
  EXPECT_EQ(arrows, 2);
}

// The dynamic-water curve, a line per centimetre of depth, stops at the
// bound of a level above the block and names its cause; the faces, which
// never hold it, are built all the same (a level of 1E300 once stepped on
// without end).
TEST_F(CounterfortFigure, DynamicWaterCurveIsBoundedByTheDepth) {
  DesignCase& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  SectionsBC();
  auto records = [&](double depth) {
    bi.SetDsLv(bi.据付高() + depth);
    LoadFaceList list;
    std::int16_t areaFaces = 0;
    return static_cast<long>(Draw(1, list, areaFaces).size());
  };
  const long at50 = records(50), at100 = records(DesignCase::kMaxLevelSpan);
  EXPECT_NEAR(at100 - at50, 5000, 1);
  LoadFaceList reference;
  ASSERT_NO_THROW(CounterfortLoads::BuildFaces(Session::CurrentCase(), reference, 1));
  for (double depth : {100.01, 2350.0, 1e300}) {
    SCOPED_TRACE(depth);
    bi.SetDsLv(bi.据付高() + depth);
    LoadFaceList list;
    std::int16_t areaFaces = 0;
    try {
      Draw(1, list, areaFaces);
      ADD_FAILURE() << "drawn";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.Cause(), DesignCase::kDynamicWaterTooHigh);
      EXPECT_EQ(e.FileName(), "FHK.PZK");
    }
    LoadFaceList computed;
    ASSERT_NO_THROW(CounterfortLoads::BuildFaces(Session::CurrentCase(), computed, 1));
    EXPECT_EQ(computed.Count(), reference.Count());
  }
}

// Levels close together (section Ｂ 0.05 above the residual water's kink
// at -2.4, 12.5 units; Ｃ 0.05 under the pull-back's -1.5): the lower
// level's text hangs under its line, and its line stays at the level it
// marks, at the text's top, and runs on to the wall line; a text standing
// on its line keeps its line at its foot, as long as the text.
TEST_F(CounterfortFigure, ALevelsLineStaysAtItsLevelWhereItsTextHangs) {
  struct Case {
    const char* name;
    std::int16_t pattern;
    std::int32_t loadNo;
    double sectionB, sectionC;
  };
  const Case cases[] = {
      {"normal case, Ｂ at -2.35", 0, 0, 0.65, Numerics::NoValue},
      {"pull-back, Ｂ at -2.35 and Ｃ at -1.55", 2, 1, 0.65, 1.45},
      {"pull-back, Ｃ at -2.05 under -2.1", 2, 1, 0.65, 0.95},
  };
  for (const Case& c : cases) {
    CounterfortFixture::BuildCounterfortBlock();
    DesignCase& bi = Block();
    bi.Set検討パターン(c.pattern);
    bi.Set検討扶壁(0, c.sectionB);
    bi.Set検討扶壁(1, c.sectionC);
    LoadFaceList list;
    std::int16_t areaFaces = 0;
    const Lines lines = Draw(c.loadNo, list, areaFaces);
    LoadFaceList again;
    const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(bi, again, c.loadNo);
    // The horizontal lines of the figure between the level texts' start
    // (x 620) and the wall line.
    struct Horizontal {
      int x1, x2, y;
    };
    std::vector<Horizontal> horizontals;
    for (const std::string& l : lines) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 && std::min(x1, x2) >= 620 &&
          std::max(x1, x2) <= 1000)
        horizontals.push_back({std::min(x1, x2), std::max(x1, x2), y1});
    }
    int hanging = 0;
    for (const double L : faces.levels) {
      const double yLevel = 500 + (6.0 - (L - bi.据付高())) * 250;
      const std::string text = FormatFixed(L, bi.fmt標高());
      // The text 380 left of the wall line, standing on the level or
      // hanging under it, or (where levels close by take both) a text line
      // or two higher or lower.
      bool stands = false, hangs = false;
      double foot = 0;
      for (const TextRecord& t : TextRecords(lines)) {
        if (t.text != text || t.x != 620) continue;
        for (const double off : {0.0, 70.0, -70.0, 140.0, -140.0, 210.0})
          if (std::fabs(t.y - off - yLevel) <= 1) {
            stands = stands || off == 0;
            hangs = hangs || off != 0;
            foot = t.y;
          }
      }
      ASSERT_TRUE(stands || hangs) << c.name << ": " << text;
      hanging += hangs;
      // A line at the level under or over the text (it may leave off where
      // it runs through the text of a dimension or of a level close by).
      const int y = static_cast<int>(std::lround(yLevel));
      const bool atLevel = std::any_of(horizontals.begin(), horizontals.end(), [&](const Horizontal& h) {
        return std::abs(h.y - y) <= 1 && h.x1 < 900 && h.x2 > 620;
      });
      EXPECT_TRUE(atLevel) << c.name << ": " << text << " has no line at its level " << y;
      // Nor is a text off its level underlined at its foot, where no level is.
      const bool levelAtFoot = std::any_of(faces.levels.begin(), faces.levels.end(), [&](double other) {
        return std::fabs(500 + (6.0 - (other - bi.据付高())) * 250 - foot) <= 1;
      });
      const bool footLine = std::any_of(horizontals.begin(), horizontals.end(), [&](const Horizontal& h) {
        return std::abs(h.y - foot) <= 1 && h.x1 < 900 && h.x2 > 620;
      });
      EXPECT_FALSE(hangs && footLine && !levelAtFoot) << c.name << ": " << text << " underlined at its foot";
    }
    EXPECT_GE(hanging, 1) << c.name;
  }
}

// The intensities of the three pressures at the foot of a short last
// interval stand at nearly one point when the residual water and the
// pull-back add little to the earth pressure (0.172 and 0.200 on 54.000):
// each takes a place of its own, on its own side of the level, and no two
// texts of the figure print over each other or run together.
TEST_F(CounterfortFigure, IntensitiesAtOnePointTakePlacesOfTheirOwn) {
  for (const double kink : {-3.5, -3.45, -3.4, -3.3}) {
    for (const double pull : {0.2, 0.5, 2.0}) {
      CounterfortFixture::BuildCounterfortBlock();
      DesignCase& bi = Block();
      bi.Set検討パターン(2);
      bi.Set残留水圧考慮(true);
      bi.Set荷重残留水圧(0, 2, -2.4);
      bi.Set荷重残留水圧(1, 2, kink);
      bi.Set荷重残留水圧(0, 256, 0.0);
      bi.Set荷重残留水圧(1, 256, 0.172);
      const double pullLevel[3] = {-0.6, -1.5, kink};
      const double pullValue[3] = {0.0, pull / 2, pull};
      for (std::int16_t i = 0; i < 3; ++i) {
        bi.Set荷重引波圧(i, 1, pullLevel[i]);
        bi.Set荷重引波圧(i, 128, pullValue[i]);
      }
      LoadFaceList list;
      std::int16_t areaFaces = 0;
      const Lines lines = Draw(1, list, areaFaces);
      const Lines crowded = CrowdedTexts(lines);
      std::string all;
      for (const std::string& p : crowded) all += "\n  " + p;
      EXPECT_TRUE(crowded.empty()) << "kink " << kink << ", pull-back " << pull << ":" << all;
    }
  }
}

// Check sections set close to the change levels of the profiles (within
// 0.05 to 0.15 m, 12 to 38 units), in every load case: no two upright
// texts of the figure (the levels, the intensities, the circled numbers,
// the traction's value) print over each other or run together. (The
// dimension texts, turned along their lines, take the places of the
// dimension lines' own rule.)
TEST_F(CounterfortFigure, LabelsOfLevelsCloseTogetherKeepApart) {
  int figures = 0;
  for (const std::int16_t pattern : {0, 1, 2})
    for (const std::int32_t loadNo : {0, 1})
      for (const double b : {0.55, 0.6, 0.65, 0.75, 0.85})
        for (const double c : {1.4, 1.45, 1.55, 0.95, 0.9}) {
          CounterfortFixture::BuildCounterfortBlock();
          DesignCase& bi = Block();
          bi.Set検討パターン(pattern);
          bi.Set残留水圧考慮(pattern == 2);
          bi.SetDsSw(pattern == 1 ? 1 : 0);
          bi.Set検討扶壁(0, b);
          bi.Set検討扶壁(1, c);
          Traction(20, -1.55);
          LoadFaceList list;
          std::int16_t areaFaces = 0;
          const Lines lines = Draw(loadNo, list, areaFaces);
          ++figures;
          Lines upright;
          for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            int x = 0, y = 0, size = 0, size2 = 0, turn = 0;
            if (std::sscanf(lines[i].c_str(), "K %d %d %d %d %d", &x, &y, &size, &size2, &turn) == 5 && turn == 0) {
              upright.push_back(lines[i]);
              upright.push_back(lines[i + 1]);
            }
          }
          const Lines crowded = CrowdedTexts(upright);
          std::string all;
          for (const std::string& p : crowded) all += "\n  " + p;
          EXPECT_TRUE(crowded.empty()) << "pattern " << pattern << ", case " << loadNo << ", sections at " << b << " and "
                                       << c << ":" << all;
        }
  EXPECT_EQ(figures, 150);
}
