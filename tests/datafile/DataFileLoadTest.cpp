#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <tuple>
#include <utility>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "datafile/FieldSettings.h"
#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "program/ProgramState.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

// The messages shown but the note of values out of their ranges, which
// the open adds where a fixture's values (SI values read as tonnes, a
// fresh case's empty bar places) fall outside them.
std::vector<std::string> WithoutRangeNote(const std::vector<std::string>& texts) {
  std::vector<std::string> kept;
  for (const auto& t : texts)
    if (t.find(" には、入力できる範囲の外の値があります") == std::string::npos) kept.push_back(t);
  return kept;
}


using namespace datafile_test;
constexpr double NV = Numerics::NoValue;

// A case with values other than the defaults on every gated line.
std::vector<std::string> MarkedLines() {
  auto l = FreshCaseLines();
  l[3 - 1] = "5.5,-4.25,3";
  l[8 - 1] = "12,6,3";
  l[12 - 1] = "8.5,12.5";
  l[14 - 1] = "18.5,9.5";
  l[15 - 1] = "0";
  l[16 - 1] = "5,6.5,3.5";
  l[19 - 1] = "1.5,0.5,0.25";
  l[21 - 1] = "3,5";
  l[22 - 1] = "2.5,-10,-7,2,-12";
  l[31 - 1] = "-1,-5,-2,-6";
  l[36 - 1] = "80,90,-70";
  l[73 - 1] = "1.35,1.05,1.25";
  l[75 - 1] = "1.1,1.2,1.4";
  l[138 - 1] = "19.5,1";
  l[148 - 1] = "0";
  l[149 - 1] = "1,2,3,4";
  l[150 - 1] = "1.15";
  l[152 - 1] = "0.95,1,1";
  l[154 - 1] = "1.2,1,1";
  l[156 - 1] = "1";
  l[157 - 1] = "#TRUE#,#TRUE#";
  l[158 - 1] = "-1,-2";
  l[159 - 1] = "17,9,19";
  l[160 - 1] = "16,8,18";
  l[161 - 1] = "0";
  l[162 - 1] = "1";
  l[163 - 1] = "0.004,0.005";
  l[164 - 1] = "#TRUE#,2,0.5";
  l[165 - 1] = "1.1,1,1";
  return l;
}

class DataFileLoad : public ProgramFixture {
 protected:
  std::string Write(const std::string& name, const std::vector<std::string>& lines) {
    const auto path = tempDir / name;
    WriteLines(path, lines);
    return path.string();
  }
  DesignCase& Load(const std::string& path) {
    LoadDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path);
    return Session::CurrentCase();
  }
  // A freshly started program with a case titled "open case" and no
  // message shown yet.
  DesignCase& OpenCase() {
    ProgramState::ResetProgram();
    platform->ui.messages.clear();
    DesignCase& bi = Session::CurrentCase();
    bi.Set業務名称("open case");
    return bi;
  }
};

