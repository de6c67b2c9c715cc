// Counterfort section forces of the reinforcement page. The expected shear
// and moment of each section were found by integrating the pressure
// diagrams of the fixture numerically (trapezoid rule on a 0.1 mm grid) down
// to the section, adding the traction force above it and, in the seismic
// case, the resultant of the dynamic water pressure
// 7/12·kh·γw·√H·h^1.5 (rounded to 0.001) times the counterfort's width and
// its moment at 0.4·h; the faces are rounded to 0.001 one by one, hence the
// tolerance.
#include "allowable/CounterfortGridForces.h"

#include <gtest/gtest.h>

#include "allowable/CounterfortFixture.h"

namespace {

struct SectionForce {
  double S, M;
};

struct ForceCase {
  const char* name;
  CounterfortFixture::ForceOptions options;
  SectionForce expected[2][3];  // [case][section Ｃ, Ｂ, Ａ]; unset sections 0
};

constexpr double kNone = Numerics::NoValue;

const ForceCase kForceCases[] = {
    {"one counterfort, seismic with dynamic water, traction, three sections",
     {0, 1, false, 1, 0, 1.2, 2.4, 20.0, -1.0},
     {{{9.0, 1.8}, {183.25, 128.825}, {372.25, 451.325}},
      {{17.83, 3.739}, {152.995, 90.896}, {457.905, 442.386}}}},
    {"two counterforts, seismic without dynamic water, loads to the underside",
     {1, 1, false, 0, 1, kNone, kNone, kNone, kNone},
     {{{0, 0}, {0, 0}, {199.125, 225.7875}}, {{0, 0}, {0, 0}, {297.0, 342.0}}}},
    {"two counterforts, pull-back with residual water, traction below (Ｂ)",
     {1, 2, true, 1, 0, 1.2, kNone, 20.0, -2.0},
     {{{0, 0}, {41.625, 24.4125}, {186.125, 175.6625}},
      {{0, 0}, {71.2125, 39.74625}, {224.775, 209.97}}}},
    {"one counterfort, pull-back without residual water, traction inside the slab",
     {0, 2, false, 0, 1, kNone, kNone, 20.0, -3.3},
     {{{0, 0}, {0, 0}, {498.25, 481.575}}, {{0, 0}, {0, 0}, {540.45, 647.19}}}},
    // The traction force acts on section Ｂ (-1.5): Ｂ takes its shear with
    // no moment, and Ａ its moment 100 x 1.5 once.
    {"traction exactly on section Ｂ", {0, 0, false, 0, 0, 1.5, kNone, 20.0, -1.5},
     {{{0, 0}, {156.25, 28.125}, {372.25, 401.325}}, {{0, 0}, {0, 0}, {0, 0}}}},
};

}  // namespace

class CounterfortForces : public CounterfortFixture {};

TEST_F(CounterfortForces, SectionForcesEqualTheIntegratedLoads) {
  for (const ForceCase& c : kForceCases) {
    SCOPED_TRACE(c.name);
    Apply(c.options);
    const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Block());
    for (std::int16_t loadCase = 0; loadCase <= 1; ++loadCase) {
      for (std::int16_t k = 0; k <= 2; ++k) {
        SCOPED_TRACE(testing::Message() << "case " << loadCase << " section " << k);
        const SectionForce& e = c.expected[loadCase][k];
        EXPECT_NEAR(forces.shear[loadCase][k], e.S, 0.01);
        EXPECT_NEAR(forces.moment[loadCase][k], e.M, 0.01);
      }
    }
  }
}

