/*
 * Collects the export's values, taking the slab moments from stored results or a fresh check by
 * design method.
 */
#include "program/TextExportInputs.h"

#include <cstdint>

#include "allowable/BaseSlabCheck.h"
#include "design/DesignCase.h"
#include "limitstate/LimitStateResults.h"

TextExportValues TextExportValuesOf(const DesignCase& c, const LimitStateResults* lastRun,
                                    const HangingBarResult& hangingBars) {
  TextExportValues values;
  values.hangingBars = hangingBars;
  if (c.NCounterfort() != 0) return values;
  // BaseSlabCheck numbers the sections from 1, the arrays from 0: i = 2 reads forces[2] or checks
  // section 3.
  for (int i = 0; i <= 2; ++i) {
    if (c.設計手法() != 0)
      values.baseSlabMoments[i] = lastRun ? lastRun->baseSlab.forces[i].ultimate[0][0].Md : 0.0;
    else
      values.baseSlabMoments[i] = BaseSlabCheck(c, static_cast<std::int16_t>(i + 1)).face[0].M;
  }
  return values;
}
