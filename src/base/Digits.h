// Decimal digits of whole numbers written into a buffer with leading zeros
// up to a least count, and the powers of ten as doubles: the number
// formatters, the figure fields, the data file's numbers and the rounding
// share them.
#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace Digits {

// The two digits of every number from 0 to 99, 00 first.
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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

// 10^j for j from -22 to 22: exact up from 10^0, below it the quotient
// 1 / 10^-j.
inline double TenTo(int j) { return j >= 0 ? kExactTens[j] : kInverseTens[static_cast<std::size_t>(-j)]; }

// The whole e with TenTo(e) <= x < TenTo(e + 1), for x from 10^-21 up to
// below 10^22: a first guess from x's binary exponent (1233 / 4096 is
// log10 2 closely enough over that range), which is right or one off,
// then one comparison each way.
inline int DecimalExponent(double x) {
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;  // 2^binary <= x
  int e = (binary * 1233) >> 12;
  if (x < TenTo(e)) --e;
  if (x >= TenTo(e + 1)) ++e;
  return e;
}

// Copies n bytes from s to w and returns the end. The pieces of a field are
// a few bytes each: up to 16 they are moved by two overlapping loads and
// stores of a fixed width, which stay inline, rather than by a call to the
// library's copy; nothing outside the n bytes is read or written.
[[gnu::always_inline]] inline char* PutBytes(char* w, const char* s, std::size_t n) {
  // The first and the last word of the n bytes, both read before either is
  // written.
  const auto pair = [w, s, n](auto word) {
    decltype(word) first, last;
    std::memcpy(&first, s, sizeof first);
    std::memcpy(&last, s + n - sizeof last, sizeof last);
    std::memcpy(w, &first, sizeof first);
    std::memcpy(w + n - sizeof last, &last, sizeof last);
  };
  if (n >= 8) {
    if (n > 16)
      std::memcpy(w, s, n);
    else
      pair(std::uint64_t{});
  } else if (n >= 4) {
    pair(std::uint32_t{});
  } else if (n >= 2) {
    pair(std::uint16_t{});
  } else if (n == 1) {
    *w = *s;
  }
  return w + n;
}

// True when the n bytes at a and at b are the same, n up to 24, compared
// by overlapping loads of a fixed width as PutBytes copies.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t n) {
  const auto same = [a, b](std::size_t at, auto word) {
    decltype(word) x, y;
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    return x == y;
  };
  if (n >= 8) {
    if (n > 24) return std::memcmp(a, b, n) == 0;
    return same(0, std::uint64_t{}) && same(n - 8, std::uint64_t{}) && (n <= 16 || same(8, std::uint64_t{}));
  }
  if (n >= 4) return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
  if (n >= 2) return same(0, std::uint16_t{}) && same(n - 2, std::uint16_t{});
  return n == 0 || *a == *b;
}

// Sets n bytes at w to c and returns the end, as PutBytes copies.
[[gnu::always_inline]] inline char* PutRun(char* w, char c, std::size_t n) {
  if (n > 16) {
    std::memset(w, c, n);
    return w + n;
  }
  const std::uint64_t run = 0x0101010101010101ull * static_cast<unsigned char>(c);
  if (n >= 8) {
    std::memcpy(w, &run, 8);
    std::memcpy(w + n - 8, &run, 8);
  } else if (n >= 4) {
    std::memcpy(w, &run, 4);
    std::memcpy(w + n - 4, &run, 4);
  } else if (n >= 2) {
    std::memcpy(w, &run, 2);
    std::memcpy(w + n - 2, &run, 2);
  } else if (n == 1) {
    *w = c;
  }
  return w + n;
}

// The general way of PutDigits below. A number of up to eight digits and
// places is set as one word of eight characters, shifted down past the
// zeros that are not written (at least five characters are: with fewer,
// PutDigits has set the number itself).
inline char* PutManyDigits(char* at, std::uint64_t u, std::size_t least) {
  const std::size_t count = DigitCount(u);
  if constexpr (std::endian::native == std::endian::little) {
    if (u < 100000000 && least <= 8) {
      const auto high = static_cast<std::uint32_t>(u) / 10000, low = static_cast<std::uint32_t>(u) % 10000;
      std::uint16_t pairs[4];
      std::memcpy(&pairs[0], kPairs + 2 * (high / 100), 2);
      std::memcpy(&pairs[1], kPairs + 2 * (high % 100), 2);
      std::memcpy(&pairs[2], kPairs + 2 * (low / 100), 2);
      std::memcpy(&pairs[3], kPairs + 2 * (low % 100), 2);
      std::uint64_t eight;
      std::memcpy(&eight, pairs, 8);
      const std::size_t width = count > least ? count : least;
      if (width >= 5) {
        eight >>= 8 * (8 - width);
        std::memcpy(at, &eight, 8);
        return at + width;
      }
    }
  }
  char* const end = at + (count > least ? count : least);
  if (count < least) {
    if (least - count <= 16)
      std::memcpy(at, "0000000000000000", 16);
    else
      std::memset(at, '0', least - count);
  }
  char* p = end;
  while (u >= 100) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * u, 2);
  } else if (u > 0) {
    *--p = static_cast<char>('0' + u);
  }
  return end;
}

// Writes the decimal digits of u at `at`, zeros before them where u has
// fewer than `least` (0 has no digits of its own: it is written as `least`
// zeros, nothing when least is 0). Returns the end of what it wrote; there
// must be room for max(least, 20) characters, which it may use: the zeros
// (up to 16) are set first, sixteen at once, and the digits from the last
// one back, two at a time, straight into their places; a number of up to
// four digits and places is set as one word.
[[gnu::always_inline]] inline char* PutDigits(char* at, std::uint64_t u, std::size_t least = 0) {
  if constexpr (std::endian::native == std::endian::little) {
    // Most numbers of a report have at most four digits and places: their
    // four characters with zeros in front are set as one word, its first
    // character in the lowest byte, and the word shifted down past the
    // zeros that are not written.
    if (u < 10000 && least <= 4) {
      const auto high = static_cast<std::uint32_t>(u) / 100, low = static_cast<std::uint32_t>(u) % 100;
      std::uint16_t first, second;
      std::memcpy(&first, kPairs + 2 * high, 2);
      std::memcpy(&second, kPairs + 2 * low, 2);
      const std::size_t count = (u >= 1000) + (u >= 100) + (u >= 10) + (u > 0);
      const std::size_t width = count > least ? count : least;
      const auto four = static_cast<std::uint32_t>((std::uint64_t{first} | std::uint64_t{second} << 16) >> (8 * (4 - width)));
      std::memcpy(at, &four, 4);
      return at + width;
    }
  }
  return PutManyDigits(at, u, least);
}

}  // namespace Digits
