// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapters 2 and 3 of the limit-state report (chapter 2
// also of the cases with a sloped and a level footing, shape types 0 and
// 1), line by line, under 常時＋地震時 and 常時＋引き波時. The values are
// worked out by hand from the loads of the case (reports/MemberCheckLines.h),
// as the engine's whole-case test works them out; the values of the
// chloride check that the engine forms with its own error function are
// compared within its tolerance.
#include <gtest/gtest.h>

#include <tuple>

#include "design/Session.h"
#include "limitstate/WholeCase.h"
#include "limitstate/WholeCaseFooting.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/FrontWallChapterLimitState.h"
#include "reports/BaseSlabChapterLimitState.h"
#include "reports/WholeCaseChapterFixture.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

// The second-case pattern; the front wall also of the cases with a sloped
// and a level footing (shape types 0 and 1), whose front wall is the same.
class WholeCaseSlabChapters : public WholeCaseChapterFixture<WholeCase::Set> {};

class WholeCaseFrontWalls : public WholeCaseFixtureBase<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    const int shape = std::get<1>(GetParam());
    Calculate(shape == 0 ? WholeCaseFooting::Set : shape == 1 ? WholeCaseLevelFooting::Set : WholeCase::Set,
              std::get<0>(GetParam()));
  }
};

TEST_P(WholeCaseFrontWalls, FrontWallChapterTest) {
  FrontWallChapterLimitState::PrintFrontWallG(Session::CurrentCase());
  Expect(ChapterTest::Lines("PRINT02G.PDT"), FrontWallChapterTest(std::get<0>(GetParam()) == 1, 0.0));
}

TEST_P(WholeCaseSlabChapters, BaseSlabChapterTest) {
  BaseSlabChapterLimitState::PrintBaseSlabG(Session::CurrentCase());
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapterTest(SlabLoads::NoFooting(Seismic(), false)));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFrontWalls,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(3, 0, 1)));

}  // namespace
