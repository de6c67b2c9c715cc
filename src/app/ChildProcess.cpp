#include "app/ChildProcess.h"

#include <chrono>
#include <thread>

#include "design/Typedef.h"
#include "platform/Platform.h"

namespace ChildProcess {

std::optional<int> RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                              const std::filesystem::path& folder, int pauseMs) {
  Platform::Services& s = Platform::Current();
  const int handle = s.processes->Start(program.string(), args, folder.string());
  if (handle < 0) return std::nullopt;
  s.ui->PumpEvents();
  for (;;) {
    const int code = s.processes->ExitCode(handle);
    s.ui->PumpEvents();
    if (code != Platform::ProcessRunner::kStillActive) return code;
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  }
}

void ShowCannotStart(const std::filesystem::path& program, const std::string& cause) {
  std::string text = program.string() + " を起動できません。";
  if (!cause.empty()) text += "\n原因: " + cause;
  Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Exclamation, Typedef::AppTitle);
}

}  // namespace ChildProcess
