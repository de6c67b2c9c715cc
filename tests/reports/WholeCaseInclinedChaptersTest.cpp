// The engine's whole case with an inclined front wall (shape type 2, no
// footing; limitstate/WholeCaseInclined.h) through chapters 2, 3, 5 and 6 of
// the limit-state report, line by line, under 常時＋地震時 and 常時＋引き波時.
// The values are worked out here by hand from the loads of the case, as the
// engine's whole-case tests work them out; the values of the chloride check
// that the engine forms with its own error function are compared within
// its tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/Session.h"
#include "limitstate/WholeCaseInclined.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/CounterfortChapterLimitState.h"
#include "reports/PullOutChapterLimitState.h"
#include "reports/WholeCaseChapterFixture.h"
#include "support/TestLastRun.h"
#include "printfile/ReportFiles.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

// The wall leans back 0.6 m over 4.0 m: psi = atan 0.15 from the vertical.
const double kPsi = std::atan(WholeCaseInclined::kRun / (5.0 - WholeCaseInclined::kFoot));

class WholeCaseInclinedChapters : public WholeCaseChapterFixture<WholeCaseInclined::Set> {};

// The horizontal loads of the vertical wall, then the inclined pages with
// the loads square to the wall (cos psi), from which the forces and checks
// follow.
TEST_P(WholeCaseInclinedChapters, FrontWallChapterTest) {
  ReportFiles::Run run;
  FrontWallChapterLimitState::PrintFrontWallLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT02G.PDT"), FrontWallChapterTest(Seismic(), kPsi));
}

// No backfill and no surcharge over the inclined wall's foot, the mean
// load in the middle section, the sections placed from the foot's width.
TEST_P(WholeCaseInclinedChapters, BaseSlabChapterTest) {
  ReportFiles::Run run;
  BaseSlabChapterLimitState::PrintBaseSlabLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapterTest(SlabLoads::NoFooting(Seismic(), true)));
}

// The loads of the vertical wall's counterfort; the sections square to the
// wall with the bars counted whole, and no effective-height section.
TEST_P(WholeCaseInclinedChapters, CounterfortChapterTest) {
  ReportFiles::Run run;
  CounterfortChapterLimitState::PrintCounterfortLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT05G.PDT"), CounterfortChapterTest(Seismic(), true, 4));
}

// The joint bars carry the largest load square to the wall and the most
// negative design load of the base slab's sections.
TEST_P(WholeCaseInclinedChapters, PullOutChapterTest) {
  // Front wall: 4.0 m below the top of the profiles, 1.1 x (4 + 2) x 4
  // normal; (6 + 1) x 4 + dynamic water 7/8 x 0.12 x 10.1 x √(4 x 4)
  // seismic, 6 x 4 pull-back (earth pressure alone); times cos psi.
  const double wall[2] = {26.4, Seismic() ? 28 + R(0.875 * 0.12 * 10.1 * 4, 0.001) : 24.0};
  const SlabLoads slab = SlabLoads::NoFooting(Seismic(), true);
  double P[2][2];
  for (int c = 0; c <= 1; ++c) {
    P[0][c] = R(wall[c] * std::cos(kPsi), 0.001);
    P[1][c] = -std::min({0.0, slab.w[c][0], slab.w[c][1], slab.w[c][2]});
  }
  ReportFiles::Run run;
  PullOutChapterLimitState::PrintPullOutLimitState(run, Session::CurrentCase(), LastResults());
  Expect(ChapterTest::Lines("PRINT06G.PDT"), PullOutChapterTest(P, Seismic()));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseInclinedChapters, ::testing::Values(1, 2));

}  // namespace
