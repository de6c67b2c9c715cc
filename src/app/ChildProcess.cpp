/*
 * Both RunAndWait overloads start a program through the platform's process runner and pass its
 * handle to WaitFor, which polls on the calling thread until an exit code arrives. Neither shows a
 * message on failure; ShowCannotStart words one separately.
 */
#include "app/ChildProcess.h"

#include <chrono>
#include <thread>

#include "base/FileCauses.h"
#include "design/Session.h"
#include "platform/Platform.h"

namespace ChildProcess {

namespace {
// Waits for the started program of handle to end, letting the window
// system run.
int WaitFor(int handle, int pauseMs) {
  Platform::Services& s = Platform::Current();
  s.ui->PumpEvents();
  for (;;) {
    const int code = s.processes->ExitCode(handle);
    // Pumped between the poll and the return, so events waiting when the program ends are still
    // handled.
    s.ui->PumpEvents();
    if (code != Platform::ProcessRunner::kStillActive) return code;
    // A pause of 0 polls without sleeping; a longer one delays both window events and noticing the
    // end.
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  }
}
}  // namespace

std::optional<int> RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                              const std::filesystem::path& folder, int pauseMs) {
  const int handle = Platform::Current().processes->Start(program.string(), args, folder.string());
  // A negative handle means no start; nullopt keeps that apart from an exit code of 0.
  if (handle < 0) return std::nullopt;
  return WaitFor(handle, pauseMs);
}

std::optional<int> RunAndWait(const Platform::OpenedProgram& program, const std::vector<std::string>& args,
                              int pauseMs, std::error_code& why) {
  const int handle = Platform::Current().processes->StartOpened(program, args, why);
  if (handle < 0) return std::nullopt;
  return WaitFor(handle, pauseMs);
}

void ShowCannotStart(const std::filesystem::path& program, const std::string& cause) {
  std::string text = TextFile::ShownName(program.string()) + " を起動できません。";
  if (!cause.empty()) text += "\n原因: " + cause;
  Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Exclamation, Session::AppTitle);
}

}  // namespace ChildProcess
