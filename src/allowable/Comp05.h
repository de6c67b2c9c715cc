// Section forces of the counterforts for the allowable-stress result grid
// of the reinforcement page.
#pragma once

#include <cstdint>

#include "loads/FhkLoads.h"

namespace Comp05 {

// The index of section s in CBlockInfo::扶壁せん断 and 扶壁モーメント, which
// hold Ｃ first: 0 Ｃ, 1 Ｂ, 2 Ａ.
constexpr std::int16_t StoredSection(FhkLoads::Section s) { return static_cast<std::int16_t>(2 - s); }

// Builds the load faces of one counterfort for the normal case and, when
// the case has one, the second case; sums them from the top down to the
// check sections Ｃ, Ｂ and Ａ (adding the dynamic water pressure above each
// section in the seismic case when it is taken into account) and stores
// the shear and moment of each section in CBlockInfo::扶壁せん断 and
// CBlockInfo::扶壁モーメント (case 0 normal, 1 second; sections at
// StoredSection). Every entry of cases 0 and 1, sections 0 to 2, is
// cleared first, so a section that is not entered reads 0.
void CompFhkForces();

}  // namespace Comp05
