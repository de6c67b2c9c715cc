#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/SlabSoilLayers.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

constexpr double kTol = 1e-12;

class SlabSoilLayersTest : public ProgramFixture {
 protected:
  // Slab top at -3.5 (installed at -4.0, 0.5 thick); backfill boundaries at
  // 1.0 and -2.0. Soil A 18 / 10 / 20, B 17 / 9 / 19, C 16 / 8 / 18
  // (wet, submerged, saturated).
  DesignCase& Case() {
    DesignCase& bi = Session::CurrentCase();
    bi.Set寸法(寸法項目::底版厚, 0.5);
    bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
    bi.Set形状標高(形状標高項目::裏込土境界線1, 1.0);
    bi.Set形状標高(形状標高項目::裏込土境界線2, -2.0);
    const double w[] = {18, 10, 20, 17, 9, 19, 16, 8, 18};
    for (int i = 0; i < 9; ++i) bi.Set単重(static_cast<単重項目>(3 + i), w[i]);
    return bi;
  }
};

TEST_F(SlabSoilLayersTest, LayerCountAndBottoms) {
  DesignCase& bi = Case();
  const struct {
    bool b, c;
    std::int16_t count;
    double bottom1, bottom2, bottom3;
  } rows[] = {
      {false, false, 1, -3.5, -2.0, -3.5},
      {false, true, 1, -3.5, -2.0, -3.5},  // soil C without soil B is one layer
      {true, false, 2, 1.0, -3.5, -3.5},
      {true, true, 3, 1.0, -2.0, -3.5},
  };
  for (const auto& r : rows) {
    bi.Set土圧B層(r.b);
    bi.Set土圧C層(r.c);
    EXPECT_EQ(SlabSoilLayers::EarthLayerCount(bi), r.count);
    EXPECT_DOUBLE_EQ(SlabSoilLayers::SoilLayerBottom(bi, 1), r.bottom1) << r.count;
    EXPECT_DOUBLE_EQ(SlabSoilLayers::SoilLayerBottom(bi, 2), r.bottom2) << r.count;
    EXPECT_DOUBLE_EQ(SlabSoilLayers::SoilLayerBottom(bi, 3), r.bottom3) << r.count;
    EXPECT_EQ(SlabSoilLayers::SoilLayerBottom(bi, 0), 0.0);
  }
}

TEST_F(SlabSoilLayersTest, HeightAboveTheWater) {
  const DesignCase& bi = Case();  // one layer, bottom -3.5
  const struct {
    double top, water, height;
  } rows[] = {
      {2.5, 0.0, 2.5},        // water inside the layer
      {2.5, -5.0, 6.0},       // whole layer above the water
      {0.0, 0.0, 0.0},        // top at the water level
      {-1.0, 0.0, 0.0},       // water above the top
      {0.00009, 0.0, 0.0},    // below a ten-thousandth
      {0.0001, 0.0, 0.0001},
      {-4.0, -5.0, 0.0},      // top below the bottom
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(SlabSoilLayers::SoilLayerHeight(bi, r.top, r.water, 1, 1), r.height, kTol) << r.top;
  }
}

TEST_F(SlabSoilLayersTest, LoadsOfThePartsAboveAndBelowTheWater) {
  DesignCase& bi = Case();
  bi.Set土圧B層(true);
  bi.Set土圧C層(true);
  const struct {
    double top, water;
    std::int16_t layer, part;
    double height, gamma;
  } rows[] = {
      {2.5, 0.0, 1, 1, 1.5, 18},   // A above: down to its bottom 1.0
      {2.5, 0.0, 1, 0, 0.0, 10},   // A below: bottom above the water
      {1.0, 0.0, 2, 1, 1.0, 17},   // B above
      {1.0, 0.0, 2, 0, 2.0, 9},    // B below: water - bottom
      {-2.0, 0.0, 3, 0, 1.5, 8},   // C below, water above its top: top - bottom
      {-2.0, 0.0, 3, 1, 0.0, 16},  // C above: none
      {-2.0, -2.0, 3, 0, 1.5, 8},  // water exactly at the top
      {-2.0, -3.5, 3, 0, 0.0, 8},  // bottom at the water level
      {-2.0, 0.0, 7, 0, 0.0, 8},   // any other number weighs as soil C; its bottom is 0
  };
  for (const auto& r : rows) {
    double h = -1, g = -1;
    const double load = SlabSoilLayers::SoilLayerLoad(bi, r.top, r.water, r.layer, r.part, h, g);
    EXPECT_NEAR(h, r.height, kTol) << r.layer << "/" << r.part << " top " << r.top;
    EXPECT_NEAR(g, r.gamma, kTol) << r.layer << "/" << r.part;
    EXPECT_NEAR(load, -r.height * r.gamma, kTol) << r.layer << "/" << r.part;
  }
}

TEST_F(SlabSoilLayersTest, UnitWeightsByMethodAndDesignLoadOption) {
  DesignCase& bi = Case();
  const struct {
    std::int16_t method, gnBaseSlab;
    double soilBelow, slab;
  } rows[] = {
      {0, 1, 10, 13.9},  // allowable stress: buoyancy whatever the option
      {0, 0, 10, 13.9},
      {1, 0, 10, 13.9},
      {1, 1, 20, 24.0},  // limit state, self weights in full
  };
  for (const auto& r : rows) {
    bi.Set設計手法(r.method);
    bi.SetGnBaseSlab(r.gnBaseSlab);
    double h = 0, g = 0;
    SlabSoilLayers::SoilLayerLoad(bi, 2.5, 0.0, 1, 0, h, g);
    EXPECT_DOUBLE_EQ(g, r.soilBelow) << r.method << r.gnBaseSlab;
    double slabGamma = 0;
    EXPECT_NEAR(SlabSoilLayers::BaseSlabWeight(bi, slabGamma), 0.5 * r.slab, kTol);
    EXPECT_NEAR(slabGamma, r.slab, kTol);
  }
}

// Position 3 lies on the line through the first section and the heel: its
// load records theirs too, in the record it is given.
TEST_F(SlabSoilLayersTest, PositionThreeRecordsTheEndsOfItsLine) {
  DesignCase& bi = Case();
  bi.Set形状種類(0);
  bi.Set寸法(寸法項目::奥行長, 6.0);
  bi.Set寸法(寸法項目::前壁厚, 0.5);
  bi.Set寸法(寸法項目::フーチング長, 2.0);
  bi.Set形状標高(形状標高項目::天端高, 3.0);
  bi.Set形状標高(形状標高項目::盛土高, 2.0);
  bi.Set潮位(潮位項目::RWL, 0.0);
  SlabLayerLoads layers;
  const double q = bi.底盤上載荷重(3, 5.0, 32, layers);
  EXPECT_EQ(layers.DeadLoad[3][1], q);
  EXPECT_NE(layers.DeadLoad[0][1], 0.0);
  EXPECT_NE(layers.LayerHeight[0][0][0], 0.0);
  EXPECT_EQ(layers.DeadLoad[3][0], 0.0);
}

}  // namespace
