// The bar tables: deformed bars of the reinforcement by kind index 0 to 12
// (0 for no bar) and the plain round bars from which the hanging-bar design
// picks a diameter. The tables are constants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/NumberOrText.h"

namespace BarTables {

// The last kind of the bar tables; kind 0 is no bar.
constexpr std::int16_t kLastRebarKind = 12;

// Names, three characters wide: "   " for kind 0, "D6 " to "D41".
inline constexpr std::string_view RebarName[13] = {"   ", "D6 ", "D10", "D13", "D16", "D19", "D22",
                                                   "D25", "D29", "D32", "D35", "D38", "D41"};
// Nominal diameters in mm, 0 for kind 0.
inline constexpr double RebarDiameter[13] = {0, 6.35, 9.53, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9, 38.1, 41.3};
// Plain-bar diameters in mm: slots 1 to kLastRoundBar (31) from 6 to 80,
// slot 0 and the slots after the last hold 0.
inline constexpr int kLastRoundBar = 31;
inline constexpr double RoundBarDiameter[41] = {0,  6,  7,  8,  9,  10, 11, 12, 13, 16, 19, 20, 22, 24,
                                                25, 28, 30, 32, 36, 38, 42, 46, 48, 50, 55, 56, 60, 64,
                                                65, 70, 75, 80, 0,  0,  0,  0,  0,  0,  0,  0,  0};

// The plain bars that exist: from the thinnest to the thickest of the
// round-bar table (mm). A hanging bar is designed and printed with an
// adopted diameter in this range only: a diameter typed ten times over
// (250 for 25) or a tenth of itself lies outside it.
constexpr std::int16_t kLeastHangingBarDiameter = 6;
constexpr std::int16_t kMostHangingBarDiameter = 80;
static_assert(RoundBarDiameter[1] == kLeastHangingBarDiameter &&
              RoundBarDiameter[kLastRoundBar] == kMostHangingBarDiameter && RoundBarDiameter[kLastRoundBar + 1] == 0);
bool IsHangingBarDiameter(double d);

// The diameter that OK of the hanging-bar diameter dialogs stores for the
// text of a diameter box: its number as every number box reads it
// (TypedText::NumberIn: full-width forms as half width, blanks around it
// aside), rounded to a whole number with a half to the even neighbour.
// Empty when the text is no number ("25mm") or gives none (blank), or the
// number is no diameter of the range above: OK then refuses it, naming the
// box (TypedText::NotANumberMessage for a text that is no number,
// HangingBarDiameterMessage, which quotes the text as typed and says the
// range, otherwise), and the box keeps the focus.
std::optional<std::int16_t> HangingBarDiameterFromText(std::string_view text);
std::string HangingBarDiameterMessage(std::string_view name, std::string_view typed);

// Item 0: the name of the bar kind; item 1: its nominal diameter. A
// negative kind, or one above 12 (a foreign data file can hold one), counts
// as 0, no bar. Any other item stops the program with "項目名が異常".
NumberOrText RebarItem(std::int16_t kind, std::int32_t item);
// The bar number (6, 10, ... 41) of kinds 1 to 12, 0 for any other kind.
std::int16_t RebarNumber(std::int16_t kind);
// The kind 1 to 12 of a bar-number text ("6", "10", ... "41"), compared
// exactly; 0 for any other text.
std::int16_t RebarIndexFromText(std::string_view text);
// The bar-number text of kinds 1 to 12, empty for any other kind.
std::string RebarTextFromIndex(std::int16_t kind);

}  // namespace BarTables
