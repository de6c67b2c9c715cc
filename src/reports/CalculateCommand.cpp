// The calculate command's core: adjust, check, move the check positions up, write.
#include "design/DesignCase.h"
#include "reports/ReportRun.h"

namespace ReportRun {

Outcome Calculate(DesignCase& bi, LastRun& lastRun, const Writer& write) {
  Outcome o;
  bi.LengthenCounterfortToHaunch();
  if (bi.DataCheck(true) < 0) {
    o.step = Outcome::Step::Refused;
    o.input = bi.Refusal().input;
    return o;
  }
  if (!bi.有効()) {
    o.step = Outcome::Step::Invalid;
    o.input = bi.Refusal().input;
    return o;
  }
  // The report numbers the sections in order: the entered positions move
  // up over the blank ones once the case has passed.
  o.moved = bi.MoveUpFrontWallPositions();
  // A report held as current is written again when its files are no longer
  // those this program wrote.
  if (bi.PrintFileFlag() && ReportInPlace()) {
    o.step = Outcome::Step::Current;
    return o;
  }
  bi.SetPrintFileFlag(false);
  o.failure = write(bi, lastRun, o.hangingBars);
  if (o.failure) {
    bi.SetPrintFileFlag(false);
    o.step = o.failure->cancelled ? Outcome::Step::Cancelled : Outcome::Step::Failed;
    return o;
  }
  o.step = Outcome::Step::Written;
  return o;
}

}  // namespace ReportRun
