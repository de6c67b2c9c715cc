// The shape and check-position pages, the loads page, the reinforcement
// pages of both methods and the schematic page are built when they are
// first reached, not with the window: a case opened and saved without them
// shown keeps what its file holds for them, a page shown later shows what
// the file holds and what page 0 chose meanwhile, the input check's cursor
// reaches a box or cell of a page never shown, and an untouched case stays
// unchanged whichever pages were shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTabBar>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "base/Numerics.h"
#include "ui/controls/FlexGrid.h"
#include "ui/controls/StatusPanels.h"
#include "ui/controls/TabSet.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/controls/OptionGroup.h"
#include "ui/controls/TextBox.h"
#include "ui/pages/PageHangingBars.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagePositions.h"
#include "ui/pages/PageShape.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageState.h"
#include "ui/pages/TypedInput.h"
#include "ui/pages/ReinforcementPageFixture.h"
#include "ui/sketch/PageBitmapNames.h"

namespace {

// Where a page's tab set stands once shown, and what its tabs show.
struct TabSetSeen {
  QRect geometry, bar;
  int minimumHeight = 0;
  QStringList texts, captions;
  std::vector<QRect> tabs;
  bool operator==(const TabSetSeen&) const = default;
};

TabSetSeen SeenOf(TabSet& t) {
  TabSetSeen s{t.geometry(), t.tabBar()->geometry(), t.minimumHeight(), {}, {}, {}};
  for (int i = 0; i < t.Tabs(); ++i) {
    s.texts << t.tabBar()->tabText(i);
    s.captions << t.TabCaption(i);
    s.tabs.push_back(t.tabBar()->tabRect(i));
  }
  return s;
}

template <class Fixture>
class PagesOnFirstUse : public Fixture {
 protected:
  InputPages& P() { return this->Pages(); }
  bool NoPageBuiltLater() {
    return !P().loads.Built() && !P().rebar.Built() && !P().rebarLimitState.Built() && !P().schematic.Built();
  }

