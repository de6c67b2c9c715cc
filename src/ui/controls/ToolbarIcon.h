// The style's standard picture for a toolbar button (QStyle::standardIcon),
// read cheaply where that gives the same pixels: see ToolbarIcon.cpp.
#pragma once

#include <QIcon>
#include <QStyle>

QIcon ToolbarIcon(const QStyle* style, QStyle::StandardPixmap picture);
