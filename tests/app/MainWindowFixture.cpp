#include "app/MainWindowFixture.h"

#include <fstream>

#include "app/AppMain.h"
#include "base/TextFile.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/GuiSupport.h"
#include "ui/controls/Guard.h"
#include "ui/pages/PageTransfer.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

void MainWindowFixture::SetUp() {
  ProgramFixture::SetUp();
  // The program folder as the build and an installation make it: with the
  // empty folder the dialogs start in, both writable by their owner alone
  // (whatever the mask of the one who runs the tests), as the dialogs
  // require of DATA.
  std::filesystem::create_directories(tempDir / "DATA");
  std::filesystem::permissions(tempDir, std::filesystem::perms(0755));
  std::filesystem::permissions(tempDir / "DATA", std::filesystem::perms(0755));
  Guard::ResetCaught();
  if (startInSetUp) StartWindow();
}

void MainWindowFixture::StartWindow() {
  window = AppMain::Main();
  ASSERT_TRUE(window);
  GuiSupport::ProcessEvents();
}

void MainWindowFixture::TearDown() {
  // No handler may have failed unnoticed (an unanswered question included).
  EXPECT_EQ(Guard::Caught(), 0) << Guard::LastError();
  window.reset();
  ProgramFixture::TearDown();
}

std::string MainWindowFixture::WriteCase(const std::string& name, const std::string& title) {
  DesignCase c;
  c.Set業務名称(title);
  // The loads typed as 0, as a case that calculates holds them (a blank
  // load is asked for), and the level of the top of a lower earth-pressure
  // layer left blank, as the load grid leaves it. Such a file reopens
  // unchanged.
  for (int i = 0; i < 2; ++i)
    for (int key : {1, 128, 2, 256}) c.Set荷重残留水圧(i, key, 0);
  for (int i = 0; i < 3; ++i)
    for (int key : {16, 32}) c.Set荷重地盤反力(static_cast<地盤反力項目>(i), key, 0);
  for (int p = 0; p < 2; ++p)
    for (int i = 2; i < c.荷重土圧数(p); i += 2) c.Set荷重土圧(i, p + 1, 1e-10);
  std::string path = (tempDir / name).string();
  ChangeTracking changes;
  EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
  return path;
}

std::string MainWindowFixture::WriteSibling(const std::string& name) {
  const auto path = tempDir / name;
  std::ofstream out(path, std::ios::binary);
  out << TextFile::ToCp932("\"岸壁 A\"\r\n2\r\n3.5,-5,3\r\n1.8,0,0.6\r\n10,5,0\r\n10.1,18,10\r\n3\r\n"
         "4,8.5,5\r\n0.5,0.8,0.4\r\n0.6,0.3,0.25\r\n1,0.6,0.2\r\n0.9,2\r\n"
         "3\r\n3.5,0,0\r\n0,12,14\r\n0,20,22\r\n0\r\n4\r\n0.6,0\r\n-5,10\r\n-5.5,10.00005\r\n-6,12\r\n0\r\n"
         "50,60,70\r\n80,90,100\r\n1.5,2,2.5\r\n2\r\n3.5,0\r\n-5,15\r\n1\r\n12.5,1\r\n1\r\n7\r\n"
         "\"memo, 1\"\r\n2.5\r\n1\r\n");
  return path.string();
}

void MainWindowFixture::ChangeCase(const std::string& title) {
  Session::CurrentCase().Set業務名称(title);
  DataToForm(window->Pages());
}

std::vector<std::string> MainWindowFixture::StoredRecent() {
  std::vector<std::string> r;
  for (int k = 1; k <= 5; ++k) {
    const std::string v =
        platform->settings.Get(Session::AppName, "Recent Files", "RecentFile" + std::to_string(k), "");
    if (!v.empty()) r.push_back(v);
  }
  return r;
}

std::vector<std::string> MainWindowFixture::RecentMenu() {
  std::vector<std::string> r;
  for (int k = 1; k <= 5; ++k)
    if (window->mnuRecentFile[k]->isVisible()) r.push_back(window->mnuRecentFile[k]->text().toStdString());
  return r;
}

void MainWindowFixture::StoreRecent(const std::vector<std::string>& paths) {
  for (size_t i = 0; i < paths.size(); ++i)
    platform->settings.Save(Session::AppName, "Recent Files", "RecentFile" + std::to_string(i + 1), paths[i]);
}

void MainWindowFixture::Choose(const std::string& path) {
  platform->ui.AnswerFileDialog(
      Platform::FileDialogResult{path, std::filesystem::path(path).filename().string()});
}

void MainWindowFixture::CancelDialog() { platform->ui.AnswerFileDialog(std::nullopt); }
