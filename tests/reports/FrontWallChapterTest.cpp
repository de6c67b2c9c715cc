// Chapter 2 under the allowable stress method, "PRINT02.PDT": the whole
// file of a small case against the text worked out for it by hand, and the
// page variants and worked examples of the design-load and closing pages.
#include <string>
#include <vector>

#include "allowable/WholeCaseFixture.h"
#include "base/Math01.h"
#include "reports/ChapterTestSupport.h"
#include "reports/PrnSub02.h"

namespace {

using ChapterTest::Contains;
using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class FrontWallChapter : public WholeCaseFixture {};

// The case of the allowable-stress whole-case test (shape type 0, seismic
// pattern with dynamic water, two counterforts, positions 0.5 and 2.0 above
// the slab): its check values are those worked out there; the loads at the
// levels -2.5 and -1.0 follow from the profiles (earth 10 and 14 kN/m2 per
// m from 0 and 5 at 0.5, residual water 5 per m below -1.0, Pdw =
// 0.875 x 0.1 x 10.1 x sqrt(10 y)).
TEST_F(FrontWallChapter, WholeCaseLineByLine) {
  PrnSub02::PrintFrontWall();
  const std::vector<std::string> expected = {
      "前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重", "$0  1行.pfm",
      // normal case
      "$0  VT_202.PFM      VT_202A.PZK", "001 ａ）常時",
      "$0  VT_203.PFM",
      "$0  VT_204.PFM", "001 ＰE1＝", "002    3.500", "003   34.999", "004    0.000", "005    3.000",
      "006    0.000", "007   30.000",
      "$0  VT_204.PFM", "001 ＰE2＝", "002    3.500", "003   34.999", "004    0.000", "005    1.500",
      "006    0.000", "007   15.000",
      "$0  VT_205A.PFM",
      "$0  VT_206A.PFM", "001 Ｐ①", "002 ＰE1", "003 Ｐω1", "004   30.000", "005    7.500", "006   37.500",
      "007 Ｐdw1", "008   4.419",
      "$0  VT_206A.PFM", "001 Ｐ②", "002 ＰE2", "003 Ｐω2", "004   15.000", "005    0.000", "006   15.000",
      "007 Ｐdw2", "008   2.795",
      // seismic case
      "$1  VT_202.PFM      VT_202B.PZK", "001 ｂ）地震時",
      "$0  VT_203.PFM",
      "$0  VT_204.PFM", "001 ＰE1＝", "002    3.500", "003   53.999", "004    5.000", "005    3.000",
      "006    5.000", "007   47.000",
      "$0  VT_204.PFM", "001 ＰE2＝", "002    3.500", "003   53.999", "004    5.000", "005    1.500",
      "006    5.000", "007   26.000",
      "$0  VT_205E.PFM",
      "$0  VT_206E.PFM        VT_206E.PZK", "001 Ｐdw1", "002 0.10", "003 10.10", "004 10.000", "005  2.500",
      "006   4.419",
      "$0  VT_206E.PFM        VT_206E.PZK", "001 Ｐdw2", "002 0.10", "003 10.10", "004 10.000", "005  1.000",
      "006   2.795",
      "$0  VT_205D.PFM",
      "$0  VT_206D.PFM", "001 Ｐ①", "002 ＰE1", "003 Ｐω1", "004   47.000", "005    7.500", "006   58.919",
      "007 Ｐdw1", "008   4.419",
      "$0  VT_206D.PFM", "001 Ｐ②", "002 ＰE2", "003 Ｐω2", "004   26.000", "005    0.000", "006   28.795",
      "007 Ｐdw2", "008   2.795",
      // governing case: 58.919 / 1.5 = 39.279, 28.795 / 1.5 = 19.197
      "$1  VT_210.PFM",
      "$0  VT_211.PFM", "001 断面①", "002   37.500", "003 ＜", "004   58.919", "005   39.279",
      "$0  VT_211.PFM", "001 断面②", "002   15.000", "003 ＜", "004   28.795", "005   19.197",
      "$0  VT_212.PFM",
      "$0  2行.pfm", "$M1 曲げモーメント及びせん断力", "$0  VT_215B.PFM     VT_215.PZK",
      "$0  VT_220B.PFM", "$H  VT_220B.PFM",
      "$0  VT_221B.PFM", "001 断面①", "002   39.279", "003    0.800", "004    3.000", "005  -12.569",
      "006  -58.919", "007   31.620", "008   58.919",
      "$0  VT_221B.PFM", "001 断面②", "002   19.197", "003    0.800", "004    3.000", "005   -6.143",
      "006  -28.796", "007   15.454", "008   28.796",
      "$H",
      "$M1 応力度計算", "$1  VT_231.PFM      VT_230.pzk",
      // land side
      "$1  VT_241B.PFM", "010 《 陸 側 》", "001    196.0  ", "002      9.0  ", "003     0.90  ",
      "011   -12.569  ", "012   -58.919  ", "013       100  ", "014        50  ", "015         7  ",
      "016        43  ", "017 D22  D19  ", "018       200  ", "019     16.84  ", "020   0.00392  ",
      "021   0.28913  ", "022   0.90362  ", "023      19.2  ", "024       0.5  ", "025      0.15  ",
      "031    -6.143  ", "032   -28.796  ", "033       100  ", "034        50  ", "035         6  ",
      "036        44  ", "037 D19  ", "038       250  ", "039     11.46  ", "040   0.00260  ",
      "041   0.24299  ", "042   0.91900  ", "043      13.3  ", "044       0.3  ", "045      0.07  ",
      // sea side: the pitch field is seven characters wide
      "$1  VT_241B.PFM", "010 《 海 側 》", "001    196.0  ", "002      9.0  ", "003     0.90  ",
      "011    31.620  ", "012    58.919  ", "013       100  ", "014        50  ", "015         8  ",
      "016        42  ", "017 D16  ", "018   250  ", "019      7.94  ", "020   0.00189  ",
      "021   0.21145  ", "022   0.92952  ", "023     102.0  ", "024       1.8  ", "025      0.15  ",
      "031    15.454  ", "032    28.796  ", "033       100  ", "034        50  ", "035         8  ",
      "036        42  ", "037 D19  D16  ", "038   300  ", "039      8.08  ", "040   0.00192  ",
      "041   0.21292  ", "042   0.92903  ", "043      49.0  ", "044       0.9  ", "045      0.07  ",
  };
  ExpectLines(Lines("PRINT02.PDT"), expected);

  // Figure files: caption and size; the formula figures hold their radical sign.
  const struct {
    const char* name;
    const char* caption;
    const char* size;
  } figures[] = {
      {"VT_202A.PZK", "前壁の設計 設計荷重 常時", "45 18"},
      {"VT_202B.PZK", "前壁の設計 設計荷重 地震時", "45 18"},
      {"VT_206E.PZK", "動水圧算定式", "45 02"},
      {"VT_215.PZK", "前壁の設計 曲げモーメント及びせん断図", "40 18"},
      {"VT_230.pzk", "前壁の設計 応力度計算（凡例）", "40 15"},
  };
  for (const auto& fig : figures) {
    const std::vector<std::string> lines = Lines(fig.name);
    ASSERT_GE(lines.size(), 2u) << fig.name;
    EXPECT_EQ(lines[0], fig.caption) << fig.name;
    EXPECT_EQ(lines[1], fig.size) << fig.name;
  }
  for (const char* name : {"VT_206E.PZK", "VT_230.pzk"}) {
    const std::vector<std::string> lines = Lines(name);
    ASSERT_GE(lines.size(), 6u) << name;
    for (std::size_t i = lines.size() - 4; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].substr(0, 2), "L ") << name;
      EXPECT_EQ(lines[i].substr(lines[i].size() - 4), " 0 3") << name;
    }
  }
}
}  // namespace
