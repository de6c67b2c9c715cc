// Design material values of the limit-state checks.
#include <cmath>

#include "design/CBlockInfo.h"
#include "limitstate/GenStore.h"
#include "limitstate/Gen_CalA.h"

namespace Gen_CalA {

// A zero factor makes the quotient infinite or NaN, so Finite throws instead of storing it.
void GenMaterial(const CBlockInfo& bi, LimitStateResults& results) {
  constexpr const char* kStep = "GenMaterial";
  MaterialValues& m = results.materials;
  for (int c = 0; c <= 1; ++c) m.Fcd[c] = GenStore::Finite(bi.Fck() / bi.GmC(0, c), kStep, "Gen_CalA.Fcd", {c});
  for (int c = 0; c <= 1; ++c) m.Fyd[c] = GenStore::Finite(bi.Fyk1() / bi.GmS(0, c), kStep, "Gen_CalA.Fyd", {c});
  m.ModRatio = GenStore::Finite(bi.Es() / bi.Ec(), kStep, "Gen_CalA.ModRatio", {});
  // Takes the factor of state 1, case 0; the slab and footing shear checks use this strength for
  // serviceability only.
  m.FcdShear = GenStore::Finite(bi.Fck() / bi.GmC(1, 0), kStep, "Gen_CalA.FcdShear", {});
  m.FydShear = GenStore::Finite(bi.Fyk1() / bi.GmS(1, 0), kStep, "Gen_CalA.FydShear", {});
  m.FykHang = GenStore::Finite(bi.Fyk2(), kStep, "Gen_CalA.FykHang", {});
  // Shear yield is the tensile yield over √3: 300 would give about 173.2.
  m.FykHangShear = GenStore::Finite(m.FykHang / std::sqrt(3.0), kStep, "Gen_CalA.FykHangShear", {});
}

}  // namespace Gen_CalA
