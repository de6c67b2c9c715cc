// Writing the expected lines of a whole-case chapter test from values
// worked out by hand: numbers rounded half away from zero and set right in
// a field, as a report line shows them, without the program's formatter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/GccFalseWarnings.h"

namespace HandLines {

// 四捨五入 as the cases round (a fraction of 0.499 or more counts as a half).
inline double R(double v, double unit) {
  const double n = std::floor(std::fabs(v / unit) + 0.501);
  return (v < 0 ? -n : n) * unit;
}
// A ratio rounded up to 0.001.
inline double Up(double v) { return (std::floor(v / 0.001 - 0.001) + 1) * 0.001; }
inline std::string Judge(double ratio) { return ratio == 0 ? "   " : (ratio > 1 ? "OUT" : "OK"); }

constexpr double kPi = 3.1415926536;
// Area of count bars of diameter phi (mm), cm2.
inline double Area(double count, double phi) { return count * kPi * phi * phi / 400; }

// One face of one section of a slab strip 100 cm wide: thickness, cover,
// d' (cm), the diameters of bars ① and ② (mm, 0 none) and their pitch (mm).
struct Section {
  double h, cover, dc, phi1, phi2, pitch;
  double d() const { return h - dc; }
  double As() const {
    const double n = phi1 > 0 && phi2 > 0 ? 1000 / pitch / 2 : 1000 / pitch;
    return R(n * kPi * (phi1 * phi1 + phi2 * phi2) / 400, 0.01);
  }
  double p() const { return R(As() / (100 * d()), 0.000001); }
};

// Bending capacity with fyd 345: As·fyd times the lever arm d·(1 − p·fyd /
// (1.7·f'cd)), over γb; the ratio γi·|Md|/Mud rounded up.
struct Bend {
  double Mud, ratio;
};
inline Bend Bending(const Section& s, double fcd, double gb, double gi, double Md) {
  const double Mud = R(s.As() * 345 / 10 * s.d() / 100 * (1 - s.p() * 345 / (1.7 * fcd)) / gb, 0.001);
  return {Mud, Up(gi * std::fabs(Md) / Mud)};
}

// Shear capacity without shear bars of a section bw wide (cm); share 0.7 for
// the serviceability state.
struct ShearCheck {
  double betaD, betaP, fvcd, Vcd, ratio;
};
inline ShearCheck ShearWeb(double bw, double d, double p, double fcd, double gb, double gi, double Vd, double share) {
  ShearCheck r;
  r.betaD = R(std::min(1.5, std::pow(100 / d, 0.25)), 0.001);
  r.betaP = R(std::min(1.5, std::cbrt(100 * p)), 0.001);
  r.fvcd = R(0.2 * std::cbrt(fcd), 0.001);
  r.Vcd = R(r.betaD * r.betaP * r.fvcd * bw * 10 * d * 10 / 1000 / gb, 0.001);
  r.ratio = Up(gi * std::fabs(Vd) / R(share * r.Vcd, 0.001));
  return r;
}

// Serviceability of a strip with n = 8, Es 200 kN/mm2, k2 1.041 (f'ck 24,
// γc 1.0), k3 1.0, γi 1.0, the chloride inputs of a new case (γcl 1.3,
// Clim 1.2, t 30, Dk 0.1, D0 200) and the surface chloride C0.
struct Srv {
  double k, j, sse, w, wlim, wl, Dd, Cd, ratio, sc;
};
inline Srv Service(const Section& s, double coef, double C0, double Ms) {
  Srv r;
  const double np = 8 * s.p();
  r.k = R(std::sqrt(np * np + 2 * np) - np, 0.000001);
  r.j = R(1 - r.k / 3, 0.000001);
  r.sse = R(std::fabs(Ms) * 1e6 / (s.As() * 100) / (r.j * s.d() * 10), 0.001);
  const double phi = s.phi2 > 0 ? std::min(s.phi1, s.phi2) : s.phi1;
  r.w = R(1.1 * 1.041 * (4 * s.cover + 0.7 * (s.pitch - phi) / 10) * (r.sse / 200000), 0.000001);
  r.wlim = R(s.cover * coef, 0.000001);
  r.wl = R(3 * r.sse / 200000, 0.000001);
  r.Dd = R(0.1 + (r.w / r.wlim) * (r.w / r.wlim) * r.wl * 200, 0.001);
  r.Cd = R(1.3 * C0 * std::erfc(s.cover / (2 * std::sqrt(r.Dd * 30))), 0.001);
  r.ratio = R(r.Cd / 1.2, 0.000001);
  r.sc = R(2 * std::fabs(Ms) * 1e6 / (r.k * r.j * 1000 * std::pow(s.d() * 10, 2)), 0.1);
  return r;
}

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
GCC_STRING_COPY_FALSE_WARNING_BEGIN
inline std::string K(int key) { return (key < 10 ? "0" : "") + std::to_string(key) + "  "; }
GCC_STRING_COPY_FALSE_WARNING_END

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
