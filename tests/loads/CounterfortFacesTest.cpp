// The counterfort load faces of one load case, the check sections and the
// walk down the faces. Expected faces and forces come from the pressure
// diagrams of the fixture (see CounterfortFixture.h), worked out by hand.
#include "loads/CounterfortLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "allowable/CounterfortFixture.h"
#include "loads/LoadFaces.h"
#include "base/Rounding.h"

namespace {

struct Face {
  std::int16_t cc;
  double pp1, height, H0;
  std::int16_t Tp;
};

}  // namespace

class CounterfortFaces : public CounterfortFixture {
 protected:
  std::int16_t Build(std::int32_t loadNo) { return CounterfortLoads::BuildFaces(Block(), list, loadNo).areaFaces; }
  // Sum of the forces of the faces of one load type.
  double Force(std::int16_t tp) const {
    double s = 0;
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(list.Count()); ++i)
      if (list.Tp(i) == tp) s += list.h(i);
    return s;
  }
  void ExpectFaces(const std::vector<Face>& expected) const {
    ASSERT_EQ(list.Count(), static_cast<double>(expected.size()));
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(expected.size()); ++i) {
      SCOPED_TRACE(i);
      const Face& f = expected[static_cast<std::size_t>(i)];
      EXPECT_EQ(list.GetFace(i), f.cc);
      EXPECT_NEAR(list.Width(i), f.pp1, 1e-9);
      EXPECT_NEAR(list.Height(i), f.height, 1e-9);
      EXPECT_NEAR(list.H0(i), f.H0, 1e-9);
      EXPECT_EQ(list.Tp(i), f.Tp);
    }
  }

  LoadFaceList list;
};

// The residual water begins at -1.5, in the middle of the earth-pressure
// layer: that level becomes an interval boundary, so the residual-water
// faces follow its diagram (0 at -1.5, 9 at -2.4, 9 below) and their force
// is the area of that diagram down to (Ａ) at -3.0.
TEST_F(CounterfortFaces, NormalCaseFacesFollowEveryProfileKink) {
  EXPECT_EQ(Build(0), 8);
  ExpectFaces({
      {3, 0, 1.5, -0.5, 0},   {3, 15, 1.5, -1.0, 0},                          // 0.0 .. -1.5
      {3, 15, 0.9, -1.8, 0},  {3, 24, 0.9, -2.1, 0},  {3, 9, 0.9, -2.1, 1},   // -1.5 .. -2.4
      {3, 24, 0.6, -2.6, 0},  {3, 30, 0.6, -2.8, 0},  {4, 9, 0.6, -2.7, 1},   // -2.4 .. -3.0
  });
  EXPECT_DOUBLE_EQ(list.bb(), 5.0);
  EXPECT_DOUBLE_EQ(list.Ha(), -3.0);
  EXPECT_EQ(list.Hb(), std::numeric_limits<double>::infinity());  // no section (Ｂ)
  // (0.5 x 9 x 0.9 + 9 x 0.6) x 5 and 0.5 x 30 x 3.0 x 5
  EXPECT_NEAR(Force(1), 47.25, 1e-9);
  EXPECT_NEAR(Force(0), 225.0, 1e-9);
}

TEST_F(CounterfortFaces, LoadsDownToTheUndersideAndTwoCounterforts) {
  Block().SetFGaiSw(1);
  Block().SetNCounterfort(1);
  Build(0);
  EXPECT_DOUBLE_EQ(list.Ha(), -3.6);
  EXPECT_DOUBLE_EQ(list.bb(), 2.5);
  // 0.5 x 36 x 3.6 x 2.5; (0.5 x 9 x 0.9 + 9 x 1.2) x 2.5
  EXPECT_NEAR(Force(0), 162.0, 1e-9);
  EXPECT_NEAR(Force(1), 37.125, 1e-9);
}

