#include "reports/CounterfortTrace.h"

#include "base/TextFile.h"
#include "design/Session.h"
#include "platform/Platform.h"
#include "printfile/ReportFiles.h"

namespace CounterfortTrace {

void Write(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  try {
    // A new file (truncating the old one in place would cost the file
    // system several times the whole engine run).
    ReportFiles::OutputFile file = ReportFiles::OpenOutput(kFileName);
    for (const std::string& line : lines) ReportFiles::WriteLine(file, line);
    file.Close();
  } catch (const TextFile::Error&) {
    Platform::MsgBox(TextFile::ShownName((Session::PrintFolder / kFileName).string()) + " ﾌｧｲﾙに書き込めません。",
                     Platform::Buttons::OK, Platform::Icon::None, Session::AppTitle);
  }
}

}  // namespace CounterfortTrace
