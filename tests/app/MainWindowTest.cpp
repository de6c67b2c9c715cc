/*
 * Checks how the main window stands right after start-up: the page shown, the unchanged case, the
 * texts of menus, toolbars and tabs, the layout of one note, and the file shortcuts. The fixture
 * starts a new window for each test, so no test depends on what another one did. The tests mostly
 * read the widgets and compare them with literal lists; the last one also adds a text box of its
 * own and sends it a key event.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "app/MainWindowFixture.h"
#include "design/DesignCase.h"
#include "design/Session.h"
#include "ui/controls/TabSet.h"
#include "ui/controls/TextBox.h"
#include "ui/GuiSupport.h"
#include <QApplication>
#include <QKeyEvent>
#include "ui/controls/Toolbar.h"
#include "ui/pages/PageConditions.h"
#include "ui/pages/PageState.h"

class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, OpensOnPageZeroWithAFreshUnchangedCase) {
  // A widget counts as visible only while its ancestors are shown too, so the true case at index 0
  // also needs the window itself to be on the screen.
  for (int i = 0; i < InputPages::kTabSets; ++i)
    EXPECT_EQ(Pages().sstRoot[i]->isVisible(), i == 0) << i;
  EXPECT_EQ(Pages().sstRoot[0]->Tab(), 0);
  EXPECT_EQ(PageState::CurrentPage, 0);
  // Toolbar buttons count from 1 and pages from 0, so button 1 belongs to page 0.
  EXPECT_TRUE(Pages().tlbItem->Pressed(1));
  EXPECT_FALSE(W().caseChanges.Modified(Session::CurrentCase()));
  EXPECT_EQ(W().windowTitle().toStdString(), Session::AppTitle + " - 無題");
  EXPECT_EQ(W().size(), QSize(800, 600));
  // The empty last entry stands for the line break that ends the note: five lines of text split
  // into six parts.
  EXPECT_EQ(Pages().conditions->tab3->memberFactorNote->text().split('\n'),
            (QStringList{"※H11基準とH19基準との変更点", "部材係数(γb)", "　常時曲げ        　1.15→1.10",
                         "　地震時曲げ      　1.00→1.10", "　地震時せん断耐力　1.15→1.30", ""}));
}

// The member-factor note is laid out in character columns: in its font
// the three factors, their arrows and the new factors each start at one x.
TEST_F(MainWindowTest, TheMemberFactorNoteStandsInColumns) {
  const QLabel* note = Pages().conditions->tab3->memberFactorNote;
  const QFontMetrics fm(note->font());
  // Character columns: a full-width space is two half-width ones.
  EXPECT_EQ(fm.horizontalAdvance("　"), 2 * fm.horizontalAdvance(" ")) << QFontInfo(note->font()).family().toStdString();
  // Skips the heading and the line naming the factor, leaving the three lines with old and new
  // values. Counting a full-width character as two columns, each puts its old factor after 20: 10
  // + 8 + 2, 12 + 6 + 2 and 18 + 2.
  const QStringList lines = note->text().split('\n').mid(2, 3);
  // Stops the test here on a wrong count, since x[0] below needs at least one line.
  ASSERT_EQ(lines.size(), 3);
  for (const QString& part : {QString("1."), QString("→"), QString("→1.")}) {
    std::vector<int> x;
    for (const QString& line : lines) {
      ASSERT_TRUE(line.contains(part)) << line.toStdString();
      // The width of the text before the part is its x. "1." finds the old factor, which comes
      // first, so the new one is sought as "→1." and the added 1 steps over the arrow to its first
      // digit.
      x.push_back(fm.horizontalAdvance(line.left(line.indexOf(part) + (part == "→1." ? 1 : 0))));
    }
    EXPECT_EQ(x, std::vector<int>(3, x[0])) << part.toStdString();
  }
  // The whole note fits its label.
  for (const QString& line : note->text().split('\n'))
    EXPECT_LE(fm.horizontalAdvance(line), note->contentsRect().width()) << line.toStdString();
  // Five line heights are enough, as the sixth part is empty.
  EXPECT_LE(fm.lineSpacing() * 5, note->contentsRect().height());
}

TEST_F(MainWindowTest, MenusToolbarsAndTabsCarryTheirTexts) {
  QStringList menus;
  for (QAction* a : W().menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"ファイル(&F)", "データ入力(&I)", "計算(&C)", "ﾍﾙﾌﾟ(&H)"}));

  auto items = [](QMenu* m) {
    QStringList l;
    for (QAction* a : m->actions())
      if (!a->isSeparator()) l << a->text();
    return l;
  };
  EXPECT_EQ(items(Pages().mnuDataInput), (QStringList{"設計条件(&A)", "形  状(&B)", "荷  重(&C)", "検討位置(&D)",
                                                      "吊  筋(&E)", "鉄筋設計(&F)", "模式図(&G)"}));
  EXPECT_EQ(items(W().mnuCal), QStringList{"計算/帳票作成(&R)"});

  struct Button {
    int index;
    const char* key;
    const char* tooltip;
  };
  // Indexes 4 and 7 are left out because separators stand there; they count in Buttons(), hence 6
  // + 2 = 8.
  const Button mainButtons[] = {{1, "New", "新規"},   {2, "Open", "開く"},     {3, "Save", "上書き保存"},
                                {5, "Cal", "計算"},   {6, "Print", "帳票印刷"}, {8, "Help", "ﾍﾙﾌﾟ"}};
  ASSERT_EQ(W().tlbMain->Buttons(), 8);
  for (const Button& b : mainButtons) {
    EXPECT_EQ(W().tlbMain->Key(b.index), b.key);
    // A closed command says why on a further line (CommandStateTest).
    EXPECT_EQ(W().tlbMain->Button(b.index)->toolTip().split('\n').front(), b.tooltip);
  }
  EXPECT_TRUE(W().tlbMain->Button(4)->isSeparator());
  EXPECT_TRUE(W().tlbMain->Button(7)->isSeparator());

  const QStringList captions{"設計条件", "形状", "荷重", "検討位置", "吊筋", "鉄筋設計", "模式図"};
  const QStringList tooltips{"設計条件設定", "Ｌ型形状入力", "各荷重設定", "検討条件設定",
                             "吊筋条件設定", "鉄筋種別及びピッチ設定", "模式図表示"};
  ASSERT_EQ(Pages().tlbItem->Buttons(), 7);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Pages().tlbItem->Button(i)->text(), captions[i - 1]);
    EXPECT_EQ(Pages().tlbItem->Button(i)->toolTip(), tooltips[i - 1]);
  }

  const QStringList tabs[InputPages::kTabSets] = {
      {"設計条件①", "設計条件②", "設計条件③"},
      {"形状寸法"},
      {"土　　圧", " 残留水圧", "引き波波圧", "地盤反力", "負の揚圧力", "動水圧", "前壁摩擦力他"},
      {"検討位置"},
      {"吊筋"},
      {"前壁の設計", "底版の設計", "フーチングの設計", "扶壁の設計", "抜け出しの検討"},
      {"荷重模式図（常時)", "荷重模式図（引き波時）"},
      {"前 壁(陸側)", "前 壁(海側)", "底 版(上側)", "底 版(下側)", "フーチング", "扶  壁", "抜け出し"},
  };
  for (int i = 0; i < InputPages::kTabSets; ++i) {
    QStringList got;
    for (int t = 0; t < Pages().sstRoot[i]->Tabs(); ++t) got << Pages().sstRoot[i]->TabCaption(t);
    // Whole lists are compared, so a missing, extra or reordered tab fails as well as a changed
    // caption.
    EXPECT_EQ(got, tabs[i]) << i;
  }
  // The blanks of the load page's first tabs: two ideographic ones, one
  // half-width one.
  EXPECT_EQ(Pages().sstRoot[2]->TabCaption(0), QString::fromUtf8("土\u3000\u3000圧"));
  EXPECT_EQ(Pages().sstRoot[2]->TabCaption(1).at(0), QChar(' '));
}

TEST_F(MainWindowTest, FileShortcutsAndCtrlXStillCutsInsideAField) {
  EXPECT_EQ(W().mnuNew->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(W().mnuOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(W().mnuUpdate->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(W().mnuEnd->shortcut(), QKeySequence("Ctrl+X"));
  EXPECT_TRUE(W().mnuCreateNewFile->shortcut().isEmpty());
  // A field with the focus takes Ctrl+X for itself before any shortcut.
  auto* field = new TextBox(Pages().sstRoot[0]->Page(0));
  // A child added to a parent already on screen stays hidden until shown, and a hidden field could
  // not take the focus. The page owns the field and deletes it.
  field->show();
  field->setText("12.500");
  field->setFocus(Qt::MouseFocusReason);
  GuiSupport::ProcessEvents();
  // Qt offers a key to the focused widget as ShortcutOverride before it looks for a shortcut;
  // accepting it makes the key ordinary input. Left unaccepted, Ctrl+X would go to mnuEnd, which
  // holds that shortcut. This event cuts nothing itself, so only its acceptance is checked.
  QKeyEvent ctrlX(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier, "\x18");
  QApplication::sendEvent(field, &ctrlX);
  EXPECT_TRUE(ctrlX.isAccepted());
}
