/*
 * Turns typed text into a number or a refusal message; both paths judge the same half-width form,
 * so they read a text alike.
 */
#include "base/TypedText.h"

#include <cmath>

#include "base/Format.h"
#include "base/Numerics.h"
#include "base/TextChars.h"

namespace TypedText {

std::string HalfWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const TextChars::Char c = TextChars::Decode(text.substr(i));
    // One offset serves the whole range: U+FF11 less 0xFEE0 is 0x31, the digit 1.
    if (c.code >= 0xFF01 && c.code <= 0xFF5E)
      out += static_cast<char>(c.code - 0xFEE0);  // "！" to "～" as "!" to "~"
    else if (c.code == 0x3000)
      out += ' ';
    else if (c.code == 0x2212)
      out += '-';
    else
      out.append(text.substr(i, c.length));
    i += c.length;
  }
  return out;
}

std::optional<double> NumberIn(std::string_view text) {
  const std::string plain = HalfWidth(text);
  // Comes before the parse, so a blank box returns a filled optional and nullopt is left for
  // refusals.
  if (TextChars::IsBlank(plain)) return Numerics::NoValue;
  double v = 0;
  if (!ReadsAsNumber(plain, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string NotANumberMessage(std::string_view name, std::string_view typed) {
  // Tested in half width, so a full-width "１ｅ９９９" also counts as too large.
  if (ReadsAsTooLargeNumber(HalfWidth(typed)))
    return "「" + std::string(name) + "」の入力「" + std::string(typed) +
           "」は大きすぎて数値として扱えません。\n扱える大きさの数値を入力してください。";
  return "「" + std::string(name) + "」の入力「" + std::string(typed) + "」は数値ではありません。\n数値を入力してください。";
}

}  // namespace TypedText
