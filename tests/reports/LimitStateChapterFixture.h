// A valid design case under the limit-state method with the engine run on
// it, for the limit-state report chapters. Tests then set the entries of
// the engine's arrays that the pages under test print, so the expected
// lines follow from values chosen by hand.
#pragma once

#include <string>
#include <vector>

#include "limitstate/GenRun.h"
#include "reports/ChapterTestSupport.h"
#include "reports/ReportFixture.h"

class LimitStateChapters : public ReportFixture {
 protected:
  // The report fixture's case under the limit-state method, the engine run.
  void Case(CaseShape c) {
    c.method = 1;
    MakeValidCase(c);
    GenRun::RunAll();
  }
  // Writes a chapter and reads its file back.
  std::vector<std::string> Write(void (*chapter)(), const std::string& file) {
    chapter();
    return ChapterTest::Lines(file);
  }
};
