#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <string>
#include <limits>

#include "base/QuotedRecords.h"

namespace {

TEST(QuotedRecordsNumbers, ShortestFormOfAtMostFifteenDigits) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {24, "24"},          {9.81, "9.81"},      {1E-10, "1E-10"},   {0, "0"},
      {-1.5, "-1.5"},      {0.1 + 0.2, "0.3"},  {13.9, "13.9"},     {123456789012345.0, "123456789012345"},
      {1.5E20, "1.5E+20"}, {-2.5E-7, "-2.5E-7"}, {0.001, "0.001"},
      // Where the fixed form gives way to the exponent form, and rounding
      // to 15 digits.
      {1E14, "100000000000000"}, {1E15, "1E+15"},   {0.0001, "0.0001"},  {0.00001, "1E-5"},
      {1234567890123456.0, "1.23456789012346E+15"}, {1.0 / 3, "0.333333333333333"},
      {-999999999999999.0, "-999999999999999"},     {0.1 + 0.7, "0.8"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedRecords::NumberText(c.v), c.text) << c.v;
  EXPECT_THROW(QuotedRecords::NumberText(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(QuotedRecords::NumberText(INFINITY), std::domain_error);
}

// The 15-digit form worked out from the C library's "%.14e": trailing zeros
// dropped, the fixed form for decimal exponents from -4 to 14.
std::string FifteenDigitReference(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  const int exp = std::atoi(buf + 17);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = v < 0 ? "-" : "";
  if (exp < -4 || exp >= 15) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exp < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(exp));
  } else if (exp < 0) {
    text += "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exp + 1);
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return text;
}

// Numbers of every magnitude the program writes, with their neighbours and
// halves of the fifteenth digit, against the reference.
TEST(QuotedRecordsNumbers, AgreesWithTheFifteenDigitReference) {
  for (int j = -7; j <= 17; ++j) {
    const double scale = std::pow(10.0, j);
    for (int k = 1; k < 3000; k += 7) {
      // The last: halves of the fifteenth digit, where rounding turns.
      const double half = (100000000000000.0 + 37 * k + 0.5) / std::pow(10.0, (j + 7) % 15);
      for (const double base : {k / 7.0 * scale, (k + 0.5) * scale / 1000, k * 1.1 * scale, half}) {
        for (const double v : {base, std::nextafter(base, 0.0), std::nextafter(base, 1e300), -base}) {
          ASSERT_EQ(QuotedRecords::NumberText(v), FifteenDigitReference(v)) << std::setprecision(17) << v;
        }
      }
    }
  }
}

// Numbers of one to four decimals over the whole range the short way takes
// and beyond it, with their neighbours, against the reference.
TEST(QuotedRecordsNumbers, ShortDecimalsAgreeWithTheFifteenDigitReference) {
  std::mt19937_64 random(20261214);
  for (int k = 1; k <= 5; ++k) {
    for (std::uint64_t limit = 10; limit <= 10000000000000000ull; limit *= 10) {
      for (int i = 0; i < 40; ++i) {
        const double base = static_cast<double>(random() % limit + 1) / std::pow(10.0, k);
        for (const double v : {base, std::nextafter(base, 0.0), std::nextafter(base, 1e300), -base}) {
          ASSERT_EQ(QuotedRecords::NumberText(v), FifteenDigitReference(v)) << std::setprecision(17) << v;
        }
      }
    }
  }
}

// Numbers whose 15-digit scaling ends at and around a half of the last
// digit, in each binary range of the 15-digit whole numbers (fractions are
// multiples of 1/64 to 1/8 there), and the same digits at other decimal
// exponents, where the scaled product is rounded: only a product exactly
// on a half goes the long way, and both ways agree with the reference.
TEST(QuotedRecordsNumbers, NearHalvesOfTheFifteenthDigitInEveryBinaryRange) {
  const double wholes[] = {100000000000003.0, 140000000000001.0, 200000000000001.0,
                           400000000000001.0, 700000000000001.0, 999999999999997.0};
  for (const double whole : wholes) {
    for (int sixtyFourths = 24; sixtyFourths <= 40; ++sixtyFourths) {
      const double exact = whole + sixtyFourths / 64.0;
      for (const int shift : {0, 1, 5, 9, 14, 18}) {
        const double base = exact / std::pow(10.0, shift);
        for (const double v : {base, std::nextafter(base, 0.0), std::nextafter(base, 1e300), -base}) {
          ASSERT_EQ(QuotedRecords::NumberText(v), FifteenDigitReference(v)) << std::setprecision(17) << v;
        }
      }
    }
  }
}

TEST(QuotedRecordsNumbers, EveryNumberWrittenReadsBackNearTheLimitsOfADouble) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    double v;
    const char* text;
    double back;  // the value the text reads as
  } cases[] = {
      // The 15-digit forms of these pass the largest double.
      {max, "1.79769313486231E+308", 1.79769313486231E+308},
      {-max, "-1.79769313486231E+308", -1.79769313486231E+308},
      {1.797693134862315E+308, "1.79769313486231E+308", 1.79769313486231E+308},
      // Just below, the 15-digit form stands.
      {1.79769313486231E+308, "1.79769313486231E+308", 1.79769313486231E+308},
      {1.7976931348623E+308, "1.7976931348623E+308", 1.7976931348623E+308},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", 4.94065645841247E-324},
      {-std::numeric_limits<double>::min(), "-2.2250738585072E-308", -2.2250738585072E-308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = QuotedRecords::NumberText(c.v);
    EXPECT_EQ(text, c.text);
    QuotedRecords::Reader in(text);
    double back = 0;
    ASSERT_TRUE(in.ReadDouble(back));
    EXPECT_EQ(back, c.back);
  }
}

