// What is typed is what is held: a box refuses a value finer than it
// shows, a grid cell's editor shows the cell as held once it is left, and
// the one stored hanging-bar length never shows under its other name.
#include <gtest/gtest.h>

#include <QLabel>

#include "design/DesignCase.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/PageReinforcementLimitState.h"
#include "ui/pages/PagesFixture.h"
#include "ui/pages/TypedInput.h"

namespace {

constexpr double NV = 1E-10;

class TypedHeld : public PagesFixture {
 protected:
  static DesignCase& B() { return Session::CurrentCase(); }
  // Away to another page and back: the pages go into the case and back.
  void PageSwitch(int page) {
    ShowPage(page == 0 ? 1 : 0);
    ShowPage(page);
  }
  std::string Refusal(TextBox* box, const char* typed, const char* places) {
    const std::string ask = std::string(places) == "整数" ? "整数を入力してください。"
                                                           : std::string(places) + "までの数値を入力してください。";
    return "「" + TypedInput::BoxName(box).toStdString() + "」の入力「" + typed + "」はこの欄の桁（" + places +
           "）より細かい値です。\n" + ask;
  }
};

// A factor of two decimals, an age in whole weeks, a level and a length of
// three: a value the box would round is refused naming its decimals, and
// the box, the case and the file keep what they held; a value it shows
// exactly (trailing zeros, an exponent) is taken.
TEST_F(TypedHeld, AValueFinerThanItsBoxShowsIsRefusedNamingItsDecimals) {
  const struct {
    int page;
    const char* box;
    const char* typed;
    const char* places;  // nullptr: taken
    const char* shown;   // the box once left (trimmed)
  } rows[] = {
      {4, "txt吊筋k", "1.234", "小数点以下2桁", nullptr},
      {4, "txt吊筋k", "1.125", "小数点以下2桁", nullptr},
      {4, "txt吊筋k", "1.2300", nullptr, "1.23"},
      {4, "txt吊筋k", "１．５", nullptr, "1.50"},
      {4, "txt吊筋t", "2.5", "整数", nullptr},
      {4, "txt吊筋t", "3.0", nullptr, "3"},
      {0, "txt形状標高(0)", "5.0004", "小数点以下3桁", nullptr},
      {0, "txt形状標高(0)", "-5.0000", nullptr, "-5.000"},
      {1, "txt寸法全高さ", "4.5005", "小数点以下3桁", nullptr},
      {1, "txt寸法全高さ", "45e-1", nullptr, "4.500"},
      // The earth-pressure count is a whole number too.
      {2, "txt荷重土圧層数(0)", "3.5", "整数", nullptr},
      {2, "txt荷重土圧層数(0)", "4.0", nullptr, "4"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.typed);
    ShowPage(r.page);
    platform->ui.messages.clear();
    TextBox* box = Box(r.box);
    const QString before = box->text();
    Enter(box, QString::fromUtf8(r.typed));
    if (r.places) {
      EXPECT_EQ(Messages(), std::vector<std::string>{Refusal(box, r.typed, r.places)});
      EXPECT_TRUE(box->hasFocus());
      EXPECT_EQ(box->text(), before);
      // What the box holds again is what the case holds.
      GuiSupport::Key(box, Qt::Key_Tab, "\t");
      GuiSupport::ProcessEvents();
      PageSwitch(r.page);
      EXPECT_EQ(Box(r.box)->text(), before);
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      EXPECT_EQ(box->text().trimmed().toStdString(), r.shown);
    }
  }
  ShowPage(4);
  EXPECT_EQ(B().吊筋k(), 1.5);
  EXPECT_EQ(B().吊筋t(), 3);
  ShowPage(0);
  EXPECT_EQ(B().形状標高(形状標高項目::天端高), -5.0);
  EXPECT_EQ(B().寸法(寸法項目::全高さ), 4.5);
}

// A number too large to hold is said as too large, naming the box.
TEST_F(TypedHeld, ANumberTooLargeIsSaidAsTooLarge) {
  ShowPage(1);
  TextBox* box = Box("txt寸法全高さ");
  const QString before = box->text();
  Enter(box, "1e999");
  EXPECT_EQ(Messages(), std::vector<std::string>{"「" + TypedInput::BoxName(box).toStdString() +
                                                 "」の入力「1e999」は大きすぎて数値として扱えません。\n"
                                                 "扱える大きさの数値を入力してください。"});
  EXPECT_EQ(box->text(), before);
}

// A cell typed into and left with Tab shows as the grid holds it at once,
// not as typed; a value finer than the cell shows is refused there too.
TEST_F(TypedHeld, AGridCellLeftWithTabShowsAsHeld) {
  ShowPage(2, 0);
  PageLoads& l = *Pages().loads;
  Enter(l.txt荷重土圧層数[0], "3");
  FlexGrid* g = l.grd荷重土圧[0];
  TextBox* editor = l.txt荷重土圧cell[0];
  GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
  GuiSupport::ProcessEvents();
  TypeInto(editor, "12.6");
  GuiSupport::Key(editor, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_FALSE(editor->hasFocus());
  EXPECT_EQ(editor->text(), "12.600");
  EXPECT_EQ(g->TextMatrix(1, 2), "12.600");

  GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
  GuiSupport::ProcessEvents();
  TypeInto(editor, "12.6004");
  GuiSupport::Key(editor, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{Refusal(editor, "12.6004", "小数点以下3桁")});
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(g->TextMatrix(1, 2), "12.600");
  PageSwitch(2);
  EXPECT_EQ(B().荷重土圧(0, 16), 12.6);
}

// The hanging bars' length is l for three or four bars and b1 for six:
// what was typed under one name never shows under the other, and comes
// back with its name while the case is open; the case holds the value the
// chosen count reads.
TEST_F(TypedHeld, TheHangingBarLengthNeverShowsUnderItsOtherName) {
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  ClickOption("opt扶壁数", 1);
  ShowPage(4);
  PageHangingBars& h = *Pages().hanging;
  ClickOption("opt吊筋数", 1);
  ClickOption("Opt吊筋状態", 1);
  ASSERT_TRUE(h.txt吊筋l->isVisibleTo(&W()));
  ASSERT_EQ(h.lbl6101_3->text(), "l");
  Enter(h.txt吊筋l, "1.2");

  ClickOption("opt吊筋数", 2);
  EXPECT_EQ(h.lbl6101_3->text(), "b1");
  EXPECT_EQ(h.txt吊筋l->text().trimmed(), "");
  PageSwitch(4);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置幅), NV);
  EXPECT_EQ(h.txt吊筋l->text().trimmed(), "");
  Enter(h.txt吊筋l, "2");
  PageSwitch(4);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置幅), 2.0);

  ClickOption("opt吊筋数", 1);
  EXPECT_EQ(h.lbl6101_3->text(), "l");
  EXPECT_EQ(h.txt吊筋l->text(), "   1.200");
  PageSwitch(4);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置幅), 1.2);

  ClickOption("opt吊筋数", 2);
  EXPECT_EQ(h.lbl6101_3->text(), "b1");
  EXPECT_EQ(h.txt吊筋l->text(), "   2.000");
  PageSwitch(4);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置幅), 2.0);
  EXPECT_TRUE(Messages().empty());
}

