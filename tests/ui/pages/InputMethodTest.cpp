// The input method at a Japanese desk: number boxes, grid cells and bar or
// pitch boxes take digits straight (the input method off), text boxes
// compose; a text still being composed is committed once, into the box it
// was typed in, when the box is left or a command reads the pages, and the
// input method's own repeat of that commit lands nowhere. A steel grade
// typed in full width or lower case is read as its code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <set>

#include "design/DesignCase.h"
#include "reports/ReportRun.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/InputMethod.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PageValues.h"
#include "ui/pages/ReinforcementPageFixture.h"
#include "ui/pages/TypedInput.h"

namespace {

class InputMethodAtTheDesk : public ReinforcementPageFixture {
 protected:
  // What the input method sends while the engineer composes: the text
  // underlined, not yet part of the box's text.
  static void Compose(QWidget* box, const QString& text) {
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(box, &composing);
    GuiSupport::ProcessEvents();
  }
  // The input method's commit of a text without a composition before it in
  // that box: what it sends on its own after a change of focus.
  static void InputMethodCommits(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
    GuiSupport::ProcessEvents();
  }
  void ClickCell(FlexGrid* g, int row, int col) {
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
    GuiSupport::ProcessEvents();
  }
  // A click as the window system delivers it: the press gives the focus.
  void ClickInto(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    GuiSupport::ProcessEvents();
  }
};

// Every box of the pages keeps the input method off, but the boxes of
// names: 業務名称 and the steel grades. Qt asks a box whether it takes the
// input method each time it gets the focus; making a box editable again
// does not turn it back on.
TEST_F(InputMethodAtTheDesk, OffInEveryNumberCellAndBarBoxOnInTheNames) {
  const std::set<QString> names = {"txt業務名称", "txt鉄筋(0)", "txt鉄筋(1)", "txtTokusei(2)", "txtTokusei(5)"};
  Pages().conditions->tab2.BuildNow();
  Pages().conditions->tab3.BuildNow();
  Pages().loads.BuildNow();
  Pages().rebar.BuildNow();
  Pages().rebarLimitState.BuildNow();
  const QList<TextBox*> boxes = W().findChildren<TextBox*>();
  // The kinds the table below must hold, each found among the boxes.
  const char* const kinds[] = {"txt寸法全高さ",         "txt形状標高(0)",     "txt荷重土圧cell(0)", "txt荷重残留水圧cell(1)",
                               "txt荷重引波圧cell",     "txt荷重地盤反力cell", "txt荷重土圧層数(0)", "txt前壁鉄筋種別(0)",
                               "txt前壁鉄筋ピッチ(1)", "txtTokusei(0)",      "txt吊筋h1"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(InputMethod::TakesInputMethod(Box(QString::fromUtf8(kind))));
  }
  int off = 0;
  for (TextBox* box : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    const bool isName = names.count(box->objectName()) > 0;
    EXPECT_EQ(InputMethod::TakesInputMethod(box), isName);
    EXPECT_EQ(box->testAttribute(Qt::WA_InputMethodEnabled), isName);
    if (!isName) ++off;
    box->setReadOnly(true);
    box->setReadOnly(false);
    EXPECT_EQ(InputMethod::TakesInputMethod(box), isName) << "made editable again";
  }
  EXPECT_GT(off, 100);
  for (const QString& name : names) EXPECT_TRUE(InputMethod::TakesInputMethod(Box(name))) << name.toStdString();

  // A full-width number pasted into a box without the input method is
  // read as typed.
  ShowPage(1, 0);
  TextBox* h = Box("txt寸法全高さ");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("１．２５"));
  h->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  h->selectAll();
  GuiSupport::Key(h, Qt::Key_V, {}, Qt::ControlModifier);
  GuiSupport::Key(h, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_EQ(h->text().trimmed(), "1.250");
}

// A composition left pending ends in its own box, once, however the box is
// left: a click into another box or another cell of the grid, a page
// button, 計算. The input method's repeat of the commit into the box that
// took the focus is dropped.
TEST_F(InputMethodAtTheDesk, APendingCompositionLandsOnceWhereItWasTyped) {
  OpenWholeCase();
  W().ReportRun = [](DesignCase&, LastRun&, HangingBarResult&) { return std::optional<ReportRun::Failure>(); };

  // The name, composed, then a click into a number box.
  ShowPage(0, 0);
  TextBox* title = Box("txt業務名称");
  TextBox* top = Box("txt形状標高(0)");
  const QString topBefore = top->text();
  title->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  title->selectAll();
  Compose(title, QString::fromUtf8("岸壁Ａ"));
  EXPECT_EQ(title->Composing(), QString::fromUtf8("岸壁Ａ"));
  ClickInto(top);
  ASSERT_TRUE(top->hasFocus());
  InputMethodCommits(top, QString::fromUtf8("岸壁Ａ"));
  EXPECT_EQ(title->text(), QString::fromUtf8("岸壁Ａ"));
  EXPECT_EQ(top->text(), topBefore);
  GuiSupport::Key(top, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  EXPECT_EQ(B().業務名称(), "岸壁Ａ");

  // A cell of the earth-pressure grid, composed, then a click on another
  // cell: ② 標高 takes the number, ① 強度 keeps its own. The click as the
  // window system gives it (the grid takes the focus first) and a press
  // the grid gets while the editor keeps the focus.
  ShowPage(2, 0);
  PageLoads& l = *Pages().loads;
  FlexGrid* g = l.grd荷重土圧[0];
  TextBox* editor = l.txt荷重土圧cell[0];
  const QString strength = g->TextMatrix(1, 2);
  struct Click {
    bool focusFirst;
    const char* composed;
    double cell;
  };
  const auto value = [](const QString& cell) { return PageValues::ValueIn(cell.toStdString()); };
  for (const Click& c : {Click{true, "０．４５", 0.45}, Click{false, "０．５５", 0.55}}) {
    SCOPED_TRACE(c.composed);
    ClickCell(g, 2, 1);
    ASSERT_TRUE(editor->hasFocus());
    editor->selectAll();
    Compose(editor, QString::fromUtf8(c.composed));
    const QPoint at = g->visualRect(g->model()->index(1, 2)).center();
    if (c.focusFirst)
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    else
      GuiSupport::Click(g->viewport(), at);
    GuiSupport::ProcessEvents();
    ASSERT_TRUE(editor->hasFocus());
    InputMethodCommits(editor, QString::fromUtf8(c.composed));
    EXPECT_EQ(value(g->TextMatrix(2, 1)), c.cell);
    EXPECT_EQ(g->TextMatrix(1, 2), strength);
    PressEnter(editor);
    EXPECT_EQ(g->TextMatrix(1, 2), strength);
    EXPECT_EQ(value(g->TextMatrix(2, 1)), c.cell);
  }

  // A number box, composed, then the page button of the shape page.
  struct Leaving {
    const char* how;
    std::function<void()> act;
  };
  const Leaving ways[] = {
      {"page button", [&] { Pages().tlbItem->Button(1)->trigger(); }},
      {"計算 on the toolbar", [&] { W().tlbMain->Button(W().tlbMain->IndexOf("Cal"))->trigger(); }},
      {"計算 in the menu", [&] { W().mnuCalRun->trigger(); }},
  };
  const char* const composed[] = {"１．６", "１．７", "１．８"};
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(ways[i].how);
    ShowPage(1, 0);
    TextBox* h = Box("txt寸法全高さ");
    h->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    h->selectAll();
    platform->ui.messages.clear();
    Compose(h, QString::fromUtf8(composed[i]));
    ways[i].act();
    GuiSupport::ProcessEvents();
    if (QWidget* now = QApplication::focusWidget()) InputMethodCommits(now, QString::fromUtf8(composed[i]));
    EXPECT_DOUBLE_EQ(B().寸法(寸法項目::全高さ), 1.6 + 0.1 * static_cast<double>(i));
    EXPECT_TRUE(h->Composing().isEmpty());
    for (const std::string& m : Messages()) EXPECT_EQ(m.find("全高さHが未入力"), std::string::npos) << m;
  }
  // The number the page shows is the one typed, once.
  ShowPage(1, 0);
  EXPECT_EQ(Box("txt寸法全高さ")->text().trimmed(), "1.800");
}

// Only the input method's repeat of a commit that leaving a box made, and
// before any other key or click, is dropped: the same text the engineer
// sends again on purpose lands where he sends it. Two grade boxes, both
// composing: a grade composed in the first, then the second clicked, and
// the same text committed into it.
TEST_F(InputMethodAtTheDesk, OnlyTheRepeatOfALeavingsCommitIsDropped) {
  ShowPage(0, 1);
  TextBox* first = Box("txt鉄筋(0)");
  TextBox* second = Box("txt鉄筋(1)");
  const QString text = QString::fromUtf8("ＳＤ３９０");
  // Qt's own commit of a composition when the focus changes: it reaches
  // the box being left before the box hears that it is left.
  bool qtCommitsOnLeaving = false;
  struct QtCommit : QObject {
    bool* on;
    explicit QtCommit(bool* on) : on(on) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
      auto* box = static_cast<TextBox*>(watched);
      if (*on && e->type() == QEvent::FocusOut && !box->Composing().isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(box->Composing());
        QApplication::sendEvent(box, &commit);
      }
      return false;
    }
  } qtCommit(&qtCommitsOnLeaving);
  first->installEventFilter(&qtCommit);
  struct Case {
    const char* how;
    bool endedByTheEngineer;  // he commits it himself before clicking
    bool qtCommits;           // Qt commits it at the change of focus
    bool keyAfter;            // a key pressed in the second box first
    bool lands;               // the text committed into the second box lands
  };
  const Case cases[] = {
      {"left composing: the input method's repeat", false, false, false, false},
      {"left composing, Qt commits: the input method's repeat", false, true, false, false},
      {"committed by the engineer, then the click", true, false, false, true},
      {"left composing, then a key in the next box", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    first->setText("SD345");
    second->setText("SS400");
    first->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
    first->selectAll();
    Compose(first, text);
    if (c.endedByTheEngineer) InputMethodCommits(first, text);
    qtCommitsOnLeaving = c.qtCommits;
    // The click as the window system gives it, through the window.
    QTest::mouseClick(second->window()->windowHandle(), Qt::LeftButton, {},
                      second->mapTo(second->window(), second->rect().center()));
    GuiSupport::ProcessEvents();
    qtCommitsOnLeaving = false;
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "SD390") << "once, in its own box";
    second->selectAll();
    if (c.keyAfter) {
      QTest::keyClick(second->window()->windowHandle(), Qt::Key_End);
      second->selectAll();
    }
    InputMethodCommits(second, text);
    EXPECT_EQ(second->text(), c.lands ? text : QStringLiteral("SS400"));
  }
  first->removeEventFilter(&qtCommit);
}