// The wave pull-back pressure kinks at its third point (-2.1), which no
// other level of the case marks: its faces still follow the diagram.
TEST_F(CounterfortFaces, PullBackFacesFollowTheirDiagram) {
  Block().Set検討パターン(2);
  Build(1);
  // 0.5 x 3 x 0.9 + (3 + 4.8) / 2 x 0.6 + 4.8 x 0.9 = 8.01, x 5
  EXPECT_NEAR(Force(3), 40.05, 1e-9);
  EXPECT_NEAR(Force(0), 0.5 * 45 * 3.0 * 5, 1e-9);
  EXPECT_EQ(Force(1), 0.0);  // no residual water in the pull-back case

  // With the residual water taken as well: profile 2 (0 at -1.2, 12 at -2.4),
  // each interval giving its residual faces before its pull-back faces.
  Block().Set残留水圧考慮(true);
  Build(1);
  EXPECT_NEAR(Force(1), (0.5 * 12 * 1.2 + 12 * 0.6) * 5, 1e-9);
  EXPECT_NEAR(Force(3), 40.05, 1e-9);
  // Every run of residual faces follows the earth faces of its interval.
  double before = -1;
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(list.Count()); ++i) {
    if (list.Tp(i) == 1) {
      EXPECT_EQ(before, 0.0) << "face " << i;
    } else {
      before = list.Tp(i);
    }
  }
}

// One point, one pull-back pressure: a steep profile (0 at -0.6 to 15.15
// at -1.5, 16.833 per metre; 15.15 below) gives the
// interval ending at a level the value the next interval starts with, and
// the last point its entered value, 15.150 (0.0001 m higher it would read
// 15.148).
TEST_F(CounterfortFaces, PullBackIntervalsMeetOnOneValue) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set荷重引波圧(1, 128, 15.15);
  bi.Set荷重引波圧(2, 128, 15.15);
  const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(bi, list, 1);
  int pulled = 0;
  for (std::size_t i = 0; i < faces.intervals.size(); ++i) {
    const auto& v = faces.intervals[i];
    if (!v.pullBack) continue;
    ++pulled;
    SCOPED_TRACE(v.bottom);
    // The profile at the bottom level itself: 15.15 · (-0.6 - B) / 0.9
    // down to -1.5, 15.15 below.
    const double expected = v.bottom <= -1.5 ? 15.15 : RoundToUnit(15.15 * (-0.6 - v.bottom) / 0.9, 0.001, 0, 0);
    EXPECT_NEAR(v.pullBackBottom, expected, 1e-9);
    if (i + 1 < faces.intervals.size() && faces.intervals[i + 1].pullBack) {
      EXPECT_EQ(faces.intervals[i + 1].pullBackTop, v.pullBackBottom);
    }
  }
  EXPECT_GE(pulled, 2);
}

// A step in the pull-back pressure (two points entered at one level, which
// the input allows): the interval above the step ends with the value above
// it, the interval below starts with the value below it, as the profile's
// figure draws them. Here 0 at -0.6 to 15.15 at -1.5, then 5.0 from -1.5
// down.
TEST_F(CounterfortFaces, PullBackStepKeepsEachSideItsValue) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set荷重引波圧(1, 1, -1.5);
  bi.Set荷重引波圧(1, 128, 15.15);
  bi.Set荷重引波圧(2, 1, -1.5);
  bi.Set荷重引波圧(2, 128, 5.0);
  const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(bi, list, 1);
  int above = 0, below = 0;
  for (const auto& v : faces.intervals) {
    if (!v.pullBack) continue;
    SCOPED_TRACE(v.bottom);
    if (std::fabs(v.bottom - -1.5) < 1e-9) {
      ++above;
      EXPECT_NEAR(v.pullBackBottom, 15.15, 1e-9);
    }
    if (std::fabs(v.top - -1.5) < 1e-9) {
      ++below;
      EXPECT_NEAR(v.pullBackTop, 5.0, 1e-9);
    }
  }
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

// A jump of the earth pressure at a layer boundary: the interval above ends
// with the value just above the boundary, unless the jump is 0.001001 or
// less.
TEST_F(CounterfortFaces, EarthPressureJumpAtALayerBoundary) {
  struct Case {
    double lowerTop;     // intensity at the top of the lower layer
    double bottomAbove;  // bottom intensity of the interval above -1.5
  };
  const Case cases[] = {{10.0, 15.0}, {15.001, 15.001}, {15.002, 15.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lowerTop);
    DesignCase& bi = Block();
    bi.Set荷重土圧数(0, 4);
    const double level[4] = {0.0, -1.5, -1.5, -3.6};
    const double value[4] = {0.0, 15.0, c.lowerTop, c.lowerTop + 21.0};
    for (std::int16_t i = 0; i < 4; ++i) {
      bi.Set荷重土圧(i, 1, level[i]);
      bi.Set荷重土圧(i, 16, value[i]);
    }
    Build(0);
    // Faces 0 and 1: interval 0.0 .. -1.5; faces 2 and 3: -1.5 .. -2.4.
    EXPECT_DOUBLE_EQ(list.Width(1), c.bottomAbove);
    EXPECT_DOUBLE_EQ(list.Width(2), c.lowerTop);
  }
}