TEST(QuotedRecordsRecord, ItemsSeparatedByCommas) {
  QuotedRecords::Record r;
  r.Int(3111).Int(-1).Bool(false).Bool(true).Float(1E-10).Text("業務, \"A\"");
  EXPECT_EQ(r.Str(), "3111,-1,#FALSE#,#TRUE#,1E-10,\"業務, \"\"A\"\"\"");
}

TEST(QuotedRecordsReader, ReadsItemsAcrossLinesAndRoundTripsTexts) {
  QuotedRecords::Reader in("\"業務, \"\"A\"\"\"\r\n3110,1,#FALSE#,#TRUE#\r\n  1.5 , -2E-3\nabc,\"\"\r\n");
  std::string t;
  std::int16_t i = 0;
  bool b = true;
  double d = 0;
  ASSERT_TRUE(in.ReadText(t));
  EXPECT_EQ(t, "業務, \"A\"");
  ASSERT_TRUE(in.ReadInt16(i));
  EXPECT_EQ(i, 3110);
  ASSERT_TRUE(in.ReadInt16(i));
  EXPECT_EQ(i, 1);
  ASSERT_TRUE(in.ReadBool(b));
  EXPECT_FALSE(b);
  ASSERT_TRUE(in.ReadBool(b));
  EXPECT_TRUE(b);
  ASSERT_TRUE(in.ReadDouble(d));
  EXPECT_EQ(d, 1.5);
  ASSERT_TRUE(in.ReadDouble(d));
  EXPECT_EQ(d, -0.002);
  ASSERT_TRUE(in.ReadText(t));
  EXPECT_EQ(t, "abc");
  ASSERT_TRUE(in.ReadText(t));
  EXPECT_EQ(t, "");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.ReadDouble(d));
  EXPECT_EQ(d, -0.002);
}

TEST(QuotedRecordsReader, RefusesItemsOfTheWrongKindAndLeavesTheTarget) {
  QuotedRecords::Reader in("abc,\"12\",40000,nan,0x10,#TRUE#,.5,3110.5\n");
  double d = 7;
  std::int16_t i = 7;
  EXPECT_FALSE(in.ReadDouble(d));  // abc
  EXPECT_FALSE(in.ReadDouble(d));  // a quoted text
  EXPECT_FALSE(in.ReadInt16(i));   // beyond 16 bits
  EXPECT_FALSE(in.ReadDouble(d));  // nan
  EXPECT_FALSE(in.ReadDouble(d));  // hex
  EXPECT_FALSE(in.ReadDouble(d));  // a Boolean
  EXPECT_EQ(d, 7);
  EXPECT_EQ(i, 7);
  ASSERT_TRUE(in.ReadDouble(d));
  EXPECT_EQ(d, 0.5);
  ASSERT_TRUE(in.ReadInt16(i));
  EXPECT_EQ(i, 3110);  // a half goes to the even neighbour
}

// An integer item takes the nearest whole number, a half the even one,
// whatever rounding mode the processor was left in.
TEST(QuotedRecordsReader, AnIntegerItemTakesTheEvenNumberOfAHalfInEveryRoundingMode) {
  struct Restore {
    ~Restore() { std::fesetround(FE_TONEAREST); }
  } restore;
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    QuotedRecords::Reader in("2.5,3.5,-2.5,-3.5,2.4999,-0.5,32767.5\n");
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const std::int16_t expected : {2, 4, -2, -4, 2, 0}) {
      std::int16_t i = 7;
      EXPECT_TRUE(in.ReadInt16(i)) << mode;
      EXPECT_EQ(i, expected) << mode;
    }
    std::int16_t i = 7;
    EXPECT_FALSE(in.ReadInt16(i)) << mode;  // 32768: beyond 16 bits
    std::fesetround(FE_TONEAREST);
  }
}

