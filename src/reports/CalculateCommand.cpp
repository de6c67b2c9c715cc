// The calculate command's core: adjust, check, move the check positions up, write.
#include <iterator>

#include "design/DesignCase.h"
#include "design/InputFindings.h"
#include "reports/ReportRun.h"

namespace ReportRun {

Outcome Check(DesignCase& bi, const InputFindings::PlaceName& place, const InputCheck::CheckOptions& options) {
  Outcome o;
  o.messages = InputFindings::LengthenCounterfortToHaunch(bi);
  InputFindings::CheckVerdict verdict = InputFindings::Check(bi, place, options);
  o.messages.insert(o.messages.end(), std::make_move_iterator(verdict.messages.begin()),
                    std::make_move_iterator(verdict.messages.end()));
  if (verdict.code < 0) {
    o.step = Outcome::Step::Refused;
    o.input = verdict.refusal.input;
    return o;
  }
  if (!verdict.Passed()) {
    o.step = Outcome::Step::Invalid;
    o.input = verdict.refusal.input;
    return o;
  }
  o.step = Outcome::Step::Checked;
  return o;
}

void RunChecked(Outcome& o, DesignCase& bi, LastRun& lastRun, State& report, const Writer& write) {
  // The report numbers the sections in order: the entered positions move
  // up over the blank ones once the case has passed.
  o.moved = bi.MoveUpFrontWallPositions();
  // A report held as current is written again when its files are no longer
  // those this program wrote.
  if (report.IsWrittenFor(bi) && ReportInPlace(report)) {
    o.step = Outcome::Step::Current;
    return;
  }
  report.writtenRevision = 0;
  o.failure = write ? write(bi, lastRun, o.hangingBars) : WriteReport(Session::ChosenPrintFolder(), bi, lastRun, report, o.hangingBars, {}, &o.notices);
  if (o.failure) {
    report.writtenRevision = 0;
    o.step = o.failure->cancelled ? Outcome::Step::Cancelled : Outcome::Step::Failed;
    return;
  }
  o.step = Outcome::Step::Written;
}

Outcome Calculate(DesignCase& bi, LastRun& lastRun, State& report, const Writer& write) {
  Outcome o = Check(bi);
  if (o.step == Outcome::Step::Checked) RunChecked(o, bi, lastRun, report, write);
  return o;
}

}  // namespace ReportRun
