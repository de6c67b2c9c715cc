// Values a data file can hold and the input pages cannot produce: the input
// check refuses them in both of its modes, before the calculation or a page
// reads the case with them, so that no case's data ends the program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/InputCheck.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileTestSupport.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "program/ProgramState.h"
#include "reports/ReportFixture.h"
#include "reports/ReportRun.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

using datafile_test::ReadLinesOf;
using datafile_test::WriteLines;

class CaseDataCheck : public ReportFixture {
 protected:
  // The valid case of the shape, saved; then item `item` of line `line` of
  // its data file (numbered from 1) replaced by value, and the file read.
  void OpenWith(const CaseShape& shape, int line, std::size_t item, const std::string& value) {
    OpenWith(shape, {{line, item, value}});
  }
  // The same with several items replaced.
  struct ItemEdit {
    int line;
    std::size_t item;
    std::string value;
  };
  void OpenWith(const CaseShape& shape, const std::vector<ItemEdit>& edits) {
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    MakeValidCase(shape);
    std::string path = (tempDir / "case.VT2").string();
    ASSERT_TRUE(SaveDataFile(WindowFileDialogue(), Block(), changes, path, TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars())));
    auto lines = ReadLinesOf(path);
    for (const ItemEdit& e : edits) {
      ASSERT_GE(lines.size(), static_cast<std::size_t>(e.line));
      std::vector<std::string> items;
      std::stringstream s(lines[e.line - 1]);
      for (std::string i; std::getline(s, i, ',');) items.push_back(i);
      ASSERT_LT(e.item, items.size());
      items[e.item] = e.value;
      std::string edited;
      for (std::size_t i = 0; i < items.size(); ++i) edited += (i ? "," : "") + items[i];
      lines[e.line - 1] = edited;
    }
    WriteLines(path, lines);
    ASSERT_TRUE(LoadDataFile(WindowFileDialogue(), Block(), changes, path));
    platform->ui.messages.clear();
  }
  // The check before the calculation passes the case open: valid, and no
  // message shown.
  void ExpectCalculated() {
    EXPECT_EQ(DataCheckShown(Block()), 0);
    EXPECT_TRUE(CheckPasses(Block()));
    EXPECT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
  }
};

TEST_F(CaseDataCheck, AValueOutsideTheTablesIsRefusedInBothModes) {
  struct Row {
    const char* what;
    std::int16_t pattern;
    int line;
    std::size_t item;
    const char* value;
    const char* message;
  };
  // Line 21 holds the two earth-pressure point counts, line 41 the number
  // of base-slab sections (0 two, 1 three).
  const Row rows[] = {
      {"nine points, profile 1", 1, 21, 0, "9", "土圧荷重（常時）の点数 9 が異常です。"},
      {"nine points, seismic profile", 1, 21, 1, "9", "土圧荷重（地震時）の点数 9 が異常です。"},
      {"nine points, pull-back profile", 2, 21, 1, "9", "土圧荷重（引波時）の点数 9 が異常です。"},
      {"nine points, profile 2 of the normal case only", 0, 21, 1, "9",
       "土圧荷重（地震時・引波時）の点数 9 が異常です。"},
      {"base-slab sections 2", 1, 41, 0, "2", "底版検討位置の箇所数の指定 2 が異常です。"},
      {"base-slab sections 9", 1, 41, 0, "9", "底版検討位置の箇所数の指定 9 が異常です。"},
      {"base-slab sections -1", 1, 41, 0, "-1", "底版検討位置の箇所数の指定 -1 が異常です。"},
      {"base-slab sections 32767", 1, 41, 0, "32767", "底版検討位置の箇所数の指定 32767 が異常です。"},
      // The reader keeps a count the table cannot hold; the check meets it
      // before any point is read by it.
      {"no point count -1", 1, 21, 0, "-1", "土圧荷重（常時）の点数 -1 が異常です。"},
      {"ten points", 1, 21, 0, "10", "土圧荷重（常時）の点数 10 が異常です。"},
      {"32767 points", 1, 21, 0, "32767", "土圧荷重（常時）の点数 32767 が異常です。"},
      {"32767 points, seismic profile", 1, 21, 1, "32767", "土圧荷重（地震時）の点数 32767 が異常です。"},
      {"-1 points, pull-back profile", 2, 21, 1, "-1", "土圧荷重（引波時）の点数 -1 が異常です。"},
      {"ten points, profile 2 of the normal case only", 0, 21, 1, "10",
       "土圧荷重（地震時・引波時）の点数 10 が異常です。"},
  };
  for (const Row& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      OpenWith({0, 0, r.pattern, method}, r.line, r.item, r.value);
      EXPECT_EQ(DataCheck(Block()), -1);
      EXPECT_FALSE(CheckPasses(Block()));
      EXPECT_TRUE(platform->ui.Texts().empty());
      EXPECT_EQ(DataCheckShown(Block()), -1);
      EXPECT_FALSE(CheckPasses(Block()));
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    }
  }
}

