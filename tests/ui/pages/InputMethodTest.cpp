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
#include <QTextCharFormat>
#include <QTest>
#include <QWindow>
#include <functional>
#include <set>
#include <string>
#include <vector>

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

// What ibus with mozc sends in hiragana mode, recorded once from the real
// input method on these pages (Qt 6.4's ibus input context, ibus 1.5,
// mozc 2.28, at a Japanese desk under Xvfb). While the engineer types, each
// composition shown, underlined, with the cursor after it (after the
// conversion, three formats over the segment and the cursor at its start).
// When the composition is ended for it (Qt commits its own copy of the
// composition into the box being left, just before the box is told of the
// change of focus, or into the box clicked beside it; a command commits it
// itself), Qt tells the input method to let go of it (Reset); its answer
// comes a turn of the event loop later, to whatever has the focus then:
// an empty composition, then the commit of the same text once more.
struct Shown {
  const char* text;
  int cursor;
  int formats;
};
struct Composition {
  const char* keys;
  std::vector<Shown> shown;
  const char* committed;
};
const Composition kOnePointSix = {"1.6", {{"１", 1, 1}, {"１．", 2, 1}, {"１．６", 3, 1}}, "１．６"};
const Composition kKousei = {
    "kousei", {{"ｋ", 1, 1}, {"こ", 1, 1}, {"こう", 2, 1}, {"こうｓ", 3, 1}, {"こうせ", 3, 1}, {"こうせい", 4, 1}}, "こうせい"};
const Composition kKouseiConverted = {"kousei, space",
                                      {{"ｋ", 1, 1},
                                       {"こ", 1, 1},
                                       {"こう", 2, 1},
                                       {"こうｓ", 3, 1},
                                       {"こうせ", 3, 1},
                                       {"こうせい", 4, 1},
                                       {"構成", 0, 3}},
                                      "構成"};
const Composition kSd390 = {
    "sd390", {{"ｓ", 1, 1}, {"ｓｄ", 2, 1}, {"ｓｄ３", 3, 1}, {"ｓｄ３９", 4, 1}, {"ｓｄ３９０", 5, 1}}, "ｓｄ３９０"};

// The input method and Qt's input context as recorded: the compositions
// sent to the focus object, Qt's own commit of a composition it holds
// when the focus moves on or a click lands beside it in its box, and the
// input method's answer when it lets go.
class RecordedInputMethod : public QObject {
 public:
  RecordedInputMethod() { QCoreApplication::instance()->installEventFilter(this); }
  ~RecordedInputMethod() override { QCoreApplication::instance()->removeEventFilter(this); }

  void Type(const Composition& c) {
    for (const Shown& s : c.shown) {
      const QString text = QString::fromUtf8(s.text);
      QTextCharFormat underlined;
      underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      QList<QInputMethodEvent::Attribute> attributes;
      for (int i = 0; i < s.formats; ++i)
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()),
                                                   underlined);
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, s.cursor, 1, QVariant());
      QInputMethodEvent composing(text, attributes);
      QApplication::sendEvent(QGuiApplication::focusObject(), &composing);
      GuiSupport::ProcessEvents();
    }
  }
  // The input method's answer to being told to let go of text.
  void LetsGo(const QString& text) {
    QInputMethodEvent empty(QString(), {});
    QApplication::sendEvent(QGuiApplication::focusObject(), &empty);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
    GuiSupport::ProcessEvents();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* box = qobject_cast<TextBox*>(watched);
    if (!box || box->Composing().isEmpty() || !box->testAttribute(Qt::WA_InputMethodEnabled)) return false;
    bool commits = e->type() == QEvent::MouseButtonPress;
    if (e->type() == QEvent::FocusAboutToChange) {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      commits = r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
    }
    if (commits) {
      QInputMethodEvent commit;
      commit.setCommitString(box->Composing());
      QApplication::sendEvent(box, &commit);
    }
    return false;
  }
};

