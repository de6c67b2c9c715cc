#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cfenv>
#include <filesystem>

#include "datafile/DataFileTestSupport.h"
#include "datafile/OptionFile.h"
#include "design/DesignCase.h"
#include "program/ProgramState.h"
#include "design/Session.h"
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
  static Options Current() {
    return {Session::CurrentCase().Installation().counterfortOption, Session::CurrentCase().Installation().hangingBarOption, Session::CurrentCase().Installation().fourthAllowRow,
            Session::CurrentCase().Installation().barSizeLimit, Session::CurrentCase().SdGsw()};
  }
  Options Read() {
    ReadOptionFile(Session::CurrentCase());
    return Current();
  }
};

// A value with a half takes the even whole number whatever rounding mode
// the processor was left in (a conversion that follows the mode would read
// 2.5 as 3 rounding upwards).
TEST_F(OptionFile, AHalfGoesToTheEvenNumberInEveryRoundingMode) {
  struct Restore {
    ~Restore() { std::fesetround(FE_TONEAREST); }
  } restore;
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ProgramState::ResetProgram();
    WriteLines(tempDir / "OPTION.DAT", {"0.5", "1.5", "2.5", "22", "-2.5"});
    ASSERT_EQ(std::fesetround(mode), 0);
    EXPECT_EQ(Read(), (Options{0, 2, 2, 6, -2})) << mode;
    std::fesetround(FE_TONEAREST);
  }
}

TEST_F(OptionFile, AMissingFileGivesTheDefaults) {
  Session::CurrentCase().SetSdGsw(1);
  EXPECT_EQ(Read(), (Options{0, 0, 0, 5, 0}));
}

// The program reset (every test starts from it) gives the options of an
// installation without an option file, not zeros: bar-size limit D19.
TEST_F(OptionFile, TheProgramResetGivesTheOptionsOfAnInstallationWithoutTheFile) {
  WriteLines(tempDir / "OPTION.DAT", {"1", "1", "1", "22", "0"});
  ASSERT_EQ(Read(), (Options{1, 1, 1, 6, 0}));
  ProgramState::ResetProgram();
  EXPECT_EQ(Current(), (Options{0, 0, 0, 5, 0}));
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

// The lines end as a data file's do (CR LF, LF, CR alone, CR CR LF), and
// a file an editor saved in UTF-8 with its byte-order mark reads without
// it: each gives the five values (a CR-only file read as one line would
// give a bar-size limit of 0, the mark before line 1 a counterfort option
// of 0).
TEST_F(OptionFile, LineEndsAndAUtf8MarkReadAsInADataFile) {
  const struct {
    const char* what;
    std::string bytes;
  } rows[] = {
      {"CR LF", "1\r\n2\r\n1\r\n22\r\n1\r\n"},
      {"LF", "1\n2\n1\n22\n1\n"},
      {"CR alone", "1\r2\r1\r22\r1\r"},
      {"CR CR LF", "1\r\r\n2\r\r\n1\r\r\n22\r\r\n1\r\r\n"},
      {"the UTF-8 mark", "\xEF\xBB\xBF" "1\r\n2\r\n1\r\n22\r\n1\r\n"},
      {"the UTF-8 mark, CR alone", "\xEF\xBB\xBF" "1\r2\r1\r22\r1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ProgramState::ResetProgram();
    WriteBytes(tempDir / "OPTION.DAT", r.bytes);
    EXPECT_EQ(Read(), (Options{1, 2, 1, 6, 1}));
  }
}

TEST_F(OptionFile, ANumberBeyondSixteenBitsKeepsTheValueBefore) {
  Session::CurrentCase().Installation().fourthAllowRow = 7;
  Session::CurrentCase().SetSdGsw(1);
  WriteLines(tempDir / "OPTION.DAT", {"0", "0", "9E99", "19", "1E9"});
  EXPECT_EQ(Read(), (Options{0, 0, 7, 5, 1}));
}

// The option file is read with a limit of its own: a file of the limit
// is read; a larger one (a 2 GiB file, sparse so the test writes nothing
// of it) counts as missing, refused by its size before anything is read,
// and so does a named pipe, refused without waiting for a writer (the
// alarm ends a child that waits, and the test fails instead of hanging).
TEST_F(OptionFile, AFileLargerThanItsLimitOrAPipeCountsAsMissing) {
  UseThreadsafeDeathTests();
  const std::filesystem::path path = tempDir / "OPTION.DAT";
  const std::string lines = "1\r\n1\r\n1\r\n22\r\n1\r\n";
  const struct {
    std::uintmax_t size;
    Options expected;
  } cases[] = {
      {kMaxOptionFileBytes, {1, 1, 1, 6, 1}},
      {kMaxOptionFileBytes + 1, {0, 0, 0, 5, 0}},
      {std::uintmax_t{2} << 30, {0, 0, 0, 5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ProgramState::ResetProgram();
    WriteBytes(path, lines);
    std::filesystem::resize_file(path, c.size);
    EXPECT_EQ(Read(), c.expected);
  }
  std::filesystem::remove(path);
  EXPECT_EXIT(
      {
        ::alarm(60);
        if (::mkfifo(path.c_str(), 0644) != 0) ::_exit(2);
        ReadOptionFile(Session::CurrentCase());
        ::_exit(Session::CurrentCase().Installation().barSizeLimit == 5 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  std::filesystem::remove(path);
}

}  // namespace
