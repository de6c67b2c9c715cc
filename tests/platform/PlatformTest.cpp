#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "base/BarTables.h"
#include "design/Session.h"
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
  EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  EXPECT_EQ(platform->ui.messages[1].buttons, Platform::Buttons::YesNoCancel);
}

TEST_F(PlatformTest, AQuestionWithoutAPreparedAnswerFailsLoudly) {
  EXPECT_THROW(Platform::MsgBox("?", Platform::Buttons::YesNo), Platform::ScriptedUi::UnansweredQuestion);
}

TEST_F(PlatformTest, ScriptedHangingBarDialogRecordsAndReplays) {
  Platform::HangingBarRequest request;
  request.form = Platform::HangingBarForm::Counterfort;
  request.requiredFrontWall = "1.03";
  request.requiredCounterfort = "-----";
  request.adoptedFrontWall = 11;
  request.adoptedCounterfort = 9;
  platform->ui.AnswerHangingBar(Platform::HangingBarDiameters{22, 19});
  platform->ui.AnswerHangingBar();
  Platform::UserInterface& ui = *Platform::Current().ui;
  EXPECT_EQ(ui.HangingBarDialog(request), (Platform::HangingBarDiameters{22, 19}));
  EXPECT_EQ(ui.HangingBarDialog(request), (Platform::HangingBarDiameters{11, 9}));
  EXPECT_THROW(ui.HangingBarDialog(request), Platform::ScriptedUi::UnansweredQuestion);
  // A standing answer serves every dialog after the prepared ones.
  platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{30, 0});
  platform->ui.AnswerHangingBar();
  EXPECT_EQ(ui.HangingBarDialog(request), (Platform::HangingBarDiameters{11, 9}));
  EXPECT_EQ(ui.HangingBarDialog(request), (Platform::HangingBarDiameters{30, 0}));
  EXPECT_EQ(ui.HangingBarDialog(request), (Platform::HangingBarDiameters{30, 0}));
  ASSERT_EQ(platform->ui.hangingBarDialogs.size(), 6u);
  EXPECT_EQ(platform->ui.hangingBarDialogs[0].requiredCounterfort, "-----");

  // Without a platform the preselection stands.
  platform.reset();
  EXPECT_EQ(Platform::Current().ui->HangingBarDialog(request), (Platform::HangingBarDiameters{11, 9}));
  platform = std::make_unique<Platform::FakePlatform>();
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

// A guard met on a thread that works for another (a report chapter written
// beside the others) is carried: inside the scope Stop keeps the first
// text and unwinds the piece, the program goes on, and the waiting thread
// stops with that text when it comes to the piece.
TEST_F(PlatformTest, AStopMetOnAWorkingThreadIsCarriedToTheThreadThatWaits) {
  std::optional<std::string> carried;
  bool unwound = false;
  std::thread worker([&] {
    Platform::CarriedStop stop;
    try {
      // A base guard goes through the same stop.
      BarTables::RebarItem(5, 2);
    } catch (const Platform::CarriedStop::Thrown&) {
      unwound = true;
    }
    try {
      Platform::Stop("二つ目");
    } catch (const Platform::CarriedStop::Thrown&) {
    }
    carried = stop.Text();
  });
  worker.join();
  EXPECT_TRUE(unwound);
  ASSERT_TRUE(carried.has_value());
  // The first stop's text; the program went on (this test still runs).
  EXPECT_NE(carried->find("項目名が異常"), std::string::npos) << *carried;
  // Nothing met: nothing to stop for.
  Platform::StopIfMet(std::nullopt);
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Platform::StopIfMet(carried), "項目名が異常");
}

// A guard of the base library (a key outside the bar table's items) ends
// the program through the installed fatal stop, as the platform's own
// guards do: the message and the application's title reach the window.
TEST_F(PlatformTest, ABaseGuardEndsTheProgramThroughTheInstalledStop) {
  struct TitledFatal : Platform::FatalStop {
    void ShowFatal(const std::string& text, const std::string& title) override {
      std::cerr << "[" << title << "] " << text << std::endl;
    }
  } fatal;
  Platform::Services services = Platform::Current();
  services.fatal = &fatal;
  Platform::Install(services);
  UseThreadsafeDeathTests();
  EXPECT_DEATH(BarTables::RebarItem(5, 2), "\\[" + Session::AppTitle + "\\] 項目名が異常");
}

}  // namespace
