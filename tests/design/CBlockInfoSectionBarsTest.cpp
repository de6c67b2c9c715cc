// The input check of the bars: a section that a chapter checks is refused
// without the bars its check reads, named by the place of the bars; a
// section that no chapter checks needs none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/CBlockInfo.h"
#include "design/Typedef.h"
#include "limitstate/Gen_CalA.h"
#include "limitstate/Gen_CalB.h"
#include "limitstate/Gen_CalC.h"
#include "limitstate/Gen_CalD.h"
#include "support/ProgramFixture.h"
#include "support/ValidCase.h"

namespace {

// Given to a height in the rows below, this means that none was entered, so the check finds no
// section there.
constexpr double NV = 1E-10;
using Edit = std::function<void(CBlockInfo&)>;

// AllChecked builds a case that passes, a test changes one thing in it, and Check runs the input
// check and hands back the messages it showed.
class SectionBars : public ProgramFixture {
 protected:
  // A case in which every section of the method is checked: four
  // front-wall positions, two counterforts (both faces of the front wall
  // and the base slab), three base-slab sections, the footing, three
  // counterfort sections with three layers each, and bars everywhere.
  CBlockInfo& AllChecked(std::int16_t method) {
    // The block is one shared object, so FileNew first drops what the last row changed. ValidCase
    // comes next and the lines below add to it; in another order they could be overwritten.
    CBlockInfo& b = Typedef::BlockInfo();
    b.FileNew();
    ValidCase(b);
    // 0 is the allowable stress method and 1 the limit-state method; each has its own set of bars
    // and its own message texts.
    b.Set設計手法(method);
    // 1 stands for two counterforts. With 0, one counterfort, the sea side of the wall and the
    // lower face of the slab drop out of the check.
    b.SetNFhk(1);
    b.Set寸法(16, 1.2);  // Bb
    // The width comes to 1.2 + 2 × 0.4 = 2.0.
    b.Set寸法(17, 0.4);  // Ba, to a counterfort's centre: the width is Bb + 2 Ba
    // The heights are 0.5, 1.5, 2.5 and 3.5. Each is a real entry, so all four positions count as
    // sections.
    for (std::int16_t i = 0; i <= 3; ++i) b.Set検討前壁(i, 0.5 + i);
    // 1 gives three slab sections and 0 gives two.
    b.Set検討底盤(1);
    // Two heights give three counterfort sections; with both blank, sections 1 and 2 ask for no
    // bars.
    b.Set検討扶壁(0, 1.0);
    b.Set検討扶壁(1, 2.0);
    for (std::int16_t i = 0; i <= 2; ++i)
      for (std::int16_t j = 1; j <= 2; ++j) {
        // The two methods index these bars in opposite order: the setters take section then layer,
        // the limit-state arrays layer then section. The loop starts at j = 1, so the first layer
        // is not set here.
        b.Set扶壁鉄筋種別(i, j, 5);
        b.Set扶壁鉄筋本数(i, j, 2);
        Typedef::BlockInfo().CounterfortBarKind[j][i] = 5;
        Typedef::BlockInfo().CounterfortBarCount[j][i] = 2;
      }
    return b;
  }

