#include "reports/PrnSub02G.h"

namespace PrnSub02G {

// Not written yet.
void PrintFrontWallG() {}

}  // namespace PrnSub02G
