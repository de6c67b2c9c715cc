/*
 * Fills the counterfort grid by item number: for each checked section a callback asks
 * CounterfortCheckItem for single values, WriteValues writes those of kRows and returns them, and
 * WriteStresses reuses two of them with the same callback.
 */
#include "allowable/CounterfortCheck.h"
#include "ui/results/CounterfortGrid.h"

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// M, S, b, h, d', d, then below the three bar layers As, U, p, k, j.
const ValueRow kRows[] = {
    {0, 1, " ######.000  ", nullptr},  {1, 2, " ######.000  ", nullptr},
    {2, 6, "     ####.0  ", nullptr},   {3, 7, "     ####.0  ", nullptr},
    {4, 8, "     ####.0  ", nullptr},   {5, 9, "     ####.0  ", nullptr},
    {12, 11, "     ###.00  ", nullptr}, {13, 19, "     ###.00  ", nullptr},
    {14, 12, "   #0.00000  ", nullptr}, {15, 13, "   #0.00000  ", nullptr},
    {16, 15, "   #0.00000  ", nullptr},
};
// The items for rows 17 to 20, in that order. Item 19 is missing because it is U, which kRows
// shows in row 13.
const int kStresses[4] = {16, 17, 18, 20};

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
    if (!bi.CounterfortSectionChecked(i)) {
      EmptyColumn(g, col);
      ShowBoxes(boxes, false);
      continue;
    }
    const Check check = [&bi, &forces, i](int item) { return CounterfortCheckItem(bi, forces, i, item); };
    // The returned values follow the order of kRows, not the grid rows or item numbers: v[6] is
    // row 12 and v[10] is j from row 16. Inserting or moving an entry in kRows shifts both indexes
    // used below.
    const std::vector<double> v = WriteValues(g, col, kRows, check, Style::Fixed);
    // v[6] is the steel area As.
    WriteStresses(g, fr + 17, col, kStresses, a, v[10], v[6] == 0, check, Style::Fixed);
    ShowBoxes(boxes, true);
  }
}