  // The check with messages: its result and the messages it showed.
  std::vector<std::string> Check(CBlockInfo& b, int expectedResult) {
    // A test runs the check many times on one platform, so old messages are cleared or they would
    // be counted with the new ones.
    platform->ui.messages.clear();
    EXPECT_EQ(b.DataCheck(true), expectedResult);
    // 有効() has to agree with the result: true after 0, false after -1.
    EXPECT_EQ(b.有効(), expectedResult == 0);
    return platform->ui.Texts();
  }
};

// A spoilt place of bars and the one message that refuses the case.
struct Refusal {
  // Applied to a case that passes, so the message can only come from this one change.
  Edit spoil;
  // The whole text, place and ending, so a message for the wrong section fails as well.
  std::string message;
};

// The ending for places that name their bar by a first kind; the counterfort layers use kNoKind
// and kNoCount instead, since they hold a kind and a number of bars.
constexpr const char* kNoBar = "の鉄筋種別①が未入力です！";
constexpr const char* kNoKind = "の鉄筋種別が未入力です！";
constexpr const char* kNoPitch = "の鉄筋ピッチが未入力です！";
constexpr const char* kNoCount = "の本数が未入力です！";

// Each row must give exactly one message: the lists are compared whole, so a second message fails
// the row too.
TEST_F(SectionBars, EveryCheckedPlaceOfTheAllowableStressMethodNeedsItsBars) {
  // Joins the place and the ending, so "フーチングの設計" with kNoBar gives "フーチングの設計の鉄筋種別①が未入力です！".
  auto m = [](const char* place, const char* what) { return std::string(place) + what; };
  // A negative kind is no bar as well as 0.
  const Refusal rows[] = {
      {[](CBlockInfo& b) { b.Set前壁鉄筋種別(0, 0, 0); }, m("前壁の設計 陸側 断面①", kNoBar)},
      {[](CBlockInfo& b) { b.Set前壁鉄筋ピッチ(0, 0); }, m("前壁の設計 陸側 断面①", kNoPitch)},
      {[](CBlockInfo& b) { b.Set前壁鉄筋種別(3, 0, -1); }, m("前壁の設計 陸側 断面④", kNoBar)},
      {[](CBlockInfo& b) { b.Set前壁鉄筋ピッチ(3, 0); }, m("前壁の設計 陸側 断面④", kNoPitch)},
      {[](CBlockInfo& b) { b.Set前壁鉄筋種別海側(1, 0, 0); }, m("前壁の設計 海側 断面②", kNoBar)},
      {[](CBlockInfo& b) { b.Set前壁鉄筋ピッチ海側(1, 0); }, m("前壁の設計 海側 断面②", kNoPitch)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋種別(0, 0, 0); }, m("底版の設計 上側 断面①", kNoBar)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋ピッチ(0, 0); }, m("底版の設計 上側 断面①", kNoPitch)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋種別(2, 0, 0); }, m("底版の設計 上側 断面③", kNoBar)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋ピッチ(2, 0); }, m("底版の設計 上側 断面③", kNoPitch)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋種別下側(1, 0, -2); }, m("底版の設計 下側 断面②", kNoBar)},
      {[](CBlockInfo& b) { b.Set底盤鉄筋ピッチ下側(1, 0); }, m("底版の設計 下側 断面②", kNoPitch)},
      {[](CBlockInfo& b) { b.Setフーチング鉄筋種別(0, 0); }, m("フーチングの設計", kNoBar)},
      {[](CBlockInfo& b) { b.Setフーチング鉄筋ピッチ(0); }, m("フーチングの設計", kNoPitch)},
      {[](CBlockInfo& b) { b.Set扶壁鉄筋種別(0, 0, 0); }, m("扶壁の設計 断面Ａ １段目", kNoKind)},
      {[](CBlockInfo& b) { b.Set扶壁鉄筋本数(0, 0, 0); }, m("扶壁の設計 断面Ａ １段目", kNoCount)},
      {[](CBlockInfo& b) { b.Set扶壁鉄筋種別(2, 0, -1); }, m("扶壁の設計 断面Ｃ １段目", kNoKind)},
      {[](CBlockInfo& b) { b.Set扶壁鉄筋本数(2, 0, 0); }, m("扶壁の設計 断面Ｃ １段目", kNoCount)},
      // A further layer that names a kind needs its count.
      {[](CBlockInfo& b) { b.Set扶壁鉄筋本数(1, 2, 0); }, m("扶壁の設計 断面Ｂ ３段目", kNoCount)},
      {[](CBlockInfo& b) { b.Set抜出鉄筋種別(0, 0, 0); }, m("抜け出しの検討 前壁と扶壁", kNoBar)},
      {[](CBlockInfo& b) { b.Set抜出鉄筋ピッチ(0, 0); }, m("抜け出しの検討 前壁と扶壁", kNoPitch)},
      {[](CBlockInfo& b) { b.Set抜出鉄筋種別(1, 0, 0); }, m("抜け出しの検討 底盤と扶壁", kNoBar)},
      {[](CBlockInfo& b) { b.Set抜出鉄筋ピッチ(1, 0); }, m("抜け出しの検討 底盤と扶壁", kNoPitch)},
      // The pull-out check reads the first kind of a joint alone.
      {[](CBlockInfo& b) {
         // The second kind is set to 4 and the case is still refused, unlike a wall face, which
         // passes with its second kind alone.
         b.Set抜出鉄筋種別(1, 0, 0);
         b.Set抜出鉄筋種別(1, 1, 4);
       },
       "抜け出しの検討 底盤と扶壁の鉄筋種別①が未入力です！"},
  };
  // The untouched case has to pass first, or the refusals below would not show that the spoilt
  // place caused them.
  EXPECT_EQ(Check(AllChecked(0), 0), std::vector<std::string>{}) << "every place with bars";
  for (const Refusal& r : rows) {
    SCOPED_TRACE(r.message);
    // Built again for each row, as the place spoilt by the last row would otherwise stay in the
    // shared block.
    CBlockInfo& b = AllChecked(0);
    r.spoil(b);
    EXPECT_EQ(Check(b, -1), std::vector<std::string>{r.message});
  }
}

