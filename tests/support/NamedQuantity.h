// A quantity of a check's result read by the name of its field, with the
// value a test expects of it: tables of expected values name what they
// expect (QUANTITY(FootingCheckValues, designMoment, 66.895)), and a
// failure names the field.
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

template <class Values>
struct NamedQuantity {
  const char* name;
  double (*of)(const Values&);
  double value;
};

#define QUANTITY(Values, field, expected) \
  NamedQuantity<Values> { #field, [](const Values& v) -> double { return v.field; }, expected }

// Every quantity of rows read from v, within tolerance of its value.
template <class Values>
void ExpectQuantities(const Values& v, std::initializer_list<NamedQuantity<Values>> rows, const std::string& what,
                      double tolerance = 1e-9) {
  for (const NamedQuantity<Values>& r : rows) EXPECT_NEAR(r.of(v), r.value, tolerance) << what << " " << r.name;
}
