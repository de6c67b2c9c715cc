#include "allowable/FootingCheck.h"
#include "ui/results/FootingGrid.h"

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// A row of the footing column: its item, its mask and, for the rows of the
// two-value mode, the item at the shear position, the first value's mask
// one blank shorter and how the second value is written.
struct FootingRow {
  int k;
  int item;
  const char* mask;
  int shearItem;  // 0: a single value
  const char* firstMask;
  bool ratio;  // the second value in the plain "0.00000", else "#### "
};

const FootingRow kRows[] = {
    {0, 8, " ######.000  ", 0, nullptr, false},
    {1, 12, " ######.000  ", 0, nullptr, false},
    {2, 13, "     ######  ", 0, nullptr, false},
    {3, 14, "     ######  ", 30, "     ###### ", false},
    {4, 15, "     ######  ", 0, nullptr, false},
    {5, 16, "     ######  ", 31, "     ###### ", false},
    {9, 17, "     ###.00  ", 0, nullptr, false},
    {10, 24, "     ###.00  ", 0, nullptr, false},
    {11, 18, "   #0.00000  ", 32, "   #0.00000 ", true},
    {12, 19, "   #0.00000  ", 33, "   #0.00000 ", true},
    {13, 20, "   #0.00000  ", 34, "   #0.00000 ", true},
};
const int kStresses[4] = {21, 22, 23, 25};

QString Fixed(double v, const char* mask) { return QString::fromStdString(FormatFixed(NumberOrText(v), mask)); }

}  // namespace

void FillGridFooting(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  {
    HoldRedraw hold(g);
    const bool twoValues = bi.形状種類() == 0 && bi.FcgSsw() == 1;
    const int fr = g.FixedRows();
    const Allowable a = WriteAllowable(bi, g, fr + 14, 2, Style::Fixed);
    for (const FootingRow& r : kRows) {
      const double v = FootingCheckItem(bi, r.item);
      QString text;
      if (twoValues && r.shearItem != 0) {
        const double second = FootingCheckItem(bi, r.shearItem);
        const QString shown = r.ratio ? QString::fromStdString(FormatVar(NumberOrText(second), "0.00000").Text())
                                      : Fixed(second, "#### ");
        text = Fixed(v, r.firstMask) + " (" + shown + ")";
      } else {
        text = Fixed(v, r.mask);
      }
      g.SetTextMatrix(fr + r.k, 1, text);
    }
    WriteStresses(g, fr + 14, 1, kStresses, a, FootingCheckItem(bi, 17) == 0,
                  [&bi](int item) { return FootingCheckItem(bi, item); }, Style::Fixed);
  }
  ShowBoxes({kinds[0], kinds[1], pitches[0]}, true);
}
