#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/Colleague.h"

using Platform::Answer;

class LeavingTest : public MainWindowFixture {
 protected:
  // The installation's updater in the program folder (the tests' folder):
  // a file of the folder's owner that only its owner may write.
  void PlaceUpdater() {
    const std::filesystem::path updater = tempDir / "VoduZedUz.exe";
    std::ofstream(updater) << "#!/bin/sh\n";
    std::filesystem::permissions(updater, std::filesystem::perms(0755));
  }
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

  PlaceUpdater();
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
  PlaceUpdater();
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
  // No updater: named in a message with the cause, nothing else.
  window.reset();
  StartWindow();
  std::filesystem::remove(tempDir / "VoduZedUz.exe");
  platform->processes.started.clear();
  platform->ui.messages.clear();
  W().update->trigger();
  const std::string updater = (tempDir / "VoduZedUz.exe").string();
  EXPECT_EQ(Messages(), std::vector<std::string>{updater + " を起動できません。\n原因: " + updater + " がありません。"});
  EXPECT_TRUE(platform->processes.started.empty());
  EXPECT_TRUE(W().isVisible());
}

// An installation folder the group may write, with the sticky bit (3775):
// the colleague may add files there but not replace the installer's. The
// updater of 最新バージョンの確認 (the start-up check runs the same) starts
// only from the installer's own file that nobody else may write: his own
// file added under its name, his link, a folder, and the installer's file
// the group may write are each refused with the cause, and nothing is
// started.
TEST_F(LeavingTest, TheUpdaterRunsOnlyFromWhatTheInstallerOwnsAndOthersCannotWrite) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path program = tempDir / "install", updater = program / "VoduZedUz.exe";
  const std::string shown = updater.string();
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string cause;  // empty: started
  } cases[] = {
      {"his file added",
       [&] {
         std::ofstream(updater) << "#!/bin/sh\n";
         fs::permissions(updater, fs::perms(0755));
         Colleague::Give(updater);
       },
       shown + " はプログラムのフォルダーの所有者のものではなく、他のユーザーのファイルです。"},
      {"his link to the installer's file",
       [&] {
         std::ofstream(program / "real.exe") << "#!/bin/sh\n";
         fs::permissions(program / "real.exe", fs::perms(0755));
         Colleague::Link(program / "real.exe", updater);
       },
       shown + " はファイルではなく、シンボリックリンクです。"},
      {"a folder", [&] { fs::create_directory(updater); }, shown + " はファイルではありません。"},
      {"the installer's file the group may write",
       [&] {
         std::ofstream(updater) << "#!/bin/sh\n";
         fs::permissions(updater, fs::perms(0775));
       },
       shown + " は他のユーザーも書き換えられるファイルです。"},
      {"the installer's file",
       [&] {
         std::ofstream(updater) << "#!/bin/sh\n";
         fs::permissions(updater, fs::perms(0755));
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(program);
    Colleague::SharedFolder(program, 03775);
    c.plant();
    Session::SetProgramFolder(program);
    platform->processes.started.clear();
    platform->ui.messages.clear();
    W().update->trigger();
    if (c.cause.empty()) {
      EXPECT_TRUE(Messages().empty());
      ASSERT_EQ(platform->processes.started.size(), 1u);
      EXPECT_EQ(platform->processes.started[0].program, shown);
      EXPECT_EQ(platform->processes.started[0].file, Platform::ScriptedProcesses::IdentityOf(shown));
      EXPECT_EQ(platform->processes.started[0].folder, program.string());
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{shown + " を起動できません。\n原因: " + c.cause});
      EXPECT_TRUE(platform->processes.started.empty());
    }
  }
  Session::SetProgramFolder(tempDir);
  fs::remove_all(program);
}
