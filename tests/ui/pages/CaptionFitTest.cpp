// At the start-up size of 800 x 600 every caption of the input pages is
// shown whole: each label, option button, check box, frame title and
// command button is wide enough for its text in its own font, and stands
// inside its frame and the page, under no frame or field stacked over it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <set>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/CaptionChecks.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PagesFixture.h"
#include "support/CaseCheck.h"

namespace {

class CaptionFit : public PagesFixture {
 protected:
  static void ExpectCaptionsFit(QWidget* page, const std::string& where) {
    CaptionChecks::ExpectCaptionsFit(page, where);
  }
};

TEST_F(CaptionFit, EveryCaptionOfEveryPageAndTabFitsUnderBothMethodsAndEveryShapeType) {
  ASSERT_EQ(W().size(), QSize(800, 600));
  DesignCase& c = Session::CurrentCase();
  // (tab set, tab) looked at under each method.
  std::set<std::pair<int, int>> seen[2];
  for (int method : {0, 1}) {
    for (int shape = 0; shape < 4; ++shape) {
      // The seismic pattern with one counterfort, the pull-back pattern with
      // two (where the shape type has them), with uplift: every tab opens.
      for (int pattern : {1, 2}) {
        ValidCase(c);
        c.Set設計手法(method);
        c.Set形状種類(shape);
        c.Set検討パターン(pattern);
        c.SetNCounterfort(pattern - 1);
        c.Set寸法(寸法項目::扶壁間長, 1.0);  // Bb, the distance of two counterforts
        c.Set寸法(寸法項目::張出長, 0.5);  // Ba, to a counterfort's centre: B = Bb + 2 Ba
        c.Set寸法(寸法項目::前壁鉛直部高, 0.0);  // the inclined wall leaning from its foot
        c.Set揚圧力考慮(true);
        c.SetDsSw(1);
        c.SetDsLv(0.0), c.SetDsHH(10.0), c.SetDsKh(0.1);  // the dynamic water's level, depth and coefficient
        for (int i = 0; i < 4; ++i) c.Set荷重土圧(i, 64, 10.0 * i);
        DataToForm(Pages());
        for (int page = 0; page < InputPages::kPages; ++page) {
          ASSERT_TRUE(Pages().tlbItem->ButtonEnabled(page + 1)) << "the case opens every page: " << RefusalOf(c).message;
          ShowPage(page);
          TabSet* tabs = Pages().TabSetOf(page);
          ASSERT_TRUE(tabs->isVisible()) << page << " " << (Messages().empty() ? "" : Messages().back());
          const int set = int(std::find(Pages().sstRoot.begin(), Pages().sstRoot.end(), tabs) - Pages().sstRoot.begin());
          for (int t = 0; t < tabs->Tabs(); ++t) {
            if (!tabs->TabEnabled(t) || !tabs->TabVisible(t)) continue;
            tabs->SetTab(t);
            GuiSupport::ProcessEvents();
            ExpectCaptionsFit(tabs->currentWidget(), "method " + std::to_string(method) + " shape " +
                                                         std::to_string(shape) + " pattern " +
                                                         std::to_string(pattern) + " tab set " +
                                                         std::to_string(set) + "/" + std::to_string(t));
            seen[method].insert({set, t});
          }
        }
      }
    }
  }
  // The captions outside the tab sets are those of the two groups that
  // stand below the client area on purpose, reached by enlarging the
  // window.
  QWidget* const wakugai = Find("frmWakugai");
  QWidget* const fixedBeam = Find("chk扶壁二枚単純ばりSw");
  const auto underATabSet = [&](QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
      if (std::find(Pages().sstRoot.begin(), Pages().sstRoot.end(), p) != Pages().sstRoot.end()) return true;
    return false;
  };
  for (QWidget* w : W().findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
    if (underATabSet(w) || w == fixedBeam || wakugai->isAncestorOf(w) || !W().centralWidget()->isAncestorOf(w))
      continue;
    ADD_FAILURE() << "a caption outside the pages: " << w->objectName().toStdString();
  }

  for (int method : {0, 1}) {
    std::set<std::pair<int, int>> every;
    for (int set : {0, 1, 2, 3, 4, method == 0 ? 5 : 7, 6})
      for (int t = 0; t < Pages().sstRoot[set]->Tabs(); ++t) every.insert({set, t});
    if (method == 0) {
      // The limit-state factors and the front-wall friction of the
      // limit-state method.
      every.erase({0, 2});
      every.erase({2, 6});
    }
    EXPECT_EQ(seen[method], every) << "method " << method;
  }
}

}  // namespace
