// Tabs 2 and 3 of the design-conditions page ("設計条件②", "設計条件③")
// are built the first time anything reaches them: the window opens on tab
// 1 without them. A case saved with them never shown is the one saved
// with them shown, a value beyond its box's places is stored as the box
// would show it, the tabs show the file's values and what tab 1 chose
// when they are first shown, and the input check's cursor reaches a box of
// a tab never shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <string>

#include "ui/controls/CheckBox.h"
#include "ui/controls/TabSet.h"
#include "ui/pages/LimitStatePageFixture.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageState.h"
#include "ui/pages/PageTransfer.h"
#include "ui/pages/ReinforcementPageFixture.h"

namespace {

template <class Fixture>
class TabsOnFirstUse : public Fixture {
 protected:
  // The whole case of the fixture, with values of its own on tabs 2 and 3
  // (each shown otherwise than the case's default).
  void BuildCase() override {
    Fixture::BuildCase();
    DesignCase& b = Session::CurrentCase();
    b.Set単重(単重項目::海水, 10.25);
    b.Set上載荷重(LoadCase::kNormal, 12.5);
    b.Setかぶり(かぶり項目::底版下, 11);
    b.Set鉄筋Type(鉄筋種類項目::主鉄筋, "SD390");
    b.Set許容応力度(許容応力度項目::設計基準強度, 27.0);
    b.SetFck(27.0);
    b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 1.25);
    b.SetGbA(限界状態項目::終局, 荷重ケース項目::地震時引き波時, 1.05);
    b.Set示方Sw(1);
  }

  InputPages& P() { return this->Pages(); }
  PageConditions& C() { return *P().conditions; }
  bool NeitherTabBuilt() { return !C().tab2.Built() && !C().tab3.Built(); }
  QWidget* Named(const char* name) { return this->W().template findChild<QWidget*>(name); }

  // The case changed in the design case and shown again as a case just
  // opened is (the pages' copy of it, page 0 shown).
  void ShowAsOpened(const std::function<void(DesignCase&)>& change) {
    change(Session::CurrentCase());
    P().ShowNewCase();
    GuiSupport::ProcessEvents();
  }

  // The calculate command refuses the case: the cursor is in the box
  // named, on its tab of page 0, shown and enabled, with the case's text.
  void ExpectCursorIn(const char* box, int tab, const char* message, const char* text) {
    SCOPED_TRACE(box);
    this->platform->ui.messages.clear();
    this->W().mnuCalRun->trigger();
    GuiSupport::ProcessEvents();
    ASSERT_FALSE(this->Messages().empty());
    EXPECT_NE(this->Messages().front().find(message), std::string::npos) << this->Messages().front();
    EXPECT_EQ(PageState::CurrentPage, 0);
    EXPECT_EQ(P().sstRoot[0]->Tab(), tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName().toStdString(), box);
    EXPECT_TRUE(focus->isVisible());
    EXPECT_TRUE(focus->isEnabled());
    EXPECT_EQ(this->Text(box).trimmed().toStdString(), text);
  }
};

using AllowableTabs = TabsOnFirstUse<ReinforcementPageFixture>;
using LimitStateTabs = TabsOnFirstUse<LimitStatePageFixture>;

// The window opens on tab 1 without the controls of tabs 2 and 3; opening
// a case, switching pages and saving build neither. The engineer's click
// on a tab builds that tab alone, before it is shown.
TEST_F(AllowableTabs, TheWindowOpensWithoutThemAndAClickOnATabBuildsIt) {
  EXPECT_TRUE(NeitherTabBuilt());
  EXPECT_EQ(Named("txt単重海水"), nullptr);
  EXPECT_EQ(Named("txtGmC(0)"), nullptr);
  EXPECT_EQ(Named("LblGb"), nullptr);
  OpenWholeCase();
  for (int page : {1, 2, 3, 4, 0}) ShowPage(page);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_TRUE(NeitherTabBuilt());
  EXPECT_EQ(P().sstRoot[0]->Tab(), 0);

  QTabBar* bar = P().sstRoot[0]->tabBar();
  GuiSupport::Click(bar, bar->tabRect(1).center());
  GuiSupport::ProcessEvents();
  EXPECT_EQ(P().sstRoot[0]->Tab(), 1);
  EXPECT_TRUE(C().tab2.Built());
  EXPECT_FALSE(C().tab3.Built());
  QWidget* water = Named("txt単重海水");
  ASSERT_NE(water, nullptr);
  EXPECT_TRUE(water->isVisible());
  EXPECT_EQ(Text("txt単重海水").trimmed(), "10.25");
}

