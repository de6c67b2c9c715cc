// Levels are absolute and free: a case whose every level lies higher or
// lower by the same amount (another datum) passes the input check and
// gives the same report, with every printed level moved by that amount and
// every other number the same, under both methods, on every whole case of
// the tests, whether the levels end up above or below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "support/ValidCase.h"
#include "support/TestLastRun.h"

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

// A figure's records with each run of consecutive line and arrow records
// along one straight line joined into one (an arrow where any piece is
// one): a line leaves off where it runs through a text written before it,
// and a level of the other datum, wider, may stand where another line runs.
std::vector<std::string> JoinCutLines(const std::vector<std::string>& lines) {
  std::vector<std::string> joined;
  double a[4] = {};  // the first piece of the run
  bool inRun = false;
  for (const std::string& line : lines) {
    const bool stroke = (line.starts_with("L ") || line.starts_with("Y ")) && IsRecord(line);
    double p[4] = {};
    if (stroke) {
      const DatumCut c = CutAtNumbers(line.substr(2));
      for (int k = 0; k < 4 && k < static_cast<int>(c.numbers.size()); ++k) p[k] = c.numbers[k];
    }
    if (stroke && inRun) {
      // Both ends within 1.5 units of the run's line.
      const double dx = a[2] - a[0], dy = a[3] - a[1], n = std::hypot(dx, dy);
      const auto off = [&](double x, double y) { return std::fabs((x - a[0]) * dy - (y - a[1]) * dx) / n; };
      if (n > 0 && off(p[0], p[1]) <= 1.5 && off(p[2], p[3]) <= 1.5) {
        if (line[0] == 'Y') joined.back() = "Y (joined)";
        continue;
      }
    }
    inRun = stroke;
    if (stroke) std::copy(p, p + 4, a);
    joined.push_back(stroke ? std::string(1, line[0]) + " (joined)" : line);
  }
  return joined;
}

using Files = std::map<std::string, std::vector<std::string>>;

// Every level the case holds moved by shift; a blank stays blank.
void ShiftLevels(DesignCase& b, double shift) {
  auto moved = [shift](double v) { return v == Numerics::NoValue ? v : v + shift; };
  for (std::int32_t item : {0, 1, 3, 4, 5}) b.Set形状標高(static_cast<形状標高項目>(item), moved(b.形状標高(static_cast<形状標高項目>(item))));
  for (std::int32_t item = 0; item <= 3; ++item) b.Set潮位(static_cast<潮位項目>(item), moved(b.潮位(static_cast<潮位項目>(item))));
  for (std::int16_t profile : {0, 1})
    for (std::int16_t i = 0; i < b.荷重土圧数(profile); ++i)
      b.Set荷重土圧(i, profile + 1, moved(b.荷重土圧(i, profile + 1)));
  for (std::int16_t i = 0; i <= 1; ++i)
    for (std::int32_t key : {1, 2}) b.Set荷重残留水圧(i, key, moved(b.荷重残留水圧(i, key)));
  for (std::int16_t i = 0; i <= 2; ++i) b.Set荷重引波圧(i, 1, moved(b.荷重引波圧(i, 1)));
  b.Setけん引位置(moved(b.けん引位置()));
  b.SetDsLv(moved(b.DsLv()));
}

