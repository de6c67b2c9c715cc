// The Qt side of the platform services.
#pragma once

#include "platform/Platform.h"

class QFileDialog;
class QWidget;

namespace QtPlatform {

// Installs the Qt services; parent is the window the dialogs belong to
// (may be set later with SetDialogParent).
void Install();
void SetDialogParent(QWidget* parent);

// Sets up a file dialog for a request: the filter's patterns match names in
// any letter case, and the dialog asks no question of its own before a
// file is replaced (the program asks it).
void ConfigureFileDialog(QFileDialog& dlg, const Platform::FileDialogRequest& r);

}  // namespace QtPlatform
