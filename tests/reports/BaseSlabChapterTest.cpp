// Chapter 3 under the allowable stress method, "PRINT03.PDT": the whole
// file of a small case against the text worked out for it by hand, the page
// variants, the formula lines of q, and the one load per section that the
// check, the chapter and its figures share.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "allowable/BaseSlabCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/BaseSlabChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

// The three lines after the first line equal to from.
std::vector<std::string> After3(const std::vector<std::string>& lines, const std::string& from) {
  auto it = std::find(lines.begin(), lines.end(), from);
  if (lines.end() - it < 4) return {};
  return std::vector<std::string>(it + 1, it + 4);
}

class BaseSlabChapterTest : public WholeCaseFixture {
 protected:
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
    return Lines("PRINT03.PDT");
  }
};

// The case of the allowable-stress whole-case test: three sections at 1.0,
// 2.5 and 4.0, two counterforts; its check values are those worked out
// there. Loads from above -63.95 and -58.95 (surcharge 10 and 5, slab
// 0.5 x 13.9, 1.5 x 18 and 2.0 x 10 of soil), reactions 150 - 25 x and
// 95 - 20 x.
TEST_F(BaseSlabChapterTest, WholeCaseLineByLine) {
  ExpectLines(Write(), WholeCaseLines::BaseSlab());

  ChapterTest::ExpectFigureHeads(ChapterTest::BaseSlabFigures());
  ChapterTest::ExpectLastRecords("VT_330.PZK", {"L ", "L ", "L ", "L "});
}

// The base slab's stress pages judge σs against σsa 60.0: the upper face's
// 100.4, 58.3 and 12.4, the lower face's 63.0, 13.8 and 33.2
// (WholeCaseChapterLines.h); σc and τ stay within 9.0 and 0.90.
TEST_F(BaseSlabChapterTest, StressVerdicts) {
  Block().Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 60.0);
  const std::vector<std::string> lines = Write();
  auto Verdicts = [](const std::vector<std::string>& some) {
    std::vector<std::string> v;
    for (const std::string& l : some)
      if (l.size() > 4 && l[0] == '2' && l[3] == ' ') v.push_back(l);
    return v;
  };
  ExpectLines(Verdicts(Between(lines, "010 《 上 側 》", "010 《 下 側 》")),
              {"223 NG", "224 OK", "225 OK", "243 OK", "244 OK", "245 OK", "263 OK", "264 OK", "265 OK"});
  ExpectLines(Verdicts(Between(lines, "010 《 下 側 》")),
              {"223 NG", "224 OK", "225 OK", "243 OK", "244 OK", "245 OK", "263 OK", "264 OK", "265 OK"});
}

TEST_F(BaseSlabChapterTest, TwoDigitText) {
  EXPECT_EQ(BaseSlabChapter::TwoDigitText(5), "05");
  EXPECT_EQ(BaseSlabChapter::TwoDigitText(0), "00");
  EXPECT_EQ(BaseSlabChapter::TwoDigitText(60), "60");
  EXPECT_EQ(BaseSlabChapter::TwoDigitText(100), "100");
}

