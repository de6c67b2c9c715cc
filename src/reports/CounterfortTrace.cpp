#include "reports/CounterfortTrace.h"

#include <filesystem>

#include "base/TextFile.h"
#include "design/Session.h"
#include "printfile/ReportFiles.h"

namespace CounterfortTrace {

namespace {

// The trace written into the file open() opens.
// folder: the print folder it goes into, for the message.
template <typename Open>
std::string WriteTo(const std::vector<std::string>& lines, const std::filesystem::path& folder, Open&& open) {
  if (lines.empty()) return {};
  try {
    // A new file (truncating the old one in place would cost the file
    // system several times the whole engine run).
    ReportFiles::OutputFile file = open();
    for (const std::string& line : lines) ReportFiles::WriteLine(file, line);
    file.Close();
    return {};
  } catch (const TextFile::Error&) {
    // Why, in the words of every file message (the link of another user in
    // the way, no permission, a full disk, ...).
    const std::filesystem::path path = folder / kFileName;
    std::string text = TextFile::ShownName(path.string()) + " ﾌｧｲﾙに書き込めません。";
    if (const auto failure = TextFile::CurrentFileFailure(path)) text += "\n原因: " + failure->cause;
    return text;
  }
}

}  // namespace

std::string Write(const std::vector<std::string>& lines, const ReportFiles::FileRights& rights) {
  return WriteTo(lines, Session::PrintFolder, [&] { return ReportFiles::OpenOutput(kFileName, rights); });
}

std::string Write(ReportFiles::Run& run, const std::vector<std::string>& lines) {
  return WriteTo(lines, run.PrintFolder().path, [&] { return ReportFiles::OpenOutput(run, kFileName); });
}

}  // namespace CounterfortTrace
