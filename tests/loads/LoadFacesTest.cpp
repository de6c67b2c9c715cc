// The counterfort load-face list: forces, centroids, arms, moments, formula
// texts and factored values of single faces, worked out by hand.
#include "loads/LoadFaces.h"
#include "loads/CounterfortLoads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "allowable/AllowableFixture.h"

namespace {

struct FaceCase {
  const char* name;
  double Ha, Hb, Hc;
  std::int16_t cc;
  double pp1, hh1, hh2;
  bool added;
  double height, H0, y;
};

}  // namespace

class LoadFaceListFaces : public AllowableFixture {};

TEST_F(LoadFaceListFaces, CentroidAndArmFollowTheKindAndTheSectionBelow) {
  const FaceCase cases[] = {
      // Nothing above Ha: not a load of the counterfort.
      {"at Ha", 0, 3, 6, 3, 10, 0.0, -1.0, false, 0, 0, 0},
      // Reaching 0.001 above Ha: the whole face, uncut.
      {"just above Ha", 0, 3, 6, 3, 10, 0.001, -1.0, true, 1.001, -0.998 / 3, -0.333},
      // Triangle 5 -> 2: centroid 4, arm above Hb = 3.
      {"triangle", 0, 3, 6, 3, 10, 5, 2, true, 3, 4, 1},
      // Rectangle 1 .. 7: centroid 4 exactly on Hc measures from Hb.
      {"rectangle on Hc", 0, 2, 4, 4, 10, 1, 7, true, 6, 4, 2},
      // Peak below Ha: added, negative arm.
      {"peak below Ha", 0, 3, 6, 3, 10, -1, 1, true, 2, -1.0 / 3, -0.333},
      // Concentrated: centroid at hh1, above Hc.
      {"concentrated", 0, 3, 6, 5, 30, 7.5, 6.5, true, 1, 7.5, 1.5},
      // A concentrated load acting on a section level belongs to that
      // section: arm 0, not the height above the section below.
      {"concentrated on Hc", 0, 3, 6, 5, 30, 6, 5, true, 1, 6, 0},
      {"concentrated on Hb", 0, 3, 6, 5, 30, 3, 2, true, 1, 3, 0},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadFaceList list;
    list.Clear(2.0, c.Ha, c.Hb, c.Hc, 0);
    list.faceAdd(c.cc, c.pp1, c.hh1, c.hh2, 0);
    ASSERT_EQ(list.Count(), c.added ? 1.0 : 0.0);
    if (!c.added) continue;
    EXPECT_EQ(list.GetFace(0), c.cc);
    EXPECT_NEAR(list.Height(0), c.height, 1e-12);
    EXPECT_NEAR(list.H0(0), c.H0, 1e-12);
    EXPECT_NEAR(list.y(0), c.y, 1e-12);
  }
}

TEST_F(LoadFaceListFaces, ForceMomentAndShapeFactorByKind) {
  LoadFaceList list;
  list.Clear(2.5, 0, 3, 6, 0);
  list.faceAdd(4, 12.5, 1, 3, 0);   // rectangle 12.5 x 2 x 2.5 = 62.5, arm 2 - 0 = 2
  list.faceAdd(3, 12.5, 1, 3, 1);   // triangle half of it, centroid 5/3, arm 1.667
  list.faceAdd(5, 30, 2.5, 1.5, 2);  // concentrated 30 x 2.5 = 75 at 2.5 (below Hb), arm 2.5
  EXPECT_DOUBLE_EQ(list.h(0), 62.5);
  EXPECT_DOUBLE_EQ(list.Moment(0), 125.0);
  EXPECT_DOUBLE_EQ(list.Kei(0), 1.0);
  EXPECT_DOUBLE_EQ(list.h(1), 31.25);
  EXPECT_DOUBLE_EQ(list.y(1), 1.667);
  // The arm is rounded before it multiplies: 1.667 x 31.25 = 52.094 (52.09375)
  EXPECT_DOUBLE_EQ(list.Moment(1), 52.094);
  EXPECT_DOUBLE_EQ(list.Kei(1), 0.5);
  EXPECT_DOUBLE_EQ(list.h(2), 75.0);
  EXPECT_DOUBLE_EQ(list.Moment(2), 187.5);
  EXPECT_DOUBLE_EQ(list.Kei(2), 1.0);
  EXPECT_DOUBLE_EQ(list.Width(2), 30.0);
  EXPECT_DOUBLE_EQ(list.Tp(2), 2.0);
}

TEST_F(LoadFaceListFaces, FormulaTextsHaveFixedFields) {
  LoadFaceList list;
  list.Clear(2.5, 0, 999, 999, 0);
  list.faceAdd(4, 12.5, 1, 3, 0);
  list.faceAdd(3, 12.5, 1, 3, 0);
  list.faceAdd(5, 30, 3, 2, 2);
  EXPECT_EQ(list.計算式(0), "       12.500 x  2.000 x 2.500");
  EXPECT_EQ(list.計算式(1), " 1/2 x 12.500 x  2.000 x 2.500");
  EXPECT_EQ(list.計算式(2), "       30.000 x 2.500");
  EXPECT_EQ(list.計算式(0).size(), 30u);
  EXPECT_EQ(list.計算式(2).size(), 21u);
}