// A steel grade typed with the input method on is read as the code the
// report prints; a name in kana is refused, naming its box.
TEST_F(InputMethodAtTheDesk, ASteelGradeIsReadAsItsCode) {
  struct Case {
    const char* typed;
    const char* shown;  // empty: refused
  };
  const Case cases[] = {
      {"ｓｄ３４５", "SD345"}, {"ＳＤ３９０", "SD390"}, {"sd295a", "SD295A"}, {"\u3000SD345 ", "SD345"},
      {"ＳＤさんよんご", ""},  {"鉄筋", ""},
  };
  ShowPage(0, 1);
  TextBox* grade = Box("txt鉄筋(0)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform->ui.messages.clear();
    Enter(grade, QString::fromUtf8(c.typed));
    if (*c.shown) {
      EXPECT_TRUE(platform->ui.messages.empty());
      EXPECT_EQ(grade->text().toStdString(), c.shown);
      ShowPage(1);
      EXPECT_EQ(B().鉄筋Type(鉄筋種類項目::主鉄筋), c.shown);
      ShowPage(0, 1);
    } else {
      ASSERT_EQ(platform->ui.messages.size(), 1u);
      EXPECT_EQ(platform->ui.messages[0].text, std::string("「許容応力度 主鉄筋名」の入力「") + c.typed +
                                                   "」は鋼材の記号として読めません。\n半角の英数字で入力してください（例: SD345）。");
      EXPECT_TRUE(grade->hasFocus());
      EXPECT_EQ(grade->text().toStdString(), "SD345") << "the box shows what it held";
    }
  }
}

}  // namespace
