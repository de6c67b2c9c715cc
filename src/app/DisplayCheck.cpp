/*
 * Decides from three environment values whether a window can open; the overload without arguments
 * reads them from the process. Either display variable is enough, and the platform name counts
 * only when both are unset.
 */
#include "app/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace {

// An empty variable counts as unset, like a null one.
bool Set(const char* value) { return value && *value; }

}  // namespace

std::string NoDisplayReason(const char* display, const char* waylandDisplay, const char* qtPlatform) {
  if (Set(display) || Set(waylandDisplay)) return {};
  if (Set(qtPlatform)) {
    // The platforms that draw without a display server.
    std::string_view platform(qtPlatform);
    // Drops options after the colon: "vnc:size=800x600" is compared as "vnc".
    platform = platform.substr(0, platform.find(':'));
    for (std::string_view own : {"offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"})
      if (platform == own) return {};
  }
  return "no display to show the window on: a desktop session is needed (DISPLAY and WAYLAND_DISPLAY are not set)";
}

std::string NoDisplayReason() {
  return NoDisplayReason(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
}
