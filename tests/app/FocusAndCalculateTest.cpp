// What the engineer types lands where she looks, and 計算 always answers:
// after a page switch, 開く and 新規作成 the cursor is in the first box of
// the page shown, scrolled into view, never in the panel below the pages;
// a value being typed that the case refuses, with 計算 given by the
// toolbar, a click on its menu or its keys (Alt+C, then R), is answered
// with the same message and cursor, and nothing is written; a written
// report ends with "計算終了", with or without hanging bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/platform/QtPlatform.h"
#include "reports/ReportRun.h"
#include "support/ValidCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"
#include "support/CaseCheck.h"

namespace {

class FocusFixture : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }

  // Runs the events of a person's keys and clicks (a popup menu opens in
  // its own turn of the loop).
  void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  // A key as the keyboard gives it, to whatever has the focus.
  void PersonKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (to)
      QTest::keyClick(to, key, mods);
    else
      QTest::keyClick(W().windowHandle(), key, mods);
    Settle();
  }
  void PersonType(const QString& text) {
    for (QChar c : text) QTest::keyClick(W().windowHandle(), c.toLatin1());
    Settle();
  }
  void PersonClick(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    Settle();
  }
  // The page toolbar's button of page, clicked.
  void ClickPage(int page) {
    QWidget* b = Pages().tlbItem->widgetForAction(Pages().tlbItem->Button(page + 1));
    PersonClick(b, b->rect().center());
  }

  // w lies whole inside the part of the pages' frame in view.
  bool InView(QWidget* w) {
    auto* scroll = W().findChild<QScrollArea*>("scrPages");
    if (!scroll || !w || !w->isVisible()) return false;
    const QRect shown(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
    return scroll->viewport()->rect().contains(shown) && !w->visibleRegion().isEmpty() &&
           w->visibleRegion().boundingRect() == w->rect();
  }

  // The texts of the panel below the pages.
  std::vector<QString> Panel() {
    std::vector<QString> texts;
    for (TextBox* b : Pages().conditions->upliftFactorBoxes) texts.push_back(b->text());
    texts.push_back(Pages().conditions->txt限界状態荷重揚圧力強度->text());
    texts.push_back(Pages().conditions->txt限界状態荷重揚圧力距離->text());
    return texts;
  }
};

// The box that holds the cursor after each page's switch: the page's first
// box in the order Tab walks them, the box at the top of its left column
// (the schematic page has none: the cursor is on its tabs). Under the
// allowable stress method, with a case that passes the check (so that every
// page opens) and one front-wall check position (so that the reinforcement
// page shows its bar boxes).
const std::map<int, const char*> kFirstBox = {
    {0, "txt業務名称"},    {1, "txt寸法全高さ"}, {2, "txt荷重土圧層数(0)"},
    {3, "txt検討前壁(0)"}, {4, "txt吊筋h1"},     {5, "txt前壁鉄筋種別(0)"},
};

class PageSwitchFocus : public FocusFixture {
 protected:
  // After each page's switch: the cursor in its first box, in view;
  // "2" typed and Tab land there, and the panel below keeps its values.
  void SwitchAndType(const QSize& size) {
    W().resize(size);
    Settle();
    for (int page = 0; page < InputPages::kPages; ++page) {
      SCOPED_TRACE(page);
      B().FileNew();
      ValidCase(B());
      B().Set検討前壁(0, 1.0);
      DataToForm(Pages());
      // From another page: a full switch.
      ClickPage(page == 0 ? 1 : 0);
      // The cursor put in a box of the panel below, as a click there does.
      Pages().conditions->upliftFactorBoxes[0]->setFocus(Qt::MouseFocusReason);
      Settle();
      const std::vector<QString> panel = Panel();
      ClickPage(page);
      ASSERT_EQ(PageState::CurrentPage, page);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(Pages().TabSetOf(page)->isAncestorOf(focus)) << focus->objectName().toStdString();
      EXPECT_TRUE(InView(focus)) << focus->objectName().toStdString();
      const auto first = kFirstBox.find(page);
      if (first == kFirstBox.end()) {
        EXPECT_EQ(focus, Pages().TabSetOf(page)->tabBar());
        continue;
      }
      EXPECT_EQ(focus->objectName().toStdString(), first->second);
      auto* box = qobject_cast<TextBox*>(focus);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->selectedText(), box->text()) << "typing replaces what the box holds";
      PersonType("2");
      EXPECT_TRUE(box->text().startsWith("2")) << box->text().toStdString();
      PersonKey(Qt::Key_Tab);
      EXPECT_EQ(Panel(), panel);
      EXPECT_EQ(B().GfPu(限界状態項目::終局, 荷重ケース項目::常時), 1.0) << "終局常時 of the negative uplift";
      // Whatever has the cursor now is in view too.
      EXPECT_TRUE(InView(QApplication::focusWidget()));
      platform->ui.messages.clear();
    }
  }
};

TEST_F(PageSwitchFocus, AtTheDefaultSizeTheCursorIsInThePagesFirstBox) { SwitchAndType(QSize(800, 600)); }

