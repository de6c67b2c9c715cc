#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/Colleague.h"
#include "ui/pages/PageLoads.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <vector>

#include "ui/GuiSupport.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageConditions.h"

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

// 終了 on the case as it was made ends at once, without a word of the check
// (a new case lacks its seismic intensities). A changed case the check
// refuses is said to be incomplete, with the refusal and the blank cell it
// names: No (also Enter) keeps the program, the cursor where the input is
// missing; Yes goes on to the save question.
TEST_F(LeavingTest, ExitSaysThatAChangedCaseIsIncompleteAndAsks) {
  platform->ui.messages.clear();
  W().mnuEnd->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(W().isVisible());

  window.reset();
  StartWindow();
  ChangeCase("未完了");
  const std::string question =
      "土圧荷重（地震時）が入力不足です。\n「土 圧 地震時 強度(kN/m2) ①」\n入力が完了していません。このまま終了しますか？";
  platform->ui.messages.clear();
  platform->ui.Answer(Answer::No);
  W().mnuEnd->trigger();
  ASSERT_EQ(Messages(), std::vector<std::string>{question});
  EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::YesNo);
  EXPECT_EQ(platform->ui.messages[0].enterGives, Answer::No);
  EXPECT_TRUE(W().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), W().Pages().loads->txt荷重土圧cell[1]);

  platform->ui.messages.clear();
  platform->ui.Answer(Answer::Yes);
  platform->ui.Answer(Answer::No);  // not saved
  W().mnuEnd->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{question, "データは変更されています。保存しますか"}));
  EXPECT_FALSE(W().isVisible());
}

// Ctrl+X, 終了's key in the File menu, ends nothing from the window: on an
// option, a check box or a grid it does nothing; in a text box it cuts.
TEST_F(LeavingTest, CtrlXOutsideTheMenuNeverEndsTheProgram) {
  GuiSupport::ShowActive(W());
  InputPages& p = W().Pages();
  for (QWidget* w : std::vector<QWidget*>{p.conditions->opt設計基準->Button(0), p.conditions->ChkDB,
                                          p.conditions->chk限界状態負の揚圧考慮}) {
    w->setFocus(Qt::OtherFocusReason);
    GuiSupport::ProcessEvents();
    QTest::keyClick(W().windowHandle(), Qt::Key_X, Qt::ControlModifier);
    GuiSupport::ProcessEvents();
    EXPECT_TRUE(W().isVisible()) << w->objectName().toStdString();
  }
  TextBox* title = p.conditions->txt業務名称;
  title->setFocus(Qt::OtherFocusReason);
  GuiSupport::ProcessEvents();
  title->selectAll();
  const QString text = title->text();
  QTest::keyClick(W().windowHandle(), Qt::Key_X, Qt::ControlModifier);
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(W().isVisible());
  EXPECT_EQ(title->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), text);
}
