/*
 * Strips padding from label texts and formats their whole numbers.
 */
#include "figures/FigureLabels.h"

#include "base/Format.h"

namespace FigureLabels {

// Strips spaces only, not tabs; empty or all-space text gives "".
std::string Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

std::string Number(int n) { return FormatNumber(n, "0"); }

}  // namespace FigureLabels
