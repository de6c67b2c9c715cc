#include <gtest/gtest.h>

#include "datafile/DataFileTestSupport.h"
#include "datafile/OptionFile.h"
#include "design/CBlockInfo.h"
#include "program/ProgramState.h"
#include "design/Typedef.h"
#include "support/ProgramFixture.h"

namespace {

using namespace datafile_test;

struct Options {
  std::int16_t counterfort, hangingBar, fourthRow, barSize, sdGsw;
  bool operator==(const Options&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Options& o) {
  return os << o.counterfort << "," << o.hangingBar << "," << o.fourthRow << "," << o.barSize << ","
            << o.sdGsw;
}

class OptionFile : public ProgramFixture {
 protected:
  Options Read() {
    ReadOptionFile();
    return {Typedef::CounterfortOption, Typedef::HangingBarOption, Typedef::FourthAllowRow,
            Typedef::BarSizeLimit, Typedef::BlockInfo().SdGsw()};
  }
};

TEST_F(OptionFile, AMissingFileGivesTheDefaults) {
  Typedef::BlockInfo().SetSdGsw(1);
  EXPECT_EQ(Read(), (Options{0, 0, 0, 5, 0}));
}

TEST_F(OptionFile, FiveLinesOnlyTheirStartCounting) {
  struct Case {
    std::vector<std::string> lines;
    Options expected;
  } cases[] = {
      {{"1", "0", "1", "22", "1"}, {1, 0, 1, 6, 1}},
      {{"0.5", "1.5", "12345", "22abc", "2.5 counts"}, {0, 2, 1234, 6, 2}},
      {{"1 2", "  3", "-1", "D22", "0"}, {12, 3, -1, 0, 0}},
      {{"0", "0", "0", "6", "0"}, {0, 0, 0, 1, 0}},
      {{"0", "0", "0", "6 ", "0"}, {0, 0, 0, 0, 0}},
      {{"x", "", "７", "41", "3.5"}, {0, 0, 0, 12, 4}},
      // A short file repeats what it read last: line 4 takes the first two
      // characters of line 3, line 5 those two characters.
      {{"1", "0", "10"}, {1, 0, 10, 2, 10}},
      {{"3"}, {3, 3, 3, 0, 3}},
      {{}, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ProgramState::ResetProgram();
    WriteLines(tempDir / "OPTION.DAT", c.lines);
    EXPECT_EQ(Read(), c.expected) << ::testing::PrintToString(c.lines);
  }
}

TEST_F(OptionFile, ANumberBeyondSixteenBitsKeepsTheValueBefore) {
  Typedef::FourthAllowRow = 7;
  Typedef::BlockInfo().SetSdGsw(1);
  WriteLines(tempDir / "OPTION.DAT", {"0", "0", "9E99", "19", "1E9"});
  EXPECT_EQ(Read(), (Options{0, 0, 7, 5, 1}));
}

}  // namespace
