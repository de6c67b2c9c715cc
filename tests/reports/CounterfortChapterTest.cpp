// Chapter 5 under the allowable stress method, "PRINT05.PDT": the whole
// file of a small case against the text worked out for it by hand (faces,
// section sums with the chapter's roundings, effective heights, stresses),
// the page variants of its sections and the walk down the faces.
#include <algorithm>
#include <string>
#include <vector>

#include "allowable/CounterfortFixture.h"
#include "reports/ChapterTestSupport.h"
#include "reports/PrnSub05.h"

namespace {

using ChapterTest::Between;
using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class CounterfortChapter : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    SectionsBC();
    for (std::int16_t i = 0; i <= 2; ++i) {
      Block().Set扶壁鉄筋種別(i, 0, 7);  // D25
      Block().Set扶壁鉄筋本数(i, 0, 4);
    }
  }
  std::vector<std::string> Write() {
    PrnSub05::PrintCounterfort();
    return Lines("PRINT05.PDT");
  }
};

// One face row: the page line, the number (or "Ｐ"), formula, force, arm
// and moment.
std::vector<std::string> Row(const std::string& page, const std::string& no, const std::string& formula,
                             const std::string& h, const std::string& y, const std::string& m) {
  return {"$0  " + page + ".PFM", "001  " + no, "002 " + formula, "003 " + h, "004 " + y, "005 " + m};
}

