// Rounding of results to the unit of their quantity. Every intermediate
// result that is stored or printed goes through RoundToUnit, so that the
// report shows the numbers the next step computes with.
#pragma once

#include <cstdint>
#include <optional>

// Rounds value to a whole multiple of unit. The magnitude is rounded and the
// sign put back, so "down" means towards zero and "up" away from zero.
//   mode 0: by the rounding rule of the case whose value it is (its 丸めSw,
//           passed as rule: 1 half to even, 五捨五入, with a fraction less
//           than a ten-thousandth from 0.5 counting as a half; any other
//           half up, 四捨五入, with a fraction of 0.499 or more counting as
//           a half)
//   mode 1: down; mode 2: up (each with a tolerance of a thousandth of a
//           unit towards the nearer whole count)
//   mode 3: when the value stands on a tenth, by its tenths digit (a 5 to
//           the even count), else half up as mode 0 with any rule but 1
//   mode 4: by the tenths digit only, the digits beyond it ignored (a 5 to
//           the even count)
//   mode 9: the value unchanged; any other mode gives 0.
// Only mode 0 reads rule. A unit of 0 leaves the value unchanged.
double RoundToUnit(double value, double unit, std::int16_t mode, std::int16_t rule);

// The same for the modes that follow no case's rule (1 to 4 and 9; any
// other but 0 gives 0). Mode 0 needs the case's rule: asked of this form it
// throws std::invalid_argument.
double RoundToUnit(double value, double unit, std::int16_t mode);

// An intermediate result rounded to the unit of its quantity by the rule
// of its case (mode 0, rule its 丸めSw). The program always rounds its
// results (there is no switch to consult), so the load members and the
// checks round through this.
inline double RoundResult(double value, double unit, std::int16_t rule) {
  return RoundToUnit(value, unit, 0, rule);
}

// a - q * b with q = floor(a / b); a itself when b is 0.
double FloorMod(double a, double b);

// The decimal logarithm as ln(x) / ln(10), 0 for x = 0. Throws
// std::domain_error for a negative x.
double Log10OrZero(double x);

// A number turned into a whole number the way the platform stores a number
// in an integer: the nearest whole number, a half to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever rounding mode the processor is
// set to. Every conversion of a value to an integer uses it: an item of a
// file or a line of the option file, a number typed into a box, a value
// the case or a figure takes as a whole number. (Pixels on the screen are
// layout, not values: the controls turn twips into pixels on their own.) A pitch or
// count is never rounded where it is read: a fraction is refused by the
// input check.
double RoundHalfEven(double v);
// v as a 16-bit integer item holds it: RoundHalfEven, none where that does
// not fit 16 bits (or v is no number).
std::optional<std::int16_t> WholeInt16(double v);
