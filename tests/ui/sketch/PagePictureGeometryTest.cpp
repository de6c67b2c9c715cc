// The positions the page pictures draw for their example block, held
// against the design case's own procedures for the same block: the check
// sections of the check-position pictures and the hanging bars of the
// hanging-bar pictures stand where the calculation takes them.
#include <gtest/gtest.h>

#include <string>

#include "allowable/FootingCheck.h"
#include "allowable/FrontWallCheck.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "pagepictures/BlockShapes.h"
#include "support/ProgramFixture.h"

namespace {

using namespace BlockShapes;

// The case's results are rounded to the millimetre.
constexpr double kMm = 0.0006;

class PagePictureGeometry : public ProgramFixture {
 protected:
  // The example block of the pictures entered as the design case.
  static DesignCase& Example(Shape s) {
    const Dims d;
    DesignCase& b = Session::CurrentCase();
    b.Set形状種類(static_cast<std::int16_t>(s));
    const std::pair<int, double> items[] = {{0, d.B},   {1, d.H},   {2, d.Tt},  {4, d.L},   {5, d.Tz},
                                            {10, d.Lz}, {11, d.HaWall}, {12, d.Tf}, {13, d.Sh},
                                            {14, d.Lf}, {15, d.Hf}, {16, d.Bb}, {17, d.Ba}};
    for (const auto& [item, v] : items) b.Set寸法(static_cast<寸法項目>(item), v);
    const bool footing = HasFooting(s);
    b.Set寸法(寸法項目::フーチング長, footing ? d.La : 0);
    b.Set寸法(寸法項目::フーチング厚, footing ? d.Ha : 0);
    b.Set寸法(寸法項目::フーチングハンチ, footing ? d.Sa : 0);
    b.Set形状標高(形状標高項目::ブロック据付高, 0);
    return b;
  }
};

TEST_F(PagePictureGeometry, BaseSlabSectionsWhereTheCheckTakesThem) {
  for (Shape s : {SlopedFooting, LevelFooting, InclinedWall, NoFooting}) {
    DesignCase& b = Example(s);
    const Section sec = SectionOf(s, Dims());
    for (std::int16_t baseSlabSt : {0, 1}) {
      b.SetBaseSlabSt(baseSlabSt);
      const SlabSections drawn = BaseSlabSections(sec, Dims(), baseSlabSt != 0);
      const std::string at = "shape " + std::to_string(s) + " start " + std::to_string(baseSlabSt);
      EXPECT_NEAR(drawn.first, b.comp底盤位置(1), 1e-9) << at;
      EXPECT_NEAR(drawn.middle, b.comp底盤位置(2), 1e-9) << at;
      EXPECT_NEAR(drawn.heel, b.comp底盤位置(3), 1e-9) << at;
    }
  }
}

TEST_F(PagePictureGeometry, InclinedWallFirstSlabSectionIsTheWallsCentre) {
  // Half the wall's horizontal thickness, not the toe: 0.5 / (2 cos θ),
  // θ = atan(0.65 / 1.9).
  DesignCase& b = Example(InclinedWall);
  b.SetBaseSlabSt(0);
  EXPECT_NEAR(b.comp底盤位置(1), 0.2642, 0.0001);
  EXPECT_NEAR(BaseSlabSections(SectionOf(InclinedWall, Dims()), Dims(), false).first, 0.2642, 0.0001);
}

TEST_F(PagePictureGeometry, FrontWallSectionsAtTheirLevels) {
  for (Shape s : {SlopedFooting, InclinedWall}) {
    DesignCase& b = Example(s);
    for (std::int16_t no = 0; no < 4; ++no) {
      b.Set検討前壁(no, kWallHeights[no]);
      EXPECT_NEAR(FrontWallSectionLevel(b, no), Dims().Tt + kWallHeights[no], 1e-9) << no;
    }
  }
}

TEST_F(PagePictureGeometry, FootingShearSections) {
  for (Shape s : {SlopedFooting, LevelFooting}) {
    DesignCase& b = Example(s);
    const FootingSections drawn = FootingShearSections(s, Dims());
    EXPECT_NEAR(drawn.root, b.compフーチング位置(1), 1e-9);
    b.SetFcgSsw(1);
    // The shear section half the root's height from the root, measured
    // from the toe.
    const FootingCheckValues check = FootingCheck(b);
    EXPECT_NEAR(drawn.away, check.shearSpan, kMm) << s;
    EXPECT_NEAR(drawn.rootHeight / 2, check.shearOffset, kMm) << s;
  }
}

TEST_F(PagePictureGeometry, HangingBarsWhereTheCaseReadsThem) {
  struct Case {
    int counterforts, bars, arrangement;
  };
  const Case vertical[] = {{1, 3, 0}, {1, 3, 1}, {1, 4, 0}, {1, 6, 0},
                           {2, 3, 0}, {2, 4, 0}, {2, 4, 1}, {2, 6, 0}};
  std::vector<Hanging> cases;
  for (Shape s : {SlopedFooting, LevelFooting, NoFooting})
    for (const Case& c : vertical) cases.push_back({c.counterforts, c.bars, c.arrangement, s});
  cases.push_back({1, 3, 0, InclinedWall});
  const BarInputs in;
  for (const Hanging& t : cases) {
    DesignCase& b = Example(t.shape);
    b.SetNCounterfort(static_cast<std::int16_t>(t.counterforts - 1));
    b.Set吊筋数(static_cast<std::int16_t>(t.bars == 3 ? 0 : t.bars == 4 ? 1 : 2));
    b.Set吊筋状態(static_cast<std::int16_t>(t.arrangement));
    b.Set吊筋(吊筋項目::扶壁側設置幅, in.l);
    b.Set吊筋(吊筋項目::吊筋間隔大, in.b);
    b.Set吊筋(吊筋項目::吊点立上り高, in.h1);
    b.Set吊筋(吊筋項目::扶壁側設置高, in.h2);
    const BarPositions drawn = HangingBars(t, Dims(), in);
    const std::string at = "TR_" + std::to_string(t.counterforts) + std::to_string(t.bars) +
                           std::to_string(t.arrangement) + " shape " + std::to_string(t.shape);
    // The cross-section.
    EXPECT_NEAR(drawn.front.x(), b.吊筋(吊筋項目::前壁側位置), kMm) << at;
    EXPECT_NEAR(drawn.front.y(), b.吊筋(吊筋項目::前壁側吊筋高), kMm) << at;
    EXPECT_NEAR(drawn.rear.x(), b.吊筋(吊筋項目::扶壁側位置), kMm) << at;
    EXPECT_NEAR(drawn.rear.y(), b.吊筋(吊筋項目::扶壁側吊筋高), kMm) << at;
    EXPECT_NEAR(drawn.liftY, b.吊筋(吊筋項目::吊点高), kMm) << at;
    // The lifting point over the centre of gravity, as the hanging-bar
    // chapter sums it from the parts of the block (it leaves out nothing
    // that shifts it by more than a few centimetres).
    double volume = 0, moment = 0;
    for (std::int16_t part = 1; part <= 14; ++part) {
      const DesignCase::重心部材 m = b.comp重心値(part);
      if (m.体積 <= 0) continue;
      volume += m.体積;
      moment += m.モーメント;
    }
    EXPECT_NEAR(drawn.liftX, moment / volume, 0.03) << at;
    // The plan, along the width from the centre line yC as the plan view
    // of the hanging-bar chapter places them: the front pair at 吊筋(1),
    // the inner pair of six at 吊筋(0); the counterfort side one bar on
    // the centre line, or a pair at 吊筋(1) with one counterfort and at the
    // counterfort spacing with two.
    const double yC = b.寸法(寸法項目::全幅) / 2;
    std::vector<double> front = {yC - b.吊筋(吊筋項目::吊筋間隔大) / 2, yC + b.吊筋(吊筋項目::吊筋間隔大) / 2};
    if (b.吊筋数() == 2) front.insert(front.end(), {yC - b.吊筋(吊筋項目::扶壁側設置幅) / 2, yC + b.吊筋(吊筋項目::扶壁側設置幅) / 2});
    std::vector<double> rear = {yC};
    if (b.吊筋数() != 0) {
      const double half = b.NCounterfort() == 0 ? b.吊筋(吊筋項目::吊筋間隔大) / 2 : b.寸法(寸法項目::扶壁間長) / 2;
      rear = {yC - half, yC + half};
    }
    ASSERT_EQ(drawn.frontAlong.size(), front.size()) << at;
    for (std::size_t i = 0; i < front.size(); ++i) EXPECT_NEAR(drawn.frontAlong[i], front[i], kMm) << at;
    ASSERT_EQ(drawn.rearAlong.size(), rear.size()) << at;
    for (std::size_t i = 0; i < rear.size(); ++i) EXPECT_NEAR(drawn.rearAlong[i], rear[i], kMm) << at;
  }
}

}  // namespace
