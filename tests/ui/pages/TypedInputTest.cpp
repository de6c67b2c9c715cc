// What the engineer types into a box or a grid cell is taken as typed (the
// input method's full-width digits read as half-width), or the box says
// why not, naming itself as its page does and what was typed, and shows
// again what it held: nothing becomes 0 or the first digits of a text.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "base/Numerics.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/FlexGrid.h"
#include "support/ValidCase.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"
#include "ui/pages/ReinforcementPageFixture.h"
#include "ui/pages/TypedInput.h"

namespace {

TEST(PageValuesNumberIn, FullWidthFormsAndTextsThatAreNoNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"１２．５", 12.5}, {"－３．０", -3.0}, {"−3", -3.0},  {"＋１５", 15.0}, {"\u3000１５\u3000", 15.0},
      {" 15 ", 15.0},     {"abc", {}},        {"1,5", {}},   {"１５ｋＮ", {}}, {"1..5", {}},
      {"12abc", {}},      {"ー１", {}},       {"D16", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PageValues::NumberIn(c.text), c.value) << c.text;
  EXPECT_EQ(PageValues::NumberIn(""), Numerics::NoValue);
  EXPECT_EQ(PageValues::NumberIn("\u3000 "), Numerics::NoValue);
  // A text that is no number gives the case no value, never its digits.
  EXPECT_EQ(PageValues::ValueIn("12abc"), Numerics::NoValue);
  EXPECT_EQ(PageValues::WholeNumberIn("１５０"), 150);
  EXPECT_EQ(PageValues::WholeNumberIn("150mm"), std::nullopt);
  EXPECT_EQ(PageValues::LayerCountIn("３"), 3);
}

class TypedInput_ : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }
  // Types into the box and leaves it with Tab; the message, if any.
  std::string Leave(TextBox* box, const QString& typed) {
    platform->ui.messages.clear();
    Enter(box, typed);
    return platform->ui.messages.empty() ? std::string() : platform->ui.messages.back().text;
  }
};

// One box of each page: a full-width number is taken and shown in the
// box's mask; a text that is no number is refused, naming the box.
TEST_F(TypedInput_, ABoxOfEachPage) {
  struct Case {
    const char* box;
    int page, tab;
    const char* name;      // as the page names the box
    const char* fullWidth;
    const char* shown;
    double (*stored)(DesignCase&);
  };
  const Case cases[] = {
      {"txt形状標高(0)", 0, 0, "形状寸法(標高m) ①：天端高", "３．０", "  +3.000",
       [](DesignCase& b) { return b.形状標高(形状標高項目::天端高); }},
      {"txt上載荷重(0)", 0, 1, "上載荷重 (kN/m2) 常 時", "１５", "  15.000",
       [](DesignCase& b) { return b.上載荷重(16); }},
      {"txt寸法全高さ", 1, 0, "寸法 (m) 全 高 さ Ｈ", "２．５", "   2.500",
       [](DesignCase& b) { return b.寸法(寸法項目::全高さ); }},
      {"txt底版前壁摩擦力常時", 2, 6, "前壁摩擦力他 ①底版に作用する前壁摩擦力(kN/m2) 常時", "－１２．５",
       " -12.500", [](DesignCase& b) { return b.底版前壁摩擦力常時(); }},
      {"txt検討前壁(0)", 3, 0, "前壁検討位置 ① 底版上面からの高さ ｈ (m)", "１．５", "   1.500",
       [](DesignCase& b) { return b.検討前壁(0); }},
      {"txt吊筋h1", 4, 0, "寸法(m) ｈ１", "０．３", "   0.300", [](DesignCase& b) { return b.吊筋入力(吊筋項目::吊点立上り高); }},
  };
  const char* const refused[] = {"abc", "1,5", "１５ｋＮ", "1..5", "ー１"};
  // The front-wall friction tab belongs to the limit-state method.
  ShowPage(0, 0);
  ClickOption("opt設計手法", 1);
  for (const Case& c : cases) {
    ShowPage(c.page, c.tab);
    TextBox* box = Box(c.box);
    EXPECT_EQ(TypedInput::BoxName(box).toStdString(), c.name);
    EXPECT_EQ(Leave(box, QString::fromUtf8(c.fullWidth)), "") << c.box;
    EXPECT_EQ(Text(c.box).toStdString(), c.shown) << c.box;
    for (const char* typed : refused) {
      const std::string message = Leave(box, QString::fromUtf8(typed));
      EXPECT_NE(message.find(std::string("「") + c.name + "」"), std::string::npos) << message;
      EXPECT_NE(message.find(std::string("「") + typed + "」"), std::string::npos) << message;
      EXPECT_TRUE(box->hasFocus()) << c.box << " " << typed;
      EXPECT_EQ(Text(c.box).toStdString(), c.shown) << c.box << " " << typed;
    }
    ShowPage(c.page == 0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(c.stored(B()), PageValues::ValueIn(c.shown)) << c.box;
  }
}

// A box whose nearest labels say less than which box it is (the second
// box of a row, a bar name under its heading) is named by its whole block.
TEST_F(TypedInput_, ABoxBesideAnotherIsNamedByItsBlock) {
  struct Case {
    int method, page, tab;
    const char* box;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, 1, "txtかぶり前壁内", "主鉄筋のかぶり（純かぶり） (cm) 前 壁 内"},
      {0, 0, 1, "txtかぶりフーチング下", "主鉄筋のかぶり（純かぶり） (cm) ﾌｰﾁﾝｸﾞ 下"},
      {0, 0, 1, "txtかぶり扶壁(1)", "主鉄筋のかぶり (cm) 扶 壁（有効かぶり） 2段"},
      {0, 0, 1, "txt許容鉄筋2引張", "許容応力度 (N/mm2) 吊鉄筋 許容引張応力度 σsa"},
      {0, 0, 1, "txt鉄筋(1)", "許容応力度 吊鉄筋名"},
      {1, 0, 1, "txtTokusei(6)", "材料の特性値 吊鉄筋 引張降伏強度 fyk"},
      {0, 2, 0, "txt荷重土圧層数(1)", "土 圧 地震時 荷重数(2～5)"},
  };
  for (const Case& c : cases) {
    ShowPage(0, 0);
    ClickOption("opt設計手法", c.method);
    ShowPage(c.page, c.tab);
    EXPECT_EQ(TypedInput::BoxName(Box(c.box)).toStdString(), c.name) << c.box;
  }
}

