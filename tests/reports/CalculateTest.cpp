// The calculate command below the window: the check, the move of the check
// positions, the report run, and which of them ended it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "support/TestLastRun.h"

namespace {

using Step = ReportRun::Outcome::Step;

class CalculateTest : public ReportFixture {
 protected:
  std::map<std::string, std::string> Report() {
    std::map<std::string, std::string> files;
    for (const std::string& name : PdtFiles()) files[name] = Bytes(name);
    return files;
  }
};

// A blank check position between entered ones: the calculation numbers the
// sections as a case typed without the gap, with the same bars, under both
// methods (front wall blank, 0.5, blank, 2.0; counterfort ⑤ blank, ⑥ 1.5).
TEST_F(CalculateTest, PositionsWithGapsAreReportedAsThoseTypedInOrder) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    // Front-wall pitches 150 and 200 at the entered positions, 300 at the
    // blank ones; counterfort bars 4 D25 at the section entered.
    auto bars = [&](int entered0, int entered1, int blank0, int blank1, int counterfort, int spare) {
      DesignCase& b = Block();
      const std::int16_t pitch[4] = {150, 200, 300, 300};
      const int row[4] = {entered0, entered1, blank0, blank1};
      for (int k = 0; k < 4; ++k) {
        b.Set前壁鉄筋ピッチ(static_cast<std::int16_t>(row[k]), pitch[k]);
        Session::CurrentCase().FrontWallBarPitch[row[k]][0] = pitch[k];
      }
      b.Set扶壁鉄筋種別(static_cast<std::int16_t>(counterfort), 0, 7);
      b.Set扶壁鉄筋本数(static_cast<std::int16_t>(counterfort), 0, 4);
      Session::CurrentCase().CounterfortBarKind[0][counterfort] = 7;
      Session::CurrentCase().CounterfortBarCount[0][counterfort] = 4;
      b.Set扶壁鉄筋種別(static_cast<std::int16_t>(spare), 0, 5);
      b.Set扶壁鉄筋本数(static_cast<std::int16_t>(spare), 0, 2);
      Session::CurrentCase().CounterfortBarKind[0][spare] = 5;
      Session::CurrentCase().CounterfortBarCount[0][spare] = 2;
    };

    Block().FileNew();
    MakeValidCase({0, 0, 1, method});
    for (std::int16_t i = 0; i < 4; ++i) Block().Set検討前壁(i, i == 0 ? 0.5 : i == 1 ? 2.0 : 1E-10);
    Block().Set検討扶壁(0, 1.5);
    Block().Set検討扶壁(1, 1E-10);
    bars(0, 1, 2, 3, 1, 2);
    ReportRun::Outcome inOrder = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    ASSERT_EQ(inOrder.step, Step::Written) << (inOrder.failure ? inOrder.failure->Message() : "");
    EXPECT_FALSE(inOrder.moved);
    const auto expected = Report();

    Block().FileNew();
    MakeValidCase({0, 0, 1, method});
    const double typed[4] = {1E-10, 0.5, 1E-10, 2.0};
    for (std::int16_t i = 0; i < 4; ++i) Block().Set検討前壁(i, typed[i]);
    Block().Set検討扶壁(0, 1E-10);
    Block().Set検討扶壁(1, 1.5);
    bars(1, 3, 0, 2, 2, 1);
    const ReportRun::Outcome gaps = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    ASSERT_EQ(gaps.step, Step::Written) << (gaps.failure ? gaps.failure->Message() : "");
    EXPECT_TRUE(gaps.moved);
    EXPECT_EQ(Block().検討前壁(0), 0.5);
    EXPECT_EQ(Block().検討前壁(1), 2.0);
    EXPECT_EQ(Block().検討扶壁(0), 1.5);
    const auto written = Report();
    ASSERT_EQ(written.size(), expected.size());
    for (const auto& [name, bytes] : expected) EXPECT_TRUE(written.at(name) == bytes) << name;
  }
}

// Each way the command ends, what it did and what it hands to the window.
TEST_F(CalculateTest, SaysWhichStepEndedIt) {
  MakeValidCase();
  int runs = 0;
  std::optional<ReportRun::Failure> fail;
  const ReportRun::Writer writer = [&](DesignCase&, LastRun&, HangingBarResult&) -> std::optional<ReportRun::Failure> {
    ++runs;
    if (fail) return fail;
    TestReportState().WrittenFor(Block());
    return std::nullopt;
  };

  ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState(), writer);
  EXPECT_EQ(o.step, Step::Written);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
  EXPECT_TRUE(platform->ui.Texts().empty());

  o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState(), writer);
  EXPECT_EQ(o.step, Step::Current);
  EXPECT_EQ(runs, 1) << "a current report is not written again";

  // A failing run: the failure handed back, the report no longer current.
  Block().Set業務名称("変更");
  fail = ReportRun::Failure{"第3章 底版の設計", "PRINT03.PDT", "原因"};
  o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState(), writer);
  EXPECT_EQ(o.step, Step::Failed);
  ASSERT_TRUE(o.failure.has_value());
  EXPECT_EQ(o.failure->Message(), "計算・帳票作成を中断しました。\n\n第3章 底版の設計\nファイル: PRINT03.PDT\n原因: 原因");
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
  EXPECT_EQ(runs, 2);
  fail.reset();

  // A hard input error: its message handed back for the window to show
  // (the core shows nothing), the input named, no run.
  Block().Set寸法(寸法項目::全高さ, 1E-10);
  platform->ui.messages.clear();
  o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState(), writer);
  EXPECT_EQ(o.step, Step::Refused);
  EXPECT_EQ(o.input.member, "寸法");
  EXPECT_EQ(o.input.index1, 1);
  EXPECT_EQ(o.messages.size(), 1u);
  EXPECT_TRUE(platform->ui.Texts().empty());
  EXPECT_EQ(runs, 2);
  Block().Set寸法(寸法項目::全高さ, 5.0);

  // Earth pressure left incomplete: invalid, the point named, no run.
  Block().Set荷重土圧(1, 16, 1E-10);
  platform->ui.messages.clear();
  o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState(), writer);
  EXPECT_EQ(o.step, Step::Invalid);
  EXPECT_EQ(o.input.member, "荷重土圧");
  EXPECT_EQ(o.input.index1, 1);
  EXPECT_EQ(o.messages, std::vector<std::string>{"土圧荷重（常時）が入力不足です。"});
  EXPECT_TRUE(platform->ui.Texts().empty());
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(TestReportState().IsWrittenFor(Block()));
}

// The program's own report run: the report is in the print folder.
TEST_F(CalculateTest, WritesTheReportWithTheProgramsRun) {
  MakeValidCase();
  const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
  ASSERT_EQ(o.step, Step::Written) << (o.failure ? o.failure->Message() : "");
  EXPECT_TRUE(TestReportState().IsWrittenFor(Block()));
  EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT01.PDT")));
  EXPECT_TRUE(std::filesystem::exists(PrintPath("PRINT09.PDT")));
}

}  // namespace
