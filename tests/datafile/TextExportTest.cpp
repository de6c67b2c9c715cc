#include <gtest/gtest.h>

#include "allowable/AllowableFixture.h"
#include "base/Numerics.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileTestSupport.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "program/TextExportInputs.h"
#include "support/TestLastRun.h"
#include "support/WindowRun.h"

namespace {

using namespace datafile_test;

// The export of a new case under the allowable stress method.
std::vector<std::string> FreshExport() {
  std::vector<std::string> l = {
      "1",
      "\"形状寸法-----------------------------------------------------\"",
      "3,\"形状種類\"",
      "0,\"扶壁枚数\"",
      "1E-10,\"全高さ H\"",
      "1E-10,\"全幅 B\"",
      "1E-10,\"底版厚\"",
      "1E-10,\"扶壁厚\"",
      "1E-10,\"奥行長\"",
      "1E-10,\"前壁厚\"",
      "1E-10,\"ハンチ厚\"",
      "1E-10,\"扶壁頂長さ\"",
      "1E-10,\"扶壁背面高さ\"",
      "0,\"フーチング長\"",
      "0,\"フーチング厚\"",
      "0,\"フーチングハンチ\"",
      "1E-10,\"扶壁間長\"",
      "1E-10,\"張出長\"",
      "\"吊筋設置位置-------------------------------------------------\"",
      "0,\"吊本数 0:扶壁1枚3本、1:扶壁1枚4本、2:扶壁2枚3本、3:扶壁2枚4本、4:扶壁2枚6本\"",
      "1E-10,0,1E-10,0,\"扶壁側設置高、扶壁側設置幅、吊筋間隔大、小\"",
      "\"吊筋情報-----------------------------------------------------\"",
      "0,0,\"前壁側－径、埋込長(cm)\"",
      "0,0,\"扶壁側－径、埋込長(cm)\"",
      "\"鉄筋諸元-----------------------------------------------------\"",
      "1.6,\"許容付着応力度\"",
      "196,\"許容引張応力度\"",
      "\"SD345\",\"主鉄筋名\"",
      "\"SS400\",\"吊鉄筋名\"",
      "\"かぶり(cm)-------------------------------------------------------\"",
      "7,\"前壁外（純）\"",
      "5,\"前壁内（純）\"",
      "5,\"底盤上（純）\"",
      "7,\"底盤下（純）\"",
      "8,\"フーチング上（純）\"",
      "8,\"フーチング下（純）\"",
      "8,\"扶壁１段目（有効）\"",
      "12,\"扶壁２段目（有効）\"",
      "16,\"扶壁３段目（有効）\"",
      "\"検討位置-------------------------------------------------------\"",
      "0,\"前壁\"",
      "1,1E-10,\"扶壁\"",
      "1,\"底版検討個所  0:２箇所検討  1:３箇所検討\"",
      "\"配筋情報-------------------------------------------------------\"",
  };
  auto block = [&l](const char* label, int rows, const char* row) {
    l.push_back(std::string("\"") + label + "\"");
    for (int i = 0; i < rows; ++i) l.push_back(row);
  };
  block("前壁内側水平", 4, "0,0,0");
  block("前壁外側水平", 4, "0,0,0");
  block("底版上側法平", 3, "0,0,0");
  block("底版下側法平", 3, "0,0,0");
  block("フーチング下側法直", 1, "0,0,0");
  block("扶壁斜め筋", 3, "0,0,0,0,0,0");
  block("扶壁水平筋", 1, "0,0");
  block("扶壁鉛直筋", 1, "0,0");
  return l;
}

class TextExport : public ProgramFixture {
 protected:
  std::vector<std::string> Export() {
    std::string path = (tempDir / "case.VT2").string();
    SaveDataFile(WindowFileDialogue(), Session::CurrentCase(), changes, path, TextExportValuesOf(Session::CurrentCase(), TestLastRun().results.get(), TestHangingBars()));
    return ReadLinesOf(tempDir / "case.LDW");
  }
};

// The export's extension in the letter case of the data file's, letter for
// letter, "W" as "T": the four data files that differ only in that case
// have four exports.
TEST_F(TextExport, TheNameIsTheDataFileWithTheExportExtension) {
  const struct {
    const char* data;
    const char* exported;
  } cases[] = {
      {"/d/A.VT2", "/d/A.LDW"},   {"/d/A.vt2", "/d/A.ldw"},      {"/d/A.Vt2", "/d/A.Ldw"},
      {"/d/A.vT2", "/d/A.lDW"},   {"/d/護岸.vt2", "/d/護岸.ldw"}, {"/d/A.B.VT", "/d/A.B.LDW"},
      {"/d.x/A", "/d.x/A.LDW"},   {"無題", "無題.LDW"},
      // "A.VT2 " is another case than "A.VT2": so is its export.
      {"/d/A.VT2 ", "/d/A.LDW "}, {"/d/A.vt2  ", "/d/A.ldw  "},
  };
  for (const auto& c : cases) EXPECT_EQ(TextExportPath(c.data), c.exported) << c.data;
}

TEST_F(TextExport, ANewCaseUnderTheAllowableStressMethod) {
  const auto expected = FreshExport();
  ASSERT_EQ(expected.size(), 72u);
  EXPECT_EQ(Export(), expected);
}

TEST_F(TextExport, AValueTableOfShapeHangingBarsCoversAndPositions) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set形状種類(0);
  bi.Set寸法(寸法項目::全高さ, 6.5);
  bi.Set寸法(寸法項目::底版厚, 0.8);
  bi.Set寸法(寸法項目::フーチング長, 1.5);
  bi.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);  // l
  bi.Set吊筋(吊筋項目::吊筋間隔大, 1.25);  // b
  bi.Set吊筋(吊筋項目::扶壁側設置高, 3.0);  // h2
  bi.Set検討前壁(0, 1.2);
  bi.Set検討前壁(2, 0);
  bi.Set検討扶壁(0, 2.2);
  bi.Set検討扶壁(1, 3.2);
  bi.Setかぶり(かぶり項目::扶壁有効かぶり3段目, 18);
  TestHangingBars().diameter[1] = 25;
  TestHangingBars().embedment[1] = 60.5;
  bi.SetNCounterfort(1);
  bi.Set吊筋数(2);
  const auto l = Export();
  EXPECT_EQ(l[3 - 1], "0,\"形状種類\"");
  EXPECT_EQ(l[4 - 1], "1,\"扶壁枚数\"");
  EXPECT_EQ(l[5 - 1], "6.5,\"全高さ H\"");
  EXPECT_EQ(l[14 - 1], "1.5,\"フーチング長\"");
  EXPECT_EQ(l[21 - 1], "3,0,1.25,0.5,\"扶壁側設置高、扶壁側設置幅、吊筋間隔大、小\"");
  EXPECT_EQ(l[24 - 1], "25,60.5,\"扶壁側－径、埋込長(cm)\"");
  EXPECT_EQ(l[39 - 1], "18,\"扶壁３段目（有効）\"");
  // Two of the four front-wall heights are entered (1.2 and 0, with a
  // blank one between them); both are listed, above the underside.
  EXPECT_EQ(l[41 - 1], "2,2,0.8,\"前壁\"");
  EXPECT_EQ(l[42 - 1], "3,0.8,3,4,\"扶壁\"");
}