// Two sections under the pull-back pattern with uplift: page "VT_3022b" in
// the second pass with the uplift lines; q2 is the heel; "027 " shows 0;
// the comparison reads the key-64 loads; one counterfort, pattern 2.
TEST_F(BaseSlabChapterTest, TwoSectionsPullBackWithUplift) {
  DesignCase& bi = Block();
  bi.Set検討底盤(0);
  bi.Set検討パターン(2);
  bi.Set揚圧力考慮(true);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
  bi.SetNCounterfort(0);
  Reaction(64, 100, 100);
  const std::vector<std::string> lines = Write();
  EXPECT_TRUE(Contains(lines, "$0  VT_3022a.PFM    VT_302a.PZK"));
  EXPECT_TRUE(Contains(lines, "$0  VT_3022b.PFM    VT_302b.PZK"));
  EXPECT_TRUE(Contains(lines, "001 ｂ）引き波時"));
  // Uplift 20 x (4 - x) / 4 at 1.0, 2.5 and 4.0, second pass only.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "031   15.000"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "032    7.500"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "033    0.000"), 1);
  // Formula blocks q1 (keys 60 to 62) and q2 (64 to 66) only.
  EXPECT_TRUE(Contains(lines, "64  q2 = -(0.000 + 0.50x13.90"));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("68  ", 0) == 0; }));
  // The middle row (no check section with two sections) shows the net
  // load its terms give: the reaction at 2.5 less section ②'s |q| (and, in
  // the pull-back pass, the uplift there): 100 - 53.95 - 7.5.
  EXPECT_TRUE(Contains(lines, "027   38.550"));
  for (const char* page : {"$0  VT_3022a.PFM    VT_302a.PZK", "$0  VT_3022b.PFM    VT_302b.PZK"}) {
    const std::vector<std::string> pass = Between(lines, page, "$M1 曲げモーメント及びせん断力");
    auto value = [&](const std::string& key) {
      for (const std::string& l : pass)
        if (l.rfind(key, 0) == 0) return std::stod(l.substr(4));
      ADD_FAILURE() << "no " << key << " on " << page;
      return 0.0;
    };
    const bool uplift = std::string(page).find("VT_3022b") != std::string::npos;
    EXPECT_NEAR(value("027 "), value("004 ") - value("023 ") - (uplift ? value("032 ") : 0.0), 1E-9) << page;
  }
  // Net load of the pull-back pass: 100 - 53.95 - uplift (surcharge 0).
  EXPECT_TRUE(Contains(lines, "026   31.050"));
  EXPECT_TRUE(Contains(lines, "028   46.050"));
  EXPECT_TRUE(Contains(lines, "$1  VT_313.PFM"));
  const std::vector<std::string> second = Between(lines, "$0  VT_314.PFM", "$0  VT_312.PFM");
  ExpectLines(std::vector<std::string>(second.begin() + 1, second.begin() + 6),
              {"001 断面①", "002   61.050", "003 ＞", "004   31.050", "005   31.050"});
  // One counterfort after a comparison: "$0", and no face standing alone
  // above the heading.
  ExpectLines(Between(lines, "$0  2行.pfm", "$0  VT_320.PFM"),
              {"$0  2行.pfm", "$M1 曲げモーメント及びせん断力", "$0  VT_315.PFM      VT_315.PZK"});
  EXPECT_TRUE(Contains(lines, "$1  VT_241B.PFM"));
  EXPECT_FALSE(Contains(lines, "010 《 上 側 》"));
  // The one stress page names the face in tension of each section: the
  // slab cantilevers from the counterfort, and the upward net loads of
  // both sections (61.050 and 31.050 at ①, 46.050 at ②) bend its lower
  // face into tension.
  EXPECT_TRUE(Contains(lines, "010 《 引張側 断面① 下側、断面② 下側 》"));
  // A normal-case reaction of 20 under the normal load 63.950: its net
  // -43.950 governs at ① against the pull-back's 31.050 (the upper face in
  // tension), the pull-back's 46.050 at ② (the lower face).
  Reaction(16, 20, 20);
  EXPECT_TRUE(Contains(Write(), "010 《 引張側 断面① 上側、断面② 下側 》"));
}

// The load pages name the slab's concrete as they weigh it, on both cases'
// pages (the pull-back one with its uplift page VT_3022b): at or above
// R.W.L dry, 24.00 (the whole case's concrete) beside 「鉄筋コンクリート」;
// R.W.L 0.1 above the base buoyant, 24.0 - 10.1 = 13.90 beside
// 「鉄筋コンクリート（水中）」.
TEST_F(BaseSlabChapterTest, TheSlabsConcreteIsNamedAsItIsWeighed) {
  const struct {
    double rwlAboveBase;
    const char* weight;
    const char* name;
  } cases[] = {{-1.0, "010 24.00", "012 鉄筋コンクリート"},
               {0.0, "010 24.00", "012 鉄筋コンクリート"},
               {0.1, "010 13.90", "012 鉄筋コンクリート（水中）"}};
  auto Keyed = [](const std::vector<std::string>& lines, const char* key) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
      if (l.rfind(key, 0) == 0) found.push_back(l);
    return found;
  };
  for (std::int16_t pattern : {1, 2})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << pattern << " " << c.rwlAboveBase);
      DesignCase& bi = Block();
      bi.Set検討底盤(0);
      bi.Set検討パターン(pattern);
      bi.Set揚圧力考慮(pattern == 2);
      bi.Set潮位(潮位項目::RWL, bi.据付高() + c.rwlAboveBase);
      const std::vector<std::string> all = Write();
      // The load pages, up to the section forces.
      const std::vector<std::string> lines(
          all.begin(), std::find(all.begin(), all.end(), "$M1 曲げモーメント及びせん断力"));
      EXPECT_TRUE(Contains(lines, pattern == 2 ? "$0  VT_3022b.PFM    VT_302b.PZK" : "$0  VT_3022a.PFM    VT_302b.PZK"));
      ExpectLines(Keyed(lines, "010 "), {c.weight, c.weight});
      ExpectLines(Keyed(lines, "012 "), {c.name, c.name});
    }
}

