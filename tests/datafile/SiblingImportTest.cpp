#include <gtest/gtest.h>

#include "datafile/DataFile.h"
#include "datafile/DataFileLayout.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "base/Numerics.h"
#include "program/ProgramState.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "support/ProgramFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;
constexpr double NV = Numerics::NoValue;

// A sibling file, by item groups; the tests replace groups to vary it.
struct SiblingFile {
  std::string title = "\"岸壁 A\"";
  std::string standard = "2";
  std::string levels = "3.5,-5,3";
  std::string tides = "1.8,0,0.6";
  std::string surcharge = "10,5,0";
  std::string weights = "10.1,18,10";
  std::string shape = "3";
  std::string dims = "4,8.5,5\r\n0.5,0.8,0.4\r\n0.6,0.3,0.25\r\n1,0.6,0.2\r\n0.9,2";
  std::string earth1 = "3\r\n3.5,0,0\r\n0,12,14\r\n0,20,22";
  std::string earth2 = "0";
  std::string water1 = "4\r\n0.6,0\r\n-5,10\r\n-5.5,10.00005\r\n-6,12";
  std::string water2 = "0";
  std::string reaction = "50,60,70\r\n80,90,100\r\n1.5,2,2.5";
  std::string pullBack = "2\r\n3.5,0\r\n-5,15";
  std::string uplift = "1\r\n12.5,1";
  std::string residual = "1";
  std::string unused = "7";
  std::string spare = "\"memo, 1\"\r\n2.5";
  // One counterfort: the inclined front wall (shape 3) takes no other.
  std::string counterforts = "1";

  std::vector<std::string> Lines() const {
    return {title, standard, levels,   tides,   surcharge, weights,  shape,  dims,
            earth1, earth2,  water1,   water2,  reaction,  pullBack, uplift, residual,
            unused, spare,   counterforts};
  }
};

class SiblingImport : public ProgramFixture {
 protected:
  std::string Write(const SiblingFile& f, const std::string& name = "A.RQ2") {
    const auto path = tempDir / name;
    WriteLines(path, f.Lines());
    return path.string();
  }
};

