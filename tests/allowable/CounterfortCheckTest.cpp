// The allowable-stress check of a counterfort section as a T-section. The
// expected values were evaluated from the check's formulas step by step
// (forces, flange width, cover, geometry of the variant, bars, neutral axis,
// stresses) with the half-up rounding of each quantity, on the block of
// CounterfortFixture: back edge rising 3.1 over a run of 1.9, sections Ｂ
// and Ｃ at 1.2 and 2.4 above the base slab.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "allowable/CounterfortCheck.h"
#include "allowable/CounterfortFixture.h"
#include "design/Session.h"

namespace {

using Items = std::map<std::int32_t, double>;

struct Layer {
  std::int16_t kind, count;
};

struct CheckCase {
  const char* name;
  std::int16_t no;
  double M, S;
  std::int16_t shape, standard, option, nfhk, counterfortBe, counterfortDsw;
  double flange;  // entered flange width (cm), 0: computed
  Layer bars[3];
  Items expected;
};

// D19 kind 5, D22 kind 6, D25 kind 7.
const CheckCase kCheckCases[] = {
    {"edition 0, section Ａ, one counterfort", 0, 450, 370, 0, 0, 0, 0, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {{1, 450}, {2, 370}, {3, 8.599}, {4, 3.1}, {5, 1.9}, {6, 500}, {7, 300}, {8, 8},
      {9, 292}, {10, 30.4}, {11, 25.92}, {12, 0.00018}, {13, 0.07083}, {14, 29.09},
      {15, 0.97639}, {16, 60.9}, {17, 0.3}, {18, 0.32}, {19, 48}, {20, 0.27}, {21, 0},
      {24, 0}, {25, 0}, {30, 0}}},
    {"edition 0, section Ｂ, covers converted by the slope", 1, 130, 180, 0, 0, 0, 0, 1, 1, 0,
     {{7, 4}, {6, 2}, {0, 0}},
     {{3, 3.043}, {6, 500}, {7, 257.1}, {8, 14.1}, {9, 243}, {10, 28.01}, {11, 23.88},
      {12, 0.0002}, {13, 0.07452}, {14, 28.08}, {15, 0.97516}, {16, 23.0}, {17, 0.1},
      {18, 0.19}, {19, 46}, {20, 0.17}}},
    {"inclined front wall, section Ｂ, second layer without a kind", 1, 130, 180, 2, 0, 0, 0, 1, 0,
     0, {{7, 4}, {0, 2}, {0, 0}},
     {{3, 2.713}, {4, 3.0}, {5, 0.4}, {7, 281.5}, {8, 12}, {9, 269.5}, {10, 30.4},
      {11, 30.4}, {12, 0.00023}, {13, 0.07969}, {14, 29.38}, {15, 0.97344}, {16, 16.3},
      {17, 0.1}, {18, 0.17}, {19, 48}, {20, 0.14}, {21, 0}, {22, 0}}},
    {"later edition from the centre line, section Ｃ, third layer only", 2, 20, 25, 0, 1, 1, 0, 1,
     0, 0, {{5, 2}, {0, 0}, {0, 3}},
     {{3, 0.857}, {7, 164.4}, {8, 16}, {9, 148.4}, {10, 14.33}, {11, 14.33},
      {12, 0.00019}, {13, 0.0727}, {14, 30.17}, {15, 0.97577}, {16, 9.6}, {17, 0.1},
      {18, 0.04}, {19, 30}, {20, 0.06}, {21, 158.5}, {22, 31.504267}, {23, 58.6}, {24, 16}}},
    {"later edition from the front face, section Ａ", 0, 450, 370, 0, 1, 0, 0, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {{3, 10.664}, {7, 252.6}, {8, 8}, {9, 244.6}, {10, 30.4}, {11, 30.4}, {12, 0.00025},
      {13, 0.08293}, {14, 32.6}, {15, 0.97236}, {16, 62.2}, {17, 0.4}, {18, 0.39},
      {20, 0.32}, {21, 330.6}, {22, 281.9}, {23, 58.644061}, {24, 273.9}}},
    {"two counterforts, slab on both sides", 1, 60, 90, 0, 0, 0, 1, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {{6, 220}, {12, 0.00047}, {13, 0.1119}, {14, 32.65}, {15, 0.9627}, {16, 9.7},
      {25, 40}, {26, 30}, {27, 480}, {28, 220}, {29, 300}, {30, 0}}},
    {"two counterforts, slab on both sides, section Ｃ", 2, 6, 9, 0, 0, 0, 1, 1, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {{6, 160}, {7, 183.5}, {27, 240}, {28, 160}, {29, 300}}},
    {"two counterforts, slab on one side", 1, 60, 90, 0, 0, 0, 1, 0, 0, 0,
     {{7, 6}, {0, 0}, {0, 0}},
     {{6, 190}, {12, 0.00055}, {13, 0.12047}, {14, 33.81}, {15, 0.95984}, {25, 100},
      {26, 30}, {27, 480}, {28, 190}, {29, 260}, {30, 230}}},
    {"entered flange width, neutral axis in the web", 0, 450, 370, 0, 0, 0, 1, 1, 0, 20,
     {{7, 6}, {0, 0}, {0, 0}},
     {{6, 20}, {11, 25.92}, {12, 0.00444}, {13, 0.34167}, {14, 99.75}, {15, 0.92393},
      {16, 64.4}, {17, 2.2}, {18, 0.34}, {20, 0.29}, {25, 0}, {28, 0}}},
};

// The numbered items as the result grid lays them out, each with the named
// quantity it is.
using Quantity = double (*)(const CounterfortCheckValues&);
#define Q(expr) [](const CounterfortCheckValues& v) { return v.expr; }
const struct {
  std::int32_t item;
  Quantity of;
} kNamedItems[] = {
    {1, Q(M)},      {2, Q(S)},      {3, Q(AsRequired)}, {4, Q(backRise)},  {5, Q(backRun)},
    {6, Q(b)},      {7, Q(h)},      {8, Q(dd)},         {9, Q(d)},         {10, Q(As)},
    {11, Q(AsEffective)}, {12, Q(p)}, {13, Q(k)},       {14, Q(x)},        {15, Q(j)},
    {16, Q(sigmaS)}, {17, Q(sigmaC)}, {18, Q(tau)},     {19, Q(U)},        {20, Q(tauO)},
    {21, Q(squareSection[0])}, {22, Q(squareSection[1])}, {23, Q(squareSection[2])}, {24, Q(squareSection[3])},
    {25, Q(flangeTerms[0])}, {26, Q(flangeTerms[1])}, {27, Q(flangeTerms[2])},
    {28, Q(flangeTerms[3])}, {29, Q(flangeTerms[4])}, {30, Q(flangeTerms[5])},
};
#undef Q

}  // namespace