// These bars are plain fields of the shared block, so the edits write them directly and ignore
// their argument. Wall and slab are indexed by section then face, where face 0 is the land or
// upper side and 1 the sea or lower side. The counterfort goes by layer then section, so
// CounterfortBarKind[0][2] is section Ｃ, layer 1.
TEST_F(SectionBars, EveryCheckedPlaceOfTheLimitStateMethodNeedsItsBars) {
  auto m = [](const char* place, const char* what) { return std::string(place) + what; };
  const Refusal rows[] = {
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarKind1[0][0] = 0; }, m("前壁(陸側) 断面①", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarPitch[0][0] = 0; }, m("前壁(陸側) 断面①", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarKind1[3][0] = -1; }, m("前壁(陸側) 断面④", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarPitch[3][0] = 0; }, m("前壁(陸側) 断面④", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarKind1[1][1] = 0; }, m("前壁(海側) 断面②", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FrontWallBarPitch[1][1] = 0; }, m("前壁(海側) 断面②", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarKind1[0][0] = 0; }, m("底版(上側) 断面①", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarPitch[0][0] = 0; }, m("底版(上側) 断面①", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarKind1[2][0] = 0; }, m("底版(上側) 断面③", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarPitch[2][0] = 0; }, m("底版(上側) 断面③", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarKind1[1][1] = -3; }, m("底版(下側) 断面②", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().BaseSlabBarPitch[1][1] = 0; }, m("底版(下側) 断面②", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FootingBarKind1 = 0; }, m("フーチング", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().FootingBarPitch = 0; }, m("フーチング", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarKind[0][0] = 0; }, m("扶壁 断面Ａ １段目", kNoKind)},
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarCount[0][0] = 0; }, m("扶壁 断面Ａ １段目", kNoCount)},
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarKind[0][2] = -1; }, m("扶壁 断面Ｃ １段目", kNoKind)},
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarCount[0][2] = 0; }, m("扶壁 断面Ｃ １段目", kNoCount)},
      // Every layer counts the area of its own bar: a count without a kind
      // is no bar.
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarKind[1][1] = 0; }, m("扶壁 断面Ｂ ２段目", kNoKind)},
      {[](CBlockInfo&) { Typedef::BlockInfo().CounterfortBarCount[1][1] = 0; }, m("扶壁 断面Ｂ ２段目", kNoCount)},
      {[](CBlockInfo&) { Typedef::BlockInfo().JointBarKind[0] = 0; }, m("抜け出し 前壁/扶壁", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().JointBarPitch[0] = 0; }, m("抜け出し 前壁/扶壁", kNoPitch)},
      {[](CBlockInfo&) { Typedef::BlockInfo().JointBarKind[1] = 0; }, m("抜け出し 底版/扶壁", kNoBar)},
      {[](CBlockInfo&) { Typedef::BlockInfo().JointBarPitch[1] = 0; }, m("抜け出し 底版/扶壁", kNoPitch)},
  };
  EXPECT_EQ(Check(AllChecked(1), 0), std::vector<std::string>{}) << "every place with bars";
  for (const Refusal& r : rows) {
    SCOPED_TRACE(r.message);
    CBlockInfo& b = AllChecked(1);
    r.spoil(b);
    EXPECT_EQ(Check(b, -1), std::vector<std::string>{r.message});
  }
}

