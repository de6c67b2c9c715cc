// The general drawing as report chapter 1 writes it in a report run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/Session.h"
#include "figures/block/BlockViews.h"
#include "reports/ConditionsChapter.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"

namespace {

class GeneralDrawingChapterTest : public ReportFixture {};

TEST_F(GeneralDrawingChapterTest, SectionFrontAndPlanAtTheSectionScale) {
  MakeValidCase();  // B 4, H 5, depth 4 + footing 1: the common scale is 1500 / 5 = 300
  ASSERT_FALSE(ReportRun::WriteReport(Session::ChosenPrintFolder(), Session::CurrentCase(), TestLastRun(), TestReportState(), TestHangingBars()).has_value());
  const std::vector<std::string> lines = Lines("VT_108.PZK");
  ASSERT_GT(lines.size(), 200u);
  EXPECT_EQ(lines[0], "一般形状図");
  EXPECT_EQ(lines[1], "40 58");
  // The section from the wall foot (1.0, 0.7) up its front face, lower-left
  // corner at (2500, 2400); the front view's lower-right corner at
  // (1800, 2400); the plan's upper-left corner at (2500, 3300).
  EXPECT_EQ(lines[2], "L 2800 2190 2800 0900 0 05");
  const auto front = std::find(lines.begin(), lines.end(), "L 0600 2400 0600 0900 0 05");
  const auto plan = std::find(lines.begin(), lines.end(), "L 2500 4500 2500 3300 0 05");
  ASSERT_NE(front, lines.end());
  ASSERT_NE(plan, lines.end());
  EXPECT_LT(front, plan);
}

}  // namespace
