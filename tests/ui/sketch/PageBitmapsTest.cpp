/*
 * Checks which picture file name each selection gives, by running tables of selections and
 * expected names through the name functions. Only names are compared here, not the pictures.
 */
#include <gtest/gtest.h>

#include "ui/sketch/PageBitmaps.h"

namespace {

TEST(PageBitmaps, ShapeFamiliesByTheSelectedShapeType) {
  struct Case {
    int shape;
    const char* keijyo;
    const char* kentou;
  };
  // Shape 3 shares the pictures of shape 0, and so does -1.
  const Case cases[] = {
      {0, "keijyo_1.bmp", "kentou_1.bmp"}, {1, "keijyo_2.bmp", "kentou_2.bmp"},
      {2, "keijyo_3.bmp", "kentou_3.bmp"}, {3, "keijyo_1.bmp", "kentou_1.bmp"},
      {-1, "keijyo_1.bmp", "kentou_1.bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageBitmaps::形状寸法FileName(c.shape), c.keijyo) << c.shape;
    EXPECT_EQ(PageBitmaps::検討位置FileName(c.shape), c.kentou) << c.shape;
  }
}

TEST(PageBitmaps, LayerSketchForCountsTwoToFiveOnly) {
  // Counts outside the range, here 1 and 7, fall back to the two-layer sketch.
  const std::pair<std::int16_t, const char*> cases[] = {
      {2, "doatu_2.bmp"}, {3, "doatu_3.bmp"}, {5, "doatu_5.bmp"}, {1, "doatu_2.bmp"}, {7, "doatu_2.bmp"}};
  for (const auto& [n, file] : cases) EXPECT_EQ(PageBitmaps::荷重土圧FileName(n), file) << n;
}

TEST(PageBitmaps, BlockPictureBySevenBitmaps) {
  struct Case {
    int counterforts, shape;
    const char* file;
  };
  // Shape 2 has one picture for both counterfort selections, so eight combinations need seven
  // files.
  const Case cases[] = {
      {0, 0, "VTLK_1.bmp"}, {0, 1, "VTLK_2.bmp"}, {0, 2, "VTLK_3.bmp"}, {0, 3, "VTLK_4.bmp"},
      {1, 0, "VTLK_5.bmp"}, {1, 1, "VTLK_6.bmp"}, {1, 2, "VTLK_3.bmp"}, {1, 3, "VTLK_7.bmp"},
      {-1, 3, "VTLK_7.bmp"},  // no count selected reads as two counterforts
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageBitmaps::BlockShapeFileName(c.counterforts, c.shape), c.file) << c.counterforts << c.shape;
}

TEST(PageBitmaps, HangingBarSketchCode) {
  struct Case {
    std::int16_t nfhk;
    int count, state;
    std::int16_t shape;
    const char* file;
  };
  // The name is built digit by digit: nfhk 1 gives 2, count 2 gives 6 bars, state 1 stays 1, hence
  // TR_261. The letters don't follow the shape order: shape 2 takes D and shape 3 takes C.
  const Case cases[] = {
      {0, 1, 0, 0, "TR_140A.BMP"},
      {1, 2, 1, 3, "TR_261C.BMP"},
      {0, 0, 0, 2, "TR_130D.BMP"},
      {0, 0, 1, 1, "TR_131B.BMP"},
      {0, -1, -1, 1, "TR_161B.BMP"},  // nothing selected: six bars, holes
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageBitmaps::吊筋FileName(c.nfhk, c.count, c.state, c.shape), c.file) << c.file;
}

}  // namespace
