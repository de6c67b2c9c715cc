/*
 * Checks the two GenStore helpers: Finite, which hands a finite value back and turns NaN or
 * infinity into a CalcError, and Clear, which resets whole arrays. Both forms of Finite run
 * through the same assertions, so they must build the same entry name. The shared flag
 * Gen_CalA::ResultsValid shows the side effect: a good value leaves it alone, a bad one sets it to
 * 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/CalcError.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"
#include "support/ProgramFixture.h"

namespace {

using GenStoreTest = ProgramFixture;

TEST_F(GenStoreTest, FiniteValuesPassAndOthersAreCalcErrorsNamingTheEntry) {
  Gen_CalA::ResultsValid = -1;
  // The array named whole, or by its module and name.
  const std::vector<double (*)(double)> stores = {
      [](double v) { return GenStore::Finite(v, "GenTeiForces", "Gen_CalB.PdUlt", {3, 1}); },
      [](double v) { return GenStore::Finite(v, "GenTeiForces", "Gen_CalB", "PdUlt", {3, 1}); }};
  for (const auto store : stores) {
    EXPECT_EQ(store(-1.5), -1.5);
    EXPECT_EQ(Gen_CalA::ResultsValid, -1);
  }

  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    for (const auto store : stores) {
      // Set again on each pass, because the failure before it left the flag at 0 and the check
      // after the catch would then prove nothing.
      Gen_CalA::ResultsValid = -1;
      try {
        store(bad);
        FAIL() << "no error";
      } catch (const CalcError& e) {
        EXPECT_EQ(e.Procedure(), "GenTeiForces");
        EXPECT_EQ(e.FileName(), "");
        EXPECT_NE(std::string(e.what()).find("GenTeiForces"), std::string::npos);
        // Module, array and indices are joined into one name, so {3, 1} reads as (3, 1) in the
        // message.
        EXPECT_NE(std::string(e.what()).find("Gen_CalB.PdUlt(3, 1)"), std::string::npos);
      }
      EXPECT_EQ(Gen_CalA::ResultsValid, 0);
    }
  }
}

// A module reset leaves every entry as a value-initialized one: numbers of
// every kind 0 (a negative zero too), texts and series empty.
TEST_F(GenStoreTest, ClearGivesValueInitializedEntriesOfEveryKind) {
  double d[2][3];
  std::int16_t k[4];
  bool b[2];
  std::string s[2];
  std::vector<double> v[2];
  for (auto& row : d)
    for (double& x : row) x = -0.0;
  d[1][2] = 7.5;
  for (auto& x : k) x = -3;
  b[0] = b[1] = true;
  s[0] = "NG";
  s[1] = std::string(100, 'x');  // beyond the text's own room
  v[1] = {1.0, 2.0};

  GenStore::Clear(d);
  GenStore::Clear(k);
  GenStore::Clear(b);
  GenStore::Clear(s);
  GenStore::Clear(v);

  for (const auto& row : d)
    for (double x : row) {
      EXPECT_EQ(x, 0.0);
      // -0.0 == 0.0 holds, so the comparison above would accept an entry that kept its sign; only
      // the sign bit tells them apart.
      EXPECT_FALSE(std::signbit(x));
    }
  for (auto x : k) EXPECT_EQ(x, 0);
  EXPECT_FALSE(b[0] || b[1]);
  EXPECT_EQ(s[0], "");
  EXPECT_EQ(s[1], "");
  EXPECT_TRUE(v[0].empty() && v[1].empty());
}

}  // namespace
