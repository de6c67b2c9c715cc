// Chapter 6 under the allowable stress method, "PRINT06.PDT": the whole
// file of a small case against the text worked out for it by hand, the bar
// texts and the relation sign of the bar stress.
#include <string>
#include <vector>

#include "allowable/PullOutCheck.h"
#include "allowable/WholeCaseFixture.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "reports/ChapterTestSupport.h"
#include "reports/PullOutChapter.h"
#include "reports/WholeCaseChapterLines.h"
#include "printfile/ReportFiles.h"

namespace {

using ChapterTest::ExpectLines;
using ChapterTest::Lines;

class PullOutChapterTest : public WholeCaseFixture {
 protected:
  std::vector<std::string> Write() {
    ReportFiles::Run run;
    PullOutChapter::PrintPullOut(run, Session::CurrentCase());
    return Lines("PRINT06.PDT");
  }
  // The line of key in the file.
  std::string Line(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& l : lines)
      if (l.rfind(key, 0) == 0) return l;
    return "<none>";
  }
};

// The case of the allowable-stress whole-case test, whose pull-out values
// were worked out there: front wall D16 / D13 at 250, base slab D13 at 150.
TEST_F(PullOutChapterTest, WholeCaseLineByLine) {
  ExpectLines(Write(), WholeCaseLines::PullOut());
}

TEST_F(PullOutChapterTest, BarTextKeepsTheEnteredOrder) {
  const struct {
    std::int16_t main, alternate;
    const char* line;
  } cases[] = {{4, 5, "015 D16  D19"}, {5, 4, "015 D19  D16"}, {4, 4, "015 D16"}, {4, 0, "015 D16"}};
  for (const auto& c : cases) {
    Block().Set抜出鉄筋種別(0, 0, c.main);
    Block().Set抜出鉄筋種別(0, 1, c.alternate);
    EXPECT_EQ(Line(Write(), "015 "), c.line);
  }
}

// The sign of the bar stress against σsa and its verdict (σs 56.9 here):
// within σsa, equal included, it holds; beyond it, or a joint without bars
// that has to carry a tension, does not, and the latter is said to be
// without bars.
TEST_F(PullOutChapterTest, RelationSignAndVerdict) {
  DesignCase& bi = Block();
  auto expectJudged = [&](const std::vector<std::string>& lines, const char* sign, const char* verdict) {
    EXPECT_EQ(Line(lines, "021 "), std::string("021 ") + sign);
    EXPECT_EQ(Line(lines, "023 "), std::string("023 ") + verdict);
  };
  // σs compared as the check returns it.
  bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, PullOutCheck(bi, 0).sigmaS);
  expectJudged(Write(), "＝", "OK");
  bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 56.8);
  expectJudged(Write(), "＞", "NG");
  bi.Set許容応力度(許容応力度項目::鉄筋許容引張応力度, 196);
  expectJudged(Write(), "＜", "OK");

  bi.Set抜出鉄筋ピッチ(0, 0);
  std::vector<std::string> lines = Write();
  EXPECT_EQ(Line(lines, "019 "), "019     0.00");
  EXPECT_EQ(Line(lines, "020 "), "020    0.0");
  expectJudged(lines, "＞", "NG");
  // ... and says so beside its bar area.
  EXPECT_EQ(Line(lines, "022 "), "022 鉄筋なし");
  // The base slab's joint is judged on its own.
  EXPECT_EQ(Line(lines, "041 "), "041 ＜");
  EXPECT_EQ(Line(lines, "043 "), "043 OK");

  // No front-wall position, so no load on the joint: nothing to carry,
  // and nothing checked.
  for (std::int16_t k = 0; k <= 3; ++k) bi.Set検討前壁(k, Numerics::NoValue);
  lines = Write();
  EXPECT_EQ(Line(lines, "013 "), "013    0.000");
  expectJudged(lines, "＜", "－");
  EXPECT_EQ(Line(lines, "022 "), "<none>");
  // Bars at their pitch again: nothing missing to say.
  bi.Set抜出鉄筋ピッチ(0, 250);
  EXPECT_EQ(Line(Write(), "022 "), "<none>");
}

// A front wall without a check position gives its joint no load: the
// joint reads p = 0 with no verdict, and the chapter says it is not
// checked; the base slab's joint is checked as before.
TEST_F(PullOutChapterTest, FrontWallJointWithoutPositionIsNotChecked) {
  const std::string verdict = Line(Write(), "043 ");
  for (std::int16_t k = 0; k <= 3; ++k) Block().Set検討前壁(k, Numerics::NoValue);
  const std::vector<std::string> lines = Write();
  EXPECT_EQ(Line(lines, "011 "), "011    0.000");
  EXPECT_EQ(Line(lines, "023 "), "023 －");
  EXPECT_EQ(Line(lines, "043 "), verdict);
  EXPECT_EQ(lines.back(), "$0  VT_602N.PFM");
  Block().Set検討前壁(0, 0.5);
  const std::vector<std::string> checked = Write();
  EXPECT_NE(Line(checked, "023 "), "023 －");
  EXPECT_NE(checked.back(), "$0  VT_602N.PFM");
}

}  // namespace
