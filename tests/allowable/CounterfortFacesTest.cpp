// The counterfort load faces of one load case, built without a figure.
// Expected faces and forces come from the pressure diagrams of the fixture
// (see CounterfortFixture.h), worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "allowable/CFaceList.h"
#include "allowable/CounterfortFixture.h"
#include "allowable/Figure51.h"
#include "printfile/CPrnGraph.h"

namespace {

struct Face {
  std::int16_t cc;
  double pp1, height, H0;
  std::int16_t Tp;
};

}  // namespace

class CounterfortFaces : public CounterfortFixture {
 protected:
  std::int16_t Build(std::int32_t loadNo) {
    return Figure51::BuildFhkLoadFaces(CPrnGraph::ComputeOnly, list, CPoint{}, 2500, 1500, CRect{},
                                       loadNo);
  }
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

  CFaceList list;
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
  Block().SetNFhk(1);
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
    CBlockInfo& bi = Block();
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
      Block().Set検討扶壁(0, Math01::NoValue);
      Block().Set検討扶壁(1, Math01::NoValue);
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
  CBlockInfo& bi = Block();
  bi.Set検討パターン(2);
  bi.Set残留水圧考慮(true);
  bi.SetNFhk(1);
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
