// A fresh program with a design case that passes the input check, and the
// means to read back what a report run wrote into the print folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "support/ProgramFixture.h"

struct CaseShape {
  std::int16_t shape = 0;    // 形状種類
  std::int16_t nfhk = 0;     // 0 one counterfort, 1 two
  std::int16_t pattern = 1;  // 検討パターン
  std::int16_t method = 0;   // 設計手法
};

class ReportFixture : public ProgramFixture {
 protected:
  // Every hanging-bar dialog not answered otherwise keeps the preselection.
  void SetUp() override;
  DesignCase& Block();
  // Fills the case: a block 4 m wide, 5 m high, 4 m deep with a 1 m footing
  // for shape types 0 and 1, two earth-pressure layers in each profile,
  // residual water, ground reaction and pull-back pressure; then runs the
  // input check with messages and expects it to pass silently (the
  // inclined wall with two counterforts to be refused for its count
  // alone: RefusedForTheInclinedWallsCountAlone). The case
  // is left unchanged (its change tracking takes it as the reference). The
  // limit-state material values are set from it, as the engine's first
  // step sets them.
  void MakeValidCase(const CaseShape& c = {});
  // The lines of a file of the print folder, decoded to UTF-8.
  std::vector<std::string> Lines(const std::string& name) const;
  // The raw bytes of a file of the print folder.
  std::string Bytes(const std::string& name) const;
  std::filesystem::path PrintPath(const std::string& name) const;
  // Names of the "*.pdt" files of the print folder, any letter case.
  std::set<std::string> PdtFiles() const;
  // Names of every report file of the print folder: every file but the
  // record of the last run (RunRecord), which tells of its files.
  std::set<std::string> AllFiles() const;
};

// The lines after the first one equal to head (none when head is missing).
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& head);
// True when the text holds "nan" or "inf" in any letter case: a number
// that is not finite, written as text.
bool HasNonFinite(const std::string& text);
// True when some line equals text.
bool HasLine(const std::vector<std::string>& lines, const std::string& text);
