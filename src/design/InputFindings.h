// The input check as the engineer is told it: its findings handed back as
// values, which the window shows; the case itself records nothing of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/InputCheck.h"

namespace InputFindings {

// The words that say where an input stands where its message alone does
// not (the window names a load grid's cell by its caption, column and row:
// 「土 圧 地震時 強度(kN/m2) ③」); empty where there are none. The window
// gives one; without it a refusal is told by its message alone.
using PlaceName = std::function<std::string(const CheckInput&)>;

// The check's verdict: its texts in the order they are shown, each in a
// message box of its own (OK button, no icon, the program's title), its
// code and its first refusal.
struct CheckVerdict {
  std::vector<std::string> messages;
  // -1 after a hard refusal, else 0 (also when the earth pressure is
  // incomplete, which refuses the case without a -1).
  std::int16_t code = 0;
  // The first refusal and the input it names; an empty message when the
  // case passed. Warnings that refuse nothing (an adjustment, a remark)
  // are not refusals.
  CheckRefusal refusal;
  // Whether the case passed: it can be calculated.
  bool Passed() const { return refusal.message.empty(); }
};

// The check as the window and the calculate command make it: the check of
// the case (InputCheck::Check), with its messages: the remarks first, the
// refusal as the window shows it (RefusalText) last. Changes nothing (the
// stored footing lengths of a shape without a footing too, which no check
// reads): the check positions stay where they are
// (DesignCase::MoveUpFrontWallPositions), and so do the counterfort's
// lengths (LengthenCounterfortToHaunch). options: what the window saw of
// the typing (InputCheck::CheckOptions).
CheckVerdict Check(DesignCase& bi, const PlaceName& place = {}, const InputCheck::CheckOptions& options = {});

// Whether the case as it stands passes the check, changing nothing.
bool Passes(const DesignCase& bi);

// A refusal as the check with messages shows it: its message and, on the
// next line, where its input stands, where place names one; empty for no
// refusal.
std::string RefusalText(const CheckRefusal& refusal, const PlaceName& place);

// The adjustment the window and the calculate command make before they
// check: in a case that passes the check, with a footing, a counterfort
// top length 寸法(扶壁頂長さ) shorter than the haunch 寸法(ハンチ厚), and a back height
// 寸法(扶壁背面高さ) above 0 and below it, are lengthened to the haunch. Returns the
// message of each length changed, in that order (none: nothing changed).
std::vector<std::string> LengthenCounterfortToHaunch(DesignCase& bi);

}  // namespace InputFindings