// Only the normal case: the entries of the second case are 0.
TEST_F(CounterfortForces, NormalCaseOnlyClearsTheSecondCase) {
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Block());
  // (0.5 x 30 x 3.0 + 0.5 x 9 x 0.9 + 9 x 0.6) x 5 and its moment about -3.0
  EXPECT_NEAR(forces.shear[0][2], 272.25, 1e-9);
  EXPECT_NEAR(forces.moment[0][2], 251.325, 1e-9);
  for (std::int16_t k = 0; k <= 2; ++k) {
    EXPECT_EQ(forces.shear[1][k], 0.0);
    EXPECT_EQ(forces.moment[1][k], 0.0);
    if (k < 2) {
      EXPECT_EQ(forces.shear[0][k], 0.0);
    }
  }
}

// A section on the top of the base slab has no face below it; it is stored
// with the last face, not compared with whatever a list slot held before.
TEST_F(CounterfortForces, SectionOnTheBaseSlabTakesEveryFace) {
  Block().Set検討扶壁(0, 0.000001);
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Block());
  EXPECT_NEAR(forces.shear[0][1], 272.25, 1e-6);
  EXPECT_NEAR(forces.moment[0][1], 251.325, 1e-3);
  EXPECT_NEAR(forces.shear[0][2], 272.25, 1e-6);
  EXPECT_NEAR(forces.moment[0][2], 251.325, 1e-3);
}

// Each section takes exactly the faces above it. Earth pressure of 10 kN/m2
// at its top (0.0), rising to 36 at -3.6, with section Ｃ right at that top:
// Ｃ carries nothing (the first face already lies below it), Ｂ (-1.8) and
// Ａ (-3.0) the integrated pressures above them: earth pressure
// 5 x (10 x 1.8 + 26/3.6 x 1.8²/2) = 148.5 and residual water from -1.5
// 5 x 0.45 = 2.25 at Ｂ, moments 116.1 + 0.225 about Ｂ; at Ａ 312.5 + 47.25
// and 387.5 + 26.325.
TEST_F(CounterfortForces, SectionAtTheTopOfTheLoadsCarriesNothing) {
  DesignCase& bi = Block();
  bi.Set荷重土圧(0, 16, 10.0);
  bi.Set検討扶壁(0, 1.2);
  bi.Set検討扶壁(1, 3.0);
  const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Block());
  EXPECT_EQ(forces.shear[0][0], 0.0);
  EXPECT_EQ(forces.moment[0][0], 0.0);
  EXPECT_NEAR(forces.shear[0][1], 150.75, 0.01);
  EXPECT_NEAR(forces.moment[0][1], 116.325, 0.01);
  EXPECT_NEAR(forces.shear[0][2], 359.75, 0.01);
  EXPECT_NEAR(forces.moment[0][2], 413.825, 0.01);
}

// Loads only below section Ａ: every section has 0, also after a case
// with loads above it, whether the sections cut the empty height above the
// loads into faces of no pressure or there is no face at all.
TEST_F(CounterfortForces, NoLoadsAboveSectionAStoreZeroAtEverySection) {
  DesignCase& bi = Block();
  for (bool sections : {true, false}) {
    SCOPED_TRACE(sections);
    bi.Set荷重土圧(0, 1, 0.0);
    bi.Set荷重残留水圧(0, 1, -1.5);
    bi.Set荷重残留水圧(1, 1, -2.4);
    bi.Set検討扶壁(0, sections ? 1.2 : Numerics::NoValue);
    bi.Set検討扶壁(1, sections ? 2.4 : Numerics::NoValue);
    ASSERT_GT(CounterfortGridForces::CounterfortForces(Block()).shear[0][2], 0.0);
    bi.Set荷重土圧(0, 1, -3.0);
    bi.Set荷重残留水圧(0, 1, -3.2);
    bi.Set荷重残留水圧(1, 1, -3.4);
    const CounterfortGridForces::CounterfortGridForces forces = CounterfortGridForces::CounterfortForces(Block());
    for (std::int16_t k = 0; k <= 2; ++k) {
      EXPECT_EQ(forces.shear[0][k], 0.0) << k;
      EXPECT_EQ(forces.moment[0][k], 0.0) << k;
    }
  }
}
