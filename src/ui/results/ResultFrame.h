// What the fillers of the allowable-stress result grids share: repainting
// held for the whole fill, the allowable-stress column, value cells written
// in the masks of their rows, stress cells coloured by their check, emptied
// columns and the bar boxes shown or hidden.
//
// Numbers go through FormatFixed (as wide as the mask, right-aligned, blanks
// for the no-value marker) in the one-counterfort, footing, counterfort and
// pull-out grids, and through the plain number masks (as long as the
// number) in the two-counterfort grids. Every value cell is a quantity of
// the member's check, named by its field; the colour tests compare the
// unformatted values.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <initializer_list>
#include <span>

#include "allowable/RectSectionStress.h"
#include "ui/results/AllowableGridLayouts.h"

class DesignCase;
class FlexGrid;

namespace ResultFrame {

extern const QColor kRed;   // a failed check
extern const QColor kBlue;  // a passed one

enum class Style { Fixed, Plain };

QString Format(double value, const char* mask, Style style);

// Repainting off while it lives.
class HoldRedraw {
 public:
  explicit HoldRedraw(FlexGrid& g);
  ~HoldRedraw();
  HoldRedraw(const HoldRedraw&) = delete;
  HoldRedraw& operator=(const HoldRedraw&) = delete;

 private:
  FlexGrid& g_;
};

// The allowable stresses σsa, σca, τa and, with the fourth row, τoa.
struct Allowable {
  double sa = 0, ca = 0, ta = 0, toa = 0;
};

// Reads the allowable stresses of bi and writes them into rows row to
// row + 2 (row + 3 for τoa with the fourth row) of column col.
Allowable WriteAllowable(const DesignCase& bi, FlexGrid& g, int row, int col, Style style);

// One value cell of a column: the row (first data row + k), the quantity
// of the check V and the mask of each style.
template <class V>
struct ValueRow {
  int k;
  double V::*value;
  const char* fixedMask;
  const char* plainMask;
};

// Writes value v into row first data row + k of column col in the mask of
// the style.
void WriteValue(FlexGrid& g, int k, int col, double v, const char* fixedMask, const char* plainMask, Style style);

// Writes each row's quantity of the check v into column col.
template <class V>
void WriteValues(FlexGrid& g, int col, std::span<const ValueRow<V>> rows, const V& v, Style style) {
  for (const ValueRow<V>& r : rows) WriteValue(g, r.k, col, v.*r.value, r.fixedMask, r.plainMask, style);
}

// The stress rows σs, σc, τ and τo (the last one only with the fourth row)
// from row first of column col, the stresses in that order; each written
// with its verdict in words and coloured as the report's stress pages judge
// it (StressFails): red ("NG") above its allowable value σsa, σca, τa or
// τoa, blue ("OK") otherwise, an unloaded section's 0 included; τ with or
// without bars. A section without bars (noBars: no steel area) says so in
// place of σs and σc ("鉄筋なし"), in red.
void WriteStresses(FlexGrid& g, int first, int col, const std::array<double, 4>& stresses, const Allowable& a,
                   bool noBars, Style style);

// The text of a stress cell: the value and its verdict "OK" or "NG" (fails)
// in the width of the mask (its two trailing blanks and one leading blank
// give the room) or, plain, the value, a blank and the verdict; "鉄筋なし"
// for a section without bars.
QString StressText(double value, const char* mask, Style style, bool fails, bool noBars);

// The text colour of one stress cell, selected as current cell (column,
// then row), right-aligned as the numbers of the grid are.
void SetColour(FlexGrid& g, int row, int col, bool red);
// Whether a stress fails against its allowable value: beyond it.
bool StressFails(double stress, double allowable);

// One face column of a front-wall or base-slab section: M, S, b, h, d', d,
// As, U, p, k, j and the stresses, each in the mask of its row.
void WriteSlabColumn(FlexGrid& g, int col, const SlabFaceCheck& face, const Allowable& a, Style style);

// Empty text in column col from the first data row to the last row.
void EmptyColumn(FlexGrid& g, int col);

void ShowBoxes(std::initializer_list<TextBox*> boxes, bool visible);

}  // namespace ResultFrame
