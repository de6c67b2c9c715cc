// How the texts of the input pages become stored values where the plain
// number rule (ValOrNone) is not enough: whole numbers, bar kinds and the
// earth-pressure layer counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace FormValues {

// A pitch, count or age: the leading number of the text rounded to a whole
// number (a half to the even neighbour); 0 for an empty or blank text.
// Empty when the number does not fit a 16-bit whole number: the caller then
// keeps the value it holds.
std::optional<std::int16_t> WholeNumberIn(std::string_view text);

// A bar kind typed into a kind box: its bar number read as a number ("19",
// also "19.0" or " 19 "), with or without the bar name's letter D in either
// case ("D19", "d19"), full-width characters read as their plain forms
// ("Ｄ１９"): the kind 1 to 12 of the deformed-bar table. 0 (no bar) for a
// blank text and for the number 0; empty for any other text, which names
// no kind.
std::optional<std::int16_t> BarKindIn(std::string_view text);

// The earth-pressure layer count a count field holds: its leading number
// rounded to a whole number (a half to the even neighbour) when that lies
// from 2 to 5; empty for any other text, an empty one included.
std::optional<std::int16_t> LayerCountIn(std::string_view text);

}  // namespace FormValues
