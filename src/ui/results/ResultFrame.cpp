#include "ui/results/ResultFrame.h"

#include "allowable/StressVerdict.h"
#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/results/ResultGridSteps.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"

namespace ResultFrame {

// The verdict colours of every result grid, as the limit-state grid steps
// define them.
const QColor kRed(ResultGridSteps::kRed.red, ResultGridSteps::kRed.green, ResultGridSteps::kRed.blue);
const QColor kBlue(ResultGridSteps::kBlue.red, ResultGridSteps::kBlue.green, ResultGridSteps::kBlue.blue);

QString Format(double value, const char* mask, Style style) {
  const std::string text = style == Style::Fixed ? FormatFixed(NumberOrText(value), mask) : FormatNumber(value, mask);
  return QString::fromStdString(text);
}

HoldRedraw::HoldRedraw(FlexGrid& g) : g_(g) { g_.SetRedraw(false); }
HoldRedraw::~HoldRedraw() { g_.SetRedraw(true); }

namespace {

// Masks of the allowable-stress column and of the stress rows: σs, σc, τ, τo.
const char* const kAllowableFixed[4] = {"   ####0.0  ", "   ####0.0  ", "   ###0.00  ", "   ###0.00  "};
const char* const kStressFixed[4] = {"    ####0.0  ", "    ####0.0  ", "    ###0.00  ", "    ###0.00  "};
const char* const kStressPlain[4] = {"0.0", "0.0", "0.00", "0.00"};

}  // namespace

Allowable WriteAllowable(const DesignCase& bi, FlexGrid& g, int row, int col, Style style) {
  const char* const* masks = style == Style::Fixed ? kAllowableFixed : kStressPlain;
  Allowable a;
  a.sa = bi.許容応力度(許容応力度項目::鉄筋許容引張応力度);
  a.ca = bi.許容応力度(許容応力度項目::許容圧縮応力度);
  a.ta = bi.許容応力度(許容応力度項目::許容せん断応力度);
  g.SetTextMatrix(row, col, Format(a.sa, masks[0], style));
  g.SetTextMatrix(row + 1, col, Format(a.ca, masks[1], style));
  g.SetTextMatrix(row + 2, col, Format(a.ta, masks[2], style));
  if (AllowableGrids::FourthRow()) {
    a.toa = bi.許容応力度(許容応力度項目::許容付着応力度);
    g.SetTextMatrix(row + 3, col, Format(a.toa, masks[3], style));
  }
  return a;
}

void WriteValue(FlexGrid& g, int k, int col, double v, const char* fixedMask, const char* plainMask, Style style) {
  g.SetTextMatrix(g.FixedRows() + k, col, Format(v, style == Style::Fixed ? fixedMask : plainMask, style));
}

// A stress is judged as the report's stress pages judge it: beyond its
// allowable value it fails, and a section that carries nothing (0) is
// within it.
bool StressFails(double stress, double allowable) { return StressVerdict::Beyond(stress, allowable); }

QString StressText(double value, const char* mask, Style style, bool fails, bool noBars) {
  const QString word = StressVerdict::Word(fails);
  const QString withoutBars = StressVerdict::kWithoutBars;
  if (style == Style::Plain) return noBars ? withoutBars : Format(value, mask, style) + " " + word;
  // The fixed mask's two trailing blanks and one leading blank make room
  // for the verdict: the cell keeps its width.
  const std::string m(mask);
  if (noBars) return QString(static_cast<qsizetype>(m.size() - 10), ' ') + withoutBars + "  ";
  return Format(value, m.substr(1, m.size() - 3).c_str(), style) + " " + word;
}

void SetColour(FlexGrid& g, int row, int col, bool red) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellForeColor(red ? kRed : kBlue);
  // The value and its verdict read as text: right-aligned as the numbers.
  g.SetCellAlignment(FlexGrid::RightCenter);
}

void WriteStresses(FlexGrid& g, int first, int col, const std::array<double, 4>& stresses, const Allowable& a, bool noBars, Style style) {
  const char* const* masks = style == Style::Fixed ? kStressFixed : kStressPlain;
  const int count = AllowableGrids::FourthRow() ? 4 : 3;
  for (int s = 0; s < count; ++s) {
    const double v = stresses[static_cast<std::size_t>(s)];
    bool red = false;
    switch (s) {
      case 0: red = StressFails(v, a.sa); break;
      case 1: red = StressFails(v, a.ca); break;
      // τ does not depend on the bars: against τa also in a section
      // without bars.
      case 2: red = StressFails(v, a.ta); break;
      default: red = StressFails(v, a.toa); break;
    }
    // σs and σc of a section without bars say so, in red.
    const bool withoutBars = noBars && s < 2;
    red = red || withoutBars;
    g.SetTextMatrix(first + s, col, StressText(v, masks[s], style, red, withoutBars));
    SetColour(g, first + s, col, red);
  }
}

namespace {

// The rows of a face column, in the order of the grid.
using F = SlabFaceCheck;
const ValueRow<F> kSlabRows[] = {
    {0, &F::M, " #####0.000  ", "0.000"},    {1, &F::S, " #####0.000  ", "0.000"},
    {2, &F::b, "     ######  ", "0.0"},      {3, &F::h, "     ######  ", "0.0"},
    {4, &F::dd, "     ######  ", "0.0"},     {5, &F::d, "     ######  ", "0.0"},
    {9, &F::As, "     ##0.00  ", "0.00"},    {10, &F::U, "     ##0.00  ", "0.00"},
    {11, &F::p, "   #0.00000  ", "0.00000"}, {12, &F::k, "   #0.00000  ", "0.00000"},
    {13, &F::j, "   #0.00000  ", "0.00000"},
};

}  // namespace

void WriteSlabColumn(FlexGrid& g, int col, const SlabFaceCheck& face, const Allowable& a, Style style) {
  WriteValues<F>(g, col, kSlabRows, face, style);
  WriteStresses(g, g.FixedRows() + 14, col, {face.sigmaS, face.sigmaC, face.tau, face.tauO}, a, face.As == 0, style);
}

void EmptyColumn(FlexGrid& g, int col) {
  for (int r = g.FixedRows(); r < g.Rows(); ++r) g.SetTextMatrix(r, col, "");
}

void ShowBoxes(std::initializer_list<TextBox*> boxes, bool visible) {
  for (TextBox* b : boxes) b->setVisible(visible);
}

}  // namespace ResultFrame
