/*
 * Fills the counterfort grid from one CounterfortCheck result per section: kRows picks the plain
 * values by member pointer, and WriteStresses adds the four stresses beside the limits that
 * WriteAllowable returned earlier.
 */
#include "allowable/CounterfortCheck.h"
#include "ui/results/CounterfortAllowableGrid.h"

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// M, S, b, h, d', d, then below the three bar layers As (the effective
// area), U, p, k, j.
using V = CounterfortCheckValues;
// Every mask is 13 characters long and ends in two blanks, which keeps the figures aligned in the
// fixed-pitch font.
const ValueRow<V> kRows[] = {
    {0, &V::M, " #####0.000  ", nullptr},            {1, &V::S, " #####0.000  ", nullptr},
    {2, &V::b, "     ###0.0  ", nullptr},            {3, &V::h, "     ###0.0  ", nullptr},
    {4, &V::dd, "     ###0.0  ", nullptr},           {5, &V::d, "     ###0.0  ", nullptr},
    {12, &V::AsEffective, "     ##0.00  ", nullptr}, {13, &V::U, "     ##0.00  ", nullptr},
    {14, &V::p, "   #0.00000  ", nullptr},           {15, &V::k, "   #0.00000  ", nullptr},
    {16, &V::j, "   #0.00000  ", nullptr},
};

}  // namespace

void FillGridCounterfort(const DesignCase& bi, const CounterfortGridForces::CounterfortGridForces& forces, FlexGrid& g,
                         BoxArray kinds, BoxArray counts) {
  HoldRedraw hold(g);
  const int fr = g.FixedRows();
  const Allowable a = WriteAllowable(bi, g, fr + 17, 4, Style::Fixed);
  for (std::int16_t i = 0; i < 3; ++i) {
    const int col = i + 1;
    const auto boxes = {kinds[3 * i], kinds[3 * i + 1], kinds[3 * i + 2],
                        counts[3 * i], counts[3 * i + 1], counts[3 * i + 2]};
    // Sections are not packed to the left: an unchecked Ｂ leaves column 2 empty and Ｃ stays in
    // column 3.
    if (!bi.CounterfortSectionChecked(i)) {
      EmptyColumn(g, col);
      ShowBoxes(boxes, false);
      continue;
    }
    const V v = CounterfortCheck(bi, forces, i);
    WriteValues<V>(g, col, kRows, v, Style::Fixed);
    // The stresses start at data row 17, directly below j, and zero effective steel is passed on
    // as a flag.
    WriteStresses(g, fr + 17, col, {v.sigmaS, v.sigmaC, v.tau, v.tauO}, a, v.AsEffective == 0, Style::Fixed);
    ShowBoxes(boxes, true);
  }
}