// A case saved before its calculation, with blank check positions between
// entered ones, exports what the same case exports with its positions
// typed in order: each entered position first, with its own bars, and
// counterfort section ⑥ as ⑤ when ⑤ is blank, under either method.
TEST_F(TextExport, BlankPositionsBetweenEnteredOnesAsTheCalculationNumbersThem) {
  // Bars by section label: the front-wall sections S (1.5 m) and T (3.0
  // m) and the blank ones A and B; the counterfort's foot F, ⑤ P and ⑥ Q.
  enum { A, S, B, T };
  enum { F, P, Q };
  auto build = [](std::int16_t method, bool typedInOrder) {
    Session::CurrentCase().FileNew();
    DesignCase& bi = Session::CurrentCase();
    bi.Set設計手法(method);
    bi.Set寸法(寸法項目::底版厚, 0.8);
    const int front[4] = {typedInOrder ? S : A, typedInOrder ? T : S, typedInOrder ? A : B, typedInOrder ? B : T};
    for (std::int16_t i = 0; i <= 3; ++i) {
      const int x = front[i];
      bi.Set検討前壁(i, x == S ? 1.5 : x == T ? 3.0 : Numerics::NoValue);
      const auto kind = static_cast<std::int16_t>(x + 3), sea = static_cast<std::int16_t>(x + 7);
      bi.Set前壁鉄筋種別(i, 0, kind);
      bi.Set前壁鉄筋ピッチ(i, 100 + 10 * x);
      bi.Set前壁鉄筋種別海側(i, 0, sea);
      bi.Set前壁鉄筋ピッチ海側(i, 200 + 10 * x);
      Session::CurrentCase().FrontWallBarKind1[i][0] = kind;
      Session::CurrentCase().FrontWallBarPitch[i][0] = 300 + 10 * x;
      Session::CurrentCase().FrontWallBarKind1[i][1] = sea;
      Session::CurrentCase().FrontWallBarPitch[i][1] = 400 + 10 * x;
    }
    bi.Set検討扶壁(0, typedInOrder ? 2.0 : Numerics::NoValue);
    bi.Set検討扶壁(1, typedInOrder ? Numerics::NoValue : 2.0);
    const int cf[3] = {F, typedInOrder ? Q : P, typedInOrder ? P : Q};
    for (std::int16_t k = 0; k <= 2; ++k)
      for (std::int16_t layer = 0; layer <= 2; ++layer) {
        const auto kind = static_cast<std::int16_t>(3 * cf[k] + layer + 1);
        bi.Set扶壁鉄筋種別(k, layer, kind);
        bi.Set扶壁鉄筋本数(k, layer, cf[k] + 2);
        Session::CurrentCase().CounterfortBarKind[layer][k] = kind;
        Session::CurrentCase().CounterfortBarCount[layer][k] = static_cast<std::int16_t>(cf[k] + 5);
      }
  };
  for (std::int16_t method = 0; method <= 1; ++method) {
    SCOPED_TRACE(method);
    build(method, true);
    const auto inOrder = Export();
    build(method, false);
    const auto withGaps = Export();
    EXPECT_EQ(withGaps, inOrder);
    // 1.5 and 3.0 m above a slab 0.8 m thick; ⑤ at 2.0 m.
    EXPECT_EQ(withGaps[41 - 1], "2,2.3,3.8,\"前壁\"");
    EXPECT_EQ(withGaps[42 - 1], "2,0.8,2.8,\"扶壁\"");
    // The saved case itself keeps its positions as typed.
    EXPECT_EQ(Session::CurrentCase().検討前壁(0), Numerics::NoValue);
    EXPECT_EQ(Session::CurrentCase().検討扶壁(0), Numerics::NoValue);
  }
}

