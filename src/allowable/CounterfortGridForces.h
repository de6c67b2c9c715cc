// Section forces of the counterforts for the allowable-stress result grid
// of the reinforcement page.
#pragma once

#include <cstdint>

#include "loads/CounterfortLoads.h"

class DesignCase;

namespace CounterfortGridForces {

// The index of section s in CounterfortGridForces below, which holds Ｃ
// first: 0 Ｃ, 1 Ｂ, 2 Ａ.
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

}  // namespace CounterfortGridForces
