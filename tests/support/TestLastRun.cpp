/*
 * Keeps one set of results for the whole process in function-local statics, made at first use,
 * which the helpers below reach through TestLastRun.
 */
#include "support/TestLastRun.h"

#include "design/Session.h"

LastRun& TestLastRun() {
  static LastRun lastRun;
  return lastRun;
}

ReportRun::State& TestReportState() {
  static ReportRun::State report;
  return report;
}

HangingBarResult& TestHangingBars() {
  static HangingBarResult bars;
  return bars;
}

LimitStateResults& LastResults() {
  LastRun& lastRun = TestLastRun();
  if (!lastRun.results) lastRun.results = std::make_unique<LimitStateResults>();
  return *lastRun.results;
}

bool ResultsCount() { return TestLastRun().Of(Session::CurrentCase()) != nullptr; }

void CountResults() {
  // Makes the results first, so that the revision is not set beside an empty pointer.
  LastResults();
  TestLastRun().revision = Session::CurrentCase().Revision();
}

void DisownResults() { TestLastRun().Disown(); }
