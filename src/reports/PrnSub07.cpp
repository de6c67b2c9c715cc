#include "reports/PrnSub07.h"

namespace PrnSub07 {

double HangDia[2] = {};
double HangEmbed[2] = {};

// Not written yet.
void PrintHangingBar() {}

void Reset() {
  for (int i = 0; i < 2; ++i) {
    HangDia[i] = 0;
    HangEmbed[i] = 0;
  }
}

}  // namespace PrnSub07
