// The controls that follow an option: the check pattern, the design method,
// the standard, the chloride check, the shape and counterfort count, and
// the hanging-bar choices.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <filesystem>

#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/PictureBox.h"
#include "ui/pages/PagesFixture.h"

namespace {

// Clicks options on the input pages and checks which other controls then open, close, hide or
// change their choice. The tests set a combination through the fixture, mostly from a table with
// one row per combination, and read the widgets back through the small queries of this class.
// Where a rule takes effect on showing a page, the test leaves the page and returns before it
// reads. The rows of a table share one window and one current case, so a row starts from what the
// row before it left.
class Enabling : public PagesFixture {
 protected:
  // isHidden reads the widget's own flag, so a control on a page or tab not in front still counts
  // as shown; isVisible would be false there.
  bool Shown(const QString& name) { return !Find<QWidget>(name)->isHidden(); }
  bool On(const QString& name) { return Find<QWidget>(name)->isEnabled(); }
  bool Checked(const QString& name) { return Find<QAbstractButton>(name)->isChecked(); }
  // Enabled by its own flag and its frames', whatever page or tab shows.
  bool Open(const QString& name) {
    // Climbs from the widget through its parents and ends at the tab set or, by name, at the frame
    // of a tab. The break comes before the flag is tested, so a disabled tab frame does not make
    // the controls in it count as closed.
    for (QWidget* w = Find<QWidget>(name); w && !qobject_cast<TabSet*>(w); w = w->parentWidget()) {
      const QString n = w->objectName();
      if (n.startsWith("fra1000") || n.startsWith("fra3000")) break;  // the frame of a tab
      // Set by disabling this very widget, whereas isEnabled is also false when only a parent is
      // disabled.
      if (w->testAttribute(Qt::WA_ForceDisabled)) return false;
    }
    return true;
  }
};

TEST_F(Enabling, CheckPatternOpensItsSecondCases) {
  struct Case {
    int pattern;
    int residual;  // 残留水圧考慮
    bool pullBackSwitches, secondEarth, secondResidual, dynamicWater;
    bool surcharge[3];
  };
  // Pattern 1 shows the second residual frame with the check box at 0; pattern 2 shows it only
  // with the box at 1, which is the one expectation that differs between the last two rows.
  const Case cases[] = {
      {0, 0, false, false, false, false, {true, false, false}},
      {1, 0, false, true, true, true, {true, true, false}},
      {2, 0, true, true, false, false, {true, false, true}},
      {2, 1, true, true, true, false, {true, false, true}},
  };
  for (const Case& c : cases) {
    ShowPage(0, 0);
    ClickOption("opt検討パターン", c.pattern);
    Find<CheckBox>("chk残留水圧考慮")->SetValue(c.residual);
    ShowPage(1);
    ShowPage(0, 1);  // the refresh of page 0 sets the surcharge boxes
    const std::string at = "pattern " + std::to_string(c.pattern) + "/" + std::to_string(c.residual);
    EXPECT_EQ(Open("fra引波考慮(0)"), c.pullBackSwitches) << at;
    EXPECT_EQ(Open("chk残留水圧考慮"), c.pullBackSwitches) << at;
    EXPECT_EQ(Open("chk負の揚圧考慮"), c.pullBackSwitches) << at;
    EXPECT_EQ(Shown("fra引波考慮(1)"), c.secondEarth) << at;
    EXPECT_EQ(Shown("fra引波考慮(2)"), c.secondResidual) << at;
    EXPECT_EQ(Open("fra1101(4)"), c.dynamicWater) << at;
    EXPECT_EQ(Open("opt_dsu(1)"), c.dynamicWater) << at;
    // Box 0 is open under every pattern; pattern 1 opens box 1 beside it, pattern 2 opens box 2
    // instead.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Open(QString("txt上載荷重(%1)").arg(k)), c.surcharge[k]) << at << " surcharge " << k;
      EXPECT_EQ(Open(QString("lb上載荷重(%1)").arg(k)), c.surcharge[k]) << at << " label " << k;
    }
  }
  // A disabled surcharge still shows and stores its value.
  EXPECT_EQ(Text("txt上載荷重(1)"), "   5.000");
  EXPECT_EQ(Session::CurrentCase().上載荷重(32), 5.0);
}