class CounterfortCheck : public CounterfortFixture {
 protected:
  void SetUp() override {
    CounterfortFixture::SetUp();
    SectionsBC();
  }
  // M and S of the normal case for section no; the second case 0.
  void Forces(std::int16_t no, double M, double S) {
    const auto k = static_cast<std::int16_t>(2 - no);
    forces_.moment[0][k] = M;
    forces_.shear[0][k] = S;
    forces_.moment[1][k] = 0;
    forces_.shear[1][k] = 0;
  }
  // The item of the check of section no under the forces given here.
  double CounterfortCheckItem(const DesignCase& bi, std::int16_t no, std::int32_t item) const {
    return ::CounterfortCheckItem(bi, forces_, no, item);
  }
  CounterfortGridForces::CounterfortGridForces forces_;
};

TEST_F(CounterfortCheck, SectionQuantitiesOfEveryGeometry) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.name);
    DesignCase& bi = Block();
    bi.Set形状種類(c.shape);
    // A shape without a footing clears the footing lengths when read.
    bi.Set寸法(7, 1.0);
    bi.Set寸法(8, 0.5);
    bi.Set寸法(9, 0.2);
    bi.Set設計基準仕様(c.standard);
    Session::CurrentCase().Installation().counterfortOption = c.option;
    bi.SetNCounterfort(c.nfhk);
    bi.SetCounterfortBe(c.counterfortBe);
    bi.SetCounterfortDsw(c.counterfortDsw);
    bi.Setかぶり(11, c.flange);
    for (std::int16_t j = 0; j < 3; ++j) {
      bi.Set扶壁鉄筋種別(c.no, j, c.bars[j].kind);
      bi.Set扶壁鉄筋本数(c.no, j, c.bars[j].count);
    }
    Forces(c.no, c.M, c.S);
    for (const auto& [item, value] : c.expected)
      EXPECT_NEAR(CounterfortCheckItem(bi, c.no, item), value, 1e-6) << "item " << item;
    // The chapter reads the same quantities by name.
    const CounterfortCheckValues v = ::CounterfortCheck(bi, forces_, c.no);
    for (const auto& named : kNamedItems)
      EXPECT_EQ(named.of(v), CounterfortCheckItem(bi, c.no, named.item)) << "item " << named.item;
    EXPECT_EQ(CounterfortCheckItem(bi, c.no, 0), 0.0);
  }
}

