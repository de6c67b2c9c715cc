// The Qt side of the platform services.
#pragma once

#include <QString>
#include <memory>

#include "platform/Platform.h"

class QFileDialog;
class QTranslator;
class QWidget;

namespace QtPlatform {

// Installs the Qt services; parent is the window the dialogs belong to
// (may be set later with SetDialogParent).
void Install();
void SetDialogParent(QWidget* parent);

// Sets up a file dialog for a request: the filter's patterns match names in
// any letter case and a label that names its pattern shows it once; the
// dialog starts in the requested folder, or, when that is not there, in
// the user's documents folder (the home folder when there is none); and it
// asks no question of its own before a file is replaced (the program asks
// it).
void ConfigureFileDialog(QFileDialog& dlg, const Platform::FileDialogRequest& r);

// Qt's own Japanese texts (the buttons of the message boxes, the file
// dialogs): the catalogue "qtbase_ja" from folder, by default Qt's
// translations folder, installed in the application for as long as the
// returned translator lives. Nothing when the catalogue is not there: Qt's
// parts then stay in English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QString& folder = {});

}  // namespace QtPlatform