// The traction force is one concentrated face, after every face above the
// highest section at or under its point of action and before every face
// below that section.
TEST_F(CounterfortFaces, TractionFaceTakesItsPlaceAmongTheFaces) {
  struct Case {
    const char* name;
    std::int16_t fgai;
    bool sections;
    double level;
    std::int32_t loadNo;
    double sectionBelow;  // 0: no traction face
  };
  const Case cases[] = {
      {"above (Ｃ)", 0, true, -0.3, 0, -0.6},
      {"between (Ｂ) and (Ｃ)", 0, true, -1.0, 0, -1.8},
      {"between (Ａ) and (Ｂ)", 0, true, -2.0, 0, -3.0},
      {"above (Ａ), loads to the underside", 1, true, -3.3, 0, -3.6},
      {"above (Ａ) only, loads to the underside", 1, false, -2.0, 0, -3.6},
      {"inside the base slab", 0, true, -3.3, 0, 0},
      {"exactly at (Ａ)", 0, true, -3.0, 0, 0},
      {"second case", 0, true, -1.0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block().SetFGaiSw(c.fgai);
    Block().Set検討パターン(1);
    if (c.sections) {
      SectionsBC();
    } else {
      Block().Set検討扶壁(0, Numerics::NoValue);
      Block().Set検討扶壁(1, Numerics::NoValue);
    }
    Traction(20, c.level);
    Build(c.loadNo);
    std::int16_t at = -1;
    int found = 0;
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(list.Count()); ++i) {
      if (list.GetFace(i) == 5) {
        at = i;
        ++found;
      }
    }
    if (c.sectionBelow == 0) {
      EXPECT_EQ(found, 0);
      continue;
    }
    ASSERT_EQ(found, 1);
    EXPECT_EQ(list.Tp(at), 2.0);
    EXPECT_DOUBLE_EQ(list.H0(at), c.level);
    EXPECT_DOUBLE_EQ(list.h(at), 100.0);
    for (std::int16_t i = 0; i < static_cast<std::int16_t>(list.Count()); ++i) {
      if (i < at) {
        EXPECT_GT(list.H0(i), c.sectionBelow) << "face " << i;
      } else if (i > at) {
        EXPECT_LT(list.H0(i), c.sectionBelow) << "face " << i;
      }
    }
  }
}

TEST_F(CounterfortFaces, NoTractionFaceWithoutATractionForce) {
  SectionsBC();
  Build(0);
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(list.Count()); ++i)
    EXPECT_NE(list.GetFace(i), 5);
}

// Many earth-pressure layers with residual water and wave pull-back give
// more than 31 faces; none is lost.
TEST_F(CounterfortFaces, ManyLayersGiveMoreThanThirtyOneFaces) {
  DesignCase& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  bi.SetNCounterfort(1);
  SectionsBC();
  // Profile 2 as four layers of the same line 0 -> 54 (15 per m).
  const double boundary[5] = {0.0, -0.3, -0.9, -2.7, -3.6};
  bi.Set荷重土圧数(1, 8);
  for (std::int16_t layer = 0; layer < 4; ++layer) {
    for (std::int16_t end = 0; end < 2; ++end) {
      const double z = boundary[layer + end];
      const auto point = static_cast<std::int16_t>(2 * layer + end);
      bi.Set荷重土圧(point, 2, z);
      bi.Set荷重土圧(point, 64, -15.0 * z);
    }
  }
  const std::int16_t areaFaces = Build(1);
  EXPECT_EQ(areaFaces, 41);
  ASSERT_EQ(list.Count(), 41.0);
  // Areas down to (Ａ) at -3.0, times 2.5: earth 0.5 x 45 x 3.0; residual
  // 0.5 x 12 x 1.2 + 12 x 0.6; pull-back 8.01.
  EXPECT_NEAR(Force(0), 168.75, 0.01);  // face by face to 0.001
  EXPECT_NEAR(Force(1), 36.0, 1e-9);
  EXPECT_NEAR(Force(3), 20.025, 0.002);
}

