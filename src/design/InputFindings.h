// The input check as the engineer is told it: its findings handed back as
// texts, which the window shows; the case itself shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DesignCase;

namespace InputFindings {

// The check's texts in the order they are shown, each in a message box of
// its own (OK button, no icon, the program's title), and its verdict.
struct CheckVerdict {
  std::vector<std::string> messages;
  // -1 after a hard refusal, else 0 (DesignCase::DataCheck).
  std::int16_t code = 0;
};

// The check as the window and the calculate command make it
// (DesignCase::DataCheck: the findings recorded, 有効 and Refusal()), with
// its messages: the remarks first, the refusal as the window shows it
// (DesignCase::RefusalText) last.
CheckVerdict Check(DesignCase& bi);

// The adjustment the window and the calculate command make before they
// check: in a case that passes the check, with a footing, a counterfort
// top length 寸法(扶壁頂長さ) shorter than the haunch 寸法(ハンチ厚), and a back height
// 寸法(扶壁背面高さ) above 0 and below it, are lengthened to the haunch. Returns the
// message of each length changed, in that order (none: nothing changed).
std::vector<std::string> LengthenCounterfortToHaunch(DesignCase& bi);

}  // namespace InputFindings