TEST_F(DataFileLoad, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set業務名称("open case");
  bi.SetPathName("/work/open.VT2");
  Session::CurrentCase().FrontWallBarKind1[0][0] = 4;
  const std::string missing = (tempDir / "missing.VT2").string();
  EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), bi, changes, missing));
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text, missing + " ﾌｧｲﾙを開けません。\n原因: " + missing + " がありません。");
  EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
  EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
  EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
  EXPECT_EQ(bi.業務名称(), "open case");
  EXPECT_EQ(bi.PathName(), "/work/open.VT2");
  EXPECT_TRUE(changes.Modified(bi));
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 4);

  // A folder of that name cannot be read either.
  const std::string folder = (tempDir / "folder.VT2").string();
  std::filesystem::create_directory(folder);
  LoadDataFile(WindowFileDialogue(), bi, changes, folder);
  ASSERT_EQ(platform->ui.messages.size(), 2u);
  EXPECT_EQ(platform->ui.messages[1].text, folder + " ﾌｧｲﾙを開けません。\n原因: " + folder + " はフォルダーです。");
  EXPECT_EQ(bi.業務名称(), "open case");

  // Nor a named pipe without a writer or a device that never ends: refused
  // at once (were they read, the reading would wait or go on for ever; the
  // alarm then ends the child, and the test fails instead of hanging).
  UseThreadsafeDeathTests();
  const std::string pipe = (tempDir / "pipe.VT2").string();
  EXPECT_EXIT(
      {
        ::alarm(60);
        if (::mkfifo(pipe.c_str(), 0644) != 0) ::_exit(2);
        platform->ui.messages.clear();
        bool refused = true;
        for (const std::string& path : {pipe, std::string("/dev/zero")}) {
          refused = refused && !LoadDataFile(WindowFileDialogue(), bi, changes, path) && !LoadDataFile(WindowFileDialogue(), bi, changes, path) &&
                    platform->ui.Texts() == std::vector<std::string>(2, path + " ﾌｧｲﾙを開けません。\n原因: " + path +
                                                                                 " はファイルではなく、パイプまたはデバイスです。") &&
                    bi.業務名称() == "open case";
          platform->ui.messages.clear();
        }
        ::_exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The file opened is the one named, blanks and all: a name ending (or
// beginning) in a blank is its own file beside the name without it, and
// one that is not there is said missing by the name given, whatever stands
// beside it.
TEST_F(DataFileLoad, TheFileOpenedIsTheOneNamedBlanksAndAll) {
  auto titled = [](const std::string& title) {
    auto l = FreshCaseLines();
    l[0] = "\"" + title + "\"";
    return l;
  };
  Write("case.VT2", titled("空白なし"));
  Write("case.VT2 ", titled("空白ひとつ"));
  Write("case.VT2  ", titled("空白ふたつ"));
  Write(" case.VT2", titled("前に空白"));
  Write("only.VT2", titled("空白なし"));
  const struct {
    const char* name;
    const char* title;  // nullptr: not there
  } rows[] = {{"case.VT2", "空白なし"}, {"case.VT2 ", "空白ひとつ"}, {"case.VT2  ", "空白ふたつ"},
              {" case.VT2", "前に空白"}, {"only.VT2 ", nullptr}};
  for (const auto& r : rows) {
    SCOPED_TRACE("「" + std::string(r.name) + "」");
    DesignCase& bi = OpenCase();
    const std::string path = (tempDir / r.name).string();
    EXPECT_EQ(LoadDataFile(WindowFileDialogue(), bi, changes, path), r.title != nullptr);
    if (r.title) {
      EXPECT_TRUE(platform->ui.messages.empty()) << platform->ui.Texts().front();
      EXPECT_EQ(bi.業務名称(), r.title);
      EXPECT_EQ(bi.PathName(), path);
    } else {
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{path + " ﾌｧｲﾙを開けません。\n原因: " + path + " がありません。"});
      EXPECT_EQ(bi.業務名称(), "open case");
    }
  }
}

TEST_F(DataFileLoad, ARoundTripKeepsEveryStoredFieldAndClearsTheFlags) {
  for (const auto& f : FieldSettings()) f.set(Session::CurrentCase());
  Session::CurrentCase().Set検討パターン(2);
  const std::string first = (tempDir / "first.VT2").string();
  std::string path = first;
  SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
  // The key-32 column of the earth pressure and the two pull-back values
  // are reached through the file only.
  auto lines = ReadLinesOf(first);
  ASSERT_EQ(lines.size(), 168u);
  lines[22 - 1] = "0.5,1,7.25,0.5,2";
  lines[57 - 1] = "\"引波, \"\"予備\"\"\"";
  lines[58 - 1] = "-2.5";
  WriteLines(first, lines);
  const std::string bytes = ReadBytes(first);

  ProgramState::ResetProgram();
  DesignCase& bi = Session::CurrentCase();
  bi.SetEdited(true);
  TestReportState().WrittenFor(bi);
  CountResults();
  LoadDataFile(WindowFileDialogue(), bi, changes, first);
  EXPECT_FALSE(changes.Modified(bi));
  EXPECT_FALSE(TestReportState().IsWrittenFor(bi));
  EXPECT_FALSE(ResultsCount());
  EXPECT_EQ(bi.PathName(), first);
  EXPECT_EQ(bi.寸法(寸法項目::扶壁間長), 3);
  EXPECT_EQ(Session::CurrentCase().CounterfortBarKind[2][1], 5);

  path = (tempDir / "second.VT2").string();
  SaveDataFile(WindowFileDialogue(), bi, changes, path, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
}

TEST_F(DataFileLoad, TheVersionCodeGivesTheStandardAndTheVersion) {
  auto l = FreshCaseLines();
  l[1] = "3111,1,#FALSE#,#FALSE#";
  DesignCase& bi = Load(Write("a.VT2", l));
  EXPECT_EQ(bi.設計基準仕様(), 1);
  EXPECT_EQ(bi.単重(単重項目::無筋コンクリート), 22.6);  // version 311: no conversion

  // A one-digit code is the standard itself, in a file of version 100,
  // which holds gravitational units.
  l = OlderFile(FreshCaseLines(), 100, 1);
  l[13 - 1] = "2.3,2.5,1.03";
  DesignCase& old = Load(Write("b.ZAV", l));
  EXPECT_EQ(old.設計基準仕様(), 1);
  EXPECT_NEAR(old.単重(単重項目::無筋コンクリート), 22.555, 1e-12);
  EXPECT_EQ(old.丸めSw(), 1);
}

struct Gate {
  int version;  // the first version that holds the items
  const char* what;
  std::function<void(DesignCase&, bool reached)> check;
};

TEST_F(DataFileLoad, EachVersionGateReadsItsItemsOrGivesItsDefaults) {
  const Gate gates[] = {
      // Before version 200 one count stood for both profiles.
      {200, "second point count and pull-back reaction",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.荷重土圧数(1), r ? 5 : 3);
         EXPECT_EQ(c.荷重地盤反力(地盤反力項目::前端強度, 64), r ? -70 : NV);
       }},
      // In tf/m2 before version 300: 3 x 9.80665 = 29.41995.
      {201, "pull-back surcharge", [](DesignCase& c, bool r) { EXPECT_NEAR(c.上載荷重(64), r ? 29.42 : 0, 1e-9); }},
      {202, "depth without the footing",
       [](DesignCase& c, bool r) { EXPECT_EQ(c.寸法(寸法項目::奥行長), r ? 3.5 : 3.5 - 1.5); }},
      {301, "second counterfort cover", [](DesignCase& c, bool r) { EXPECT_EQ(c.かぶり(かぶり項目::扶壁有効かぶり2段目), r ? 12.5 : 12); }},
      {302, "two profiles",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.荷重土圧(0, 2), r ? 2 : 2.5);
         EXPECT_EQ(c.荷重土圧(0, 64), r ? -12 : -7);
         EXPECT_EQ(c.荷重土圧(0, 16), -10);
         EXPECT_EQ(c.荷重残留水圧(0, 2), r ? -2 : -1);
         EXPECT_EQ(c.荷重残留水圧(0, 256), r ? -6 : -5);
       }},
      {303, "rounding rule, friction, factors",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.丸めSw(), r ? 0 : 1);
         EXPECT_EQ(c.底版前壁摩擦力常時(), r ? 1 : 0);
         EXPECT_EQ(c.底版前壁摩擦力地震(), r ? 2 : 0);
         EXPECT_EQ(c.底版背面土圧常時(), 0);
         EXPECT_EQ(c.底版背面土圧地震(), r ? 4 : 0);
         EXPECT_EQ(c.吊筋γf(), r ? 1.15 : 1.0);
         EXPECT_EQ(c.GfDv(限界状態項目::終局, 荷重ケース項目::常時), 0.9);
         EXPECT_EQ(c.GfDf(限界状態項目::終局, 荷重ケース項目::常時), r ? 1.2 : 1.1);
       }},
      {304, "edition", [](DesignCase& c, bool r) { EXPECT_EQ(c.K2007Sw(), r ? 1 : 0); }},
      {305, "backfill layers",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.土圧B層(), r);
         EXPECT_EQ(c.土圧C層(), r);
         EXPECT_EQ(c.形状標高(形状標高項目::裏込土境界線1), r ? -1 : -4.25);
         EXPECT_EQ(c.形状標高(形状標高項目::裏込土境界線2), r ? -2 : -4.25);
         const double layer[6] = {17, 9, 19, 16, 8, 18};
         const double a[3] = {18.5, 9.5, 19.5};
         for (int k = 0; k < 6; ++k) EXPECT_EQ(c.単重(static_cast<単重項目>(6 + k)), r ? layer[k] : a[k % 3]) << k;
       }},
      {306, "yield strength", [](DesignCase& c, bool r) { EXPECT_EQ(c.吊筋降伏強度Sw(), r ? 0 : 1); }},
      {307, "two counterforts fixed", [](DesignCase& c, bool r) { EXPECT_EQ(c.扶壁二枚単純ばりSw(), r ? 1 : 0); }},
      {308, "crack width",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.Wlim(Wlim項目::下外筋), r ? 0.004 : 0.0035);
         EXPECT_EQ(c.Wlim(Wlim項目::上内筋), r ? 0.005 : 0.004);
       }},
      {309, "back earth pressure, normal case; friction factor",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.底版背面土圧常時(), r ? 3 : 0);
         EXPECT_EQ(c.底版背面土圧地震(), 4);
         EXPECT_EQ(c.GfDv(限界状態項目::終局, 荷重ケース項目::常時), r ? 0.95 : 0.9);
       }},
      {310, "limit-state uplift",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.限界状態揚圧力考慮(), r);
         EXPECT_EQ(c.限界状態荷重揚圧力(揚圧力項目::揚圧力強度), r ? 2 : 0);
         EXPECT_EQ(c.限界状態荷重揚圧力(揚圧力項目::フーチングからの距離), r ? 0.5 : 0);
         EXPECT_EQ(c.GfPu(限界状態項目::終局, 荷重ケース項目::常時), r ? 1.1 : 1.0);
       }},
      {311, "seismic material factors",
       [](DesignCase& c, bool r) {
         EXPECT_EQ(c.GmC(限界状態項目::終局, 荷重ケース項目::地震時引き波時), r ? 1.1 : 1.35);
         EXPECT_EQ(c.GmC(限界状態項目::疲労, 荷重ケース項目::地震時引き波時), r ? 1.4 : 1.25);
         EXPECT_EQ(c.GmS(限界状態項目::疲労, 荷重ケース項目::地震時引き波時), r ? 1.0 : 1.05);
       }},
  };
  for (const auto& g : gates) {
    for (int version : {g.version, g.version - 1}) {
      SCOPED_TRACE(std::string(g.what) + " at version " + std::to_string(version));
      ProgramState::ResetProgram();
      const auto path = Write("gate.VT2", OlderFile(MarkedLines(), version, version * 10));
      g.check(Load(path), version == g.version);
      // Nothing is asked or refused; the values of this file in SI, read
      // as tonnes where the version says so, may fall out of their ranges,
      // which the open names.
      for (const auto& m : platform->ui.messages)
        EXPECT_NE(m.text.find(" には、入力できる範囲の外の値があります"), std::string::npos) << m.text;
    }
  }
}

TEST_F(DataFileLoad, TheOverallDepthOfOldFilesDependsOnTheFooting) {
  // Version 201: the third item of line 16 is the depth with the footing.
  for (int shape : {0, 1, 2, 3}) {
    SCOPED_TRACE(shape);
    auto l = FreshCaseLines();
    l[15 - 1] = std::to_string(shape);
    l[16 - 1] = "4,5,5";
    l[19 - 1] = "1.5,0.5,0.25";
    ProgramState::ResetProgram();
    DesignCase& c = Load(Write("d.VT2", OlderFile(l, 201, 2010)));
    EXPECT_EQ(c.形状種類(), shape);
    EXPECT_EQ(c.寸法(寸法項目::奥行長), shape < 2 ? 3.5 : 5);
  }
}