TEST_F(SiblingImport, TheSharedMembersAreTakenIntoANewCase) {
  DesignCase& bi = Session::CurrentCase();
  bi.SetFck(40);
  bi.SetK2007Sw(1);  // survives a new case
  bi.SetEdited(true);
  Session::CurrentCase().FrontWallBarKind1[0][0] = 5;
  CountResults();
  TestReportState().WrittenFor(bi);
  const std::string path = Write(SiblingFile());
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, path), (tempDir / "A.VT2").string());

  EXPECT_EQ(bi.PathName(), (tempDir / "A.VT2").string());
  EXPECT_FALSE(changes.Modified(bi));
  EXPECT_FALSE(TestReportState().IsWrittenFor(bi));
  EXPECT_FALSE(ResultsCount());
  EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[0][0], 0);
  EXPECT_EQ(bi.Fck(), 24);
  EXPECT_EQ(bi.K2007Sw(), 1);

  EXPECT_EQ(bi.業務名称(), "\"岸壁 A\"");  // line 1 as it stands
  EXPECT_EQ(bi.設計基準仕様(), 1);
  EXPECT_EQ(bi.形状標高(形状標高項目::天端高), 3.5);
  EXPECT_EQ(bi.形状標高(形状標高項目::ブロック据付高), -5);
  EXPECT_EQ(bi.形状標高(形状標高項目::盛土高), 3);
  EXPECT_EQ(bi.形状標高(形状標高項目::裏込土境界線1), NV);
  EXPECT_EQ(bi.潮位(潮位項目::HWL), 1.8);
  EXPECT_EQ(bi.潮位(潮位項目::RWL), 0.6);
  EXPECT_EQ(bi.潮位(潮位項目::第4潮位), NV);
  EXPECT_EQ(bi.上載荷重(16), 10);
  EXPECT_EQ(bi.単重(単重項目::海水), 10.1);
  EXPECT_EQ(bi.単重(単重項目::A層湿潤), 18);
  EXPECT_EQ(bi.単重(単重項目::無筋コンクリート), 22.6);
  EXPECT_EQ(bi.形状種類(), 2);
  const std::pair<int, double> dims[] = {{4, 4},    {1, 8.5},  {0, 5},   {5, 0.5}, {2, 0.8},
                                         {12, 0.4}, {14, 0.6}, {15, 0.3}, {13, 0.25}, {10, 0.9},
                                         {11, 2},   {16, 0},   {17, 0}};
  for (auto [k, v] : dims) EXPECT_EQ(bi.寸法(static_cast<寸法項目>(k)), v) << k;
  EXPECT_EQ(bi.NCounterfort(), 0);

  // Earth pressure: three points, the third level repeats the second.
  EXPECT_EQ(bi.荷重土圧数(0), 3);
  EXPECT_EQ(bi.荷重土圧(0, 1), 3.5);
  EXPECT_EQ(bi.荷重土圧(1, 1), 0);
  EXPECT_EQ(bi.荷重土圧(2, 1), NV);
  EXPECT_EQ(bi.荷重土圧(2, 16), 20);
  // The second case copies the first: level 2 and the third numbers.
  EXPECT_EQ(bi.荷重土圧数(1), 3);
  EXPECT_EQ(bi.荷重土圧(1, 2), 0);
  EXPECT_EQ(bi.荷重土圧(2, 2), NV);
  EXPECT_EQ(bi.荷重土圧(1, 32), 14);
  EXPECT_EQ(bi.荷重土圧(2, 64), 22);

  // Residual water: the first pair and the strongest (10.00005 is not
  // stronger than 10 by more than 0.0001); copied into the second profile.
  EXPECT_EQ(bi.荷重残留水圧(0, 1), 0.6);
  EXPECT_EQ(bi.荷重残留水圧(0, 128), 0);
  EXPECT_EQ(bi.荷重残留水圧(1, 1), -6);
  EXPECT_EQ(bi.荷重残留水圧(1, 128), 12);
  EXPECT_EQ(bi.荷重残留水圧(1, 2), -6);
  EXPECT_EQ(bi.荷重残留水圧(1, 256), 12);

  EXPECT_EQ(bi.荷重地盤反力(地盤反力項目::後端強度, 16), 60);
  EXPECT_EQ(bi.荷重地盤反力(地盤反力項目::接地長, 32), 100);
  EXPECT_EQ(bi.荷重地盤反力(地盤反力項目::前端強度, 64), 1.5);
  EXPECT_EQ(bi.荷重引波圧(1, 1), -5);
  EXPECT_EQ(bi.荷重引波圧(1, 128), 15);
  EXPECT_TRUE(bi.揚圧力考慮());
  EXPECT_EQ(bi.荷重揚圧力(揚圧力項目::揚圧力強度), 12.5);
  EXPECT_EQ(bi.荷重揚圧力(揚圧力項目::フーチングからの距離), 1);
  EXPECT_TRUE(bi.残留水圧考慮());
  EXPECT_TRUE(platform->ui.messages.empty());

  // The carried texts reach the data file under the pull-back pattern; the
  // sibling file itself is never written.
  const std::string before = ReadBytes(path);
  bi.Set検討パターン(2);
  std::string data = bi.PathName();
  SaveDataFile(WindowFileDialogue(), bi, changes, data, TextExportValuesOf(bi, TestLastRun().results.get(), TestHangingBars()));
  const auto lines = ReadLinesOf(data);
  ASSERT_EQ(lines.size(), 168u);
  EXPECT_EQ(lines[57 - 1], "\"memo, 1\"");
  EXPECT_EQ(lines[58 - 1], "2.5");
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(SiblingImport, CodesOfStandardAndShape) {
  struct Case {
    const char* standard;
    const char* shape;
    std::int16_t 設計基準仕様, 形状種類;
  } cases[] = {{"1", "3", 0, 2}, {"2", "1", 1, 1}, {"1", "0", 0, 0}, {"1", "2", 0, 0}, {"1", "7", 0, 0}};
  for (const auto& c : cases) {
    SiblingFile f;
    f.standard = c.standard;
    f.shape = c.shape;
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.設計基準仕様(), c.設計基準仕様) << c.standard;
    EXPECT_EQ(bi.形状種類(), c.形状種類) << c.shape;
  }
}

