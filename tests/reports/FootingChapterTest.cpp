// Chapter 4 under the allowable stress method, "PRINT04.PDT": the whole
// file of a small case against the text worked out for it by hand, the
// page variants and the sentence that names the governing case.
#include <string>
#include <vector>

#include "allowable/FootingCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/FootingChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class FootingChapterTest : public WholeCaseFixture {
 protected:
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    FootingChapter::PrintFooting(run, Session::CurrentCase());
    return Lines("PRINT04.PDT");
  }
};

// The case of the allowable-stress whole-case test: footing 1.0 long, 0.5
// thick with a 0.2 haunch (13.9 x (0.5 + 0.2 x)), reactions 150 - 25 x
// and 95 - 20 x, shear at h/2; its check values are those worked out
// there.
TEST_F(FootingChapterTest, WholeCaseLineByLine) {
  std::vector<std::string> expected = WholeCaseLines::FootingLoadPages();
  const std::vector<std::string> rest = {
      "$M1 曲げモーメント及びせん断力", "$0  VT_420.pfm       VT_420.PZK", "00  ｐ6", "01  '",
      "$0  VT_420D.PFM", "040 地   震   時", "011  143.050", "012  115.270", "021   88.050", "022   65.270",
      "013    1.000", "014   66.895", "015   87.114", "024   40.228", "025   52.420", "026   26.819",
      "027   34.947", "018    0.650", "019  124.993", "029   73.243", "030 ※ 以上により常時で検討する。",
      "$M1 応力度計算", "$1  VT_431.PFM      VT_430.PZK", "$1  VT_441B.PFM",
      "001    196.0", "002      9.0", "003     0.90",
      "011    66.895", "012    87.114", "013       100", "014        70", "015        10", "016        60",
      "017 D22  D19", "018       150", "019     22.45", "020   0.00374", "021   0.28353", "022   0.90549",
      "023      54.8", "024       1.4", "025      0.18",
      // The verdicts: 54.8 <= 196.0, 1.4 <= 9.0, 0.18 <= 0.90.
      "223 OK", "224 OK", "225 OK",
      "28  (63)", "29  (53)", "30  (0.00424)", "31  (0.29868)", "32  (0.90044)",
      "00  ()内はせん断力照査位置での数値"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  ExpectLines(Write(), expected);
  ChapterTest::ExpectFigureHeads({
      {"VT_402a.PZK", "フーチングの設計 設計荷重 常時", "40 20"},
      {"VT_402b.PZK", "フーチングの設計 設計荷重 地震時", "40 20"},
      {"VT_420.PZK", "フーチング設計 曲げモーメント及びせん断図", "40 15"},
      {"VT_430.PZK", "フーチングの設計 応力度計算（凡例）", "40 15"},
  });
  ChapterTest::ExpectLastRecords("VT_430.PZK", {"L ", "L ", "L ", "L "});
}

// The stress page judges each stress against its allowable value, key
// plus 200. The whole case's σs 54.8, σc 1.4, τ 0.18 (above); with the
// fourth row τo = S / (U j' d') = 87.114e3 / (433.3 x 0.90044 x 530) =
// 0.42, U = (7 + 6) x 500 / 150 = 43.33 cm for D22 and D19 at 150 (the
// perimeters π·2.2 and π·1.9 to the whole centimetre). Equal is within
// (OK), above is NG; a footing without bars under its moment 66.895 has
// no σs or σc to judge.
TEST_F(FootingChapterTest, StressVerdicts) {
  DesignCase& bi = Block();
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  auto Verdicts = [](const std::vector<std::string>& lines) {
    std::vector<std::string> v;
    for (const std::string& l : lines)
      if (l.size() > 4 && l[0] == '2' && l[2] != ' ' && l[3] == ' ') v.push_back(l);  // not "28  (63)"
    return v;
  };
  const struct {
    double sa, ca, ta, toa;
    std::vector<std::string> verdicts;
  } cases[] = {
      {196.0, 9.0, 0.90, 1.60, {"223 OK", "224 OK", "225 OK", "227 OK"}},
      {54.8, 1.4, 0.18, 0.42, {"223 OK", "224 OK", "225 OK", "227 OK"}},
      {54.7, 1.3, 0.17, 0.41, {"223 NG", "224 NG", "225 NG", "227 NG"}},
  };
  for (const auto& c : cases) {
    bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, c.sa);
    bi.Set許容応力度(許容応力度項目::許容圧縮応力度, c.ca);
    bi.Set許容応力度(許容応力度項目::許容せん断応力度, c.ta);
    bi.Set許容応力度(許容応力度項目::許容付着応力度, c.toa);
    ExpectLines(Verdicts(Write()), c.verdicts);
  }
  Session::CurrentCase().Installation().fourthAllowRow = 0;
  bi.Setフーチング鉄筋種別(0, 0);
  bi.Setフーチング鉄筋種別(1, 0);
  // τ does not depend on the bars: without them j = 1 and τ = 87.114e3 /
  // (1000 x 1 x 530) = 0.16, judged against τa as with bars.
  const struct {
    double ta;
    const char* tau;
  } withoutBars[] = {{0.16, "225 OK"}, {0.15, "225 NG"}};
  for (const auto& c : withoutBars) {
    bi.Set許容応力度(許容応力度項目::許容せん断応力度, c.ta);
    const std::vector<std::string> v = Verdicts(Write());
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "223 鉄筋なし");
    EXPECT_EQ(v[1], "224 鉄筋なし");
    EXPECT_EQ(v[2], c.tau);
  }
}

