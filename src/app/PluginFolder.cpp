// Where Qt may look for its plug-ins: kept apart from the rest of the
// program's start so that the PDF tool, which makes the same check, links
// only this.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cerrno>
#include <system_error>

#include "app/AppMain.h"
#include "base/FileCauses.h"

namespace AppMain {

namespace {

// The plug-in folders of Qt's that a program folder could hold: Qt looks
// for each kind of plug-in in the folder of that name.
constexpr const char* kQtPluginFolders[] = {
    "platforms", "platformthemes", "platforminputcontexts", "xcbglintegrations", "egldeviceintegrations",
    "generic", "imageformats", "iconengines", "styles", "printsupport", "tls", "networkinformation",
    "accessible", "accessiblebridge", "wayland-decoration-client", "wayland-graphics-integration-client",
    "wayland-shell-integration", "sqldrivers", "multimedia"};

// Whether the folder st may take a name from someone other than its owner
// (and the superuser).
bool OthersMayWrite(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

}  // namespace

std::string PluginFolderRefusal(const std::filesystem::path& programFolder) {
  const std::string shown = TextFile::ShownName(programFolder.string());
  const int folder = ::open(programFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (folder < 0 || ::fstat(folder, &st) != 0) {
    const std::error_code why(errno, std::generic_category());
    if (folder >= 0) ::close(folder);
    return TextFile::CauseText(why, programFolder, TextFile::Operation::Read);
  }
  const uid_t installer = st.st_uid;
  std::string refusal;
  if (OthersMayWrite(st)) {
    refusal = "プログラムのフォルダー「" + shown +
              "」は所有者以外も書き込めるため、起動しません（他のユーザーが置いた Qt のプラグインを読み込むおそれがあります）。";
  } else {
    for (const char* name : kQtPluginFolders) {
      struct stat plugin {};
      if (::fstatat(folder, name, &plugin, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const std::string shownPlugin = TextFile::ShownName((programFolder / name).string());
      const bool links = S_ISLNK(plugin.st_mode);
      if (links && plugin.st_uid != installer && plugin.st_uid != 0) {
        refusal = shownPlugin + " は他のユーザーのシンボリックリンクのため、起動しません（Qt のプラグインのフォルダーです）。";
        break;
      }
      if (links && ::fstatat(folder, name, &plugin, 0) != 0) continue;
      if (plugin.st_uid != installer && plugin.st_uid != 0) {
        refusal = shownPlugin + " はプログラムのフォルダーの所有者のものではないため、起動しません（Qt のプラグインのフォルダーです）。";
        break;
      }
      if (S_ISDIR(plugin.st_mode) && OthersMayWrite(plugin)) {
        refusal = shownPlugin + " は所有者以外も書き込めるため、起動しません（Qt のプラグインのフォルダーです）。";
        break;
      }
    }
  }
  ::close(folder);
  if (refusal.empty()) return refusal;
  return refusal + "\nシステム管理者に、プログラムのフォルダーとその中のフォルダーを所有者だけが書き込めるようにするよう依頼してください。";
}

void UseQtsOwnPlugins() {
  QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
}

}  // namespace AppMain
