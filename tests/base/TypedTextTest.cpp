#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Numerics.h"
#include "base/TypedText.h"

namespace {

// The full-width forms an input method gives, in one reading for numbers
// and bars; what is no full-width form of a half-width character stays.
TEST(TypedText, FullWidthFormsAsHalfWidth) {
  const std::pair<const char*, const char*> cases[] = {
      {"０１２３４５６７８９", "0123456789"},
      {"－１２．５", "-12.5"},
      {"＋３", "+3"},
      {"−３", "-3"},            // the minus sign
      {"　３２　", " 32 "},     // the ideographic blank
      {"Ｄ１９", "D19"},
      {"ｄ１９", "d19"},
      {"１ｅ３", "1e3"},
      {"２５ｍｍ", "25mm"},
      {"ー５", "ー5"},           // the prolonged sound mark is no minus
      {"⑲", "⑲"},               // nor is a circled number a number
      {"岸壁A1", "岸壁A1"},
      {"", ""},
  };
  for (const auto& [typed, plain] : cases) EXPECT_EQ(TypedText::HalfWidth(typed), plain) << typed;
}

TEST(TypedText, ANumberIsTheWholeTextOrNoValue) {
  const double none = Numerics::NoValue;
  struct Case {
    const char* typed;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"32", 32.0},        {"３２", 32.0},        {"　32　", 32.0},  {" 32 ", 32.0},   {"１８．５", 18.5},
      {"－６", -6.0},      {"−６", -6.0},         {"＋６", 6.0},     {"1e3", 1000.0},  {"１ｅ３", 1000.0},
      {"", none},          {"   ", none},         {"　", none},      {"\t", none},
      {"25mm", std::nullopt},                     {"２５ｍｍ", std::nullopt},          {"abc", std::nullopt},
      {"1,5", std::nullopt},                      {"1..5", std::nullopt},              {"ー５", std::nullopt},
      {"⑲", std::nullopt},                        {"3 2", std::nullopt},               {"1e999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedText::NumberIn(c.typed), c.number) << c.typed;
}

// A number pasted from a spreadsheet cell (a tab or a line end after it),
// a web page (a no-break space) or typed with the input method on (an
// ideographic space) is the number; a blank inside a number is no number.
TEST(TypedText, BlanksAroundAPastedNumber) {
  struct Case {
    const char* typed;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"1.3\t", 1.3},      {"1.3\n", 1.3},        {"1.3\r\n", 1.3},         {"\t1.3\r", 1.3},
      {"\u00A01.3\u00A0", 1.3}, {"1.3\u3000", 1.3}, {"\u3000１．３\t", 1.3},
      {"1.3\tx", std::nullopt},  {"1\t3", std::nullopt}, {"1.\u00A03", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedText::NumberIn(c.typed), c.number) << c.typed;
}

TEST(TypedText, TheRefusalNamesTheBoxAndTheText) {
  EXPECT_EQ(TypedText::NotANumberMessage("採用値", "25mm"),
            "「採用値」の入力「25mm」は数値ではありません。\n数値を入力してください。");
  // A number too large to hold is said as too large, in either width.
  for (const char* typed : {"1e999", "－１ｅ９９９", " 1E400 "})
    EXPECT_EQ(TypedText::NotANumberMessage("採用値", typed),
              std::string("「採用値」の入力「") + typed +
                  "」は大きすぎて数値として扱えません。\n扱える大きさの数値を入力してください。")
        << typed;
}

}  // namespace
