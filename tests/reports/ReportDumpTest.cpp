// Not a check: with VANTOR_REPORT_DUMP set to a folder, writes the whole
// report of every whole case (each under every pattern and both methods)
// and of the report fixture's case (every shape, one and two
// counterforts, every pattern, both methods) into a sub-folder of it per
// case, as the print folder held it, with the case saved after the run
// as its data file ("case.VT2") and its text export ("case.LDW"). Without
// the variable it does nothing. A developer reads these files when writing
// or checking the page templates, and compares two dumps byte for byte
// when a change must leave every output as it was (also of the core's run
// and the window's, VANTOR_REPORT_DUMP_ASKING).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "design/Session.h"
#include "program/TextExportInputs.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/RunRecord.h"
#include "reports/WholeCases.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

class ReportDump : public ReportFixture {
 protected:
  void Dump(const std::filesystem::path& to) {
    DisownResults();
    TestReportState().writtenRevision = 0;
    // With VANTOR_REPORT_DUMP_ASKING set, the run the window makes: the
    // hanging-bar question asked (the fake keeps the preselection) before
    // the run, which reuses the engine's run made to find it.
    const char* asking = std::getenv("VANTOR_REPORT_DUMP_ASKING");
    const ReportRun::Outcome o = asking != nullptr && *asking != '\0'
                                     ? CalculateAsTheWindow(Session::CurrentCase(), TestLastRun())
                                     : ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << to << ": " << (o.failure ? o.failure->Message() : "");
    TestHangingBars() = o.hangingBars;
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(Session::PrintFolder))
      if (entry.is_regular_file() && entry.path().filename() != RunRecord::kName)
        std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    ChangeTracking changes;
    std::string dataFile = (to / "case.VT2").string();
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, dataFile,
                             TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars())))
        << dataFile;
  }
};

TEST_F(ReportDump, EveryWholeCaseAndShape) {
  const char* dir = std::getenv("VANTOR_REPORT_DUMP");
  if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "VANTOR_REPORT_DUMP not set";
  const std::filesystem::path root(dir);
  int i = 0;
  for (const WholeCases::Row& row : WholeCases::kRows) {
    for (std::int16_t pattern : {0, 1, 2}) {
      for (std::int16_t method : {0, 1}) {
        WholeCases::Set(row, pattern, method);
        Dump(root / ("whole" + std::to_string(i) + "-p" + std::to_string(pattern) + "-m" + std::to_string(method)));
      }
    }
    ++i;
  }
  for (std::int16_t shape = 0; shape <= 3; ++shape)
    for (std::int16_t nfhk = 0; nfhk <= 1; ++nfhk)
      for (std::int16_t pattern : {0, 1, 2})
        for (std::int16_t method : {0, 1}) {
          Block().FileNew();
          MakeValidCase({shape, nfhk, pattern, method});
          Dump(root / ("shape" + std::to_string(shape) + "-f" + std::to_string(nfhk) + "-p" + std::to_string(pattern) +
                       "-m" + std::to_string(method)));
        }
}

}  // namespace
