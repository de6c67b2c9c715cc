// Writing the expected lines of a whole-case chapter test from values
// worked out by hand: numbers rounded half away from zero and set right in
// a field, as a report line shows them, without the program's formatter.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace HandLines {

// 四捨五入 as the cases round (a fraction of 0.499 or more counts as a half).
inline double R(double v, double unit) {
  const double n = std::floor(std::fabs(v / unit) + 0.501);
  return (v < 0 ? -n : n) * unit;
}
// A ratio rounded up to 0.001.
inline double Up(double v) { return (std::floor(v / 0.001 - 0.001) + 1) * 0.001; }
inline std::string Judge(double ratio) { return ratio == 0 ? "   " : (ratio > 1 ? "OUT" : "OK"); }

// v with d decimals, rounded half away from zero.
inline std::string Plain(double v, int d) {
  const double scale = std::pow(10.0, d);
  const double r = std::round(v * scale + (v >= 0 ? 1e-9 : -1e-9)) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", d, r == 0 ? 0.0 : r);
  return buf;
}
// The same right-aligned in width characters, then tail.
inline std::string Field(double v, int d, int width, const char* tail = "") {
  std::string s = Plain(v, d);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - static_cast<int>(s.size()), ' ');
  return s + tail;
}
// A key of the two-digit form.
inline std::string K(int key) { return (key < 10 ? "0" : "") + std::to_string(key) + "  "; }

// An expected line: its text, or a number after a key that may differ from
// the hand value by tol (a value the engine computes with an approximation
// of its own, such as the error function of the chloride check).
struct Line {
  std::string text;
  double value = 0;
  double tol = -1;
  Line(const char* t) : text(t) {}
  Line(std::string t) : text(std::move(t)) {}
  Line(std::string key, double v, double tolerance) : text(std::move(key)), value(v), tol(tolerance) {}
};

inline void Expect(const std::vector<std::string>& actual, const std::vector<Line>& expected) {
  const std::size_t n = std::max(actual.size(), expected.size());
  int shown = 0;
  for (std::size_t i = 0; i < n && shown < 10; ++i) {
    const std::string a = i < actual.size() ? actual[i] : "<missing>";
    if (i >= expected.size()) {
      ADD_FAILURE() << "line " << i + 1 << " not expected: [" << a << "]";
      ++shown;
      continue;
    }
    const Line& e = expected[i];
    bool ok = a == e.text;
    if (e.tol >= 0) {
      ok = a.compare(0, e.text.size(), e.text) == 0 &&
           std::fabs(std::strtod(a.c_str() + e.text.size(), nullptr) - e.value) <= e.tol;
    }
    if (!ok) {
      ADD_FAILURE() << "line " << i + 1 << "\n  actual:   [" << a << "]\n  expected: [" << e.text
                    << (e.tol >= 0 ? " ~" + std::to_string(e.value) : "") << "]";
      ++shown;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

}  // namespace HandLines
