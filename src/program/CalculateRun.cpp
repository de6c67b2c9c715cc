/*
 * Carries one Prepared value through the report run: Prepare fills it, the dialog adds its answer
 * when there is a question, and WriteReport consumes it.
 */
#include "program/CalculateRun.h"

#include <utility>

#include "platform/Platform.h"

namespace CalculateRun {

std::optional<ReportRun::Failure> AskAndWriteReport(const Session::PrintFolderChoice& folder, DesignCase& bi,
                                                    LastRun& lastRun, ReportRun::State& report, HangingBarResult& bars,
                                                    std::vector<std::string>& notices) {
  ReportRun::Prepared prepared = ReportRun::Prepare(bi, lastRun);
  if (prepared.hangingBarQuestion) {
    // An empty answer only sets cancelled; WriteReport is still called and receives the flag in
    // prepared.
    if (const auto adopted = Platform::Current().ui->HangingBarDialog(*prepared.hangingBarQuestion))
      prepared.adoptedHangingBars = *adopted;
    else
      prepared.cancelled = true;
  }
  return ReportRun::WriteReport(folder, bi, lastRun, report, bars, std::move(prepared), &notices);
}

}  // namespace CalculateRun