TEST_F(TextExport, TheHangingBarCodeByCounterfortsAndBars) {
  struct Case {
    std::int16_t nfhk, bars;
    const char* code;
    const char* values;
  } cases[] = {
      {0, 0, "0", "3,0,1.25,0"},   {0, 1, "1", "0,0.5,1.25,0"}, {1, 0, "2", "0,0.5,1.25,0"},
      {1, 1, "3", "3,0,1.25,0"},   {1, 2, "4", "3,0,1.25,0.5"}, {0, 2, "1", "0,0.5,1.25,0"},
  };
  for (const auto& c : cases) {
    DesignCase& bi = Session::CurrentCase();
    bi.Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
    bi.Set吊筋(吊筋項目::吊筋間隔大, 1.25);
    bi.Set吊筋(吊筋項目::扶壁側設置高, 3.0);
    bi.SetNCounterfort(c.nfhk);
    bi.Set吊筋数(c.bars);
    const auto l = Export();
    EXPECT_EQ(l[20 - 1].substr(0, 2), std::string(c.code) + ",") << c.nfhk << c.bars;
    EXPECT_EQ(l[21 - 1].substr(0, l[21 - 1].find(",\"")), c.values) << c.nfhk << c.bars;
  }
}

TEST_F(TextExport, TheLimitStateMethodTakesTheEngineBarChoices) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set設計手法(1);
  bi.SetSTnm(鉄筋種類項目::主鉄筋, "SD390");
  bi.Set前壁鉄筋種別(0, 0, 9);  // allowable-stress inputs do not appear
  Session::CurrentCase().FrontWallBarKind1[0][0] = 5;  // D19
  Session::CurrentCase().FrontWallBarKind2[0][0] = 0;
  Session::CurrentCase().FrontWallBarPitch[0][0] = 125.5;
  Session::CurrentCase().FrontWallBarKind1[3][1] = 12;  // D41
  Session::CurrentCase().FrontWallBarPitch[3][1] = 250;
  Session::CurrentCase().FootingBarKind1 = 1;  // D6
  Session::CurrentCase().FootingBarPitch = 300;
  for (int layer = 0; layer < 3; ++layer) {
    Session::CurrentCase().CounterfortBarKind[layer][1] = static_cast<std::int16_t>(layer + 2);
    Session::CurrentCase().CounterfortBarCount[layer][1] = static_cast<std::int16_t>(layer + 4);
  }
  Session::CurrentCase().JointBarKind[1] = 3;
  Session::CurrentCase().JointBarPitch[1] = 150.5;
  const auto l = Export();
  EXPECT_EQ(l[26 - 1], ",\"許容付着応力度\"");
  EXPECT_EQ(l[27 - 1], ",\"許容引張応力度\"");
  EXPECT_EQ(l[28 - 1], "\"SD390\",\"主鉄筋名\"");
  EXPECT_EQ(l[29 - 1], "\"SS400\",\"吊鉄筋名\"");
  EXPECT_EQ(l[46 - 1], "19,0,125.5");
  EXPECT_EQ(l[54 - 1], "41,0,250");
  EXPECT_EQ(l[64 - 1], "6,0,300");
  EXPECT_EQ(l[67 - 1], "10,4,13,5,16,6");
  EXPECT_EQ(l[72 - 1], "13,150.5");
}

