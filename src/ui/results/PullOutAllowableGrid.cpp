/*
 * Fills the pull-out grid from one PullOutCheck result per joint, joint 0 in column 2 and joint 1
 * in column 3. A table of member pointers and masks drives the value rows, while the allowable bar
 * stress goes to rows 4 and 12. The stress cell is then rewritten with its verdict and coloured.
 */
#include "allowable/PullOutCheck.h"
#include "ui/results/PullOutAllowableGrid.h"

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// Row, quantity of the joint check, mask; the last row is the bar stress.
using V = PullOutCheckValues;
struct JointRow {
  int row;
  double V::*value;
  const char* mask;
};

// The bar stress has to stay last, because the verdict text takes its mask from the last entry.
const JointRow kRows[] = {
    {1, &V::load, "  ####0.000  "},     {2, &V::width, "  ####0.000  "},   {3, &V::tension, "  ####0.000  "},
    {5, &V::AsRequired, "    ###0.00  "}, {8, &V::rows, "        ##0  "},   {9, &V::barCount, "        ##0  "},
    {10, &V::As, "    ###0.00  "},     {11, &V::sigmaS, "     ###0.0  "},
};
const char* const kAllowableMask = "     ###0.0  ";

}  // namespace

void FillGridPullOut(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  HoldRedraw hold(g);
  const double sa = bi.許容応力度(許容応力度項目::鉄筋許容引張応力度);
  const QString allowable = Format(sa, kAllowableMask, Style::Fixed);
  for (int col : {2, 3}) {
    g.SetTextMatrix(4, col, allowable);
    g.SetTextMatrix(12, col, allowable);
  }
  for (std::int16_t j = 0; j < 2; ++j) {
    const int col = j + 2;
    const V v = PullOutCheck(bi, j);
    for (const JointRow& r : kRows) g.SetTextMatrix(r.row, col, Format(v.*r.value, r.mask, Style::Fixed));
    // The bar stress with its verdict; joint bars without area say so.
    const bool fails = v.As == 0 || StressFails(v.sigmaS, sa);
    // Replaces the bare number the loop put in row 11. StressText cuts the 13-character mask to 10
    // to make room for the verdict.
    g.SetTextMatrix(11, col, StressText(v.sigmaS, kRows[std::size(kRows) - 1].mask, Style::Fixed, fails, v.As == 0));
    SetColour(g, 11, col, fails);
    ShowBoxes({kinds[2 * j], kinds[2 * j + 1], pitches[j]}, true);
  }
}
