#include "program/TextExportInputs.h"

#include <cstdint>

#include "allowable/BaseSlabCheck.h"
#include "design/DesignCase.h"
#include "limitstate/LimitStateResults.h"

std::array<double, 3> BaseSlabMomentsForTextExport(const DesignCase& c, const LimitStateResults* lastRun) {
  std::array<double, 3> moments{};
  if (c.NCounterfort() != 0) return moments;
  for (int i = 0; i <= 2; ++i) {
    if (c.設計手法() != 0)
      moments[i] = lastRun ? lastRun->baseSlab.MdUlt[i][0][0] : 0.0;
    else
      moments[i] = BaseSlabCheck(c, static_cast<std::int16_t>(i + 1)).face[0].M;
  }
  return moments;
}
