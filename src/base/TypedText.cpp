#include "base/TypedText.h"

#include <cmath>

#include "base/Format.h"
#include "base/Math01.h"

namespace TypedText {

namespace {

// The character at the front of s (UTF-8) and its length in bytes; a byte
// that starts no character is taken alone.
char32_t Next(std::string_view s, std::size_t& length) {
  const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || n > s.size()) {
    length = 1;
    return 0xFFFD;
  }
  char32_t u = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) {
      length = 1;
      return 0xFFFD;
    }
    u = (u << 6) | (b(i) & 0x3F);
  }
  length = n;
  return u;
}

// The blanks a text box's text may hold around what is typed.
bool IsBlankChar(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string HalfWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    const char32_t c = Next(text.substr(i), length);
    if (c >= 0xFF01 && c <= 0xFF5E)
      out += static_cast<char>(c - 0xFEE0);  // "！" to "～" as "!" to "~"
    else if (c == 0x3000)
      out += ' ';
    else if (c == 0x2212)
      out += '-';
    else
      out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

bool IsBlank(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    if (!IsBlankChar(Next(text.substr(i), length))) return false;
    i += length;
  }
  return true;
}

std::optional<double> NumberIn(std::string_view text) {
  const std::string plain = HalfWidth(text);
  if (IsBlank(plain)) return Math01::NoValue;
  double v = 0;
  if (!ReadsAsNumber(plain, v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string NotANumberMessage(std::string_view name, std::string_view typed) {
  return "「" + std::string(name) + "」の入力「" + std::string(typed) + "」は数値ではありません。\n数値を入力してください。";
}

}  // namespace TypedText
