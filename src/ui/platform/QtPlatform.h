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
// (may be set later with SetDialogParent). The single-instance lock is
// that of the machine lockRoot stands for (LockInstance; empty: this
// machine's own).
void Install(const QString& lockRoot = {});
void SetDialogParent(QWidget* parent);
// The application whose settings folder (the folder "<app>" of the user's
// configuration folder, as the settings store reaches it) keeps the state
// Qt's file dialogs keep between runs (their history and last folder, Qt's
// "QtProject.conf"), the user's alone (0600), never in the configuration
// folder itself and never through another user's link. Until it is given,
// or where that folder cannot be had, the dialogs keep no state.
void KeepDialogStateWith(const std::string& app);

// With HOME unset or empty, HOME set to the user's home folder of the
// password database (Platform::UserHome()), for Qt's dialogs and folders,
// which read HOME alone. To be called before the application object exists.
void UseUserHome();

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
// The program's own Japanese texts of Qt's parts that Qt's catalogue lacks
// (of the print dialog: "Pages", the duplex choices, the properties'
// "Advanced", their messages), installed in the application for as long
// as the returned translator lives. Installed before Qt's catalogue, it
// answers only where that one has no text.
std::unique_ptr<QTranslator> InstallOwnTranslations();

}  // namespace QtPlatform
