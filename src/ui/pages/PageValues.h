// How the texts of the input pages become stored values: numbers typed in
// half or full width, whole numbers, bar kinds and the earth-pressure layer
// counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypedText.h"

namespace PageValues {

// A number typed into a number box or cell: the program's one reading of
// a typed number (TypedText::NumberIn): full-width forms read as
// half-width, the no-value marker for an empty or blank text, empty for a
// text that is no number ("abc", "1,5", "15kN", "1..5").
inline std::optional<double> NumberIn(std::string_view text) { return TypedText::NumberIn(text); }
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
// as in a number box ("Ｄ１９", TypedText::HalfWidth): the kind 1 to 12 of
// the deformed-bar table. 0 (no bar) for a blank text and for the number
// 0; empty for any other text, which names no kind.
std::optional<std::int16_t> BarKindIn(std::string_view text);

// The earth-pressure layer count a count field holds: its number (NumberIn)
// rounded to a whole number (a half to the even neighbour) when that lies
// from 2 to 5; empty for any other text, an empty one included.
std::optional<std::int16_t> LayerCountIn(std::string_view text);

}  // namespace PageValues
