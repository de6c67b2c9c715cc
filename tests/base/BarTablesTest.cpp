/*
 * Pins the reinforcing-bar tables to literal values and checks the lookups that go from an index
 * to a name, diameter or number, and from text back to an index. Index 0 is the "no bar" entry,
 * and an index outside the table or a text that matches no entry is expected to lead back to it,
 * not to an error. An item selector that is unknown ends the program instead. The tests share no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "base/BarTables.h"
#include "support/ProgramFixture.h"

namespace {

class BarTablesBars : public ProgramFixture {};

// Item 0 is the name, padded to three characters ("D6 "), and item 1 the diameter, which differs
// from the bar number: index 5 gives "D19", 19.1 and 19.
TEST_F(BarTablesBars, DeformedBarTable) {
  const char* names[13] = {"   ", "D6 ", "D10", "D13", "D16", "D19", "D22",
                           "D25", "D29", "D32", "D35", "D38", "D41"};
  const double diameters[13] = {0, 6.35, 9.53, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9, 38.1, 41.3};
  const std::int16_t numbers[13] = {0, 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
  for (std::int16_t k = 0; k <= 12; ++k) {
    EXPECT_EQ(BarTables::RebarItem(k, 0), NumberOrText(names[k])) << k;
    EXPECT_EQ(BarTables::RebarItem(k, 1), NumberOrText(diameters[k])) << k;
    EXPECT_EQ(BarTables::RebarNumber(k), numbers[k]) << k;
    // Index 0 gives an empty text, not "0".
    const std::string text = k == 0 ? "" : std::to_string(numbers[k]);
    EXPECT_EQ(BarTables::RebarTextFromIndex(k), text) << k;
    if (k > 0) {
      EXPECT_EQ(BarTables::RebarIndexFromText(text), k) << k;
    }
  }
}

TEST_F(BarTablesBars, NegativeKindCountsAsNoBar) {
  EXPECT_EQ(BarTables::RebarItem(-3, 1), NumberOrText(0.0));
  EXPECT_EQ(BarTables::RebarItem(-3, 0), NumberOrText("   "));
}

// The text must match exactly: 19 is in the table, yet " 19" and "019" both give index 0.
TEST_F(BarTablesBars, BarNumbersOutsideTheTable) {
  for (const char* t : {"D19", " 19", "019", "19 ", "", "7"}) EXPECT_EQ(BarTables::RebarIndexFromText(t), 0) << t;
  EXPECT_EQ(BarTables::RebarTextFromIndex(13), "");
  EXPECT_EQ(BarTables::RebarTextFromIndex(-1), "");
  EXPECT_EQ(BarTables::RebarNumber(13), 0);
  EXPECT_EQ(BarTables::RebarNumber(-1), 0);
}

// The last diameter, 80, stands at index 31; entries 32 to 40 hold 0.
TEST_F(BarTablesBars, RoundBarTable) {
  const double expected[41] = {0,  6,  7,  8,  9,  10, 11, 12, 13, 16, 19, 20, 22, 24,
                               25, 28, 30, 32, 36, 38, 42, 46, 48, 50, 55, 56, 60, 64,
                               65, 70, 75, 80, 0,  0,  0,  0,  0,  0,  0,  0,  0};
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(BarTables::RoundBarDiameter[i], expected[i]) << i;
}

// No one can change a table: every entry is a constant.
TEST_F(BarTablesBars, TheTablesAreConstants) {
  // Subscripting yields a reference, and is_const is false for a reference type, so the reference
  // is removed first.
  static_assert(std::is_const_v<std::remove_reference_t<decltype(BarTables::RebarName[5])>>);
  static_assert(std::is_const_v<std::remove_reference_t<decltype(BarTables::RebarDiameter[5])>>);
  static_assert(std::is_const_v<std::remove_reference_t<decltype(BarTables::RoundBarDiameter[31])>>);
  EXPECT_EQ(BarTables::RebarName[5], "D19");
  EXPECT_EQ(BarTables::RoundBarDiameter[31], 80);
}

// Kind 5 is valid, so the item alone causes the exit.
TEST_F(BarTablesBars, UnknownItemEndsTheProgram) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(BarTables::RebarItem(5, 2), "項目名が異常");
  EXPECT_DEATH(BarTables::RebarItem(5, -1), "項目名が異常");
}

TEST_F(BarTablesBars, AKindBeyondTheTableIsNoBar) {
  EXPECT_EQ(BarTables::RebarItem(13, 0).Text(), "   ");
  EXPECT_EQ(BarTables::RebarItem(999, 1).Number(), 0);
}

// Halves round to the even neighbour before the table is searched: 18.5 gives 18, but 19.5 gives
// 20. So 5.5 becomes 6 and is found, while 5.4 becomes 5 and gives no diameter.
TEST_F(BarTablesBars, HangingBarDiameterFromTheTextOfABox) {
  struct Row {
    const char* text;
    std::optional<std::int16_t> diameter;
  };
  // Read as a number box reads its text: the whole text, full-width forms
  // as half width; a text that is no number gives none, nor a number that
  // is no plain bar of the table (6 to 80 mm).
  const Row rows[] = {{"22", 22},     {" 22 ", 22},    {"18.5", 18},     {"19.5", 20},       {"19.6", 20},
                      {"6", 6},       {"80", 80},      {"5.5", 6},       {"80.4", 80},       {"5.4", {}},
                      {"80.6", {}},   {"1", {}},       {"250", {}},      {"32767", {}},
                      {"３２", 32},   {"　32　", 32},  {"１８．５", 18},
                      {"25mm", {}},   {"0.5", {}},     {"0", {}},        {"", {}},           {"　", {}},
                      {"abc", {}},    {"-6", {}},      {"－６", {}},     {"32767.5", {}},    {"100000", {}},
                      {"1e300", {}},  {"1..5", {}}};
  for (const Row& r : rows) EXPECT_EQ(BarTables::HangingBarDiameterFromText(r.text), r.diameter) << r.text;
}

}  // namespace
