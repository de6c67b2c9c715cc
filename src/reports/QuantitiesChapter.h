// Report chapter 8: the concrete quantities of the block, as
// BlockQuantities (design/BlockQuantities.h) computes them, with the
// formulas they come from.
#pragma once

class DesignCase;
namespace ReportFiles {
class Run;
}

namespace QuantitiesChapter {

// Writes "PRINT08.PDT" with the figures "VT_803B1.PZK" to "VT_803B5.PZK"
// in run; writes nothing for shape type 2.
void PrintQuantities(ReportFiles::Run& run, const DesignCase& bi);

}  // namespace QuantitiesChapter
