// The pitch and count boxes of the reinforcement page, under both design
// methods: a bar pitch or the bars of a counterfort layer is a whole number
// within its range (BarAmounts, the table the input check reads), or
// nothing. A box left with a fraction or a number outside the range is
// refused as every box refuses: the message names the box as its page
// names it with the range, and the box shows what it held before. An
// empty box holds no value, stored as 0, which the input check asks for
// where the bars are needed.
#pragma once

#include <QString>

#include "design/BarAmounts.h"

class TextBox;

namespace AmountInput {

// The check of what was typed: a number (TypedInput::NumberAccepted), and
// whole and within r. A text that code set and nobody changed since (what
// a data file holds) stays for the input check to judge.
bool Accepted(TextBox* box, const BarAmounts::Range& r);
// Makes it the check the box runs when it is left.
void Rule(TextBox* box, const BarAmounts::Range& r);

// The range as the messages write it: "50～300mm", "1～10本".
QString RangeText(const BarAmounts::Range& r);

}  // namespace AmountInput