// A laptop's screen of 1366×768, the window maximised under a desktop's
// panel and title bar.
TEST_F(PageSwitchFocus, OnALaptopScreenTheCursorIsInThePagesFirstBox) { SwitchAndType(QSize(1366, 691)); }

// The panel below the pages is reached with Tab from the last box of the
// first page and scrolled into view, at the default size; its boxes take
// what is typed.
TEST_F(PageSwitchFocus, ThePanelBelowThePagesIsScrolledIntoViewWhenItTakesTheCursor) {
  W().resize(800, 600);
  Settle();
  TextBox* factor = Pages().conditions->upliftFactorBoxes[0];
  auto* scroll = W().findChild<QScrollArea*>("scrPages");
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(InView(factor)) << "below the page area at this size";
  factor->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_TRUE(InView(factor));
  CheckBox* fixedBeam = Pages().conditions->chk扶壁二枚単純ばりSw;
  fixedBeam->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_TRUE(InView(fixedBeam));
  // A page switch brings the page's first box back into view.
  ClickPage(1);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "txt寸法全高さ");
  EXPECT_TRUE(InView(QApplication::focusWidget()));
}

// 新規作成 and 開く leave the cursor in the first box of page 0, whatever
// had it before.
TEST_F(PageSwitchFocus, AfterNewAndOpenABoxHasTheCursor) {
  const std::string path = WriteCase("focus.VT2", "開いた案件");
  ClickPage(1);
  Pages().conditions->upliftFactorBoxes[1]->setFocus(Qt::MouseFocusReason);
  Settle();
  W().mnuNew->trigger();
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), Pages().conditions->txt業務名称);
  ClickPage(2);
  Choose(path);
  W().mnuOpen->trigger();
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), Pages().conditions->txt業務名称);
  EXPECT_EQ(Pages().conditions->txt業務名称->text(), "開いた案件");
  EXPECT_TRUE(InView(QApplication::focusWidget()));
}

// ---------------------------------------------------------------- the keyboard's walk

// The walks of the keyboard, at the default size and on a laptop's screen
// (1366×768): after each key, where the cursor is and that it is seen
// whole. A name is a control's object name; "tabs" is the row of tabs of
// the page shown.
class KeyboardWalk : public FocusFixture, public testing::WithParamInterface<QSize> {
 protected:
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* focus;
  };
  void SetUp() override {
    FocusFixture::SetUp();
    W().resize(GetParam());
    Settle();
  }
  std::string FocusName() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return "(none)";
    if (f == Pages().TabSetOf(PageState::CurrentPage)->tabBar()) return "tabs";
    return f->objectName().toStdString();
  }
  // Seen whole: in the pages' frame (the tabs too) and in the window.
  bool SeenWhole(QWidget* w) {
    return InView(w) && QRect(QPoint(0, 0), W().size()).contains(QRect(w->mapTo(&W(), QPoint(0, 0)), w->size()));
  }
  void Walk(const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      PersonKey(steps[i].key, steps[i].mods);
      ASSERT_EQ(FocusName(), steps[i].focus) << "key " << i;
      EXPECT_TRUE(SeenWhole(QApplication::focusWidget())) << "key " << i << ": " << steps[i].focus;
    }
  }
  static constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
  static constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
  static constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
};

