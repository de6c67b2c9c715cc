#include "reports/PrnSub06G.h"

namespace PrnSub06G {

// Not written yet.
void PrintPullOutG() {}

}  // namespace PrnSub06G
