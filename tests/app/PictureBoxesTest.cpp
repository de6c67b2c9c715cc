// No picture box the engineer can see stands empty: from the first screen
// on, on every page and tab, under both design methods, both second-case
// patterns, every shape type and both counterfort counts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageTransfer.h"
#include "ui/sketch/PageBitmapNames.h"

namespace {

class PictureBoxes : public MainWindowFixture {
 protected:
  PictureBoxes() { startInSetUp = false; }

  void SetUp() override {
    MainWindowFixture::SetUp();
    // The bitmaps the build drew, in place before the program starts.
    Session::ImageFolder = PageBitmapFiles::Folder();
    StartWindow();
    W().show();
    QApplication::processEvents();
  }

  // The visible boxes, each of which must show a picture.
  int ExpectVisibleBoxesFilled(const std::string& at) {
    int visible = 0;
    for (PictureBox* box : W().findChildren<PictureBox*>()) {
      if (!box->isVisible()) continue;
      ++visible;
      EXPECT_TRUE(box->HasPicture()) << box->objectName().toStdString() << " empty " << at;
    }
    return visible;
  }

  void ClickPage(int page) {
    Pages().tlbItem->Button(page + 1)->trigger();
    QApplication::processEvents();
  }
};

TEST_F(PictureBoxes, TheFirstScreenShowsTheDesignConditionsPicture) {
  ASSERT_TRUE(W().isVisible());
  EXPECT_EQ(ExpectVisibleBoxesFilled("at start-up"), 1);
  // The page's own button again: the page stays as it is, picture and all.
  ClickPage(0);
  EXPECT_EQ(ExpectVisibleBoxesFilled("after 設計条件 again"), 1);
}

TEST_F(PictureBoxes, EveryPageAndTabUnderEveryShapeMethodAndPattern) {
  DesignCase& c = Session::CurrentCase();
  ValidCase(c);
  c.Set寸法(寸法項目::前壁水平距離, 0.5);
  c.Set寸法(寸法項目::前壁鉛直部高, 1.0);
  c.Set寸法(寸法項目::扶壁間長, 1.2);
  c.Set寸法(寸法項目::張出長, 0.4);
  c.Set揚圧力考慮(true);
  c.SetDsSw(1);
  c.SetDsLv(0.0), c.SetDsHH(10.0), c.SetDsKh(0.1);  // the dynamic water's level, depth and coefficient
  int boxesSeen = 0, boxesExpected = 0;
  for (int method : {0, 1}) {
    for (int pattern : {1, 2}) {
      for (int shape = 0; shape < 4; ++shape) {
        for (int counterforts : {0, 1}) {
          if (shape == 2 && counterforts == 1) continue;  // the inclined wall has one
          c.Set設計手法(static_cast<std::int16_t>(method));
          c.Set検討パターン(static_cast<std::int16_t>(pattern));
          c.Set形状種類(static_cast<std::int16_t>(shape));
          c.SetNCounterfort(static_cast<std::int16_t>(counterforts));
          c.Set寸法(寸法項目::フーチング長, shape == 0 || shape == 1 ? 1.0 : 0.0);
          DataToForm(Pages());
          // A box on the pages of design conditions, shape, check positions
          // and hanging bars; on the load page's tabs of earth pressure,
          // residual water and ground reaction, with the pull-back wave and
          // the uplift under their pattern and the loads on the base slab
          // under the limit-state method.
          boxesExpected += 7 + (pattern == 2 ? 2 : 0) + method;
          const std::string at = "method " + std::to_string(method) + " pattern " + std::to_string(pattern) +
                                 " shape " + std::to_string(shape) + " counterforts " +
                                 std::to_string(counterforts);
          for (int page = 0; page < InputPages::kPages; ++page) {
            ClickPage(page);
            TabSet* tabs = Pages().TabSetOf(page);
            if (!tabs->isVisible()) continue;  // a page the case cannot open yet
            for (int t = 0; t < tabs->Tabs(); ++t) {
              if (!tabs->TabEnabled(t) || !tabs->TabVisible(t)) continue;
              tabs->SetTab(t);
              QApplication::processEvents();
              boxesSeen += ExpectVisibleBoxesFilled(at + " page " + std::to_string(page) + " tab " +
                                                    std::to_string(t));
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(boxesSeen, boxesExpected);
}

}  // namespace