INSTANTIATE_TEST_SUITE_P(Sizes, KeyboardWalk, testing::Values(QSize(800, 600), QSize(1366, 768)),
                         [](const testing::TestParamInfo<QSize>& size) {
                           return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

// 設計条件① of a new case: the tabs, then down the left column of frames,
// down the middle one, the rounding below both, then the panel below the
// pages and round to the tabs; each option group one stop, its arrows
// moving and selecting inside it; Ctrl+Tab from anywhere turns the tabs.
TEST_P(KeyboardWalk, TheDesignConditionsPageReadsTopToBottomLeftToRight) {
  ASSERT_EQ(FocusName(), "txt業務名称");
  Walk({{Qt::Key_Tab, kCtrl, "tabs"}, {Qt::Key_Tab, kShift | kCtrl, "tabs"}});
  EXPECT_EQ(Pages().sstRoot[0]->Tab(), 0);
  Walk({
      {Qt::Key_Tab, kNone, "txt業務名称"},
      {Qt::Key_Tab, kNone, "opt設計基準(0)"},
      {Qt::Key_Tab, kNone, "opt検討パターン(1)"},
      {Qt::Key_Down, kNone, "opt検討パターン(2)"},
  });
  EXPECT_EQ(B().検討パターン(), 2) << "the arrow selects";
  Walk({
      {Qt::Key_Up, kNone, "opt検討パターン(1)"},
      {Qt::Key_Tab, kNone, "opt_dsu(0)"},
      {Qt::Key_Tab, kNone, "txt形状標高(0)"},
      {Qt::Key_Tab, kNone, "txt形状標高(1)"},
      {Qt::Key_Tab, kNone, "txt形状標高(2)"},
      // The backfill boundaries a one-layer backfill does not read are
      // passed by: ticking a layer opens its boundary.
      {Qt::Key_Tab, kNone, "ChkDB"},
      {Qt::Key_Tab, kNone, "txt潮位HWL"},
      {Qt::Key_Tab, kShift, "ChkDB"},
      {Qt::Key_Space, kNone, "ChkDB"},
      {Qt::Key_Tab, kNone, "txt形状標高(3)"},
      {Qt::Key_Tab, kNone, "ChkDC"},
      {Qt::Key_Tab, kNone, "txt潮位HWL"},
      {Qt::Key_Tab, kShift, "ChkDC"},
      {Qt::Key_Space, kNone, "ChkDC"},
      {Qt::Key_Tab, kNone, "txt形状標高(4)"},
      {Qt::Key_Tab, kNone, "txt潮位HWL"},
      {Qt::Key_Tab, kNone, "txt潮位LWL"},
      {Qt::Key_Tab, kNone, "txt潮位RWL"},
      {Qt::Key_Tab, kNone, "opt設計手法(0)"},
      {Qt::Key_Tab, kNone, "Opt丸め(0)"},
      {Qt::Key_Tab, kNone, "chk限界状態負の揚圧考慮"},
      {Qt::Key_Tab, kNone, "txt限界状態荷重揚圧力強度"},
      {Qt::Key_Tab, kNone, "txt限界状態荷重揚圧力距離"},
      {Qt::Key_Tab, kNone, "txtGfPu(0)"},
      {Qt::Key_Tab, kNone, "txtGfPu(1)"},
      {Qt::Key_Tab, kNone, "chk扶壁二枚単純ばりSw"},
      {Qt::Key_Tab, kNone, "tabs"},
      {Qt::Key_Tab, kShift, "chk扶壁二枚単純ばりSw"},
      {Qt::Key_Tab, kShift, "txtGfPu(1)"},
  });
  EXPECT_EQ(B().検討パターン(), 1);
  // From the panel below the pages, Ctrl+Tab turns the tabs of the page.
  Walk({{Qt::Key_Tab, kCtrl, "tabs"}});
  EXPECT_EQ(Pages().sstRoot[0]->Tab(), 1);
  Walk({{Qt::Key_Tab, kNone, "txt許容コンクリ設計強度"}});
}

// A box the case does not read takes no keys, and keys that are no
// command do nothing: 裏込土境界線 ④ and ⑤ stay closed to the keyboard and
// the mouse while their layers are not ticked (a tide typed on is no
// boundary), Alt with a letter that no menu takes types nothing into the
// box with the cursor, and F5 gives 計算 from any box.
TEST_P(KeyboardWalk, ClosedBoxesAndUnusedKeysTakeNothingAndF5Calculates) {
  PageConditions& c = *Pages().conditions;
  ASSERT_EQ(c.ChkDB->Value(), 0);
  for (TextBox* closed : {c.txt形状標高[3], c.txt形状標高[4]}) {
    EXPECT_FALSE(closed->isEnabled());
    PersonClick(closed, closed->rect().center());
    EXPECT_NE(QApplication::focusWidget(), closed);
  }
  const double boundary = B().形状標高(形状標高項目::裏込土境界線1);
  c.txt形状標高[2]->setFocus(Qt::TabFocusReason);
  Settle();
  Walk({{Qt::Key_Tab, kNone, "ChkDB"}, {Qt::Key_Tab, kNone, "txt潮位HWL"}});
  PersonType("1.8");
  PersonKey(Qt::Key_Tab);
  ClickPage(1);
  EXPECT_EQ(B().潮位(潮位項目::HWL), 1.8);
  EXPECT_EQ(B().形状標高(形状標高項目::裏込土境界線1), boundary);
  ClickPage(0);

  // Alt+S, Alt+Z: no menu has the letter; the title and 天端高 keep what
  // they hold. Alt+F still opens the file menu.
  TextBox* title = c.txt業務名称;
  title->setFocus(Qt::TabFocusReason);
  Settle();
  PersonType("abc");
  for (Qt::Key key : {Qt::Key_S, Qt::Key_Z, Qt::Key_Q}) PersonKey(key, Qt::AltModifier);
  EXPECT_EQ(title->text(), "abc");
  c.txt形状標高[0]->setFocus(Qt::TabFocusReason);
  Settle();
  const QString crown = c.txt形状標高[0]->text();
  PersonKey(Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(c.txt形状標高[0]->text(), crown);
  EXPECT_EQ(QApplication::focusWidget(), c.txt形状標高[0]);
  PersonKey(Qt::Key_F, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title().toStdString(), "ファイル(&F)");
  PersonKey(Qt::Key_Escape);
  PersonKey(Qt::Key_Escape);
  Settle();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

  // F5 from a box: the new case is incomplete, and the check says so.
  EXPECT_EQ(W().mnuCalRun->shortcut(), QKeySequence(Qt::Key_F5));
  platform->ui.messages.clear();
  c.txt形状標高[0]->setFocus(Qt::TabFocusReason);
  Settle();
  PersonKey(Qt::Key_F5);
  EXPECT_FALSE(platform->ui.messages.empty());
  EXPECT_EQ(platform->ui.busyDepth, 0);
}

// Every tab of every page under both methods: Tab from the tabs walks the
// tab's controls and then the panel's, each seen whole, never a scrolling
// frame or a grid, and comes back to the tabs; Shift+Tab walks it back.
TEST_P(KeyboardWalk, EveryTabIsOneRoundWithoutInvisibleStops) {
  ValidCase(B());
  B().Set検討パターン(2);
  B().Set揚圧力考慮(true);
  B().SetDsSw(1);
  B().SetDsLv(0.0), B().SetDsHH(10.0), B().SetDsKh(0.1);
  for (int i = 0; i < 4; ++i) B().Set荷重土圧(i, 64, 10.0 * i);
  B().Set検討前壁(0, 1.0);
  for (int method : {0, 1}) {
    B().Set設計手法(method);
    DataToForm(Pages());
    for (int page = 0; page < InputPages::kPages; ++page) {
      ClickPage(page);
      ASSERT_EQ(PageState::CurrentPage, page);
      TabSet* tabs = Pages().TabSetOf(page);
      for (int t = 0; t < tabs->Tabs(); ++t) {
        if (!tabs->TabEnabled(t) || !tabs->TabVisible(t)) continue;
        SCOPED_TRACE(testing::Message() << "method " << method << " page " << page << " tab " << t);
        tabs->SetTab(t);
        tabs->tabBar()->setFocus(Qt::OtherFocusReason);
        Settle();
        std::vector<QWidget*> forward;
        bool inPanel = false;
        for (int k = 0; k < 200 && !HasFatalFailure(); ++k) {
          PersonKey(Qt::Key_Tab);
          QWidget* f = QApplication::focusWidget();
          ASSERT_NE(f, nullptr);
          if (f == tabs->tabBar()) break;
          EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(f), nullptr) << f->objectName().toStdString();
          EXPECT_TRUE(SeenWhole(f)) << f->objectName().toStdString();
          // The page first, then the panel below it.
          const bool panel = !tabs->isAncestorOf(f);
          EXPECT_TRUE(panel || !inPanel) << f->objectName().toStdString() << " after the panel";
          inPanel = panel;
          forward.push_back(f);
        }
        ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar());
        EXPECT_EQ(tabs->Tab(), t);
        // Shift+Tab walks the same stops back (a grid's cells each once
        // more, as Tab walked them).
        std::vector<QWidget*> back;
        for (std::size_t k = 0; k < forward.size(); ++k) {
          PersonKey(Qt::Key_Tab, Qt::ShiftModifier);
          back.insert(back.begin(), QApplication::focusWidget());
        }
        EXPECT_EQ(back, forward);
        platform->ui.messages.clear();
      }
    }
  }
}

// 荷重 › 土圧: the arrows move the cell editor from cell to cell, passing by
// the level cells of the primed rows, and stop at the grid's edge; the
// cell with the cursor stays in view, and what is typed lands there.
TEST_P(KeyboardWalk, TheArrowsMoveBetweenTheCellsOfALoadGrid) {
  ClickPage(2);
  ASSERT_EQ(FocusName(), "txt荷重土圧層数(0)");
  PersonType("3");
  PersonKey(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "txt荷重土圧cell(0)");
  FlexGrid* g = Pages().loads->grd荷重土圧[0];
  using Cell = std::pair<int, int>;
  auto cell = [g] { return Cell{g->Row(), g->Col()}; };
  ASSERT_EQ(cell(), (Cell{1, 1}));
  struct Move {
    Qt::Key key;
    Cell to;
  };
  // Rows ①, ②, ②’, ③: the level of ②’ is ②'s.
  const Move moves[] = {
      {Qt::Key_Down, {2, 1}}, {Qt::Key_Down, {4, 1}}, {Qt::Key_Down, {4, 1}}, {Qt::Key_Right, {4, 2}},
      {Qt::Key_Right, {4, 2}}, {Qt::Key_Up, {3, 2}},  {Qt::Key_Left, {3, 2}}, {Qt::Key_Up, {2, 2}},
      {Qt::Key_Left, {2, 1}},  {Qt::Key_Up, {1, 1}},  {Qt::Key_Up, {1, 1}},   {Qt::Key_Down, {2, 1}},
      {Qt::Key_Down, {4, 1}},
  };
  for (const Move& m : moves) {
    PersonKey(m.key);
    EXPECT_EQ(cell(), m.to) << m.key;
    ASSERT_EQ(FocusName(), "txt荷重土圧cell(0)");
    TextBox* editor = Pages().loads->txt荷重土圧cell[0];
    EXPECT_TRUE(SeenWhole(editor));
    EXPECT_EQ(editor->selectedText(), editor->text()) << "typing replaces the cell";
  }
  PersonType("7");
  PersonKey(Qt::Key_Up);
  EXPECT_EQ(g->TextMatrix(4, 1), "7.000");
  EXPECT_EQ(cell(), (Cell{2, 1}));
  // Inside a text the arrows move the text cursor; from its edge to the
  // next cell.
  PersonType("12");
  PersonKey(Qt::Key_Left);
  EXPECT_EQ(cell(), (Cell{2, 1}));
  PersonKey(Qt::Key_Right);
  EXPECT_EQ(cell(), (Cell{2, 1}));
  PersonKey(Qt::Key_Right);
  EXPECT_EQ(cell(), (Cell{2, 2}));
  EXPECT_EQ(g->TextMatrix(2, 1), "12.000");
}

// 残留水圧 and 地盤反力: Tab walks the cells and leaves the grid after the
// last, Shift+Tab walks them back and leaves before the first.
TEST_P(KeyboardWalk, TabLeavesTheResidualWaterAndGroundReactionGridsAtTheirEnds) {
  ClickPage(2);
  struct GridWalk {
    int tab;
    const char* editor;
    std::vector<std::pair<int, int>> cells;  // in Tab's order
    const char* next;                        // what Tab reaches after the grid
  };
  const GridWalk walks[] = {
      {1, "txt荷重残留水圧cell(0)", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, "txt荷重残留水圧cell(1)"},
      {3, "txt荷重地盤反力cell", {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}, "chk限界状態負の揚圧考慮"},
  };
  for (const GridWalk& w : walks) {
    SCOPED_TRACE(w.editor);
    Pages().sstRoot[2]->SetTab(w.tab);
    Pages().sstRoot[2]->tabBar()->setFocus(Qt::OtherFocusReason);
    Settle();
    FlexGrid* g = w.tab == 1 ? Pages().loads->grd荷重残留水圧[0] : Pages().loads->grd荷重地盤反力;
    for (const auto& c : w.cells) {
      PersonKey(Qt::Key_Tab);
      ASSERT_EQ(FocusName(), w.editor);
      EXPECT_EQ((std::pair{g->Row(), g->Col()}), c);
      EXPECT_TRUE(SeenWhole(QApplication::focusWidget()));
    }
    Walk({{Qt::Key_Tab, kNone, w.next}});
    for (auto c = w.cells.rbegin(); c != w.cells.rend(); ++c) {
      PersonKey(Qt::Key_Tab, Qt::ShiftModifier);
      ASSERT_EQ(FocusName(), w.editor);
      EXPECT_EQ((std::pair{g->Row(), g->Col()}), *c);
    }
    Walk({{Qt::Key_Tab, kShift, "tabs"}});
  }
}

// A page switched to by the keyboard opens at its top, its tabs in view,
// also when the window was scrolled down to the panel below the pages.
TEST_P(KeyboardWalk, APageOpensAtItsTop) {
  Walk({{Qt::Key_Tab, kCtrl, "tabs"}, {Qt::Key_Tab, kShift, "chk扶壁二枚単純ばりSw"}});
  PersonKey(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), Pages().mnuDataInput);
  PersonKey(Qt::Key_C);
  ASSERT_EQ(PageState::CurrentPage, 2);
  ASSERT_EQ(FocusName(), "txt荷重土圧層数(0)");
  EXPECT_EQ(W().findChild<QScrollArea*>("scrPages")->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(SeenWhole(Pages().sstRoot[2]->tabBar()));
  EXPECT_TRUE(SeenWhole(QApplication::focusWidget()));
}

// The window keeps the size the engineer gave it: a status-bar text longer
// than the window ends in "…" (whole in its tooltip), and the pages take
// the height the window gives, the panel right below them.
TEST_P(KeyboardWalk, TheWindowKeepsItsSize) {
  const QString longText = QString("「扶壁間長 Bb」と「張出長 Ba」から求まる全幅が、入力された全幅と一致しません。").repeated(4);
  Pages().SetStatusText(longText);
  Settle();
  EXPECT_EQ(W().size(), GetParam());
  EXPECT_LE(W().minimumSizeHint().width(), 800);
  EXPECT_EQ(Pages().stbMain->PanelText(1), longText);
  auto* panel = Pages().stbMain->findChild<QLabel*>();
  ASSERT_NE(panel, nullptr);
  panel->grab();
  EXPECT_EQ(panel->toolTip(), longText);
  // So does the note of whose the case's file is, in its own panel.
  W().ShowCaseOwner(longText.toStdString());
  Settle();
  EXPECT_EQ(W().size(), GetParam());
  ASSERT_NE(W().lblCaseOwner, nullptr);
  EXPECT_EQ(W().lblCaseOwner->text(), longText);
  W().ShowCaseOwner({});
  // The pages reach down to the panel, which ends at the frame's bottom
  // where the window is tall enough to show it.
  auto* scroll = W().findChild<QScrollArea*>("scrPages");
  QWidget* fixedBeams = Pages().conditions->chk扶壁二枚単純ばりSw;
  const int pagesBottom = Pages().sstRoot[0]->geometry().bottom();
  EXPECT_LT(Pages().conditions->frmWakugai->y() - pagesBottom, 20);
  if (!scroll->verticalScrollBar()->isVisible()) {
    const int panelBottom = std::max(fixedBeams->geometry().bottom(), Pages().conditions->frmWakugai->geometry().bottom());
    EXPECT_GT(panelBottom, scroll->viewport()->height() - 20) << "no room left empty below";
  }
  // On a laptop's screen, 768 or 700 pixels high, the pages and the panel
  // (its check box beside the frame) are seen without the frame's scroll
  // bar: a tab that scrolls its own controls shows one scroll bar only.
  if (GetParam().width() >= 1366) {
    for (int height : {768, 700}) {
      W().resize(1366, height);
      Settle();
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << height;
      EXPECT_EQ(fixedBeams->visibleRegion().boundingRect(), fixedBeams->rect()) << height;
      EXPECT_EQ(Pages().conditions->frmWakugai->visibleRegion().boundingRect(), Pages().conditions->frmWakugai->rect())
          << height;
    }
  }
}

// One scroll bar per page: on every page and tab that opens, under both
// methods, at the start-up size and on a laptop's screen, at most one
// vertical scroll bar is seen (the pages' frame's or the tab's own, never
// both side by side), every control of the tab is reached by it, and the
// fixed-beam switch below the pages is seen whole once scrolled to.
TEST_F(FocusFixture, EveryPageShowsOneVerticalScrollBarAtMost) {
  DesignCase& c = B();
  ValidCase(c);
  // Every load tab open, the bar boxes of a front-wall position shown.
  c.Set検討パターン(2);
  c.Set揚圧力考慮(true);
  c.SetDsSw(1);
  c.SetDsLv(0.0), c.SetDsHH(10.0), c.SetDsKh(0.1);
  for (int i = 0; i < 4; ++i) c.Set荷重土圧(i, 64, 10.0 * i);
  c.Set検討前壁(0, 1.0);
  auto* scroll = W().findChild<QScrollArea*>("scrPages");
  QWidget* fixedBeams = Pages().conditions->chk扶壁二枚単純ばりSw;
  int tabs = 0;
  for (const QSize size : {QSize(800, 600), QSize(1366, 700), QSize(1366, 768)}) {
    W().resize(size);
    Settle();
    ASSERT_EQ(W().size(), size);
    for (int method : {0, 1}) {
      c.Set設計手法(method);
      DataToForm(Pages());
      for (int page = 0; page < InputPages::kPages; ++page) {
        ClickPage(page);
        ASSERT_EQ(PageState::CurrentPage, page);
        TabSet* set = Pages().TabSetOf(page);
        for (int t = 0; t < set->Tabs(); ++t) {
          if (!set->TabEnabled(t)) continue;
          SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " method " << method << " page "
                                          << page << " tab " << t);
          set->SetTab(t);
          Settle();
          ++tabs;
          std::vector<std::string> bars;
          for (QScrollBar* bar : W().findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical && bar->isVisible())
              bars.push_back(bar->parentWidget()->parentWidget()->objectName().toStdString());
          EXPECT_LE(bars.size(), 1u) << testing::PrintToString(bars);
          // What the tab holds lies within what its page shows, or its
          // page shows a bar that reaches it.
          scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
          Settle();
          EXPECT_EQ(fixedBeams->visibleRegion().boundingRect(), fixedBeams->rect());
          scroll->verticalScrollBar()->setValue(0);
        }
      }
    }
  }
  EXPECT_GT(tabs, 40);
}

