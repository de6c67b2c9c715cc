// A design saved by an old version in gravitational units (tf, tf/m2,
// tf/m3, kgf/cm2) opens in SI and calculates as the design entered in SI:
// a whole case written as each old layout wrote it (version 100, 200, 201
// and 202 to 299), its forces, weights, pressures and stresses in the old
// units, gives the report of the SI case, byte for byte. The SI case is
// taken as the old layout holds it: what an old file has no place for
// takes the value the reader gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileTestSupport.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "reports/WholeCases.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;

constexpr double kG = 9.80665;

// The first line where two files differ, as the two lines.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0, line = 1;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    if (a[i] == '\n') ++line;
    ++i;
  }
  auto around = [i](const std::string& s) {
    const std::size_t from = s.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t start = from == std::string::npos ? 0 : from + 1;
    return s.substr(start, s.find('\n', i) - start);
  };
  return "line " + std::to_string(line) + ":\n" + around(a) + "\n" + around(b);
}

std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// The case as a file of the version holds it: the reader's values for
// what that version did not write (the files in gravitational units are
// all older than 300).
void AsVersion(DesignCase& b, int version) {
  // What a new case holds: four earth-pressure points, no pull-back
  // reaction, no pull-back surcharge, the second counterfort cover 12 cm,
  // the hanging-bar factors γf and γi 1.0.
  if (version < 200) {
    b.Set荷重土圧数(1, 4);
    for (std::int16_t i = 0; i <= 2; ++i) b.Set荷重地盤反力(static_cast<地盤反力項目>(i), 64, Numerics::NoValue);
  }
  if (version < 201) b.Set上載荷重(64, 0);
  b.Setかぶり(かぶり項目::扶壁有効かぶり2段目, 12);
  // One profile for both cases outside the pull-back pattern.
  if (b.検討パターン() != 2) {
    for (std::int16_t i = 0; i < std::min(b.荷重土圧数(0), b.荷重土圧数(1)); ++i) b.Set荷重土圧(i, 2, b.荷重土圧(i, 1));
    for (std::int16_t i = 0; i <= 1; ++i) {
      b.Set荷重残留水圧(i, 2, b.荷重残留水圧(i, 1));
      b.Set荷重残留水圧(i, 256, b.荷重残留水圧(i, 128));
    }
  }
  b.Set丸めSw(1);
  b.Set底版前壁摩擦力常時(0);
  b.Set底版前壁摩擦力地震(0);
  b.Set底版背面土圧常時(0);
  b.Set底版背面土圧地震(0);
  for (限界状態項目 k : k限界状態)
    for (荷重ケース項目 kase : k荷重ケース) {
      const bool ultimateNormal = k == 限界状態項目::終局 && kase == 荷重ケース項目::常時;
      b.SetGfDv(k, kase, ultimateNormal ? 0.9 : 1.0);
      b.SetGfDf(k, kase, ultimateNormal ? 1.1 : 1.0);
      b.SetGfPu(k, kase, 1.0);
    }
  b.Set吊筋γf(1.0);
  b.Set吊筋γi(1.0);
  b.SetK2007Sw(0);
  b.Set土圧B層(false);
  b.Set土圧C層(false);
  b.Set形状標高(形状標高項目::裏込土境界線1, b.形状標高(形状標高項目::ブロック据付高));
  b.Set形状標高(形状標高項目::裏込土境界線2, b.形状標高(形状標高項目::ブロック据付高));
  for (std::int32_t k = 0; k <= 2; ++k) {
    b.Set単重(static_cast<単重項目>(6 + k), b.単重(static_cast<単重項目>(3 + k)));
    b.Set単重(static_cast<単重項目>(9 + k), b.単重(static_cast<単重項目>(3 + k)));
  }
  b.Set吊筋降伏強度Sw(1);
  b.Set扶壁二枚単純ばりSw(0);
  b.SetWlim(Wlim項目::下外筋, 0.0035);
  b.SetWlim(Wlim項目::上内筋, 0.004);
  b.Set限界状態揚圧力考慮(false);
  b.Set限界状態荷重揚圧力(揚圧力項目::揚圧力強度, 0);
  b.Set限界状態荷重揚圧力(揚圧力項目::フーチングからの距離, 0);
  for (限界状態項目 state : k限界状態) {
    b.SetGmC(state, 荷重ケース項目::地震時引き波時, b.GmC(state, 荷重ケース項目::常時));
    b.SetGmS(state, 荷重ケース項目::地震時引き波時, b.GmS(state, 荷重ケース項目::常時));
  }
}

