#include "base/BarTables.h"

#include "base/TextChars.h"

#include "base/Format.h"
#include "base/GuardStop.h"
#include "base/Rounding.h"
#include "base/Numerics.h"
#include "base/TypedText.h"

namespace BarTables {

namespace {

constexpr const char* kNames[13] = {"   ", "D6 ", "D10", "D13", "D16", "D19", "D22",
                                    "D25", "D29", "D32", "D35", "D38", "D41"};
constexpr double kDiameters[13] = {0,    6.35, 9.53, 12.7, 15.9, 19.1, 22.2,
                                   25.4, 28.6, 31.8, 34.9, 38.1, 41.3};
constexpr std::int16_t kNumbers[13] = {0, 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
constexpr const char* kNumberTexts[13] = {"",   "6",  "10", "13", "16", "19", "22",
                                          "25", "29", "32", "35", "38", "41"};
constexpr double kRoundBars[31] = {6,  7,  8,  9,  10, 11, 12, 13, 16, 19, 20,
                                   22, 24, 25, 28, 30, 32, 36, 38, 42, 46, 48,
                                   50, 55, 56, 60, 64, 65, 70, 75, 80};
static_assert(kRoundBars[0] == kLeastHangingBarDiameter && kRoundBars[30] == kMostHangingBarDiameter);

}  // namespace

std::string RebarName[13];
double RebarDiameter[13];
double RoundBarDiameter[41];
std::int16_t AdoptedDiaFrontWall = 0;
std::int16_t AdoptedDiaCounterfort = 0;

void InitRebarTable() {
  for (int i = 0; i < 13; ++i) {
    RebarName[i] = kNames[i];
    RebarDiameter[i] = kDiameters[i];
  }
}

void InitRoundBarTable() {
  for (int i = 0; i < 31; ++i) RoundBarDiameter[i + 1] = kRoundBars[i];
}

void Reset() {
  InitRebarTable();
  RoundBarDiameter[0] = 0;
  for (int i = 32; i <= 40; ++i) RoundBarDiameter[i] = 0;
  InitRoundBarTable();
  AdoptedDiaFrontWall = 0;
  AdoptedDiaCounterfort = 0;
}

namespace {
// The tables hold their values from program start.
[[maybe_unused]] const bool kTablesFilled = (Reset(), true);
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
  for (std::int16_t k = 1; k <= kLastRebarKind; ++k)
    if (text == kNumberTexts[k]) return k;
  return 0;
}

bool IsHangingBarDiameter(double d) { return d >= kLeastHangingBarDiameter && d <= kMostHangingBarDiameter; }

std::optional<std::int16_t> HangingBarDiameterFromText(std::string_view text) {
  const std::optional<double> number = TypedText::NumberIn(text);
  if (!number || *number == Numerics::NoValue) return std::nullopt;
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
