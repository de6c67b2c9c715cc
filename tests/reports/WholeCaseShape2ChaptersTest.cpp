// The allowable-stress whole case with an inclined front wall (shape type
// 2, no footing) through chapters 2, 3 and 6, line by line against the
// files that worked/worked_shape2.py works out from the formulas of the
// checks and the layouts of the chapters, independently of the program.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "allowable/CounterfortCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/FrontWallChapter.h"
#include "reports/BaseSlabChapter.h"
#include "reports/CounterfortChapter.h"
#include "reports/PullOutChapter.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::ExpectLines;
using ChapterTest::Lines;

const std::filesystem::path kWorked = std::filesystem::path(__FILE__).parent_path() / "worked";

std::vector<std::string> Worked(const std::string& name) {
  std::ifstream in(kWorked / name);
  EXPECT_TRUE(in.good()) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The shape-0 whole case with its front wall leaning back 0.6 m over the
// 3.0 m above its vertical part 1.0 high (11.310 degrees from the
// vertical): same loads, counterforts, check positions and bars; no
// footing, so the base slab starts at the toe (x 0, 1.5 and 3.0). The
// counterforts are checked at Ｂ 1.0 and Ｃ 2.5 above the slab with 4 D25,
// and 2 D22 in a second layer at Ａ.
class WholeCaseShape2 : public WholeCaseFixture {
 protected:
  void SetUp() override {
    WholeCaseFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set形状種類(2);
    bi.Set寸法(寸法項目::前壁水平距離, 0.6);
    bi.Set寸法(寸法項目::前壁鉛直部高, 1.0);
    bi.Set検討扶壁(0, 1.0);
    bi.Set検討扶壁(1, 2.5);
    for (std::int16_t i = 0; i <= 2; ++i) {
      bi.Set扶壁鉄筋種別(i, 0, 7);
      bi.Set扶壁鉄筋本数(i, 0, 4);
    }
    bi.Set扶壁鉄筋種別(0, 1, 6);
    bi.Set扶壁鉄筋本数(0, 1, 2);
  }
};

// Loads normal to the wall are the totals times cos 11.310°; the seismic
// case governs both positions; the section depth is the wall thickness,
// which is measured square to the wall.
TEST_F(WholeCaseShape2, FrontWallChapterTest) {
  ReportFiles::Run run;
  FrontWallChapter::PrintFrontWall(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT02.PDT"), Worked("shape2_PRINT02.txt"));
  ChapterTest::ExpectFigureHeads(ChapterTest::FrontWallFigures());
}

// Section ① carries the slab alone (the wall stands over it: neither
// backfill nor surcharge), section ② the mean of the full load and the
// slab, section ③ the full load.
TEST_F(WholeCaseShape2, BaseSlabChapterTest) {
  ReportFiles::Run run;
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT03.PDT"), Worked("shape2_PRINT03.txt"));
  ChapterTest::ExpectFigureHeads(ChapterTest::BaseSlabFigures());

  // The load figures label the loads the chapter prints: from above 6.95
  // (slab 0.5 x 13.9), (6.95 + 63.95) / 2 and 63.95 (58.95 with the
  // seismic surcharge 5); net loads 150 - 6.95, 100 - 35.45, 50 - 63.95 and
  // 95 - 6.95, 55 - 32.95, 15 - 58.95.
  const struct {
    const char* figure;
    std::vector<std::string> labels;
  } figures[] = {
      {"VT_302a.PZK", {"q1=  6.950 ", "q2= 35.450 ", "q3= 63.950 ", "P5= 143.050 ", "P6=  64.550 ", "P7= -13.950 "}},
      {"VT_302b.PZK", {"q1=  6.950 ", "q2= 32.950 ", "q3= 58.950 ", "P5=  88.050 ", "P6=  22.050 ", "P7= -43.950 "}},
  };
  for (const auto& f : figures) {
    const std::vector<std::string> lines = Lines(f.figure);
    for (const std::string& label : f.labels) EXPECT_TRUE(ChapterTest::Contains(lines, label)) << f.figure << label;
  }
}

// Two sections: ① and the heel, numbered 0 and 1 in the check, the
// chapter and its figures alike; the heel takes the full load (no mean)
// and the bars of entry 1.
TEST_F(WholeCaseShape2, BaseSlabChapterWithTwoSections) {
  Block().Set検討底盤(0);
  ReportFiles::Run run;
  BaseSlabChapter::PrintBaseSlab(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT03.PDT"), Worked("shape2_two_PRINT03.txt"));
}

// Eleven faces per case between the levels 0.5, -0.5 (Ｃ), -1.0 (where
// the residual water begins), -2.0 (Ｂ) and -3.0 (Ａ, the slab top):
// earth-pressure triangles and residual water from 0 at -1.0 to 10 at
// -3.0. The chapter's forces are the hand sums of the faces with the
// chapter's roundings (arm and moment of every face to 0.001, M' = (y +
// e) S), the seismic ones with the dynamic water down to each section
// (7/12 kh γw √H y^1.5 over B / 2 = 2.3 m, arm 0.4 y). The seismic case governs
// every section, and the stress pages check M and S of the seismic case
// over 1.5; the depths are taken at right angles to the inclined wall,
// 100 cos 11.310° (3.0 - 0.2 z).
TEST_F(WholeCaseShape2, CounterfortChapterTest) {
  ReportFiles::Run run;
  const auto forces = CounterfortChapter::PrintCounterfort(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT05.PDT"), Worked("shape2_PRINT05.txt"));

  // Ｃ, Ｂ, Ａ of the normal and of the seismic case.
  const double S[2][3] = {{11.5, 77.625, 163.875}, {5.75 + 21.85 + 1.516, 135.125 + 12.121, 260.475 + 22.266}};
  const double M[2][3] = {{3.83, 61.805, 179.659}, {11.111 + 0.303, 121.709 + 9.697, 315.899 + 26.719}};
  DesignCase& bi = Block();
  for (std::int16_t j = 0; j <= 1; ++j) {
    for (std::int16_t s = 0; s <= 2; ++s) {
      EXPECT_NEAR(forces.shear[j][s], S[j][s], 1e-9) << j << "/" << s;
      EXPECT_NEAR(forces.moment[j][s], M[j][s], 1e-9) << j << "/" << s;
    }
  }
  // The stress pages check exactly those forces: M1 / 1.5 and S1 / 1.5.
  for (std::int16_t i = 0; i <= 2; ++i) {
    const CounterfortCheckValues check = CounterfortCheck(bi, forces, i);
    EXPECT_NEAR(check.M, HandLines::R(M[1][2 - i] / 1.5, 0.001), 1e-9) << i;
    EXPECT_NEAR(check.S, HandLines::R(S[1][2 - i] / 1.5, 0.001), 1e-9) << i;
  }
  ChapterTest::ExpectFigureHeads({
      {"VT_502a.PZK", "扶壁の設計 設計荷重 常時", "40 21"},
      {"VT_502b.PZK", "扶壁の設計 設計荷重 地震時", "40 21"},
      {"VT_527.PZK", "扶壁の設計 扶壁の有効高さ", "45 26"},
      {"VT_530.PZK", "扶壁の設計 応力度計算（凡例）", "40 50"},
  });
}

// The front-wall joint takes the governing load normal to the wall turned
// back to horizontal (38.517 / cos 11.310°), the base-slab joint the
// downward design load of section ③.
TEST_F(WholeCaseShape2, PullOutChapterTest) {
  ReportFiles::Run run;
  PullOutChapter::PrintPullOut(run, Session::CurrentCase());
  ExpectLines(Lines("PRINT06.PDT"), Worked("shape2_PRINT06.txt"));
}

}  // namespace
