#include "base/Rounding.h"

#include <cmath>
#include <stdexcept>

#include "base/Digits.h"


namespace {

// The tenths rule of modes 3 and 4: t is the value in tenths, n the whole
// count so far; a tenths digit of 5 rounds to the even count.
double TenthsRule(double n, double t) {
  const double d = FloorMod(t, 10);
  if (d != 5) {
    if (d > 5) n = n + 1;
  } else if (FloorMod(n, 2) != 0) {
    n = n + 1;
  }
  return n;
}

// floor(Log10OrZero(x)) for x > 0. Where x lies clearly between two powers
// of ten (farther than a part in 10^9 from each), the logarithm is far
// from a whole number (by 4e-10 at least, against its rounding error of
// some 1e-13 at most), so the bracket is the same whole number and the
// logarithm is not needed; near a power of ten, and outside 10^-7 to
// 10^16, it is taken as always, with its own rounding.
double FloorLog10(double x) {
  constexpr double kLowest = 1e-7, kBeyond = 1e16;
  if (x >= kLowest && x < kBeyond) {
    const int k = Digits::DecimalExponent(x);
    const double low = Digits::TenTo(k);
    const double high = low * 10;
    if (x > low * (1 + 1e-9) && x < high * (1 - 1e-9)) return k;
  }
  return std::floor(Log10OrZero(x));
}

// One unit in the sixteenth significant digit of x > 0:
// 1 / 10^(15 - floor(log10 x)). A power of ten up to 10^22 is exactly a
// double, and so is the power the general power function gives for it.
double NudgeOf(double x) {
  const double e = 15 - FloorLog10(x);
  if (e >= 0 && e <= 22) return Digits::kInverseTens[static_cast<std::size_t>(e)];
  return 1 / std::pow(10.0, e);
}

}  // namespace

double RoundToUnit(double value, double unit, std::int16_t mode, std::int16_t rule) {
  if (mode == 9) return value;
  // Nothing to round to; dividing by it would give no number at all.
  if (unit == 0) return value;

  double x = value / unit;
  double sign = 1;
  if (x < 0) {
    sign = -1;
    x = -x;
  }

  double n = 0;
  switch (mode) {
    case 0:
      if (rule == 1) {
        const double f = x - std::trunc(x);
        if (f > 0.4999 && f < 0.5001) {
          // An exact half: to the even count.
          const double whole = std::trunc(x);
          n = std::fmod(whole, 2) == 0 ? whole : whole + 1;
        } else {
          // Half up after a nudge of one unit in the sixteenth significant
          // digit.
          const double nudge = NudgeOf(x);
          n = std::trunc(x + 0.5 + nudge);
        }
      } else {
        n = std::floor(x + 0.501);
      }
      break;
    case 1:
      n = std::floor(x + 0.001);
      break;
    case 2:
      n = std::floor(x - 0.001) + 1;
      break;
    case 3: {
      n = std::floor(x + 0.001);
      const double t = std::floor(10 * x + 0.001);
      if (FloorMod(10 * x + 0.001, 1) > 0.001)
        n = std::floor(x + 0.501);  // digits beyond the tenths: half up
      else
        n = TenthsRule(n, t);
      break;
    }
    case 4: {
      n = std::floor(x + 0.001);
      const double t = std::floor(10 * x + 0.001);
      n = TenthsRule(n, t);
      break;
    }
    default:
      n = 0;
      break;
  }
  return n * sign * unit;
}

double RoundToUnit(double value, double unit, std::int16_t mode) {
  if (mode == 0) throw std::invalid_argument("rounding mode 0 follows a case's rule");
  return RoundToUnit(value, unit, mode, 0);
}

double FloorMod(double a, double b) {
  if (b == 0) return a;
  // The quotient is a whole number; it is kept as a double so that a large
  // one cannot overflow.
  const double q = std::floor(a / b);
  return a - q * b;
}

double Log10OrZero(double x) {
  if (x == 0) return 0;
  if (x < 0) throw std::domain_error("logarithm of a negative number");
  return std::log(x) / std::log(10.0);
}

double RoundHalfEven(double v) {
  const double r = std::floor(v);
  const double f = v - r;
  if (f > 0.5) return r + 1;
  if (f < 0.5) return r;
  return std::fmod(r, 2) == 0 ? r : r + 1;
}

std::optional<std::int16_t> WholeInt16(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}
