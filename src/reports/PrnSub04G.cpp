#include "reports/PrnSub04G.h"

namespace PrnSub04G {

// Not written yet.
void PrintFootingG() {}

}  // namespace PrnSub04G
