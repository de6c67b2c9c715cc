// The start of the program: one instance only, the optional update check,
// then the main window.
#pragma once

#include <filesystem>
#include <memory>

class MainWindow;

namespace AppMain {

// Run the updater when the program starts; read from the settings at the
// start, toggled in the Help menu, stored on every way out.
extern bool VerCheckFlag;

// Reads and stores VerCheckFlag in the settings ("Settings"/"VerCheckFlag",
// "True" or "False"; a missing or other text reads as false).
bool ReadVerCheckFlag();
void StoreVerCheckFlag();

// The updater in the program folder.
std::filesystem::path UpdaterPath();

// Refuses a second instance, runs the start-up update check and creates,
// loads and shows the main window. Nothing when the program is to end
// before its window exists (another instance runs, or the updater asked
// for the end with exit code 3).
std::unique_ptr<MainWindow> Main();

// The whole program as main() runs it: the display check, the locale and
// the user's home, the application with Qt's Japanese texts and the Qt
// services, the program folder, Main() and the event loop. Returns the
// program's exit code.
int RunProgram(int& argc, char** argv);

}  // namespace AppMain
