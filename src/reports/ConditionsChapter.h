// Report chapter 1: the design conditions with the general drawing of the
// block.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace ConditionsChapter {

// Writes "PRINT01.PDT" and the general drawing "VT_108.PZK" in run, under
// either design method.
void PrintDesignConditions(ReportFiles::Run& run, const DesignCase& bi);

}  // namespace ConditionsChapter
