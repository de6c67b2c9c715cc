/*
 * Fills the pull-out grid by asking PullOutCheckItem for one numbered item at a time, for joint 0
 * in column 2 and joint 1 in column 3. The allowable bar stress stands in rows 4 and 12, outside
 * the table, and the stress in row 11 is finally rewritten with its verdict and colour.
 */
#include "allowable/PullOutCheck.h"
#include "ui/results/PullOutGrid.h"

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// Row, item of the joint check, mask.
struct JointRow {
  int row;
  int item;
  const char* mask;
};

// Order matters at the end: the loop keeps the last value as the bar stress, and the verdict text
// reuses the last mask.
const JointRow kRows[] = {
    {1, 0, "  ####0.000  "}, {2, 1, "  ####0.000  "}, {3, 2, "  ####0.000  "},
    {5, 4, "    ###0.00  "}, {8, 5, "        ##0  "}, {9, 6, "        ##0  "},
    {10, 7, "    ###0.00  "}, {11, 8, "     ###0.0  "},
};
const char* const kAllowableMask = "     ###0.0  ";

}  // namespace

void FillGridPullOut(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  HoldRedraw hold(g);
  const double sa = bi.許容応力度(4);
  const QString allowable = Format(sa, kAllowableMask, Style::Fixed);
  for (int col : {2, 3}) {
    g.SetTextMatrix(4, col, allowable);
    g.SetTextMatrix(12, col, allowable);
  }
  for (std::int16_t j = 0; j < 2; ++j) {
    const int col = j + 2;
    double stress = 0;
    for (const JointRow& r : kRows) {
      const double v = PullOutCheckItem(bi, j, r.item);
      g.SetTextMatrix(r.row, col, Format(v, r.mask, Style::Fixed));
      stress = v;  // the last row is the bar stress
    }
    // The bar stress with its verdict; joint bars without area say so.
    const bool fails = StressFails(stress, sa);
    g.SetTextMatrix(11, col, StressText(stress, kRows[std::size(kRows) - 1].mask, Style::Fixed, fails,
                                        PullOutCheckItem(bi, j, 7) == 0));
    SetColour(g, 11, col, fails);
    // Joint 1 uses kind boxes 2 and 3 and pitch box 1.
    ShowBoxes({kinds[2 * j], kinds[2 * j + 1], pitches[j]}, true);
  }
}
