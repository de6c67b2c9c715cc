#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/TextChars.h"

namespace {

using TextChars::kNotAChar;

// Each character and each sequence that is none, with the code and the
// length the decoder steps over.
TEST(TextChars, DecodesACharacterOrStepsOverWhatIsNone) {
  struct Case {
    std::string_view bytes;
    char32_t code;
    std::size_t length;
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {"\t", U'\t', 1},
      {"\xC2\xA0", 0xA0, 2},                // no-break space
      {"\xE3\x80\x80", 0x3000, 3},          // ideographic space
      {"\xE5\x89\x8D\xE5\xA3\x81", 0x524D, 3},  // 前, then 壁
      {"\xF0\x9F\x98\x80", 0x1F600, 4},     // beyond the basic plane
      {"\x80", kNotAChar, 1},               // a continuation byte alone
      {"\xFF", kNotAChar, 1},               // no lead byte of UTF-8
      {"\xE3\x80", kNotAChar, 2},           // cut short at the end
      {"\xE3\x80" "A", kNotAChar, 2},       // cut short before a character
      {"\xC0\xA0", kNotAChar, 2},           // overlong form of a space
      {"\xED\xA0\x80", kNotAChar, 3},       // a surrogate
      {"\xF4\x90\x80\x80", kNotAChar, 4},   // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    const TextChars::Char ch = TextChars::Decode(c.bytes);
    EXPECT_EQ(ch.code, c.code) << c.bytes;
    EXPECT_EQ(ch.length, c.length) << c.bytes;
  }
}

// What a spreadsheet cell, a web page or the input method puts beside a
// number is a blank; what is written is not.
TEST(TextChars, TheBlanks) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\r', char32_t{0xA0}, char32_t{0x3000}, char32_t{0x2003}})
    EXPECT_TRUE(TextChars::IsBlank(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'0', U'_', char32_t{0x200B}, char32_t{0xFF10}, kNotAChar})
    EXPECT_FALSE(TextChars::IsBlank(c)) << static_cast<unsigned>(c);
  // A byte that starts a character of more bytes is no blank by itself.
  EXPECT_TRUE(TextChars::IsBlankByte('\t'));
  EXPECT_FALSE(TextChars::IsBlankByte('\xA0'));
  EXPECT_FALSE(TextChars::IsBlankByte('\x81'));
}

TEST(TextChars, BlanksAroundAndAmongWhatIsWritten) {
  struct Case {
    std::string_view text;
    bool blank;
    std::string_view trimmed;
    std::string_view single;
  };
  const Case cases[] = {
      {"", true, "", ""},
      {" \t\r\n\xC2\xA0\xE3\x80\x80", true, "", ""},
      {"1.3\t", false, "1.3", "1.3"},
      {"\r\n1.3\xC2\xA0", false, "1.3", "1.3"},
      {"\xE3\x80\x80" "1 2\t\t3\xE3\x80\x80", false, "1 2\t\t3", "1 2 3"},
      {"前\xE3\x80\x80壁", false, "前\xE3\x80\x80壁", "前 壁"},
      // A sequence that is no character is no blank.
      {"\xE3\x80", false, "\xE3\x80", "\xE3\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextChars::IsBlank(c.text), c.blank) << c.text;
    EXPECT_EQ(TextChars::TrimBlanks(c.text), c.trimmed) << c.text;
    EXPECT_EQ(TextChars::SingleBlanks(c.text), c.single) << c.text;
  }
}

TEST(TextChars, CountsAndCutsWholeCharacters) {
  const std::string_view text = "D19前壁\xF0\x9F\x98\x80";  // 3 + 2 + 1 characters
  EXPECT_EQ(TextChars::Count(text), 6u);
  EXPECT_EQ(TextChars::First(text, 4), "D19前");
  EXPECT_EQ(TextChars::Last(text, 2), "壁\xF0\x9F\x98\x80");
  EXPECT_EQ(TextChars::First(text, 9), text);
  EXPECT_EQ(TextChars::Last(text, 9), text);
  EXPECT_EQ(TextChars::First(text, 0), "");
  // A sequence cut short counts as one, as far as it goes.
  EXPECT_EQ(TextChars::Count("\xE3\x80" "A"), 2u);
  EXPECT_EQ(TextChars::Last("\xE3\x80" "A", 1), "A");
}

}  // namespace