class ShiftedDatum : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    // The program-wide values of the engine's whole cases.
    Session::CurrentCase().Installation().barSizeLimit = 5;
  }

  // The report's files by name, each as its lines.
  Files Report() {
    DisownResults();
    TestReportState().writtenRevision = 0;
    platform->ui.messages.clear();
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written) << (o.failure ? o.failure->Message() : "");
    EXPECT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
    Files files;
    for (const std::string& name : AllFiles()) files[name] = Lines(name);
    return files;
  }

  // The same report but for the levels, each moved by shift; returns how
  // many printed numbers were levels.
  static int ExpectSameButLevels(const Files& ordinary, const Files& shifted, double shift) {
    EXPECT_EQ(ordinary.size(), shifted.size());
    int levelsSeen = 0;
    for (const auto& [name, ordinaryLines] : ordinary) {
      SCOPED_TRACE(name);
      if (shifted.count(name) != 1) {
        ADD_FAILURE() << "missing";
        continue;
      }
      const bool figure = name.size() > 4 && (name.ends_with(".PZK") || name.ends_with(".pzk"));
      // A figure places a text by its width, and a level of the other
      // datum may be wider: its records keep their kind, a line cut at a
      // text counted as one.
      const std::vector<std::string> lines = figure ? JoinCutLines(ordinaryLines) : ordinaryLines;
      const std::vector<std::string> other = figure ? JoinCutLines(shifted.at(name)) : shifted.at(name);
      EXPECT_EQ(lines.size(), other.size());
      if (lines.size() != other.size()) continue;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == other[i]) continue;
        if (figure && IsRecord(lines[i])) {
          EXPECT_EQ(lines[i].substr(0, 2), other[i].substr(0, 2)) << lines[i] << "\n" << other[i];
          continue;
        }
        const DatumCut a = CutAtNumbers(lines[i]), b = CutAtNumbers(other[i]);
        EXPECT_EQ(a.text, b.text) << lines[i] << "\n" << other[i];
        EXPECT_EQ(a.numbers.size(), b.numbers.size()) << lines[i] << "\n" << other[i];
        if (a.text != b.text || a.numbers.size() != b.numbers.size()) continue;
        for (std::size_t k = 0; k < a.numbers.size(); ++k) {
          if (a.numbers[k] == b.numbers[k]) continue;
          // A level, printed to the millimetre.
          EXPECT_NEAR(b.numbers[k] - a.numbers[k], shift, 1e-6) << lines[i] << "\n" << other[i];
          ++levelsSeen;
        }
      }
    }
    return levelsSeen;
  }

  // Levels of whole quarters of a metre, so that a difference of two of
  // them is the same number under either datum; the dynamic water pressure
  // of the seismic case with them.
  void Levels(double shift) {
    DesignCase& b = Block();
    b.Set形状標高(形状標高項目::天端高, 1.5 + shift);
    b.Set形状標高(形状標高項目::盛土高, 1.5 + shift);
    b.Set形状標高(形状標高項目::ブロック据付高, -3.5 + shift);
    b.Set潮位(潮位項目::HWL, 1.25 + shift);
    b.Set潮位(潮位項目::LWL, -0.5 + shift);  // the residual water's 10 kN/m2 is a head of 1 m
    b.Set潮位(潮位項目::RWL, 0.5 + shift);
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
    const auto ordinary = Report();

    Levels(kDatumShift);
    const auto shifted = Report();

    // The design conditions and the figures print the levels.
    EXPECT_GT(ExpectSameButLevels(ordinary, shifted, kDatumShift), 20);
  }
}

// The whole cases of the engine's and of the allowable-stress tests, each
// under both methods and under both second-case patterns (1 seismic, 2
// pull-back), calculated at their own datum and with every level 10 m
// lower and 10 m higher: the levels of the lower datum lie below 0 where
// the case's lay above it.
TEST_F(ShiftedDatum, EveryWholeCaseGivesTheSameResultsTenMetresLowerOrHigher) {
  for (const WholeCases::Row& row : WholeCases::kRows) {
    for (std::int16_t pattern : {1, 2}) {
      for (std::int16_t method : {0, 1}) {
        SCOPED_TRACE(testing::Message() << row.name << ", pattern " << pattern << ", method " << method);
        WholeCases::Set(row, pattern, method);
        const Files ordinary = Report();
        if (HasFailure()) return;
        for (double shift : {-10.0, 10.0}) {
          SCOPED_TRACE(testing::Message() << "shift " << shift);
          WholeCases::Set(row, pattern, method);
          ShiftLevels(Block(), shift);
          const Files shifted = Report();
          EXPECT_GT(ExpectSameButLevels(ordinary, shifted, shift), 10);
          if (HasFailure()) return;
        }
      }
    }
  }
}

// A second backfill layer with the unit weights of the first is the same
// backfill: the load on the base slab is that of the one layer at every
// check position and at the heel, with the boundary above or below the
// residual water, at a datum whose levels lie above or below 0.
TEST_F(ShiftedDatum, ASecondBackfillLayerOfTheSameSoilChangesNothing) {
  for (std::int16_t method : {0, 1}) {
    for (double shift : {0.0, -10.0}) {
      for (double boundary : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "method " << method << ", shift " << shift << ", boundary " << boundary);
        Block().FileNew();
        MakeValidCase({0, 0, 1, method});
        DesignCase& b = Block();
        // Fill at 1.5, R.W.L 0.4, slab top -3.0.
        ShiftLevels(b, shift);
        const std::int16_t heel = static_cast<std::int16_t>(b.検討底盤() + 1);
        auto loads = [&] {
          std::vector<double> q;
          for (std::int32_t key : {16, 32}) {
            for (std::int16_t np = 0; np <= heel; ++np) {
              const std::int16_t n = static_cast<std::int16_t>(np + 1);
              q.push_back(b.底盤上載荷重(np, b.comp底盤位置(n), key));
            }
            q.push_back(b.底盤上載荷重(heel, b.寸法(寸法項目::全奥行), key));
          }
          return q;
        };
        const std::vector<double> one = loads();
        b.Set土圧B層(true);
        b.Set形状標高(形状標高項目::裏込土境界線1, boundary + shift);
        for (std::int32_t k = 0; k <= 2; ++k) b.Set単重(static_cast<単重項目>(6 + k), b.単重(static_cast<単重項目>(3 + k)));
        EXPECT_EQ(loads(), one);
      }
    }
  }
}

}  // namespace
