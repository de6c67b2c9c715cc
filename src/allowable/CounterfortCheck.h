// The allowable-stress check of the counterforts
// (CounterfortCheck.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "allowable/CounterfortGridForces.h"

class DesignCase;

// Every quantity (items 0 to 30) of the allowable-stress check of
// counterfort section no (0 Ａ, 1 Ｂ, 2 Ｃ, counted from the bottom) of the
// case as a T-section under the section forces given (forces of the
// normal and the second case by CounterfortGridForces::StoredSection):
// forces, flange width, depths, bars, stresses, the terms of the inclined
// section and of the computed flange width.
std::array<double, 31> CounterfortCheck(const DesignCase& bi,
                                        const CounterfortGridForces::CounterfortGridForces& forces, std::int16_t no);
// The one quantity of that check that item selects.
double CounterfortCheckItem(const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces,
                            std::int16_t no, std::int32_t item);
