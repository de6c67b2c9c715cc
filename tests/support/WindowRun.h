// The calculate command as the main window makes it, for the core tests,
// which run it without a window: the check's findings shown in message
// boxes, the hanging-bar diameter dialog asked before the report run, the
// run's notices shown after it, all through the platform's user interface
// (the fakes record and answer them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datafile/DataFile.h"
#include "reports/ReportRun.h"

// The window's report run (CalculateRun::AskAndWriteReport) with the
// tests' report state (TestReportState), the run's notices shown at its
// end.
std::optional<ReportRun::Failure> AskAndWriteReport(DesignCase& bi, LastRun& lastRun, HangingBarResult& bars);
// The window's calculate command (MainWindow::Calculate) below the
// pages: Check, its messages shown, RunChecked with AskAndWriteReport, the
// notices shown; the tests' report state (TestReportState) throughout.
// write: a report run in its place.
ReportRun::Outcome CalculateAsTheWindow(DesignCase& bi, LastRun& lastRun, const ReportRun::Writer& write = {});
// The input check as the window makes it where it shows its findings
// (InputFindings::Check, the messages shown): the check's code.
std::int16_t DataCheckShown(DesignCase& bi, const InputCheck::CheckOptions& options = {});
// DataCheckShown where shown, else the silent check's code.
std::int16_t DataCheckShown(DesignCase& bi, bool shown);
// The counterfort lengthened to the haunch as the window does it before it
// checks (InputFindings::LengthenCounterfortToHaunch), its messages shown.
void LengthenShown(DesignCase& bi);
// The window's file commands' dialogue (FileCommands::Dialogue): what
// reading, writing or importing a data file says and asks, in message
// boxes with the program's title through the platform's user interface.
FileDialogue WindowFileDialogue();
