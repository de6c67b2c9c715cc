#include "limitstate/LimitStateResults.h"

#include <memory>

LimitStateResults& LastResults() {
  static LimitStateResults results;
  return results;
}

void ResetLastResults() {
  // Made on the heap: the results are too large for a stack's temporary.
  auto fresh = std::make_unique<LimitStateResults>();
  LastResults() = std::move(*fresh);
}
