// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapters 2 and 3 of the limit-state report (chapter 2
// also of the case with a footing, shape type 0), line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out by hand from the
// loads of the case (the pages the slab chapters share and the base slab in
// reports/SlabChapterLines.h), as the engine's whole-case test works them
// out; the values of the chloride check that the engine forms with its own
// error function are compared within its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub02G.h"
#include "reports/PrnSub03G.h"
#include "reports/SlabChapterLines.h"
#include "reports/WholeCaseChapterFixture.h"

namespace {

using namespace SlabChapterLines;

// The second-case pattern; the front wall also of the case with a footing
// (shape type 0), whose front wall is the same.
class WholeCaseSlabChapters : public WholeCaseChapterFixture<WholeCase::Set> {};

class WholeCaseFrontWalls : public LimitStateFixture,
                            public ::testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    const auto pattern = static_cast<std::int16_t>(std::get<0>(GetParam()));
    if (std::get<1>(GetParam())) WholeCaseFooting::Set(pattern);
    else WholeCase::Set(pattern);
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

TEST_P(WholeCaseFrontWalls, FrontWallChapter) {
  const bool seismic = std::get<0>(GetParam()) == 1;
  const double fcd[2] = {24 / 1.3, 24.0};
  auto F = [](double v, int d, int w) { return Field(v, d, w); };
  std::vector<Line> e = {"前壁の設計", ChapterTest::StampLine(), "$M0 前壁の設計", "$1  1行.pfm", "$M1 設計荷重",
                         "$0  1行.pfm"};
  auto Add = [&](std::initializer_list<Line> lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  auto AddRows = [&](const std::vector<Line>& lines) { e.insert(e.end(), lines.begin(), lines.end()); };
  // Positions 0.5 to 3.5 above the slab top (-3.5): 4, 3, 2, 1 m below the
  // top of the profiles at 1.0. Earth pressure 4 and 6 per metre, residual
  // water 2 and 1, dynamic water 7/8·0.12·10.1·√(4·depth).
  double depth[4], pdw[4], w[3][4];
  for (int i = 0; i <= 3; ++i) {
    depth[i] = 4.0 - i;
    pdw[i] = R(0.875 * 0.12 * 10.1 * std::sqrt(4 * depth[i]), 0.001);
    w[0][i] = R(1.1 * 4 * depth[i] + 1.1 * 2 * depth[i], 0.001);
    w[1][i] = R(6 * depth[i] + depth[i] + (seismic ? pdw[i] : 0), 0.001);
    w[2][i] = R(6 * depth[i], 0.001);
  }
  auto EarthPages = [&](double perMetre, const char* nearBottom) {
    Add({"$0  LG_203.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_204.PFM", "01  PE" + std::to_string(i + 1) + " ＝ ", "02   5.000", std::string("03   ") + nearBottom,
           "04    0.000", "05  " + F(depth[i], 3, 6), "06    0.000", "07  " + F(perMetre * depth[i], 3, 7)});
  };
  // ---- pass 0
  Add({"$0  VT_202.PFM      VT_202A.PZK", "01  a) 常  時"});
  // 20 x 4.9999 / 5 just above the bottom at -4.0.
  EarthPages(4, "20.000");
  Add({"$0  LG_205A.PFM", "00  終局限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.10", "03  1.10",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(w[0][i], 3, 7), "07  1.00",
         "08  " + F(pdw[i], 3, 7)});
  Add({"$0  LG_205A.PFM", "00  使用限界状態"});
  for (int i = 0; i <= 3; ++i)
    Add({"$0  LG_206A.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
         "04  " + F(4 * depth[i], 3, 7), "05  " + F(2 * depth[i], 3, 7), "06  " + F(w[2][i], 3, 7)});
  // ---- pass 1: 30 x 4.9999 / 5; dynamic water and design loads only in
  // the seismic case.
  Add({"$1  VT_202.PFM      VT_202B.PZK", seismic ? "01  b) 地震時" : "01  b) 引き波時"});
  EarthPages(6, "29.999");
  if (seismic) {
    Add({"$0  LG_205E.PFM"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206E.PFM        LG_206E.PZK", "001  Pdw" + std::to_string(i + 1), "002 0.12", "003 10.10",
           "004  4.000", "005 " + F(depth[i], 3, 6), "006 " + F(pdw[i], 3, 7)});
    Add({"$0  LG_205A.PFM", "00  終局限界状態"});
    for (int i = 0; i <= 3; ++i)
      Add({"$0  LG_206D.PFM", "01  P" + kCircled[i], "02  1.00", "03  1.00",
           "04  " + F(6 * depth[i], 3, 7), "05  " + F(depth[i], 3, 7), "06  " + F(w[1][i], 3, 7), "07  1.00",
           "08  " + F(pdw[i], 3, 7)});
  }
  // ---- section forces: moments at the counterforts and at mid-span,
  // shears ±w·L/2
  double md[3][4][2], vd[3][4][2];
  for (int k = 0; k <= 2; ++k)
    for (int i = 0; i <= 3; ++i) {
      md[k][i][0] = R(-0.5 * w[k][i] * kOver * kOver, 0.001);
      md[k][i][1] = R(w[k][i] / 8 * (kSpan * kSpan - 4 * kOver * kOver), 0.001);
      vd[k][i][0] = R(-w[k][i] * kSpan / 2, 0.001);
      vd[k][i][1] = -vd[k][i][0];
    }
  AddRows(ForcesAndPreamble("$1  LG_220B.PFM     LG_220.PZK", w, md, vd, "陸側", "海側"));
  // ---- faces: land side D19 + D22 at 150 (cover 5, d' 5 + 1.11 -> 7),
  // sea side D16 at 200 (cover 7, d' 8)
  const Section wall[2] = {{50, 5, 7, 19.1, 22.2, 150}, {50, 7, 8, 15.9, 0, 200}};
  const char* bars[2] = {" D22  D19", "      D16"};
  const double pitch[2] = {150, 200};
  const double coef[2] = {0.004, 0.0035};
  const double C0[2] = {0.0, 9.0};
  for (int s = 0; s <= 1; ++s) {
    const Section& sec = wall[s];
    Add({"$1  LG_244.PFM", s == 0 ? "01  【陸側鉄筋】" : "01  【海側鉄筋】", "$0  LG_240.PFM"});
    for (int c = 0; c <= 1; ++c) {
      Add({"$0  LG_241D.PFM", c == 0 ? "99  常  時" : "99  地震時"});
      // SwGb 0: the front wall keeps γb 1.1 of the normal case.
      for (int i = 0; i <= 3; ++i) AddRows(BendingRows(i, md[c][i][s], sec, bars[s], fcd[c], 1.1, c == 0 ? 1.1 : 1.0));
    }
    Srv v[4];
    for (int i = 0; i <= 3; ++i) v[i] = Service(sec, coef[s], C0[s], md[2][i][s]);
    Add({"$1  LG_242.PFM", "$0  LG_243D2.PFM"});
    for (int i = 0; i <= 3; ++i)
      AddRows(CrackRows(i, md[2][i][s], sec.cover, pitch[s], s == 0 ? 19.1 : 15.9, coef[s], v[i]));
    // The land side has no surface chloride: no chloride page.
    if (s == 1) {
      Add({"$0  LG_243.PFM", "$0  LG_243I4.PFM"});
      for (int i = 0; i <= 3; ++i) AddRows(ChlorideRows(i, 9.0, sec.cover, v[i]));
    }
    Add({"$0  LG_253.PFM", "$0  LG_253I4.PFM"});
    for (int i = 0; i <= 3; ++i) AddRows(ConcreteRows(i, md[2][i][s], sec.d(), v[i]));
  }
  PrnSub02G::PrintFrontWallG();
  Expect(ChapterTest::Lines("PRINT02G.PDT"), e);
}

TEST_P(WholeCaseSlabChapters, BaseSlabChapter) {
  const bool seismic = GetParam() == 1;
  BaseSlabCase bc;
  bc.seismic = seismic;
  // Sections from the wall's centre line: x 0.25, 1.625, 3.0.
  bc.x[0] = 0.25;
  bc.x[1] = 1.625;
  bc.x[2] = 3.0;
  // Ground reaction: normal 150 -> 90 over the 3.0 m deep block
  // (trapezoidal), seismic 200 falling to nothing at 2.5 m (triangular),
  // pull-back 120 -> 100.
  bc.reaction = [seismic](int c, double at) {
    if (c == 0) return 150 - 20 * at;
    if (seismic) return at > 2.5 ? 0.0 : 200 * (1 - at / 2.5);
    return 120 - 20 * at / 3;
  };
  // Negative uplift 6 from x 1.0 falling to 0 at the heel.
  bc.uplift = [](double at) { return at < 1.0 ? 0.0 : -6 * (3.0 - at) / 2.0; };
  // The reaction of the column the case was computed from.
  bc.reactionTable[0] = {"50  90.000", "51  150.000", "52  1.000"};
  if (seismic) bc.reactionTable[1] = {"50  0.000", "51  200.000", "52  2.500"};
  else bc.reactionTable[1] = {"50  100.000", "51  120.000", "52  0.000"};
  PrnSub03G::PrintBaseSlabG();
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapter(bc));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFrontWalls,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()));

}  // namespace