  // Each page's tab set, reached for the first time, stands and shows its
  // captions as it does when reached again later: the captions it kept
  // until then (the limit-state method's and the schematic's too, set on
  // tab sets never shown) are on its tabs, and the window sized it from
  // them.
  void TabSetsShowTheirCaptionsWhenFirstReached() {
    this->OpenWholeCase();
    std::vector<TabSetSeen> first;
    for (int page = 0; page < 7; ++page) {
      this->ShowPage(page);
      TabSet& t = *P().TabSetOf(page);
      first.push_back(SeenOf(t));
      EXPECT_EQ(first.back().texts, first.back().captions) << page;
      EXPECT_GT(first.back().minimumHeight, first.back().bar.height()) << page;
    }
    for (int page : {6, 5, 4, 3, 2, 1, 0}) {
      this->ShowPage(page);
      EXPECT_EQ(SeenOf(*P().TabSetOf(page)), first[page]) << page;
    }
  }
};

using AllowablePagesOnFirstUse = PagesOnFirstUse<ReinforcementPageFixture>;
using LimitStatePagesOnFirstUse = PagesOnFirstUse<LimitStatePageFixture>;

TEST_F(AllowablePagesOnFirstUse, TheWindowStartsWithoutThem) {
  EXPECT_TRUE(NoPageBuiltLater());
  EXPECT_FALSE(P().shape.Built());
  EXPECT_FALSE(P().positions.Built());
  EXPECT_FALSE(P().hanging.Built());
  // Their controls do not exist yet; the tab sets that will hold them do.
  EXPECT_EQ(W().findChild<QWidget*>("txt寸法全高さ"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("txt吊筋h1"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("txt検討前壁(0)"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("txt前壁鉄筋ピッチ(0)"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("txt_dsu(1)"), nullptr);
  EXPECT_EQ(W().findChild<QWidget*>("grd荷重土圧(0)"), nullptr);
  EXPECT_NE(P().sstRoot[5], nullptr);
  EXPECT_NE(P().sstRoot[2], nullptr);
}

// What the shape page gives the case and the other pages, and what they
// read of it, for a case copied into the pages.
struct ShapeSeen {
  std::int16_t type = 0, counterforts = 0;
  std::vector<double> dimensions;
  bool counterfortWidthOpen = false, sixBarsOpen = false, barCountOpen = false;
  bool operator==(const ShapeSeen&) const = default;
};

// The shape page is built when it is first shown too. Until then the copy
// into the pages keeps what its options and boxes would show, and the
// copy back gives the case what the page built from the start gives it:
// the dimensions as their boxes round them, one counterfort for the
// inclined front wall, no footing for the shapes without one. The
// controls of pages 3 and 4 that follow the counterfort count and the
// shape are set alike.
TEST_F(AllowablePagesOnFirstUse, ShapeOfAPageNeverShownGoesToTheCaseAsItsBoxesShowIt) {
  struct Shape {
    std::int16_t type, counterforts;
  };
  // Each shape type; the inclined front wall with two counterforts, and a
  // count outside the options after two counterforts, as a file may hold
  // them.
  const Shape shapes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}, {0, 1}, {1, 7}, {2, 0}};
  const 寸法項目 items[] = {寸法項目::全幅,         寸法項目::全高さ,       寸法項目::底版厚,     寸法項目::奥行長,
                            寸法項目::前壁厚,       寸法項目::フーチング長, 寸法項目::フーチング厚, 寸法項目::フーチングハンチ,
                            寸法項目::前壁水平距離, 寸法項目::前壁鉛直部高, 寸法項目::扶壁厚,     寸法項目::ハンチ厚,
                            寸法項目::扶壁頂長さ,   寸法項目::扶壁背面高さ, 寸法項目::扶壁間長,   寸法項目::張出長};
  // The case of a file of another origin: every dimension off the three
  // places its box shows (a footing too where the shape has none).
  auto copied = [&](const Shape& s) {
    DesignCase& b = P().Case();
    b.Set形状種類(s.type);
    b.SetNCounterfort(s.counterforts);
    for (std::size_t i = 0; i < std::size(items); ++i) b.Set寸法(items[i], 0.5 + 0.25 * static_cast<double>(i) + 0.00049);
    NewCaseToForm(P());
    FormToData(P());
    // Enabled as the pages set them, whichever page is shown (the
    // hanging-bar page as it shows them, built or not).
    QWidget* positions = P().sstRoot[InputPage::Positions];
    const PageHangingBars::Shown hanging = P().hanging.WithoutBuilding().ShownNow();
    ShapeSeen seen{b.形状種類(),
                   b.NCounterfort(),
                   {},
                   P().positions->fra4101[4]->isEnabledTo(positions),
                   hanging.sixBarsOpen,
                   hanging.countOpen};
    for (寸法項目 item : items) seen.dimensions.push_back(b.寸法(item));
    return seen;
  };
  std::vector<ShapeSeen> notBuilt;
  for (const Shape& s : shapes) notBuilt.push_back(copied(s));
  ASSERT_FALSE(P().shape.Built());
  // What the boxes show: three places, and no footing without one.
  EXPECT_EQ(notBuilt[0].dimensions[1], 0.75);
  EXPECT_EQ(notBuilt[3].dimensions[5], 0.0);
  EXPECT_EQ(notBuilt[2].counterforts, 0);
  EXPECT_FALSE(notBuilt[0].counterfortWidthOpen);
  EXPECT_TRUE(notBuilt[1].counterfortWidthOpen);
  EXPECT_FALSE(notBuilt[2].sixBarsOpen);
  // The same copies with the page built.
  P().shape.BuildNow();
  for (std::size_t i = 0; i < std::size(shapes); ++i) {
    SCOPED_TRACE(testing::Message() << "shape " << shapes[i].type << ", count " << shapes[i].counterforts);
    EXPECT_EQ(copied(shapes[i]), notBuilt[i]);
  }
}

// Shown for the first time, the shape page shows what the copy into the
// pages kept for it: the options selected (the inclined front wall with
// one counterfort) and every dimension in its box's three places.
TEST_F(AllowablePagesOnFirstUse, TheShapePageShowsWhatItsCopyKeptWhenFirstShown) {
  DesignCase& b = P().Case();
  b.Set形状種類(2);
  b.SetNCounterfort(1);
  b.Set寸法(寸法項目::全高さ, 3.21049);
  NewCaseToForm(P());
  FormToData(P());
  ASSERT_FALSE(P().shape.Built());
  EXPECT_EQ(b.NCounterfort(), 0);
  EXPECT_EQ(b.寸法(寸法項目::全高さ), 3.21);
  ShowPage(1);
  ASSERT_TRUE(P().shape.Built());
  EXPECT_TRUE(P().shape->opt形状種類->Value(2));
  EXPECT_TRUE(P().shape->opt扶壁数->Value(0));
  EXPECT_EQ(Box("txt寸法全高さ")->text().trimmed(), "3.210");
  EXPECT_FALSE(P().shape->fra扶壁数->isEnabled());
  // Chosen by the engineer, a shape with a footing and two counterforts.
  P().shape->opt形状種類->Button(0)->click();
  P().shape->opt扶壁数->Button(1)->click();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(b.形状種類(), 0);
  EXPECT_EQ(b.NCounterfort(), 1);
  EXPECT_TRUE(P().positions->fra4101[4]->isEnabledTo(P().sstRoot[InputPage::Positions]));
}

// The check-position page is built when it is first shown too, and the
// same holds: its boxes' heights go to the case as they show them, its
// options (the counterfort load among them, which page 0's switches copy)
// as selected, and once built it shows what its copy kept, its controls
// opened and closed by the design standard and the counterfort count as
// page 0 and the shape left them.
TEST_F(AllowablePagesOnFirstUse, CheckPositionsOfAPageNeverShownGoToTheCaseAsItsBoxesShowThem) {
  struct Positions {
    std::int16_t standard, counterforts, option;
  };
  // Every option at 0, at 1 and outside the options (as a file may hold).
  const Positions cases[] = {{0, 1, 1}, {1, 0, 0}, {0, 0, 5}, {1, 1, 1}};
  struct Seen {
    std::vector<double> values;
    std::vector<QString> texts;
    bool coverOpen = false, widthOpen = false;
    bool operator==(const Seen&) const = default;
  };
  auto copied = [&](const Positions& c) {
    DesignCase& b = P().Case();
    b.Set設計基準仕様(c.standard);
    b.SetNCounterfort(c.counterforts);
    b.SetFGaiSw(c.option);
    b.Set検討底盤(c.option);
    b.SetCounterfortBe(c.option);
    b.SetFcgSsw(c.option);
    b.SetCounterfortDsw(c.option);
    b.SetBaseSlabSt(c.option);
    for (std::int16_t i = 0; i < 4; ++i) b.Set検討前壁(i, 0.5 * (i + 1) + 0.00049);
    for (std::int16_t i = 0; i < 2; ++i) b.Set検討扶壁(i, 0.75 * (i + 1) - 0.00049);
    NewCaseToForm(P());
    FormToData(P());
    Seen seen;
    seen.values = {double(b.FGaiSw()),       double(b.検討底盤()),   double(b.CounterfortBe()), double(b.FcgSsw()),
                   double(b.CounterfortDsw()), double(b.BaseSlabSt()), b.検討前壁(0),             b.検討前壁(3),
                   b.検討扶壁(0),               b.検討扶壁(1)};
    return seen;
  };
  // The page's boxes and the controls the standard and the count open.
  auto shown = [&](Seen& seen) {
    QWidget* page = P().sstRoot[InputPage::Positions];
    for (TextBox* box : P().positions->txt検討前壁) seen.texts.push_back(box->text());
    for (TextBox* box : P().positions->txt検討扶壁) seen.texts.push_back(box->text());
    seen.coverOpen = P().positions->fra4101[6]->isEnabledTo(page);
    seen.widthOpen = P().positions->fra4101[4]->isEnabledTo(page);
  };
  std::vector<Seen> notBuilt;
  for (const Positions& c : cases) notBuilt.push_back(copied(c));
  ASSERT_FALSE(P().positions.Built());
  EXPECT_EQ(notBuilt[0].values[6], 0.5);
  EXPECT_EQ(notBuilt[0].values[0], 1);
  EXPECT_EQ(notBuilt[2].values[0], 5);
  P().positions.BuildNow();
  shown(notBuilt.back());
  EXPECT_EQ(notBuilt.back().texts[0].trimmed(), "0.500");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Seen seen = copied(cases[i]);
    if (i + 1 == std::size(cases)) shown(seen);
    EXPECT_EQ(seen, notBuilt[i]);
  }
}

// A case copied into the pages for the hanging-bar runs below: a new
// case, or a copy that keeps what the pages held.
struct HangingCopy {
  bool newCase;
  std::int16_t method, shape, counterforts, count, state, side, gc;
  double length;
};
// A new case of each layout, the shape or the count changed by a copy that
// keeps what the pages held (the inclined front wall forcing three bars
// and the shape chosen back, two counterforts with six bars naming the
// length b1, one with six bars, the limit-state method), and options
// outside the groups, as a file may hold them. Last, four bars on one
// counterfort: the arrangement shut, h2 out of view.
const HangingCopy kHangingCopies[] = {
    {true, 0, 0, 0, 0, 1, 1, 1, 0.4},  {false, 0, 2, 0, 1, 0, 1, 0, 0.5}, {false, 0, 0, 1, 2, 1, 1, 0, 0.6},
    {false, 1, 0, 1, 1, 1, 0, 1, 0.7}, {true, 1, 3, 7, 5, 3, 2, 4, 0.8},  {false, 0, 1, 0, 1, 1, 0, 0, 0.9},
    {false, 0, 2, 1, 2, 1, 1, 2, 1.0}, {true, 0, 0, 1, 2, 0, 1, 0, 1.1},  {false, 0, 0, 0, 2, 1, 1, 1, 1.2},
    {false, 0, 0, 1, 1, 1, 1, 1, 1.3}, {false, 1, 2, 0, 0, 1, 1, 0, 1.4}, {false, 0, 0, 0, 0, 1, 0, 1, 1.5},
    {false, 0, 0, 0, 1, 1, 0, 1, 1.6},
};

void CopyHangingCase(InputPages& pages, const HangingCopy& c) {
  DesignCase& b = pages.Case();
  b.Set設計手法(c.method);
  b.Set形状種類(c.shape);
  b.SetNCounterfort(c.counterforts);
  b.Set吊筋数(c.count);
  b.Set吊筋状態(c.state);
  b.Set吊筋Dptn(c.side);
  b.Set吊筋Gc(c.gc);
  b.Set吊筋(吊筋項目::扶壁側設置幅, c.length + 0.00049);
  b.Set吊筋(吊筋項目::吊筋間隔大, 2 * c.length);
  b.Set吊筋k(1.2 + c.length);
  if (c.newCase)
    NewCaseToForm(pages);
  else
    DataToForm(pages);
  FormToData(pages);
}

// The hanging-bar page is built when it is first shown too. Its rules set
// its options on every copy of a case into the pages, and it keeps the
// choices the engineer made between two copies: until it is built, the
// same rules and handlers run on what its controls would show. A run of
// copies gives the case and the page the same whether the page was built
// from the start or not: the copies run twice with the page not built,
// then once more with it built, each copy starting from what the one
// before left, the page's build in between showing what was kept.
TEST_F(AllowablePagesOnFirstUse, HangingBarsOfAPageNeverShownGoToTheCaseAsItsControlsShowThem) {
  struct Seen {
    std::vector<double> values;
    PageHangingBars::Shown shown;
    bool operator==(const Seen&) const = default;
  };
  auto copied = [&](const HangingCopy& c) {
    CopyHangingCase(P(), c);
    const DesignCase& b = P().Case();
    return Seen{{double(b.吊筋数()), double(b.吊筋状態()), double(b.吊筋Dptn()), double(b.吊筋Gc()),
                 b.吊筋入力(吊筋項目::扶壁側設置幅), b.吊筋入力(吊筋項目::吊筋間隔大), b.吊筋入力(吊筋項目::吊点立上り高),
                 b.吊筋入力(吊筋項目::扶壁側設置高), b.吊筋k(), double(b.吊筋t()), b.吊筋Gb(), b.吊筋γf()},
                P().hanging.WithoutBuilding().ShownNow()};
  };
  std::vector<Seen> notBuilt;
  for (const HangingCopy& c : kHangingCopies) copied(c);
  for (const HangingCopy& c : kHangingCopies) notBuilt.push_back(copied(c));
  ASSERT_FALSE(P().hanging.Built());
  ASSERT_FALSE(P().shape.Built());
  // What the rules left: the inclined front wall's three bars on the
  // front-wall side, six bars along two counterforts spaced by b1, the
  // limit-state inputs open under that method.
  EXPECT_EQ(notBuilt[1].values[0], 0);
  EXPECT_FALSE(notBuilt[1].shown.countOpen);
  EXPECT_EQ(notBuilt[2].shown.lengthName, "b1");
  EXPECT_FALSE(notBuilt[2].shown.stateOpen);
  EXPECT_TRUE(notBuilt[3].shown.limitStateOpen);
  EXPECT_FALSE(notBuilt[5].shown.limitStateOpen);
  EXPECT_FALSE(notBuilt.back().shown.stateFrameOpen);
  EXPECT_FALSE(notBuilt.back().shown.h2Shown);
  EXPECT_EQ(notBuilt[4].shown.selection[PageHangingBars::kCount], -1);
  // Built, the page shows what was kept, its picture among it.
  const PageHangingBars::Shown kept = notBuilt.back().shown;
  // The page's pictures as installed.
  Session::ImageFolder = PageBitmapFiles::Folder();
  P().hanging.BuildNow();
  EXPECT_EQ(P().hanging->ShownNow(), kept);
  const QImage picture((Session::ImageFolder / kept.picture).string().c_str());
  ASSERT_FALSE(picture.isNull()) << kept.picture;
  EXPECT_EQ(P().hanging->pic吊筋->Picture(), picture);
  // The shape page, whose handler takes back the hanging-bar choices, as
  // built from the start too.
  P().shape.BuildNow();
  for (std::size_t i = 0; i < std::size(kHangingCopies); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copied(kHangingCopies[i]), notBuilt[i]);
  }
}

// Shown for the first time, the hanging-bar page shows what its copies
// kept and takes the engineer's choices as the page built from the start
// does: the arrangement chosen before the inclined front wall comes back
// with a shape that leaves the choice, and the length typed as l comes
// back under that name after six bars named it b1.
TEST_F(AllowablePagesOnFirstUse, TheHangingBarPageShowsWhatItKeptAndTakesChoicesWhenFirstShown) {
  DesignCase& b = P().Case();
  // One counterfort, three bars, the counterforts holed.
  b.Set形状種類(0);
  b.SetNCounterfort(0);
  b.Set吊筋数(0);
  b.Set吊筋状態(1);
  b.Set吊筋(吊筋項目::扶壁側設置幅, 0.75);
  NewCaseToForm(P());
  FormToData(P());
  // The inclined front wall, copied in: three bars, the count and the
  // arrangement shut.
  b.Set形状種類(2);
  DataToForm(P());
  FormToData(P());
  ASSERT_FALSE(P().hanging.Built());
  EXPECT_EQ(b.吊筋状態(), 0);
  ShowPage(4);
  ASSERT_TRUE(P().hanging.Built());
  PageHangingBars& h = *P().hanging;
  EXPECT_TRUE(h.opt吊筋数->Value(0));
  EXPECT_FALSE(h.fra吊筋数->isEnabled());
  EXPECT_FALSE(h.fra吊筋状態0->isEnabled());
  EXPECT_FALSE(h.opt吊筋数->Button(2)->isEnabled());
  EXPECT_EQ(h.lbl6101_3->text(), "l");
  EXPECT_EQ(Box("txt吊筋l")->text().trimmed(), "0.750");
  // The shape chosen back: the arrangement chosen comes back, its length
  // in view.
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  ShowPage(4);
  EXPECT_TRUE(h.Opt吊筋状態->Value(1));
  EXPECT_TRUE(h.fra吊筋状態1->isVisible());
  EXPECT_EQ(b.吊筋状態(), 1);
  // Two counterforts and six bars: the length is b1, never typed.
  ShowPage(1);
  ClickOption("opt扶壁数", 1);
  ShowPage(4);
  ClickOption("opt吊筋数", 2);
  EXPECT_EQ(h.lbl6101_3->text(), "b1");
  EXPECT_EQ(Box("txt吊筋l")->text(), "");
  EXPECT_FALSE(h.fra吊筋状態0->isEnabled());
  ClickOption("opt吊筋数", 1);
  EXPECT_EQ(h.lbl6101_3->text(), "l");
  EXPECT_EQ(Box("txt吊筋l")->text().trimmed(), "0.750");
  EXPECT_EQ(b.吊筋(吊筋項目::扶壁側設置幅), 0.75);
}

// The shape's options decide the hanging-bar page's rules, and a shape
// chosen back takes back the hanging-bar choices made for it. A run of
// copies of cases into the pages (new cases, and copies that keep what
// the pages held, the shape or the count changed) leaves the case and the
// hanging-bar page the same whether the shape page was built or not: the
// copies run twice with it not built, then once more with it built, each
// copy starting from what the one before left.
TEST_F(AllowablePagesOnFirstUse, HangingBarChoicesFollowTheShapeOfAPageNeverShown) {
  // The case, and the hanging-bar page as the engineer sees it, built:
  // the options selected and open, the boxes shown, the length box's name
  // and text.
  struct Seen {
    std::vector<double> values;
    std::vector<int> selected;
    std::vector<bool> open;
    QString lengthName, length;
    bool operator==(const Seen&) const = default;
  };
  auto copied = [&](const HangingCopy& c) {
    CopyHangingCase(P(), c);
    const DesignCase& b = P().Case();
    const PageHangingBars& h = *P().hanging;
    QWidget* page = P().sstRoot[InputPage::HangingBars];
    Seen seen{{double(b.形状種類()), double(b.NCounterfort()), double(b.吊筋数()), double(b.吊筋状態()),
               double(b.吊筋Dptn()), b.吊筋入力(吊筋項目::扶壁側設置幅)},
              {h.opt吊筋数->Selection(), h.Opt吊筋状態->Selection(), h.opt吊筋Dptn->Selection()},
              {},
              h.lbl6101_3->text(),
              h.txt吊筋l->text()};
    for (const QWidget* w : {static_cast<const QWidget*>(h.fra吊筋数), static_cast<const QWidget*>(h.opt吊筋数->Button(1)),
                             static_cast<const QWidget*>(h.opt吊筋数->Button(2)), static_cast<const QWidget*>(h.fra吊筋状態0),
                             static_cast<const QWidget*>(h.Opt吊筋状態->Button(1)), static_cast<const QWidget*>(h.fra5101_2),
                             static_cast<const QWidget*>(h.opt吊筋Dptn->Button(1))})
      seen.open.push_back(w->isEnabledTo(page));
    seen.open.push_back(!h.fra吊筋状態1->isHidden());
    seen.open.push_back(!h.fra吊筋状態2->isHidden());
    return seen;
  };
  std::vector<Seen> notBuilt;
  for (const HangingCopy& c : kHangingCopies) copied(c);
  for (const HangingCopy& c : kHangingCopies) notBuilt.push_back(copied(c));
  ASSERT_FALSE(P().shape.Built());
  // What the rules left: the inclined front wall's three bars on the
  // front-wall side, six bars along two counterforts spaced by b1.
  EXPECT_EQ(notBuilt[1].values[2], 0);
  EXPECT_FALSE(notBuilt[1].open[0]);
  EXPECT_EQ(notBuilt[2].lengthName, "b1");
  EXPECT_EQ(notBuilt[3].lengthName, "l");
  P().shape.BuildNow();
  for (std::size_t i = 0; i < std::size(kHangingCopies); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copied(kHangingCopies[i]), notBuilt[i]);
  }
}

