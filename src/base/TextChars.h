// The characters of a text in memory and the blanks around what is typed:
// the one UTF-8 decoder that every box, grid cell, dialog, file reader and
// message of the program reads its text with, and the one rule of what a
// blank is. A number pasted from a spreadsheet cell comes with a tab or a
// line end beside it, one copied from a web page with a no-break space,
// one typed with the input method on with an ideographic space: each is a
// blank, as the space is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace TextChars {

// The code of a sequence of bytes that is no character.
inline constexpr char32_t kNotAChar = 0x110000;

// One character at the front of a text: its code point and its length in
// bytes.
struct Char {
  char32_t code;
  std::size_t length;
};

// The character at the front of s (not empty). A sequence that is no
// character has the code kNotAChar: a byte that starts no sequence (length
// 1), a sequence cut short (as far as it goes: the byte after it starts the
// next character), and an overlong form, a surrogate or a code beyond
// U+10FFFF (the length its first byte gives).
inline Char Decode(std::string_view s) {
  const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return {c, 1};
  const std::size_t n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0) return {kNotAChar, 1};
  char32_t u = c & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return {kNotAChar, i};
    u = u << 6 | (byte(i) & 0x3F);
  }
  // The least code each length may carry: a smaller one is overlong.
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (u < kLeast[n] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return {kNotAChar, n};
  return {u, n};
}

// A blank: the space, the tab, the line ends (LF, CR, and the vertical tab,
// form feed, next line, line and paragraph separators), the no-break space,
// the ideographic space and the other spaces of Unicode.
inline bool IsBlank(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// A byte that is a blank by itself in every encoding the program reads
// (below 0x80: a byte of a character of two bytes in code page 932 is
// never one of these). For readers of the bytes of a file as they stand.
inline bool IsBlankByte(char b) {
  const auto u = static_cast<unsigned char>(b);
  return u < 0x80 && IsBlank(static_cast<char32_t>(u));
}

// True when the text holds nothing but blanks, or nothing.
bool IsBlank(std::string_view text);
// The text without the blanks at its start and end.
std::string_view TrimBlanks(std::string_view text);
// The text with each run of blanks as one space, none at its ends.
std::string SingleBlanks(std::string_view text);

// The number of characters of the text (a sequence that is no character
// counts as one, as Decode steps over it).
std::size_t Count(std::string_view text);
// The first n characters of the text, and the last n (the whole text when
// it has fewer).
std::string_view First(std::string_view text, std::size_t n);
std::string_view Last(std::string_view text, std::size_t n);

}  // namespace TextChars
