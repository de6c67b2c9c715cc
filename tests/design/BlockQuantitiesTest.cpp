// The block's quantities (concrete, formwork, plan area) of two small
// blocks worked by hand, with their rounding to 0.001 and their totals.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "design/BlockQuantities.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

using BlockQuantities::Face;
using BlockQuantities::Part;

struct PartRow {
  Part part;
  double a, b, c;
  int k, n;
  double volume;
};

struct FaceRow {
  Face face;
  double area;
};

void ExpectConcrete(const BlockQuantities::Quantities& q, const std::vector<PartRow>& rows, double total) {
  ASSERT_EQ(q.concrete.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BlockQuantities::ConcretePart& p = q.concrete[i];
    const PartRow& r = rows[i];
    SCOPED_TRACE(testing::Message() << "part " << i);
    EXPECT_EQ(p.part, r.part);
    EXPECT_NEAR(p.a, r.a, 1e-9);
    EXPECT_NEAR(p.b, r.b, 1e-9);
    EXPECT_NEAR(p.c, r.c, 1e-9);
    EXPECT_EQ(p.k, r.k);
    EXPECT_EQ(p.n, r.n);
    EXPECT_NEAR(p.volume, r.volume, 1e-9);
  }
  EXPECT_NEAR(q.concreteVolume, total, 1e-9);
}

void ExpectFormwork(const BlockQuantities::Quantities& q, const std::vector<FaceRow>& rows, double total) {
  ASSERT_EQ(q.formwork.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "face " << i);
    EXPECT_EQ(q.formwork[i].face, rows[i].face);
    EXPECT_NEAR(q.formwork[i].area, rows[i].area, 1e-9);
  }
  EXPECT_NEAR(q.formworkArea, total, 1e-9);
}

using BlockQuantitiesTest = ProgramFixture;

// The quantities of a block of shape type shape with two counterforts and
// the 寸法 items (by number) given.
BlockQuantities::Quantities OfBlock(std::int16_t shape, std::initializer_list<std::pair<int, double>> dims) {
  DesignCase& b = Session::CurrentCase();
  b.Set形状種類(shape);
  b.SetNCounterfort(1);
  for (const auto& [item, value] : dims) b.Set寸法(static_cast<寸法項目>(item), value);
  return BlockQuantities::Of(b);
}

