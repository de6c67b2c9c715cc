#include "ui/pages/PageValues.h"

#include <QString>
#include <cmath>
#include <limits>
#include <string>

#include "base/Format.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/TextChars.h"
#include "base/BarTables.h"

namespace PageValues {

double ValueIn(std::string_view text) { return NumberIn(text).value_or(Numerics::NoValue); }

std::optional<std::int16_t> WholeNumberIn(std::string_view text) {
  const std::optional<double> read = NumberIn(text);
  if (!read) return std::nullopt;
  const double v = *read;
  if (v == Numerics::NoValue) return 0;
  const double n = RoundHalfEven(v);
  if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(n);
}

std::optional<std::int16_t> BarKindIn(std::string_view text) {
  // Full-width letters, digits and blanks as their plain forms, as in a
  // number box.
  QString number = QString::fromStdString(std::string(TextChars::TrimBlanks(TypedText::HalfWidth(text))));
  if (number.isEmpty()) return 0;
  // 0, the stored code of no bar, is no bar as a blank text is: the way to
  // no bar in a box that shows nothing for a kind it cannot show.
  bool isNumber = false;
  if (number.toDouble(&isNumber) == 0 && isNumber) return 0;
  if (number.startsWith(u'D', Qt::CaseInsensitive)) number.remove(0, 1);
  // The number in its shortest plain form: only a whole number can name a
  // bar; anything else (a text that is no number, or no text after the
  // letter) names none.
  const std::optional<double> read = NumberIn(number.toStdString());
  if (!read || *read == Numerics::NoValue) return std::nullopt;
  const double v = *read;
  if (v != std::floor(v) || std::fabs(v) > 1e6) return std::nullopt;
  const std::int16_t kind = BarTables::RebarIndexFromText(std::to_string(static_cast<long>(v)));
  if (kind == 0) return std::nullopt;
  return kind;
}

std::optional<std::int16_t> LayerCountIn(std::string_view text) {
  const std::optional<double> read = NumberIn(text);
  if (!read || *read == Numerics::NoValue) return std::nullopt;
  const double n = RoundHalfEven(*read);
  if (n < 2 || n > 5) return std::nullopt;
  return static_cast<std::int16_t>(n);
}

}  // namespace PageValues