// A file of a shape without a footing that holds footing lengths (an
// older edition kept those typed before the shape was changed) is read
// with none: they read as 0 and the case saved from it is byte for byte
// the file of the same case without them. The file itself is not changed
// by being read. A case of such a shape that keeps lengths set on it is
// saved without them too.
TEST_F(DataFileLoad, FootingLengthsOfAShapeWithoutFootingAreNeitherReadNorSaved) {
  auto write = [this](const std::string& name, std::int16_t shape, double la, double ha, double sa) {
    DesignCase c;
    c.Set形状種類(shape);
    c.Set寸法(寸法項目::フーチング長, la);
    c.Set寸法(寸法項目::フーチング厚, ha);
    c.Set寸法(寸法項目::フーチングハンチ, sa);
    std::string path = (tempDir / name).string();
    ChangeTracking written;
    EXPECT_TRUE(SaveDataFile(WindowFileDialogue(), c, written, path,
                             TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    return path;
  };
  for (std::int16_t shape : {0, 1, 2, 3}) {
    SCOPED_TRACE(shape);
    const bool footing = shape < 2;
    // Line 19: La, Ha, Sa.
    const std::string clean = write("clean.VT2", shape, footing ? 1.5 : 0, footing ? 0.6 : 0, footing ? 0.2 : 0);
    EXPECT_EQ(ReadLinesOf(clean)[19 - 1], footing ? "1.5,0.6,0.2" : "0,0,0");
    // Set on a case of the shape, they are not saved.
    EXPECT_EQ(ReadBytes(write("set.VT2", shape, 1.5, 0.6, 0.2)), ReadBytes(clean));
    // Kept by a file, they are not read.
    auto lines = ReadLinesOf(clean);
    lines[19 - 1] = "1.5,0.6,0.2";
    const std::string stale = (tempDir / "stale.VT2").string();
    WriteLines(stale, lines);
    const std::string staleBytes = ReadBytes(stale);
    EXPECT_EQ(staleBytes == ReadBytes(clean), footing);
    ProgramState::ResetProgram();
    DesignCase& c = Load(stale);
    EXPECT_FALSE(c.Edited());
    const double* stored = std::as_const(c).StoredFields().寸法;
    EXPECT_EQ(stored[ItemIndex(寸法項目::フーチング長)], footing ? 1.5 : 0.0);
    EXPECT_EQ(stored[ItemIndex(寸法項目::フーチング厚)], footing ? 0.6 : 0.0);
    EXPECT_EQ(stored[ItemIndex(寸法項目::フーチングハンチ)], footing ? 0.2 : 0.0);
    EXPECT_EQ(ReadBytes(stale), staleBytes) << "reading writes no file";
    std::string path = (tempDir / "saved.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, path,
                             TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    EXPECT_EQ(ReadBytes(path), ReadBytes(clean));
  }
}

TEST_F(DataFileLoad, OldFilesWithOneProfileUnderThePullBackPatternCopyNothing) {
  auto l = OlderFile(MarkedLines(), 301, 3010);
  l[1] = "3010,2,#FALSE#,#FALSE#";
  l.insert(l.begin() + 56, {"\"\"", "0"});
  DesignCase& c = Load(Write("p.VT2", l));
  EXPECT_EQ(c.検討パターン(), 2);
  EXPECT_EQ(c.荷重土圧(0, 2), 2);
  EXPECT_EQ(c.荷重土圧(0, 64), -12);
  EXPECT_EQ(c.荷重残留水圧(0, 256), -6);
}

TEST_F(DataFileLoad, AFileEndingAfterLine58TakesTheDefaultsNotTheOpenCase) {
  for (int version : {300, 299}) {
    SCOPED_TRACE(version);
    ProgramState::ResetProgram();
    DesignCase& open = Session::CurrentCase();
    // The open case holds other values in fields the short file lacks.
    open.SetFck(40);
    open.Set示方Sw(0);
    open.SetNCounterfort(1);
    open.Set吊筋k(2);
    open.SetGfK(限界状態項目::終局, 荷重ケース項目::常時, 2);
    open.Set丸めSw(0);
    open.SetK2007Sw(1);
    open.Set扶壁二枚単純ばりSw(1);
    open.Set荷重引波圧(0, 128, 9);
    Session::CurrentCase().FrontWallBarKind1[0][1] = 5;
    Session::CurrentCase().CounterfortBarKind[2][0] = 5;
    open.Set検討パターン(2);
    std::string keep = (tempDir / "carried.VT2").string();
    SaveDataFile(WindowFileDialogue(), open, changes, keep, TextExportValuesOf(open, TestLastRun().results.get(), TestHangingBars()));
    auto carried = ReadLinesOf(keep);
    carried[57 - 1] = "\"carried\"";
    carried[58 - 1] = "7";
    WriteLines(keep, carried);
    LoadDataFile(WindowFileDialogue(), open, changes, keep);

    auto l = OlderFile(FreshCaseLines(), version, version * 10);
    l.resize(58);
    DesignCase& c = Load(Write("short.VT2", l));
    EXPECT_EQ(c.Fck(), 24);
    EXPECT_EQ(c.吊筋k(), 1.2);
    EXPECT_EQ(c.示方Sw(), 1);
    EXPECT_EQ(c.NCounterfort(), 0);
    EXPECT_EQ(c.GfK(限界状態項目::終局, 荷重ケース項目::常時), 1.2);
    EXPECT_EQ(c.丸めSw(), 1);
    EXPECT_EQ(c.K2007Sw(), 0);
    EXPECT_EQ(c.扶壁二枚単純ばりSw(), 0);
    EXPECT_EQ(c.吊筋降伏強度Sw(), 1);
    EXPECT_EQ(c.Wlim(Wlim項目::下外筋), 0.0035);
    EXPECT_EQ(c.荷重引波圧(0, 128), 0);
    EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][1], 0);
    EXPECT_EQ(Session::CurrentCase().CounterfortBarKind[2][0], 0);
    EXPECT_NEAR(c.単重(単重項目::無筋コンクリート), version < 300 ? 221.7 : 22.6, 1e-9);  // 22.6 tf/m3 x 9.81
    // The two carried pull-back values are those of a new case too.
    c.Set検討パターン(2);
    std::string path = (tempDir / "again.VT2").string();
    SaveDataFile(WindowFileDialogue(), c, changes, path, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars()));
    const auto again = ReadLinesOf(path);
    EXPECT_EQ(again[57 - 1], "\"\"");
    EXPECT_EQ(again[58 - 1], "0");
  }
}

TEST_F(DataFileLoad, Version305StillEndsWithTheFixedPullBackFactor) {
  auto l = MarkedLines();
  l[152 - 1] = "1.25,1,1";
  DesignCase& c = Load(Write("v.VT2", OlderFile(l, 305, 3050)));
  EXPECT_EQ(c.GfDv(限界状態項目::終局, 荷重ケース項目::常時), 0.9);
  EXPECT_EQ(c.GfDv(限界状態項目::使用, 荷重ケース項目::常時), 1.0);
}

// The text of a data file: lines with CR LF.
std::string Text(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\r\n";
  return t;
}

// The lines of a new case with shape type 1 on line 15, a value that tells
// whether the items after the head were read.
std::vector<std::string> ShapeOneLines() {
  auto l = FreshCaseLines();
  l[15 - 1] = "1";
  return l;
}

// Those lines with another line 1 and 2.
std::string WithHead(const std::string& line1, const std::string& line2) {
  auto l = ShapeOneLines();
  l[0] = line1;
  l[1] = line2;
  return Text(l);
}

// The bytes of a file up to the start of its line `line` (1-based).
std::string UpToLine(const std::string& file, int line) {
  size_t pos = 0;
  for (int i = 1; i < line; ++i) pos = file.find('\n', pos) + 1;
  return file.substr(0, pos);
}

// The line the end of bytes stands on: one more than the line ends before
// it (CR LF, LF or CR alone each end a line).
int LineAtEnd(const std::string& bytes) {
  int line = 1;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++line;
  return line;
}

// The cause of a file that ends before its last item, at line `line`.
std::string EndsAt(int line) {
  return std::to_string(line) + " 行目から後の項目がなく、ファイルが途中で終わっています。";
}

