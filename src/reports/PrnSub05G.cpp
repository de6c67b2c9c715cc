#include "reports/PrnSub05G.h"

namespace PrnSub05G {

// Not written yet.
void PrintCounterfortG() {}

}  // namespace PrnSub05G
