/*
 * Tests that CompareSign compares two numbers as they print in the current case, to three decimals
 * here, so 1.0004 against 1.0 gives ＝ while 1.0006 prints as 1.001 and gives ＞.
 */
#include "design/CompareSign.h"

#include <gtest/gtest.h>

#include "base/Numerics.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class FormatCompareSign : public ProgramFixture {};

TEST_F(FormatCompareSign, ComparesTheValuesAsPrinted) {
  EXPECT_EQ(CompareSign(Session::CurrentCase(), 1.0004, 1.0), "＝");
  EXPECT_EQ(CompareSign(Session::CurrentCase(), 1.0006, 1.0), "＞");
  EXPECT_EQ(CompareSign(Session::CurrentCase(), 1.0, 1.0006), "＜");
  EXPECT_EQ(CompareSign(Session::CurrentCase(), -2, -1), "＜");
  EXPECT_EQ(CompareSign(Session::CurrentCase(), Numerics::NoValue, 0), "＝");  // blanks read as 0
  EXPECT_EQ(CompareSign(Session::CurrentCase(), -0.0004, 0), "＝");          // "-0.000" reads as 0
}

}  // namespace
