// Starting the installation's updater ("VoduZedUz.exe" in the program
// folder) and waiting for its end, as the start-up check and the Help
// menu's 最新バージョンの確認 do.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Updater {

// Starts the updater with args in the program folder and waits for its end
// (its exit code). It is started only from the file looked at in the
// program folder opened at the start, never by its name again: a regular
// file, not a symbolic link, of the user who owns the program folder (the
// installer: the user for an installation of her own), which neither the
// group nor others may write. Anything else (another user's file added to
// a folder the group may write, a link, a file the group may change) is
// not started. Nothing when it is not started: the message says so, with
// the cause on its next line.
std::optional<int> Run(const std::vector<std::string>& args);

}  // namespace Updater
