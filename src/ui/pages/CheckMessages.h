// The input check's findings shown to the engineer.
#pragma once

#include <string>
#include <vector>

// Shows the messages the input check handed back (InputFindings,
// ReportRun::Outcome::messages) in the order given, each in a message box
// of its own: OK button, no icon, the program's title.
void ShowCheckMessages(const std::vector<std::string>& messages);