TEST_F(Enabling, DesignMethodVariantsOfTheDesignConditions) {
  ShowPage(0, 0);
  // Pattern 2 and both check marks are set before the method changes, so that the loop can tell a
  // kept choice from a default.
  ClickOption("opt検討パターン", 2);
  Find<CheckBox>("chk残留水圧考慮")->SetValue(1);
  Find<CheckBox>("ChkK2007")->SetValue(1);
  // The limit-state method (1) goes first: only the way back to 0 can show that pattern 2 returns
  // after the method had forced pattern 1.
  for (int method : {1, 0}) {
    ClickOption("opt設計手法", method);
    const bool ls = method == 1;
    EXPECT_EQ(Shown("fra1201(0)"), !ls) << method;
    EXPECT_EQ(Shown("fra1201(1)"), ls) << method;
    EXPECT_EQ(Shown("fra1202(5)"), ls) << method;
    EXPECT_EQ(Pages().sstRoot[0]->TabEnabled(2), ls) << method;
    EXPECT_EQ(Open("ChkK2007"), ls) << method;
    EXPECT_EQ(Open("fra1101(6)"), !ls) << method;
    EXPECT_EQ(Open("opt検討パターン(2)"), !ls) << method;
    for (const char* name : {"lbl_tk(3)", "lbl_tk(4)", "txt吊筋Gb", "txt吊筋Alf", "lbl_tk(5)", "OTuri(0)",
                             "OTuri(1)", "lbl_tk(6)", "txt吊筋γi", "lbl_tk(7)", "txt吊筋γf"})
      EXPECT_EQ(Open(name), ls) << name << " " << method;
    EXPECT_TRUE(Find<QWidget>("OTuri(2)")->isHidden());
    // The limit-state method fixes the pattern to 常時＋地震時; the
    // allowable stress method takes back the pattern chosen for it. The
    // check marks stay.
    EXPECT_TRUE(Checked(ls ? "opt検討パターン(1)" : "opt検討パターン(2)")) << method;
    EXPECT_EQ(Find<CheckBox>("chk残留水圧考慮")->Value(), 1);
    EXPECT_EQ(Find<CheckBox>("ChkK2007")->Value(), 1);
    // Shown under both methods, since the check mark of the 2007 standard stays at 1 throughout
    // the loop.
    EXPECT_TRUE(Shown("FFF"));
  }
  // T1d's yield strength shows with the 2007 standard only, and keeps its choice.
  ClickOption("opt設計手法", 1);
  ClickOption("Opt_吊筋降伏強度", 1);
  // The box stands at 1 from above, so this click clears it.
  Click(Find<CheckBox>("ChkK2007"));
  EXPECT_FALSE(Shown("FFF"));
  EXPECT_TRUE(Checked("Opt_吊筋降伏強度(1)"));
}

TEST_F(Enabling, StandardAndChlorideCheck) {
  ShowPage(0, 0);
  // Chosen while the frame is still open, so that the closed frame can be seen to keep option 1.
  ClickOption("optFhkDsw", 1);
  ClickOption("opt設計基準", 1);
  EXPECT_FALSE(Open("fra4101(6)"));
  EXPECT_FALSE(Open("optFhkDsw(0)"));
  EXPECT_TRUE(Checked("optFhkDsw(1)"));
  ClickOption("opt設計基準", 0);
  EXPECT_TRUE(Open("fra4101(6)"));
  EXPECT_TRUE(Open("optFhkDsw(1)"));

  // DesignMethodVariantsOfTheDesignConditions finds tab 2 enabled under method 1 only, so the
  // method is chosen before that tab is shown.
  ClickOption("opt設計手法", 1);
  ShowPage(0, 2);
  ClickOption("O2002", 0);
  EXPECT_FALSE(Open("cmd2002"));
  ClickOption("O2002", 1);
  EXPECT_TRUE(Open("cmd2002"));
}

