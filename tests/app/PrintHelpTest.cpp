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

namespace {
// The viewer as an installation puts it into "print" beside the program: a
// program file of the folder's owner that only the owner may write.
void InstallViewer(const std::filesystem::path& program) {
  const auto viewer = program / "print" / "Orvex.exe";
  std::ofstream(viewer) << "viewer";
  ASSERT_EQ(::chmod(viewer.c_str(), 0755), 0);
}
}  // namespace

class PrintHelpTest : public MainWindowFixture {};

TEST_F(PrintHelpTest, TheViewerRunsFromThePrintFolderWhileTheWindowWaitsDisabled) {
  InstallViewer(tempDir);
  // A case the silent input check passes: the print command is enabled.
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  for (int code : {0, 2}) {
    platform->processes.started.clear();
    bool disabledWhileRunning = false;
    // The viewer runs for three polls.
    platform->processes.exitCodes = {259, 259, 259, code};
    QTimer::singleShot(0, [&] { disabledWhileRunning = !W().isEnabled(); });
    platform->ui.pumps = 0;
    W().mnuPrint->trigger();
    ASSERT_EQ(platform->processes.started.size(), 1u);
    const auto& s = platform->processes.started[0];
    EXPECT_EQ(s.program, (tempDir / "print" / "Orvex.exe").string());
    EXPECT_EQ(s.args, std::vector<std::string>{"/PDTOPEN"});
    EXPECT_EQ(s.folder, (tempDir / "print").string());
    EXPECT_TRUE(platform->processes.exitCodes.empty()) << "waited for the end";
    EXPECT_GE(platform->ui.pumps, 4) << "the window system ran meanwhile";
    EXPECT_TRUE(W().isEnabled()) << code;
    GuiSupport::ProcessEvents();
    EXPECT_EQ(QApplication::activeWindow(), &W()) << code;
  }
  EXPECT_TRUE(platform->ui.messages.empty());
}

// A viewer that is missing (not even tried), or there and refused by the
// system, is named with the cause.
TEST_F(PrintHelpTest, AViewerThatCannotBeStartedIsNamedAndTheWindowStaysUsable) {
  W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->setEnabled(true);
  const std::string viewer = (tempDir / "print" / "Orvex.exe").string();
  for (bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "refused by the system" : "missing");
    if (installed) InstallViewer(tempDir);
    platform->processes.refuseStart = installed;
    platform->processes.started.clear();
    platform->ui.messages.clear();
    W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->trigger();
    EXPECT_TRUE(W().isEnabled());
    EXPECT_TRUE(platform->processes.started.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{viewer + " を起動できません。\n原因: " + viewer +
                                                   (installed ? " を実行する権限がありません。" : " がありません。")});
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::Exclamation);
    EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  }
}

