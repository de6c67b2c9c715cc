#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "base/Format.h"
#include "base/Math01.h"
#include "support/ProgramFixture.h"

namespace {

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
      // first digit place.
      {1.5, "+##0.000", "+1.500"},
      {2, "###0.000 ", "2.000 "},
      {1.5, "   #0.00  ", "   1.50  "},
      {-1.5, "   #0.00  ", "   -1.50  "},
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

TEST(FormatFixed, WidthOfTheMask) {
  struct Case {
    Var value;
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {1.5, "###0.000", "   1.500"},
      {-1.5, "###0.000", "  -1.500"},
      {1.5, "+##0.000", "  +1.500"},
      {0.0, "+##0.000", "   0.000"},
      {-1.5, "+##0.000", "  -1.500"},
      {Math01::NoValue, "###0.000", "        "},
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
      // The first blank became a digit place, so the sign stands there.
      {-1.5, "   #0.00  ", " -  1.50  "},
      {-100, "##0.000 ", "-100.000 "},  // the minus sign is kept
      {-15, "##0.000 ", "-15.000 "},
      {0.0, "##0.000 ", "  0.000 "},
      {"①", "###", "  ①"},              // widths in characters
  };
  for (const Case& c : cases) {
    const std::string got = FormatFixed(c.value, c.mask);
    EXPECT_EQ(got, c.expected) << "\"" << c.mask << "\" " << (c.value.IsNumber() ? std::to_string(c.value.Number()) : c.value.Text());
  }
}

TEST(FormatVar, MaskWithoutWidth) {
  EXPECT_EQ(FormatVar(1.5, "0.00"), Var("1.50"));
  EXPECT_EQ(FormatVar("1.5", "0.00"), Var("1.50"));
  EXPECT_EQ(FormatVar("abc", "0.00"), Var("abc"));
  EXPECT_EQ(FormatVar(Math01::NoValue, "0.00000"), Var("0.00000"));
  EXPECT_EQ(FormatVar(-3.14159, "##0.0"), Var("-3.1"));
  EXPECT_TRUE(FormatVar(2, "0").IsText());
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
  EXPECT_EQ(ValOrNone("  "), Math01::NoValue);
  EXPECT_EQ(ValOrNone(""), Math01::NoValue);
  EXPECT_EQ(ValOrNone("12.5m"), 12.5);
  EXPECT_EQ(ValOrNone("1 2"), 12);
  EXPECT_EQ(ValOrNone("abc"), 0);
  EXPECT_EQ(ValOrNone(" 0 "), 0);
  EXPECT_EQ(ValOrNone(" -3.25 "), -3.25);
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