// ---------------------------------------------------------------- 計算 while a box is being edited

class CalculateWhileEditing : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    W().ReportRun = [this](DesignCase&, LastRun&, HangingBarResult&) -> std::optional<ReportRun::Failure> {
      ++runs;
      return std::nullopt;
    };
  }
  int runs = 0;

 public:
  // The ways the engineer gives the command, each as a person does it.
  void ByToolbar() {
    QWidget* b = W().tlbMain->widgetForAction(W().tlbMain->Button(W().tlbMain->IndexOf("Cal")));
    PersonClick(b, b->rect().center());
  }
  void ByMenuClick() {
    QMenuBar* bar = W().menuBar();
    PersonClick(bar, bar->actionGeometry(W().mnuCal->menuAction()).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, W().mnuCal) << "the menu opens";
    PersonClick(menu, menu->actionGeometry(W().mnuCalRun).center());
  }
  void ByKeys() {
    PersonKey(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), W().mnuCal) << "the menu opens";
    PersonKey(Qt::Key_R);
  }
};

struct CalculateWay {
  const char* name;
  void (CalculateWhileEditing::*give)();
};
const CalculateWay kCalculateWays[] = {
    {"toolbar", &CalculateWhileEditing::ByToolbar},
    {"menu click", &CalculateWhileEditing::ByMenuClick},
    {"Alt+C, R", &CalculateWhileEditing::ByKeys},
};