// A grade name a data file holds with blanks around it (line 7: the main
// and the hanging bars' grades) opens without them, as the page takes it,
// unchanged as far as the file is concerned, and calculates.
TEST_F(CaseDataCheck, AGradeNameIsReadWithoutTheBlanksAroundIt) {
  OpenWith({0, 0, 1, 0}, {{7, 0, "\" SD345 \""}, {7, 1, "\"SR235\u3000\""}});
  EXPECT_EQ(Block().鉄筋Type(鉄筋種類項目::主鉄筋), "SD345");
  EXPECT_EQ(Block().鉄筋Type(鉄筋種類項目::吊鉄筋), "SR235");
  EXPECT_FALSE(changes.Modified(Block()));
  ExpectCalculated();
}

// A grade name wider than the report's field (10 half-width columns, a
// full-width character taking two) is refused, the method in use's only,
// naming the bars and the name; one of exactly 10 columns passes.
TEST_F(CaseDataCheck, AGradeNameWiderThanItsFieldIsRefused) {
  struct Row {
    std::int16_t method;
    int item;  // 0 main bars, 1 hanging bars
    const char* name;
    const char* message;  // empty: calculated
  };
  const Row rows[] = {
      {0, 0, "SD345-ABCD", ""},
      {0, 1, "ＳＤ３４５", ""},
      {0, 0, "SD345-ABCDE", "主鉄筋の材質名 SD345-ABCDE が長すぎます！（半角10文字まで、全角文字は2文字に数えます）"},
      // Measured as the report prints them: full-width letters and digits
      // as their code, in half width; kana and kanji two columns each.
      {0, 1, "ＳＳ４００Ａ", ""},
      {1, 1, "SD345ＳＳ４", ""},
      {0, 1, "鉄筋ＳＳ４００", "吊鉄筋の材質名 鉄筋ＳＳ４００ が長すぎます！（半角10文字まで、全角文字は2文字に数えます）"},
      {1, 0, "SD390 SD390", "主鉄筋の材質名 SD390 SD390 が長すぎます！（半角10文字まで、全角文字は2文字に数えます）"},
      {1, 1, "ＳＤ３４５－ＡＢＣＤＥ",
       "吊鉄筋の材質名 ＳＤ３４５－ＡＢＣＤＥ が長すぎます！（半角10文字まで、全角文字は2文字に数えます）"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ProgramState::ResetProgram();
    Session::SetProgramFolder(tempDir);
    MakeValidCase({0, 0, 1, r.method});
    // The other method's grade names are not read: too long, they stop
    // nothing.
    Block().Set鉄筋Type(static_cast<鉄筋種類項目>(r.item), r.method == 0 ? r.name : "SD345-ABCDEFGH");
    Block().SetSTnm(static_cast<鉄筋種類項目>(r.item), r.method == 1 ? r.name : "SD345-ABCDEFGH");
    platform->ui.messages.clear();
    if (std::string(r.message).empty()) {
      ExpectCalculated();
    } else {
      EXPECT_EQ(DataCheckShown(Block()), -1);
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
      const CheckFindings f = InputCheck::Check(Block());
      EXPECT_EQ(f.refusal.input.member, r.method == 0 ? "鉄筋Type" : "STnm");
      EXPECT_EQ(f.refusal.input.index1, r.item);
    }
  }
}

// The largest values the tables hold are read and calculated.
TEST_F(CaseDataCheck, EightPointsAndBothSectionCountsAreCalculated) {
  struct Row {
    const char* what;
    int line;
    std::size_t item;
    const char* value;
    int profile;  // whose points 4 to 7 are entered, -1 none
  };
  const Row rows[] = {
      {"eight points, profile 1", 21, 0, "8", 0},
      {"eight points, profile 2", 21, 1, "8", 1},
      {"two base-slab sections", 41, 0, "0", -1},
      {"three base-slab sections", 41, 0, "1", -1},
  };
  for (const Row& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << r.what << ", method " << method);
      OpenWith({0, 0, 1, method}, r.line, r.item, r.value);
      // A third and a fourth layer below the two of the valid case.
      const double level[4] = {-3.0, -3.2, -3.2, -3.5};
      const std::int32_t levelKey = r.profile == 0 ? 1 : 2, intensityKey = r.profile == 0 ? 16 : 32;
      for (std::int16_t i = 4; r.profile >= 0 && i < 8; ++i) {
        Block().Set荷重土圧(i, levelKey, level[i - 4]);
        Block().Set荷重土圧(i, intensityKey, 30.0);
      }
      DisownResults();
      const ReportRun::Outcome o = CalculateAsTheWindow(Session::CurrentCase(), TestLastRun());
      EXPECT_EQ(o.step, ReportRun::Outcome::Step::Written);
      EXPECT_FALSE(o.failure.has_value()) << o.failure->Message();
      EXPECT_TRUE(platform->ui.Texts().empty()) << platform->ui.Texts().front();
    }
  }
}

