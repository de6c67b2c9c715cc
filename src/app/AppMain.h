// The start of the program: one instance only, the optional update check,
// then the main window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class MainWindow;
class QWidget;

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

// Why the program may not start from programFolder, or nothing when it
// may. Qt looks for its plug-ins beside the program too, and loads some
// (the platform, its theme, the input method) while the application object
// is made, before the program can say where to look: a program folder in
// which someone other than its owner (the installer) or the superuser may
// make a folder or file (a folder the group or others may write, with the
// sticky bit too), or a plug-in folder of Qt's there ("platforms",
// "imageformats" ...) that is a link or folder of another user or that
// others may write, could run another user's code as the engineer.
std::string PluginFolderRefusal(const std::filesystem::path& programFolder);

// From now on Qt loads plug-ins only from its own installed plug-in
// folder, never from the program's folder (the images, styles, icon
// engines and print support it loads on first use).
void UseQtsOwnPlugins();

// Until the first paint of window is done, Qt's raster painter keeps to
// one helper thread: it hands each larger blend of the first paint (the
// toolbars' lines, the tab sets' frames, the scroll bar) in pieces to its
// thread pool, which would start a thread per processor core for them at
// the start, at more cost than the pieces save. Once window has been
// painted the pool takes as many threads as before again. Nothing painted
// changes.
void OneFillThreadUntilPainted(QWidget& window);

// The whole program as main() runs it: the display check, the check of the
// program folder's plug-ins (PluginFolderRefusal: the cause said on
// standard error, exit code 1), the locale and
// the user's home, the application with Qt's Japanese texts and the Qt
// services, the program folder, Main() and the event loop. Returns the
// program's exit code. lockRoot: the folder that stands for the machine
// of the single-instance lock (QtPlatform::LockInstance; empty, as the
// program runs: this machine's own), which the tests and the benchmark
// give the starts they make.
int RunProgram(int& argc, char** argv, const std::string& lockRoot = {});

}  // namespace AppMain
