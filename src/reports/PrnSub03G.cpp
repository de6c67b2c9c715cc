#include "reports/PrnSub03G.h"

namespace PrnSub03G {

// Not written yet.
void PrintBaseSlabG() {}

}  // namespace PrnSub03G