// The footing's shear section, chosen on the check-position page, decides
// the allowable-stress footing grid: a case copied in with another choice
// lays the grids out again while that page was never shown.
TEST_F(AllowablePagesOnFirstUse, AFootingShearSectionOfAPageNeverShownLaysTheResultGridsOut) {
  OpenWholeCase();
  ASSERT_EQ(B().形状種類(), 0);
  // One counterfort.
  B().SetNCounterfort(0);
  for (const std::int16_t section : {0, 1, 0}) {
    SCOPED_TRACE(section);
    B().SetFcgSsw(section);
    P().ShowNewCase();
    ShowPage(5);
    ASSERT_EQ(PageState::CurrentPage, 5);
    EXPECT_FALSE(P().positions.Built());
    // The footing grid's item column is wider for the section off the root.
    EXPECT_EQ(P().rebar->grd鉄筋計算[2]->ColWidth(1), section == 1 ? 2300 : 1500);
  }
}

// A new case is refused for its first blank load: the status bar names
// its cell while the loads page is never built, in the words the cell's
// editor has there once the page is shown.
TEST_F(AllowablePagesOnFirstUse, ANewCaseNamesItsBlankLoadCellWithoutTheLoadsPage) {
  W().mnuNew->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  // A new case holds no seismic earth-pressure intensity.
  const std::string cell = "土 圧 地震時 強度(kN/m2) ①";
  EXPECT_EQ(P().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「" + cell + "」");
  ShowPage(2, 0);
  ASSERT_TRUE(P().loads.Built());
  PageState::Edit荷重土圧Cell(P(), 1, 1, 2);
  EXPECT_EQ(TypedInput::BoxName(P().loads->txt荷重土圧cell[1]).toStdString(), cell);
  EXPECT_EQ(P().stbMain->PanelText(1).toStdString(), "土圧荷重（地震時）が入力不足です。「" + cell + "」");
}

// The file's loads go through open and save untouched while the loads
// page was never built (page 0's switches, the panel below the pages and
// the other pages transferred), and the page shows them when it is first
// shown. The dynamic water pressure's boxes, on that page, are stored
// from there.
TEST_F(AllowablePagesOnFirstUse, LoadsOfAPageNeverShownAreSavedAsReadAndShownLater) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  ShowPage(1);
  ShowPage(3);
  ShowPage(4);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // The whole case's normal earth pressure: 0 kN/m2 at +0.5 m, 35 kN/m2
  // at -3.0 m; its dynamic water pressure's height 10 m.
  ShowPage(2, 0);
  EXPECT_TRUE(P().loads.Built());
  FlexGrid* g = P().loads->grd荷重土圧[0];
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->TextMatrix(1, 1), "0.500");
  EXPECT_EQ(g->TextMatrix(1, 2), "0.000");
  EXPECT_EQ(g->TextMatrix(2, 1), "-3.000");
  EXPECT_EQ(g->TextMatrix(2, 2), "35.000");
  ShowPage(2, 5);
  TextBox* height = Box("txt_dsu(1)");
  EXPECT_TRUE(height->isVisible());
  EXPECT_EQ(height->text().trimmed(), "10.000");
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
  // A box of the page built late is followed as the others.
  Enter(height, "12");
  EXPECT_EQ(B().DsHH(), 12.0);
  EXPECT_TRUE(OpenAsksToSave(true));
  Enter(height, "10");
  EXPECT_FALSE(OpenAsksToSave(false));
}