TEST(QuotedRecordsReader, NumbersWithSignsLeadingZerosAndExponents) {
  struct Case {
    const char* item;
    bool read;
    double value;
  } cases[] = {
      {"0", true, 0},         {"-0", true, -0.0},     {"+5", true, 5},         {"007", true, 7},
      {"-", false, 0},        {"+", false, 0},        {"--5", false, 0},       {"+-5", true, -5},
      {"1D3", true, 1000},    {"2.5d-1", true, 0.25}, {"1e", false, 0},        {"1.2.3", false, 0},
      {"123456789012345", true, 123456789012345.0},   {"1234567890123456789", true, 1234567890123456789.0},
      {"-999999999999999", true, -999999999999999.0}, {"1E400", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    QuotedRecords::Reader in(c.item);
    double d = 7;
    EXPECT_EQ(in.ReadDouble(d), c.read);
    if (c.read) {
      EXPECT_EQ(d, c.value);
      EXPECT_EQ(std::signbit(d), std::signbit(c.value));
    } else {
      EXPECT_EQ(d, 7);
    }
  }
}

TEST(QuotedRecordsReader, AnUnclosedQuoteRunsToTheEnd) {
  QuotedRecords::Reader in("\"abc,def\r\n12");
  std::string t;
  ASSERT_TRUE(in.ReadText(t));
  EXPECT_EQ(t, "abc,def\r\n12");
  EXPECT_TRUE(in.AtEnd());
}

// Each item knows its line (CR LF, LF and CR alone each end one) and its
// place in the line; the tail a file may carry after its last item (line
// ends, blanks, end-of-file marks, bytes of zero) is no item, and no item
// reaches into it.
TEST(QuotedRecordsReader, ItemsKnowTheirPlaceAndTheTailIsNoItem) {
  QuotedRecords::Reader in(std::string("a,b\r\nc\rd,\"e\r\nf\",g\nh\x1A\r\n\0 \x1A", 25));
  const struct {
    const char* item;
    std::size_t line;
    std::size_t place;
  } expected[] = {{"a", 1, 1}, {"b", 1, 2}, {"c", 2, 1}, {"d", 3, 1}, {"e\r\nf", 3, 2}, {"g", 4, 2}, {"h", 5, 1}};
  std::string t;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.item);
    ASSERT_FALSE(in.AtEnd());
    ASSERT_TRUE(in.ReadText(t));
    EXPECT_EQ(t, e.item);
    EXPECT_EQ(in.LastPlace().line, e.line);
    EXPECT_EQ(in.LastPlace().item, e.place);
  }
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.ReadText(t));
  EXPECT_TRUE(in.RanOut());
  EXPECT_EQ(in.MissingFromLine(), 5u);  // "h" was not closed by its line end

  // Anything else after the last item is found with its line.
  QuotedRecords::Reader more("1,2\r\n\r\n \x1A" "3\r\n");
  double d = 0;
  ASSERT_TRUE(more.ReadDouble(d));
  ASSERT_TRUE(more.ReadDouble(d));
  EXPECT_EQ(more.MissingFromLine(), 2u);
  EXPECT_FALSE(more.LastClosedByComma());
  EXPECT_FALSE(more.AtEnd());
  EXPECT_EQ(more.RestLine(), 3u);
  EXPECT_EQ(more.RestOfLine(), "\x1A" "3");
}

// What stands between a closing quote and the comma or line end after it
// is no part of the text: the reader tells it, blanks at both ends left
// out, for the caller to refuse; a doubled quote inside is one quote. An
// unquoted item keeps any quote in it as it stands.
TEST(QuotedRecordsReader, WhatStandsAfterAClosingQuoteIsToldApart) {
  QuotedRecords::Reader in("\"SD3\"4\"5\",\"SS\"\"400\" ,\"a\" x y \r\nx\"b\",\"c\"\t\x1A\0");
  const struct {
    const char* text;
    bool quoted;
    const char* after;
  } expected[] = {{"SD3", true, "4\"5\""}, {"SS\"400", true, ""}, {"a", true, "x y"}, {"x\"b\"", false, ""}, {"c", true, ""}};
  std::string t;
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    ASSERT_TRUE(in.ReadText(t));
    EXPECT_EQ(t, e.text);
    EXPECT_EQ(in.LastQuoted(), e.quoted);
    EXPECT_EQ(in.LastAfterQuote(), e.after);
  }
  EXPECT_TRUE(in.AtEnd());
}

// A run of CRs before a LF is one CR LF (a file put through a CR LF
// conversion twice); a CR alone and a LF alone stay as they are.
TEST(QuotedRecordsReader, CarriageReturnsBeforeALineFeedAreOneLineEnd) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {
      {"a\r\r\nb\r\r\n", "a\r\nb\r\n"},
      {"a\r\r\r\nb", "a\r\nb"},
      {"a\r\nb\rc\nd\r\r", "a\r\nb\rc\nd\r\r"},
      {"\r\r\n", "\r\n"},
      {"", ""},
  };
  for (const auto& r : rows) {
    std::string text = r.in;
    QuotedRecords::JoinDoubledCarriageReturns(text);
    EXPECT_EQ(text, r.out) << r.in;
  }
}

}  // namespace
