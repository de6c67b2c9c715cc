// The engine's whole case with a sloped footing (limitstate/
// WholeCaseFooting.h, shape type 0) through chapter 3 of the limit-state
// report, the base slab behind the footing, line by line, under 常時＋地震時
// and 常時＋引き波時. The values are worked out by hand from the loads of the
// case (reports/SlabChapterLines.h); the values of the chloride check that
// the engine forms with its own error function are compared within its
// tolerance.
#include <gtest/gtest.h>

#include <cstdint>

#include "limitstate/WholeCaseFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub03G.h"
#include "reports/SlabChapterLines.h"
#include "reports/WholeCaseChapterFixture.h"

namespace {

class WholeCaseFootingSlabChapter : public WholeCaseChapterFixture<WholeCaseFooting::Set> {};

TEST_P(WholeCaseFootingSlabChapter, BaseSlabChapter) {
  const bool seismic = GetParam() == 1;
  SlabChapterLines::BaseSlabCase bc;
  bc.seismic = seismic;
  // The block is 4.0 m deep with the 1.0 m footing in front: the sections
  // lie at the wall's centre line (1.0 + 0.25), the heel (4.0) and halfway.
  bc.x[0] = 1.25;
  bc.x[1] = 2.625;
  bc.x[2] = 4.0;
  // Ground reaction over the whole depth from the toe: normal 150 -> 90
  // (trapezoidal), seismic 200 falling to nothing at 2.5 m (triangular),
  // pull-back 120 -> 40 (key 64, the column the second case is computed
  // from under this pattern).
  bc.reaction = [seismic](int c, double at) {
    if (c == 0) return 150 - 60 * at / 4;
    if (seismic) return at > 2.5 ? 0.0 : 200 * (1 - at / 2.5);
    return 120 - 80 * at / 4;
  };
  // Negative uplift 6 from x 1.0 falling to 0 at the heel (4.0).
  bc.uplift = [](double at) { return at < 1.0 ? 0.0 : -6 * (4.0 - at) / 3.0; };
  bc.reactionTable[0] = {"50  90.000", "51  150.000", "52  1.000"};
  if (seismic) bc.reactionTable[1] = {"50  0.000", "51  200.000", "52  2.500"};
  else bc.reactionTable[1] = {"50  40.000", "51  120.000", "52  0.000"};

  PrnSub03G::PrintBaseSlabG();
  HandLines::Expect(ChapterTest::Lines("PRINT03G.PDT"), SlabChapterLines::BaseSlabChapter(bc));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseFootingSlabChapter, ::testing::Values(1, 2));

}  // namespace
