// The text rules of figure labels that the block views and the member
// figures share.
#pragma once

#include <string>
#include <string_view>

namespace FigureLabels {

// The text without the blanks at either end.
std::string Trim(std::string_view s);

// A whole number with the mask "0", as label numbers are written.
std::string Number(int n);

}  // namespace FigureLabels
