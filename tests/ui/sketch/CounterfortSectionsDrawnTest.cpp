// The counterfort check sections as the check-position pictures of the
// vertical walls draw them, read from the bitmaps the build draws: every
// section line ends at the counterfort's back edge, and one below the lower
// end of the edge's slope, where the edge is vertical, ends at the heel as
// both methods end it, not on the slope's line continued beyond the block.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "pagepictures/BlockShapes.h"
#include "ui/sketch/PageBitmapNames.h"

namespace {

// A pixel of a drawn line (not of the light grey fills or of an
// antialiased thin leader line).
bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 64; }

// The grey of the cut section (front wall, base slab, footing).
constexpr int kCut = 215;

struct Read {
  int heel = -1;                 // the rightmost pixel of the heel's outline
  std::vector<int> sectionRows;  // one row of each section line, top down
};

// The heel: the cut base slab is the longest run of its grey in a row; the
// outline that closes it on the right stands at the heel. The section lines:
// rows that a thick dashed line crosses inside the counterfort, between the
// heel and the front wall, above the slab.
Read ReadPicture(const QImage& img) {
  Read r;
  int slabRow = -1, longest = 0, runEnd = -1;
  for (int y = 0; y < img.height(); ++y) {
    int run = 0;
    for (int x = 0; x < img.width(); ++x) {
      run = qGray(img.pixel(x, y)) == kCut ? run + 1 : 0;
      if (run > longest) {
        longest = run;
        slabRow = y;
        runEnd = x;
      }
    }
  }
  if (slabRow < 0) return r;
  int x = runEnd + 1;
  while (x < img.width() && !Dark(img, x, slabRow)) ++x;
  while (x + 1 < img.width() && Dark(img, x + 1, slabRow)) ++x;
  r.heel = x;
  // The slab's top: up from the slab row to its outline.
  int top = slabRow;
  while (top > 0 && !Dark(img, r.heel - 20, top)) --top;
  const int from = r.heel - 60, to = r.heel - 12;
  bool inLine = false;
  for (int y = top - 3; y > 0; --y) {
    int dark = 0;
    for (int xx = from; xx <= to; ++xx) dark += Dark(img, xx, y);
    const bool dashed = dark >= (to - from + 1) * 4 / 10 && dark < to - from + 1;
    if (dashed && !inLine) r.sectionRows.insert(r.sectionRows.begin(), y);
    inLine = dashed;
  }
  return r;
}

// The rightmost dark pixel of the row from the counterfort out to a little
// beyond the heel (past it only the thin leader line to the label runs).
int LineEnd(const QImage& img, int row, int heel) {
  int end = -1;
  for (int x = heel - 60; x <= heel + 15 && x < img.width(); ++x)
    if (Dark(img, x, row) || Dark(img, x, row + 1)) end = x;
  return end;
}

TEST(CounterfortSectionsDrawn, EachSectionEndsAtTheBackEdgeTheLowestAtTheHeel) {
  // The example block's lower section lies below the lower end of the
  // back edge's slope.
  ASSERT_LT(BlockShapes::kCounterfortHeights[0], BlockShapes::Dims().Hf);
  ASSERT_GT(BlockShapes::kCounterfortHeights[1], BlockShapes::Dims().Hf);
  for (const char* name : {"kentou_1.bmp", "kentou_2.bmp"}) {
    const QImage img = PageBitmapFiles::Load(name).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull()) << name;
    const Read r = ReadPicture(img);
    ASSERT_GT(r.heel, 60) << name;
    ASSERT_EQ(r.sectionRows.size(), 2u) << name << ": the sections ⑥ and ⑤";
    // ⑥ on the slope, inside the block; ⑤ at the heel.
    EXPECT_LT(LineEnd(img, r.sectionRows[0], r.heel), r.heel - 2) << name << " ⑥";
    const int lower = LineEnd(img, r.sectionRows[1], r.heel);
    EXPECT_LE(lower, r.heel + 1) << name << " ⑤ drawn past the heel";
    EXPECT_GE(lower, r.heel - 6) << name << " ⑤ short of the heel";
  }
}

}  // namespace
