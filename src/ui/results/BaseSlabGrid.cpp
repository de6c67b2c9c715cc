/*
 * Fills the grid for the session's current case, which FillFace fetches itself. The allowable
 * stresses go in first because each section column is written with them. Check values are not
 * computed up front: WriteSlabColumn gets a callback that looks them up by item number.
 */
#include "allowable/BaseSlabCheck.h"
#include "ui/results/BaseSlabGrid.h"

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// Grid column c (1 to 6) has kind boxes 2c - 2, 2c - 1 and pitch box c - 1.
void ShowColumnBoxes(BoxArray kinds, BoxArray pitches, int c, bool visible) {
  ShowBoxes({kinds[2 * c - 2], kinds[2 * c - 1], pitches[c - 1]}, visible);
}

void FillFace(FlexGrid& g, BoxArray kinds, BoxArray pitches, int face, const Allowable& a, Style style) {
  DesignCase& b = Session::CurrentCase();
  const int first = 3 * face;  // the column before the face's first
  int n = 1;
  for (std::int16_t s = 1; s <= 3; ++s) {
    // The emptied column is the face's last, not the second: on face 0 section 3 moves to column 2
    // and column 3 is cleared.
    if (b.検討底盤() == 0 && s == 2) {
      EmptyColumn(g, first + 3);
      ShowColumnBoxes(kinds, pitches, first + 3, false);
      continue;
    }
    const int col = first + n;
    // The callback knows only section and item, so the face has to be passed separately.
    WriteSlabColumn(g, col, face, a, [&b, s](int item) { return BaseSlabCheckItem(b, s, item); }, style);
    ShowColumnBoxes(kinds, pitches, col, true);
    ++n;
  }
}

void Fill(FlexGrid& g, BoxArray kinds, BoxArray pitches, int faces, Style style) {
  HoldRedraw hold(g);
  const Allowable a = WriteAllowable(g, g.FixedRows() + 14, 3 * faces + 1, style);
  for (int face = 0; face < faces; ++face) FillFace(g, kinds, pitches, face, a, style);
}

}  // namespace

void FillGridBaseSlab1(FlexGrid& g, BoxArray kinds, BoxArray pitches) { Fill(g, kinds, pitches, 1, Style::Fixed); }

void FillGridBaseSlab2(FlexGrid& g, BoxArray kinds, BoxArray pitches) { Fill(g, kinds, pitches, 2, Style::Plain); }
