#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/CalcError.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"
#include "support/ProgramFixture.h"

namespace {

using GenStoreTest = ProgramFixture;

TEST_F(GenStoreTest, FiniteValuesPassAndOthersAreCalcErrorsNamingTheEntry) {
  Gen_CalA::ResultsValid = -1;
  EXPECT_EQ(GenStore::Finite(-1.5, "GenTeiForces", "Gen_CalB.PdUlt", {0, 1}), -1.5);
  EXPECT_EQ(Gen_CalA::ResultsValid, -1);

  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    Gen_CalA::ResultsValid = -1;
    try {
      GenStore::Finite(bad, "GenTeiForces", "Gen_CalB.PdUlt", {3, 1});
      FAIL() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.Procedure(), "GenTeiForces");
      EXPECT_EQ(e.FileName(), "");
      EXPECT_NE(std::string(e.what()).find("GenTeiForces"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find("Gen_CalB.PdUlt(3, 1)"), std::string::npos);
    }
    EXPECT_EQ(Gen_CalA::ResultsValid, 0);
  }
}

}  // namespace
