/*
 * Tests the one case object that Typedef::BlockInfo() hands out and how its modified flag, its
 * print-file flag and ResultsValid move together. A setter given a new value raises the first and
 * clears the other two, while an equal value leaves all three alone. Writing the flags directly
 * does not touch ResultsValid, and FileNew clears all three.
 */
#include <gtest/gtest.h>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "support/ProgramFixture.h"

namespace {

class CBlockInfoLifecycle : public ProgramFixture {};

TEST_F(CBlockInfoLifecycle, OneInstanceCreatedOnFirstUse) {
  CBlockInfo& a = Typedef::BlockInfo();
  CBlockInfo& b = Typedef::BlockInfo();
  EXPECT_EQ(&a, &b);
  EXPECT_FALSE(a.有効());
  EXPECT_FALSE(a.ModifyFlag());
  EXPECT_FALSE(a.PrintFileFlag());
}

TEST_F(CBlockInfoLifecycle, AChangedValueMarksTheCaseChangedAnEqualOneDoesNot) {
  CBlockInfo& bi = Typedef::BlockInfo();
  bi.SetPrintFileFlag();
  // A nonzero mark, so that a reset to 0 by the setter would show.
  Typedef::BlockInfo().ResultsValid = -1;
  bi.Set丸めSw(bi.丸めSw());
  EXPECT_FALSE(bi.ModifyFlag());
  EXPECT_TRUE(bi.PrintFileFlag());
  EXPECT_EQ(Typedef::BlockInfo().ResultsValid, -1);

  bi.Set丸めSw(1);
  EXPECT_TRUE(bi.ModifyFlag());
  EXPECT_FALSE(bi.PrintFileFlag());
  EXPECT_EQ(Typedef::BlockInfo().ResultsValid, 0);
}

TEST_F(CBlockInfoLifecycle, FlagWritesHaveNoOtherEffect) {
  CBlockInfo& bi = Typedef::BlockInfo();
  Typedef::BlockInfo().ResultsValid = -1;
  bi.SetModifyFlag(true);
  bi.SetPrintFileFlag(true);
  EXPECT_EQ(Typedef::BlockInfo().ResultsValid, -1);
  EXPECT_TRUE(bi.PrintFileFlag());
  bi.FileNew();
  EXPECT_FALSE(bi.ModifyFlag());
  EXPECT_FALSE(bi.PrintFileFlag());
  EXPECT_EQ(Typedef::BlockInfo().ResultsValid, 0);
}

}  // namespace