// The check pattern chosen on page 0 before the loads page was ever shown
// lays that page out when it is first shown: under 常時＋引き波時 the
// second earth-pressure grid is the pull-back one, its tab is open, the
// ground reaction's second column is headed 引波時, and the dynamic
// water pressure (a seismic load) is closed.
TEST_F(AllowablePagesOnFirstUse, APatternChosenOnPageZeroShowsWhenTheLoadsPageIsFirstShown) {
  OpenWholeCase();
  ClickOption("opt検討パターン", 2);
  ASSERT_FALSE(P().loads.Built());
  ShowPage(2, 0);
  EXPECT_TRUE(Find<QWidget>("fra引波考慮(1)")->isVisible());
  TabSet* tabs = P().sstRoot[2];
  EXPECT_TRUE(tabs->isTabEnabled(2));
  EXPECT_FALSE(tabs->isTabEnabled(5));
  EXPECT_EQ(P().loads->grd荷重地盤反力->TextMatrix(0, 3), "引波時");
  // The case as calculated reads the same pattern.
  EXPECT_EQ(B().検討パターン(), 2);
}

// The calculate command, given on page 0 with a load missing, sends the
// cursor to its cell on the loads page, never shown before: the page is
// built with the loads the case holds, the missing one blank.
TEST_F(AllowablePagesOnFirstUse, TheCheckSendsTheCursorToACellOfTheLoadsPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().Set荷重土圧(1, 16, Numerics::NoValue);
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"土圧荷重（常時）が入力不足です。\n「土 圧 常 時 強度(kN/m2) ②」"});
  EXPECT_EQ(PageState::CurrentPage, 2);
  FlexGrid* g = P().loads->grd荷重土圧[0];
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(std::make_pair(g->Row(), g->Col()), std::make_pair(2, 2));
  EXPECT_TRUE(P().loads->txt荷重土圧cell[0]->hasFocus());
  EXPECT_EQ(g->TextMatrix(2, 2), "");
  EXPECT_EQ(g->TextMatrix(2, 1), "-3.000");
  EXPECT_FALSE(P().rebar.Built());
}

