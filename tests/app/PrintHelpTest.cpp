/*
 * Checks what the main window does when the manual, the update history and the version window are
 * asked for. The tests trigger a button or menu action and read back what the test platform
 * recorded: documents.opened for what was handed over to be opened, ui.messages for what the user
 * was told. Both lists keep growing across triggers, so the looping tests empty them, and set up
 * the file on disk anew, before each case.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/MainWindowFixture.h"
#include "app/AboutWindow.h"
#include "base/TextFile.h"
#include "design/Session.h"
#include "support/Colleague.h"
#include "support/ScopedEnv.h"
#include "support/ValidCase.h"
#include "ui/GuiSupport.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageTransfer.h"

class PrintHelpTest : public MainWindowFixture {};

TEST_F(PrintHelpTest, TheManualOpensWhenItIsThereAndAHandlerTakesIt) {
  const std::string manual = (tempDir / "L型操作説明.pdf").string();
  struct Case {
    bool present;
    bool handler;
    bool opened;
    std::string message;  // when not opened
  };
  // A manual that is not installed is said to be missing, not to want a
  // handler.
  const Case cases[] = {{true, true, true, ""},
                        {false, true, false, "操作説明書 " + manual + " が見つかりません。\n原因: " + manual + " がありません。"},
                        {true, false, false, "pdfファイルに関連づけられたアプリケーションが見つかりません"}};
  for (const Case& c : cases) {
    // The first case leaves the manual on disk, and the second needs it gone. Removing a file that
    // is not there is no error, so the first pass is fine too.
    std::filesystem::remove(manual);
    if (c.present) std::ofstream(manual) << "%PDF-1.4";
    platform->documents.succeed = c.handler;
    platform->documents.opened.clear();
    platform->ui.messages.clear();
    W().tlbMain->Button(8)->trigger();
    // The list follows present, not opened: in the third case the manual is handed over and
    // recorded, and the message comes because no handler took it.
    EXPECT_EQ(platform->documents.opened, c.present ? std::vector<std::string>{manual} : std::vector<std::string>{});
    if (c.opened) {
      EXPECT_TRUE(platform->ui.messages.empty());
    } else {
      ASSERT_EQ(platform->ui.messages.size(), 1u);
      EXPECT_EQ(platform->ui.messages[0].text, c.message);
      EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
      EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
    }
  }
}

TEST_F(PrintHelpTest, TheUpdateHistoryIsTheSeventhLineOfTheInformationFile) {
  const auto info = tempDir / "VoduZedUz.inf";
  struct Case {
    int lines;  // -1: no file
    bool opened;
  };
  // Six lines is one short of the address, seven just reaches it, and nine shows that later lines
  // do not matter.
  const Case cases[] = {{-1, false}, {6, false}, {7, true}, {9, true}};
  for (const Case& c : cases) {
    std::filesystem::remove(info);
    if (c.lines >= 0) {
      std::ofstream out(info, std::ios::binary);
      for (int i = 1; i <= c.lines; ++i)
        out << (i == 7 ? TextFile::ToCp932("https://example.org/更新履歴.html") : "line" + std::to_string(i)) << "\r\n";
    }
    platform->documents.opened.clear();
    platform->ui.messages.clear();
    W().revrec->trigger();
    if (c.opened) {
      EXPECT_EQ(platform->documents.opened, std::vector<std::string>{"https://example.org/更新履歴.html"});
      EXPECT_TRUE(platform->ui.messages.empty());
    } else {
      EXPECT_TRUE(platform->documents.opened.empty());
      // A missing file adds its cause to the message; a file that is merely too short gives the
      // first sentence alone.
      const std::string cause = c.lines < 0 ? "\n原因: " + info.string() + " がありません。" : "";
      EXPECT_EQ(Messages(), std::vector<std::string>{info.string() + " ﾌｧｲﾙを開けません。" + cause}) << c.lines;
    }
  }
}

TEST_F(PrintHelpTest, TheAboutWindowShowsTheVersionAndItsLinkOpensTheAddress) {
  std::string caption, version;
  // The trigger below returns only after the modal window has closed, so the steps inside it are
  // queued beforehand and run from its event loop. The click on cmdOK must come last, as it ends
  // that loop.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
    ASSERT_TRUE(about);
    caption = about->windowTitle().toStdString();
    version = about->lblVersion->text().toStdString();
    GuiSupport::Click(about->Text5, QPoint(2, 2));
    about->cmdOK->click();
  });
  W().mnuHelpV->trigger();
  EXPECT_EQ(caption, Session::AppTitle + "のﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(version, "ﾊﾞｰｼﾞｮﾝ ");
  EXPECT_EQ(platform->documents.opened, std::vector<std::string>{AboutWindow::kWebAddress});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