// The sibling file is read with the limit of a data file: a larger one
// (a whole sibling file run on to 2 GiB, sparse so the test writes nothing
// of it) is refused by its size before anything is read, its cause named,
// and the open case stays as it was.
TEST_F(SiblingImport, AFileLargerThanTheLargestDataFileIsRefusedAsTooLarge) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set業務名称("open case");
  const std::string path = Write(SiblingFile());
  std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
  EXPECT_THROW(ImportSiblingFile(WindowFileDialogue(), bi, changes, path), ImportError);
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text,
            path + " ﾌｧｲﾙを開けません。\n原因: " + path + " はファイルが大きすぎます。");
  EXPECT_EQ(bi.業務名称(), "open case");
  std::filesystem::remove(path);
}

TEST_F(SiblingImport, AStandardCodeOtherThanOneOrTwoIsRefusedWithAMessage) {
  for (const char* code : {"0", "3", "-1", "30000", "-32768"}) {
    SCOPED_TRACE(code);
    ProgramState::ResetProgram();
    platform->ui.messages.clear();
    DesignCase& bi = Session::CurrentCase();
    bi.Set業務名称("open case");
    bi.SetPathName("/work/open.VT2");
    CountResults();
    SiblingFile f;
    f.standard = code;
    const std::string path = Write(f);
    EXPECT_THROW(ImportSiblingFile(WindowFileDialogue(), bi, changes, path), ImportError);
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].text, path + " ﾌｧｲﾙを開けません。\n原因: 2 行目 1 番目の項目: 設計基準の番号 " +
                                                 code + " は、1 か 2 でなければなりません。");
    EXPECT_EQ(platform->ui.messages[0].buttons, Platform::Buttons::OK);
    EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
    EXPECT_EQ(bi.業務名称(), "open case");
    EXPECT_EQ(bi.PathName(), "/work/open.VT2");
    EXPECT_EQ(bi.設計基準仕様(), 0);
    EXPECT_TRUE(ResultsCount());
  }
}

TEST_F(SiblingImport, EarthPressureCounts) {
  {  // No points: defaults with a count of 2.
    SiblingFile f;
    f.earth1 = "0";
    f.earth2 = "2\r\n1,5\r\n0,6";
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.荷重土圧数(0), 2);
    EXPECT_EQ(bi.荷重土圧(0, 1), 0);
    EXPECT_EQ(bi.荷重土圧数(1), 2);
    EXPECT_EQ(bi.荷重土圧(1, 2), 0);
    EXPECT_EQ(bi.荷重土圧(1, 64), 6);
    EXPECT_TRUE(platform->ui.messages.empty());
  }
  {  // Nine points or more: a message, 27 numbers passed over.
    SiblingFile f;
    f.earth1 = "9";
    for (int i = 0; i < 9; ++i) f.earth1 += "\r\n9,9,9";
    f.earth2 = "9";
    for (int i = 0; i < 9; ++i) f.earth2 += "\r\n8,8";
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(platform->ui.messages[0].text,
              "土層数の制限(4)を超えたため、土圧が正しく読み込めませんでした｡ ");
    EXPECT_EQ(platform->ui.messages[0].icon, Platform::Icon::None);
    EXPECT_EQ(bi.荷重土圧数(0), 2);
    EXPECT_EQ(bi.荷重土圧数(1), 2);
    EXPECT_EQ(bi.荷重土圧(0, 1), 0);
    // The second case as a new case holds it: not entered.
    EXPECT_EQ(bi.荷重土圧(1, 64), NV);
    EXPECT_EQ(bi.荷重残留水圧(0, 1), 0.6);  // the items after them are in step
  }
  {  // Three equal levels in a row: the second is cleared.
    SiblingFile f;
    f.earth1 = "3\r\n5,1,1\r\n5,2,2\r\n5,3,3";
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.荷重土圧(0, 1), 5);
    EXPECT_EQ(bi.荷重土圧(1, 1), NV);
    EXPECT_EQ(bi.荷重土圧(2, 1), 5);
  }
}

