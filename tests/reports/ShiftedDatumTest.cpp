// Levels are absolute and free: a case whose every level lies 100 000 m
// higher (another datum) passes the input check and gives the same report,
// with every printed level 100 000 higher and every other number the same.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"

namespace {

constexpr double kDatumShift = 100000.0;

// A line cut into its runs of text between numbers (blanks dropped, so
// that a wider number may move its neighbours) and its numbers.
struct DatumCut {
  std::string text;
  std::vector<double> numbers;
};

DatumCut CutAtNumbers(const std::string& line) {
  DatumCut c;
  std::size_t i = 0;
  while (i < line.size()) {
    const char ch = line[i];
    const bool sign = (ch == '-' || ch == '+') && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]));
    if (std::isdigit(static_cast<unsigned char>(ch)) || sign) {
      char* end = nullptr;
      c.numbers.push_back(std::strtod(line.c_str() + i, &end));
      c.text += '#';
      i = static_cast<std::size_t>(end - line.c_str());
    } else {
      if (ch != ' ') c.text += ch;
      ++i;
    }
  }
  return c;
}

// A figure record: its kind letter, then numbers only.
bool IsRecord(const std::string& line) {
  if (line.size() < 2 || !std::isupper(static_cast<unsigned char>(line[0])) || line[1] != ' ') return false;
  const DatumCut c = CutAtNumbers(line.substr(2));
  return c.text.find_first_not_of('#') == std::string::npos;
}

class ShiftedDatum : public ReportFixture {
 protected:
  // The report's files by name, each as its lines.
  std::map<std::string, std::vector<std::string>> Report() {
    Gen_CalA::ResultsValid = 0;
    const auto failure = ReportRun::WriteReport();
    EXPECT_FALSE(failure.has_value()) << failure->Message();
    std::map<std::string, std::vector<std::string>> files;
    for (const std::string& name : AllFiles()) files[name] = Lines(name);
    return files;
  }

  // Levels of whole quarters of a metre, so that a difference of two of
  // them is the same number under either datum; the dynamic water pressure
  // of the seismic case with them.
  void Levels(double shift) {
    CBlockInfo& b = Block();
    b.Set形状標高(0, 1.5 + shift);
    b.Set形状標高(1, 1.5 + shift);
    b.Set形状標高(3, -3.5 + shift);
    b.Set潮位(0, 1.25 + shift);
    b.Set潮位(1, 0.0 + shift);
    b.Set潮位(2, 0.5 + shift);
    const double level[4] = {1.5, -0.5, -0.5, -3.0};
    for (std::int16_t i = 0; i < 4; ++i) {
      b.Set荷重土圧(i, 1, level[i] + shift);
      b.Set荷重土圧(i, 2, level[i] + shift);
    }
    for (std::int32_t key : {1, 2}) {
      b.Set荷重残留水圧(0, key, 0.5 + shift);
      b.Set荷重残留水圧(1, key, -3.0 + shift);
    }
    const double pull[3] = {1.25, 0.0, -3.0};
    for (std::int16_t i = 0; i < 3; ++i) b.Set荷重引波圧(i, 1, pull[i] + shift);
    b.Setけん引力(5.0);
    b.Setけん引位置(0.75 + shift);
    b.SetDsSw(1);
    b.SetDsLv(0.5 + shift);
    b.SetDsHH(8.0);
  }
};

TEST_F(ShiftedDatum, TheReportIsTheSameWithEveryLevelShifted) {
  for (std::int16_t method : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "method " << method);
    Block().FileNew();
    MakeValidCase({0, 0, 1, method});
    Levels(0);
    platform->ui.messages.clear();
    ASSERT_EQ(Block().DataCheck(true), 0);
    ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
    const auto ordinary = Report();

    Levels(kDatumShift);
    ASSERT_EQ(Block().DataCheck(true), 0);
    ASSERT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
    const auto shifted = Report();

    ASSERT_EQ(ordinary.size(), shifted.size());
    int levelsSeen = 0;
    for (const auto& [name, lines] : ordinary) {
      SCOPED_TRACE(name);
      ASSERT_EQ(shifted.count(name), 1u);
      const auto& other = shifted.at(name);
      ASSERT_EQ(lines.size(), other.size());
      const bool figure = name.size() > 4 && (name.ends_with(".PZK") || name.ends_with(".pzk"));
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == other[i]) continue;
        // A figure places a text by its width, and a level of the other
        // datum is wider: its records keep their kind.
        if (figure && IsRecord(lines[i])) {
          EXPECT_EQ(lines[i].substr(0, 2), other[i].substr(0, 2)) << lines[i] << "\n" << other[i];
          continue;
        }
        const DatumCut a = CutAtNumbers(lines[i]), b = CutAtNumbers(other[i]);
        ASSERT_EQ(a.text, b.text) << lines[i] << "\n" << other[i];
        ASSERT_EQ(a.numbers.size(), b.numbers.size()) << lines[i] << "\n" << other[i];
        for (std::size_t k = 0; k < a.numbers.size(); ++k) {
          if (a.numbers[k] == b.numbers[k]) continue;
          // A level, printed to the millimetre.
          EXPECT_NEAR(b.numbers[k] - a.numbers[k], kDatumShift, 1e-6) << lines[i] << "\n" << other[i];
          ++levelsSeen;
        }
      }
    }
    // The design conditions and the figures print the levels.
    EXPECT_GT(levelsSeen, 20);
  }
}

}  // namespace
