#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/GuiSupport.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"

TEST(TabSet, CaptionEnabledAndVisibleByTab) {
  TabSet t({"前 壁(陸側)", "前 壁(海側)", "底 版(上側)"});
  ASSERT_EQ(t.Tabs(), 3);
  t.SetTabCaption(0, "前  壁");
  t.SetTabVisible(1, false);
  t.SetTabEnabled(2, false);
  EXPECT_EQ(t.TabCaption(0), "前  壁");
  EXPECT_EQ(t.TabCaption(1), "前 壁(海側)");
  EXPECT_FALSE(t.TabVisible(1));
  EXPECT_TRUE(t.TabVisible(2));
  EXPECT_FALSE(t.TabEnabled(2));
  EXPECT_TRUE(t.TabEnabled(0));
  EXPECT_NE(t.Page(0), t.Page(2));
  EXPECT_THROW(t.Page(3), std::out_of_range);
  EXPECT_THROW(t.SetTab(-1), std::out_of_range);
}

TEST(TabSet, ClickWithThePreviousTabOnceForEachChange) {
  TabSet t({"a", "b", "c"});
  std::vector<std::pair<int, int>> clicks;  // (tab now, previous tab)
  QObject::connect(&t, &TabSet::Click, [&](int previous) {
    clicks.emplace_back(t.Tab(), previous);
    // A handler that changes the tab itself is not entered again.
    if (t.Tab() == 2) t.SetTab(0);
  });
  t.SetTab(1);
  t.SetTab(1);
  t.SetTab(2);
  t.SetTab(1);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {1, 0}}));
  EXPECT_EQ(t.Tab(), 1);
}

// Setting a state twice changes nothing more than setting it once: a tab
// (and its page) disabled, hidden, disabled again, enabled and shown again
// ends enabled and visible; a page disabled by other means is enabled with
// its tab; disabling the selected tab selects another one once.
TEST(TabSet, StatesSetAgainEndAsSetOnce) {
  TabSet t({"a", "b", "c", "d"});
  std::vector<std::pair<int, int>> clicks;
  QObject::connect(&t, &TabSet::Click, [&](int previous) { clicks.emplace_back(t.Tab(), previous); });
  struct Step {
    const char* what;
    std::function<void()> act;
    int tab;  // the tab checked afterwards
    bool enabled, visible;
  };
  const Step steps[] = {
      {"disabled", [&] { t.SetTabEnabled(2, false); }, 2, false, true},
      {"disabled again", [&] { t.SetTabEnabled(2, false); }, 2, false, true},
      {"hidden while disabled", [&] { t.SetTabVisible(2, false); }, 2, false, false},
      {"enabled while hidden", [&] { t.SetTabEnabled(2, true); }, 2, true, false},
      {"enabled again", [&] { t.SetTabEnabled(2, true); }, 2, true, false},
      {"shown", [&] { t.SetTabVisible(2, true); }, 2, true, true},
      {"page disabled by other means, tab enabled", [&] {
         t.Page(3)->setEnabled(false);
         t.SetTabEnabled(3, true);
       },
       3, true, true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(t.TabEnabled(s.tab), s.enabled) << s.what;
    EXPECT_EQ(t.Page(s.tab)->isEnabled(), s.enabled) << s.what;
    EXPECT_EQ(t.TabVisible(s.tab), s.visible) << s.what;
  }
  EXPECT_TRUE(clicks.empty());

  t.SetTab(1);
  t.SetTabEnabled(1, false);
  t.SetTabEnabled(1, false);
  EXPECT_EQ(t.Tab(), 2);
  t.SetTabEnabled(1, true);
  EXPECT_EQ(t.Tab(), 2);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));

  t.SetTabCaption(0, "a");
  EXPECT_EQ(t.TabCaption(0), "a");
  t.SetTabCaption(0, "前  壁");
  EXPECT_EQ(t.TabCaption(0), "前  壁");
  t.SetTabCaption(0, "a");
  EXPECT_EQ(t.TabCaption(0), "a");
}

namespace {

// What a shown tab set's tabs show and measure.
struct TabsSeen {
  QStringList texts;
  std::vector<QRect> rects;
  QSize bar;
  int barHeight = 0;
  bool operator==(const TabsSeen&) const = default;
};

TabsSeen Seen(TabSet& t) {
  TabsSeen s;
  for (int i = 0; i < t.Tabs(); ++i) {
    s.texts << t.tabBar()->tabText(i);
    s.rects.push_back(t.tabBar()->tabRect(i));
  }
  s.bar = t.tabBar()->sizeHint();
  s.barHeight = t.tabBar()->height();
  return s;
}

}  // namespace

