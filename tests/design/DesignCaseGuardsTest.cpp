// Keyed members stop the program with their family's message for a key
// outside their table; the edge keys of each table are accepted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ProgramFixture.h"

namespace {

class DesignCaseGuards : public ProgramFixture {
 protected:
  // The base fixture is set up first. The death-test style is chosen here because it has to be in
  // place before a test reaches its first EXPECT_DEATH.
  void SetUp() override {
    ProgramFixture::SetUp();
    UseThreadsafeDeathTests();
  }
};

// One call that must be refused. The name only labels a failure, while the message goes into a
// regular expression as it stands, so it must hold no characters with a special meaning there.
struct Stop {
  const char* name;
  // Runs in the child process of the death test, so whatever it changes in the current case is
  // lost with that child and cannot reach the next row.
  std::function<void()> call;
  const char* message;
};

TEST_F(DesignCaseGuards, KeysOutsideATableStopTheProgram) {
  // A cast makes the keys that have no enumerator. Rows with a named one, such as Set吊筋(5) and
  // Set形状標高(2), cover computed items that can be read but not written.
  const std::vector<Stop> stops = {
      // "項目が異常です"
      {"寸法(22)", [] { Session::CurrentCase().寸法(static_cast<寸法項目>(22)); }, "項目が異常です"},
      {"Set寸法(6)", [] { Session::CurrentCase().Set寸法(寸法項目::扶壁直角前壁厚, 1.0); }, "項目が異常です"},
      {"GfD(-1,0)", [] { Session::CurrentCase().GfD(static_cast<限界状態項目>(-1), 荷重ケース項目::常時); }, "項目が異常です"},
      {"SetGfD(0,2)",
       [] { Session::CurrentCase().SetGfD(限界状態項目::終局, static_cast<荷重ケース項目>(2), 1.0); }, "項目が異常です"},
      {"GbB(3)", [] { Session::CurrentCase().GbB(static_cast<限界状態項目>(3)); }, "項目が異常です"},
      {"C0(6)", [] { Session::CurrentCase().C0(static_cast<C0項目>(6)); }, "項目が異常です"},
      {"Wlim(2)", [] { Session::CurrentCase().Wlim(static_cast<Wlim項目>(2)); }, "項目が異常です"},
      {"Set単重(12)", [] { Session::CurrentCase().Set単重(static_cast<単重項目>(12), 1.0); }, "項目が異常です"},
      {"鉄筋Type(2)", [] { Session::CurrentCase().鉄筋Type(static_cast<鉄筋種類項目>(2)); }, "項目が異常です"},
      // "項目名が異常"
      {"吊筋(10)", [] { Session::CurrentCase().吊筋(static_cast<吊筋項目>(10)); }, "項目名が異常"},
      {"Set吊筋(5)", [] { Session::CurrentCase().Set吊筋(吊筋項目::前壁側位置, 1.0); }, "項目名が異常"},
      {"Set形状標高(2)", [] { Session::CurrentCase().Set形状標高(形状標高項目::ブロック天端高, 1.0); }, "項目名が異常"},
      {"上載荷重(128)", [] { Session::CurrentCase().上載荷重(128); }, "項目名が異常"},
      {"荷重引波圧(0,2)", [] { Session::CurrentCase().荷重引波圧(0, 2); }, "項目名が異常"},
      {"限界状態荷重揚圧力(2)", [] { Session::CurrentCase().限界状態荷重揚圧力(static_cast<揚圧力項目>(2)); }, "項目名が異常"},
      // "荷重番号が異常です", checked before the key
      {"荷重土圧(5,16) with 4 points",
       [] {
         // The six points go to profile 1, while key 16 reads profile 0, which keeps its four.
         // Index 5 is therefore refused here although key 64 would accept it; index 4, one past
         // the last point, would still pass.
         Session::CurrentCase().Set荷重土圧数(1, 6);
         Session::CurrentCase().荷重土圧(5, 16);
       },
       "荷重番号が異常です"},
      {"Set荷重残留水圧(2,1)", [] { Session::CurrentCase().Set荷重残留水圧(2, 1, 1.0); }, "荷重番号が異常です"},
      {"荷重地盤反力(-1,99)", [] { Session::CurrentCase().荷重地盤反力(static_cast<地盤反力項目>(-1), 99); }, "荷重番号が異常です"},
      // "番号が異常です"
      {"前壁鉄筋種別(4,0)", [] { Session::CurrentCase().前壁鉄筋種別(4, 0); }, "番号が異常です"},
      {"Set前壁鉄筋種別(0,2)", [] { Session::CurrentCase().Set前壁鉄筋種別(0, 2, 1); }, "番号が異常です"},
      {"底盤鉄筋ピッチ(3)", [] { Session::CurrentCase().底盤鉄筋ピッチ(3); }, "番号が異常です"},
      {"フーチング鉄筋種別(2)", [] { Session::CurrentCase().フーチング鉄筋種別(2); }, "番号が異常です"},
      // check positions
      {"検討前壁(4)", [] { Session::CurrentCase().検討前壁(4); }, "検討前壁番号が異常です"},
      {"Set検討扶壁(2)", [] { Session::CurrentCase().Set検討扶壁(2, 1.0); }, "検討扶壁番号が異常です"},
  };
  // The whole message on a line of its own: "番号が異常です" must not pass for
  // "荷重番号が異常です".
  for (const Stop& s : stops) EXPECT_DEATH(s.call(), std::string("(^|\n)") + s.message + "\n") << s.name;
}

TEST_F(DesignCaseGuards, TheEdgesOfEachTableAreAccepted) {
  DesignCase& b = Session::CurrentCase();
  // With four points in profile 0 and six in profile 1, 荷重土圧(4, 1) below reads one past the last
  // point and 荷重土圧(5, 64) reads the last one.
  b.Set荷重土圧数(0, 4);
  b.Set荷重土圧数(1, 6);
  // A refused key ends the whole program, so reaching the end of this block is the proof; the
  // values read are not compared.
  EXPECT_NO_FATAL_FAILURE({
    b.寸法(寸法項目::扶壁背面傾斜);
    b.Set寸法(寸法項目::張出長, 1.0);
    b.GfPu(限界状態項目::疲労, 荷重ケース項目::地震時引き波時);
    b.GbB(限界状態項目::終局);
    b.C0(C0項目::扶壁);
    b.STnm(鉄筋種類項目::吊鉄筋);
    b.Wlim(Wlim項目::上内筋);
    b.潮位(潮位項目::第4潮位);
    b.かぶり(かぶり項目::扶壁有効幅);
    b.許容応力度(許容応力度項目::吊筋許容せん断応力度);
    b.吊筋(吊筋項目::扶壁側吊筋高);
    b.Set吊筋(吊筋項目::重心位置, 1.0);
    b.形状標高(形状標高項目::裏込土境界線2);
    b.荷重土圧(4, 1);
    b.荷重土圧(5, 64);
    b.荷重残留水圧(1, 256);
    b.荷重地盤反力(地盤反力項目::接地長, 272);
    b.前壁鉄筋種別(3, 1);
    b.扶壁鉄筋種別(2, 2);
    b.抜出鉄筋種別(1, 1);
    b.検討前壁(3);
    b.検討扶壁(1);
  });
}

}  // namespace
