#include "reports/CounterfortTrace.h"

#include "base/TextFile.h"
#include "design/Typedef.h"
#include "platform/Platform.h"
#include "printfile/PrnSub90.h"

namespace CounterfortTrace {

void Write(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  try {
    // A new file (truncating the old one in place would cost the file
    // system several times the whole engine run).
    PrnSub90::OutputFile file = PrnSub90::OpenOutput(kFileName);
    for (const std::string& line : lines) PrnSub90::WriteLine(file, line);
    file.Close();
  } catch (const TextFile::Error&) {
    Platform::MsgBox(TextFile::ShownName((Typedef::PrintFolder / kFileName).string()) + " ﾌｧｲﾙに書き込めません。",
                     Platform::Buttons::OK, Platform::Icon::None, Typedef::AppTitle);
  }
}

}  // namespace CounterfortTrace
