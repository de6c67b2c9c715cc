#include "allowable/FootingCheck.h"
#include "ui/results/FootingAllowableGrid.h"

#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// A row of the footing column: its quantity, its mask and, for the rows of
// the two-value mode, the quantity at the shear position, the first value's
// mask one blank shorter and how the second value is written.
using V = FootingCheckValues;
struct FootingRow {
  int k;
  double V::*value;
  const char* mask;
  double V::*atShear;  // nullptr: a single value
  const char* firstMask;
  bool ratio;  // the second value in the plain "0.00000", else "#### "
};

const FootingRow kRows[] = {
    {0, &V::designMoment, " #####0.000  ", nullptr, nullptr, false},
    {1, &V::designShear, " #####0.000  ", nullptr, nullptr, false},
    {2, &V::b, "     ######  ", nullptr, nullptr, false},
    {3, &V::h, "     ######  ", &V::shearHeight, "     ###### ", false},
    {4, &V::dd, "     ######  ", nullptr, nullptr, false},
    {5, &V::d, "     ######  ", &V::shearDepth, "     ###### ", false},
    {9, &V::As, "     ##0.00  ", nullptr, nullptr, false},
    {10, &V::U, "     ##0.00  ", nullptr, nullptr, false},
    {11, &V::p, "   #0.00000  ", &V::shearP, "   #0.00000 ", true},
    {12, &V::k, "   #0.00000  ", &V::shearK, "   #0.00000 ", true},
    {13, &V::j, "   #0.00000  ", &V::shearJ, "   #0.00000 ", true},
};

QString Fixed(double v, const char* mask) { return QString::fromStdString(FormatFixed(NumberOrText(v), mask)); }

}  // namespace

void FillGridFooting(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  {
    HoldRedraw hold(g);
    const bool twoValues = bi.形状種類() == 0 && bi.FcgSsw() == 1;
    const int fr = g.FixedRows();
    const Allowable a = WriteAllowable(bi, g, fr + 14, 2, Style::Fixed);
    const V check = FootingCheck(bi);
    for (const FootingRow& r : kRows) {
      const double v = check.*r.value;
      QString text;
      if (twoValues && r.atShear != nullptr) {
        const double second = check.*r.atShear;
        const QString shown = r.ratio ? QString::fromStdString(FormatVar(NumberOrText(second), "0.00000").Text())
                                      : Fixed(second, "#### ");
        text = Fixed(v, r.firstMask) + " (" + shown + ")";
      } else {
        text = Fixed(v, r.mask);
      }
      g.SetTextMatrix(fr + r.k, 1, text);
    }
    WriteStresses(g, fr + 14, 1, {check.sigmaS, check.sigmaC, check.tau, check.tauO}, a, check.As == 0,
                  Style::Fixed);
  }
  ShowBoxes({kinds[0], kinds[1], pitches[0]}, true);
}
