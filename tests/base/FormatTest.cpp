#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Digits.h"
#include "base/Format.h"
#include "base/Numerics.h"
#include "support/ProgramFixture.h"

namespace {

// The digits of u by the standard conversion, zeros before them up to
// least; 0 alone has no digit of its own.
std::string ByStandardConversion(std::uint64_t u, std::size_t least) {
  char digits[24];
  std::string text = u == 0 ? std::string() : std::string(digits, std::to_chars(digits, digits + sizeof digits, u).ptr);
  if (text.size() < least) text.insert(0, least - text.size(), '0');
  return text;
}

// Every count of digits, at each end and at each power of ten, with fewer,
// as many and more places than the number has digits; nothing is written
// past the end returned (a caller's buffer holds just the field).
TEST(DigitsPutDigits, TheStandardConversionsDigitsWithLeadingZeros) {
  std::vector<std::uint64_t> numbers = {0, 7, 42, std::numeric_limits<std::uint64_t>::max()};
  for (std::uint64_t power = 1; power <= 10000000000000000000ull; power *= 10) {
    for (const std::uint64_t u : {power - 1, power, power + 1, power * 3 + 7}) numbers.push_back(u);
    if (power == 10000000000000000000ull) break;
  }
  for (const std::uint64_t u : numbers) {
    for (std::size_t least = 0; least <= 22; ++least) {
      char buffer[32];
      std::memset(buffer, '.', sizeof buffer);
      char* end = Digits::PutDigits(buffer, u, least);
      ASSERT_EQ(std::string(buffer, end), ByStandardConversion(u, least)) << u << " " << least;
      const std::string after(end, buffer + sizeof buffer);
      ASSERT_EQ(after.find_first_not_of('.'), std::string::npos) << u << " " << least;
    }
    EXPECT_EQ(Digits::DigitCount(u), ByStandardConversion(u, 0).size()) << u;
  }
  // Every number of up to four digits, with up to five places.
  for (std::uint64_t u = 0; u < 10000; ++u) {
    for (std::size_t least = 0; least <= 5; ++least) {
      char buffer[32];
      char* end = Digits::PutDigits(buffer, u, least);
      ASSERT_EQ(std::string(buffer, end), ByStandardConversion(u, least)) << u << " " << least;
    }
  }
}

// The short fills and copies: every length from none to beyond the
// stores of sixteen, each in a buffer between guards, written just in its
// place and nothing beside it.
TEST(DigitsFillAndCopy, EveryLengthJustInItsPlace) {
  const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  for (std::size_t n = 0; n <= 40; ++n) {
    for (std::size_t offset : {0, 1, 3}) {
      char filled[64];
      std::memset(filled, '.', sizeof filled);
      Digits::Fill(filled + offset, ' ', n);
      EXPECT_EQ(std::string(filled, sizeof filled),
                std::string(offset, '.') + std::string(n, ' ') + std::string(sizeof filled - offset - n, '.'))
          << n << " " << offset;
      char copied[64];
      std::memset(copied, '.', sizeof copied);
      Digits::Copy(copied + offset, source.data() + offset, n);
      EXPECT_EQ(std::string(copied, sizeof copied),
                std::string(offset, '.') + source.substr(offset, n) + std::string(sizeof copied - offset - n, '.'))
          << n << " " << offset;
    }
  }
}

// The quotients kept for the negative powers of ten are those the division
// gives when the program runs.
TEST(DigitsTenTo, NegativePowersAreTheQuotientsOfTheDivision) {
  for (int j = 0; j <= 22; ++j) {
    volatile double power = Digits::kExactTens[j];
    EXPECT_EQ(Digits::TenTo(-j), 1 / power) << j;
  }
}

// Beyond the tables the powers are the library's, and the exponent of any
// positive normal number is found; a number without one is refused.
TEST(DigitsDecimalExponent, EveryNormalNumberHasItsPowerOfTen) {
  for (int j : {-308, -100, -23, 23, 100, 308}) EXPECT_EQ(Digits::TenTo(j), std::pow(10.0, j)) << j;
  const struct {
    double x;
    int e;
  } worked[] = {{1e-21, -21}, {0.000999, -4}, {1, 0}, {9.99, 0}, {999.999, 2}, {1000, 3},
                {1e22, 22},   {2e23, 23},     {3.7e-200, -200}, {std::numeric_limits<double>::min(), -308},
                {std::numeric_limits<double>::max(), 308}};
  for (const auto& w : worked) EXPECT_EQ(Digits::DecimalExponent(w.x), w.e) << w.x;
  // Next to every power of ten, on both sides.
  for (int e = -307; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    for (const double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 3.7}) {
      if (!(x <= std::numeric_limits<double>::max())) continue;
      const int got = Digits::DecimalExponent(x);
      EXPECT_TRUE(Digits::TenTo(got) <= x && x < Digits::TenTo(got + 1)) << x << " " << got;
    }
  }
  for (const double x : {0.0, -1.0, 4e-320, std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_THROW(Digits::DecimalExponent(x), std::domain_error) << x;
}

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

TEST(FormatNumber, MaskRules) {
  const MaskCase cases[] = {
      // Half away from zero on the 15-digit decimal form.
      {1.0005, "0.000", "1.001"},
      {2.675, "0.00", "2.68"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {2.5, "0", "3"},
      {9.9995, "#0.000", "10.000"},
      {0.30000000000000004, "0.00000000000000000", "0.30000000000000000"},
      {123456789012345.67, "0", "123456789012346"},
      {1e20, "0", "100000000000000000000"},
      // A negative number that rounds to zero keeps its sign.
      {-0.0004, "0.000", "-0.000"},
      {-0.0004, "###0.000", "-0.000"},
      // "0" places fill with zeros, "#" places do not; the integer part is
      // never cut.
      {-12, "0000", "-0012"},
      {12345, "0000", "12345"},
      {1234567.891, "###0.000", "1234567.891"},
      {17, "#000", "017"},
      {1, "000###", "000001"},
      {0, "#", ""},
      {0, "#0", "0"},
      {0.5, "#####.000", ".500"},
      {1.5, ".000", "1.500"},
      // "#" fraction places drop trailing zeros; the point always shows.
      {0.0049, "#.##", "."},
      {0.0995, "#.##", ".1"},
      {8.0995, "#.##", "8.1"},
      // Literal characters stand where they are, the sign just before the
      // digits.
      {1.5, "+##0.000", "+1.500"},
      {-7.405, "+##0.000", "-7.405"},  // the "+" only before a positive number
      {0, "+##0.000", "0.000"},
      // Without a width the blanks stand where they are.
      {1401.2, "   #0.000  ", "   1401.200  "},
      {-1401.2, "   #0.000  ", "   -1401.200  "},
      {100, " 00", " 100"},
      {-0.3, "####", ""},  // nothing shown, not even the sign
      {-0.0049, "#.##", "."},
      {2, "###0.000 ", "2.000 "},
      {1.5, "   #0.00  ", "   1.50  "},
      {-1.5, "   #0.00  ", "   -1.50  "},
      // Literals, zeros and digits in runs of every length the formatter
      // sets differently (up to 3, 4 to 7, 8 to 16, beyond 16 characters).
      {7, "kN  0", "kN  7"},
      {7, "kN/m 0.0", "kN/m 7.0"},
      {-7, "total length 0", "total length -7"},
      {7, "the total length of it 0 m in all", "the total length of it 7 m in all"},
      {3, "0000000", "0000003"},
      {3, "0000000000000", "0000000000003"},
      {-3, "0000000000000000000000", "-0000000000000000000003"},
      {12345678.5, "0.0", "12345678.5"},
      {-1234567890123.25, "0.00", "-1234567890123.25"},
      {0.125, "0.0000000000000000000", "0.1250000000000000000"},
      {-0.000000049, "0.0000000", "-0.0000000"},
      {999999.9996, "0.000", "1000000.000"},
      // No mask: the general form.
      {1.5, "", "1.5"},
      {-2, "", "-2"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " with \"" << c.mask << "\"";
}

TEST(FormatNumber, NoNumberIsNeverShown) {
  EXPECT_THROW(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.000"), std::domain_error);
  EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity(), "#0"), std::domain_error);
  EXPECT_THROW(FormatFixed(-std::numeric_limits<double>::infinity(), "###0.000"), std::domain_error);
}

// Rounding at every magnitude and number of decimals the masks use. Each
// value's exact binary value lies off the half at the rounding place, yet
// its 15-digit form ends in 5 there (or the other way round): the printed
// digits follow the 15-digit form. Worked out from the exact binary
// expansion of each value.
TEST(FormatNumber, RoundsTheFifteenDigitFormAtEveryMagnitude) {
  const MaskCase cases[] = {
      {0.12345, "0.0000", "0.1235"},    // binary just above the half
      {-0.12345, "0.0000", "-0.1235"},
      {1.0005, "0.000", "1.001"},       // binary 1.000499999999999944...
      {-1.0005, "0.000", "-1.001"},
      {2.675, "0.00", "2.68"},          // binary 2.674999999999999822...
      {1.015, "0.00", "1.02"},
      {8.345, "0.00", "8.35"},
      {0.0449999999999999, "0.00", "0.04"},
      {1235077.649999995, "0.0", "1235077.7"},        // 15 digits 1235077.65000000
      {-130.37226497735455, "0.00000000000", "-130.37226497736"},
      {0.15224550559501457, "0.00000000000000", "0.15224550559502"},
      {-1.0118629749999955e-07, "0.000000000000000", "-0.000000101186298"},
      {123456789012.345, "0.00", "123456789012.35"},  // binary ...345001220703125
      // The 16th digit is lost to the 15-digit form, a half included.
      {1e14 + 0.5, "0", "100000000000000"},
      {1e14 + 0.5, "0.0", "100000000000000.0"},
      {1e14 + 0.25, "0.00", "100000000000000.00"},
      {1e15 + 0.5, "0", "1000000000000000"},
      {1e15 + 0.5, "0.00", "1000000000000000.00"},
      {999999999999999.9, "0", "1000000000000000"},
      {4503599627370495.5, "0.0", "4503599627370500.0"},
      // A run of nines that the 15-digit form carries up.
      {0.49999999999999994, "0", "1"},
      {0.99999999999999989, "0", "1"},
      {0.99999999999999989, "0.00000000000", "1.00000000000"},
      {0.99999999999999989, "0.000000000000000", "1.000000000000000"},
      {-0.99999999999999989, "0.00000000000", "-1.00000000000"},
      {9.9999999999999982, "0.00000000000000", "10.00000000000000"},
      // Tiny numbers; a negative one keeps its sign.
      {5e-12, "0.00000000000", "0.00000000001"},
      {-1e-300, "0.00000000000", "-0.00000000000"},
      {5e-324, "0.00000000000", "0.00000000000"},
      {-0.0005, "0.000", "-0.001"},
      {-0.00049999, "0.000", "-0.000"},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.expected) << c.value << " with \"" << c.mask << "\"";
}

// The value's 15 significant digits from the C library, rounded half away
// from zero to `decimals` places in integer arithmetic: "-12.340".
std::string FifteenDigitReference(double value, int decimals) {
  char sci[40];
  std::snprintf(sci, sizeof sci, "%.14e", std::fabs(value));
  std::uint64_t mantissa = static_cast<std::uint64_t>(sci[0] - '0');
  for (int i = 2; i < 16; ++i) mantissa = mantissa * 10 + static_cast<std::uint64_t>(sci[i] - '0');
  const int shift = std::atoi(sci + 17) - 14 + decimals;  // value = mantissa * 10^shift / 10^decimals
  std::string digits;
  if (shift >= 0) {
    digits = std::to_string(mantissa) + std::string(static_cast<std::size_t>(shift), '0');
  } else if (-shift > 18) {
    digits = "0";  // below a hundredth of the last place
  } else {
    std::uint64_t power = 1;
    for (int i = 0; i < -shift; ++i) power *= 10;
    digits = std::to_string(mantissa / power + (2 * (mantissa % power) >= power ? 1 : 0));
  }
  const auto dec = static_cast<std::size_t>(decimals);
  if (digits.size() < dec + 1) digits.insert(0, dec + 1 - digits.size(), '0');
  std::string text = value < 0 ? "-" : "";
  text += digits.substr(0, digits.size() - dec);
  if (dec > 0) text += "." + digits.substr(digits.size() - dec);
  return text;
}

// Many values of every kind against the reference above: wide-ranging
// values, decimals with 15 digits that end in 5 at the rounding place and
// their neighbours a few units of the last binary place away, values a
// few parts in 10^14 off a half, runs of nines, and arbitrary bit patterns.
TEST(FormatNumber, AgreesWithTheFifteenDigitReference) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
  const auto nudge = [&](double v) {
    const int steps = pick(9) - 4;
    for (int k = 0; k < std::abs(steps); ++k) v = std::nextafter(v, steps > 0 ? 1e308 : 0.0);
    return v;
  };
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 20; ++i) {
    int decimals = pick(16);
    double v = 0;
    switch (pick(5)) {
      case 0:
        v = unit(random) * std::pow(10.0, pick(40) - 20);
        break;
      case 1: {
        const int whole = pick(15);
        decimals = std::min(decimals, 14 - whole);
        std::string text;
        for (int k = 0; k < whole + decimals; ++k) text += static_cast<char>('0' + pick(10));
        text += '5';
        text.insert(text.size() - static_cast<std::size_t>(decimals) - 1, ".");
        v = nudge(std::strtod(text.c_str(), nullptr));
        break;
      }
      case 2: {
        const double units = std::floor(unit(random) * std::pow(10.0, pick(15)));
        const double off = (unit(random) * 4 - 2) * std::pow(10.0, -13 - pick(3));
        v = (units + 0.5) * std::pow(10.0, -decimals) * (1 + off);
        break;
      }
      case 3: {
        std::string text = std::to_string(pick(1000)) + "." + std::string(static_cast<std::size_t>(1 + pick(16)), '9');
        v = nudge(std::strtod(text.c_str(), nullptr));
        break;
      }
      default: {
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) v = 1.25;
        decimals = pick(21);
        break;
      }
    }
    if (random() & 1) v = -v;
    const std::string mask = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    const std::string expected = FifteenDigitReference(v, decimals);
    const std::string got = FormatNumber(v, mask);
    if (got != expected) {
      ++failures;
      ADD_FAILURE() << std::setprecision(17) << v << " with \"" << mask << "\": " << got << ", expected " << expected;
    }
  }
}

TEST(FormatFixed, WidthOfTheMask) {
  struct Case {
    NumberOrText value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {1.5, "###0.000", "   1.500"},
      {-1.5, "###0.000", "  -1.500"},
      {1.5, "+##0.000", "  +1.500"},
      {0.0, "+##0.000", "   0.000"},
      {-1.5, "+##0.000", "  -1.500"},
      {Numerics::NoValue, "###0.000", "        "},
      {"1E-10", "###0.000", "        "},
      {"", "#0", "  "},
      {"   ", "#0", "  "},
      {12345.678, "###0.000", "12345.678"},  // wider than the mask: written whole
      {-1000.5, "###0.000", "-1000.500"},
      {"D19x", "###", "D19x"},
      {0.5, "#####.000", "     .500"},
      {"D19", "###", "D19"},
      {"A", "###", "  A"},
      {2.0006, "###0.000", "   2.001"},
      {-2.0006, "###0.000", "  -2.001"},
      {1.0005, "###0.000", "   1.001"},
      {2.675, "#0.00", " 2.68"},
      {-0.0004, "###0.000", "  -0.000"},
      {"1.5", "###0.000", "   1.500"},  // a text that reads as a number
      {" 2.5 ", "#0.00", " 2.50"},
      {5, "0000", " 005"},              // the leading "0" place becomes "#"
      {1.5, "   #0.00  ", "    1.50  "},
      // A leading blank stays a blank: the sign stands with the digits.
      {-1.5, "   #0.00  ", "   -1.50  "},
      {-100, "##0.000 ", "-100.000 "},  // the minus sign is kept
      {-15, "##0.000 ", "-15.000 "},
      {0.0, "##0.000 ", "  0.000 "},
      {"①", "###", "  ①"},              // widths in characters
      // Blanks that fill the field in runs of every length (1 to 3, 4 to 7,
      // 8 to 16, beyond 16), literals on both sides of the number.
      {7, "#####0", "     7"},
      {7, "#########0", "         7"},
      {7, "#################0", "                 7"},
      {-7, "######################0.00", "                     -7.00"},
      {7, "kN  ######0.0 m/s/s/s", "kN        7.0 m/s/s/s"},
      {-0.04, "the load #####0.0 kN per metre run", "the load     -0.0 kN per metre run"},
      {9.96, "   ##0.0  ", "    10.0  "},  // a carry into a new digit
  };
  for (const Case& c : cases) {
    const std::string got = FormatFixed(c.value, c.mask);
    EXPECT_EQ(got, c.expected) << "\"" << c.mask << "\" " << (c.value.IsNumber() ? std::to_string(c.value.Number()) : c.value.Text());
  }
}

// The worked examples of masks that begin with blanks: the number is never
// torn apart by them.
TEST(FormatFixed, LeadingBlanksNeverTearANumber) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {1401.2, "   #0.000  ", " 1401.200  "},
      {12345.678, "   #0.000  ", "12345.678  "},
      {1234567.5, "   #0.000  ", "1234567.500  "},
      {-1401.2, "  ###0.00  ", " -1401.20  "},
      {12345.678, "  ###0.00  ", " 12345.68  "},
      {-0.5, "        ##0  ", "         -1  "},
      {1401.2, "        ##0  ", "       1401  "},
      {-12345.678, "  ###0.00  ", "-12345.68  "},
      {-123456.7, "  ###0.00  ", "-123456.70  "},
      {0.5, " #0.00000  ", "  0.50000  "},
      {-123.25, " #0.00000  ", "-123.25000  "},
      {1.5, "+##0.000", "  +1.500"},
      {1234.5, "+##0.000", "+1234.500"},
      {-1234.5, "+##0.000", "-1234.500"},
      {-0.3, "0", " "},  // "0" counts as "#": zero shows blanks, no lone "-"
      {0.3, "0", " "},
      {-0.3, "####", "    "},
      {-0.3, "     ######  ", "             "},
      {-0.3, "00  ", "-0  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.mask), c.expected) << c.value << " with \"" << c.mask << "\"";
}

// A mask is read once and its reading kept: a mask whose text changes in
// the same place is read again, and the same text serves both the fixed and
// the free form by its own rules.
TEST(FormatFixed, AMaskChangedInPlaceIsReadAgain) {
  std::string mask = "##0.00";
  for (int round = 0; round < 2; ++round) {
    mask = "##0.00";
    EXPECT_EQ(FormatNumber(1.5, mask), "1.50");
    EXPECT_EQ(FormatFixed(1.5, mask), "  1.50");
    mask[5] = '#';
    EXPECT_EQ(FormatNumber(1.5, mask), "1.5");
    EXPECT_EQ(FormatFixed(1.5, mask), "   1.5");
    mask = "+#0.0 m";
    EXPECT_EQ(FormatNumber(1.5, mask), "+1.5 m");
    EXPECT_EQ(FormatNumber(-1.5, mask), "-1.5 m");
    mask = "000.000";
    EXPECT_EQ(FormatNumber(1.5, mask), "001.500");
    EXPECT_EQ(FormatFixed(1.5, mask), " 01.500");
  }
  // Masks of every width the formatter keeps, each changed in place at
  // every character: a literal "x" there takes the place of a "0" place.
  for (std::size_t width = 1; width <= 34; ++width) {
    std::string zeros(width, '0');
    ASSERT_EQ(FormatNumber(0, zeros), std::string(width, '0')) << width;
    for (std::size_t at = 0; at < width; ++at) {
      zeros[at] = 'x';
      std::string expected(width, '0');
      expected[at] = 'x';
      // A literal after the last place follows the number; one among the
      // places goes before it.
      if (at != 0 && at + 1 == width) expected = std::string(width - 1, '0') + "x";
      else if (at != 0) expected = "x" + std::string(width - 1, '0');
      ASSERT_EQ(FormatNumber(0, zeros), expected) << width << " " << at;
      zeros[at] = '0';
      ASSERT_EQ(FormatNumber(0, zeros), std::string(width, '0')) << width << " " << at;
    }
  }
}

// Every mask of the program with values from 0.0004 to 1e9 of both signs.
TEST(FormatFixed, EveryMaskOfTheProgram) {
  const char* const masks[] = {
      "#0.000", "###0.000", "0.00", "####0.000  ", "#0.00", "##0.000", "##0.00", "##0.0", "###0.00", "0.0", "##0",
      "   ###0.0  ", "00  ", "0", "0.000", "#0", "#0.0", "    #0.00  ", "#0.000000  ", "###0.0", "     ######  ",
      "   #0.00000  ", "#####0.000", "   #0.000  ", "#", " ######.000  ", "     ###.00  ", "0.00000", "####0.00",
      "   ###.00  ", "#0.0000", "000 ", "   ##0.00", "######0.00", "00", "##", "   ##0.00  ", " #0.00000",
      "   ###0.0", "  ####0.0", "#####.000", "####0.000 ", "0000", "    ###0.00  ", "     ####.0  ", " ###0.000  ",
      " #0.00000  ", "   ##0.0", "  ##0.00", "   ######", "   ###.00", "   ######  ", "  ####0.000  ",
      "   #0.00000 ", "###0", "    ####0  ", "  ###0.00  ", "  ##0.000  ", "#0.00000", " ##0.000", "00   ",
      "##0  ", "########0 ", "#####0.00 ", "000", "#0.000000", "   ####0.0  ", "   ###0.00  ", "    ####0.0  ",
      "        ##0  ", "     ###0.0  ", "#### ", "     ###### ", "     ####  ", "#####0.0", "+##0.000", "##0.000 ",
      "###0.000 ", "    ####0", "     #0.0  ", "  #0.0000  ", "######", " ###0.00", "     ##0",
      "  ##0.000", "   ##0.0  ", "  ##0.00  ", "#####.000  ", " 0.000000  ", " 00", "####", " 0 ", " 0",
      "00        ", "      ###  ", " 0.00", "  ###0.0", "   ####0", "# ", "    ##0.0", "   ####.0", "####0  ",
      "#######0", "#####0.000",
  };
  std::vector<double> values = {0.0};
  for (double m : {0.0004, 0.0005, 0.004, 0.05, 0.4999, 0.5, 0.9995, 1.0, 7.405, 12.345, 99.995, 999.5, 1401.2,
                   12345.678, 123456.78, 1234567.5, 98765432.1, 1e9})
    for (double sign : {1.0, -1.0}) values.push_back(sign * m);

  for (const std::string mask : masks) {
    // The mask as formatted: a leading "+" or "0" counts as "#" unless
    // the "+" stands before a positive number.
    const std::size_t lead = mask.find_first_not_of(' ');
    const std::size_t trail = mask.size() - 1 - mask.find_last_not_of(' ');
    const std::size_t point = mask.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mask.find_last_of("#0") > point
                                                                               ? mask.find_last_of("#0") - point
                                                                               : 0);
    for (double v : values) {
      SCOPED_TRACE(testing::Message() << v << " with \"" << mask << "\"");
      const std::string text = FormatFixed(v, mask);
      std::string effective = mask;
      if (effective[0] == '0' || (effective[0] == '+' && !(v > 0))) effective[0] = '#';
      const double scale = std::pow(10.0, decimals);
      const double rounded = std::round(std::fabs(v) * scale) / scale;
      const bool zeroPlace = effective.find('0') != std::string::npos;
      if (rounded == 0 && !zeroPlace) {
        // Zero under a mask without a "0" place: blanks only (the point of
        // a mask such as "#####.000" aside, which has "0" places).
        EXPECT_EQ(text, std::string(mask.size(), ' '));
        continue;
      }
      // Trailing blanks of the mask stay; the number is one run of
      // characters without a blank, right-aligned before them.
      ASSERT_GE(text.size(), mask.size());
      EXPECT_EQ(text.substr(text.size() - trail), std::string(trail, ' '));
      const std::string body = text.substr(0, text.size() - trail);
      const std::size_t start = body.find_first_not_of(' ');
      ASSERT_NE(start, std::string::npos);
      const std::string number = body.substr(start);
      EXPECT_EQ(number.find(' '), std::string::npos) << "torn: \"" << text << "\"";
      // Only a number wider than the mask's leading blanks and places
      // widens the field, with no blank left before it.
      if (number.size() + trail <= mask.size()) {
        EXPECT_EQ(text.size(), mask.size());
      } else {
        EXPECT_EQ(start, 0u);
      }
      // The leading blanks of the mask stay blanks while the number fits
      // its places.
      if (number.size() <= mask.size() - trail - lead) {
        EXPECT_GE(start, lead);
      }
      // Sign: "-" before a negative number, "+" only before a positive one
      // when the mask begins with "+", and nothing else.
      const char first = number[0];
      if (v < 0) {
        EXPECT_EQ(first, '-');
      } else if (mask[0] == '+' && v > 0) {
        EXPECT_EQ(first, '+');
      } else {
        EXPECT_TRUE(first == '.' || (first >= '0' && first <= '9'));
      }
      EXPECT_EQ(number.find_first_of("+-", 1), std::string::npos);
      // The number reads back as the value rounded to the mask's decimals.
      const double back = ValText(number);
      EXPECT_NEAR(back, v, 0.5 / scale * (1 + 1e-9) + std::fabs(v) * 1e-15);
      EXPECT_EQ(number.size() - (number.find('.') == std::string::npos ? number.size() : number.find('.') + 1),
                static_cast<std::size_t>(decimals));
      // Its plain form shows the same number with the sign rule.
      std::string plain = FormatVar(v, mask).Text();
      const std::size_t plainStart = plain.find_first_not_of(' ');
      const std::size_t plainEnd = plain.find_last_not_of(' ');
      ASSERT_NE(plainStart, std::string::npos);
      plain = plain.substr(plainStart, plainEnd - plainStart + 1);
      EXPECT_EQ(plain.find(' '), std::string::npos) << "torn: \"" << plain << "\"";
      EXPECT_EQ(plain.find('+') != std::string::npos, mask[0] == '+' && v > 0);
      EXPECT_EQ(plain.find('-') != std::string::npos, v < 0);
      EXPECT_NEAR(ValText(plain), v, 0.5 / scale * (1 + 1e-9) + std::fabs(v) * 1e-15);
    }
  }
}