// The second case against the normal case: divided by 1.5 (seismic) or 1
// (pull-back), the larger moment governs and brings its shear, a tie goes
// to the second case.
TEST_F(CounterfortCheck, GoverningCase) {
  struct Case {
    std::int16_t pattern;
    double M0, S0, M1, S1;
    double M, S;
  };
  const Case cases[] = {
      {0, 100, 50, 900, 400, 100, 50},
      {1, 100, 50, 149.9, 90, 100, 50},
      {1, 100, 50, 150, 90, 100, 60},
      {1, 100, 50, 160, 90, 106.667, 60},
      {2, 100, 50, 100, 90, 100, 90},
      {2, 100, 50, 99, 90, 100, 50},
      {2, -20, -10, -30, -15, -20, -10},
  };
  DesignCase& bi = Block();
  bi.Set扶壁鉄筋種別(1, 0, 7);
  bi.Set扶壁鉄筋本数(1, 0, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pattern << " " << c.M0 << " " << c.M1);
    bi.Set検討パターン(c.pattern);
    forces_.moment[0][1] = c.M0;
    forces_.shear[0][1] = c.S0;
    forces_.moment[1][1] = c.M1;
    forces_.shear[1][1] = c.S1;
    EXPECT_NEAR(CounterfortCheckItem(bi, 1, 1), c.M, 1e-9);
    EXPECT_NEAR(CounterfortCheckItem(bi, 1, 2), c.S, 1e-9);
    // Stresses are magnitudes whatever the sign of the forces.
    for (std::int32_t item : {16, 17, 18, 20}) EXPECT_GE(CounterfortCheckItem(bi, 1, item), 0.0);
  }
}

// Close counterforts: the spacing limits the flange (Bb 1.0 m, section Ｂ
// with L' = 480 cm): both sides min(40 + 2 (30 + 60), 100) = 100; one
// side 100 + min(30 + 60, 60 / 2) = 130.
TEST_F(CounterfortCheck, FlangeWidthLimitedBySpacing) {
  DesignCase& bi = Block();
  bi.SetNCounterfort(1);
  bi.Set寸法(16, 1.0);
  bi.SetCounterfortBe(1);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 6), 100.0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 28), 220.0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 30), 0.0);
  bi.SetCounterfortBe(0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 6), 130.0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 29), 60.0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 30), 130.0);
}

// Edition 0: a section below the lower end of the sloping back edge (1.1 m
// above the underside) lies where the back is vertical, so it is as deep as
// section Ａ, 400 - 100 = 300 cm; along the edge's line it would reach
// 312.3 cm, beyond the block.
TEST_F(CounterfortCheck, SectionBelowTheSlopingEdgeEndsAtTheBackOfTheBlock) {
  struct Case {
    double hf0;
    double h;
  };
  const Case cases[] = {{0.3, 300.0}, {0.5, 300.0}, {0.0001, 300.0}, {1.2, 257.1}};
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    bi.Set検討扶壁(0, c.hf0);
    EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 7), c.h) << c.hf0;
    EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 1, 9), c.h - 8) << c.hf0;
  }
}

// The effective cover follows the layers that hold bars.
TEST_F(CounterfortCheck, CoverByLayersInUse) {
  struct Case {
    std::int16_t n1, n2, n3;
    double cover;
  };
  const Case cases[] = {{4, 0, 0, 8}, {4, 2, 0, 12}, {4, 2, 2, 16}, {4, 0, 2, 16}, {0, 0, 0, 8}};
  DesignCase& bi = Block();
  for (const Case& c : cases) {
    bi.Set扶壁鉄筋本数(0, 0, c.n1);
    bi.Set扶壁鉄筋本数(0, 1, c.n2);
    bi.Set扶壁鉄筋本数(0, 2, c.n3);
    EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 0, 8), c.cover) << c.n1 << c.n2 << c.n3;
  }
}

// A section without bars: no area, no stresses but the shear stress of the
// concrete (τc = 370 000 / (400 x 1 x 2920), j = 1 with k = 0).
TEST_F(CounterfortCheck, SectionWithoutBars) {
  Forces(0, 450, 370);
  DesignCase& bi = Block();
  EXPECT_EQ(CounterfortCheckItem(bi, 0, 10), 0.0);
  EXPECT_EQ(CounterfortCheckItem(bi, 0, 16), 0.0);
  EXPECT_EQ(CounterfortCheckItem(bi, 0, 17), 0.0);
  EXPECT_EQ(CounterfortCheckItem(bi, 0, 20), 0.0);
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 0, 14), 25.0);  // t / 2
  EXPECT_DOUBLE_EQ(CounterfortCheckItem(bi, 0, 18), 0.32);
}

TEST_F(CounterfortCheck, KeysOutsideTheirTablesStopTheProgram) {
  UseThreadsafeDeathTests();
  EXPECT_DEATH(CounterfortCheckItem(Block(), 0, 31), "検討前壁番号が異常です");
  EXPECT_DEATH(CounterfortCheckItem(Block(), 3, 1), "番号が異常です");
}
