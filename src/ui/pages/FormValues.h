// How the texts of the input pages become stored values: numbers typed in
// half or full width, whole numbers, bar kinds and the earth-pressure layer
// counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace FormValues {

// The text with the full-width forms an input method types for a number
// read as their half-width forms: the digits "０" to "９", the point "．",
// the plus "＋", the minus "－" (full-width hyphen-minus) and "−" (the minus
// sign), and the ideographic blank. Nothing else is changed: the prolonged
// sound mark "ー" that the kana mode gives for the minus key is no minus
// (read as one, a slip of the input mode would change the sign unseen), so
// a text with it is no number and the box says so.
std::string HalfWidthNumber(std::string_view text);

// A number typed into a number box or cell: the whole text, blanks around
// it aside and full-width forms read as half-width (HalfWidthNumber), one
// number (ReadsAsNumber). The no-value marker for an empty or blank text;
// empty for a text that is no number ("abc", "1,5", "15kN", "1..5").
std::optional<double> NumberIn(std::string_view text);
// The value a number box gives the case: NumberIn, and for a text that is
// no number the no-value marker, never a part of it (such a text is refused
// when the box is left, and by a command before it reads the pages).
double ValueIn(std::string_view text);

// A pitch, count or age: the number of the text (NumberIn) rounded to a
// whole number (a half to the even neighbour); 0 for an empty or blank
// text. Empty when the text is no number or the number does not fit a
// 16-bit whole number: the caller then keeps the value it holds.
std::optional<std::int16_t> WholeNumberIn(std::string_view text);

// A bar kind typed into a kind box: its bar number read as a number ("19",
// also "19.0" or " 19 "), with or without the bar name's letter D in either
// case ("D19", "d19"), full-width characters read as their plain forms
// ("Ｄ１９"): the kind 1 to 12 of the deformed-bar table. 0 (no bar) for a
// blank text and for the number 0; empty for any other text, which names
// no kind.
std::optional<std::int16_t> BarKindIn(std::string_view text);

// The earth-pressure layer count a count field holds: its number (NumberIn)
// rounded to a whole number (a half to the even neighbour) when that lies
// from 2 to 5; empty for any other text, an empty one included.
std::optional<std::int16_t> LayerCountIn(std::string_view text);

}  // namespace FormValues
