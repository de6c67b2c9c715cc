/*
 * Checks the four slab section positions, measured from the footing's toe to the heel, for both
 * settings of the base slab option, and that any other section number ends the process.
 */
#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class DesignCaseBasePositions : public ProgramFixture {
 protected:
  // Footing 2.0 long, depth 6.0 behind it, front wall 0.5 thick.
  DesignCase& Block() {
    DesignCase& bi = Session::CurrentCase();
    bi.Set形状種類(0);
    bi.Set寸法(寸法項目::奥行長, 6.0);
    bi.Set寸法(寸法項目::前壁厚, 0.5);
    bi.Set寸法(寸法項目::フーチング長, 2.0);
    return bi;
  }
};

TEST_F(DesignCaseBasePositions, FromTheFrontFaceOrTheCentreLine) {
  DesignCase& bi = Block();
  // With 1 the second position is the wall's front face, 2.0; with 0 it is the wall's centre, 2.0
  // + 0.5 / 2 = 2.25. The third is halfway from there to the heel at 2.0 + 6.0 = 8.0: (2.25 + 8.0)
  // / 2 = 5.125.
  const struct {
    std::int16_t baseSlabSt;
    double x[4];
  } rows[] = {{1, {0.0, 2.0, 5.0, 8.0}}, {0, {0.0, 2.25, 5.125, 8.0}}};
  for (const auto& r : rows) {
    bi.SetBaseSlabSt(r.baseSlabSt);
    for (std::int16_t no = 0; no <= 3; ++no) {
      EXPECT_DOUBLE_EQ(bi.comp底盤位置(no), r.x[no]) << r.baseSlabSt << " " << no;
    }
  }
}

TEST_F(DesignCaseBasePositions, UnknownSectionStops) {
  UseThreadsafeDeathTests();
  // 4 and -1 are the nearest numbers outside 0 to 3.
  EXPECT_DEATH(Block().comp底盤位置(4), "項目名が異常");
  EXPECT_DEATH(Block().comp底盤位置(-1), "項目名が異常");
}

}  // namespace