TEST_F(TypedInput_, AGridCellTakesFullWidthAndRefusesTheRest) {
  ShowPage(2, 0);
  PageLoads& l = *Pages().loads;
  FlexGrid* g = l.grd荷重土圧[0];
  TextBox* editor = l.txt荷重土圧cell[0];
  GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(editor->hasFocus());
  EXPECT_EQ(TypedInput::BoxName(editor).toStdString(), "土 圧 常 時 強度(kN/m2) ①");
  const QString before = g->TextMatrix(1, 2);
  // Enter moves to the next cell only with a number.
  TypeInto(editor, "1,5");
  platform->ui.messages.clear();
  PressEnter(editor);
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_NE(platform->ui.messages[0].text.find("「土 圧 常 時 強度(kN/m2) ①」の入力「1,5」"), std::string::npos);
  EXPECT_EQ(g->TextMatrix(1, 2), before);
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->Col(), 2);
  TypeInto(editor, "１２．５");
  PressEnter(editor);
  EXPECT_EQ(g->TextMatrix(1, 2), "12.500");
  // Leaving the cell with a unit is refused as well.
  TypeInto(editor, "１５ｋＮ");
  platform->ui.messages.clear();
  GuiSupport::Key(editor, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_TRUE(editor->hasFocus());
  ShowPage(0);
  EXPECT_EQ(B().荷重土圧(0, 16), 12.5);
}