// Ctrl+Tab turns to tab 2 never shown: it is built and shown, and Tab from
// the tabs walks into its first box, as on a tab built with the window.
TEST_F(AllowableTabs, TheKeysThatTurnTheTabsBuildTheTabTheyShow) {
  OpenWholeCase();
  ASSERT_TRUE(NeitherTabBuilt());
  QWidget* title = Box("txt業務名称");
  title->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  GuiSupport::Key(title, Qt::Key_Tab, "\t", Qt::ControlModifier);
  GuiSupport::ProcessEvents();
  EXPECT_EQ(P().sstRoot[0]->Tab(), 1);
  ASSERT_TRUE(C().tab2.Built());
  EXPECT_EQ(QApplication::focusWidget(), P().sstRoot[0]->tabBar());
  GuiSupport::Key(QApplication::focusWidget(), Qt::Key_Tab, "\t");
  GuiSupport::ProcessEvents();
  // Under the allowable stress method the allowable stresses come first,
  // their design strength at the top.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName().toStdString(), "txt許容コンクリ設計強度");
  EXPECT_TRUE(focus->isVisible());
  EXPECT_EQ(Text("txt許容コンクリ設計強度").trimmed(), "27.0");
}

// A new case saved with the two tabs never shown, and saved again after
// they were shown, is the same file; showing them asks nothing on open.
TEST_F(AllowableTabs, ANewCaseIsSavedTheSameWhetherOrNotTheTabsWereShown) {
  W().mnuNew->trigger();
  GuiSupport::ProcessEvents();
  const std::string path = (tempDir / "new.VT2").string();
  Choose(path);
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(NeitherTabBuilt());
  const std::string unshown = FileBytes(path);
  ASSERT_FALSE(unshown.empty());
  ShowPage(0, 1);
  ShowPage(0, 2);
  ShowPage(1);
  ASSERT_TRUE(C().tab2.Built() && C().tab3.Built());
  EXPECT_FALSE(OpenAsksToSave(false));
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(path), unshown);
}

// A value with more places than its box shows is stored as the box shows
// it, also while its tab was never built (a unit weight on tab 2, two
// decimals; a load factor on tab 3, two decimals), and the case counts as
// changed as it does with the tabs shown.
TEST_F(AllowableTabs, AValueBeyondItsPlacesIsStoredAsShownOnATabNeverShown) {
  OpenWholeCase();
  B().Set単重(単重項目::海水, 10.256);
  B().SetGfD(限界状態項目::終局, 荷重ケース項目::常時, 1.234);
  DataToForm(P());
  W().caseChanges.TakeReference(B());
  ShowPage(1);
  ASSERT_TRUE(NeitherTabBuilt());
  EXPECT_EQ(B().単重(単重項目::海水), 10.26);
  EXPECT_EQ(B().GfD(限界状態項目::終局, 荷重ケース項目::常時), 1.23);
  EXPECT_TRUE(W().caseChanges.Modified(B()));
  // Unchanged, the next switch changes nothing; shown, the tabs show it.
  W().caseChanges.TakeReference(B());
  ShowPage(0, 1);
  EXPECT_EQ(Text("txt単重海水").trimmed(), "10.26");
  ShowPage(0, 2);
  EXPECT_EQ(Text("txtGfD(0)").trimmed(), "1.23");
  ShowPage(3);
  EXPECT_FALSE(W().caseChanges.Modified(B()));
}

