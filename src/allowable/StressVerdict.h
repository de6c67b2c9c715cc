// The verdict of an allowable-stress check in words, as the stress pages of
// the report and the result grids of the reinforcement page write it: a
// stress within its allowable value is "OK", one beyond it "NG". The shear
// stress τ does not depend on the bars: a section without bars has its τ
// judged against τa like any other, and "鉄筋なし" in place of σs and σc.
#pragma once

namespace StressVerdict {

// What a section without bars reads in place of σs and σc.
inline constexpr const char* kWithoutBars = "鉄筋なし";

// Whether stress lies beyond allowable (a stress equal to its allowable
// value, to the last digits of the arithmetic, is within it).
bool Beyond(double stress, double allowable);

// "NG" for a failed check, "OK" otherwise.
const char* Word(bool fails);

}  // namespace StressVerdict
