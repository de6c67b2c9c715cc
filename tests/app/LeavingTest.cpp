#include <gtest/gtest.h>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"

using Platform::Answer;

class LeavingTest : public MainWindowFixture {
 protected:
  std::string StoredSwitch() { return platform->settings.Get(Session::AppName, "Settings", "VerCheckFlag", "none"); }
  // Exit checks the case with messages first; each takes its OK.
  void AnswerCheckMessages() {
    const size_t before = platform->ui.messages.size();
    Session::CurrentCase().DataCheck(true);
    for (size_t i = before; i < platform->ui.messages.size(); ++i) platform->ui.Answer(Answer::OK);
  }
};

TEST_F(LeavingTest, TheStartUpCheckSwitchTogglesAndIsStoredOnEveryWayOut) {
  EXPECT_FALSE(W().newver->isChecked());
  W().newver->trigger();
  EXPECT_TRUE(AppMain::VerCheckFlag);
  EXPECT_TRUE(W().newver->isChecked());
  W().newver->trigger();
  EXPECT_FALSE(AppMain::VerCheckFlag);
  EXPECT_FALSE(W().newver->isChecked());
  EXPECT_EQ(StoredSwitch(), "none") << "toggling stores nothing";

  enum Way { Exit, Close, Update };
  for (Way way : {Exit, Close, Update}) {
    window.reset();
    StartWindow();
    const bool before = AppMain::VerCheckFlag;
    W().newver->trigger();
    if (way == Exit) {
      AnswerCheckMessages();
      W().mnuEnd->trigger();
    } else if (way == Close) {
      W().close();
    } else {
      platform->processes.exitCodes = {259, 3};
      W().update->trigger();
    }
    EXPECT_FALSE(W().isVisible()) << way;
    EXPECT_EQ(StoredSwitch(), before ? "False" : "True") << way;
  }
}

TEST_F(LeavingTest, TheUpdaterOnDemandWaitsWithTheWindowEnabledAndCodeThreeAsksFirst) {
  struct Case {
    int code;
    std::vector<Answer> answers;  // to the save question
    bool closes;
  };
  const Case cases[] = {{0, {}, false}, {1, {}, false}, {3, {Answer::Cancel}, false}, {3, {Answer::No}, true}};
  int run = 0;
  for (const Case& c : cases) {
    window.reset();
    StartWindow();
    ChangeCase("更新前" + std::to_string(++run));
    platform->processes.started.clear();
    platform->ui.messages.clear();
    platform->processes.exitCodes = {259, 259, c.code};
    for (Answer a : c.answers) platform->ui.Answer(a);
    W().update->trigger();
    ASSERT_EQ(platform->processes.started.size(), 1u);
    EXPECT_EQ(platform->processes.started[0].program, (tempDir / "VoduZedUz.exe").string());
    EXPECT_EQ(platform->processes.started[0].args, std::vector<std::string>{"/update"});
    EXPECT_EQ(platform->processes.started[0].folder, tempDir.string());
    EXPECT_EQ(W().isVisible(), !c.closes) << c.code;
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(Messages().size(), c.answers.size()) << c.code;
  }
  // No updater: named in a message, nothing else.
  window.reset();
  StartWindow();
  platform->processes.refuseStart = true;
  platform->ui.messages.clear();
  W().update->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{(tempDir / "VoduZedUz.exe").string() + " を起動できません。"});
  EXPECT_TRUE(W().isVisible());
}
