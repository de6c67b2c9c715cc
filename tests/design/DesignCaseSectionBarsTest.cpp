// The input check of the bars: a section that a chapter checks is refused
// without the bars its check reads, named by the place of the bars; a
// section that no chapter checks needs none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "limitstate/FrontWall.h"
#include "limitstate/BaseSlab.h"
#include "limitstate/Footing.h"
#include "limitstate/Counterfort.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"
#include "support/WindowRun.h"
#include "support/CaseCheck.h"

namespace {

// Stands for a height left blank in the edits below: a front-wall position or a counterfort
// section set to it counts as not entered.
constexpr double NV = 1E-10;
using Edit = std::function<void(DesignCase&)>;

// The tests share one pattern: AllChecked builds a case that passes, one edit changes it, and
// Check compares the outcome. Bars are set for both methods, so one builder serves method 0
// (allowable stress) and method 1 (limit state).
class SectionBars : public ProgramFixture {
 protected:
  // A case in which every section of the method is checked: four
  // front-wall positions, two counterforts (both faces of the front wall
  // and the base slab), three base-slab sections, the footing, three
  // counterfort sections with three layers each, and bars everywhere.
  DesignCase& AllChecked(std::int16_t method) {
    // This is the session's own case, not a copy, so an edit lasts until the next call. FileNew
    // and ValidCase therefore come first, and the tests call AllChecked again for each row.
    DesignCase& b = Session::CurrentCase();
    b.FileNew();
    ValidCase(b);
    b.Set設計手法(method);
    b.SetNCounterfort(1);
    // The total width is 1.2 + 2 x 0.4 = 2.0.
    b.Set寸法(寸法項目::扶壁間長, 1.2);  // Bb
    b.Set寸法(寸法項目::張出長, 0.4);  // Ba, to a counterfort's centre: the width is Bb + 2 Ba
    // Heights 0.5, 1.5, 2.5 and 3.5. A position is checked only while it has a height, so all four
    // are filled.
    for (std::int16_t i = 0; i <= 3; ++i) b.Set検討前壁(i, 0.5 + i);
    // Code 1 gives three slab sections; code 0, used further down, gives two.
    b.Set検討底盤(1);
    // Two heights make three sections: index 0 (断面Ａ) is checked without a height, and these two
    // bring in sections 1 and 2.
    b.Set検討扶壁(0, 1.0);
    b.Set検討扶壁(1, 2.0);
    // Only the second and third layers are filled here; the bars of the first layer must already
    // be there after ValidCase. Without this loop the rows that spoil a further layer would find
    // it not in use.
    for (std::int16_t i = 0; i <= 2; ++i)
      for (std::int16_t j = 1; j <= 2; ++j) {
        b.Set扶壁鉄筋種別(i, j, 5);
        b.Set扶壁鉄筋本数(i, j, 2);
        // The index order turns round here: the setters above take section then layer, these
        // arrays layer then section. [0][2] is thus the first layer of 断面Ｃ.
        Session::CurrentCase().CounterfortBarKind[j][i] = 5;
        Session::CurrentCase().CounterfortBarCount[j][i] = 2;
      }
    return b;
  }