// The design standard travels in the version line, where the reader refuses
// any but 0 and 1 before the case changes; a standard set on the case some
// other way (the sibling import) still meets the check.
TEST_F(CaseDataCheck, ADesignStandardOutsideItsTableIsRefusedByTheCheck) {
  for (std::int16_t standard : {2, 9, -1}) {
    SCOPED_TRACE(standard);
    OpenWith({0, 0, 1, 0}, std::vector<ItemEdit>{});
    Block().Set設計基準仕様(standard);
    const std::string message = "設計基準の指定 " + std::to_string(standard) + " が異常です。";
    EXPECT_EQ(DataCheck(Block()), -1);
    EXPECT_EQ(RefusalOf(Block()).message, message);
    EXPECT_TRUE(platform->ui.Texts().empty());
    EXPECT_EQ(DataCheckShown(Block()), -1);
    EXPECT_FALSE(CheckPasses(Block()));
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{message});
  }
}

// Switches and codes outside the values their tables define, bar kinds
// beyond the bar table: the calculate command refuses them with the input
// and the value named. The silent check, which enables the commands,
// refuses the same case without a word. A code counts where the case reads
// it: a bar kind under the method whose bar choices it is (the other
// method neither reads nor shows it), the limit-state codes under that
// method, the span's options with two counterforts, the strength of T1d
// with the 2007 standard. Line numbers of the file of a pattern-1 case.
TEST_F(CaseDataCheck, ACodeOutsideItsTableIsRefusedBeforeTheCalculation) {
  struct Row {
    int line;
    std::size_t item;
    const char* value;
    const char* message;
    int method = -1;  // the only method that refuses it; -1 both, 2 neither
    std::int16_t nfhk = 0;
    bool k2007 = false;  // the 2007 standard chosen (line 156)
  };
  const Row rows[] = {
      {2, 1, "3", "検討パターンの指定 3 が異常です。"},
      {2, 1, "-1", "検討パターンの指定 -1 が異常です。"},
      {125, 0, "2", "地震時動水圧の指定 2 が異常です。"},
      {64, 0, "2", "設計法の指定 2 が異常です。"},
      {64, 0, "-1", "設計法の指定 -1 が異常です。"},
      {156, 0, "2", "2007年基準の採用の指定 2 が異常です。", 1},
      {148, 0, "2", "丸めの方法の指定 2 が異常です。"},
      {161, 0, "2", "T1dに使用する降伏強度の指定 2 が異常です。", 1, 0, true},
      {161, 0, "2", "", 2},  // without the 2007 standard, neither method reads it
      {162, 0, "2", "扶壁二枚時の固定ばりの使用の指定 2 が異常です。", -1, 1},
      {162, 0, "2", "", 2},  // with one counterfort, unread
      {124, 0, "2", "終局限界/地震時のγbの指定 2 が異常です。", 1},
      {138, 1, "2", "底版設計荷重の指定 2 が異常です。", 1},
      {140, 0, "2", "塩化物イオンの検討の指定 2 が異常です。", 1},
      {15, 0, "9", "形状の種類の指定 9 が異常です。"},
      {15, 0, "4", "形状の種類の指定 4 が異常です。"},
      {15, 0, "-1", "形状の種類の指定 -1 が異常です。"},
      {105, 0, "2", "扶壁数の指定 2 が異常です。"},
      {139, 0, "2", "底版検討開始位置の指定 2 が異常です。"},
      {130, 0, "2", "ﾌｰﾁﾝｸﾞせん断力の照査位置の指定 2 が異常です。"},
      {131, 0, "32767", "扶壁かぶり、二段配筋間隔の換算の指定 32767 が異常です。"},
      {124, 1, "2", "扶壁検討時外力の指定 2 が異常です。"},
      {107, 0, "2", "扶壁有効幅(扶壁2枚時)の指定 2 が異常です。", -1, 1},
      {107, 0, "2", "", 2},
      {43, 0, "3", "吊鉄筋数の指定 3 が異常です。"},
      {43, 1, "2", "吊鉄筋の状態の指定 2 が異常です。"},
      {61, 0, "2", "吊鉄筋の計算側の指定 2 が異常です。"},
      {147, 0, "3", "埋込長計算のfbodのγcの指定 3 が異常です。", 1},
      {45, 0, "13", "前壁の設計 断面①の鉄筋種別 13 が異常です。", 0},
      {111, 1, "32767", "前壁の設計 海側 断面④の鉄筋種別 32767 が異常です。", 0},
      {51, 1, "13", "底版の設計 断面③の鉄筋種別 13 が異常です。", 0},
      {112, 0, "13", "底版の設計 下側 断面①の鉄筋種別 13 が異常です。", 0},
      {52, 1, "13", "フーチングの設計の鉄筋種別 13 が異常です。", 0},
      {115, 1, "13", "扶壁の設計 断面Ｃ ２段目の鉄筋種別 13 が異常です。", 0},
      {135, 2, "13", "扶壁の設計 断面Ｃ ３段目の鉄筋種別 13 が異常です。", 0},
      {56, 1, "13", "抜け出しの検討 底盤と扶壁の鉄筋種別 13 が異常です。", 0},
      {94, 0, "13", "前壁 断面①の鉄筋種別 13 が異常です。", 1},
      {119, 1, "13", "前壁(海側) 断面④の鉄筋種別 13 が異常です。", 1},
      {122, 0, "13", "底版(下側) 断面③の鉄筋種別 13 が異常です。", 1},
      {101, 1, "13", "フーチングの鉄筋種別 13 が異常です。", 1},
      {103, 1, "13", "扶壁 断面Ｂ ２段目の鉄筋種別 13 が異常です。", 1},
      {134, 2, "13", "扶壁 断面Ｃ ３段目の鉄筋種別 13 が異常です。", 1},
      {104, 2, "13", "抜け出し 底版/扶壁の鉄筋種別 13 が異常です。", 1},
  };
  for (const Row& r : rows) {
    for (std::int16_t method : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "line " << r.line << " item " << r.item << " = " << r.value << ", method "
                                      << method);
      std::vector<ItemEdit> edits = {{r.line, r.item, r.value}};
      if (r.k2007) edits.push_back({156, 0, "1"});
      OpenWith({0, r.nfhk, 1, method}, edits);
      if (r.method >= 0 && r.method != method) {
        EXPECT_EQ(DataCheck(Block()), 0);
        EXPECT_TRUE(CheckPasses(Block()));
        ExpectCalculated();
        continue;
      }
      EXPECT_EQ(DataCheck(Block()), -1);
      EXPECT_FALSE(CheckPasses(Block()));
      EXPECT_TRUE(platform->ui.Texts().empty());
      EXPECT_EQ(RefusalOf(Block()).message, r.message);
      EXPECT_EQ(DataCheckShown(Block()), -1);
      EXPECT_FALSE(CheckPasses(Block()));
      EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
    }
  }
}

