// The save question 「データは変更されています。保存しますか」 comes only when
// the case differs from the one opened, saved or newly made, asked as the
// engineer meets it: by Open (Ctrl+O) after working on the case.
#include <gtest/gtest.h>

#include "ui/pages/ReinforcementPageFixture.h"

namespace {

// Open with the question answered Cancel, or without it the file dialog
// cancelled: CaseFileFixture::OpenAsksToSave.
class SaveQuestion : public ReinforcementPageFixture {};

TEST_F(SaveQuestion, OnlyForACaseThatDiffersFromTheOneMadeOrOpened) {
  const QString height = Text("txt寸法全高さ");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool asks;
  };
  const Step steps[] = {
      {"a new case, untouched", [&] { W().mnuNew->trigger(); }, false},
      {"a height typed",
       [&] {
         ShowPage(1);
         Enter("txt寸法全高さ", "7.5");
       },
       true},
      {"and typed back", [&] { Enter("txt寸法全高さ", height); }, false},
      // (Every box shows what the file holds, a blank load cell blank: the
      // case opened is its file's.)
      {"a case opened and saved",
       [&] {
         OpenWholeCase();
         W().mnuUpdate->trigger();
       },
       false},
      {"a pitch changed and changed back",
       [&] {
         ShowPage(5, 0);
         const QString pitch = Text("txt前壁鉄筋ピッチ(0)");
         Enter("txt前壁鉄筋ピッチ(0)", "125");
         Enter("txt前壁鉄筋ピッチ(0)", pitch);
       },
       false},
      {"a pitch changed", [&] { Enter("txt前壁鉄筋ピッチ(0)", "125"); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(OpenAsksToSave(s.asks), s.asks);
  }
}

// A saved case, calculated with the adopted hanging-bar diameter only
// confirmed: the report stores its centre of gravity, which the data file
// does not hold; the file saved now would be the same.
TEST_F(SaveQuestion, NotAfterACalculationThatChangedNothingTheFileHolds) {
  OpenWholeCase();
  // Hanging bars lifting the block 1.5 m above its crown (the slings
  // within 60 degrees of the vertical), 1.0 m apart.
  ShowPage(4);
  Enter("txt吊筋h1", "1.5");
  Enter("txt吊筋b", "1.0");
  Enter("txt吊筋l", "0.5");
  W().mnuUpdate->trigger();
  ASSERT_FALSE(OpenAsksToSave(false));
  platform->ui.AnswerEveryHangingBar();
  platform->ui.messages.clear();
  W().mnuCalRun->trigger();
  ASSERT_TRUE(W().report.IsWrittenFor(B())) << "the report written";
  ASSERT_EQ(platform->ui.hangingBarDialogs.size(), 1u);
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
  EXPECT_FALSE(OpenAsksToSave(false));
}

}  // namespace
