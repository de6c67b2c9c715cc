#include "reports/PrnSub03.h"

namespace PrnSub03 {

// Not written yet.
void PrintBaseSlab() {}

}  // namespace PrnSub03
