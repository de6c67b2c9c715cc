#include "reports/PrnSub05.h"

namespace PrnSub05 {

// Not written yet.
void PrintCounterfort() {}

}  // namespace PrnSub05
