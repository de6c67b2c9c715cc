/*
 * Runs the input check, the calculation and the report for tests and shows their texts as message
 * boxes through Platform::MsgBox. The steps hand their texts back in lists, and Show puts them up
 * one box at a time, in order. The case and the results come from the caller, while the report
 * state is the shared one of TestReportState.
 */
#include "support/WindowRun.h"

#include "design/InputFindings.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "program/CalculateRun.h"
#include "support/TestLastRun.h"
#include "support/CaseCheck.h"

namespace {

void Show(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Platform::MsgBox(text, Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
}

}  // namespace

std::optional<ReportRun::Failure> AskAndWriteReport(DesignCase& bi, LastRun& lastRun, HangingBarResult& bars) {
  std::vector<std::string> notices;
  auto failure = CalculateRun::AskAndWriteReport(Session::ChosenPrintFolder(), bi, lastRun, TestReportState(), bars, notices);
  // Shown before the return whether or not the writing failed.
  Show(notices);
  return failure;
}

ReportRun::Outcome CalculateAsTheWindow(DesignCase& bi, LastRun& lastRun, const ReportRun::Writer& write) {
  ReportRun::Outcome o = ReportRun::Check(bi);
  Show(o.messages);
  if (o.step == ReportRun::Outcome::Step::Checked) {
    std::vector<std::string> notices;
    // A writer given by the caller takes the place of the asking one, and notices then stays
    // empty.
    ReportRun::RunChecked(o, bi, lastRun, TestReportState(),
                          write ? write : ReportRun::Writer([&notices](DesignCase& c, LastRun& r, HangingBarResult& b) {
                            return CalculateRun::AskAndWriteReport(Session::ChosenPrintFolder(), c, r, TestReportState(), b, notices);
                          }));
    // The writer's notices go behind those already in the outcome, so the caller gets both in the
    // order shown.
    o.notices.insert(o.notices.end(), notices.begin(), notices.end());
  }
  Show(o.notices);
  return o;
}

std::int16_t DataCheckShown(DesignCase& bi, const InputCheck::CheckOptions& options) {
  const InputFindings::CheckVerdict verdict = InputFindings::Check(bi, {}, options);
  Show(verdict.messages);
  return verdict.code;
}

std::int16_t DataCheckShown(DesignCase& bi, bool shown) { return shown ? DataCheckShown(bi) : DataCheck(bi); }

void LengthenShown(DesignCase& bi) { Show(InputFindings::LengthenCounterfortToHaunch(bi)); }

FileDialogue WindowFileDialogue() {
  return {[](const std::string& text, Platform::Icon icon) {
            Platform::MsgBox(text, Platform::Buttons::OK, icon, Session::AppTitle);
          },
          [](const std::string& text, Platform::Icon icon) {
            // Any answer other than Yes counts as a no.
            return Platform::MsgBox(text, Platform::Buttons::YesNo, icon, Session::AppTitle) == Platform::Answer::Yes;
          }};
}