// Bitmaps in the image folder, each as wide as its number, so that the
// picture shown tells which file was loaded.
class EnablingWithBitmaps : public Enabling {
 protected:
  void SetUp() override {
    Enabling::SetUp();
    for (int n = 1; n <= 7; ++n) Bitmap("VTLK_" + std::to_string(n) + ".bmp", n);
  }
};

TEST_F(EnablingWithBitmaps, ShapeTypeAndCounterfortCount) {
  struct Case {
    int shape, counterforts;
    bool footing, inclined, span, countOpen, twoOpen;
    int shownCount;
    int bitmap;
  };
  // Option 0 of the count is one counterfort, option 1 is two. Shape 2 asks for two but falls back
  // to option 0 with the count closed. Each row expects a different bitmap: shapes 0 to 3 with one
  // counterfort give 1 to 4, shapes 0, 1 and 3 with two give 5, 6 and 7.
  const Case cases[] = {
      {0, 0, true, false, false, true, false, 0, 1},  {0, 1, true, false, true, true, true, 1, 5},
      {1, 0, true, false, false, true, false, 0, 2},  {1, 1, true, false, true, true, true, 1, 6},
      {2, 1, false, true, false, false, false, 0, 3}, {3, 0, false, false, false, true, false, 0, 4},
      {3, 1, false, false, true, true, true, 1, 7},
  };
  ShowPage(1);
  for (const Case& c : cases) {
    // Shape 2 closes the count, so shape 3 is chosen first to open it again; without this the row
    // after shape 2 could not set its own count. The shape under test comes last.
    ClickOption("opt形状種類", 3);
    ClickOption("opt扶壁数", c.counterforts);
    ClickOption("opt形状種類", c.shape);
    const std::string at = std::to_string(c.shape) + "/" + std::to_string(c.counterforts);
    for (const char* name : {"txt寸法フーチング長", "txt寸法フーチング厚", "txt寸法フーチングハンチ",
                             "lbl寸法名称(9)", "lbl寸法名称(10)", "lbl寸法名称(11)"})
      EXPECT_EQ(Open(name), c.footing) << name << " " << at;
    for (const char* name : {"txt寸法前壁水平距離", "txt寸法前壁鉛直部高", "lbl寸法名称(12)", "lbl寸法名称(13)"})
      EXPECT_EQ(Open(name), c.inclined) << name << " " << at;
    for (const char* name : {"txtFhkL", "txtFhkA", "lbl寸法名称(14)", "lbl寸法名称(15)"})
      EXPECT_EQ(Open(name), c.span) << name << " " << at;
    EXPECT_EQ(Open("fra扶壁数"), c.countOpen) << at;
    for (const char* name : {"fra4101(4)", "optFhkBeSW(0)", "optFhkBeSW(1)", "opt吊筋数(2)"})
      EXPECT_EQ(Open(name), c.twoOpen) << name << " " << at;
    EXPECT_TRUE(Checked(c.shownCount == 0 ? "opt扶壁数(0)" : "opt扶壁数(1)")) << at;
    EXPECT_EQ(PictureWidth("pic一般形状"), c.bitmap) << at;
    for (const char* name : {"txt寸法全高さ", "txt寸法全巾", "txt寸法扶壁背高"}) EXPECT_TRUE(Open(name)) << name;
  }
  // Back to one counterfort: Bb and Ba keep their text.
  ClickOption("opt形状種類", 3);
  ClickOption("opt扶壁数", 1);
  // Typed while two counterforts keep the box open; the change of count below must close it
  // without clearing it.
  Box("txtFhkL")->setText("   2.000");
  ClickOption("opt扶壁数", 0);
  EXPECT_FALSE(Open("txtFhkL"));
  EXPECT_EQ(Text("txtFhkL"), "   2.000");
}

