// The results of the engine runs of the core tests, which run the engine,
// the report run and the chapters without a window: kept here as the main
// window keeps those of its case beside it (MainWindow::lastRun). A
// program fixture starts and ends each test without any.
#pragma once

#include "design/HangingBarResults.h"
#include "limitstate/LimitStateResults.h"
#include "reports/ReportRun.h"

LastRun& TestLastRun();
// The state of the tests' report runs, kept as the main window keeps its
// case's (MainWindow::report): a program fixture starts and ends each test
// with a new one, as in a newly started program.
ReportRun::State& TestReportState();
// The hanging bars of the tests' report runs, kept as the main window
// keeps those of its last report run (MainWindow::hangingBars) and printed
// by the text export of the tests' saves.
HangingBarResult& TestHangingBars();
// The results in TestLastRun, made value-initialised when there are none:
// what the tests read and what they hand the chapters.
LimitStateResults& LastResults();

// Whether the results in TestLastRun count as those of the session's case
// as it stands (LastRun::Of).
bool ResultsCount();
// The results in TestLastRun (made when there are none) counted as those
// of the session's case as it stands, as after a completed run.
void CountResults();
// The results in TestLastRun no longer counted as the case's, as after a
// change of the case: the next report run runs the engine.
void DisownResults();