// The values the tables define are calculated, each end of every range:
// a negative bar kind is no bar.
TEST_F(CaseDataCheck, EveryCodeOfTheTablesIsCalculated) {
  const std::vector<ItemEdit> rows[] = {
      {{2, 1, "0"}}, {{15, 0, "1"}},  {{15, 0, "3"}},  {{43, 0, "2"}},
      {{147, 0, "2"}}, {{147, 0, "0"}},  {{45, 0, "-1"}, {45, 1, "4"}}, {{45, 0, "12"}, {45, 2, "250"}}, {{94, 0, "-3"}},
      {{94, 0, "12"}}, {{2, 0, "3111"}}, {{64, 0, "1"}},
      // Every switch of 0 and 1 at each end at once.
      {{2, 0, "3111"}, {125, 0, "1"}, {125, 2, "10"}, {64, 0, "1"}, {156, 0, "1"}, {148, 0, "1"}, {161, 0, "1"}, {162, 0, "1"},
       {124, 0, "1"}, {124, 1, "1"}, {138, 1, "1"}, {140, 0, "1"}, {139, 0, "1"}, {130, 0, "1"}, {131, 0, "1"},
       {107, 0, "1"}, {43, 1, "1"}, {61, 0, "1"}},
      {{2, 0, "3110"}, {125, 0, "0"}, {64, 0, "0"}, {156, 0, "0"}, {148, 0, "0"}, {161, 0, "0"}, {162, 0, "0"},
       {124, 0, "0"}, {124, 1, "0"}, {138, 1, "0"}, {140, 0, "0"}, {139, 0, "0"}, {130, 0, "0"}, {131, 0, "0"},
       {107, 0, "0"}, {43, 1, "0"}, {61, 0, "0"}},
  };
  for (const auto& edits : rows) {
    SCOPED_TRACE(testing::Message() << "line " << edits[0].line << " item " << edits[0].item << " = "
                                    << edits[0].value);
    OpenWith({0, 0, 1, 0}, edits);
    ExpectCalculated();
  }
}

