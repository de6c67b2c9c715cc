#include <gtest/gtest.h>

#include "app/AppMain.h"
#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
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

// 終了 on the case as it was made ends at once, without a word of the check
// (a new case lacks its seismic intensities). A changed case the check
// refuses is said to be incomplete, with the refusal: No (also Enter) keeps
// the program, the cursor where the input is missing; Yes goes on to the
// save question.
TEST_F(LeavingTest, ExitSaysThatAChangedCaseIsIncompleteAndAsks) {
  platform->ui.messages.clear();
  W().mnuEnd->trigger();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(W().isVisible());

  window.reset();
  StartWindow();
  ChangeCase("未完了");
  const std::string question = "土圧荷重（地震時）が入力不足です。\n入力が完了していません。このまま終了しますか？";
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
                                          p.conditions->chk負の揚圧考慮G}) {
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