// A tab set keeps its captions until it is first shown, whichever way it
// is shown: answered and changed, but not yet on its tabs. Once shown, its
// tabs show and measure what those of a tab set shown with the same
// captions from the start do, a caption changed meanwhile included, and
// the window's step for the first showing runs once, the captions on the
// tabs by then.
TEST(TabSet, CaptionsKeptUntilFirstShownShowAsIfGivenFromTheStart) {
  const QStringList made = {"前 壁(陸側)", "前 壁(海側)", "底 版(上側)", "フーチング"};
  QStringList later = made;
  later[0] = "前  壁";
  later[2] = "底  版";
  struct Way {
    const char* name;
    bool hiddenFirst;  // hidden by itself before its parent is shown
    std::function<void(QWidget& parent, TabSet& t)> show;
  };
  const Way ways[] = {
      {"shown by itself", true, [](QWidget&, TabSet& t) { t.show(); }},
      {"shown with its parent", false, [](QWidget&, TabSet&) {}},
      {"a size asked before", true,
       [](QWidget&, TabSet& t) {
         t.GiveCaptions();
         EXPECT_EQ(t.tabBar()->tabText(0), "前  壁");
         t.show();
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    QWidget parent, parentFromStart;
    for (QWidget* p : {&parent, &parentFromStart}) p->resize(420, 200);
    auto* t = new TabSet(made, &parent);
    auto* fromStart = new TabSet(later, &parentFromStart);
    int firstShown = 0;
    t->WhenFirstShown([&] {
      ++firstShown;
      EXPECT_EQ(t->tabBar()->tabText(2), "底  版");
    });
    if (w.hiddenFirst) t->hide();
    t->SetTabCaption(0, "前  壁");
    t->SetTabCaption(2, "底  版");
    t->SetTabCaption(9, "x");  // no such tab: nothing
    EXPECT_EQ(t->TabCaption(0), "前  壁");
    EXPECT_EQ(t->TabCaption(1), "前 壁(海側)");
    EXPECT_EQ(t->TabCaption(9), "");
    EXPECT_EQ(t->tabBar()->tabText(1), "");
    parent.show();
    parentFromStart.show();
    w.show(parent, *t);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(Seen(*t), Seen(*fromStart));
    EXPECT_EQ(Seen(*t).texts, later);
    // Changed once shown, and shown again.
    t->SetTabCaption(1, "前 壁(海側)2");
    fromStart->SetTabCaption(1, "前 壁(海側)2");
    t->hide();
    t->show();
    GuiSupport::ProcessEvents();
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(Seen(*t), Seen(*fromStart));
  }
}

namespace {

// A shown, active window with a tab set whose first page holds a field
// that refuses to be left while refuse is set.
struct TabsWithField {
  TabsWithField() : tabs(new TabSet({"a", "b", "c"}, &window)), field(new TextBox(tabs->Page(0))) {
    tabs->resize(300, 200);
    tabs->SetTabEnabled(2, false);
    field->onLeave = [this] {
      if (refuse) ++refusals;
      return !refuse;
    };
    QObject::connect(tabs, &TabSet::Click, [this] { ++clicks; });
    GuiSupport::ShowActive(window);
    field->setFocus(Qt::MouseFocusReason);
    GuiSupport::ProcessEvents();
  }
  QPoint TabCentre(int t) { return tabs->tabBar()->tabRect(t).center(); }
  QWidget window;
  TabSet* tabs;
  TextBox* field;
  bool refuse = true;
  int refusals = 0;
  int clicks = 0;
};

}  // namespace

// A change of tab by the engineer first leaves the field that has the
// focus: a field that refuses keeps the tab shown, whether the tab came
// from a click (from the window system, or sent as a test sends it), the
// wheel over the tabs or Ctrl+Tab; once the field lets go, the same action
// turns the tab. A click on the tab shown or on a closed tab asks nothing.
TEST(TabSet, AChangeOfTabThatTheFieldBeingLeftRefusesIsNone) {
  struct Way {
    const char* name;
    std::function<void(TabsWithField&)> act;
  };
  const Way ways[] = {
      {"click", [](TabsWithField& s) { QTest::mouseClick(s.tabs->tabBar(), Qt::LeftButton, {}, s.TabCentre(1)); }},
      {"sent click", [](TabsWithField& s) { GuiSupport::Click(s.tabs->tabBar(), s.TabCentre(1)); }},
      {"wheel",
       [](TabsWithField& s) {
         const QPointF at(s.TabCentre(0));
         QWheelEvent wheel(at, s.tabs->tabBar()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(s.tabs->tabBar(), &wheel);
       }},
      {"Ctrl+Tab", [](TabsWithField& s) { GuiSupport::Key(s.field, Qt::Key_Tab, "\t", Qt::ControlModifier); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    TabsWithField s;
    ASSERT_TRUE(s.field->hasFocus());
    w.act(s);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(s.refusals, 1);
    EXPECT_EQ(s.tabs->Tab(), 0);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_TRUE(s.field->hasFocus());
    s.refuse = false;
    if (!s.field->hasFocus()) continue;
    w.act(s);
    GuiSupport::ProcessEvents();
    EXPECT_EQ(s.tabs->Tab(), 1);
    EXPECT_EQ(s.clicks, 1);
  }
  TabsWithField s;
  for (int t : {0, 2}) QTest::mouseClick(s.tabs->tabBar(), Qt::LeftButton, {}, s.TabCentre(t));
  GuiSupport::ProcessEvents();
  EXPECT_EQ(s.refusals, 0);
  EXPECT_TRUE(s.field->hasFocus());
  EXPECT_EQ(s.tabs->Tab(), 0);
}