// Magnitudes without physical sense for a block of a few metres: the
// calculate command refuses them and names the input and its bound or its
// range. The
// materials, factors and bars of one method are looked at under it only,
// a dimension under the shape that has it.
TEST_F(CaseDataCheck, AMagnitudeWithoutPhysicalSenseIsRefused) {
  struct Row {
    const char* what;
    std::vector<ItemEdit> edits;
    const char* message;
    std::int16_t method = 0;
    std::int16_t shape = 0;
    std::int16_t nfhk = 0;
  };
  const Row rows[] = {
      {"B of a million metres", {{16, 0, "1000000"}}, "全幅B 1000000.000 m の絶対値が100mを超えています！"},
      {"H", {{16, 1, "100.5"}}, "全高さH 100.500 m の絶対値が100mを超えています！"},
      {"Tf", {{18, 0, "1E+300"}}, "扶壁厚Tf 1e+300 m の絶対値が100mを超えています！"},
      // Named before the haunch is compared with H - Tt and L - Tz.
      {"Tt", {{17, 1, "1E+300"}}, "底版厚Tt 1e+300 m の絶対値が100mを超えています！"},
      {"Tz", {{17, 0, "1E+300"}}, "前壁厚Tz 1e+300 m の絶対値が100mを超えています！"},
      // Named before the covers are compared with the thicknesses.
      {"a cover", {{9, 1, "1E+300"}}, "前壁内かぶり 1e+300 cm は範囲外です（2～30）。"},
      // Named before the crown is compared with it: the crown and the fill
      // lie together, the base far from both.
      {"the installation level", {{3, 1, "1E+300"}}, "ﾌﾞﾛｯｸ据付高 1e+300 m と天端高 1.500 m の差が100mを超えています！"},
      {"an inclined wall's run", {{20, 0, "-1000000"}}, "前壁水平距離Lz -1000000.000 m の絶対値が100mを超えています！", 0, 2},
      {"counterfort spacing", {{105, 2, "1E+300"}}, "扶壁間長Bb 1e+300 m の絶対値が100mを超えています！", 0, 0, 1},
      {"hanging-bar h1", {{44, 0, "1000000"}}, "吊鉄筋の寸法ｈ１ 1000000.000 m の絶対値が100mを超えています！"},
      {"a negative cover", {{9, 0, "-1E+300"}}, "前壁外かぶり -1e+300 cm は範囲外です（2～30）。"},
      {"counterfort width", {{133, 2, "1E+300"}}, "扶壁の有効幅 1e+300 cm は範囲外です（5～10000）。"},
      {"σsa", {{6, 0, "1E+300"}}, "主鉄筋の許容引張応力度σsa 1e+300 N/mm2 は範囲外です（50～600）。"},
      {"σck", {{5, 0, "10001"}}, "設計基準強度σck 10001.0 N/mm2 は範囲外です（10～150）。"},
      {"Ec", {{66, 0, "1E+300"}}, "ヤング係数Ec 1e+300 kN/mm2 は範囲外です（10～60）。", 1},
      {"fyk of the hanging bars", {{69, 0, "1E+300"}}, "吊鉄筋の引張降伏強度fyk 1e+300 N/mm2 は範囲外です（150～1000）。", 1},
      {"Wlim", {{163, 1, "1E+300"}}, "許容ひび割れ幅Wlimの係数（上(内)筋） 1e+300 は範囲外です（0.001～0.01）。", 1},
      {"a limit-state pitch", {{94, 0, "5"}, {94, 2, "1E+300"}}, "前壁 断面①の鉄筋ピッチ 1e+300 mm は範囲外です（50～300）。",
       1},
      {"unit weight", {{13, 1, "1E+300"}}, "鉄筋コンクリートの単位体積重量 1e+300 kN/m3 は範囲外です（15～35）。"},
      {"surcharge", {{8, 1, "1E+300"}}, "上載荷重（地震時） 1e+300 kN/m2 は範囲外です（0～80）。"},
      {"earth pressure", {{23, 1, "1E+300"}}, "土圧荷重（常時）の強度（②） 1e+300 kN/m2 は範囲外です（0～1000）。"},
      {"traction", {{57, 0, "1E+300"}}, "けん引力 1e+300 kN/m は範囲外です（0～2000）。"},
      {"a pitch", {{45, 0, "5"}, {45, 2, "20000"}}, "前壁の設計 断面①の鉄筋ピッチ 20000 mm は範囲外です（50～300）。"},
      {"a bar count", {{53, 0, "5"}, {53, 2, "32767"}}, "扶壁の設計 断面Ａ １段目の本数 32767 本 は範囲外です（1～10）。"},
      {"a tide a million metres up", {{4, 0, "1000000"}}, "H.W.L 1000000.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"the crown", {{3, 0, "1E+300"}}, "天端高 1e+300 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"an earth-pressure level", {{25, 0, "-1000000"}}, "土圧荷重（常時）の標高（③） -1000000.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"the traction level", {{57, 0, "10"}, {58, 0, "1000"}},
       "けん引力の作用位置 1000.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"the dynamic-water level", {{125, 0, "1"}, {125, 1, "1E+300"}, {125, 2, "10"}},
       "動水圧検討潮位 1e+300 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"a metre typed as millimetres", {{125, 0, "1"}, {125, 1, "2350"}, {125, 2, "10"}},
       "動水圧検討潮位 2350.000 m とﾌﾞﾛｯｸ据付高 -3.500 m の差が100mを超えています！"},
      {"a front-wall position", {{40, 0, "1000000"}},
       "前壁検討位置①の高さｈ 1000000.000 m が前壁の範囲（0～全高さH－底版厚Tt = 0.000～4.500 m）を外れています！"},
      {"a counterfort position", {{42, 0, "5.5"}},
       "扶壁検討位置⑤の高さｈｆ 5.500 m が扶壁の天端（全高さH－底版厚Tt = 4.500 m）を超えています！"},
      {"a second counterfort position", {{42, 0, "1"}, {106, 0, "5.5"}},
       "扶壁検討位置⑥の高さｈｆ 5.500 m が扶壁の天端（全高さH－底版厚Tt = 4.500 m）を超えています！"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    OpenWith({r.shape, r.nfhk, 1, r.method}, r.edits);
    EXPECT_EQ(DataCheckShown(Block()), -1);
    EXPECT_FALSE(CheckPasses(Block()));
    EXPECT_EQ(platform->ui.Texts(), std::vector<std::string>{r.message});
  }
}

// Materials, factors and bars of the other method are neither read nor
// shown: a file's value there does not stop the calculation.
TEST_F(CaseDataCheck, TheOtherMethodsValuesAreNotLookedAt) {
  struct Row {
    std::vector<ItemEdit> edits;
    std::int16_t method;
  };
  const Row rows[] = {
      {{{6, 0, "1E+300"}}, 1},      // σsa
      {{{45, 0, "5"}, {45, 2, "20000"}}, 1},  // a pitch of the allowable-stress bars
      {{{53, 0, "5"}, {53, 2, "32767"}}, 1},  // a count of the allowable-stress bars
      {{{66, 0, "1E+300"}}, 0},     // Ec
      {{{163, 1, "1E+300"}}, 0},    // Wlim
      {{{94, 0, "5"}, {94, 2, "1E+300"}}, 0},  // a pitch of the limit-state bars
      {{{140, 0, "1"}, {141, 0, "1E+300"}}, 0},  // Clim of a chloride check
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "line " << r.edits[0].line << ", method " << r.method);
    OpenWith({0, 0, 1, r.method}, r.edits);
    ExpectCalculated();
  }
}

// Values near the bounds, and a dynamic-water level that is not used, are
// calculated.
TEST_F(CaseDataCheck, ValuesWithinTheBoundsAreCalculated) {
  const std::vector<ItemEdit> rows[] = {
      {{125, 0, "1"}, {125, 1, "-3.5"}, {125, 2, "10"}},  // at the installation level, the lowest it may lie
      {{125, 0, "0"}, {125, 1, "1E+300"}},  // not considered
      {{4, 0, "9.4"}},  // a tidal range of 10 m
      {{40, 0, "0"}, {40, 1, "4.5"}},  // the foot and the top of the wall
      {{106, 0, "4.5"}},  // the counterfort's top
  };
  for (const auto& edits : rows) {
    SCOPED_TRACE(testing::Message() << "line " << edits[0].line << " item " << edits[0].item << " = "
                                    << edits[0].value);
    OpenWith({0, 0, 1, 0}, edits);
    ExpectCalculated();
  }
}

}  // namespace