// The comparison compares magnitudes and keeps the signs on its lines.
TEST_F(BaseSlabChapterTest, ComparisonSignByMagnitude) {
  SlabOnlyBlock();
  DesignCase& bi = Block();
  bi.Set上載荷重(16, 0);
  bi.Set上載荷重(32, 0);
  Reaction(16, -20, -20);
  Reaction(32, 22.5, 22.5);
  const std::vector<std::string> lines = Write();
  const std::vector<std::string> block = Between(lines, "$0  VT_311.PFM", "$0  VT_311.PFM");
  // The page shows the magnitudes it compares: |-20| > |22.5| / 1.5.
  ExpectLines(block, {"$0  VT_311.PFM", "001 断面①", "002  -20.000", "003 ＞", "004   22.500", "005   15.000",
                      "006   20.000", "007   22.500", "008   15.000"});
}

TEST_F(BaseSlabChapterTest, NormalCaseOnlyPages) {
  DesignCase& bi = Block();
  bi.Set検討パターン(0);
  const struct {
    std::int16_t simple;
    const char* page;
  } cases[] = {{1, "$1  VT_315C.PFM     VT_315.PZK"}, {0, "$1  VT_315B.PFM     VT_315.PZK"}};
  for (const auto& c : cases) {
    bi.Set扶壁二枚単純ばりSw(c.simple);
    const std::vector<std::string> lines = Write();
    ExpectLines(Between(lines, "$0  2行.pfm", "$0  VT_320B.PFM"),
                {"$0  2行.pfm", "$M1 曲げモーメント及びせん断力", c.page});
    EXPECT_FALSE(Contains(lines, "$0  VT_3023a.PFM    VT_302b.PZK"));
    EXPECT_FALSE(Contains(lines, "$1  VT_310.PFM"));
    // The legend page line follows the closing "$H" directly.
    ExpectLines(Between(lines, "$H", "$1  VT_241C.PFM"), {"$H", "$1  VT_331.PFM      VT_330.PZK"});
  }
}

}  // namespace

