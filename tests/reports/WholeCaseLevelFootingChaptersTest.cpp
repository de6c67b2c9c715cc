// The engine's whole case on a level footing (limitstate/WholeCaseLevelFooting.h,
// shape type 1) through the base-slab chapter of the limit-state report, line
// by line, under 常時＋地震時 and 常時＋引き波時. The values are worked out by
// hand from the loads of the case (reports/MemberCheckLines.h). Its front wall is
// compared in WholeCaseSlabChaptersTest.cpp, its footing, counterforts and
// joints in WholeCaseFootingChaptersTest.cpp.
#include <gtest/gtest.h>

#include "limitstate/GenRun.h"
#include "limitstate/LimitStateFixture.h"
#include "limitstate/WholeCaseLevelFooting.h"
#include "reports/ChapterTestSupport.h"
#include "reports/HandLines.h"
#include "reports/MemberCheckLines.h"
#include "reports/PrnSub03G.h"

namespace {

using namespace HandLines;
using namespace MemberCheckLines;

class WholeCaseLevelFootingChapters : public LimitStateFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LimitStateFixture::SetUp();
    WholeCaseLevelFooting::Set(static_cast<std::int16_t>(GetParam()));
    ASSERT_EQ(Block().DataCheck(true), 0);
    GenRun::RunAll();
  }
};

// The base slab behind the footing: the same loads as behind the sloped
// footing (SlabLoads::Footing).
TEST_P(WholeCaseLevelFootingChapters, BaseSlabChapter) {
  PrnSub03G::PrintBaseSlabG();
  Expect(ChapterTest::Lines("PRINT03G.PDT"), BaseSlabChapter(SlabLoads::Footing(GetParam() == 1)));
}

INSTANTIATE_TEST_SUITE_P(Patterns, WholeCaseLevelFootingChapters, ::testing::Values(1, 2));

}  // namespace
