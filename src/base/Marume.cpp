#include "base/Marume.h"

#include <cmath>
#include <stdexcept>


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

}  // namespace

double RoundToUnit(double value, double unit, std::int16_t mode) {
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
      if (CaseRoundingSwitch() == 1) {
        const double f = x - std::trunc(x);
        if (f > 0.4999 && f < 0.5001) {
          // An exact half: to the even count.
          const double whole = std::trunc(x);
          n = std::fmod(whole, 2) == 0 ? whole : whole + 1;
        } else {
          // Half up after a nudge of one unit in the sixteenth significant
          // digit.
          const double nudge = 1 / std::pow(10.0, 15 - std::floor(Log10OrZero(x)));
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
