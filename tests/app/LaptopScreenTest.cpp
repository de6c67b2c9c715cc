// The main window on a laptop's screen of 1366 x 768 (the test command runs
// these tests on a virtual display of that size), maximised under a
// desktop's panel and title bar: every control of every page and of the
// panel below the pages can be reached, is scrolled into view whole when
// it takes the cursor, and a page switch puts the cursor where typing
// lands on the page shown. The grabs are kept in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <set>

#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageLoads.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/OptionGroup.h"

namespace {

// The client area of a window maximised on 1366 x 768 under a panel of 40
// and a title bar of 37 pixels.
const QRect kMaximised(0, 0, 1366, 768 - 40 - 37);

class LaptopScreen : public MainWindowFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "runs on the virtual display only";
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->geometry().size() != QSize(1366, 768)) GTEST_SKIP() << "runs on a screen of 1366 x 768";
    MainWindowFixture::SetUp();
    W().setGeometry(kMaximised);
    W().activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!(W().windowHandle() && W().windowHandle()->isExposed() && W().isActiveWindow()) &&
           waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(W().windowHandle()->isExposed());
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  InputPages& P() { return Pages(); }

  // w is seen whole: nothing of it is cut by the frames around it or by
  // the window, and it lies on the screen.
  bool SeenWhole(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    return w->visibleRegion().boundingRect() == w->rect() &&
           QRect(W().mapToGlobal(QPoint(0, 0)), W().size()).contains(global) &&
           QGuiApplication::primaryScreen()->geometry().contains(global);
  }

  // The controls that take the cursor with Tab in what is shown of the
  // page's tab and in the panel below the pages (a grid or a scrolled frame
  // is a frame around controls, not one).
  std::vector<QWidget*> Controls(QWidget* tab) {
    std::vector<QWidget*> controls;
    QList<QWidget*> all = tab->findChildren<QWidget*>();
    all << P().conditions->frmWakugai << P().conditions->frmWakugai->findChildren<QWidget*>()
        << P().conditions->chk扶壁二枚単純ばりSw;
    for (QWidget* w : all)
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractScrollArea*>(w))
        controls.push_back(w);
    return controls;
  }

  void Grab(const QString& name) {
    const QImage grab = W().grab().toImage();
    EXPECT_TRUE(grab.save(QString(VANTOR_BINARY_DIR) + "/" + name, "PNG"));
  }
};

// Under both methods, on every page and every tab that opens, each control
// that takes the cursor is scrolled into view whole when it takes it.
TEST_F(LaptopScreen, EveryControlOfEveryPageIsReachable) {
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  // The pull-back pattern and the dynamic water, so that every load tab
  // opens; a front-wall check position, so that the bar boxes show.
  c.Set検討パターン(2);
  c.Set揚圧力考慮(true);
  c.SetDsSw(1);
  c.SetDsLv(0.0), c.SetDsHH(10.0), c.SetDsKh(0.1);
  for (int i = 0; i < 4; ++i) c.Set荷重土圧(i, 64, 10.0 * i);
  c.Set検討前壁(0, 1.0);
  int reached = 0;
  for (int method : {0, 1}) {
    c.Set設計手法(method);
    DataToForm(P());
    for (int page = 0; page < InputPages::kPages; ++page) {
      P().tlbItem->Button(page + 1)->trigger();
      Settle();
      ASSERT_EQ(PageState::CurrentPage, page) << method;
      TabSet* tabs = P().TabSetOf(page);
      for (int t = 0; t < tabs->Tabs(); ++t) {
        if (!tabs->TabEnabled(t)) continue;
        SCOPED_TRACE(testing::Message() << "method " << method << " page " << page << " tab " << t);
        tabs->SetTab(t);
        Settle();
        for (QWidget* w : Controls(tabs->currentWidget())) {
          w->setFocus(Qt::TabFocusReason);
          Settle();
          if (QApplication::focusWidget() != w) continue;  // a box that kept the cursor (its message said why)
          EXPECT_TRUE(SeenWhole(w)) << w->objectName().toStdString();
          ++reached;
        }
        Grab(QString("screenshot_laptop_%1_%2_%3.png").arg(method).arg(page).arg(t));
      }
    }
  }
  EXPECT_GT(reached, 300);
}

