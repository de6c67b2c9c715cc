// A valid design case under the limit-state method with the engine run on
// it, for the limit-state report chapters. Tests then set the entries of
// the engine's arrays that the pages under test print, so the expected
// lines follow from values chosen by hand.
#pragma once

#include <string>
#include <vector>

#include "design/Session.h"
#include "limitstate/RunEngine.h"
#include "printfile/ReportFiles.h"
#include "reports/ChapterTestSupport.h"
#include "reports/ReportFixture.h"
#include "support/TestLastRun.h"

class LimitStateChapters : public ReportFixture {
 protected:
  // The report fixture's case under the limit-state method, the engine run.
  void Case(CaseShape c) {
    c.method = 1;
    MakeValidCase(c);
    RunEngine();
  }
  // The inputs of the serviceability pages that come from the design case:
  // Es 200, γb 1.0 and γi 1.0 of the serviceability state, and the chloride
  // inputs with a service life of years.
  void ServiceInputs(double years) {
    DesignCase& bi = Block();
    bi.SetEs(200);
    bi.SetGbC(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
    bi.SetGiA(限界状態項目::使用, 荷重ケース項目::常時, 1.0);
    bi.SetT_(years);
    bi.SetD0(200);
    bi.SetDk(0.1);
    bi.SetGcl(1.3);
    bi.SetClim(1.2);
  }
  // Writes a chapter from the last run's results and reads its file back.
  std::vector<std::string> Write(void (*chapter)(ReportFiles::Run&, const DesignCase&, const LimitStateResults&),
                                 const std::string& file) {
    {
      ReportFiles::Run run;
      chapter(run, Session::CurrentCase(), LastResults());
    }
    return ChapterTest::Lines(file);
  }
};