TEST_F(SiblingImport, ResidualWaterKeepsTheFirstAndTheStrongestPair) {
  struct Case {
    const char* block;
    double level1, intensity1;
  } cases[] = {
      {"4\r\n0,0\r\n-1,10\r\n-2,10.00005\r\n-3,12", -3, 12},
      {"3\r\n0,0\r\n-1,10\r\n-2,10.00005", -1, 10},
      {"3\r\n0,0\r\n-1,10\r\n-2,10.0002", -2, 10.0002},
  };
  for (const auto& c : cases) {
    SiblingFile f;
    f.water1 = c.block;
    f.earth2 = "2\r\n1,5\r\n0,6";  // not copied: the second block counts
    f.water2 = "2\r\n1,3\r\n0,4";
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.荷重残留水圧(0, 1), 0) << c.block;
    EXPECT_EQ(bi.荷重残留水圧(1, 1), c.level1) << c.block;
    EXPECT_EQ(bi.荷重残留水圧(1, 128), c.intensity1) << c.block;
    EXPECT_EQ(bi.荷重残留水圧(1, 2), 0) << c.block;
    EXPECT_EQ(bi.荷重残留水圧(1, 256), 4) << c.block;
  }
}

TEST_F(SiblingImport, OneCounterfortWhenTheCodeIsOneOrTheFileEnds) {
  for (const char* code : {"1", ""}) {
    SiblingFile f;
    f.counterforts = code;
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.NCounterfort(), 0) << code;
    EXPECT_EQ(bi.寸法(寸法項目::扶壁間長), 0) << code;
    EXPECT_EQ(bi.寸法(寸法項目::張出長), 0) << code;
  }
}

// Two counterforts: the spacing shares the count's line, or follows on a
// line of its own; the items after the title read as one sequence. The
// width of 5 m puts the first counterfort 5/2 - 3/2 = 1 m in.
TEST_F(SiblingImport, TwoCounterfortsWithTheSpacingOnTheCountsLineOrTheNext) {
  for (const char* lines : {"2,3", "2\r\n3", "2\r\n3\r\n"}) {
    SCOPED_TRACE(lines);
    SiblingFile f;
    f.shape = "1";
    f.counterforts = lines;
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
    EXPECT_EQ(bi.NCounterfort(), 1);
    EXPECT_EQ(bi.寸法(寸法項目::扶壁間長), 3);
    EXPECT_EQ(bi.寸法(寸法項目::張出長), 1);
  }
}

// The shape page gives the inclined front wall one counterfort: the
// sibling program's inclined wall (shape 3) with two is refused naming
// the count, where it would be shown and saved with one; with one it
// imports, and every other shape imports with either count.
TEST_F(SiblingImport, AnInclinedWallWithTwoCounterfortsIsRefusedNamingTheCount) {
  const struct {
    const char* shape;
    const char* counterforts;
    std::int16_t 形状種類, nfhk;
  } rows[] = {{"3", "1", 2, 0}, {"3", "2,3", 2, 1}, {"3", "2\r\n3", 2, 1}, {"1", "1", 1, 0},
              {"1", "2,3", 1, 1}, {"0", "1", 0, 0}, {"0", "2,3", 0, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.shape) + " / " + r.counterforts);
    const bool refused = r.形状種類 == 2 && r.nfhk == 1;
    ProgramState::ResetProgram();
    platform->ui.messages.clear();
    DesignCase& bi = Session::CurrentCase();
    bi.Set業務名称("open case");
    bi.SetPathName("/work/open.VT2");
    SiblingFile f;
    f.shape = r.shape;
    f.counterforts = r.counterforts;
    const std::string path = Write(f);
    if (refused) {
      EXPECT_THROW(ImportSiblingFile(WindowFileDialogue(), bi, changes, path), ImportError);
      EXPECT_EQ(platform->ui.Texts(),
                std::vector<std::string>{path + " ﾌｧｲﾙを開けません。\n原因: 36 行目 1 番目の項目: "
                                                "扶壁数 2枚 は前壁傾斜では選べません！（前壁傾斜の扶壁は1枚）"});
      EXPECT_EQ(bi.業務名称(), "open case");
      EXPECT_EQ(bi.PathName(), "/work/open.VT2");
      EXPECT_EQ(bi.形状種類(), 3);
      continue;
    }
    ImportSiblingFile(WindowFileDialogue(), bi, changes, path);
    EXPECT_TRUE(platform->ui.messages.empty()) << platform->ui.Texts().front();
    EXPECT_EQ(bi.形状種類(), r.形状種類);
    EXPECT_EQ(bi.NCounterfort(), r.nfhk);
  }
}

