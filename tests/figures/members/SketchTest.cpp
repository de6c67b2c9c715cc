// The fixed sketches of the front wall and the base slab: the moment and
// shear sketches and the section legends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/Session.h"
#include "figures/members/FrontWallSketches.h"
#include "figures/members/BaseSlabSketches.h"
#include "printfile/FigureWriter.h"
#include "figures/members/MemberFigureFixture.h"
#include "base/GccFalseWarnings.h"

namespace {

const PlaneRect kSquare(0, 1000, 1000, 0);

// Records of a kind ("L", "Y", "K", "A"), a text record counted once.
std::size_t Count(const Lines& records, const char* kind) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].starts_with(kind)) ++n;
    // A K record is followed by its text as a record of its own. Stepping over that text keeps it
    // out of the count even if it begins like one of the kinds. If a K record came last, the extra
    // step would only move the index past the end, where the loop stops.
    if (records[i].starts_with("K ")) ++i;
  }
  return n;
}

}  // namespace

class SketchTest : public MemberFigureFixture {
 protected:
  // In these sketches nfhk 0 means one counterfort, while 1 and 2 both give the layout with two.
  // All three widths are set on every call, so a table row takes over nothing from the row before
  // it.
  void Counterforts(std::int16_t nfhk, double B, double span, double overhang) {
    Block().SetNCounterfort(nfhk);
    Block().Set寸法(寸法項目::全幅, B);
    Block().Set寸法(寸法項目::扶壁間長, span);
    Block().Set寸法(寸法項目::張出長, overhang);
  }
};

// Compares the complete record list, so the order and number of records count as well as their
// coordinates: outline and load line, then the arrows, then the dimensions.
TEST_F(SketchTest, FrontWallOneCounterfortOnTheAllowableStressPage) {
  Counterforts(0, 12.0, 4.5, 1.25);
  const Lines records = Draw([](ReportFiles::OutputFile& f) {
    FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, PlanePoint{200, 200}, 1200, 1200, kSquare);
  });
  // The frame runs from x 200 to 1400 with the counterfort centred on 800, 60 to either side (740
  // and 860). The wall edge at y 320 stays open between those two. The last record is the load
  // line at y 800.
  Lines expected = {
      "L 0740 0320 0200 0320 0 03", "L 0200 0320 0200 0200 0 03", "L 0200 0200 1400 0200 0 03",
      "L 1400 0200 1400 0320 0 03", "L 1400 0320 0860 0320 0 03",
      "L 0200 0320 0200 1160 0 03", "L 0200 1160 1400 1160 0 03", "L 1400 1160 1400 0320 0 03",
      "L 0740 0320 0740 1160 0 03", "L 0740 1160 0860 1160 0 03", "L 0860 1160 0860 0320 0 03",
      "L 0200 0800 1400 0800 0 01",
  };
  // The width of 1200 is divided into ten strips of 120 with an arrow in the middle of each, from
  // 200 + 60 = 260 to 1340. Each arrow stops 24 short of the lines it runs between: 800 - 24 = 776
  // and 320 + 24 = 344.
  for (int x = 260; x <= 1340; x += 120) {
    // Coordinates are written with four digits. The loop starts at 260, so one leading zero is
    // enough: 980 becomes 0980 and 1100 stays as it is.
    GCC_STRING_COPY_FALSE_WARNING_BEGIN
    const std::string fx = (x < 1000 ? "0" : "") + std::to_string(x);
    GCC_STRING_COPY_FALSE_WARNING_END
    expected.push_back("Y " + fx + " 0776 " + fx + " 0344 30 20 1");
  }
  // The full width comes first, then the right half, then the left. A text is centred on its
  // dimension at 35 per character, half the text size of 70: 12.000 has six characters, 210 in
  // all, so it starts at 800 - 105 = 695. 6.000 takes 175 and starts at 1100 - 87.5, rounded up to
  // 1013.
  for (const char* line : {"L 0200 1180 0200 1380 0 01", "L 1400 1180 1400 1380 0 01", "Y 0200 1360 1400 1360 30 20 2",
                           "K 0695 1360 070 070 000 1", "12.000",
                           "L 0800 1180 0800 1280 0 01", "L 1400 1180 1400 1280 0 01", "Y 0800 1260 1400 1260 30 20 2",
                           "K 1013 1260 070 070 000 1", "6.000",
                           "L 0200 1180 0200 1280 0 01", "L 0800 1180 0800 1280 0 01", "Y 0200 1260 0800 1260 30 20 2",
                           "K 0413 1260 070 070 000 1", "6.000"})
    expected.push_back(line);
  EXPECT_EQ(records, expected);
}

