#include "reports/PrnSub09.h"

namespace PrnSub09 {

// Not written yet.
void PrintInputCheck() {}

}  // namespace PrnSub09