// 盛土高 typed 0.3 (below the slab's top, ﾌﾞﾛｯｸ据付高 0 + 底版厚 0.6), the
// normal earth pressure's intensity at ③ typed 5000 (above the check's
// 1000 kN/m2), and that cell emptied: each refused by the case's check
// with one message naming it, the cursor in its box or cell, nothing
// written, the same whichever way the command came.
TEST_F(CalculateWhileEditing, ARefusedValueBeingTypedIsAnsweredTheSameByEveryWay) {
  struct Case {
    const char* what;
    int page;
    std::function<TextBox*()> start;  // the cursor put there
    const char* typed;
    const char* named;  // in the message
    int row, col;       // the grid's cell, or -1
  };
  const Case cases[] = {
      {"盛土高", 0,
       [this] {
         TextBox* box = Box("txt形状標高(2)");
         PersonClick(box, box->rect().center());
         return box;
       },
       "0.3", "盛土高", -1, -1},
      {"土圧 常時 強度 ③", 2,
       [this] {
         FlexGrid* g = Pages().loads->grd荷重土圧[0];
         PersonClick(g->viewport(), g->visualRect(g->model()->index(4, 2)).center());
         return Pages().loads->txt荷重土圧cell[0];
       },
       "5000", "5000", 4, 2},
      {"土圧 常時 強度 ③ emptied", 2,
       [this] {
         FlexGrid* g = Pages().loads->grd荷重土圧[0];
         PersonClick(g->viewport(), g->visualRect(g->model()->index(4, 2)).center());
         return Pages().loads->txt荷重土圧cell[0];
       },
       "", "土圧荷重（常時）", 4, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> answers;
    for (const CalculateWay& way : kCalculateWays) {
      SCOPED_TRACE(std::string(c.what) + " by " + way.name);
      B().FileNew();
      ValidCase(B());
      DataToForm(Pages());
      W().report.writtenRevision = 0;
      ClickPage(c.page == 0 ? 1 : 0);
      ClickPage(c.page);
      ASSERT_TRUE(W().mnuCal->menuAction()->isEnabled());
      TextBox* box = c.start();
      ASSERT_TRUE(box->hasFocus());
      box->selectAll();
      if (*c.typed)
        PersonType(c.typed);
      else
        PersonKey(Qt::Key_Delete);
      platform->ui.messages.clear();
      const auto printed = std::filesystem::directory_iterator(Session::PrintFolder);
      const std::size_t filesBefore = std::distance(printed, std::filesystem::directory_iterator());
      (this->*way.give)();
      Settle();
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_NE(Messages()[0].find(c.named), std::string::npos) << Messages()[0];
      answers.push_back(Messages()[0]);
      EXPECT_EQ(runs, 0) << "nothing written";
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Session::PrintFolder),
                              std::filesystem::directory_iterator()),
                static_cast<std::ptrdiff_t>(filesBefore));
      EXPECT_FALSE(W().report.IsWrittenFor(B()));
      EXPECT_EQ(PageState::CurrentPage, c.page);
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_TRUE(InView(box));
      if (c.row >= 0) {
        const FlexGrid* g = Pages().loads->grd荷重土圧[0];
        EXPECT_EQ(g->Row(), c.row);
        EXPECT_EQ(g->Col(), c.col);
      }
    }
    EXPECT_EQ(std::set<std::string>(answers.begin(), answers.end()).size(), 1u) << c.what;
  }
}