// The lines of the current file (166, or 168 under the pull-back pattern)
// as the version wrote them in gravitational units: the values the old
// program kept in tf, tf/m2, tf/m3 and kgf/cm2 divided back by its
// factors, then the items and lines that version did not write left out.
std::vector<std::string> OldFile(std::vector<std::string> l, int version, int standard, int pattern) {
  const int shift = pattern == 2 ? 2 : 0;  // the two pull-back lines after line 56
  auto line = [&](int n) -> std::string& { return l.at(static_cast<std::size_t>(n - 1 + (n > 56 ? shift : 0))); };
  auto edit = [&](int n, auto change) {
    auto items = Split(line(n));
    change(items);
    line(n) = Join(items);
  };
  auto divide = [](std::string& item, double by, bool enteredOnly) {
    const double v = std::stod(item);
    if (!enteredOnly || v > Numerics::NoValue) item = Number(v / by);
  };
  const bool port = standard == 0;

  edit(2, [&](auto& items) { items[0] = std::to_string(version * 10 + standard); });
  // kgf/cm2 = N/mm2 x 100 / 9.8
  for (int n : {5, 6})
    edit(n, [&](auto& items) {
      for (auto& item : items) divide(item, 9.8 / 100, false);
    });
  edit(8, [&](auto& items) {
    for (auto& item : items) divide(item, kG, false);
  });
  edit(13, [&](auto& items) {
    divide(items[0], port ? 9.81 : kG, false);
    divide(items[1], port ? 9.81 : kG, false);
    divide(items[2], 9.81, false);
  });
  edit(14, [&](auto& items) {
    divide(items[0], port ? 9.8 : kG, false);
    divide(items[1], port ? 9.8 : kG, false);
  });
  for (int n = 22; n <= 30; ++n)
    edit(n, [&](auto& items) {
      // Before version 302 the second case stood in the third item.
      if (pattern != 2) items[2] = items[4];
      for (int k : {1, 2, 4}) divide(items[k], kG, true);
    });
  for (int n : {31, 32})
    edit(n, [&](auto& items) {
      for (int k : {1, 3}) divide(items[k], kG, true);
    });
  for (int n : {33, 34, 35}) edit(n, [&](auto& items) { divide(items[1], kG, false); });
  for (int n : {36, 37})
    edit(n, [&](auto& items) {
      for (auto& item : items) divide(item, kG, true);
    });
  edit(39, [&](auto& items) { divide(items[0], kG, false); });
  edit(57, [&](auto& items) { divide(items[0], kG, false); });
  // Before version 202 the depth of line 16 includes the footing.
  if (version < 202) {
    const std::int16_t shape = static_cast<std::int16_t>(std::stoi(line(15)));
    const double footing = std::stod(Split(line(19))[0]);
    edit(16, [&](auto& items) {
      if (shape == 0 || shape == 1) items[2] = Number(std::stod(items[2]) + footing);
    });
  }

  auto dropItem = [&](int n, std::size_t item) { edit(n, [&](auto& items) { items.erase(items.begin() + item); }); };
  if (version < 201) dropItem(8, 2);
  dropItem(12, 1);
  if (version < 200) {
    dropItem(21, 1);
    for (int n = 36; n <= 38; ++n) dropItem(n, 2);
  }
  // Whole lines from line 75 on, from the back so that the numbers stay.
  auto dropLines = [&](int first, int last) {
    l.erase(l.begin() + (first - 1 + shift), l.begin() + (last + shift));
  };
  dropLines(148, 166);
  dropLines(75, 76);
  return l;
}

