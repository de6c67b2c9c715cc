// The end of the program after a guard against a programming error (a key
// outside its table): its message, then the end at once, with no save
// question and no clean-up. Base shows no window of its own: the platform
// layer installs the procedure that shows the message in its message box
// and ends the program (Platform::Stop). Until one is installed the message
// goes to standard error.
#pragma once

#include <string>

namespace GuardStop {

using Handler = void (*)(const std::string& text);

// The procedure that shows the message and ends the program.
void SetHandler(Handler handler);

// Shows text through the installed procedure and ends the program.
[[noreturn]] void Stop(const std::string& text);

}  // namespace GuardStop
