// Report chapter 1: the design conditions with the general drawing of the
// block.
#pragma once

class DesignCase;

namespace ConditionsChapter {

// Writes "PRINT01.PDT" and the general drawing "VT_108.PZK", under
// either design method.
void PrintDesignConditions(const DesignCase& bi);

}  // namespace ConditionsChapter
