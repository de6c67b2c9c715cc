/*
 * Fills an already laid-out grid: Fill writes the allowable stresses into the column after the
 * last face, then FillFace checks each section in use and writes it with those limits. The two
 * entry points differ only in face count and mask style.
 */
#include "allowable/BaseSlabCheck.h"
#include "ui/results/BaseSlabAllowableGrid.h"

#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// Grid column c (1 to 6) has kind boxes 2c - 2, 2c - 1 and pitch box c - 1.
void ShowColumnBoxes(BoxArray kinds, BoxArray pitches, int c, bool visible) {
  ShowBoxes({kinds[2 * c - 2], kinds[2 * c - 1], pitches[c - 1]}, visible);
}

void FillFace(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches, int face, const Allowable& a,
              Style style) {
  // first is 0 for face 0 and 3 for face 1; n counts from 1 within the face.
  const int first = 3 * face;  // the column before the face's first
  int n = 1;
  for (std::int16_t s = 1; s <= 3; ++s) {
    // n does not advance on the skipped section, so on face 1 section 3 goes to column 5 and
    // column 6 is emptied.
    if (bi.検討底盤() == 0 && s == 2) {
      EmptyColumn(g, first + 3);
      ShowColumnBoxes(kinds, pitches, first + 3, false);
      continue;
    }
    const int col = first + n;
    WriteSlabColumn(g, col, BaseSlabCheck(bi, s).face[face], a, style);
    ShowColumnBoxes(kinds, pitches, col, true);
    ++n;
  }
}

void Fill(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches, int faces, Style style) {
  HoldRedraw hold(g);
  const Allowable a = WriteAllowable(bi, g, g.FixedRows() + 14, 3 * faces + 1, style);
  for (int face = 0; face < faces; ++face) FillFace(bi, g, kinds, pitches, face, a, style);
}

}  // namespace

void FillGridBaseSlab1(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  Fill(bi, g, kinds, pitches, 1, Style::Fixed);
}

void FillGridBaseSlab2(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  Fill(bi, g, kinds, pitches, 2, Style::Plain);
}