// A bar grade name the data file's code page cannot hold, on tab 2 never
// shown, is named at the save by its box, and nothing is written.
TEST_F(AllowableTabs, AnUnwritableBarNameOnATabNeverShownIsNamedAtTheSave) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  B().Set鉄筋Type(鉄筋種類項目::主鉄筋, "SD\xF0\xA0\xAE\xB7");  // 𠮷, outside code page 932
  DataToForm(P());
  ASSERT_TRUE(NeitherTabBuilt());
  platform->ui.messages.clear();
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_EQ(platform->ui.messages.size(), 1u);
  EXPECT_EQ(platform->ui.messages[0].text,
            "「許容応力度 主鉄筋名」の「𠮷」はデータファイルに保存できません。\n別の文字で入力してください。");
  EXPECT_EQ(FileBytes(wholeCase), written);
}

// A file opened and saved with the tabs never shown keeps its bytes; the
// tabs first shown show the file's values, and the case stays unchanged.
TEST_F(LimitStateTabs, AFileShowsItsValuesWhenTheTabsAreFirstShown) {
  const std::string written = FileBytes(wholeCase);
  OpenWholeCase();
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  ASSERT_TRUE(NeitherTabBuilt());
  EXPECT_EQ(FileBytes(wholeCase), written);

  ShowPage(0, 1);
  ASSERT_TRUE(C().tab2.Built());
  // Unit weight, two decimals; surcharge, three; cover, whole cm; the
  // limit-state concrete strength, one decimal.
  const std::pair<const char*, const char*> tab2[] = {
      {"txt単重海水", "10.25"}, {"txt上載荷重(0)", "12.500"}, {"txtかぶり底盤下", "11"}, {"txtTokusei(0)", "27.0"}};
  for (const auto& [box, text] : tab2) {
    EXPECT_EQ(Text(box).trimmed().toStdString(), text) << box;
    EXPECT_TRUE(Box(box)->isVisible()) << box;
  }
  EXPECT_FALSE(C().tab3.Built());
  ShowPage(0, 2);
  ASSERT_TRUE(C().tab3.Built());
  EXPECT_EQ(Text("txtGmC(0)").trimmed(), "1.25");
  // The ultimate seismic member factor (box 3).
  EXPECT_EQ(Text("txtGbA(3)").trimmed(), "1.05");
  EXPECT_TRUE(Find<QAbstractButton>("O2002(1)")->isChecked());
  EXPECT_TRUE(Find<QPushButton>("cmd2002")->isEnabled());
  // The note on the 2007 rules stands beside the member factors.
  auto* note = Find<QLabel>("LblGb");
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith("※H11基準とH19基準との変更点\n部材係数(γb)\n"));
  EXPECT_EQ(note->parentWidget()->objectName(), "fra13(2)");

  EXPECT_FALSE(OpenAsksToSave(false));
  W().mnuUpdate->trigger();
  GuiSupport::ProcessEvents();
  EXPECT_EQ(FileBytes(wholeCase), written);
}