TEST_F(Enabling, HangingBarRules) {
  struct Case {
    int shape, counterforts, count, state;
    bool countOpen, stateOpen, sideOpen, lShown, h2Shown;
    const char* lLabel;
    int forcedCount, forcedState, forcedSide;  // -1: as chosen
  };
  // Outside shape 2, the state is open in the rows where the count option equals the counterfort
  // option (0/0 and 1/1). With 0/1 or 1/0 it closes at state 0 and the h2 frame hides; with count
  // 2 it closes at state 0 too, but the side also falls to 0 and the label becomes b1.
  const Case cases[] = {
      {2, 0, 1, 1, false, false, false, true, true, "l", 0, -1, 0},
      {0, 1, 2, 1, true, false, false, true, true, "b1", -1, 0, 0},
      {0, 0, 0, 1, true, true, true, true, true, "l", -1, -1, -1},
      {0, 0, 0, 0, true, true, true, false, true, "l", -1, -1, -1},
      {0, 1, 1, 1, true, true, true, true, true, "l", -1, -1, -1},
      {0, 0, 1, 1, true, false, true, true, false, "l", -1, 0, -1},
      {3, 1, 0, 1, true, false, true, true, false, "l", -1, 0, -1},
  };
  for (const Case& c : cases) {
    ShowPage(1);
    // Shape before count, because a preceding shape 2 would have left the count closed.
    ClickOption("opt形状種類", c.shape);
    ClickOption("opt扶壁数", c.counterforts);
    ShowPage(4);  // the stored counterfort count decides
    if (!Checked(QString("opt吊筋数(%1)").arg(c.count))) ClickOption("opt吊筋数", c.count);
    // Side 1 is asked for in every row, so a side of 0 afterwards was forced and not merely left
    // at its start.
    ClickOption("opt吊筋Dptn", 1);
    // A closed state is not clicked; the row then expects the state the page set by itself.
    if (Open(QString("Opt吊筋状態(%1)").arg(c.state))) ClickOption("Opt吊筋状態", c.state);
    // Leaving page 4 and returning refreshes it for the count, side and state just chosen.
    ShowPage(1);
    ShowPage(4);
    const std::string at = std::to_string(c.shape) + "/" + std::to_string(c.counterforts) + "/" +
                           std::to_string(c.count) + "/" + std::to_string(c.state);
    EXPECT_EQ(Open("fra吊筋数"), c.countOpen) << at;
    EXPECT_EQ(Open("opt吊筋数(0)"), c.countOpen) << at;
    EXPECT_EQ(Open("Opt吊筋状態(1)"), c.stateOpen) << at;
    EXPECT_EQ(Open("fra5101(2)"), c.sideOpen) << at;
    EXPECT_EQ(Open("opt吊筋Dptn(1)"), c.sideOpen) << at;
    EXPECT_EQ(!Find<QWidget>("fra吊筋状態(1)")->isHidden(), c.lShown) << at;
    EXPECT_EQ(!Find<QWidget>("fra吊筋状態(2)")->isHidden(), c.h2Shown) << at;
    EXPECT_EQ(Find<QLabel>("lbl6101(3)")->text(), c.lLabel) << at;
    // A value of -1 skips the check, here and in the two below.
    if (c.forcedCount >= 0) {
      EXPECT_TRUE(Checked(QString("opt吊筋数(%1)").arg(c.forcedCount))) << at;
    }
    if (c.forcedState >= 0) {
      EXPECT_TRUE(Checked(QString("Opt吊筋状態(%1)").arg(c.forcedState))) << at;
    }
    if (c.forcedSide >= 0) {
      EXPECT_TRUE(Checked(QString("opt吊筋Dptn(%1)").arg(c.forcedSide))) << at;
    }
  }
  // The inclined front wall stores no count and no arrangement.
  EXPECT_EQ(Session::CurrentCase().吊筋数(), 0);
  // Read after the loop, so both values are those of the last row: count 0 as chosen, state 0 as
  // forced although the row asked for 1.
  EXPECT_EQ(Session::CurrentCase().吊筋状態(), 0);
  // No sketch is installed: the picture stays empty.
  EXPECT_FALSE(Find<PictureBox>("pic吊筋")->HasPicture());
}

}  // namespace
