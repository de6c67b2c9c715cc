#include "support/TestLastRun.h"

LastRun& TestLastRun() {
  static LastRun lastRun;
  return lastRun;
}

LimitStateResults& LastResults() {
  LastRun& lastRun = TestLastRun();
  if (!lastRun) lastRun = std::make_unique<LimitStateResults>();
  return *lastRun;
}