// A click on each page's button puts the cursor in the page's first box
// (on the schematic page, on its tabs), seen whole; what is typed lands
// there, never in the panel below.
TEST_F(LaptopScreen, APageSwitchPutsTheCursorWhereTypingLands) {
  DesignCase& c = Session::CurrentCase();
  for (int page = 0; page < InputPages::kPages; ++page) {
    SCOPED_TRACE(page);
    c.FileNew();
    ValidCase(c);
    c.Set検討前壁(0, 1.0);
    DataToForm(P());
    P().conditions->upliftFactorBoxes[0]->setFocus(Qt::MouseFocusReason);
    Settle();
    const double factor = c.GfPu(限界状態項目::終局, 荷重ケース項目::常時);
    QWidget* button = P().tlbItem->widgetForAction(P().tlbItem->Button(page + 1));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    Settle();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(P().TabSetOf(page)->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_TRUE(SeenWhole(focus)) << focus->objectName().toStdString();
    auto* box = qobject_cast<TextBox*>(focus);
    if (page == 6) {
      EXPECT_EQ(box, nullptr);
      continue;
    }
    ASSERT_NE(box, nullptr);
    QTest::keyClick(W().windowHandle(), '2');
    Settle();
    EXPECT_TRUE(box->text().startsWith("2")) << box->objectName().toStdString();
    QTest::keyClick(W().windowHandle(), Qt::Key_Tab);
    Settle();
    EXPECT_EQ(c.GfPu(限界状態項目::終局, 荷重ケース項目::常時), factor);
    EXPECT_EQ(P().conditions->upliftFactorBoxes[0]->text().trimmed(), "1.00");
    Grab(QString("screenshot_laptop_switch_%1.png").arg(page));
  }
}

// The limit-state reinforcement page's tallest tabs (フーチング, 扶  壁) at
// the start-up size of 800 × 600 and at 1366 × 700 on the real display:
// one vertical scroll bar at most is drawn, never two side by side;
// scrolled to its end it shows the tab's lowest control whole, and the
// fixed-beam switch where the pages' frame scrolls.
// The grabs are kept.
TEST_F(LaptopScreen, ATallTabShowsOneScrollBar) {
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  c.Set設計手法(1);
  c.Set検討前壁(0, 1.0);
  DataToForm(P());
  for (const QRect& size : {QRect(0, 0, 800, 600), QRect(0, 0, 1366, 700)}) {
    W().setGeometry(size);
    Settle();
    P().tlbItem->Button(6)->trigger();
    Settle();
    TabSet* tabs = P().TabSetOf(5);
    for (int t : {4, 5}) {
      SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " tab " << t);
      tabs->SetTab(t);
      Settle();
      std::vector<QScrollBar*> bars;
      for (QScrollBar* bar : W().findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical && bar->isVisible()) bars.push_back(bar);
      ASSERT_LE(bars.size(), 1u);
      if (!bars.empty()) bars[0]->setValue(bars[0]->maximum());
      Settle();
      // The tab's lowest control, on the tab's frame.
      const auto* frame = tabs->currentWidget()->findChild<QWidget*>(QString("fra_tab7(%1)").arg(t));
      ASSERT_NE(frame, nullptr);
      QWidget* lowest = nullptr;
      for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && (!lowest || w->geometry().bottom() > lowest->geometry().bottom())) lowest = w;
      ASSERT_NE(lowest, nullptr);
      EXPECT_TRUE(SeenWhole(lowest)) << lowest->objectName().toStdString();
      if (bars.empty() || bars[0]->parentWidget()->parentWidget() == W().findChild<QScrollArea*>("scrPages")) {
        EXPECT_TRUE(SeenWhole(P().conditions->chk扶壁二枚単純ばりSw));
      }
      Grab(QString("screenshot_tall_tab_%1x%2_%3.png").arg(size.width()).arg(size.height()).arg(t));
      if (!bars.empty()) bars[0]->setValue(0);
    }
  }
}

