// What a page does when it is entered or its tab changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "support/ValidCase.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/StatusPanels.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageSchematic.h"
#include "ui/pages/PagesFixture.h"
#include "ui/sketch/CanvasWidget.h"

namespace {

class Refresh : public PagesFixture {
 protected:
  DesignCase& B() { return Session::CurrentCase(); }
};

TEST_F(Refresh, LoadPageTabsFollowTheDesignConditions) {
  struct Case {
    int method, pattern, uplift, dynamicWater;
    bool tabs[7];
    const char* caseLabel;
  };
  const Case cases[] = {
      {0, 0, 1, 1, {true, true, false, true, false, false, false}, nullptr},
      {0, 1, 0, 1, {true, true, false, true, false, true, false}, "地震時"},
      {0, 1, 0, 0, {true, true, false, true, false, false, false}, "地震時"},
      {0, 2, 1, 1, {true, true, true, true, true, false, false}, "引き波時"},
      {0, 2, 0, 1, {true, true, true, true, false, false, false}, "引き波時"},
      {1, 1, 0, 1, {true, true, false, true, false, true, true}, "地震時"},
  };
  for (const Case& c : cases) {
    ShowPage(0, 0);
    ClickOption("opt設計手法", c.method);
    ClickOption("opt検討パターン", c.pattern);
    Find<CheckBox>("chk負の揚圧考慮")->SetValue(c.uplift);
    ClickOption("opt_dsu", c.dynamicWater);
    ShowPage(2);
    for (int t = 0; t < 7; ++t)
      EXPECT_EQ(Pages().sstRoot[2]->TabEnabled(t), c.tabs[t])
          << "tab " << t << " " << c.method << c.pattern << c.uplift << c.dynamicWater;
    if (c.caseLabel) {
      EXPECT_EQ(Find<QLabel>("lbl_3001(12)")->text(), c.caseLabel);
      EXPECT_EQ(Find<QLabel>("lbl_3001(15)")->text(), c.caseLabel);
    }
  }
  // Only the frame of the selected tab takes input.
  Pages().sstRoot[2]->SetTab(3);
  for (int t = 0; t < 7; ++t) EXPECT_EQ(Find<QWidget>(QString("fra3000(%1)").arg(t))->isEnabled(), t == 3) << t;
}

TEST_F(Refresh, DesignConditionsFramesFollowTheTab) {
  ShowPage(0, 1);
  EXPECT_FALSE(Find<QWidget>("fra1000(0)")->isEnabled());
  EXPECT_TRUE(Find<QWidget>("fra1000(1)")->isEnabled());
  Pages().sstRoot[0]->SetTab(0);
  EXPECT_TRUE(Find<QWidget>("fra1000(0)")->isEnabled());
  EXPECT_FALSE(Find<QWidget>("fra1000(1)")->isEnabled());
}

TEST_F(Refresh, TheSchematicPageChecksTheCaseFirst) {
  // A case the check refuses keeps the page closed: the page shown stays,
  // with no message, and the status bar says why.
  B().Set検討パターン(0);
  DataToForm(Pages());
  ShowPage(3);
  ShowPage(6);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(PageState::CurrentPage, 3);
  EXPECT_FALSE(Pages().sstRoot[6]->isVisible());
  EXPECT_EQ(Pages().stbMain->PanelText(1), "天端高が未入力です！");

  ValidCase(B());
  DataToForm(Pages());
  struct Case {
    int pattern;
    const char* second;
    bool secondOpen;
  };
  const Case cases[] = {{1, "荷重模式図（地震時)", true}, {2, "荷重模式図（引き波時)", true}, {0, "", false}};
  for (const Case& c : cases) {
    B().Set検討パターン(c.pattern);
    DataToForm(Pages());
    platform->ui.messages.clear();
    ShowPage(1);
    ShowPage(6);
    ASSERT_EQ(PageState::CurrentPage, 6) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(Pages().sstRoot[6]->TabCaption(0), "荷重模式図（常時)");
    EXPECT_EQ(Pages().sstRoot[6]->TabCaption(1), c.second);
    EXPECT_EQ(Pages().sstRoot[6]->TabEnabled(1), c.secondOpen);
    EXPECT_TRUE(Pages().sstRoot[6]->TabVisible(1));
  }
}

// A canvas that holds anything but its black background has a sketch on it.
bool HasDrawing(const CanvasWidget& c) {
  const QImage& img = c.Image();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (c.PixelColour(x, y) != 0) return true;
  return false;
}

TEST_F(Refresh, TheSchematicPageSketchesTheCaseOnTheTabShown) {
  ValidCase(B());
  B().Set検討パターン(1);
  DataToForm(Pages());
  CanvasWidget* normal = Pages().schematic->picGeneral[0];
  CanvasWidget* second = Pages().schematic->picGeneral[1];
  ShowPage(6);
  ASSERT_EQ(PageState::CurrentPage, 6);
  EXPECT_TRUE(HasDrawing(*normal));
  EXPECT_FALSE(HasDrawing(*second)) << "the second case is drawn when its tab is shown";
  Pages().sstRoot[6]->setCurrentIndex(1);
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(HasDrawing(*second));

  // An invalid case closes the page: nothing is drawn and the page shown
  // stays.
  Pages().sstRoot[6]->setCurrentIndex(0);
  ShowPage(1);
  normal->ClearPicture();
  B().Set寸法(寸法項目::全高さ, 1e-10);
  DataToForm(Pages());
  ShowPage(6);
  EXPECT_EQ(PageState::CurrentPage, 1);
  EXPECT_FALSE(HasDrawing(*normal));
}

// The limit-state negative uplift and the fixed-beam switch stand right
// below the pages: at the start-up size the window scrolls down to them; in
// a window tall enough they are seen at once, at its bottom, and the pages
// take the height between.
TEST_F(Refresh, TheLimitStateUpliftStandsBelowThePagesAndIsReachedByScrolling) {
  QWidget* wakugai = Find<QWidget>("frmWakugai");
  QWidget* fixedBeams = Find<QWidget>("chk扶壁二枚単純ばりSw");
  auto* scroll = Find<QScrollArea>("scrPages");
  const int pagesBottom = Pages().sstRoot[0]->geometry().bottom();
  EXPECT_GT(wakugai->y(), pagesBottom);
  EXPECT_LT(wakugai->y(), pagesBottom + 20) << "right below the pages";
  EXPECT_GT(fixedBeams->y(), wakugai->geometry().bottom());
  EXPECT_TRUE(fixedBeams->visibleRegion().isEmpty()) << "below the window at its start-up size";
  QScrollBar* bar = scroll->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  GuiSupport::ProcessEvents();
  EXPECT_EQ(fixedBeams->visibleRegion().boundingRect(), fixedBeams->rect()) << "scrolled down to";
  EXPECT_EQ(wakugai->visibleRegion().boundingRect(), wakugai->rect());
  W().resize(800, 1000);
  GuiSupport::ProcessEvents();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(wakugai->visibleRegion().boundingRect(), wakugai->rect());
  EXPECT_EQ(fixedBeams->visibleRegion().boundingRect(), fixedBeams->rect());
  // The pages take the height the window gives, the panel right below them
  // at the bottom of the frame.
  const int tallerBottom = Pages().sstRoot[0]->geometry().bottom();
  EXPECT_GT(tallerBottom, pagesBottom + 200) << "the pages take the height";
  EXPECT_GT(wakugai->y(), tallerBottom);
  EXPECT_LT(wakugai->y(), tallerBottom + 20) << "right below the pages";
  EXPECT_LE(fixedBeams->geometry().bottom(), scroll->viewport()->height());
  EXPECT_GT(fixedBeams->geometry().bottom(), scroll->viewport()->height() - 20) << "no room left empty below";
}

// Bitmaps in the image folder, each as wide as its number.
class RefreshWithBitmaps : public Refresh {
 protected:
  void SetUp() override {
    Refresh::SetUp();
    for (int n = 1; n <= 3; ++n) {
      Bitmap("keijyo_" + std::to_string(n) + ".bmp", n);
      Bitmap("kentou_" + std::to_string(n) + ".bmp", 10 + n);
    }
    for (int n = 2; n <= 5; ++n) Bitmap("doatu_" + std::to_string(n) + ".bmp", 20 + n);
    Bitmap("TR_140A.BMP", 30);
  }
};

TEST_F(RefreshWithBitmaps, EachPageShowsTheBitmapOfItsOptions) {
  const std::pair<int, int> shapes[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}};
  for (const auto& [shape, n] : shapes) {
    ShowPage(1);
    ClickOption("opt形状種類", shape);
    Box("txt寸法フーチング長")->setText("1");  // a footing for the types that have one
    ShowPage(0);
    EXPECT_EQ(PictureWidth("pic形状寸法"), n) << shape;
    ShowPage(3);
    EXPECT_EQ(PictureWidth("Pic検討位置"), 10 + n) << shape;
  }
  // The layer sketch follows the count that changed last.
  ShowPage(2, 0);
  Enter(Box("txt荷重土圧層数(1)"), "4");
  EXPECT_EQ(PictureWidth("picKajyu(0)"), 24);
  Enter(Box("txt荷重土圧層数(0)"), "5");
  EXPECT_EQ(PictureWidth("picKajyu(0)"), 25);
  // The hanging-bar sketch by the stored shape: one counterfort, four bars.
  ShowPage(1);
  ClickOption("opt形状種類", 0);
  Box("txt寸法フーチング長")->setText("1");
  ShowPage(4);
  ClickOption("opt吊筋数", 1);
  EXPECT_EQ(PictureWidth("pic吊筋"), 30);
  ClickOption("opt吊筋数", 0);
  EXPECT_EQ(PictureWidth("pic吊筋"), 0) << "no sketch installed for three bars";
}

}  // namespace