// A text that is no number, being typed, is refused by its box before the
// command reads the pages, by every way alike: the message quotes it and
// the box shows what it held.
TEST_F(CalculateWhileEditing, ATextThatIsNoNumberIsRefusedByItsBoxByEveryWay) {
  for (const CalculateWay& way : kCalculateWays) {
    SCOPED_TRACE(way.name);
    B().FileNew();
    ValidCase(B());
    DataToForm(Pages());
    ClickPage(1);
    ClickPage(0);
    TextBox* box = Box("txt形状標高(2)");
    const QString held = box->text();
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    box->selectAll();
    PersonType("abc");
    platform->ui.messages.clear();
    (this->*way.give)();
    Settle();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("「abc」"), std::string::npos) << Messages()[0];
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), held);
  }
}

// A hanging bar judged NG (a non-uniformity factor of 5 asks for far more
// than the 6 mm adopted) is said with the end of the run; the report is
// written whole.
TEST_F(CalculateWhileEditing, AHangingBarJudgedNGIsSaidAtTheEnd) {
  W().ReportRun = nullptr;
  platform->ui.AnswerEveryHangingBar(Platform::HangingBarDiameters{6, 6});
  B().FileNew();
  ValidCase(B());
  B().Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
  B().Set吊筋(吊筋項目::吊筋間隔大, 0.5);
  B().Set吊筋(吊筋項目::吊点立上り高, 1.5);
  B().Set吊筋(吊筋項目::扶壁側設置高, 0.5);
  B().Set吊筋k(5);
  DataToForm(Pages());
  W().report.writtenRevision = 0;
  platform->ui.messages.clear();
  ByToolbar();
  EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了\n吊り鉄筋の判定はNGです（第7章 吊り鉄筋の設計）"});
  EXPECT_TRUE(std::filesystem::exists(Session::PrintFolder / "PRINT09.PDT"));
  EXPECT_TRUE(W().report.IsWrittenFor(B()));
}