TEST_F(TextExport, WithOneCounterfortTheMomentSignPlacesTheBaseSlabBars) {
  DesignCase& bi = Session::CurrentCase();
  bi.Set設計手法(1);
  const double moments[3] = {-5, 3, 0};
  const double pitches[3] = {150.5, 151.5, 200};  // whole numbers, a half to the even one
  for (int i = 0; i < 3; ++i) {
    LastResults().baseSlab.forces[i].ultimate[0][0].Md = moments[i];
    Session::CurrentCase().BaseSlabBarKind1[i][0] = static_cast<std::int16_t>(i + 4);
    Session::CurrentCase().BaseSlabBarKind2[i][0] = 2;
    Session::CurrentCase().BaseSlabBarPitch[i][0] = pitches[i];
    Session::CurrentCase().BaseSlabBarKind1[i][1] = 9;  // the lower bars are not exported
  }
  bi.Set底盤鉄筋種別下側(0, 0, 9);
  const auto l = Export();
  ASSERT_EQ(l[55 - 1], "\"底版上側法平\"");
  EXPECT_EQ(l[56 - 1], "16,10,150");
  EXPECT_EQ(l[57 - 1], "0,0,0");
  EXPECT_EQ(l[58 - 1], "22,10,200");
  ASSERT_EQ(l[59 - 1], "\"底版下側法平\"");
  EXPECT_EQ(l[60 - 1], "0,0,0");
  EXPECT_EQ(l[61 - 1], "19,10,152");
  EXPECT_EQ(l[62 - 1], "0,0,0");
}

