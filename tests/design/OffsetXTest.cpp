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
  void SetBlock(double sh, double hf) {
    DesignCase& b = Session::CurrentCase();
    b.Set形状種類(0);
    b.Set寸法(4, 3.0);
    b.Set寸法(7, 1.0);
    b.Set寸法(5, 0.4);
    b.Set寸法(14, 0.6);
    b.Set寸法(1, 4.0);
    b.Set寸法(2, 0.5);
    b.Set寸法(13, sh);
    b.Set寸法(15, hf);
  }
};

TEST_F(OffsetX, FromTheSlopeOfTheCounterfortBack) {
  struct Case {
    double sh, hf, offset;
    std::int16_t on;
  };
  // a = 3.0 - 0.4 - 0.6 = 2.0; b = 4.0 - 0.5 - hf; c = sh - hf.
  const Case cases[] = {
      {0.3, 0.0, 2.0 / 3.5 * 0.3, 1},
      {0.3, 0.5, 0, 0},       // c < 0
      {0.5, 0.5, 0, 0},       // c = 0
      {0.50001, 0.5, 0, 0},   // c within the tolerance
      {3.6, 3.5, 0, 0},       // b = 0: no height to slope over
  };
  for (const Case& c : cases) {
    SetBlock(c.sh, c.hf);
    Session::ComputeOffsetX(Session::CurrentCase());
    EXPECT_NEAR(Session::OffsetX, c.offset, 1e-12) << c.sh << " " << c.hf;
    EXPECT_EQ(Session::OffsetXOn, c.on) << c.sh << " " << c.hf;
  }
  SetBlock(0.3, 0.0);
  Session::ComputeOffsetX(Session::CurrentCase());
  EXPECT_NEAR(Session::OffsetX, 0.171429, 1e-6);
}

}  // namespace