// A case with a blank load cell (a new case: the seismic intensities are
// not entered): 計算 stays open, and every way of giving it answers with
// the check's refusal, the first blank cell named on its next line, the
// cursor in that cell and the status bar naming it too; nothing is
// written.
TEST_F(CalculateWhileEditing, AnIncompleteCaseIsAnsweredByTheOpenCommand) {
  for (const CalculateWay& way : kCalculateWays) {
    SCOPED_TRACE(way.name);
    W().mnuNew->trigger();
    Settle();
    ASSERT_EQ(RefusalOf(B()).message, "土圧荷重（地震時）が入力不足です。");
    ASSERT_TRUE(W().mnuCal->menuAction()->isEnabled());
    platform->ui.messages.clear();
    (this->*way.give)();
    Settle();
    EXPECT_EQ(Messages(), std::vector<std::string>{"土圧荷重（地震時）が入力不足です。\n「土 圧 地震時 強度(kN/m2) ①」"});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QApplication::focusWidget(), Pages().loads->txt荷重土圧cell[1]);
    const FlexGrid* g = Pages().loads->grd荷重土圧[1];
    EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(1, 2));
    EXPECT_EQ(Pages().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「土 圧 地震時 強度(kN/m2) ①」");
  }
}

// A report written ends with "計算終了", with or without hanging bars (the
// diameter dialog answered), and once only.
TEST_F(CalculateWhileEditing, EveryWrittenReportSaysItEnded) {
  W().ReportRun = nullptr;
  platform->ui.AnswerEveryHangingBar();
  for (bool bars : {false, true}) {
    SCOPED_TRACE(bars ? "hanging bars" : "no hanging bars");
    B().FileNew();
    ValidCase(B());
    if (bars) {
      // A hook 1.5 m above the crown: the slings within 60 degrees of the
      // vertical.
      B().Set吊筋(吊筋項目::扶壁側設置幅, 0.5);
      B().Set吊筋(吊筋項目::吊筋間隔大, 0.5);
      B().Set吊筋(吊筋項目::吊点立上り高, 1.5);
      B().Set吊筋(吊筋項目::扶壁側設置高, 0.5);
    }
    DataToForm(Pages());
    W().report.writtenRevision = 0;
    platform->ui.messages.clear();
    const std::size_t dialogs = platform->ui.hangingBarDialogs.size();
    ByToolbar();
    EXPECT_EQ(platform->ui.hangingBarDialogs.size(), dialogs + (bars ? 1 : 0));
    EXPECT_EQ(Messages(), std::vector<std::string>{"計算終了"});
    EXPECT_EQ(std::filesystem::exists(Session::PrintFolder / "PRINT07.PDT"), bars);
    EXPECT_TRUE(W().report.IsWrittenFor(B()));
  }
}

