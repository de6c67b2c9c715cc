// Report chapter 9: the input check list and the pages it generates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "reports/InputListChapter.h"
#include "reports/ReportFixture.h"
#include "printfile/ReportFiles.h"

namespace {

class InputListChapterTest : public ReportFixture {
 protected:
  void Write() {
    ReportFiles::Run run;
    InputListChapter::PrintInputCheck(run, Session::CurrentCase());
  }
};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The line that starts with prefix; empty when there is none.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) return line;
  return {};
}

TEST_F(InputListChapterTest, ChapterFileNamesThePages) {
  MakeValidCase();
  Write();
  EXPECT_EQ(Lines("PRINT09.PDT"),
            (std::vector<std::string>{"入力データチェックリスト", "  26  12  12  09  05  07        無題",
                                      "$1  VT_901.PFM", "$1  VT_901_2.PFM", "$0  VT_902.PFM", "$0  VT_903.PFM",
                                      "$0  VT_904.PFM"}));
  for (const char* page : {"VT_901.PFM", "VT_901_2.PFM", "VT_902.PFM", "VT_903.PFM", "VT_904.PFM"})
    EXPECT_EQ(Lines(page).front(), page);
}

TEST_F(InputListChapterTest, PageLengthsByPatternAndMethod) {
  struct Row {
    CaseShape shape;
    std::int16_t k2007;
    std::size_t lines901, lines901_2;
    const char* head902;
  };
  const Row rows[] = {
      {{0, 0, 0, 0}, 0, 21, 55, "20"},
      // Limit states: one line more, whether their uplift is applied.
      {{0, 0, 1, 1}, 0, 23, 57, "65"},
      {{0, 0, 2, 1}, 1, 23, 58, "65"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shape.pattern);
    MakeValidCase(r.shape);
    Block().SetK2007Sw(r.k2007);
    Write();
    EXPECT_EQ(LinesAfter(Lines("VT_901.PFM"), "22").size(), r.lines901);
    EXPECT_EQ(LinesAfter(Lines("VT_901_2.PFM"), "59").size(), r.lines901_2);
    EXPECT_EQ(Lines("VT_902.PFM")[1], r.head902);
    EXPECT_EQ(LinesAfter(Lines("VT_904.PFM"), "39").size(), 40u);
  }
}

TEST_F(InputListChapterTest, CoversAndLayerBoundaries) {
  MakeValidCase();
  Block().Setかぶり(かぶり項目::前壁外, 7);
  Block().Setかぶり(かぶり項目::前壁内, 9);
  Block().Setかぶり(かぶり項目::底版上, Numerics::NoValue);
  Block().Setかぶり(かぶり項目::底版下, 0.5);
  Block().Set形状標高(形状標高項目::裏込土境界線1, -1.25);
  Block().Set土圧B層(false);
  Block().Set形状標高(形状標高項目::裏込土境界線2, -2.0);
  Block().Set土圧C層(true);
  Write();
  const auto page2 = Lines("VT_901_2.PFM");
  // "   ◇前  壁" takes 11 columns; the value starts in column 52.
  EXPECT_EQ(LineStarting(page2, "   ◇前  壁"), "   ◇前  壁" + Blanks(40) + "外   7      内   9 ");
  EXPECT_EQ(LineStarting(page2, "   ◇底  版"), "   ◇底  版" + Blanks(40) + "上   1E-10      下   .5 ");
  const auto page1 = Lines("VT_901.PFM");
  // Whether the boundary divides the earth pressure, in words.
  EXPECT_EQ(LineStarting(page1, "   ◇裏込土境界線１"), "   ◇裏込土境界線１" + Blanks(32) + "-1.250[無]");
  EXPECT_EQ(LineStarting(page1, "   ◇裏込土境界線２"), "   ◇裏込土境界線２" + Blanks(32) + "-2.000[有]");
}