TEST(FormatVar, MaskWithoutWidth) {
  EXPECT_EQ(FormatVar(1.5, "0.00"), NumberOrText("1.50"));
  EXPECT_EQ(FormatVar("1.5", "0.00"), NumberOrText("1.50"));
  EXPECT_EQ(FormatVar("abc", "0.00"), NumberOrText("abc"));
  EXPECT_EQ(FormatVar(Numerics::NoValue, "0.00000"), NumberOrText("0.00000"));
  EXPECT_EQ(FormatVar(-3.14159, "##0.0"), NumberOrText("-3.1"));
  EXPECT_TRUE(FormatVar(2, "0").IsText());
  EXPECT_EQ(FormatVar(-7.405, "+##0.000"), NumberOrText("-7.405"));
  EXPECT_EQ(FormatVar(7.405, "+##0.000"), NumberOrText("+7.405"));
}

TEST(FormatNumberWidth, DecimalsAndPadding) {
  EXPECT_EQ(FormatNumberWidth(8, 2, 3.14159), "    3.14");
  EXPECT_EQ(FormatNumberWidth(2, 2, 3.14159), "3.14");
  EXPECT_EQ(FormatNumberWidth(8, 12, 1), "1.0000000000");
  EXPECT_EQ(FormatNumberWidth(6, -1, 1), "1.0000000000");
  EXPECT_EQ(FormatNumberWidth(4, 0, 2.5), "   3");
  EXPECT_EQ(FormatNumberWidth(8, 3, 12.5), "  12.500");
  EXPECT_EQ(FormatNumberWidth(4, 1, -0.04), "-0.0");
  EXPECT_EQ(FormatNumberWidth(5, 3, "x"), "    x");
  EXPECT_EQ(FormatNumberWidth(12, 9, 0.5), " 0.500000000");
}