// A file that is not opened names itself and says why: no data file (no
// version code of this program's form or of a version it ever had), a
// later version's file (told by its version code alone, whatever follows),
// or a damaged data file: a known version code, then a head item missing
// or of the wrong kind, or a file that is not whole; its cause, on the
// next line, names the line where the trouble begins. A file holds the
// lines and items its version wrote and nothing after them but the tail
// an editor leaves (see ATailAnEditorLeftIsNoDamage); only a version with
// no lines after them (one before 303) may end before line 57, 59 or 105.
// The case stays as it was.
TEST_F(DataFileLoad, AFileThatIsNotOpenedSaysWhyAndChangesNothing) {
  enum Kind { NotData, Later, Damaged };
  const char* const texts[] = {" ﾃﾞｰﾀﾌｧｲﾙではないため開けません。",
                               " 新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで保存されたﾌｧｲﾙのため開けません。",
                               " ﾌｧｲﾙが壊れているため開けません。"};
  auto firstLines = [](int count) {
    auto l = ShapeOneLines();
    l.resize(count);
    return Text(l);
  };
  const std::string headItem = " 番目の項目「";
  const struct {
    const char* what;
    std::string bytes;  // as on disk
    Kind kind;
    std::string cause;
  } cases[] = {
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff" "a", 33), NotData, ""},
      {"binary bytes", std::string("\x00\xff\x81\n\r\r\n,,,\"", 10), NotData, ""},
      {"a text of one line", "hello world\r\n", NotData, ""},
      {"a text", TextFile::ToCp932("打合せメモ\r\n岸壁の件, 3案\r\n来週まで\r\n"), NotData, ""},
      {"an empty file", "", NotData, ""},
      {"one long line", std::string(1 << 20, 'x'), NotData, ""},
      {"a title alone", "\"岸壁\"\r\n", NotData, ""},
      {"a title without a line end", "\"岸壁\"", NotData, ""},
      {"an unclosed title", "\"unclosed title\r\n3110,1,#FALSE#,#FALSE#\r\n", NotData,
       "1 行目の業務名称の「\"」が、その行のうちに閉じられていません。"},
      {"two items on line 1", WithHead("\"a\",\"b\"", "3110,1,#FALSE#,#FALSE#"), NotData, ""},
      {"a blank line 2", WithHead("\"a\"", ""), NotData, ""},
      {"a version code cut short", WithHead("\"a\"", "311,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「311」は、このプログラムの知らない版です。"},
      {"a version code with a decimal point", WithHead("\"a\"", "3110.0,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「3110.0」は、このプログラムの知らない版です。"},
      {"empty items", WithHead("\"a\"", ",,,"), NotData, ""},
      {"an empty version code", WithHead("\"a\"", ",1,#FALSE#,#FALSE#"), NotData, ""},
      {"a text as version code", WithHead("\"a\"", "\"3110\",1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「\"3110\"」が、「\"」で囲まれています。"},
      {"a text of no version as version code", WithHead("\"a\"", "\"3112\",1,#FALSE#,#FALSE#"), NotData, ""},
      {"a version before 100", WithHead("\"a\"", "990,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「990」は、このプログラムの知らない版です。"},
      {"design standard 2", WithHead("\"a\"", "3112,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「3112」は、このプログラムの知らない版です。"},
      // The version is the code divided by 10 and rounded: 3119 is version
      // 312.
      {"design standard 9", WithHead("\"a\"", "3119,1,#FALSE#,#FALSE#"), Later, ""},
      {"design standard 5 of version 100", WithHead("\"a\"", "5,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「5」は、このプログラムの知らない版です。"},
      {"a negative code", WithHead("\"a\"", "-1,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「-1」は、このプログラムの知らない版です。"},
      {"a code beyond 16 bits", WithHead("\"a\"", "40000,1,#FALSE#,#FALSE#"), NotData,
       "2 行目の版番号「40000」は、このプログラムの知らない版です。"},
      {"a later version", WithHead("\"a\"", "3120,1,#FALSE#,#FALSE#"), Later, ""},
      {"a much later version", WithHead("\"a\"", "4000,1,#FALSE#,#FALSE#"), Later, ""},
      {"a later version of another layout", "\"a\"\r\n3201,\"new\"\r\n", Later, ""},
      // The head's third item is then the first of line 3.
      {"a version line cut after the pattern", WithHead("\"a\"", "3110,1"), Damaged,
       "3 行目 1" + headItem + "1E-10」は、残留水圧考慮として読めません。"},
      {"a version line cut inside a Boolean", "\"a\"\r\n3110,1,#FALSE#,#FA", Damaged,
       "2 行目 4" + headItem + "#FA」は、揚圧力考慮として読めません。"},
      {"a Boolean where the pattern belongs", WithHead("\"a\"", "3110,#FALSE#,1,#FALSE#"), Damaged,
       "2 行目 2" + headItem + "#FALSE#」は、検討パターンとして読めません。"},
      {"a fraction as Boolean", WithHead("\"a\"", "3110,1,0.5,#FALSE#"), Damaged,
       "2 行目 3" + headItem + "0.5」は、残留水圧考慮として読めません。"},
      {"a text as pattern", WithHead("\"a\"", "3110,x,#FALSE#,#FALSE#"), Damaged,
       "2 行目 2" + headItem + "x」は、検討パターンとして読めません。"},
      {"a text as Boolean", WithHead("\"a\"", "3110,1,#FALSE#,yes"), Damaged,
       "2 行目 4" + headItem + "yes」は、揚圧力考慮として読めません。"},
      // The version code 1 (version 100) stands as the title's second item.
      {"the version line first", Text({"3110,1,#FALSE#,#FALSE#", "\"a\""}), Damaged,
       "1 行目 3" + headItem + "#FALSE#」は、検討パターンとして読めません。"},
      {"the head ending on line 2", "\"a\"\r\n3110,1,#FALSE#", Damaged, EndsAt(2)},
      {"the head alone", firstLines(2), Damaged, EndsAt(3)},
      {"40 lines", firstLines(40), Damaged, EndsAt(41)},
      {"55 lines", firstLines(55), Damaged, EndsAt(56)},
      {"line 56 without its last item", firstLines(55) + "0,0", Damaged, EndsAt(56)},
      {"40 lines of version 100", Text([] {
         auto l = OlderFile(ShapeOneLines(), 100, 1);
         l.resize(40);
         return l;
       }()), Damaged, EndsAt(41)},
  };
  // Files cut short or run on, of version 311 (a new case of 166 lines)
  // and of version 100 (145 lines, gravitational units), as on disk. Line
  // 67 holds fyk 345.
  const struct {
    const char* version;
    std::string file;
    int lines;
  } versions[] = {{"version 311", TextFile::ToCp932(Text(ShapeOneLines())), 166},
                  {"version 100", TextFile::ToCp932(Text(OlderFile(ShapeOneLines(), 100, 1))), 145}};
  std::vector<std::tuple<std::string, std::string, std::string>> spoilt;  // what, bytes, cause
  for (const auto& v : versions) {
    const std::string& f = v.file;
    const std::string version = v.version;
    const std::string after = " 行目に、最後の項目の後の余分なデータ「";
    const std::string n = std::to_string(v.lines);
    ASSERT_EQ(f.substr(UpToLine(f, 67).size(), 5), "345\r\n") << version;
    ASSERT_NE(f[699], '\r') << version;
    spoilt.push_back({version + " cut inside line 67 (345 as 34)", UpToLine(f, 67) + "34", EndsAt(67)});
    spoilt.push_back({version + " cut at byte 700", f.substr(0, 700), EndsAt(LineAtEnd(f.substr(0, 700)))});
    spoilt.push_back({version + " without line 100 and after", UpToLine(f, 100), EndsAt(100)});
    spoilt.push_back({version + " without its last line", UpToLine(f, v.lines), EndsAt(v.lines)});
    spoilt.push_back({version + " with a line after it", f + "0\r\n", std::to_string(v.lines + 1) + after + "0」があります。"});
    spoilt.push_back({version + " with a line after a blank one", f + "\r\n \r\n\"memo\"\r\n",
                      std::to_string(v.lines + 3) + after + "\"memo\"」があります。"});
    spoilt.push_back({version + " with an item after an end-of-file mark", f + "\x1A" "1,2",
                      std::to_string(v.lines + 1) + after + "?1,2」があります。"});
    spoilt.push_back({version + " with a byte after bytes of zero", f + std::string(3, '\0') + "x",
                      std::to_string(v.lines + 1) + after + "???x」があります。"});
    spoilt.push_back({version + " with a comma after its last item", f.substr(0, f.size() - 2) + ",\r\n",
                      n + " 行目の最後の項目の後に、余分な「,」があります。"});
  }
  // The end-of-file tests skip the groups an older file does not have; a
  // version with later lines reads them, so its file cannot end there.
  spoilt.push_back({"version 311 ending after line 56", UpToLine(versions[0].file, 57), EndsAt(57)});
  spoilt.push_back({"version 311 ending after line 104", UpToLine(versions[0].file, 105), EndsAt(105)});
  spoilt.push_back({"version 303 ending after line 147", [] {
                      auto l = OlderFile(ShapeOneLines(), 303, 3030);
                      l.resize(145);  // lines 75 and 76 came with version 311
                      return TextFile::ToCp932(Text(l));
                    }(), EndsAt(146)});
  // An item missing from line 3 would shift the rest by one: the line is
  // named, with what stands on it.
  spoilt.push_back({"version 311 with an item left out of line 3", [&] {
                      auto l = ShapeOneLines();
                      l[3 - 1] = "1E-10,1E-10";
                      return TextFile::ToCp932(Text(l));
                    }(), "3 行目には項目が 3 個あるはずですが、2 個しかありません（「1E-10,1E-10」）。"});
  std::vector<std::tuple<std::string, std::string, Kind, std::string>> rows;
  for (const auto& c : cases) rows.emplace_back(c.what, c.bytes, c.kind, c.cause);
  for (const auto& [what, bytes, cause] : spoilt) rows.emplace_back(what, bytes, Damaged, cause);
  for (const auto& [what, bytes, kind, cause] : rows) {
    SCOPED_TRACE(what);
    DesignCase& bi = OpenCase();
    bi.Set丸めSw(0);
    bi.SetFyk1(300);
    bi.SetPathName("/work/open.VT2");
    TestReportState().WrittenFor(bi);
    Session::CurrentCase().FrontWallBarKind1[0][0] = 4;
    CountResults();
    const auto path = tempDir / "not data.VT2";
    WriteBytes(path, bytes);
    EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), bi, changes, path.string()));
    EXPECT_EQ(platform->ui.Texts(),
              std::vector<std::string>{path.string() + texts[kind] + (cause.empty() ? "" : "\n原因: " + cause)});
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
    EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
    EXPECT_EQ(platform->ui.messages[0].title, Session::AppTitle);
    EXPECT_EQ(bi.業務名称(), "open case");
    EXPECT_EQ(bi.丸めSw(), 0);
    EXPECT_EQ(bi.Fck(), 24);
    EXPECT_EQ(bi.Fyk1(), 300);
    EXPECT_EQ(bi.PathName(), "/work/open.VT2");
    EXPECT_TRUE(changes.Modified(bi));
    EXPECT_TRUE(TestReportState().IsWrittenFor(bi));
    EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 4);
    EXPECT_TRUE(ResultsCount());
  }
}

// The question of an open whose file holds items that cannot be read.
std::string Question(const std::string& path, const std::vector<std::string>& items) {
  std::string q = path + " には読めない項目があります。開くと、次の値になります。";
  for (const auto& item : items) q += "\n" + item;
  return q + "\nこのまま開きますか。";
}

// Items that cannot be read are named with the values they take, and the
// engineer chooses: opened with them (the case counts as changed, since the
// file does not hold it), or not opened. The rest of the file is read as
// it stands.
TEST_F(DataFileLoad, ItemsThatCannotBeReadAreNamedAndTheRestIsRead) {
  auto l = FreshCaseLines();
  l[15 - 1] = "40000";        // beyond 16 bits
  l[16 - 1] = "abc,6.5,nan";  // not numbers
  l[21 - 1] = "-5,12";        // point counts beyond the table
  l[41 - 1] = "#TRUE#";       // a Boolean where an integer belongs
  const std::string path = Write("bad.VT2", l);
  const std::string question = Question(path, {"15 行目 1 番目の項目「40000」→ 3", "16 行目 1 番目の項目「abc」→ 空欄",
                                               "16 行目 3 番目の項目「nan」→ 空欄", "41 行目 1 番目の項目「#TRUE#」→ 1"});
  DesignCase& open = OpenCase();
  platform->ui.Answer(Platform::Answer::No);
  EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), open, changes, path));
  EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(platform->ui.messages.at(0).buttons, Platform::Buttons::YesNo);
  EXPECT_EQ(platform->ui.messages.at(0).icon, Platform::Icon::Exclamation);
  EXPECT_EQ(open.業務名称(), "open case");

  DesignCase& c = OpenCase();
  platform->ui.Answer(Platform::Answer::Yes);
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path));
  EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{question});
  EXPECT_EQ(c.PathName(), path);
  EXPECT_TRUE(changes.Modified(c));
  EXPECT_EQ(c.形状種類(), 3);
  EXPECT_EQ(c.寸法(寸法項目::全幅), NV);
  EXPECT_EQ(c.寸法(寸法項目::全高さ), 6.5);
  EXPECT_EQ(c.寸法(寸法項目::奥行長), NV);
  EXPECT_EQ(c.荷重土圧数(0), -5);  // as the file holds them: the input
  EXPECT_EQ(c.荷重土圧数(1), 12);  // check refuses them before any point
  EXPECT_EQ(DataCheck(c), -1);
  EXPECT_EQ(c.検討底盤(), 1);
  EXPECT_EQ(c.Fck(), 24);
  EXPECT_EQ(c.GfPu(限界状態項目::終局, 荷重ケース項目::常時), 1);

  // Where nobody can be asked, the file is refused, its first such item
  // the cause.
  DesignCase& unasked = OpenCase();
  DataFileLayout::LoadNotes notes;
  EXPECT_EQ(DataFileLayout::LoadBytes(unasked, changes, path, ReadBytes(path), {}, &notes), DataFileLayout::LoadResult::Damaged);
  EXPECT_EQ(notes.cause, "15 行目 1 番目の項目「40000」が読めません。");
  EXPECT_EQ(unasked.業務名称(), "open case");

  // Ten items are listed, and how many more there are.
  l = FreshCaseLines();
  for (int line : {4, 40, 44}) l[line - 1] = "x,x,x,x";
  const std::string many = Write("many.VT2", l);
  std::vector<std::string> listed;
  for (int line : {4, 40, 44})
    for (int item = 1; item <= 4 && listed.size() < 10; ++item)
      listed.push_back(std::to_string(line) + " 行目 " + std::to_string(item) + " 番目の項目「x」→ 空欄");
  OpenCase();
  platform->ui.Answer(Platform::Answer::Yes);
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, many));
  const std::string listedQuestion = Question(many, listed);
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{listedQuestion.substr(0, listedQuestion.rfind('\n')) + "\n（ほか 2 項目）\nこのまま開きますか。"});
}