// Shape type 1 (footing with a sloped haunch), two counterforts standing in
// from the sides: B 5.0, H 3.0, Tt 0.4, L 2.5, footing 0.5 long, 0.3 thick,
// haunch 0.2, Tz 0.3, Tf 0.3, Sh 0.2, Ct 0.4, Cb 0.4, Bb 3.0, Ba 1.0.
// By hand: Lt = 2.5 + 0.5 = 3.0, Lc = 3.0 − 0.5 − 0.3 − 0.4 = 1.8,
// Hc = 3.0 − 0.4 − 0.4 = 2.2, Lh = 3.0 − 0.5 − 0.3 − 0.2 = 2.0,
// Bh = 5.0 − (0.2 + 0.2 + 0.3)·2 = 3.6, wall 3.0 − 0.4 − 0.2 = 2.4, four
// haunch sides and four corners; no slope cut (Cb above Sh).
TEST_F(BlockQuantitiesTest, FootingAndTwoCounterfortsInFromTheSides) {
  const BlockQuantities::Quantities q = OfBlock(1, {{0, 5.0}, {1, 3.0}, {2, 0.4}, {4, 2.5}, {5, 0.3}, {7, 0.5}, {8, 0.3},
                                                    {9, 0.2}, {12, 0.3}, {13, 0.2}, {14, 0.4}, {15, 0.4}, {16, 3.0},
                                                    {17, 1.0}});

  const BlockQuantities::Lengths& l = q.lengths;
  EXPECT_NEAR(l.Lt, 3.0, 1e-12);
  EXPECT_NEAR(l.Lc, 1.8, 1e-12);
  EXPECT_NEAR(l.Hc, 2.2, 1e-12);
  EXPECT_NEAR(l.Lh, 2.0, 1e-12);
  EXPECT_NEAR(l.Bh, 3.6, 1e-12);
  EXPECT_NEAR(l.Hb, 0.4, 1e-12);
  EXPECT_NEAR(l.wall, 2.4, 1e-12);
  EXPECT_FALSE(l.flush);
  EXPECT_FALSE(l.offset);
  EXPECT_EQ(l.haunchSides, 4);
  EXPECT_EQ(l.corners, 4);

  // The corner pieces 0.2³/3·4 = 0.01067 state 0.011.
  ExpectConcrete(q,
                 {{Part::BaseSlab, 2.5, 0.4, 5.0, 1, 1, 5.0},
                  {Part::FrontWall, 0.3, 2.6, 5.0, 1, 1, 3.9},
                  {Part::CounterfortUpright, 0.4, 2.6, 0.3, 1, 2, 0.624},
                  {Part::CounterfortTriangle, 1.8, 2.2, 0.3, 2, 2, 1.188},
                  {Part::CounterfortLevel, 1.8, 0.4, 0.3, 1, 2, 0.432},
                  {Part::VerticalHaunch, 0.2, 2.6, 0.2, 2, 4, 0.208},
                  {Part::TransverseHaunch, 2.0, 0.2, 0.2, 2, 4, 0.16},
                  {Part::LongitudinalHaunch, 0.2, 0.2, 3.6, 2, 1, 0.072},
                  {Part::CornerHaunch, 0.2, 0.2, 0.2, 3, 4, 0.011},
                  {Part::Footing, 0.5, 0.3, 5.0, 1, 1, 0.75},
                  {Part::FootingHaunch, 0.2, 0.2, 5.0, 2, 1, 0.1}},
                 12.445);
  // Sloped faces: the footing haunch's front √2·0.2·5.0 = 1.41421, the
  // counterforts' back slope √(1.8² + 2.2²)·0.3·2 = 1.70552, the transverse
  // haunches √2·0.2·2.0·4 = 2.26274, the longitudinal one √2·0.2·3.6 =
  // 1.01823, the vertical ones √2·0.2·2.4·4 = 2.71529, the corners
  // √3/2·0.2²·4 = 0.13856.
  ExpectFormwork(q,
                 {{Face::SlabSides, 2.0},
                  {Face::SlabBack, 2.0},
                  {Face::FootingSides, 0.3},
                  {Face::FootingFront, 1.5},
                  {Face::FootingHaunchSides, 0.04},
                  {Face::FootingHaunchFront, 1.414},
                  {Face::WallFront, 12.5},
                  {Face::WallBack, 8.64},
                  {Face::WallSides, 1.56},
                  {Face::CounterfortSidesUpright, 1.92},
                  {Face::CounterfortSidesTriangle, 7.92},
                  {Face::CounterfortSidesLevel, 1.44},
                  {Face::CounterfortBack, 0.24},
                  {Face::CounterfortSlope, 1.706},
                  {Face::TransverseHaunchSides, 2.263},
                  {Face::TransverseHaunchBack, 0.08},
                  {Face::LongitudinalHaunchEnds, 0.04},
                  {Face::LongitudinalHaunchBack, 1.018},
                  {Face::VerticalHaunch, 2.715},
                  {Face::CornerHaunch, 0.139}},
                 49.435);
  EXPECT_NEAR(q.planArea, 15.0, 1e-9);
}

