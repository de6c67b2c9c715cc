#include "reports/PrnSub08.h"

namespace PrnSub08 {

// Not written yet.
void PrintQuantities() {}

}  // namespace PrnSub08