// The data file asks and tells only through the dialogue its caller
// hands it, never through the platform's user interface: the question of
// the items that cannot be read and the message of the values out of
// range, in that order, with their icons, and the answer taken.
TEST_F(DataFileLoad, TheFileAsksAndTellsOnlyThroughTheDialogueItIsGiven) {
  auto l = FreshCaseLines();
  l[15 - 1] = "40000";
  const std::string path = Write("asked.VT2", l);
  struct Said {
    std::string text;
    Platform::Icon icon;
    bool question;
  };
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    std::vector<Said> said;
    const FileDialogue recorded{
        [&said](const std::string& text, Platform::Icon icon) { said.push_back({text, icon, false}); },
        [&said, yes](const std::string& text, Platform::Icon icon) {
          said.push_back({text, icon, true});
          return yes;
        }};
    DesignCase& c = OpenCase();
    EXPECT_EQ(LoadDataFile(recorded, c, changes, path), yes);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, Question(path, {"15 行目 1 番目の項目「40000」→ 3"}));
    EXPECT_EQ(said[0].icon, Platform::Icon::Exclamation);
    EXPECT_TRUE(said[0].question);
    for (std::size_t i = 1; i < said.size(); ++i) EXPECT_FALSE(said[i].question) << said[i].text;
    if (!yes) {
      EXPECT_EQ(c.業務名称(), "open case");
    }
    EXPECT_TRUE(platform->ui.messages.empty());
  }
  // A file that cannot be opened is told, not shown.
  std::vector<std::string> told;
  const FileDialogue tell{[&told](const std::string& text, Platform::Icon) { told.push_back(text); },
                          [](const std::string&, Platform::Icon) { return false; }};
  EXPECT_FALSE(LoadDataFile(tell, OpenCase(), changes, (tempDir / "missing.VT2").string()));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("ﾌｧｲﾙを開けません。"), std::string::npos) << told[0];
  EXPECT_TRUE(platform->ui.messages.empty());
}

// Each form of an item that cannot be read, over several versions: the
// question names its line (as the file has it) and place, what it held and
// the value of a new case it takes; a file in gravitational units keeps
// that value (in SI already) out of the conversion, and converts the rest.
TEST_F(DataFileLoad, EachItemThatCannotBeReadIsNamedInEveryVersion) {
  struct Row {
    const char* what;
    int version;
    int code;
    int line;  // of the 166-line layout; the same in the file up to line 74
    std::size_t item;
    const char* value;
    const char* shown;  // "<line> 行目 <item> 番目の項目「…」→ value"
    std::function<void(DesignCase&)> check;
  };
  const Row rows[] = {
      {"a level as a word", 311, 3110, 3, 0, "abc", "3 行目 1 番目の項目「abc」→ 空欄",
       [](DesignCase& c) { EXPECT_EQ(c.形状標高(形状標高項目::天端高), NV); }},
      {"a level beyond a double", 311, 3110, 3, 0, "1e999", "3 行目 1 番目の項目「1e999」→ 空欄",
       [](DesignCase& c) { EXPECT_EQ(c.形状標高(形状標高項目::天端高), NV); }},
      {"a level NaN", 302, 3021, 3, 1, "NaN", "3 行目 2 番目の項目「NaN」→ 空欄",
       [](DesignCase& c) { EXPECT_EQ(c.形状標高(形状標高項目::ブロック据付高), NV); }},
      {"an empty level", 311, 3111, 3, 1, "", "3 行目 2 番目の項目「」→ 空欄",
       [](DesignCase& c) { EXPECT_EQ(c.形状標高(形状標高項目::ブロック据付高), NV); }},
      {"an uplift of -1.#IND", 311, 3110, 39, 0, "-1.#IND", "39 行目 1 番目の項目「-1.#IND」→ 0",
       [](DesignCase& c) { EXPECT_EQ(c.荷重揚圧力(揚圧力項目::揚圧力強度), 0); }},
      {"an earth pressure of 1.#INF", 305, 3050, 22, 1, "1.#INF", "22 行目 2 番目の項目「1.#INF」→ 0",
       [](DesignCase& c) { EXPECT_EQ(c.荷重土圧(0, 16), 0); }},
      {"形状種類 as a word", 311, 3110, 15, 0, "abc", "15 行目 1 番目の項目「abc」→ 3",
       [](DesignCase& c) { EXPECT_EQ(c.形状種類(), 3); }},
      {"形状種類 beyond 16 bits", 200, 2000, 15, 0, "40000", "15 行目 1 番目の項目「40000」→ 3",
       [](DesignCase& c) { EXPECT_EQ(c.形状種類(), 3); }},
      {"a pitch as a word", 311, 3110, 45, 2, "abc", "45 行目 3 番目の項目「abc」→ 0",
       [](DesignCase& c) { EXPECT_EQ(c.前壁鉄筋ピッチ(0), 0); }},
      {"a pitch beyond 16 bits", 100, 1, 49, 2, "40000", "49 行目 3 番目の項目「40000」→ 0",
       [](DesignCase& c) { EXPECT_EQ(c.底盤鉄筋ピッチ(0), 0); }},
      // 24 tf/m3 is 24 x 9.81 = 235.44, to 0.1 kN/m3 under standard 0.
      {"a unit weight in gravitational units", 299, 2990, 13, 0, "abc", "13 行目 1 番目の項目「abc」→ 22.6",
       [](DesignCase& c) {
         EXPECT_EQ(c.単重(単重項目::無筋コンクリート), 22.6);
         EXPECT_NEAR(c.単重(単重項目::鉄筋コンクリート), 235.4, 1e-9);
       }},
      {"a Boolean where an integer belongs", 100, 1, 41, 0, "#TRUE#", "41 行目 1 番目の項目「#TRUE#」→ 1",
       [](DesignCase& c) { EXPECT_EQ(c.検討底盤(), 1); }},
      {"a text where a number belongs", 303, 3030, 42, 0, "\"x\"", "42 行目 1 番目の項目「\"x\"」→ 空欄",
       [](DesignCase& c) { EXPECT_EQ(c.検討扶壁(0), NV); }},
      {"a layer switch as a word", 311, 3110, 157, 0, "yes", "157 行目 1 番目の項目「yes」→ #FALSE#",
       [](DesignCase& c) { EXPECT_FALSE(c.土圧B層()); }},
      {"a limit-state bar pitch", 311, 3110, 94, 2, "1.#QNAN", "94 行目 3 番目の項目「1.#QNAN」→ 0",
       [](DesignCase&) { EXPECT_EQ(Session::CurrentCase().FrontWallBarPitch[0][0], 0); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto l = ShapeOneLines();
    auto items = Split(l[r.line - 1]);
    items.at(r.item) = r.value;
    l[r.line - 1] = Join(items);
    const std::string path = Write("item.VT2", r.version == 311 ? l : OlderFile(l, r.version, r.code));
    DesignCase& declined = OpenCase();
    platform->ui.Answer(Platform::Answer::No);
    EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), declined, changes, path));
    EXPECT_EQ(declined.業務名称(), "open case");
    DesignCase& c = OpenCase();
    Session::CurrentCase().FrontWallBarPitch[0][0] = 125;
    platform->ui.Answer(Platform::Answer::Yes);
    EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path));
    EXPECT_EQ(WithoutRangeNote(platform->ui.Texts()), std::vector<std::string>{Question(path, {r.shown})});
    EXPECT_EQ(c.業務名称(), "無題業務名称");
    EXPECT_EQ(c.形状種類() == 1, std::string(r.shown).rfind("15 行目", 0) != 0) << "the rest is read";
    EXPECT_TRUE(changes.Modified(c));
    r.check(c);
  }
}