TEST(FormatValText, ReadingRules) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"12.5m", 12.5},
      {"1 2", 12},
      {"abc", 0},
      {"", 0},
      {"-1.5E2x", -150},
      {"1D2", 100},
      {"2.5e-1", 0.25},
      {"1e", 1},
      {"1E+", 1},
      {".5", 0.5},
      {"- .5", -0.5},
      {"+ 2", 2},
      {"1.2.3", 1.2},
      {"1,000", 1},
      {"\t3\n4", 34},
      {"\r5", 0},  // only blanks, tabs and line feeds are skipped
      {"&H10", 16},
      {"&hff", 255},
      {"&O17", 15},
      {"&HFFFF", -1},
      {"&H", 0},
      {"1E999", 0},  // beyond the range of a number
      {"1e-400", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ValText(c.text), c.expected) << "\"" << c.text << "\"";
}

TEST(FormatValOrNone, BlankIsNoValue) {
  EXPECT_EQ(ValOrNone("  "), Numerics::NoValue);
  EXPECT_EQ(ValOrNone(""), Numerics::NoValue);
  EXPECT_EQ(ValOrNone("12.5m"), 12.5);
  EXPECT_EQ(ValOrNone("1 2"), 12);
  EXPECT_EQ(ValOrNone("abc"), 0);
  EXPECT_EQ(ValOrNone(" 0 "), 0);
  EXPECT_EQ(ValOrNone(" -3.25 "), -3.25);
  EXPECT_EQ(ValOrNone("\t\r\n\u3000\u00A0"), Numerics::NoValue);
}