// Every cursor is plainly seen on the screen: a check box and an option
// with the cursor are framed in the highlight colour (none without it), and
// a tab with two load grids shows one cell editor's frame, that of the
// grid with the cursor; Enter past the last cell of a grid leaves it.
TEST_F(LaptopScreen, EveryCursorIsPlainlySeen) {
  auto highlighted = [this](QWidget* w) {
    Settle();
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
    const QColor h = w->palette().color(QPalette::Active, QPalette::Highlight);
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (std::abs(c.red() - h.red()) + std::abs(c.green() - h.green()) + std::abs(c.blue() - h.blue()) < 40) ++n;
      }
    return n;
  };
  for (const QRect& size : {kMaximised, QRect(0, 0, 800, 600)}) {
    SCOPED_TRACE(size.width());
    W().setGeometry(size);
    Settle();
    P().tlbItem->Button(1)->trigger();
    Settle();
    PageConditions& c = *P().conditions;
    c.txt形状標高[2]->setFocus(Qt::TabFocusReason);
    Settle();
    QTest::keyClick(W().windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), c.ChkDB);
    ASSERT_TRUE(SeenWhole(c.ChkDB));
    // Around a box 13 pixels square: a frame of two pixels is some 100.
    EXPECT_GE(highlighted(c.ChkDB), 40);
    QTest::keyClick(W().windowHandle(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), c.ChkDB);
    EXPECT_LT(highlighted(c.ChkDB), 10);
    QWidget* option = c.opt設計手法->Button(c.opt設計手法->Index());
    const int before = highlighted(option);
    option->setFocus(Qt::TabFocusReason);
    EXPECT_GE(highlighted(option), before + 40);

    // 荷重 › 残留水圧: two grids, one cursor; Enter walks the first grid's
    // four cells and leaves it for the second.
    P().tlbItem->Button(3)->trigger();
    Settle();
    P().sstRoot[2]->SetTab(1);
    Settle();
    TextBox* first = P().loads->txt荷重残留水圧cell[0];
    TextBox* second = P().loads->txt荷重残留水圧cell[1];
    first->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_TRUE(first->hasFrame());
    EXPECT_FALSE(second->hasFrame());
    for (int i = 0; i < 4; ++i) QTest::keyClick(W().windowHandle(), Qt::Key_Return);
    Settle();
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f, first);
    EXPECT_TRUE(SeenWhole(f)) << f->objectName().toStdString();
    EXPECT_FALSE(first->hasFrame());
    Grab(QString("screenshot_cursor_%1_residual_water.png").arg(size.width()));
  }
}

// The keyboard's walks on the real display, maximised on the laptop's
// screen and at the start-up size of 800 × 600: after each key the cursor
// is where the walk says and seen whole; each walk's last screen is kept.
TEST_F(LaptopScreen, TheKeyboardWalksAreSeenOnTheScreen) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* focus;  // "tabs": the row of tabs of the page shown
  };
  auto walk = [&](const std::vector<Step>& steps, const QString& grab) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      QTest::keyClick(W().windowHandle(), steps[i].key, steps[i].mods);
      Settle();
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr) << i;
      const std::string name =
          f == P().TabSetOf(PageState::CurrentPage)->tabBar() ? "tabs" : f->objectName().toStdString();
      ASSERT_EQ(name, steps[i].focus) << "key " << i;
      EXPECT_TRUE(SeenWhole(f)) << "key " << i << ": " << name;
    }
    Grab(grab);
  };
  for (const QRect& size : {kMaximised, QRect(0, 0, 800, 600)}) {
    SCOPED_TRACE(size.width());
    W().setGeometry(size);
    Settle();
    P().tlbItem->Button(1)->trigger();
    Settle();
    // 設計条件①: down the left column, the middle one, the panel, round.
    walk({{Qt::Key_Tab, Qt::ControlModifier, "tabs"},
          {Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier, "tabs"},
          {Qt::Key_Tab, Qt::NoModifier, "txt業務名称"},
          {Qt::Key_Tab, Qt::NoModifier, "opt設計基準(0)"},
          {Qt::Key_Tab, Qt::NoModifier, "opt検討パターン(1)"},
          {Qt::Key_Tab, Qt::NoModifier, "opt_dsu(0)"},
          {Qt::Key_Tab, Qt::NoModifier, "txt形状標高(0)"},
          {Qt::Key_Tab, Qt::ShiftModifier, "opt_dsu(0)"},
          {Qt::Key_Tab, Qt::ShiftModifier, "opt検討パターン(1)"},
          {Qt::Key_Tab, Qt::ShiftModifier, "opt設計基準(0)"},
          {Qt::Key_Tab, Qt::ShiftModifier, "txt業務名称"},
          {Qt::Key_Tab, Qt::ShiftModifier, "tabs"},
          {Qt::Key_Tab, Qt::ShiftModifier, "chk扶壁二枚単純ばりSw"},
          {Qt::Key_Tab, Qt::ShiftModifier, "txtGfPu(1)"},
          {Qt::Key_Tab, Qt::ControlModifier, "tabs"}},
         QString("screenshot_walk_%1_conditions.png").arg(size.width()));
    // 荷重 › 土圧: the count, then ↓ through the grid's level column.
    P().tlbItem->Button(3)->trigger();
    Settle();
    walk({{Qt::Key_Tab, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Down, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Down, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Down, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Right, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Up, Qt::NoModifier, "txt荷重土圧cell(0)"},
          {Qt::Key_Tab, Qt::NoModifier, "txt荷重土圧層数(1)"}},
         QString("screenshot_walk_%1_earth_pressure.png").arg(size.width()));
  }
}

}  // namespace
