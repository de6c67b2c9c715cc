// The counterfort load figure written through the figure writer while the
// faces are built. Coordinates are worked out by hand for a frame at
// (1000, 500), 2500 x 1500, over the data window x 0 to 60 kN/m2 and y 6.0
// down to 0.0 m above the installation level (-3.6): a level L lies at
// figure y = 500 + (6.0 - (L + 3.6)) x 250.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "allowable/CFaceList.h"
#include "allowable/CounterfortFixture.h"
#include "allowable/Figure51.h"
#include "design/Format.h"
#include "design/TextFile.h"
#include "design/Typedef.h"
#include "printfile/CPrnGraph.h"
#include "printfile/PrnSub90.h"

namespace {

using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& record, const std::string& text) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == record && lines[i + 1] == text) return true;
  return false;
}

}  // namespace

class CounterfortFigure : public CounterfortFixture {
 protected:
  // Draws case loadNo into a fresh figure file; returns its records.
  Lines Draw(std::int32_t loadNo, CFaceList& list, std::int16_t& areaFaces) {
    auto file = PrnSub90::OpenFigureFile("FHK.PZK", "扶壁", 40, 25);
    areaFaces = Figure51::BuildFhkLoadFaces(file.No(), list, CPoint{1000, 500}, 2500, 1500,
                                            CRect(0, 6.0, 60, 0), loadNo);
    file.Close();
    auto lines = TextFile::ReadLines(Typedef::PrintFolder / "FHK.PZK");
    EXPECT_TRUE(lines && lines->size() > 2);
    if (!lines || lines->size() <= 2) return {};
    return Lines(lines->begin() + 2, lines->end());
  }
};

TEST_F(CounterfortFigure, MarksTractionAndNumbersAgreeWithTheFaces) {
  SectionsBC();
  Traction(20, -1.0);
  CFaceList list;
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

TEST_F(CounterfortFigure, SeismicCaseShowsTheDynamicWaterPressureAtEachSection) {
  CBlockInfo& bi = Block();
  bi.Set検討パターン(1);
  bi.SetDsSw(1);
  SectionsBC();
  CFaceList list;
  std::int16_t areaFaces = 0;
  const Lines lines = Draw(1, list, areaFaces);
  // 7/8 x 0.1 x 10.1 x √(10 y) at the depths 3.0, 1.8 and 0.6 below 0.0
  for (const char* text : {" 4.840", " 3.749", " 2.165"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), text), lines.end()) << text;
}

TEST_F(CounterfortFigure, ComputeOnlyWritesNothingAndGivesTheSameFaces) {
  CBlockInfo& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  SectionsBC();
  Traction(20, -1.0);
  for (std::int32_t loadNo : {0, 1}) {
    SCOPED_TRACE(loadNo);
    CFaceList drawn;
    std::int16_t drawnFaces = 0;
    const Lines lines = Draw(loadNo, drawn, drawnFaces);
    EXPECT_FALSE(lines.empty());

    // No figure file is open now: a single record written would throw.
    CFaceList computed;
    std::int16_t computedFaces = -1;
    ASSERT_NO_THROW(computedFaces = Figure51::BuildFhkLoadFaces(
                        CPrnGraph::ComputeOnly, computed, CPoint{1000, 500}, 2500, 1500,
                        CRect(0, 6.0, 60, 0), loadNo));
    EXPECT_EQ(computedFaces, drawnFaces);
    ASSERT_EQ(computed.Count(), drawn.Count());
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(drawn.Count()); ++i) {
      EXPECT_EQ(computed.GetFace(i), drawn.GetFace(i));
      EXPECT_EQ(computed.Width(i), drawn.Width(i));
      EXPECT_EQ(computed.Height(i), drawn.Height(i));
      EXPECT_EQ(computed.H0(i), drawn.H0(i));
      EXPECT_EQ(computed.Tp(i), drawn.Tp(i));
    }
  }
}
