// Leaving a bar box of the reinforcement page repaints what the leave
// changed and nothing more: the member's grids and the boxes over them,
// never the tab bar, the status bar or the rest of the window. Driven as
// the engineer drives it (typed, left with Tab), under both methods and on
// every member tab; the paint events are those the window receives until
// no event is left.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <set>
#include <string>

#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/PageReinforcement.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

// The widgets that receive a paint event while it lives.
class PaintedWidgets : public QObject {
 public:
  PaintedWidgets() { qApp->installEventFilter(this); }
  ~PaintedWidgets() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType()) widgets.insert(static_cast<QWidget*>(o));
    return false;
  }
  std::set<QWidget*> widgets;
};

struct BarEdit {
  int tab;
  const char* box;
  const char* typed;
  const char* grid;  // the grid whose results change
};

// Types into the box (its own repaints are done before the count starts),
// leaves it with Tab and checks where the paint events went: inside the
// member's frame only, and into the grid whose results changed.
template <class Fixture>
void ExpectRepaintInside(Fixture& f, QFrame* frame, const BarEdit& e) {
  SCOPED_TRACE(e.box);
  TextBox* box = f.Box(e.box);
  f.TypeInto(box, e.typed);
  GuiSupport::ProcessEvents();
  PaintedWidgets painted;
  GuiSupport::Key(box, Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  bool gridPainted = false;
  const QWidget* grid = f.template Find<QWidget>(e.grid);
  for (QWidget* w : painted.widgets) {
    EXPECT_TRUE(w != frame && frame->isAncestorOf(w))
        << w->metaObject()->className() << " " << w->objectName().toStdString();
    gridPainted = gridPainted || w == grid || grid->isAncestorOf(w);
  }
  EXPECT_TRUE(gridPainted);
}

class AllowableBarRepaint : public ReinforcementPageFixture {
 public:
  using ReinforcementPageFixture::Box;
  using ReinforcementPageFixture::Find;
  using ReinforcementPageFixture::TypeInto;
};

TEST_F(AllowableBarRepaint, OnlyTheMembersGridAndBoxes) {
  OpenWholeCase();
  const BarEdit edits[] = {
      {0, "txt前壁鉄筋ピッチ(1)", "225", "grd鉄筋計算(0)"},
      {1, "txt底盤鉄筋ピッチ(0)", "225", "grd鉄筋計算(1)"},
      {2, "txtフーチング鉄筋種別(0)", "19", "grd鉄筋計算(2)"},
      {3, "txt扶壁鉄筋種別(0)", "25", "grd鉄筋計算(3)"},
      {4, "txt抜出鉄筋ピッチ(0)", "225", "grd鉄筋計算(4)"},
  };
  for (const BarEdit& e : edits) {
    ShowPage(5, e.tab);
    ExpectRepaintInside(*this, Rebar().fra7000[e.tab], e);
  }
}

class LimitStateBarRepaint : public LimitStatePageFixture {
 public:
  using LimitStatePageFixture::Box;
  using LimitStatePageFixture::Find;
  using LimitStatePageFixture::TypeInto;
};

TEST_F(LimitStateBarRepaint, OnlyTheMembersGridsAndBoxes) {
  OpenWholeCase();
  ShowPage(5);
  const BarEdit edits[] = {
      {0, "txtFlexLimitState_Mae(1)", "125", "GAM_mae"},   {1, "txtFlexLimitState_Mae2(1)", "125", "GAM_mae2"},
      {2, "txtFlexLimitState_Tei(0)", "150", "GAM_tei"},   {3, "txtFlexLimitState_Tei2(0)", "125", "GAM_tei2"},
      {4, "txtFlexLimitState_Fuc(0)", "150", "GAM_fuc"},   {5, "txtFlexLimitState_FhkS(10)", "22", "GAM_fhk"},
      {6, "txtFlexLimitState_Nuk(0)", "150", "GAM_nuk"},
  };
  for (const BarEdit& e : edits) {
    ShowTab(e.tab);
    ExpectRepaintInside(*this, Page().fra_tab7[e.tab], e);
  }
}

}  // namespace
