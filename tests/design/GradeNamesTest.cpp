// A steel grade typed into its box is a code the report prints: the input
// method's full-width letters and digits and lower case read as the code,
// kana and kanji are no code.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "design/GradeNames.h"

namespace {

TEST(GradeNamesCode, FullWidthAndLowerCaseReadAsTheCodeKanaIsNone) {
  struct Case {
    const char* typed;
    std::optional<std::string> code;
  };
  const Case cases[] = {
      {"SD345", "SD345"},      {"ｓｄ３４５", "SD345"},  {"ＳＤ３４５", "SD345"}, {"sd295a", "SD295A"},
      {"\u3000SD390\t", "SD390"}, {"SR235", "SR235"},   {"", ""},               {"ＳＤ－３４５", "SD-345"},
      {"ＳＤさんよんご", std::nullopt}, {"鉄筋", std::nullopt}, {"SD345①", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GradeNames::Code(c.typed), c.code) << c.typed;
}

}  // namespace