// Sections that no chapter checks need no bars, nor do the bars of the
// other method; either kind of a pair is a bar.
TEST_F(SectionBars, WhatNeedsNoBars) {
  // One case that must still pass: the method it runs under and the bars or sections taken away.
  struct Row {
    const char* name;
    std::int16_t method;
    Edit edit;
  };
  // Empties both kinds on both faces of the wall. Under method 0 this would be refused; under
  // method 1 these bars are not asked for.
  auto clearAllowable = [](CBlockInfo& b) {
    for (std::int16_t i = 0; i <= 3; ++i)
      for (std::int16_t j = 0; j <= 1; ++j) {
        b.Set前壁鉄筋種別(i, j, 0);
        b.Set前壁鉄筋種別海側(i, j, 0);
      }
  };
  const Row rows[] = {
      {"a front-wall position without a height", 0,
       [](CBlockInfo& b) {
         b.Set検討前壁(3, NV);
         b.Set前壁鉄筋種別(3, 0, 0);
         b.Set前壁鉄筋ピッチ(3, 0);
       }},
      {"the sea side of the front wall and the lower face of the slab with one counterfort", 0,
       [](CBlockInfo& b) {
         b.SetNFhk(0);
         for (std::int16_t i = 0; i <= 3; ++i) b.Set前壁鉄筋種別海側(i, 0, 0);
         for (std::int16_t i = 0; i <= 2; ++i) b.Set底盤鉄筋種別下側(i, 0, 0);
       }},
      {"the third slab section of two", 0,
       [](CBlockInfo& b) {
         // With 0 there are two slab sections, so index 2 needs no bars on either face.
         b.Set検討底盤(0);
         b.Set底盤鉄筋種別(2, 0, 0);
         b.Set底盤鉄筋種別下側(2, 0, 0);
       }},
      {"the footing of shape type 3", 0,
       [](CBlockInfo& b) {
         // Shape type 3 takes the footing out of the check, so its kind and its pitch may both be
         // 0.
         b.Set形状種類(3);
         b.Setフーチング鉄筋種別(0, 0);
         b.Setフーチング鉄筋ピッチ(0);
       }},
      {"the counterfort sections above the heights entered", 0,
       [](CBlockInfo& b) {
         b.Set検討扶壁(0, NV);
         b.Set検討扶壁(1, NV);
         for (std::int16_t i = 1; i <= 2; ++i)
           for (std::int16_t j = 0; j <= 2; ++j) {
             b.Set扶壁鉄筋種別(i, j, 0);
             b.Set扶壁鉄筋本数(i, j, 0);
           }
       }},
      {"a counterfort layer not in use", 0,
       [](CBlockInfo& b) {
         // Under method 0 a further layer with neither kind nor count is not in use. A kind
         // without a count is refused, while a count without a kind passes and takes the first
         // layer's bar. The limit-state method refuses either half alone.
         b.Set扶壁鉄筋種別(0, 2, 0);
         b.Set扶壁鉄筋本数(0, 2, 0);
       }},
      {"a face with its second kind only", 0,
       [](CBlockInfo& b) {
         // Kind 4 in the second place is enough for the face, although the message for a missing
         // bar names the first kind.
         b.Set前壁鉄筋種別(2, 0, 0);
         b.Set前壁鉄筋種別(2, 1, 4);
       }},
      {"a limit-state face with its second kind only", 1,
       [](CBlockInfo&) {
         Typedef::BlockInfo().BaseSlabBarKind1[1][0] = 0;
         Typedef::BlockInfo().BaseSlabBarKind2[1][0] = 4;
       }},
      {"a further layer with a count takes the first layer's bar", 0,
       [](CBlockInfo& b) { b.Set扶壁鉄筋種別(0, 1, 0); }},
      {"the limit-state bars under the allowable stress method", 0,
       [](CBlockInfo&) {
         Typedef::BlockInfo().FrontWallBarKind1[0][0] = 0;
         Typedef::BlockInfo().BaseSlabBarPitch[0][0] = 0;
         Typedef::BlockInfo().FootingBarKind1 = 0;
         Typedef::BlockInfo().CounterfortBarCount[0][0] = 0;
         Typedef::BlockInfo().JointBarKind[1] = 0;
       }},
      {"the allowable-stress bars under the limit-state method", 1, clearAllowable},
      {"a limit-state front-wall position without a height", 1,
       [](CBlockInfo& b) {
         b.Set検討前壁(0, NV);  // no section there, no bars asked for
         Typedef::BlockInfo().FrontWallBarKind1[0][0] = 0;
         Typedef::BlockInfo().FrontWallBarKind1[0][1] = 0;
       }},
      {"the limit-state sea side and lower face with one counterfort", 1,
       [](CBlockInfo& b) {
         b.SetNFhk(0);
         for (int i = 0; i <= 3; ++i) Typedef::BlockInfo().FrontWallBarKind1[i][1] = 0;
         for (int i = 0; i <= 2; ++i) Typedef::BlockInfo().BaseSlabBarKind1[i][1] = 0;
       }},
      {"the limit-state footing of shape type 3", 1,
       [](CBlockInfo& b) {
         b.Set形状種類(3);
         Typedef::BlockInfo().FootingBarKind1 = 0;
         Typedef::BlockInfo().FootingBarPitch = 0;
       }},
      {"a limit-state counterfort layer not in use", 1,
       [](CBlockInfo&) {
         // Kind and count go to 0 together, which takes layer 3 of section Ａ out of use; clearing
         // just one of them would be refused.
         Typedef::BlockInfo().CounterfortBarKind[2][0] = 0;
         Typedef::BlockInfo().CounterfortBarCount[2][0] = 0;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CBlockInfo& b = AllChecked(r.method);
    r.edit(b);
    // The empty list shows that nothing was reported, beyond the result being 0.
    EXPECT_EQ(Check(b, 0), std::vector<std::string>{});
  }
}

}  // namespace