// The file's bars go through open and save untouched while their page was
// never built, and the page shows them when it is first shown.
TEST_F(AllowablePagesOnFirstUse, BarsOfAPageNeverShownAreSavedAsReadAndShownLater) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  // The engineer works on page 1 and back on page 0, and saves (Ctrl+S).
  ShowPage(1);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NoPageBuiltLater());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // The whole case's first front-wall section: 200 mm land side, 250 mm
  // sea side.
  ShowPage(5, 0);
  EXPECT_TRUE(P().rebar.Built());
  EXPECT_FALSE(P().rebarLimitState.Built());
  TextBox* landPitch = Box("txt前壁鉄筋ピッチ(0)");
  ASSERT_NE(landPitch, nullptr);
  EXPECT_TRUE(landPitch->isVisible());
  EXPECT_EQ(landPitch->text().trimmed(), "200");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(4)").trimmed(), "250");
  // A box of the page built late is followed as the others: a pitch typed
  // makes the case changed, typed back unchanged.
  Enter("txt前壁鉄筋ピッチ(0)", "125");
  EXPECT_EQ(B().前壁鉄筋ピッチ(0), 125);
  EXPECT_TRUE(OpenAsksToSave(true));
  Enter("txt前壁鉄筋ピッチ(0)", "200");
  EXPECT_FALSE(OpenAsksToSave(false));
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
}

