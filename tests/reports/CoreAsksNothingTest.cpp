// The core holds data and asks nothing: the input check, the calculate
// command and the report run hand back what the engineer is to be told
// and take what the engineer chose, with the platform's user interface
// replaced by one that fails the test when anything asks through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/Session.h"
#include "platform/Platform.h"
#include "reports/CounterfortTrace.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "support/ReactionBoundAside.h"
#include "support/TestLastRun.h"

namespace {

// Every question or message fails the test that reached it; the busy
// pointer and the event pump are no questions.
class NoQuestions : public Platform::UserInterface {
 public:
  Platform::Answer MessageBox(const std::string& text, Platform::Buttons, Platform::Icon, const std::string&) override {
    ADD_FAILURE() << "message box reached from the core: " << text;
    return Platform::Answer::OK;
  }
  Platform::Answer Question(const std::string& text, Platform::Buttons, Platform::Icon, const std::string&,
                            Platform::Answer) override {
    ADD_FAILURE() << "question reached from the core: " << text;
    return Platform::Answer::No;
  }
  std::optional<Platform::FileDialogResult> FileDialog(const Platform::FileDialogRequest& request) override {
    ADD_FAILURE() << "file dialog reached from the core: " << request.title;
    return std::nullopt;
  }
  std::optional<Platform::HangingBarDiameters> HangingBarDialog(const Platform::HangingBarRequest&) override {
    ADD_FAILURE() << "hanging-bar dialog reached from the core";
    return std::nullopt;
  }
  void PushBusy() override {}
  void PopBusy() override {}
  void PumpEvents() override {}
};

class CoreAsksNothing : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    kept_ = Platform::Current();
    Platform::Services s = kept_;
    s.ui = &noQuestions_;
    Platform::Install(s);
  }
  void TearDown() override {
    Platform::Install(kept_);
    ReportFixture::TearDown();
  }
  ReportRun::Outcome Calculate() {
    DisownResults();
    Block().SetPrintFileFlag(false);
    return ReportRun::Calculate(Block(), TestLastRun());
  }

 private:
  NoQuestions noQuestions_;
  Platform::Services kept_;
};

const char* const kTopLengthened = "扶壁頂長さがハンチ厚より短い！\n長さをハンチ厚に調整します";
const char* const kBackHeightLengthened = "扶壁背面高さは0.0またはハンチ厚より高くなければなりません\n高さをハンチ厚に調整します";

// Every whole case under both methods, and the fixture's case of every
// shape with its hanging bars: checked, calculated and written without a
// word, the bars the design proposes adopted.
TEST_F(CoreAsksNothing, EveryWholeCaseIsCheckedCalculatedAndWrittenWithoutAQuestion) {
  const ReactionBoundAside reactionBoundAside;
  for (const WholeCases::Row& row : WholeCases::kRows)
    for (std::int16_t method : {0, 1}) {
      WholeCases::Set(row, 1, method);
      const ReportRun::Outcome o = Calculate();
      EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      EXPECT_TRUE(o.messages.empty()) << o.messages.front();
    }
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << shape << " " << method);
      Block().FileNew();
      MakeValidCase({shape, 0, 1, method});
      // Chapter 7 needs the engineer's diameters: none were given, so the
      // run takes the proposal, the one the dialog preselects.
      const ReportRun::Prepared asked = ReportRun::Prepare(Block(), TestLastRun());
      ASSERT_TRUE(asked.hangingBarQuestion.has_value());
      const ReportRun::Outcome o = Calculate();
      ASSERT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
      EXPECT_TRUE(o.messages.empty()) << o.messages.front();
      EXPECT_EQ(o.hangingBars.diameter[0], asked.hangingBarQuestion->adoptedFrontWall);
    }
}

// The counterfort lengthened to the haunch, and a refusal: the messages
// come back in the order the window shows them, the case adjusted as
// before.
TEST_F(CoreAsksNothing, TheCheckHandsBackItsAdjustmentsAndItsRefusal) {
  MakeValidCase({0, 0, 1, 0});
  const double haunch = Block().寸法(13);
  ASSERT_GT(haunch, 0.1);
  Block().Set寸法(14, haunch - 0.05);
  Block().Set寸法(15, haunch - 0.05);
  ReportRun::Outcome o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written);
  EXPECT_EQ(o.messages, (std::vector<std::string>{kTopLengthened, kBackHeightLengthened}));
  EXPECT_DOUBLE_EQ(Block().寸法(14), haunch);
  EXPECT_DOUBLE_EQ(Block().寸法(15), haunch);

  // Refused: the refusal's text is the last message, and nothing is
  // written.
  Block().Set形状標高(0, Block().形状標高(3) - 1.0);
  o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Refused);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_FALSE(o.messages.back().empty());
  EXPECT_EQ(o.messages.back(), Block().RefusalText());
}

// The diameters chosen before the run are those chapter 7 adopts; a
// dialog cancelled before the run stops it at chapter 7, no fault to tell.
TEST_F(CoreAsksNothing, TheRunTakesTheDiametersChosenBeforeIt) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    Block().FileNew();
    MakeValidCase({0, 0, 1, method});
    DisownResults();
    ReportRun::Prepared chosen = ReportRun::Prepare(Block(), TestLastRun());
    ASSERT_TRUE(chosen.hangingBarQuestion.has_value());
    chosen.adoptedHangingBars = Platform::HangingBarDiameters{32, 32};
    HangingBarResult bars;
    auto failure = ReportRun::WriteReport(Block(), TestLastRun(), bars, std::move(chosen));
    ASSERT_FALSE(failure.has_value()) << failure->Message();
    EXPECT_EQ(bars.diameter[0], 32);

    DisownResults();
    ReportRun::Prepared cancelled = ReportRun::Prepare(Block(), TestLastRun());
    cancelled.cancelled = true;
    failure = ReportRun::WriteReport(Block(), TestLastRun(), bars, std::move(cancelled));
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->cancelled);
    EXPECT_EQ(failure->step, "第7章 吊り鉄筋の設計");
    EXPECT_FALSE(std::filesystem::exists(PrintPath("PRINT08.PDT")));
    EXPECT_FALSE(Block().PrintFileFlag());
  }
}

// The counterfort trace that cannot be written (a folder in the way of its
// file) is told as a notice the window shows; the run goes on.
TEST_F(CoreAsksNothing, AnUnwritableTraceIsANoticeOfTheRun) {
  MakeValidCase({0, 0, 1, 1});
  std::filesystem::create_directories(Session::PrintFolder / CounterfortTrace::kFileName / "in the way");
  const ReportRun::Outcome o = Calculate();
  EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
  ASSERT_EQ(o.notices.size(), 1u);
  EXPECT_NE(o.notices[0].find("FUHEKI_K.CSV ﾌｧｲﾙに書き込めません。\n原因: "), std::string::npos) << o.notices[0];
  std::filesystem::remove_all(Session::PrintFolder / CounterfortTrace::kFileName);
}

}  // namespace