// A composition pending in 業務名称 or in a steel grade box, then a click
// into a number box, a text box, a grid cell, beside the composition in its
// own box, on a page button or on 計算, with the events the real input
// method sends: the composition lands once in its box, and no other box,
// cell or grid takes any of it.
TEST_F(InputMethodAtTheDesk, TheInputMethodsRepeatLandsNowhere) {
  OpenWholeCase();
  W().ReportRun = [](DesignCase&, LastRun&, HangingBarResult&) { return std::optional<ReportRun::Failure>(); };
  PageLoads& loads = *Pages().loads;
  FlexGrid* earth = loads.grd荷重土圧[0];
  const auto clickThroughWindow = [](QWidget* w, QPoint at) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), at));
    GuiSupport::ProcessEvents();
  };
  const auto clickInto = [&](QWidget* w) { clickThroughWindow(w, w->rect().center()); };
  const auto clickButton = [&](Toolbar* bar, int index) { clickInto(bar->widgetForAction(bar->Button(index))); };
  const auto clickCell = [&](FlexGrid* g, int row, int col) {
    clickThroughWindow(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
  };
  struct Leaving {
    const char* how;
    std::function<void(TextBox* source)> act;
    const char* focus;  // the control that has the focus when the input method lets go
  };
  const Leaving toTopHeight{"a click into ①：天端高", [&](TextBox*) { clickInto(Box("txt形状標高(0)")); },
                            "txt形状標高(0)"};
  const Leaving toAllowable{"a click into 許容引張応力度", [&](TextBox*) { clickInto(Box("txt許容鉄筋1引張")); },
                            "txt許容鉄筋1引張"};
  const Leaving toOtherGrade{"a click into the other grade box", [&](TextBox*) { clickInto(Box("txt鉄筋(1)")); },
                             "txt鉄筋(1)"};
  const Leaving besideIt{"a click beside the composition in its box",
                         [&](TextBox* source) { clickThroughWindow(source, QPoint(3, source->height() / 2)); }, nullptr};
  const Leaving toShape{"the page button 形状", [&](TextBox*) { clickButton(Pages().tlbItem, 2); }, "txt寸法全高さ"};
  const Leaving calculate{"計算 on the toolbar", [&](TextBox*) { clickButton(W().tlbMain, W().tlbMain->IndexOf("Cal")); },
                          nullptr};
  const Leaving toCell{"the page button 荷重, and a click on a cell of the earth pressure before the input "
                       "method lets go",
                       [&](TextBox*) {
                         clickButton(Pages().tlbItem, 3);
                         clickCell(earth, 2, 1);
                       },
                       "txt荷重土圧cell(0)"};
  struct Case {
    const char* box;
    int tab;  // of 設計条件
    const Composition* typed;
    bool replacing;      // typed over the whole text, else after it
    const char* result;  // what the box shows once left; none: its text, then what was composed
    const Leaving* leaving;
  };
  const Case cases[] = {
      {"txt業務名称", 0, &kOnePointSix, false, nullptr, &toTopHeight},
      {"txt業務名称", 0, &kKousei, false, nullptr, &toTopHeight},
      {"txt業務名称", 0, &kKouseiConverted, false, nullptr, &toTopHeight},
      {"txt業務名称", 0, &kOnePointSix, false, nullptr, &besideIt},
      {"txt業務名称", 0, &kOnePointSix, false, nullptr, &toShape},
      {"txt業務名称", 0, &kOnePointSix, false, nullptr, &calculate},
      {"txt業務名称", 0, &kOnePointSix, false, nullptr, &toCell},
      {"txt鉄筋(0)", 1, &kSd390, true, "SD390", &toAllowable},
      {"txt鉄筋(0)", 1, &kSd390, true, "SD390", &toOtherGrade},
      {"txt鉄筋(0)", 1, &kSd390, true, "SD390", &toShape},
      {"txt鉄筋(0)", 1, &kSd390, true, "SD390", &calculate},
      {"txt鉄筋(0)", 1, &kSd390, true, "SD390", &toCell},
  };
  RecordedInputMethod ime;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + ", " + c.typed->keys + ", " + c.leaving->how);
    ShowPage(0, c.tab);
    TextBox* source = Box(QString::fromUtf8(c.box));
    clickInto(source);
    ASSERT_TRUE(source->hasFocus());
    const QString original = source->text();
    // The engineer's H= after the name, typed before the input method was
    // switched to hiragana.
    if (c.typed == &kOnePointSix) {
      source->end(false);
      GuiSupport::Type(source, " H=");
    }
    const QString before = source->text();
    if (!c.replacing) source->end(false);
    QMap<QString, QString> shown = Shown();
    shown.remove(source->objectName());
    platform->ui.messages.clear();

    ime.Type(*c.typed);
    const QString composed = QString::fromUtf8(c.typed->committed);
    ASSERT_EQ(source->Composing(), composed);
    c.leaving->act(source);
    if (c.leaving->focus) {
      ASSERT_EQ(QApplication::focusWidget(), Find(QString::fromUtf8(c.leaving->focus)));
    }
    ime.LetsGo(composed);

    const QString expected = c.result ? QString::fromUtf8(c.result) : before + composed;
    EXPECT_EQ(source->text().toStdString(), expected.toStdString());
    EXPECT_TRUE(source->Composing().isEmpty());
    QMap<QString, QString> after = Shown();
    after.remove(source->objectName());
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
      EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    for (const std::string& m : Messages()) EXPECT_EQ(m.find("の入力「"), std::string::npos) << m;
    // Whatever has the focus keeps it, and is left without a word.
    platform->ui.messages.clear();
    if (QWidget* now = QApplication::focusWidget()) GuiSupport::Key(now, Qt::Key_Tab, "\t");
    GuiSupport::ProcessEvents();
    EXPECT_TRUE(platform->ui.messages.empty());
    // The case holds what the box shows: the name once; the heights and
    // the strength as the file had them.
    ShowPage(1);
    if (c.tab == 0) {
      EXPECT_EQ(B().業務名称(), expected.toStdString());
    } else {
      EXPECT_EQ(B().鉄筋Type(鉄筋種類項目::主鉄筋), "SD390");
    }
    // The name and grade back as they were, for the next case.
    ShowPage(0, c.tab);
    source->setText(original);
    if (c.tab == 0) ShowPage(1);
  }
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