// A number with a tab, a line end, a no-break space or an ideographic space
// beside it (pasted from a spreadsheet or a web page) reads as the number
// and is shown in the mask; a text of such blanks shows as blanks.
TEST(FormatReadsAsNumber, BlanksAroundTheNumber) {
  for (const char* text : {"1.3\t", "\r\n1.3\r\n", "\u00A01.3", "1.3\u3000", " 1.3 "}) {
    double v = 0;
    EXPECT_TRUE(ReadsAsNumber(text, v)) << text;
    EXPECT_EQ(v, 1.3) << text;
    EXPECT_EQ(FormatText(NumberOrText(std::string(text)), "###0.000"), "1.300") << text;
    EXPECT_EQ(FormatFixed(NumberOrText(std::string(text)), "###0.000"), "   1.300") << text;
  }
  for (const char* text : {"1.3\tx", "1 .3", "\u30001\u30003"}) {
    double v = 0;
    EXPECT_FALSE(ReadsAsNumber(text, v)) << text;
  }
  EXPECT_EQ(FormatFixed(NumberOrText(std::string("\t\u3000")), "#0.00"), "     ");
}

// A message shows a number that rounds to zero without a sign: a length
// worked out as a difference of equal lengths (2.0 - 1.6 - 0.4 is
// -5.6e-17 in binary) is zero to the engineer. Any other number keeps its
// sign, and the report's mask formatting keeps "-0.000".
TEST(FormatMessageNumber, NoNegativeZero) {
  const struct {
    double value;
    const char* mask;
    const char* shown;
  } rows[] = {
      {(2.0 - 1.6 - 0.4) / 2, "#0.000", "0.000"}, {-0.0004, "#0.000", "0.000"}, {-0.0, "#0.0", "0.0"},
      {-0.0005, "#0.000", "-0.001"},              {-1.25, "#0.00", "-1.25"},    {0.0004, "#0.000", "0.000"},
      {-0.04, "#0.0", "0.0"},                     {-10.0, "#0.0", "-10.0"},     {-0.3, "0", "0"},
  };
  for (const auto& r : rows) EXPECT_EQ(MessageNumber(r.value, r.mask), r.shown) << r.value << " " << r.mask;
  EXPECT_EQ(FormatNumber((2.0 - 1.6 - 0.4) / 2, "#0.000"), "-0.000");
}

