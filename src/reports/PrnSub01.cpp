#include "reports/PrnSub01.h"

namespace PrnSub01 {

// Not written yet.
void PrintDesignConditions() {}

}  // namespace PrnSub01
