/*
 * Calls a handler and turns an exception leaving it into a false result, a message box, and a
 * count and last text kept until reset.
 */
#include "ui/controls/Guard.h"

#include <exception>

#include "platform/Platform.h"

namespace Guard {
namespace {
int g_caught = 0;
std::string g_last;

void Show(const std::string& text) {
  // Recorded before the box opens, so both hold even if showing it throws.
  ++g_caught;
  g_last = text;
  // The message box itself must not throw out of the guard.
  try {
    Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::Critical, Platform::AppTitle);
  } catch (...) {
  }
}
}  // namespace

bool Run(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Show(e.what());
  } catch (...) {
    Show("unknown error");
  }
  return false;
}

int Caught() { return g_caught; }
const std::string& LastError() { return g_last; }
void ResetCaught() {
  g_caught = 0;
  g_last.clear();
}

}  // namespace Guard
