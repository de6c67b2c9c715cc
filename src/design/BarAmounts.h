// The ranges of a bar pitch and of a counterfort layer's bar count: one
// table that the reinforcement page's boxes and the input check both read,
// so that a box never takes what the check refuses, nor the other way.
#pragma once

namespace BarAmounts {

struct Range {
  double low;
  double high;
  const char* unit;
};

// The spacing of the bars of a face, mm.
inline constexpr Range kPitch{50, 1000, "mm"};
// The bars of one counterfort layer.
inline constexpr Range kCount{1, 10, "本"};

inline bool InRange(const Range& r, double v) { return v >= r.low && v <= r.high; }

}  // namespace BarAmounts