// Shape type 3 (no footing), two counterforts flush with the sides
// (B 4.4 = Bb 4.1 + Tf 0.3) and no back face (Cb 0), so the sloping back
// cuts the transverse haunch: H 3.0, Tt 0.4, L 3.0, Tz 0.3, Sh 0.3, Ct 0.5.
// By hand: Lc = 3.0 − 0.3 − 0.5 = 2.2, Hc = 2.6, Lh = 3.0 − 0.3 − 0.3 =
// 2.4, offsetX = 2.2/2.6·0.3 = 0.253846, Rh = √(0.3² + 0.253846²) =
// 0.392986, Bh = 4.4 − (0.3 + 0.3)·2 = 3.2, Hb = Sh = 0.3, wall 2.3; two
// haunch sides and two corners.
TEST_F(BlockQuantitiesTest, FlushCounterfortsWithoutABackFace) {
  const BlockQuantities::Quantities q = OfBlock(3, {{0, 4.4}, {1, 3.0}, {2, 0.4}, {4, 3.0}, {5, 0.3}, {7, 0.0}, {8, 0.0},
                                                    {9, 0.0}, {12, 0.3}, {13, 0.3}, {14, 0.5}, {15, 0.0}, {16, 4.1},
                                                    {17, 0.15}});

  const BlockQuantities::Lengths& l = q.lengths;
  EXPECT_TRUE(l.flush);
  EXPECT_TRUE(l.offset);
  EXPECT_NEAR(l.offsetX, 0.2538461538, 1e-9);
  EXPECT_NEAR(l.Rh, 0.3929858392, 1e-9);
  EXPECT_NEAR(l.Bh, 3.2, 1e-12);
  EXPECT_NEAR(l.Hb, 0.3, 1e-12);
  EXPECT_EQ(l.haunchSides, 2);
  EXPECT_EQ(l.corners, 2);

  // The level part has no volume and is still a part; the transverse
  // haunch is the wedge (2·2.4 + 2.146154)·0.3²/6·2 = 0.20838.
  ExpectConcrete(q,
                 {{Part::BaseSlab, 3.0, 0.4, 4.4, 1, 1, 5.28},
                  {Part::FrontWall, 0.3, 2.6, 4.4, 1, 1, 3.432},
                  {Part::CounterfortUpright, 0.5, 2.6, 0.3, 1, 2, 0.78},
                  {Part::CounterfortTriangle, 2.2, 2.6, 0.3, 2, 2, 1.716},
                  {Part::CounterfortLevel, 2.2, 0.0, 0.3, 1, 2, 0.0},
                  {Part::VerticalHaunch, 0.3, 2.6, 0.3, 2, 2, 0.234},
                  {Part::TransverseHaunch, 6.9461538462, 0.3, 0.3, 6, 2, 0.208},
                  {Part::LongitudinalHaunch, 0.3, 0.3, 3.2, 2, 1, 0.144},
                  {Part::CornerHaunch, 0.3, 0.3, 0.3, 3, 2, 0.018}},
                 11.812);
  // The counterforts' back (no area) and level sides (Cb not above Sh) and
  // the longitudinal haunch's ends (flush) are no faces; the outer strips
  // 0.3·(2.3 + 0.3 + (2.4 + 2.146154)/2)·2 = 2.92385 are. The triangle
  // (2.2 − 0.253846)·0.5·(2.6 − 0.3)·4 = 8.95231, the slope √(2.2² +
  // 2.6²)·0.3·2 = 2.04353, the transverse haunch's sides √2·0.3·(2.4 +
  // 2.146154)/2·2 = 1.92877 and back 0.5·0.3·0.392986·2 = 0.11790.
  ExpectFormwork(q,
                 {{Face::SlabSides, 2.4},
                  {Face::SlabBack, 1.76},
                  {Face::WallFront, 13.2},
                  {Face::WallBack, 7.36},
                  {Face::WallSides, 1.56},
                  {Face::CounterfortSidesUpright, 1.84},
                  {Face::CounterfortSidesTriangle, 8.952},
                  {Face::CounterfortOuterStrips, 2.924},
                  {Face::CounterfortSlope, 2.044},
                  {Face::TransverseHaunchSides, 1.929},
                  {Face::TransverseHaunchBack, 0.118},
                  {Face::LongitudinalHaunchBack, 1.358},
                  {Face::VerticalHaunch, 1.952},
                  {Face::CornerHaunch, 0.156}},
                 47.553);
  EXPECT_NEAR(q.planArea, 13.2, 1e-9);
}

}  // namespace
