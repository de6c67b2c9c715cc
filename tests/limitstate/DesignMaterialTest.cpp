/*
 * Checks the design strengths that GenMaterial writes into LastResults().materials, first with the
 * fixture's own inputs, then with single factors changed, so that a factor reaching the wrong
 * strength shows up as a wrong quotient.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "limitstate/DesignMaterial.h"
#include "limitstate/LimitStateFixture.h"
#include "support/TestLastRun.h"

namespace {

using GenMaterialTest = LimitStateFixture;

TEST_F(GenMaterialTest, NewCaseValues) {
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[0], 24.0 / 1.3);
  // The decimal pins the quotient independently of the 24.0 / 1.3 expression above.
  EXPECT_NEAR(LastResults().materials.Fcd[0], 18.461538, 1e-6);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[1], 24.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fyd[0], 345.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fyd[1], 345.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.ModRatio, 8.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.FcdShear, 24.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.FydShear, 345.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.FykHang, 235.0);
  // 235 / √3 = 135.677313, so this value follows FykHang.
  EXPECT_NEAR(LastResults().materials.FykHangShear, 135.677313, 1e-6);
}

TEST_F(GenMaterialTest, EachFactorMovesOnlyItsValue) {
  DesignCase& bi = Block();
  bi.SetGmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.5);   // second-case γc
  bi.SetGmC(限界状態項目::使用, 荷重ケース項目::常時, 1.2);   // serviceability γc
  bi.SetGmS(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.05);  // second-case γs
  // A leak of 9.0 into a concrete strength would give 24 / 9 ≈ 2.67 and fail the checks below.
  bi.SetGmC(限界状態項目::疲労, 荷重ケース項目::常時, 9.0);   // fatigue: no value of its own
  bi.SetGmS(限界状態項目::疲労, 荷重ケース項目::常時, 9.0);
  bi.SetFyk2(300.0);
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[0], 24.0 / 1.3);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fcd[1], 16.0);
  // 24 / 1.2 = 20: shear follows the serviceability factor, while Fcd[1] = 24 / 1.5 = 16 follows
  // the second case.
  EXPECT_DOUBLE_EQ(LastResults().materials.FcdShear, 20.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fyd[0], 345.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.Fyd[1], 345.0 / 1.05);
  EXPECT_DOUBLE_EQ(LastResults().materials.FykHang, 300.0);
  EXPECT_DOUBLE_EQ(LastResults().materials.FykHangShear, 300.0 / std::sqrt(3.0));
  // A second run must start again from the inputs; dividing the stored 16 once more by 1.5 would
  // give about 10.67.
  const double before = LastResults().materials.Fcd[1];
  LimitStateMaterial::GenMaterial(Session::CurrentCase(), LastResults());
  EXPECT_EQ(LastResults().materials.Fcd[1], before);
}

}  // namespace
