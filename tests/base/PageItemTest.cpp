// The items of the generated page files: numbers as the print statement
// writes them and labels filled to the value column.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "base/Format.h"
#include "base/Numerics.h"

namespace {

TEST(NumberItem, PrintStatementForm) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {7, " 7 "},
      {0.5, " .5 "},
      {-0.5, "-.5 "},
      {0, " 0 "},
      {-2.25, "-2.25 "},
      {12.5, " 12.5 "},
      {1234567.125, " 1234567.125 "},
      {Numerics::NoValue, " 1E-10 "},
      {0.0001, " .0001 "},
      {0.00001, " 1E-05 "},
      {1e20, " 1E+20 "},
      {1.0 / 3.0, " .333333333333333 "},
  };
  for (const Row& r : rows) EXPECT_EQ(NumberItem(r.value), r.text) << r.value;
  EXPECT_THROW(NumberItem(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(NumberItem(INFINITY), std::domain_error);
}

TEST(LabelField, FilledTo51ColumnsOfCodePage932) {
  struct Row {
    const char* label;
    std::size_t blanks;
  };
  const Row rows[] = {
      {"abc", 48},
      {"  ◎設計基準", 39},                          // full-width characters take two columns
      {"   ◇ﾌｰﾁﾝｸﾞ", 40},                           // half-width katakana take one
      {"  ◎丸めの方法　", 35},                       // a full-width blank counts two
      {"     設計基準強度    f'ck  (N/mm$U2$Z)", 17},  // the markers take none
      {"", 51},
  };
  for (const Row& r : rows) EXPECT_EQ(LabelField(r.label), r.label + std::string(r.blanks, ' ')) << r.label;
  const std::string wide(60, 'x');
  EXPECT_EQ(LabelField(wide), wide);
  const std::string exact(51, 'x');
  EXPECT_EQ(LabelField(exact), exact);
}

}  // namespace