// A text of a number's form beyond any double is too large, not no number;
// one beyond the smallest reads as 0.
TEST(FormatReadsAsTooLargeNumber, TheFormOfANumberBeyondTheRange) {
  for (const char* text : {"1e999", "-1e999", " 1E400\t", "1D309", "9999e305"}) {
    double v = 0;
    EXPECT_FALSE(ReadsAsNumber(text, v)) << text;
    EXPECT_TRUE(ReadsAsTooLargeNumber(text)) << text;
  }
  for (const char* text : {"1e308", "1e-999", "abc", "1e999x", "", "&HFFFFFFFFFF", "1..5e999"})
    EXPECT_FALSE(ReadsAsTooLargeNumber(text)) << text;
}

TEST(FormatLenAnsi, CodePage932Bytes) {
  EXPECT_EQ(LenAnsi("D19"), 3);
  EXPECT_EQ(LenAnsi("前壁"), 4);
  EXPECT_EQ(LenAnsi("ｱｲ"), 2);  // half-width katakana
  EXPECT_EQ(LenAnsi("①Ｐ"), 4);
  EXPECT_EQ(LenAnsi(""), 0);
}

TEST(FormatMaruNum, CircledNumbers) {
  EXPECT_EQ(MaruNum(1), "①");
  EXPECT_EQ(MaruNum(3), "③");
  EXPECT_EQ(MaruNum(16), "⑯");
  EXPECT_EQ(MaruNum(20), "⑳");
  EXPECT_EQ(MaruNum(21), "○");
  EXPECT_EQ(MaruNum(0), "○");
  EXPECT_EQ(MaruNum(-4), "○");
}


}  // namespace