// A footing at or above R.W.L is weighed dry: 24.0 for the whole case's
// 13.9 (concrete 24.0, sea water 10.1), own weight 24.0 x 0.5 = 12.000 at
// the tip and 24.0 x 0.7 = 16.800 at the root, net loads 150 - 12.0 =
// 138.000 and 125 - 16.8 = 108.200, and the root moment (2 x 138.0 +
// 108.2) / 6 = 64.033 over the 1.0 m footing; its concrete is named
// 鉄筋コンクリート, without 水中. One partly below R.W.L stays buoyant, named
// 鉄筋コンクリート（水中） (the whole case's lines).
TEST_F(FootingChapterTest, AFootingAboveRwlIsWeighedDry) {
  DesignCase& bi = Block();
  const struct {
    double rwlAboveBase;
    std::vector<std::string> lines;
    const char* moment;
  } cases[] = {
      {-1.0, {"005 24.00", "012 鉄筋コンクリート", "006  0.50", "007  0.70", "008   12.000", "009   16.800", "010  138.000", "011  108.200"},
       "014   64.033"},
      {0.0, {"005 24.00", "012 鉄筋コンクリート", "006  0.50", "007  0.70", "008   12.000", "009   16.800", "010  138.000", "011  108.200"},
       "014   64.033"},
      {0.1, {"005 13.90", "012 鉄筋コンクリート（水中）", "006  0.50", "007  0.70", "008    6.950", "009    9.730", "010  143.050", "011  115.270"},
       "014   66.895"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rwlAboveBase);
    bi.Set潮位(潮位項目::RWL, bi.据付高() + c.rwlAboveBase);
    const std::vector<std::string> lines = Write();
    std::vector<std::string> first = Between(lines, "001 ａ）常時", "$1  VT_402a.PFM      VT_402b.PZK");
    ASSERT_GE(first.size(), 12u);
    ExpectLines(std::vector<std::string>(first.begin() + 4, first.begin() + 12), c.lines);
    EXPECT_TRUE(Contains(lines, c.moment));
    // The second case's page names the concrete so too, also the pull-back
    // page with its uplift (VT_402b).
    for (std::int16_t pattern : {1, 2}) {
      bi.Set検討パターン(pattern);
      bi.Set揚圧力考慮(pattern == 2);
      const std::vector<std::string> again = Write();
      std::vector<std::string> names;
      for (const std::string& l : again)
        if (l.rfind("012 ", 0) == 0 && l.find("鉄筋コンクリート") != std::string::npos) names.push_back(l);
      ExpectLines(names, {c.lines[1], c.lines[1]});
      EXPECT_EQ(Contains(again, "$1  VT_402b.PFM      VT_402b.PZK"), pattern == 2);
    }
    bi.Set検討パターン(1);
    bi.Set揚圧力考慮(false);
  }
}