// A file the import cannot map is refused naming the file and, on the next
// line, what is wrong where (the lines of SiblingFile: the standard on
// line 2, the levels on 3, the tides on 4, the first earth-pressure count
// on 13, the second on 17, the residual-water counts on 18 and 23, the
// pull-back count on 27, the carried text on 34); the open case stays as
// it was.
TEST_F(SiblingImport, AFailedImportLeavesTheOpenCaseAsItWas) {
  const std::string water = " 番目の項目: 残留水圧の点の数が 1 です。残留水圧は 2 点以上で与えてください。";
  struct Case {
    const char* what;
    std::function<void(SiblingFile&)> change;
    std::string cause;
  } cases[] = {
      {"ends before the carried number", [](SiblingFile& f) { f.spare = "\"memo\""; f.counterforts = ""; },
       "35 行目から後の項目がなく、ファイルが途中で終わっています。"},
      {"a text where a number belongs", [](SiblingFile& f) { f.tides = "1.8,\"x\",0.6"; },
       "4 行目 2 番目の項目「\"x\"」は数値として読めません。"},
      // A text whose closing quote was lost would carry a line break into
      // the case, and into every data file it is saved to.
      {"the carried text over a line end", [](SiblingFile& f) { f.spare = "\"memo,\r\n1\""; },
       "34 行目 1 番目の項目「\"memo,」で始まる文字列は、閉じる「\"」がないまま行末を越えています。"},
      {"a word where a number belongs", [](SiblingFile& f) { f.levels = "3.5,abc,3"; },
       "3 行目 2 番目の項目「abc」は数値として読めません。"},
      {"one residual-water pair", [](SiblingFile& f) { f.water1 = "1\r\n0,0"; }, "18 行目 1" + water},
      {"one pair in the second block", [](SiblingFile& f) { f.water2 = "1\r\n0,0"; }, "23 行目 1" + water},
      {"four pull-back points", [](SiblingFile& f) { f.pullBack = "4\r\n1,1\r\n2,2\r\n3,3\r\n4,4"; },
       "27 行目 1 番目の項目: 引波圧の点の数が 4 です。引波圧は 3 点までです。"},
      {"a standard code below 16 bits", [](SiblingFile& f) { f.standard = "-32768"; },
       "2 行目 1 番目の項目: 設計基準の番号 -32768 は、1 か 2 でなければなりません。"},
      {"a count beyond 16 bits", [](SiblingFile& f) { f.earth1 = "40000"; },
       "13 行目 1 番目の項目「40000」は整数として読めません。"},
      {"a negative count of earth-pressure points", [](SiblingFile& f) { f.earth1 = "-53"; },
       "13 行目 1 番目の項目: 土圧の点の数 -53 が負の数です。"},
      {"a negative count in the second case", [](SiblingFile& f) { f.earth2 = "-1"; },
       "17 行目 1 番目の項目: 土圧の点の数 -1 が負の数です。"},
      // The pairs would run on over the rest of the file: the second pair
      // finds the next count's line.
      {"a huge count", [](SiblingFile& f) { f.water1 = "32767\r\n0,0"; },
       "20 行目には残留水圧の点の項目が 2 個あるはずですが、1 個しかありません（「0」）。"},
      // A line too many or too few around a count, or a count that is no
      // whole number, is refused where it shows, never read shifted.
      {"a pull-back point line deleted", [](SiblingFile& f) { f.pullBack = "2\r\n3.5,0"; },
       "29 行目には引波圧の点の項目が 2 個あるはずですが、1 個しかありません（「1」）。"},
      {"a pull-back point line twice", [](SiblingFile& f) { f.pullBack = "2\r\n3.5,0\r\n-5,15\r\n-5,15"; },
       "30 行目には揚圧力考慮の項目が 1 個あるはずですが、2 個あります（「-5,15」）。"},
      {"a count that is no whole number", [](SiblingFile& f) { f.pullBack = "0.3\r\n3.5,0"; },
       "27 行目 1 番目の項目「0.3」は、引波圧の点の数として読めません（整数ではありません）。"},
      {"the uplift switch's line deleted", [](SiblingFile& f) { f.uplift = "12.5,1"; },
       "30 行目 1 番目の項目「12.5」は、揚圧力考慮として読めません（整数ではありません）。"},
      {"an earth-pressure point of two numbers", [](SiblingFile& f) { f.earth1 = "3\r\n3.5,0\r\n0,12,14\r\n0,20,22"; },
       "14 行目には土圧の点の項目が 3 個あるはずですが、2 個しかありません（「3.5,0」）。"},
      {"an earth-pressure point of four numbers", [](SiblingFile& f) { f.earth2 = "1\r\n1,5,6"; },
       "18 行目には土圧の点の項目が 2 個あるはずですが、3 個あります（「1,5,6」）。"},
      {"the last line twice", [](SiblingFile& f) { f.counterforts = "2,3\r\n2,3"; },
       "37 行目に、最後の項目の後の余分なデータ「2,3」があります。"},
      // The spacing on a line of its own holds that one number.
      {"the spacing's line with a number more", [](SiblingFile& f) { f.counterforts = "2\r\n3,4"; },
       "37 行目には扶壁の間隔の項目が 1 個あるはずですが、2 個あります（「3,4」）。"},
      {"the spacing's line twice", [](SiblingFile& f) { f.counterforts = "2\r\n3\r\n3"; },
       "38 行目に、最後の項目の後の余分なデータ「3」があります。"},
      // A count of counterforts other than one shares its line with the
      // spacing: the carried number's line twice (0) is no count of none.
      {"the carried number's line twice before one counterfort",
       [](SiblingFile& f) { f.spare = "\"memo, 1\"\r\n0\r\n0"; f.counterforts = "1"; },
       "36 行目には扶壁の数と間隔の項目が 2 個あるはずですが、1 個しかありません（「0」）。"},
      {"the pull-back count's line twice before a point of uplift",
       [](SiblingFile& f) { f.pullBack = "0\r\n0"; f.uplift = "1\r\n12,1"; },
       "30 行目には整数の項目が 1 個あるはずですが、2 個あります（「12,1」）。"},
      // A text item is its quoted text only, without a control character.
      {"a letter after the carried text", [](SiblingFile& f) { f.spare = "\"memo\"x\r\n2.5"; },
       "34 行目 1 番目の文字列「\"memo\"」の閉じる「\"」の後に、余分な文字「x」があります。"},
      {"a letter before the carried text", [](SiblingFile& f) { f.spare = "x\"memo\"\r\n2.5"; },
       "34 行目 1 番目の文字列の開く「\"」の前に、余分な文字「x」があります（「x\"memo\"」）。"},
      {"a NUL in the carried text", [](SiblingFile& f) { f.spare = std::string("\"me\0mo\"\r\n2.5", 12); },
       "34 行目 1 番目の文字列に、制御文字（NUL）が含まれています（「\"me?mo\"」）。"},
      {"a tab in the title", [](SiblingFile& f) { f.title = "\"岸壁\tA\""; },
       "1 行目の業務名称の文字列に、制御文字（0x09）が含まれています（「\"岸壁?A\"」）。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState::ResetProgram();
    DesignCase& bi = Session::CurrentCase();
    bi.Set業務名称("open case");
    bi.SetPathName("/work/open.VT2");
    bi.SetSdGsw(1);
    Session::CurrentCase().FrontWallBarKind1[1][0] = 3;
    CountResults();
    platform->ui.messages.clear();
    SiblingFile f;
    c.change(f);
    const std::string path = Write(f);
    EXPECT_THROW(ImportSiblingFile(WindowFileDialogue(), bi, changes, path), ImportError);
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{path + " ﾌｧｲﾙを開けません。\n原因: " + c.cause});
    EXPECT_EQ(bi.業務名称(), "open case");
    EXPECT_EQ(bi.PathName(), "/work/open.VT2");
    EXPECT_TRUE(changes.Modified(bi));
    EXPECT_EQ(bi.SdGsw(), 1);
    EXPECT_EQ(bi.形状種類(), 3);
    EXPECT_EQ(Session::CurrentCase().FrontWallBarKind1[1][0], 3);
    EXPECT_TRUE(ResultsCount());
  }
  DesignCase& bi = Session::CurrentCase();
  EXPECT_THROW(ImportSiblingFile(WindowFileDialogue(), bi, changes, (tempDir / "missing.RQ2").string()), ImportError);
  EXPECT_EQ(bi.PathName(), "/work/open.VT2");
}