// Every label of a page ends where its table's column begins: checked on
// the byte widths of whole lines whose values have known widths.
TEST_F(InputListChapterTest, ValueColumnsOfTheLimitStatePages) {
  MakeValidCase({1, 1, 1, 1});
  Block().Set示方Sw(1);
  Write();
  const auto page = Lines("VT_902.PFM");
  ASSERT_EQ(page.size(), 2u + 65u);
  // Factor rows: a 26-column label and values of four characters.
  for (const char* label : {"    コンクリート", "    鉄  筋", "    土  圧", "    残留水圧", "    自  重", "    底版反力",
                            "    上載荷重", "    静水圧", "    背面土圧", "    前壁摩擦力", "    曲げ･軸方向耐力",
                            "    軸方向圧縮力", "    せん断耐力"}) {
    const std::string line = LineStarting(page, label);
    EXPECT_EQ(LenAnsi(line), 26 + 1 + 4 + 9 + 4 + 13 + 4) << label;
  }
  // Dimension rows: a 36-column label and "0.000"-wide lengths.
  for (const char* label : {"   ◇全 高 さ", "   ◇全    幅", "   ◇底 版 厚", "   ◇扶 壁 厚", "   ◇奥 行 長",
                            "   ◇前 壁 厚", "   ◇ハンチ厚", "   ◇扶壁頂長さ", "   ◇扶壁背面高さ", "   ◇ﾌｰﾁﾝｸﾞ長",
                            "   ◇ﾌｰﾁﾝｸﾞ厚", "   ◇ﾌｰﾁﾝｸﾞﾊﾝﾁ", "   ◇扶壁間隔", "   ◇張出長"}) {
    const std::string line = LineStarting(page, label);
    EXPECT_EQ(LenAnsi(line), 36 + 5) << label;
  }
  EXPECT_EQ(LineStarting(page, "    けん引力"), "    けん引力              " + Blanks(1) + "1.20" + Blanks(26) + "1.00");
  EXPECT_EQ(LineStarting(page, "    動水圧"), "    動水圧                " + Blanks(14) + "1.00" + Blanks(13) + "1.00");
  EXPECT_EQ(LineStarting(page, "  ◎塩化物イオン濃度の検討"), "  ◎塩化物イオン濃度の検討　　" + Blanks(21) + "する");
  for (const char* face : {"前壁内側", "扶壁"}) {
    const std::string line = LineStarting(page, Blanks(40) + face);
    EXPECT_EQ(LenAnsi(line), 55 + 5) << line;  // "0.000"-wide concentrations
  }
}

TEST_F(InputListChapterTest, LoadTablesWithDittoMarks) {
  MakeValidCase({0, 0, 2, 1});
  Write();
  const auto page = Lines("VT_903.PFM");
  EXPECT_EQ(page[1], "65");
  const auto normal = LinesAfter(page, "   ◇常  時");
  ASSERT_GE(normal.size(), 6u);
  EXPECT_EQ(normal[0], "       荷重数         3 ");
  const std::vector<std::string> rows = {
      "          1          1.500         0.000",
      "          2         -0.500        12.000",
      "          2'                      12.000",
      "          3         -3.000        30.000",
  };
  EXPECT_EQ(std::vector<std::string>(normal.begin() + 2, normal.begin() + 6), rows);
  const auto water = LinesAfter(page, "  ◎残留水圧");
  EXPECT_EQ(water[2], "           1         0.400         0.000");
  EXPECT_EQ(LinesAfter(page, "   ◇引波時")[1], "           p1       120.000");
  EXPECT_EQ(LinesAfter(page, "  ◎引き波波圧")[2], "            2         0.000         8.000");
  EXPECT_TRUE(HasLine(page, "  ◎前壁摩擦力他"));
  EXPECT_FALSE(HasLine(page, "  ◎動水圧"));

  // Five change points: every inner point counted twice, the second time
  // with the ditto mark.
  Block().Set荷重土圧数(0, 8);
  for (std::int16_t i = 4; i < 8; ++i) {
    Block().Set荷重土圧(i, 1, -3.0 - (i - 3) * 0.25);
    Block().Set荷重土圧(i, 16, 30.0 + i);
  }
  Write();
  const auto five = LinesAfter(Lines("VT_903.PFM"), "          No        標  高        強  度");
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < 8; ++i) numbers.push_back(five[i].substr(10, 2));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1 ", "2 ", "2'", "3 ", "3'", "4 ", "4'", "5 "}));
  EXPECT_EQ(five[8], "");

  // The seismic pattern: the reaction of both cases side by side.
  MakeValidCase({0, 0, 1, 0});
  Write();
  const auto seismic = Lines("VT_903.PFM");
  EXPECT_EQ(LinesAfter(seismic, "                     常  時        地震時")[0],
            "           p1       120.000       120.000");
  EXPECT_FALSE(HasLine(seismic, "  ◎前壁摩擦力他"));
}

