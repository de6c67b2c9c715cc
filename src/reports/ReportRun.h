// The report run of the calculate command: everything after the input
// check. It clears the print folder of print description files, runs the
// limit-state engine when its results are out of date, writes the chapters
// in report order and marks the report current. The run's files go through
// one ReportFiles::Run, made by the run and handed to every chapter writer:
// each file the run writes replaces the earlier one of its name (any letter
// case) by a new file, as every writer of the print folder does
// (ReportFiles::OpenOutput).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/HangingBarResults.h"
#include "design/InputFindings.h"
#include "design/Session.h"
#include "limitstate/LimitStateResults.h"
#include "base/FileWalk.h"
#include "platform/Platform.h"
#include "printfile/ReportFiles.h"
#include "printfile/ReportLayout.h"
#include "reports/RunRecord.h"

namespace ReportRun {

// Where and why a report run stopped.
struct Failure {
  // "第1章 設計条件" ... for a chapter, or the engine step.
  std::string step;
  // The file being written (without folders); empty when none is known.
  std::string file;
  std::string cause;
  // The engineer cancelled the run (the hanging-bar dialog): no fault, and
  // nothing to show.
  bool cancelled = false;

  // The text of the one message the calculate command shows.
  std::string Message() const;
};

// The report runs' own state for the case they write, a value kept beside
// the case as the engine's last run is (LastRun): the main window keeps its
// case's, the core's tests theirs. A new value is as a newly started
// program: the last report is looked for in the print folder's record when
// it is first asked for.
struct State {
  // The last report: the one a run wrote, or, until one has, the one an
  // earlier program wrote (see ChangesSinceRun). Looked for once.
  std::optional<RunRecord::Record> last;
  bool looked = false;
  // The revision of the case (DesignCase::Revision) the last report run
  // wrote its report for: a run that completes sets it (WrittenFor), a run
  // that starts or fails clears it, as does a change of the case that
  // leaves its revision (Disown); 0 before the first run. Every other
  // change of the case gives it a new revision, which makes the report
  // stale with no word to this state.
  std::uint64_t writtenRevision = 0;
  // The revision of the case while it is the case of the report in the
  // print folder without a calculation of its own: read from, or saved
  // unchanged to, the data file the last report was written for
  // (IsReportOf); 0 otherwise.
  std::uint64_t caseRevision = 0;
  // The rights of the files written for the case (the report's, the
  // counterfort trace): no wider than its data file's
  // (ReportFiles::RightsOfCaseFile); 0644 for a case without one.
  ReportFiles::FileRights rights;