// The import reads the items whatever their lines: a file whose standard
// shares its line (all items after the title on one line) imports as the
// file of a line for each count and point, and so does a file put through
// a CR LF conversion twice (CR CR LF line ends).
TEST_F(SiblingImport, ItemsOnOneLineAndCrCrLfLineEndsImportAlike) {
  const SiblingFile f;
  DesignCase& bi = Session::CurrentCase();
  ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(f));
  const std::string expected = DataFileLayout::FileText(bi);
  std::string oneLine = f.title + "\r\n";
  {
    auto lines = f.Lines();
    std::string rest;
    for (std::size_t k = 1; k < lines.size(); ++k) rest += (k > 1 ? "," : "") + lines[k];
    for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos;) rest.replace(at, 2, ",");
    oneLine += rest + "\r\n";
  }
  std::string doubled;
  for (const auto& line : f.Lines()) doubled += line + "\r\n";
  for (std::size_t at = 0; (at = doubled.find("\r\n", at)) != std::string::npos; at += 3) doubled.replace(at, 2, "\r\r\n");
  for (const std::string& text : {oneLine, doubled}) {
    ProgramState::ResetProgram();
    const auto path = tempDir / "A.RQ2";
    WriteBytes(path, TextFile::ToCp932(text));
    DesignCase& again = Session::CurrentCase();
    ImportSiblingFile(WindowFileDialogue(), again, changes, path.string());
    EXPECT_EQ(DataFileLayout::FileText(again), expected);
  }
}