// Normal case only, one counterfort (bb 5.0), sections Ｃ at -0.6, Ｂ at
// -1.8 and Ａ on the slab at -3.0. The faces, from the top: earth pressure
// 10 kN/m2 per m from 0.0 as pairs of triangles between the levels 0.0,
// -0.6, -1.5, -1.8, -2.4 and -3.0, residual water from 0 at -1.5 to 9 at
// -2.4 (triangles, then a rectangle). Ｃ after face 2 (S 9, M 1.8; y 0.2,
// e 0.2 + 1.2 = 1.4, M' 12.6); Ｂ after face 7 (S 83.25, M 12.6 + 36.225 =
// 48.825; y 0.586, e 1.786, M' 148.685); Ａ after the last (S 272.25,
// M 148.685 + 102.6 = 251.285).
//
// Effective heights from the back edge (2.1, 4.2)-(4.0, 1.1): h 300.0,
// 257.1, 183.5, d' 8. Stresses with 4 D25 (As 20.27, projected with
// v 3.1 and w 1.9: 17.28), b 500, t 50, bw 40: every section is
// rectangular (x < t).
TEST_F(CounterfortChapter, WholeCaseLineByLine) {
  std::vector<std::string> e = {"扶壁の設計", ChapterTest::StampLine(), "$M0 扶壁の設計", "$1  1行.pfm",
                                "$M1 設計荷重、曲げモーメント及びせん断力", "$0  0行.pfm",
                                "$0  VT_502.PFM      VT_502a.PZK", "001 ａ）常時", "$0  VT_510.PFM"};
  auto add = [&](const std::vector<std::string>& more) { e.insert(e.end(), more.begin(), more.end()); };
  add(Row("VT_511", " 1", " 1/2 x  0.000 x  0.600 x 5.000", "   0.000", "   0.400", "   0.000"));
  add(Row("VT_515", " 2", " 1/2 x  6.000 x  0.600 x 5.000", "   9.000", "   0.200", "   1.800"));
  add({"$0  VT_512.PFM", "000 Ｃ ", "001    9.000", "003    1.800", "002    0.200", "005    1.400", "006   12.600"});
  add(Row("VT_511", " 3", " 1/2 x  6.000 x  0.900 x 5.000", "  13.500", "   0.900", "  12.150"));
  add(Row("VT_515", " 4", " 1/2 x 15.000 x  0.900 x 5.000", "  33.750", "   0.600", "  20.250"));
  add(Row("VT_515", " 5", " 1/2 x 15.000 x  0.300 x 5.000", "  11.250", "   0.200", "   2.250"));
  add(Row("VT_515", " 6", " 1/2 x 18.000 x  0.300 x 5.000", "  13.500", "   0.100", "   1.350"));
  add(Row("VT_515", " 7", " 1/2 x  3.000 x  0.300 x 5.000", "   2.250", "   0.100", "   0.225"));
  add({"$0  VT_512.PFM", "000 Ｂ ", "001   83.250", "003   48.825", "002    0.586", "005    1.786", "006  148.685"});
  add(Row("VT_511", " 8", " 1/2 x 18.000 x  0.600 x 5.000", "  27.000", "   1.000", "  27.000"));
  add(Row("VT_515", " 9", " 1/2 x 24.000 x  0.600 x 5.000", "  36.000", "   0.800", "  28.800"));
  add(Row("VT_515", "10", " 1/2 x  3.000 x  0.600 x 5.000", "   4.500", "   1.000", "   4.500"));
  add(Row("VT_515", "11", " 1/2 x  9.000 x  0.600 x 5.000", "  13.500", "   0.800", "  10.800"));
  add(Row("VT_515", "12", " 1/2 x 24.000 x  0.600 x 5.000", "  36.000", "   0.400", "  14.400"));
  add(Row("VT_515", "13", " 1/2 x 30.000 x  0.600 x 5.000", "  45.000", "   0.200", "   9.000"));
  add(Row("VT_515", "14", "        9.000 x  0.600 x 5.000", "  27.000", "   0.300", "   8.100"));
  add({"$0  VT_513.PFM", "001  272.250", "002  251.285", "$H",
       "$M1 扶壁の有効高さ", "$1  VT_527A.PFM     VT_527.PZK",
       "002 d1 = 300.0 -  8.0 = 292.0  (cm)", "003 d2 = 257.1 -  8.0 = 249.1  (cm)",
       "004 d3 = 183.5 -  8.0 = 175.5  (cm)",
       "$M1 応力度計算", "$1  VT_531A.PFM     VT_530.PZK", "$1  VT_540A.PFM", "012     196.0", "014      50.0",
       "011   251.285", "013     292.0", "015     4.802", "016 D25", "017   4", "026 ---", "027 ---", "028 ---",
       "029 ---", "018     20.27", "019      3.10", "020      1.90", "021    17.280", "022     500.0", "024  27.74",
       "025 ＜",
       "031    48.825", "033     249.1", "035     1.112", "036 D25", "037   4", "046 ---", "047 ---", "048 ---",
       "049 ---", "038     20.27", "039      3.10", "040      1.90", "041    17.280", "042     500.0", "044  27.30",
       "045 ＜",
       "051     1.800", "053     175.5", "055     0.061", "056 D25", "057   4", "066 ---", "067 ---", "068 ---",
       "069 ---", "058     20.27", "059      3.10", "060      1.90", "061    17.280", "062     500.0", "064  26.54",
       "065 ＜",
       "$1  VT_551A.PFM", "001    196.0", "002      9.0", "003     0.90",
       "011   251.285", "012   272.250", "013     500.0", "026      40.0", "027      50.0", "014     300.0",
       "015       8.0", "016     292.0", "017 D25", "018   4", "030 ---", "031 ---", "032 ---", "033 ---",
       "019     17.28", "020   0.00012", "021   0.05823", "022   0.98059", "023      50.8", "024       0.2",
       "025      0.24",
       "041    48.825", "042    83.250", "043     500.0", "056      40.0", "057      50.0", "044     257.1",
       "045       8.0", "046     249.1", "047 D25", "048   4", "060 ---", "061 ---", "062 ---", "063 ---",
       "049     17.28", "050   0.00014", "051   0.06274", "052   0.97909", "053      11.6", "054       0.1",
       "055      0.09",
       "071     1.800", "072     9.000", "073     500.0", "086      40.0", "087      50.0", "074     183.5",
       "075       8.0", "076     175.5", "077 D25", "078   4", "090 ---", "091 ---", "092 ---", "093 ---",
       "079     17.28", "080   0.00020", "081   0.07452", "082   0.97516", "083       0.6", "084       0.0",
       "085      0.01"});
  ExpectLines(Write(), e);

  // The stored forces are the chapter's sums; the second case is cleared.
  CBlockInfo& bi = Block();
  const double S[3] = {9.0, 83.25, 272.25};
  const double M[3] = {1.8, 48.825, 251.285};
  for (std::int16_t s = 0; s <= 2; ++s) {
    EXPECT_NEAR(bi.扶壁せん断(0, s), S[s], 1e-9) << s;
    EXPECT_NEAR(bi.扶壁モーメント(0, s), M[s], 1e-9) << s;
    EXPECT_EQ(bi.扶壁せん断(1, s), 0.0);
    EXPECT_EQ(bi.扶壁モーメント(1, s), 0.0);
  }

  const struct {
    const char* name;
    const char* caption;
    const char* size;
  } figures[] = {
      {"VT_502a.PZK", "扶壁の設計 設計荷重 常時", "40 21"},
      {"VT_527.PZK", "扶壁の設計 扶壁の有効高さ", "45 26"},
      {"VT_530.PZK", "扶壁の設計 応力度計算（凡例）", "40 15"},
  };
  for (const auto& fig : figures) {
    const std::vector<std::string> lines = Lines(fig.name);
    ASSERT_GE(lines.size(), 2u) << fig.name;
    EXPECT_EQ(lines[0], fig.caption) << fig.name;
    EXPECT_EQ(lines[1], fig.size) << fig.name;
  }
  // The legend closes with its two brackets and the radical sign.
  const std::vector<std::string> legend = Lines("VT_530.PZK");
  ASSERT_GE(legend.size(), 10u);
  std::vector<std::string> kinds;
  for (std::size_t i = legend.size() - 8; i < legend.size(); ++i) kinds.push_back(legend[i].substr(0, 2));
  ExpectLines(kinds, {"P ", "P ", "P ", "P ", "L ", "L ", "L ", "L "});
}

}  // namespace