  // Whether the last report run wrote its report for bi as it stands
  // (writtenRevision): the calculate command then has nothing to write.
  bool IsWrittenFor(const DesignCase& bi) const { return writtenRevision != 0 && writtenRevision == bi.Revision(); }
  // The report just written is that of bi as it stands.
  void WrittenFor(const DesignCase& bi) { writtenRevision = bi.Revision(); }
  // The case changed where its revision does not show it (a limit-state
  // bar choice on the reinforcement page, whose engine results stay the
  // case's): the report in the print folder is no longer its, neither as
  // written for it nor as read or saved with it.
  void Disown() {
    writtenRevision = 0;
    caseRevision = 0;
  }
  // Whether the report in the print folder is that of bi as it stands:
  // written for it since its last change (IsWrittenFor), or read or saved
  // with it (caseRevision). The print command and the save go by this.
  bool IsTheCases(const DesignCase& bi) const {
    return IsWrittenFor(bi) || (caseRevision != 0 && caseRevision == bi.Revision());
  }
};

// What the report run needs from the engineer, found before it starts
// (Prepare), and the engineer's answer, which the window gets before it
// starts the run: the run itself asks nothing.
struct Prepared {
  // The question of the hanging-bar diameter dialog, with the bars the
  // design proposes, where chapter 7 needs the engineer's diameters (a
  // lifting height, and a design that gets that far); none otherwise.
  std::optional<Platform::HangingBarRequest> hangingBarQuestion;
  // The answer: the diameters confirmed with OK, or cancelled (the run
  // stops at chapter 7 with a failure marked cancelled, as the dialog
  // cancelled there always stopped it). Neither, where a question stands:
  // the bars the design proposes, as OK on the preselection takes them.
  std::optional<Platform::HangingBarDiameters> adoptedHangingBars;
  bool cancelled = false;
  // The engine's run that Prepare made to find the question (the
  // limit-state method without results that count as the case's), for the
  // run to write its trace and keep, instead of running the engine again;
  // only while the case is still at revision.
  std::unique_ptr<LimitStateResults> engineRun;
  std::uint64_t revision = 0;
};

// What the report run of the case bi as it stands will ask, with lastRun
// as WriteReport would find it. Under the limit-state method without
// results that count as the case's, the engine runs here (writing
// nothing); where it fails, no question is found, and the run meets its
// error. Writes no file and changes nothing.
Prepared Prepare(const DesignCase& bi, const LastRun& lastRun);

// Writes the report of the design case bi into the print folder printFolder,
// which the caller took from the session once before the run
// (Session::ChosenPrintFolder): looked at again and opened once for the
// whole run, Session::OpenPrintFolder, before the clearing (where "print"
// beside the program is no longer the user's own, the user's print folder
// in its place); every file goes into that folder through the run's
// ReportFiles::Run, made with report's rights, and the report is recorded
// as that folder's whatever the session's print folder becomes meanwhile;
// a print folder that was renamed or replaced while the run wrote fails
// it at the end. The case
// must have passed the input check (有効). Under the limit-state method the
// engine runs first (EngineRun::RunAll) unless lastRun holds results that
// count as the case's (LastRun::Of), or prepared holds the run Prepare made
// for the case as it stands; the run's counterfort trace is written
// (CounterfortTrace::Write) also when a step after the counterfort forces
// failed, and the failure of the step that stopped the run is the run's.
// A run that completes puts its results in lastRun, counted as the case's.
// The chapters
// follow: 1; 2 to 6 of the chosen method (4 only for shape types 0 and 1);
// 7, 8 and 9, each given the case to read and, under the limit-state
// method, the results in lastRun. Chapter 7 adopts the hanging bars
// prepared says (see Prepared). Last, the report counts as written for the
// case as it stands (State::WrittenFor): the run changes nothing in the
// case but what the steps above say. hangingBars is given the bars chapter 7
// designed: none until that chapter completes (none at all without a
// lifting height, and none after a run that stopped before or in it).
// notices, when given, receives what the run has to tell on its way (a
// trace that could not be written), for the window to show.
//
// Any error of the engine or of a chapter, and the hanging-bar dialog
// cancelled (a failure marked cancelled), ends the run at once: the files
// written so far stay, the report counts as written for no case (the run
// cleared that when it started), and the failure is handed back. A failed engine run changes neither the case nor lastRun;
// a chapter's failure leaves the results of a completed run in lastRun,
// and the case as it was.
// Returns nothing when the report was written.
// report: the state of the runs, which keeps the report written as the
// last one (see ChangesSinceRun).
std::optional<Failure> WriteReport(const Session::PrintFolderChoice& printFolder, DesignCase& bi, LastRun& lastRun,
                                   State& report, HangingBarResult& hangingBars, Prepared prepared = {},
                                   std::vector<std::string>* notices = nullptr);

// The print description files of the chapters WriteReport writes for the
// case bi as it stands, in the order they are written (a chapter may still
// write nothing: chapter 7 without hanging bars, chapter 8 for shape type
// 2).
std::vector<std::string> ChapterFiles(const DesignCase& bi);

// The last report of report (State::last) is the one a run of this
// program wrote, or, until the program has written one, the one an
// earlier program wrote, as its record in the print folder tells
// (RunRecord), where that record is the user's own, of this print folder,
// and every file it names is still as that run left it (else none, as
// after a run that failed). The record follows the last report: a run
// removes it before it writes anything, writes it anew once the report is
// whole, and again where KeepCaseFile keeps the case's data file.
//
// What is no longer as the last report WriteReport wrote left it: each of
// its chapter and figure files that is gone, replaced or written again
// (by another program of the user's that wrote its report into the same
// folder, or by anyone the print folder let in), each file it did not
// write that could be taken for its report (a print description file, a
// name that differs only in letter case from one it wrote), or the print
// folder that is another now; one line for each in Japanese, naming the
// file and whose it is (ReportLayout::ChangesSinceRun). Empty while no
// report has been written.
std::vector<std::string> ChangesSinceRun(State& report);
// Whether the last report's files are still in place: no change above. A
// report kept as current (State::IsWrittenFor) is written anew when this
// is false.
bool ReportInPlace(State& report);
// The files the last report run wrote, in the method it used, when they
// went into the print folder of now; nothing while no report has been
// written. The print command lays out exactly these.
const ReportLayout::RunFiles* LastRunFiles(State& report);
// The data file file (as a look at it found it), named pathName, holds
// exactly the case the last report was written for: a case calculated
// unchanged since it was read from or saved to that file, or saved to it
// unchanged after its calculation. Nothing when the report printed
// another name.
void KeepCaseFile(State& report, const TextFile::FileLook& file, const std::string& pathName);
// Whether file, named pathName, is the data file kept above, unchanged
// (the same file, size and time of writing), and the last report's files
// are still in place: a case read from it is the report's case.
bool IsReportOf(State& report, const TextFile::FileLook& file, const std::string& pathName);

// How the calculate command ended.
struct Outcome {
  enum class Step {
    Refused,  // a hard input error: the case unchanged
    Invalid,  // the earth pressure incomplete
    Checked,  // the input check passed (Check): the run may follow
    Current,  // the report in the print folder is that of the case
    Written,  // the report was written
    Failed,   // the report run stopped (failure)
    Cancelled,  // the engineer stopped the report run (failure says where)
  };
  Step step = Step::Refused;
  // What the input check tells the engineer, in the order the window shows
  // it, each text in a message box of its own (OK button, no icon, the
  // program's title): the counterfort lengthened to the haunch, the
  // check's remarks, and its refusal.
  std::vector<std::string> messages;
  // Refused and Invalid: the input the check's message names (an empty
  // member when it names none).
  CheckInput input;
  // Whether the check positions moved up over blank ones: the pages show
  // them where they now stand.
  bool moved = false;
  // Failed: where and why the run stopped.
  std::optional<Failure> failure;
  // Written and Failed: the hanging bars the report run designed (none
  // after a run that stopped before its hanging-bar chapter completed).
  HangingBarResult hangingBars;
  // What the report run told on its way (WriteReport's notices, where
  // RunChecked ran it itself), shown by the window after the run.
  std::vector<std::string> notices;
};

// The report run a calculation ends with: WriteReport, or one a test or
// the window (which asks the engineer first, and shows the run's notices
// itself) puts in its place, writing with the report state it keeps.
using Writer = std::function<std::optional<Failure>(DesignCase&, LastRun&, HangingBarResult&)>;

// The calculate command's first step, on the design case bi as the pages
// left it: the counterfort lengthened to the haunch where it is shorter
// (InputFindings::LengthenCounterfortToHaunch), then the input check. Refused
// or Invalid with the input the refusal names, else Checked; messages: what
// the engineer is told of both, in order, the refusal's input named by place
// where it names one (the window's pages), the check told what the window
// knows of the engineer's typing (options). Shows nothing.
Outcome Check(DesignCase& bi, const InputFindings::PlaceName& place = {}, const InputCheck::CheckOptions& options = {});

// The rest of the calculate command after a check that passed (o as Check
// gave it): the entered check positions moved up over the blank ones with
// their bars (DesignCase::MoveUpFrontWallPositions); nothing more while the
// report in the print folder is current (report IsWrittenFor the case, and
// ReportInPlace); else the report counts as written for no case and the
// report run write runs (when empty, WriteReport into the session's print
// folder as it is then, Session::ChosenPrintFolder, with report and the
// bars the design proposes; a writer given marks the report it writes in the
// state it keeps, State::WrittenFor), and after a failure the report
// counts as written for no case.
// lastRun: the results of the engine's last run for the case, which the
// report run reads or replaces.
void RunChecked(Outcome& o, DesignCase& bi, LastRun& lastRun, State& report, const Writer& write = {});

// The calculate command below the window: Check, and RunChecked after a
// check that passed. Shows and asks nothing: the window shows the
// messages, asks the hanging-bar question before the run (through the
// writer it gives), copies the pages into the case before and back after,
// and shows the refused input or the failure.
Outcome Calculate(DesignCase& bi, LastRun& lastRun, State& report, const Writer& write = {});

}  // namespace ReportRun
