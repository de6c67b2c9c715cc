// The engine's whole case without footing (limitstate/WholeCase.h, shape
// type 3) through chapters 2 and 3 of the limit-state report (chapter 2
// also of the case with a footing, shape type 0), line by line, under
// 常時＋地震時 and 常時＋引き波時. The values are worked out here by hand from
// the loads of the case, as the engine's whole-case test works them out;
// the values of the chloride check that the engine forms with its own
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
#include "reports/MemberCheckLines.h"
#include "reports/PrnSub02G.h"
#include "reports/PrnSub03G.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

// The second-case pattern; the front wall also of the case with a footing
// (shape type 0), whose front wall is the same.
class WholeCaseSlabChapters : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    WholeCase::Set(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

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
  PrnSub02G::PrintFrontWallG();
  Expect(ChapterTest::Lines("PRINT02G.PDT"), FrontWallChapter(std::get<0>(GetParam()) == 1, 0.0));
}

TEST_P(WholeCaseSlabChapters, BaseSlabChapter) {
  PrnSub03G::PrintBaseSlabG();
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapter(GetParam() == 1, false));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseSlabChapters, ::testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(PatternsAndShapes, WholeCaseFrontWalls,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()));

}  // namespace
