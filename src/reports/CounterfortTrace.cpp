#include "reports/CounterfortTrace.h"

#include <filesystem>

#include "base/TextFile.h"
#include "design/Session.h"
#include "limitstate/EngineRun.h"
#include "printfile/ReportFiles.h"

namespace CounterfortTrace {

std::string Write(const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  try {
    // A new file (truncating the old one in place would cost the file
    // system several times the whole engine run).
    ReportFiles::OutputFile file = ReportFiles::OpenOutput(kFileName);
    for (const std::string& line : lines) ReportFiles::WriteLine(file, line);
    file.Close();
    return {};
  } catch (const TextFile::Error&) {
    // Why, in the words of every file message (the link of another user in
    // the way, no permission, a full disk, ...).
    const std::filesystem::path path = Session::PrintFolder / kFileName;
    std::string text = TextFile::ShownName(path.string()) + " ﾌｧｲﾙに書き込めません。";
    if (const auto failure = TextFile::CurrentFileFailure(path)) text += "\n原因: " + failure->cause;
    return text;
  }
}

std::unique_ptr<LimitStateResults> RunAndWrite(const DesignCase& designCase, Stage stage, std::string& notice) {
  EngineRun::Run run = stage == Stage::Whole ? EngineRun::RunAll(designCase) : EngineRun::RunForceStage(designCase);
  if (std::string why = Write(run.results->counterforts.CounterfortTrace); !why.empty()) notice = std::move(why);
  if (run.failure) std::rethrow_exception(run.failure);
  return std::move(run.results);
}

}  // namespace CounterfortTrace
