// Decimal digits of whole numbers written into a buffer with leading zeros
// up to a least count, and the powers of ten as doubles: the number
// formatters, the figure fields, the data file's numbers and the rounding
// share them.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Digits {

// The number of decimal digits of u (none for 0): the power of ten below
// it found from its binary width (1233 / 4096 just above log10 2), then
// one comparison.
inline std::size_t DigitCount(std::uint64_t u) {
  static constexpr std::uint64_t kPowers[20] = {1ull,
                                                10ull,
                                                100ull,
                                                1000ull,
                                                10000ull,
                                                100000ull,
                                                1000000ull,
                                                10000000ull,
                                                100000000ull,
                                                1000000000ull,
                                                10000000000ull,
                                                100000000000ull,
                                                1000000000000ull,
                                                10000000000000ull,
                                                100000000000000ull,
                                                1000000000000000ull,
                                                10000000000000000ull,
                                                100000000000000000ull,
                                                1000000000000000000ull,
                                                10000000000000000000ull};
  const auto t = static_cast<std::size_t>((std::bit_width(u) * 1233) >> 12);
  return t + 1 - (u < kPowers[t] ? 1 : 0);
}

// The powers of ten from 10^0 to 10^22, each exactly a double.
inline constexpr double kExactTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The quotients 1 / 10^j for j from 0 to 22, worked out once when the
// program is built (the same correctly rounded quotient as the division).
inline constexpr std::array<double, 23> kInverseTens = [] {
  std::array<double, 23> inverse{};
  for (std::size_t j = 0; j < inverse.size(); ++j) inverse[j] = 1 / kExactTens[j];
  return inverse;
}();

// 10^j: for j from -22 to 22 from the tables (exact up from 10^0, below it
// the quotient 1 / 10^-j), beyond them the library's power.
inline double TenTo(int j) {
  if (j < -22 || j > 22) return std::pow(10.0, j);
  return j >= 0 ? kExactTens[j] : kInverseTens[static_cast<std::size_t>(-j)];
}

// The whole e with TenTo(e) <= x < TenTo(e + 1), for a positive normal
// finite x: a first guess from x's binary exponent (1233 / 4096 is log10 2
// closely enough over the whole range of those numbers), which is right or
// one off, then one comparison each way. Throws std::domain_error for any
// other x (zero, negative, subnormal, infinite or not a number).
inline int DecimalExponent(double x) {
  if (!(x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max()))
    throw std::domain_error("no decimal exponent of a number that is not positive, normal and finite");
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;  // 2^binary <= x
  int e = (binary * 1233) >> 12;
  if (x < TenTo(e)) --e;
  if (x >= TenTo(e + 1)) ++e;
  return e;
}

// Short runs set without a call of the library: the formatters fill and
// copy a few characters at a time (a field's blanks, a mask's literals),
// where the call and its dispatch cost more than the bytes. Up to 16
// characters go as two stores that may overlap, each within [at, at + n);
// longer runs go to the library.
inline void Fill(char* at, char c, std::size_t n) {
  if (n >= 8) {
    if (n > 16) {
      std::memset(at, c, n);
      return;
    }
    const std::uint64_t word = 0x0101010101010101ull * static_cast<unsigned char>(c);
    std::memcpy(at, &word, 8);
    std::memcpy(at + n - 8, &word, 8);
  } else if (n >= 4) {
    const std::uint32_t word = 0x01010101u * static_cast<unsigned char>(c);
    std::memcpy(at, &word, 4);
    std::memcpy(at + n - 4, &word, 4);
  } else if (n > 0) {
    at[0] = c;
    at[n / 2] = c;
    at[n - 1] = c;
  }
}

inline void Copy(char* at, const char* from, std::size_t n) {
  if (n >= 8) {
    if (n > 16) {
      std::memcpy(at, from, n);
      return;
    }
    std::uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(at, &head, 8);
    std::memcpy(at + n - 8, &tail, 8);
  } else if (n >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(at, &head, 4);
    std::memcpy(at + n - 4, &tail, 4);
  } else if (n > 0) {
    const char first = from[0], middle = from[n / 2], last = from[n - 1];
    at[0] = first;
    at[n / 2] = middle;
    at[n - 1] = last;
  }
}

// Writes the decimal digits of u at `at`, zeros before them where u has
// fewer than `least` (0 has no digits of its own: it is written as `least`
// zeros, nothing when least is 0), and returns the end: max(least, the
// number of digits) characters, no more.
[[gnu::always_inline]] inline char* PutDigits(char* at, std::uint64_t u, std::size_t least = 0) {
  // Written from the end backwards, two digits a step from a table: the
  // figure records call this for every coordinate, mostly of four digits,
  // where a library conversion and a fill of zeros cost more than the digits.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const std::size_t count = DigitCount(u);
  char* const end = at + (least > count ? least : count);
  char* w = end;
  while (u >= 100) {
    const auto pair = static_cast<std::size_t>(u % 100) * 2;
    u /= 100;
    *--w = kPairs[pair + 1];
    *--w = kPairs[pair];
  }
  if (u >= 10) {
    const auto pair = static_cast<std::size_t>(u) * 2;
    *--w = kPairs[pair + 1];
    *--w = kPairs[pair];
  } else if (u > 0) {
    *--w = static_cast<char>('0' + u);
  }
  Fill(at, '0', static_cast<std::size_t>(w - at));
  return end;
}

}  // namespace Digits
