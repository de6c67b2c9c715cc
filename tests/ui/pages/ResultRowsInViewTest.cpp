// Every row of every result grid of the reinforcement page can be seen:
// at the start-up size of 800 x 600 and in a larger window, under both
// methods, every shape type, one and two counterforts and every option that
// adds rows, the last row of each grid on each member tab lies within the
// page, or the page's scroll bar, dragged to its end, brings it in.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <string>
#include <vector>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/controls/FlexGrid.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PagesFixture.h"

namespace {

class ResultRowsInView : public PagesFixture {
 protected:
  void TearDown() override {
    Session::CurrentCase().Installation().fourthAllowRow = 0;
    PagesFixture::TearDown();
  }

  // The part of the grid's last row that the grid and every frame around
  // it up to the tab page leave in view, in the page's coordinates, and the
  // row whole.
  static std::pair<QRect, QRect> LastRow(FlexGrid* g, QWidget* page) {
    const int last = g->Rows() - 1;
    QRect row = g->visualRect(g->model()->index(last, 0));
    row.setLeft(0);
    const QRect whole(g->viewport()->mapTo(page, row.topLeft()), row.size());
    QRect seen = row.intersected(g->viewport()->rect());
    for (QWidget* w = g->viewport(); w != page; w = w->parentWidget())
      seen = seen.translated(w->pos()).intersected(w->parentWidget()->rect());
    return {seen, whole};
  }

  // The scroll bar of the page's scrolling frame, if it has one.
  static QScrollBar* PageScrollBar(FlexGrid* g, QWidget* page) {
    for (QWidget* w = g; w && w != page; w = w->parentWidget())
      if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area != g) return area->verticalScrollBar();
    return nullptr;
  }

  // Every grid shown on every tab of the reinforcement page in view.
  void ExpectLastRowsSeen(const std::string& where) {
    ShowPage(5);
    TabSet* tabs = Pages().TabSetOf(5);
    ASSERT_TRUE(tabs->isVisible()) << where;
    int grids = 0;
    for (int t = 0; t < tabs->Tabs(); ++t) {
      if (!tabs->TabEnabled(t) || !tabs->TabVisible(t)) continue;
      tabs->SetTab(t);
      GuiSupport::ProcessEvents();
      QWidget* page = tabs->currentWidget();
      for (FlexGrid* g : page->findChildren<FlexGrid*>()) {
        if (!g->isVisible()) continue;
        ++grids;
        const std::string what = where + " tab " + std::to_string(t) + " " + g->objectName().toStdString() + " row " +
                                 std::to_string(g->Rows() - 1) + " \"" + g->TextMatrix(g->Rows() - 1, 0).toStdString() +
                                 "\"";
        auto [seen, whole] = LastRow(g, page);
        if (seen == whole.intersected(page->rect()) && page->rect().contains(whole)) continue;
        QScrollBar* bar = PageScrollBar(g, page);
        ASSERT_NE(bar, nullptr) << what << ": below the page, and no scroll bar";
        ASSERT_TRUE(bar->isVisible()) << what << ": below the page, and no scroll bar";
        bar->setValue(bar->maximum());
        GuiSupport::ProcessEvents();
        std::tie(seen, whole) = LastRow(g, page);
        EXPECT_TRUE(page->rect().contains(whole) && seen == whole) << what << ": the scroll bar does not reach it";
        bar->setValue(0);
        GuiSupport::ProcessEvents();
      }
    }
    EXPECT_GT(grids, 0) << where;
  }
};

TEST_F(ResultRowsInView, TheLastRowOfEveryGridUnderEveryOption) {
  DesignCase& c = Session::CurrentCase();
  struct Options {
    bool chloride, concrete, shear, fishing, fourth;
  };
  // The options that add rows, alone and together; the other shape types,
  // and the larger window, with all of them (the options add the same rows
  // to every shape type, and the tab sets keep their size).
  const std::vector<Options> limitState = {
      {false, false, false, false, false}, {true, false, false, false, false}, {false, true, false, false, false},
      {true, true, false, false, false},   {false, false, true, false, false}, {false, false, false, true, false},
      {true, true, true, true, false}};
  const std::vector<Options> allowable = {{false, false, false, false, false}, {false, false, false, true, true}};
  for (const QSize size : {QSize(800, 600), QSize(1280, 1024)}) {
    W().resize(size);
    GuiSupport::ProcessEvents();
    const bool larger = size.height() > 600;
    for (int method : {0, 1}) {
      const std::vector<Options>& options = method == 1 ? limitState : allowable;
      for (int shape = 0; shape < (larger ? 1 : 4); ++shape) {
        for (int counterforts : {1, 2}) {
          // The inclined wall takes one counterfort (the shape page shows no
          // other, the check refuses two).
          if (shape == 2 && counterforts == 2) continue;
          for (std::size_t k = larger || shape > 0 ? options.size() - 1 : 0; k < options.size(); ++k) {
            const Options& o = options[k];
            ValidCase(c);
            c.Set設計手法(static_cast<std::int16_t>(method));
            c.Set形状種類(static_cast<std::int16_t>(shape));
            c.SetNCounterfort(static_cast<std::int16_t>(counterforts - 1));
            c.Set寸法(寸法項目::扶壁間長, 1.0);  // the distance of two counterforts
            c.Set寸法(寸法項目::張出長, 0.5);  // and to their centres from the ends: B = Bb + 2 Ba
            c.Set寸法(寸法項目::前壁鉛直部高, 0.0);  // the inclined wall leaning from its foot
            c.Set検討扶壁(0, 1.0);
            c.Set検討扶壁(1, 2.0);
            c.SetFcgSsw(1);
            c.Set示方Sw(o.chloride ? 1 : 0);
            c.SetK2007Sw(o.concrete ? 1 : 0);
            c.SetSdGsw(o.shear ? 1 : 0);
            c.Set設計基準仕様(o.fishing ? 1 : 0);
            Session::CurrentCase().Installation().fourthAllowRow = o.fourth ? 1 : 0;
            DataToForm(Pages());
            // The option file's rows are in force from the first layout on.
            Pages().LayOutResultGrids();
            const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                      " method " + std::to_string(method) + " shape " + std::to_string(shape) + " " +
                                      std::to_string(counterforts) + " counterforts, options " +
                                      std::to_string(o.chloride) + std::to_string(o.concrete) +
                                      std::to_string(o.shear) + std::to_string(o.fishing) + std::to_string(o.fourth);
            ExpectLastRowsSeen(where);
            // The options' rows are there.
            if (method == 1)
              EXPECT_EQ(Find<FlexGrid>("GBM_fhk")->Rows(), (o.shear ? 11 : 8) + o.chloride + o.concrete) << where;
            else
              EXPECT_EQ(Find<FlexGrid>("grd鉄筋計算(0)")->Rows(), (c.NCounterfort() == 0 ? 18 : 19) + o.fourth) << where;
            ShowPage(0);
          }
        }
      }
    }
  }
}

}  // namespace
