// Every value computed on read stays finite, across shape types, load
// patterns, design methods and counterfort counts: for the cases the input
// check accepts, and for those it refuses for inputs left blank or
// degenerate (the pages draw their sketches from such a case too).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>

#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/BaseSlab.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"
#include "support/CaseCheck.h"

namespace {

constexpr double kNone = Numerics::NoValue;

enum class Variant {
  Entered,     // every load entered
  Blank,       // tide, residual water, pull-back and ground reaction blank
  Degenerate,  // uplift starting at the heel, negative water depth, three layers
};

using Param = std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t, Variant>;

class DesignCaseSlabLoadsFinite : public ProgramFixture,
                                  public ::testing::WithParamInterface<Param> {
 protected:
  DesignCase& Case() {
    const auto [shape, pattern, method, nfhk, variant] = GetParam();
    DesignCase& bi = Session::CurrentCase();
    bi.Set形状種類(shape);
    bi.Set検討パターン(pattern);
    bi.Set設計手法(method);
    bi.SetNCounterfort(nfhk);
    const double dims[][2] = {{0, 4.0},  {1, 6.5},  {2, 0.5},  {4, 6.0},  {5, 0.5},  {7, 2.0},
                              {8, 0.6},  {9, 0.3},  {10, 0.5}, {11, 2.0}, {12, 0.4}, {13, 0.3},
                              {14, 0.5}, {15, 1.0}, {16, 2.0}, {17, 1.0}};  // B = Bb + 2 Ba
    for (const auto& d : dims) bi.Set寸法(static_cast<寸法項目>(static_cast<std::int32_t>(d[0])), d[1]);
    bi.Set形状標高(形状標高項目::天端高, 3.0);
    bi.Set形状標高(形状標高項目::盛土高, 3.0);  // the fill at the crown, where the earth pressure starts
    bi.Set形状標高(形状標高項目::ブロック据付高, -4.0);
    bi.Set形状標高(形状標高項目::裏込土境界線1, 1.0);
    bi.Set形状標高(形状標高項目::裏込土境界線2, -2.0);
    bi.Set検討前壁(0, 1.0);
    ValidBars(bi);

    bi.Set荷重土圧数(0, 6);
    const double lv1[] = {3.0, 1.0, kNone, -1.0, kNone, -3.0};
    const double lv2[] = {3.0, 0.0, kNone, -3.0};
    for (std::int16_t i = 0; i < 6; ++i) {
      bi.Set荷重土圧(i, 1, lv1[i]);
      bi.Set荷重土圧(i, 16, 5.0 * i);
    }
    for (std::int16_t i = 0; i < 4; ++i) {
      bi.Set荷重土圧(i, 2, lv2[i]);
      bi.Set荷重土圧(i, 64, 6.0 * i);
    }
    bi.Set揚圧力考慮(true);
    bi.Set限界状態揚圧力考慮(true);
    bi.Set荷重揚圧力(揚圧力項目::揚圧力強度, 10.0);
    bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, 3.0);
    bi.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 10.0);
    bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 3.0);
    bi.SetDsKh(0.1);
    bi.SetDsHH(8.0);
    bi.SetDsLv(1.0);

    if (variant != Variant::Blank) {
      bi.Set潮位(潮位項目::RWL, 0.0);
      bi.Set荷重残留水圧(0, 1, 0.0);  // from R.W.L
      bi.Set荷重残留水圧(1, 1, -2.0);
      bi.Set荷重残留水圧(0, 128, 0.0);
      bi.Set荷重残留水圧(1, 128, 8.0);
      bi.Set荷重残留水圧(0, 2, 0.0);
      bi.Set荷重残留水圧(1, 2, -2.0);
      bi.Set荷重残留水圧(0, 256, 0.0);
      bi.Set荷重残留水圧(1, 256, 8.0);
      for (std::int16_t i = 0; i < 3; ++i) {
        bi.Set荷重引波圧(i, 1, 2.0 - 2.0 * i);
        bi.Set荷重引波圧(i, 128, 3.0 * i);
      }
      // The normal case's reaction a triangle 3 m wide, some 600 kN/m, the
      // others' trapezoids some 420 to 560 kN/m: within the weight the
      // ground bears (some 600 to 730 kN/m, at least half of it).
      for (std::int32_t key : {16, 32, 64}) {
        bi.Set荷重地盤反力(地盤反力項目::前端強度, key, key == 16 ? 400.0 : 100.0);
        bi.Set荷重地盤反力(地盤反力項目::後端強度, key, key == 16 ? 0.0 : 40.0);
        bi.Set荷重地盤反力(地盤反力項目::接地長, key, 3.0);
      }
    } else {
      for (std::int16_t i = 0; i < 3; ++i) {
        bi.Set荷重引波圧(i, 1, kNone);
        bi.Set荷重引波圧(i, 128, kNone);
      }
    }
    if (variant == Variant::Degenerate) {
      bi.Set荷重揚圧力(揚圧力項目::フーチングからの距離, bi.寸法(寸法項目::全奥行));
      bi.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, bi.寸法(寸法項目::全奥行));
      bi.SetDsHH(-5.0);
      bi.Set土圧B層(true);
      bi.Set土圧C層(true);
      bi.Set荷重地盤反力(地盤反力項目::接地長, 16, kNone);
    }
    return bi;
  }
};