// A number copied from a spreadsheet cell comes with a tab or a line end
// after it (from a web page with a no-break space, typed with the input
// method on with an ideographic space). Pasted with Ctrl+V into a box or a
// load-grid cell it is the number, shown in the box's mask; a text that is
// no number is quoted as the box holds it, blanks and all.
TEST_F(TypedInput_, APastedNumberIsATypedNumber) {
  const QString tails[] = {"\t", "\n", "\r\n", QString(QChar(0x00A0)), QString(QChar(0x3000))};
  auto paste = [](TextBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    box->selectAll();
    GuiSupport::Key(box, Qt::Key_V, {}, Qt::ControlModifier);
    GuiSupport::ProcessEvents();
  };
  // The footing's boxes belong to the shapes with a footing.
  ShowPage(1, 0);
  ClickOption("opt形状種類", 0);
  TextBox* la = Box("txt寸法フーチング長");
  const QString name = QString::fromUtf8("寸法 (m) ﾌｰﾁﾝｸﾞ長 La");
  ASSERT_EQ(TypedInput::BoxName(la), name);
  for (const QString& tail : tails) {
    SCOPED_TRACE(tail.toStdString());
    paste(la, "2.5");
    GuiSupport::Key(la, Qt::Key_Tab, "\t");
    paste(la, "1.3" + tail);
    EXPECT_EQ(la->text(), "1.3" + tail) << "pasted as it was copied";
    platform->ui.messages.clear();
    GuiSupport::Key(la, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    EXPECT_TRUE(platform->ui.messages.empty());
    EXPECT_EQ(la->text(), "   1.300");
    EXPECT_EQ(B().寸法(寸法項目::フーチング長), 1.3);
    // A text that is no number, quoted as the box holds it.
    paste(la, "1.3mm" + tail);
    platform->ui.messages.clear();
    GuiSupport::Key(la, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    ASSERT_EQ(platform->ui.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(platform->ui.messages[0].text),
              "「" + name + "」の入力「1.3mm" + tail + "」は数値ではありません。\n数値を入力してください。");
    EXPECT_TRUE(la->hasFocus());
    EXPECT_EQ(la->text(), "   1.300");
    GuiSupport::Key(la, Qt::Key_Tab, "\t");
  }

  // A cell of the earth-pressure grid: the cell shows the number at once,
  // and Enter takes it on to the next cell.
  ShowPage(2, 0);
  PageLoads& l = *Pages().loads;
  FlexGrid* g = l.grd荷重土圧[0];
  TextBox* editor = l.txt荷重土圧cell[0];
  for (const QString& tail : tails) {
    SCOPED_TRACE(tail.toStdString());
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
    GuiSupport::ProcessEvents();
    ASSERT_TRUE(editor->hasFocus());
    TypeInto(editor, "9");
    PressEnter(editor);
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
    GuiSupport::ProcessEvents();
    paste(editor, "1.3" + tail);
    EXPECT_EQ(g->TextMatrix(1, 2), "1.300");
    platform->ui.messages.clear();
    PressEnter(editor);
    EXPECT_TRUE(platform->ui.messages.empty());
    EXPECT_FALSE(g->Row() == 1 && g->Col() == 2) << "on to the next cell";
    EXPECT_EQ(g->TextMatrix(1, 2), "1.300");
  }
  ShowPage(0);
  EXPECT_EQ(B().荷重土圧(0, 16), 1.3);
}

TEST_F(TypedInput_, ACommandDoesNotReadATextThatIsNoNumber) {
  ShowPage(0, 1);
  const double before = B().上載荷重(16);
  TypeInto(Box("txt上載荷重(0)"), "12abc");
  platform->ui.messages.clear();
  Pages().tlbItem->Button(2)->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(PageState::CurrentPage, 0);
  EXPECT_EQ(B().上載荷重(16), before);
}

TEST_F(TypedInput_, ATextTheDataFileCannotHold) {
  ShowPage(0, 0);
  const std::string message = Leave(Box("txt業務名称"), QString::fromUtf8("護岸𠮷の検討"));
  EXPECT_EQ(message, "「業務名称」の「𠮷」はデータファイルに保存できません。\n別の文字で入力してください。");
  EXPECT_TRUE(Box("txt業務名称")->hasFocus());
  EXPECT_EQ(Leave(Box("txt業務名称"), QString::fromUtf8("護岸①の検討")), "");
  // A case text the page never checked (set by code) is named at the save,
  // and nothing is written.
  Box("txt形状標高(0)")->setFocus(Qt::TabFocusReason);
  GuiSupport::ProcessEvents();
  Box("txt業務名称")->setText(QString::fromUtf8("𠮷野"));
  platform->ui.messages.clear();
  W().SaveCaseAs();
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text,
            "「業務名称」の「𠮷」はデータファイルに保存できません。\n別の文字で入力してください。");
  EXPECT_EQ(B().PathName(), "無題");
}

class BarBoxes : public ReinforcementPageFixture {};

TEST_F(BarBoxes, ABarTheTableHasNotIsRefused) {
  OpenWholeCase();
  ShowPage(5, 0);
  ASSERT_EQ(PageState::CurrentPage, 5);
  TextBox* box = Box("txt前壁鉄筋種別(0)");
  const std::int16_t kind = Session::CurrentCase().前壁鉄筋種別(0, 0);
  const QString shown = box->text();
  for (const char* typed : {"15", "D-16", "D15", "abc"}) {
    platform->ui.messages.clear();
    Enter(box, QString::fromUtf8(typed));
    ASSERT_EQ(platform->ui.messages.size(), 1u) << typed;
    const std::string& m = platform->ui.messages[0].text;
    EXPECT_NE(m.find(TypedInput::BoxName(box).toStdString()), std::string::npos) << m;
    EXPECT_NE(m.find(std::string("「") + typed + "」に当たる鉄筋はありません"), std::string::npos) << m;
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(Session::CurrentCase().前壁鉄筋種別(0, 0), kind);
  }
  EXPECT_EQ(TypedInput::BoxName(box).toStdString(), "前壁の設計 陸 側 断面① 鉄筋種別 ①");
  // Boxes that share a row title or a cell.
  EXPECT_EQ(TypedInput::BoxName(Box("txt前壁鉄筋種別(1)")).toStdString(), "前壁の設計 陸 側 断面① 鉄筋種別 ②");
  ShowPage(5, 3);
  EXPECT_EQ(TypedInput::BoxName(Box("txt扶壁鉄筋本数(1)")).toStdString(), "扶壁の設計 断 面 Ａ 鉄筋 ２段目 本数");
  ShowPage(5, 4);
  EXPECT_EQ(TypedInput::BoxName(Box("txt抜出鉄筋種別(3)")).toStdString(),
            "抜け出しの検討 底盤と扶壁 鉄 筋 量 As 種 別 ②");
  ShowPage(5, 0);
  platform->ui.messages.clear();
  Enter(box, QString::fromUtf8("Ｄ１６"));
  EXPECT_TRUE(platform->ui.messages.empty());
  EXPECT_EQ(Session::CurrentCase().前壁鉄筋種別(0, 0), 4);
}

}  // namespace