// After its last item a file may carry what editors, copy tools and old
// utilities leave: a DOS end-of-file mark, empty lines, a line of blanks,
// bytes of zero, no line end on its last line; its lines may end in CR
// alone or LF alone. Each reads as the same case, in every version, also
// in one that ends before line 57 or 59.
TEST_F(DataFileLoad, ATailAnEditorLeftIsNoDamage) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } versions[] = {
      {"version 311", ShapeOneLines()},
      {"version 303", OlderFile(ShapeOneLines(), 303, 3031)},
      {"version 299 ending after line 58",
       [] {
         auto l = OlderFile(ShapeOneLines(), 299, 2990);
         l.resize(58);
         return l;
       }()},
      {"version 199", OlderFile(ShapeOneLines(), 199, 1990)},
      {"version 100 ending after line 56",
       [] {
         auto l = OlderFile(ShapeOneLines(), 100, 1);
         l.resize(56);
         return l;
       }()},
  };
  auto replaced = [](std::string f, const std::string& by) {
    for (size_t at = 0; (at = f.find("\r\n", at)) != std::string::npos; at += by.size()) f.replace(at, 2, by);
    return f;
  };
  for (const auto& v : versions) {
    const std::string f = TextFile::ToCp932(Text(v.lines));
    const std::string whole = f.substr(0, f.size() - 2);
    const std::pair<const char*, std::string> tails[] = {
        {"an end-of-file mark", f + "\x1A"},
        {"an end-of-file mark and a line end", f + "\x1A\r\n"},
        {"empty lines", f + "\r\n\r\n"},
        {"a line of blanks", f + "  \t \r\n"},
        {"bytes of zero", f + std::string(64, '\0')},
        {"all of them", f + std::string("\r\n\x1A\0 \r\n\0\x1A", 9)},
        {"the last line without its line end", whole},
        {"cut between CR and LF", f.substr(0, f.size() - 1)},
        {"the last line end missing, an end-of-file mark", whole + "\x1A"},
        {"lines ended by CR alone", replaced(f, "\r")},
        {"lines ended by CR alone, the last without", replaced(whole, "\r")},
        {"lines ended by LF alone, then bytes of zero", replaced(f, "\n") + std::string(2, '\0')},
    };
    DesignCase& clean = OpenCase();
    const auto path = tempDir / "tail.VT2";
    WriteBytes(path, f);
    ASSERT_TRUE(LoadDataFile(WindowFileDialogue(), clean, changes, path.string())) << v.what;
    const std::string expected = DataFileLayout::FileText(clean);
    for (const auto& [what, bytes] : tails) {
      SCOPED_TRACE(std::string(v.what) + ", " + what);
      DesignCase& c = OpenCase();
      WriteBytes(path, bytes);
      EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path.string()));
      EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
      EXPECT_EQ(c.形状種類(), 1);
      EXPECT_FALSE(changes.Modified(c));
      EXPECT_EQ(DataFileLayout::FileText(c), expected);
    }
  }
}

// A case of version 199 (gravitational units) with six earth-pressure
// points, written by hand: one count stood for both profiles then, and the
// seismic profile takes it with its points (the levels of the first
// profile, the intensities of the third column). The intensities convert
// to kN/m2: x 9.80665, to 0.001.
TEST_F(DataFileLoad, AVersion199CaseGivesTheSeismicProfileItsCount) {
  auto l = FreshCaseLines();
  l[21 - 1] = "6,4";  // the second count is left out below
  const char* const points[] = {"3,0,0,0,0",       "2,1,1.5,0,0", "1,2,2.5,0,0",
                                "0,3,3.5,0,0",     "-1,4,4.5,0,0", "-2,5,5.5,0,0"};
  for (int i = 0; i < 6; ++i) l[22 + i - 1] = points[i];
  const auto file = OlderFile(l, 199, 1990);
  ASSERT_EQ(file[21 - 1], "6");
  DesignCase& c = Load(Write("v199.VT2", file));
  EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
  EXPECT_EQ(c.荷重土圧数(0), 6);
  EXPECT_EQ(c.荷重土圧数(1), 6);
  const double levels[] = {3, 2, 1, 0, -1, -2};
  const double normal[] = {0, 9.807, 19.613, 29.42, 39.227, 49.033};
  const double seismic[] = {0, 14.71, 24.517, 34.323, 44.13, 53.937};
  for (std::int16_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.荷重土圧(i, 1), levels[i]);
    EXPECT_EQ(c.荷重土圧(i, 2), levels[i]);
    EXPECT_NEAR(c.荷重土圧(i, 16), normal[i], 1e-9);
    EXPECT_NEAR(c.荷重土圧(i, 32), seismic[i], 1e-9);
  }

  // Two points: two in both profiles.
  l[21 - 1] = "2,4";
  DesignCase& two = Load(Write("v199.VT2", OlderFile(l, 199, 1990)));
  EXPECT_EQ(two.荷重土圧数(0), 2);
  EXPECT_EQ(two.荷重土圧数(1), 2);
  EXPECT_NEAR(two.荷重土圧(1, 32), 14.71, 1e-9);
}

