// Starting a program of the installation (the updater, the report viewer)
// and waiting for its end while the window system keeps running.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace ChildProcess {

// Starts program with args (never through a shell) in folder and polls its
// exit code until it has ended, letting pending window events run between
// the polls and sleeping pauseMs after each poll that finds it running.
// Nothing when the program cannot be started.
std::optional<int> RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                              const std::filesystem::path& folder, int pauseMs);
// The same for a program the caller opened and checked, started from what
// was opened in the folder opened (Platform::OpenedProgram). Nothing, with
// the system's reason in why, when it cannot be started.
std::optional<int> RunAndWait(const Platform::OpenedProgram& program, const std::vector<std::string>& args,
                              int pauseMs, std::error_code& why);

// "<program> を起動できません。" (OK button, exclamation icon, the
// application's title), with "原因: " and the cause on the next line when
// one is given.
void ShowCannotStart(const std::filesystem::path& program, const std::string& cause = {});

}  // namespace ChildProcess
