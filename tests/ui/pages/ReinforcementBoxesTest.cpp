// The allowable-stress bar boxes and the hanging-bar age: kinds by their
// bar number, whole-number pitches and counts, and what a number too large
// to keep does.
#include <gtest/gtest.h>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PagesFixture.h"
#include "datafile/ChangeTracking.h"
#include "datafile/DataFile.h"
#include "support/WindowRun.h"

namespace {

class ReinforcementBoxes : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }
};

TEST_F(ReinforcementBoxes, KindsPitchesAndCountsByTheirBoxes) {
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;  // after the next copy into the pages
  };
  const Case cases[] = {
      {"txt前壁鉄筋種別(0)", "19", "19"},     {"txt前壁鉄筋種別(1)", "19.0", "19"},
      {"txt前壁鉄筋種別(2)", "D19", "19"},    {"txt前壁鉄筋種別(9)", " 22 ", "22"},
      {"txt前壁鉄筋ピッチ(0)", "0", ""},       {"txt前壁鉄筋ピッチ(1)", "300", "300"},
      {"txt前壁鉄筋ピッチ(2)", "150.5", "150"}, {"txt前壁鉄筋ピッチ(4)", "0", ""},
      {"txt底盤鉄筋種別(7)", "41", "41"},     {"txt底盤鉄筋ピッチ(0)", "125", "125"},
      {"txt底盤鉄筋ピッチ(5)", "300", "300"},  {"txtフーチング鉄筋種別(1)", "6", "6"},
      {"txtフーチング鉄筋ピッチ(0)", "250", "250"}, {"txt扶壁鉄筋種別(8)", "32", "32"},
      {"txt扶壁鉄筋本数(0)", "0", ""},         {"txt扶壁鉄筋本数(5)", "7", "7"},
      {"txt抜出鉄筋種別(3)", "13", "13"},     {"txt抜出鉄筋ピッチ(1)", "200", "      200  "},
  };
  // One counterfort: the second-face boxes are not laid out, and keep
  // their values all the same.
  for (const Case& c : cases) Box(c.box)->setText(c.typed);
  ShowPage(1);
  ShowPage(3);
  for (const Case& c : cases) EXPECT_EQ(Text(c.box).toStdString(), c.shown) << c.box;
  EXPECT_EQ(B().前壁鉄筋種別(0, 0), 5);
  EXPECT_EQ(B().前壁鉄筋種別(1, 0), 5);
  EXPECT_EQ(B().前壁鉄筋種別海側(0, 1), 6);
  EXPECT_EQ(B().前壁鉄筋ピッチ(1), 300);
  EXPECT_EQ(B().前壁鉄筋ピッチ(2), 150);
  EXPECT_EQ(B().底盤鉄筋種別下側(0, 1), 12);
  EXPECT_EQ(B().底盤鉄筋ピッチ下側(2), 300);
  EXPECT_EQ(B().扶壁鉄筋種別(2, 2), 9);
  EXPECT_EQ(B().扶壁鉄筋本数(1, 2), 7);
  EXPECT_EQ(B().抜出鉄筋種別(1, 1), 3);
  EXPECT_EQ(B().抜出鉄筋ピッチ(1), 200);
}

TEST_F(ReinforcementBoxes, ANumberTooLargeToKeepLeavesTheStoredValueThroughASave) {
  B().Set前壁鉄筋ピッチ(0, 125);
  B().Set扶壁鉄筋本数(0, 0, 4);
  B().Set吊筋t(3);
  DataToForm(Pages());
  Box("txt前壁鉄筋ピッチ(0)")->setText("40000");
  Box("txt扶壁鉄筋本数(0)")->setText("1e6");
  ShowPage(4);
  TypeInto(Box("txt吊筋t"), "99999");
  // Saved from the toolbar while the age box still holds the number.
  const std::string path = (tempDir / "big.VT2").string();
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(B().PathName(), path);
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 125);
  EXPECT_EQ(B().扶壁鉄筋本数(0, 0), 4);
  EXPECT_EQ(B().吊筋t(), 3);
  ShowPage(1);
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)"), "125");
  EXPECT_EQ(Text("txt扶壁鉄筋本数(0)"), "4");
  EXPECT_EQ(Text("txt吊筋t"), " 3");
  // What the file holds is what the case holds.
  DesignCase read;
  ChangeTracking changes;
  LoadDataFile(WindowFileDialogue(), read, changes, path);
  EXPECT_EQ(read.吊筋t(), 3);
  EXPECT_EQ(read.前壁鉄筋ピッチ(0), 125);
}

}  // namespace
