/*
 * Walks UTF-8 text by the length Decode gives each character, to test, trim, collapse, count and
 * cut it. Decode steps at least one byte, so every loop ends, and a malformed sequence passes as
 * one non-blank character.
 */
#include "base/TextChars.h"

namespace TextChars {

bool IsBlank(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Char c = Decode(text.substr(i));
    if (!IsBlank(c.code)) return false;
    i += c.length;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  // From the first character that is no blank to the end of the last one.
  std::size_t begin = text.size(), end = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Char c = Decode(text.substr(i));
    if (!IsBlank(c.code)) {
      if (begin == text.size()) begin = i;
      end = i + c.length;
    }
    i += c.length;
  }
  // The view points into the caller's bytes. With nothing but blanks, end stays 0 and the result
  // is empty.
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::string SingleBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool blankBefore = false;
  for (std::size_t i = 0; i < text.size();) {
    const Char c = Decode(text.substr(i));
    if (IsBlank(c.code)) {
      blankBefore = true;
    } else {
      // The space waits for the next non-blank character, so blanks at the end add none: " a \t b
      // " gives "a b".
      if (blankBefore && !out.empty()) out += ' ';
      blankBefore = false;
      out.append(text.substr(i, c.length));
    }
    i += c.length;
  }
  return out;
}

std::size_t Count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) {
    // A character below 0x80 (most texts hold no other) without the
    // decoder.
    if (static_cast<unsigned char>(text[i]) < 0x80)
      ++i;
    else
      i += Decode(text.substr(i)).length;
  }
  return n;
}

std::string_view First(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; count < n && i < text.size(); ++count) i += Decode(text.substr(i)).length;
  return text.substr(0, i);
}

std::string_view Last(std::string_view text, std::size_t n) {
  const std::size_t count = Count(text);
  // Keeps count - n from wrapping around. With five characters and n = 2, the first three are
  // skipped by their length in bytes.
  if (count <= n) return text;
  return text.substr(First(text, count - n).size());
}

}  // namespace TextChars
