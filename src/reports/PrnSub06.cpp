#include "reports/PrnSub06.h"

namespace PrnSub06 {

// Not written yet.
void PrintPullOut() {}

}  // namespace PrnSub06
