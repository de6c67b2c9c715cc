// The ranges of a bar pitch and of a counterfort layer's bar count: one
// table that the reinforcement page's boxes and the input check both read,
// so that a box never takes what the check refuses, nor the other way.
// And how a box of either method's reinforcement page shows a pitch.
#pragma once

#include <cmath>
#include <string>

#include "base/Format.h"
#include "base/Numerics.h"

namespace BarAmounts {

struct Range {
  double low;
  double high;
  const char* unit;
};

// The spacing of the main bars of a face, mm: the standards hold the main
// bars of a slab or wall at most 300 mm apart (and at most twice the
// member's thickness, which no member of a block comes near).
inline constexpr Range kPitch{50, 300, "mm"};
// The bars of one counterfort layer.
inline constexpr Range kCount{1, 10, "本"};

inline bool InRange(const Range& r, double v) { return v >= r.low && v <= r.high; }

// A stored pitch or count as its box shows it: a whole number in the form
// of its box (form: double -> std::string); a fraction (a data file of
// another origin, refused by the input check) as it is stored and as the
// check's message quotes it, never rounded to a whole number the case does
// not hold. The no-value marker is no fraction: the form shows it.
template <class Form>
std::string AmountText(double amount, Form form) {
  const bool fraction = amount != Numerics::NoValue && std::floor(amount) != amount;
  return fraction ? FormatNumber(amount, "") : std::string(form(amount));
}

// A stored pitch as its box shows it: 0 is no pitch (none entered) and
// shows empty, as a box left empty holds it; any other pitch as
// AmountText shows it.
template <class Form>
std::string PitchText(double pitch, Form form) {
  return pitch == 0 ? std::string() : AmountText(pitch, form);
}

}  // namespace BarAmounts
