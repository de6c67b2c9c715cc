/*
 * Judges a stress with an absolute 1e-9 tolerance and words the result.
 */
#include "allowable/StressVerdict.h"

namespace StressVerdict {

bool Beyond(double stress, double allowable) { return stress > allowable + 1e-9; }

const char* Word(bool fails) { return fails ? "NG" : "OK"; }

}  // namespace StressVerdict
