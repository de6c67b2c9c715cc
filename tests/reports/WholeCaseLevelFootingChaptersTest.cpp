// The engine's whole case on a level footing (limitstate/WholeCaseLevelFooting.h,
// shape type 1) through the base-slab chapter of the limit-state report, line
// by line, under 常時＋地震時 and 常時＋引き波時. The values are worked out by
// hand from the loads of the case (WholeCaseSlabLines.h). Its front wall is
// compared in WholeCaseSlabChaptersTest.cpp, its footing, counterforts and
// joints in WholeCaseFootingChaptersTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/PrnSub03G.h"
#include "reports/WholeCaseSlabLines.h"

namespace {

using namespace HandLines;

class WholeCaseLevelFootingChapters : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    WholeCaseLevelFooting::Set(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

TEST_P(WholeCaseLevelFootingChapters, BaseSlabChapter) {
  const bool seismic = GetParam() == 1;
  // Sections from the toe: the wall's centre line 1.0 + 0.25, midway to the
  // heel and the heel at 4.0. Reaction 150 -> 90 over the 4.0 m deep block
  // (normal), 200 over 2.5 m and nothing beyond (seismic), 120 -> 40
  // (pull-back); negative uplift 6 from x 1.0 falling to 0 at the heel, in
  // the normal case only.
  const WholeCaseSlabLines::SlabLoads loads{
      seismic,
      {1.25, 2.625, 4.0},
      [seismic](int c, double at) {
        if (c == 0) return R(150 - 60 * at / 4, 0.001);
        if (seismic) return at > 2.5 ? 0.0 : R(200 * (1 - at / 2.5), 0.001);
        return R(120 - 80 * at / 4, 0.001);
      },
      [](double at) { return at < 1.0 ? 0.0 : -R(6 * (4.0 - at) / 3.0, 0.001); },
      {{150, 90, 1}, {seismic ? 200.0 : 120.0, seismic ? 0.0 : 40.0, seismic ? 2.5 : 0.0}}};
  const std::vector<Line> e = WholeCaseSlabLines::BaseSlabChapterLines(loads);
  PrnSub03G::PrintBaseSlabG();
  Expect(ChapterTest::Lines("PRINT03G.PDT"), e);
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseLevelFootingChapters, ::testing::Values(1, 2));

}  // namespace