  // The check with messages: its result and the messages it showed.
  std::vector<std::string> Check(DesignCase& b, int expectedResult) {
    // Messages from an earlier row would otherwise be counted with this one.
    platform->ui.messages.clear();
    // The result is 0 for an accepted case and -1 for a refused one. CheckPasses must agree with
    // it, and as the texts are read last, a message shown by either call would be in the list.
    EXPECT_EQ(DataCheckShown(b), expectedResult);
    EXPECT_EQ(CheckPasses(b), expectedResult == 0);
    return platform->ui.Texts();
  }
};

// A spoilt place of bars and the one message that refuses the case.
struct Refusal {
  Edit spoil;
  // The full text, compared as a list of exactly one entry, so a second message fails the row as
  // well as a wrong one.
  std::string message;
};

// Endings put after the name of the place. The ones with ① belong to places that hold two kinds; a
// counterfort layer has one kind and a count instead of a pitch, and so uses kNoKind and kNoCount.
constexpr const char* kNoBar = "の鉄筋種別①が未入力です！";
constexpr const char* kNoKind = "の鉄筋種別が未入力です！";
constexpr const char* kNoPitch = "の鉄筋ピッチが未入力です！";
constexpr const char* kNoCount = "の本数が未入力です！";

// In the setters for the wall and slab faces the first index is the section and the second the
// kind, 0 being ①; the sea side and the lower face have setters of their own.
TEST_F(SectionBars, EveryCheckedPlaceOfTheAllowableStressMethodNeedsItsBars) {
  // The std::string is needed because two character pointers cannot be added.
  auto m = [](const char* place, const char* what) { return std::string(place) + what; };
  // A negative kind is no bar as well as 0.
  const Refusal rows[] = {
      {[](DesignCase& b) { b.Set前壁鉄筋種別(0, 0, 0); }, m("前壁の設計 陸側 断面①", kNoBar)},
      {[](DesignCase& b) { b.Set前壁鉄筋ピッチ(0, 0); }, m("前壁の設計 陸側 断面①", kNoPitch)},
      {[](DesignCase& b) { b.Set前壁鉄筋種別(3, 0, -1); }, m("前壁の設計 陸側 断面④", kNoBar)},
      {[](DesignCase& b) { b.Set前壁鉄筋ピッチ(3, 0); }, m("前壁の設計 陸側 断面④", kNoPitch)},
      {[](DesignCase& b) { b.Set前壁鉄筋種別海側(1, 0, 0); }, m("前壁の設計 海側 断面②", kNoBar)},
      {[](DesignCase& b) { b.Set前壁鉄筋ピッチ海側(1, 0); }, m("前壁の設計 海側 断面②", kNoPitch)},
      {[](DesignCase& b) { b.Set底盤鉄筋種別(0, 0, 0); }, m("底版の設計 上側 断面①", kNoBar)},
      {[](DesignCase& b) { b.Set底盤鉄筋ピッチ(0, 0); }, m("底版の設計 上側 断面①", kNoPitch)},
      {[](DesignCase& b) { b.Set底盤鉄筋種別(2, 0, 0); }, m("底版の設計 上側 断面③", kNoBar)},
      {[](DesignCase& b) { b.Set底盤鉄筋ピッチ(2, 0); }, m("底版の設計 上側 断面③", kNoPitch)},
      {[](DesignCase& b) { b.Set底盤鉄筋種別下側(1, 0, -2); }, m("底版の設計 下側 断面②", kNoBar)},
      {[](DesignCase& b) { b.Set底盤鉄筋ピッチ下側(1, 0); }, m("底版の設計 下側 断面②", kNoPitch)},
      {[](DesignCase& b) { b.Setフーチング鉄筋種別(0, 0); }, m("フーチングの設計", kNoBar)},
      {[](DesignCase& b) { b.Setフーチング鉄筋ピッチ(0); }, m("フーチングの設計", kNoPitch)},
      {[](DesignCase& b) { b.Set扶壁鉄筋種別(0, 0, 0); }, m("扶壁の設計 断面Ａ １段目", kNoKind)},
      {[](DesignCase& b) { b.Set扶壁鉄筋本数(0, 0, 0); }, m("扶壁の設計 断面Ａ １段目", kNoCount)},
      {[](DesignCase& b) { b.Set扶壁鉄筋種別(2, 0, -1); }, m("扶壁の設計 断面Ｃ １段目", kNoKind)},
      {[](DesignCase& b) { b.Set扶壁鉄筋本数(2, 0, 0); }, m("扶壁の設計 断面Ｃ １段目", kNoCount)},
      // A further layer that names a kind needs its count.
      {[](DesignCase& b) { b.Set扶壁鉄筋本数(1, 2, 0); }, m("扶壁の設計 断面Ｂ ３段目", kNoCount)},
      {[](DesignCase& b) { b.Set抜出鉄筋種別(0, 0, 0); }, m("抜け出しの検討 前壁と扶壁", kNoBar)},
      {[](DesignCase& b) { b.Set抜出鉄筋ピッチ(0, 0); }, m("抜け出しの検討 前壁と扶壁", kNoPitch)},
      {[](DesignCase& b) { b.Set抜出鉄筋種別(1, 0, 0); }, m("抜け出しの検討 底盤と扶壁", kNoBar)},
      {[](DesignCase& b) { b.Set抜出鉄筋ピッチ(1, 0); }, m("抜け出しの検討 底盤と扶壁", kNoPitch)},
      // The pull-out check reads the first kind of a joint alone.
      {[](DesignCase& b) {
         b.Set抜出鉄筋種別(1, 0, 0);
         // A second kind does not stand in for the first at a joint, whereas on a wall or slab
         // face it does (see WhatNeedsNoBars).
         b.Set抜出鉄筋種別(1, 1, 4);
       },
       "抜け出しの検討 底盤と扶壁の鉄筋種別①が未入力です！"},
  };
  // The unspoilt case must pass first; only then does a refusal below come from the one value its
  // row changed.
  EXPECT_EQ(Check(AllChecked(0), 0), std::vector<std::string>{}) << "every place with bars";
  for (const Refusal& r : rows) {
    SCOPED_TRACE(r.message);
    // A fresh case for each row; otherwise the values spoilt by earlier rows would still be
    // missing and could be the ones reported.
    DesignCase& b = AllChecked(0);
    r.spoil(b);
    EXPECT_EQ(Check(b, -1), std::vector<std::string>{r.message});
  }
}

// Here the second index of the wall and slab arrays is the face, 0 for the land or upper side and
// 1 for the sea or lower side, and the second kind sits in an array of its own. The places are
// also worded differently from those of the allowable stress method.
TEST_F(SectionBars, EveryCheckedPlaceOfTheLimitStateMethodNeedsItsBars) {
  auto m = [](const char* place, const char* what) { return std::string(place) + what; };
  const Refusal rows[] = {
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarKind1[0][0] = 0; }, m("前壁(陸側) 断面①", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[0][0] = 0; }, m("前壁(陸側) 断面①", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarKind1[3][0] = -1; }, m("前壁(陸側) 断面④", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[3][0] = 0; }, m("前壁(陸側) 断面④", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarKind1[1][1] = 0; }, m("前壁(海側) 断面②", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().FrontWallBarPitch[1][1] = 0; }, m("前壁(海側) 断面②", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarKind1[0][0] = 0; }, m("底版(上側) 断面①", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarPitch[0][0] = 0; }, m("底版(上側) 断面①", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarKind1[2][0] = 0; }, m("底版(上側) 断面③", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarPitch[2][0] = 0; }, m("底版(上側) 断面③", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarKind1[1][1] = -3; }, m("底版(下側) 断面②", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().BaseSlabBarPitch[1][1] = 0; }, m("底版(下側) 断面②", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().FootingBarKind1 = 0; }, m("フーチング", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().FootingBarPitch = 0; }, m("フーチング", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarKind[0][0] = 0; }, m("扶壁 断面Ａ １段目", kNoKind)},
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarCount[0][0] = 0; }, m("扶壁 断面Ａ １段目", kNoCount)},
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarKind[0][2] = -1; }, m("扶壁 断面Ｃ １段目", kNoKind)},
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarCount[0][2] = 0; }, m("扶壁 断面Ｃ １段目", kNoCount)},
      // Every layer counts the area of its own bar: a count without a kind
      // is no bar.
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarKind[1][1] = 0; }, m("扶壁 断面Ｂ ２段目", kNoKind)},
      {[](DesignCase&) { Session::CurrentCase().CounterfortBarCount[1][1] = 0; }, m("扶壁 断面Ｂ ２段目", kNoCount)},
      {[](DesignCase&) { Session::CurrentCase().JointBarKind[0] = 0; }, m("抜け出し 前壁/扶壁", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().JointBarPitch[0] = 0; }, m("抜け出し 前壁/扶壁", kNoPitch)},
      {[](DesignCase&) { Session::CurrentCase().JointBarKind[1] = 0; }, m("抜け出し 底版/扶壁", kNoBar)},
      {[](DesignCase&) { Session::CurrentCase().JointBarPitch[1] = 0; }, m("抜け出し 底版/扶壁", kNoPitch)},
  };
  // As above, the baseline that ties each refusal to its own edit.
  EXPECT_EQ(Check(AllChecked(1), 0), std::vector<std::string>{}) << "every place with bars";
  for (const Refusal& r : rows) {
    SCOPED_TRACE(r.message);
    DesignCase& b = AllChecked(1);
    r.spoil(b);
    EXPECT_EQ(Check(b, -1), std::vector<std::string>{r.message});
  }
}