// ---------------------------------------------------------------- a message the screen holds

// A column of 60 cells pasted into a box (as a spreadsheet copies it) and
// 3 000 digits: the refusal's box, as Qt shows it, fits the screen with its
// OK button; the quoted text is shortened and its length said.
class LongMessage : public FocusFixture {};

// (Also run on the virtual laptop screen of 1366 x 768, CMakeLists.txt.)
TEST_F(LongMessage, ARefusalOfALongPasteFitsTheScreen) {
  QtPlatform::Install();
  QtPlatform::SetDialogParent(&W());
  QString column;
  for (int i = 1; i <= 60; ++i) column += QString::number(i) + (i < 60 ? "\n" : "");
  // 9 one-digit and 51 two-digit numbers, 59 line ends.
  const int columnLength = 9 + 51 * 2 + 59;
  ASSERT_EQ(column.size(), columnLength);
  const struct {
    QString pasted;
    int length;
  } pastes[] = {{column, columnLength}, {QString(3000, '7'), 3000}};
  ShowPage(0);
  TextBox* box = Box("txt形状標高(2)");
  for (const auto& p : pastes) {
    SCOPED_TRACE(p.length);
    QGuiApplication::clipboard()->setText(p.pasted);
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    box->selectAll();
    GuiSupport::Key(box, Qt::Key_V, {}, Qt::ControlModifier);
    ASSERT_EQ(box->text(), p.pasted);
    QRect frame, ok, screen;
    QString shown, kept;
    GuiSupport::OnModal<QMessageBox>([&](QMessageBox* m) {
      screen = m->screen()->availableGeometry();
      frame = m->frameGeometry();
      QAbstractButton* button = m->button(QMessageBox::Ok);
      ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
      if (auto* text = m->findChild<QWidget*>("messageText")) shown = text->accessibleName();
      kept = m->text();
      button->click();
    });
    PersonKey(Qt::Key_Tab);
    ASSERT_FALSE(screen.isEmpty()) << "the box was shown";
    EXPECT_TRUE(screen.contains(frame)) << frame.height() << " in " << screen.height();
    EXPECT_TRUE(screen.contains(ok));
    EXPECT_TRUE(W().frameGeometry().contains(frame.center())) << "over the window, as a short message";
    EXPECT_TRUE(shown.contains(QStringLiteral("…（%1文字）」").arg(p.length))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("盛土高")) << shown.toStdString();
    EXPECT_TRUE(kept.contains(p.pasted)) << "a copy of the box takes the whole text";
    EXPECT_TRUE(box->hasFocus());
  }
  QtPlatform::SetDialogParent(nullptr);
}

}  // namespace