TEST_F(TextExport, WithTwoCounterfortsBothFacesAsEntered) {
  DesignCase& bi = Session::CurrentCase();
  bi.SetNCounterfort(1);
  bi.Set底盤鉄筋種別(1, 0, 6);
  bi.Set底盤鉄筋ピッチ(1, 125);
  bi.Set底盤鉄筋種別下側(2, 0, 7);
  bi.Set底盤鉄筋種別下側(2, 1, 8);
  bi.Set底盤鉄筋ピッチ下側(2, 250);
  bi.Set扶壁鉄筋種別(2, 2, 4);
  bi.Set扶壁鉄筋本数(2, 2, 3);
  bi.Set抜出鉄筋種別(0, 0, 5);
  bi.Set抜出鉄筋種別(0, 1, 6);  // the second kind is not exported
  bi.Set抜出鉄筋ピッチ(0, 200);
  const auto l = Export();
  EXPECT_EQ(l[57 - 1], "22,0,125");
  EXPECT_EQ(l[62 - 1], "25,29,250");
  EXPECT_EQ(l[68 - 1], "0,0,0,0,16,3");
  EXPECT_EQ(l[69 - 1], "\"扶壁水平筋\"");
  EXPECT_EQ(l[70 - 1], "19,200");
}

// One counterfort under the allowable stress method: the base-slab moment
// across the block width at each check position decides the block.
class TextExportAllowableSlab : public AllowableFixture {
 protected:
  // A block 4.0 wide without footing, the slab's weight balanced by the sea
  // water, so the net load on the slab is the ground reaction less the
  // surcharge. With one counterfort in the middle the slab cantilevers
  // B/2 = 2.0 to either side: M = w x 2.0^2 / 2 = 2 w, the same at every
  // check position for a uniform load, positive for an upward net load.
  void SetUp() override {
    AllowableFixture::SetUp();
    DesignCase& bi = Block();
    bi.Set検討パターン(0);
    AllowableFixture::SlabOnlyBlock();
    for (std::int16_t i = 0; i <= 2; ++i) {
      bi.Set底盤鉄筋種別(i, 0, static_cast<std::int16_t>(4 + i));  // D16, D19, D22
      bi.Set底盤鉄筋種別(i, 1, 2);                                 // D10
      bi.Set底盤鉄筋ピッチ(i, static_cast<std::int16_t>(100 + 50 * i));
      bi.Set底盤鉄筋種別下側(i, 0, 9);  // the lower-side inputs never appear
      bi.Set底盤鉄筋ピッチ下側(i, 300);
    }
  }
  std::vector<std::string> SlabRows(double reaction, double surcharge) {
    Reaction(16, reaction, reaction);
    Block().Set上載荷重(16, surcharge);
    std::string path = (tempDir / "slab.VT2").string();
    SaveDataFile(WindowFileDialogue(), Block(), changes, path, TextExportValuesOf(Block(), TestLastRun().results.get(), TestHangingBars()));
    const auto l = datafile_test::ReadLinesOf(tempDir / "slab.LDW");
    EXPECT_EQ(l.at(55 - 1), "\"底版上側法平\"");
    EXPECT_EQ(l.at(59 - 1), "\"底版下側法平\"");
    return {l.at(56 - 1), l.at(57 - 1), l.at(58 - 1), l.at(60 - 1), l.at(61 - 1), l.at(62 - 1)};
  }
};

TEST_F(TextExportAllowableSlab, TheMomentSignOfEachPositionPlacesItsUpperBars) {
  // Upward net load 12: M = +24, the lower face is in tension.
  EXPECT_EQ(SlabRows(12, 0),
            (std::vector<std::string>{"0,0,0", "0,0,0", "0,0,0", "16,10,100", "19,10,150", "22,10,200"}));
  // Downward net load 12: M = -24.
  EXPECT_EQ(SlabRows(0, 12),
            (std::vector<std::string>{"16,10,100", "19,10,150", "22,10,200", "0,0,0", "0,0,0", "0,0,0"}));
}

}  // namespace
