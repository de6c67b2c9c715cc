#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "support/ProgramFixture.h"

namespace {

class DesignCaseLifecycle : public ProgramFixture {};

TEST_F(DesignCaseLifecycle, OneInstanceCreatedOnFirstUse) {
  DesignCase& a = Session::CurrentCase();
  DesignCase& b = Session::CurrentCase();
  EXPECT_EQ(&a, &b);
  EXPECT_FALSE(a.有効());
  EXPECT_FALSE(a.Edited());
  EXPECT_FALSE(a.PrintFileFlag());
}

TEST_F(DesignCaseLifecycle, AChangedValueMarksTheCaseChangedAnEqualOneDoesNot) {
  DesignCase& bi = Session::CurrentCase();
  bi.SetPrintFileFlag();
  Session::CurrentCase().ResultsValid = -1;
  bi.Set丸めSw(bi.丸めSw());
  EXPECT_FALSE(bi.Edited());
  EXPECT_TRUE(bi.PrintFileFlag());
  EXPECT_EQ(Session::CurrentCase().ResultsValid, -1);

  bi.Set丸めSw(1);
  EXPECT_TRUE(bi.Edited());
  EXPECT_FALSE(bi.PrintFileFlag());
  EXPECT_EQ(Session::CurrentCase().ResultsValid, 0);
}

TEST_F(DesignCaseLifecycle, FlagWritesHaveNoOtherEffect) {
  DesignCase& bi = Session::CurrentCase();
  Session::CurrentCase().ResultsValid = -1;
  bi.SetEdited(true);
  bi.SetPrintFileFlag(true);
  EXPECT_EQ(Session::CurrentCase().ResultsValid, -1);
  EXPECT_TRUE(bi.PrintFileFlag());
  bi.FileNew();
  EXPECT_FALSE(bi.Edited());
  EXPECT_FALSE(bi.PrintFileFlag());
  EXPECT_EQ(Session::CurrentCase().ResultsValid, 0);
}

}  // namespace
