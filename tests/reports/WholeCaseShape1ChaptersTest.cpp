// The allowable-stress chapters 2 to 6 of the whole case under shape type 1
// (vertical front wall, level footing), line by line against the text
// worked out by hand. The footing changes only chapter 4: the section at
// the root is the tip thickness, and there are no values at the shear
// check position to show.
#include <string>
#include <vector>

#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/FrontWallChapter.h"
#include "reports/BaseSlabChapter.h"
#include "reports/FootingChapter.h"
#include "reports/CounterfortChapter.h"
#include "reports/PullOutChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "reports/WholeCaseShapeFixture.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class WholeCaseShape1Chapters : public WholeCaseShapeFixture {
 protected:
  void SetUp() override {
    WholeCaseShapeFixture::SetUp();
    UseShape(1);
  }
};

// Front wall, base slab and pull-out lie behind the footing: their texts
// are those of shape type 0 (sections at 1.0, 2.5 and 4.0 from the toe).
TEST_F(WholeCaseShape1Chapters, FrontWallBaseSlabAndPullOut) {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT02.PDT"), WholeCaseLines::FrontWall());
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT03.PDT"), WholeCaseLines::BaseSlab());
  PullOutChapter::PrintPullOut(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT06.PDT"), WholeCaseLines::PullOut());
}

// Footing 1.0 long, 0.5 thick at the tip with a 0.2 haunch at the root: the
// haunch weighs (13.9 x 0.7 at the root), the level section ignores it
// (h 50). The design-load pages are those of the sloped footing (line 007
// the thickness with the haunch); combined loads 143.05 / 115.27 and
// 88.05 / 65.27.
//   M = (2 x 143.05 + 115.27) / 6 = 66.895; M2 = 40.228, / 1.5 = 26.819:
//   the normal case governs.
//   Shear 0.25 from the root: q there 115.27 + 27.78 x 0.25 = 122.215
//   (65.27 + 22.78 x 0.25 = 70.965), S = (143.05 + 122.215) / 2 x 0.75 =
//   99.474 (59.631, / 1.5 = 39.754).
//   D22 + D19 @150: d' = 8 + 1.11 up = 10, d 40, As 22.45, p 0.00561,
//   k 0.33464, j 0.88845; sigma s 83.8, sigma c 2.8, tau 0.28.
TEST_F(WholeCaseShape1Chapters, Footing) {
  ReportFiles::Run run;
  FootingChapter::PrintFooting(run, Session::CurrentCase());
  std::vector<std::string> expected = WholeCaseLines::FootingLoadPages();
  const std::vector<std::string> rest = {
      "$M1 曲げモーメント及びせん断力", "$0  VT_420.pfm       VT_420.PZK", "00  ｐ6", "01  '",
      "$0  VT_420D.PFM", "040 地   震   時", "011  143.050", "012  115.270", "021   88.050", "022   65.270",
      "013    1.000", "014   66.895", "015   99.474", "024   40.228", "025   59.631", "026   26.819",
      "027   39.754", "018    0.750", "019  122.215", "029   70.965", "030 ※ 以上により常時で検討する。",
      "$M1 応力度計算", "$1  VT_431.PFM      VT_430.PZK", "$1  VT_441B.PFM",
      "001    196.0", "002      9.0", "003     0.90",
      "011    66.895", "012    99.474", "013       100", "014        50", "015        10", "016        40",
      "017 D22  D19", "018       150", "019     22.45", "020   0.00561", "021   0.33464", "022   0.88845",
      "023      83.8", "024       2.8", "025      0.28",
      // 83.8 <= 196.0, 2.8 <= 9.0, 0.28 <= 0.90.
      "223 OK", "224 OK", "225 OK"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  ExpectLines(Lines("PRINT04.PDT"), expected);
  ChapterTest::ExpectFigureHeads({
      {"VT_402a.PZK", "フーチングの設計 設計荷重 常時", "40 20"},
      {"VT_402b.PZK", "フーチングの設計 設計荷重 地震時", "40 20"},
      {"VT_420.PZK", "フーチング設計 曲げモーメント及びせん断図", "40 15"},
      {"VT_430.PZK", "フーチングの設計 応力度計算（凡例）", "40 15"},
  });
}

TEST_F(WholeCaseShape1Chapters, Counterfort) {
  ReportFiles::Run run;
  const auto forces = CounterfortChapter::PrintCounterfort(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT05.PDT"), CounterfortLines());
  ExpectCounterfortForces(forces);
  ExpectCounterfortFigures();
}

}  // namespace