TEST_F(SiblingImport, TheDataPathTakesTheDataFileExtensionInAnyLetterCase) {
  DesignCase& bi = Session::CurrentCase();
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(SiblingFile(), "b.rq2")), (tempDir / "b.VT2").string());
  // A name ending in blanks is the file named, beside the one without
  // them, and keeps its blanks after the data file's extension.
  SiblingFile other;
  other.title = "\"岸壁 C\"";
  Write(other, "c.RQ2");
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(SiblingFile(), "c.RQ2  ")), (tempDir / "c.VT2  ").string());
  EXPECT_EQ(bi.業務名称(), "\"岸壁 A\"");
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(SiblingFile(), " d.Rq2")), (tempDir / " d.VT2").string());
  std::filesystem::create_directories(tempDir / "x.RQ2");
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, Write(SiblingFile(), "x.RQ2/d.RQ2")), (tempDir / "x.RQ2" / "d.VT2").string());
}

// A sibling file in UTF-8 is read as UTF-8, and its byte-order mark
// never reaches the title.
TEST_F(SiblingImport, AFileInUtf8IsReadAsUtf8) {
  for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
    SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
    std::string text = mark;
    for (const auto& line : SiblingFile().Lines()) text += line + "\r\n";
    const auto path = tempDir / "u.RQ2";
    WriteBytes(path, text);
    DesignCase& bi = Session::CurrentCase();
    EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), bi, changes, path.string()), (tempDir / "u.VT2").string());
    EXPECT_EQ(bi.業務名称(), "\"岸壁 A\"");
    EXPECT_EQ(bi.設計基準仕様(), 1);
    EXPECT_EQ(bi.潮位(潮位項目::HWL), 1.8);
    EXPECT_TRUE(platform->ui.messages.empty());
  }
  // A character the data file cannot hold is named at once.
  SiblingFile f;
  f.title = "\"𠮷野家の岸壁 A\"";
  std::string text;
  for (const auto& line : f.Lines()) text += line + "\r\n";
  const auto path = tempDir / "v.RQ2";
  WriteBytes(path, text);
  EXPECT_EQ(ImportSiblingFile(WindowFileDialogue(), Session::CurrentCase(), changes, path.string()), (tempDir / "v.VT2").string());
  EXPECT_EQ(Session::CurrentCase().業務名称(), "\"𠮷野家の岸壁 A\"");
  EXPECT_EQ(platform->ui.Texts(),
            std::vector<std::string>{path.string() +
                                     " は UTF-8 で書かれたファイルです。その文字「𠮷」はデータファイル（コードページ "
                                     "932）に保存できないため、保存する前に別の文字に書き換えてください。"});
}

}  // namespace
