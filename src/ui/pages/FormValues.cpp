#include "ui/pages/FormValues.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/Format.h"
#include "base/Marume.h"
#include "base/Math01.h"
#include "base/Typedef1.h"

namespace FormValues {

std::optional<std::int16_t> WholeNumberIn(std::string_view text) {
  const double v = ValOrNone(text);
  if (v == Math01::NoValue) return 0;
  const double n = RoundHalfEven(v);
  if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(n);
}

std::int16_t BarKindIn(std::string_view text) {
  // The number in its shortest plain form: only a whole number can name a
  // bar; anything else (the no-value marker among them) names none.
  const double v = ValOrNone(text);
  if (v != std::floor(v) || std::fabs(v) > 1e6) return 0;
  return Typedef1::RebarIndexFromText(std::to_string(static_cast<long>(v)));
}

std::optional<std::int16_t> LayerCountIn(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const double n = RoundHalfEven(ValText(text));
  if (n < 2 || n > 5) return std::nullopt;
  return static_cast<std::int16_t>(n);
}

}  // namespace FormValues
