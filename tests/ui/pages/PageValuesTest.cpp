#include <gtest/gtest.h>

#include "ui/pages/PageValues.h"

namespace {

TEST(PageValues, WholeNumbersRoundHalfToEvenAndRefuseWhatDoesNotFit) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> value;
  };
  const Case cases[] = {
      {"", 0},         {"   ", 0},        {"200", 200},     {"2.5", 2},  {"3.5", 4},
      {"-2.5", -2},    {"12abc", std::nullopt},              {"abc", std::nullopt}, {"32767", 32767},
      {"-32768", -32768},                 {"32768", std::nullopt},      {"1e9", std::nullopt},
      {"-40000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PageValues::WholeNumberIn(c.text), c.value) << c.text;
}

// A kind is its bar number, with or without the letter of the bar name;
// a blank text and the number 0 are no bar, and any other text names no
// kind.
TEST(PageValues, BarKindsByTheirNumberWithOrWithoutTheLetter) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> kind;
  };
  const Case cases[] = {
      {"6", 1},          {"19", 5},          {"19.0", 5},        {" 19 ", 5},         {"019", 5},
      {"41", 12},        {"D16", 4},         {"d16", 4},         {"Ｄ１６", 4},       {"ｄ１６", 4},
      {" D16 ", 4},      {"D 16", 4},        {"１６", 4},        {"D6", 1},           {"", 0},
      {"   ", 0},        {"　", 0},          {"20", std::nullopt}, {"19.5", std::nullopt},
      {"abc", std::nullopt}, {"-19", std::nullopt}, {"0", 0},          {"０", 0},
      {"0.0", 0},        {"D0", std::nullopt}, {"0abc", std::nullopt}, {"D", std::nullopt},
      {"D20", std::nullopt}, {"DD16", std::nullopt}, {"SD345", std::nullopt},
      {"16abc", std::nullopt}, {"1 6", std::nullopt}, {"D16kN", std::nullopt},
      // Only the full-width forms are read as plain ones, as in a number box.
      {"Ｄ　１６", 4},     {"⑯", std::nullopt}, {"D¹⁶", std::nullopt},
      // Pasted from a spreadsheet or a web page, blanks around it.
      {"D16\t", 4},       {"\r\n16\r\n", 4},   {"\u00A0D16\u00A0", 4}, {"\t\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PageValues::BarKindIn(c.text), c.kind) << c.text;
}

TEST(PageValues, LayerCountsFromTwoToFive) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> count;
  };
  const Case cases[] = {
      {"2", 2}, {"5", 5}, {"3.4", 3}, {"4.5", 4}, {"1.5", 2}, {"1", std::nullopt},
      {"6", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}, {"99999999999", std::nullopt},
      {"-3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PageValues::LayerCountIn(c.text), c.count) << c.text;
}

}  // namespace
