// An option chosen and chosen back brings back what the engineer typed or
// chose in what it hid or decided: the case stores what the chosen options
// read, the pages keep the rest while the case is open, and a new case
// forgets it.
#include <gtest/gtest.h>

#include <functional>

#include "design/DesignCase.h"
#include "support/ValidCase.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/PageLoads.h"
#include "ui/pages/PagesFixture.h"

namespace {

class OptionRoundTrip : public PagesFixture {
 protected:
  static DesignCase& B() { return Session::CurrentCase(); }
  bool Selected(const QString& group, int index) {
    return Find<QAbstractButton>(group + "(" + QString::number(index) + ")")->isChecked();
  }
  // Away to another page and back: the pages go into the case and the case
  // comes back into the pages.
  void PageSwitch(int page) {
    ShowPage(page == 0 ? 1 : 0);
    ShowPage(page);
  }
  // Types text into the cell of the earth-pressure grid of the normal case
  // through its editor, as a click into the cell and Enter do.
  void TypeCell(int row, int col, const QString& text) {
    FlexGrid* g = Pages().loads->grd荷重土圧[0];
    GuiSupport::Click(g->viewport(), g->visualRect(g->model()->index(row, col)).center());
    TextBox* editor = Pages().loads->txt荷重土圧cell[0];
    TypeInto(editor, text);
    PressEnter(editor);
  }
};

// Each trip: the values typed or chosen, the option that takes them away
// (a page switch between: the case then stores the option's own value),
// and the option chosen back.
TEST_F(OptionRoundTrip, BringsBackWhatTheOptionHid) {
  struct Trip {
    const char* name;
    int page;
    std::function<void()> type, away, back;
    std::function<void()> storedAway;  // what the case holds while away
    std::function<void()> shownBack;   // what the pages show once back
    std::function<void()> storedBack;  // what the case holds once back
  };
  const Trip trips[] = {
      {"a shape with a footing, one without, the first again", 1,
       [&] {
         ClickOption("opt形状種類", 0);
         Enter("txt寸法フーチング長", "1.3");
         Enter("txt寸法フーチング厚", "0.5");
         Enter("txt寸法フーチングハンチ", "0.2");
       },
       [&] { ClickOption("opt形状種類", 3); }, [&] { ClickOption("opt形状種類", 0); },
       [&] {
         for (int item : {7, 8, 9}) EXPECT_EQ(B().寸法(static_cast<寸法項目>(item)), 0.0) << item;
       },
       [&] {
         EXPECT_EQ(Text("txt寸法フーチング長"), "   1.300");
         EXPECT_EQ(Text("txt寸法フーチング厚"), "   0.500");
         EXPECT_EQ(Text("txt寸法フーチングハンチ"), "   0.200");
       },
       [&] {
         EXPECT_EQ(B().寸法(寸法項目::フーチング長), 1.3);
         EXPECT_EQ(B().寸法(寸法項目::フーチング厚), 0.5);
         EXPECT_EQ(B().寸法(寸法項目::フーチングハンチ), 0.2);
       }},
      {"two counterforts, the inclined front wall, a vertical one again", 1,
       [&] {
         ClickOption("opt形状種類", 1);
         ClickOption("opt扶壁数", 1);
         Enter("txtFhkL", "2.4");
         Enter("txtFhkA", "0.6");
       },
       [&] { ClickOption("opt形状種類", 2); }, [&] { ClickOption("opt形状種類", 1); },
       [&] { EXPECT_EQ(B().NCounterfort(), 0); },
       [&] {
         EXPECT_TRUE(Selected("opt扶壁数", 1));
         EXPECT_EQ(Text("txtFhkL"), "   2.400");
         EXPECT_TRUE(Box("txtFhkL")->isEnabled());
       },
       [&] {
         EXPECT_EQ(B().NCounterfort(), 1);
         EXPECT_EQ(B().寸法(寸法項目::扶壁間長), 2.4);
         EXPECT_EQ(B().寸法(寸法項目::張出長), 0.6);
       }},
      {"the pull-back pattern, the limit-state method, the allowable stress method again", 0,
       [&] { ClickOption("opt検討パターン", 2); }, [&] { ClickOption("opt設計手法", 1); },
       [&] { ClickOption("opt設計手法", 0); }, [&] { EXPECT_EQ(B().検討パターン(), 1); },
       [&] { EXPECT_TRUE(Selected("opt検討パターン", 2)); }, [&] { EXPECT_EQ(B().検討パターン(), 2); }},
      {"hanging bars in holes on both sides, the inclined front wall, a vertical one again", 1,
       [&] {
         ClickOption("opt形状種類", 0);
         ClickOption("opt扶壁数", 0);
         ShowPage(4);
         ClickOption("opt吊筋数", 0);
         ClickOption("Opt吊筋状態", 1);
         ClickOption("opt吊筋Dptn", 1);
         ShowPage(1);
       },
       [&] {
         ClickOption("opt形状種類", 2);
         ShowPage(4);
       },
       [&] {
         ShowPage(1);
         ClickOption("opt形状種類", 0);
       },
       [&] {
         EXPECT_EQ(B().吊筋状態(), 0);
         EXPECT_EQ(B().吊筋Dptn(), 0);
       },
       [&] {
         ShowPage(4);
         EXPECT_TRUE(Selected("opt吊筋数", 0));
         EXPECT_TRUE(Selected("Opt吊筋状態", 1));
         EXPECT_TRUE(Selected("opt吊筋Dptn", 1));
       },
       [&] {
         EXPECT_EQ(B().吊筋数(), 0);
         EXPECT_EQ(B().吊筋状態(), 1);
         EXPECT_EQ(B().吊筋Dptn(), 1);
       }},
      {"four hanging bars, the inclined front wall, a vertical one again", 1,
       [&] {
         ClickOption("opt形状種類", 0);
         ShowPage(4);
         ClickOption("opt吊筋数", 1);
         ShowPage(1);
       },
       [&] { ClickOption("opt形状種類", 2); }, [&] { ClickOption("opt形状種類", 0); },
       [&] { EXPECT_EQ(B().吊筋数(), 0); }, [&] { EXPECT_TRUE(Selected("opt吊筋数", 1)); },
       [&] { EXPECT_EQ(B().吊筋数(), 1); }},
      {"five earth-pressure layers, three, five again", 2,
       [&] {
         ShowPage(2, 0);
         Enter(Pages().loads->txt荷重土圧層数[0], "5");
         // Point 7's level (a layer's top) and point 5's intensity.
         TypeCell(8, 1, "-4.5");
         TypeCell(6, 2, "42");
       },
       [&] { Enter(Pages().loads->txt荷重土圧層数[0], "3"); },
       [&] { Enter(Pages().loads->txt荷重土圧層数[0], "5"); },
       [&] { EXPECT_EQ(B().土圧荷重変化点数(0), 3); },
       [&] {
         const FlexGrid* g = Pages().loads->grd荷重土圧[0];
         EXPECT_EQ(g->TextMatrix(8, 1), "-4.500");
         EXPECT_EQ(g->TextMatrix(6, 2), "42.000");
       },
       [&] {
         EXPECT_EQ(B().荷重土圧(7, 1), -4.5);
         EXPECT_EQ(B().荷重土圧(5, 16), 42.0);
       }},
  };
  for (const Trip& t : trips) {
    SCOPED_TRACE(t.name);
    ShowPage(t.page);
    t.type();
    t.away();
    PageSwitch(t.page);
    t.storedAway();
    t.back();
    t.shownBack();
    PageSwitch(t.page);
    t.storedBack();
    t.shownBack();
  }
  EXPECT_TRUE(Messages().empty());
}

// What the pages kept belongs to the case it was typed for: a new case and
// an opened one show their own values when the option is chosen back.
TEST_F(OptionRoundTrip, ANewOrOpenedCaseBringsBackNothingOfTheOneBefore) {
  const std::string saved = WriteCase("shape3.VT2", "フーチングなし");
  const std::function<void()> others[] = {
      [&] { W().mnuNew->trigger(); },
      [&] {
        Choose(saved);
        W().mnuOpen->trigger();
      },
  };
  for (const auto& another : others) {
    ShowPage(1);
    ClickOption("opt形状種類", 0);
    Enter("txt寸法フーチング長", "1.3");
    ClickOption("opt扶壁数", 1);
    ClickOption("opt形状種類", 2);
    PageSwitch(1);
    platform->ui.Answer(Platform::Answer::No);
    another();
    GuiSupport::ProcessEvents();
    ShowPage(1);
    ClickOption("opt形状種類", 0);
    EXPECT_EQ(Text("txt寸法フーチング長"), "   0.000");
    EXPECT_TRUE(Selected("opt扶壁数", 0));
  }
}

}  // namespace