namespace {

class CommandState : public PagesFixture {
 protected:
  // Printing waits for a complete case; 計算 stays open and answers a
  // refused case itself.
  bool PrintOpen() { return W().tlbMain->ButtonEnabled(W().tlbMain->IndexOf("Print")); }
  bool CalOpen() { return W().tlbMain->ButtonEnabled(W().tlbMain->IndexOf("Cal")); }
  QString Status() { return Pages().stbMain->PanelText(1); }
};

// A value the silent check refuses closes printing as soon as its cell is
// left (計算 stays open), the status bar says why, and mending it opens
// printing again.
TEST_F(CommandState, FollowsTheCaseWhenACellIsLeft) {
  ValidCase(Session::CurrentCase());
  DataToForm(Pages());
  ShowPage(2, 0);
  ASSERT_TRUE(PrintOpen());
  FlexGrid* g = Pages().loads->grd荷重土圧[0];
  TextBox* editor = Pages().loads->txt荷重土圧cell[0];
  auto enterCell = [&](const QString& text) {
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
    GuiSupport::ProcessEvents();
    TypeInto(editor, text);
    GuiSupport::Key(editor, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
  };
  enterCell("");
  EXPECT_FALSE(PrintOpen());
  EXPECT_TRUE(CalOpen());
  EXPECT_FALSE(Pages().mnuInput[5]->isEnabled());
  // The blank cell named by its row and column.
  EXPECT_EQ(Status().toStdString(), "土圧荷重（常時）が入力不足です。「土 圧 常 時 強度(kN/m2) ①」");
  EXPECT_EQ(W().tlbMain->Button(W().tlbMain->IndexOf("Cal"))->toolTip().toStdString(),
            "計算\n土圧荷重（常時）が入力不足です。「土 圧 常 時 強度(kN/m2) ①」");
  enterCell(QString::fromUtf8("１０"));
  EXPECT_TRUE(PrintOpen());
  EXPECT_TRUE(CalOpen());
  EXPECT_TRUE(Pages().mnuInput[5]->isEnabled());
  EXPECT_EQ(Status(), "");
}

}  // namespace
