// The horizontal offset of the counterfort's sloping back along the haunches.
#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class OffsetX : public ProgramFixture {
 protected:
  // Shape type 0: slab 3.0 m behind a 1.0 m footing, wall 0.4 m, counterfort
  // top 0.6 m, height 4.0 m, slab 0.5 m, haunch thickness sh and hf.
  static void SetBlock(double sh, double hf) { SetBlock(Session::CurrentCase(), sh, hf); }
  static void SetBlock(DesignCase& b, double sh, double hf) {
    b.Set形状種類(0);
    b.Set寸法(寸法項目::奥行長, 3.0);
    b.Set寸法(寸法項目::フーチング長, 1.0);
    b.Set寸法(寸法項目::前壁厚, 0.4);
    b.Set寸法(寸法項目::扶壁頂長さ, 0.6);
    b.Set寸法(寸法項目::全高さ, 4.0);
    b.Set寸法(寸法項目::底版厚, 0.5);
    b.Set寸法(寸法項目::ハンチ厚, sh);
    b.Set寸法(寸法項目::扶壁背面高さ, hf);
  }
};

TEST_F(OffsetX, FromTheSlopeOfTheCounterfortBack) {
  struct Case {
    double sh, hf, offset;
    bool on;
  };
  // a = 3.0 - 0.4 - 0.6 = 2.0; b = 4.0 - 0.5 - hf; c = sh - hf.
  const Case cases[] = {
      {0.3, 0.0, 2.0 / 3.5 * 0.3, true},
      {0.3, 0.5, 0, false},       // c < 0
      {0.5, 0.5, 0, false},       // c = 0
      {0.50001, 0.5, 0, false},   // c within the tolerance
      {3.6, 3.5, 0, false},       // b = 0: no height to slope over
  };
  for (const Case& c : cases) {
    SetBlock(c.sh, c.hf);
    const DesignCase& b = Session::CurrentCase();
    EXPECT_NEAR(b.OffsetX(), c.offset, 1e-12) << c.sh << " " << c.hf;
    EXPECT_EQ(b.OffsetXOn(), c.on) << c.sh << " " << c.hf;
  }
  SetBlock(0.3, 0.0);
  EXPECT_NEAR(Session::CurrentCase().OffsetX(), 0.171429, 1e-6);
}

// The wedge of the level haunch (part 7) of each case follows that case's
// own dimensions, in whatever order the cases are read. a = 3.0 - 0.4 -
// 0.3 = 2.3 along the haunch, two pieces:
//   sloping back (hf 0): a' = 2.3 - 0.171429 = 2.128571,
//     V = 0.3^2 / 6 x (2 x 2.3 + 2.128571) x 2 = 0.201857 -> 0.202;
//   no slope (hf 0.5): V = 1/2 x 0.3^2 x 2.3 x 2 = 0.207.
TEST_F(OffsetX, APartsVolumeIsThatOfItsOwnCaseWhicheverCaseWasReadLast) {
  DesignCase& sloping = Session::CurrentCase();
  SetBlock(sloping, 0.3, 0.0);
  DesignCase level;
  SetBlock(level, 0.3, 0.5);
  const double before = sloping.comp重心(7, 1).Number();
  EXPECT_NEAR(before, 0.202, 1e-12);
  EXPECT_NEAR(level.comp重心(7, 1).Number(), 0.207, 1e-12);
  EXPECT_NEAR(sloping.comp重心(7, 1).Number(), 0.202, 1e-12);
  EXPECT_NEAR(level.comp重心(7, 1).Number(), 0.207, 1e-12);
}

}  // namespace
