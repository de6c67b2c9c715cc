// The Qt side of the platform services.
#pragma once

#include "platform/Platform.h"

class QWidget;

namespace QtPlatform {

// Installs the Qt services; parent is the window the dialogs belong to
// (may be set later with SetDialogParent).
void Install();
void SetDialogParent(QWidget* parent);

}  // namespace QtPlatform
