#include "reports/PrnSub04.h"

namespace PrnSub04 {

// Not written yet.
void PrintFooting() {}

}  // namespace PrnSub04