// Root shear, normal case only, the fourth row, a level footing: the pages
// and lines that come and go.
TEST_F(FootingChapterTest, VariantsOfTheMomentAndStressPages) {
  DesignCase& bi = Block();
  bi.SetFcgSsw(0);
  bi.Set検討パターン(0);
  Session::CurrentCase().Installation().fourthAllowRow = 1;
  std::vector<std::string> lines = Write();
  EXPECT_FALSE(Contains(lines, "$1  VT_402a.PFM      VT_402b.PZK"));
  ExpectLines(Between(lines, "$M1 曲げモーメント及びせん断力", "011  143.050"),
              {"$M1 曲げモーメント及びせん断力", "$0  VT_420.pfm       VT_420.PZK", "00  ｐ5", "$0  VT_420B.PFM"});
  // No second-case column, no shear-position lines.
  std::vector<std::string> keys;
  for (const std::string& l : Between(lines, "00  ｐ5", "030 ※ 以上により常時で検討する。")) keys.push_back(l.substr(0, 4));
  ExpectLines(keys, {"00  ", "$0  ", "011 ", "012 ", "013 ", "014 ", "015 ", "024 ", "025 ", "026 ", "027 "});
  EXPECT_TRUE(Contains(lines, "$1  VT_430.PFM      VT_430.PZK"));
  EXPECT_TRUE(Contains(lines, "$1  VT_440B.PFM"));
  EXPECT_TRUE(Contains(lines, "004     1.60"));
  // U and τo, then the verdicts of σs, σc, τ and τo close the file when no
  // parenthesised lines follow.
  auto LastKeys = [](const std::vector<std::string>& some) {
    std::vector<std::string> keys;
    for (auto l = some.end() - 6; l != some.end(); ++l) keys.push_back(l->substr(0, 4));
    return keys;
  };
  ASSERT_GE(lines.size(), 6u);
  ExpectLines(LastKeys(lines), {"026 ", "027 ", "223 ", "224 ", "225 ", "227 "});

  // The second case with the pull-back uplift: its own page and the uplift lines.
  bi.Set検討パターン(2);
  bi.Set揚圧力考慮(true);
  bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 20.0);
  bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 0.0);
  lines = Write();
  const std::vector<std::string> second = Between(lines, "$1  VT_402b.PFM      VT_402b.PZK", "$M1 曲げモーメント及びせん断力");
  ASSERT_GE(second.size(), 15u);
  EXPECT_EQ(second[1], "001 ｂ）引き波時");
  EXPECT_EQ(second[6], "012 鉄筋コンクリート（水中）");
  // Uplift 20 x (4 - x) / 4 at the tip and the root.
  EXPECT_EQ(second[11], "031   20.000");
  EXPECT_EQ(second[12], "032   15.000");
  EXPECT_EQ(second[13].substr(0, 4), "010 ");
  EXPECT_TRUE(Contains(lines, "$0  VT_420C.PFM"));
  EXPECT_TRUE(Contains(lines, "040 引   波   時"));

  // A level footing has no parenthesised section at h/2.
  bi.Set形状種類(1);
  bi.SetFcgSsw(1);
  lines = Write();
  EXPECT_TRUE(Contains(lines, "$0  VT_420F.PFM"));
  ExpectLines(LastKeys(lines), {"026 ", "027 ", "223 ", "224 ", "225 ", "227 "});
}

// The governing-case sentence, on a footing without weight (reinforced
// concrete as heavy as sea water) under uniform reactions q: M = q / 2 for
// the 1.0 m footing, so each reaction pair sets the two moments.
TEST_F(FootingChapterTest, GoverningCaseSentence) {
  DesignCase& bi = Block();
  bi.Set単重(単重項目::鉄筋コンクリート, bi.単重(単重項目::海水));
  const struct {
    std::int16_t pattern;
    double normal, second;  // uniform reactions
    const char* sentence;
  } cases[] = {
      {1, 60, 90, "030 ※ 以上により地震時で検討する。"},     // 30 = 45 / 1.5: the second case
      {2, 60, 60, "030 ※ 以上により引き波時で検討する。"},   // 30 = 30
      {1, -4, -9, "030 ※ 以上により常時で検討する。"},       // -2.0 > -4.5 / 1.5 = -3.0
      {1, 60, 91, "030 ※ 以上により地震時で検討する。"},
      {0, 60, 200, "030 ※ 以上により常時で検討する。"},      // no second case: always the normal case
  };
  for (const auto& c : cases) {
    bi.Set検討パターン(c.pattern);
    Reaction(16, c.normal, c.normal);
    for (std::int32_t key : {32, 64}) Reaction(key, c.second, c.second);
    const std::vector<std::string> lines = Write();
    EXPECT_TRUE(Contains(lines, c.sentence)) << c.pattern << " " << c.normal << " " << c.second;
  }
  // Under the normal case alone the check designs with the normal case too.
  const FootingCheckValues check = FootingCheck(bi);
  EXPECT_NEAR(check.designMoment, check.moment, 1e-12);
  EXPECT_GT(check.momentSecondReduced, check.moment);
}

}  // namespace
