// The Qt side of the platform services.
#pragma once

#include <QString>
#include <memory>

#include "platform/Platform.h"

class QFileDialog;
class QLockFile;
class QTranslator;
class QWidget;

namespace QtPlatform {

// Installs the Qt services; parent is the window the dialogs belong to
// (may be set later with SetDialogParent).
void Install();
void SetDialogParent(QWidget* parent);

// One instance per user: a lock file in the user's cache folder
// (XDG_CACHE_HOME, by default ~/.cache), held from the check to the end of
// the program. Every start of the program by the user finds it, whatever
// XDG_RUNTIME_DIR says; without a home folder it lies in the runtime
// folder.
QString InstanceLockPath();

// A lock file with no owner written in it that is older than this is
// taken over: its program ended before it wrote its owner.
inline constexpr qint64 kOwnerlessLockAgeMs = 10000;

class LockInstance : public Platform::SingleInstance {
 public:
  LockInstance();
  ~LockInstance() override;
  // Takes the lock; true when another running program holds it.
  bool AnotherInstanceRunning() override;

 private:
  std::unique_ptr<QLockFile> lock_;
};

// Sets up a file dialog for a request: the filter's patterns match names in
// any letter case and a label that names its pattern shows it once; the
// dialog starts in the requested folder, or, when that is not there, in
// the user's documents folder (the home folder when there is none); and it
// asks no question of its own before a file is replaced (the program asks
// it).
void ConfigureFileDialog(QFileDialog& dlg, const Platform::FileDialogRequest& r);

// The file dialog of a request, set up by ConfigureFileDialog. The Open
// dialog takes a name typed in its name box in any of the forms an
// engineer uses: a bare name or a relative path from the folder shown, a
// full path, with or without the extension of the chosen filter, and in
// any letter case (as on a file system that ignores it).
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const Platform::FileDialogRequest& r);

// Qt's own Japanese texts (the buttons of the message boxes, the file
// dialogs): the catalogue "qtbase_ja" from folder, by default Qt's
// translations folder, installed in the application for as long as the
// returned translator lives. Nothing when the catalogue is not there: Qt's
// parts then stay in English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QString& folder = {});

}  // namespace QtPlatform
