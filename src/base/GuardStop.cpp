#include "base/GuardStop.h"

#include <cstdlib>
#include <iostream>

namespace GuardStop {

namespace {
// Constant-initialised: set before any module's start-up code runs.
constinit Handler installed = nullptr;
}  // namespace

void SetHandler(Handler handler) { installed = handler; }

void Stop(const std::string& text) {
  if (installed != nullptr) installed(text);
  // A procedure that returns (it should not) ends the program all the same.
  std::cerr << text << std::endl;
  std::_Exit(1);
}

}  // namespace GuardStop