// Checks the other layouts by record counts, texts and the first arrow instead of complete lists.
TEST_F(SketchTest, MomentSketchLayouts) {
  struct Case {
    const char* name;
    bool frontWall;
    std::int16_t nfhk;
    PlanePoint origin;
    // The outline and load line are drawn before any arrow, so the index of the first arrow equals
    // the number of those lines.
    std::size_t lines, firstArrow;
    const char* arrow;  // the first arrow
    Lines texts;
  };
  // Moving the origin from y 200 to 300 moves the front wall arrow by 100, from 0776 and 0344 to
  // 0876 and 0444. The base slab arrows run the other way, towards larger y.
  const Case cases[] = {
      {"front wall, one counterfort, limit-state page", true, 0, {200, 300}, 12, 12, "Y 0260 0876 0260 0444 30 20 1",
       {"6.500", "3.250", "3.250"}},
      {"front wall, two counterforts", true, 1, {200, 200}, 16, 16, "Y 0260 0536 0260 0344 30 20 1",
       {"6.500", "a=1.250", "L=4.500", "a=1.250"}},
      {"base slab, one counterfort", false, 0, {200, 100}, 10, 10, "Y 0260 0604 0260 0916 30 20 1",
       {"6.500", "3.250", "3.250"}},
      {"base slab, two counterforts", false, 2, {200, 100}, 16, 16, "Y 0260 0604 0260 0796 30 20 1",
       {"6.500", "a=1.250", "L=4.500", "a=1.250"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With one counterfort the parts are halves of the full width, 6.5 / 2 = 3.250, and span and
    // overhang are not shown. With two, the parts add up to 1.25 + 4.5 + 1.25 = 7.0 while the
    // total still reads 6.500, so the total must come from the entered width and not from a sum.
    Counterforts(c.nfhk, 6.5, 4.5, 1.25);
    const Lines records = Draw([&](ReportFiles::OutputFile& f) {
      if (c.frontWall) FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, c.origin, 1200, 1200, kSquare);
      else BaseSlabSketches::DrawBaseSlabMomentShear(Session::CurrentCase(), f, c.origin, 1200, 1200, kSquare);
    });
    const std::size_t dims = c.texts.size();
    // Outlines and load line, ten arrows, then each dimension as two
    // extension lines, its line and its text.
    EXPECT_EQ(Count(records, "L "), c.lines + 2 * dims);
    EXPECT_EQ(Count(records, "Y "), 10 + dims);
    EXPECT_EQ(Texts(records), c.texts);
    // Ends the test here if the list is too short, since the next line would read past its end.
    ASSERT_GT(records.size(), c.firstArrow);
    EXPECT_EQ(records[c.firstArrow], c.arrow);
  }
}

// Two counterforts are needed here, because only that layout prints the overhang a and the span L.
TEST_F(SketchTest, SpansNotEnteredReadAsZero) {
  Counterforts(1, Numerics::NoValue, Numerics::NoValue, Numerics::NoValue);
  const Lines records = Draw([](ReportFiles::OutputFile& f) { FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), f, PlanePoint{200, 200}, 1200, 1200, kSquare); });
  EXPECT_EQ(Texts(records), (Lines{"", "a=0.000", "L=0.000", "a=0.000"}));
}

