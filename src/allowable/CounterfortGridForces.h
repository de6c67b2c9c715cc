// Section forces of the counterforts for the allowable-stress result grid
// of the reinforcement page.
#pragma once

#include <cstdint>

#include "loads/CounterfortLoads.h"

class DesignCase;

namespace CounterfortGridForces {

// The index of section s in DesignCase::扶壁せん断 and 扶壁モーメント, which
// hold Ｃ first: 0 Ｃ, 1 Ｂ, 2 Ａ.
constexpr std::int16_t StoredSection(CounterfortLoads::Section s) { return static_cast<std::int16_t>(2 - s); }

// The shear (kN) and moment (kN·m) of each counterfort section of the
// case, [case 0 normal, 1 second][StoredSection]: the load faces of one
// counterfort built for the normal case and, when the case has one, the
// second case, summed from the top down to the check sections Ｃ, Ｂ and Ａ
// (adding the dynamic water pressure above each section in the seismic
// case when it is taken into account). A section or case that is not
// computed holds 0.
struct CounterfortGridForces {
  double shear[2][3] = {};
  double moment[2][3] = {};
};
CounterfortGridForces CounterfortForces(const DesignCase& bi);

// Stores CounterfortForces(bi) in DesignCase::扶壁せん断 and DesignCase::扶壁モーメント
// (cases 0 and 1, sections 0 to 2), where the result grid's counterfort
// checks read them: every one of those entries is written, so a
// section that is not entered reads 0.
void CompCounterfortForces(DesignCase& bi);

}  // namespace CounterfortGridForces
