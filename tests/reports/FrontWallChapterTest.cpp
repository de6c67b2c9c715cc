// Chapter 2 under the allowable stress method, "PRINT02.PDT": the whole
// file of a small case against the text worked out for it by hand, and the
// page variants and worked examples of the design-load and closing pages.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "allowable/FrontWallCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/FrontWallChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class FrontWallChapterTest : public WholeCaseFixture {};

// The case of the allowable-stress whole-case test (shape type 0, seismic
// pattern with dynamic water, two counterforts, positions 0.5 and 2.0 above
// the slab): its check values are those worked out there; the loads at the
// levels -2.5 and -1.0 follow from the profiles (earth 10 and 14 kN/m2 per
// m from 0 and 5 at 0.5, residual water 5 per m below -1.0, Pdw =
// 0.875 x 0.1 x 10.1 x sqrt(10 y)).
TEST_F(FrontWallChapterTest, WholeCaseLineByLine) {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT02.PDT"), WholeCaseLines::FrontWall());

  // Figure files: caption and size; the formula figures hold their radical sign.
  ChapterTest::ExpectFigureHeads(ChapterTest::FrontWallFigures());
  for (const char* name : {"VT_206E.PZK", "VT_230.pzk"}) {
    ChapterTest::ExpectLastRecords(name, {"L ", "L ", "L ", "L "});
    EXPECT_EQ(Lines(name).back().substr(Lines(name).back().size() - 4), " 0 3") << name;
  }
}

// Every stress of the stress pages is judged against its allowable value,
// under the key of the value plus 200: the whole case's land side σs 19.2
// and 13.3, σc 0.5 and 0.3, τ 0.15 and 0.07; sea side σs 102.0 and 49.0, σc
// 1.8 and 0.9, τ 0.15 and 0.07 (WholeCaseChapterLines.h). Against σsa 19.2,
// σca 0.5, τa 0.10: equal is within (OK), above is NG. Column ② of the
// land side without bars under its moment −6.143 has no σs or σc to judge.
TEST_F(FrontWallChapterTest, StressVerdicts) {
  DesignCase& bi = Block();
  bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 19.2);
  bi.Set許容応力度(許容応力度項目::許容圧縮応力度, 0.5);
  bi.Set許容応力度(許容応力度項目::許容せん断応力度, 0.10);
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  auto Verdicts = [](const std::vector<std::string>& lines) {
    std::vector<std::string> v;
    for (const std::string& l : lines)
      if (l.size() > 4 && l[0] == '2' && l[3] == ' ') v.push_back(l);
    return v;
  };
  const std::vector<std::string> lines = Lines("PRINT02.PDT");
  ExpectLines(Verdicts(Between(lines, "010 《 陸 側 》", "010 《 海 側 》")),
              {"223 OK", "224 OK", "225 NG", "243 OK", "244 OK", "245 OK"});
  ExpectLines(Verdicts(Between(lines, "010 《 海 側 》")),
              {"223 NG", "224 NG", "225 NG", "243 NG", "244 NG", "245 OK"});

  bi.Set前壁鉄筋種別(1, 0, 0);
  bi.Set前壁鉄筋種別(1, 1, 0);
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  const std::vector<std::string> land = Verdicts(Between(Lines("PRINT02.PDT"), "010 《 陸 側 》", "010 《 海 側 》"));
  ASSERT_EQ(land.size(), 6u);
  EXPECT_EQ(land[3], "243 鉄筋なし");
  EXPECT_EQ(land[4], "244 鉄筋なし");
}
}  // namespace

namespace {


// The page and heading lines of a chapter file ("$" lines), in order.
std::vector<std::string> PageLines(const std::vector<std::string>& lines) {
  std::vector<std::string> pages;
  for (const std::string& l : lines)
    if (!l.empty() && l[0] == '$') pages.push_back(l);
  return pages;
}

class FrontWallChapterPages : public WholeCaseFixture {
 protected:
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
    return Lines("PRINT02.PDT");
  }
};

