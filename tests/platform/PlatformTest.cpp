#include <gtest/gtest.h>

#include "design/Typedef.h"
#include "platform/Fakes.h"
#include "support/ProgramFixture.h"

namespace {

class PlatformTest : public ProgramFixture {};

TEST_F(PlatformTest, MessageBoxesReachTheFakeWithTheApplicationTitle) {
  Platform::MsgBox("計算終了");
  platform->ui.Answer(Platform::Answer::No);
  EXPECT_EQ(Platform::MsgBox("保存しますか", Platform::Buttons::YesNoCancel, Platform::Icon::Question),
            Platform::Answer::No);
  ASSERT_EQ(platform->ui.messages.size(), 2u);
  EXPECT_EQ(platform->ui.messages[0].title, Typedef::AppTitle);
  EXPECT_EQ(platform->ui.messages[1].buttons, Platform::Buttons::YesNoCancel);
}

TEST_F(PlatformTest, AQuestionWithoutAPreparedAnswerFailsLoudly) {
  EXPECT_THROW(Platform::MsgBox("?", Platform::Buttons::YesNo), Platform::ScriptedUi::UnansweredQuestion);
}

TEST_F(PlatformTest, FixedClockAndScriptedProcesses) {
  EXPECT_EQ(Platform::Now().year, 2026);
  platform->processes.exitCodes = {Platform::ProcessRunner::kStillActive, 3};
  int h = Platform::Current().processes->Start("VoduZedUz.exe", {"/update"}, "/x");
  EXPECT_EQ(Platform::Current().processes->ExitCode(h), Platform::ProcessRunner::kStillActive);
  EXPECT_EQ(Platform::Current().processes->ExitCode(h), 3);
  EXPECT_EQ(platform->processes.started.at(0).args, std::vector<std::string>{"/update"});
}

TEST_F(PlatformTest, StopShowsTheMessageAndEndsTheProgram) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Platform::Stop("項目が異常です"), "項目が異常です");
}

}  // namespace