TEST_F(SketchTest, FrontWallLegend) {
  // The wall lies between x 500 and 900 with the bars at 800, which gives d = 300, d' = 100 and h
  // = 400. A full-width letter counts as two characters in centring: ｄ starts at 650 - 35 = 615,
  // and ｄ' with three at 850 - 52.5, rounded up to 798.
  const Lines expected = {
      "L 0500 1160 0500 0200 0 03", "L 0900 1160 0900 0200 0 03",
      "K 0350 0610 100 100 000 1", "外", "K 0350 0850 100 100 000 1", "側",
      "K 0950 0610 100 100 000 1", "内", "K 0950 0850 100 100 000 1", "側",
      "A 0800 1040 0011 01", "A 0800 0920 0011 01", "A 0800 0800 0011 01", "A 0800 0680 0011 01",
      "A 0800 0560 0011 01", "A 0800 0440 0011 01", "A 0800 0320 0011 01",
      "L 0500 1180 0500 1280 0 01", "L 0800 1180 0800 1280 0 01", "Y 0500 1260 0800 1260 30 20 2",
      "K 0615 1260 070 070 000 1", "ｄ",
      "L 0800 1180 0800 1280 0 01", "L 0900 1180 0900 1280 0 01", "Y 0800 1260 0900 1260 30 20 2",
      "K 0798 1260 070 070 000 1", "ｄ'",
      "L 0500 1180 0500 1380 0 01", "L 0900 1180 0900 1380 0 01", "Y 0500 1360 0900 1360 30 20 2",
      "K 0665 1360 070 070 000 1", "ｈ",
      "L 0920 1160 1320 1160 0 01", "L 0920 0200 1320 0200 0 01", "Y 1300 0200 1300 1160 30 20 2",
      "K 1300 0680 070 070 090 1", "",
      "K 1300 0715 070 070 000 1", "ｂ",
  };
  // The legend reads nothing of the case.
  for (std::int16_t nfhk : {0, 1}) {
    Block().SetNCounterfort(nfhk);
    EXPECT_EQ(Draw([](ReportFiles::OutputFile& f) {
                FrontWallSketches::DrawFrontWallSectionLegend(f, PlanePoint{300, 200}, 1000, 1200, kSquare);
              }),
              expected);
  }
}