// The walk passes each existing section once, as soon as the next face lies
// below it, and Ａ after the last face. The faces of the normal case: two
// earth-pressure triangles per interval between the levels 0.0, the residual
// water kinks -1.5 and -2.4, the sections and Ａ (-3.0), a residual triangle
// below -1.5, two down to -2.4 and a rectangle below.
TEST_F(CounterfortFaces, WalkPassesEverySectionOnce) {
  struct Case {
    const char* name;
    double top, hf0, hf1;
    const char* expected;  // faces by row, sections by letter
  };
  constexpr double kNone = Numerics::NoValue;
  const Case cases[] = {
      {"Ｂ and Ｃ between faces", 0.0, 1.2, 2.4, "0 1 C 2 3 4 5 6 B 7 8 9 10 11 12 13 A"},
      {"Ｃ above the loads: passed before the first face (of no pressure)", 0.0, 1.2, 3.5,
       "C 0 1 2 3 4 5 6 B 7 8 9 10 11 12 13 A"},
      {"no section entered", 0.0, kNone, kNone, "0 1 2 3 4 5 6 7 A"},
      {"no face", -3.0, kNone, kNone, "A"},
  };
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bi.Set荷重土圧(0, 1, c.top);
    if (c.top < -2.9) {
      bi.Set荷重残留水圧(0, 1, -3.2);
      bi.Set荷重残留水圧(1, 1, -3.4);
    }
    bi.Set検討扶壁(0, c.hf0);
    bi.Set検討扶壁(1, c.hf1);
    LoadFaceList list;
    const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(Block(), list, 0);
    std::string walk;
    std::int16_t lastRow = -1;
    auto Token = [&](const std::string& t) { walk += (walk.empty() ? "" : " ") + t; };
    CounterfortLoads::WalkFaces(
        list, faces.sections,
        [&](std::int16_t r) {
          Token(std::to_string(r));
          lastRow = r;
        },
        [&](CounterfortLoads::Section k, std::int16_t r) {
          Token(std::string(1, "ABC"[k]));
          EXPECT_EQ(r, lastRow);
        });
    EXPECT_EQ(walk, c.expected);
  }
}

