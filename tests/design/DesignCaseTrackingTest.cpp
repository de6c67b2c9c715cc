// Every setter of a stored input records a change of the case, and only a
// real change; a few members are not part of the case and never do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "support/ProgramFixture.h"
#include "support/TestLastRun.h"

namespace {

struct Setter {
  std::string name;
  std::function<void(DesignCase&)> setA, setB;  // two different values
};

// One row per setter: each stores a value and then another one.
std::vector<Setter> Setters() {
  std::vector<Setter> s;
#define NUM(call)                                                                         \
  s.push_back({#call, [](DesignCase& b) { b.call(1.5); }, [](DesignCase& b) { b.call(2.5); }})
#define INT(call) s.push_back({#call, [](DesignCase& b) { b.call(3); }, [](DesignCase& b) { b.call(4); }})
#define BOOL(call) s.push_back({#call, [](DesignCase& b) { b.call(true); }, [](DesignCase& b) { b.call(false); }})
#define TEXT(call) s.push_back({#call, [](DesignCase& b) { b.call("ABC"); }, [](DesignCase& b) { b.call("abc"); }})
#define KEYED(call, ...)                                                                  \
  s.push_back({#call "(" #__VA_ARGS__ ")", [](DesignCase& b) { b.call(__VA_ARGS__, 1.5); }, \
               [](DesignCase& b) { b.call(__VA_ARGS__, 2.5); }})
#define KEYEDINT(call, ...)                                                                   \
  s.push_back({#call "(" #__VA_ARGS__ ")", [](DesignCase& b) { b.call(__VA_ARGS__, 3); },     \
               [](DesignCase& b) { b.call(__VA_ARGS__, 4); }})
#define KEYEDTEXT(call, ...)                                                                  \
  s.push_back({#call "(" #__VA_ARGS__ ")", [](DesignCase& b) { b.call(__VA_ARGS__, "ABC"); }, \
               [](DesignCase& b) { b.call(__VA_ARGS__, "abc"); }})

  // Limit-state parameters.
  INT(Set設計手法);
  INT(SetK2007Sw);
  INT(Set扶壁二枚単純ばりSw);
  INT(Set吊筋降伏強度Sw);
  INT(Set示方Sw);
  INT(SetSwGb);
  INT(SetFGaiSw);
  INT(SetDsSw);
  INT(Set丸めSw);
  NUM(SetFck);
  NUM(SetEc);
  NUM(SetFyk1);
  NUM(SetEs);
  NUM(SetFyk2);
  NUM(SetGcl);
  NUM(SetClim);
  NUM(SetT_);
  NUM(SetDk);
  NUM(SetD0);
  NUM(SetDsLv);
  NUM(SetDsHH);
  NUM(SetDsKh);
  KEYED(SetC0, C0項目::扶壁);
  KEYEDTEXT(SetSTnm, 鉄筋種類項目::吊鉄筋);
  KEYED(SetWlim, Wlim項目::上内筋);
  // Factor tables, including a seismic cell that no page shows.
  KEYED(SetGmC, 限界状態項目::疲労, 荷重ケース項目::地震時引き波時);
  KEYED(SetGmS, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfD, 限界状態項目::使用, 荷重ケース項目::地震時引き波時);
  KEYED(SetGfS, 限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  KEYED(SetGfJ, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfH, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfW, 限界状態項目::使用, 荷重ケース項目::常時);
  KEYED(SetGfK, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfDs, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfF, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfDv, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfDf, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGfPu, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGbA, 限界状態項目::終局, 荷重ケース項目::地震時引き波時);
  KEYED(SetGbC, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGiA, 限界状態項目::終局, 荷重ケース項目::常時);
  KEYED(SetGbB, 限界状態項目::疲労);
  // Shape and general conditions.
  INT(Set形状種類);
  KEYED(Set寸法, 寸法項目::全幅);
  KEYED(Set寸法, 寸法項目::張出長);
  KEYED(Set潮位, 潮位項目::第4潮位);
  KEYED(Set単重, 単重項目::C層飽和);
  KEYED(Set許容応力度, 許容応力度項目::吊筋許容せん断応力度);
  KEYED(Setかぶり, かぶり項目::扶壁有効幅);
  KEYEDTEXT(Set鉄筋Type, 鉄筋種類項目::主鉄筋);
  INT(Set設計基準仕様);
  INT(Set検討パターン);
  INT(SetNCounterfort);
  INT(SetCounterfortBe);
  INT(SetFcgSsw);
  INT(SetCounterfortDsw);
  INT(SetGnBaseSlab);
  INT(SetBaseSlabSt);
  BOOL(Set残留水圧考慮);
  BOOL(Set揚圧力考慮);
  BOOL(Set限界状態揚圧力考慮);
  BOOL(Set土圧B層);
  BOOL(Set土圧C層);
  TEXT(Set業務名称);
  // Load tables.
  KEYEDINT(Set荷重土圧数, 2);
  KEYED(Set荷重土圧, 3, 1);
  KEYED(Set荷重土圧, 3, 32);
  KEYED(Set荷重土圧, 3, 272);
  KEYED(Set荷重残留水圧, 1, 256);
  KEYED(Set荷重引波圧, 2, 128);
  KEYED(Set荷重地盤反力, 地盤反力項目::接地長, 272);
  KEYED(Set荷重揚圧力, 揚圧力項目::フーチングからの距離);
  KEYED(Set限界状態荷重揚圧力, 揚圧力項目::フーチングからの距離);
  NUM(Set底版前壁摩擦力常時);
  NUM(Set底版前壁摩擦力地震);
  NUM(Set底版背面土圧常時);
  NUM(Set底版背面土圧地震);
  // Levels and positions.
  KEYED(Set形状標高, 形状標高項目::裏込土境界線2);
  KEYED(Set上載荷重, 64);
  KEYED(Set検討前壁, 3);
  KEYED(Set検討扶壁, 1);
  INT(Set検討底盤);
  // Reinforcement.
  KEYEDINT(Set前壁鉄筋種別, 3, 1);
  KEYEDINT(Set前壁鉄筋ピッチ, 3);
  KEYEDINT(Set前壁鉄筋種別海側, 3, 1);
  KEYEDINT(Set前壁鉄筋ピッチ海側, 3);
  KEYEDINT(Set底盤鉄筋種別, 2, 1);
  KEYEDINT(Set底盤鉄筋ピッチ, 2);
  KEYEDINT(Set底盤鉄筋種別下側, 2, 1);
  KEYEDINT(Set底盤鉄筋ピッチ下側, 2);
  KEYEDINT(Setフーチング鉄筋種別, 1);
  INT(Setフーチング鉄筋ピッチ);
  KEYEDINT(Set扶壁鉄筋種別, 2, 2);
  KEYEDINT(Set扶壁鉄筋本数, 2, 2);
  KEYEDINT(Set抜出鉄筋種別, 1, 1);
  KEYEDINT(Set抜出鉄筋ピッチ, 1);
  // Hanging bars (item 4 too: the hanging-bar chapter stores it).
  KEYED(Set吊筋, 吊筋項目::扶壁側設置幅);
  KEYED(Set吊筋, 吊筋項目::重心位置);
  INT(Set吊筋数);
  INT(Set吊筋状態);
  INT(Set吊筋Dptn);
  INT(Set吊筋Gc);
  NUM(Set吊筋k);
  INT(Set吊筋t);
  NUM(Set吊筋Gb);
  NUM(Set吊筋Alf);
  NUM(Set吊筋γi);
  NUM(Set吊筋γf);
  NUM(Setけん引力);
  NUM(Setけん引位置);
#undef NUM
#undef INT
#undef BOOL
#undef TEXT
#undef KEYED
#undef KEYEDINT
#undef KEYEDTEXT
  return s;
}

class DesignCaseTracking : public ProgramFixture {
 protected:
  // A case whose reports are written and whose engine results are valid.
  void Settle(DesignCase& b) {
    changes.TakeReference(b);
    TestReportState().WrittenFor(b);
    CountResults();
  }
  void ExpectUnchanged(DesignCase& b, const std::string& what) {
    EXPECT_FALSE(changes.Modified(b)) << what;
    EXPECT_TRUE(TestReportState().IsWrittenFor(b)) << what;
    EXPECT_TRUE(ResultsCount()) << what;
  }
  void ExpectChanged(DesignCase& b, const std::string& what) {
    EXPECT_TRUE(changes.Modified(b)) << what;
    EXPECT_FALSE(TestReportState().IsWrittenFor(b)) << what;
    EXPECT_FALSE(ResultsCount()) << what;
  }
};

TEST_F(DesignCaseTracking, EverySetterRecordsARealChangeAndOnlyThat) {
  DesignCase& b = Session::CurrentCase();
  for (const Setter& row : Setters()) {
    row.setA(b);
    Settle(b);
    row.setA(b);
    ExpectUnchanged(b, row.name + " with the same value");
    row.setB(b);
    ExpectChanged(b, row.name + " with another value");
  }
}

TEST_F(DesignCaseTracking, ComparisonIsExact) {
  DesignCase& b = Session::CurrentCase();
  b.SetFck(1.0000000001);
  Settle(b);
  b.SetFck(1.0);
  ExpectChanged(b, "1.0 after 1.0000000001");

  // The defaults of a fresh case count as stored values.
  b.FileNew();
  Settle(b);
  b.SetFck(24.0);
  b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.3);
  b.Set業務名称("無題業務名称");
  b.Set寸法(寸法項目::全幅, 1E-10);
  ExpectUnchanged(b, "defaults stored again");
  b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.35);
  ExpectChanged(b, "GmC(0,0) 1.35");

  // Texts compare letter case.
  Settle(b);
  b.SetSTnm(鉄筋種類項目::主鉄筋, "sd345");
  ExpectChanged(b, "STnm(0) in lower case");
}

// The case counts as changed while the data file it would be written as
// differs from the one it was last taken as (opened, saved, made): a value
// set and set back, or a stored result the file does not hold (the centre
// of gravity the hanging-bar chapter stores), leaves it unchanged, while
// the reports and the engine's results, which any stored value may move,
// are out of date after each.
TEST_F(DesignCaseTracking, ChangedMeansTheDataFileWouldDiffer) {
  DesignCase& b = Session::CurrentCase();
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set吊筋(吊筋項目::重心位置, 1.2);
  Settle(b);
  b.Set寸法(寸法項目::全高さ, 5.5);
  ExpectChanged(b, "H 5.5");
  b.Set寸法(寸法項目::全高さ, 5.0);
  EXPECT_FALSE(changes.Modified(b)) << "H back to 5.0";
  EXPECT_FALSE(TestReportState().IsWrittenFor(b));
  EXPECT_FALSE(ResultsCount());

  Settle(b);
  b.Set吊筋(吊筋項目::重心位置, 1.35);
  EXPECT_FALSE(changes.Modified(b)) << "the centre of gravity";
  EXPECT_FALSE(TestReportState().IsWrittenFor(b));
  EXPECT_FALSE(ResultsCount());

  // The engineer's limit-state bar choices are in the file: their boxes
  // say when one may have changed.
  Settle(b);
  const double pitch = Session::CurrentCase().FrontWallBarPitch[0][0];
  Session::CurrentCase().FrontWallBarPitch[0][0] = pitch + 125;
  b.SetEdited(true);
  EXPECT_TRUE(changes.Modified(b));
  Session::CurrentCase().FrontWallBarPitch[0][0] = pitch;
  EXPECT_FALSE(changes.Modified(b));

  // A fresh case has no file to compare with until it is taken as one:
  // every change counts.
  b.FileNew();
  b.Set寸法(寸法項目::全高さ, 5.0);
  b.Set寸法(寸法項目::全高さ, 1e-10);
  EXPECT_TRUE(changes.Modified(b));
}

TEST_F(DesignCaseTracking, WhatIsNotPartOfTheCaseIsNeverAChange) {
  DesignCase& b = Session::CurrentCase();
  Settle(b);
  b.SetSdGsw(1);
  b.SetPathName("C:\\DATA\\A.VT2");
  ExpectUnchanged(b, "SdGsw and PathName");
  EXPECT_EQ(b.SdGsw(), 1);
  EXPECT_EQ(b.PathName(), "C:\\DATA\\A.VT2");

  // Reading a footing length under a shape without footing reads 0 and
  // changes nothing.
  b.Set形状種類(3);
  b.Set寸法(寸法項目::フーチング長, 1.5);
  Settle(b);
  EXPECT_EQ(b.寸法(寸法項目::フーチング長), 0.0);
  ExpectUnchanged(b, "a read that clears the footing lengths");

  // The flags themselves change nothing else.
  b.SetEdited(true);
  TestReportState().writtenRevision = 0;
  EXPECT_TRUE(ResultsCount());
}

TEST_F(DesignCaseTracking, SettersTakeAnyValueOfTheirKind) {
  DesignCase& b = Session::CurrentCase();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  b.SetFck(nan);
  EXPECT_TRUE(std::isnan(b.Fck()));
  b.Set寸法(寸法項目::奥行長, -inf);
  EXPECT_EQ(b.寸法(寸法項目::奥行長), -inf);
  b.Set前壁鉄筋ピッチ(0, 5000);
  EXPECT_EQ(b.前壁鉄筋ピッチ(0), 5000);
  b.Set扶壁鉄筋本数(0, 0, 0);
  EXPECT_EQ(b.扶壁鉄筋本数(0, 0), 0);
  b.Set形状種類(std::numeric_limits<std::int16_t>::min());
  EXPECT_EQ(b.形状種類(), std::numeric_limits<std::int16_t>::min());
  b.Set検討パターン(std::numeric_limits<std::int16_t>::max());
  b.Set吊筋t(-1);
  EXPECT_EQ(b.吊筋t(), -1);
}

}  // namespace