// The viewer runs with the engineer's rights: only the installation's own
// is started. In a program folder a group may write, a member could put a
// link to a folder of theirs in place of "print", or a viewer of theirs
// into it; the owner of the program folder (who installed the program the
// engineer runs) and the engineer are the only owners trusted.
TEST_F(PrintHelpTest, OnlyTheInstallationsViewerIsStarted) {
  namespace fs = std::filesystem;
  const fs::path program = tempDir / "program";
  const fs::path print = program / "print";
  const fs::path viewer = print / "Orvex.exe";
  const ScopedEnv dataHome("XDG_DATA_HOME", (tempDir / "data").string());
  // A folder with a viewer in it, where the links lead.
  const fs::path theirs = tempDir / "theirs";
  fs::create_directories(theirs / "print");
  InstallViewer(theirs);
  const auto give = [](const fs::path& p) { ASSERT_EQ(::lchown(p.c_str(), 65534, 65534), 0); };
  const std::string cannot = viewer.string() + " を起動できません。\n原因: ";
  const struct {
    const char* what;
    bool asRoot;  // gives a file to another user
    std::function<void()> plant;
    std::string message;  // empty: the viewer is started
  } cases[] = {
      {"the user's installation", false, [] {}, ""},
      {"another user's installation", true,
       [&] {
         give(program);
         give(print);
         give(viewer);
       },
       ""},
      {"a print folder of the user's in another user's program folder", true, [&] { give(program); }, ""},
      {"print a link to a folder with a viewer", false,
       [&] {
         fs::remove_all(print);
         fs::create_directory_symlink(theirs / "print", print);
       },
       cannot + print.string() + " はフォルダーではなく、シンボリックリンクです。"},
      {"print another user's folder", true,
       [&] {
         give(print);
         give(viewer);
       },
       cannot + print.string() + " はプログラムのフォルダーの所有者のものではなく、他のユーザーのフォルダーです。"},
      {"the viewer a link", false,
       [&] {
         fs::remove(viewer);
         fs::create_symlink(theirs / "print" / "Orvex.exe", viewer);
       },
       cannot + viewer.string() + " はファイルではなく、シンボリックリンクです。"},
      {"the viewer a folder", false,
       [&] {
         fs::remove(viewer);
         fs::create_directory(viewer);
       },
       cannot + viewer.string() + " はファイルではありません。"},
      {"the viewer another user's", true, [&] { give(viewer); },
       cannot + viewer.string() + " は print の所有者のものではなく、他のユーザーのファイルです。"},
      {"the user's viewer in another user's installation", true,
       [&] {
         give(program);
         give(print);
       },
       cannot + viewer.string() + " は print の所有者のものではなく、他のユーザーのファイルです。"},
      {"the viewer writable by the group", false, [&] { ASSERT_EQ(::chmod(viewer.c_str(), 0775), 0); },
       cannot + viewer.string() + " は他のユーザーも書き換えられるファイルです。"},
      {"the viewer writable by others", false, [&] { ASSERT_EQ(::chmod(viewer.c_str(), 0757), 0); },
       cannot + viewer.string() + " は他のユーザーも書き換えられるファイルです。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.asRoot && ::geteuid() != 0) continue;  // only the superuser gives a file away
    // Open for this fresh case (the box with the cursor, left while the
    // viewer runs, renews the command state).
    W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->setEnabled(true);
    fs::remove_all(program);
    fs::create_directories(print);
    InstallViewer(program);
    c.plant();
    Session::SetProgramFolder(program);
    platform->processes.started.clear();
    platform->processes.exitCodes = {0};
    platform->ui.messages.clear();
    W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->trigger();
    EXPECT_TRUE(W().isEnabled());
    if (c.message.empty()) {
      ASSERT_EQ(platform->processes.started.size(), 1u);
      EXPECT_EQ(platform->processes.started[0].program, viewer.string());
      EXPECT_EQ(platform->processes.started[0].folder, Session::PrintFolder.string());
      EXPECT_TRUE(platform->ui.messages.empty());
    } else {
      EXPECT_TRUE(platform->processes.started.empty());
      EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
  }
}

// A program folder the group may write (2775): between the print command's
// look at the viewer and its start, the colleague renames "print" and puts
// in its place a link to a folder with a viewer of his. What starts is
// the viewer that was looked at, from its handle, in the print folder that
// was opened (the files the engineer's report went into); nothing of the
// colleague's is started.
TEST_F(PrintHelpTest, AViewerSwappedBetweenTheLookAndTheStartIsNeverStarted) {
  namespace fs = std::filesystem;
  if (const std::string why = Colleague::WhyNot(tempDir); !why.empty()) GTEST_SKIP() << why;
  const fs::path program = tempDir / "program", print = program / "print";
  const fs::path theirs = tempDir / "theirs";
  Colleague::SharedFolder(program, 02775);
  fs::create_directories(print);
  InstallViewer(program);
  fs::create_directories(theirs / "print");
  InstallViewer(theirs);
  Colleague::Give(theirs / "print" / "Orvex.exe");
  Session::SetProgramFolder(program);
  ASSERT_EQ(Session::PrintFolder, print);
  const auto viewer = Platform::ScriptedProcesses::IdentityOf((print / "Orvex.exe").string());
  const auto folder = Platform::ScriptedProcesses::IdentityOf(print.string());
  bool swapped = false;
  platform->processes.beforeStart = [&] {
    swapped = Colleague::Rename(print, program / "print.moved") && Colleague::MakeLink(theirs / "print", print);
  };
  platform->processes.exitCodes = {0};
  W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->setEnabled(true);
  W().tlbMain->Button(W().tlbMain->IndexOf("Print"))->trigger();
  platform->processes.beforeStart = nullptr;
  ASSERT_TRUE(swapped);
  ASSERT_EQ(platform->processes.started.size(), 1u);
  EXPECT_EQ(platform->processes.started[0].file, viewer);
  EXPECT_EQ(platform->processes.started[0].folderIdentity, folder);
  EXPECT_NE(platform->processes.started[0].file,
            Platform::ScriptedProcesses::IdentityOf((theirs / "print" / "Orvex.exe").string()));
  EXPECT_TRUE(platform->ui.messages.empty());
}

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
                        {false, true, false, "操作説明書 " + manual + " が見つかりません。"},
                        {true, false, false, "pdfファイルに関連づけられたアプリケーションが見つかりません"}};
  for (const Case& c : cases) {
    std::filesystem::remove(manual);
    if (c.present) std::ofstream(manual) << "%PDF-1.4";
    platform->documents.succeed = c.handler;
    platform->documents.opened.clear();
    platform->ui.messages.clear();
    W().tlbMain->Button(8)->trigger();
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
      const std::string cause = c.lines < 0 ? "\n原因: " + info.string() + " がありません。" : "";
      EXPECT_EQ(Messages(), std::vector<std::string>{info.string() + " ﾌｧｲﾙを開けません。" + cause}) << c.lines;
    }
  }
}

TEST_F(PrintHelpTest, TheAboutWindowShowsTheVersionAndItsLinkOpensTheAddress) {
  std::string caption, version;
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
