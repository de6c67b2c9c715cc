// How a text typed into a box becomes a number: one reading for every box
// and dialog of the program that takes a number or a bar, whether the
// engineer types in half width or the input method gives full width.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TypedText {

// The text with the full-width forms of the input method read as their
// half-width forms: the full-width letters, digits and signs ("０" to "９",
// "．", "＋", "－", "Ｄ", "ｅ", ...), the minus sign "−" and the ideographic
// blank. Nothing else is changed: the prolonged sound mark "ー" that the
// kana mode gives for the minus key is no minus (read as one, a slip of the
// input mode would change the sign unseen), nor is a circled digit a digit.
std::string HalfWidth(std::string_view text);

// A number typed or pasted into a box: the whole text, blanks around it
// aside (TextChars::IsBlank: a tab or line end from a spreadsheet cell
// too), in half width (HalfWidth), one number (ReadsAsNumber). The
// no-value marker for an empty or blank text; empty for a text that is no
// number ("abc", "1,5", "25mm", "1..5"): such a text gives no value, never
// a part of it.
std::optional<double> NumberIn(std::string_view text);

// The refusal of a text that is no number, naming the box as the engineer
// reads it and the text as the box holds it, blanks and all. A text of a
// number's form too large for the program to hold ("1e999") is said as too
// large, not as no number.
std::string NotANumberMessage(std::string_view name, std::string_view typed);

}  // namespace TypedText