TEST_F(FrontWallChapterPages, NormalCaseOnlyWithOneCounterfort) {
  Block().Set検討パターン(0);
  Block().SetNCounterfort(0);
  const std::vector<std::string> lines = Write();
  ExpectLines(PageLines(lines),
              {"$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重", "$0  1行.pfm", "$0  VT_202.PFM      VT_202A.PZK",
               "$0  VT_203.PFM", "$0  VT_204.PFM", "$0  VT_204.PFM", "$0  VT_205A.PFM", "$0  VT_206A.PFM",
               "$0  VT_206A.PFM", "$0  2行.pfm", "$M1 曲げモーメント及びせん断力",
               "$1  VT_215.PFM      VT_215.PZK", "$0  VT_220.PFM", "$H  VT_220.PFM", "$0  VT_221.PFM",
               "$0  VT_221.PFM", "$H", "$M1 応力度計算", "$1  VT_231.PFM      VT_230.pzk", "$1  VT_241B.PFM"});
  // One counterfort: the cantilever B/2 and no side line; the file ends
  // with the verdicts of the last column of the land side.
  const std::vector<std::string> block = Between(lines, "$0  VT_221.PFM", "$0  VT_221.PFM");
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[3], "003    2.300");
  EXPECT_FALSE(Contains(lines, "010 《 陸 側 》"));
  EXPECT_EQ(lines.back().substr(0, 4), "245 ");
  EXPECT_FALSE(std::filesystem::exists(Session::PrintFolder / "VT_202B.PZK"));
}

TEST_F(FrontWallChapterPages, SecondCaseLoadPagesByPattern) {
  const struct {
    std::int16_t pattern;
    bool residual;
    std::vector<std::string> pages;  // the pages of the second case's loads
  } cases[] = {
      {2, false, {"$1  VT_202.PFM      VT_202B.PZK", "$0  VT_203.PFM", "$0  VT_204.PFM", "$0  VT_204.PFM",
                  "$0  VT_205b.PFM", "$0  VT_206b.PFM", "$0  VT_206b.PFM", "$1  VT_213.PFM"}},
      {2, true, {"$1  VT_202.PFM      VT_202B.PZK", "$0  VT_203.PFM", "$0  VT_204.PFM", "$0  VT_204.PFM",
                 "$0  VT_205c.PFM", "$0  VT_206c.PFM", "$0  VT_206c.PFM", "$1  VT_213.PFM"}},
  };
  for (const auto& c : cases) {
    Block().Set検討パターン(c.pattern);
    Block().Set残留水圧考慮(c.residual);
    const std::vector<std::string> lines = Write();
    const std::vector<std::string> pages = PageLines(lines);
    ExpectLines(Between(pages, "$1  VT_202.PFM      VT_202B.PZK", "$0  VT_214.PFM"), c.pages);
    EXPECT_TRUE(Contains(lines, "001 ｂ）引き波時"));
    // No dynamic water under the pull-back pattern, whatever DsSw says.
    EXPECT_FALSE(Contains(lines, "$0  VT_205E.PFM"));
  }
}

TEST_F(FrontWallChapterPages, InclinedWallAddsItsPagesToEveryPass) {
  DesignCase& bi = Block();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 0.5);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  const std::vector<std::string> pages = PageLines(Write());
  // Pass 0 ends with the inclined-wall pages, pass 1 as well.
  ExpectLines(Between(pages, "$0  VT_205A.PFM", "$1  VT_202.PFM      VT_202B.PZK"),
              {"$0  VT_205A.PFM", "$0  VT_206A.PFM", "$0  VT_206A.PFM", "$0  VT_207.PFM", "$0  VT_208.PFM",
               "$0  VT_208.PFM"});
  ExpectLines(Between(pages, "$0  VT_205D.PFM", "$1  VT_210.PFM"),
              {"$0  VT_205D.PFM", "$0  VT_206D.PFM", "$0  VT_206D.PFM", "$0  VT_207.PFM", "$0  VT_208.PFM",
               "$0  VT_208.PFM"});
  // The wall leans atan(0.5 / 2.0) = 14.036 degrees from the vertical; the
  // totals of the whole case (37.5 and 15.0, 58.919 and 28.795) times its
  // cosine.
  const std::vector<std::string> lines = Lines("PRINT02.PDT");
  const std::vector<std::string> normal = Between(lines, "$0  VT_207.PFM", "$1  VT_202.PFM      VT_202B.PZK");
  ExpectLines(normal, {"$0  VT_207.PFM", "$0  VT_208.PFM", "001 Ｐ①", "002   37.500", "003 14.036", "004   36.380",
                       "$0  VT_208.PFM", "001 Ｐ②", "002   15.000", "003 14.036", "004   14.552"});
  const std::vector<std::string> seismic = Between(lines, "$0  VT_205D.PFM", "$1  VT_210.PFM");
  ASSERT_GE(seismic.size(), 11u);
  ExpectLines(std::vector<std::string>(seismic.end() - 10, seismic.end()),
              {"$0  VT_208.PFM", "001 Ｐ①", "002   58.919", "003 14.036", "004   57.160", "$0  VT_208.PFM",
               "001 Ｐ②", "002   28.795", "003 14.036", "004   27.935"});
}