TEST_F(LoadFaceListFaces, FactoredValuesUseTheLoadFactorOfTheLoadType) {
  DesignCase& bi = Block();
  bi.SetGfD(限界状態項目::終局, 荷重ケース項目::常時, 1.1);
  bi.SetGfS(限界状態項目::終局, 荷重ケース項目::常時, 1.2);
  bi.SetGfK(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  bi.SetGfD(限界状態項目::使用, 荷重ケース項目::常時, 2.0);
  bi.SetGfD(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.4);
  LoadFaceList list;
  list.Clear(2.5, 0, 999, 999, 0);
  list.faceAdd(3, 10, 3, 1, 0);   // earth: 0.5 x 10 x 2 x 2.5 = 25, arm 7/3
  list.faceAdd(4, 10, 1, 3, 1);   // residual water: 10 x 2 x 2.5 = 50, arm 2
  list.faceAdd(5, 30, 3, 2, 2);   // traction: 30 x 2.5 = 75, arm 3
  list.faceAdd(4, 10, 1, 3, 3);   // wave pull-back: no factor
  const LoadFaceList::LoadFactors first = CounterfortLoads::FaceLoadFactors(bi, 限界状態項目::終局, 荷重ケース項目::常時);
  const LoadFaceList::LoadFactors second = CounterfortLoads::FaceLoadFactors(bi, 限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  EXPECT_DOUBLE_EQ(list.Gbf(0, first), 1.1);
  EXPECT_DOUBLE_EQ(list.Gbf(0, CounterfortLoads::FaceLoadFactors(bi, 限界状態項目::使用, 荷重ケース項目::常時)), 2.0);
  EXPECT_DOUBLE_EQ(list.G_Sendan(0, first), 27.5);
  EXPECT_DOUBLE_EQ(list.G_Moment(0, first), 64.158);  // 2.333 x 27.5 = 64.1575
  // The second case: 0.5 x 10 x 1.4 x 2 x 2.5 = 35, 2.333 x 35 = 81.655
  EXPECT_DOUBLE_EQ(list.Gbf(0, second), 1.4);
  EXPECT_DOUBLE_EQ(list.G_Sendan(0, second), 35.0);
  EXPECT_DOUBLE_EQ(list.G_Moment(0, second), 81.655);
  EXPECT_DOUBLE_EQ(list.G_Sendan(1, first), 60.0);
  EXPECT_DOUBLE_EQ(list.G_Moment(1, first), 120.0);
  EXPECT_DOUBLE_EQ(list.G_Sendan(2, first), 97.5);
  EXPECT_DOUBLE_EQ(list.G_Moment(2, first), 292.5);
  EXPECT_DOUBLE_EQ(list.Gbf(3, first), 1.0);
  EXPECT_DOUBLE_EQ(list.G_Sendan(3, first), 50.0);
}

// The list reads no case: the factors it is given are the ones it applies,
// whatever the case holds.
TEST_F(LoadFaceListFaces, TheFactorsPassedInAreAppliedWithoutTheCase) {
  LoadFaceList list;
  list.Clear(2.0, 0, 999, 999, 0);
  list.faceAdd(4, 10, 0, 2, 0);  // earth: 10 x 2 x 2 = 40, arm 1
  list.faceAdd(3, 6, 2, 0, 1);   // residual water: 0.5 x 6 x 2 x 2 = 12, arm 4/3
  list.faceAdd(5, 5, 1, 0, 2);   // traction: 5 x 2 = 10, arm 1
  const LoadFaceList::LoadFactors factors{1.5, 0.5, 2.0};
  EXPECT_DOUBLE_EQ(list.G_Sendan(0, factors), 60.0);
  EXPECT_DOUBLE_EQ(list.G_Sendan(1, factors), 6.0);
  EXPECT_DOUBLE_EQ(list.G_Moment(1, factors), 7.998);  // 1.333 x 6
  EXPECT_DOUBLE_EQ(list.G_Sendan(2, factors), 20.0);
  // Unit factors leave the plain forces.
  EXPECT_DOUBLE_EQ(list.G_Sendan(0, LoadFaceList::LoadFactors{}), list.h(0));
}

TEST_F(LoadFaceListFaces, ClearKeepsTheOldRecordsReadable) {
  LoadFaceList list;
  list.Clear(1, 0, 999, 999, 0);
  EXPECT_EQ(list.GetFace(30), 0);  // never filled: zeros
  for (int i = 0; i < 5; ++i) list.faceAdd(static_cast<std::int16_t>(i == 0 ? 4 : 3), 1, 2, 1, 0);
  list.Clear(2, 0, 999, 999, 0);
  EXPECT_EQ(list.Count(), 0.0);
  EXPECT_EQ(list.GetFace(0), 4);
  EXPECT_DOUBLE_EQ(list.bb(), 2.0);
}

TEST_F(LoadFaceListFaces, GrowsBeyondThirtyOneFacesAndRefusesIndexesOutside) {
  LoadFaceList list;
  list.Clear(1, 0, 999, 999, 0);
  EXPECT_THROW(list.h(31), std::out_of_range);
  EXPECT_THROW(list.h(-1), std::out_of_range);
  for (int i = 0; i < 40; ++i) list.faceAdd(4, i + 1, 1, 2, 0);
  EXPECT_EQ(list.Count(), 40.0);
  double sum = 0;
  for (std::int16_t i = 0; i < 40; ++i) sum += list.h(i);
  EXPECT_DOUBLE_EQ(sum, 820.0);  // 1 + 2 + ... + 40
  EXPECT_NO_THROW(list.GetFace(39));
  EXPECT_THROW(list.GetFace(40), std::out_of_range);
}
