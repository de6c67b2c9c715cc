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
#include "base/OwnersRights.h"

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
// (and the superuser): a group of the owner's alone is his.
bool OthersMayWrite(const struct stat& st) { return TextFile::OthersMayWrite(st); }

// Why the program folder may be replaced by someone other than the user
// who starts the program, its installer and the superuser, through a
// folder it is in: one of them of another user (its owner may rename
// anything in it), or one others may write without the sticky bit (they
// may rename the program folder away and put theirs in its place). Each
// folder up to "/" is looked at; empty when none may be.
std::string ParentRefusal(const std::filesystem::path& programFolder, uid_t installer) {
  const std::filesystem::path folder = programFolder.lexically_normal();
  const std::string shown = TextFile::ShownName(folder.string());
  std::filesystem::path parent = folder;
  while (parent.has_relative_path() && parent.has_parent_path()) {
    parent = parent.parent_path();
    struct stat st {};
    if (::stat(parent.c_str(), &st) != 0) {
      const std::error_code why(errno, std::generic_category());
      return TextFile::CauseText(why, parent, TextFile::Operation::Read);
    }
    const std::string shownParent = TextFile::ShownName(parent.string());
    const uid_t me = ::geteuid();
    if (st.st_uid != 0 && st.st_uid != me && st.st_uid != installer)
      return "プログラムのフォルダー「" + shown + "」のあるフォルダー「" + shownParent + "」は " +
             TextFile::OwnerName(st.st_uid) + " のフォルダーのため、起動しません（プログラムのフォルダーを置き換えられるおそれがあります）。";
    if (OthersMayWrite(st) && (st.st_mode & S_ISVTX) == 0)
      return "プログラムのフォルダー「" + shown + "」のあるフォルダー「" + shownParent +
             "」は所有者以外も書き込めるため、起動しません（他のユーザーがプログラムのフォルダーを置き換えるおそれがあります）。";
  }
  return {};
}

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
  if (refusal.empty()) {
    refusal = ParentRefusal(programFolder, installer);
    if (refusal.empty()) return refusal;
    return refusal + "\nシステム管理者に、プログラムのフォルダーを含むフォルダーをすべて、所有者だけが書き込めるようにするよう依頼してください。";
  }
  return refusal + "\nシステム管理者に、プログラムのフォルダーとその中のフォルダーを所有者だけが書き込めるようにするよう依頼してください。";
}

void UseQtsOwnPlugins() {
  QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
}

}  // namespace AppMain