// The largest file any version holds is some hundred KiB (the bound is
// worked out from the layout beside it): the widest file the writer can
// give opens, and a file one byte larger is no data file, refused before
// it is read. So is a file of 2 GiB that begins as a data file does (a
// sparse file: it takes no room on the disk), at once and without taking
// its size in memory.
TEST_F(DataFileLoad, AFileLargerThanAnyDataFileIsNotRead) {
  // The longest layout, the pull-back pattern's, with every text at the
  // 32767 characters of an input box, each two bytes long, and every other
  // item as wide as a number is written; line 2 as it is, to be read.
  Session::CurrentCase().Set検討パターン(2);
  std::string saved = (tempDir / "layout.VT2").string();
  SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, saved, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
  auto lines = ReadLinesOf(saved);
  ASSERT_EQ(lines.size(), DataFileLayout::kLines);
  std::string longText;
  for (size_t i = 0; i < DataFileLayout::kLongestText; ++i) longText += "岸";
  size_t texts = 0, others = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    auto items = Split(lines[n]);
    for (auto& item : items) {
      const bool text = item.front() == '"';
      (text ? texts : others) += 1;
      if (n != 1) item = text ? "\"" + longText + "\"" : "-1.79769313486231E+308";
    }
    lines[n] = Join(items);
  }
  EXPECT_EQ(texts, DataFileLayout::kTextItems);
  EXPECT_EQ(others, DataFileLayout::kOtherItems);
  const auto widest = tempDir / "widest.VT2";
  WriteLines(widest, lines);
  const std::string bytes = ReadBytes(widest);
  EXPECT_LE(bytes.size(), DataFileLayout::kMaxFileBytes);
  EXPECT_LT(DataFileLayout::kMaxFileBytes, 400u * 1024);
  // The integer items cannot hold such a number: the open names them, and
  // goes on when told to.
  DesignCase& bi = OpenCase();
  platform->ui.Answer(Platform::Answer::Yes);
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), bi, changes, widest.string()));
  EXPECT_EQ(WithoutRangeNote(platform->ui.Texts()).size(), 1u);
  EXPECT_EQ(TextFile::Cp932Length(bi.業務名称()), static_cast<int>(2 * DataFileLayout::kLongestText));

  // The file lengthened to the bound and one byte beyond (with blanks
  // after its last line, which a file may carry: its texts are as long as
  // a text may be).
  const std::string notData = " ﾃﾞｰﾀﾌｧｲﾙではないため開けません。";
  for (size_t size : {DataFileLayout::kMaxFileBytes, DataFileLayout::kMaxFileBytes + 1}) {
    SCOPED_TRACE(size);
    DesignCase& open = OpenCase();
    const auto path = tempDir / "large.VT2";
    WriteBytes(path, bytes + std::string(size - bytes.size(), ' '));
    ASSERT_EQ(std::filesystem::file_size(path), size);
    if (size == DataFileLayout::kMaxFileBytes) platform->ui.Answer(Platform::Answer::Yes);
    const bool read = LoadDataFile(WindowFileDialogue(), open, changes, path.string());
    EXPECT_EQ(read, size == DataFileLayout::kMaxFileBytes);
    if (!read) {
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{path.string() + notData});
    }
    EXPECT_EQ(open.業務名称(), read ? longText : "open case");
  }

  // 2 GiB: a whole data file, then bytes of zero.
  DesignCase& open = OpenCase();
  const auto huge = tempDir / "huge.VT2";
  WriteBytes(huge, ReadBytes(saved));
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const bool grown = ::ftruncate(fd, off_t{2} << 30) == 0;
  ::close(fd);
  if (!grown) {
    std::filesystem::remove(huge);
    GTEST_SKIP() << "the temp folder holds no file of 2 GiB";
  }
  struct rusage before;
  ::getrusage(RUSAGE_SELF, &before);
  EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), open, changes, huge.string()));
  struct rusage after;
  ::getrusage(RUSAGE_SELF, &after);
  std::filesystem::remove(huge);
  EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{huge.string() + notData});
  EXPECT_EQ(open.業務名称(), "open case");
  EXPECT_TRUE(changes.Modified(open));
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "KiB taken at the most";
}

// A byte cut from its character (a title cut inside its last character by
// another tool, a copy of the case in UTF-8) would read as "?", and a save
// would keep the "?": the file is refused, naming the line, the text and
// the byte, and the open case stays as it was.
TEST_F(DataFileLoad, ATitleCutInsideACharacterIsRefusedNamingTheByte) {
  const std::string where = "1 行目の業務名称の文字列に、シフトJIS（コードページ 932）の文字として読めないバイト（0x";
  const struct {
    const char* what;
    std::string line1;  // as on disk
    std::string cause;
  } cases[] = {
      {"the last character cut", "\"\x8a\xdd\x95\"", where + "95）があります（「\"岸?\"」）。"},
      {"a lead byte before the line end", "\x8a\xdd\x95", where + "95）があります（「岸?」）。"},
      // "ｱ" in code page 932, then "岸壁" in UTF-8: no UTF-8 text, read as
      // code page 932, whose last byte stands alone.
      {"a title of code page 932 and UTF-8", "\"\xb1\xe5\xb2\xb8\xe5\xa3\x81\"", where + "81）があります（「\"ｱ蟯ｸ螢?\"」）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignCase& bi = OpenCase();
    auto l = ShapeOneLines();
    l[0] = "";
    const auto path = tempDir / "cut.VT2";
    WriteBytes(path, c.line1 + TextFile::ToCp932(Text(l)));
    EXPECT_FALSE(LoadDataFile(WindowFileDialogue(), bi, changes, path.string()));
    EXPECT_EQ(platform->ui.Texts(),
              std::vector<std::string>{path.string() + " ﾌｧｲﾙが壊れているため開けません。\n原因: " + c.cause});
    EXPECT_EQ(bi.業務名称(), "open case");
  }
}

// The file of a new case (shape type 1) as a version wrote it.
std::string OfVersion(int version, int code) { return Text(OlderFile(ShapeOneLines(), version, code)); }

TEST_F(DataFileLoad, EveryVersionLineOfAKnownVersionOpens) {
  const struct {
    const char* what;
    std::string bytes;
    std::int16_t standard;
    const char* title;
  } cases[] = {
      {"version 100, standard 0", OfVersion(100, 0), 0, "無題業務名称"},
      {"version 100, standard 1", OfVersion(100, 1), 1, "無題業務名称"},
      {"version 100 in four digits", OfVersion(100, 1001), 1, "無題業務名称"},
      {"version 199", OfVersion(199, 1990), 0, "無題業務名称"},
      {"version 299", OfVersion(299, 2991), 1, "無題業務名称"},
      {"version 300", OfVersion(300, 3000), 0, "無題業務名称"},
      {"version 305", OfVersion(305, 3051), 1, "無題業務名称"},
      {"version 311", WithHead("\"a\"", "3111,1,#FALSE#,#FALSE#"), 1, "a"},
      {"blanks around the items", WithHead("\"a\"", " 3110 , 1 ,#TRUE# , #FALSE# "), 0, "a"},
      {"Booleans as numbers", WithHead("\"a\"", "3110,1,-1,0"), 0, "a"},
      {"line ends of LF alone",
       [] {
         std::string t;
         for (const auto& l : ShapeOneLines()) t += l + "\n";
         return t;
       }(),
       0, "無題業務名称"},
      // Line ends separate items as commas do, whichever way a version
      // broke the head into lines.
      {"the version line on two lines", WithHead("\"a\"", "3110,1\r\n#TRUE#,#FALSE#"), 0, "a"},
      {"the title and the version code on one line", WithHead("\"a\",3111", "1,#FALSE#,#FALSE#"), 1, "a"},
      {"a title without quotes", WithHead("岸壁 A案", "3110,1,#FALSE#,#FALSE#"), 0, "岸壁 A案"},
      {"a title holding a comma", WithHead("\"岸壁, A案\"", "3110,1,#FALSE#,#FALSE#"), 0, "岸壁, A案"},
      {"an empty title", WithHead("\"\"", "3110,1,#FALSE#,#FALSE#"), 0, ""},
      // Lines 57 on are not in every earlier version's files: a version
      // before 303 may end before line 57, 59 or 105.
      {"lines 1 to 56 of version 100",
       [] {
         auto l = OlderFile(ShapeOneLines(), 100, 1);
         l.resize(56);
         return Text(l);
       }(),
       1, "無題業務名称"},
      {"lines 1 to 104 of version 302",
       [] {
         auto l = OlderFile(ShapeOneLines(), 302, 3020);
         l.resize(102);  // lines 75 and 76 came with version 311
         return Text(l);
       }(),
       0, "無題業務名称"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignCase& bi = OpenCase();
    const auto path = tempDir / "known.VT2";
    WriteBytes(path, TextFile::ToCp932(c.bytes));
    EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), bi, changes, path.string()));
    EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
    EXPECT_EQ(bi.業務名称(), c.title);
    EXPECT_EQ(bi.設計基準仕様(), c.standard);
    EXPECT_EQ(bi.検討パターン(), 1);
    EXPECT_EQ(bi.PathName(), path.string());
    EXPECT_FALSE(changes.Modified(bi));
    EXPECT_EQ(bi.形状種類(), 1) << "the items after the head are read";
  }
}

