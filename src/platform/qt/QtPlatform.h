// The Qt side of the platform services.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

class QFileDialog;
class QTranslator;
class QWidget;

namespace QtPlatform {

// Installs the Qt services; parent is the window the dialogs belong to
// (may be set later with SetDialogParent).
void Install();
void SetDialogParent(QWidget* parent);
// The application whose settings folder (the folder "<app>" of the user's
// configuration folder, as the settings store reaches it) keeps the state
// Qt's file dialogs keep between runs (their history and last folder, Qt's
// "QtProject.conf"), the user's alone (0600), never in the configuration
// folder itself and never through another user's link. Until it is given,
// or where that folder cannot be had, the dialogs keep no state.
void KeepDialogStateWith(const std::string& app);

// One running program per user and machine: a lock on the file
// "vantor2-<machine>-<user id>.lock" (Platform::MachineName()) in each of
// the lock folders, held from the check to the end of the program and
// freed by the system when the program ends, however it ends. The lock
// folders are "/tmp/vantor2-<user id>" and "vantor2" in the cache folder
// of the home folder the password database gives the user
// ("~/.cache/vantor2"): no environment variable moves either, so every
// start of the user's on this machine finds the same. A start takes every
// one that is a folder of the user's own (not a symbolic link, not another
// user's; made with mode 0700 when missing) and takes a lock file, and is
// refused when a running program holds any of them: a place that becomes
// usable later, or that a cleaner removes between two starts, never lets
// two programs run while the other place holds. A place another user holds
// (his folder, file or link there, or his link on the way) is never used
// and is named to the engineer (LockInstance::PlacesOfOthers). Where no
// place takes a lock, the program starts without one. The folder each lock
// folder is in is walked to as every folder the program writes into (a
// symbolic link on the way only where the user or the superuser owns it),
// and the lock folder and file are made and opened from there.
// InstanceLockPath: the first lock file a start takes now (found by the
// same search as the start's, its locks let go again at once), or the one
// whose lock refuses a start; empty when there is none.
QString InstanceLockPath();
// The lock folders of that rule for the user who runs the program, whether
// they are there or not, in the order they are taken.
QStringList InstanceLockFolders();
// For the tests only: a folder that stands for the machine, in which
// "tmp" is the machine's temporary folder and "home" the user's home
// folder for the lock folders (empty: the machine's again), so that a test
// never meets the lock of a program the developer runs. Gives the folder
// set before, for the test to put back.
QString SetInstanceLockRootForTests(const QString& root);

// With HOME unset or empty, HOME set to the user's home folder of the
// password database (Platform::UserHome()), for Qt's dialogs and folders,
// which read HOME alone. To be called before the application object exists.
void UseUserHome();

class LockInstance : public Platform::SingleInstance {
 public:
  LockInstance();
  ~LockInstance() override;
  LockInstance(const LockInstance&) = delete;
  LockInstance& operator=(const LockInstance&) = delete;
  // Takes the lock; true only when another running program holds it (no
  // lock possible: false, the program starts).
  bool AnotherInstanceRunning() override;
  // True when the check found no place for a lock.
  bool WithoutLock() const override { return withoutLock_; }
  // The lock folders the check passed over because another user holds
  // them.
  std::vector<std::string> PlacesOfOthers() const override { return othersPlaces_; }

 private:
  std::vector<int> fds_;  // the locked files and their folders while this program holds the lock
  bool withoutLock_ = false;
  std::vector<std::string> othersPlaces_;
};

// Sets up a file dialog for a request: the filter's patterns match names in
// any letter case and a label that names its pattern shows it once; the
// dialog starts in the requested folder, or, when that is not there, in
// the user's documents folder (the home folder when there is none); and it
// asks no question of its own before a file is replaced (the program asks
// it). The kinds of the files it lists are named in Japanese ("VT2 ファイル",
// "フォルダー"), and its columns are widened to what they show whenever a
// folder is listed or entered.
void ConfigureFileDialog(QFileDialog& dlg, const Platform::FileDialogRequest& r);

// The file dialog of a request, set up by ConfigureFileDialog; Qt's state
// of the dialogs where KeepDialogStateWith says. The Open
// dialog takes a name typed in its name box in any of the forms an
// engineer uses: a bare name or a relative path from the folder shown, a
// full path, with or without the extension of the chosen filter, and in
// any letter case (as on a file system that ignores it).
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const Platform::FileDialogRequest& r);

// The program's locale, Japanese whatever the system's: QLocale's default,
// and the system locale with which Qt's own parts of the dialogs write
// dates and sizes (the file dialogs' columns). To be called before the
// application object exists: Qt reads the system locale from the
// environment once, on its first use; the environment is given back at
// once, so the C library's locale and the programs the program starts keep
// the user's.
void UseJapaneseLocale();

// Qt's own Japanese texts (the buttons of the message boxes, the file
// dialogs): the catalogue "qtbase_ja" from folder, by default Qt's
// translations folder, installed in the application for as long as the
// returned translator lives. Nothing when the catalogue is not there: Qt's
// parts then stay in English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QString& folder = {});

}  // namespace QtPlatform
