// Whether the window can be shown at all. Without a display Qt's platform
// plugin cannot start and aborts the program; the program rather says so in
// one line and ends with a plain failure.
#pragma once

#include <string>

// Empty when a window can be opened with the environment given (the values
// of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, null when unset),
// otherwise the line that says why not.
std::string NoDisplayReason(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The same for this process's environment.
std::string NoDisplayReason();