// The worked examples of the governing-case comparison: one position above
// the residual water, a constant earth pressure, no dynamic water.
TEST_F(FrontWallChapterPages, ComparisonBlocks) {
  const struct {
    double normal, seismic;
    std::vector<std::string> block;
  } cases[] = {
      {12.346, 18.519, {"001 断面①", "002   12.346", "003 ＝", "004   18.519", "005   12.346"}},
      {12.346, 18.600, {"001 断面①", "002   12.346", "003 ＜", "004   18.600", "005   12.400"}},
      {12.346, 15.000, {"001 断面①", "002   12.346", "003 ＞", "004   15.000", "005   10.000"}},
  };
  DesignCase& bi = Block();
  bi.SetDsSw(0);
  bi.Set検討前壁(0, 2.5);
  bi.Set検討前壁(1, Numerics::NoValue);
  for (const auto& c : cases) {
    ConstantEarthPressure(c.normal, c.seismic);
    const std::vector<std::string> lines = Write();
    std::vector<std::string> block = Between(lines, "$0  VT_211.PFM", "$0  VT_212.PFM");
    ASSERT_FALSE(block.empty());
    block.erase(block.begin());
    ExpectLines(block, c.block);
  }
}

// Columns follow the entered positions: the letter counts to the highest
// one, a position left blank leaves its keys (and its verdicts) out, and the
// fourth row adds the τoa line, rows 26 and 27 and the verdict of τo.
TEST_F(FrontWallChapterPages, StressColumnsAndTheFourthRow) {
  DesignCase& bi = Block();
  bi.Set検討前壁(0, 0.5);
  bi.Set検討前壁(1, Numerics::NoValue);
  bi.Set検討前壁(2, 2.0);
  const struct {
    std::int16_t fourth;
    const char* legend;
    const char* page;
    const char* last;
  } cases[] = {
      {0, "$1  VT_231.PFM      VT_230.pzk", "$1  VT_241C.PFM", "265 "},
      {1, "$1  VT_230.PFM      VT_230.pzk", "$1  VT_240C.PFM", "267 "},
  };
  for (const auto& c : cases) {
    Session::CurrentCase().Installation().fourthAllowRow = c.fourth;
    const std::vector<std::string> lines = Write();
    EXPECT_TRUE(Contains(lines, c.legend));
    // The land side runs from its side line to the sea side's page line.
    std::vector<std::string> land = Between(lines, "010 《 陸 側 》", "010 《 海 側 》");
    ASSERT_GT(land.size(), 5u);
    EXPECT_EQ(land.back(), c.page);
    land.pop_back();
    EXPECT_EQ(land.back().substr(0, 4), c.last);
    EXPECT_EQ(land[4].substr(0, 4) == "004 ", c.fourth == 1);
    for (const std::string& l : land)
      EXPECT_FALSE(l.size() >= 2 && ((l[0] == '0' && (l[1] == '3' || l[1] == '4')) || (l[0] == '2' && l[1] == '4')))
          << "column 1 holds " << l;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "001 断面③"), 2) << "comparison and moment blocks";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "001 断面②"), 0);
  }
}

// Bar texts of row 17: the larger kind first, a second name only for a
// different kind that is a bar.
TEST_F(FrontWallChapterPages, BarTexts) {
  const struct {
    std::int16_t k1, k2;
    const char* line;
  } cases[] = {
      {5, 7, "017 D25  D19  "}, {7, 5, "017 D25  D19  "}, {5, 5, "017 D19  "}, {5, 0, "017 D19  "},
      {0, 5, "017 D19  "},      {0, 0, "017      "},
  };
  for (const auto& c : cases) {
    Block().Set前壁鉄筋種別(0, 0, c.k1);
    Block().Set前壁鉄筋種別(0, 1, c.k2);
    const std::vector<std::string> land = Between(Write(), "010 《 陸 側 》", "010 《 海 側 》");
    EXPECT_TRUE(Contains(land, c.line)) << c.k1 << "/" << c.k2;
  }
}

}  // namespace