// A triangular ground reaction, its far intensity p2 left blank, prints p2
// blank (eight blanks in its column), not as 0.000; an entered 0 prints 0.
// Under every pattern and both methods, in every column that shows it.
TEST_F(InputListChapterTest, BlankFarReactionPrintsBlank) {
  for (std::int16_t pattern : {0, 1, 2})
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << pattern << method);
      MakeValidCase({0, 0, pattern, method});
      for (std::int32_t key : {16, 32, 64}) {
        Block().Set荷重地盤反力(地盤反力項目::前端強度, key, 100.0);
        Block().Set荷重地盤反力(地盤反力項目::後端強度, key, Numerics::NoValue);
        Block().Set荷重地盤反力(地盤反力項目::接地長, key, 2.0);
      }
      Write();
      const auto page = Lines("VT_903.PFM");
      const std::string blank = "           p2      " + Blanks(8);
      const std::string p1 = "           p1       100.000";
      if (pattern == 1) {
        EXPECT_EQ(LinesAfter(page, "                     常  時        地震時")[0], p1 + Blanks(6) + " 100.000");
        EXPECT_EQ(LinesAfter(page, "                     常  時        地震時")[1], blank + Blanks(6) + Blanks(8));
      } else {
        EXPECT_EQ(LinesAfter(page, "                     常  時")[1], blank);
      }
      if (pattern == 2) {
        EXPECT_EQ(LinesAfter(page, "                     引波時")[1], blank);
      }
      Block().Set荷重地盤反力(地盤反力項目::後端強度, 16, 0.0);
      Write();
      EXPECT_EQ(LineStarting(Lines("VT_903.PFM"), "           p2      "),
                "           p2         0.000" + (pattern == 1 ? Blanks(6 + 8) : ""));
    }
}