// The check pattern, the design method and the 2007 rules chosen on tab 1
// before tab 2 was ever shown give tab 2, when it is first shown, the
// frames, surcharge boxes and tab 3 they give it: the allowable stresses
// or the material values with the crack-width factors, the yield choice
// with the 2007 rules, the surcharge of the load cases read (the
// limit-state method reads the normal and the seismic case whatever the
// pattern; the allowable stress method takes back the pattern chosen for
// it), tab 3 open under the limit-state method alone.
TEST_F(AllowableTabs, AMethodChosenBeforeTheTabsAreShownShowsWhenTheyAre) {
  struct Row {
    const char* what;
    int pattern;  // chosen first, under the allowable stress method
    int method;   // the option clicked last
    bool rules2007;
    bool allowableFrame, materialFrame, yieldFrame, tab3;
    bool surcharge[3];
  };
  const Row rows[] = {
      {"normal only, limit state", 0, 1, false, false, true, false, true, {true, true, false}},
      {"pull-back, limit state, 2007 rules", 2, 1, true, false, true, true, true, {true, true, false}},
      {"normal only, limit state, then allowable stress", 0, 0, false, true, false, false, false, {true, false, false}},
      {"pull-back, limit state, then allowable stress", 2, 0, true, true, false, false, false, {true, false, true}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A fresh opening of the whole case (allowable stress): the tabs of
    // the window are built from here on, so each row starts from a new
    // window.
    window.reset();
    StartWindow();
    GuiSupport::ShowActive(W());
    OpenWholeCase();
    ASSERT_TRUE(NeitherTabBuilt());
    ClickOption("opt検討パターン", r.pattern);
    ClickOption("opt設計手法", 1);
    if (r.rules2007) Click(Find<CheckBox>("ChkK2007"));
    if (r.method == 0) ClickOption("opt設計手法", 0);
    ASSERT_TRUE(NeitherTabBuilt());
    EXPECT_EQ(P().sstRoot[0]->TabEnabled(2), r.tab3);
    ShowPage(0, 1);
    ASSERT_TRUE(C().tab2.Built());
    EXPECT_EQ(Named("fra1201(0)")->isVisible(), r.allowableFrame);
    EXPECT_EQ(Named("fra1201(1)")->isVisible(), r.materialFrame);
    EXPECT_EQ(Named("fra1202(5)")->isVisible(), r.materialFrame);
    EXPECT_EQ(Named("FFF")->isVisible(), r.yieldFrame);
    for (int k = 0; k < 3; ++k) {
      const QString name = QString("txt上載荷重(%1)").arg(k);
      EXPECT_EQ(Box(name)->isEnabled(), r.surcharge[k]) << k;
      EXPECT_EQ(Find<QLabel>(QString("lb上載荷重(%1)").arg(k))->isEnabled(), r.surcharge[k]) << k;
    }
    // Tab 3's boxes take input under the limit-state method alone.
    EXPECT_EQ(Box("txtGmC(0)")->isEnabled(), r.tab3);
  }
}

// The calculate command sends the cursor to a refused box of a tab never
// shown: a sea-water unit weight past its range (9 to 12 kN/m3) on tab 2
// under either method, a zero concrete material factor on tab 3 under the
// limit-state method (the only one that reads it). The tab is built with
// the case's values and shown, the box has the cursor.
TEST_F(AllowableTabs, TheCheckSendsTheCursorToATabNeverShown) {
  OpenWholeCase();
  ShowAsOpened([](DesignCase& b) { b.Set単重(単重項目::海水, 13.0); });
  ASSERT_TRUE(NeitherTabBuilt());
  ExpectCursorIn("txt単重海水", 1, "海水の単位体積重量", "13.00");
  EXPECT_FALSE(C().tab3.Built());
}

TEST_F(LimitStateTabs, TheCheckSendsTheCursorToATabNeverShown) {
  OpenWholeCase();
  ShowAsOpened([](DesignCase& b) { b.Set単重(単重項目::海水, 13.0); });
  ASSERT_TRUE(NeitherTabBuilt());
  ExpectCursorIn("txt単重海水", 1, "海水の単位体積重量", "13.00");
  ASSERT_FALSE(C().tab3.Built());
  // The box built late is followed as the others: the case takes it.
  Enter("txt単重海水", "10.1");
  EXPECT_EQ(B().単重(単重項目::海水), 10.1);
  ShowAsOpened([](DesignCase& b) { b.SetGmC(限界状態項目::終局, 荷重ケース項目::常時, 0.0); });
  ASSERT_FALSE(C().tab3.Built());
  ExpectCursorIn("txtGmC(0)", 2, "材料係数γc", "0.00");
  Enter("txtGmC(0)", "1.3");
  EXPECT_EQ(B().GmC(限界状態項目::終局, 荷重ケース項目::常時), 1.3);
  ClickOption("opt_GnTei", 1);
  EXPECT_EQ(B().GnBaseSlab(), 1);
}

}  // namespace