namespace {

// Inclined front wall: no backfill over the first section, the mean of the
// full load and the slab weight at the middle one of three. The check, the
// comparison page and the moment page number the sections alike, so each
// section carries one load.
//
// Block: base 4.0 deep, installed at 0.0, slab 0.5 with its top at 0.5,
// fill at 2.0 (1.5 m of wet soil, 18), water below the slab (R.W.L -1.0):
// the slab is dry, 0.5 x 24.0 = 12.0. Surcharge 10 / 5, reactions 100 / 150
// everywhere. Loads from above, normal / seismic: first section (the slab
// alone under the wall's foot) -12.0 / -12.0; middle of three
// -12.0 - (10 + 27)/2 = -30.5 / -12.0 - (5 + 27)/2 = -28.0; heel
// -12.0 - 10 - 27 = -49.0 / -44.0. Net loads 100 - 12 = 88.0, 69.5, 51.0;
// seismic 138.0, 122.0, 106.0 and over 1.5 92.0, 81.333, 70.667.
void InclinedWallBlock() {
  DesignCase& bi = Session::CurrentCase();
  AllowableFixture::SlabOnlyBlock();
  bi.Set形状種類(2);
  bi.Set寸法(寸法項目::前壁水平距離, 0.4);
  bi.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  bi.Set単重(単重項目::鉄筋コンクリート, 24.0);
  bi.Set形状標高(形状標高項目::ブロック据付高, 0.0);
  bi.Set形状標高(形状標高項目::天端高, 2.0);
  bi.Set形状標高(形状標高項目::盛土高, 2.0);
  bi.Set潮位(潮位項目::RWL, -1.0);
  bi.Set上載荷重(16, 10);
  bi.Set上載荷重(32, 5);
  bi.SetNCounterfort(0);
  bi.Set検討パターン(1);
  for (std::int32_t key : {16, 32}) {
    bi.Set荷重地盤反力(地盤反力項目::前端強度, key, key == 16 ? 100 : 150);
    bi.Set荷重地盤反力(地盤反力項目::後端強度, key, key == 16 ? 100 : 150);
  }
}

TEST_F(BaseSlabChapterTest, InclinedWallSectionsTakeTheirOwnLoads) {
  DesignCase& bi = Block();
  InclinedWallBlock();
  const struct {
    std::int16_t sections;
    std::vector<std::int16_t> nos;
    // net loads normal, seismic, seismic / 1.5 (the design load) per section
    std::vector<std::vector<std::string>> blocks;
  } cases[] = {
      {1, {1, 2, 3}, {{"  88.000", " 138.000", "  92.000"}, {"  69.500", " 122.000", "  81.333"},
                      {"  51.000", " 106.000", "  70.667"}}},
      {0, {1, 3}, {{"  88.000", " 138.000", "  92.000"}, {"  51.000", " 106.000", "  70.667"}}},
  };
  for (const auto& c : cases) {
    bi.Set検討底盤(c.sections);
    const std::vector<std::string> lines = Write();
    std::vector<std::string> comparison, moment;
    for (std::size_t k = 0; k < c.blocks.size(); ++k) {
      const auto& b = c.blocks[k];
      const std::string circled = std::string("001 断面") + (k == 0 ? "①" : k == 1 ? "②" : "③");
      comparison.insert(comparison.end(),
                        {"$0  VT_311.PFM", circled, "002 " + b[0], "003 ＜", "004 " + b[1], "005 " + b[2],
                         // the magnitudes compared: the loads are upward (positive) here
                         "006 " + b[0], "007 " + b[1], "008 " + b[2]});
      const std::vector<std::string> m = Between(lines, "$0  VT_321.PFM", "$H");
      ASSERT_GT(m.size(), 6 * k + 2);
      EXPECT_EQ(m[6 * k + 1], circled);
      EXPECT_EQ(m[6 * k + 2], "002 " + b[2]) << "moment page, section " << k;
      // The check itself.
      const BaseSlabCheckValues check = BaseSlabCheck(bi, c.nos[k]);
      EXPECT_NEAR(check.normalLoad, std::stod(b[0]), 1e-9);
      EXPECT_NEAR(check.secondLoad, std::stod(b[1]), 1e-9);
      EXPECT_NEAR(check.designLoad, std::stod(b[2]), 1e-9);
    }
    std::vector<std::string> page = Between(lines, "$0  VT_311.PFM", "$0  VT_312.PFM");
    ExpectLines(page, comparison);
  }
}

}  // namespace

namespace {

// The formula lines of q under the inclined front wall (the block above):
// the first section carries the slab alone, the middle one the mean, the
// heel the surcharge, slab and soil. The ground lies 3.0 above R.W.L but
// only 1.5 above the slab top: the wet fill is 1.5 high, no fill lies
// below R.W.L (0, not -1.5) and the dry slab weighs 24.0, named without
// 水中.
TEST_F(BaseSlabChapterTest, InclinedWallFormulaLines) {
  InclinedWallBlock();
  Block().Set検討底盤(1);
  const std::vector<std::string> lines = Write();
  ExpectLines(Between(lines, "009  0.000", "021   12.000"),
              {"009  0.000", "010 24.00", "012 鉄筋コンクリート", "011  0.50", "020  1.500", "022  1.500", "024  1.500",
               // -(0.50 x 24.00) = -12.000; -(10.000 + 12.000 + 27.000) = -49.000;
               // q2 the mean of the two, -30.500.
               "60  q1 = -(0.50x24.00)", "61     = -12.000   (kN/m$U2$Z)", "63  q2 = (q1 + q3) / 2",
               "64     = -30.500   (kN/m$U2$Z)", "66  q3 = -(10.000 + 0.50x24.00", "67      + 1.500x18.00)",
               "68     = -49.000   (kN/m$U2$Z)"});
  ExpectLines(After3(lines, "021   12.000"), {"023   30.500", "025   49.000", "026   88.000"});
}

}  // namespace
