#include "app/AppMain.h"

#include "app/ChildProcess.h"
#include "app/MainWindow.h"
#include "design/Typedef.h"
#include "platform/Platform.h"

namespace AppMain {

bool VerCheckFlag = false;

bool ReadVerCheckFlag() {
  return Platform::Current().settings->Get(Typedef::AppName, "Settings", "VerCheckFlag", "False") == "True";
}

void StoreVerCheckFlag() {
  Platform::Current().settings->Save(Typedef::AppName, "Settings", "VerCheckFlag", VerCheckFlag ? "True" : "False");
}

std::filesystem::path UpdaterPath() { return Typedef::ProgramFolder / "VoduZedUz.exe"; }

std::unique_ptr<MainWindow> Main() {
  if (Platform::Current().instance->AnotherInstanceRunning()) {
    Platform::MsgBox("このアプリケーションは既に起動しています。", Platform::Buttons::OK, Platform::Icon::Critical,
                     "ロードエラー");
    return nullptr;
  }
  VerCheckFlag = ReadVerCheckFlag();
  if (VerCheckFlag) {
    const auto code = ChildProcess::RunAndWait(UpdaterPath(), {}, Typedef::ProgramFolder, 0);
    if (!code)
      ChildProcess::ShowCannotStart(UpdaterPath());
    else if (*code == 3)
      return nullptr;
  }
  auto w = std::make_unique<MainWindow>();
  w->Load();
  w->show();
  return w;
}

}  // namespace AppMain