// Sections that no chapter checks need no bars, nor do the bars of the
// other method; either kind of a pair is a bar.
TEST_F(SectionBars, WhatNeedsNoBars) {
  // The method chooses which set of bars the check reads; the edit must leave the case acceptable
  // under it.
  struct Row {
    const char* name;
    std::int16_t method;
    Edit edit;
  };
  auto clearAllowable = [](DesignCase& b) {
    // Both kinds are cleared, since either one alone would still count as a bar. Under method 0
    // these faces would be refused.
    for (std::int16_t i = 0; i <= 3; ++i)
      for (std::int16_t j = 0; j <= 1; ++j) {
        b.Set前壁鉄筋種別(i, j, 0);
        b.Set前壁鉄筋種別海側(i, j, 0);
      }
  };
  const Row rows[] = {
      {"a front-wall position without a height", 0,
       [](DesignCase& b) {
         // With the height of 3.5 still in place, clearing the same kind is refused at 断面④.
         b.Set検討前壁(3, NV);
         b.Set前壁鉄筋種別(3, 0, 0);
         b.Set前壁鉄筋ピッチ(3, 0);
       }},
      {"the sea side of the front wall and the lower face of the slab with one counterfort", 0,
       [](DesignCase& b) {
         // 0 means one counterfort. With two, a missing kind on these faces is refused, as the
         // rows for 海側 and 下側 show.
         b.SetNCounterfort(0);
         for (std::int16_t i = 0; i <= 3; ++i) b.Set前壁鉄筋種別海側(i, 0, 0);
         for (std::int16_t i = 0; i <= 2; ++i) b.Set底盤鉄筋種別下側(i, 0, 0);
       }},
      {"the third slab section of two", 0,
       [](DesignCase& b) {
         // With two sections, index 2 drops out on both faces.
         b.Set検討底盤(0);
         b.Set底盤鉄筋種別(2, 0, 0);
         b.Set底盤鉄筋種別下側(2, 0, 0);
       }},
      {"the footing of shape type 3", 0,
       [](DesignCase& b) {
         b.Set形状種類(3);
         b.Setフーチング鉄筋種別(0, 0);
         b.Setフーチング鉄筋ピッチ(0);
       }},
      {"the counterfort sections above the heights entered", 0,
       [](DesignCase& b) {
         // Without heights only section 0 remains, so its bars stay while sections 1 and 2 lose
         // all three layers.
         b.Set検討扶壁(0, NV);
         b.Set検討扶壁(1, NV);
         for (std::int16_t i = 1; i <= 2; ++i)
           for (std::int16_t j = 0; j <= 2; ++j) {
             b.Set扶壁鉄筋種別(i, j, 0);
             b.Set扶壁鉄筋本数(i, j, 0);
           }
       }},
      {"a counterfort layer not in use", 0,
       [](DesignCase& b) {
         // Kind and count go together: a further layer that keeps its kind but has no count is
         // refused, as in 断面Ｂ ３段目.
         b.Set扶壁鉄筋種別(0, 2, 0);
         b.Set扶壁鉄筋本数(0, 2, 0);
       }},
      {"a face with its second kind only", 0,
       [](DesignCase& b) {
         b.Set前壁鉄筋種別(2, 0, 0);
         // Kind ② alone satisfies the check for this face.
         b.Set前壁鉄筋種別(2, 1, 4);
       }},
      {"a limit-state face with its second kind only", 1,
       [](DesignCase&) {
         Session::CurrentCase().BaseSlabBarKind1[1][0] = 0;
         Session::CurrentCase().BaseSlabBarKind2[1][0] = 4;
       }},
      {"a further layer with a count takes the first layer's bar", 0,
       [](DesignCase& b) { b.Set扶壁鉄筋種別(0, 1, 0); }},
      {"the limit-state bars under the allowable stress method", 0,
       [](DesignCase&) {
         // Each of these five values, cleared alone, is refused under method 1.
         Session::CurrentCase().FrontWallBarKind1[0][0] = 0;
         Session::CurrentCase().BaseSlabBarPitch[0][0] = 0;
         Session::CurrentCase().FootingBarKind1 = 0;
         Session::CurrentCase().CounterfortBarCount[0][0] = 0;
         Session::CurrentCase().JointBarKind[1] = 0;
       }},
      {"the allowable-stress bars under the limit-state method", 1, clearAllowable},
      {"a limit-state front-wall position without a height", 1,
       [](DesignCase& b) {
         b.Set検討前壁(0, NV);  // no section there, no bars asked for
         // Both faces are cleared, and at the first position this time, so a blank is accepted
         // there as well as at the last.
         Session::CurrentCase().FrontWallBarKind1[0][0] = 0;
         Session::CurrentCase().FrontWallBarKind1[0][1] = 0;
       }},
      {"the limit-state sea side and lower face with one counterfort", 1,
       [](DesignCase& b) {
         b.SetNCounterfort(0);
         // Only face 1 is cleared; face 0 is still checked with one counterfort and keeps its
         // bars.
         for (int i = 0; i <= 3; ++i) Session::CurrentCase().FrontWallBarKind1[i][1] = 0;
         for (int i = 0; i <= 2; ++i) Session::CurrentCase().BaseSlabBarKind1[i][1] = 0;
       }},
      {"the limit-state footing of shape type 3", 1,
       [](DesignCase& b) {
         b.Set形状種類(3);
         Session::CurrentCase().FootingBarKind1 = 0;
         Session::CurrentCase().FootingBarPitch = 0;
       }},
      {"a limit-state counterfort layer not in use", 1,
       [](DesignCase&) {
         // The third layer of 断面Ａ. Both values must be 0, because under this method a count
         // without a kind is refused too, even in a further layer.
         Session::CurrentCase().CounterfortBarKind[2][0] = 0;
         Session::CurrentCase().CounterfortBarCount[2][0] = 0;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DesignCase& b = AllChecked(r.method);
    r.edit(b);
    // Result 0 and an empty list: the case must pass without showing any message.
    EXPECT_EQ(Check(b, 0), std::vector<std::string>{});
  }
}

}  // namespace
