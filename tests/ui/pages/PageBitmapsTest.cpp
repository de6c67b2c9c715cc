// The pages with the bitmaps the build draws: under every shape type,
// counterfort count, layer count and hanging-bar combination the picture
// box the page names shows its file, filling the box.
#include <gtest/gtest.h>

#include "design/Session.h"
#include "ui/controls/PictureBox.h"
#include "ui/pages/PagesFixture.h"
#include "ui/sketch/PageBitmapNames.h"

namespace {

class PageBitmapsShown : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    Session::ImageFolder = PageBitmapFiles::Folder();
  }

  void ExpectShows(const char* box, const std::string& file, const std::string& at) {
    auto* p = Find<PictureBox>(box);
    ASSERT_TRUE(p->HasPicture()) << box << " " << at;
    const QImage expected = PageBitmapFiles::Load(file);
    ASSERT_FALSE(expected.isNull()) << file;
    EXPECT_TRUE(p->Picture() == expected) << box << " should show " << file << " " << at;
    EXPECT_EQ(p->Picture().size(), p->size()) << file << " fills " << box;
  }

  // The shape and counterfort count chosen on the shape page, with a
  // footing for the shape types that have one.
  void ChooseShape(int shape, int counterforts) {
    ShowPage(1);
    ClickOption("opt形状種類", 3);
    ClickOption("opt扶壁数", counterforts);
    ClickOption("opt形状種類", shape);
    Box("txt寸法フーチング長")->setText("   1.000");
  }
};

TEST_F(PageBitmapsShown, ShapePageByShapeTypeAndCounterforts) {
  struct Case {
    int shape, counterforts;
    const char* file;
  };
  const Case cases[] = {{0, 0, "VTLK_1.bmp"}, {1, 0, "VTLK_2.bmp"}, {2, 0, "VTLK_3.bmp"}, {3, 0, "VTLK_4.bmp"},
                        {0, 1, "VTLK_5.bmp"}, {1, 1, "VTLK_6.bmp"}, {2, 1, "VTLK_3.bmp"}, {3, 1, "VTLK_7.bmp"}};
  for (const Case& c : cases) {
    ChooseShape(c.shape, c.counterforts);
    ExpectShows("pic一般形状", c.file, std::to_string(c.shape) + "/" + std::to_string(c.counterforts));
  }
}

TEST_F(PageBitmapsShown, LevelsAndCheckPositionsByShapeType) {
  const std::pair<int, int> shapes[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}};
  for (const auto& [shape, n] : shapes) {
    for (int counterforts : {0, 1}) {
      ChooseShape(shape, counterforts);
      const std::string at = std::to_string(shape) + "/" + std::to_string(counterforts);
      ShowPage(0);
      ExpectShows("pic形状寸法", "keijyo_" + std::to_string(n) + ".bmp", at);
      ShowPage(3);
      ExpectShows("Pic検討位置", "kentou_" + std::to_string(n) + ".bmp", at);
    }
  }
}

TEST_F(PageBitmapsShown, EarthPressurePointsByCount) {
  ShowPage(2, 0);
  for (int n : {2, 3, 4, 5}) {
    Enter(Box("txt荷重土圧層数(0)"), QString::number(n));
    ExpectShows("picKajyu(0)", "doatu_" + std::to_string(n) + ".bmp", "count " + std::to_string(n));
  }
}

TEST_F(PageBitmapsShown, TheOtherLoadTabsShowTheirSketches) {
  // Tab 5 (dynamic water) has no picture; tab 6 shows pic荷重(5).
  const std::pair<int, int> tabs[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}};
  for (const auto& [tab, n] : tabs) {
    ShowPage(2, tab);
    ExpectShows(("picKajyu(" + std::to_string(n) + ")").c_str(), "kajyu_" + std::to_string(n) + ".bmp",
                "tab " + std::to_string(tab));
  }
}

TEST_F(PageBitmapsShown, EveryHangingBarCombination) {
  struct Case {
    int counterforts, count, state;  // state -1: forced by the page
    const char* code;
  };
  const Case cases[] = {{0, 0, 0, "130"},  {0, 0, 1, "131"}, {0, 1, -1, "140"}, {1, 0, -1, "230"},
                        {1, 1, 0, "240"},  {1, 1, 1, "241"}, {1, 2, -1, "260"}};
  const std::pair<int, const char*> shapes[] = {{0, "A"}, {1, "B"}, {3, "C"}};
  for (const auto& [shape, letter] : shapes) {
    for (const Case& c : cases) {
      ChooseShape(shape, c.counterforts);
      ShowPage(4);
      ClickOption("opt吊筋数", c.count);
      if (c.state >= 0) ClickOption("Opt吊筋状態", c.state);
      ExpectShows("pic吊筋", std::string("TR_") + c.code + letter + ".BMP", std::to_string(shape));
    }
    // Six bars kept when the shape page goes back to one counterfort.
    ChooseShape(shape, 1);
    ShowPage(4);
    ClickOption("opt吊筋数", 2);
    ShowPage(1);
    ClickOption("opt扶壁数", 0);
    ShowPage(4);
    ExpectShows("pic吊筋", std::string("TR_160") + letter + ".BMP", std::to_string(shape));
  }
  // The inclined wall: three bars, with either arrangement left selected
  // from before.
  for (int state : {0, 1}) {
    ChooseShape(0, 0);
    ShowPage(4);
    ClickOption("opt吊筋数", 0);
    ClickOption("Opt吊筋状態", state);
    ChooseShape(2, 0);
    ShowPage(4);
    ExpectShows("pic吊筋", "TR_13" + std::to_string(state) + "D.BMP", "inclined");
  }
}

}  // namespace
