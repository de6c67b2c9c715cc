// Hanging-bar inputs and the bar positions derived from the shape.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class DesignCaseHangingBars : public ProgramFixture {
 protected:
  // Footing 1.0, depth 5.0 (overall 6.0), wall 0.4, counterfort top 0.6,
  // height 5.0, slab 0.8, back height 0.2; h2 3.0.
  static void Example() {
    DesignCase& b = Session::CurrentCase();
    b.Set形状種類(0);
    b.Set寸法(寸法項目::フーチング長, 1.0);
    b.Set寸法(寸法項目::奥行長, 5.0);
    b.Set寸法(寸法項目::前壁厚, 0.4);
    b.Set寸法(寸法項目::扶壁頂長さ, 0.6);
    b.Set寸法(寸法項目::全高さ, 5.0);
    b.Set寸法(寸法項目::底版厚, 0.8);
    b.Set寸法(寸法項目::扶壁背面高さ, 0.2);
    b.Set吊筋(吊筋項目::扶壁側設置高, 3.0);
  }
};

TEST_F(DesignCaseHangingBars, StoredItemsReadRoundedToAMillimetre) {
  DesignCase& b = Session::CurrentCase();
  b.Set吊筋(吊筋項目::吊点立上り高, 1.23456);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::吊点立上り高), 1.235);
  b.Set丸めSw(1);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::吊点立上り高), 1.235);
  b.Set吊筋(吊筋項目::重心位置, 2.0004);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::重心位置), 2.0);
}

TEST_F(DesignCaseHangingBars, EnteredLengthsReadAsStoredForThePage) {
  DesignCase& b = Session::CurrentCase();
  b.Set吊筋(吊筋項目::吊点立上り高, 1.23456);
  EXPECT_DOUBLE_EQ(b.吊筋入力(吊筋項目::吊点立上り高), 1.23456);
  // A blank length stays blank for the page, while the calculations read 0.
  EXPECT_EQ(b.吊筋入力(吊筋項目::扶壁側設置高), Numerics::NoValue);
  EXPECT_EQ(b.吊筋(吊筋項目::扶壁側設置高), 0.0);
}

TEST_F(DesignCaseHangingBars, OneCounterfortThreeBarsFollowsTheBackEdge) {
  DesignCase& b = Session::CurrentCase();
  Example();
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側位置), 4.0);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::前壁側位置), 1.2);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側吊筋高), 3.0);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::前壁側吊筋高), 5.0);
  b.Set吊筋(吊筋項目::吊点立上り高, 0.5);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::吊点高), 5.5);

  // Holes in the counterfort: the bar sits at the width l from the heel.
  b.Set吊筋状態(1);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側位置), 5.5);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側吊筋高), 3.0);
}

TEST_F(DesignCaseHangingBars, LayoutsPlacedByWidth) {
  DesignCase& b = Session::CurrentCase();
  Example();
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
  struct Case {
    int nfhk, bars;
    bool byHeight;
  } cases[] = {{0, 0, true}, {0, 1, false}, {0, 2, false}, {1, 0, false}, {1, 1, true}, {1, 2, true}};
  for (const Case& c : cases) {
    b.SetNCounterfort(c.nfhk);
    b.Set吊筋数(c.bars);
    EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側位置), c.byHeight ? 4.0 : 5.5) << c.nfhk << "," << c.bars;
    EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側吊筋高), c.byHeight ? 3.0 : 0.8) << c.nfhk << "," << c.bars;
  }
}

TEST_F(DesignCaseHangingBars, LevelBackEdgeDoesNotDivideByZero) {
  DesignCase& b = Session::CurrentCase();
  Example();
  b.Set寸法(寸法項目::扶壁背面高さ, 4.2);  // the back edge is level at the top of the counterfort
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側位置), 2.0 + 4.0 * (3.0 - 5.0));  // the zero rise counts as 1
}

TEST_F(DesignCaseHangingBars, InclinedFrontWall) {
  DesignCase& b = Session::CurrentCase();
  // H 5, Ha 2, Lz 1 (tan θ = 3), Tz 0.5, Sh 0.3, depth 4.0; l 0.5, h1 0.5, h2 3.5.
  b.Set形状種類(2);
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set寸法(寸法項目::前壁鉛直部高, 2.0);
  b.Set寸法(寸法項目::前壁水平距離, 1.0);
  b.Set寸法(寸法項目::前壁厚, 0.5);
  b.Set寸法(寸法項目::ハンチ厚, 0.3);
  b.Set寸法(寸法項目::奥行長, 4.0);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
  b.Set吊筋(吊筋項目::吊点立上り高, 0.5);
  b.Set吊筋(吊筋項目::扶壁側設置高, 3.5);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::前壁側位置), 0.5);    // (3.5 - 2) / 3
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側位置), 3.5);    // 4.0 - 0.5
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::吊点高), 5.247);  // 5 - 0.8/√10 + 0.5
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::前壁側吊筋高), 3.5);
  EXPECT_DOUBLE_EQ(b.吊筋(吊筋項目::扶壁側吊筋高), 4.747);

  // A face that does not rise has no inclination: the position is 0, not
  // a division by zero.
  b.Set寸法(寸法項目::前壁鉛直部高, 5.0);
  EXPECT_EQ(b.吊筋(吊筋項目::前壁側位置), 0.0);
  for (int item = 5; item <= 9; ++item) EXPECT_TRUE(std::isfinite(b.吊筋(static_cast<吊筋項目>(item)))) << item;
}

}  // namespace