TEST_F(LimitStatePagesOnFirstUse, BarsOfAPageNeverShownAreSavedAsRead) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  ShowPage(2);
  ShowPage(0);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(P().loads.Built());
  EXPECT_FALSE(P().rebar.Built() || P().rebarLimitState.Built() || P().schematic.Built());
  EXPECT_EQ(FileBytes(wholeCase), written);
  // Shown under the limit-state method, page 5 is that method's page.
  ShowPage(5);
  EXPECT_TRUE(P().rebarLimitState.Built());
  EXPECT_FALSE(P().rebar.Built());
  EXPECT_TRUE(P().sstRoot[7]->isVisible());
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
}

// A case opened and left untouched is not changed by a page built when it
// is first shown: no save question, whichever pages were shown.
TEST_F(AllowablePagesOnFirstUse, AnUntouchedCaseStaysUnchangedWhenItsPagesAreFirstShown) {
  OpenWholeCase();
  EXPECT_FALSE(OpenAsksToSave(false));
  for (int page : {5, 6, 2, 1, 3, 4, 5, 2, 1, 0}) {
    SCOPED_TRACE(page);
    ShowPage(page);
    EXPECT_EQ(PageState::CurrentPage, page);
    EXPECT_FALSE(OpenAsksToSave(false));
  }
  EXPECT_TRUE(P().loads.Built());
  EXPECT_TRUE(P().rebar.Built());
  EXPECT_TRUE(P().schematic.Built());
}

