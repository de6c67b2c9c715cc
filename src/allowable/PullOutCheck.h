// The pull-out check of the joint bars (PullOutCheck.cpp).
#pragma once

#include <array>
#include <cstdint>

class DesignCase;

// Every item (0 to 8) of the pull-out check of joint no (0 front wall /
// counterfort, 1 base slab / counterfort) of the case at once.
using PullOutCheckValues = std::array<double, 9>;
PullOutCheckValues PullOutCheck(const DesignCase& bi, std::int16_t no);
// The one item of that check.
double PullOutCheckItem(const DesignCase& bi, std::int16_t no, std::int32_t item);
