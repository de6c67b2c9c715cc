// A fresh program with a block whose dimensions the test sets, and the
// means to draw views into a figure file and read its records back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "printfile/ReportFiles.h"
#include "support/ProgramFixture.h"

using Records = std::vector<std::string>;

// The dimensions of a test block (m) and its switches.
struct BlockDims {
  std::int16_t shape = 0;
  std::int16_t nfhk = 0;
  double B = 4.0, H = 3.0, Tt = 0.5, L = 3.0, Tz = 0.4;
  double footing = 1.0, footingT = 0.3, footingHaunch = 0.2;
  double Lz = 0.5, Ha = 1.5;
  double Tf = 0.4, Sh = 0.2, cfTop = 0.5, cfBack = 0.5, Bb = 2.0, Ba = 1.0;
};

class BlockFigureFixture : public ProgramFixture {
 protected:
  DesignCase& Block();
  // Stores the dimensions, as the copy of the input pages does.
  void SetBlock(const BlockDims& d);
  // The levels of the test cases: crown +2.0, fill +1.5, underside of the
  // block -3.0, backfill boundaries -0.5 and -1.5, R.W.L. +0.4.
  void SetLevels();
  // The hanging-bar placement: l, b, h1 and h2 (m).
  void SetBars(double l, double b, double h1, double h2);
  // The centre of gravity as the hanging-bar chapter stores it: the sum of
  // the parts' moments over the sum of their volumes, to 0.001 m.
  void StoreCentreOfGravity();
  // Opens the figure file name (caption "試験", size 40 by 58), draws into
  // it and returns every line after the caption and size lines.
  Records Draw(const std::function<void(ReportFiles::OutputFile& out)>& draw, const std::string& name = "T.PZK");
  // The records of a figure file of the print folder after its two head
  // lines.
  Records FileRecords(const std::string& name) const;
};

// The lines of a file of expected records worked out beside the tests
// (UTF-8, one record a line).
std::vector<std::string> WorkedLines(const std::filesystem::path& file);
// The texts of the text records, in order.
std::vector<std::string> Texts(const Records& records);
// The records whose first character is kind ('L', 'Y', 'K', 'A', 'P'),
// texts excluded.
Records OfKind(const Records& records, char kind);
// The whole-number fields of a record ("L 0300 2400 0300 1200 0 05" gives
// 300, 2400, 300, 1200, 0, 5).
std::vector<long> Fields(const std::string& record);
// The line records ending " t ww" (type and width as written).
Records LinesOf(const Records& records, const std::string& typeAndWidth);
