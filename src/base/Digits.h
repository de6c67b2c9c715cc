// Decimal digits of whole numbers, written straight into a buffer: the
// number formatters, the figure fields and the data file's numbers share
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Digits {

// The number of decimal digits of u, or `least` when that is more (u below
// 10^16; 0 has none).
inline std::size_t DigitCount(std::uint64_t u, std::size_t least = 0) {
  static constexpr std::uint64_t kTens[16] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000};
  std::size_t n = least;
  while (n < 16 && u >= kTens[n]) ++n;
  return n;
}

// Writes the last `count` decimal digits of u at buf, zeros before them
// where u has fewer: two digits at a time once u fits 32 bits.
inline void PutDigits(char* buf, std::uint64_t u, std::size_t count) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* p = buf + count;
  for (; p != buf && u > 0xFFFFFFFFu; u /= 10) *--p = static_cast<char>('0' + u % 10);
  auto v = static_cast<std::uint32_t>(u);
  for (; p - buf >= 2; v /= 100) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * (v % 100), 2);
  }
  if (p != buf) *--p = static_cast<char>('0' + v % 10);
}

}  // namespace Digits