// The reinforcement page refreshed before it was ever shown lays its grids
// out first, under either method.
TEST_F(TypedHeld, TheReinforcementPageRefreshesBeforeItsFirstShowing) {
  PageReinforcement& r = *Pages().rebar;
  ASSERT_EQ(r.grd鉄筋計算[0], nullptr);
  r.Refresh();
  for (FlexGrid* g : r.grd鉄筋計算) {
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->Rows(), 1);
  }
  PageReinforcementLimitState& g = *Pages().rebarLimitState;
  ASSERT_EQ(g.GAM_frontWall, nullptr);
  ClickOption("opt設計手法", 1);
  g.Refresh();
  ASSERT_NE(g.GAM_frontWall, nullptr);
  EXPECT_GT(g.GAM_frontWall->Rows(), 1);
}

// Saved and opened again: the file holds what the boxes showed, and the
// length comes back under the name its count reads; the value kept under
// the other name belonged to the case before and is gone.
TEST_F(TypedHeld, WhatTheBoxesShowedComesBackFromTheFile) {
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  ClickOption("opt扶壁数", 1);
  ShowPage(0);
  Enter("txt形状標高(0)", "5.0010");
  ShowPage(4);
  PageHangingBars& h = *Pages().hanging;
  Enter("txt吊筋k", "1.25");
  ClickOption("opt吊筋数", 1);
  ClickOption("Opt吊筋状態", 1);
  Enter(h.txt吊筋l, "1.2");
  ClickOption("opt吊筋数", 2);
  Enter(h.txt吊筋l, "2.05");
  ShowPage(0);

  const std::string path = (tempDir / "held.VT2").string();
  Choose(path);
  W().tlbMain->Button(W().tlbMain->IndexOf("Save"))->trigger();
  GuiSupport::ProcessEvents();
  Choose(path);
  W().mnuOpen->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(B().PathName(), path);
  EXPECT_EQ(B().形状標高(形状標高項目::天端高), 5.001);
  EXPECT_EQ(B().吊筋k(), 1.25);
  EXPECT_EQ(B().吊筋入力(吊筋項目::扶壁側設置幅), 2.05);
  EXPECT_EQ(Text("txt形状標高(0)"), "  +5.001");
  ShowPage(4);
  EXPECT_EQ(Text("txt吊筋k"), " 1.25");
  EXPECT_EQ(h.lbl6101_3->text(), "b1");
  EXPECT_EQ(h.txt吊筋l->text(), "   2.050");
  ClickOption("opt吊筋数", 1);
  EXPECT_EQ(h.lbl6101_3->text(), "l");
  EXPECT_EQ(h.txt吊筋l->text().trimmed(), "");
  ClickOption("opt吊筋数", 2);
  EXPECT_EQ(h.txt吊筋l->text(), "   2.050");
  EXPECT_TRUE(Messages().empty());
  std::filesystem::remove(path);
}

}  // namespace
