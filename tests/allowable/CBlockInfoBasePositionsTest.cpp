/*
 * Checks the positions of base sections 0 to 3 under both reference settings, and that a number
 * just outside that range ends the program.
 */
#include <gtest/gtest.h>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "support/ProgramFixture.h"

namespace {

class CBlockInfoBasePositions : public ProgramFixture {
 protected:
  // Footing 2.0 long, depth 6.0 behind it, front wall 0.5 thick.
  CBlockInfo& Block() {
    CBlockInfo& bi = Typedef::BlockInfo();
    bi.Set形状種類(0);
    bi.Set寸法(4, 6.0);
    bi.Set寸法(5, 0.5);
    bi.Set寸法(7, 2.0);
    return bi;
  }
};

TEST_F(CBlockInfoBasePositions, FromTheFrontFaceOrTheCentreLine) {
  CBlockInfo& bi = Block();
  // With setting 0, section 1 moves back half the wall, 2.0 + 0.5 / 2 = 2.25, and section 2 stays
  // midway to the end: (2.25 + 8.0) / 2 = 5.125.
  const struct {
    std::int16_t teiSt;
    double x[4];
  } rows[] = {{1, {0.0, 2.0, 5.0, 8.0}}, {0, {0.0, 2.25, 5.125, 8.0}}};
  for (const auto& r : rows) {
    bi.SetTeiSt(r.teiSt);
    for (std::int16_t no = 0; no <= 3; ++no) {
      EXPECT_DOUBLE_EQ(bi.comp底盤位置(no), r.x[no]) << r.teiSt << " " << no;
    }
  }
}

TEST_F(CBlockInfoBasePositions, UnknownSectionStops) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(Block().comp底盤位置(4), "項目名が異常");
  EXPECT_DEATH(Block().comp底盤位置(-1), "項目名が異常");
}

}  // namespace