#define EXPECT_FINITE(expr)                                                      \
  do {                                                                           \
    const double v_ = (expr);                                                    \
    EXPECT_TRUE(std::isfinite(v_)) << #expr << " = " << v_ << " at " << where;   \
  } while (0)

TEST_P(DesignCaseSlabLoadsFinite, EveryComputedValueIsFinite) {
  DesignCase& bi = Case();
  // The case with every load entered is accepted, but for the inclined
  // wall with two counterforts, which the shape page cannot show; the
  // blank tide and degenerate depth of the others are refused, by name.
  const bool entered = std::get<4>(GetParam()) == Variant::Entered;
  const bool accepted = entered && !(std::get<0>(GetParam()) == 2 && std::get<3>(GetParam()) == 1);
  EXPECT_EQ(DataCheck(bi), accepted ? 0 : -1) << RefusalOf(bi).message;
  EXPECT_EQ(CheckPasses(bi), accepted);
  const std::int32_t second = bi.Target荷重(1);
  std::string where = "case";

  for (std::int32_t key : {16, second}) {
    EXPECT_FINITE(bi.標高Max(key));
    EXPECT_FINITE(bi.標高Min(key));
    EXPECT_FINITE(bi.荷重土圧Max(key));
    EXPECT_FINITE(bi.荷重土圧Max模式図(key));
  }
  for (std::int32_t item = 0; item <= 2; ++item) EXPECT_FINITE(bi.高さ(static_cast<水位差項目>(item)));
  EXPECT_FINITE(bi.荷重地盤max());

  for (double level : {4.0, 3.0, 2.0, 1.0, kNone, 0.0, -1.0, -2.0, -3.0, -10.0}) {
    where = "level " + std::to_string(level);
    for (std::int32_t key : {16, 32, 64, 272}) EXPECT_FINITE(bi.標高での荷重土圧(level, key));
    EXPECT_FINITE(bi.標高での荷重残留水圧(level));
    EXPECT_FINITE(bi.標高での荷重残留水圧(level, second));
    EXPECT_FINITE(bi.標高での荷重引波圧(level));
    double yy = 0, k = 0, p = 0, h = 0, b = 0, g = 0, m = 0;
    bi.動水圧強度(level, yy, k);
    bi.動水圧合力(level, p, h, b, g, m, 1.1);
    for (double v : {yy, k, p, h, b, g, m}) EXPECT_FINITE(v);
  }

  SlabLayerLoads layers;
  for (double x : {-0.5, 0.0, kNone, 1.0, 2.0, 2.25, 3.0, 5.0, 8.0, 9.0}) {
    where = "x " + std::to_string(x);
    EXPECT_FINITE(bi.地表面高さ(x));
    EXPECT_FINITE(bi.フーチング自重(x));
    EXPECT_FINITE(bi.揚圧力(x));
    EXPECT_FINITE(bi.限界状態揚圧力(x));
    for (std::int32_t key : {16, 32, 64, 272}) {
      EXPECT_FINITE(bi.地盤反力(x, key));
      EXPECT_FINITE(bi.フーチング合成荷重(x, key));
    }
    for (std::int16_t np = 0; np <= 3; ++np) {
      for (std::int32_t key : {16, second}) {
        EXPECT_FINITE(bi.底盤上載荷重(np, x, key, layers));
        EXPECT_FINITE(bi.底盤合成荷重(np, x, key, layers));
      }
    }
  }
  for (std::int16_t no = 0; no <= 3; ++no) EXPECT_FINITE(bi.comp底盤位置(no));

  where = "Gen_CalB";
  for (int p = 0; p < 9; ++p) {
    EXPECT_FINITE(layers.SoilLoad[p]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FINITE(layers.DeadLoad[p][i]);
      EXPECT_FINITE(layers.LayerLoad[p][i]);
      for (int part = 0; part < 2; ++part) {
        EXPECT_FINITE(layers.LayerHeight[p][i][part]);
        EXPECT_FINITE(layers.LayerGamma[p][i][part]);
      }
    }
  }
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  const auto [shape, pattern, method, nfhk, variant] = info.param;
  std::ostringstream s;
  s << "Shape" << shape << "Pattern" << pattern << "Method" << method << "Fhk" << nfhk
    << (variant == Variant::Entered ? "Entered" : variant == Variant::Blank ? "Blank" : "Degenerate");
  return s.str();
}

INSTANTIATE_TEST_SUITE_P(
    ShapesPatternsMethods, DesignCaseSlabLoadsFinite,
    ::testing::Combine(::testing::Values<std::int16_t>(0, 1, 2, 3),
                       ::testing::Values<std::int16_t>(0, 1, 2),
                       ::testing::Values<std::int16_t>(0, 1), ::testing::Values<std::int16_t>(0, 1),
                       ::testing::Values(Variant::Entered, Variant::Blank, Variant::Degenerate)),
    ParamName);

}  // namespace