namespace {

// The earth pressure at a check position as its page shows it, where the
// position lies in, at the bottom of, below or above the profile. The
// whole case's positions stand at -2.5 and -1.0 (0.5 and 2.0 above the
// slab's top at -3.0); its normal profile runs from 0 at its top to 35 at
// its bottom. The value on the earth-pressure page is the one the check
// takes and the total-load page adds.
TEST_F(FrontWallChapterPages, EarthPressureOfAPositionOutsideTheProfile) {
  const struct {
    double top, bottom;
    std::vector<std::string> pages;  // the lines from "VT_203" to "VT_205"
    double first, second;            // the earth pressure at -2.5 and at -1.0
  } cases[] = {
      // The last level at -2.0, above the first position: there the
      // bottom's 35 holds on (no extrapolation); at -1.0, 1.5 m below the
      // top of the 2.5 m layer, 35 x 1.5 / 2.5 = 21.
      {0.5, -2.0,
       {"$0  VT_203.PFM", "$0  VT_204B.PFM", "001 ＰE1＝", "002   35.000", "003  -2.500", "004  -2.000",
        "$0  VT_204.PFM", "001 ＰE2＝", "002    2.500", "003   35.000", "004    0.000", "005    1.500", "006    0.000",
        "007   21.000"},
       35.0, 21.0},
      // The last level at the first position: the layer's formula, 35 x 3.0 / 3.0.
      {0.5, -2.5,
       {"$0  VT_203.PFM", "$0  VT_204.PFM", "001 ＰE1＝", "002    3.000", "003   35.000", "004    0.000",
        "005    3.000", "006    0.000", "007   35.000", "$0  VT_204.PFM", "001 ＰE2＝", "002    3.000",
        "003   35.000", "004    0.000", "005    1.500", "006    0.000", "007   17.500"},
       35.0, 17.5},
      // The top at -1.5, below the second position: no earth pressure
      // there; at -2.5, 1.0 m into the 1.5 m layer: 35 x 1.0 / 1.5 = 23.333.
      {-1.5, -3.0,
       {"$0  VT_203.PFM", "$0  VT_204.PFM", "001 ＰE1＝", "002    1.500", "003   35.000", "004    0.000",
        "005    1.000", "006    0.000", "007   23.333", "$0  VT_204C.PFM", "001 ＰE2＝", "002    0.000",
        "003  -1.000", "004  -1.500"},
       23.333, 0.0},
  };
  for (const auto& c : cases) {
    DesignCase& bi = Block();
    bi.Set検討パターン(0);
    bi.Set荷重土圧(0, 1, c.top);
    bi.Set荷重土圧(1, 1, c.bottom);
    const std::vector<std::string> lines = Write();
    ExpectLines(Between(lines, "$0  VT_203.PFM", "$0  VT_205A.PFM"), c.pages);
    // The pages agree with what the check takes.
    EXPECT_NEAR(FrontWallCheck(bi, 0).earthPressure, c.first, 1E-9);
    EXPECT_NEAR(FrontWallCheck(bi, 1).earthPressure, c.second, 1E-9);
    // No formula line is left without its terms.
    for (std::size_t n = 0; n + 2 < lines.size(); ++n) {
      if (lines[n] == "$0  VT_204.PFM") {
        EXPECT_EQ(lines[n + 2].substr(0, 4), "002 ") << c.bottom;
      }
    }
  }
}

// A front wall without a check position: the chapter says that no section
// is checked, where its tables would otherwise stand empty.
TEST_F(FrontWallChapterPages, NoCheckPositionIsSaid) {
  Block().Set検討パターン(0);
  for (std::int16_t k = 0; k <= 3; ++k) Block().Set検討前壁(k, Numerics::NoValue);
  const std::vector<std::string> pages = PageLines(Write());
  ExpectLines(Between(pages, "$0  VT_203.PFM", "$0  VT_205A.PFM"), {"$0  VT_203.PFM", "$0  VT_203N.PFM"});
  Block().Set検討前壁(0, 0.5);
  EXPECT_FALSE(Contains(PageLines(Write()), "$0  VT_203N.PFM"));
}

}  // namespace
