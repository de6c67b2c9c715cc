#include "reports/PrnSub02.h"

namespace PrnSub02 {

// Not written yet.
void PrintFrontWall() {}

}  // namespace PrnSub02
