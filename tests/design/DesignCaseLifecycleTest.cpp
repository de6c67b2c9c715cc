/*
 * Checks that the session hands out one shared case, and how its edited flag, the report's written
 * mark and the counting results move together. A changed value sets the flag and drops the other
 * two, and a new file clears all three.
 */
#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "support/ProgramFixture.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace {

class DesignCaseLifecycle : public ProgramFixture {};

TEST_F(DesignCaseLifecycle, OneInstanceCreatedOnFirstUse) {
  DesignCase& a = Session::CurrentCase();
  DesignCase& b = Session::CurrentCase();
  EXPECT_EQ(&a, &b);
  EXPECT_FALSE(CheckPasses(a));
  EXPECT_FALSE(a.Edited());
  EXPECT_FALSE(TestReportState().IsWrittenFor(a));
}

TEST_F(DesignCaseLifecycle, AChangedValueMarksTheCaseChangedAnEqualOneDoesNot) {
  DesignCase& bi = Session::CurrentCase();
  TestReportState().WrittenFor(bi);
  CountResults();
  // Writing back the value just read keeps the test independent of the default.
  bi.Set丸めSw(bi.丸めSw());
  EXPECT_FALSE(bi.Edited());
  EXPECT_TRUE(TestReportState().IsWrittenFor(bi));
  EXPECT_TRUE(ResultsCount());

  bi.Set丸めSw(1);
  EXPECT_TRUE(bi.Edited());
  EXPECT_FALSE(TestReportState().IsWrittenFor(bi));
  EXPECT_FALSE(ResultsCount());
}

TEST_F(DesignCaseLifecycle, FlagWritesHaveNoOtherEffect) {
  DesignCase& bi = Session::CurrentCase();
  CountResults();
  // Setting the flag directly, unlike changing a value, leaves the results counting.
  bi.SetEdited(true);
  TestReportState().WrittenFor(bi);
  EXPECT_TRUE(ResultsCount());
  EXPECT_TRUE(TestReportState().IsWrittenFor(bi));
  bi.FileNew();
  EXPECT_FALSE(bi.Edited());
  EXPECT_FALSE(TestReportState().IsWrittenFor(bi));
  EXPECT_FALSE(ResultsCount());
}

}  // namespace
