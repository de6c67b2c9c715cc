#include "ui/results/ResultFrame.h"

#include "allowable/StressVerdict.h"
#include "base/Format.h"
#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/TextBox.h"

namespace ResultFrame {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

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
  a.sa = bi.許容応力度(4);
  a.ca = bi.許容応力度(1);
  a.ta = bi.許容応力度(2);
  g.SetTextMatrix(row, col, Format(a.sa, masks[0], style));
  g.SetTextMatrix(row + 1, col, Format(a.ca, masks[1], style));
  g.SetTextMatrix(row + 2, col, Format(a.ta, masks[2], style));
  if (AllowableGrids::FourthRow()) {
    a.toa = bi.許容応力度(3);
    g.SetTextMatrix(row + 3, col, Format(a.toa, masks[3], style));
  }
  return a;
}

std::vector<double> WriteValues(FlexGrid& g, int col, std::span<const ValueRow> rows, const Check& check,
                                Style style) {
  const int fr = g.FixedRows();
  std::vector<double> values;
  values.reserve(rows.size());
  for (const ValueRow& r : rows) {
    const double v = check(r.item);
    g.SetTextMatrix(fr + r.k, col, Format(v, style == Style::Fixed ? r.fixedMask : r.plainMask, style));
    values.push_back(v);
  }
  return values;
}

bool StressFails(double stress, double allowable) { return stress > allowable || stress <= 0; }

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

void WriteStresses(FlexGrid& g, int first, int col, const int (&items)[4], const Allowable& a, bool noBars, const Check& check, Style style) {
  const char* const* masks = style == Style::Fixed ? kStressFixed : kStressPlain;
  const int count = AllowableGrids::FourthRow() ? 4 : 3;
  for (int s = 0; s < count; ++s) {
    const double v = check(items[s]);
    bool red = false;
    switch (s) {
      case 0: red = StressFails(v, a.sa); break;
      case 1: red = StressFails(v, a.ca); break;
      // τ does not depend on the bars: against τa alone, as the report's
      // stress pages judge it, also in a section without bars.
      case 2: red = StressVerdict::Beyond(v, a.ta); break;
      default: red = StressFails(v, a.toa); break;
    }
    g.SetTextMatrix(first + s, col, StressText(v, masks[s], style, red, noBars && s < 2));
    SetColour(g, first + s, col, red);
  }
}

namespace {

// Item codes of the two faces, rows in the order of the grid.
const ValueRow kSlabRows[2][11] = {
    {{0, 11, " ######.000  ", "0.000"},
     {1, 12, " ######.000  ", "0.000"},
     {2, 13, "     ######  ", "0.0"},
     {3, 14, "     ######  ", "0.0"},
     {4, 15, "     ######  ", "0.0"},
     {5, 16, "     ######  ", "0.0"},
     {9, 17, "     ###.00  ", "0.00"},
     {10, 39, "     ###.00  ", "0.00"},
     {11, 18, "   #0.00000  ", "0.00000"},
     {12, 19, "   #0.00000  ", "0.00000"},
     {13, 20, "   #0.00000  ", "0.00000"}},
    {{0, 26, " ######.000  ", "0.000"},
     {1, 27, " ######.000  ", "0.000"},
     {2, 28, "     ######  ", "0.0"},
     {3, 29, "     ######  ", "0.0"},
     {4, 30, "     ######  ", "0.0"},
     {5, 31, "     ######  ", "0.0"},
     {9, 32, "     ###.00  ", "0.00"},
     {10, 40, "     ###.00  ", "0.00"},
     {11, 33, "   #0.00000  ", "0.00000"},
     {12, 34, "   #0.00000  ", "0.00000"},
     {13, 35, "   #0.00000  ", "0.00000"}},
};
const int kSlabStresses[2][4] = {{21, 22, 23, 41}, {36, 37, 38, 42}};

}  // namespace

void WriteSlabColumn(FlexGrid& g, int col, int face, const Allowable& a, const Check& check, Style style) {
  const std::vector<double> v = WriteValues(g, col, kSlabRows[face], check, style);
  // v[6] is the steel area As.
  WriteStresses(g, g.FixedRows() + 14, col, kSlabStresses[face], a, v[6] == 0, check, style);
}

void EmptyColumn(FlexGrid& g, int col) {
  for (int r = g.FixedRows(); r < g.Rows(); ++r) g.SetTextMatrix(r, col, "");
}

void ShowBoxes(std::initializer_list<TextBox*> boxes, bool visible) {
  for (TextBox* b : boxes) b->setVisible(visible);
}

}  // namespace ResultFrame