// The check sections of the fixture's block (installed at -3.6, base slab
// 0.6 thick, top -3.0): Ａ on the slab or, with the loads taken down to
// the underside, at -3.6; Ｂ and Ｃ at their heights above the slab where
// entered; and the height from each section down to the next lower one
// entered, the slab included where Ａ lies at its underside.
TEST_F(CounterfortFaces, SectionLevelsAndTheHeightsBetweenThem) {
  constexpr double kNone = Numerics::NoValue;
  constexpr double kInf = CounterfortLoads::kNoSection;
  struct Case {
    const char* name;
    std::int16_t fgai;
    double hf0, hf1;
    bool hasB, hasC;
    double A, B, C;          // levels
    double dropB, dropC;     // heights down to the next section
  };
  const Case cases[] = {
      {"Ａ alone", 0, kNone, kNone, false, false, -3.0, kInf, kInf, 0.0, 0.0},
      {"Ａ Ｂ Ｃ on the slab", 0, 1.2, 2.4, true, true, -3.0, -1.8, -0.6, 1.2, 1.2},
      {"Ａ Ｂ Ｃ, Ａ at the underside", 1, 1.2, 2.4, true, true, -3.6, -1.8, -0.6, 1.8, 1.2},
      {"Ｃ alone on the slab", 0, kNone, 2.4, false, true, -3.0, kInf, -0.6, 0.0, 2.4},
      {"Ｃ alone, Ａ at the underside", 1, 0.0, 2.4, false, true, -3.6, kInf, -0.6, 0.6, 3.0},
      {"Ｂ alone, Ａ at the underside", 1, 1.2, kNone, true, false, -3.6, -1.8, kInf, 1.8, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Block().SetFGaiSw(c.fgai);
    Block().Set検討扶壁(0, c.hf0);
    Block().Set検討扶壁(1, c.hf1);
    const CounterfortLoads::SectionLevels s = CounterfortLoads::Sections(Block());
    EXPECT_TRUE(s.entered[CounterfortLoads::kSectionA]);
    EXPECT_EQ(s.entered[CounterfortLoads::kSectionB], c.hasB);
    EXPECT_EQ(s.entered[CounterfortLoads::kSectionC], c.hasC);
    EXPECT_NEAR(s.level[CounterfortLoads::kSectionA], c.A, 1e-9);
    if (c.hasB) {
      EXPECT_NEAR(s.level[CounterfortLoads::kSectionB], c.B, 1e-9);
      EXPECT_NEAR(s.CarriedArm(CounterfortLoads::kSectionB, 0.25), c.dropB + 0.25, 1e-9);
    } else {
      EXPECT_EQ(s.level[CounterfortLoads::kSectionB], kInf);
    }
    if (c.hasC) {
      EXPECT_NEAR(s.level[CounterfortLoads::kSectionC], c.C, 1e-9);
      EXPECT_NEAR(s.CarriedArm(CounterfortLoads::kSectionC, 0.25), c.dropC + 0.25, 1e-9);
    } else {
      EXPECT_EQ(s.level[CounterfortLoads::kSectionC], kInf);
    }
  }
}

// The intervals a case was cut into and the faces each pressure gave in
// them, as the load figure draws and numbers them. The pull-back case with
// residual water: change levels 0.0 (top of the earth pressure), -0.6 and
// -1.5 (pull-back points 0 and 1), -1.2 (the residual water of profile 2
// begins), -2.1 (last pull-back point), -2.4 (residual water constant
// below), Ａ -3.0 and the installation level -3.6. A pressure that starts
// from 0 at the top gives only its bottom triangle, a constant one a
// rectangle; the interval below Ａ is drawn but gives no faces.
TEST_F(CounterfortFaces, IntervalsAndTheFacesOfEachPressure) {
  Block().Set検討パターン(2);
  Block().Set残留水圧考慮(true);
  using P = CounterfortLoads::FacePair;
  struct Row {
    double top, bottom;
    bool loads, residual;
    P residualFaces;
    bool pullBack;
    P pullBackFaces;
  };
  const Row rows[] = {
      {0.0, -0.6, true, false, P::kNone, false, P::kNone},
      {-0.6, -1.2, true, false, P::kNone, true, P::kBottomTriangle},
      {-1.2, -1.5, true, true, P::kBottomTriangle, true, P::kTwoTriangles},
      {-1.5, -2.1, true, true, P::kTwoTriangles, true, P::kTwoTriangles},
      {-2.1, -2.4, true, true, P::kTwoTriangles, true, P::kRectangle},
      {-2.4, -3.0, true, true, P::kRectangle, true, P::kRectangle},
      {-3.0, -3.6, false, true, P::kNone, true, P::kNone},
  };
  const CounterfortLoads::CaseFaces faces = CounterfortLoads::BuildFaces(Block(), list, 1);
  EXPECT_EQ(faces.key, 64);
  EXPECT_EQ(faces.layers, 1);
  ASSERT_EQ(faces.levels.size(), 8u);
  ASSERT_EQ(faces.intervals.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const Row& r = rows[i];
    const CounterfortLoads::Interval& v = faces.intervals[i];
    EXPECT_NEAR(v.top, r.top, 1e-9);
    EXPECT_NEAR(v.bottom, r.bottom, 1e-9);
    EXPECT_DOUBLE_EQ(faces.levels[i], v.top);
    EXPECT_EQ(v.loads, r.loads);
    EXPECT_EQ(v.earthFaces, r.loads ? P::kTwoTriangles : P::kNone);
    EXPECT_EQ(v.residual, r.residual);
    EXPECT_EQ(v.residualFaces, r.residualFaces);
    EXPECT_EQ(v.pullBack, r.pullBack);
    EXPECT_EQ(v.pullBackFaces, r.pullBackFaces);
  }
  // Earth pressure 15 kN/m2 per m from 0.0; residual water 10 per m from -1.2.
  EXPECT_NEAR(faces.intervals[2].earthTop, 18.0, 1e-9);
  EXPECT_NEAR(faces.intervals[2].earthBottom, 22.5, 1e-9);
  EXPECT_NEAR(faces.intervals[2].residualBottom, 3.0, 1e-9);
  // 12 earth, 6 residual and 7 pull-back faces, and no traction in this case.
  EXPECT_EQ(faces.areaFaces, 25);
  EXPECT_EQ(list.Count(), 25.0);
}