TEST_F(AllowablePagesOnFirstUse, TabSetsShowTheirCaptionsWhenFirstReached) { TabSetsShowTheirCaptionsWhenFirstReached(); }

TEST_F(LimitStatePagesOnFirstUse, TabSetsShowTheirCaptionsWhenFirstReached) { TabSetsShowTheirCaptionsWhenFirstReached(); }

// The calculate command, given on page 0 with a bar missing, sends the
// cursor to its box on the reinforcement page, never shown before: the
// page is built, shown with the bars the case holds, and the box takes
// what is typed.
TEST_F(AllowablePagesOnFirstUse, TheCheckSendsTheCursorToABoxOfAPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().Set前壁鉄筋ピッチ海側(0, 0);
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"前壁の設計 海側 断面①の鉄筋ピッチが未入力です！"});
  EXPECT_EQ(PageState::CurrentPage, 5);
  EXPECT_TRUE(P().sstRoot[5]->isVisible());
  EXPECT_EQ(P().sstRoot[5]->Tab(), 0);
  TextBox* box = Box("txt前壁鉄筋ピッチ(4)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().trimmed(), "");
  EXPECT_EQ(Text("txt前壁鉄筋ピッチ(0)").trimmed(), "200");
  // The engineer types the missing pitch and leaves the box: the case
  // takes it and passes.
  Enter(box, "250");
  EXPECT_EQ(B().前壁鉄筋ピッチ海側(0), 250);
  EXPECT_TRUE(P().tlbItem->ButtonEnabled(7));
}

// The same under the limit-state method: its own reinforcement page is
// built, shown on the member's tab with the cursor in the box.
TEST_F(LimitStatePagesOnFirstUse, TheCheckSendsTheCursorToABoxOfAPageNeverShown) {
  OpenWholeCase();
  ASSERT_TRUE(NoPageBuiltLater());
  B().FrontWallBarPitch[0][1] = 0;
  W().mnuCalRun->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<std::string>{"前壁(海側) 断面①の鉄筋ピッチが未入力です！"});
  EXPECT_EQ(PageState::CurrentPage, 5);
  EXPECT_TRUE(P().rebarLimitState.Built());
  EXPECT_FALSE(P().rebar.Built());
  EXPECT_TRUE(P().sstRoot[7]->isVisible());
  EXPECT_EQ(P().sstRoot[7]->Tab(), 1);
  TextBox* box = Box("txtFlexLimitState_Mae2(0)");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(box->isVisible());
}

}  // namespace
