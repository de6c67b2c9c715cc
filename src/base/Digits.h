// Decimal digits of whole numbers written into a buffer with leading zeros
// up to a least count: the number formatters, the figure fields and the
// data file's numbers share them.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>

namespace Digits {

// Writes the decimal digits of u at `at`, zeros before them where u has
// fewer than `least` (0 has no digits of its own: it is written as `least`
// zeros, nothing when least is 0). Returns the end of what it wrote; there
// must be room for max(least, 20) characters.
inline char* PutDigits(char* at, std::uint64_t u, std::size_t least = 0) {
  char digits[20];
  const char* end = u == 0 ? digits : std::to_chars(digits, digits + sizeof digits, u).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  if (count < least) {
    std::memset(at, '0', least - count);
    at += least - count;
  }
  std::memcpy(at, digits, count);
  return at + count;
}

}  // namespace Digits