class GravitationalFile : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    Session::CurrentCase().Installation().barSizeLimit = 5;
  }

  std::map<std::string, std::string> Report() {
    DisownResults();
    TestReportState().writtenRevision = 0;
    platform->ui.messages.clear();
    const ReportRun::Outcome o = ReportRun::Calculate(Session::CurrentCase(), TestLastRun(), TestReportState());
    EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written)
        << (o.failure ? o.failure->Message() : platform->ui.Texts().empty() ? "" : platform->ui.Texts().front());
    std::map<std::string, std::string> files;
    for (const std::string& name : AllFiles()) files[name] = Bytes(name);
    return files;
  }

  // The case's report, and that of the case read from its file of the
  // version in the old units, the same (both files of one name: the
  // report's stamp line names the case's file).
  void ExpectFromOldFile(int version) {
    DesignCase& b = Block();
    std::string path = (tempDir / "case.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), b, changes, path, TextExportValuesOf(b, TestLastRun().results.get(), TestHangingBars())));
    const auto expected = Report();
    if (HasFailure()) return;
    const auto old = tempDir / "case.ZAV";
    WriteLines(old, OldFile(ReadLinesOf(path), version, b.設計基準仕様(), b.検討パターン()));
    b.FileNew();
    LoadDataFile(WindowFileDialogue(), b, changes, old.string());
    ASSERT_EQ(b.PathName(), old.string());
    const auto read = Report();
    ASSERT_EQ(read.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
      ASSERT_EQ(read.count(name), 1u) << name;
      EXPECT_TRUE(read.at(name) == bytes) << name << " " << FirstDifference(bytes, read.at(name));
    }
  }
};

TEST_F(GravitationalFile, EveryWholeCaseOfTheOldVersionsGivesTheSIReport) {
  // Versions from 200 on, which hold the point count of the second profile
  // and the pull-back reaction of the whole cases.
  for (const WholeCases::Row& row : WholeCases::kRows) {
    for (std::int16_t pattern : {1, 2}) {
      for (int version : {200, 201, 299}) {
        SCOPED_TRACE(testing::Message() << row.name << ", pattern " << pattern << ", version " << version);
        WholeCases::Set(row, pattern, row.method);
        AsVersion(Block(), version);
        ExpectFromOldFile(version);
        if (HasFailure()) return;
      }
    }
  }
}

// Version 100: one point count for both profiles (the four points of the
// case) and no pull-back reaction, under both methods; and the unit
// weights by the factors and units of either design standard.
TEST_F(GravitationalFile, TheFirstVersionAndEitherDesignStandard) {
  for (std::int16_t method : {0, 1}) {
    for (std::int16_t standard : {0, 1}) {
      for (int version : {100, 299}) {
        SCOPED_TRACE(testing::Message() << "method " << method << ", standard " << standard << ", version " << version);
        Block().FileNew();
        MakeValidCase({0, 0, 1, method});
        Block().Set設計基準仕様(standard);
        Block().Setけん引力(5.0);
        Block().Setけん引位置(Block().潮位(潮位項目::RWL));
        AsVersion(Block(), version);
        ExpectFromOldFile(version);
        if (HasFailure()) return;
      }
    }
  }
}

