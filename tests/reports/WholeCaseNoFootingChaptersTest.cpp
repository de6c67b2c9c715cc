// The engine's whole case without footing (limitstate/WholeCaseNoFooting.h,
// shape type 3) through chapters 5 and 6 of the limit-state report, the
// counterforts and the pull-out of their joint bars, line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out by hand from the
// loads of the case (reports/MemberCheckLines.h).
#include <gtest/gtest.h>

#include <cstdint>

#include "design/Session.h"
#include "limitstate/WholeCaseNoFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapterLimitState.h"
#include "reports/WholeCaseChapterFixture.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"

namespace {

using HandLines::R;

class WholeCaseNoFootingChapters : public WholeCaseChapterFixture<WholeCaseNoFooting::Set> {};

TEST_P(WholeCaseNoFootingChapters, CounterfortChapterTest) {
  // The counterforts stand on the base slab as in the case with a footing:
  // the same back edge from 1.0 m behind the wall's front face at the crown
  // to the heel 0.5 m above the slab's underside, the same loads and
  // sections. Without the footing chapter the counterfort chapter is
  // chapter 4.
  ReportFiles::Run run;
  CounterfortChapterLimitState::PrintCounterfortLimitState(run, Session::CurrentCase(), LastResults());
  HandLines::Expect(ChapterTest::Lines("PRINT05G.PDT"),
                    MemberCheckLines::CounterfortChapterTest(Seismic(), false, 4));
}

TEST_P(WholeCaseNoFootingChapters, PullOutChapterTest) {
  const bool seismic = Seismic();
  // Front wall: the largest design load, 4.0 m below the top of the
  // profiles: 1.1 x (4 + 2) x 4 normal; (6 + 1) x 4 + dynamic water
  // 7/8 x 0.12 x 10.1 x √(4 x 4) seismic, 6 x 4 pull-back (earth pressure alone).
  // Base slab at x 0.25, 1.625 and 3.0, dead load -102, water 50.5, back
  // earth pressure 0, -6, -12 and friction 6, 3, 0 in the second case:
  //   seismic (200 over 2.5 m, surcharge 5): 129.5, 10.5, -68.5;
  //   pull-back (120 -> 100 over 3.0 m, surcharge 3): 69.833, 51.667, 33.5;
  //   normal (factored): 124.05, 80.775, 45.75.
  // Only the seismic case pulls at the base slab: 68.5 at the heel.
  const double P[2][2] = {{26.4, seismic ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 24.0},
                          {0.0, seismic ? 68.5 : 0.0}};
  ReportFiles::Run run;
  PullOutChapterLimitState::PrintPullOutLimitState(run, Session::CurrentCase(), LastResults());
  HandLines::Expect(ChapterTest::Lines("PRINT06G.PDT"), MemberCheckLines::PullOutChapterTest(P, seismic));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseNoFootingChapters, ::testing::Values(1, 2));

}  // namespace
