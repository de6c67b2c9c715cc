#include "allowable/FrontWallCheck.h"
#include "ui/results/FrontWallAllowableGrid.h"

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/results/ResultFrame.h"

using namespace ResultFrame;

namespace {

// Positions 0 to 3 of one face: the land side (face 0) in columns 1 to 4
// with kind boxes 2p, 2p + 1 and pitch box p, the sea side (face 1) in
// columns 5 to 8 with kind boxes 2p + 8, 2p + 9 and pitch box p + 4.
void FillFace(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches, int face, const Allowable& a,
              Style style) {
  for (std::int16_t p = 0; p < 4; ++p) {
    const int col = p + 1 + 4 * face;
    const int box = p + 4 * face;
    const auto boxes = {kinds[2 * box], kinds[2 * box + 1], pitches[box]};
    if (bi.検討前壁(p) == Numerics::NoValue) {
      EmptyColumn(g, col);
      ShowBoxes(boxes, false);
      continue;
    }
    WriteSlabColumn(g, col, FrontWallCheck(bi, p).face[face], a, style);
    ShowBoxes(boxes, true);
  }
}

void Fill(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches, int faces, Style style) {
  HoldRedraw hold(g);
  const int allowableCol = 4 * faces + 1;
  const Allowable a = WriteAllowable(bi, g, g.FixedRows() + 14, allowableCol, style);
  for (int face = 0; face < faces; ++face) FillFace(bi, g, kinds, pitches, face, a, style);
}

}  // namespace

void FillGridFrontWall1(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  Fill(bi, g, kinds, pitches, 1, Style::Fixed);
}

void FillGridFrontWall2(const DesignCase& bi, FlexGrid& g, BoxArray kinds, BoxArray pitches) {
  Fill(bi, g, kinds, pitches, 2, Style::Plain);
}
