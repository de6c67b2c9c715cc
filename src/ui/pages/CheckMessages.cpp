/*
 * Calls Platform::MsgBox once for each text; an empty list shows nothing.
 */
#include "ui/pages/CheckMessages.h"

#include "design/Session.h"
#include "platform/Platform.h"

void ShowCheckMessages(const std::vector<std::string>& messages) {
  for (const std::string& text : messages) Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
}