// The mask formatters against a small formatter of the test's own, written
// from the rules alone, over every mask literal the program uses and values
// from 0.0004 to 10^9 of both signs: halves at every decimal place, values
// that round up to a new digit, numbers wider than their mask.
namespace format_reference {

// |value| rounded half away from zero to `decimals` on its decimal form of
// 15 significant digits, as the digits of |value| * 10^decimals.
std::string ScaledDigits(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // Digits kept: those down to 10^-decimals.
  const int keep = exponent + 1 + decimals;
  std::string out;
  if (keep >= static_cast<int>(digits.size())) {
    out = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
  } else if (keep < 0) {
    out = "0";
  } else {
    out = digits.substr(0, keep);
    if (digits[keep] >= '5') {
      int i = static_cast<int>(out.size()) - 1;
      for (; i >= 0 && out[i] == '9'; --i) out[i] = '0';
      if (i < 0) out.insert(out.begin(), '1');
      else ++out[i];
    }
    if (out.empty()) out = "0";
  }
  while (out.size() > 1 && out[0] == '0') out.erase(0, 1);
  return out;
}

struct Layout {
  std::string lead;   // literals before the first digit place
  std::string field;  // first digit place to the last digit place or point
  std::string trail;  // literals after it
};

Layout Split(std::string_view mask) {
  const auto isPlace = [](char c) { return c == '#' || c == '0' || c == '.'; };
  std::size_t first = 0;
  while (first < mask.size() && !isPlace(mask[first])) ++first;
  std::size_t last = mask.size();
  while (last > first && !isPlace(mask[last - 1])) --last;
  return {std::string(mask.substr(0, first)), std::string(mask.substr(first, last - first)),
          std::string(mask.substr(last))};
}

// The number as its digit places show it, with its sign; empty when it shows
// no digit.
std::string Body(double value, const std::string& field, bool plus) {
  const auto point = field.find('.');
  const std::string whole = field.substr(0, point);
  const std::string frac = point == std::string::npos ? "" : field.substr(point + 1);
  const int decimals = static_cast<int>(frac.size());
  std::string scaled = ScaledDigits(value, decimals);
  if (static_cast<int>(scaled.size()) <= decimals)
    scaled.insert(0, decimals + 1 - scaled.size(), '0');
  std::string intPart = scaled.substr(0, scaled.size() - decimals);
  const std::string fracPart = scaled.substr(scaled.size() - decimals);
  if (intPart == "0") intPart.clear();
  // "0" places from the first one to the point are always shown.
  const auto firstZero = whole.find('0');
  const std::size_t minDigits = firstZero == std::string::npos ? 0 : whole.size() - firstZero;
  if (intPart.size() < minDigits) intPart.insert(0, minDigits - intPart.size(), '0');
  std::string body = intPart;
  if (point != std::string::npos) body += "." + fracPart;
  // Zero under a mask with no "0" place shows no digit, and then no sign.
  if (body.find_first_of("0123456789") == std::string::npos) return body;
  if (value < 0) body.insert(0, "-");
  else if (plus) body.insert(0, "+");
  return body;
}

// With a width: as many characters as the mask, the number right-aligned in
// its places; what does not fit takes the leading literals from the right,
// then widens the field.
std::string RefFixed(double value, std::string mask) {
  if (value == 1e-10) {  // blanks, one for each character of the mask
    std::size_t width = 0;
    for (unsigned char c : mask) width += (c & 0xC0) != 0x80;
    return std::string(width, ' ');
  }
  bool plus = false;
  if (!mask.empty() && mask[0] == '+' && value > 0) {
    plus = true;
    mask[0] = '#';  // the "+" stands right before the digits
  } else if (!mask.empty() && (mask[0] == '+' || mask[0] == '0')) {
    mask[0] = '#';
  }
  const Layout m = Split(mask);
  const std::string body = Body(value, m.field, plus);
  if (body.size() <= m.field.size())
    return m.lead + std::string(m.field.size() - body.size(), ' ') + body + m.trail;
  const std::size_t extra = body.size() - m.field.size();
  const std::string lead = extra >= m.lead.size() ? "" : m.lead.substr(0, m.lead.size() - extra);
  return lead + body + m.trail;
}

// Without a width: the literals where they stand, the number in its places
// without padding; a leading "+" only before a positive number.
std::string RefVar(double value, std::string mask) {
  bool plus = false;
  if (!mask.empty() && mask[0] == '+') {
    plus = value > 0;
    mask[0] = '#';
  }
  const Layout m = Split(mask);
  return m.lead + Body(value, m.field, plus) + m.trail;
}

// Every mask literal of the program, and two "+" masks of narrow fields.
const char* const kMasks[] = {
    "#0.000", "###0.000", "0.00", "####0.000  ", "#0.00", "##0.000", "##0.00", "##0.0",
    "###0.00", "0.0", "##0", "   ###0.0  ", "00  ", "0", "0.000", "#0.0", "#0",
    "    #0.00  ", "#0.000000  ", "###0.0", "#####0.000", "   #0.00000  ", "     ######  ",
    "   #0.000  ", "#", "0.00000", "####0.00", " ######.000  ", "   ###.00  ", "     ###.00  ",
    "000 ", "00", "#0.0000", "######0.00", "   ##0.00", "##", " #0.00000", "  ####0.0",
    "   ##0.00  ", "   ###0.0", "0000", "####0.000 ", "#####.000", " #0.00000  ", " ###0.000  ",
    "  ##0.00", "   ##0.0", "   ###.00", "   ######", "   ######  ", "    ###0.00  ",
    "     ####.0  ", "000", "00   ", "#0.000000", "#0.00000", "##0  ", "###0", "#####0.00 ",
    "########0 ", " ##0.000", "  ##0.000  ", "  ###0.00  ", "  ####0.000  ", "   #0.00000 ",
    "    ####0  ", "+##0.000", "##0.000 ", "###0.000 ", "#####0.0", "#####.000  ",
    "######", "#### ", " 00", " 0.000000  ", " ###0.00", "  #0.0000  ", "  ##0.000",
    "  ##0.00  ", "   ##0.0  ", "   ###0.00  ", "   ####0.0  ", "    ####0.0  ", "    ####0",
    "     #0.0  ", "     ##0", "     ###0.0  ", "     ###### ", "     ####  ", "        ##0  ",
    "00        ", "####0  ", "#######0", "####", "# ", " 0.00", " 0", " 0 ", "  ###0.0",
    "   ####0", "   ####.0", "    ##0.0", "      ###  ", "#0.000°", "####0.000",
    "  ####0.000  ", "000 ---", "00  ---", "00   ---", "00  ---  ", "+#0.00", "+0.0"};

std::vector<double> Values() {
  std::vector<double> v = {0.0, 1e-10, 0.0004, 0.0005, 0.0049, 0.005, 0.04, 0.05, 0.4, 0.5,
                           0.95, 0.995, 0.9995, 0.99995, 0.999995, 0.9999995, 1.0, 1.0005,
                           1.5, 2.5, 2.675, 7.405, 9.5, 9.95, 9.995, 9.9995, 9.99995,
                           99.5, 99.95, 99.995, 999.5, 999.9995, 1401.2, 9999.9995,
                           12345.678, 99999.5, 1234567.5, 1e9, 999999999.9999995,
                           // Beyond 15 digits, and far below the places.
                           999999999999999.0, 999999999999999.5, 1e15 + 2, 9007199254740993.0,
                           1e20, 1e-300, -0.0};
  // A half at every decimal place from the first to the ninth.
  for (int d = 1; d <= 9; ++d) {
    v.push_back(std::stod("1." + std::string(d - 1, '2') + "5"));
    v.push_back(std::stod("0." + std::string(d - 1, '0') + "5"));
    v.push_back(std::stod("37." + std::string(d - 1, '4') + "5"));
  }
  for (double p = 1; p <= 1e9; p *= 10) v.push_back(p * 1.2345678);
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i)
    if (v[i] != 0.0 && v[i] != 1e-10) v.push_back(-v[i]);  // -0.0 has no sign
  return v;
}

TEST(FormatReference, EveryMaskEveryValue) {
  int failures = 0;
  const std::vector<double> values = Values();
  for (const char* mask : kMasks) {
    for (double value : values) {
      const std::string fixed = FormatFixed(value, mask);
      const std::string number = FormatNumber(value, mask);
      const std::string var = FormatVar(value, mask).Text();
      const std::string wantFixed = RefFixed(value, mask);
      const std::string wantVar = RefVar(value, mask);
      if (fixed != wantFixed || number != wantVar || var != wantVar) {
        if (++failures <= 60)
          ADD_FAILURE() << "mask \"" << mask << "\" value " << value << ": FormatFixed \"" << fixed
                        << "\" want \"" << wantFixed << "\"; FormatNumber \"" << number
                        << "\" FormatVar \"" << var << "\" want \"" << wantVar << "\"";
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace format_reference
