// Design material values of the limit-state checks.
#include <cmath>

#include "design/DesignCase.h"
#include "limitstate/EngineStore.h"
#include "limitstate/DesignMaterial.h"

namespace LimitStateMaterial {

void GenMaterial(const DesignCase& designCase, LimitStateResults& results) {
  constexpr EngineSteps::Step kStep = EngineSteps::Step::Material;
  MaterialValues& m = results.materials;
  // Index c is the load case, so the ultimate strengths are stored once per case, each with that
  // case's material factor. A value that Finite cannot keep ends the step with an error, before
  // the later values are stored.
  for (int c = 0; c <= 1; ++c) m.Fcd[c] = EngineStore::Finite(designCase, designCase.Fck() / designCase.GmC(限界状態項目::終局, k荷重ケース[c]), kStep, {c});
  for (int c = 0; c <= 1; ++c) m.Fyd[c] = EngineStore::Finite(designCase, designCase.Fyk1() / designCase.GmS(限界状態項目::終局, k荷重ケース[c]), kStep, {c});
  m.ModRatio = EngineStore::Finite(designCase, designCase.Es() / designCase.Ec(), kStep, {});
  // The shear values take the serviceability factors of the permanent case alone, so they carry no
  // case index.
  m.FcdShear = EngineStore::Finite(designCase, designCase.Fck() / designCase.GmC(限界状態項目::使用, 荷重ケース項目::常時), kStep, {});
  m.FydShear = EngineStore::Finite(designCase, designCase.Fyk1() / designCase.GmS(限界状態項目::使用, 荷重ケース項目::常時), kStep, {});
  m.FykHang = EngineStore::Finite(designCase, designCase.Fyk2(), kStep, {});
  // Reads the FykHang stored just above, so the order matters; 345 would give about 199.2.
  m.FykHangShear = EngineStore::Finite(designCase, m.FykHang / std::sqrt(3.0), kStep, {});
}

}  // namespace LimitStateMaterial
