/*
 * Looks up names, diameters and numbers of bars by kind index, and checks the diameter typed for a
 * hanging bar. A kind outside the table is answered as no bar instead of being refused. The number
 * and text tables here share their index with the name and diameter tables of the header, so all
 * four must change together.
 */
#include "base/BarTables.h"

#include "base/TextChars.h"

#include "base/Format.h"
#include "base/GuardStop.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/TypedText.h"

namespace BarTables {

namespace {

constexpr std::int16_t kNumbers[13] = {0, 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
constexpr const char* kNumberTexts[13] = {"",   "6",  "10", "13", "16", "19", "22",
                                          "25", "29", "32", "35", "38", "41"};

}  // namespace

NumberOrText RebarItem(std::int16_t kind, std::int32_t item) {
  if (item != 0 && item != 1) GuardStop::Stop("項目名が異常");
  // A kind outside the table (only a foreign data file holds one) is no bar,
  // like a negative one.
  if (kind < 0 || kind > kLastRebarKind) kind = 0;
  if (item == 0) return NumberOrText(RebarName[kind]);
  return NumberOrText(RebarDiameter[kind]);
}

std::int16_t RebarNumber(std::int16_t kind) {
  if (kind < 1 || kind > kLastRebarKind) return 0;
  return kNumbers[kind];
}

std::int16_t RebarIndexFromText(std::string_view text) {
  // Kind 0 is left out, its text being empty; an empty text still gives 0 below.
  for (std::int16_t k = 1; k <= kLastRebarKind; ++k)
    if (text == kNumberTexts[k]) return k;
  return 0;
}

// Both limits pass; NaN fails both comparisons and is refused.
bool IsHangingBarDiameter(double d) { return d >= kLeastHangingBarDiameter && d <= kMostHangingBarDiameter; }

std::optional<std::int16_t> HangingBarDiameterFromText(std::string_view text) {
  const std::optional<double> number = TypedText::NumberIn(text);
  if (!number || *number == Numerics::NoValue) return std::nullopt;
  // Rounded before the range check: 5.5 becomes 6 and 80.5 becomes 80, and both pass, while 5.4
  // becomes 5 and is refused.
  const double d = RoundHalfEven(*number);
  if (!IsHangingBarDiameter(d)) return std::nullopt;
  return static_cast<std::int16_t>(d);
}

std::string HangingBarDiameterMessage(std::string_view name, std::string_view typed) {
  const std::string said = TextChars::IsBlank(typed) ? "「" + std::string(name) + "」が未入力です。"
                                                     : "「" + std::string(name) + "」の入力「" + std::string(typed) +
                                                           "」は鉄筋径の範囲外です。";
  return said + "\n「" + std::string(name) + "」には " + std::to_string(kLeastHangingBarDiameter) + " から " +
         std::to_string(kMostHangingBarDiameter) + " までの鉄筋径(mm)を入力してください。";
}

std::string RebarTextFromIndex(std::int16_t kind) {
  if (kind < 1 || kind > kLastRebarKind) return {};
  return kNumberTexts[kind];
}

}  // namespace BarTables