// The list states the inputs of the method the case is designed with,
// under their names: limit states apply their own negative uplift (normal
// case, any pattern) and never the allowable method's pull-back uplift;
// the factor tables name the second case as designed, the material factors
// as such, and Wlim's second factor is that of the upper (inner) bars.
TEST_F(InputListChapterTest, TheUpliftAndFactorsOfTheMethodUsed) {
  const std::string uplift = "   ◇揚圧力強度        (kN/m$U2$Z)       ";
  const std::string distance = "   ◇ﾌｰﾁﾝｸﾞからの距離      (m)       ";
  auto endsWith = [](const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  };
  // Limit states, pull-back pattern, 10.1 kN/m2 from 0.775 m; the allowable
  // switch is off and its intensity 0.
  MakeValidCase({0, 0, 2, 1});
  Block().Set揚圧力考慮(false);
  Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, 0);
  Block().Set限界状態揚圧力考慮(true);
  Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 10.1);
  Block().Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0.775);
  Block().SetGfPu(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  Block().SetGfPu(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
  Write();
  auto page1 = Lines("VT_901.PFM");
  EXPECT_TRUE(endsWith(LineStarting(page1, "  ◎負の揚圧力（常時）"), "考慮する"));
  EXPECT_EQ(LineStarting(page1, "  ◎負の揚圧力（引き波時）"), "");
  const auto page1b = Lines("VT_901_2.PFM");
  EXPECT_NE(LineStarting(page1b, "     上(内)筋"), "");
  EXPECT_EQ(LineStarting(page1b, "     下(内)筋"), "");
  auto page2 = Lines("VT_902.PFM");
  EXPECT_TRUE(HasLine(page2, "   ◇材料係数 γm          終局(常時)   終局(引き波時)   使用限界"));
  EXPECT_TRUE(HasLine(page2, "   ◇荷重係数 γf          終局(常時)   終局(引き波時)   使用限界"));
  EXPECT_TRUE(HasLine(page2, "   ◇部材係数 γb          終局(常時)   終局(引き波時)   使用限界"));
  EXPECT_TRUE(HasLine(page2, "   ◇構造物係数 γi        終局(常時)   終局(引き波時)"));
  // γf of the uplift in the columns of the normal case, as the traction's.
  EXPECT_EQ(LineStarting(page2, "    負の揚圧力"), "    負の揚圧力            " + Blanks(1) + "1.10" + Blanks(26) + "1.00");
  auto page3 = Lines("VT_903.PFM");
  const auto limit = LinesAfter(page3, "  ◎負の揚圧力（常時）");
  ASSERT_GE(limit.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(limit.begin(), limit.begin() + 5),
            (std::vector<std::string>{uplift + "10.100", distance + "0.775", "", "", "  ◎前壁摩擦力他"}));
  EXPECT_FALSE(HasLine(page3, "  ◎負の揚圧力"));

  // Limit states, seismic pattern, the uplift not applied: said so, and
  // neither its values nor its factor are listed.
  MakeValidCase({0, 0, 1, 1});
  Block().Set限界状態揚圧力考慮(false);
  Write();
  page1 = Lines("VT_901.PFM");
  EXPECT_TRUE(endsWith(LineStarting(page1, "  ◎負の揚圧力（常時）"), "考慮しない"));
  page2 = Lines("VT_902.PFM");
  EXPECT_TRUE(HasLine(page2, "   ◇材料係数 γm          終局(常時)   終局(地震時)     使用限界"));
  EXPECT_EQ(LineStarting(page2, "    負の揚圧力"), "");
  EXPECT_EQ(LineStarting(Lines("VT_903.PFM"), "  ◎負の揚圧力"), "");

  // The allowable method lists its pull-back uplift, and no other.
  MakeValidCase({0, 0, 2, 0});
  Block().Set揚圧力考慮(true);
  Block().Set荷重揚圧力(揚圧力項目::揚圧力強度, 5.0);
  Block().Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.5);
  Block().Set限界状態揚圧力考慮(true);
  Block().Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 10.1);
  Write();
  page1 = Lines("VT_901.PFM");
  EXPECT_TRUE(endsWith(LineStarting(page1, "  ◎負の揚圧力（引き波時）"), "考慮する"));
  EXPECT_EQ(LineStarting(page1, "  ◎負の揚圧力（常時）"), "");
  page3 = Lines("VT_903.PFM");
  const auto allowable = LinesAfter(page3, "  ◎負の揚圧力");
  ASSERT_GE(allowable.size(), 2u);
  EXPECT_EQ(allowable[0], uplift + "5.000");
  EXPECT_EQ(allowable[1], distance + "0.500");
  EXPECT_EQ(LineStarting(page3, "  ◎負の揚圧力（常時）"), "");
}

TEST_F(InputListChapterTest, CheckPositionsAndHangingBars) {
  MakeValidCase({0, 0, 1, 0});
  Write();
  const auto page = Lines("VT_904.PFM");
  const auto wall = LinesAfter(page, "  ◎前壁検討位置");
  ASSERT_GE(wall.size(), 4u);
  EXPECT_EQ(wall[0], "     検討面  1 " + Blanks(29) + "0.500");
  EXPECT_EQ(wall[3], "     検討面  4 " + Blanks(29) + "  ------");
  EXPECT_EQ(LinesAfter(page, "  ◎寸  法 (m)")[0], "   ◇ h1" + Blanks(36) + "1.500");
  EXPECT_EQ(LineStarting(page, "  ◎吊筋径計算 γb"), "  ◎吊筋径計算 γb" + Blanks(29) + "-----");
  for (const std::string& line : page)
    if (line.find("-----") != std::string::npos && line.find("検討面") == std::string::npos) {
      EXPECT_EQ(LenAnsi(line), 52) << line;
    }
  EXPECT_EQ(LenAnsi(LineStarting(page, "  ◎吊鉄筋数")), 42 + 3);
  Block().Set吊筋数(2);
  Write();
  const std::string bars = LineStarting(Lines("VT_904.PFM"), "  ◎吊鉄筋数");
  EXPECT_EQ(bars.substr(bars.size() - 4), "6本");
}

}  // namespace