// The sketch with the lower bars is drawn first in both layouts; the number of counterforts
// decides only which half it occupies.
TEST_F(SketchTest, BaseSlabLegendSidesByCounterforts) {
  // The sketch with the bars at the lower face (drawn first) and the one
  // with them at the upper face, in their halves.
  auto sketch = [](int ox, bool lowerTension) {
    auto X = [ox](int x) {
      const std::string s = std::to_string(x + ox);
      return std::string(4 - s.size(), '0') + s;
    };
    // The heading belongs to the half, not to the bars: M > 0 is on the left and M < 0 on the
    // right. So M > 0 goes with lower bars for one counterfort and with upper bars for two.
    const char* heading = ox == 0 ? "曲げモーメントＭ＞０の場合" : "曲げモーメントＭ＜０の場合";
    // The slab lies between y 660 and 1140, and the bars are 120 inside the face in tension.
    const std::string bars = lowerTension ? "1020" : "0780";
    Lines l = {"K " + X(300) + " 0420 100 100 000 1", heading,
               "L " + X(300) + " 1140 " + X(1300) + " 1140 0 03", "L " + X(300) + " 0660 " + X(1300) + " 0660 0 03",
               "K " + X(650) + " 0636 100 100 000 1", "上　側", "K " + X(650) + " 1264 100 100 000 1", "下　側"};
    for (int x = 400; x <= 1200; x += 200) l.push_back("A " + X(x) + " " + bars + " 0015 01");
    // d from the compression face to the bars, d' from the bars to the
    // tension face: the first name centred on the first dimension.
    const std::string m1 = lowerTension ? "0840" : "0720", m2 = lowerTension ? "1080" : "0960";
    // The names sit 35 below those middles, half the text size of 70.
    const std::string n1 = lowerTension ? "0875" : "0755", n2 = lowerTension ? "1115" : "0995";
    // Each element must be a std::string, because the type of a braced list in a range-for is
    // deduced and a bare literal among them would not compile.
    for (const std::string& line :
         {"L " + X(1320) + " 0660 " + X(1470) + " 0660 0 01", "L " + X(1320) + " " + bars + " " + X(1470) + " " + bars + " 0 01",
          "Y " + X(1450) + " 0660 " + X(1450) + " " + bars + " 30 20 2", "K " + X(1520) + " " + m1 + " 070 070 090 1",
          std::string(), "K " + X(1460) + " " + n1 + " 070 070 000 1", std::string(lowerTension ? "d" : "d'"),
          "L " + X(1320) + " " + bars + " " + X(1470) + " " + bars + " 0 01", "L " + X(1320) + " 1140 " + X(1470) + " 1140 0 01",
          "Y " + X(1450) + " " + bars + " " + X(1450) + " 1140 30 20 2", "K " + X(1520) + " " + m2 + " 070 070 090 1",
          std::string(), "K " + X(1460) + " " + n2 + " 070 070 000 1", std::string(lowerTension ? "d'" : "d"),
          "L " + X(1320) + " 0660 " + X(1570) + " 0660 0 01", "L " + X(1320) + " 1140 " + X(1570) + " 1140 0 01",
          "Y " + X(1550) + " 0660 " + X(1550) + " 1140 30 20 2", "K " + X(1620) + " 0900 070 070 090 1", std::string(),
          "K " + X(1560) + " 0935 070 070 000 1", std::string("ｈ"),
          "L " + X(300) + " 1160 " + X(300) + " 1410 0 01", "L " + X(1300) + " 1160 " + X(1300) + " 1410 0 01",
          "Y " + X(300) + " 1390 " + X(1300) + " 1390 30 20 2", "K " + X(765) + " 1460 070 070 000 1", std::string("ｂ")})
      l.push_back(line);
    return l;
  };
  for (std::int16_t nfhk : {0, 1}) {
    SCOPED_TRACE(nfhk);
    Block().SetNCounterfort(nfhk);
    const Lines records = Draw([](ReportFiles::OutputFile& f) {
      BaseSlabSketches::DrawBaseSlabSectionLegend(Session::CurrentCase(), f, PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
    });
    // The frame is 4000 wide, so the right half starts 2000 further on.
    Lines expected = sketch(nfhk == 0 ? 0 : 2000, true);
    const Lines upper = sketch(nfhk == 0 ? 2000 : 0, false);
    expected.insert(expected.end(), upper.begin(), upper.end());
    EXPECT_EQ(records, expected);
  }
}

// The sketches are given the ComputeOnly writer while Draw still collects from its own file, so a
// record written past that writer would show up here.
TEST_F(SketchTest, ComputeOnlyWritesNothing) {
  Counterforts(1, 6.5, 4.5, 1.25);
  const Lines records = Draw([](ReportFiles::OutputFile&) {
    FrontWallSketches::DrawFrontWallMomentShear(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{200, 200}, 1200, 1200, kSquare);
    FrontWallSketches::DrawFrontWallSectionLegend(FigureWriter::ComputeOnly(), PlanePoint{300, 200}, 1000, 1200, kSquare);
    BaseSlabSketches::DrawBaseSlabMomentShear(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{200, 100}, 1200, 1200, kSquare);
    BaseSlabSketches::DrawBaseSlabSectionLegend(Session::CurrentCase(), FigureWriter::ComputeOnly(), PlanePoint{100, 300}, 4000, 1200, PlaneRect(0, 1000, 2000, 0));
  });
  EXPECT_TRUE(records.empty());
}