// A pitch or count with a fraction, in a file of another origin, is kept as
// the file holds it under either method: the file opens unchanged, the
// input check refuses the fraction naming the bar as its page does, and a
// save writes it back as it was read. A number no integer item can hold
// is not read, as before: the field keeps the value of a new case.
TEST_F(DataFileLoad, APitchOrCountWithAFractionIsKeptForTheInputCheck) {
  struct Row {
    std::int16_t method;
    int line;
    std::size_t item;
    const char* value;
    const char* message;
    CheckInput input;
  };
  const Row rows[] = {
      {0, 49, 2, "250.4", "底版の設計 断面①の鉄筋ピッチ 250.4 mm は整数ではありません（50～300）。", {"底盤鉄筋ピッチ", 0}},
      {0, 52, 2, "249.5", "フーチングの設計の鉄筋ピッチ 249.5 mm は整数ではありません（50～300）。",
       {"フーチング鉄筋ピッチ"}},
      {0, 53, 2, "2.5", "扶壁の設計 断面Ａ １段目の本数 2.5 本 は整数ではありません（1～10）。", {"扶壁鉄筋本数", 0, 0}},
      {0, 56, 2, "133.4", "抜け出しの検討 底盤と扶壁の鉄筋ピッチ 133.4 mm は整数ではありません（50～300）。", {"抜出鉄筋ピッチ", 1}},
      {1, 102, 2, "3.5", "扶壁 断面Ａ １段目の本数 3.5 本 は整数ではありません（1～10）。",
       {"CounterfortBarCount", 0, 0}},
      {0, 49, 2, "40000", "底版の設計 断面①の鉄筋ピッチが未入力です！", {"底盤鉄筋ピッチ", 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.line) + " " + r.value);
    ProgramState::ResetProgram();
    DesignCase& made = Session::CurrentCase();
    ValidCase(made);
    made.Set設計手法(r.method);
    ASSERT_EQ(DataCheck(made), 0) << RefusalOf(made).message;
    std::string path = (tempDir / "fraction.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), made, changes, path, TextExportValuesOf(made, TestLastRun().results.get(), TestHangingBars())));
    auto lines = ReadLinesOf(path);
    auto items = Split(lines.at(r.line - 1));
    items.at(r.item) = r.value;
    lines[r.line - 1] = Join(items);
    WriteLines(path, lines);

    // A number no integer item holds is named when the file is opened.
    const bool unread = std::string(r.value) == "40000";
    DesignCase& c = OpenCase();
    if (unread) platform->ui.Answer(Platform::Answer::Yes);
    Load(path);
    EXPECT_EQ(c.PathName(), path);
    EXPECT_EQ(changes.Modified(c), unread);
    EXPECT_EQ(DataCheckShown(c), -1);
    std::vector<std::string> texts{r.message};
    if (unread)
      texts.insert(texts.begin(), Question(path, {std::to_string(r.line) + " 行目 3 番目の項目「40000」→ 0"}));
    EXPECT_EQ(platform->ui.Texts(), texts);
    EXPECT_EQ(RefusalOf(c).input.member, r.input.member);
    EXPECT_EQ(RefusalOf(c).input.index1, r.input.index1);
    EXPECT_EQ(RefusalOf(c).input.index2, r.input.index2);
    if (unread) continue;
    std::string again = (tempDir / "again.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, again, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    EXPECT_EQ(Split(ReadLinesOf(again).at(r.line - 1)).at(r.item), r.value);
  }
}

// A data file an editor saved in UTF-8, with its byte-order mark or
// without, is read as UTF-8: its texts come whole, and a save writes them
// back in code page 932. A character code page 932 cannot hold is named
// when the file is opened (the save refuses the text until it is changed).
TEST_F(DataFileLoad, AFileInUtf8IsReadAsUtf8) {
  auto l = ShapeOneLines();
  l[1 - 1] = "\"岸壁 第1案\"";
  l[71 - 1] = "\"ＳＤ３４５\"";
  for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
    SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
    DesignCase& c = OpenCase();
    const auto path = tempDir / "utf8.VT2";
    WriteBytes(path, mark + Text(l));
    EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path.string()));
    EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
    EXPECT_EQ(c.業務名称(), "岸壁 第1案");
    EXPECT_EQ(c.STnm(鉄筋種類項目::主鉄筋), "ＳＤ３４５");
    EXPECT_EQ(c.形状種類(), 1);
    EXPECT_FALSE(changes.Modified(c));
    std::string saved = (tempDir / "saved.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), c, changes, saved, TextExportValuesOf(c, TestLastRun().results.get(), TestHangingBars())));
    EXPECT_EQ(ReadBytes(saved), TextFile::ToCp932(Text(l)));
    std::filesystem::remove(TextExportPath(saved));
  }

  l[1 - 1] = "\"𠮷野家\"";
  DesignCase& c = OpenCase();
  const auto path = tempDir / "utf8.VT2";
  WriteBytes(path, Text(l));
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path.string()));
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{path.string() +
                                     " は UTF-8 で書かれたファイルです。その文字「𠮷」はデータファイル（コードページ "
                                     "932）に保存できないため、保存する前に別の文字に書き換えてください。"});
  EXPECT_EQ(platform->ui.messages.at(0).icon, Platform::Icon::Exclamation);
  EXPECT_EQ(c.業務名称(), "𠮷野家");
  EXPECT_EQ(c.形状種類(), 1);
}

// Half-width katakana in code page 932 can pair into valid two-byte UTF-8
// (「ﾃｽ」 is C3 BD, 「ﾅｼ」 C5 BC): a file whose only texts beyond
// ASCII are such pairs is still read in code page 932.
TEST_F(DataFileLoad, HalfWidthKanaThatLookLikeUtf8AreReadAsCodePage932) {
  auto l = ShapeOneLines();
  l[1 - 1] = "\"ﾃｽ ﾅｼ\"";
  const std::string bytes = TextFile::ToCp932(Text(l));
  ASSERT_NE(bytes.find("\xC3\xBD \xC5\xBC"), std::string::npos) << "the pairs this test is about";
  // The whole file reads as UTF-8 too ("ý ż"): the engineer is asked,
  // and No reads it as written.
  DesignCase& c = OpenCase();
  const auto path = tempDir / "kana.VT2";
  WriteBytes(path, bytes);
  platform->ui.Answer(Platform::Answer::No);
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), c, changes, path.string()));
  ASSERT_EQ(WithoutRangeNote(platform->ui.Texts()).size(), 1u);
  EXPECT_NE(WithoutRangeNote(platform->ui.Texts())[0].find("1 行目は、UTF-8 では「\"ý ż\"」、シフトJIS では「\"ﾃｽ ﾅｼ\"」です。"),
            std::string::npos);
  EXPECT_EQ(c.業務名称(), "ﾃｽ ﾅｼ");

  // Half-width katakana around a hiragana can form a valid three-byte
  // sequence: 「ﾂもｱｲ」 is C2 82 E0 B1 B2, which in UTF-8 is a control
  // character and a letter of an Indian script, no Japanese. A file this
  // program writes with it reads back as it was written.
  const std::string title = "ﾂもｱｲ";
  ASSERT_EQ(TextFile::ToCp932(title), "\xC2\x82\xE0\xB1\xB2");
  l[1 - 1] = "\"" + title + "\"";
  DesignCase& again = OpenCase();
  WriteBytes(path, TextFile::ToCp932(Text(l)));
  EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), again, changes, path.string()));
  EXPECT_TRUE(WithoutRangeNote(platform->ui.Texts()).empty());
  EXPECT_EQ(again.業務名称(), title);

  // A level-2 kanji and a half-width katakana form a valid three-byte
  // sequence too: the bytes E6 A5 AD E6 9C AB are 「業末」 in UTF-8 and
  // 「讌ｭ譛ｫ」 in code page 932, kanji of the second level's upper block
  // between half-width katakana, which is how Japanese in UTF-8 reads as
  // code page 932. Such a file is read the way the engineer chooses, shown
  // both readings of the line: a file this program wrote reads back as it
  // was written when told so.
  const std::string upper = TextFile::FromCp932("\xE6\xA5\xAD\xE6\x9C\xAB");
  ASSERT_EQ(upper, "讌ｭ譛ｫ");
  l[1 - 1] = "\"" + upper + "\"";
  for (const auto& [answer, read] : {std::pair{Platform::Answer::No, upper}, std::pair{Platform::Answer::Yes, std::string("業末")}}) {
    DesignCase& both = OpenCase();
    WriteBytes(path, TextFile::ToCp932(Text(l)));
    platform->ui.Answer(answer);
    EXPECT_TRUE(LoadDataFile(WindowFileDialogue(), both, changes, path.string()));
    EXPECT_EQ(platform->ui.Texts(),
              std::vector<std::string>{path.string() +
                                       " は、UTF-8 としてもシフトJIS（コードページ 932）としても読めるファイルです。\n"
                                       "1 行目は、UTF-8 では「\"業末\"」、シフトJIS では「\"讌ｭ譛ｫ\"」です。\n"
                                       "UTF-8 として開きますか。（「いいえ」のときは、シフトJIS として開きます。）"});
    EXPECT_EQ(platform->ui.messages.at(0).buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(platform->ui.messages.at(0).icon, Platform::Icon::Question);
    EXPECT_EQ(both.業務名称(), read);
    EXPECT_FALSE(changes.Modified(both));
  }
}

}  // namespace
