// The input check of the bars: every section that a chapter of the report
// checks has bars on each face its check reads. Without them the check
// would divide by no steel and print a stress of 0.0 under a moment, or a
// limit-state ratio of 0.000 with no verdict, for a section that has no
// capacity at all.
//
// The sections each method checks:
// - the front wall at every check position entered, on the land (inner)
//   side, and with two counterforts on the sea (outer) side too, where the
//   span between the counterforts bends it the other way;
// - the base slab at its two or three check sections, on the upper face
//   (with one counterfort the one bar set of the section, whichever face
//   is in tension), and with two counterforts on the lower face too;
// - the footing of the shape types that have one;
// - the counterfort at each of its check sections, in the first bar layer
//   and in every further layer that holds bars;
// - the joint bars of both joints, which the pull-out check reads always.
// Places are named as the check of the bar kinds names them.
#include <cstdint>
#include <string>

#include "base/Numerics.h"
#include "design/InputCheckRules.h"

namespace {

// A kind index from 1 names a bar; 0 and a negative kind are no bar.
bool IsBar(std::int16_t kind) { return kind >= 1; }

// A pitch or count of 0, or never entered; a negative one is named by its
// range instead.
bool NotEntered(double v) { return v >= 0 && v <= Numerics::NoValue; }

}  // namespace

namespace InputCheck {

CheckRefusal SectionBarsFault(const std::vector<BarPlace>& places) {
  for (const BarPlace& p : places) {
    if (!p.checked) continue;
    const CheckInput& firstKind = p.kinds.front().second;
    if (p.count) {
      if (p.kindNeeded && !IsBar(p.kinds.front().first)) return {p.name + "の鉄筋種別が未入力です！", firstKind};
      if (NotEntered(p.amount)) return {p.name + "の本数が未入力です！", p.amountInput};
      continue;
    }
    // A face of bars laid at a pitch: one of its kinds (the check takes
    // either of a pair, or the first alone) and a pitch.
    bool bar = false;
    for (const auto& [kind, input] : p.kinds) bar = bar || IsBar(kind);
    if (!bar || (p.firstKindOnly && !IsBar(p.kinds.front().first)))
      return {p.name + "の鉄筋種別①が未入力です！", firstKind};
    if (NotEntered(p.amount)) return {p.name + "の鉄筋ピッチが未入力です！", p.amountInput};
  }
  return {};
}

}  // namespace InputCheck