// A file of version 201 written by hand in the old units, the pull-back
// pattern under the allowable stress method (its pull-back surcharge on the
// line of the two others), and the case typed in SI with every value
// converted by hand (tf x 9.80665 to 0.001; under the port standard unit
// weights of concrete and sea water x 9.81 to 0.1, of soil x 9.8 to 1,
// stresses kgf/cm2 / 100 x 9.8 to 1 or 0.1): the same report.
TEST_F(GravitationalFile, AHandWrittenVersion201FileGivesTheSICase) {
  DesignCase& b = Block();
  b.FileNew();
  MakeValidCase({0, 0, 2, 0});
  // tf/m2: 1.0, 0.5, 1.02.
  b.Set上載荷重(16, 9.807);
  b.Set上載荷重(32, 4.903);
  b.Set上載荷重(64, 10.003);
  // tf/m3: 2.3, 2.45, 1.03; soil 1.8 and 1.0.
  const double weight[5] = {22.6, 24.0, 10.1, 18.0, 10.0};
  for (std::int32_t k = 0; k < 5; ++k) b.Set単重(static_cast<単重項目>(k), weight[k]);
  // kgf/cm2: 240, 80, 3.9, 18; 1800, 1600, 1000.
  const double stress[7] = {24, 8, 0.4, 1.8, 176, 157, 98};
  for (std::int32_t k = 0; k < 7; ++k) b.Set許容応力度(static_cast<許容応力度項目>(k), stress[k]);
  // tf/m2: 0, 1.2, 1.2, 3.1 normal; 0, 1.8, 1.8, 4.1 pull-back.
  const double normal[4] = {0, 11.768, 11.768, 30.401}, second[4] = {0, 17.652, 17.652, 40.207};
  for (std::int16_t i = 0; i < 4; ++i) {
    b.Set荷重土圧(i, 16, normal[i]);
    b.Set荷重土圧(i, 64, second[i]);
  }
  b.Set荷重残留水圧(1, 128, 9.807);  // 1.0
  b.Set荷重残留水圧(1, 256, 9.807);
  for (std::int32_t key : {16, 32, 64}) {
    b.Set荷重地盤反力(地盤反力項目::前端強度, key, 117.68);  // 12
    b.Set荷重地盤反力(地盤反力項目::後端強度, key, 58.84);   // 6
  }
  b.Set荷重引波圧(1, 128, 7.845);  // 0.8
  b.Set荷重引波圧(2, 128, 7.845);
  b.Setけん引力(4.903);  // 0.5 tf/m
  b.Setけん引位置(b.潮位(潮位項目::RWL));
  AsVersion(b, 201);

  std::string path = (tempDir / "case.VT2").string();
  ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), b, changes, path, TextExportValuesOf(b, TestLastRun().results.get(), TestHangingBars())));
  const auto expected = Report();
  if (HasFailure()) return;

  std::vector<std::string> l = ReadLinesOf(path);
  ASSERT_EQ(l.size(), 168u);
  auto set = [&](int n, std::size_t item, const std::string& text) {
    auto items = Split(l.at(static_cast<std::size_t>(n - 1)));
    items.at(item) = text;
    l.at(static_cast<std::size_t>(n - 1)) = Join(items);
  };
  auto line = [&](int n, const std::string& text) { l.at(static_cast<std::size_t>(n - 1)) = text; };
  set(2, 0, "2010");
  line(5, "240,80,3.9,18");
  line(6, "1800,1600,1000");
  line(8, "1,0.5,1.02");
  line(12, Split(l.at(11)).at(0));  // one counterfort cover before 301
  line(13, "2.3,2.45,1.03");
  line(14, "1.8,1");
  set(16, 2, "5");  // the depth with the 1.0 m footing before 202
  const char* earth[4][2] = {{"0", "0"}, {"1.2", "1.8"}, {"1.2", "1.8"}, {"3.1", "4.1"}};
  for (int i = 0; i < 4; ++i) {
    set(22 + i, 1, earth[i][0]);
    set(22 + i, 4, earth[i][1]);
  }
  set(32, 1, "1");
  set(32, 3, "1");
  set(34, 1, "0.8");
  set(35, 1, "0.8");
  line(36, "12,12,12");
  line(37, "6,6,6");
  line(59, "0.5");  // the traction, two lines lower under the pull-back pattern
  l.erase(l.begin() + 149, l.end());  // from line 148 on
  l.erase(l.begin() + 76, l.begin() + 78);  // lines 75 and 76
  const auto old = tempDir / "case.ZAV";
  WriteLines(old, l);
  b.FileNew();
  LoadDataFile(WindowFileDialogue(), b, changes, old.string());
  ASSERT_EQ(b.PathName(), old.string());
  EXPECT_NEAR(b.上載荷重(64), 10.003, 1e-9);
  const auto read = Report();
  ASSERT_EQ(read.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(read.count(name), 1u) << name;
    EXPECT_TRUE(read.at(name) == bytes) << name << " " << FirstDifference(bytes, read.at(name));
  }
}

}  // namespace
